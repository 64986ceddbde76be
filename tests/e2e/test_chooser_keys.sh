#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The file chooser of the picture prompt: a name typed with its completion
# list up and taken with Enter closes the list with the chooser; the next
# keys go to the prompt's field and no other window is left open.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/lib_dialogs.sh"
e2e_require xwininfo

doc="$E2E_TMP/strona.htm"
expected="$E2E_TMP/expected"
mkdir -p "$E2E_TMP/img"
: >"$E2E_TMP/img/warsztat.png"
: >"$E2E_TMP/img/wzor.png"
printf '<P>\r\n' >"$doc"
e2e_start_app "$doc"

e2e_key ctrl+End
e2e_dialog_open '^podaj adres URL rysunku' alt+w r
# Tab to "...", which opens the chooser in the folder the program started in.
e2e_dialog_open '^Wybierz plik' Tab space
e2e_type 'img/warsztat.png'
# The folder is read by then: its completion list is up.
sleep 0.5
e2e_dialog_close Return
visible="$(timeout 5 xdotool search --onlyvisible --name '.' 2>/dev/null | sort)"
expected_windows="$(printf '%s\n' "$E2E_WINDOW" "${E2E_DIALOGS[0]}" | sort)"
[[ "$visible" == "$expected_windows" ]] ||
  e2e_fail "windows left open after the chooser: $(for w in $visible; do printf '"%s" ' "$(xdotool getwindowname "$w")"; done)"
# The path stands in the prompt's field with the caret at its end.
e2e_type 'W'
e2e_no_dialog '^Wybierz plik' "a key after the chooser opened it again"
e2e_dialog_close Return
e2e_save "$doc"
printf '<P>\r\n<IMG src="%s/img/warsztat.pngW">' "$E2E_TMP" >"$expected"
e2e_expect_bytes "$doc" "$expected"
