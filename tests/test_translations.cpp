// The window in the desktop's language: the translations built into the
// program are found for each shipped language, English stays as it is for
// English and the C locale, and the screen reader speaks German in German.

#include "ULowerWords.h"
#include "main_window.h"
#include "UTranslations.h"
#include "UBestGames.h"
#include "UKeptGame.h"
#include "UOption.h"
#include "UDrawCommon.h"
#include "UGameCode.h"

#include <QAccessible>
#include <QLabel>
#include <QLocale>
#include <QTranslator>

#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>

namespace {

// The headless main window of main_window.h, built in a language.
class Translated : public ViewWindow {
protected:
    ~Translated() override { EnglishAgain(); }

    // No window, no translation: the next language or test starts afresh.
    void EnglishAgain()
    {
        window.reset();
        for (QTranslator *translator : application->findChildren<QTranslator *>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }

    // The main window, built after the translation for the first of
    // `languages` the game has is in.
    TMainWindow &Open(const std::vector<std::string> &languages)
    {
        window.reset();
        InstallTranslations(*application, languages);
        translatedWeb = std::make_unique<TWebPageWindow>();
        translatedAbout = std::make_unique<TAboutWindow>();
        window = std::make_unique<TMainWindow>(*translatedWeb, *translatedAbout);
        window->Start();
        return *window;
    }

    QStringList BarTitles() const
    {
        QStringList titles;
        for (QAction *top : window->menuBar()->actions())
            titles << top->text();
        return titles;
    }
    QAccessibleInterface &Reader() { return *QAccessible::queryAccessibleInterface(window->centralWidget()); }

    // The secondary windows too take their texts when they are built.
    std::unique_ptr<TWebPageWindow> translatedWeb;
    std::unique_ptr<TAboutWindow> translatedAbout;
};

// Each language's menu bar, which shows that its translation is built in and
// found; a language the game does not have gives way to the next one asked for.
TEST_F(Translated, EachShippedLanguageHasItsMenuBar)
{
    const std::map<std::vector<std::string>, std::pair<QString, QStringList>> bars{
        {{"de"}, {"de", {"Spiel", "Ansicht", "Hilfe", "Beenden"}}},
        {{"ja", "de"}, {"de", {"Spiel", "Ansicht", "Hilfe", "Beenden"}}},
        {{"fr"}, {"fr", {"Partie", "Affichage", "Aide", "Quitter"}}},
        {{"es"}, {"es", {"Partida", "Ver", "Ayuda", "Salir"}}},
        {{"it"}, {"it", {"Partita", "Visualizza", "Aiuto", "Esci"}}},
    };
    for (const auto &[languages, bar] : bars) {
        Open(languages);
        EXPECT_EQ(BarTitles(), bar.second) << languages.back();
        EXPECT_EQ(TranslationLanguage(), bar.first);
        EnglishAgain();
    }
}

// English, a language the game does not speak and the C locale all keep the
// English the program is written in; Qt's own translation is not loaded
// either, so its buttons stay English beside the English texts.
TEST_F(Translated, EnglishAndUnknownLanguagesKeepTheEnglishTexts)
{
    // English and the C locale ask for no language (DesktopLanguages stops at
    // English); Japanese the game does not have.
    for (const std::vector<std::string> &languages : {std::vector<std::string>{}, std::vector<std::string>{"ja"}}) {
        Open(languages);
        EXPECT_EQ(BarTitles(), QStringList({"Game", "View", "Help", "Exit"})) << languages.size();
        EXPECT_TRUE(application->findChildren<QTranslator *>().empty()) << languages.size();
        EXPECT_EQ(TranslationLanguage(), "");
        EXPECT_EQ(LowerWords("cannot open x: it is a folder, not a file"), "cannot open x: it is a folder, not a file");
        EnglishAgain();
    }
}

// The About window keeps its fixed size in every language: a label longer
// than the window would be cut off at its right edge.
TEST_F(Translated, AboutWindowsLabelsFitInEveryLanguage)
{
    for (const char *locale : {"en", "de", "fr", "es", "it"}) {
        Open({locale});
        const QList<QLabel *> labels = translatedAbout->findChildren<QLabel *>();
        ASSERT_EQ(labels.size(), 3);
        for (const QLabel *label : labels)
            EXPECT_LE(label->x() + label->sizeHint().width(), translatedAbout->width())
                << locale << ": \"" << label->text().toStdString() << "\"";
        EnglishAgain();
    }
}

TEST_F(Translated, ScreenReaderSpeaksGerman)
{
    Open({"de"});
    std::map<QString, QString> options;
    for (int i = 0; i < Reader().childCount(); ++i)
        options[Reader().child(i)->text(QAccessible::Name)] = Reader().child(i)->text(QAccessible::Value);
    const std::map<QString, QString> basic{{"Spielart", "begrenzt"}, {"Tempo", "8"},  {"Level", "0"},
                                           {"Drehen", "rechts"},     {"Figuren", "10"}, {"Können", "0"}};
    EXPECT_EQ(options, basic);
    EXPECT_EQ(Reader().text(QAccessible::Name), "Menü");

    window->Box->Common->NewGame();
    // A click outside every item: the relayout pass that places the board.
    window->Box->ClickAt(1000, 1000);
    window->Redraw();
    EXPECT_EQ(Reader().text(QAccessible::Name), "Spiel");
    std::map<QString, QString> counters;
    QAccessibleInterface *board = nullptr;
    for (int i = 0; i < Reader().childCount(); ++i) {
        QAccessibleInterface *part = Reader().child(i);
        if (part->role() == QAccessible::Table)
            board = part;
        else
            counters[part->text(QAccessible::Name)] = part->text(QAccessible::Value);
    }
    const std::map<QString, QString> start{{"Punkte", "0"}, {"Reihen", "0"}, {"Figuren übrig", "9"}};
    EXPECT_EQ(counters, start);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->text(QAccessible::Name), "Spielfeld");
    std::set<QString> words;
    QAccessibleTableInterface *table = board->tableInterface();
    ASSERT_EQ(table->rowCount(), 20);
    for (int r = 0; r < table->rowCount(); ++r)
        for (int c = 0; c < table->columnCount(); ++c)
            words.insert(table->cellAt(r, c)->text(QAccessible::Name));
    for (const char *word : {"leer", "nach links 1", "nach rechts 1", "fallen 3"})
        EXPECT_TRUE(words.count(QString::fromUtf8(word))) << word;
    EXPECT_EQ(table->cellAt(2, 3)->text(QAccessible::Description), "Reihe 3, Spalte 4");
}

// A code's setting out of range is named in the player's language by the
// screen reader's words for the menu's options: each name a code gives is one
// of them, so a renamed setting cannot fall back to English unnoticed.
TEST_F(Translated, ACodesSettingsAreNamedInTheScreenReadersWords)
{
    for (const char *language : {"de", "fr", "es", "it"}) {
        Open({language});
        const QList<QTranslator *> translators = application->findChildren<QTranslator *>();
        for (const TCodeSetting &setting : CodeSettings()) {
            bool found = false;
            for (const QTranslator *translator : translators)
                found = found || !translator->translate("ScreenReader", setting.Name).isEmpty();
            EXPECT_TRUE(found) << language << ": " << setting.Name;
        }
        EnglishAgain();
    }
}

// What files/, engine/ and session/ write in English reaches a German player
// in German, parts and inner sentences in their places: each case makes the
// layer write its message as the game would meet it.
TEST_F(Translated, LowerLayersMessagesAreShownInGerman)
{
    Open({"de"});
    std::filesystem::create_directory("folder");
    const auto thrown = [](auto &&call) {
        try {
            call();
        } catch (const std::exception &error) {
            return std::string(error.what());
        }
        return std::string("nothing thrown");
    };
    std::ofstream("damaged.sav") << "no saved game";
    std::filesystem::create_directory_symlink("folder", "linked.sav");
    window->Box->Common->NewGame();
    window->Box->Session().KeepGameIn("folder");
    window->Box->Session().KeepGame();
    const std::vector<std::string> keepFailures = window->Box->Session().TakeNews().KeepFailures;
    ASSERT_EQ(keepFailures.size(), 1u);
    const std::string &keepFailed = keepFailures.front();

    const std::pair<std::string, const char *> cases[] = {
        // A folder where the settings file belongs: the game cannot start.
        {thrown([] { LoadStartSettings("folder"); }),
         "Die Einstellungsdatei „folder“ kann nicht geöffnet werden: das ist ein Ordner, keine Datei."},
        // The best games' table that cannot be read is shown, not saved.
        {LoadBestGames("folder").ReadOnlyBecause, "„folder“ kann nicht gelesen werden: das ist ein Ordner, keine Datei"},
        // A kept game that is no saved game: a sentence of session/ around one of engine/.
        {TKeptGame("damaged.sav").Take().Damage, "Das aufbewahrte Spiel „damaged.sav“ ist beschädigt: kein gespeichertes Spiel."},
        // A kept game that is a link to a folder: the link named for what it is.
        {TKeptGame("linked.sav").Take().Damage,
         "Das aufbewahrte Spiel „linked.sav“ ist ein Verweis auf einen Ordner (\"folder\"), nicht auf eine Datei; es "
         "kann nicht gelesen werden: linked.sav kann nicht geöffnet werden: das ist ein Ordner, keine Datei."},
        // Keeping the game fails: session/ around files/ around files/.
        {keepFailed, "Das Spiel konnte nicht in „folder“ aufbewahrt werden: folder kann nicht ersetzt werden: das ist "
                     "ein Ordner, keine Datei."},
    };
    for (const auto &[english, german] : cases)
        EXPECT_EQ(LowerWords(english), QString::fromUtf8(german)) << english;
}

} // namespace
