# Reads the sources themselves at run time, so it links no library of ours and always checks the
# tree as it stands.
lc_add_test(include_layers_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/IncludeLayersTest.cpp
  LABELS foundation)
target_compile_definitions(include_layers_tests PRIVATE LC_SOURCE_DIR="${PROJECT_SOURCE_DIR}/src")
