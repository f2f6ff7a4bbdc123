lc_add_test(shared_send_upload_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/FormUploadTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/SendZukUploadTest.cpp
  LIBS lc_shared
  LABELS senddialog)
