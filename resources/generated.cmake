# tarvo_generate_resources (OUTPUTS file... COMMAND arg... DEPENDS file-or-target...
#                           COMMENT text [AT_CONFIGURE])
#
# One generator of embedded files. COMMAND runs during the build, on the build machine
# (also in a cross build), whenever one of DEPENDS changes; the outputs join
# TARVO_RESOURCE_FILES. juce_add_binary_data wants its files to exist when the project is
# configured: with AT_CONFIGURE the command runs then too (for a script that needs nothing
# built); without it empty stand-ins are written, and the build makes the real files
# before it encodes the resources (CMakeLists.txt makes that step depend on every file).
function(tarvo_generate_resources)
    cmake_parse_arguments(PARSE_ARGV 0 arg "AT_CONFIGURE" "COMMENT" "OUTPUTS;COMMAND;DEPENDS")

    add_custom_command(OUTPUT ${arg_OUTPUTS}
        COMMAND ${arg_COMMAND}
        DEPENDS ${arg_DEPENDS}
        COMMENT "${arg_COMMENT}"
        VERBATIM)

    set(missing FALSE)
    foreach(file IN LISTS arg_OUTPUTS)
        if(NOT EXISTS "${file}")
            set(missing TRUE)
        endif()
    endforeach()

    if(missing AND arg_AT_CONFIGURE)
        execute_process(COMMAND ${arg_COMMAND} COMMAND_ERROR_IS_FATAL ANY)
    elseif(missing)
        foreach(file IN LISTS arg_OUTPUTS)
            get_filename_component(folder "${file}" DIRECTORY)
            file(MAKE_DIRECTORY "${folder}")
            if(NOT EXISTS "${file}")
                file(TOUCH "${file}")
            endif()
        endforeach()
    endif()

    set(TARVO_RESOURCE_FILES ${TARVO_RESOURCE_FILES} ${arg_OUTPUTS} PARENT_SCOPE)
endfunction()
