#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# "Wymiary obrazka" from the keyboard: a page beside a 40 x 30 PNG, the
# caret in its IMG tag; the saved bytes hold the picture's width and height.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

doc="$E2E_TMP/strona.htm"
expected="$E2E_TMP/expected"
timeout 10 "$(e2e_im convert)" -size 40x30 xc:red "$E2E_TMP/a.png" ||
  e2e_fail "ImageMagick could not make the picture"
printf '<P>\r\n<IMG SRC="a.png" ALT="x">\r\n' >"$doc"
e2e_start_app "$doc"

# The caret after "<IMG" on the second line, then Narzędzia, Wymiary obrazka.
e2e_key Down Right Right Right Right
e2e_key alt+n w
e2e_type '!'
e2e_save "$doc"
printf '<P>\r\n<IMG! SRC="a.png" WIDTH="40" HEIGHT="30" ALT="x">\r\n' >"$expected"
e2e_expect_bytes "$doc" "$expected"
