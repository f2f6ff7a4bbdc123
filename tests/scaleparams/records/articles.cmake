lc_add_test(scaleparams_article_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ArticleCodingsTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/ArticleRecordTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/ArticleDatFileTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/ArticleTextExportTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/ArticleTextImportTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/ArticleTextRoundTripTest.cpp
  LIBS lc_scaleparams
  LABELS articles)

lc_add_fuzzer(scaleparams_article_text_fuzz
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ArticleTextFuzz.cpp
  LIBS lc_scaleparams
  CORPUS ${PROJECT_SOURCE_DIR}/tests/fixtures/articles
  SECONDS 20
  LABELS articles)

lc_add_test(scaleparams_kz_parameter_file_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/KzParametersTest.cpp
  LIBS lc_scaleparams
  LABELS kz)

# The scale's files as the user opens them: ".dat" articles, the QAX ".bin" keys and tares,
# abbreviations and common parameters, and the KZ slot and value files with vezni.INI's tables.
lc_add_fuzzer(scaleparams_dat_fuzz
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/DatFileFuzz.cpp
  LIBS lc_scaleparams
  CORPUS ${PROJECT_SOURCE_DIR}/tests/fixtures/dat
  SECONDS 10
  LABELS articles)

lc_add_fuzzer(scaleparams_qax_bin_fuzz
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/QaxBinFuzz.cpp
  LIBS lc_scaleparams
  CORPUS ${PROJECT_SOURCE_DIR}/tests/fixtures/qaxbin
  SECONDS 10
  LABELS qaxservice)

lc_add_fuzzer(scaleparams_table_text_fuzz
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TableTextFuzz.cpp
  LIBS lc_scaleparams
  CORPUS ${PROJECT_SOURCE_DIR}/tests/fixtures/tabletext
  SECONDS 10
  LABELS abbreviations commonparams)

lc_add_fuzzer(scaleparams_kz_fuzz
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/KzFilesFuzz.cpp
  LIBS lc_scaleparams
  CORPUS ${PROJECT_SOURCE_DIR}/tests/fixtures/kz
  SECONDS 10
  LABELS kz)
