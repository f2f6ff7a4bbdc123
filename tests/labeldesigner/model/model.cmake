lc_add_test(labelmodel_geometry_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/GeometryTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/PaperTypesTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/SignificantDigitsTest.cpp
  LIBS lc_labelmodel
  LABELS foundation labelmodel)

lc_add_test(labelmodel_settings_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/FakeSettingsOwner.h
          ${CMAKE_CURRENT_LIST_DIR}/SettingsSetterTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/SettingsAssignTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/PackedPrintSettingsTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/LoadedSettingsCheckTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/PrinterOffsetsTest.cpp
  LIBS lc_labelmodel
  LABELS foundation labelmodel)
