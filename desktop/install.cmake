# Installs the game as a desktop game: the program, the pictures and sounds it reads from its
# working folder, a launcher on the PATH that starts it there, and the menu entry, icons and
# software-centre description under one id. Included from the top CMakeLists.txt.
include(GNUInstallDirs)

# The one id of the menu entry, the icons and the software-centre description.
set(BRAMBIX_APP_ID net.brambix.Game)
set(BRAMBIX_ICON_SIZES 48 64 128 256)
set(BRAMBIX_DESKTOP_DIR ${CMAKE_CURRENT_LIST_DIR})

set(BRAMBIX_INSTALL_PROGRAM_DIR ${CMAKE_INSTALL_LIBEXECDIR}/brambix)
set(BRAMBIX_INSTALL_ASSETS_DIR ${CMAKE_INSTALL_DATADIR}/brambix)
# The launcher finds the rest from its own place, so every folder must be under the prefix.
foreach(dir CMAKE_INSTALL_BINDIR CMAKE_INSTALL_LIBEXECDIR CMAKE_INSTALL_DATADIR)
  if(IS_ABSOLUTE "${${dir}}")
    message(FATAL_ERROR "${dir} must be relative to the install prefix, not ${${dir}}")
  endif()
endforeach()

# --- the program and its folder of pictures and sounds ----------------------------------------
install(TARGETS brambix RUNTIME DESTINATION ${BRAMBIX_INSTALL_PROGRAM_DIR})
# The sound module, which the program looks for in its own folder.
install(TARGETS brambix_sound_module LIBRARY DESTINATION ${BRAMBIX_INSTALL_PROGRAM_DIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION ${BRAMBIX_INSTALL_ASSETS_DIR}
        FILES_MATCHING PATTERN "*.bmp" PATTERN "*.wav")

# --- the launcher ----------------------------------------------------------------------------
file(RELATIVE_PATH BRAMBIX_LAUNCHER_TO_PROGRAM /prefix/${CMAKE_INSTALL_BINDIR}
     /prefix/${BRAMBIX_INSTALL_PROGRAM_DIR}/brambix)
file(RELATIVE_PATH BRAMBIX_LAUNCHER_TO_ASSETS /prefix/${CMAKE_INSTALL_BINDIR}
     /prefix/${BRAMBIX_INSTALL_ASSETS_DIR})
configure_file(${BRAMBIX_DESKTOP_DIR}/brambix.sh.in ${CMAKE_BINARY_DIR}/desktop/brambix @ONLY)
install(PROGRAMS ${CMAKE_BINARY_DIR}/desktop/brambix DESTINATION ${CMAKE_INSTALL_BINDIR})

# --- menu entry, icons, software-centre description --------------------------------------------
install(FILES ${BRAMBIX_DESKTOP_DIR}/${BRAMBIX_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${BRAMBIX_DESKTOP_DIR}/${BRAMBIX_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icons: the built-in star on a box, scaled crisply to each size at build time.
set(BRAMBIX_ICON_PICTURE ${PROJECT_SOURCE_DIR}/platform/pictures/star-on-box.bmp)
set(icon_dir ${CMAKE_BINARY_DIR}/desktop/icons)
set(icon_files)
foreach(size ${BRAMBIX_ICON_SIZES})
  list(APPEND icon_files ${icon_dir}/${size}.png)
  install(FILES ${icon_dir}/${size}.png RENAME ${BRAMBIX_APP_ID}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_command(OUTPUT ${icon_files}
                   COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_dir}
                   COMMAND brambix_make_icons ${BRAMBIX_ICON_PICTURE} ${icon_dir} ${BRAMBIX_ICON_SIZES}
                   DEPENDS brambix_make_icons ${BRAMBIX_ICON_PICTURE}
                   COMMENT "Making the desktop icons"
                   VERBATIM)
add_custom_target(brambix_icons ALL DEPENDS ${icon_files})

# The licence, where Debian looks for it.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE RENAME copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/brambix)

# The .deb package: cpack --config <build>/CPackConfig.cmake
include(${CMAKE_CURRENT_LIST_DIR}/package.cmake)
