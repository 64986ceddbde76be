#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The five add-ins shipped beside the program, by keyboard alone from the
# Wstaw menu: the META pair, an e-mail link, an image (a letter refused by
# its width field, alignment from the list), a coloured text whose colour
# comes from the picker, and a comment without a dialog.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/lib_dialogs.sh"
e2e_require xwininfo

doc="$E2E_TMP/doc.html"
expected="$E2E_TMP/expected"
: >"$doc"
e2e_start_app "$doc"

# Each dialog opens with the focus in its first field.
e2e_dialog_open '^Opis i s.+owa kluczowe$' alt+w k
e2e_type 'Strona Jana'
e2e_key Tab
e2e_type 'jan,strona'
e2e_dialog_close Return
e2e_key Return

e2e_dialog_open '^Odsy.+acz e-mail$' alt+w e
e2e_type 'jan@example.pl'
e2e_key Tab
e2e_type 'Napisz'
e2e_dialog_close Return
e2e_key Return

# File field, its "..." button, text, width, height, alignment.
e2e_dialog_open '^Grafika z opisem$' alt+w g
e2e_type 'kot.gif'
e2e_key Tab Tab
e2e_type 'Kot'
e2e_key Tab
e2e_type '12a0'
e2e_key Tab
e2e_type '80'
e2e_key Tab Down Down Down
e2e_dialog_close Return
e2e_key Return

# The colour from the picker: the fifth named colour, red. The colour box
# has the focus again after the picker, so Tab passes its "..." first.
e2e_dialog_open '^Barwny tekst$' alt+w b
e2e_key Tab
e2e_dialog_open '^Wybierz Kolor$' space
e2e_key Down Down Down Down
e2e_dialog_close Return
e2e_key Tab Tab
e2e_type 'Uwaga'
e2e_dialog_close Return
e2e_key Return

e2e_key alt+w m
e2e_save "$doc"
{
  printf '<META name="description" content="Strona Jana">\r\n<META name="keywords" content="jan,strona">\r\n'
  printf '<A href="mailto:jan@example.pl">Napisz</A>\r\n'
  printf '<IMG src="kot.gif" alt="Kot" width="120" height="80" align="left">\r\n'
  printf '<SPAN style="color: red">Uwaga</SPAN>\r\n'
  printf '<!--  -->'
} >"$expected"
e2e_expect_bytes "$doc" "$expected"
