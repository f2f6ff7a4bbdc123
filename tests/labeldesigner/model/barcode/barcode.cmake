lc_add_test(labelmodel_barcode_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/BarCodeOracles.h
          ${CMAKE_CURRENT_LIST_DIR}/BarCodePatternsTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/BarCodePictureTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/BarCodeCommandsTest.cpp
  LIBS lc_labelmodel
  LABELS barcodes)
