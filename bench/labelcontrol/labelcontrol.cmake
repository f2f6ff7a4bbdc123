lc_add_benchmark(labelcontrol_repaint_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/LabelRepaintBench.cpp ${CMAKE_CURRENT_LIST_DIR}/MixedLabelBench.cpp
          ${CMAKE_CURRENT_LIST_DIR}/MixedLabelColdBench.cpp ${CMAKE_CURRENT_LIST_DIR}/MixedLabel.cpp
          ${CMAKE_CURRENT_LIST_DIR}/BareLabel.cpp
  LIBS lc_labelapp lc_samplelabel)
