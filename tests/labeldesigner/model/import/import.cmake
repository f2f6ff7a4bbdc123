lc_add_test(labelmodel_import_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/EplImportTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/EplRoundTripTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/EplReadBackTest.cpp
  LIBS lc_labelmodel
  LABELS import)

lc_add_fuzzer(labelmodel_import_fuzz
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/EplImportFuzz.cpp
  LIBS lc_labelmodel
  CORPUS ${PROJECT_SOURCE_DIR}/tests/fixtures/epltext
  SECONDS 15
  LABELS import)
