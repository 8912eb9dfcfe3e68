# Defines mirla_artbuilder, the program that renders the artwork sources of
# resources/art into the program folder. Both resources/art (which runs it)
# and tools/artbuilder include this file, so whichever comes first defines it.
if(TARGET mirla_artbuilder)
  return()
endif()

find_package(Qt6 6.2 REQUIRED COMPONENTS Gui Svg)

set(_artbuilder_dir ${CMAKE_CURRENT_LIST_DIR})
add_library(mirla_artkit STATIC
    ${_artbuilder_dir}/PictureList.cpp
    ${_artbuilder_dir}/PaintKit.cpp
    ${_artbuilder_dir}/IconSet.cpp
    ${_artbuilder_dir}/SkinCanvas.cpp
    ${_artbuilder_dir}/SkinPainter.cpp
    ${_artbuilder_dir}/ButtonPainter.cpp
    ${_artbuilder_dir}/FacePainter.cpp
    ${_artbuilder_dir}/FaceBorderPainter.cpp
    ${_artbuilder_dir}/LayerPainter.cpp
    ${_artbuilder_dir}/LayerScenePainter.cpp
    ${_artbuilder_dir}/AnimationPainter.cpp
    ${_artbuilder_dir}/ExtrasPainter.cpp
    ${_artbuilder_dir}/WelcomePainter.cpp
    ${_artbuilder_dir}/PictureRenderer.cpp
    ${_artbuilder_dir}/PictureWriter.cpp
    ${_artbuilder_dir}/ContactSheet.cpp
    ${_artbuilder_dir}/WindowLayout.cpp
    ${_artbuilder_dir}/WindowPreview.cpp)
target_include_directories(mirla_artkit PUBLIC ${_artbuilder_dir})
target_link_libraries(mirla_artkit PUBLIC Qt6::Gui Qt6::Svg)
set_target_properties(mirla_artkit PROPERTIES AUTOMOC OFF)
mirla_warnings(mirla_artkit)

add_executable(mirla_artbuilder ${_artbuilder_dir}/main.cpp)
set_target_properties(mirla_artbuilder PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${MIRLA_TOOL_DIR} AUTOMOC OFF)
target_link_libraries(mirla_artbuilder PRIVATE mirla_artkit)
mirla_warnings(mirla_artbuilder)
