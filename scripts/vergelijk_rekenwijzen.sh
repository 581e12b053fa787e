#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the renderer of two builds (the x87 unit's and the software format's) on the same commands
# and fails unless every picture, every text it writes and every exit code are the same, byte for
# byte (the pictures as PPM files: a PNG file also carries the time it was made).
# Usage: scripts/vergelijk_rekenwijzen.sh GRENSVELD_A GRENSVELD_B
set -uo pipefail
a=$(realpath "$1")
b=$(realpath "$2")
map=$(mktemp -d)
trap 'rm -rf "$map"' EXIT

# The presets, pictures zoomed near and far, c's whose orbits overflow or stay bounded, the map
# with and without an orbit, and a zoom path to the end of the precision.
diep=""
for _ in $(seq 1 27); do diep+="--zoom 300,225 "; done
opdrachten=(
  "--info -1.754878 0" "--info 0.36 0.1" "--info -1.25 0" "--info -1 0" "--info -0.75 0" "--info 0.25 0"
  "--info -0.122561 0.744862" "--info -0.8 0.1" "--info 0.25 0.25" "--info -0.318472 0.041257"
  "--info 0 0" "--info 0.285 0.01" "--info -2 2" "--info 2 -2" "--info 5 5" "--info 1E-300 -1E-300"
  "--info --zoom 450,100 --zoom 300,225 -0.122561 0.744862"
  "--info --zoom 100,100 --zoom 500,400 --zoom 300,225 --zoom 301,226 -0.7269 0.1889"
  "--info --zoom 1,1 --zoom 599,449 0.15 0.6"
  "--info --zoom 380,180 --zoom 280,300 --zoom 300,225 -0.7269 0.1889"
  "--info $diep -0.75 0.1"
  "--kaart --info"
  "--kaart --info --zoom 200,225"
  "--kaart --info --zoom 200,225 --zoom 450,100 --baan -0.122561,0.744862"
  "--kaart --baan -1,0"
  "--kaart --baan 0.25,0 --zoom 450,225 --zoom 300,100"
  "--kaart --info --zoom 150,225 --zoom 320,200 --baan -0.75,0.1"
)
fouten=0
n=0
for opdracht in "${opdrachten[@]}"; do
  n=$((n + 1))
  for kant in a b; do
    mkdir -p "$map/$kant"
    programma=${!kant}
    # shellcheck disable=SC2086 # the command's words are meant to be split
    (cd "$map/$kant" && "$programma" $opdracht "beeld$n.ppm" >"uit$n.txt" 2>"fout$n.txt"; echo "$?" >"code$n.txt")
  done
  for deel in "beeld$n.ppm" "uit$n.txt" "fout$n.txt" "code$n.txt"; do
    if [[ -e "$map/a/$deel" || -e "$map/b/$deel" ]] && ! cmp -s "$map/a/$deel" "$map/b/$deel"; then
      echo "verschil: grensveld $opdracht ($deel)" >&2
      fouten=$((fouten + 1))
    fi
  done
done
if ((fouten > 0)); then
  echo "$fouten verschillen tussen $a en $b" >&2
  exit 1
fi
echo "grensveld: $n opdrachten, elk bestand, elke tekst en elke afsluitcode gelijk in beide builds"
