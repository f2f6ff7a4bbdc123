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

# The image dialog's probes and the decoder meet whatever file the user picks.
file(GLOB lc_picture_seeds ${PROJECT_SOURCE_DIR}/tests/fixtures/pcx/*.pcx ${PROJECT_SOURCE_DIR}/tests/fixtures/bmp/*.bmp)
lc_add_fuzzer(labelmodel_picture_fuzz
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/PictureFuzz.cpp
  LIBS lc_labelmodel
  CORPUS ${lc_picture_seeds}
  SECONDS 10
  LABELS labelcontrol)
