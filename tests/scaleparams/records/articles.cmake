lc_add_test(scaleparams_article_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ArticleCodingsTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/ArticleRecordTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/ArticleDatFileTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/ArticleTextExportTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/ArticleTextImportTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/ArticleTextRoundTripTest.cpp
  LIBS lc_scaleparams
  LABELS articles)
