#include "UDrawBox.h"

#include "UDrawSimple.h"

#include <QPainter>

#include <algorithm>
#include <vector>

TDrawBox::TDrawBox(TMenuOptions &options, TItemMaker itemMaker)
{
    Common = std::make_unique<TDrawCommon>(options);
    if (itemMaker)
        itemMaker(Items);
    Buffer = std::make_unique<TBitmap>(BufferWidth, BufferHeight);
    Common->ClearScreen(Buffer->Canvas());
    PrepareItems();
}

TDrawBox::~TDrawBox() = default;

void TDrawBox::LoadGame(std::unique_ptr<TCore> loaded)
{
    Common->LoadGame(std::move(loaded));
    // The board items lay themselves out for the loaded game before it is painted.
    Relayout();
}

void TDrawBox::LoadGame(TIntReader &file)
{
    Common->LoadGame(file);
    Relayout();
}

void TDrawBox::PlayCode(const TGameCode &code, std::optional<std::int64_t> puzzleDay)
{
    Common->PlayCode(code, puzzleDay);
    Relayout();
}

void TDrawBox::Undo()
{
    Common->Undo();
    Relayout();
}

void TDrawBox::Redo()
{
    Common->Redo();
    Relayout();
}

void TDrawBox::Restart()
{
    Common->Restart();
    Relayout();
}

void TDrawBox::PrepareItems()
{
    for (auto &item : Items) {
        item->Prepare();
        item->Common = Common.get();
    }
}

void TDrawBox::ClickAt(int x, int y)
{
    // Each item is asked at its own turn, so a state change made by an earlier
    // item's click (the start button starting a game) already holds for it.
    const std::size_t count = Items.size();
    for (std::size_t i = 0; i < count; ++i)
        if (Items[i]->AcceptsClicks())
            Items[i]->Click(x, y);
    Relayout();
}

void TDrawBox::KeyAt(const TKeyPress &key)
{
    if (key.Key == TKey::Tab)
        MoveFocus(!key.Shift);
    else
        for (auto &item : Items)
            if (item->AcceptsClicks() && item->Key(key))
                break;
    Relayout();
}

void TDrawBox::MoveFocus(bool forward)
{
    struct TPlace {
        const TDrawSimple *Item;
        TItemBox Box;
    };
    std::vector<TPlace> places;
    for (auto &item : Items)
        if (const std::optional<TItemBox> box = item->FocusBox())
            places.push_back({item.get(), *box});
    if (places.empty())
        return;
    // Reading order: by rows from the top, each row from the left.
    std::stable_sort(places.begin(), places.end(), [](const TPlace &a, const TPlace &b) {
        return a.Box.Top != b.Box.Top ? a.Box.Top < b.Box.Top : a.Box.Left < b.Box.Left;
    });
    const auto focused = std::find_if(places.begin(), places.end(),
                                      [this](const TPlace &place) { return Common->HasFocus(*place.Item); });
    const auto count = static_cast<std::ptrdiff_t>(places.size());
    std::ptrdiff_t next;
    if (focused == places.end())
        next = forward ? 0 : count - 1; // nothing focused on this page yet
    else
        next = ((focused - places.begin()) + (forward ? 1 : count - 1)) % count;
    Common->Focus = places[static_cast<std::size_t>(next)].Item;
}

void TDrawBox::Relayout()
{
    for (auto &item : Items)
        if (item->NeedsRelayout())
            item->Relayout();
}

void TDrawBox::Render()
{
    TCanvas &canvas = Buffer->Canvas();
    Common->ClearScreen(canvas);
    for (auto &item : Items) {
        if (!item->IsShown())
            continue;
        item->Paint(canvas);
        if (Common->HasFocus(*item))
            PaintFocusFrame(canvas, *item);
    }
}

void TDrawBox::PaintFocusFrame(TCanvas &canvas, TDrawSimple &item)
{
    const std::optional<TItemBox> box = item.FocusBox();
    if (!box)
        return;
    // Two pixels wide, one pixel out from the item's box, so that it hides
    // nothing of the item (a switch's own frame runs along its picture's top
    // edge); the menu leaves five pixels between its pictures for it.
    const int right = box->Left + box->Width;
    const int bottom = box->Top + box->Height;
    canvas.Outline(box->Left - 3, box->Top - 3, right + 3, bottom + 3, KeyColor);
    canvas.Outline(box->Left - 2, box->Top - 2, right + 2, bottom + 2, KeyColor);
}

void TDrawBox::Present(QPainter &painter) const
{
    // Scaled to a high-density screen, every pixel must become a block of whole
    // physical pixels: pixel art smoothed would blur the cells and the digits.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(0, 0, Buffer->Image(), 0, 0, TDrawCommon::ClientWidth, TDrawCommon::ClientHeight);
}
