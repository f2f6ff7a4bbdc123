lc_add_benchmark(labelcontrol_repaint_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/LabelRepaintBench.cpp
  LIBS lc_labelapp)
