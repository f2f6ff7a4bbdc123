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
  # COVERED_FUNC: hits: 12 edges: 5/9 function(arguments) /path/file.cpp:42
  file(STRINGS ${WORK}.coverage functions REGEX "^COVERED_FUNC: ")
  set(edges 0)
  foreach(function IN LISTS functions)
    string(FIND "${function}" " ${SOURCES}/" at)
    if(at GREATER -1 AND function MATCHES "edges: ([0-9]+)/")
      math(EXPR edges "${edges} + ${CMAKE_MATCH_1}")
    endif()
  endforeach()
  message(STATUS "edges covered in ${SOURCES}: ${edges}")
  if(NOT rc EQUAL 0 OR edges EQUAL 0)
    message(FATAL_ERROR "fuzzer ${FUZZER} reached no edge in ${SOURCES}: are the libraries built with LC_FUZZ, "
                        "and is llvm-symbolizer installed? See ${WORK}.coverage")
  endif()
endif()
