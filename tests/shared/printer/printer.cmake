lc_add_test(shared_printer_files_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/CombinedTextTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/CommandFileNamesTest.cpp
  LIBS lc_shared
  LABELS generator)

# Command files as the form-file editor shows and writes them, "$hh" escapes included.
lc_add_fuzzer(shared_command_file_fuzz
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/CommandFileFuzz.cpp
  LIBS lc_shared
  CORPUS ${PROJECT_SOURCE_DIR}/tests/fixtures/commandfiles
  SECONDS 10
  LABELS widgets)
