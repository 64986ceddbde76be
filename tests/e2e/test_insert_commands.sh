#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Insert commands from the keyboard: a 2 x 3 table on an empty line, a
# ticked checkbox, a text area after text on an indented line, an applet
# after one; Esc in a dialog leaves the document and the caret as they were.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/lib_dialogs.sh"
e2e_require xwininfo

doc="$E2E_TMP/doc.html"
expected="$E2E_TMP/expected"
printf '<BODY>\r\n' >"$doc"
e2e_start_app "$doc"

table_lines() {
  local _row _cell
  printf '<TABLE>\r\n'
  for _row in 1 2; do
    printf '  <TR>\r\n'
    for _cell in 1 2 3; do printf '    <TD>\r\n    </TD>\r\n'; done
    printf '  </TR>\r\n'
  done
  printf '</TABLE>'
}

# "&Tabelę..." with 2 rows and 3 columns on the empty last line; the caret
# ends after "</TABLE>".
e2e_key ctrl+End
e2e_dialog_open '^Wstaw tabel' alt+w t
e2e_type '2'
e2e_key Tab
e2e_type '3'
e2e_dialog_close Return
e2e_type '.'
e2e_save "$doc"
{ printf '<BODY>\r\n'; table_lines; printf '.'; } >"$expected"
e2e_expect_bytes "$doc" "$expected"

# "&Checkbox..." on a new line with name a, value 1 and "Zaznaczony" ticked
# (the fourth control in the Tab order).
e2e_key BackSpace Return
e2e_dialog_open '^Pole formularza$' alt+w f c
e2e_key Tab
e2e_type 'a'
e2e_key Tab
e2e_type '1'
e2e_key Tab space
e2e_dialog_close Return

# The text area after the text of an indented line: the seventh item of the
# Insert menu, which has no access key.
e2e_type '  text'
e2e_dialog_open '^Opcje pola tekstowego$' alt+w Down Down Down Down Down Return
e2e_type '20'
e2e_key Tab
e2e_type '3'
e2e_key Tab
e2e_type 'hi'
e2e_key Tab
e2e_dialog_close Return

# "&Applet..." after the text of a line indented by two spaces: four lines,
# the caret after the ">" of the opening tag.
e2e_key Return
e2e_type '  app'
e2e_dialog_open '^Wstaw Applet$' alt+w a
e2e_type 'A.class'
e2e_key Tab Tab
e2e_type '100'
e2e_key Tab
e2e_type '50'
e2e_dialog_close Return
e2e_type '!'

# Esc in the table dialog and in the applet dialog: nothing is written and
# the caret stays where it was.
e2e_dialog_open '^Wstaw tabel' alt+w t
e2e_type '5'
e2e_key Tab
e2e_type '5'
e2e_dialog_close Escape
e2e_dialog_open '^Wstaw Applet$' alt+w a
e2e_type 'B.class'
e2e_key Tab Tab
e2e_type '1'
e2e_key Tab
e2e_type '1'
e2e_dialog_close Escape
e2e_type '?'
e2e_save "$doc"
{
  printf '<BODY>\r\n'
  table_lines
  printf '\r\n<INPUT Type="CHECKBOX" Name="a" Value="1" Checked>\r\n'
  printf '  text\r\n<TEXTAREA Cols=20 Rows=3>hi</TEXTAREA>\r\n'
  printf '  app\r\n  <APPLET Code="A.class"\r\n          Width=100\r\n          Height=50>!?\r\n  </APPLET>'
} >"$expected"
e2e_expect_bytes "$doc" "$expected"
