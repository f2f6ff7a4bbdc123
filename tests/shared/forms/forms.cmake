lc_add_test(shared_form_converter_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/FormConvertersTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/SendZukFormControlsTest.cpp
  LIBS lc_shared lc_sim_scale
  LABELS scalecraft)

lc_add_fuzzer(shared_form_converter_fuzz
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/FormConverterFuzz.cpp
  LIBS lc_shared
  CORPUS ${PROJECT_SOURCE_DIR}/tests/fixtures/commandfiles
  SECONDS 10
  LABELS scalecraft)
