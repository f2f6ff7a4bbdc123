lc_add_test(labelmodel_printing_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/RecordingSheetSink.h
          ${CMAKE_CURRENT_LIST_DIR}/SheetPlacementTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/PreviewGeometryTest.cpp
  LIBS lc_labelmodel
  LABELS printing)
