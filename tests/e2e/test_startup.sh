#!/usr/bin/env bash
# Start-up: the main window appears with its caption and designed size; a
# screenshot with a short page typed in and the Format menu open goes into
# docs/main-window.png, which the README shows.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_require xclip

e2e_start_app

e2e_type $'<HTML>\n<BODY>\n  <H1>Witaj!</H1>\n<P>Strona pisana w HTML Veltrane.</P>\n'
e2e_key BackSpace BackSpace
e2e_type $'</BODY>\n</HTML>'
e2e_key alt+f
sleep 0.5
shot="$E2E_TMP/main-window.png"
e2e_screenshot "$shot"
e2e_key Escape

# The picture in docs/ is replaced only when the window really looks
# different: a blinking caret alone leaves it untouched.
target="$E2E_SOURCE/docs/main-window.png"
changed=$(timeout 20 "$(e2e_im compare)" -metric AE "$target" "$shot" null: 2>&1 || true)
if ! [[ "$changed" =~ ^[0-9]+$ ]] || ((changed > 200)); then
  mkdir -p "$(dirname "$target")"
  cp "$shot" "$target"
  e2e_log "screenshot written to docs/main-window.png"
fi

caption="$(e2e_window_name)"
[[ "$caption" == "HTML Editor" ]] ||
  e2e_fail "the window's caption is \"$caption\", expected \"HTML Editor\""

eval "$(timeout 5 xdotool getwindowgeometry --shell "$E2E_WINDOW" | grep -E '^(WIDTH|HEIGHT)=')"
[[ "${WIDTH}x${HEIGHT}" == "680x503" ]] ||
  e2e_fail "the window opened at ${WIDTH}x${HEIGHT}, expected 680x503"
