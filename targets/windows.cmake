# Windows x64. `cmake --install <build-win> --component windows --prefix <folder>` lays
# the modules out as a Windows user installs them:
#   VST3/Tarvo Naught.vst3/Contents/x86_64-win/Tarvo Naught.vst3  (and the fonts' licences)
#   VST2/Tarvo Naught.dll                                          (and the fonts' licences)
# The build does that into TARVO_WINDOWS_OUTPUT and packs the folder into TARVO_WINDOWS_ZIP.
set(TARVO_WINDOWS_PACKAGE "Tarvo Naught ${PROJECT_VERSION} Windows x64")
set(TARVO_WINDOWS_OUTPUT "${CMAKE_BINARY_DIR}/${TARVO_WINDOWS_PACKAGE}")
set(TARVO_WINDOWS_ZIP "${CMAKE_BINARY_DIR}/Tarvo-Naught-${PROJECT_VERSION}-Windows-x64.zip")

install(DIRECTORY "${tarvo_vst3_bundle}" DESTINATION VST3 COMPONENT windows)
install(FILES "$<TARGET_FILE:TarvoNaught_VST>" DESTINATION VST2 COMPONENT windows)
install(DIRECTORY "${PROJECT_SOURCE_DIR}/resources/licenses/"
    DESTINATION "VST3/Tarvo Naught.vst3/Contents/Resources/licenses" COMPONENT windows)
install(DIRECTORY "${PROJECT_SOURCE_DIR}/resources/licenses/"
    DESTINATION "VST2/Tarvo Naught licenses" COMPONENT windows)
install(FILES "${PROJECT_SOURCE_DIR}/resources/windows/INSTALL.txt" DESTINATION . COMPONENT windows)

add_custom_command(OUTPUT "${TARVO_WINDOWS_ZIP}"
    COMMAND ${CMAKE_COMMAND} -E rm -rf "${TARVO_WINDOWS_OUTPUT}" "${TARVO_WINDOWS_ZIP}"
    COMMAND ${CMAKE_COMMAND} --install "${CMAKE_BINARY_DIR}" --component windows
        --prefix "${TARVO_WINDOWS_OUTPUT}"
    COMMAND ${CMAKE_COMMAND} -E tar cf "${TARVO_WINDOWS_ZIP}" --format=zip "${TARVO_WINDOWS_PACKAGE}"
    WORKING_DIRECTORY "${CMAKE_BINARY_DIR}"
    DEPENDS TarvoNaught_VST3 TarvoNaught_VST "${PROJECT_SOURCE_DIR}/resources/windows/INSTALL.txt"
    COMMENT "Packing ${TARVO_WINDOWS_PACKAGE} into a zip"
    VERBATIM)
add_custom_target(TarvoNaught_WindowsZip ALL DEPENDS "${TARVO_WINDOWS_ZIP}")
