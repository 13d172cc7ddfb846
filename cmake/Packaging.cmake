# A Debian package of the program (cpack -G DEB): the command, its manual page, the desktop
# files and the documents that Debian asks of every package. The stub card driver stays out:
# it is for the tests.
set(SETTINGS_COMMAND nx-ser-1-settings)
set(package_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/${SETTINGS_COMMAND})

# The command has a name of its own rather than the build's generic "Settings". Installed from
# its file, so it is stripped here when the install strips (cpack does).
install(PROGRAMS $<TARGET_FILE:Settings> DESTINATION ${CMAKE_INSTALL_BINDIR}
        RENAME ${SETTINGS_COMMAND})
install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
        execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${SETTINGS_COMMAND}\"
            COMMAND_ERROR_IS_FATAL ANY)
    endif()")

# Compressed at configure time, without a name or time stamp in the header, so that the same
# source gives the same package.
function(settings_install_gzipped source destination)
    get_filename_component(name ${source} NAME)
    set(compressed ${PROJECT_BINARY_DIR}/package/${name}.gz)
    file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/package)
    execute_process(COMMAND gzip -9 -n -c ${source} OUTPUT_FILE ${compressed}
                    COMMAND_ERROR_IS_FATAL ANY)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
    install(FILES ${compressed} DESTINATION ${destination} ${ARGN})
endfunction()

settings_install_gzipped(${PROJECT_SOURCE_DIR}/resources/${SETTINGS_COMMAND}.1
                         ${CMAKE_INSTALL_MANDIR}/man1)
settings_install_gzipped(${PROJECT_SOURCE_DIR}/resources/debian/changelog ${package_doc_dir}
                         RENAME changelog.Debian.gz)
install(FILES ${PROJECT_SOURCE_DIR}/resources/debian/copyright DESTINATION ${package_doc_dir})
install(FILES ${PROJECT_SOURCE_DIR}/resources/debian/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME ${SETTINGS_COMMAND})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${SETTINGS_COMMAND})
set(CPACK_PACKAGE_VENDOR KIRVO)
set(CPACK_PACKAGE_CONTACT "KIRVO technical support <support@kirvo.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "jumper settings assistant for the NX-SER-1 PCI serial card")
set(CPACK_PACKAGE_DESCRIPTION [[
Settings shows how to set the four configuration jumpers of the NX-SER-1
PCI serial card by hand. Its window shows a photograph of the card with a
tinted circle over each jumper block: the communication protocol (RS-485 or
RS-422), the clock speed (X1 or X4) and the input and output termination.
Pointing at a circle opens a small window that says what the jumper does,
offers its choices and draws where the shunt goes; clicking the drawing moves
the shunt. A jumper sheet with every chosen setting can be printed or saved
as a PDF document to take to the card.

The program never accesses the card itself.]])
set(CPACK_PACKAGE_INSTALL_DIRECTORY /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# A packaging revision: the package is not native, its changelog is changelog.Debian.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
# Proprietary: Debian's non-free area.
set(CPACK_DEBIAN_PACKAGE_SECTION non-free/utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://kirvo.example/nx-ser-1/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# libcups is loaded when something is printed, so the dependency is named here.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, libcups2")
include(CPack)
