// TDrawSimple: the base of every screen item (click, paint, visibility, layout).
#pragma once

class TCanvas;
class TDrawCommon;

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

    // The shared screen state; set by the screen right after Prepare.
    TDrawCommon *Common = nullptr;
};
