// The window's side of the game's files: the game in progress kept for resuming, saved and opened
// games. Every call of the storage layer goes through here; the window only says when.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <string>

#include "BoardArea.h"
#include "CurrentGameWriter.h"
#include "Record.h"

// A game read from a file, ready for the board: where it stands and who plays it.
struct TGameToResume {
    TGameState State;
    TGameHistory History;
    TOpponent Opponent = TOpponent::TwoPlayers;
    int ComputerSide = 0; // 0 while nobody has opened
    bool ComputerWaits = false; // as after a take-back: the computer does not take over at once
};

class TGameFiles {
public:
    // At start: the unfinished game of the state file, or nothing (a bad file is set aside).
    std::optional<TGameToResume> LoadCurrent();
    // After every change of the board or the opponent: hands the game in progress to the writer
    // when it moved since the last time (a new revision of the history, another opponent).
    void Keep(const TBoardArea& board, TOpponent opponent);
    // On closing: returns once the last game handed over is on disk.
    void Flush();

    // The game on the board, or the one before it (History().LastGame()), as a record.
    TGameRecord Record(const TBoardArea& board, TOpponent opponent);
    TGameRecord LastRecord(const TBoardArea& board);
    // The same of a game put aside by a replay, whose deals were all followed before it.
    TGameRecord LastRecord(const TGameHistory& history) const;
    // « Enregistrer la partie… »: an empty text once written, else the French reason.
    std::string Save(const QString& path, const TGameRecord& record) const;
    // « Ouvrir une partie… »: Error holds the French reason when it cannot be read.
    TRecordReading Open(const QString& path) const;

    // A game resumed from a record (the state file, an opened game played on): its own date.
    void Resumed(const TGameRecord& record);
    // Where a record's entries leave the board, and who plays there: the computer's side only once
    // somebody has opened.
    static TGameToResume ToResume(const TGameState& state, const TGameHistory& history, const TGameRecord& record);

private:
    // Notices a new deal: its date is now, and the one before goes with the game before, as do the
    // opponent and the side the computer played in it.
    void FollowDeal(const TBoardArea& board, TOpponent opponent);

    TCurrentGameWriter FWriter;
    std::string FStarted;     // the date of the game on the board
    std::string FLastStarted; // the date of the game before it
    int FComputerSide = 0;    // the computer's side in the game on the board, once decided
    int FLastComputerSide = 0;
    TOpponent FOpponent = TOpponent::TwoPlayers; // the last one the game on the board was kept with
    TOpponent FLastOpponent = TOpponent::TwoPlayers;
    int FDealNumber = -1;     // the deal FStarted belongs to
    TDoors FDoors{};
    std::uint64_t FDealCount = 0; // the history's deal that FStarted belongs to
    bool FResumedDeal = false;    // a resumed history is about to be put on the board: its deal is FStarted's
    std::uint64_t FKeptRevision = 0;
    std::optional<TOpponent> FKeptOpponent;
    bool FKeptWaits = false;
};
