# Runs a libFuzzer target for a bounded time on a scratch copy of its seed corpus, so the
# checked-in seeds are never rewritten.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
# SEEDS: folders and files, separated by '|'.
string(REPLACE "|" ";" seed_sources "${SEEDS}")
foreach(source IN LISTS seed_sources)
  if(IS_DIRECTORY ${source})
    file(GLOB seeds ${source}/*)
  else()
    set(seeds ${source})
  endif()
  if(seeds)
    file(COPY ${seeds} DESTINATION ${WORK})
  endif()
endforeach()
execute_process(COMMAND ${FUZZER} -max_total_time=${SECONDS} -rss_limit_mb=4096 -print_final_stats=1 ${WORK}
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "fuzzer ${FUZZER} failed with ${rc}")
endif()

# With SOURCES (the libraries instrumented), the corpus is replayed to count the edges the fuzzer
# reached in that folder: none means the fuzzer was blind to the code it feeds.
if(SOURCES)
  execute_process(COMMAND ${FUZZER} -runs=0 -print_coverage=1 ${WORK}
                  OUTPUT_FILE ${WORK}.coverage ERROR_FILE ${WORK}.coverage RESULT_VARIABLE rc)
  # COVERED_FUNC: hits: 12 edges: 5/9 function(arguments) /path/src/folder/file.cpp:42
  # An object taken from a compiler cache that other checkouts share names the checkout it was
  # first compiled in, so a file counts by its path below a "src" folder that SOURCES also holds.
  file(STRINGS ${WORK}.coverage functions REGEX "^COVERED_FUNC: ")
  set(edges 0)
  foreach(function IN LISTS functions)
    if(function MATCHES "edges: ([0-9]+)/[0-9]+ .* [^ ]*/src/([^ ]+):[0-9]+$")
      set(covered ${CMAKE_MATCH_1})
      if(EXISTS ${SOURCES}/${CMAKE_MATCH_2})
        math(EXPR edges "${edges} + ${covered}")
      endif()
    endif()
  endforeach()
  message(STATUS "edges covered in ${SOURCES}: ${edges}")
  if(NOT rc EQUAL 0 OR edges EQUAL 0)
    message(FATAL_ERROR "fuzzer ${FUZZER} reached no edge in ${SOURCES}: are the libraries built with LC_FUZZ, "
                        "and is llvm-symbolizer installed? See ${WORK}.coverage")
  endif()
endif()
