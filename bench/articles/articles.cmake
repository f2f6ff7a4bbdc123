lc_add_benchmark(scaleparams_article_text_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ArticleTextBench.cpp
  LIBS lc_scaleparams)
