lc_add_test(labelmodel_import_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/EplImportTest.cpp
  LIBS lc_labelmodel
  LABELS import)
