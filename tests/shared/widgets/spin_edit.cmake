find_package(Qt6 REQUIRED COMPONENTS Test)

lc_add_test(shared_spin_edit_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TSpinEditFloatTest.cpp
  LIBS lc_shared Qt6::Test
  LABELS widgets)
