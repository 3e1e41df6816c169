#include "UTransformer.h"

TTransformer::TTransformer(const TOption &options) : Options(options) {}

bool TTransformer::FitsAt(int x, int y, const TField &board, const TFigure &figure) const
{
    const int w = Options.FigureWidth();
    const int h = Options.FigureHeight();
    for (int i = 0; i < w; ++i)
        for (int j = 0; j < h; ++j)
            if (figure.Shape.Get(i, j) == 1 && board.Get(x + i, y + j) == 1)
                return false;
    return true;
}

bool TTransformer::FitsHere(const TField &board, const TFigure &figure, const TOption &options) const
{
    return FitsAt(options.FigureX(), options.FigureY(), board, figure);
}

void TTransformer::Stamp(int value, TField &board, const TOption &options, const TFigure &figure) const
{
    const int w = Options.FigureWidth();
    const int h = Options.FigureHeight();
    for (int i = 0; i < w; ++i)
        for (int j = 0; j < h; ++j)
            if (figure.Shape.Get(i, j) == 1)
                board.Put(options.FigureX() + i, options.FigureY() + j, value);
}

void TTransformer::CopyShape(TFigure &target, const TFigure &source) const
{
    const int w = Options.FigureWidth();
    const int h = Options.FigureHeight();
    for (int i = 0; i < w; ++i)
        for (int j = 0; j < h; ++j)
            target.Shape.Put(i, j, source.Shape.Get(i, j));
}

void TTransformer::MarkAt(int x, int y, const TFigure &figure, TField &grid, int step) const
{
    const int w = Options.FigureWidth();
    const int h = Options.FigureHeight();
    for (int i = 0; i < w; ++i)
        for (int j = 0; j < h; ++j)
            if (figure.Shape.Get(i, j) == 1 && grid.Get(x + i, y + j) == 0)
                grid.Put(x + i, y + j, step);
}

void TTransformer::TurnCounterClockwise(TFigure &target, const TFigure &source) const
{
    const int w = Options.FigureWidth();
    const int h = Options.FigureHeight();
    for (int i = 0; i < w; ++i)
        for (int j = 0; j < h; ++j)
            target.Shape.Put(i, j, source.Shape.Get(h - 1 - j, i));
}

void TTransformer::TurnClockwise(TFigure &target, const TFigure &source) const
{
    const int w = Options.FigureWidth();
    const int h = Options.FigureHeight();
    for (int i = 0; i < w; ++i)
        for (int j = 0; j < h; ++j)
            target.Shape.Put(i, j, source.Shape.Get(j, w - 1 - i));
}

bool TTransformer::Shift(int dx, int dy, TOption &options, const TFigure &figure, const TField &board) const
{
    if (!FitsAt(options.FigureX() + dx, options.FigureY() + dy, board, figure))
        return false;
    options.SetFigureX(options.FigureX() + dx);
    options.SetFigureY(options.FigureY() + dy);
    return true;
}

void TTransformer::MarkReach(int limit, int dx, int dy, const TOption &options, const TFigure &figure,
                             const TField &board, bool unlimited, TField &grid) const
{
    int x = options.FigureX();
    int y = options.FigureY();
    for (int step = 1;; ++step) {
        if (!FitsAt(x, y, board, figure))
            return;
        if (!unlimited && step >= limit)
            return;
        MarkAt(x, y, figure, grid, step);
        x += dx;
        y += dy;
    }
}
