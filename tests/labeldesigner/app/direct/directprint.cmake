find_package(Qt6 REQUIRED COMPONENTS Test)
lc_add_test(directprint_command_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/DirectCommandsTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/DirectRepliesTest.cpp
  LIBS lc_labelapp
  LABELS directprint)
lc_add_test(directprint_printer_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/DirectPrinterTest.cpp
  LIBS lc_labelapp lc_sim_scale Qt6::Test
  LABELS directprint)

# What a label printer answers, and the label's logo list that direct printing uploads from.
lc_add_fuzzer(labelapp_printer_reply_fuzz
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/PrinterReplyFuzz.cpp
  LIBS lc_labelapp
  CORPUS ${PROJECT_SOURCE_DIR}/tests/fixtures/printer-replies ${PROJECT_SOURCE_DIR}/tests/fixtures/link/reply-seeds
  SECONDS 10
  LABELS directprint)
