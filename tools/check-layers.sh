#!/usr/bin/env bash
# Checks that every include follows the layers: a folder includes only its own
# headers and those of the folders below it, each named from the repository's
# root ("engine/GameObject.h"); only raylib.h is included by its bare name.
# A folder's tests may use every folder below it, however far down, and
# those folders' test support. Prints each include that breaks this and fails if any does.
set -euo pipefail
cd "$(dirname "$0")/.."

# What each folder may include, besides itself.
declare -A below=(
  [platform]=""
  [engine]="platform"
  [input]="platform"
  [storage]="platform input"
  [actors]="platform engine input storage"
  [level]="platform engine input storage actors"
  [frontend]="platform engine input storage level"
)
# The asset tests load the shipped files through the platform alone.
below[assets]="platform"

reach() {  # a folder and every folder below it, however far down
  local f; for f in $1 ${below[$1]}; do echo "$f"; [ "$f" = "$1" ] || reach "$f"; done
}

# The bindings' tests load the bindings as the game does, from the settings
# one layer up.
declare -A tests_also=([input]="storage")

allowed_folders() {  # the folders a file may include from
  local file=$1 layer rest
  case $file in
    main.cpp) echo "frontend"; return ;;
    tests/*) rest=${file#tests/}; layer=${rest%%/*}
             local f; for f in $(reach "$layer" | sort -u) ${tests_also[$layer]:-}; do echo "$f tests/$f"; done ;;
    *) layer=${file%%/*}; echo "$layer ${below[$layer]}" ;;
  esac
}

status=0
files=$(git ls-files main.cpp platform engine input storage actors level frontend tests \
  | grep -E '\.(h|cpp|c)$')
for file in $files; do
  folders=" $(allowed_folders "$file" | tr '\n' ' ') "
  here=$(dirname "$file")
  while IFS= read -r include; do
    [ -n "$include" ] || continue
    if [[ $include != */* ]]; then
      [[ $include == raylib.h || -e $here/$include ]] && continue
      echo "$file: \"$include\" is another folder's header: name it from the repository's root"
      status=1; continue
    fi
    folder=${include%/*}
    [[ $folders == *" $folder "* ]] && continue
    echo "$file: \"$include\" is not below this layer"
    status=1
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done
[ $status -eq 0 ] && echo "layers: every include follows the layers"
exit $status
