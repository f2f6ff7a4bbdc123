lc_add_test(scaleparams_memory_layout_dialog_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/MemoryLayoutDialogTest.cpp
  LIBS lc_scaleparams
  LABELS articles)

lc_add_test(scaleparams_article_editor_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TEdFormTest.cpp
  LIBS lc_scaleparams lc_sim_scale
  LABELS articleexchange)

lc_add_test(scaleparams_article_exchange_window_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ArticleExchangeTest.cpp
  LIBS lc_scaleparams lc_sim_scale
  LABELS articleexchange)

lc_add_test(scaleparams_abbreviations_window_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TEdMonthformTest.cpp
  LIBS lc_sim_scale lc_scaleparams Qt6::Test
  LABELS abbreviations)

lc_add_test(scaleparams_common_params_window_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TEdAggformTest.cpp
  LIBS lc_sim_scale lc_scaleparams Qt6::Test
  LABELS commonparams)

lc_add_test(scaleparams_qax_editor_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TEdFormQAXTest.cpp
  LIBS lc_scaleparams lc_sim_scale
  LABELS qaxeditor articleexchange)

lc_add_test(scaleparams_qax_service_window_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TFormQAXActivateTest.cpp
  LIBS lc_sim_scale lc_scaleparams Qt6::Test
  LABELS qaxservice)

lc_add_test(scaleparams_kz_window_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TEdKZFormTest.cpp
  LIBS lc_sim_scale lc_scaleparams Qt6::Test
  LABELS kz)
