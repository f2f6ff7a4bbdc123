lc_add_test(labelapp_text_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TFormHersheyTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/PrinterTextOnScreenTest.cpp
  LIBS lc_labelapp
  LABELS texts)
