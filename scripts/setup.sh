#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages listed in deps/debian-packages.txt (or in the list files given as
# arguments) that are not installed yet.
# Runs apt-get update once, and only when something is missing; uses sudo when not root.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
lists=("$@")
((${#lists[@]})) || lists=("$here/deps/debian-packages.txt")
missing=()
for list in "${lists[@]}"; do
  while read -r pkg _; do
    [[ -z "$pkg" || "$pkg" == \#* ]] && continue
    status=$(dpkg-query -W -f='${db:Status-Status}' "$pkg" 2>/dev/null || true)
    [[ "$status" == "installed" ]] || missing+=("$pkg")
  done < "$list"
done
if ((${#missing[@]} == 0)); then
  exit 0
fi
echo "Installing missing packages: ${missing[*]}"
sudo=""
if [[ $(id -u) -ne 0 ]]; then
  if command -v sudo >/dev/null; then sudo="sudo"; else
    echo "error: these packages are missing and sudo is not available: ${missing[*]}" >&2
    echo "Install them as root (apt-get install ${missing[*]}) and try again." >&2
    exit 1
  fi
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update
$sudo apt-get install -y --no-install-recommends "${missing[@]}"
