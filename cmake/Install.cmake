# SPDX-License-Identifier: GPL-3.0-or-later
# `cmake --install build --prefix ~/.local` makes a per-user program folder,
# <prefix>/share/twindle-zodovovavor/, holding both programs and their data as build/game/
# has them, plus commands in <prefix>/bin, desktop entries, icons and AppStream metainfo.
#
# With TWZ_SYSTEM_INSTALL (the Debian package) the programs are installed for every user: the
# programs and the sound module in <prefix>/lib/twindle-zodovovavor, the read-only data (system
# sounds, default settings and categories, help text, bundled gamesets, the product disc's
# gamesets in disc/) in <prefix>/share/twindle-zodovovavor, the commands in <prefix>/games and
# their manual pages. Each player's program folder is made from that data on first start.
set(TWZ_APP_ID org.twindle.Zodovovavor)
set(TWZ_PROGRAM_FOLDER share/twindle-zodovovavor)
set(TWZ_PROGRAMS_FOLDER lib/twindle-zodovovavor)
set(TWZ_ICON_SIZES 16 22 24 32 48 64 128 256 512)

# The version stands in CMakeLists.txt; debian/changelog gives the release dates and the
# metainfo's list of releases (a test checks that its newest entry is this version).
include(${CMAKE_SOURCE_DIR}/cmake/Changelog.cmake)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/debian/changelog)
twz_read_changelog(${CMAKE_SOURCE_DIR}/debian/changelog)
file(WRITE ${CMAKE_BINARY_DIR}/desktop/releases.xml "${TWZ_RELEASES_XML}")
foreach(page twindle-zodovovavor.6 twindle-zodovovavor-install.6)
  configure_file(${CMAKE_SOURCE_DIR}/assets/man/${page}.in ${CMAKE_BINARY_DIR}/man/${page} @ONLY)
endforeach()

# An icon of the hicolor theme in every size, rendered from an SVG of the artwork, and the SVG
# itself: installed in the theme's `context` folder (apps, mimetypes) as `name`.
function(twz_install_icon svg context name)
  set(dir ${CMAKE_BINARY_DIR}/icons/${context})
  set(pngs)
  foreach(size ${TWZ_ICON_SIZES})
    list(APPEND pngs ${dir}/${size}.png)
    install(FILES ${dir}/${size}.png DESTINATION share/icons/hicolor/${size}x${size}/${context}
            RENAME ${name}.png)
  endforeach()
  add_custom_command(OUTPUT ${pngs}
    COMMAND rendericon ${svg} ${dir} ${TWZ_ICON_SIZES}
    DEPENDS rendericon ${svg}
    COMMENT "Rendering the ${context} icons")
  add_custom_target(${context}_icons ALL DEPENDS ${pngs})
  install(FILES ${svg} DESTINATION share/icons/hicolor/scalable/${context} RENAME ${name}.svg)
endfunction()

twz_install_icon(${CMAKE_SOURCE_DIR}/assets/artwork/icon.svg apps ${TWZ_APP_ID})

# Gameset files (.twdz) are a type of their own, opened by the installer, with a document icon.
install(FILES ${CMAKE_SOURCE_DIR}/assets/desktop/mime.xml DESTINATION share/mime/packages
        RENAME ${TWZ_APP_ID}.xml)
twz_install_icon(${CMAKE_SOURCE_DIR}/assets/artwork/gamesetfile.svg mimetypes
                 application-x-twindle-gameset)

# The program folder. The player's own files (settings and categories) are copied only
# when missing, so installing again never throws them away.
if(TWZ_SYSTEM_INSTALL)
  set(programs "${TWZ_GAME_DIR}/twindle association version" "${TWZ_GAME_DIR}/qorvel card install")
  install(PROGRAMS ${programs} DESTINATION ${TWZ_PROGRAMS_FOLDER})
  install(FILES "${TWZ_GAME_DIR}/sound device.so" DESTINATION ${TWZ_PROGRAMS_FOLDER})
  install(DIRECTORY ${TWZ_GAME_DIR}/ DESTINATION ${TWZ_PROGRAM_FOLDER}
          PATTERN "twindle association version" EXCLUDE
          PATTERN "qorvel card install" EXCLUDE
          PATTERN "sound device.so" EXCLUDE
          PATTERN qorvel.cfg EXCLUDE
          PATTERN qorvel.ini EXCLUDE)
  install(DIRECTORY "${CMAKE_SOURCE_DIR}/cd/twindle association install/gamesets/"
          DESTINATION ${TWZ_PROGRAM_FOLDER}/disc)
  install(FILES ${CMAKE_BINARY_DIR}/man/twindle-zodovovavor.6
                ${CMAKE_BINARY_DIR}/man/twindle-zodovovavor-install.6
          DESTINATION share/man/man6)
else()
  install(DIRECTORY ${TWZ_GAME_DIR}/ DESTINATION ${TWZ_PROGRAM_FOLDER} USE_SOURCE_PERMISSIONS
          PATTERN qorvel.cfg EXCLUDE
          PATTERN qorvel.ini EXCLUDE)
endif()

install(CODE "
  set(TWZ_SOURCE_DIR \"${CMAKE_SOURCE_DIR}\")
  set(TWZ_BINARY_DIR \"${CMAKE_BINARY_DIR}\")
  set(TWZ_APP_ID \"${TWZ_APP_ID}\")
  set(TWZ_PROGRAM_FOLDER \"${TWZ_PROGRAM_FOLDER}\")
  set(TWZ_PROGRAMS_FOLDER \"${TWZ_PROGRAMS_FOLDER}\")
  set(TWZ_SYSTEM_INSTALL \"${TWZ_SYSTEM_INSTALL}\")
  include(\"${CMAKE_SOURCE_DIR}/cmake/InstallDesktop.cmake\")
")
