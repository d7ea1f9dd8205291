// A game that replays a record's entries through the rules, with animations off and messages unseen.
#pragma once

#include <optional>
#include <string>

#include "Game.h"

// The game of a record at one of its entries, counted over all turns from the deal (0: the dealt
// board): to show it, or to play on from it with TTorvellaGame::Resume (« Reprendre ici »). Empty
// when the entries do not replay, which cannot happen for a game ReadRecord gave.
struct TRecordPosition {
    TGameState State;     // after a winning entry, the board at the winning move, where play stops
    TGameHistory History; // the game up to that entry
};
std::optional<TRecordPosition> RecordPosition(const TPlayedGame& game, std::size_t entries);
std::size_t EntryCount(const TPlayedGame& game);

class TReplayGame {
public:
    TReplayGame();
    TReplayGame(const TReplayGame&) = delete;
    TReplayGame& operator=(const TReplayGame&) = delete;

    // Deals the board: by its number when it has one, and then the doors must be that number's;
    // else the doors themselves, which must be playable. An empty text, or what is wrong.
    std::string Deal(int dealNumber, const TDoors& doors);
    // Plays one entry of a turn of `side` as a player gives it: the pawn selected when it is not the
    // current one, then the action's clicks. An empty text, or why the rules refused it.
    std::string Play(const TPlayed& entry, int side);

    const TTorvellaGame& Game() const { return FGame; }
    bool Won() const { return FAtWin.has_value(); }
    // The game now; once won, the board at the winning move (the rules have dealt anew since).
    const TGameState& State() const { return FAtWin ? *FAtWin : FGame.State(); }
    // The game as the history holds it, the won one included.
    const TPlayedGame& Played() const { return Won() ? FGame.History().LastGame() : FGame.History().Game(); }

private:
    class TSink final : public IMessageSink {
    public:
        int ShowMsg(const std::string& text, TMsgType kind) override;
        TReplayGame* Owner = nullptr;
    };
    bool Select(int pawn);
    bool LastEntryIs(const TPlayed& entry) const;

    TGenerator FGenerator;
    TSink FSink;
    TTorvellaGame FGame;
    std::optional<TGameState> FAtWin;
};
