lc_add_test(labeldialog_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TPropLabTest.cpp
  LIBS lc_labelapp
  LABELS labeldialog)
