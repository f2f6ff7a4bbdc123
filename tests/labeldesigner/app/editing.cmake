lc_add_test(labelcontrol_editing_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TPLLabEditingTest.cpp
  LIBS lc_labelapp
  LABELS editing)
