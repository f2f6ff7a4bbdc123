lc_add_test(startup_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/StartupTest.cpp
  LIBS lc_labelapp lc_scaleparams
  LABELS foundation)

lc_add_test(window_texts_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/WindowTextsTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/WindowTexts.cpp
          ${CMAKE_CURRENT_LIST_DIR}/WindowTexts.h
  LIBS lc_labelapp lc_scaleparams
  LABELS mainwindow scalecraft qaxservice)

lc_add_test(display_check_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/DisplayCheckTest.cpp
  LIBS lc_shared
  LABELS mainwindow scalecraft)
target_compile_definitions(display_check_tests PRIVATE
  LABELCRAFT_PROGRAM="$<TARGET_FILE:labelcraft>"
  SCALECRAFT_PROGRAM="$<TARGET_FILE:scalecraft>")
add_dependencies(display_check_tests labelcraft scalecraft)
