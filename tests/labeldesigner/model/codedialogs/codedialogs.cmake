lc_add_test(labelmodel_bardatacode_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/BarDataCodeTest.cpp
  LIBS lc_labelmodel
  LABELS codedialogs)
