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
