#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The build's include rule refuses every include that climbs with ".." and
# takes the rooted ones; it reads probe files in a temporary folder.
#   include_rule.sh PATH_TO_IncludeRule.cmake
set -euo pipefail
rule="${1:?usage: $0 PATH_TO_IncludeRule.cmake}"
dir="$(mktemp -d "${TMPDIR:-/tmp}/veltrane-include-rule.XXXXXX")"
trap 'rm -rf "$dir"' EXIT
status=0

# Runs the rule on one probe file holding LINE; EXPECT is pass or refuse.
probe() {
  local expect="$1" line="$2" got=pass
  printf '%s\n' '#include <QString>' "$line" 'int x;' >"$dir/Probe.cpp"
  printf '%s\n' "$dir/Probe.cpp" >"$dir/list.txt"
  cmake -DVELTRANE_SOURCE_LIST="$dir/list.txt" -P "$rule" >"$dir/out.txt" 2>&1 || got=refuse
  if [[ "$got" != "$expect" ]]; then
    echo "FAIL: expected the rule to $expect: $line" >&2
    cat "$dir/out.txt" >&2
    status=1
  fi
}

probe refuse '#include "../app/MainForm.h"'
probe refuse '#include "../../app/MainForm.h"'
probe refuse '  #  include "engine/../app/MainForm.h"'
probe refuse '#include <../app/MainForm.h>'
probe refuse '#include ".."'
probe pass '#include "engine/TextScan.h"'
probe pass '#include "forms/TableForm.h"'
probe refuse '#include "../forms/TableForm.h"'
probe pass '#include "app/MainForm.h" // not "../app/MainForm.h"'
probe pass '#include "support/..hidden.h"'
probe pass '// #include "../app/MainForm.h" was the old way'
exit "$status"
