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
