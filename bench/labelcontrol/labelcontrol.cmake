lc_add_benchmark(labelcontrol_repaint_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/LabelRepaintBench.cpp ${CMAKE_CURRENT_LIST_DIR}/MixedLabelBench.cpp
  LIBS lc_labelapp)
