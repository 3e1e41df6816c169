#include "UDrawBox.h"

#include "UDrawSimple.h"

#include <QPainter>

TDrawBox::TDrawBox(TOption &options, std::unique_ptr<TCore> &core, TItemMaker itemMaker)
{
    Common = std::make_unique<TDrawCommon>(*this, options, core, std::move(itemMaker));
    Common->CreateItems(Items);
    Buffer = std::make_unique<TBitmap>(BufferWidth, BufferHeight);
    Common->ClearScreen(Buffer->Canvas());
    PrepareItems();
}

TDrawBox::~TDrawBox() = default;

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
    RelayoutItems();
}

void TDrawBox::KeyAt(const TKeyPress &key)
{
    for (auto &item : Items)
        if (item->AcceptsClicks() && item->Key(key))
            break;
    RelayoutItems();
}

void TDrawBox::RelayoutItems()
{
    for (auto &item : Items)
        if (item->NeedsRelayout())
            item->Relayout();
}

void TDrawBox::Render()
{
    TCanvas &canvas = Buffer->Canvas();
    Common->ClearScreen(canvas);
    for (auto &item : Items)
        if (item->IsShown())
            item->Paint(canvas);
}

void TDrawBox::Present(QPainter &painter) const
{
    // Scaled to a high-density screen, every pixel must become a block of whole
    // physical pixels: pixel art smoothed would blur the cells and the digits.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(0, 0, Buffer->Image(), 0, 0, TDrawCommon::ClientWidth, TDrawCommon::ClientHeight);
}
