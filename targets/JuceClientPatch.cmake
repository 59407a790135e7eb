# JUCE's VST3 and VST2 clients are compiled into our modules, so their faults are ours to
# mend. At configure time each client's sources are copied from the installed JUCE into
# the build folder, our patch in patches/ is applied to the copy, and the client target
# compiles the copy instead of the original. Configuring fails when a patch no longer
# applies exactly (another JUCE release): it must then be made anew for that release.
# Runs on the build machine with cmake and GNU patch only, so cross builds use it too.

include(${CMAKE_CURRENT_LIST_DIR}/ApplyJucePatch.cmake)

get_target_property(tarvo_juce_modules juce::juce_audio_plugin_client INTERFACE_JUCE_MODULE_PATH)
set(tarvo_client_source "${tarvo_juce_modules}/juce_audio_plugin_client")

# tarvo_patch_client(TARGET ENTRY_FILE WRAPPER_FILE PATCH_FILE): compiles the client
# target from a patched copy of its entry file and the wrapper that file includes.
function(tarvo_patch_client target entry wrapper patch)
    set(patch "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/patches/${patch}")
    set(stage "${CMAKE_CURRENT_BINARY_DIR}/juce-client-stage")
    set(copy "${CMAKE_CURRENT_BINARY_DIR}/juce-client/juce_audio_plugin_client")

    # Patch a fresh copy in a staging folder; the compiled copy is rewritten only when its
    # content changes, so configuring again rebuilds nothing.
    file(REMOVE_RECURSE "${stage}")
    foreach(file IN ITEMS ${entry} ${wrapper})
        get_filename_component(folder "${stage}/${file}" DIRECTORY)
        file(COPY "${tarvo_client_source}/${file}" DESTINATION "${folder}")
    endforeach()

    tarvo_apply_juce_patch("${patch}" "${stage}" "JUCE's client in ${tarvo_client_source}")

    # The wrapper reaches the client's shared headers as "../utility/...": point those at
    # the installed module, whose own sources include the same headers by that path.
    file(READ "${stage}/${wrapper}" text)
    string(REGEX REPLACE "#include \"\\.\\./utility/([^\"]+)\"" "#include <juce_audio_plugin_client/utility/\\1>"
        text "${text}")
    file(WRITE "${stage}/${wrapper}" "${text}")

    foreach(file IN ITEMS ${entry} ${wrapper})
        configure_file("${stage}/${file}" "${copy}/${file}" COPYONLY)
    endforeach()
    file(REMOVE_RECURSE "${stage}")

    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${patch}" "${tarvo_client_source}/${wrapper}")

    # The client target is an interface library whose one source is the client's entry file.
    set_property(TARGET ${target} PROPERTY INTERFACE_SOURCES "${copy}/${entry}")
endfunction()

tarvo_patch_client(juce_audio_plugin_client_VST3
    juce_audio_plugin_client_VST3.cpp VST3/juce_VST3_Wrapper.cpp juce-vst3-client.patch)
tarvo_patch_client(juce_audio_plugin_client_VST
    juce_audio_plugin_client_VST2.cpp VST/juce_VST_Wrapper.cpp juce-vst2-client.patch)
