lc_add_test(labelmodel_paragraph_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/WindowsFontTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/ParagraphDrawingTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/SymbolDrawingTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/ParagraphDataTest.cpp
  LIBS lc_labelmodel
  LABELS paragraphs)
