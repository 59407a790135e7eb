# Images embedded into the modules: the knob filmstrip, the two gain-link toggle
# images and the maker's logo. TarvoArtwork, a small console tool of our own,
# draws them at build time; the PNGs are build outputs.

if(CMAKE_CROSSCOMPILING)
    # The tool runs during the build, so it is built for the build machine.
    include(ExternalProject)
    set(artwork_tool_build ${CMAKE_CURRENT_BINARY_DIR}/artwork-tool)
    set(artwork_tool ${artwork_tool_build}/TarvoArtwork_artefacts/Release/TarvoArtwork)
    ExternalProject_Add(TarvoArtworkTool
        SOURCE_DIR ${CMAKE_CURRENT_SOURCE_DIR}/artwork
        BINARY_DIR ${artwork_tool_build}
        CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release
        INSTALL_COMMAND ""
        BUILD_BYPRODUCTS ${artwork_tool})
    # Built again when one of its files changes, and only then.
    file(GLOB artwork_tool_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/artwork/*)
    ExternalProject_Add_StepDependencies(TarvoArtworkTool build ${artwork_tool_sources})
    set(artwork_tool_target TarvoArtworkTool)
else()
    add_subdirectory(artwork artwork-tool)
    set(artwork_tool $<TARGET_FILE:TarvoArtwork>)
    set(artwork_tool_target TarvoArtwork)
endif()

set(artwork_folder ${CMAKE_CURRENT_BINARY_DIR}/artwork)
set(artwork_files
    ${artwork_folder}/knob_filmstrip.png
    ${artwork_folder}/button_small_off.png
    ${artwork_folder}/button_small_on.png
    ${artwork_folder}/velmorLogo.png)
# The logo's lettering comes from the embedded Oxanium Medium (see fonts.cmake).
set(artwork_lettering ${CMAKE_CURRENT_BINARY_DIR}/OxaniumMedium.ttf)

# The tool is only built later, so the configure step leaves empty stand-ins.
tarvo_generate_resources(
    OUTPUTS ${artwork_files}
    COMMAND ${artwork_tool} ${artwork_folder} ${artwork_lettering}
    DEPENDS ${artwork_tool_target} ${artwork_tool} ${artwork_lettering}
    COMMENT "Drawing the knob filmstrip, toggle images and logo")
