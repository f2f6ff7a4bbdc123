lc_add_test(scaleparams_form_converter_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/FormConvertersTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/SendZukFormControlsTest.cpp
  LIBS lc_scaleparams lc_sim_scale
  LABELS scalecraft)
