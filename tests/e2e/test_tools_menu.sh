#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Narzędzia: F7 lists the page's one error and Enter puts the caret at it;
# with spelling on, the context menu's suggestion replaces "błąt" by "błąd"
# in the page's bytes.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

doc="$E2E_TMP/doc.html"
expected="$E2E_TMP/expected"

# The unknown element on line 4, column 6: the caret goes there and the
# typed X lands right before it.
printf '<!DOCTYPE html>\r\n<html><head><title>t</title></head><body>\r\n<p>a</p>\r\n<p>b <blah>c</blah></p>\r\n</body></html>\r\n' >"$doc"
e2e_start_app "$doc"
e2e_key F7
sleep 1
e2e_key Return
e2e_type X
e2e_save "$doc"
printf '<!DOCTYPE html>\r\n<html><head><title>t</title></head><body>\r\n<p>a</p>\r\n<p>b X<blah>c</blah></p>\r\n</body></html>\r\n' >"$expected"
e2e_expect_bytes "$doc" "$expected"
e2e_stop_app

# ISO-8859-2: "błąt" is underlined; its menu's third suggestion is "błąd".
printf 'b\xb3\xb1t jest tu\r\n' >"$doc"
e2e_start_app "$doc"
e2e_key alt+n i
sleep 1
e2e_key ctrl+Home Menu
sleep 0.5
e2e_key Down Down Down Return
e2e_save "$doc"
printf 'b\xb3\xb1d jest tu\r\n' >"$expected"
e2e_expect_bytes "$doc" "$expected"
e2e_stop_app
