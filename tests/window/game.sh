#!/usr/bin/env bash
# A limited game in the real window, played by clicks on the board: every kind
# of turn checked from the pixels before and after, the future strip scrolled,
# a game saved (and saved over) and loaded back, then played to its end; the
# record is checked on the menu and in config.ini.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/look.sh"
source "$(dirname "$0")/play.sh"
start_xvfb
open_game menu

# Thirty figures, enough to remove a row or two on the widest board: figure
# limit +10 twice, then the start button.
act menu-limit1 485 211
act menu-limit 485 211
expect_number menu-limit 424 213 30 "figure limit"
act start 275 365
[ -n "$(cells start C)$(cells start F)" ] || fail "no falling figure after the start button"
[ "$(notes start left)" = 29 ] || fail "figures left shows '$(notes start left)', not 29"
[ "$(notes start score)" = 0 ] || fail "score shows '$(notes start score)'"
[ "$(notes start speed)" = 8 ] || fail "speed shows '$(notes start speed)', not 8"

# The strip begins at the next figure, numbered 2, 3, 4. Up does nothing
# there; down shows 3, 4, 5; up again gives back the first picture.
strip() { echo "$(number "$1" 492 44) $(number "$1" 492 98) $(number "$1" 492 152)"; }
[ "$(strip start)" = "2 3 4" ] || fail "the strip shows $(strip start), not 2 3 4"
act_none strip-up 455 19
act strip-down 455 199
[ "$(strip strip-down)" = "3 4 5" ] || fail "the strip shows $(strip strip-down) after down, not 3 4 5"
# The figures moved up one place: the first two boxes show what the second
# and third showed.
[ "$(region strip-down 430 30 50 50)" = "$(region start 430 84 50 50)" ] &&
  [ "$(region strip-down 430 84 50 50)" = "$(region start 430 138 50 50)" ] ||
  fail "the strip's figures did not move up one place (shots start, strip-down)"
act strip-back 455 19
same_shot strip-back start || fail "up did not scroll the strip back"

# The first figures: every kind of turn once, the sideways moves both ways
# (an odd and an even step, the two shades of green).
done_right= done_left= done_fall= done_turn=
can_side() { [[ $(letter "$LAST" $(side_target "$LAST" "$1") 2>/dev/null) == [gG] ]]; }
can_fall() { [[ $(letter "$LAST" $(fall_target "$LAST" "$1") 2>/dev/null) == [rR] ]]; }
figure_no=1
while [ -z "$done_right" ] || [ -z "$done_left" ] || [ -z "$done_fall" ] || [ -z "$done_turn" ]; do
  [ "$figure_no" -le 6 ] || fail "six figures did not offer every kind of turn"
  if [ -z "$done_right" ] && can_side 2; then sideways "f$figure_no-right" 2; done_right=1; fi
  if [ -z "$done_left" ] && can_side -3; then sideways "f$figure_no-left" -3; done_left=1; fi
  if [ -z "$done_fall" ] && can_fall 2; then fall "f$figure_no-fall" 2; done_fall=1; fi
  if [ -z "$done_turn" ] && [ -n "$(cells "$LAST" C)" ]; then turn "f$figure_no-turn" && done_turn=1; fi
  drop "f$figure_no-drop"
  figure_no=$((figure_no + 1))
done
[ "$(notes "$LAST" left)" = $((30 - figure_no)) ] || fail "figures left shows '$(notes "$LAST" left)'"

# Two figures more, then a picture of a game in progress for the README.
play_figure "f$figure_no"; figure_no=$((figure_no + 1))
play_figure "f$figure_no"; figure_no=$((figure_no + 1))
cp "$SHOTS/$LAST.png" "$SHOTS/game-in-progress.png"

# Save, play a turn, save over the same file, and keep that screen.
SAVED="$WORK/play/progress.sav"
save_game "$SAVED"
[ "$(words "$SAVED" | cut -d' ' -f1)" = 111111111 ] || fail "the saved game does not begin with its magic number"
cp "$SAVED" "$WORK/first.sav"
if can_side 1; then sideways saved 1; elif can_side -1; then sideways saved -1; else fall saved 1; fi
save_game "$SAVED" overwrite
cmp -s "$SAVED" "$WORK/first.sav" && fail "saving over the file did not replace it"
grab_settled saved
# One turn more, leave to the menu, load the file: the saved screen is back.
if can_fall 1; then fall after-save 1; else drop after-save; fi
left_with=$(notes "$LAST" score)
menu 0 3
decline_name "$left_with"
grab_changed left-to-menu "$LAST"; LAST=left-to-menu
[ -n "$(number left-to-menu 106 87)" ] || fail "Leave to menu did not show the menu"
load_game "$SAVED"
grab_changed loaded "$LAST"; LAST=loaded
same_region loaded saved 0 0 220 410 || fail "the loaded board differs from the saved one (shots saved, loaded)"
same_shot loaded saved || fail "the loaded game screen differs from the saved one (shots saved, loaded)"

# Play on to the end of the sequence.
over=
for _ in $(seq 35); do
  play_figure "f$figure_no"
  figure_no=$((figure_no + 1))
  if [ -z "$(figure "$LAST")" ]; then over=1; break; fi
done
[ -n "$over" ] || fail "the game did not end within its thirty figures"
# The bot places each figure greedily with at most one sideways move, and now
# and then a sequence beats it: the board fills before the sequence is used
# up. That end is the game's own only with blocks up in the entry rows, where
# the next figure found no room. (The end of a sequence in the real window is
# also played by keys.sh, whose ten figures cannot fill the board.)
left=$(notes "$LAST" left)
if [ "$left" != 0 ]; then
  [ -n "$left" ] && [ "$left" -gt 0 ] || fail "figures left at the end shows '$left'"
  [ -n "$(blocks "$LAST" | awk '$2 <= 4')" ] ||
    fail "the game ended with $left figures left and no block in the top four rows (shot $LAST)"
  echo "  the board filled with $left figures left"
fi
grab_settled game-over
cp "$SHOTS/game-over.png" "$SHOTS/game-over-screen.png"
# The banner is the game-over picture, whole, at (134, 150).
convert "$SHOTS/game-over.png" -sample 572x410\! -crop "$(identify -format '%wx%h' "$SOURCE/media/gameover.bmp")+134+150" +repage "$WORK/banner.png"
[ "$(compare -metric AE "$WORK/banner.png" "$SOURCE/media/gameover.bmp" null: 2>&1)" = 0 ] ||
  fail "the game-over banner is not the game-over picture"
score=$(notes game-over score)
lines=$(notes game-over lines)
echo "  final score $score, rows $lines, in $((figure_no - 1)) figures"
# The board takes no clicks after the end.
act_none over-click "$(($(cell_x 5) + 10))" "$(($(cell_y 20) + 10))"

# The exit button leads to the menu, which shows the new record.
click 505 380
decline_name "$score"
grab_changed exit-button "$LAST"; LAST=exit-button
[ "$(number exit-button 106 87)" = "$score" ] || fail "the record score shows $(number exit-button 106 87), not $score"
[ "$(number exit-button 106 117)" = "$lines" ] || fail "the record rows show $(number exit-button 106 117), not $lines"
exit_game
set -- $(words "$WORK/play/config.ini")
[ "$2 $3" = "$lines $score" ] || fail "config.ini keeps the record $2 rows, $3 points, not $lines and $score"
echo "window game test passed"
