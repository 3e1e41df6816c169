// TViewOptions: how the player chose to see the screen, beyond its fixed look.
#pragma once

// Settings that change how the screen looks, never what a click or a key plays.
// They are the player's preferences, kept apart from the game's settings file.
struct TViewOptions {
    // Reach shades told apart by lightness, with an arrow on every reach cell,
    // for players who cannot tell the default green from the default red.
    bool SafeBoard = false;
    // Each back-buffer pixel becomes a square of Zoom by Zoom window pixels.
    int Zoom = 1;
    // A strip below the game where a note tells what a costly landing lost
    // against the hint's place; off, the window is as it always was.
    bool Coach = false;

    static constexpr int MinZoom = 1;
    static constexpr int MaxZoom = 4;
};
