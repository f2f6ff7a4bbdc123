lc_add_test(labelcontrol_memory_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/LabelMemoryTest.cpp
  LIBS lc_labelapp
  LABELS labelcontrol)
