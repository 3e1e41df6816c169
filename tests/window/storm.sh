#!/usr/bin/env bash
# A storm of player input: a long random but repeatable stream of X events
# (the seed is printed; STORM_SEED repeats a run) thrown at the real window:
# keys the game knows and keys it does not, with and without modifiers;
# clicks of every mouse button, double clicks and drags on the client area;
# clicks on the menu bar and into its menus; the Save and Load dialogs
# cancelled or answered with files that exist, are missing, are damaged or
# are no files at all; the About and web-page windows opened and closed; the
# window closed with and without a dialog open. Between bursts it checks that
# the program answers within a second with no sanitizer report, and from time
# to time that a game saved now loads back to the same bytes, that the record
# never goes down, that config.ini at exit is whole, that no temporary file
# is left and that the folder's other files keep their bytes.
#
# STORM_EVENTS sets the length (a few thousand by default, for every test run;
# a million is a soak for the notes, which ends with events per second and the
# peak memory of the game).
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/look.sh"
source "$(dirname "$0")/play.sh"

EVENTS=${STORM_EVENTS:-3000}
SEED=${STORM_SEED:-$(($(date +%s) % 32768))}
# How long the program may take to answer a ping, and how many pings in a
# row may go unanswered before it counts as hung: two busy cores shared with
# other jobs can hold a healthy program past one second now and then.
ANSWER_SECONDS=${STORM_ANSWER_SECONDS:-1}
ANSWER_TRIES=${STORM_ANSWER_TRIES:-3}
XCLIENT=(python3 "$(dirname "$0")/xclient.py")
echo "storm: seed $SEED, $EVENTS events (STORM_SEED=$SEED STORM_EVENTS=$EVENTS repeats this run)"
RANDOM=$SEED

PLAY=$WORK/play
LOGS=$WORK/logs
mkdir -p "$LOGS"

# pick N: R becomes a random number below N. Never called inside $(...), where
# the draw would be lost to a subshell and the stream would repeat itself.
R=0
pick() { R=$((RANDOM * 32768 + RANDOM)); R=$((R % $1)); }

SENT=0
STARTS=0
PEAK_KB=0
SLOW_ANSWERS=0
RECORD=0
ROUND_TRIPS=0

# ---------------------------------------------------------------- the folder

# Files the game must never change: a text file, a saved game and a damaged
# one that are only ever loaded, a named pipe and a folder with a file in it.
# The pipe and the folder are also offered as names to save under.
printf 'not the game'"'"'s\n' >"$PLAY/keep.txt"
printf '\x39\x30\x9f\x06\x0a\x00\x00\x00' >"$PLAY/damaged-load.sav"
mkfifo "$PLAY/pipe.sav"
mkdir "$PLAY/folder.sav"
printf 'inside\n' >"$PLAY/folder.sav/inside.txt"
PROTECTED=(keep.txt damaged-load.sav folder.sav/inside.txt)

# Files the storm answers the Save dialog with: one that exists and one that
# exists damaged (both replaced when the question is answered yes).
printf '\x39\x30\x9f\x06' >"$PLAY/damaged-save.sav"

checksums() { (cd "$PLAY" && md5sum "${PROTECTED[@]}"); }

# ---------------------------------------------------------------- checks

log_problems() { grep -E "ERROR: (Address|Leak)Sanitizer|runtime error:|SUMMARY: [A-Za-z]*Sanitizer" "$WORK/game.log" || true; }

check_log() {
  local found
  found=$(log_problems)
  [ -z "$found" ] || fail "sanitizer report after $SENT events (seed $SEED): $found"
}

# sample_memory: the game's peak resident size so far, kept as PEAK_KB.
sample_memory() {
  local kb
  kb=$(awk '/^VmHWM:/ { print $2 }' "/proc/$GAME_PID/status" 2>/dev/null || true)
  [ -n "$kb" ] && [ "$kb" -gt "$PEAK_KB" ] && PEAK_KB=$kb
  return 0
}

# alive: the game's own event loop answers a ping within ANSWER_SECONDS.
alive() {
  kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended after $SENT events (seed $SEED)"
  for ((try = 1; try <= ANSWER_TRIES; try++)); do
    "${XCLIENT[@]}" ping "$WIN" "$ANSWER_SECONDS" && return 0
    kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended after $SENT events (seed $SEED)"
    SLOW_ANSWERS=$((SLOW_ANSWERS + 1))
  done
  fail "the game did not answer $ANSWER_TRIES pings of ${ANSWER_SECONDS}s in a row after $SENT events (seed $SEED)"
}

# no_leftovers: no temporary file beside anything the game wrote.
no_leftovers() {
  local left
  left=$(find "$PLAY" -name '.*' -print)
  [ -z "$left" ] || fail "temporary files left after $SENT events (seed $SEED): $left"
}

SUMS=
untouched() {
  [ -n "$SUMS" ] || return 0
  if [ "$(checksums)" != "$SUMS" ]; then
    echo "--- the storm's last answers to dialogs:" >&2
    tail -n 12 "$LOGS/answers.log" >&2 || true
    fail "files the game must not write changed after $SENT events (seed $SEED): $(checksums | diff <(echo "$SUMS") - || true)"
  fi
  [ -p "$PLAY/pipe.sav" ] || fail "pipe.sav is no longer a named pipe"
  [ -d "$PLAY/folder.sav" ] || fail "folder.sav is no longer a folder"
}

# ---------------------------------------------------------------- other windows

# others: the visible named windows other than the main window, "ID NAME" a line.
others() {
  local id
  for id in $(xdotool search --onlyvisible --name '.' 2>/dev/null || true); do
    [ "$id" = "$WIN" ] && continue
    echo "$id $(xdotool getwindowname "$id" 2>/dev/null || true)"
  done
}

# answer_dialog ID TITLE: answers a file dialog at random: cancelled, or a
# name of a file that exists, is missing, is damaged, is a named pipe or a
# folder. The keys go to the dialog's name field.
answer_dialog() {
  local id=$1 title=$2 name
  xdotool windowfocus "$id" 2>/dev/null || return 0
  sleep 0.4
  pick 8
  if [ "$title" = "Save game" ]; then
    case $R in
      0 | 1) name= ;;
      2 | 3) name="new-$SENT.sav" ;;
      4) name="over.sav" ;;
      5) name="damaged-save.sav" ;;
      6) name="pipe.sav" ;;
      7) name="folder.sav" ;;
    esac
  else
    case $R in
      0 | 1) name= ;;
      2) name="load.sav" ;;
      3) name="missing.sav" ;;
      4) name="damaged-load.sav" ;;
      5) name="pipe.sav" ;;
      6) name="folder.sav" ;;
      7) name="over.sav" ;;
    esac
  fi
  echo "$SENT: $title: ${name:-cancelled}" >>"$LOGS/answers.log"
  if [ -z "$name" ]; then
    xdotool key Escape
  else
    # Alt+N puts the keys in the name field wherever the storm left them:
    # typed into the list of files, they would pick a file by its first
    # letters, and Return would answer with that file.
    xdotool key alt+n key ctrl+a type --delay 5 "$PLAY/$name"
    xdotool key Return
  fi
  SENT=$((SENT + 1))
}

# settle: answers or closes every window but the main one (file dialogs at
# random, the question before replacing a file yes or no, message boxes,
# menus), until only the main window is left.
settle() {
  local round id name seen dialogs question
  for round in $(seq 60); do
    seen=$(others)
    [ -z "$seen" ] && return 0
    dialogs=$(grep -c ' Save game$' <<<"$seen" || true)
    # The question before replacing a file is the newer of the two.
    question=$(grep ' Save game$' <<<"$seen" | sort -n | tail -n1 | cut -d' ' -f1 || true)
    while read -r id name; do
      case $name in
        "Settings reset") fail "the game found config.ini damaged at start $STARTS (seed $SEED)" ;;
        "Save game")
          if [ "$dialogs" -ge 2 ]; then
            # The question before replacing a file: yes or no.
            pick 2
            xdotool windowfocus "$question" 2>/dev/null || true
            echo "$SENT: replace: $([ "$R" -eq 0 ] && echo yes || echo no)" >>"$LOGS/answers.log"
            if [ "$R" -eq 0 ]; then xdotool key alt+y; else xdotool key Escape; fi
            break
          fi
          answer_dialog "$id" "$name" ;;
        "Load Game") answer_dialog "$id" "$name" ;;
        # read drops the title's closing space.
        "About Plenko" | file://* | http*) "${XCLIENT[@]}" close "$id" ;;
        *)
          # Message boxes and menus: Escape closes both.
          xdotool windowfocus "$id" 2>/dev/null || true
          xdotool key Escape ;;
      esac
    done <<<"$seen"
    sleep 0.3
  done
  shot storm-windows-stay
  fail "windows stay open after $SENT events: $(others | tr '\n' ';') (seed $SEED, screenshot storm-windows-stay)"
}

focus_main() {
  xdotool windowraise "$WIN" 2>/dev/null || true
  xdotool windowfocus "$WIN" 2>/dev/null || true
}

# ---------------------------------------------------------------- the game's life

start() {
  start_game
  client_origin
  STARTS=$((STARTS + 1))
  settle
}

# ended HOW: after the window was asked to close, the program ends by itself
# and cleanly, leaves a whole config.ini and a record no lower than before.
ended() {
  for _ in $(seq 600); do kill -0 "$GAME_PID" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$GAME_PID" 2>/dev/null && fail "$1 did not close the game (seed $SEED)"
  local status=0
  wait "$GAME_PID" || status=$?
  GAME_PID=
  cat "$WORK/game.log" >>"$LOGS/all.log"
  check_log
  [ "$status" -eq 0 ] || fail "the game ended with status $status after $1 (seed $SEED)"
  [ "$(stat -c %s "$PLAY/config.ini")" -eq 56 ] || fail "config.ini is $(stat -c %s "$PLAY/config.ini") bytes after $1"
  set -- $(words "$PLAY/config.ini")
  [ "$1" = 123456789 ] || fail "config.ini does not begin with its magic number: $*"
  [ "$3" -ge "$RECORD" ] || fail "the record score went down from $RECORD to $3 (seed $SEED)"
  RECORD=$3
  no_leftovers
  untouched
}

# close_game: one of the ways a window closes, then a fresh start.
close_game() {
  settle
  focus_main
  sample_memory
  pick 4
  case $R in
    0) xdotool key ctrl+q; ended "Ctrl+Q" ;;
    1) menu 2 0; ended "Exit" ;;
    2) "${XCLIENT[@]}" close "$WIN"; ended "the close button" ;;
    3)
      # While a modal dialog is open the window stays; it closes once the
      # dialog has gone.
      xdotool key ctrl+o
      local dialog
      dialog=$(wait_window "^(Load Game|Load error)$" "$GAME_PID") || fail "no Load dialog or message after Ctrl+O"
      "${XCLIENT[@]}" close "$WIN"
      sleep 0.5
      alive
      kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended while a dialog was open"
      "${XCLIENT[@]}" close "$dialog"
      wait_gone "^(Load Game|Load error)$" || fail "the dialog did not close"
      settle
      "${XCLIENT[@]}" close "$WIN"
      ended "the close button after a dialog"
      ;;
  esac
  SENT=$((SENT + 1))
  start
}

# round_trip: a new game saved, left, loaded and saved again: the two files
# are the same bytes.
round_trip() {
  settle
  focus_main
  menu 0 3
  settle
  focus_main
  xdotool mousemove $((CX + 10)) $((CY + 60))
  xdotool key Return
  sleep 0.5
  settle
  rm -f "$PLAY/trip-a.sav" "$PLAY/trip-b.sav"
  save_game "$PLAY/trip-a.sav"
  settle
  menu 0 3
  load_game "$PLAY/trip-a.sav"
  settle
  save_game "$PLAY/trip-b.sav"
  settle
  cmp -s "$PLAY/trip-a.sav" "$PLAY/trip-b.sav" || fail "a saved game loaded and saved again differs (seed $SEED)"
  ROUND_TRIPS=$((ROUND_TRIPS + 1))
  SENT=$((SENT + 8))
  no_leftovers
  untouched
}

# ---------------------------------------------------------------- the events

# Keys the game answers, and others, as xdotool names them. Backspace and
# Delete are left out: in a file dialog that a storm has opened they would
# walk out of the folder or delete what the storm must find again.
GAME_KEYS=(Left Right Up Down Home End Prior Next Return KP_Enter space Tab ISO_Left_Tab Escape minus plus
  equal underscore r h KP_Add KP_Subtract KP_Home KP_End KP_Left KP_Right KP_Up KP_Down KP_Prior KP_Next)
OTHER_KEYS=(a b c d e f g i j k l m n o p q s t u v w x y z 0 1 5 9 F2 F3 F5 F10 F12 Insert Pause Menu KP_5
  KP_Multiply comma period slash bracketleft semicolon apostrophe grave)
MODIFIERS=("" "" "" "" "" "" shift+ shift+ ctrl+ alt+ alt+ ctrl+shift+ super+ ctrl+alt+)

# burst N: N random events in one xdotool run. Shortcuts that open windows or
# end the program (Ctrl+S, Ctrl+O, Ctrl+Q, F1) are left to the actions
# between bursts, which answer what opens.
burst() {
  local n=$1 args=() k key x y
  for ((k = 0; k < n; k++)); do
    pick 100
    if [ "$R" -lt 55 ]; then
      pick 3
      if [ "$R" -lt 2 ]; then pick ${#GAME_KEYS[@]}; key=${GAME_KEYS[$R]}; else pick ${#OTHER_KEYS[@]}; key=${OTHER_KEYS[$R]}; fi
      pick ${#MODIFIERS[@]}
      key=${MODIFIERS[$R]}$key
      case $key in ctrl+s | ctrl+o | ctrl+q) key=${key#ctrl+} ;; esac
      args+=(key --delay 0 "$key")
    else
      pick 572; x=$((CX + R))
      pick 410; y=$((CY + R))
      args+=(mousemove "$x" "$y")
      pick 100
      local button
      if [ "$R" -lt 70 ]; then button=1; else pick 9; button=$((R + 1)); fi
      pick 10
      if [ "$R" -lt 6 ]; then
        args+=(click "$button")
      elif [ "$R" -lt 8 ]; then
        args+=(click --repeat 2 --delay 30 "$button")
      else
        pick 572; x=$((CX + R))
        pick 410; y=$((CY + R))
        args+=(mousedown "$button" mousemove "$x" "$y" mouseup "$button")
      fi
    fi
  done
  xdotool "${args[@]}" 2>/dev/null || true
  SENT=$((SENT + n))
}

# popup_now: the id of a shown menu, waiting a second at most.
popup_now() {
  local id
  for _ in $(seq 10); do
    for id in $(xdotool search --onlyvisible --class '' 2>/dev/null || true); do
      [ "$(xdotool getwindowname "$id" 2>/dev/null)" = Plenko ] && { echo "$id"; return 0; }
    done
    sleep 0.1
  done
  return 1
}

# clicked_exit WHAT: when the last click was on Exit, the game has ended as
# Exit ends it; it starts again. Fails for any other end.
clicked_exit() {
  sleep 0.5
  kill -0 "$GAME_PID" 2>/dev/null && return 0
  ended "$1"
  start
}

# menu_click: a click on a random point of the menu bar (Exit among its
# entries), then on a random point of the menu that opened (an entry, its
# edge, or outside it).
menu_click() {
  focus_main
  pick $((CX - WX + 150)); local x=$((WX + R))
  pick $((CY - WY)); local y=$((WY + R))
  xdotool mousemove "$x" "$y" click 1
  SENT=$((SENT + 1))
  local popup
  if ! popup=$(popup_now); then
    clicked_exit "a click on the menu bar"
    return 0
  fi
  local geometry px py pw ph
  geometry=$(xwininfo -id "$popup" 2>/dev/null | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}')
  read -r px py pw ph <<<"$geometry"
  [ -n "${ph:-}" ] || return 0
  pick $((pw + 20)); x=$((px - 10 + R))
  pick $((ph + 20)); y=$((py - 10 + R))
  xdotool mousemove "$x" "$y" click 1
  SENT=$((SENT + 1))
  # Outside the menu the click may land on the bar's Exit.
  clicked_exit "a click beside a menu"
}

# action: one of the commands between bursts.
action() {
  pick 100
  if [ "$R" -lt 45 ]; then
    menu_click
  elif [ "$R" -lt 60 ]; then
    focus_main; xdotool key ctrl+s; SENT=$((SENT + 1))
  elif [ "$R" -lt 75 ]; then
    focus_main; xdotool key ctrl+o; SENT=$((SENT + 1))
  elif [ "$R" -lt 85 ]; then
    focus_main; menu 1 3; SENT=$((SENT + 1))
  elif [ "$R" -lt 88 ]; then
    # The web page window: the rules (F1) or the home page.
    focus_main
    pick 2
    if [ "$R" -eq 0 ]; then xdotool key F1; else menu 1 2; fi
    SENT=$((SENT + 1))
    sleep 2
  elif [ "$R" -lt 94 ]; then
    round_trip
  else
    close_game
  fi
  settle
}

# ---------------------------------------------------------------- the run

start_xvfb
start
# A saved game to load: the first round trip's.
round_trip
cp "$PLAY/trip-a.sav" "$PLAY/load.sav"
cp "$PLAY/trip-a.sav" "$PLAY/over.sav"
PROTECTED+=(load.sav)
SUMS=$(checksums)

BEGIN=$(date +%s.%N)
BURSTS=0
while [ "$SENT" -lt "$EVENTS" ]; do
  focus_main
  pick 80
  burst $((R + 20))
  BURSTS=$((BURSTS + 1))
  # Alt and the menu's keys can leave a menu or a lit menu bar behind.
  settle
  alive
  check_log
  pick 6
  [ "$R" -eq 0 ] && action
  if [ $((BURSTS % 25)) -eq 0 ]; then
    sample_memory
    no_leftovers
    untouched
    echo "  $SENT events, $STARTS starts, $ROUND_TRIPS round trips, peak ${PEAK_KB} kB"
  fi
done
ELAPSED=$(awk -v a="$BEGIN" -v b="$(date +%s.%N)" 'BEGIN { printf "%.1f", b - a }')

# The end: a last round trip, and the window closed as a player closes it.
round_trip
sample_memory
focus_main
xdotool key ctrl+q
ended "Ctrl+Q at the end"
echo "storm: seed $SEED, $SENT events in ${ELAPSED}s ($(awk -v n="$SENT" -v t="$ELAPSED" 'BEGIN { printf "%.0f", n / t }') events/s), $STARTS starts," \
  "$ROUND_TRIPS round trips, peak memory $((PEAK_KB / 1024)) MB, $SLOW_ANSWERS pings over ${ANSWER_SECONDS}s"
echo "window storm test passed"
