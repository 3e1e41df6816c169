// TKey, TKeyPress: a key press as the screen items see it, free of any window toolkit.
#pragma once

// The keys the game answers. The window turns its toolkit's key codes into these
// in one table, so that keys meaning the same to the game arrive as one (Return
// and the keypad's Enter; Shift+Tab, which the toolkit reports as a key of its
// own), items switch over a short closed list, and tests press keys without a
// window.
enum class TKey {
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    PageUp,
    PageDown,
    Enter,
    Space,
    Tab,
    Escape,
    Minus,
    Plus,
    R,
    H,
};

struct TKeyPress {
    TKey Key;
    bool Shift = false;
};
