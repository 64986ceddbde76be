#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Narzędzia: "Sprawdź odnośniki" by keyboard lists the page's one broken
# link (line 3) and Enter puts the caret at its address: the typed X lands
# right before it.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

doc="$E2E_TMP/strona.html"
expected="$E2E_TMP/expected"

printf '<p>a</p>' >"$E2E_TMP/a.html"
printf '<html><body>\r\n<a href="a.html">a</a>\r\n<p><img src="brak.gif"></p>\r\n</body></html>\r\n' >"$doc"
e2e_start_app "$doc"
e2e_key alt+n o
sleep 1
# The question: the page alone, OK.
e2e_key Return
sleep 1
e2e_key Return
e2e_type X
e2e_save "$doc"
printf '<html><body>\r\n<a href="a.html">a</a>\r\n<p><img src="Xbrak.gif"></p>\r\n</body></html>\r\n' >"$expected"
e2e_expect_bytes "$doc" "$expected"
e2e_stop_app
