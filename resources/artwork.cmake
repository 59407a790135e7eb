# Images embedded into the modules: the knob filmstrip, the two gain-link toggle
# images and the maker's logo. TarvoArtwork, a small console tool of our own,
# draws them at build time; the PNGs are build outputs.

juce_add_console_app(TarvoArtwork PRODUCT_NAME "TarvoArtwork")
target_sources(TarvoArtwork PRIVATE
    artwork/ArtworkMain.cpp
    artwork/GaussianBlur.cpp
    artwork/KnobFilmstrip.cpp
    artwork/ToggleImages.cpp
    artwork/VelmorLogo.cpp)
target_compile_definitions(TarvoArtwork PRIVATE
    JUCE_USE_CURL=0
    JUCE_WEB_BROWSER=0)
target_link_libraries(TarvoArtwork PRIVATE
    juce::juce_core
    juce::juce_events
    juce::juce_graphics
    juce::juce_recommended_config_flags
    juce::juce_recommended_warning_flags)

set(artwork_folder ${CMAKE_CURRENT_BINARY_DIR}/artwork)
set(artwork_files
    ${artwork_folder}/knob_filmstrip.png
    ${artwork_folder}/button_small_off.png
    ${artwork_folder}/button_small_on.png
    ${artwork_folder}/velmorLogo.png)
# The logo's lettering comes from the embedded Oxanium Medium (see fonts.cmake).
set(artwork_lettering ${CMAKE_CURRENT_BINARY_DIR}/OxaniumMedium.ttf)

add_custom_command(OUTPUT ${artwork_files}
    COMMAND TarvoArtwork ${artwork_folder} ${artwork_lettering}
    DEPENDS TarvoArtwork ${artwork_lettering}
    COMMENT "Drawing the knob filmstrip, toggle images and logo"
    VERBATIM)

# juce_add_binary_data wants its files to exist when the project is configured, but
# the tool is only built later: empty stand-ins satisfy the check. The build always
# draws the real images before it encodes the resources (CMakeLists.txt makes the
# encoding step depend on every resource file).
file(MAKE_DIRECTORY ${artwork_folder})
foreach(file IN LISTS artwork_files)
    if(NOT EXISTS ${file})
        file(TOUCH ${file})
    endif()
endforeach()

list(APPEND TARVO_RESOURCE_FILES ${artwork_files})
