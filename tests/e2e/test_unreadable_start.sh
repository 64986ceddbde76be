#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A device or a pipe named on the command line: the error box comes up at
# once (the read neither runs for ever nor blocks), and after it the window
# takes typing and saves as usual.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/lib_dialogs.sh"
e2e_require xwininfo mkfifo

mkfifo "$E2E_TMP/pipe.html"
for source in /dev/zero "$E2E_TMP/pipe.html"; do
  e2e_log "starting with $source"
  e2e_launch "$source"
  box="$(timeout 10 xdotool search --sync --onlyvisible --name '^HTML Veltrane$' 2>/dev/null |
    head -n1)" || true
  [[ -n "$box" ]] || e2e_fail "no error box within 10 s for $source"
  timeout 10 xdotool windowfocus --sync "$box" || e2e_fail "the error box took no focus"
  sleep 0.2
  e2e_key Return
  e2e_wait_main_window

  doc="$E2E_TMP/after.html"
  rm -f "$doc"
  e2e_type 'ok'
  e2e_dialog_open '^Zapisz jako' ctrl+s
  e2e_type "$doc"
  e2e_dialog_close Return
  for _ in $(seq 50); do
    [[ -s "$doc" ]] && break
    sleep 0.1
  done
  printf 'ok' >"$E2E_TMP/expected"
  e2e_expect_bytes "$doc" "$E2E_TMP/expected"
  e2e_stop_app
done
