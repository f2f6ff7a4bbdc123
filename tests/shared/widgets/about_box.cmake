lc_add_test(shared_about_box_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TFormAboutTest.cpp
  LIBS lc_shared
  LABELS widgets)
# The box must show what the build files say, not a copy of it.
target_compile_definitions(shared_about_box_tests PRIVATE
  LC_EXPECTED_VERSION="${PROJECT_VERSION}" LC_EXPECTED_DESCRIPTION="${PROJECT_DESCRIPTION}")
