# Playing turns by clicking on the board, each checked against the pixels of
# the board before and after: sideways, fall, turn and drop. Sourced after
# lib.sh and look.sh. Every turn keeps the new screen as shot LAST.

# answer_file_dialog TITLE [NAME]: in the open file dialog TITLE, accepts NAME,
# or the name it offers when NAME is empty.
answer_file_dialog() {
  local dialog
  dialog=$(wait_window "^$1\$") || fail "no $1 dialog"
  xdotool windowfocus "$dialog"
  # The dialog maps before its name field is filled and focused; on a loaded
  # machine keys sent too soon go nowhere.
  sleep 1.5
  if [ -n "${2:-}" ]; then
    xdotool key ctrl+a
    xdotool type --delay 30 "$2"
  fi
  xdotool key Return
}

# file_stamp PATH: the file's inode, which every save changes, since a save
# puts a new file in the old one's place; empty while there is no file.
file_stamp() { stat -c %i "$1" 2>/dev/null || true; }

# written PATH [STAMP]: waits until PATH is a file with contents and, given the
# STAMP it had before, a new one. The game writes a saved game once the dialog
# has gone.
written() {
  for _ in $(seq 100); do
    [ -s "$1" ] && [ "$(file_stamp "$1")" != "${2:-}" ] && return 0
    sleep 0.1
  done
  return 1
}

# save_game PATH [overwrite]: Game > Save game into PATH through the dialog,
# and waits for the file.
save_game() {
  local before
  before=$(file_stamp "$1")
  menu 0 1
  answer_file_dialog "Save game" "$1"
  if [ "${2:-}" = overwrite ]; then
    # The dialog asks before replacing the file; its default answer is No.
    for _ in $(seq 100); do
      [ "$(xdotool search --onlyvisible --name '^Save game$' 2>/dev/null | wc -l)" -ge 2 ] && break
      sleep 0.1
    done
    [ "$(xdotool search --onlyvisible --name '^Save game$' | wc -l)" -ge 2 ] || fail "no question before overwriting $1"
    shot game-overwrite-question
    xdotool key alt+y
  fi
  wait_gone "^Save game$" || fail "the Save game dialog stays open"
  written "$1" "$before" || fail "the save did not write $1: $(ls -A "$(dirname "$1")" | tr '\n' ' ')"
}

# load_game PATH: Game > Load Game from PATH through the dialog.
load_game() {
  menu 0 2
  answer_file_dialog "Load Game" "$1"
  wait_gone "^Load Game$" || fail "the Load Game dialog stays open"
}

# letter SHOT C R: what board cell (C, R) shows (see board in look.sh).
letter() { board "$1" | sed -n "${3}p" | cut -c "$2"; }

# blocks SHOT: the fixed blocks, "C R" a line.
blocks() { cells "$1" '#' | sort -n -k2 -k1; }

# turned SHOT: the outlined cells of the turned figure, "C R" a line.
turned() { board "$1" | awk '/^turned/ { print $2, $3 }' | sort -n -k2 -k1; }

# turned_colour SHOT: white when the figure can turn where it stands, else red.
turned_colour() { board "$1" | awk '/^turned/ { print $4; exit }'; }

# figure_number SHOT WHAT: a number of the notes panel.
notes() {
  case $2 in
    left) number "$1" 360 237 ;;
    lines) number "$1" 330 267 ;;
    speed) number "$1" 350 327 ;;
    level) number "$1" 335 357 ;;
    score) number "$1" 340 387 ;;
  esac
}

# click_cell C R [PX PY]: a click on board cell (C, R), PX PY physical pixels
# right of and below its top-left physical pixel (its middle by default).
click_cell() {
  local px=${3:-$((10 * SCALE))} py=${4:-$((10 * SCALE))}
  click_physical $((SCALE * $(cell_x "$1") + px)) $((SCALE * $(cell_y "$2") + py))
}

# side_target SHOT K: the cell whose click moves the figure K columns (right
# when K > 0): K cells beyond the figure's outermost cell in its top row.
side_target() {
  figure "$1" | awk -v k="$2" '
    NR == 1 { top = $2; low = $1; high = $1 }
    $2 == top { if ($1 < low) low = $1; if ($1 > high) high = $1 }
    END { print (k > 0 ? high + k : low + k), top }'
}

# side_offsets SHOT: 0 and every column offset that a green mark offers now.
side_offsets() {
  board "$1" | awk '
    /^turned/ { next }
    { rows = NR; width = length($0); for (c = 1; c <= width; c++) cell[c, NR] = substr($0, c, 1) }
    END {
      for (r = 1; r <= rows && !top; r++) for (c = 1; c <= width; c++) if (cell[c, r] ~ /[FCX]/) { top = r; if (!low) low = c; high = c }
      out = "0"
      for (k = 1; high + k <= width; k++) if (cell[high + k, top] ~ /[gG]/) out = out " " k
      for (k = 1; low - k >= 1; k++) if (cell[low - k, top] ~ /[gG]/) out = out " -" k
      print out
    }'
}

# landed BEFORE AFTER CELLS: the move of shot BEFORE ended the figure's fall
# (a high stack leaves no room for the closing step down): the figure stays
# on CELLS as blocks, or full rows went. LANDED tells the caller.
LANDED=
landed() {
  local seen=cat
  [ -z "$(figure "$2")" ] && seen=outside_banner
  if [ "$(notes "$2" lines)" = "$(notes "$1" lines)" ]; then
    [ "$(blocks "$2" | $seen)" = "$( (blocks "$1"; echo "$3") | sort -n -k2 -k1 | $seen)" ] || return 1
  else
    [ "$(notes "$2" lines)" -gt "$(notes "$1" lines)" ] || return 1
  fi
  echo "  the figure landed at once (shots $1, $2)"
  LANDED=1
}

# sideways NAME K [PX PY]: moves the figure K columns (one green click); the
# turn ends with one step down.
sideways() {
  local before=$LAST target shown want
  target=$(side_target "$before" "$2")
  shown=$(letter "$before" $target)
  # Step K + 1 of the walk: odd steps in the lighter green.
  if [ $(( ($2 < 0 ? -$2 : $2) % 2 )) -eq 0 ]; then want=G; else want=g; fi
  [ "$shown" = "$want" ] || fail "sideways $2: cell $target shows '$shown', not '$want' (shot $before)"
  click_cell $target "${3:-}" "${4:-}"
  grab_changed "$1" "$before"
  LAST=$1
  [ "$(figure "$1")" = "$(figure "$before" | shifted "$2" 1)" ] ||
    landed "$before" "$1" "$(figure "$before" | shifted "$2" 0)" ||
    fail "sideways $2 did not move the figure $2 columns and one row down (shots $before, $1)"
}

# fall_target SHOT J: the cell J rows below the lowest figure cell in the
# figure's first column.
fall_target() {
  figure "$1" | awk -v j="$2" 'NR == 1 || $1 < col { col = $1 } { c[NR] = $1; r[NR] = $2 }
    END { low = 0; for (i in c) if (c[i] == col && r[i] > low) low = r[i]; print col, low + j }'
}

# fall NAME J [PX PY]: lets the figure fall J rows (one red click).
fall() {
  local before=$LAST target shown want
  target=$(fall_target "$before" "$2")
  shown=$(letter "$before" $target)
  if [ $(($2 % 2)) -eq 0 ]; then want=R; else want=r; fi
  [ "$shown" = "$want" ] || fail "fall $2: cell $target shows '$shown', not '$want' (shot $before)"
  click_cell $target "${3:-}" "${4:-}"
  grab_changed "$1" "$before"
  LAST=$1
  [ "$(figure "$1")" = "$(figure "$before" | shifted 0 "$2")" ] ||
    fail "fall $2 did not move the figure $2 rows down (shots $before, $1)"
}

# turn NAME [PX PY]: turns the figure (a click on its centre) and checks that
# it now stands where the white outline was, one row lower.
turn() {
  local before=$LAST centre
  centre=$(cells "$before" C)
  [ -n "$centre" ] || fail "the figure shows no turning centre (shot $before)"
  [ "$(turned_colour "$before")" = white ] || fail "the turned outline is not white while the figure can turn"
  click_cell $centre "${2:-}" "${3:-}"
  grab_changed "$1" "$before"
  LAST=$1
  [ "$(figure "$1")" = "$(turned "$before" | shifted 0 1)" ] ||
    landed "$before" "$1" "$(turned "$before")" ||
    fail "the turn did not put the figure on its outline one row lower (shots $before, $1)"
}

# drop_distance SHOT: how far the figure falls: the red marks below the
# lowest figure cell of each of its columns, the fewest of them.
drop_distance() {
  board "$1" | awk '
    /^turned/ { next }
    { rows = NR; for (c = 1; c <= length($0); c++) cell[c, NR] = substr($0, c, 1) }
    END {
      best = -1
      for (c = 1; c < 20; c++) {
        low = 0
        for (r = 1; r <= rows; r++) if (cell[c, r] ~ /[FCX]/) low = r
        if (!low) continue
        d = 0
        while (low + d + 1 <= rows && cell[c, low + d + 1] ~ /[rR78]/) d++
        if (best < 0 || d < best) best = d
      }
      print best
    }'
}

# outside_banner: the cells read on stdin that the game-over banner leaves in sight.
outside_banner() {
  local size
  size=$(identify -format '%w %h' "$SOURCE/media/gameover.bmp")
  awk -v left="$(board_left)" -v top="$(board_top)" -v w="${size% *}" -v h="${size#* }" '{
    x = left + 20 * ($1 - 1); y = top + 20 * ($2 - 1)
    if (x + 20 <= 134 || x >= 134 + w || y + 20 <= 150 || y >= 150 + h) print }'
}

# drop NAME [PX PY]: drops the figure (a click on one of its cells other than
# the centre); it lands where the red marks end, or removes full rows.
drop() {
  local before=$LAST target d lines_before lines_after
  target=$(cells "$before" F | head -n1)
  [ -n "$target" ] || fail "no figure cell to drop by (shot $before)"
  d=$(drop_distance "$before")
  lines_before=$(notes "$before" lines)
  click_cell $target "${2:-}" "${3:-}"
  grab_changed "$1" "$before"
  LAST=$1
  lines_after=$(notes "$1" lines)
  if [ "$lines_after" = "$lines_before" ]; then
    # After the last figure the game-over banner hides part of the board.
    local seen=cat
    [ -z "$(figure "$1")" ] && seen=outside_banner
    [ "$(blocks "$1" | $seen)" = "$( (blocks "$before"; figure "$before" | shifted 0 "$d") | sort -n -k2 -k1 | $seen)" ] ||
      fail "the dropped figure did not land $d rows lower (shots $before, $1)"
  else
    [ "$lines_after" -gt "$lines_before" ] || fail "rows went from $lines_before to $lines_after"
    echo "  rows removed: $lines_before -> $lines_after, score $(notes "$1" score)"
  fi
}

# plan SHOT SHAPE OFFSETS: the best of the given column offsets for a figure of
# the cells SHAPE ("C R" lines) dropped on the blocks of SHOT: "offset value".
# The value favours removed rows and penalises height, holes and bumps.
plan() {
  { board "$1" | grep -v '^turned'; echo "shape"; echo "$2"; } | awk -v offsets="$3" -v cols="$BOARD_COLUMNS" -v rows="$BOARD_ROWS" '
    /^shape$/ { inshape = 1; next }
    !inshape { for (c = 1; c <= cols; c++) full[c, NR] = substr($0, c, 1) == "#"; next }
    NF == 2 { n++; sc[n] = $1; sr[n] = $2 }
    function free(c, r) { return c >= 1 && c <= cols && r <= rows && (r < 1 || !full[c, r]) }
    END {
      best = ""; split(offsets, ks, " ")
      for (i in ks) {
        k = ks[i] + 0; ok = 1
        for (j = 1; j <= n; j++) if (!free(sc[j] + k, sr[j])) ok = 0
        if (!ok) continue
        d = 0
        while (1) { fits = 1; for (j = 1; j <= n; j++) if (!free(sc[j] + k, sr[j] + d + 1)) fits = 0; if (!fits) break; d++ }
        delete b; for (key in full) b[key] = full[key]
        for (j = 1; j <= n; j++) b[sc[j] + k, sr[j] + d] = 1
        cleared = 0
        for (r = 1; r <= rows; r++) { f = 1; for (c = 1; c <= cols; c++) if (!b[c, r]) f = 0; if (f) { cleared++; gone[r] = 1 } else gone[r] = 0 }
        agg = 0; holes = 0; bump = 0; prev = -1
        for (c = 1; c <= cols; c++) {
          h = 0; seen = 0; depth = 0
          for (r = 1; r <= rows; r++) {
            if (gone[r]) continue
            depth++
            if (b[c, r]) { if (!seen) { seen = 1; h = rows - cleared - depth + 1 } } else if (seen) holes++
          }
          agg += h; if (prev >= 0) bump += (h > prev ? h - prev : prev - h); prev = h
        }
        value = 0.76 * cleared - 0.51 * agg - 0.36 * holes - 0.18 * bump
        if (best == "" || value > bestvalue) { best = k; bestvalue = value }
      }
      if (best != "") printf "%d %.2f\n", best, bestvalue
    }'
}

# play_figure PREFIX: plays the falling figure to a good place: a turn when
# the turned figure fits better, one sideways move, then a drop.
play_figure() {
  local prefix=$1 all="-9 -8 -7 -6 -5 -4 -3 -2 -1 0 1 2 3 4 5 6 7 8 9" now turned_plan offsets k turns
  LANDED=
  # Turns while the turned figure would fit better, three at most.
  for turns in 1 2 3; do
    [ -n "$(cells "$LAST" C)" ] || break
    now=$(plan "$LAST" "$(figure "$LAST")" "$all")
    turned_plan=$(plan "$LAST" "$(turned "$LAST")" "$all")
    [ -n "$turned_plan" ] || break
    awk -v a="${now#* }" -v b="${turned_plan#* }" 'BEGIN { exit !(a == "" || b > a + 0) }' || break
    turn "$prefix-turn$turns"
    [ -z "$LANDED" ] || return 0
  done
  # The offsets the green marks offer now.
  offsets=$(side_offsets "$LAST")
  k=$(plan "$LAST" "$(figure "$LAST")" "$offsets")
  k=${k%% *}
  if [ -n "$k" ] && [ "$k" -ne 0 ]; then
    sideways "$prefix-side" "$k"
    [ -z "$LANDED" ] || return 0
  fi
  drop "$prefix-drop"
}

# decline_name SCORE: a game left with points makes the best games of its
# kind, empty in the test's fresh folder, and asks for a name once it is left;
# Escape keeps it out of the table. A game without a point asks nothing.
decline_name() {
  [ -n "$1" ] && [ "$1" -gt 0 ] || return 0
  local dialog
  dialog=$(wait_window "^New best game\$" "$GAME_PID") || fail "a game left with $1 points asked for no name"
  xdotool windowfocus "$dialog"
  # As in the file dialogs: keys sent before the field has them go nowhere.
  sleep 1.5
  xdotool key Escape
  wait_gone "^New best game\$" || fail "the name dialog stays open after Escape"
}

# with_score SAVED SCORE: a copy of saved game SAVED with SCORE points (the
# sixth word raised in the file), as "$WORK/play/scoreSCORE.sav", so that no
# bot has to earn them.
with_score() {
  cp "$1" "$WORK/play/score$2.sav"
  printf "$(printf '\\x%02x\\x%02x\\x%02x\\x%02x' $(($2 & 255)) $(($2 >> 8 & 255)) 0 0)" |
    dd of="$WORK/play/score$2.sav" bs=1 seek=24 conv=notrunc status=none
  [ "$(words "$WORK/play/score$2.sav" | cut -d' ' -f7)" = "$2" ] || fail "the score was not written into the saved game"
}
