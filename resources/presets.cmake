# Factory presets embedded into the modules as BinaryData::presets_zip. The preset
# files are kept as source in presets/; the build packs them into presets.zip in the
# order the processor unpacks them.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(presets_zip_script ${CMAKE_CURRENT_SOURCE_DIR}/presets/make_presets_zip.py)
set(presets_zip ${CMAKE_CURRENT_BINARY_DIR}/presets.zip)
set(factory_presets
    "${CMAKE_CURRENT_SOURCE_DIR}/presets/Master - Light Clipping.xml"
    "${CMAKE_CURRENT_SOURCE_DIR}/presets/Init.xml"
    "${CMAKE_CURRENT_SOURCE_DIR}/presets/Master - Safety.xml")
set(presets_zip_command ${Python3_EXECUTABLE} ${presets_zip_script} ${presets_zip} ${factory_presets})

add_custom_command(OUTPUT ${presets_zip}
    COMMAND ${presets_zip_command}
    DEPENDS ${presets_zip_script} ${factory_presets}
    COMMENT "Packing the factory presets into presets.zip"
    VERBATIM)

# juce_add_binary_data wants its files to exist when the project is configured.
if(NOT EXISTS ${presets_zip})
    execute_process(COMMAND ${presets_zip_command} COMMAND_ERROR_IS_FATAL ANY)
endif()

list(APPEND TARVO_RESOURCE_FILES ${presets_zip})
