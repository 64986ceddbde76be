#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Commands and Enter leave the clipboard to the program that set it: with a
# text and then a picture held by xclip, fifty commands and fifty Enters on
# <LI> lines later the clipboard still holds it, and still does after the
# editor has ended, so the editor never took it over.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_require xclip

doc="$E2E_TMP/doc.html"
picture="$E2E_TMP/picture.png"
timeout 10 "$(e2e_im convert)" -size 24x16 gradient:red-blue "$picture" ||
  e2e_fail "could not draw the test picture"

# Ten rounds of five commands: bold, italic, underline, (C) and a line.
fifty_commands() {
  local rounds=()
  for _ in $(seq 10); do rounds+=(ctrl+b ctrl+i ctrl+u ctrl+shift+c ctrl+Return); done
  e2e_key "${rounds[@]}"
}

fifty_enters() {
  local enters=()
  for _ in $(seq 50); do enters+=(Return); done
  e2e_type '<LI>a'
  e2e_key "${enters[@]}"
}

# The document holds what the commands and the Enters wrote.
expect_written() {
  local copies lines
  copies="$(grep -o '&copy;' "$doc" | wc -l)"
  lines="$(grep -c '^<LI>' "$doc")"
  ((copies == 10)) || e2e_fail "the document holds $copies \"&copy;\", expected 10"
  ((lines == 51)) || e2e_fail "the document holds $lines <LI> lines, expected 51"
}

for held in text picture; do
  printf '<BODY>\r\n' >"$doc"
  e2e_start_app "$doc"
  if [[ $held == text ]]; then
    e2e_clip_set_text 'theirs: zażółć <P>'
  else
    e2e_clip_set_file image/png "$picture"
  fi
  e2e_key ctrl+End
  fifty_commands
  e2e_key Return
  fifty_enters
  e2e_save "$doc"
  expect_written
  if [[ $held == text ]]; then
    during="$(e2e_clip_get)"
    [[ "$during" == 'theirs: zażółć <P>' ]] ||
      e2e_fail "the clipboard holds \"$during\" after the commands"
  fi
  e2e_stop_app
  if [[ $held == text ]]; then
    after="$(e2e_clip_get)"
    [[ "$after" == 'theirs: zażółć <P>' ]] ||
      e2e_fail "after the editor ended the clipboard holds \"$after\", expected the text of xclip"
  else
    back="$E2E_TMP/back.png"
    e2e_clip_get image/png >"$back"
    [[ -s "$back" ]] || e2e_fail "after the editor ended the clipboard holds no picture"
    cmp -s <(e2e_pixels "$picture") <(e2e_pixels "$back") ||
      e2e_fail "the picture on the clipboard changed"
  fi
done
