# The best games' file of the game started by lib.sh, read for the first
# start's kind of game. Sourced after lib.sh.
BEST="$WORK/play/bestgames.txt"
CATEGORY="10x20 speed 8 level 0 limited 10 skill 0 change 0 invisible 0"
# stats: the statistics line of that kind of game.
stats() { awk -F'\t' -v c="$CATEGORY" '$1 == "stats" && $2 == c { print $3 }' "$BEST"; }
# game_lines [marked]: "score name" of each of its game lines, in the file's
# order (rank order); with "marked", "score taken-back name".
game_lines() {
  awk -F'\t' -v c="$CATEGORY" -v marked="${1:-}" \
    '$1 == "game" && $2 == c { split($3, n, " "); if (marked != "") print n[1], n[5], $4; else print n[1], $4 }' "$BEST"
}
