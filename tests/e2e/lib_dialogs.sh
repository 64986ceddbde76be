# SPDX-License-Identifier: GPL-3.0-or-later
# Dialogs in the end-to-end scenarios: a dialog opened from the keyboard is
# waited for by its caption and given the keys; when it closes, the keyboard
# focus goes back to the window below it. Xvfb runs without a window
# manager, so nothing else would hand the focus back: the X server leaves it
# on the root window and the next keys would be lost.
# Source it after lib.sh.

# Ids of the open dialogs, the most recently opened last.
E2E_DIALOGS=()
E2E_DIALOG_WAIT=5

# The window that holds the keyboard focus once the top dialog is gone.
e2e_dialog_below() {
  local n=${#E2E_DIALOGS[@]}
  if ((n > 0)); then echo "${E2E_DIALOGS[n - 1]}"; else echo "$E2E_WINDOW"; fi
}

e2e_window_visible() {
  timeout 5 xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'
}

# Presses KEYS (xdotool spelling: alt+w t) and waits for a visible window
# whose caption matches the extended regular expression TITLE; it then has
# the keyboard focus and is the top dialog.
e2e_dialog_open() {
  local title="$1" id="" _
  shift
  e2e_key "$@"
  for _ in $(seq $((E2E_DIALOG_WAIT * 10))); do
    id="$(timeout 5 xdotool search --onlyvisible --name "$title" 2>/dev/null | head -n1)" || true
    [[ -n "$id" && "$id" != "$E2E_WINDOW" ]] && break
    id=""
    sleep 0.1
  done
  [[ -n "$id" ]] || e2e_fail "keys \"$*\" opened no window \"$title\" within ${E2E_DIALOG_WAIT} s"
  timeout 10 xdotool windowfocus --sync "$id" || e2e_fail "the window \"$title\" took no focus"
  sleep 0.2
  E2E_DIALOGS+=("$id")
}

# Presses KEYS in the top dialog, waits until it has closed and gives the
# focus back to the window below it.
e2e_dialog_close() {
  local n=${#E2E_DIALOGS[@]} id _
  ((n > 0)) || e2e_fail "no dialog is open"
  id="${E2E_DIALOGS[n - 1]}"
  e2e_key "$@"
  for _ in $(seq $((E2E_DIALOG_WAIT * 10))); do
    e2e_window_visible "$id" || break
    sleep 0.1
  done
  e2e_window_visible "$id" &&
    e2e_fail "the dialog \"$(timeout 5 xdotool getwindowname "$id")\" is still open after \"$*\""
  unset 'E2E_DIALOGS[n-1]'
  local below
  below="$(e2e_dialog_below)"
  timeout 10 xdotool windowfocus --sync "$below" || e2e_fail "the focus did not come back"
  sleep 0.2
}

# Waits up to three seconds until the main window holds the keyboard focus,
# as after a command that gives the editor the focus from another window.
e2e_wait_main_focus() {
  local _
  for _ in $(seq 30); do
    [[ "$(timeout 5 xdotool getwindowfocus)" == "$E2E_WINDOW" ]] && return 0
    sleep 0.1
  done
  e2e_fail "$1"
}

# Presses KEYS in the top dialog, whose closing opens the next dialog (a
# command that asks twice); the window whose caption matches TITLE then has
# the keyboard focus and is the top dialog in its place.
e2e_dialog_replace() {
  local title="$1" n=${#E2E_DIALOGS[@]} id next="" _
  shift
  ((n > 0)) || e2e_fail "no dialog is open"
  id="${E2E_DIALOGS[n - 1]}"
  e2e_key "$@"
  for _ in $(seq $((E2E_DIALOG_WAIT * 10))); do
    if ! e2e_window_visible "$id"; then
      next="$(timeout 5 xdotool search --onlyvisible --name "$title" 2>/dev/null | head -n1)" || true
      [[ -n "$next" && "$next" != "$E2E_WINDOW" ]] && break
      next=""
    fi
    sleep 0.1
  done
  [[ -n "$next" ]] || e2e_fail "keys \"$*\" did not replace the dialog by \"$title\" within ${E2E_DIALOG_WAIT} s"
  timeout 10 xdotool windowfocus --sync "$next" || e2e_fail "the window \"$title\" took no focus"
  sleep 0.2
  E2E_DIALOGS[n - 1]="$next"
}

# Waits for a window whose caption matches TITLE that came up by itself (a
# question before a save, an offer at start-up); it then has the keyboard
# focus and is the top dialog.
e2e_dialog_appears() {
  local title="$1" id="" _
  for _ in $(seq $((E2E_DIALOG_WAIT * 10))); do
    id="$(timeout 5 xdotool search --onlyvisible --name "$title" 2>/dev/null | grep -vx "$E2E_WINDOW" | head -n1)" || true
    [[ -n "$id" ]] && break
    sleep 0.1
  done
  [[ -n "$id" ]] || e2e_fail "no window \"$title\" came up within ${E2E_DIALOG_WAIT} s"
  timeout 10 xdotool windowfocus --sync "$id" || e2e_fail "the window \"$title\" took no focus"
  sleep 0.2
  E2E_DIALOGS+=("$id")
}

# Fails when a window whose caption matches TITLE is open.
e2e_no_dialog() {
  local title="$1" id
  id="$(timeout 5 xdotool search --onlyvisible --name "$title" 2>/dev/null | grep -vx "$E2E_WINDOW" | head -n1)" || true
  [[ -z "$id" ]] || e2e_fail "a window \"$title\" is open: $2"
}
