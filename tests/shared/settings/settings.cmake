lc_add_test(shared_settings_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/IniFileTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/SettingsLocationTest.cpp
  LIBS lc_shared
  LABELS settings)
