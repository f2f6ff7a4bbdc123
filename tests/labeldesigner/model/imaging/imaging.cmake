lc_add_test(labelmodel_imaging_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/PcxDecoderTest.cpp
  LIBS lc_labelmodel
  LABELS labelcontrol)

lc_add_test(labelmodel_rotation_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/RotateBitmapTest.cpp
  LIBS lc_labelmodel
  LABELS graphics)
