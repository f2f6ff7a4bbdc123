lc_add_test(shared_link_codec_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/LinkCodecTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/LinkPolicyTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/ReplyLayoutsTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/ScaleAddressBookTest.cpp
  LIBS lc_shared
  LABELS scalelink)

lc_add_test(shared_link_engine_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ScaleLinkEngineTest.cpp
  LIBS lc_sim_scale lc_shared
  LABELS scalelink)

lc_add_test(shared_link_udp_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/UdpLinkTest.cpp
  LIBS lc_sim_scale lc_shared
  LABELS scalelink)

lc_add_test(shared_link_serial_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/SerialLinkTest.cpp
  LIBS lc_sim_scale lc_shared
  LABELS scalelink)

lc_add_test(shared_link_discovery_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/DiscoveryTest.cpp
  LIBS lc_sim_scale lc_shared
  LABELS scalelink)

lc_add_test(shared_link_connection_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/LinkConnectionTest.cpp
  LIBS lc_sim_scale lc_shared
  LABELS scalelink)

lc_add_fuzzer(shared_link_reply_fuzz
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ReplyDecoderFuzz.cpp
  LIBS lc_shared
  CORPUS ${PROJECT_SOURCE_DIR}/tests/fixtures/link/reply-seeds
  SECONDS 20
  LABELS scalelink)
