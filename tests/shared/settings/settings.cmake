lc_add_test(shared_settings_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/IniFileTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/SettingsLocationTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/PortSettingsTest.cpp
  LIBS lc_shared
  LABELS settings)

lc_add_test(shared_port_dialog_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/PortSettingsDialogTest.cpp
  LIBS lc_shared
  LABELS settings)

lc_add_fuzzer(shared_ini_fuzz
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/IniFileFuzz.cpp
  LIBS lc_shared
  CORPUS ${PROJECT_SOURCE_DIR}/tests/fixtures/settings
  SECONDS 20
  LABELS settings)
