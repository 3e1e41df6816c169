#include "UScreenView.h"

#include "UDrawBox.h"
#include "UFirstPaintStamp.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>

#include <array>
#include <cmath>

namespace {

struct TKeyName {
    int QtKey;
    TKey Key;
};

// Keys that mean the same to the game arrive as one. '+' shares its key with
// '=' on most layouts and needs Shift there, so both count as plus.
constexpr std::array<TKeyName, 20> KeyNames = {{
    {Qt::Key_Left, TKey::Left},
    {Qt::Key_Right, TKey::Right},
    {Qt::Key_Up, TKey::Up},
    {Qt::Key_Down, TKey::Down},
    {Qt::Key_Home, TKey::Home},
    {Qt::Key_End, TKey::End},
    {Qt::Key_PageUp, TKey::PageUp},
    {Qt::Key_PageDown, TKey::PageDown},
    {Qt::Key_Return, TKey::Enter},
    {Qt::Key_Enter, TKey::Enter},
    {Qt::Key_Space, TKey::Space},
    {Qt::Key_Tab, TKey::Tab},
    {Qt::Key_Backtab, TKey::Tab},
    {Qt::Key_Escape, TKey::Escape},
    {Qt::Key_Minus, TKey::Minus},
    {Qt::Key_Underscore, TKey::Minus},
    {Qt::Key_Plus, TKey::Plus},
    {Qt::Key_Equal, TKey::Plus},
    {Qt::Key_R, TKey::R},
    {Qt::Key_H, TKey::H},
}};

} // namespace

std::optional<TKeyPress> TScreenView::GameKey(int qtKey, Qt::KeyboardModifiers modifiers)
{
    // Ctrl and Alt belong to the menu's shortcuts and the menu bar.
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    for (const TKeyName &name : KeyNames) {
        if (name.QtKey != qtKey)
            continue;
        // Shift+Tab arrives as its own key; '+' and '_' need Shift on most layouts.
        const bool shift = qtKey == Qt::Key_Backtab ||
                           ((modifiers & Qt::ShiftModifier) && name.Key != TKey::Plus && name.Key != TKey::Minus);
        return TKeyPress{name.Key, shift};
    }
    return std::nullopt;
}

TScreenView::TScreenView(QWidget *parent, std::function<void(int, int)> click,
                         std::function<void(const TKeyPress &)> key)
    : QWidget(parent), click(std::move(click)), key(std::move(key))
{
    setFocusPolicy(Qt::StrongFocus);
    // Every paint copies the whole buffer, so the background is never erased
    // first; that is what keeps the screen from flickering.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(false);
}

void TScreenView::SetZoom(int newZoom)
{
    zoom = newZoom;
    setFixedSize(TDrawCommon::ClientWidth * zoom, TDrawCommon::ClientHeight * zoom);
    update();
}

void TScreenView::paintEvent(QPaintEvent *)
{
    {
        QPainter painter(this);
        // A whole factor without smoothing: each pixel becomes a square.
        painter.scale(zoom, zoom);
        if (Screen)
            Screen->Present(painter);
        else
            painter.fillRect(rect(), Qt::black);
    }
    StampFirstPaint();
}

void TScreenView::mousePressEvent(QMouseEvent *event)
{
    // At a device pixel ratio above 1 a press has a fraction: physical pixel
    // 21 at scale 2 is 10.5. It shows logical pixel 10, so the point is
    // truncated toward minus infinity; rounding would pick the next pixel and
    // could play the neighbouring cell. The widget's own position() is
    // already rounded by Qt, so the fraction is taken from the press's place
    // in the window. The zoom divides the same way: every window pixel of a
    // zoomed square belongs to the square's pixel.
    const QPointF point = (event->scenePosition() - mapTo(window(), QPointF(0, 0))) / zoom;
    click(static_cast<int>(std::floor(point.x())), static_cast<int>(std::floor(point.y())));
    event->accept();
}

void TScreenView::keyPressEvent(QKeyEvent *event)
{
    // An entry of the menu bar chosen with the arrow keys (Exit, which opens
    // no menu) is still the bar's while it is lit: Return acts on it, not on
    // the game behind it.
    QMenuBar *bar = window()->findChild<QMenuBar *>();
    if (bar && bar->activeAction()) {
        QCoreApplication::sendEvent(bar, event);
        return;
    }
    const std::optional<TKeyPress> press = GameKey(event->key(), event->modifiers());
    if (!press) {
        QWidget::keyPressEvent(event);
        return;
    }
    key(*press);
    event->accept();
}

bool TScreenView::focusNextPrevChild(bool) { return false; }
