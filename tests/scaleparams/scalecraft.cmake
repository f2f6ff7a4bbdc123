lc_add_test(scaleparams_main_window_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ScaleMainWindowTest.cpp
  LIBS lc_scaleparams lc_sim_scale
  LABELS scalecraft)
