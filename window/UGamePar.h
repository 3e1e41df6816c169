// TGamePar: the par of the limited game on the screen, worked out off the event loop.
#pragma once

#include "UGameCode.h"
#include "UWorker.h"

#include <QObject>

#include <functional>
#include <map>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

// A limited game's par depends on its code alone (settings and seed), so it is
// worked out once a code, on a worker thread, as soon as the game starts. The
// window asks for it where it shows it (Copy Result) and hands it on to the
// game's replay when the game ends or is left.
class TGamePar : public QObject {
public:
    explicit TGamePar(QObject *parent = nullptr);
    ~TGamePar() override;

    // After every change of the screen: the code of the game on it, none on
    // the menu and for a game without one. A limited game's code starts its
    // par; the par of a game no longer on the screen is stopped, unless a
    // replay waits for it (WhenKnown).
    void Follow(const std::optional<TGameCode> &shown);
    // The par of the game `code` names, once it is known.
    std::optional<int> Of(const TGameCode &code) const;
    // `keep` hears the par of `code`'s game on the event loop once it is
    // known: at once when it is, later when it is still being worked out (it
    // is, or starts now), never when the window closes first or the game is
    // unlimited.
    void WhenKnown(const TGameCode &code, std::function<void(int)> keep);
    // Told on the event loop whenever a par becomes known.
    std::function<void()> Known;

private:
    void Start(const TGameCode &code);
    void Finished(const std::string &key, std::optional<int> par);

    std::map<std::string, int> known;
    struct TRunning {
        std::stop_source Stop;
        std::vector<std::function<void(int)>> Keepers;
    };
    std::map<std::string, TRunning> running;
    // Last, so that its jobs are stopped before what they report to goes.
    TWorker worker;
};
