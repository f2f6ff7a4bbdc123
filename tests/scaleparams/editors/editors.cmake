lc_add_test(scaleparams_memory_layout_dialog_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/MemoryLayoutDialogTest.cpp
  LIBS lc_scaleparams
  LABELS articles)
