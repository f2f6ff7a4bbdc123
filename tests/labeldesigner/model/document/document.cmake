lc_add_test(labelmodel_document_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TPLObjectTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/DefinitionLinesTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/WholeFileTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/LabelFileTest.cpp
  LIBS lc_labelmodel
  LABELS labelfile)

lc_add_fuzzer(labelfile_fuzzer
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/LabelFileFuzzer.cpp
  LIBS lc_labelmodel
  CORPUS ${PROJECT_SOURCE_DIR}/tests/fixtures/labelfile
  SECONDS 30
  LABELS labelfile)
