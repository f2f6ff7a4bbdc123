lc_add_test(scaleparams_article_exchange_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ZukJovQueuesTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/ZukJovRepliesTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/ScaleInfoTest.cpp
  LIBS lc_scaleparams
  LABELS articleexchange)

lc_add_test(scaleparams_abbreviation_exchange_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/AbbreviationExchangeTest.cpp
  LIBS lc_scaleparams
  LABELS abbreviations)

lc_add_test(scaleparams_common_params_exchange_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/AggTextMessagesTest.cpp
  LIBS lc_scaleparams
  LABELS commonparams)

lc_add_test(scaleparams_qax_exchange_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/QaxExchangeTest.cpp
  LIBS lc_scaleparams
  LABELS qaxeditor)

lc_add_test(scaleparams_qax_service_codec_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/QaxServiceCodecTest.cpp
  LIBS lc_scaleparams
  LABELS qaxservice)

lc_add_test(scaleparams_kz_exchange_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/KzExchangeTest.cpp
  LIBS lc_scaleparams
  LABELS kz)

# Every handler that reads a reply's data into the editors' tables meets whatever a scale sends.
lc_add_fuzzer(scaleparams_reply_handlers_fuzz
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ReplyHandlersFuzz.cpp
  LIBS lc_scaleparams
  CORPUS ${PROJECT_SOURCE_DIR}/tests/fixtures/replies/seeds
  SECONDS 20
  LABELS scalelink)
