lc_add_benchmark(labelcontrol_memory_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/PeakMemoryBench.cpp
  LIBS lc_labelapp)
# The large labels come from the sample label generator.
add_dependencies(labelcontrol_memory_bench make_sample_label)
target_compile_definitions(labelcontrol_memory_bench PRIVATE
  LC_SAMPLE_LABEL_TOOL="$<TARGET_FILE:make_sample_label>")
