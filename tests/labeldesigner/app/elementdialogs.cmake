lc_add_test(labelapp_element_dialog_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ElementDialogsTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/ImageDialogTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/DialogFixture.h
  LIBS lc_labelapp
  LABELS elementdialogs)
