#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the hicolor PNG icons from zwierlijn.svg (needs librsvg2-bin); the PNGs are
# kept in the repository so that a build needs neither.
set -euo pipefail
cd "$(dirname "$0")"
for s in 16 24 32 48 64 128 256; do
  rsvg-convert -w $s -h $s zwierlijn.svg -o zwierlijn-$s.png
done
