#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Completion at the caret on a page written in lower case: "<ta" and Tab
# write "<table", a space in the tag lists its attributes and Tab writes
# one with the caret between its quotes; "<ta" and Enter stay a line break,
# as without the list; Ctrl+J lists the entities after "&".
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

doc="$E2E_TMP/doc.html"
expected="$E2E_TMP/expected"
printf '<p>x</p>\r\n' >"$doc"
e2e_start_app "$doc"

e2e_key ctrl+End
e2e_type '<ta'
e2e_key Tab
e2e_type ' bo'
e2e_key Tab
e2e_type '1'
e2e_save "$doc"
printf '<p>x</p>\r\n<table border="1"' >"$expected"
e2e_expect_bytes "$doc" "$expected"

e2e_key End Return
e2e_type '<ta'
e2e_key Return
e2e_type 'y'
e2e_save "$doc"
printf '<p>x</p>\r\n<table border="1"\r\n<ta\r\ny' >"$expected"
e2e_expect_bytes "$doc" "$expected"

# The tag left open above ends first: an entity goes in the text.
e2e_type '> &'
e2e_key ctrl+j
e2e_type 'eur'
e2e_key Tab
e2e_save "$doc"
printf '<p>x</p>\r\n<table border="1"\r\n<ta\r\ny> &euro;' >"$expected"
e2e_expect_bytes "$doc" "$expected"
