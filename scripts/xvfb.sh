# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that run the programs on a private X server.
# start_xvfb WORK GEOMETRY: starts Xvfb on a display it picks itself (its number comes back
# through a pipe into WORK/display), sets xvfb_pid and exports DISPLAY; fails when it does not
# start within 10 s.
start_xvfb() {
  local work=$1 geometry=$2
  Xvfb -displayfd 3 -screen 0 "$geometry" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 1 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
  done
  if [ ! -s "$work/display" ]; then
    echo "Xvfb did not start" >&2
    cat "$work/xvfb.log" >&2
    return 1
  fi
  export DISPLAY=":$(head -n1 "$work/display")"
}
