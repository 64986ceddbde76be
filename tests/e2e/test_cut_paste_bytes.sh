#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A file holding every byte value but CR and LF, selected whole, cut,
# pasted back and saved, is byte for byte the file it was (the no-break
# space 0xA0 included).
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_require xclip

doc="$E2E_TMP/doc.html"
expected="$E2E_TMP/expected"
: >"$doc"
for i in $(seq 0 255); do
  ((i == 10 || i == 13)) && continue
  printf "\\$(printf '%03o' "$i")" >>"$doc"
done
[[ $(stat -c %s "$doc") -eq 254 ]] || e2e_fail "test file not made"
cp "$doc" "$expected"
e2e_start_app "$doc"
e2e_key ctrl+a ctrl+x
e2e_save "$doc"
[[ $(stat -c %s "$doc") -eq 0 ]] || e2e_fail "Cut left $(stat -c %s "$doc") bytes in the document"
e2e_key ctrl+v
e2e_save "$doc"
e2e_expect_bytes "$doc" "$expected"
