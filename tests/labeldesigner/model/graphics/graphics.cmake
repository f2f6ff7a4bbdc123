lc_add_test(labelmodel_graphics_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/LineRectCommandsTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/ImageCommandsTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/GraphicsDrawingTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/MissingPictureTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/SharedPicturesTest.cpp
  LIBS lc_labelmodel
  LABELS graphics)
