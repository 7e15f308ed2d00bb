# Installing and packaging: the program, its data, a desktop entry, an icon that our own
# code draws at build time, a manual page and what software centres show.
#   cmake --install build/play --prefix ~/.local     # <prefix>/bin/silverback
#   cd build/play && cpack -G DEB                    # /usr/games/silverback, as Debian puts games
# The binary and its desktop entry come in two components: "local" (installed by a plain
# `cmake --install`) puts it in bin/, "debian" (only in the package) in games/.  Both share
# the component "data".
include(GNUInstallDirs)

set(SB_PACKAGING ${CMAKE_CURRENT_LIST_DIR})
set(SB_PACKAGE silverback)
set(SB_SUMMARY "Steer a giant gorilla through a city and smash it against the clock")
set(SB_DESCRIPTION_FILE ${SB_PACKAGING}/description.txt)
set(SB_APPSTREAM_ID io.github.silverback.Silverback)

# The icon, drawn by packaging/DrawIcon.cpp.
add_executable(silverback_icon ${SB_PACKAGING}/DrawIcon.cpp)
target_include_directories(silverback_icon SYSTEM PRIVATE /usr/include/stb)
target_compile_options(silverback_icon PRIVATE -Wno-missing-field-initializers)
set(SB_ICON ${CMAKE_BINARY_DIR}/silverback.png)
add_custom_command(OUTPUT ${SB_ICON}
  COMMAND silverback_icon ${SB_ICON} 256
  DEPENDS silverback_icon
  COMMENT "Drawing the icon")

# The manual page and the changelog, compressed as Debian wants them (no name, no time stamp,
# so the same input gives the same bytes).
set(SB_MANUAL ${CMAKE_BINARY_DIR}/silverback.6.gz)
set(SB_CHANGELOG ${CMAKE_BINARY_DIR}/changelog.gz)
foreach(pair "silverback.6;${SB_MANUAL}" "changelog;${SB_CHANGELOG}")
  list(GET pair 0 source)
  list(GET pair 1 output)
  add_custom_command(OUTPUT ${output}
    COMMAND gzip -9n -c ${SB_PACKAGING}/${source} > ${output}
    DEPENDS ${SB_PACKAGING}/${source}
    COMMENT "Compressing packaging/${source}")
endforeach()
add_custom_target(silverback_packaging_files ALL DEPENDS ${SB_ICON} ${SB_MANUAL} ${SB_CHANGELOG})

# The AppStream metadata: its description is the package's, one paragraph per block of lines.
file(READ ${SB_DESCRIPTION_FILE} SB_DESCRIPTION_XML)
string(STRIP "${SB_DESCRIPTION_XML}" SB_DESCRIPTION_XML)
string(REPLACE "&" "&amp;" SB_DESCRIPTION_XML "${SB_DESCRIPTION_XML}")
string(REPLACE "<" "&lt;" SB_DESCRIPTION_XML "${SB_DESCRIPTION_XML}")
string(REPLACE ">" "&gt;" SB_DESCRIPTION_XML "${SB_DESCRIPTION_XML}")
# A carriage return marks where a paragraph ends while the lines within one are joined.
string(REGEX REPLACE "\n\n+" "</p>\r" SB_DESCRIPTION_XML "${SB_DESCRIPTION_XML}")
string(REPLACE "\n" " " SB_DESCRIPTION_XML "${SB_DESCRIPTION_XML}")
string(REPLACE "\r" "\n    <p>" SB_DESCRIPTION_XML "${SB_DESCRIPTION_XML}")
set(SB_DESCRIPTION_XML "    <p>${SB_DESCRIPTION_XML}</p>")
set(SB_METAINFO ${CMAKE_BINARY_DIR}/${SB_APPSTREAM_ID}.metainfo.xml)
configure_file(${SB_PACKAGING}/${SB_APPSTREAM_ID}.metainfo.xml.in ${SB_METAINFO} @ONLY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${SB_DESCRIPTION_FILE})

# The data goes to <prefix>/share/silverback, where the installed binary looks first after
# --data and SILVERBACK_DATA (src/platform/services/DataPaths.h), from bin/ and games/ alike.
# The notes on the data's format stay in the source tree.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/silverback
  COMPONENT data PATTERN README.md EXCLUDE)
install(FILES ${SB_ICON} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps COMPONENT data)
install(FILES ${SB_MANUAL} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT data)
install(FILES ${SB_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT data)

# The binary in BINDIR under the prefix, and a desktop entry that starts that very copy.
function(sb_install_program component bindir)
  install(TARGETS silverback RUNTIME DESTINATION ${bindir} COMPONENT ${component} ${ARGN})
  install(CODE "
    set(SB_DESKTOP_TEMPLATE \"${SB_PACKAGING}/silverback.desktop.in\")
    set(SB_DESKTOP_FILE \"${CMAKE_BINARY_DIR}/${component}/silverback.desktop\")
    set(SB_DESKTOP_DIR \"${CMAKE_INSTALL_DATADIR}/applications\")
    set(SB_BINDIR \"${bindir}\")
    set(SB_SUMMARY \"${SB_SUMMARY}\")
    include(\"${SB_PACKAGING}/InstallDesktopEntry.cmake\")"
    COMPONENT ${component} ${ARGN})
endfunction()
sb_install_program(local ${CMAKE_INSTALL_BINDIR})
sb_install_program(debian games EXCLUDE_FROM_ALL)
# The package's binary is stripped as Debian's own packages are (dh_strip): no symbols, no
# compiler notes.  The build folder's copy keeps them for the debugger.
install(CODE "
  execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/games/silverback\" RESULT_VARIABLE stripped)
  if(NOT stripped EQUAL 0)
    message(FATAL_ERROR \"stripping games/silverback failed (\${stripped}); no package is made\")
  endif()"
  COMPONENT debian EXCLUDE_FROM_ALL)
install(FILES ${SB_PACKAGING}/copyright ${SB_CHANGELOG} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${SB_PACKAGE}
  COMPONENT debian EXCLUDE_FROM_ALL)

set(CPACK_PACKAGE_NAME ${SB_PACKAGE})
set(CPACK_PACKAGE_VENDOR "Silverback")
set(CPACK_PACKAGE_CONTACT "Silverback maintainers <maintainers@users.noreply.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "3D action game: a giant gorilla smashes a city against the clock")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${SB_DESCRIPTION_FILE})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_CMAKE_PROJECTS
  "${CMAKE_BINARY_DIR};Silverback;data;/"
  "${CMAKE_BINARY_DIR};Silverback;debian;/")
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The shared libraries' packages come from dpkg-shlibdeps; the rest is loaded at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, libgl1-mesa-dri")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fontconfig, libasound2, timgm6mb-soundfont")
include(CPack)
