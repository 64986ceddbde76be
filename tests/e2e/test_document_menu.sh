#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The "Dokument HTML" menu from the keyboard: the plain page with a
# background colour, the title, version, base and charset lines newest
# first, Esc changing nothing, the page in front of existing text, the
# frameset with its starting values, frames added and moved for "Ramki +
# Zwykły...", and Ctrl+T in a lower-case head and in a document without one.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/lib_dialogs.sh"
e2e_require xwininfo

doc="$E2E_TMP/doc.html"
expected="$E2E_TMP/expected"
: >"$doc"
e2e_start_app "$doc"

BODY_DIALOG='^Opcje cia'
FRAMES_DIALOG='^Opcje Ramek$'
HEAD_TOP=$'<HTML>\r\n  <HEAD>\r\n'
HEAD_REST=$'\r\n  </HEAD>\r\n\r\n'
PAGE_END=$'\r\n\r\n  </BODY>\r\n</HTML>'

# Clears the document: everything selected, then Delete.
clear_document() { e2e_key ctrl+a Delete; }

# "&Zwykły..." with "red" typed into the background colour; the caret stands
# on the empty line inside the head, where "c" goes.
e2e_dialog_open "$BODY_DIALOG" alt+d z
e2e_type 'red'
e2e_dialog_close Return
e2e_type 'c'
e2e_save "$doc"
printf '%s' "${HEAD_TOP}c${HEAD_REST}  <BODY bgColor=\"red\">${PAGE_END}" >"$expected"
e2e_expect_bytes "$doc" "$expected"
e2e_key BackSpace

# Ctrl+T twice: one title line directly under "  <HEAD>". Then the version,
# base and charset lines, each above the one before.
e2e_dialog_open '^podaj tytu' ctrl+t
e2e_type 'Strona'
e2e_dialog_close Return
e2e_dialog_open '^podaj tytu' ctrl+t
e2e_type 'Druga'
e2e_dialog_close Return
e2e_dialog_open '^podaj ci' alt+d h w
e2e_type '1.0'
e2e_dialog_close Return
e2e_dialog_open '^podaj adres URL b' alt+d h p
e2e_type 'http://a.pl/'
e2e_dialog_close Return
e2e_key alt+d h s
# Esc in the body dialog and in the title prompt changes nothing.
e2e_dialog_open "$BODY_DIALOG" alt+d z
e2e_dialog_close Escape
e2e_dialog_open '^podaj tytu' ctrl+t
e2e_type 'Nie'
e2e_dialog_close Escape
e2e_save "$doc"
{
  printf '%s' "$HEAD_TOP"
  printf '    <meta http-equiv="content-type" content="text/html; charset=iso-8859-2">\r\n'
  printf '    <BASE href="http://a.pl/">\r\n    <nextid n="1.0">\r\n    <Title>Druga</Title>\r\n'
  printf '%s' "${HEAD_REST}  <BODY bgColor=\"red\">${PAGE_END}"
} >"$expected"
e2e_expect_bytes "$doc" "$expected"

# In a document holding "abc" the page goes in front of it.
clear_document
e2e_type 'abc'
e2e_dialog_open "$BODY_DIALOG" alt+d z
e2e_dialog_close Return
e2e_save "$doc"
printf '%s' "${HEAD_TOP}${HEAD_REST}  <BODY>${PAGE_END}abc" >"$expected"
e2e_expect_bytes "$doc" "$expected"

# "&Ramki..." with the dialog's starting values.
clear_document
e2e_dialog_open "$FRAMES_DIALOG" alt+d r
e2e_dialog_close Return
e2e_save "$doc"
{
  printf '%s' "${HEAD_TOP}${HEAD_REST}"
  printf '  <FRAMESET cols="50%%,50%%">\r\n  </FRAMESET>\r\n  <NOFRAMES>\r\n\r\n  </NOFRAMES>\r\n</HTML>'
} >"$expected"
e2e_expect_bytes "$doc" "$expected"

# "Ramki + Zwykły..." (the third item): frames a.htm and b.htm added with
# "Dodaj Ramkę" (seven Tabs from the first field), b.htm moved up with
# "do góry", then both dialogs confirmed.
clear_document
e2e_dialog_open "$FRAMES_DIALOG" alt+d Down Down Return
e2e_key Tab Tab Tab Tab Tab Tab Tab
e2e_dialog_open '^Nowa ramka$' space
e2e_type 'a.htm'
e2e_dialog_close Return
e2e_dialog_open '^Nowa ramka$' space
e2e_type 'b.htm'
e2e_dialog_close Return
e2e_key shift+Tab End Tab Tab Tab space
e2e_key Tab Tab Tab Tab Tab
e2e_dialog_replace "$BODY_DIALOG" space
e2e_dialog_close Return
e2e_save "$doc"
{
  printf '%s' "${HEAD_TOP}${HEAD_REST}"
  printf '  <FRAMESET cols="50%%,50%%" >\r\n    <FRAME src="b.htm">\r\n    <FRAME src="a.htm">\r\n'
  printf '  </FRAMESET>\r\n  <NOFRAMES>\r\n  <BODY>\r\n\r\n  </BODY>\r\n  </NOFRAMES>\r\n</HTML>'
} >"$expected"
e2e_expect_bytes "$doc" "$expected"

# A head in lower case takes the title; without a head Ctrl+T does nothing
# and the next letter is typed into the document.
clear_document
e2e_type '<html><head></head>'
e2e_dialog_open '^podaj tytu' ctrl+t
e2e_type 't'
e2e_dialog_close Return
e2e_key ctrl+End
e2e_type 'x'
e2e_save "$doc"
printf '<html><head>\r\n    <Title>t</Title>\r\n</head>x' >"$expected"
e2e_expect_bytes "$doc" "$expected"
clear_document
e2e_type 'x'
e2e_key ctrl+t
e2e_type 'y'
e2e_save "$doc"
printf 'xy' >"$expected"
e2e_expect_bytes "$doc" "$expected"
