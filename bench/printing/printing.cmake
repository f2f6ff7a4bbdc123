lc_add_benchmark(printing_preview_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/PreviewPagesBench.cpp
  LIBS lc_labelapp)
