# The simulated peers that link tests talk to. A library, so every later link test links it.
add_library(lc_sim_scale STATIC
  ${CMAKE_CURRENT_LIST_DIR}/AbbreviationScale.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AbbreviationScale.h
  ${CMAKE_CURRENT_LIST_DIR}/CommonParamsScale.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CommonParamsScale.h
  ${CMAKE_CURRENT_LIST_DIR}/CountersScale.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CountersScale.h
  ${CMAKE_CURRENT_LIST_DIR}/EventLoopWait.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EventLoopWait.h
  ${CMAKE_CURRENT_LIST_DIR}/FaultRows.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FaultRows.h
  ${CMAKE_CURRENT_LIST_DIR}/FrameBytes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FrameBytes.h
  ${CMAKE_CURRENT_LIST_DIR}/KzParameterScale.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KzParameterScale.h
  ${CMAKE_CURRENT_LIST_DIR}/LinkProbe.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LinkProbe.h
  ${CMAKE_CURRENT_LIST_DIR}/MessageBytes.h
  ${CMAKE_CURRENT_LIST_DIR}/PseudoTerminal.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PseudoTerminal.h
  ${CMAKE_CURRENT_LIST_DIR}/QaxArticleScale.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QaxArticleScale.h
  ${CMAKE_CURRENT_LIST_DIR}/QaxServiceScale.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QaxServiceScale.h
  ${CMAKE_CURRENT_LIST_DIR}/ScaleIdentity.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScaleIdentity.h
  ${CMAKE_CURRENT_LIST_DIR}/SendZukScale.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SendZukScale.h
  ${CMAKE_CURRENT_LIST_DIR}/SimLabelPrinter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SimLabelPrinter.h
  ${CMAKE_CURRENT_LIST_DIR}/SimScaleCore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SimScaleCore.h
  ${CMAKE_CURRENT_LIST_DIR}/SimulatedScale.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SimulatedScale.h
  ${CMAKE_CURRENT_LIST_DIR}/TestLinkPolicy.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TestLinkPolicy.h
  ${CMAKE_CURRENT_LIST_DIR}/TotalsScale.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TotalsScale.h
  ${CMAKE_CURRENT_LIST_DIR}/ZukJovArticleScale.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ZukJovArticleScale.h)
target_include_directories(lc_sim_scale PUBLIC ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(lc_sim_scale PUBLIC lc_shared Qt6::Network PRIVATE util lc_options)
