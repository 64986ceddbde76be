#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A file whose name is not valid UTF-8 (ISO-8859-2 bytes), named on the
# command line, opens and saves under the same bytes.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

doc="$E2E_TMP/$(printf 'plik \xb1\xea\xb3.htm')"
printf 'abc' >"$doc"
e2e_start_app "$doc"
e2e_key ctrl+End
e2e_type 'def'
e2e_save "$doc"
printf 'abcdef' >"$E2E_TMP/expected"
e2e_expect_bytes "$doc" "$E2E_TMP/expected"
[[ $(find "$E2E_TMP" -maxdepth 1 -name 'plik*' | wc -l) -eq 1 ]] || e2e_fail "the save made a second name"
e2e_stop_app
