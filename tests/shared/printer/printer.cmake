lc_add_test(shared_printer_files_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/CombinedTextTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/CommandFileNamesTest.cpp
  LIBS lc_shared
  LABELS generator)
