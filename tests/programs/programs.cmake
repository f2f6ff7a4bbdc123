lc_add_test(startup_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/StartupTest.cpp
  LIBS lc_labelapp lc_scaleparams
  LABELS foundation)

find_package(Qt6 REQUIRED COMPONENTS Test)
lc_add_test(window_texts_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/WindowTextsTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/ArticleEditorStopTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/WindowTextsFixture.h
          ${CMAKE_CURRENT_LIST_DIR}/WindowTexts.cpp
          ${CMAKE_CURRENT_LIST_DIR}/WindowTexts.h
          ${CMAKE_CURRENT_LIST_DIR}/TabChain.cpp
          ${CMAKE_CURRENT_LIST_DIR}/TabChain.h
          ${CMAKE_CURRENT_LIST_DIR}/WidgetNames.cpp
          ${CMAKE_CURRENT_LIST_DIR}/WidgetNames.h
  LIBS lc_labelapp lc_scaleparams lc_sim_scale Qt6::Test
  LABELS mainwindow scalecraft qaxservice qaxeditor elementdialogs articleexchange kz)
# Every window on a laptop's screen at the default font, and on a desktop's with the fonts at
# 120 dpi and the windows not scaled as a whole (a scale factor of 1.25 rounded to 1, the harder
# case for a window's size): each against the room left beside a title bar and a panel.
set_tests_properties(window_texts_tests PROPERTIES ENVIRONMENT
  "${LC_TEST_ENV};QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_LIST_DIR}/screens/laptop-1366x768.json;LC_WINDOW_ROOM=1366x700")
add_test(NAME window_texts_120dpi_tests COMMAND window_texts_tests)
set_tests_properties(window_texts_120dpi_tests PROPERTIES
  LABELS "mainwindow;scalecraft;qaxservice;qaxeditor;elementdialogs;articleexchange;kz" TIMEOUT ${LC_TEST_TIMEOUT} ENVIRONMENT
  "${LC_TEST_ENV};QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_LIST_DIR}/screens/desktop-1920x1080-120dpi.json;QT_SCALE_FACTOR_ROUNDING_POLICY=Round;LC_WINDOW_ROOM=1920x1020")

# Every window scaled to 125 % (QT_SCALE_FACTOR=1.25) on a laptop's 1366 x 768 and on a 1280 x 720
# screen, against the room beside a title bar and a panel scaled as well (85 px).
add_test(NAME window_texts_125_percent_tests COMMAND window_texts_tests)
set_tests_properties(window_texts_125_percent_tests PROPERTIES
  LABELS "mainwindow;scalecraft;qaxservice;qaxeditor;elementdialogs;articleexchange;kz;directprint" TIMEOUT ${LC_TEST_TIMEOUT} ENVIRONMENT
  "${LC_TEST_ENV};QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_LIST_DIR}/screens/laptop-1366x768.json;QT_SCALE_FACTOR=1.25;LC_WINDOW_ROOM=1366x683")
add_test(NAME window_texts_125_percent_720_tests COMMAND window_texts_tests)
set_tests_properties(window_texts_125_percent_720_tests PROPERTIES
  LABELS "mainwindow;scalecraft;qaxservice;qaxeditor;elementdialogs;articleexchange;kz;directprint" TIMEOUT ${LC_TEST_TIMEOUT} ENVIRONMENT
  "${LC_TEST_ENV};QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_LIST_DIR}/screens/laptop-1280x720.json;QT_SCALE_FACTOR=1.25;LC_WINDOW_ROOM=1280x635")

lc_add_test(display_check_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/DisplayCheckTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/ProgramStartTest.cpp
  LIBS lc_shared
  LABELS foundation mainwindow scalecraft)
# The programs are started as a user starts them; the start-up timing's library ends one once its
# window has painted, and the bare window program says what Qt itself says where it fails.
target_compile_definitions(display_check_tests PRIVATE
  LABELCRAFT_PROGRAM="$<TARGET_FILE:labelcraft>"
  SCALECRAFT_PROGRAM="$<TARGET_FILE:scalecraft>"
  BARE_WINDOW="$<TARGET_FILE:bare_window>"
  QUIT_AT_FIRST_PAINT="$<TARGET_FILE:lc_quit_at_first_paint>")
add_dependencies(display_check_tests labelcraft scalecraft bare_window lc_quit_at_first_paint)
