lc_add_test(labelcontrol_widget_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TPLLabTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/TPLLabDocumentTest.cpp
  LIBS lc_labelapp
  LABELS labelcontrol)
