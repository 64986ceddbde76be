#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Format and Insert commands from the keyboard: the font dialog with a typed
# colour and with one picked in the colour picker, a numbered list that
# takes the indentation of its line and goes on with Enter, a link around a
# selection, an image in front of one, and a script block with the caret
# on its middle line.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/lib_dialogs.sh"
e2e_require xwininfo

doc="$E2E_TMP/doc.html"
expected="$E2E_TMP/expected"
printf '  abc' >"$doc"
e2e_start_app "$doc"

# "&Numerowanie" after the text of a line indented by two spaces; Enter at
# the end of the item continues the list.
e2e_key ctrl+End alt+s n
e2e_type $'one\ntwo'
e2e_save "$doc"
printf '  abc\r\n  <OL>\r\n    <LI>one\r\n    <LI>two\r\n  </OL>' >"$expected"
e2e_expect_bytes "$doc" "$expected"

# "&Czcionka..." with size 4 and the colour typed: the caret stands between
# the tags. Then the colour from "...": Tab twice, Space, "red" is the fifth
# entry of the picker, Enter in the picker and in the font dialog.
e2e_key ctrl+End Return
e2e_dialog_open '^Czcionka$' alt+f c
e2e_type '4'
e2e_key Tab
e2e_type 'red'
e2e_dialog_close Return
e2e_type 'a'
e2e_key End
e2e_dialog_open '^Czcionka$' alt+f c
e2e_key Tab Tab
e2e_dialog_open '^Wybierz Kolor$' space
e2e_key Down Down Down Down
e2e_dialog_close Return
e2e_dialog_close Return
e2e_type 'b'
e2e_save "$doc"
printf '  abc\r\n  <OL>\r\n    <LI>one\r\n    <LI>two\r\n  </OL>\r\n%s' \
  '  <FONT size="4" color="red">a</FONT><FONT color="red">b</FONT>' >"$expected"
e2e_expect_bytes "$doc" "$expected"

# "&Odsyłacz..." around "link", then "&Rysunek..." in front of "pic": the
# caret stays between the picture's tag and the text.
e2e_key End Return
e2e_type 'link'
e2e_key shift+Left shift+Left shift+Left shift+Left
e2e_dialog_open '^podaj adres URL dla ' alt+w o
e2e_type 'x.html'
e2e_dialog_close Return
e2e_type ' pic'
e2e_key shift+Left shift+Left shift+Left
e2e_dialog_open '^podaj adres URL rysunku$' alt+w r
e2e_type 'a.gif'
e2e_dialog_close Return
e2e_type '!'

# "&Skrypt..." with the proposed language at the end of that indented line.
e2e_key End
e2e_dialog_open '^podaj j' alt+w s
e2e_dialog_close Return
e2e_type 'x();'
e2e_save "$doc"
{
  printf '  abc\r\n  <OL>\r\n    <LI>one\r\n    <LI>two\r\n  </OL>\r\n'
  printf '  <FONT size="4" color="red">a</FONT><FONT color="red">b</FONT>\r\n'
  printf '  <A href="x.html">link</A> <IMG src="a.gif">!pic\r\n'
  printf '  <SCRIPT Language="JavaScript">\r\n    x();\r\n  </SCRIPT>'
} >"$expected"
e2e_expect_bytes "$doc" "$expected"
