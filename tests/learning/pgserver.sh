#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A throwaway PostgreSQL server for the record's tests: made by initdb in a temporary folder,
# reached only through a Unix socket in that folder, run as an unprivileged user (nobody when
# started by root, as CI does). Its superuser twz_admin logs in without a password; every other
# role needs its password.
# Usage: pgserver.sh start STATE-FOLDER | stop STATE-FOLDER  (TWZ_PG_FSYNC=on for durable writes)
#   start writes the server's folder to STATE-FOLDER/server (the socket lies in it).
set -euo pipefail
action=$1
state=$2
bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
[ -x "$bin/initdb" ] || { echo "pgserver: PostgreSQL is not installed (package postgresql)" >&2; exit 1; }

as_server=()
if [ "$(id -u)" -eq 0 ]; then
  as_server=(runuser -u nobody --)
fi

stop() {
  [ -f "$state/server" ] || return 0
  local dir
  dir=$(cat "$state/server")
  if [ -d "$dir/data" ]; then
    "${as_server[@]}" "$bin/pg_ctl" -D "$dir/data" -m immediate -w stop >/dev/null 2>&1 || true
  fi
  case $dir in /tmp/twz-pg.*) rm -rf "$dir" ;; esac
  rm -f "$state/server"
}

start() {
  stop
  mkdir -p "$state"
  local dir
  dir=$(mktemp -d /tmp/twz-pg.XXXXXX)
  if [ "$(id -u)" -eq 0 ]; then
    chown nobody:nogroup "$dir"
  fi
  # Every early end from here on takes the half-made server down again.
  echo "$dir" >"$state/server"
  trap 'stop' ERR
  (cd "$dir" && "${as_server[@]}" "$bin/initdb" -D "$dir/data" -U twz_admin -A trust \
    -E UTF8 --locale=C.UTF-8 >"$dir/initdb.log" 2>&1)
  "${as_server[@]}" tee "$dir/data/pg_hba.conf" >/dev/null <<HBA
local all twz_admin trust
local all all scram-sha-256
HBA
  (cd "$dir" && "${as_server[@]}" "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 60 \
    -o "-k $dir -c listen_addresses= -p 5432 -c fsync=${TWZ_PG_FSYNC:-off} -c max_connections=200" start >/dev/null)
  trap - ERR
  echo "pgserver: running in $dir"
}

case $action in
  start) start ;;
  stop) stop ;;
  *) echo "usage: $0 start|stop STATE-FOLDER" >&2; exit 2 ;;
esac
