# SPDX-License-Identifier: GPL-3.0-or-later
# Shared harness of the end-to-end scenarios: a private Xvfb, the real
# program driven with xdotool, the clipboard through xclip, byte checks.
# A scenario sources this file with the program's path as its first argument
# (CTest passes it), calls e2e_start_app, acts, and checks; cleanup is
# automatic, also when a check fails or a command times out.

set -euo pipefail
# xdotool refuses multi-byte text in the POSIX locale; every Debian has C.UTF-8.
export LC_ALL=C.UTF-8 LANG=C.UTF-8

E2E_PROGRAM="$(readlink -f "${1:?usage: $0 PATH_TO_VELTRANE}")"
E2E_SOURCE="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
E2E_TMP="$(mktemp -d "${TMPDIR:-/tmp}/veltrane-e2e.XXXXXX")"
# Each scenario keeps its recovery files in a folder of its own, so that what
# one leaves never shows a question in another, nor in the user's session.
export XDG_STATE_HOME="$E2E_TMP/state"
mkdir -p "$XDG_STATE_HOME"
# Nor do scenarios running side by side share a configuration or cache folder.
export XDG_CONFIG_HOME="$E2E_TMP/config" XDG_CACHE_HOME="$E2E_TMP/cache"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME"
E2E_NAME="$(basename "$0" .sh)"
E2E_XVFB_PID=""
E2E_APP_PID=""
E2E_WINDOW=""
# The main window's caption ends in the program's own, after the document's name.
E2E_CAPTION="HTML Editor"

# Pauses after actions; the waits that follow them are bounded polls.
E2E_KEY_PAUSE=0.15
E2E_TYPE_DELAY=12

# The path of an ImageMagick tool: Debian's own, not a stand-in earlier on
# the PATH.
e2e_im() {
  if [[ -x "/usr/bin/$1" ]]; then echo "/usr/bin/$1"; else command -v "$1"; fi
}

e2e_log() { printf '[%s] %s\n' "$E2E_NAME" "$*"; }

e2e_fail() {
  printf '[%s] FAIL: %s\n' "$E2E_NAME" "$*" >&2
  if [[ -s "$E2E_TMP/app.log" ]]; then
    echo "--- program output ---" >&2
    cat "$E2E_TMP/app.log" >&2
  fi
  exit 1
}

e2e_require() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || e2e_fail "$tool is not installed"
  done
}

e2e_stop_app() {
  [[ -n "$E2E_APP_PID" ]] || return 0
  kill "$E2E_APP_PID" 2>/dev/null || true
  # A program still running after three seconds is killed outright.
  local i
  for i in $(seq 30); do
    kill -0 "$E2E_APP_PID" 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL "$E2E_APP_PID" 2>/dev/null || true
  wait "$E2E_APP_PID" 2>/dev/null || true
  E2E_APP_PID=""
  E2E_WINDOW=""
  # A program stopped this way keeps its unsaved text for recovery; the next
  # start in the scenario would offer it. A scenario about recovery kills the
  # program itself.
  rm -rf "$XDG_STATE_HOME/veltrane"
}

e2e_cleanup() {
  local rc=$?
  e2e_stop_app
  if [[ -n "$E2E_XVFB_PID" ]]; then
    # xclip helpers still serving a selection end with the server.
    kill "$E2E_XVFB_PID" 2>/dev/null || true
    wait "$E2E_XVFB_PID" 2>/dev/null || true
  fi
  rm -rf "$E2E_TMP"
  if ((rc == 0)); then e2e_log "PASS"; fi
  exit "$rc"
}
trap e2e_cleanup EXIT
trap 'exit 130' INT TERM

# A virtual X server on a display number it picks itself, so parallel runs
# never collide.
e2e_start_x() {
  e2e_require Xvfb xdotool timeout
  local fdfile="$E2E_TMP/display" i
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset \
    3>"$fdfile" </dev/null >"$E2E_TMP/xvfb.log" 2>&1 &
  E2E_XVFB_PID=$!
  for i in $(seq 100); do
    [[ -s "$fdfile" ]] && break
    kill -0 "$E2E_XVFB_PID" 2>/dev/null || break
    sleep 0.1
  done
  [[ -s "$fdfile" ]] || { cat "$E2E_TMP/xvfb.log" >&2; e2e_fail "Xvfb did not start"; }
  export DISPLAY=":$(head -n1 "$fdfile")"
  unset WAYLAND_DISPLAY XAUTHORITY
  export XDG_RUNTIME_DIR="$E2E_TMP/runtime"
  mkdir -m 700 -p "$XDG_RUNTIME_DIR"
  e2e_map_polish_keys
}

# The Polish letters and their keysyms. xdotool would remap a spare key for
# each letter missing from the layout, every time it types one, and a busy
# program can miss the remap; they are mapped once instead, before the
# program starts, small and capital letter on one key, and pressed by name.
declare -A E2E_POLISH_KEYSYM=(
  [ą]=aogonek [ć]=cacute [ę]=eogonek [ł]=lstroke [ń]=nacute [ó]=oacute
  [ś]=sacute [ź]=zacute [ż]=zabovedot
  [Ą]=Aogonek [Ć]=Cacute [Ę]=Eogonek [Ł]=Lstroke [Ń]=Nacute [Ó]=Oacute
  [Ś]=Sacute [Ź]=Zacute [Ż]=Zabovedot
)

e2e_map_polish_keys() {
  e2e_require xmodmap
  local spare pair map=() i=0
  # Keycodes that carry no keysym ("keycode  93 ="); 8 is reserved.
  mapfile -t spare < <(timeout 10 xmodmap -pke | awk 'NF == 3 && $2 > 8 { print $2 }')
  ((${#spare[@]} >= 9)) || e2e_fail "the X server has ${#spare[@]} spare keycodes, 9 are needed"
  for pair in ąĄ ćĆ ęĘ łŁ ńŃ óÓ śŚ źŹ żŻ; do
    map+=(-e "keycode ${spare[i]} = ${E2E_POLISH_KEYSYM[${pair:0:1}]} ${E2E_POLISH_KEYSYM[${pair:1:1}]}")
    i=$((i + 1))
  done
  timeout 10 xmodmap "${map[@]}" || e2e_fail "xmodmap could not map the Polish letters"
}

# Starts the program with the given arguments, in E2E_TMP, without waiting.
e2e_launch() {
  [[ -n "$E2E_XVFB_PID" ]] || e2e_start_x
  (cd "$E2E_TMP" && exec env QT_QPA_PLATFORM=xcb "$E2E_PROGRAM" "$@") \
    </dev/null >"$E2E_TMP/app.log" 2>&1 &
  E2E_APP_PID=$!
}

# Waits for the main window, which then has the keyboard focus (there is no
# window manager).
e2e_wait_main_window() {
  E2E_WINDOW="$(timeout 20 xdotool search --sync --onlyvisible --name "$E2E_CAPTION\$" 2>/dev/null |
    head -n1)" || true
  [[ -n "$E2E_WINDOW" ]] || e2e_fail "no window \"$E2E_CAPTION\" within 20 s"
  timeout 10 xdotool windowfocus --sync "$E2E_WINDOW" || e2e_fail "the window took no focus"
  sleep 0.4
  kill -0 "$E2E_APP_PID" 2>/dev/null || e2e_fail "the program ended at start-up"
}

# The main window loses the keyboard focus to the root window and takes it
# back, as when the user comes back from another program.
e2e_reactivate() {
  e2e_require xwininfo
  local root
  root="$(timeout 5 xwininfo -root | awk '/Window id:/ { print $4 }')"
  timeout 10 xdotool windowfocus --sync "$root" || e2e_fail "the root window took no focus"
  sleep 0.3
  timeout 10 xdotool windowfocus --sync "$E2E_WINDOW" || e2e_fail "the window took no focus back"
  sleep 0.3
}

# Starts the program with the given arguments and waits for its window.
e2e_start_app() {
  e2e_launch "$@"
  e2e_wait_main_window
}

e2e_window_name() { timeout 5 xdotool getwindowname "$E2E_WINDOW"; }

# Typed text; each newline is pressed as Enter (xdotool would type it as
# the Linefeed key, which no keyboard sends) and each Polish letter as the
# key it was mapped to.
e2e_type() {
  local text="$1" run="" c i
  for ((i = 0; i < ${#text}; i++)); do
    c="${text:i:1}"
    if [[ "$c" == $'\n' || -n "${E2E_POLISH_KEYSYM[$c]:-}" ]]; then
      e2e_type_plain "$run"
      run=""
      if [[ "$c" == $'\n' ]]; then
        timeout 10 xdotool key Return || e2e_fail "Enter timed out"
      else
        timeout 10 xdotool key "${E2E_POLISH_KEYSYM[$c]}" || e2e_fail "typing $c timed out"
      fi
    else
      run+="$c"
    fi
  done
  e2e_type_plain "$run"
  sleep "$E2E_KEY_PAUSE"
}

e2e_type_plain() {
  [[ -n "$1" ]] || return 0
  timeout 30 xdotool type --delay "$E2E_TYPE_DELAY" -- "$1" || e2e_fail "typing timed out"
}

# Key chords in xdotool spelling: e2e_key ctrl+Home shift+Right
e2e_key() {
  timeout 10 xdotool key --delay 40 -- "$@" || e2e_fail "keys timed out: $*"
  sleep "$E2E_KEY_PAUSE"
}

# Ctrl+S, then waits until FILE was written: its time stamp is put far in
# the past first, so even a save of unchanged bytes shows.
e2e_save() {
  local file="$1" i
  touch -d '2001-01-01 00:00:00' "$file"
  local before
  before="$(stat -c %Y "$file")"
  e2e_key ctrl+s
  for i in $(seq 100); do
    [[ -e "$file" && "$(stat -c %Y "$file")" != "$before" ]] && return 0
    sleep 0.1
  done
  e2e_fail "Ctrl+S did not write $file within 10 s"
}

# Fails unless FILE holds exactly the bytes of EXPECTED (a file).
e2e_expect_bytes() {
  local file="$1" expected="$2"
  if ! cmp -s "$file" "$expected"; then
    echo "--- expected bytes ---" >&2
    od -A d -t x1z "$expected" | head -n 40 >&2
    echo "--- bytes of $file ---" >&2
    od -A d -t x1z "$file" | head -n 40 >&2
    cmp "$file" "$expected" >&2 || true
    e2e_fail "$(basename "$file") does not hold the expected bytes"
  fi
}

# The clipboard through xclip. xclip keeps serving what it put on the
# clipboard from the background until another client takes it over.
e2e_clip_set_text() {
  printf '%s' "$1" | timeout 5 xclip -selection clipboard -i >/dev/null 2>&1 ||
    e2e_fail "xclip could not set the clipboard"
  sleep "$E2E_KEY_PAUSE"
}

e2e_clip_set_file() {
  local type="$1" file="$2"
  timeout 5 xclip -selection clipboard -t "$type" -i "$file" </dev/null >/dev/null 2>&1 ||
    e2e_fail "xclip could not set the clipboard"
  sleep "$E2E_KEY_PAUSE"
}

# Prints the clipboard in TYPE (default text); empty when it holds none.
e2e_clip_get() {
  local type="${1:-UTF8_STRING}"
  timeout 5 xclip -selection clipboard -t "$type" -o 2>/dev/null || true
}

# Raw RGB bytes of a picture, so that two encodings of the same pixels compare.
e2e_pixels() { timeout 10 "$(e2e_im convert)" "$1" -depth 8 rgb:-; }

# Screenshot of the main window with everything on the screen above it
# (an open menu included).
e2e_screenshot() {
  local out="$1" geometry
  geometry="$(timeout 5 xdotool getwindowgeometry --shell "$E2E_WINDOW")"
  local X Y WIDTH HEIGHT
  eval "$(grep -E '^(X|Y|WIDTH|HEIGHT)=' <<<"$geometry")"
  timeout 20 "$(e2e_im import)" -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage -strip \
    "$out" || e2e_fail "screenshot failed"
}
