# Fonts embedded into the modules: Oxanium Medium and Inconsolata Bold from the npm
# packages in package.json (installed into node_modules/ by `npm ci`), and the
# icon font VlmHackDings, generated from our own outlines.
#
# juce_add_binary_data names each resource after its file, so the files are copied
# under the names the code uses (OxaniumMedium.ttf -> BinaryData::OxaniumMedium_ttf).

set(TARVO_FONT_PACKAGES ${PROJECT_SOURCE_DIR}/node_modules/@expo-google-fonts)

function(tarvo_embed_npm_font source_file resource_file)
    set(source ${TARVO_FONT_PACKAGES}/${source_file})
    if(NOT EXISTS ${source})
        message(FATAL_ERROR
            "Font ${source} is missing. Install the npm packages first: "
            "scripts/install-deps, or `npm ci` in ${PROJECT_SOURCE_DIR}.")
    endif()
    configure_file(${source} ${CMAKE_CURRENT_BINARY_DIR}/${resource_file} COPYONLY)
    list(APPEND TARVO_RESOURCE_FILES ${CMAKE_CURRENT_BINARY_DIR}/${resource_file})
    set(TARVO_RESOURCE_FILES ${TARVO_RESOURCE_FILES} PARENT_SCOPE)
endfunction()

tarvo_embed_npm_font(oxanium/500Medium/Oxanium_500Medium.ttf OxaniumMedium.ttf)
tarvo_embed_npm_font(inconsolata/700Bold/Inconsolata_700Bold.ttf InconsolataBold.ttf)

# The icon font needs fontTools, which Debian packages for its own interpreter only.
set(TARVO_FONTTOOLS_PYTHON /usr/bin/python3 CACHE FILEPATH "Python interpreter that has fontTools")
execute_process(COMMAND ${TARVO_FONTTOOLS_PYTHON} -c "import fontTools.fontBuilder"
    RESULT_VARIABLE fonttools_missing OUTPUT_QUIET ERROR_QUIET)
if(fonttools_missing)
    message(FATAL_ERROR
        "${TARVO_FONTTOOLS_PYTHON} cannot import fontTools (Debian package python3-fonttools); "
        "run scripts/install-deps or set TARVO_FONTTOOLS_PYTHON.")
endif()

# A fixed timestamp keeps the generated font's bytes the same on every build.
set(TARVO_ICON_FONT_EPOCH 1767225600)
set(icon_font_script ${CMAKE_CURRENT_SOURCE_DIR}/icons/make_icon_font.py)
set(icon_font ${CMAKE_CURRENT_BINARY_DIR}/VlmHackDings.ttf)
tarvo_generate_resources(AT_CONFIGURE
    OUTPUTS ${icon_font}
    COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${TARVO_ICON_FONT_EPOCH}
        ${TARVO_FONTTOOLS_PYTHON} ${icon_font_script} ${icon_font}
    DEPENDS ${icon_font_script}
    COMMENT "Generating the icon font VlmHackDings.ttf")
