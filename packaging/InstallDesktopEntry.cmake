# Run at install time (packaging/Packaging.cmake): writes the desktop entry with the full
# path of the binary just installed, so the menu starts that copy wherever the prefix is.
# In: SB_DESKTOP_TEMPLATE, SB_DESKTOP_FILE (written in the build folder, then installed),
# SB_DESKTOP_DIR and SB_BINDIR (under the prefix), SB_SUMMARY.
set(SB_EXECUTABLE "${CMAKE_INSTALL_PREFIX}/${SB_BINDIR}/silverback")
# A path with anything but plain characters is quoted as the desktop entry format asks.
if(NOT SB_EXECUTABLE MATCHES "^[A-Za-z0-9/._+-]+$")
  string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" SB_EXECUTABLE "${SB_EXECUTABLE}")
  string(REPLACE "\\" "\\\\" SB_EXECUTABLE "${SB_EXECUTABLE}")
  string(REPLACE "%" "%%" SB_EXECUTABLE "${SB_EXECUTABLE}")
  set(SB_EXECUTABLE "\"${SB_EXECUTABLE}\"")
endif()
configure_file("${SB_DESKTOP_TEMPLATE}" "${SB_DESKTOP_FILE}" @ONLY)
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${SB_DESKTOP_DIR}" TYPE FILE FILES "${SB_DESKTOP_FILE}")
