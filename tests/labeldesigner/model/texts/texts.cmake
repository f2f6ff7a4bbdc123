lc_add_test(labelmodel_text_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TextCommandsTest.cpp
  LIBS lc_labelmodel
  LABELS texts)
