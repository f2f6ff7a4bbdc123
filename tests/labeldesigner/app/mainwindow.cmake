lc_add_test(labelcraft_main_window_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/MainWindowTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/LabelDialogsTest.cpp
  LIBS lc_labelapp
  LABELS mainwindow)
