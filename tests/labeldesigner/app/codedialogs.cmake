lc_add_test(labelapp_code_dialog_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/FieldDialogTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/BarCodeDialogTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/DialogFixture.h
  LIBS lc_labelapp Qt6::Test
  LABELS codedialogs)
