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
