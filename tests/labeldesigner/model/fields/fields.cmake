lc_add_test(labelmodel_field_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/FieldCodeTest.cpp
  LIBS lc_labelmodel
  LABELS fields)
