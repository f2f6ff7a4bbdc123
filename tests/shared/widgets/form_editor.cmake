lc_add_test(shared_form_editor_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TFormDirectEditTest.cpp
  LIBS lc_shared
  LABELS widgets)
