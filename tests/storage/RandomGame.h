// Test support: a game of random commands on a seed, stopping at its quiet moments (no action, no
// pellet use under way), where the window writes the game in progress. The same seed plays the same
// game in any process.
#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "CheckedPlayer.h"
#include "Record.h"

class TRandomGame {
public:
    explicit TRandomGame(std::uint32_t seed) : FPlayer(seed), FPick(seed) {}

    // Plays commands up to the next quiet moment; false once a rule was broken (Failure says which).
    bool NextQuietMoment()
    {
        for (;;) {
            const TCommand command = TCommand(FPick() % CmdCount);
            std::uint8_t arg = std::uint8_t(FPick());
            if (command == CmdDeal) // new deals are rare, or no game would get far
                arg = FPick() % 16 == 0 ? std::uint8_t(arg & 0xF8) : 1;
            if (!FPlayer.Apply(command, arg))
                return false;
            const TGameState& s = Game().State();
            if (!s.Animating && !s.Repeating && s.PelletInUse == 0)
                return true;
        }
    }

    const TTorvellaGame& Game() const { return FPlayer.Game(); }
    const std::string& Failure() const { return FPlayer.Failure; }
    // The game on the board as the window writes it.
    TGameRecord Record() const { return {"2025-03-02 14:05", {{"personne", "ordinateur moyen"}}, Game().History().Game()}; }

private:
    TCheckedPlayer FPlayer;
    std::mt19937 FPick;
};
