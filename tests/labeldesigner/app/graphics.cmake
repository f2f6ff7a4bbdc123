lc_add_test(labelcontrol_graphics_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/GraphicsOnScreenTest.cpp
  LIBS lc_labelapp
  LABELS graphics)
