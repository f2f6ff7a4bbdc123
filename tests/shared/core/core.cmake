lc_add_test(shared_core_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ByteStreamTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/RoundingTest.cpp
  LIBS lc_shared
  LABELS foundation)

# Whole-or-nothing saves serve the label file and the INI files alike.
lc_add_test(shared_whole_file_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/WholeFileTest.cpp
  LIBS lc_shared
  LABELS foundation labelfile settings)
