/*
 * Works out a limited game's par on a worker thread and keeps it under the text of the game's
 * code. A code moves from `running` to `known` when its par arrives through the event loop. The
 * job never touches either map: it works on its own copies and posts the result back.
 */
#include "UGamePar.h"

#include "UCore.h"
#include "UPar.h"

#include <QMetaObject>

TGamePar::TGamePar(QObject *parent) : QObject(parent) {}

TGamePar::~TGamePar() = default;

void TGamePar::Follow(const std::optional<TGameCode> &shown)
{
    const std::string current = shown ? GameCodeText(*shown) : std::string();
    for (auto &[key, job] : running)
        if (key != current && job.Keepers.empty())
            job.Stop.request_stop();
    // Dropped at once, so that coming back to the same game starts a new job.
    std::erase_if(running, [](const auto &job) { return job.second.Stop.stop_requested(); });
    if (shown && shown->Settings.Limited() && !known.contains(current) && !running.contains(current))
        Start(*shown);
}

std::optional<int> TGamePar::Of(const TGameCode &code) const
{
    const auto found = known.find(GameCodeText(code));
    return found == known.end() ? std::nullopt : std::optional<int>(found->second);
}

void TGamePar::WhenKnown(const TGameCode &code, std::function<void(int)> keep)
{
    if (!code.Settings.Limited())
        return;
    const std::string key = GameCodeText(code);
    if (const auto found = known.find(key); found != known.end()) {
        keep(found->second);
        return;
    }
    if (!running.contains(key))
        Start(code);
    // Start has made the entry, and Finished comes only through the event loop, so this keeper
    // cannot miss the par.
    running[key].Keepers.push_back(std::move(keep));
}

void TGamePar::Start(const TGameCode &code)
{
    const std::string key = GameCodeText(code);
    // Made here, so the worker reads only a game of its own.
    std::shared_ptr<const TCore> start = TCore::Create(code.Settings.Settings(), TChance(code.Seed));
    // The worker is joined before this object goes, and Qt drops what was
    // posted to an object that has gone.
    running[key].Stop = worker.Run([this, key, start](std::stop_token stop, TSolver &solver) {
        const std::optional<int> par = Par(*start, solver, stop);
        if (par)
            QMetaObject::invokeMethod(this, [this, key, par] { Finished(key, par); }, Qt::QueuedConnection);
    });
}

void TGamePar::Finished(const std::string &key, std::optional<int> par)
{
    // A par posted just before its job was stopped finds no entry here and is dropped.
    const auto job = running.find(key);
    if (job == running.end() || job->second.Stop.stop_requested())
        return;
    // Taken out before the entry goes; `known` is set before the calls, so a keeper that asks
    // again is answered at once.
    std::vector<std::function<void(int)>> keepers = std::move(job->second.Keepers);
    running.erase(job);
    known[key] = *par;
    for (const auto &keep : keepers)
        keep(*par);
    if (Known)
        Known();
}
