#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Closing the window removes "tmp.html" beside the program, also when the
# question about unsaved changes is answered with Cancel and the window
# stays. A copy of the program runs from a folder of the scenario's own, so
# that nothing is written beside the build's program.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/lib_dialogs.sh"
e2e_require xwininfo

mkdir "$E2E_TMP/program"
cp "$E2E_PROGRAM" "$E2E_TMP/program/veltrane"
E2E_PROGRAM="$E2E_TMP/program/veltrane"
scratch="$E2E_TMP/program/tmp.html"
printf 'scratch' >"$scratch"

e2e_start_app
e2e_type 'x'
e2e_dialog_open '^Uwaga!$' alt+F4
e2e_dialog_close Escape
[[ -e "$scratch" ]] && e2e_fail "tmp.html beside the program is still there"
e2e_window_visible "$E2E_WINDOW" || e2e_fail "the window closed although Cancel was chosen"
kill -0 "$E2E_APP_PID" 2>/dev/null || e2e_fail "the program ended although Cancel was chosen"
