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

find_package(Qt6 REQUIRED COMPONENTS Test)
lc_add_test(shared_scrolling_body_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ScrollingBodyTest.cpp
  LIBS lc_shared Qt6::Test
  LABELS widgets)
