// Plays one arena game through the rules core, as the window would, animations off.
#include "Match.h"

#include <memory>

#include "EngineProcess.h"
#include "Game.h"
#include "GameTexts.h"

namespace {

// Plays one game by letting an engine pick whole turns and feeding their steps to the rules.
// PlayGame asks a child process or the engine linked into this program, depending on the player,
// then applies the steps one at a time. The rules answer through the message sink, whose Winner
// and Warning are read after each step, so the sink is built before the game object and destroyed
// after it. A win, a blocked side, a refusal or the turn limit ends the game.
class TArenaMessages final : public IMessageSink {
public:
    int ShowMsg(const std::string& text, TMsgType kind) override
    {
        // The winner is read from the flag's text, so this must match the rules' wording exactly:
        // a flag with other text counts as a win for side 2.
        if (kind == mtFlag)
            Winner = text == std::string(GameTexts::SideWord[1]) + GameTexts::Wins ? 1 : 2;
        else if (kind != mtQuestion && text != GameTexts::NoActionSelectOther && text != GameTexts::NoActionMustUndo)
            Warning = text; // a pawn left with only its red pellet is told so, and then plays it
        return mrYes;
    }
    int Winner = 0;
    std::string Warning;
};

} // namespace

std::string TPlayerSpec::Name() const
{
    const std::string level(ai::LevelName(Level));
    return Binary.empty() ? level : level + "@" + Binary;
}

std::optional<TPlayerSpec> PlayerFromName(std::string_view name)
{
    // The first '@' splits the name, so a path may hold more of them. Without one, substr(0, npos)
    // takes the whole name as the level.
    const std::size_t at = name.find('@');
    const std::optional<ai::TLevel> level = ai::LevelFromName(name.substr(0, at));
    if (!level || (at != std::string_view::npos && at + 1 == name.size()))
        return std::nullopt;
    return TPlayerSpec{*level, at == std::string_view::npos ? std::string() : std::string(name.substr(at + 1))};
}

TGameResult PlayGame(const TGameSetup& setup)
{
    TGenerator generator(setup.Seed);
    TArenaMessages messages;
    TTorvellaGame game(generator, messages);
    game.SetAnimations(false);
    game.btnPlayClick();

    // A player of another build answers from its own process, started for this game.
    std::unique_ptr<TEngineProcess> processes[2];
    for (int side = 1; side <= 2; ++side) {
        const TPlayerSpec& player = side == 1 ? setup.Blue : setup.Green;
        if (!player.Binary.empty())
            processes[side - 1] = std::make_unique<TEngineProcess>(player.Binary);
    }

    TGameResult result;
    for (result.Turns = 0; result.Turns < setup.MaxTurns; ++result.Turns) {
        const int side = game.State().GameMode == ModeDealt ? setup.Opener : ai::SideToAct(game.State());
        const TPlayerSpec& player = side == 1 ? setup.Blue : setup.Green;
        const TGameState copy = game.State();
        // Differs from turn to turn yet repeats from run to run: seed 1 at turn 3 gives 7922.
        // Unsigned overflow just wraps.
        const std::uint32_t seed = setup.Seed * 7919u + static_cast<std::uint32_t>(result.Turns);
        double spent = 0;
        ai::TEngineTurn turn;
        if (processes[side - 1]) {
            turn = processes[side - 1]->ChooseTurn(copy, side, player.Level, seed, spent);
        } else {
            const double started = ThreadCpuMs();
            turn = ai::ChooseTurn(copy, side, player.Level, seed);
            spent = ThreadCpuMs() - started;
        }
        result.TurnMs[side - 1].push_back(spent);
        if (turn.Outcome == ai::TOutcome::Blocked) {
            result.End = TMatchEnd::Blocked;
            result.Winner = side;
            return result;
        }
        if (turn.Outcome != ai::TOutcome::Turn) {
            result.End = TMatchEnd::Refused;
            result.Problem = "the engine found no turn to play";
            return result;
        }
        for (const ai::TEngineAction& action : turn.Actions)
            for (const ai::TStep& step : action.Steps) {
                const TGameState before = game.State();
                ai::ApplyStep(game, step);
                ai::FinishAction(game);
                // Tested before the checks below, so a winning step is not refused for a warning.
                if (messages.Winner != 0) {
                    result.End = TMatchEnd::Won;
                    result.Winner = messages.Winner;
                    // The return skips the loop's own increment: a win in the first turn must give
                    // Turns 1, not 0.
                    ++result.Turns;
                    return result;
                }
                if (game.State() == before || !messages.Warning.empty()) {
                    result.End = TMatchEnd::Refused;
                    result.Problem = messages.Warning.empty() ? "a step changed nothing" : messages.Warning;
                    return result;
                }
            }
    }
    // The turn limit was reached: End keeps its default, Unfinished, and Winner stays 0.
    return result;
}
