lc_add_test(labelmodel_field_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/FieldCodeTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/FieldCommandsTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/FieldPreviewTest.cpp
  LIBS lc_labelmodel
  LABELS fields)
