/*
 * Steps through a recorded game and paints each position on a screen of its own. Buttons, keys and
 * the timer all move the one player, and ShowPosition then redraws everything from where the
 * player stands. A step therefore changes the player or the timer first and calls ShowPosition
 * last. The keys are caught by an event filter on the dialog and its child widgets, which looks
 * them up in the list built along with the buttons.
 */
#include "UReplayViewer.h"

#include "UBestGamesWindow.h"
#include "UScreenItems.h"

#include <QKeyEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

// The order of the calls matters: LayOut needs the finished row and button box, SetUpPace reads
// the value SetUpView gave Pace, and ShowPosition comes when all it updates is ready.
TReplayViewer::TReplayViewer(QWidget *parent, TReplay replay, const TViewOptions &viewOptions)
    : QDialog(parent), player(std::move(replay)), box(options, CreateScreenItems),
      view(this, [](int, int) {}, [](const TKeyPress &) {})
{
    setWindowTitle(tr("Replay"));
    setAccessibleName(tr("Replay"));
    SetUpView(viewOptions);
    QHBoxLayout *row = MakeStepRow();
    SetUpPlayFromHere();
    LayOut(row);
    SetUpPace();
    ShowPosition();
}

void TReplayViewer::SetUpView(const TViewOptions &viewOptions)
{
    box.SetView(viewOptions);
    view.Screen = &box;
    // The zoom is 1 here whatever viewOptions.Zoom holds; box still gets the options whole.
    view.SetZoom(1);
    // The keys belong to the viewer's steps, never to the game's board.
    view.setFocusPolicy(Qt::NoFocus);

    Position.setAccessibleName(tr("Position"));
    Position.setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    Position.setFocusPolicy(Qt::StrongFocus);
    Pace.setRange(1, 20);
    Pace.setValue(4);
    Pace.setSuffix(tr(" turns a second"));
    Pace.setAccessibleName(tr("Pace"));
}

QHBoxLayout *TReplayViewer::MakeStepRow()
{
    struct TStep {
        QPushButton &Button;
        const char *Text;
        const char *Name;
        QList<QKeySequence> Keys;
        void (TReplayViewer::*Do)();
    };
    // The first key of each step is the one its tooltip names, so no list of keys may be empty.
    // The texts are only marked here for translation; tr() looks them up in the loop below.
    const TStep steps[] = {
        {Start, QT_TR_NOOP("|<"), QT_TR_NOOP("To the start"), {QKeySequence(Qt::Key_Home)}, &TReplayViewer::ToStart},
        {FigureBackButton, QT_TR_NOOP("<<"), QT_TR_NOOP("A figure back"),
         {QKeySequence(Qt::SHIFT | Qt::Key_Left), QKeySequence(Qt::Key_PageUp)}, &TReplayViewer::FigureBack},
        {TurnBackButton, QT_TR_NOOP("<"), QT_TR_NOOP("A turn back"), {QKeySequence(Qt::Key_Left)}, &TReplayViewer::TurnBack},
        {PlayButton, QT_TR_NOOP("Play"), QT_TR_NOOP("Play or pause"), {QKeySequence(Qt::Key_Space)}, &TReplayViewer::PlayOrPause},
        {TurnForwardButton, QT_TR_NOOP(">"), QT_TR_NOOP("A turn on"), {QKeySequence(Qt::Key_Right)}, &TReplayViewer::TurnForward},
        {FigureForwardButton, QT_TR_NOOP(">>"), QT_TR_NOOP("A figure on"),
         {QKeySequence(Qt::SHIFT | Qt::Key_Right), QKeySequence(Qt::Key_PageDown)}, &TReplayViewer::FigureForward},
        {End, QT_TR_NOOP(">|"), QT_TR_NOOP("To the end"), {QKeySequence(Qt::Key_End)}, &TReplayViewer::ToEnd},
    };
    // The row has no parent yet; LayOut's addLayout gives it and its widgets to the dialog.
    auto *row = new QHBoxLayout;
    for (const TStep &step : steps) {
        step.Button.setText(tr(step.Text));
        step.Button.setAccessibleName(tr(step.Name));
        step.Button.setToolTip(tr(step.Name) + " (" + step.Keys.front().toString(QKeySequence::NativeText) + ")");
        // Space would press the focused button, not play: the buttons are
        // reached by Tab and pressed by Enter.
        step.Button.setAutoDefault(false);
        row->addWidget(&step.Button);
        connect(&step.Button, &QPushButton::clicked, this, step.Do);
        for (const QKeySequence &key : step.Keys)
            keys.push_back({key[0], step.Do});
    }
    row->addWidget(&Pace);
    return row;
}

void TReplayViewer::SetUpPlayFromHere()
{
    AddActionButton(Buttons, PlayFromHere, tr("Play from &Here"), tr("Play from Here"));
    connect(&PlayFromHere, &QPushButton::clicked, this, [this] {
        // A position that ended has nothing to play on.
        if (OnPlayFromHere && !player.Core().IsGameOver()) {
            // Stopped before ShowPosition, which takes the Play button's text from the timer.
            pace.stop();
            ShowPosition();
            // The receiver owns a copy, so the viewer can go on stepping without touching the game
            // played on.
            OnPlayFromHere(player.Core().Clone());
        }
    });
}

void TReplayViewer::LayOut(QHBoxLayout *row)
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(&view);
    layout->addWidget(&Position);
    layout->addLayout(row);
    layout->addWidget(&Buttons);
    connect(&Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    installEventFilter(this);
    // Runs after the layouts have made the widgets children of the dialog, as findChildren would
    // miss them before. It searches all levels, so the spin box's inner edit field is covered too.
    // A widget added later needs the filter installed on it as well.
    for (QWidget *child : findChildren<QWidget *>())
        child->installEventFilter(this);
}

void TReplayViewer::SetUpPace()
{
    connect(&pace, &QTimer::timeout, this, [this] {
        // A tick that can go no further stops the timer, and ShowPosition then turns the button
        // back to "Play".
        if (!player.Forward())
            pace.stop();
        ShowPosition();
    });
    // Pace's range starts at 1, so the division is never by zero; 4 turns a second give 250 ms, 20
    // give 50 ms.
    connect(&Pace, &QSpinBox::valueChanged, this, [this](int perSecond) { pace.setInterval(1000 / perSecond); });
    // Pace got its value before the signal was connected, so the first interval is set by hand.
    pace.setInterval(1000 / Pace.value());
}

bool TReplayViewer::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return QDialog::eventFilter(watched, event);
    const auto *press = static_cast<QKeyEvent *>(event);
    // Only these four modifiers count: the keypad flag is dropped, so an arrow on the numeric pad
    // matches too, while Ctrl+Left does not match plain Left.
    const Qt::KeyboardModifiers modifiers =
        press->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const QKeyCombination pressed(modifiers, static_cast<Qt::Key>(press->key()));
    for (const TStepKey &key : keys) {
        if (key.Key != pressed)
            continue;
        // Claimed first, so that no shortcut and no widget's own use of the
        // key comes before the step.
        event->accept();
        // One key can arrive as a ShortcutOverride and then as a KeyPress; stepping on the second
        // only keeps it from counting twice.
        if (event->type() == QEvent::KeyPress)
            (this->*key.Do)();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TReplayViewer::TurnForward()
{
    player.Forward();
    ShowPosition();
}

void TReplayViewer::TurnBack()
{
    player.Back();
    ShowPosition();
}

void TReplayViewer::FigureForward()
{
    // The count is taken before moving; the loop ends on the first turn where it differs, or at
    // the replay's end.
    const int figures = Figures();
    while (player.Forward() && Figures() == figures) {
    }
    ShowPosition();
}

void TReplayViewer::FigureBack()
{
    // The first step back decides whose start is sought. Say turns 0 to 3 show one figure and 4 to
    // 7 the next: from 6 it goes to 5, 4 and 3, sees the count change and returns to 4. From 4 it
    // goes to 3, then down to 0, where the loop ends without a change.
    if (player.Back()) {
        const int figures = Figures();
        while (player.Turn() > 0) {
            player.Back();
            if (Figures() != figures) {
                player.Forward();
                break;
            }
        }
    }
    ShowPosition();
}

void TReplayViewer::ToStart()
{
    player.Seek(0);
    ShowPosition();
}

void TReplayViewer::ToEnd()
{
    player.Seek(player.Turns());
    ShowPosition();
}

void TReplayViewer::PlayOrPause()
{
    // At the last turn the timer is not started, so Play does nothing there. The other steps leave
    // a running timer alone, and play goes on from where they land.
    if (pace.isActive())
        pace.stop();
    else if (player.Turn() < player.Turns())
        pace.start();
    ShowPosition();
}

void TReplayViewer::ShowPosition()
{
    // The screen gets a copy, so the player's own position stays as it is.
    box.LoadGame(player.Core().Clone());
    // The viewer's screen plays nothing: what its session tells is no game's end.
    box.Session().TakeNews();
    box.Render();
    view.update();
    const TCounters &counters = player.Core().Counters();
    const QString text = tr("Turn %1 of %2    figures: %3    score: %4    rows: %5")
                             .arg(player.Turn())
                             .arg(player.Turns())
                             .arg(counters.FiguresUsed)
                             .arg(counters.Score)
                             .arg(counters.Rows);
    Position.setText(text);
    // A label with a name of its own gives a screen reader that name only: its
    // text goes in the description.
    Position.setAccessibleDescription(text);
    // The buttons stay enabled at the start and the end: greying out the
    // focused one would throw the keyboard's focus elsewhere.
    PlayButton.setText(pace.isActive() ? tr("Pause") : tr("Play"));
    PlayFromHere.setEnabled(!player.Core().IsGameOver());
}
