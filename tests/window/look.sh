# Looking at the game's screen: screenshots of the client area and what they
# show, read back from pixel colours (board cells, segment digits, switch
# frames). Sourced after lib.sh; every reading is in logical client pixels.

# grab NAME: the client area as $SHOTS/NAME.png (physical pixels) and as
# $WORK/NAME.hex, one text line per logical row, "rr gg bb " per pixel.
grab() {
  import -window root -crop "$((572 * SCALE))x$((410 * SCALE))+$CX+$CY" +repage "$SHOTS/$1.png"
  convert "$SHOTS/$1.png" -sample 572x410\! rgb:- | od -An -v -tx1 -w1716 >"$WORK/$1.hex"
  rm -f "$WORK/$1.board"
}

# grab_changed NAME BEFORE: grabs until the screen differs from shot BEFORE
# and two grabs in a row agree, so a repaint is seen whole. Fails after a minute.
grab_changed() {
  local previous=$2
  for _ in $(seq 120); do
    grab "$1"
    if ! cmp -s "$WORK/$1.hex" "$WORK/$previous.hex"; then
      cp "$WORK/$1.hex" "$WORK/$1.last"
      sleep 0.2
      grab "$1"
      cmp -s "$WORK/$1.hex" "$WORK/$1.last" && return 0
    fi
    sleep 0.3
  done
  fail "the screen did not change after shot $previous (now $1)"
}

# grab_settled NAME: for clicks that must change nothing, a grab once the
# game has surely had time to repaint (the same picture twice, 1.5 s apart).
grab_settled() {
  for _ in $(seq 20); do
    sleep 1.5
    grab "$1"
    cp "$WORK/$1.hex" "$WORK/$1.last"
    sleep 1.5
    grab "$1"
    cmp -s "$WORK/$1.hex" "$WORK/$1.last" && return 0
  done
  fail "the screen does not settle ($1)"
}

# same_shot A B: the two shots show the same client area.
same_shot() { cmp -s "$WORK/$1.hex" "$WORK/$2.hex"; }

# pixel NAME X Y: the colour rrggbb of one logical pixel.
pixel() {
  awk -v x="$2" -v y="$3" 'NR == y + 1 { s = substr($0, 9 * x + 2, 8); gsub(/ /, "", s); print s; exit }' "$WORK/$1.hex"
}

# region NAME X Y W H: the colours of a rectangle, one line per row, so that
# two shots can be compared in one place.
region() {
  awk -v x="$2" -v y="$3" -v w="$4" -v h="$5" 'NR > y && NR <= y + h { print substr($0, 9 * x + 2, 9 * w) }' "$WORK/$1.hex"
}

# same_region A B X Y W H: shots A and B agree in the rectangle.
same_region() { [ "$(region "$1" "$3" "$4" "$5" "$6")" = "$(region "$2" "$3" "$4" "$5" "$6")" ]; }

# number NAME X Y: the number painted with segment digits whose first digit's
# top-left corner is (X, Y); empty when no digit is there. A digit is read
# from the core pixel of each of its seven segments (lit #00C400).
number() {
  awk -v x0="$2" -v y0="$3" '
    function at(x, y,   s) { s = substr(row[y], 9 * x + 2, 8); gsub(/ /, "", s); return s }
    function lit(x, y) { return at(x, y) == "00c400" ? 1 : 0 }
    function segment(x, y,   s) { s = at(x, y); return s == "00c400" || s == "606060" }
    NR > y0 && NR <= y0 + 15 { row[NR - 1] = $0 }
    END {
      # segments: top, upper left, upper right, middle, lower left, lower right, bottom
      split("1110111 0010010 1011101 1011011 0111010 1101011 1101111 1010010 1111111 1111011", pattern, " ")
      for (d = 0; d < 10; d++) digit[pattern[d + 1]] = d
      out = ""
      for (k = 0; k < 7; k++) {
        x = x0 + 13 * k
        # A digit cell shows every segment, lit or dim, and black inside its loops.
        if (!segment(x + 5, y0 + 1) || !segment(x + 1, y0 + 4) || at(x + 5, y0 + 4) != "000000") break
        key = lit(x + 5, y0 + 1) lit(x + 1, y0 + 4) lit(x + 10, y0 + 4) lit(x + 5, y0 + 7) \
              lit(x + 1, y0 + 10) lit(x + 10, y0 + 10) lit(x + 5, y0 + 13)
        out = out ((key in digit) ? digit[key] : "?")
      }
      print out
    }' "$WORK/$1.hex"
}

# BOARD_COLUMNS, BOARD_ROWS: the playable size of the game on screen.
BOARD_COLUMNS=10
BOARD_ROWS=20
board_left() { echo $((8 + 20 * (10 - BOARD_COLUMNS) / 2)); }
board_top() { echo $((200 - 10 * BOARD_ROWS)); }

# cell_x C, cell_y R: the top-left pixel of board cell (C, R), counted from 1.
cell_x() { echo $(($(board_left) + 20 * ($1 - 1))); }
cell_y() { echo $(($(board_top) + 20 * ($1 - 1))); }

# board NAME: the board as text, one line per row, one letter per cell:
#   .  empty          #  fixed block       F  figure cell    C  figure centre that can turn
#   g G  sideways reach, even and odd step     r R  falling reach, even and odd step
#   7  left or fall (green upper left)    8  right or fall (green upper right)
#   X  figure on a block                  ?  anything else
# An outline of the turned figure is written after the board as lines
# "turned C R white|red".
board() {
  [ -f "$WORK/$1.board" ] || read_board "$1" >"$WORK/$1.board"
  cat "$WORK/$1.board"
}
read_board() {
  awk -v left="$(board_left)" -v top="$(board_top)" -v cols="$BOARD_COLUMNS" -v rows="$BOARD_ROWS" '
    function at(x, y,   s) { s = substr(row[y], 9 * x + 2, 8); gsub(/ /, "", s); return s }
    NR > top && NR <= top + 20 * rows { row[NR - 1] = $0 }
    END {
      for (r = 1; r <= rows; r++) {
        line = ""
        for (c = 1; c <= cols; c++) {
          x = left + 20 * (c - 1); y = top + 20 * (r - 1)
          m = at(x + 10, y + 10); a = at(x + 4, y + 4); b = at(x + 16, y + 16)
          u = at(x + 16, y + 4); v = at(x + 4, y + 16)
          t = "?"
          if (a == "008200" && b == "820000") t = "7"
          else if (u == "008200" && v == "820000") t = "8"
          else if (m == "006e00") t = "g"
          else if (m == "009600") t = "G"
          else if (m == "6e0000") t = "r"
          else if (m == "960000") t = "R"
          else if (m == "e6e600") t = "F"
          else if (m == "000064" && a == "d8d800") t = "C"
          else if (m == "d0b000") t = "#"
          else if (at(x + 2, y + 10) == "808080") t = "X"
          else if (m == "000000" && a == "000000") t = "."
          line = line t
          edge = at(x + 10, y)
          if (edge == "ffffff") turned = turned "turned " c " " r " white\n"
          else if (edge == "ff0000") turned = turned "turned " c " " r " red\n"
        }
        print line
      }
      printf "%s", turned
    }' "$WORK/$1.hex"
}

# cells NAME LETTERS: "C R" of every cell shown as one of LETTERS, one a line.
cells() {
  board "$1" | awk -v set="$2" '!/^turned/ { for (c = 1; c <= length($0); c++) if (index(set, substr($0, c, 1))) print c, NR }'
}

# figure NAME: the cells of the falling figure, "C R" a line, in board order.
figure() { cells "$1" FCX | sort -n -k2 -k1; }

# shifted DX DY: the cells read on stdin moved by (DX, DY), sorted alike.
shifted() { awk -v dx="$1" -v dy="$2" '{ print $1 + dx, $2 + dy }' | sort -n -k2 -k1; }

# The last shot taken by act; act compares against it.
LAST=

# act NAME X Y: clicks a client point and waits for the screen to change,
# keeping the new screen as shot NAME.
act() {
  click "$2" "$3"
  grab_changed "$1" "$LAST"
  LAST=$1
}

# act_none NAME X Y: clicks a client point that must change nothing.
act_none() {
  click "$2" "$3"
  grab_settled "$1"
  same_shot "$1" "$LAST" || fail "a click at ($2, $3) changed the screen (shots $LAST, $1)"
  LAST=$1
}

# expect_number NAME X Y VALUE WHAT
expect_number() {
  local shown
  shown=$(number "$1" "$2" "$3")
  [ "$shown" = "$4" ] || fail "$5 shows '$shown', not $4 (shot $1)"
}

# expect_pixel NAME X Y COLOUR WHAT
expect_pixel() {
  local shown
  shown=$(pixel "$1" "$2" "$3")
  [ "$shown" = "$4" ] || fail "$5: pixel ($2, $3) is #$shown, not #$4 (shot $1)"
}

# grab_when NAME WHAT TEST...: grabs until the command TEST, given the shot's
# name last, holds for it and two grabs in a row agree, and keeps the screen as
# shot NAME. Fails after a minute, saying that WHAT was not painted.
grab_when() {
  local name=$1 what=$2
  shift 2
  for _ in $(seq 120); do
    grab "$name"
    if "$@" "$name"; then
      cp "$WORK/$name.hex" "$WORK/$name.last"
      sleep 0.3
      grab "$name"
      cmp -s "$WORK/$name.hex" "$WORK/$name.last" && { LAST=$name; return 0; }
    fi
    sleep 0.5
  done
  fail "$what was not painted"
}

# menu_shown NAME: shot NAME shows the menu screen (the record's digits).
menu_shown() { [ -n "$(number "$1" 106 87)" ]; }

# grab_menu NAME: waits until the game shows its menu screen and keeps it as
# shot NAME.
grab_menu() { grab_when "$1" "the menu screen" menu_shown; }

# exit_game: Exit from the menu bar; waits for the program to end cleanly.
exit_game() {
  menu 2 0
  game_closes Exit
}
