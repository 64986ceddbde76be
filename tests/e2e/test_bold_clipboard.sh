#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Ctrl+B wraps a selection made with Shift+arrows in <B></B> and selects it
# again; the text or the picture that the clipboard held before is on the
# clipboard afterwards.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_require xclip

doc="$E2E_TMP/doc.html"
expected="$E2E_TMP/expected"
printf 'abc' >"$doc"
e2e_start_app "$doc"

# Text on the clipboard, the middle letter selected.
clip_text='schowek: zażółć <P>'
e2e_clip_set_text "$clip_text"
e2e_key ctrl+Home Right shift+Right
e2e_key ctrl+b
e2e_save "$doc"
printf 'a<B>b</B>c' >"$expected"
e2e_expect_bytes "$doc" "$expected"
after="$(e2e_clip_get)"
[[ "$after" == "$clip_text" ]] ||
  e2e_fail "the clipboard holds \"$after\" after Ctrl+B, expected \"$clip_text\""

# A picture on the clipboard; the letter is still selected, so a second
# Ctrl+B wraps it once more.
picture="$E2E_TMP/picture.png"
timeout 10 "$(e2e_im convert)" -size 24x16 gradient:red-blue "$picture" ||
  e2e_fail "could not draw the test picture"
e2e_clip_set_file image/png "$picture"
e2e_key ctrl+b
e2e_save "$doc"
printf 'a<B><B>b</B></B>c' >"$expected"
e2e_expect_bytes "$doc" "$expected"
back="$E2E_TMP/back.png"
e2e_clip_get image/png >"$back"
[[ -s "$back" ]] || e2e_fail "the clipboard holds no picture after Ctrl+B (targets: $(e2e_clip_get TARGETS | tr '\n' ' '))"
cmp -s <(e2e_pixels "$picture") <(e2e_pixels "$back") ||
  e2e_fail "the picture on the clipboard changed after Ctrl+B"
