lc_add_test(scaleparams_form_converter_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/FormConvertersTest.cpp
  LIBS lc_scaleparams
  LABELS scalecraft)
