# Helpers for tests, fuzz targets and benchmarks. Test directories add *.cmake fragments that
# call these; tests/CMakeLists.txt includes every fragment.

# Sanitizer options and leak suppressions are compiled into every test, fuzz and benchmark binary
# (tests/support/SanitizerDefaults.cpp), so a binary run by hand behaves as under ctest.
set(LC_TEST_ENV
    "QT_QPA_PLATFORM=offscreen"
    "LC_FIXTURES=${PROJECT_SOURCE_DIR}/tests/fixtures")

# A test's time limit only ends a hang. Tests that keep a core busy (drawing, the barcode readers'
# processes) run several times longer on a machine whose every core has other work, so the limit
# leaves room for that.
set(LC_TEST_TIMEOUT 900)

# lc_add_test(name SOURCES ... LIBS ... LABELS ...)
function(lc_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} lc_test_main lc_options)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  # One ctest entry per test program; run the binary with --gtest_filter to pick single cases.
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES LABELS "${T_LABELS}" ENVIRONMENT "${LC_TEST_ENV}" TIMEOUT ${LC_TEST_TIMEOUT})
endfunction()

# lc_add_fuzzer(name SOURCES ... LIBS ... CORPUS dirs-or-files... SECONDS n LABELS ...)
# With clang the target is a libFuzzer binary run for a bounded time over a copy of the seeds (the
# files named and those of the folders named); with another compiler it is built with a plain
# driver that replays the seeds.
function(lc_add_fuzzer name)
  cmake_parse_arguments(F "" "SECONDS" "SOURCES;LIBS;LABELS;CORPUS" ${ARGN})
  if(NOT F_SECONDS)
    set(F_SECONDS 20)
  endif()
  add_executable(${name} ${F_SOURCES})
  target_link_libraries(${name} PRIVATE ${F_LIBS} lc_sanitizer_defaults lc_options)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    set(work ${CMAKE_CURRENT_BINARY_DIR}/${name}-corpus)
    list(JOIN F_CORPUS "|" seeds)
    # With our libraries instrumented, the run also checks that the fuzzer saw their code.
    set(sources "")
    if(LC_FUZZ)
      set(sources ${PROJECT_SOURCE_DIR}/src)
    endif()
    add_test(NAME ${name}
      COMMAND ${CMAKE_COMMAND} -E env ${LC_TEST_ENV}
              ${CMAKE_COMMAND} -DFUZZER=$<TARGET_FILE:${name}> -DWORK=${work} -DSEEDS=${seeds}
                               -DSECONDS=${F_SECONDS} -DSOURCES=${sources}
                               -P ${PROJECT_SOURCE_DIR}/cmake/RunFuzzer.cmake)
  else()
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/fuzz_replay_main.cpp)
    add_test(NAME ${name} COMMAND ${name} ${F_CORPUS})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${LC_TEST_ENV}")
  endif()
  set_tests_properties(${name} PROPERTIES LABELS "fuzz;${F_LABELS}" TIMEOUT 600)
endfunction()

# lc_add_benchmark(name SOURCES ... LIBS ...)
# CTest runs each benchmark once, briefly, so that CI shows it builds and runs; the figures
# come from running the binary by hand.
function(lc_add_benchmark name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE ${B_LIBS} lc_sanitizer_defaults benchmark::benchmark lc_options)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/bench)
  add_test(NAME ${name} COMMAND ${name} --benchmark_min_time=0.01)
  set_tests_properties(${name} PROPERTIES LABELS "bench" ENVIRONMENT "${LC_TEST_ENV}" TIMEOUT ${LC_TEST_TIMEOUT})
endfunction()
