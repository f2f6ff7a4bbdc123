add_library(lc_sanitizer_defaults OBJECT ${CMAKE_CURRENT_LIST_DIR}/SanitizerDefaults.cpp)

add_library(lc_test_main STATIC
  ${CMAKE_CURRENT_LIST_DIR}/test_main.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HostDeviceGuard.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HostDeviceGuard.h
  ${CMAKE_CURRENT_LIST_DIR}/HostNetworkGuard.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HostNetworkGuard.h)
target_link_libraries(lc_test_main PUBLIC lc_sanitizer_defaults GTest::gtest GTest::gmock Qt6::Widgets PRIVATE lc_options)
target_include_directories(lc_test_main PRIVATE ${PROJECT_SOURCE_DIR}/tests)
target_compile_definitions(lc_test_main PRIVATE LC_FIXTURES_DIR="${PROJECT_SOURCE_DIR}/tests/fixtures")

lc_add_test(host_device_guard_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/HostDeviceGuardTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/HostNetworkGuardTest.cpp
  LIBS lc_sim_scale Qt6::SerialPort Qt6::Network
  LABELS foundation)
