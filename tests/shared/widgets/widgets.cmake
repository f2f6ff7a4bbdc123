lc_add_test(shared_link_panel_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ScaleLinkPanelTest.cpp
  LIBS lc_sim_scale lc_shared
  LABELS scalelink)
