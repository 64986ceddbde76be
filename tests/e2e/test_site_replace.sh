#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Narzędzia → Zamień w plikach over three pages in ISO-8859-2, Windows-1250
# and UTF-8: "Łódź" becomes "źdźbło" in each page's own set and no other
# byte moves (LF and CR LF stay); then Cofnij zamianę w plikach gives every
# page back byte for byte; Znajdź w plikach and Enter on a hit open its page
# with the hit selected.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/lib_dialogs.sh"
e2e_require xwininfo

site="$E2E_TMP/witryna"
mkdir -p "$site/dzial" "$E2E_TMP/przed" "$E2E_TMP/po"
printf '<P>\xa3\xf3d\xbc i Gda\xf1sk</P>\n<P>znowu \xa3\xf3d\xbc</P>\n' >"$E2E_TMP/przed/iso.htm"
printf '<P>\xbcd\xbcb\xb3o i Gda\xf1sk</P>\n<P>znowu \xbcd\xbcb\xb3o</P>\n' >"$E2E_TMP/po/iso.htm"
printf '<META charset="windows-1250">\r\n<P>\xa3\xf3d\x9f, \x9cwi\xeato</P>\r\n' >"$E2E_TMP/przed/win.htm"
printf '<META charset="windows-1250">\r\n<P>\x9fd\x9fb\xb3o, \x9cwi\xeato</P>\r\n' >"$E2E_TMP/po/win.htm"
printf '<meta charset="utf-8">\n<p>\xc5\x81\xc3\xb3d\xc5\xba \xe2\x80\x93 \xc5\x81\xc3\xb3d\xc5\xba</p>\n' >"$E2E_TMP/przed/utf.html"
printf '<meta charset="utf-8">\n<p>\xc5\xbad\xc5\xbab\xc5\x82o \xe2\x80\x93 \xc5\xbad\xc5\xbab\xc5\x82o</p>\n' >"$E2E_TMP/po/utf.html"
pages=(iso.htm win.htm utf.html)
for page in "${pages[@]}"; do cp "$E2E_TMP/przed/$page" "$site/$page"; done
printf '<P>strona startowa</P>\r\n' >"$site/start.htm"

expect_pages() {
  local from="$1" page
  for page in "${pages[@]}"; do e2e_expect_bytes "$site/$page" "$E2E_TMP/$from/$page"; done
}

# The dialog proposes the open page's folder; the preview lists the three
# pages, ticked; the report follows the writing.
e2e_start_app "$site/start.htm"
e2e_dialog_open '^Zamie.* w plikach$' alt+n z
e2e_type 'Łódź'
e2e_key Tab
e2e_type 'źdźbło'
e2e_dialog_open 'co si.* zmieni' Return
sleep 1
e2e_dialog_replace 'sprawozdanie' alt+z
expect_pages po
e2e_dialog_close Escape
e2e_dialog_close Escape

# The menu's undo, for the program's run: every page as it was.
e2e_dialog_open 'Cofni.*cie zamiany' alt+n c
expect_pages przed
e2e_dialog_close Escape

# Znajdź w plikach: the panel's first hit is iso.htm's first "Łódź"; Enter
# there opens the page with the hit selected, and a typed X replaces it.
e2e_dialog_open '^Znajd.* w plikach$' alt+n l
e2e_type 'Łódź'
e2e_key Return
sleep 1
e2e_dialog_close Escape
e2e_key Return
sleep 0.5
e2e_type 'X'
e2e_save "$site/iso.htm"
printf '<P>X i Gda\xf1sk</P>\n<P>znowu \xa3\xf3d\xbc</P>\n' >"$E2E_TMP/expected"
e2e_expect_bytes "$site/iso.htm" "$E2E_TMP/expected"
e2e_stop_app
