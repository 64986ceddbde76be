#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# UTF-8 pages: a page in UTF-8 shows its Polish letters and copies them as
# themselves, a typed "ą" goes in as its UTF-8 bytes without an ISO-8859-2
# charset line, and every other byte, a stray one included, stays; a new
# document that declares UTF-8 as it is typed writes its letters in UTF-8.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/lib_dialogs.sh"
e2e_require xclip xwininfo

doc="$E2E_TMP/doc.html"
expected="$E2E_TMP/expected"
head='<HTML>\r\n<HEAD>\r\n<TITLE>Strona</TITLE>\r\n</HEAD>\r\n<BODY>\r\n'
letters='Za\305\274\303\263\305\202\304\207 g\304\231\305\233l\304\205 ja\305\272\305\204'
printf "$head$letters\r\n</BODY>\r\n</HTML>" >"$doc"
e2e_start_app "$doc"

# The letters show as themselves: another program reads them after Copy.
e2e_key ctrl+Home Down Down Down Down Down Home shift+End ctrl+c
copied="$(e2e_clip_get)"
[[ "$copied" == 'Zażółć gęślą jaźń' ]] ||
  e2e_fail "another program reads \"$copied\" after Copy, expected \"Zażółć gęślą jaźń\""

# "ą" at the end of that line: its UTF-8 bytes, and no charset line.
e2e_key End
e2e_type 'ą'
e2e_save "$doc"
printf "$head$letters\304\205\r\n</BODY>\r\n</HTML>" >"$expected"
e2e_expect_bytes "$doc" "$expected"
e2e_stop_app

# A declared page with a stray Windows-1250 byte and a byte order mark:
# typing beside them changes no other byte.
printf '\357\273\277<meta charset="utf-8">\r\nx\271y\305\233' >"$doc"
e2e_start_app "$doc"
e2e_key ctrl+End Left Left
e2e_type '<B>'
e2e_save "$doc"
printf '\357\273\277<meta charset="utf-8">\r\nx\271<B>y\305\233' >"$expected"
e2e_expect_bytes "$doc" "$expected"
e2e_stop_app

# A new document: the typed declaration makes it UTF-8 before its first letter.
e2e_start_app
e2e_type '<meta charset="utf-8">'
e2e_type 'ś'
new_doc="$E2E_TMP/new.html"
e2e_dialog_open '^Zapisz jako' ctrl+s
e2e_type "$new_doc"
e2e_dialog_close Return
for _ in $(seq 50); do
  [[ -s "$new_doc" ]] && break
  sleep 0.1
done
printf '<meta charset="utf-8">\305\233' >"$expected"
e2e_expect_bytes "$new_doc" "$expected"
