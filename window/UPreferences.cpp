#include "UPreferences.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QSettings>

#include <cstdio>

namespace {

constexpr const char *Organisation = "plenko";
constexpr const char *Application = "plenko";
constexpr const char *SafeBoardKey = "View/SafeBoard";
constexpr const char *ZoomKey = "View/Zoom";
constexpr const char *CoachKey = "View/Coach";

void Warn(const QString &text)
{
    std::fprintf(stderr, "Plenko: %s\n", qPrintable(text));
    std::fflush(stderr);
}

// The file at the start did not read as preferences; the first write that
// works says it replaced it.
bool unreadableAtStart = false;

// Whether the file on disk holds `view`, as QSettings writes it: the [View]
// group with its keys.
bool HoldsView(const QString &path, const TViewOptions &view)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> lines = file.readAll().split('\n');
    const QByteArray safe = QByteArray("SafeBoard=") + (view.SafeBoard ? "true" : "false");
    const QByteArray zoom = "Zoom=" + QByteArray::number(view.Zoom);
    const QByteArray coach = QByteArray("Coach=") + (view.Coach ? "true" : "false");
    bool inView = false, safeFound = false, zoomFound = false, coachFound = false;
    for (QByteArray line : lines) {
        line = line.trimmed();
        if (line.startsWith('['))
            inView = line == "[View]";
        else if (inView) {
            safeFound = safeFound || line == safe;
            zoomFound = zoomFound || line == zoom;
            coachFound = coachFound || line == coach;
        }
    }
    return safeFound && zoomFound && coachFound;
}

} // namespace

QString TPreferences::FilePath()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, Organisation, Application).fileName();
}

TViewOptions TPreferences::Load()
{
    const TViewOptions defaults;
    QSettings file(QSettings::IniFormat, QSettings::UserScope, Organisation, Application);
    if (file.status() != QSettings::NoError) {
        unreadableAtStart = true;
        Warn(QString("the preferences file \"%1\" cannot be read; the view starts with its defaults.")
                 .arg(file.fileName()));
        return defaults;
    }
    TViewOptions view;
    const QVariant safe = file.value(SafeBoardKey, defaults.SafeBoard);
    const QString safeText = safe.toString().toLower();
    if (safeText == "true" || safeText == "false")
        view.SafeBoard = safeText == "true";
    else
        Warn(QString("the preferences file \"%1\" holds \"%2\" for the colour-blind-safe board; it stays off.")
                 .arg(file.fileName(), safe.toString()));
    const QString coachText = file.value(CoachKey, defaults.Coach).toString().toLower();
    if (coachText == "true" || coachText == "false")
        view.Coach = coachText == "true";
    else
        Warn(QString("the preferences file \"%1\" holds \"%2\" for the coach; it stays off.")
                 .arg(file.fileName(), coachText));
    bool isNumber = false;
    const QVariant zoomValue = file.value(ZoomKey, defaults.Zoom);
    const int zoom = zoomValue.toString().toInt(&isNumber);
    if (isNumber && TViewOptions::MinZoom <= zoom && zoom <= TViewOptions::MaxZoom)
        view.Zoom = zoom;
    else
        Warn(QString("the preferences file \"%1\" holds \"%2\" for the zoom, not 1 to 4; the view is at actual size.")
                 .arg(file.fileName(), zoomValue.toString()));
    return view;
}

void TPreferences::Save(const TViewOptions &view)
{
    QSettings file(QSettings::IniFormat, QSettings::UserScope, Organisation, Application);
    file.setValue(SafeBoardKey, view.SafeBoard);
    file.setValue(ZoomKey, view.Zoom);
    file.setValue(CoachKey, view.Coach);
    file.sync();
    // Neither the status nor another QSettings tells whether the write worked:
    // a file that did not read keeps its FormatError though sync() rewrote it,
    // and a second QSettings may answer from the first one's memory. The
    // file's own lines do.
    if (!HoldsView(file.fileName(), view)) {
        Warn(QString("the preferences could not be written to \"%1\".").arg(file.fileName()));
        return;
    }
    // Garbage may read at the start without an error and only show as one
    // when sync() reads the file again before it writes.
    if (unreadableAtStart || file.status() == QSettings::FormatError) {
        unreadableAtStart = false;
        Warn(QString("the preferences file \"%1\", which could not be read, is written anew with the view as it is now.")
                 .arg(file.fileName()));
    }
}
