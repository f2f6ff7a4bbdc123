lc_add_test(labelcraft_direct_print_menu_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/MainWindowDirectPrintTest.cpp
  LIBS lc_labelapp lc_sim_scale
  LABELS directprint import mainwindow)
