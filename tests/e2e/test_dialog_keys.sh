#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Dialog keys under a real X server: a colour typed into a colour box is
# written as typed and the first Enter presses OK; Enter on a focused "..."
# opens the colour picker, whose OK puts the focus back on the colour box,
# so that the next Enter presses OK; a table of a million cells is refused
# and the dialog stays open.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/lib_dialogs.sh"
e2e_require xwininfo

doc="$E2E_TMP/doc.html"
expected="$E2E_TMP/expected"
printf '' >"$doc"
e2e_start_app "$doc"

e2e_log "colour typed"
# Rows, columns, height, width, then the colour box: "gr" stays "gr".
e2e_dialog_open '^Wstaw tabel' alt+w t
e2e_key Tab Tab Tab Tab
e2e_type 'gr'
e2e_dialog_close Return
e2e_save "$doc"
printf '<TABLE bgColor="gr">\r\n</TABLE>' >"$expected"
e2e_expect_bytes "$doc" "$expected"

e2e_log "colour picked"
# Enter on "..." (after the colour box) opens the picker; its Enter is OK
# ("black"), and the next Enter, in the colour box again, is the table's OK.
e2e_key ctrl+a Delete
e2e_dialog_open '^Wstaw tabel' alt+w t
e2e_key Tab Tab Tab Tab Tab
e2e_dialog_open '^Wybierz Kolor$' Return
e2e_dialog_close Return
e2e_dialog_close Return
e2e_save "$doc"
printf '<TABLE bgColor="black">\r\n</TABLE>' >"$expected"
e2e_expect_bytes "$doc" "$expected"

e2e_log "size refused"
# 1000 x 1000: the message comes, and after it the dialog is still open.
e2e_key ctrl+a Delete
e2e_dialog_open '^Wstaw tabel' alt+w t
e2e_type '1000'
e2e_key Tab
e2e_type '1000'
e2e_dialog_open '^Uwaga!$' Return
e2e_dialog_close Return
table="${E2E_DIALOGS[${#E2E_DIALOGS[@]} - 1]}"
e2e_window_visible "$table" || e2e_fail "the table dialog closed after the refusal"
e2e_dialog_close Escape
e2e_save "$doc"
printf '' >"$expected"
e2e_expect_bytes "$doc" "$expected"
