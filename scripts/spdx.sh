#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Puts the licence line "SPDX-License-Identifier: GPL-3.0-or-later", in the comment form of the
# file's type, at the top of every source file of the tree that lacks one.
#
#   scripts/spdx.sh [FOLDER]            add the line where it is missing (the tree by default)
#   scripts/spdx.sh --check [FOLDER]    only list the files without one; exit 1 if there are any
#
# The line goes first, except after a "#!" line, an XML declaration or a troff preprocessor line
# ('\"), which must stay first. A file that already names a licence in its first lines is left
# alone, so running the script again changes nothing. The files are those git knows (tracked or
# new, not ignored); outside a git work tree every file below FOLDER but .git and build folders.
# Only source types are touched: C++, CMake, make, shell, Python, desktop entries, XML layouts and
# manual pages. Texts and pictures that the program shows, and the AppStream metadata (CC0-1.0),
# are not source files here.
set -euo pipefail

licentie="SPDX-License-Identifier: GPL-3.0-or-later"
controle=0
if [[ ${1:-} == --check ]]; then
  controle=1
  shift
fi
if (($# > 1)) || [[ ${1:-} == -* ]]; then
  echo "Gebruik: scripts/spdx.sh [--check] [MAP]" >&2
  exit 2
fi
map=${1:-$(cd "$(dirname "$0")/.." && pwd)}
if [[ ! -d $map ]]; then
  echo "spdx.sh: '$map' is geen map" >&2
  exit 2
fi
map=$(cd "$map" && pwd)

# The comment line for a file, or nothing when the file is not a source file.
regel_voor() {
  case ${1##*/} in
    *.metainfo.xml) ;;
    *.cpp | *.cc | *.cxx | *.c | *.h | *.hpp) echo "// $licentie" ;;
    CMakeLists.txt | *.cmake | Makefile | *.mk | *.sh | *.bash | *.py | *.bash-completion | *.desktop)
      echo "# $licentie" ;;
    *.ui | *.qrc | *.xml) echo "<!-- $licentie -->" ;;
    *.[1-9]) echo ".\\\" $licentie" ;;
  esac
}

bestanden() {
  local top
  if top=$(git -C "$map" rev-parse --show-toplevel 2>/dev/null) && [[ $(cd "$top" && pwd) == "$map" ]]; then
    git -C "$map" ls-files -z --cached --others --exclude-standard
  else
    (cd "$map" && find . \( -name .git -o -name 'build*' \) -prune -o -type f -print0 | sed -z 's|^\./||')
  fi
}

ontbreekt=()
while IFS= read -r -d '' pad; do
  bestand=$map/$pad
  [[ -f $bestand && ! -L $bestand ]] || continue
  regel=$(regel_voor "$pad")
  [[ -n $regel ]] || continue
  # Already there: a licence line in the first three lines.
  if head -n 3 "$bestand" | grep -q 'SPDX-License-Identifier:'; then
    continue
  fi
  ontbreekt+=("$pad")
  ((controle)) && continue
  tijdelijk=$(mktemp "$bestand.spdx-XXXXXX")
  # The line reaches awk through the environment: -v would take its backslashes as escapes.
  SPDX_REGEL=$regel awk '
    BEGIN { regel = ENVIRON["SPDX_REGEL"] }
    NR == 1 && (/^#!/ || /^<\?xml/ || /^'"'"'\\"/) { print; print regel; next }
    NR == 1 { print regel }
    { print }
    END { if (NR == 0) print regel }
  ' "$bestand" >"$tijdelijk"
  # Written back into the same file, so that its permissions stay as they were.
  cat "$tijdelijk" >"$bestand"
  rm -f "$tijdelijk"
done < <(bestanden)

if ((controle)); then
  if ((${#ontbreekt[@]})); then
    echo "Zonder regel \"$licentie\" bovenaan (scripts/spdx.sh zet hem erin):" >&2
    printf '  %s\n' "${ontbreekt[@]}" >&2
    exit 1
  fi
elif ((${#ontbreekt[@]})); then
  echo "Licentieregel toegevoegd aan ${#ontbreekt[@]} bestanden."
fi
