#!/usr/bin/env bash
# Installs the Debian packages a task needs, only those that are missing.
# Usage: tools/deps.sh build|test|windows ...
set -euo pipefail

packages_for() {
  case "$1" in
    build) echo "cmake ninja-build g++ qt6-base-dev" ;;
    test) echo "cmake ninja-build g++ qt6-base-dev libgtest-dev libgmock-dev" ;;
    *) echo "tools/deps.sh: unknown set '$1'" >&2; exit 2 ;;
  esac
}

want=()
for set in "$@"; do
  for pkg in $(packages_for "$set"); do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      want+=("$pkg")
    fi
  done
done
[ ${#want[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${want[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${want[@]}"
