lc_add_test(labelmodel_data_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/DataRefsTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/DefinitionListTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/RefreshDataRefsTest.cpp
  LIBS lc_labelmodel
  LABELS labelfile)

lc_add_test(labelmodel_datatable_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/DataTableTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/DataFilterTest.cpp
  LIBS lc_labelmodel
  LABELS printing)

lc_add_fuzzer(labelmodel_datatable_fuzz
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/DataTableFuzz.cpp
  LIBS lc_labelmodel
  CORPUS ${PROJECT_SOURCE_DIR}/tests/fixtures/datatable
  SECONDS 15
  LABELS printing)

lc_add_test(labelmodel_variables_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/VariableLinesTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/VariableListEditorTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/PrinterDefinitionsTest.cpp
  LIBS lc_labelmodel
  LABELS variables)
