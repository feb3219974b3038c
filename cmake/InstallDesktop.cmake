# SPDX-License-Identifier: GPL-3.0-or-later
# Runs at install time, when the prefix is known: the desktop entries name the programs by
# their full installed path.
set(folder "${CMAKE_INSTALL_PREFIX}/${TWZ_PROGRAM_FOLDER}")
set(staging "${TWZ_BINARY_DIR}/desktop")
file(MAKE_DIRECTORY "${staging}")

foreach(name qorvel.cfg qorvel.ini)
  # Installed for every player they are the shared defaults, always the package's own.
  if(TWZ_SYSTEM_INSTALL OR NOT EXISTS "$ENV{DESTDIR}${folder}/${name}")
    file(INSTALL "${TWZ_SOURCE_DIR}/assets/${name}" DESTINATION "${folder}")
  endif()
endforeach()

# A string of a desktop entry escapes backslashes; an argument of Exec is quoted, with ",
# `, $ and \ escaped inside the quotes, and % doubled.
function(desktop_string out text)
  string(REPLACE "\\" "\\\\" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
function(desktop_exec out program)
  string(REPLACE "\\" "\\\\" arg "${program}")
  string(REPLACE "\"" "\\\"" arg "${arg}")
  string(REPLACE "`" "\\`" arg "${arg}")
  string(REPLACE "$" "\\$" arg "${arg}")
  string(REPLACE "%" "%%" arg "${arg}")
  desktop_string(arg "\"${arg}\"")
  set(${out} "${arg}" PARENT_SCOPE)
endfunction()

desktop_string(PATH "${folder}")
set(APP_ID "${TWZ_APP_ID}")
foreach(entry game installer)
  if(entry STREQUAL game)
    set(id "${TWZ_APP_ID}")
    set(program "twindle association version")
    set(command twindle-zodovovavor)
  else()
    set(id "${TWZ_APP_ID}.Installer")
    set(program "qorvel card install")
    set(command twindle-zodovovavor-install)
  endif()
  if(TWZ_SYSTEM_INSTALL)
    # Every player starts in a folder of their own, so the entry names no working folder.
    set(commands games)
    set(target "../${TWZ_PROGRAMS_FOLDER}/${program}")
    desktop_exec(EXEC "${CMAKE_INSTALL_PREFIX}/${commands}/${command}")
  else()
    set(commands bin)
    set(target "../${TWZ_PROGRAM_FOLDER}/${program}")
    desktop_exec(EXEC "${folder}/${program}")
  endif()
  configure_file("${TWZ_SOURCE_DIR}/assets/desktop/${entry}.desktop.in" "${staging}/${id}.desktop"
                 @ONLY)
  if(TWZ_SYSTEM_INSTALL)
    file(READ "${staging}/${id}.desktop" text)
    string(REGEX REPLACE "\nPath=[^\n]*" "" text "${text}")
    file(WRITE "${staging}/${id}.desktop" "${text}")
  endif()
  file(INSTALL "${staging}/${id}.desktop" DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications")

  # A command without blanks; the program still finds its folder, because it looks for its
  # data beside its real file.
  set(link "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${commands}/${command}")
  file(MAKE_DIRECTORY "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${commands}")
  file(REMOVE "${link}")
  file(CREATE_LINK "${target}" "${link}" SYMBOLIC)
  message(STATUS "Installing: ${link} -> ${target}")
endforeach()

file(READ "${TWZ_BINARY_DIR}/desktop/releases.xml" RELEASES)
configure_file("${TWZ_SOURCE_DIR}/assets/desktop/metainfo.xml.in"
               "${staging}/${TWZ_APP_ID}.metainfo.xml" @ONLY)
file(INSTALL "${staging}/${TWZ_APP_ID}.metainfo.xml"
     DESTINATION "${CMAKE_INSTALL_PREFIX}/share/metainfo")

# A per-user install tells the desktop at once which type .twdz is and that the installer opens
# it; a package (DESTDIR set) leaves that to the system's triggers.
if("$ENV{DESTDIR}" STREQUAL "")
  find_program(update_mime update-mime-database)
  find_program(update_desktop update-desktop-database)
  if(update_mime)
    execute_process(COMMAND "${update_mime}" "${CMAKE_INSTALL_PREFIX}/share/mime")
  endif()
  if(update_desktop)
    execute_process(COMMAND "${update_desktop}" "${CMAKE_INSTALL_PREFIX}/share/applications")
  endif()
endif()
