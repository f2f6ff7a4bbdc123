lc_add_test(labelmodel_document_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TPLObjectTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/DefinitionLinesTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/WholeFileTest.cpp
  LIBS lc_labelmodel
  LABELS labelfile)
