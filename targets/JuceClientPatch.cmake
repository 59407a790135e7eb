# JUCE's VST3 client is compiled into our VST3 module, so its faults are ours to mend.
# At configure time its sources are copied from the installed JUCE into the build folder,
# patches/juce-vst3-client.patch is applied to the copy, and the client target compiles
# the copy instead of the original. Configuring fails when the patch no longer applies
# exactly (another JUCE release): the patch must then be made anew for that release.
# Runs on the build machine with cmake and GNU patch only, so cross builds use it too.

find_program(TARVO_PATCH_TOOL patch REQUIRED)

get_target_property(tarvo_juce_modules juce::juce_audio_plugin_client INTERFACE_JUCE_MODULE_PATH)
set(tarvo_client_source "${tarvo_juce_modules}/juce_audio_plugin_client")
set(tarvo_client_patch "${CMAKE_CURRENT_LIST_DIR}/patches/juce-vst3-client.patch")
set(tarvo_client_stage "${CMAKE_CURRENT_BINARY_DIR}/juce-client-stage")
set(tarvo_client_copy "${CMAKE_CURRENT_BINARY_DIR}/juce-client/juce_audio_plugin_client")

set(tarvo_client_files juce_audio_plugin_client_VST3.cpp VST3/juce_VST3_Wrapper.cpp)

# Patch a fresh copy in a staging folder; the compiled copy is rewritten only when its
# content changes, so configuring again rebuilds nothing.
file(REMOVE_RECURSE "${tarvo_client_stage}")
foreach(file IN LISTS tarvo_client_files)
    get_filename_component(folder "${tarvo_client_stage}/${file}" DIRECTORY)
    file(COPY "${tarvo_client_source}/${file}" DESTINATION "${folder}")
endforeach()

foreach(mode dry-run apply)
    set(mode_option --dry-run)
    if(mode STREQUAL "apply")
        set(mode_option)
    endif()
    execute_process(
        COMMAND "${TARVO_PATCH_TOOL}" ${mode_option} --forward --batch --fuzz=0 -p1 -i "${tarvo_client_patch}"
        WORKING_DIRECTORY "${tarvo_client_stage}"
        RESULT_VARIABLE patch_result
        OUTPUT_VARIABLE patch_output
        ERROR_VARIABLE patch_output)
    if(NOT patch_result EQUAL 0)
        message(FATAL_ERROR "${tarvo_client_patch} does not apply to JUCE's VST3 client in "
            "${tarvo_client_source} (${mode}):\n${patch_output}")
    endif()
endforeach()

# The wrapper reaches the client's shared headers as "../utility/...": point those at the
# installed module, whose own sources include the same headers by that path.
set(wrapper "${tarvo_client_stage}/VST3/juce_VST3_Wrapper.cpp")
file(READ "${wrapper}" wrapper_text)
string(REGEX REPLACE "#include \"\\.\\./utility/([^\"]+)\"" "#include <juce_audio_plugin_client/utility/\\1>"
    wrapper_text "${wrapper_text}")
file(WRITE "${wrapper}" "${wrapper_text}")

foreach(file IN LISTS tarvo_client_files)
    configure_file("${tarvo_client_stage}/${file}" "${tarvo_client_copy}/${file}" COPYONLY)
endforeach()
file(REMOVE_RECURSE "${tarvo_client_stage}")

set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    "${tarvo_client_patch}" "${tarvo_client_source}/VST3/juce_VST3_Wrapper.cpp")

# The client target is an interface library whose one source is the client's entry file.
set_property(TARGET juce_audio_plugin_client_VST3 PROPERTY INTERFACE_SOURCES
    "${tarvo_client_copy}/juce_audio_plugin_client_VST3.cpp")
