#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Another program's change of the open file: a line appended from a shell is
# asked about at the next Ctrl+S, edited or not; when the window comes back,
# an unedited page reads it without a question (one Ctrl+Z gives the old text
# back) and an edited one asks; a removed page is noted when the window comes
# back, a read-only one asked about before it is replaced; and two windows on
# one file never silently wipe each other's save.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/lib_dialogs.sh"
e2e_require xwininfo

doc="$E2E_TMP/page.html"
expected="$E2E_TMP/expected"

# Unedited: the appended line stays when the question is cancelled, and is
# overwritten only after "Zastąp".
printf '<P>abc</P>\r\n' >"$doc"
e2e_start_app "$doc"
printf 'appended\r\n' >>"$doc"
e2e_dialog_open '^Uwaga!$' ctrl+s
e2e_dialog_close Escape
printf '<P>abc</P>\r\nappended\r\n' >"$expected"
e2e_expect_bytes "$doc" "$expected"

# Edited: the same question; "Zastąp" writes the editor's text.
e2e_key ctrl+End
e2e_type 'mine'
e2e_dialog_open '^Uwaga!$' ctrl+s
e2e_dialog_close alt+z
sleep 0.5
printf '<P>abc</P>\r\nmine' >"$expected"
e2e_expect_bytes "$doc" "$expected"
# Saved by the editor itself: the next Ctrl+S asks nothing.
e2e_type '!'
e2e_save "$doc"
printf '<P>abc</P>\r\nmine!' >"$expected"
e2e_expect_bytes "$doc" "$expected"
e2e_stop_app

# Appended from a shell while unedited: the window coming back reads the
# file without a question and the page stays unmodified; Ctrl+Z, after the
# key typed since, gives the old text back.
printf '<P>abc</P>\r\n' >"$doc"
e2e_start_app "$doc"
printf 'appended\r\n' >>"$doc"
e2e_reactivate
e2e_no_dialog '^Uwaga!$' "the unedited page's change was asked about"
[[ "$(e2e_window_name)" == "page.html – $E2E_CAPTION" ]] ||
  e2e_fail "the page read again counts as modified: $(e2e_window_name)"
e2e_key ctrl+End
e2e_type 'X'
e2e_save "$doc"
printf '<P>abc</P>\r\nappended\r\nX' >"$expected"
e2e_expect_bytes "$doc" "$expected"
e2e_key ctrl+z ctrl+z
[[ "$(e2e_window_name)" == "page.html* –"* ]] ||
  e2e_fail "the old text does not count as modified: $(e2e_window_name)"
e2e_save "$doc"
printf '<P>abc</P>\r\n' >"$expected"
e2e_expect_bytes "$doc" "$expected"

# Edited, and changed from a shell: the window coming back asks; Esc keeps
# the editor's text, which Ctrl+S then writes after the save's own question.
e2e_key ctrl+End
e2e_type 'mine'
printf 'theirs\r\n' >"$doc"
e2e_reactivate
e2e_dialog_appears '^Uwaga!$'
e2e_dialog_close Escape
e2e_dialog_open '^Uwaga!$' ctrl+s
e2e_dialog_close alt+z
sleep 0.5
printf '<P>abc</P>\r\nmine' >"$expected"
e2e_expect_bytes "$doc" "$expected"
e2e_stop_app

# Removed from a shell while open and untouched: the window coming back
# says so once, closing asks, and Ctrl+S makes the file again after asking.
printf '<P>abc</P>\r\n' >"$doc"
cp "$doc" "$expected"
e2e_start_app "$doc"
rm "$doc"
e2e_reactivate
e2e_dialog_appears '^Uwaga!$'
e2e_dialog_close Return
[[ "$(e2e_window_name)" == "page.html* –"* ]] || e2e_fail "the removed page does not count as modified: $(e2e_window_name)"
e2e_reactivate
e2e_no_dialog '^Uwaga!$' "the removed page was noted twice"
e2e_dialog_open '^Uwaga!$' alt+F4
e2e_dialog_close Escape
e2e_window_visible "$E2E_WINDOW" || e2e_fail "the window closed although Cancel was chosen"
e2e_dialog_open '^Uwaga!$' ctrl+s
e2e_dialog_close alt+t
for _ in $(seq 100); do
  [[ -e "$doc" ]] && break
  sleep 0.1
done
sleep 0.3
e2e_expect_bytes "$doc" "$expected"
e2e_stop_app

# Read-only (444): Ctrl+S asks; No leaves the file and the changes, Tak
# writes it and it stays read-only.
printf 'old' >"$doc"
chmod 444 "$doc"
cp "$doc" "$expected"
e2e_start_app "$doc"
e2e_key ctrl+End
e2e_type '!'
e2e_dialog_open '^Uwaga!$' ctrl+s
e2e_dialog_close alt+n
e2e_expect_bytes "$doc" "$expected"
[[ "$(e2e_window_name)" == "page.html* –"* ]] || e2e_fail "the page no longer counts as modified: $(e2e_window_name)"
touch -d '2001-01-01 00:00:00' "$doc"
e2e_dialog_open '^Uwaga!$' ctrl+s
e2e_dialog_close alt+t
for _ in $(seq 100); do
  [[ "$(stat -c %Y "$doc")" != "$(date -d '2001-01-01 00:00:00' +%s)" ]] && break
  sleep 0.1
done
printf 'old!' >"$expected"
e2e_expect_bytes "$doc" "$expected"
[[ "$(stat -c %a "$doc")" == 444 ]] || e2e_fail "the saved page is $(stat -c %a "$doc"), not 444"
e2e_stop_app
rm -f "$doc"

# Two windows on one file.
printf 'base' >"$doc"
e2e_start_app "$doc"
first_pid="$E2E_APP_PID"
first="$E2E_WINDOW"
e2e_type 'A'
# Typing holds the file: the second window says so before it opens it.
sleep 0.5
(cd "$E2E_TMP" && exec env QT_QPA_PLATFORM=xcb "$E2E_PROGRAM" "$doc") </dev/null >"$E2E_TMP/second.log" 2>&1 &
second_pid=$!
e2e_dialog_appears '^Uwaga!$'
e2e_key Return # Tak: open it here too
unset 'E2E_DIALOGS[0]'
second=""
for _ in $(seq 100); do
  second="$(timeout 5 xdotool search --onlyvisible --name "$E2E_CAPTION\$" 2>/dev/null | grep -vx "$first" | head -n1)" || true
  [[ -n "$second" ]] && break
  sleep 0.1
done
[[ -n "$second" ]] || e2e_fail "the second window did not open"
# The second window is edited too: an unedited one would read the first's
# save without a question.
timeout 10 xdotool windowfocus --sync "$second"
sleep 0.3
e2e_type 'B'

# The first window saves.
timeout 10 xdotool windowfocus --sync "$first"
sleep 0.3
e2e_save "$doc"
printf 'Abase' >"$expected"
e2e_expect_bytes "$doc" "$expected"

# The second window, coming back, is told; it keeps its text, and its own
# save asks again and is cancelled: the first window's save stays.
E2E_WINDOW="$second"
timeout 10 xdotool windowfocus --sync "$second"
e2e_dialog_appears '^Uwaga!$'
e2e_dialog_close Escape
e2e_dialog_open '^Uwaga!$' ctrl+s
e2e_dialog_close Escape
e2e_expect_bytes "$doc" "$expected"

kill "$second_pid" 2>/dev/null || true
wait "$second_pid" 2>/dev/null || true
E2E_APP_PID="$first_pid"
