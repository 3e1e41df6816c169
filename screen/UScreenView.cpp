#include "UScreenView.h"

#include <QMouseEvent>
#include <QPainter>

TScreenView::TScreenView(QWidget *parent, std::function<void(QPainter &)> present,
                         std::function<void(int, int)> click)
    : QWidget(parent), present(std::move(present)), click(std::move(click))
{
    // Every paint copies the whole buffer, so the background is never erased
    // first; that is what keeps the screen from flickering.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(false);
}

void TScreenView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    present(painter);
}

void TScreenView::mousePressEvent(QMouseEvent *event)
{
    const QPoint point = event->position().toPoint();
    click(point.x(), point.y());
    event->accept();
}
