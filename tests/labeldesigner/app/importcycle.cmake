lc_add_test(labelcraft_import_cycle_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ImportCycleTest.cpp
          ${PROJECT_SOURCE_DIR}/tests/labeldesigner/model/import/RandomLabel.cpp
  LIBS lc_labelapp
  LABELS import mainwindow)
