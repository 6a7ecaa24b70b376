#!/usr/bin/env bash
# A team's build saved by the whole program as another user, for real: setpriv runs
# formsession under that user's ids and groups (by number), and the build's owner, group,
# rights and bytes are looked at afterwards. A member of the build's group saving their own
# build keeps its group; another user's build is refused with its message and kept as it
# was; root keeps the owner and group of whatever it saves.
# Usage: seconduser.sh path/to/formsession. Exits 77 (skipped) unless root, which alone
# may become other users.
set -euo pipefail
if [ "$(id -u)" != 0 ] || ! command -v setpriv >/dev/null; then
  echo "skipped: becoming other users needs root and setpriv"
  exit 77
fi
# A folder every user may write, the program in it: the checkout may be root's alone.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
chmod 0777 "$scratch"
cp "$1" "$scratch/formsession"
chmod 0755 "$scratch/formsession"
program=$scratch/formsession
mkdir -m 0777 "$scratch/builds"
cd "$scratch/builds"
failed=0

oldbuild=$'Engine Compression Calculator build, format 1\nbore = 3.875\n'
script=$'menu open\nfile team.ccbuild\nclick 206\nmenu save\nkey escape\nanswer no\n'

# One case: the build's owner:group and rights, the saver (root, or user:group:groups),
# and what is expected of the save.
check() {
  local name=$1 owner=$2 mode=$3 saver=$4 expected=$5
  printf '%s' "$oldbuild" >team.ccbuild
  chown "$owner" team.ccbuild
  chmod "$mode" team.ccbuild
  local output
  if [ "$saver" = root ]; then
    output=$("$program" <<<"$script")
  else
    IFS=: read -r user group groups <<<"$saver"
    output=$(setpriv --reuid="$user" --regid="$group" --groups="$groups" "$program" <<<"$script")
  fi
  local after
  after=$(stat -c '%u:%g %a' team.ccbuild)
  local left
  left=$(ls -A | tr '\n' ' ')
  local saved=no
  grep -q '^bore = 4.125$' team.ccbuild && saved=yes
  local problem=""
  [ "$after" = "$owner ${mode#0}" ] || problem="owner and rights became $after"
  [ "$left" = "team.ccbuild " ] || problem="$problem; the folder holds $left"
  if [ "$expected" = saved ]; then
    [ "$saved" = yes ] || problem="$problem; the build was not saved: $output"
  else
    [ "$saved" = no ] || problem="$problem; the build was replaced"
    grep -qxF "$expected" <<<"$output" || problem="$problem; no message \"$expected\": $output"
  fi
  if [ -n "$problem" ]; then
    echo "$name: ${problem#; }"
    failed=1
  else
    echo "$name: as expected"
  fi
}

check memberkeepsthegroup 1001:2000 0660 1001:1001:2000 saved
check anotherusersbuild 1002:2000 0660 1001:1001:2000 \
  "could not save team.ccbuild: the file belongs to another user or group, and a save would take it from them"
check rootkeepstheowner 1002:2000 0660 root saved
check readonlyforroot 1002:2000 0444 root "could not save team.ccbuild: the file is read-only"
exit $failed
