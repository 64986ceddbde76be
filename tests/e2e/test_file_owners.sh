#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Saving keeps what a file is: both names of a hard-linked file hold the new
# text, a group-shared file saved by a member of its group keeps its owner,
# group and ACL, and a writable file in a folder the user cannot write in
# saves. The last two run the program as an ordinary user.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_require setfacl getfacl setpriv stat

doc="$E2E_TMP/page.html"
expected="$E2E_TMP/expected"

# Two names, one file.
printf 'old' >"$doc"
ln "$doc" "$E2E_TMP/other.html"
e2e_start_app "$doc"
e2e_type 'new '
e2e_save "$doc"
printf 'new old' >"$expected"
e2e_expect_bytes "$E2E_TMP/other.html" "$expected"
[[ $(stat -c %i "$doc") == $(stat -c %i "$E2E_TMP/other.html") ]] || e2e_fail "the hard link was broken"
e2e_stop_app

[[ $(id -u) -eq 0 ]] || { e2e_log "SKIP: the owner scenarios need root to make the users' files"; exit 0; }

# The program and its add-ins where the ordinary user can reach them.
owner=4601 member=4602 group=4610
shared="$E2E_TMP/shared"
mkdir -p "$E2E_TMP/bin" "$shared"
cp "$E2E_PROGRAM" "$E2E_TMP/bin/"
[[ -d "$(dirname "$E2E_PROGRAM")/adds" ]] && cp -r "$(dirname "$E2E_PROGRAM")/adds" "$E2E_TMP/bin/"
chmod 755 "$E2E_TMP" "$E2E_TMP/bin"
home="$E2E_TMP/home"
mkdir -p "$home/runtime"
chown -R "$member:$group" "$home"
chmod 700 "$home/runtime"

# Starts the program as the group member, with the arguments given.
launch_as_member() {
  (cd "$shared" && exec setpriv --reuid="$member" --regid="$group" --groups="$group" \
    env HOME="$home" XDG_RUNTIME_DIR="$home/runtime" XDG_STATE_HOME="$home/state" QT_QPA_PLATFORM=xcb \
    "$E2E_TMP/bin/$(basename "$E2E_PROGRAM")" "$@") </dev/null >"$E2E_TMP/app.log" 2>&1 &
  E2E_APP_PID=$!
  e2e_wait_main_window
}

# A group-shared file of another owner, with an ACL for a third user.
file="$shared/group.html"
printf 'shared' >"$file"
chown "$owner:$group" "$shared" "$file"
chmod 2775 "$shared"
chmod 664 "$file"
setfacl -m u:4603:rw "$file" || e2e_fail "setfacl failed (the file system takes no ACLs?)"
acl_before="$(getfacl -cp "$file")"
launch_as_member "$file"
e2e_type 'ours '
e2e_save "$file"
printf 'ours shared' >"$expected"
e2e_expect_bytes "$file" "$expected"
[[ "$(stat -c %u:%g "$file")" == "$owner:$group" ]] || e2e_fail "owner and group became $(stat -c %u:%g "$file")"
[[ "$(getfacl -cp "$file")" == "$acl_before" ]] || e2e_fail "the ACL changed: $(getfacl -cp "$file")"
e2e_stop_app

# A writable file in a folder the user cannot write in.
locked="$E2E_TMP/locked"
mkdir -p "$locked"
printf 'locked' >"$locked/page.html"
chown "$member:$group" "$locked/page.html"
chmod 555 "$locked"
(cd "$locked" && exec setpriv --reuid="$member" --regid="$group" --groups="$group" \
  env HOME="$home" XDG_RUNTIME_DIR="$home/runtime" XDG_STATE_HOME="$home/state" QT_QPA_PLATFORM=xcb \
  "$E2E_TMP/bin/$(basename "$E2E_PROGRAM")" "$locked/page.html") </dev/null >"$E2E_TMP/app.log" 2>&1 &
E2E_APP_PID=$!
e2e_wait_main_window
e2e_type 'still '
e2e_save "$locked/page.html"
printf 'still locked' >"$expected"
e2e_expect_bytes "$locked/page.html" "$expected"
[[ -z "$(ls -A "$home/state/veltrane/recovery" 2>/dev/null | grep -v '\.lock$' || true)" ]] ||
  e2e_fail "the copy of the old bytes stayed: $(ls -A "$home/state/veltrane/recovery")"
e2e_stop_app
chmod 755 "$locked"
