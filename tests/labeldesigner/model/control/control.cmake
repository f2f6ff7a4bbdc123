lc_add_test(labelcontrol_geometry_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/LabelGeometryTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/ScrollAxisTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/RulerLayoutTest.cpp
  LIBS lc_labelmodel
  LABELS labelcontrol)

lc_add_test(labelcontrol_render_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/LabelRendererTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/PictureLoaderTest.cpp
  LIBS lc_labelmodel
  LABELS labelcontrol)

lc_add_test(labeldialog_sheet_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/SheetPictureTest.cpp
  LIBS lc_labelmodel
  LABELS labeldialog)
