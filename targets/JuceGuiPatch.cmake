# JUCE's Linux window peer clears every area it is about to repaint, even when the window's
# component is opaque and paints each of those pixels itself: with an animated display that
# is a pass over the area per frame for nothing. The module's one source file and the peer
# are copied into the build folder, patches/juce-linux-peer.patch is applied to the copy of
# the peer, and every target compiles the copied source, which takes all its other files
# from the installed module. Configuring fails when the patch no longer applies exactly
# (another JUCE release). Runs with cmake and GNU patch only, so cross builds use it too.

include(${CMAKE_CURRENT_LIST_DIR}/ApplyJucePatch.cmake)

get_target_property(tarvo_gui_modules juce::juce_gui_basics INTERFACE_JUCE_MODULE_PATH)
set(tarvo_gui_source "${tarvo_gui_modules}/juce_gui_basics")
set(tarvo_gui_patch "${CMAKE_CURRENT_LIST_DIR}/patches/juce-linux-peer.patch")
set(tarvo_gui_stage "${CMAKE_CURRENT_BINARY_DIR}/juce-gui-stage")
set(tarvo_gui_copy "${CMAKE_CURRENT_BINARY_DIR}/juce-gui/juce_gui_basics")
set(tarvo_gui_peer native/juce_linux_Windowing.cpp)

file(REMOVE_RECURSE "${tarvo_gui_stage}")
file(COPY "${tarvo_gui_source}/juce_gui_basics.cpp" DESTINATION "${tarvo_gui_stage}")
file(COPY "${tarvo_gui_source}/${tarvo_gui_peer}" DESTINATION "${tarvo_gui_stage}/native")

tarvo_apply_juce_patch("${tarvo_gui_patch}" "${tarvo_gui_stage}" "JUCE's ${tarvo_gui_source}")

# The module's source reaches its own files by relative paths: all but the patched peer
# now come from the installed module, whose parent folder is on every include path.
file(READ "${tarvo_gui_stage}/juce_gui_basics.cpp" text)
string(REGEX REPLACE "#include \"([^\"]+)\"" "#include <juce_gui_basics/\\1>" text "${text}")
string(REPLACE "#include <juce_gui_basics/${tarvo_gui_peer}>" "#include \"${tarvo_gui_peer}\"" text "${text}")
if(NOT text MATCHES "#include \"${tarvo_gui_peer}\"")
    message(FATAL_ERROR "JUCE's juce_gui_basics.cpp no longer includes ${tarvo_gui_peer}")
endif()
file(WRITE "${tarvo_gui_stage}/juce_gui_basics.cpp" "${text}")

# Rewritten only when the content changes, so configuring again rebuilds nothing.
foreach(file IN ITEMS juce_gui_basics.cpp ${tarvo_gui_peer})
    configure_file("${tarvo_gui_stage}/${file}" "${tarvo_gui_copy}/${file}" COPYONLY)
endforeach()
file(REMOVE_RECURSE "${tarvo_gui_stage}")

set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    "${tarvo_gui_patch}" "${tarvo_gui_source}/juce_gui_basics.cpp" "${tarvo_gui_source}/${tarvo_gui_peer}")

# The module target is an interface library whose one source is the module's source file.
get_target_property(tarvo_gui_sources juce_gui_basics INTERFACE_SOURCES)
list(TRANSFORM tarvo_gui_sources REPLACE "^${tarvo_gui_source}/juce_gui_basics\\.cpp$" "${tarvo_gui_copy}/juce_gui_basics.cpp")
if(NOT "${tarvo_gui_copy}/juce_gui_basics.cpp" IN_LIST tarvo_gui_sources)
    message(FATAL_ERROR "juce_gui_basics no longer compiles ${tarvo_gui_source}/juce_gui_basics.cpp")
endif()
set_property(TARGET juce_gui_basics PROPERTY INTERFACE_SOURCES "${tarvo_gui_sources}")
