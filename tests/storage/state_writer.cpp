// A program that plays and writes the game in progress as the window does, for the tests that kill it
// and for measuring a write:
//   state_writer play SEED COUNT [worker]
//                                  plays COUNT quiet moments of the random game SEED, writing the state
//                                  after each (by SaveCurrent, or handed to TCurrentGameWriter) and
//                                  printing "saved N"; then "done" once all is written, and waits to be killed
//   state_writer churn SEED        plays and writes without end, starting again at each thousandth moment
//   state_writer load              resumes as the window starts: "resumed TURNS" or "new"
//   state_writer measure           prints how long writing the state takes for long records
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "CurrentGame.h"
#include "CurrentGameWriter.h"
#include "RandomGame.h"

namespace {

int Play(std::uint32_t seed, int count, bool worker)
{
    TRandomGame game(seed);
    TCurrentGameWriter writer;
    for (int n = 1; n <= count; ++n) {
        if (!game.NextQuietMoment()) {
            std::fprintf(stderr, "%s\n", game.Failure().c_str());
            return 2;
        }
        if (worker)
            writer.Keep(game.Record());
        else if (!SaveCurrent(game.Record()).empty())
            return 3;
        std::printf("saved %d\n", n);
        std::fflush(stdout);
    }
    writer.Flush();
    std::printf("done\n");
    std::fflush(stdout);
    std::getchar(); // waits for the end of the input, or to be killed
    return 0;
}

int Churn(std::uint32_t seed)
{
    for (;; ++seed) {
        TRandomGame game(seed);
        for (int n = 0; n < 1000; ++n)
            if (!game.NextQuietMoment() || !SaveCurrent(game.Record()).empty())
                return 2;
    }
}

int Load()
{
    TTestGame game(7);
    if (const std::optional<TRecordReading> read = LoadCurrent()) {
        game.Game.Resume(read->State, read->History);
        std::printf("resumed %zu\n", game.Game.History().TurnCount());
    } else {
        game.Deal();
        std::printf("new\n");
    }
    return 0;
}

// A record of `turns` turns: the turns of a random game repeated (writing does not replay them).
TGameRecord LongRecord(std::size_t turns)
{
    // Random games end soon (a win deals anew): the longest one of a few hundred moments.
    TRandomGame game(11);
    TGameRecord record = game.Record();
    for (int moment = 0; moment < 500; ++moment) {
        if (!game.NextQuietMoment())
            std::abort();
        if (game.Game().History().TurnCount() > record.Game.Turns.size())
            record = game.Record();
    }
    const std::vector<TPlayedTurn> played = record.Game.Turns;
    std::printf("the turns of a random game of %zu turns, repeated\n", played.size());
    while (record.Game.Turns.size() < turns)
        record.Game.Turns.push_back(played[record.Game.Turns.size() % played.size()]);
    record.Game.Turns.resize(turns);
    return record;
}

int Measure()
{
    for (std::size_t turns : {60, 300, 1000, 10'000}) {
        const TGameRecord record = LongRecord(turns);
        constexpr int writes = 200;
        std::vector<double> ms;
        std::size_t bytes = 0;
        for (int i = 0; i < writes; ++i) {
            QElapsedTimer clock;
            clock.start();
            bytes = WriteRecord(record).size();
            const double text = double(clock.nsecsElapsed()) / 1e6;
            if (!SaveCurrent(record).empty())
                return 2;
            ms.push_back(double(clock.nsecsElapsed()) / 1e6);
            if (i == 0)
                std::printf("%6zu turns, %7zu bytes: the text alone %.3f ms\n", turns, bytes, text);
        }
        // Handed to the worker, as the window does: what the interface thread spends.
        std::vector<double> handed;
        TCurrentGameWriter writer;
        for (int i = 0; i < writes; ++i) {
            QElapsedTimer clock;
            clock.start();
            writer.Keep(record);
            handed.push_back(double(clock.nsecsElapsed()) / 1e6);
            writer.Flush(); // each record written, as when actions are seconds apart
        }
        for (std::vector<double>* times : {&ms, &handed})
            std::sort(times->begin(), times->end());
        std::printf("%6zu turns: SaveCurrent median %.2f ms, 90th percentile %.2f ms, max %.2f ms (%d writes)\n",
                    turns, ms[ms.size() / 2], ms[ms.size() * 9 / 10], ms.back(), writes);
        std::printf("%6zu turns: TCurrentGameWriter::Keep median %.3f ms, 90th percentile %.3f ms, max %.2f ms\n",
                    turns, handed[handed.size() / 2], handed[handed.size() * 9 / 10], handed.back());
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "play" && (argc == 4 || argc == 5))
        return Play(std::uint32_t(std::strtoul(argv[2], nullptr, 10)), std::atoi(argv[3]),
                    argc == 5 && std::string(argv[4]) == "worker");
    if (mode == "churn" && argc == 3)
        return Churn(std::uint32_t(std::strtoul(argv[2], nullptr, 10)));
    if (mode == "load")
        return Load();
    if (mode == "measure")
        return Measure();
    std::fprintf(stderr, "usage: state_writer play SEED COUNT [worker] | churn SEED | load | measure\n");
    return 1;
}
