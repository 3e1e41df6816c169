#!/usr/bin/env bash
# The menu screen in the real window: both pages, every option changed with its
# own arrows or boxes, the values written to config.ini at Exit, and the same
# screen shown again at the next start.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/look.sh"
start_xvfb
open_game menu-first

# Where each option shows its value (the first digit's corner) or its frame.
SPEED=(180 166) LEVEL=(440 166) SKILL=(311 264) FIGURES=(424 213) NEXT=(348 263)
HEIGHT=(181 164) WIDTH=(441 164)
# A switch frames its chosen box: the pixel at the inner outline's top-left.
LIMIT_TRUE=(504 101) LIMIT_FALSE=(450 101)
ROTATE_TRUE=(164 210) ROTATE_FALSE=(201 210)
INVISIBLE_TRUE=(294 210) INVISIBLE_FALSE=(331 210)
CHANGE_TRUE=(294 260) CHANGE_FALSE=(331 260)
WHITE=ffffff GREEN=008000

# The first start: the basic page with the default options.
expect_number menu-first 106 87 0 "record score"
expect_number menu-first 106 117 0 "record rows"
expect_number menu-first "${SPEED[@]}" 8 speed
expect_number menu-first "${LEVEL[@]}" 0 level
expect_number menu-first "${SKILL[@]}" 0 skill
expect_number menu-first "${FIGURES[@]}" 10 "figure limit"
expect_pixel menu-first "${LIMIT_TRUE[@]}" $GREEN "limited mode frame"
expect_pixel menu-first "${ROTATE_FALSE[@]}" $WHITE "clockwise frame"

# Speed: minus three times, plus once.
act speed1 159 174
act speed2 159 174
act speed3 159 174
act speed4 227 174
expect_number speed4 "${SPEED[@]}" 6 speed
# Level: plus three times, minus once.
act level1 486 173
act level2 486 173
act level3 486 173
act level4 418 173
expect_number level4 "${LEVEL[@]}" 2 level
# Rotation: counter-clockwise.
act rotate1 178 221
expect_pixel rotate1 "${ROTATE_TRUE[@]}" $WHITE "counter-clockwise frame"
# Skill: plus four times, minus once.
act skill1 357 270
act skill2 357 270
act skill3 357 270
act skill4 357 270
act skill5 289 270
expect_number skill5 "${SKILL[@]}" 3 skill
# Figure limit: +10, +100, +100, -10, -100.
act figures1 485 211
act figures2 485 228
act figures3 485 228
act figures4 386 211
expect_number figures4 "${FIGURES[@]}" 210 "figure limit"
act figures5 386 228
expect_number figures5 "${FIGURES[@]}" 110 "figure limit"

# Limited off: the next count stepper takes the place of skill and figure limit.
act unlimited1 474 113
expect_pixel unlimited1 "${LIMIT_FALSE[@]}" $GREEN "unlimited mode frame"
expect_number unlimited1 "${NEXT[@]}" 1 "next count"
[ -z "$(number unlimited1 "${FIGURES[@]}")" ] || fail "the figure limit is shown in unlimited mode"
# Next count: plus to 4, where plus does nothing more, then minus.
act next1 373 270
act next2 373 270
act next3 373 270
act_none next4 373 270
act next5 333 270
expect_number next5 "${NEXT[@]}" 3 "next count"

# The advanced page: board height and width, invisible blocks, level change.
act advanced1 460 322
expect_number advanced1 "${HEIGHT[@]}" 20 "board height"
expect_number advanced1 "${WIDTH[@]}" 10 "board width"
expect_pixel advanced1 "${INVISIBLE_FALSE[@]}" $WHITE "visible blocks frame"
expect_pixel advanced1 "${CHANGE_FALSE[@]}" $WHITE "fixed level frame"
act height1 159 170
act height2 159 170
act height3 159 170
act height4 227 170
expect_number height4 "${HEIGHT[@]}" 18 "board height"
# Three columns less allow a speed of 5 at most: the speed follows the width.
act width1 419 170
act width2 419 170
act width3 419 170
act width4 487 170
expect_number width4 "${WIDTH[@]}" 8 "board width"
act invisible1 308 221
expect_pixel invisible1 "${INVISIBLE_TRUE[@]}" $WHITE "invisible blocks frame"
act change1 308 271
expect_pixel change1 "${CHANGE_TRUE[@]}" $WHITE "level change frame"
cp "$SHOTS/change1.png" "$SHOTS/menu-advanced.png"
cp "$WORK/change1.hex" "$WORK/menu-advanced.hex"

# Back to the basic page: the speed was pulled down to the narrower board.
act basic1 97 322
expect_number basic1 "${SPEED[@]}" 5 speed
expect_number basic1 "${LEVEL[@]}" 2 level
expect_number basic1 "${NEXT[@]}" 3 "next count"
# Limited on and off again; both faces of the basic page are kept.
act limited1 522 113
expect_number limited1 "${SKILL[@]}" 3 skill
expect_number limited1 "${FIGURES[@]}" 110 "figure limit"
cp "$SHOTS/limited1.png" "$SHOTS/menu-basic.png"
cp "$WORK/limited1.hex" "$WORK/menu-basic.hex"
act unlimited2 474 113
same_shot unlimited2 basic1 || fail "switching limited mode twice did not give back the same page"
cp "$SHOTS/unlimited2.png" "$SHOTS/menu-basic-unlimited.png"
cp "$WORK/unlimited2.hex" "$WORK/menu-basic-unlimited.hex"

# Exit writes exactly the chosen values: magic, records 0 0, width 10 and
# height 20 with the frame, speed 5, level 2, counter-clockwise, level change,
# invisible, unlimited, skill 3, next count 3, figure limit 110.
exit_game
CHOSEN="123456789 0 0 10 20 5 2 1 1 1 0 3 3 110"
[ "$(stat -c %s "$WORK/play/config.ini")" -eq 56 ] || fail "config.ini is not 56 bytes"
[ "$(words "$WORK/play/config.ini")" = "$CHOSEN" ] || fail "config.ini holds $(words "$WORK/play/config.ini")"

# The next start shows the saved values, pixel for pixel the same pages.
open_game again-basic
same_shot again-basic menu-basic-unlimited || fail "the basic page differs after a restart"
act again-limited 522 113
same_shot again-limited menu-basic || fail "the basic page in limited mode differs after a restart"
act again-unlimited 474 113
act again-advanced 460 322
same_shot again-advanced menu-advanced || fail "the advanced page differs after a restart"
exit_game
[ "$(words "$WORK/play/config.ini")" = "$CHOSEN" ] || fail "the second close wrote $(words "$WORK/play/config.ini")"
echo "window menu test passed"
