lc_add_test(labelmodel_codedialogs_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/BarDataCodeTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/FieldParametersTest.cpp
  LIBS lc_labelmodel
  LABELS codedialogs)
