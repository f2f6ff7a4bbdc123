# Timing whole programs' start-up from outside: a library that ends a program after its first paint
# (LD_PRELOAD) and the bare window program to compare against, which the display check tests
# also start to read what Qt itself says where it opens no window.
add_library(lc_quit_at_first_paint MODULE ${CMAKE_CURRENT_LIST_DIR}/QuitAtFirstPaint.cpp)
target_link_libraries(lc_quit_at_first_paint PRIVATE Qt6::Widgets lc_options)
add_executable(bare_window ${CMAKE_CURRENT_LIST_DIR}/BareWindow.cpp)
target_link_libraries(bare_window PRIVATE Qt6::Widgets lc_options)
