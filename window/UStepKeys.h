// TStepKeys: the keys of a window's steps, caught before any of its widgets.
#pragma once

#include <QEvent>
#include <QKeyCombination>
#include <QKeyEvent>

#include <functional>
#include <utility>
#include <vector>

// A window that steps through something (the replay viewer, the review)
// installs its event filter on itself and every child and hands each key
// event to Take: a step's key is claimed at its ShortcutOverride, so that no
// shortcut and no widget's own use of the key (a focused button, a
// selectable label) comes before the step, and its press runs the step.
class TStepKeys {
public:
    void Add(QKeyCombination key, std::function<void()> step) { keys.push_back({key, std::move(step)}); }

    // Whether the event was a step's key, now taken.
    bool Take(QEvent *event) const
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
            return false;
        const auto *press = static_cast<QKeyEvent *>(event);
        const Qt::KeyboardModifiers modifiers =
            press->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        const QKeyCombination pressed(modifiers, static_cast<Qt::Key>(press->key()));
        for (const auto &[key, step] : keys) {
            if (key != pressed)
                continue;
            event->accept();
            if (event->type() == QEvent::KeyPress)
                step();
            return true;
        }
        return false;
    }

private:
    std::vector<std::pair<QKeyCombination, std::function<void()>>> keys;
};
