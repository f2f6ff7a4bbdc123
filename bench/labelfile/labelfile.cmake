lc_add_benchmark(labelfile_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/LabelFileBench.cpp
  LIBS lc_labelmodel)
