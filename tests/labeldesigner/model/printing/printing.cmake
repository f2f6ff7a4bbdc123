lc_add_test(labelmodel_printing_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/RecordingSheetSink.h
          ${CMAKE_CURRENT_LIST_DIR}/SheetPlacementTest.cpp
  LIBS lc_labelmodel
  LABELS printing)
