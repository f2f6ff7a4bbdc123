lc_add_test(scaleparams_counters_model_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/CounterMessagesTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/CountingFilesTest.cpp
  LIBS lc_scaleparams
  LABELS counters)
lc_add_test(scaleparams_counters_window_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TEdCountersFormTest.cpp
  LIBS lc_sim_scale lc_scaleparams
  LABELS counters)

lc_add_fuzzer(scaleparams_counters_files_fuzz
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/CountersFilesFuzz.cpp
  LIBS lc_scaleparams
  CORPUS ${PROJECT_SOURCE_DIR}/tests/fixtures/counters
  SECONDS 10
  LABELS counters)
