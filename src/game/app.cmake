# game_app: the concrete screen hand-over, linking every screen library; and the program.
twz_library(game_app
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/appscreens.cpp
  LIBS game_launcher game_board game_results game_help Qt6::Widgets)

add_executable(twindle_game ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
target_link_libraries(twindle_game PRIVATE game_app platform sound)
add_dependencies(twindle_game sound_device)
set_target_properties(twindle_game PROPERTIES OUTPUT_NAME "twindle association version")
add_dependencies(twindle_game stage)
