lc_add_test(shared_text_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/Cp1251Test.cpp
  LIBS lc_shared
  LABELS foundation codepages)

lc_add_test(shared_codepage_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/CyrCodePageTest.cpp
  LIBS lc_shared
  LABELS codepages)

lc_add_test(shared_decimal_text_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/DecimalTextTest.cpp
  LIBS lc_shared
  LABELS widgets)
