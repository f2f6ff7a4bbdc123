# make_sample_label as a user runs it, from a shell without a display: the labels the benchmarks
# open, and the numbers of elements it refuses.
lc_add_test(sample_label_tool_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/MakeSampleLabelTest.cpp
  LIBS lc_samplelabel lc_labelmodel
  LABELS bench)
target_compile_definitions(sample_label_tool_tests PRIVATE MAKE_SAMPLE_LABEL="$<TARGET_FILE:make_sample_label>")
add_dependencies(sample_label_tool_tests make_sample_label)
