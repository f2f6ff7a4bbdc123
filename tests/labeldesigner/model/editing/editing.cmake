lc_add_test(labelmodel_editing_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/EditHostFixture.h
          ${CMAKE_CURRENT_LIST_DIR}/EditToolsTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/EditDragTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/EditCommandsTest.cpp
  LIBS lc_labelmodel
  LABELS editing)
