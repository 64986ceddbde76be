#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The caret in a start tag lays a background under its end tag two lines
# below, in a blend of the palette's colours; Ctrl+M moves the caret to that
# end tag's '<', where the next letter goes.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

doc="$E2E_TMP/strona.htm"
expected="$E2E_TMP/expected"
printf '<HTML>\r\n<BODY>\r\n<TABLE border=1>tekst\r\n<TR><TD>a</TD></TR>\r\n</TABLE>\r\n</BODY>\r\n' >"$doc"
e2e_start_app "$doc"

# The caret on the TABLE's line, first in its text, then in its tag: only
# the marks differ between the two pictures (and the caret itself).
e2e_key ctrl+Home Down Down End
sleep 0.5
e2e_screenshot "$E2E_TMP/text.png"
e2e_key Home Right
sleep 0.5
e2e_screenshot "$E2E_TMP/tag.png"

convert="$(e2e_im convert)"
# The box around what changed reaches from the caret's line down to the
# partner's line; the status bar's caret position at the window's foot
# changed too and is left out (the lines lie in the window's upper half).
box="$(timeout 10 "$convert" "$E2E_TMP/text.png" "$E2E_TMP/tag.png" -crop x250+0+0 +repage \
  -compose difference -composite \
  -threshold 0 -format '%@' info:)" || e2e_fail "could not compare the pictures"
[[ "$box" =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || e2e_fail "nothing changed on the screen: $box"
width="${BASH_REMATCH[1]}" height="${BASH_REMATCH[2]}" left="${BASH_REMATCH[3]}" top="${BASH_REMATCH[4]}"
((height >= 25)) || e2e_fail "only the caret's line changed ($box): the end tag got no mark"

# The partner's row, under the first letters of its end tag: in the tag's
# picture mostly one colour that is neither the text picture's background
# there nor grey, but tinted like a selection.
row=$((top + height - 3))
span=$((width < 40 ? width : 40))
commonest() {
  timeout 10 "$convert" "$1" -crop "${span}x1+${left}+${row}" +repage -depth 8 -format %c histogram:info:- |
    sort -rn | head -n1 | grep -oE '\( *[0-9]+, *[0-9]+, *[0-9]+' | tr -d '( ' | tr ',' ' '
}
read -r mr mg mb <<<"$(commonest "$E2E_TMP/tag.png")"
read -r br bg bb <<<"$(commonest "$E2E_TMP/text.png")"
e2e_log "partner's row $row: marked $mr,$mg,$mb, before $br,$bg,$bb"
[[ -n "$mr" && -n "$br" ]] || e2e_fail "could not read the partner's row"
[[ "$mr $mg $mb" != "$br $bg $bb" ]] || e2e_fail "the partner's row kept its background $br,$bg,$bb"
spread=$(( (mr > mb ? mr - mb : mb - mr) + (mg > mb ? mg - mb : mb - mg) ))
((spread >= 12)) || e2e_fail "the partner's mark $mr,$mg,$mb is grey, not a tint"

# Ctrl+M: the caret to the end tag's '<'.
e2e_key ctrl+m
e2e_type 'X'
e2e_save "$doc"
printf '<HTML>\r\n<BODY>\r\n<TABLE border=1>tekst\r\n<TR><TD>a</TD></TR>\r\nX</TABLE>\r\n</BODY>\r\n' >"$expected"
e2e_expect_bytes "$doc" "$expected"
e2e_log "ok"
