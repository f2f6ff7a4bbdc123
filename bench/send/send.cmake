lc_add_benchmark(shared_send_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/SendFormBench.cpp
  LIBS lc_sim_scale lc_shared)
