# tarvo_apply_juce_patch(PATCH FOLDER WHAT): applies PATCH (-p1) to the copied JUCE files in
# FOLDER, exactly (no fuzz), after a dry run; stops configuring when it does not apply, since
# another JUCE release then needs the patch made anew. WHAT names the original in the error.

find_program(TARVO_PATCH_TOOL patch REQUIRED)

function(tarvo_apply_juce_patch patch folder what)
    foreach(dry_run IN ITEMS ON OFF)
        set(options --forward --batch --fuzz=0 -p1)
        if(dry_run)
            list(APPEND options --dry-run)
        endif()
        execute_process(
            COMMAND "${TARVO_PATCH_TOOL}" ${options} -i "${patch}"
            WORKING_DIRECTORY "${folder}"
            RESULT_VARIABLE result
            OUTPUT_VARIABLE output
            ERROR_VARIABLE output)
        if(NOT result EQUAL 0)
            message(FATAL_ERROR "${patch} does not apply to ${what}:\n${output}")
        endif()
    endforeach()
endfunction()
