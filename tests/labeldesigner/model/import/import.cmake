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

# The picture a read-back form's stored graphic names: its PCX header gives the image's size.
lc_add_fuzzer(labelmodel_import_picture_fuzz
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ImportPictureFuzz.cpp
  LIBS lc_labelmodel
  CORPUS ${PROJECT_SOURCE_DIR}/tests/fixtures/pcx/mono-1bit.pcx ${PROJECT_SOURCE_DIR}/tests/fixtures/pcx/sixteen-4plane.pcx
         ${PROJECT_SOURCE_DIR}/tests/fixtures/pcx/palette256-8bit.pcx ${PROJECT_SOURCE_DIR}/tests/fixtures/pcx/bands-24bit.pcx
  SECONDS 10
  LABELS import)
