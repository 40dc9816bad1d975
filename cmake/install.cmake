# SPDX-License-Identifier: MIT
# What `cmake --install` puts where: the game, its launcher, the data files and the icons
# drawn by the builder, the desktop entry, the AppStream metainfo and the man pages.
#
# `make install` also keeps a list of what it installed, and of the directories it made,
# beside the data files, so that uninstalling removes exactly that; a package
# (VK_INSTALL_MANIFEST=OFF) leaves that to its package manager. The steps that must run
# when installing, not when configuring, are the two scripts install_begin.cmake.in and
# install_end.cmake.in.
option(VK_INSTALL_MANIFEST "Keep the list of installed files for platform/desktop/uninstall" ON)
set(VK_DESKTOP ${CMAKE_SOURCE_DIR}/platform/desktop)
set(VK_DESKTOP_BUILD ${CMAKE_BINARY_DIR}/desktop)
# The AppStream id, and the name of the desktop entry that goes with it: see the metainfo.
set(VK_APP_ID "invalid.vaskkeno.VaskKeno")
set(VK_ICON_SIZES 16 32 48 64 128 256)
set(VK_INSTALL_DIRECTORIES ${CMAKE_INSTALL_BINDIR} ${VK_INSTALL_DATADIR}/data ${CMAKE_INSTALL_DATADIR}/applications
  ${CMAKE_INSTALL_DATADIR}/metainfo ${CMAKE_INSTALL_MANDIR}/man6)
foreach(size IN LISTS VK_ICON_SIZES)
  list(APPEND VK_INSTALL_DIRECTORIES ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# The data files and the icons that are installed are drawn by the builder in the build,
# as a package is built from its source. The tree's copies in data/ and
# platform/desktop/icons/ are what `make play` plays with in place, and the test suite
# checks them byte for byte against the builder.
set(VK_BUILT ${CMAKE_BINARY_DIR}/built)
add_custom_command(OUTPUT ${VK_BUILT}/stamp
  COMMAND build-data-files ${VK_BUILT}/data ${VK_BUILT}/preview.png ${VK_BUILT}/icons
  COMMAND ${CMAKE_COMMAND} -E touch ${VK_BUILT}/stamp
  DEPENDS build-data-files
  COMMENT "Drawing the data files and the icons")
add_custom_target(vk_built_data ALL DEPENDS ${VK_BUILT}/stamp)
# Everything `cmake --install` copies, for a build that makes no more than that.
add_custom_target(installable)
add_dependencies(installable vaskkeno vk_built_data)

# The launcher finds the data files from where it lies itself, so that `cmake --install
# --prefix` can move the whole tree.
file(RELATIVE_PATH VK_DATA_FROM_BIN /root/${CMAKE_INSTALL_BINDIR} /root/${VK_INSTALL_DATADIR}/data)
set(VK_GAME_NAME vaskkeno)
set(VK_DATA_DIRECTORY_FULL ${CMAKE_INSTALL_PREFIX}/${VK_INSTALL_DATADIR}/data)
configure_file(${VK_DESKTOP}/vask-keno.in ${VK_DESKTOP_BUILD}/vask-keno @ONLY)
configure_file(${VK_DESKTOP}/vaskkeno.6.in ${VK_DESKTOP_BUILD}/vaskkeno.6 @ONLY)
configure_file(${VK_DESKTOP}/vask-keno.6.in ${VK_DESKTOP_BUILD}/vask-keno.6 @ONLY)
# The releases, newest first, as the changelog lists them.
set(VK_RELEASES_XML "")
foreach(heading IN LISTS VK_RELEASE_HEADINGS)
  string(REGEX REPLACE "^## ([0-9.]+) - ([0-9-]+).*" "    <release version=\"\\1\" date=\"\\2\"/>" release "${heading}")
  string(APPEND VK_RELEASES_XML "${release}\n")
endforeach()
string(STRIP "${VK_RELEASES_XML}" VK_RELEASES_XML)
set(VK_RELEASES_XML "    ${VK_RELEASES_XML}")
# Screenshots by their path in the repository, under the address it is published at.
set(VK_SCREENSHOT_BASE "https://vaskkeno.invalid/source/" CACHE STRING "Where the repository's files are published")
set(VK_SCREENSHOT "${VK_SCREENSHOT_BASE}docs/screenshot.png")
configure_file(${VK_DESKTOP}/vask-keno.metainfo.xml.in ${VK_DESKTOP_BUILD}/${VK_APP_ID}.metainfo.xml @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/install_begin.cmake.in ${CMAKE_BINARY_DIR}/install_begin.cmake @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/install_end.cmake.in ${CMAKE_BINARY_DIR}/install_end.cmake @ONLY)

install(SCRIPT ${CMAKE_BINARY_DIR}/install_begin.cmake)
install(TARGETS vaskkeno RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(PROGRAMS ${VK_DESKTOP_BUILD}/vask-keno DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${VK_BUILT}/data/ DESTINATION ${VK_INSTALL_DATADIR}/data FILES_MATCHING PATTERN "*.DTB")
install(FILES ${VK_DESKTOP}/vask-keno.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size IN LISTS VK_ICON_SIZES)
  install(FILES ${VK_BUILT}/icons/vask-keno-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME vask-keno.png)
endforeach()
install(FILES ${VK_DESKTOP_BUILD}/${VK_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${VK_DESKTOP_BUILD}/vaskkeno.6 ${VK_DESKTOP_BUILD}/vask-keno.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(SCRIPT ${CMAKE_BINARY_DIR}/install_end.cmake)
