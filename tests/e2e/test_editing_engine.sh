#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The editor under real keys: Enter continues a list item line, the first
# Polish letter after "<HEAD>" brings the charset line once and is written
# in ISO-8859-2, Ctrl+Shift+C writes "&copy;" and keeps the clipboard, and
# the find dialog selects the next match of its word.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/lib_dialogs.sh"
e2e_require xclip xwininfo

doc="$E2E_TMP/doc.html"
expected="$E2E_TMP/expected"
meta='    <META http-equiv="content-type" content="text/html; charset=iso-8859-2">'
printf '<HTML>\r\n<HEAD>\r\n</HEAD>\r\n<BODY>\r\n    <li>item' >"$doc"
e2e_start_app "$doc"

# Enter at the end of a lower-case list item: four spaces and "<LI>".
e2e_key ctrl+End Return
e2e_type 'two'
e2e_save "$doc"
printf '<HTML>\r\n<HEAD>\r\n</HEAD>\r\n<BODY>\r\n    <li>item\r\n    <LI>two' >"$expected"
e2e_expect_bytes "$doc" "$expected"

# Right after "<HEAD>": "ą" adds the charset line and is byte 177; "ś"
# (byte 182) adds no second line.
e2e_key ctrl+Home Down End
e2e_type 'ą'
e2e_type 'ś'
e2e_save "$doc"
printf '<HTML>\r\n<HEAD>\r\n%s\261\266\r\n</HEAD>\r\n<BODY>\r\n    <li>item\r\n    <LI>two' \
  "$meta" >"$expected"
e2e_expect_bytes "$doc" "$expected"

# Ctrl+Shift+C at the end; the clipboard holds its text afterwards.
clip_text='schowek <B>'
e2e_clip_set_text "$clip_text"
e2e_key ctrl+End ctrl+shift+c
e2e_save "$doc"
printf '<HTML>\r\n<HEAD>\r\n%s\261\266\r\n</HEAD>\r\n<BODY>\r\n    <li>item\r\n    <LI>two&copy;' \
  "$meta" >"$expected"
e2e_expect_bytes "$doc" "$expected"
after="$(e2e_clip_get)"
[[ "$after" == "$clip_text" ]] ||
  e2e_fail "the clipboard holds \"$after\" after Ctrl+Shift+C, expected \"$clip_text\""

# Ctrl+F, a word and Enter select its first match (nothing was selected, so
# the search starts at the top); Esc gives the editor the focus with the
# match selected, and a typed letter replaces it.
e2e_dialog_open '^Znajd' ctrl+f
e2e_type 'item'
e2e_key Return
e2e_dialog_close Escape
e2e_type 'Z'
e2e_save "$doc"
printf '<HTML>\r\n<HEAD>\r\n%s\261\266\r\n</HEAD>\r\n<BODY>\r\n    <li>Z\r\n    <LI>two&copy;' \
  "$meta" >"$expected"
e2e_expect_bytes "$doc" "$expected"
