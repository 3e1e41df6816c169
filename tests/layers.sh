#!/usr/bin/env bash
# Every include of the game's own headers points down the layers, as
# docs/ARCHITECTURE.md draws them; the engine includes no Qt at all. Prints
# each include that breaks the map and fails if there is any.
set -euo pipefail
root=${1:-$(dirname "$0")/..}
cd "$root"

declare -A allowed=(
  [files]="files"
  [engine]="engine files"
  [solver]="solver engine files"
  [session]="session solver engine files"
  [screen]="screen session solver engine files"
  [menu]="menu screen session solver engine files"
  [gamescreen]="gamescreen screen session solver engine files"
  [window]="window menu gamescreen screen session solver engine files"
)

# Which layer holds a header of the game's own, by file name.
declare -A home=()
for layer in "${!allowed[@]}"; do
  for header in "$layer"/*.h; do
    [ -e "$header" ] && home[$(basename "$header")]=$layer
  done
done

broken=0
for layer in "${!allowed[@]}"; do
  for file in "$layer"/*.h "$layer"/*.cpp; do
    [ -e "$file" ] || continue
    while IFS= read -r name; do
      target=${home[$name]:-}
      [ -n "$target" ] || continue
      if [[ " ${allowed[$layer]} " != *" $target "* ]]; then
        echo "$file includes $name from $target/, a layer above or beside it"
        broken=1
      fi
    done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
    if { [ "$layer" = files ] || [ "$layer" = engine ] || [ "$layer" = solver ] || [ "$layer" = session ]; } && grep -Eq '^[[:space:]]*#[[:space:]]*include[[:space:]]*<Q' "$file"; then
      echo "$file includes Qt; files, the engine, the solver and the session use the standard library only"
      broken=1
    fi
  done
done
exit $broken
