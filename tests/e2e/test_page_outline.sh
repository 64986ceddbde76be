#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Narzędzia > Struktura strony: the outline lists the page's three headings;
# Down and Enter on the second put the caret at its start tag, where the
# typed X lands.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

doc="$E2E_TMP/doc.html"
expected="$E2E_TMP/expected"

printf '<html><body>\r\n<h1>Jeden</h1>\r\n<p>a</p>\r\n  <h2>Dwa</h2>\r\n<p>b</p>\r\n<h2>Trzy</h2>\r\n</body></html>\r\n' >"$doc"
e2e_start_app "$doc"
e2e_key alt+n s
sleep 1
e2e_key Down Return
e2e_type X
e2e_save "$doc"
printf '<html><body>\r\n<h1>Jeden</h1>\r\n<p>a</p>\r\n  X<h2>Dwa</h2>\r\n<p>b</p>\r\n<h2>Trzy</h2>\r\n</body></html>\r\n' >"$expected"
e2e_expect_bytes "$doc" "$expected"
e2e_stop_app
