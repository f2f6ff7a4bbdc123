# The large labels come from the sample label generator that make_sample_label uses.
lc_add_benchmark(labelcontrol_memory_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/PeakMemoryBench.cpp
  LIBS lc_labelapp lc_samplelabel)
