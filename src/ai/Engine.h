// The computer opponent: given a copy of the game and a seed, a whole turn for one side at a level.
//
//   const ai::TEngineTurn turn = ai::ChooseTurn(game.State(), side, ai::TLevel::Moyen, seed, stopToken);
//   if (turn.Outcome == ai::TOutcome::Turn)
//       for (const ai::TEngineAction& action : turn.Actions)   // show action.Cell's indicator, then
//           for (const ai::TStep& step : action.Steps)        // play each step, letting its animation end
//               ai::ApplyStep(game, step);
//
// The search works on its own copy and never touches the caller's game, so it may run on a worker
// thread; it keeps no state between calls, so several may run at once. Same state, side, level and
// seed give the same turn on any machine: the levels' budgets count positions, never time.
#pragma once

#include <cstdint>
#include <optional>
#include <stop_token>
#include <string_view>
#include <vector>

#include "Blocking.h"
#include "GameState.h"
#include "TurnSteps.h"

namespace ai {

enum class TLevel {
    Random, // a measuring baseline: a complete legal turn drawn at random
    Greedy, // a measuring baseline: the turn that brings its own pawns nearest, no look at the other side
    Facile,
    Moyen,
    Fort,
};

constexpr TLevel AllLevels[] = {TLevel::Random, TLevel::Greedy, TLevel::Facile, TLevel::Moyen, TLevel::Fort};
std::string_view LevelName(TLevel level); // "random", "greedy", "facile", "moyen", "fort"
std::optional<TLevel> LevelFromName(std::string_view name);

enum class TOutcome {
    Turn,      // Actions hold a complete turn
    Blocked,   // the side cannot complete any turn: no order of actions lets both pawns act
    NotToPlay, // the side cannot start acting now (not its turn, an action or a pellet use under way)
    Cancelled, // the stop token asked to abandon the search
};

struct TEngineTurn {
    TOutcome Outcome = TOutcome::Blocked;
    std::vector<TEngineAction> Actions;
    std::vector<TPlay> Plays; // the same turn as the engine's own actions, one per entry of Actions
    long long Nodes = 0;      // actions tried by the search
    // Proved on the search's thread: once this turn is played, the other side can complete no turn
    // (checked as CheckTurn does, within BlockedCheckNodes positions). The other side then loses.
    bool OtherSideCannotPlay = false;
};

// The side that acts next: the side with the hand while it has actions, else the other side, which
// takes over. 0 on a freshly dealt board, where either side may open, and when no game is on.
int SideToAct(const TGameState& state);

// Whether `side`, whose turn it is to act, can complete it: CannotPlay only when its search (pellets
// included, at most `nodes` positions) proves that no order of actions lets both pawns act; Unknown
// when the stop token asked to stop or the positions ran out first. A few microseconds unless a pawn
// of that side has no plain action; then at most `nodes` positions (200 000: about 0.1 s), the stop
// token read every 256. CanPlay when it is not that side's turn. Its memory is freed on return.
constexpr long long BlockedCheckNodes = 200'000;
TTurnCheck CheckTurn(const TGameState& state, int side, std::stop_token stop = {}, long long nodes = BlockedCheckNodes);
// CheckTurn without a stop, "Unknown" read as "it can".
bool CanCompleteTurn(const TGameState& state, int side);

// A whole turn for `side`: on a dealt board that side opens, otherwise it must be SideToAct.
TEngineTurn ChooseTurn(const TGameState& state, int side, TLevel level, std::uint32_t seed,
                       std::stop_token stop = {});

} // namespace ai
