#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Search and the Edit menu under real keys: Enter in the find dialog goes
# from hit to hit and types nothing; Ctrl+H replaces every match and one
# Ctrl+Z gives the bytes back; Ctrl+G goes to line 50; Ctrl+Y redoes a
# Bold that Ctrl+Z took back; the caption names the document.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/lib_dialogs.sh"
e2e_require xwininfo

doc="$E2E_TMP/strona.htm"
expected="$E2E_TMP/expected"
original="$E2E_TMP/original"
printf '<P>word one word two word</P>\r\nend' >"$original"
cp "$original" "$doc"
e2e_start_app "$doc"

caption="$(e2e_window_name)"
[[ "$caption" == "strona.htm – HTML Editor" ]] ||
  e2e_fail "the caption is \"$caption\", expected \"strona.htm – HTML Editor\""

# Three Enters: three hits, the focus stays in the dialog, nothing typed.
e2e_dialog_open '^Znajd' ctrl+f
e2e_type 'word'
e2e_key Return Return Return
e2e_dialog_close Escape
e2e_save "$doc"
e2e_expect_bytes "$doc" "$original"
# The third hit is the one selected: a letter typed replaces it.
e2e_type 'X'
caption="$(e2e_window_name)"
[[ "$caption" == "strona.htm* – HTML Editor" ]] ||
  e2e_fail "the caption of the modified page is \"$caption\", expected \"strona.htm* – HTML Editor\""
e2e_save "$doc"
printf '<P>word one word two X</P>\r\nend' >"$expected"
e2e_expect_bytes "$doc" "$expected"

# Ctrl+H: every "word" becomes "słowo" (ISO-8859-2), then one Ctrl+Z.
cp "$doc" "$original"
e2e_dialog_open '^Zamie' ctrl+h
e2e_type 'word'
e2e_key Tab
e2e_type 'słowo'
e2e_key alt+s
e2e_dialog_close Escape
e2e_save "$doc"
printf '<P>s\263owo one s\263owo two X</P>\r\nend' >"$expected"
e2e_expect_bytes "$doc" "$expected"
e2e_key ctrl+z
e2e_save "$doc"
e2e_expect_bytes "$doc" "$original"

# Ctrl+G 50 in a page of 100 lines: the caret at the start of line 50.
for i in $(seq 1 100); do printf 'line %d\r\n' "$i"; done >"$doc"
printf 'last' >>"$doc"
e2e_stop_app
e2e_start_app "$doc"
e2e_dialog_open '^Przejd' ctrl+g
e2e_type '50'
e2e_dialog_close Return
e2e_type 'X'
e2e_save "$doc"
{ for i in $(seq 1 100); do
    if ((i == 50)); then printf 'X'; fi
    printf 'line %d\r\n' "$i"
  done
  printf 'last'; } >"$expected"
e2e_expect_bytes "$doc" "$expected"

# Ctrl+B on a selection, Ctrl+Z takes it back, Ctrl+Y writes it again.
printf 'abc' >"$doc"
e2e_stop_app
e2e_start_app "$doc"
e2e_key ctrl+Home Right shift+Right ctrl+b
e2e_key ctrl+z
e2e_save "$doc"
printf 'abc' >"$expected"
e2e_expect_bytes "$doc" "$expected"
e2e_key ctrl+y
e2e_save "$doc"
printf 'a<B>b</B>c' >"$expected"
e2e_expect_bytes "$doc" "$expected"
