#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Polish letters between the editor and other programs: typed "ąśź" shows
# and copies as itself and is saved in ISO-8859-2; "ąść" copied in another
# program and pasted into a new document (after one in Windows-1250) is
# saved in ISO-8859-2 as well.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/lib_dialogs.sh"
e2e_require xclip xwininfo

doc="$E2E_TMP/doc.html"
expected="$E2E_TMP/expected"
: >"$doc"
e2e_start_app "$doc"

# Typed, then copied: another program reads the letters themselves.
e2e_type 'ąśź'
e2e_save "$doc"
printf '\261\266\274' >"$expected"
e2e_expect_bytes "$doc" "$expected"
e2e_key ctrl+a ctrl+c
copied="$(e2e_clip_get)"
[[ "$copied" == 'ąśź' ]] || e2e_fail "another program reads \"$copied\" after Copy, expected \"ąśź\""
e2e_stop_app

# A document in Windows-1250, then New: the new document is ISO-8859-2 again.
printf '\234' >"$doc"
e2e_start_app "$doc"
e2e_key ctrl+n
e2e_clip_set_text 'ąść'
e2e_key ctrl+v
new_doc="$E2E_TMP/new.html"
e2e_dialog_open '^Zapisz jako' ctrl+s
e2e_type "$new_doc"
e2e_dialog_close Return
for _ in $(seq 50); do
  [[ -s "$new_doc" ]] && break
  sleep 0.1
done
printf '\261\266\346' >"$expected"
e2e_expect_bytes "$new_doc" "$expected"
