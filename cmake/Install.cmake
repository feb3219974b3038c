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

# PNG icons for the hicolor theme, rendered from the artwork's SVG icon.
set(icon_svg ${CMAKE_SOURCE_DIR}/assets/artwork/icon.svg)
set(icon_dir ${CMAKE_BINARY_DIR}/icons)
set(icon_pngs)
foreach(size ${TWZ_ICON_SIZES})
  list(APPEND icon_pngs ${icon_dir}/${size}.png)
endforeach()
add_custom_command(OUTPUT ${icon_pngs}
  COMMAND rendericon ${icon_svg} ${icon_dir} ${TWZ_ICON_SIZES}
  DEPENDS rendericon ${icon_svg}
  COMMENT "Rendering the desktop icons")
add_custom_target(desktop_icons ALL DEPENDS ${icon_pngs})

foreach(size ${TWZ_ICON_SIZES})
  install(FILES ${icon_dir}/${size}.png DESTINATION share/icons/hicolor/${size}x${size}/apps
          RENAME ${TWZ_APP_ID}.png)
endforeach()
install(FILES ${icon_svg} DESTINATION share/icons/hicolor/scalable/apps RENAME ${TWZ_APP_ID}.svg)

# Gameset files (.twdz) are a type of their own, opened by the installer, with the icon too.
set(TWZ_MIME_ICON application-x-twindle-gameset)
install(FILES ${CMAKE_SOURCE_DIR}/assets/desktop/mime.xml DESTINATION share/mime/packages
        RENAME ${TWZ_APP_ID}.xml)
foreach(size ${TWZ_ICON_SIZES})
  install(FILES ${icon_dir}/${size}.png DESTINATION share/icons/hicolor/${size}x${size}/mimetypes
          RENAME ${TWZ_MIME_ICON}.png)
endforeach()
install(FILES ${icon_svg} DESTINATION share/icons/hicolor/scalable/mimetypes
        RENAME ${TWZ_MIME_ICON}.svg)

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
  install(FILES ${CMAKE_SOURCE_DIR}/assets/man/twindle-zodovovavor.6
                ${CMAKE_SOURCE_DIR}/assets/man/twindle-zodovovavor-install.6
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
