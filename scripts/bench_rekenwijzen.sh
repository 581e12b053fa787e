#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The fast pictures of two builds side by side, on the same machine, one after the other: the x87
# unit's and the software format's. Prints each picture's wall-clock time in both and the ratio
# (software / x87), and their median. Usage: scripts/bench_rekenwijzen.sh BENCH_X87 BENCH_SOFTWARE
set -euo pipefail
x87=$1
zacht=$2
filter=${ZW_BENCH_FILTER:-'^(first-picture|map|preview)/snel/'}
map=$(mktemp -d)
trap 'rm -rf "$map"' EXIT
"$x87" --benchmark_filter="$filter" --benchmark_out="$map/x87.csv" --benchmark_out_format=csv >/dev/null 2>&1
"$zacht" --benchmark_filter="$filter" --benchmark_out="$map/zacht.csv" --benchmark_out_format=csv >/dev/null 2>&1
awk -F, '
  FNR == 1 { bestand++ }
  $1 ~ /^"/ && $3 ~ /^[0-9.e+]+$/ {
    naam = $1; gsub(/"/, "", naam); sub(/\/min_time.*/, "", naam)
    if (bestand == 1) { x87[naam] = $3; volgorde[++n] = naam } else zacht[naam] = $3
  }
  END {
    printf "%-44s %10s %12s %8s\n", "picture", "x87 (ms)", "software", "ratio"
    for (i = 1; i <= n; i++) {
      naam = volgorde[i]
      if (!(naam in zacht) || x87[naam] <= 0) continue
      r = zacht[naam] / x87[naam]
      printf "%-44s %10.1f %12.1f %7.1fx\n", naam, x87[naam], zacht[naam], r
      groep = naam; sub(/\/.*/, "", groep)
      verhouding[groep, ++aantal[groep]] = r
    }
    for (groep in aantal) {
      m = aantal[groep]
      for (i = 1; i <= m; i++) rij[i] = verhouding[groep, i]
      for (i = 2; i <= m; i++) for (j = i; j > 1 && rij[j - 1] > rij[j]; j--) { t = rij[j]; rij[j] = rij[j - 1]; rij[j - 1] = t }
      mediaan = m % 2 ? rij[(m + 1) / 2] : (rij[m / 2] + rij[m / 2 + 1]) / 2
      printf "%-44s %31.1fx\n", groep " (median of " m ")", mediaan
    }
  }' "$map/x87.csv" "$map/zacht.csv"
