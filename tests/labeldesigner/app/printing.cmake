lc_add_test(labelcontrol_printing_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/SheetPrintingTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/PreviewWindowTest.cpp
  LIBS lc_labelapp
  LABELS printing)
