lc_add_test(labelmodel_text_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TextCommandsTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/HersheyPreviewTest.cpp
  LIBS lc_labelmodel
  LABELS texts)
