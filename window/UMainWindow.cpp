#include "UMainWindow.h"

#include "UCore.h"
#include "UDailyPuzzle.h"
#include "UGameCode.h"
#include "UDataFolder.h"
#include "UIntFile.h"
#include "UKeptGame.h"
#include "UReplayFile.h"
#include "UScreenItems.h"
#include "UOption.h"
#include "UPreferences.h"
#include "USettings.h"
#include "UWebPageWindow.h"
#include "UAboutWindow.h"
#include "UBestGamesWindow.h"
#include "UReplaysWindow.h"
#include "UReplayViewer.h"
#include "UReviewFile.h"
#include "UReviewWindow.h"
#include "USingleInstance.h"
#include "ULowerWords.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLayout>
#include <QMessageBox>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

// Now, in seconds since 1970: the system's clock, or for the tests the time
// PLENKO_TEST_NOW names, so that a test plays the puzzle of a date it knows.
std::int64_t Now()
{
    bool number = false;
    const qint64 test = qEnvironmentVariable("PLENKO_TEST_NOW").toLongLong(&number);
    return number ? test : static_cast<std::int64_t>(std::time(nullptr));
}

QString FaultText(const TCodeReading &reading)
{
    switch (reading.Fault) {
    case TCodeFault::None: break;
    case TCodeFault::DoesNotParse:
        return TMainWindow::tr("This is not a game code: a game code is 23 letters and digits, such as "
                               "\"1KM0-G000-0000-0000-0000-01J\".");
    case TCodeFault::FailsCheck:
        return TMainWindow::tr("This game code does not pass its check: a letter or digit in it was mistyped or "
                               "left out.");
    case TCodeFault::OutOfRange:
        return TMainWindow::tr("This game code names a setting the game does not allow: %1.")
            .arg(QCoreApplication::translate("ScreenReader", reading.Setting.c_str()));
    case TCodeFault::NewerDrawRule:
        return TMainWindow::tr("This game code comes from a later version of Plenko, which draws its figures by a "
                               "newer rule. Update Plenko to play it.");
    }
    return {};
}

} // namespace

void Report(const QString &caption, const QString &text)
{
    std::fprintf(stderr, "%s: %s\n", qPrintable(caption), qPrintable(text));
    std::fflush(stderr);
}

namespace {

// What a table of best games had wrong when the start read it, on the
// standard error; the player reads it where the table is shown.
void ReportTableRead(const char *file, const std::string &readOnlyBecause, int keptAside)
{
    if (!readOnlyBecause.empty())
        Report(TMainWindow::tr("Best games"), LowerWords(readOnlyBecause));
    if (keptAside > 0)
        Report(TMainWindow::tr("Best games"),
               TMainWindow::tr("%n damaged lines of \"%1\" were kept in \"%2\".", nullptr, keptAside)
                   .arg(file)
                   .arg(QString::fromStdString(DamagedBestGamesPath(file))));
}

} // namespace

TMainWindow::TMainWindow(TWebPageWindow &webPageWindow) : TMainWindow(webPageWindow, nullptr) {}

TMainWindow::TMainWindow(TWebPageWindow &webPageWindow, TAboutWindow &aboutWindow)
    : TMainWindow(webPageWindow, &aboutWindow)
{
}

TMainWindow::TMainWindow(TWebPageWindow &webPageWindow, TAboutWindow *aboutWindow)
    : webPageWindow(webPageWindow), aboutWindow(aboutWindow),
      view(this, [this](int x, int y) { ClickAt(x, y); }, [this](const TKeyPress &key) { KeyPress(key); })
{
    setWindowTitle("Plenko v.1.04");
    view.setFixedSize(TDrawCommon::ClientWidth, TDrawCommon::ClientHeight);
    setCentralWidget(&view);
    // Keys go to the game from the start, without a click to focus it first.
    view.setFocus();
    SetColours();
    move(195, 94);
    BuildGameMenu();
    BuildHelpMenu();
    BuildViewMenu();
    BuildMenuBar();
    auto *column = new QVBoxLayout(&coachColumn);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(&coachStrip);
    coach.Changed = [this] { ShowCoachNote(); };
    // The client area has one size; the window cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// Colours come from palettes, not style sheets: the first style sheet makes
// Qt style every widget through its style sheet engine, which costs start-up
// time. The menu bar keeps the usual colours.
void TMainWindow::SetColours()
{
    const QColor barColour = palette().color(QPalette::Window);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    QPalette barPalette = menuBar()->palette();
    barPalette.setColor(QPalette::Window, barColour);
    menuBar()->setPalette(barPalette);
}

void TMainWindow::BuildGameMenu()
{
    // The standard shortcuts; the captions stay as they are.
    GameMenu.addAction(GameMenuWords::tr("Save game"), QKeySequence(Qt::CTRL | Qt::Key_S), this, [this] { Save(); })->setObjectName("SaveGameAction");
    GameMenu.addAction(GameMenuWords::tr("Load Game"), QKeySequence(Qt::CTRL | Qt::Key_O), this, [this] { Load(); })->setObjectName("LoadGameAction");
    GameMenu.addAction(GameMenuWords::tr("Leave to menu"), this, [this] { LeaveToMenu(); })->setObjectName("LeaveToMenuAction");
    GameMenu.addAction(GameMenuWords::tr("Hint"), this, [this] { ShowHint(); })->setObjectName("HintAction");
    GameMenu.addAction(GameMenuWords::tr("Best games..."), this, [this] { ShowBestGames(); })->setObjectName("BestGamesAction");
    // After the entries that were there before, so that the keys reach those
    // with the same presses.
    GameMenu.addSeparator();
    undoAction = GameMenu.addAction(GameMenuWords::tr("Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z), this, [this] { Undo(); });
    undoAction->setObjectName("UndoAction");
    redoAction = GameMenu.addAction(GameMenuWords::tr("Redo"), this, [this] { Redo(); });
    redoAction->setObjectName("RedoAction");
    redoAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    restartAction = GameMenu.addAction(GameMenuWords::tr("Restart"), this, [this] { Restart(); });
    restartAction->setObjectName("RestartAction");
    GameMenu.addSeparator();
    copyCodeAction = GameMenu.addAction(GameMenuWords::tr("Copy Game Code"), this, [this] { CopyGameCode(); });
    copyCodeAction->setObjectName("CopyGameCodeAction");
    GameMenu.addAction(GameMenuWords::tr("Play Game Code..."), this, [this] { AskGameCode(); })
        ->setObjectName("PlayGameCodeAction");
    GameMenu.addAction(GameMenuWords::tr("Puzzle of the Day"), this, [this] { PlayPuzzleOfTheDay(); })
        ->setObjectName("PuzzleOfTheDayAction");
    copyResultAction = GameMenu.addAction(GameMenuWords::tr("Copy Result"), this, [this] { CopyResult(); });
    copyResultAction->setObjectName("CopyResultAction");
    GameMenu.addAction(GameMenuWords::tr("Replays..."), this, [this] { ShowReplays(); })->setObjectName("ReplaysAction");
    reviewAction = GameMenu.addAction(GameMenuWords::tr("Review Game"), this, [this] { ReviewGame(); });
    reviewAction->setObjectName("ReviewGameAction");
    EnableHistoryActions();
    EnableCodeActions();
}

void TMainWindow::BuildHelpMenu()
{
    HelpMenu.addAction(HelpMenuWords::tr("Game rules(online)"), QKeySequence(Qt::Key_F1), this, [this] { ShowRules(); })
        ->setObjectName("GameRulesAction");
    HelpMenu.addAction(HelpMenuWords::tr("Go to homepage"), this, [this] { OpenHomePage(); })->setObjectName("HomePageAction");
    HelpMenu.addAction(HelpMenuWords::tr("About"), this, [this] { ShowAbout(); })->setObjectName("AboutAction");
}

void TMainWindow::BuildViewMenu()
{
    safeBoardAction = ViewMenu.addAction(ViewMenuWords::tr("Colour-blind-safe board"), QKeySequence(Qt::CTRL | Qt::Key_B), this,
                                 [this](bool on) { SetSafeBoard(on); });
    safeBoardAction->setObjectName("SafeBoardAction");
    safeBoardAction->setCheckable(true);
    ViewMenu.addSeparator();
    zoomInAction = ViewMenu.addAction(ViewMenuWords::tr("Zoom In"), this, [this] { SetZoom(view.Zoom() + 1); });
    zoomInAction->setObjectName("ZoomInAction");
    // Ctrl+= as well, for '+' needs Shift on most layouts.
    zoomInAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    zoomOutAction = ViewMenu.addAction(ViewMenuWords::tr("Zoom Out"), QKeySequence(Qt::CTRL | Qt::Key_Minus), this,
                               [this] { SetZoom(view.Zoom() - 1); });
    zoomOutAction->setObjectName("ZoomOutAction");
    ViewMenu.addAction(ViewMenuWords::tr("Actual Size"), QKeySequence(Qt::CTRL | Qt::Key_0), this, [this] { SetZoom(1); })
        ->setObjectName("ActualSizeAction");
    ViewMenu.addSeparator();
    coachAction = ViewMenu.addAction(ViewMenuWords::tr("Coach"), this, [this](bool on) { SetCoach(on); });
    coachAction->setObjectName("CoachAction");
    coachAction->setCheckable(true);
}

// The three menus, then Exit straight on the bar.
void TMainWindow::BuildMenuBar()
{
    QMenuBar *bar = menuBar();
    bar->addMenu(&GameMenu);
    bar->addMenu(&ViewMenu);
    bar->addMenu(&HelpMenu);
    QAction *exitAction = bar->addAction(MenuBarWords::tr("Exit"), this, [this] { Exit(); });
    exitAction->setObjectName("exitAction");
    // Ctrl+Q closes the window as Exit does, and so does its close button.
    exitAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
}

TMainWindow::~TMainWindow()
{
    // The view is a member of its own, never to be destroyed with the column.
    if (view.parentWidget() == &coachColumn)
        view.setParent(this);
}

void TMainWindow::Start()
{
    // What a write killed half-way left beside the game's files.
    for (const char *file :
         {SettingsFileName, KeptGameFileName, KeptNotesFileName, BestGamesFileName, PuzzleGamesFileName,
          ReplaysFileName, ReviewsFileName})
        RemoveLeftoverTemporaries(file);
    TStartSettings settings = LoadStartSettings(SettingsFileName);
    Options = std::move(settings.Options);
    savedRecord = std::pair(Options->RecordScore(), Options->RecordLines());
    Box = std::make_unique<TDrawBox>(*Options, CreateScreenItems);
    LoadBestGamesTable();
    LoadPuzzleGamesTable();
    view.Screen = Box.get();
    ApplyPreferences();
    const TKeptGame::TFound kept = ResumeKeptGame();
    Redraw();
    view.repaint();
    TellDamageOnceShown(QString::fromStdString(settings.DamagedKeptAs), kept);
    KeepOnSessionEnd();
    if (kept.End)
        CountLastRunsEnd(*kept.End);
}

// The last run told a game's end and stopped before it was settled: killed,
// or a logout that could ask nothing. Its count lands once, whether or not
// the last run wrote it; its record is set again (the better record stays);
// a game that makes the best games is asked for its name now.
void TMainWindow::CountLastRunsEnd(const TPendingEnd &pending)
{
    const TGameEnd &end = pending.End;
    TBestGames &table = TableOf(end.PuzzleDay);
    const TBestGames before = table;
    std::optional<TBestGameOffer> offer = CountPendingEnd(table, pending, MayEnter(end.PuzzleDay));
    if (table != before)
        SaveTablesOf({end});
    if (RecordBeats(end.Score, end.Rows, Options->RecordScore(), Options->RecordLines())) {
        Options->SetRecordScore(end.Score);
        Options->SetRecordLines(end.Rows);
    }
    if (offer)
        pendingBestGame = std::move(offer);
    // On the menu the name is asked once the window is up; a game continued
    // from the kept file asks it when that game is left.
    if (Box->Page() == TPage::Menu)
        OfferBestGame();
    else
        SaveChangedRecord();
    SettleEnd();
}

void TMainWindow::SettleEnd()
{
    if (!Box || !Box->Session().EndPending() || pendingBestGame || askingName)
        return;
    const bool tableWritten = TablesWritten();
    const bool recordWritten = savedRecord == std::pair(Options->RecordScore(), Options->RecordLines());
    if (!tableWritten || !recordWritten)
        return;
    Box->Session().EndSettled();
    HearSession();
}

// Beside the settings file. A table that cannot be read or is of a later
// version does not stop the game: it is left alone and not written.
void TMainWindow::LoadBestGamesTable()
{
    bestGames = LoadBestGames(BestGamesFileName);
    ReportTableRead(BestGamesFileName, bestGames.ReadOnlyBecause, bestGames.KeptAside);
}

void TMainWindow::ApplyPreferences()
{
    const TViewOptions preferences = TPreferences::Load();
    Box->SetView(preferences);
    safeBoardAction->setChecked(preferences.SafeBoard);
    SetZoom(preferences.Zoom);
    SetCoach(preferences.Coach);
}

// Told once the window is up, so a box stands over the screen it speaks of;
// one after the other.
void TMainWindow::TellDamageOnceShown(const QString &settingsKept, const TKeptGame::TFound &kept)
{
    const QString gameKept = QString::fromStdString(kept.DamagedKeptAs);
    const QString gameDamage = LowerWords(kept.Damage);
    const QString gameLink = LowerWords(kept.LinkFound);
    const QString notesKept = QString::fromStdString(kept.DamagedNotesKeptAs);
    if (!settingsKept.isEmpty() || !gameDamage.isEmpty() || !notesKept.isEmpty())
        QTimer::singleShot(0, this, [this, settingsKept, gameKept, gameDamage, gameLink, notesKept] {
            if (!settingsKept.isEmpty())
                TellSettingsReset(settingsKept);
            if (!gameDamage.isEmpty())
                TellKeptGameDamaged(gameKept, gameDamage, gameLink);
            if (!notesKept.isEmpty())
                TellKeptNotesDamaged(notesKept);
        });
}

// A desktop session that ends asks programs to save their work first, and
// may end them without closing a window: the game is kept then. A quit that
// closes no window still keeps it and saves the settings.
void TMainWindow::KeepOnSessionEnd()
{
#if QT_CONFIG(sessionmanager)
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [this] { KeepForNextStart(); });
#endif
    connect(qGuiApp, &QCoreApplication::aboutToQuit, this, [this] { SaveSettingsAndClose(); });
}

TKeptGame::TFound TMainWindow::ResumeKeptGame()
{
    TKeptGame kept(KeptGameFileName);
    TKeptGame::TFound found = kept.Take();
    if (found.Game)
        Box->LoadGame(std::move(found.Game));
    else if (!found.Damage.empty())
        Report(tr("Game not continued"), LowerWords(found.Damage));
    if (!found.NotesDamage.empty())
        Report(tr("Notes of the kept game set aside"), QString::fromStdString(found.NotesDamage));
    Box->Session().KeepGameIn(std::move(kept), found.TurnTakenBack, found.Code, found.PuzzleDay, found.Replay);
    return found;
}

void TMainWindow::TellKeptGameDamaged(const QString &keptAs, const QString &damage, const QString &link)
{
    QString text;
    if (!link.isEmpty() && !keptAs.isEmpty()) {
        // What the link led to may be anything of the player's; it was not moved.
        const QFileInfo where(keptAs);
        text = tr("The game kept from your last session was not continued: \"%1\" was %2. "
                   "The link is kept as \"%3\" in %4; what it leads to was left as it was.")
                   .arg(QString::fromUtf8(KeptGameFileName), link, where.fileName(),
                        QDir::toNativeSeparators(where.absolutePath()));
    } else if (keptAs.isEmpty()) {
        text = tr("The game kept from your last session could not be read, so it was not continued. %1")
                   .arg(damage);
    } else {
        const QFileInfo where(keptAs);
        text = tr("The game kept from your last session was damaged, so it was not continued. "
                   "The damaged file is kept as \"%1\" in %2.")
                   .arg(where.fileName(), QDir::toNativeSeparators(where.absolutePath()));
    }
    QMessageBox box(QMessageBox::Warning, tr("Game not continued"), text, QMessageBox::Ok, this);
    box.exec();
}

void TMainWindow::KeepForNextStart()
{
    // Closing is not leaving: the record and the best games hear of the game
    // when it ends or is left in a later run.
    if (!Box)
        return;
    Box->Session().KeepGame();
    HearSession();
}

void TMainWindow::KeepFailed(const QString &why)
{
    Report(tr("Game not kept"), why);
    if (keepFailureTold)
        return;
    keepFailureTold = true;
    if (closed) {
        QMessageBox::warning(this, tr("Game not kept"), why + " " + tr("It cannot be continued at the next start."));
        return;
    }
    // After the click or key that landed the figure has been painted.
    QTimer::singleShot(0, this, [this, why] {
        QMessageBox box(QMessageBox::Warning, tr("Game not kept"),
                        why + " " +
                            tr("Play goes on, and Save game still saves it where you choose. "
                               "Later failures are only written to the error output."),
                        QMessageBox::Ok, this);
        box.exec();
    });
}

void TMainWindow::TellKeptNotesDamaged(const QString &kept)
{
    const QFileInfo where(kept);
    QMessageBox box(QMessageBox::Warning, tr("Notes of the kept game set aside"),
                    tr("The notes kept beside your last game were damaged and are kept as \"%1\" in %2. "
                       "What they held is lost: the mark of a turn taken back, or a finished game "
                       "not yet counted.")
                        .arg(where.fileName(), QDir::toNativeSeparators(where.absolutePath())),
                    QMessageBox::Ok, this);
    box.exec();
}

void TMainWindow::TellSettingsReset(const QString &kept)
{
    const QFileInfo where(kept);
    const QString folder = QDir::toNativeSeparators(where.absolutePath());
    QMessageBox box(QMessageBox::Warning, tr("Settings reset"),
                    tr("The settings file was damaged, so your options and record were reset. "
                       "The damaged file is kept as \"%1\" in %2.")
                        .arg(where.fileName(), folder),
                    QMessageBox::Ok, this);
    box.exec();
}

void TMainWindow::Redraw()
{
    EnableHistoryActions();
    EnableCodeActions();
    HearSession();
    const bool inGame = Box->Page() == TPage::Game;
    coach.Follow(inGame ? &Box->Session() : nullptr);
    par.Follow(inGame ? Box->Session().Code() : std::nullopt);
    Box->Render();
    // Every change of the screen ends here, so listeners hear of it once.
    accessibility.ScreenChanged();
}

void TMainWindow::RedrawAndRepaint()
{
    Redraw();
    view.repaint();
}

void TMainWindow::ClickAt(int x, int y)
{
    if (!Box)
        return;
    Box->ClickAt(x, y);
    Redraw();
    view.update();
    OfferBestGame();
}

void TMainWindow::KeyPress(const TKeyPress &key)
{
    if (!Box)
        return;
    Box->KeyAt(key);
    Redraw();
    view.update();
    OfferBestGame();
}

void TMainWindow::HearSession()
{
    if (!Box)
        return;
    TGameSession::TNews news = Box->Session().TakeNews();
    // By now the session has put the end in the kept game's notes and
    // removed the kept game, so a kill from here on neither brings the game
    // back to be played and counted again nor loses its count: the next start
    // counts it from the record, unless the best games already hold it.
    std::vector<bool> best;
    for (const TGameEnd &end : news.Ended) {
        std::optional<TBestGameOffer> offer = CountGameEnd(TableOf(end.PuzzleDay), end, MayEnter(end.PuzzleDay));
        best.push_back(offer.has_value());
        if (offer)
            pendingBestGame = std::move(offer);
    }
    if (!news.Ended.empty())
        SaveTablesOf(news.Ended);
    // After the tables, which their save merged with what other windows
    // entered: the replays of the games no longer among the best are let go.
    for (std::size_t k = 0; k < news.Ended.size() && k < news.Replays.size(); ++k)
        KeepReplay(news.Ended[k], news.Replays[k], best[k]);
    for (const std::string &why : news.KeepFailures)
        KeepFailed(LowerWords(why));
    // Told with the best games and the record that were not saved: the same
    // full disk stops them all, and it is one box.
    for (const std::string &why : news.NotesFailures)
        NotSaved(tr("The end of your game could not be noted in \"%1\"").arg(KeptNotesFileName), LowerWords(why));
}

void TMainWindow::KeepReplay(const TGameEnd &end, const TReplay &replay, bool best)
{
    bestGamesReplays.reset();
    const TReplayRecord record{end.Date, end.Score, end.Rows, end.Figures, best, replay};
    // A best game's replay is kept while the game is in a table or waits for
    // its name; a table that could not be read keeps every one.
    const auto stillBest = [this](const TReplayRecord &earlier) {
        if (!bestGames.ReadOnlyBecause.empty() || !puzzleGames.ReadOnlyBecause.empty() ||
            IsReplayOfOneOf(earlier, bestGames.Table))
            return true;
        if (pendingBestGame && IsReplayOf(earlier, pendingBestGame->Category, pendingBestGame->Game))
            return true;
        return std::any_of(puzzleGames.Table.Days.begin(), puzzleGames.Table.Days.end(),
                           [&earlier](const auto &day) { return IsReplayOfOneOf(earlier, day.second); });
    };
    try {
        const int keptAside = AddReplay(ReplaysFileName, record, stillBest);
        if (keptAside > 0)
            Report(tr("Replays"), tr("%n damaged lines of \"%1\" were kept in \"%2\".", nullptr, keptAside)
                                      .arg(ReplaysFileName)
                                      .arg(QString::fromStdString(DamagedReplaysPath(ReplaysFileName))));
        KeepPar(replay);
    } catch (const std::exception &error) {
        // Told with the best games and the record that were not saved: the
        // same full disk stops them all, and it is one box.
        NotSaved(tr("The replay of your game could not be saved to \"%1\"").arg(ReplaysFileName),
                 LowerWords(error.what()));
    }
}

void TMainWindow::KeepPar(const TReplay &replay)
{
    const auto *code = std::get_if<TGameCode>(&replay.Start);
    if (!code)
        return;
    // Now, or once it is worked out: a game left early goes on being worked
    // out for its replay, and only a closed window loses it.
    par.WhenKnown(*code, [this, key = ReplayKey(replay)](int value) {
        bestGamesReviews.reset();
        std::set<std::uint64_t> kept;
        for (const TReplayRecord &record : LoadReplays(ReplaysFileName).Replays)
            kept.insert(ReplayKey(record.Replay));
        try {
            const int keptAside = KeepReview(ReviewsFileName, key, TKeptReview{value, std::nullopt}, kept);
            if (keptAside > 0)
                Report(tr("Replays"), tr("%n damaged lines of \"%1\" were kept in \"%2\".", nullptr, keptAside)
                                          .arg(ReviewsFileName)
                                          .arg(QString::fromStdString(DamagedReviewsPath(ReviewsFileName))));
        } catch (const std::exception &error) {
            NotSaved(tr("The par of your game could not be saved to \"%1\"").arg(ReviewsFileName),
                     LowerWords(error.what()));
        }
    });
}

bool TMainWindow::AskNameAndEnter(TBestGameOffer &offer, int &rank)
{
    // The last name entered, else the account's.
    QString offered;
    std::int64_t latest = -1;
    std::vector<const TBestGames *> tables{&bestGames.Table};
    for (const auto &day : puzzleGames.Table.Days)
        tables.push_back(&day.second);
    for (const TBestGames *table : tables)
        for (const auto &[category, entry] : table->Categories)
            for (const TBestGame &game : entry.Games)
                if (game.Date > latest) {
                    latest = game.Date;
                    offered = QString::fromStdString(game.Name);
                }
    if (offered.isEmpty())
        offered = AccountName();
    askingName = true;
    const QString name = AskBestGameName(this, offered, offer.Game.Score, offer.Game.Rows);
    askingName = false;
    // Cancel keeps the game out of the table; its statistics stay counted.
    if (name.isEmpty())
        return false;
    offer.Game.Name = name.toStdString();
    TableOf(offer.PuzzleDay).Enter(offer.Category, offer.Game);
    if (offer.PuzzleDay)
        SavePuzzleGamesTable();
    else
        SaveBestGamesTable();
    // Found again: the save merged in what another window entered.
    rank = TableOf(offer.PuzzleDay).RankOf(offer.Category, offer.Game);
    return true;
}

void TMainWindow::OfferBestGame()
{
    // Asked on the menu, once the game is left: a game that has ended keeps
    // its screen and banner until then.
    if (!Box || Box->Page() != TPage::Menu)
        return;
    SaveChangedRecord();
    if (!pendingBestGame) {
        SettleEnd();
        return;
    }
    TBestGameOffer pending = std::move(*pendingBestGame);
    pendingBestGame.reset();
    askingName = true;
    // After the click or key that left the game has been painted.
    QTimer::singleShot(0, this, [this, pending = std::move(pending)]() mutable {
        int rank = -1;
        const bool entered = AskNameAndEnter(pending, rank);
        SettleEnd();
        if (!entered) {
            TellNotSaved();
            return;
        }
        ShowBestGamesWith(pending.Category, pending.PuzzleDay, rank, {});
        TellNotSaved();
    });
}

void TMainWindow::CountEndedGameBeforeClose()
{
    if (!Box || !Box->Session().EndedAndNotLeft())
        return;
    Box->Session().CountEndBeforeClose();
    if (!pendingBestGame)
        return;
    TBestGameOffer pending = std::move(*pendingBestGame);
    pendingBestGame.reset();
    int rank = -1;
    AskNameAndEnter(pending, rank);
    SaveChangedRecord();
    SettleEnd();
}

template <class TTable, class TSave>
void TMainWindow::SaveTable(const char *fileName, TTableFile<TTable> &file, TSave save)
{
    if (!file.ReadOnlyBecause.empty())
        return;
    try {
        // The kept game's notes of an end not yet settled say what the
        // file is about to hold, so the next start can tell whether it landed.
        save(fileName, file, [this](const TTable &merged) {
            if (Box)
                Box->Session().EndCountedAs(merged);
        });
    } catch (const std::exception &error) {
        NotSaved(TMainWindow::tr("Your best games could not be saved to \"%1\"").arg(fileName), LowerWords(error.what()));
    }
}

void TMainWindow::SaveBestGamesTable() { SaveTable(BestGamesFileName, bestGames, SaveBestGames); }

void TMainWindow::SaveChangedRecord()
{
    if (Options && savedRecord != std::pair(Options->RecordScore(), Options->RecordLines()))
        SaveSettingsFile();
}

void TMainWindow::SaveSettingsFile()
{
    try {
        SaveSettings(SettingsFileName, *Options);
        savedRecord = std::pair(Options->RecordScore(), Options->RecordLines());
    } catch (const std::exception &error) {
        NotSaved(tr("Your options and record could not be saved to \"%1\"").arg(SettingsFileName),
                 LowerWords(error.what()));
    }
}

void TMainWindow::NotSaved(const QString &what, const QString &why)
{
    Report(tr("Not saved"), what + ": " + why);
    if (saveFailureTold)
        return;
    if (!untoldNotSaved.contains(what))
        untoldNotSaved.append(what);
    if (closed) {
        TellNotSaved();
        return;
    }
    // After the click or key that ended the game has been painted.
    QTimer::singleShot(0, this, [this] { TellNotSaved(); });
}

void TMainWindow::TellNotSaved()
{
    if (untoldNotSaved.isEmpty() || askingName || saveFailureTold)
        return;
    saveFailureTold = true;
    const QString what = untoldNotSaved.join(". ") + ".";
    untoldNotSaved.clear();
    const QString text =
        closed ? what + " " + tr("They are lost when Plenko closes.")
               : what + " " +
                     tr("Plenko keeps them and saves them again when a game ends and when you close it. "
                        "Later failures are only written to the error output.");
    QMessageBox box(QMessageBox::Warning, tr("Not saved"), text, QMessageBox::Ok, this);
    box.exec();
}

void TMainWindow::ShowBestGames()
{
    bestGamesReplays.reset();
    bestGamesReviews.reset();
    // The puzzle on the screen shows its day's table first.
    const std::optional<std::int64_t> day =
        Box && Box->Page() == TPage::Game ? Box->Session().PuzzleDay() : std::nullopt;
    ShowBestGamesWith(CategoryOf(*Options), day, -1, TablesNote());
}

void TMainWindow::ShowBestGamesWith(const TCategory &current, std::optional<std::int64_t> day, int rank,
                                    const QString &note)
{
    if (!bestGamesWindow)
        bestGamesWindow = MakeBestGamesWindow();
    bestGamesWindow->Show(bestGames.Table, puzzleGames.Table, current, day, rank, note);
}

// Said where the table is shown rather than at start: the game starts as
// before, and nothing of the file was lost.
QString TMainWindow::TablesNote() const
{
    QStringList notes;
    if (!bestGames.ReadOnlyBecause.empty())
        notes << tr("This table is not saved: %1.").arg(LowerWords(bestGames.ReadOnlyBecause));
    if (!puzzleGames.ReadOnlyBecause.empty())
        notes << tr("The puzzles' best games are not saved: %1.").arg(LowerWords(puzzleGames.ReadOnlyBecause));
    for (const auto &[file, keptAside] :
         {std::pair(BestGamesFileName, bestGames.KeptAside), std::pair(PuzzleGamesFileName, puzzleGames.KeptAside)})
        if (keptAside > 0)
            notes << tr("%n damaged lines of \"%1\" were moved to \"%2\".", nullptr, keptAside)
                         .arg(file)
                         .arg(QString::fromStdString(DamagedBestGamesPath(file)));
    return notes.join(" ");
}

// Beside bestgames.txt, and as it: a file that cannot be read or is of a
// later version does not stop the game, and is not written.
void TMainWindow::LoadPuzzleGamesTable()
{
    puzzleGames = LoadPuzzleGames(PuzzleGamesFileName);
    ReportTableRead(PuzzleGamesFileName, puzzleGames.ReadOnlyBecause, puzzleGames.KeptAside);
}

void TMainWindow::SavePuzzleGamesTable() { SaveTable(PuzzleGamesFileName, puzzleGames, SavePuzzleGames); }

TBestGames &TMainWindow::TableOf(std::optional<std::int64_t> puzzleDay)
{
    return puzzleDay ? puzzleGames.Table.Days[*puzzleDay] : bestGames.Table;
}

bool TMainWindow::MayEnter(std::optional<std::int64_t> puzzleDay) const
{
    return (puzzleDay ? puzzleGames.ReadOnlyBecause : bestGames.ReadOnlyBecause).empty();
}

void TMainWindow::SaveTablesOf(const std::vector<TGameEnd> &ended)
{
    if (std::any_of(ended.begin(), ended.end(), [](const TGameEnd &end) { return !end.PuzzleDay; }))
        SaveBestGamesTable();
    if (std::any_of(ended.begin(), ended.end(), [](const TGameEnd &end) { return end.PuzzleDay.has_value(); }))
        SavePuzzleGamesTable();
}

bool TMainWindow::TablesWritten() const
{
    return (!bestGames.ReadOnlyBecause.empty() || !bestGames.Unsaved()) &&
           (!puzzleGames.ReadOnlyBecause.empty() || !puzzleGames.Unsaved());
}

void TMainWindow::ShowReplays()
{
    if (!replaysWindow) {
        replaysWindow = std::make_unique<TReplaysWindow>(this);
        replaysWindow->OnWatch = [this](const TReplayRecord &record) { WatchReplay(record.Replay); };
        replaysWindow->OnReview = [this](const TReplayRecord &record) { ShowReview(record.Replay); };
    }
    // Read afresh: another running copy of the game may have added to it.
    TReplaysFile file = LoadReplays(ReplaysFileName);
    QString note;
    if (!file.ReadOnlyBecause.empty())
        note = tr("The replays cannot be kept: %1.").arg(LowerWords(file.ReadOnlyBecause));
    if (file.KeptAside > 0)
        note += (note.isEmpty() ? "" : " ") +
                tr("%n damaged lines of \"%1\" were moved to \"%2\".", nullptr, file.KeptAside)
                    .arg(ReplaysFileName)
                    .arg(QString::fromStdString(DamagedReplaysPath(ReplaysFileName)));
    replaysWindow->Show(std::move(file.Replays), note);
}

void TMainWindow::WatchReplay(const TReplay &replay)
{
    try {
        replayViewer = std::make_unique<TReplayViewer>(this, replay, Box->View());
        replayViewer->OnPlayFromHere = [this](std::unique_ptr<TCore> position) {
            PlayFromReplay(std::move(position), {replayViewer->Player().Replay().Start, replayViewer->Player().Turn()});
        };
    } catch (const std::exception &error) {
        // A loaded start the reader took that no longer loads: nothing is shown.
        Message(tr("Replays"), tr("This replay cannot be shown: %1.").arg(LowerWords(error.what())));
        return;
    }
    replayViewer->show();
    replayViewer->raise();
    replayViewer->activateWindow();
}

void TMainWindow::ReviewGame()
{
    if (const std::optional<TReplay> replay = Box ? Box->Session().Replay() : std::nullopt)
        ShowReview(*replay);
}

void TMainWindow::ShowReview(const TReplay &replay)
{
    // The same game's review stays, with its analysis running on.
    if (!reviewWindow || ReplayKey(reviewWindow->Replay()) != ReplayKey(replay)) {
        try {
            reviewWindow = TReviewWindow::Open(this, replay, Box->View(), ReviewsFileName, ReplaysFileName);
            reviewWindow->OnPlayFromHere = [this](std::unique_ptr<TCore> position) {
                PlayFromReplay(std::move(position), {reviewWindow->Replay().Start, reviewWindow->Turn()});
            };
            // A review kept brings its par to the best games' "% of par".
            reviewWindow->OnReviewed = [this, keep = std::move(reviewWindow->OnReviewed)](const TReview &made) {
                const QString told = keep(made);
                bestGamesReviews.reset();
                return told;
            };
        } catch (const std::exception &error) {
            Message(tr("Review"), tr("This game cannot be reviewed: %1.").arg(LowerWords(error.what())));
            return;
        }
    }
    reviewWindow->show();
    reviewWindow->raise();
    reviewWindow->activateWindow();
}

void TMainWindow::PlayFromReplay(std::unique_ptr<TCore> position, const TReplayOrigin &from)
{
    if (!LeaveGameInPlay())
        return;
    // Adopted as a loaded game is: it starts from this position with the
    // replay's chance, counts in the best games as a game of its own, and
    // its own replay starts here and says where it came from. The viewer and
    // the list stay for another look, behind the game.
    Box->LoadGame(std::move(position));
    Box->Session().ContinuedFrom(from);
    RedrawAndRepaint();
    if (replayViewer)
        replayViewer->hide();
    if (reviewWindow)
        reviewWindow->hide();
    if (replaysWindow)
        replaysWindow->hide();
    raise();
    activateWindow();
}

std::unique_ptr<TBestGamesWindow> TMainWindow::MakeBestGamesWindow()
{
    auto window = std::make_unique<TBestGamesWindow>(this);
    window->FindReplay = [this](const TCategory &category, const TBestGame &game) -> const TReplay * {
        // A file that does not read offers no "Watch"; the Replays window says why.
        if (!bestGamesReplays)
            bestGamesReplays = LoadReplays(ReplaysFileName).Replays;
        const TReplayRecord *record = ReplayOfBestGame(*bestGamesReplays, category, game);
        return record ? &record->Replay : nullptr;
    };
    window->OnWatch = [this](const TReplay &replay) { WatchReplay(replay); };
    window->OnReview = [this](const TReplay &replay) { ShowReview(replay); };
    window->FindPar = [this](const TReplay &replay) -> std::optional<int> {
        if (!bestGamesReviews)
            bestGamesReviews = LoadReviews(ReviewsFileName).Reviews;
        const auto found = bestGamesReviews->find(ReplayKey(replay));
        if (found == bestGamesReviews->end())
            return std::nullopt;
        const TKeptReview &kept = found->second;
        return kept.Par ? kept.Par : kept.Review ? kept.Review->Par : std::nullopt;
    };
    return window;
}

void TMainWindow::Message(const QString &caption, const QString &text)
{
    Report(caption, text);
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, this);
    box.exec();
}

void TMainWindow::IOError()
{
    Report(tr("Error"), tr("File I/O error."));
    QMessageBox box(QMessageBox::Critical, tr("Error"), tr("File I/O error."), QMessageBox::Ok, this);
    box.exec();
}

QString TMainWindow::ChooseSavedGame(const QString &caption, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(this, caption);
    dialog.setAcceptMode(mode);
    // Saving asks before it replaces a file; loading takes only one that exists.
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilter(tr("Saved game (*.sav)"));
    dialog.setDefaultSuffix("sav");
    dialog.selectFile("my.sav");
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

void TMainWindow::Save()
{
    const TCore *core = Box->Core();
    if (Box->Page() != TPage::Game || !core || core->IsGameOver()) {
        Message(tr("Save error"), tr("Begin new game and try to save game again."));
        RedrawAndRepaint();
        return;
    }
    const QString path = ChooseSavedGame(GameMenuWords::tr("Save game"), QFileDialog::AcceptSave);
    if (path.isEmpty()) {
        RedrawAndRepaint();
        return;
    }
    try {
        Box->Session().SaveGame(path.toStdString());
    } catch (const std::exception &) {
        IOError();
    }
    RedrawAndRepaint();
}

void TMainWindow::Load()
{
    if (Box->Page() != TPage::Menu) {
        Message(tr("Load error"), tr("Leave to menu and try to load game again or at first save your game."));
        RedrawAndRepaint();
        return;
    }
    const QString path = ChooseSavedGame(GameMenuWords::tr("Load Game"), QFileDialog::AcceptOpen);
    if (path.isEmpty()) {
        RedrawAndRepaint();
        return;
    }
    try {
        Box->LoadGame(LoadGameFile(path.toStdString()));
    } catch (const EInvalidSave &) {
        Message(tr("Load error"), tr("Invalid save file!"));
    } catch (const std::exception &) {
        IOError();
    }
    RedrawAndRepaint();
}

void TMainWindow::LeaveToMenu()
{
    if (Box->Page() == TPage::Menu)
        return;
    Box->LeaveGame();
    RedrawAndRepaint();
    OfferBestGame();
}

void TMainWindow::EnableCodeActions()
{
    const bool coded = Box && Box->Page() == TPage::Game && Box->Session().Code();
    copyCodeAction->setEnabled(coded);
    copyResultAction->setEnabled(coded);
}

void TMainWindow::CopyGameCode()
{
    if (!Box || !Box->Session().Code())
        return;
    QGuiApplication::clipboard()->setText(QString::fromStdString(GameCodeText(*Box->Session().Code())));
}

QString TMainWindow::ResultLine() const
{
    const TGameSession &session = Box->Session();
    if (!session.Core() || !session.Code())
        return {};
    const TCounters &counters = session.Core()->Counters();
    const QString game = session.PuzzleDay()
                             ? tr("Puzzle of %1").arg(QString::fromStdString(DayText(*session.PuzzleDay())))
                             : tr("game %1").arg(QString::fromStdString(GameCodeText(*session.Code())));
    const QString line = tr("Plenko %1: %2 points, %3 rows, %4 four-row removals")
                             .arg(game)
                             .arg(counters.Score)
                             .arg(counters.Rows)
                             .arg(session.FourRowRemovals());
    const std::optional<int> known = par.Of(*session.Code());
    return known ? line + tr(", par %1").arg(*known) : line;
}

void TMainWindow::CopyResult()
{
    const QString line = ResultLine();
    if (!line.isEmpty())
        QGuiApplication::clipboard()->setText(line);
}

bool TMainWindow::LeaveGameInPlay()
{
    if (Box->Page() != TPage::Game)
        return true;
    if (!Box->Core()->IsGameOver()) {
        QMessageBox box(QMessageBox::Question, tr("Leave the game"),
                        tr("A game is in play. Leave it and start the new one?"), QMessageBox::Yes | QMessageBox::No,
                        this);
        box.setDefaultButton(QMessageBox::No);
        if (box.exec() != QMessageBox::Yes)
            return false;
    }
    LeaveToMenu();
    return true;
}

void TMainWindow::AskGameCode()
{
    QDialog dialog(this);
    dialog.setWindowTitle(tr("Play Game Code"));
    QLabel label(tr("&Game code (pasted or typed; spaces, dashes and case do not matter):"), &dialog);
    QLineEdit edit(&dialog);
    edit.setObjectName("GameCodeEdit");
    edit.setAccessibleName(tr("Game code"));
    edit.setPlaceholderText("XXXX-XXXX-XXXX-XXXX-XXXX-XXX");
    edit.setMinimumWidth(edit.fontMetrics().horizontalAdvance("XXXX-XXXX-XXXX-XXXX-XXXX-XXXX-XX"));
    label.setBuddy(&edit);
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    connect(&buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(&buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QVBoxLayout layout(&dialog);
    layout.addWidget(&label);
    layout.addWidget(&edit);
    layout.addWidget(&buttons);
    edit.setFocus();
    if (dialog.exec() != QDialog::Accepted)
        return;
    PlayGameCode(edit.text());
}

void TMainWindow::PlayGameCode(const QString &text)
{
    const TCodeReading reading = ReadGameCode(text.toStdString());
    if (!reading.Code) {
        Message(tr("Game code"), FaultText(reading));
        RedrawAndRepaint();
        return;
    }
    if (!LeaveGameInPlay())
        return;
    Box->PlayCode(*reading.Code);
    RedrawAndRepaint();
}

void TMainWindow::PlayPuzzleOfTheDay()
{
    if (!LeaveGameInPlay())
        return;
    const std::int64_t day = UtcDay(Now());
    Box->PlayCode(PuzzleOfTheDay(day), day);
    RedrawAndRepaint();
}

void TMainWindow::EnableHistoryActions()
{
    const bool inGame = Box && Box->Page() == TPage::Game;
    undoAction->setEnabled(inGame && Box->Session().CanUndo());
    redoAction->setEnabled(inGame && Box->Session().CanRedo());
    restartAction->setEnabled(inGame && Box->Session().CanUndo());
    reviewAction->setEnabled(inGame && Box->Session().Replay().has_value());
}

void TMainWindow::Undo()
{
    if (!Box)
        return;
    Box->Undo();
    RedrawAndRepaint();
}

void TMainWindow::Redo()
{
    if (!Box)
        return;
    Box->Redo();
    RedrawAndRepaint();
}

void TMainWindow::Restart()
{
    if (!Box)
        return;
    Box->Restart();
    RedrawAndRepaint();
}

void TMainWindow::ShowHint()
{
    if (Box->Page() != TPage::Game)
        return;
    Box->ShowHint();
    RedrawAndRepaint();
}

void TMainWindow::OpenPage(const QString &address)
{
    QString error;
    if (!webPageWindow.Navigate(address, error))
        QMessageBox::warning(this, "Plenko", tr("The web page window cannot be opened: %1").arg(error));
}

void TMainWindow::ShowRules() { OpenPage(RulesPageAddress()); }

void TMainWindow::OpenHomePage() { OpenPage(HomePageAddress()); }

void TMainWindow::ShowAbout()
{
    if (!aboutWindow) {
        ownAboutWindow = std::make_unique<TAboutWindow>();
        aboutWindow = ownAboutWindow.get();
    }
    aboutWindow->show();
    aboutWindow->raise();
}

void TMainWindow::Exit() { close(); }

void TMainWindow::BringForward()
{
    if (isMinimized())
        showNormal();
    // A dialog in front (the name of a best game, a message) stays in front
    // and takes the keys.
    QWidget *modal = QApplication::activeModalWidget();
    QWidget &front = modal ? *modal : static_cast<QWidget &>(*this);
    raise();
    if (modal)
        modal->raise();
    front.activateWindow();
    ActivateForAnotherStart(front);
}

void TMainWindow::SetSafeBoard(bool on)
{
    if (!Box)
        return;
    TViewOptions choices = Box->View();
    choices.SafeBoard = on;
    Box->SetView(choices);
    TPreferences::Save(choices);
    RedrawAndRepaint();
}

void TMainWindow::SetZoom(int zoom)
{
    if (!Box)
        return;
    zoom = std::clamp(zoom, TViewOptions::MinZoom, TViewOptions::MaxZoom);
    zoomInAction->setEnabled(zoom < TViewOptions::MaxZoom);
    zoomOutAction->setEnabled(zoom > TViewOptions::MinZoom);
    if (zoom == view.Zoom())
        return;
    view.SetZoom(zoom);
    TViewOptions choices = Box->View();
    choices.Zoom = zoom;
    Box->SetView(choices);
    TPreferences::Save(choices);
    coachStrip.SetZoom(zoom);
    adjustSize();
}

void TMainWindow::SetCoach(bool on)
{
    if (!Box)
        return;
    coachAction->setChecked(on);
    TViewOptions choices = Box->View();
    if (choices.Coach != on) {
        choices.Coach = on;
        Box->SetView(choices);
        TPreferences::Save(choices);
    }
    // The game's view moves into the column and back; the window keeps it.
    if (on && centralWidget() == &view) {
        takeCentralWidget();
        static_cast<QVBoxLayout *>(coachColumn.layout())->insertWidget(0, &view);
        setCentralWidget(&coachColumn);
    } else if (!on && centralWidget() == &coachColumn) {
        takeCentralWidget();
        coachColumn.layout()->removeWidget(&view);
        setCentralWidget(&view);
    }
    // Shown now rather than by the layout's next pass, so that the size
    // below is the new one.
    centralWidget()->show();
    view.show();
    view.setFocus();
    coachStrip.SetZoom(view.Zoom());
    coach.SetOn(on);
    coach.Follow(Box->Page() == TPage::Game ? &Box->Session() : nullptr);
    ShowCoachNote();
    adjustSize();
}

void TMainWindow::ShowCoachNote()
{
    coachStrip.Show(coach.Note(), undoAction->shortcut().toString(QKeySequence::NativeText));
}

void TMainWindow::closeEvent(QCloseEvent *event)
{
    // Asked while the window still stands; a quit that closes no window (the
    // desktop session ending) counts the record but asks no name.
    if (!closed)
        CountEndedGameBeforeClose();
    SaveSettingsAndClose();
    event->accept();
}

void TMainWindow::SaveSettingsAndClose()
{
    if (closed)
        return;
    closed = true;
    KeepForNextStart();
    if (Box)
        Box->Session().CountEndBeforeClose();
    // The last chance for what an earlier write could not save. The close
    // goes on either way: the earlier files are still intact.
    if (bestGames.Unsaved())
        SaveBestGamesTable();
    if (puzzleGames.Unsaved())
        SavePuzzleGamesTable();
    if (Options)
        SaveSettingsFile();
    // A quit that closed no window (a logout) could not ask for the name of a
    // game that makes the best games: its end stays in the kept game's notes
    // and the next start asks. Anything else is settled now.
    if (Options)
        SettleEnd();
    view.Screen = nullptr;
    Box.reset();
    Options.reset();
    webPageWindow.close();
    if (aboutWindow)
        aboutWindow->close();
}
