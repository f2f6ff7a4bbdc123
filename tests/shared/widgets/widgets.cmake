lc_add_test(shared_link_panel_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ScaleLinkPanelTest.cpp
  LIBS lc_sim_scale lc_shared
  LABELS scalelink)
lc_add_test(shared_activated_dialog_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ActivatedDialogTest.cpp
  LIBS lc_shared
  LABELS widgets)

lc_add_test(shared_kept_look_button_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/KeptLookButtonTest.cpp
  LIBS lc_shared
  LABELS widgets)
