lc_add_test(shared_language_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ApplyLanguageTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/LanguageFileTest.cpp
  LIBS lc_shared
  LABELS languages)
