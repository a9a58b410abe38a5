# Installs the game as Debian installs games: the brambix command in games/, the program and its
# sound module in lib/games/brambix/, the pictures and sounds it reads from its working folder
# in share/games/brambix/; beside them the menu entry, icons and software-centre description
# under one id, the manual page, the changelog and the copyright file. Included from the top
# CMakeLists.txt.
include(GNUInstallDirs)

# The one id of the menu entry, the icons and the software-centre description.
set(BRAMBIX_APP_ID net.brambix.Game)
set(BRAMBIX_ICON_SIZES 16 22 24 32 48 64 128 256)
set(BRAMBIX_DESKTOP_DIR ${CMAKE_CURRENT_LIST_DIR})

set(BRAMBIX_INSTALL_GAMES_DIR games CACHE STRING "Folder of the brambix command, under the install prefix")
set(BRAMBIX_INSTALL_PROGRAM_DIR lib/games/brambix CACHE STRING
    "Folder of the program and its sound module, under the install prefix")
set(BRAMBIX_INSTALL_ASSETS_DIR share/games/brambix CACHE STRING
    "Folder of the pictures and sounds, under the install prefix")
# The launcher finds the rest from its own place, so every folder must be under the prefix.
foreach(dir BRAMBIX_INSTALL_GAMES_DIR BRAMBIX_INSTALL_PROGRAM_DIR BRAMBIX_INSTALL_ASSETS_DIR
            CMAKE_INSTALL_DATADIR CMAKE_INSTALL_MANDIR)
  if(IS_ABSOLUTE "${${dir}}")
    message(FATAL_ERROR "${dir} must be relative to the install prefix, not ${${dir}}")
  endif()
endforeach()
# Folders made by the install are plain 755, whatever the umask of whoever builds the package.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# --- the program and its folder of pictures and sounds ----------------------------------------
install(TARGETS brambix RUNTIME DESTINATION ${BRAMBIX_INSTALL_PROGRAM_DIR})
# The sound module, which the program looks for in its own folder. A library is read, not run.
install(TARGETS brambix_sound_module LIBRARY DESTINATION ${BRAMBIX_INSTALL_PROGRAM_DIR}
        PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
# A stripped install (the package's, or `cmake --install --strip`) also drops the compilers' notes,
# which nothing reads.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(file brambix brambix-sound.so)
      execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                              \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${BRAMBIX_INSTALL_PROGRAM_DIR}/\${file}\"
                      COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
  endif()")
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION ${BRAMBIX_INSTALL_ASSETS_DIR}
        FILES_MATCHING PATTERN "*.bmp" PATTERN "*.wav")

# --- the launcher ----------------------------------------------------------------------------
file(RELATIVE_PATH BRAMBIX_LAUNCHER_TO_PROGRAM /prefix/${BRAMBIX_INSTALL_GAMES_DIR}
     /prefix/${BRAMBIX_INSTALL_PROGRAM_DIR}/brambix)
file(RELATIVE_PATH BRAMBIX_LAUNCHER_TO_ASSETS /prefix/${BRAMBIX_INSTALL_GAMES_DIR}
     /prefix/${BRAMBIX_INSTALL_ASSETS_DIR})
configure_file(${BRAMBIX_DESKTOP_DIR}/brambix.sh.in ${CMAKE_BINARY_DIR}/desktop/brambix @ONLY)
install(PROGRAMS ${CMAKE_BINARY_DIR}/desktop/brambix DESTINATION ${BRAMBIX_INSTALL_GAMES_DIR})

# --- menu entry, icons, software-centre description --------------------------------------------
install(FILES ${BRAMBIX_DESKTOP_DIR}/${BRAMBIX_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${BRAMBIX_DESKTOP_DIR}/${BRAMBIX_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icons, made at build time: the built-in star on a box, and the closed box alone where the
# star on it does not fit, each at whole multiples of its pixels; and one drawn square a pixel.
set(BRAMBIX_ICON_PICTURE ${PROJECT_SOURCE_DIR}/platform/pictures/star-on-box.bmp)
set(BRAMBIX_SMALL_ICON_PICTURE ${PROJECT_SOURCE_DIR}/platform/pictures/closed-box.bmp)
set(icon_dir ${CMAKE_BINARY_DIR}/desktop/icons)
set(icon_files ${icon_dir}/scalable.svg)
install(FILES ${icon_dir}/scalable.svg RENAME ${BRAMBIX_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size ${BRAMBIX_ICON_SIZES})
  list(APPEND icon_files ${icon_dir}/${size}.png)
  install(FILES ${icon_dir}/${size}.png RENAME ${BRAMBIX_APP_ID}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_command(OUTPUT ${icon_files}
                   COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_dir}
                   COMMAND brambix_make_icons ${BRAMBIX_ICON_PICTURE} ${BRAMBIX_SMALL_ICON_PICTURE} ${icon_dir}
                           ${BRAMBIX_ICON_SIZES}
                   DEPENDS brambix_make_icons ${BRAMBIX_ICON_PICTURE} ${BRAMBIX_SMALL_ICON_PICTURE}
                   COMMENT "Making the desktop icons"
                   VERBATIM)
add_custom_target(brambix_icons ALL DEPENDS ${icon_files})
# The game's window shows the same icon, built into the program in every size the package
# installs up to 128 px, so that a title bar, a task bar and a window switcher each take the size
# they draw; X11 carries a window's icons in one request of at most 256 KiB, which the 256 px icon
# alone fills (the desktop finds that one through the menu entry). The window class and Wayland
# app id are the menu entry's name.
set(BRAMBIX_WINDOW_ICON_SIZES ${BRAMBIX_ICON_SIZES})
list(FILTER BRAMBIX_WINDOW_ICON_SIZES EXCLUDE REGEX "^256$")
set(window_icon_files)
foreach(size ${BRAMBIX_WINDOW_ICON_SIZES})
  list(APPEND window_icon_files ${icon_dir}/${size}.png)
endforeach()
set_source_files_properties(${window_icon_files} PROPERTIES GENERATED TRUE)
qt_add_resources(brambix brambix_window_icon PREFIX /icons BASE ${icon_dir} FILES ${window_icon_files})
add_dependencies(brambix brambix_icons)
target_compile_definitions(brambix PRIVATE BRAMBIX_APP_ID="${BRAMBIX_APP_ID}")

# --- manual page, changelog, copyright ---------------------------------------------------------
# The date of this version's release, from the software-centre description, which the desktop
# tests hold to the project's version.
file(READ ${BRAMBIX_DESKTOP_DIR}/${BRAMBIX_APP_ID}.metainfo.xml metainfo)
if(NOT metainfo MATCHES "<release version=\"${PROJECT_VERSION}\" date=\"([0-9-]+)\"")
  message(FATAL_ERROR "${BRAMBIX_APP_ID}.metainfo.xml has no release ${PROJECT_VERSION} with its date")
endif()
set(BRAMBIX_RELEASE_DATE ${CMAKE_MATCH_1})

# The package's version: the project's, then the package's own revision.
set(BRAMBIX_PACKAGE_REVISION 1)
set(BRAMBIX_PACKAGE_VERSION ${PROJECT_VERSION}-${BRAMBIX_PACKAGE_REVISION})
file(STRINGS ${BRAMBIX_DESKTOP_DIR}/changelog changelog_top LIMIT_COUNT 1)
if(NOT changelog_top MATCHES "^brambix \\(${BRAMBIX_PACKAGE_VERSION}\\) ")
  message(FATAL_ERROR "desktop/changelog must begin with the entry of brambix (${BRAMBIX_PACKAGE_VERSION})")
endif()

set(BRAMBIX_PACKAGE_MAINTAINER "The Brambix Game! developers <developers@brambix.invalid>"
    CACHE STRING "Maintainer of the .deb package: name <address>")
# The copyright file in Debian's machine-readable form, around the licence's own text: each line
# indented by one blank, a blank line written as " .".
file(READ ${PROJECT_SOURCE_DIR}/LICENSE license)
if(NOT license MATCHES "\nCopyright \\(c\\) ([^\n]+)\n\n(.+)$")
  message(FATAL_ERROR "LICENSE has no line \"Copyright (c) ...\" before the licence's text")
endif()
set(BRAMBIX_COPYRIGHT ${CMAKE_MATCH_1})
string(STRIP "${CMAKE_MATCH_2}" license_text)
string(REPLACE "\n\n" "\n.\n" license_text "${license_text}")
string(REPLACE "\n" "\n " BRAMBIX_LICENSE_TEXT " ${license_text}")
configure_file(${BRAMBIX_DESKTOP_DIR}/copyright.in ${CMAKE_BINARY_DIR}/desktop/copyright @ONLY)

configure_file(${BRAMBIX_DESKTOP_DIR}/brambix.6.in ${CMAKE_BINARY_DIR}/desktop/brambix.6 @ONLY)

# Compressed as Debian asks: best compression, no name or time stamp inside, so the package is
# the same whenever it is built.
find_program(BRAMBIX_GZIP gzip REQUIRED)
set(doc_dir ${CMAKE_BINARY_DIR}/desktop)
add_custom_command(OUTPUT ${doc_dir}/brambix.6.gz ${doc_dir}/changelog.Debian.gz
                   COMMAND ${BRAMBIX_GZIP} -9nc ${doc_dir}/brambix.6 > ${doc_dir}/brambix.6.gz
                   COMMAND ${BRAMBIX_GZIP} -9nc ${BRAMBIX_DESKTOP_DIR}/changelog > ${doc_dir}/changelog.Debian.gz
                   DEPENDS ${doc_dir}/brambix.6 ${BRAMBIX_DESKTOP_DIR}/changelog
                   COMMENT "Compressing the manual page and the changelog")
add_custom_target(brambix_docs ALL DEPENDS ${doc_dir}/brambix.6.gz ${doc_dir}/changelog.Debian.gz)
install(FILES ${doc_dir}/brambix.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${doc_dir}/copyright ${doc_dir}/changelog.Debian.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/brambix)
# What lintian is told to let pass in the package, each with its reason. The lintian of a release
# whose AppStream validator fails a description without a homepage (Debian 13's) reports that in
# a tag that an older one does not know, and there an override of an unknown tag is an error: so
# that override is written where the build machine's lintian knows the tag.
set(BRAMBIX_LINTIAN_HOMEPAGE_OVERRIDE "")
find_program(BRAMBIX_LINTIAN_EXPLAIN_TAGS lintian-explain-tags)
if(BRAMBIX_LINTIAN_EXPLAIN_TAGS)
  execute_process(COMMAND ${BRAMBIX_LINTIAN_EXPLAIN_TAGS} appstream-metadata-validation-failed
                  RESULT_VARIABLE tag_unknown OUTPUT_QUIET ERROR_QUIET)
  if(tag_unknown EQUAL 0)
    file(READ ${BRAMBIX_DESKTOP_DIR}/lintian-override-homepage BRAMBIX_LINTIAN_HOMEPAGE_OVERRIDE)
  endif()
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${BRAMBIX_DESKTOP_DIR}/lintian-override-homepage)
configure_file(${BRAMBIX_DESKTOP_DIR}/lintian-overrides.in ${doc_dir}/lintian-overrides @ONLY)
install(FILES ${doc_dir}/lintian-overrides RENAME brambix DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides)

# The .deb package: cpack --config <build>/CPackConfig.cmake
include(${CMAKE_CURRENT_LIST_DIR}/package.cmake)
