lc_add_benchmark(texts_hershey_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/HersheyPrintBench.cpp
  LIBS lc_labelmodel)
