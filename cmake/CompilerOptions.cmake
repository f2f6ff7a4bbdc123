# Warnings and sanitizers for our own targets. Qt's and GoogleTest's headers come in as
# system headers, so the warnings speak only of our code.
add_library(lc_options INTERFACE)
target_compile_options(lc_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                            -Wcast-align -Wunused -Woverloaded-virtual)
if(LC_WERROR)
  target_compile_options(lc_options INTERFACE -Werror)
endif()
target_compile_definitions(lc_options INTERFACE QT_NO_CAST_FROM_ASCII QT_NO_NARROWING_CONVERSIONS_IN_CONNECT)

if(LC_SANITIZE)
  set(lc_sanitizers -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # Qt connects slots through casted function pointers, which the function check misreads.
    list(APPEND lc_sanitizers -fno-sanitize=function)
  endif()
  add_compile_options(${lc_sanitizers})
  add_link_options(${lc_sanitizers})
endif()

# The fuzz targets steer by the coverage of the code they feed, so that code must report it: with
# LC_FUZZ every library of ours is instrumented as libFuzzer needs. Binaries without libFuzzer link
# the instrumentation's hooks from the sanitizer runtime, hence LC_SANITIZE.
if(LC_FUZZ AND NOT (CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND LC_SANITIZE))
  message(FATAL_ERROR "LC_FUZZ needs clang and LC_SANITIZE=ON")
endif()

# Every library of ours is built the same way; sources are found by directory so that a new
# file needs no edit here.
function(lc_add_library name)
  cmake_parse_arguments(L "" "" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${name} STATIC ${sources})
  # With Ninja, moc's step reruns only for the headers it already knew, so a class added to an
  # existing build tree would never be moc'ed. A fresh moc folder per set of files avoids that.
  string(MD5 source_set_hash "${sources}")
  string(SUBSTRING ${source_set_hash} 0 10 source_set_hash)
  set_property(TARGET ${name} PROPERTY AUTOGEN_BUILD_DIR ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen_${source_set_hash})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${L_DEPENDS} PRIVATE lc_options)
  if(LC_FUZZ)
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer-no-link)
  endif()
endfunction()
