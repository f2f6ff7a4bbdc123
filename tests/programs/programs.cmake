lc_add_test(startup_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/StartupTest.cpp
  LIBS lc_labelapp lc_scaleparams
  LABELS foundation)
