// The opponent setting and the date, to and from a record's headers.
#include "RecordHeaders.h"

TArray1<std::string, 2> RecordPlayers(const TOpponentSetting& opponent)
{
    TArray1<std::string, 2> players{{std::string(PersonPlayer), std::string(PersonPlayer)}};
    const std::string computer = std::string(ComputerPlayer) + opponent.Level;
    if (!opponent.Level.empty() && IsRecordPlayer(computer))
        players[opponent.ComputerSide == 1 ? 1 : 2] = computer;
    return players;
}

TOpponentSetting RecordOpponent(const TGameRecord& record)
{
    for (int side = 1; side <= 2; ++side) {
        const std::string& player = record.Players[side];
        if (player.starts_with(ComputerPlayer))
            return {player.substr(ComputerPlayer.size()), record.Game.Turns.empty() ? 0 : side, record.ComputerWaits};
    }
    return {};
}

std::string RecordDate(const QDateTime& time)
{
    const QDateTime valid = time.isValid() ? time : QDateTime::currentDateTime();
    const std::string text = valid.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString();
    // A clock beyond the year 9999 or before year 0 must not make the game's record unreadable.
    return IsRecordDate(text) ? text : "2000-01-01 00:00:00";
}

TGameRecord RecordOf(const TPlayedGame& game, const TOpponentSetting& opponent, const std::string& date)
{
    // The computer waits only in a game it plays, under way (as the reader takes it).
    const bool waits = opponent.ComputerWaits && !opponent.Level.empty() && opponent.ComputerSide != 0
                       && !game.Turns.empty() && game.End == TPlayedEnd::InProgress;
    return {IsRecordDate(date) ? date : RecordDate(QDateTime::currentDateTime()), RecordPlayers(opponent), game, waits};
}
