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
tarvo_generate_resources(AT_CONFIGURE
    OUTPUTS ${presets_zip}
    COMMAND ${Python3_EXECUTABLE} ${presets_zip_script} ${presets_zip} ${factory_presets}
    DEPENDS ${presets_zip_script} ${factory_presets}
    COMMENT "Packing the factory presets into presets.zip")
