find_package(Qt6 REQUIRED COMPONENTS Test)

lc_add_test(datagrid_format_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/CellTextFormatsTest.cpp
  LIBS lc_scaleparams
  LABELS datagrid)

lc_add_test(datagrid_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/DataGridColumnsTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/DataGridEditingTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/DataGridRowsTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/DataGridDrawingTest.cpp
  LIBS lc_scaleparams Qt6::Test
  LABELS datagrid)

lc_add_test(editlistbox_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/EditListBoxTest.cpp
  LIBS lc_scaleparams Qt6::Test
  LABELS editlistbox)
