#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Add-in files written beside a copy of the program: the items come in
# number order at the end of Wstaw (add-in 16 from add10.hep); a missing
# template shows one error box at start-up, its add-in works with an empty
# template and the later ones are absent; a dialog opens with empty fields
# and its first item every time, a numeric field refuses letters, OK fills
# and indents the template, Esc inserts nothing.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/lib_dialogs.sh"
e2e_require xwininfo

copy="$E2E_TMP/program"
adds="$copy/adds"
mkdir -p "$adds"
cp "$E2E_PROGRAM" "$copy/veltrane"
E2E_PROGRAM="$copy/veltrane"
printf 'Bez dialogu\r\nnull\r\nt1.tpl\r\n' >"$adds/add01.hep"
printf '<HR>\r\n' >"$adds/t1.tpl"
printf 'Z dialogiem\r\nd3.dlg\r\nt3.tpl\r\n' >"$adds/add03.hep"
printf 'Pytanie;300;150\r\neditA;8;8;150;21;\r\nnEdit1;8;40;50;21;\r\ncomboB;8;72;100;21;yes,no,auto,\r\n' \
  >"$adds/d3.dlg"
printf '\r\n<X a="\\eA" n="\\n1" c="\\cB">\r\n</X>\r\n' >"$adds/t3.tpl"
printf 'Szesnascie\r\nnull\r\nt16.tpl\r\n' >"$adds/add10.hep"
printf '[16]' >"$adds/t16.tpl"
printf 'Bez szablonu\r\nnull\r\nbrak.tpl\r\n' >"$adds/add11.hep"
printf 'Za pozno\r\nnull\r\nt1.tpl\r\n' >"$adds/add12.hep"

doc="$E2E_TMP/doc.html"
expected="$E2E_TMP/expected"
printf '<BODY>\r\n  <P>' >"$doc"

# The error box comes before the main window, once.
e2e_start_x
(cd "$E2E_TMP" && exec env QT_QPA_PLATFORM=xcb "$E2E_PROGRAM" "$doc") </dev/null >"$E2E_TMP/app.log" 2>&1 &
E2E_APP_PID=$!
box="$(timeout 20 xdotool search --sync --onlyvisible --name '^HTML Veltrane$' 2>/dev/null | head -n1)" || true
[[ -n "$box" ]] || e2e_fail "no error box at start-up"
timeout 10 xdotool windowfocus --sync "$box" || e2e_fail "the error box took no focus"
sleep 0.3
e2e_key Return
E2E_WINDOW="$(timeout 20 xdotool search --sync --onlyvisible --name "$E2E_CAPTION\$" 2>/dev/null | head -n1)" || true
[[ -n "$E2E_WINDOW" ]] || e2e_fail "no main window after the error box"
timeout 10 xdotool windowfocus --sync "$E2E_WINDOW" || e2e_fail "the window took no focus"
sleep 0.4
if timeout 5 xdotool search --onlyvisible --name '^HTML Veltrane$' >/dev/null 2>&1; then
  e2e_fail "a second error box appeared"
fi

# Up from the menu's top reaches its last item: add-in 17, then 16, 3, 1.
e2e_key ctrl+End
e2e_key alt+w Up Up Up Up Return
e2e_dialog_open '^Pytanie$' alt+w Up Up Up Return
e2e_type 'v'
e2e_key Tab
e2e_type '4x2'
e2e_key Tab Down
e2e_dialog_close Return
e2e_dialog_open '^Pytanie$' alt+w Up Up Up Return
e2e_dialog_close Return
e2e_dialog_open '^Pytanie$' alt+w Up Up Up Return
e2e_type 'nie'
e2e_dialog_close Escape
e2e_key alt+w Up Up Return
e2e_key alt+w Up Return
e2e_save "$doc"
{
  printf '<BODY>\r\n  <P><HR><X a="v" n="42" c="no">\r\n  </X><X a="" n="" c="yes">\r\n  </X>[16]'
} >"$expected"
e2e_expect_bytes "$doc" "$expected"
