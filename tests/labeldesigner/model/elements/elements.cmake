lc_add_test(labelmodel_element_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ElementRecordTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/ElementGeometryTest.cpp
  LIBS lc_labelmodel
  LABELS labelfile)
