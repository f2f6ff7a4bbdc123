add_library(lc_sanitizer_defaults OBJECT ${CMAKE_CURRENT_LIST_DIR}/SanitizerDefaults.cpp)

add_library(lc_test_main STATIC ${CMAKE_CURRENT_LIST_DIR}/test_main.cpp)
target_link_libraries(lc_test_main PUBLIC lc_sanitizer_defaults GTest::gtest GTest::gmock Qt6::Widgets)
target_compile_definitions(lc_test_main PRIVATE LC_FIXTURES_DIR="${PROJECT_SOURCE_DIR}/tests/fixtures")
