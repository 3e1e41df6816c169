// TDrawSimple: the base of every screen item (click, key, paint, visibility, layout).
#pragma once

#include "UKey.h"

#include <optional>

class TCanvas;
class TDrawCommon;

// A rectangle of the back buffer: its top-left pixel and its size.
struct TItemBox {
    int Left;
    int Top;
    int Width;
    int Height;
};

// The base of every screen item. Each item decides from the shared state whether
// it is shown and whether it takes clicks, and hit-tests a click itself.
class TDrawSimple {
public:
    TDrawSimple() = default;
    virtual ~TDrawSimple() = default;
    TDrawSimple(const TDrawSimple &) = delete;
    TDrawSimple &operator=(const TDrawSimple &) = delete;

    virtual void Click(int x, int y)
    {
        (void)x;
        (void)y;
    }
    virtual void Paint(TCanvas &canvas) { (void)canvas; }
    virtual bool AcceptsClicks() { return false; }
    virtual bool IsShown() { return false; }
    virtual bool NeedsRelayout() { return false; }
    // Runs once, before Common is handed over: fixed geometry and pictures only.
    virtual void Prepare() {}
    virtual void Relayout() {}
    // A key goes to the items that take clicks, in list order, until one takes
    // it: unlike a point, a key names no place that lets each item tell it is
    // meant, so the first taker ends the pass (Enter that starts a game must not
    // also play a turn on the board the start has just put up).
    virtual bool Key(const TKeyPress &key)
    {
        (void)key;
        return false;
    }
    // The menu options that keys can step say where they stand while they are
    // shown: Tab walks them in reading order, and the focused one is framed.
    virtual std::optional<TItemBox> FocusBox() { return std::nullopt; }

    // The shared screen state; set by the screen right after Prepare.
    TDrawCommon *Common = nullptr;
};
