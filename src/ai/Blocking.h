// Whether a side can complete its next turn, and how easily one of its pawns can be shut in: a side
// that cannot complete a turn loses, so blocking is a way to win and being shut in a way to lose.
#pragma once

#include <stop_token>

#include "Position.h"
#include "SeenTable.h"

namespace ai {

enum class TTurnCheck {
    CanPlay,    // both pawns have a plain action, or a complete turn was found
    CannotPlay, // proved: no order of actions lets both pawns act
    Unknown,    // the search ran out of positions or was stopped before an answer
};

// Pawns of `side` that could make no plain action if the turn were theirs now, the cells in
// `barred` not to be turned: a side needs both pawns to act in every turn.
int StuckPawns(const TPosition& p, int side, const TCellSet& barred);

// Whether the side to play in `start` can complete a turn. It searches the whole turn (pellets
// included) only when one of its pawns has no plain action, up to `nodeCap` positions. `used` is set
// to the positions tried; `seen` holds them; the stop token is read every 256 positions.
TTurnCheck CheckCompleteTurn(const TPosition& start, long long nodeCap, long long& used, TSeenTable& seen,
                             std::stop_token stop = {});
// Proved: the side to play in `start` can complete no turn at all.
bool CannotCompleteTurn(const TPosition& start, long long nodeCap, long long& used, TSeenTable& seen);

// Whether the other side can complete no turn at all after this finished one. It searches the other
// side's whole turn (pellets included) only when one of its pawns has no plain action; a search that
// reaches `nodeCap`, or what is left of `budget`, without an answer counts as "it can", and so does a
// search the stop token ends. The positions tried are taken from `budget`.
bool OtherSideBlocked(const TPosition& done, long long nodeCap, long long& budget, TSeenTable& seen,
                      std::stop_token stop = {});

// The fewest actions `attacker` needs, roughly, to leave `pawn` without any action at the start of
// its side's next turn: each of its ways out (an open door, a neighbour it could turn) must be
// turned shut or filled by one of the attacker's pawns, which first walks next to it.
int ShutInCost(const TPosition& p, int pawn, int attacker);

} // namespace ai
