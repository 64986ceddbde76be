#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Document files: a document named on the command line opens, typed text is
# saved with Ctrl+S, every byte value but CR and LF survives a load and a
# save, a page of LF line breaks is written with LF, edited lines too, and
# lone CR line breaks are written as CR LF.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

doc="$E2E_TMP/doc.html"
expected="$E2E_TMP/expected"

# Typing after the loaded text, Enter included.
printf '<P>abc</P>\r\n' >"$doc"
e2e_start_app "$doc"
e2e_key ctrl+End
e2e_type $'Hello\n<B>world</B>'
e2e_save "$doc"
printf '<P>abc</P>\r\nHello\r\n<B>world</B>' >"$expected"
e2e_expect_bytes "$doc" "$expected"
e2e_stop_app

# Every byte value but the two line-break characters, unchanged.
: >"$doc"
for i in $(seq 0 255); do
  ((i == 10 || i == 13)) && continue
  printf "\\$(printf '%03o' "$i")" >>"$doc"
done
[[ $(stat -c %s "$doc") -eq 254 ]] || e2e_fail "test file not made"
cp "$doc" "$expected"
e2e_start_app "$doc"
e2e_save "$doc"
e2e_expect_bytes "$doc" "$expected"
e2e_stop_app

# A page of LF line breaks, with a line typed at its end, comes back with
# LF; lone CR line breaks come back as CR LF.
for breaks in LF CR; do
  if [[ $breaks == LF ]]; then
    printf '<HTML>\n<BODY>\n\nTekst\n</BODY>' >"$doc"
  else
    printf '<HTML>\r<BODY>\r\rTekst\r</BODY>\r' >"$doc"
  fi
  e2e_start_app "$doc"
  if [[ $breaks == LF ]]; then
    e2e_key ctrl+End
    e2e_type $'\nKoniec'
  fi
  e2e_save "$doc"
  if [[ $breaks == LF ]]; then
    printf '<HTML>\n<BODY>\n\nTekst\n</BODY>\nKoniec' >"$expected"
  else
    printf '<HTML>\r\n<BODY>\r\n\r\nTekst\r\n</BODY>\r\n' >"$expected"
  fi
  e2e_expect_bytes "$doc" "$expected"
  e2e_stop_app
done
