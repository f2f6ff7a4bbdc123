lc_add_benchmark(shared_link_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ScaleLinkBench.cpp
  LIBS lc_sim_scale lc_shared)
