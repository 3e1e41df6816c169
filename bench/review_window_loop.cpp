// How long the review window's event loop goes unanswered while the analysis
// of a 1000-figure game runs on its worker threads.
//
// Goal: no gap between two turns of the event loop longer than 50 ms, from
// the window's opening to the review shown (the poll of the progress, the
// review taken over and written to a reviews' file of the run's own, and its
// first figure painted included).
//
//   QT_QPA_PLATFORM=offscreen review_window_loop [RUNS]
//
// With PLENKO_PROBE_SHOT=FILE.png the first run also keeps a picture of the
// window a second into the analysis, its progress bar showing.
// run from the source folder (the screen reads media/). A timer of 0 ms
// stamps every turn of the loop; each run prints its longest gap, the median
// gap and the analysis's wall time, and the end the median and the spread
// (smallest to largest) of the runs' longest gaps. The game is a greedy
// one-figure player's limited game of 1000 figures on 10 by 20 (seed 9001 on;
// the first that lasts), so that most figures cost the review a second
// look-ahead: the dearest review of a game that long.

#include "UCore.h"
#include "UGameCode.h"
#include "UReplay.h"
#include "UReviewWindow.h"
#include "USolver.h"

#include "GreedyGame.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// The greedy player's game of `seed`, and how many figures it landed.
std::pair<TReplay, int> GreedyGame(std::uint64_t seed)
{
    static TSolver greedy(ShippedSafeWeights, {1, 1});
    TGameCode code;
    code.Settings.SetLimited(true);
    code.Settings.SetFigureLimit(1000);
    code.Seed = seed;
    THintPlayed played = HintPlayedGame(code, greedy);
    return {std::move(played.Replay), played.Landed};
}

// The gaps of one run, counted by the microsecond (a list of millions of
// gaps would stop the loop itself each time it grows), the longest exactly.
struct TGaps {
    std::vector<std::uint64_t> Count = std::vector<std::uint64_t>(100000);
    std::uint64_t Total = 0;
    void Add(double ms)
    {
        ++Count[std::min(Count.size() - 1, static_cast<std::size_t>(ms * 1000))];
        ++Total;
    }
    // In milliseconds, to the microsecond below.
    double Median() const
    {
        std::uint64_t seen = 0;
        for (std::size_t us = 0; us < Count.size(); ++us)
            if ((seen += Count[us]) * 2 >= Total)
                return static_cast<double>(us) / 1000;
        return 0;
    }
};

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    std::pair<TReplay, int> game;
    for (std::uint64_t seed = 9001; seed <= 9030 && game.second < 1000; ++seed) {
        std::pair<TReplay, int> played = GreedyGame(seed);
        if (played.second > game.second)
            game = std::move(played);
    }
    std::printf("game: %d figures, %zu turns; %u worker threads\n", game.second, game.first.Turns.size(),
                TReviewWindow::Threads());
    std::vector<double> longest;
    for (int run = 0; run < runs; ++run) {
        TGaps gaps;
        // The longest gap so far, and when it ended, from the start of the run.
        double most = 0;
        double longestAt = 0;
        QElapsedTimer wall;
        wall.start();
        // A folder of the run's own, so that no run finds the review kept.
        const QTemporaryDir folder;
        const std::unique_ptr<TReviewWindow> review =
            TReviewWindow::Open(nullptr, game.first, TViewOptions{}, folder.filePath("reviews.txt").toStdString(),
                                folder.filePath("replays.txt").toStdString());
        TReviewWindow &window = *review;
        window.show();
        auto last = std::chrono::steady_clock::now();
        QTimer stamp;
        stamp.setInterval(0);
        QObject::connect(&stamp, &QTimer::timeout, [&] {
            const auto now = std::chrono::steady_clock::now();
            const double gap = std::chrono::duration<double, std::milli>(now - last).count();
            gaps.Add(gap);
            if (gap > most) {
                most = gap;
                longestAt = static_cast<double>(wall.elapsed()) / 1000;
            }
            last = now;
            if (!window.Analysing())
                application.quit();
        });
        stamp.start();
        if (run == 0 && qEnvironmentVariableIsSet("PLENKO_PROBE_SHOT"))
            QTimer::singleShot(1000, &window,
                               [&window] { window.grab().save(qEnvironmentVariable("PLENKO_PROBE_SHOT")); });
        application.exec();
        longest.push_back(most);
        std::printf("run %d: analysis %.2f s, %zu loop turns, longest gap %.1f ms (ending %.2f s in), median gap %.0f us\n",
                    run + 1, static_cast<double>(wall.elapsed()) / 1000, static_cast<std::size_t>(gaps.Total), most, longestAt,
                    gaps.Median() * 1000);
    }
    std::printf("longest gap over %d runs: median %.1f ms, spread %.1f to %.1f ms (goal: at most 50 ms)\n", runs,
                Median(longest), *std::min_element(longest.begin(), longest.end()),
                *std::max_element(longest.begin(), longest.end()));
    return 0;
}
