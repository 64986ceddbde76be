# SPDX-License-Identifier: GPL-3.0-or-later
# Shared set-up of scripts/run, scripts/test, scripts/bench,
# scripts/screenshot, scripts/package and scripts/soak (sourced, not run):
# installs the Debian packages the build and the tests need, then
# configures and builds everything into build/.

VELTRANE_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
VELTRANE_BUILD="$VELTRANE_ROOT/build"
# Extra configure options; scripts/test turns warnings into errors.
VELTRANE_CMAKE_ARGS=("${VELTRANE_CMAKE_ARGS[@]}")

# The tools run in a UTF-8 locale that every Debian has, whatever the
# caller's (or none) is; the editor that scripts/run starts keeps the
# caller's.
veltrane_tool() { LC_ALL=C.UTF-8 LANG=C.UTF-8 "$@"; }

# Build: compiler, CMake, Ninja, Qt 6 Widgets with its Polish translation,
# GoogleTest, the validation library and Hunspell with the Polish
# dictionary (pkg-config finds the libraries). End-to-end tests: a virtual X server, xdotool to type, xmodmap
# to give the Polish letters keys, xclip for the clipboard, ImageMagick for
# screenshots, DejaVu for Polish letters, Chromium for the preview in the
# browser, setfacl for a group-shared file's ACL.
VELTRANE_PACKAGES=(
  g++ cmake ninja-build
  qt6-base-dev qt6-base-dev-tools qt6-translations-l10n libgl-dev
  libgtest-dev
  libtidy-dev libhunspell-dev hunspell-pl pkg-config
  xvfb xauth x11-xkb-utils x11-utils x11-xserver-utils xkb-data xdotool xclip imagemagick
  fonts-dejavu-core chromium
  acl
)

veltrane_missing_packages() {
  local p
  for p in "${VELTRANE_PACKAGES[@]}"; do
    if ! veltrane_tool dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      echo "$p"
    fi
  done
}

veltrane_install_packages() {
  local missing
  mapfile -t missing < <(veltrane_missing_packages)
  ((${#missing[@]} == 0)) && return 0
  if [[ $(id -u) -ne 0 ]]; then
    echo "Missing packages: ${missing[*]}" >&2
    echo "Install them as root (su -, or sudo where it is set up) with:" >&2
    echo "  apt-get update && apt-get install -y --no-install-recommends ${missing[*]}" >&2
    exit 1
  fi
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  veltrane_tool apt-get update -q </dev/null
  veltrane_tool apt-get install -y -q --no-install-recommends "${missing[@]}" </dev/null
}

# Builds the named targets, or everything when none is named.
veltrane_build() {
  local generator=() targets=()
  (($# > 0)) && targets=(--target "$@")
  # A fresh build folder gets Ninja; an existing one keeps its generator.
  [[ -f "$VELTRANE_BUILD/CMakeCache.txt" ]] || generator=(-G Ninja)
  veltrane_tool cmake -S "$VELTRANE_ROOT" -B "$VELTRANE_BUILD" "${generator[@]}" "${VELTRANE_CMAKE_ARGS[@]}"
  veltrane_tool cmake --build "$VELTRANE_BUILD" --parallel "$(nproc)" "${targets[@]}"
}

veltrane_setup() {
  veltrane_install_packages
  veltrane_build "$@"
}
