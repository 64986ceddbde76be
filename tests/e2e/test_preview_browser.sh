#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Preview in the browser: F9 hands the page, with a table written by the
# table dialog and a picture that lies beside the document, to headless
# Chromium as $BROWSER; its screenshot shows the table's colour and the
# picture, which the browser found through the BASE of the document's
# folder. The clipboard is left as it was.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/lib_dialogs.sh"
e2e_require xwininfo xclip

chromium_bin="$(command -v chromium || command -v chromium-browser || true)"
if [[ -z "$chromium_bin" ]]; then
  e2e_log "SKIP: no chromium on PATH"
  exit 77
fi

# The browser the program starts: headless Chromium taking a screenshot
# of the address it is given into $shot.
browser="$E2E_TMP/przegladarka"
shot="$E2E_TMP/podglad.png"
cat >"$browser" <<SCRIPT
#!/bin/sh
out="\${SHOT:-$shot}"
set -- --headless --disable-gpu --disable-quic --no-first-run --disable-background-networking \\
  --disable-component-update --disable-sync --force-color-profile=srgb --hide-scrollbars \\
  --user-data-dir="$E2E_TMP/profile-\$\$" --window-size=800,600 --screenshot="\$out.part.png" "\$@"
# Chromium refuses to start as root without this; users are not root.
[ "\$(id -u)" -eq 0 ] && set -- --no-sandbox "\$@"
timeout 90 "$chromium_bin" "\$@" >>"$E2E_TMP/chromium.log" 2>&1
[ -s "\$out.part.png" ] && mv "\$out.part.png" "\$out"
SCRIPT
chmod +x "$browser"

# Pixels of the screenshot within 8% of COLOUR.
count_colour() {
  timeout 20 "$(e2e_im convert)" "$1" -alpha off -fuzz 8% -fill black +opaque "$2" \
    -fill white -opaque "$2" -colorspace gray -format '%[fx:int(mean*w*h+0.5)]' info:
}

# Chromium that cannot start here at all is no fault of the program.
probe="$E2E_TMP/probe.html"
printf '<P>x</P>' >"$probe"
if ! SHOT="$E2E_TMP/probe.png" "$browser" "file://$probe" || [[ ! -s "$E2E_TMP/probe.png" ]]; then
  tail -n 20 "$E2E_TMP/chromium.log" >&2 || true
  e2e_log "SKIP: headless chromium cannot run here"
  exit 77
fi

site="$E2E_TMP/moja strona"
mkdir -p "$site"
doc="$site/index.html"
timeout 20 "$(e2e_im convert)" -size 120x80 xc:'#FF0000' "$site/obraz.png"
printf '<HTML>\r\n<HEAD>\r\n<TITLE>Podgl\xB1d</TITLE>\r\n</HEAD>\r\n<BODY>\r\n<IMG src="obraz.png">\r\n' >"$doc"

export BROWSER="$browser"
e2e_start_app "$doc"
e2e_clip_set_text 'schowek użytkownika'

# A 2 x 3 table, 150 high and 300 wide, green, with a border of 1.
e2e_key ctrl+End
e2e_dialog_open '^Wstaw tabel' alt+w t
e2e_type '2'
e2e_key Tab
e2e_type '3'
e2e_key Tab
e2e_type '150'
e2e_key Tab
e2e_type '300'
e2e_key Tab
e2e_type '#00FF00'
e2e_key Tab Tab Tab Tab
e2e_type '1'
e2e_dialog_close Return

e2e_key F9
for _ in $(seq 120); do
  [[ -s "$shot" ]] && break
  kill -0 "$E2E_APP_PID" 2>/dev/null || e2e_fail "the program ended"
  sleep 0.5
done
[[ -s "$shot" ]] || { tail -n 20 "$E2E_TMP/chromium.log" >&2 || true; e2e_fail "F9 gave no screenshot within 60 s"; }

green="$(count_colour "$shot" '#00FF00')"
red="$(count_colour "$shot" '#FF0000')"
e2e_log "table pixels: $green, picture pixels: $red"
# The table's cells fill most of 300 x 150; the picture is 120 x 80.
((green > 30000)) || e2e_fail "the table does not show: $green green pixels"
((red > 9000)) || e2e_fail "the picture beside the document did not load: $red red pixels"
[[ "$(e2e_clip_get)" == 'schowek użytkownika' ]] || e2e_fail "the clipboard changed"
kill -0 "$E2E_APP_PID" 2>/dev/null || e2e_fail "the program ended"
