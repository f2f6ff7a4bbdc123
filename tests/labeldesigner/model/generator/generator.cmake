lc_add_test(labelmodel_generator_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/CommandFramesTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/FormNameTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/CommandSinkTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/SaveWithPrinterFilesTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/DocumentSaveTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/EscapeQuotesTest.cpp
  LIBS lc_labelmodel
  LABELS generator)
