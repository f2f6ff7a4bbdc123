lc_add_test(scaleparams_totals_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TotalsModelTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/TotalsWindowsTest.cpp
  LIBS lc_scaleparams lc_sim_scale
  LABELS totals)
