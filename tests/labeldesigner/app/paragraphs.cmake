lc_add_test(labelcontrol_paragraph_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ParagraphsOnLabelTest.cpp
  LIBS lc_labelapp
  LABELS paragraphs)
