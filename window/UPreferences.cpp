#include "UPreferences.h"

#include <QSettings>

#include <cstdio>

namespace {

constexpr const char *Organisation = "plenko";
constexpr const char *Application = "plenko";
constexpr const char *SafeBoardKey = "View/SafeBoard";
constexpr const char *ZoomKey = "View/Zoom";

void Warn(const QString &text)
{
    std::fprintf(stderr, "Plenko: %s\n", qPrintable(text));
    std::fflush(stderr);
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
    file.sync();
    if (file.status() != QSettings::NoError)
        Warn(QString("the preferences could not be written to \"%1\".").arg(file.fileName()));
}
