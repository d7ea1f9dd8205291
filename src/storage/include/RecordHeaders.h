// The window's settings as a record's headers keep them: who plays each side and the date.
#pragma once

#include <QDateTime>
#include <string>

#include "Record.h"

// The opponent chosen in the window.
struct TOpponentSetting {
    std::string Level;    // the computer's level as the engine names it ("moyen"); empty for two people
    int ComputerSide = 0; // 1 Blue, 2 Green; 0 while nobody has opened the game
    bool ComputerWaits = false; // a turn of its own taken back, it waits for the person to play on
    friend bool operator==(const TOpponentSetting&, const TOpponentSetting&) = default;
};

// « bleu » and « vert »: « personne », or « ordinateur » and the level on the computer's side. While
// nobody has opened, the computer's side is not decided yet and the record names Green; reading it
// back gives the level only. A level the record cannot hold (not lowercase letters) is left out.
TArray1<std::string, 2> RecordPlayers(const TOpponentSetting& opponent);
// The setting a record gives back: the first side played by the computer, and its level; the side
// stays 0 in a record without turns.
TOpponentSetting RecordOpponent(const TGameRecord& record);

// « 2025-03-02 14:05:33 », local time; an invalid time gives the present one.
std::string RecordDate(const QDateTime& time);

// The record of a game with the window's settings: RecordOf(game.History().Game(), opponent, started),
// where started is RecordDate(QDateTime::currentDateTime()) taken at the deal, or the date of the
// record resumed. A date the reader would refuse is replaced by the present one.
TGameRecord RecordOf(const TPlayedGame& game, const TOpponentSetting& opponent, const std::string& date);
