lc_add_test(shared_send_upload_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/FormUploadTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/SendZukUploadTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/FormReadBackTest.cpp
  LIBS lc_shared
  LABELS senddialog)

lc_add_test(shared_send_dialog_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TSendZUKFormTest.cpp
  LIBS lc_sim_scale lc_shared
  LABELS senddialog)

lc_add_fuzzer(shared_form_read_back_fuzz
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/FormReadBackFuzz.cpp
  LIBS lc_shared
  CORPUS ${PROJECT_SOURCE_DIR}/tests/fixtures/readback/seeds
  SECONDS 10
  LABELS senddialog)

# The command files, reports and logos the send dialog uploads, as any bytes.
lc_add_fuzzer(shared_form_loaders_fuzz
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/FormLoadersFuzz.cpp
  LIBS lc_shared
  CORPUS ${PROJECT_SOURCE_DIR}/tests/fixtures/formfiles/seeds
  SECONDS 10
  LABELS senddialog)
