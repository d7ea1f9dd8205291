// An engine in another process: the arena's way to play one build's level against another build's.
// The other binary runs `torvella-arena --serve`; each turn is one line each way:
//   turn LEVEL SIDE SEED STATE   ->   turn NODES COUNT (KIND PAWN CELL STEPS)... cpu MS  |  blocked NODES cpu MS
//                                     |  refused
// (MS: the processor time the engine spent on the turn; older servers leave "cpu MS" out.)
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "Engine.h"

// The processor time the calling thread has used, in milliseconds: a turn's cost on one core,
// whatever else the machine runs.
double ThreadCpuMs();

// Answers the requests read from `in` on `out` until the end of `in`; returns the exit code.
int ServeEngine(std::FILE* in, std::FILE* out);

// Starts `binary --serve` and asks it for turns. A process that fails, or an answer that does not
// read, gives a turn with Outcome NotToPlay: the arena then stops that game as refused.
class TEngineProcess {
public:
    explicit TEngineProcess(const std::string& binary);
    ~TEngineProcess();
    TEngineProcess(const TEngineProcess&) = delete;
    TEngineProcess& operator=(const TEngineProcess&) = delete;

    // `cpuMs`: the server's processor time for the turn, or its wall time when it does not say.
    ai::TEngineTurn ChooseTurn(const TGameState& state, int side, ai::TLevel level, std::uint32_t seed, double& cpuMs);

private:
    int FPid = -1;
    std::FILE* FTo = nullptr;
    std::FILE* FFrom = nullptr;
};
