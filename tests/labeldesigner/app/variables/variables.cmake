lc_add_test(variables_window_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/VariablesWindowTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/VariablesFromPrinterTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/VariablesMenuTest.cpp
  LIBS lc_labelapp lc_sim_scale Qt6::Test
  LABELS variables)
