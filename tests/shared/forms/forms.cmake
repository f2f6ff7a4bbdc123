lc_add_test(shared_form_converter_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/FormConvertersTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/SendZukFormControlsTest.cpp
  LIBS lc_shared lc_sim_scale
  LABELS scalecraft)
