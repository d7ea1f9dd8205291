// Plays one arena game through the rules core, as the window would, animations off.
#include "Match.h"

#include <chrono>

#include "Game.h"
#include "GameTexts.h"

namespace {

class TArenaMessages final : public IMessageSink {
public:
    int ShowMsg(const std::string& text, TMsgType kind) override
    {
        if (kind == mtFlag)
            Winner = text == std::string(GameTexts::SideWord[1]) + GameTexts::Wins ? 1 : 2;
        else if (kind != mtQuestion)
            Warning = text;
        return mrYes;
    }
    int Winner = 0;
    std::string Warning;
};

} // namespace

TGameResult PlayGame(const TGameSetup& setup)
{
    TGenerator generator(setup.Seed);
    TArenaMessages messages;
    TTorvellaGame game(generator, messages);
    game.SetAnimations(false);
    game.btnPlayClick();

    TGameResult result;
    for (result.Turns = 0; result.Turns < setup.MaxTurns; ++result.Turns) {
        const int side = game.State().GameMode == ModeDealt ? setup.Opener : ai::SideToAct(game.State());
        const ai::TLevel level = side == 1 ? setup.Blue : setup.Green;
        const TGameState copy = game.State();
        const auto started = std::chrono::steady_clock::now();
        const ai::TEngineTurn turn =
            ai::ChooseTurn(copy, side, level, setup.Seed * 7919u + static_cast<std::uint32_t>(result.Turns));
        const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - started;
        result.TurnMs[side - 1].push_back(spent.count());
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
                if (messages.Winner != 0) {
                    result.End = TMatchEnd::Won;
                    result.Winner = messages.Winner;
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
    return result;
}
