add_library(lc_test_main STATIC ${CMAKE_CURRENT_LIST_DIR}/test_main.cpp)
target_link_libraries(lc_test_main PUBLIC GTest::gtest GTest::gmock Qt6::Widgets)
