#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A crash loses little: text typed and then left for a few seconds is in the
# recovery folder; after kill -9 the next start offers it, and "Odzyskaj"
# brings it back byte for byte, under the document's own name.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/lib_dialogs.sh"
e2e_require xwininfo iconv

doc="$E2E_TMP/page.html"
expected="$E2E_TMP/expected"
recovery="$XDG_STATE_HOME/veltrane/recovery"

printf '<P>abc</P>\r\n' >"$doc"
cp "$doc" "$E2E_TMP/original"
# The text is the user's alone, also under a umask that gives all to all
# and in a recovery folder that was open to others before.
mkdir -p -m 755 "$recovery"
umask 000
e2e_start_app "$doc"
e2e_key ctrl+End
e2e_type $'Zażółć gęślą\njaźń'
# The autosave follows a pause of a few seconds in the typing.
for _ in $(seq 100); do
  compgen -G "$recovery/*.rec" >/dev/null && break
  sleep 0.1
done
compgen -G "$recovery/*.rec" >/dev/null || e2e_fail "no recovery file 10 s after the typing stopped"
[[ "$(stat -c %a "$recovery")" == 700 ]] || e2e_fail "the recovery folder is $(stat -c %a "$recovery")"
for file in "$recovery"/*; do
  [[ "$(stat -c %a "$file")" == 600 ]] || e2e_fail "$(basename "$file") is $(stat -c %a "$file")"
done
sleep 0.5
kill -KILL "$E2E_APP_PID"
wait "$E2E_APP_PID" 2>/dev/null || true
E2E_APP_PID=""
E2E_WINDOW=""
e2e_expect_bytes "$doc" "$E2E_TMP/original"
compgen -G "$recovery/*.lock" >/dev/null || e2e_fail "the killed run left no lock of the page"

# The next start takes the killed run's lock away and offers the text back.
e2e_launch
e2e_wait_main_window
e2e_dialog_appears '^Odzyskiwanie tekstu$'
compgen -G "$recovery/*.lock" >/dev/null && e2e_fail "the killed run's lock stayed after the next start"
e2e_dialog_close Return # Odzyskaj, the default button
e2e_save "$doc"
{ printf '<P>abc</P>\r\n'; printf 'Zażółć gęślą\r\njaźń' | iconv -f UTF-8 -t ISO-8859-2; } >"$expected"
e2e_expect_bytes "$doc" "$expected"
# Saved: nothing is left to offer.
compgen -G "$recovery/*.rec" >/dev/null && e2e_fail "the recovery file stayed after the save"
e2e_stop_app
