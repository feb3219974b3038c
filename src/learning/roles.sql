-- SPDX-License-Identifier: GPL-3.0-or-later
-- The two roles of a school's record, made by the database's owner after
-- `twindle-zodovovavor --records-setup`; give each a password with psql's \password.
-- The players' machines log in as twindle_player: they add games and read the profiles' names.
CREATE ROLE twindle_player LOGIN;
GRANT USAGE ON SCHEMA public TO twindle_player;
GRANT SELECT ON schema_version TO twindle_player;
GRANT SELECT (name_key, name) ON profiles TO twindle_player;
GRANT INSERT ON profiles, pairs, games, seats, game_pairs, turns TO twindle_player;
-- The practice schedule is kept as games are added and read for the next deal.
GRANT SELECT, INSERT, UPDATE ON practice_games, pair_boxes TO twindle_player;
-- The teacher reads the whole record and names the groups of players.
CREATE ROLE twindle_teacher LOGIN;
GRANT USAGE ON SCHEMA public TO twindle_teacher;
GRANT SELECT ON ALL TABLES IN SCHEMA public TO twindle_teacher;
GRANT INSERT, DELETE ON player_groups TO twindle_teacher;
