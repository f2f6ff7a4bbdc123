lc_add_test(shared_core_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ByteStreamTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/RoundingTest.cpp
  LIBS lc_shared
  LABELS foundation)
