# SPDX-License-Identifier: GPL-3.0-or-later
# Stages the data files of the program folder into build/game/ beside the programs.
# The player's own files (qorvel.cfg, qorvel.ini) are copied only when missing, so a
# rebuild never throws away saved settings or installed categories.
add_custom_target(stage ALL
  COMMAND ${CMAKE_COMMAND} -DSRC=${CMAKE_SOURCE_DIR} -DDEST=${TWZ_GAME_DIR}
          -P ${CMAKE_SOURCE_DIR}/cmake/StageData.cmake
  COMMENT "Staging the program folder in ${TWZ_GAME_DIR}")
add_dependencies(stage system_sounds)

# What playing from build/game/ needs and nothing more: both programs, the sound device module
# and the staged data. scripts/play.sh builds only this; the tests and benchmarks come with the
# whole build.
add_custom_target(programs)
add_dependencies(programs twindle_game qorvel_card_install sound_device stage)
