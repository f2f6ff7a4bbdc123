lc_add_test(labelmodel_imaging_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/PcxDecoderTest.cpp
  LIBS lc_labelmodel
  LABELS labelcontrol)

lc_add_test(labelmodel_rotation_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/RotateBitmapTest.cpp
  LIBS lc_labelmodel
  LABELS graphics)

lc_add_test(labelmodel_picture_probe_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/PictureHeaderProbeTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/PictureFiles.h
  LIBS lc_labelmodel
  LABELS elementdialogs)
