# Installing and packaging: the program, its data, a desktop entry and an icon that
# our own code draws at build time.
#   cmake --install build/play --prefix ~/.local
#   cd build/play && cpack -G DEB
include(GNUInstallDirs)

# The icon, drawn by packaging/DrawIcon.cpp.
add_executable(silverback_icon ${CMAKE_CURRENT_LIST_DIR}/DrawIcon.cpp)
target_include_directories(silverback_icon SYSTEM PRIVATE /usr/include/stb)
target_compile_options(silverback_icon PRIVATE -Wno-missing-field-initializers)
set(SB_ICON ${CMAKE_BINARY_DIR}/silverback.png)
add_custom_command(OUTPUT ${SB_ICON}
  COMMAND silverback_icon ${SB_ICON} 256
  DEPENDS silverback_icon
  COMMENT "Drawing the icon")
add_custom_target(silverback_icon_png ALL DEPENDS ${SB_ICON})

install(TARGETS silverback RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The data goes to <prefix>/share/silverback, where the installed binary looks first
# after --data and SILVERBACK_DATA (src/platform/services/DataPaths.h).
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/silverback)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/silverback.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${SB_ICON} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)

set(CPACK_PACKAGE_NAME silverback)
set(CPACK_PACKAGE_VENDOR "Silverback")
set(CPACK_PACKAGE_CONTACT "Silverback maintainers <maintainers@users.noreply.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "3D action game: a giant gorilla smashes a city against the clock")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The shared libraries' packages come from dpkg-shlibdeps; the rest is loaded at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, libgl1-mesa-dri")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fontconfig, libasound2")
set(CPACK_STRIP_FILES OFF)
include(CPack)
