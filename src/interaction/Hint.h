// THint: « Indice ». The engine searches the turn of the side asked for, at `moyen`, off the interface
// thread, and the board shows the first action of that turn for a moment; nothing is played. Asked
// again after an action, a fresh search hints the next one.
#pragma once

#include <QObject>
#include <QTimer>
#include <cstdint>
#include <optional>
#include <random>

#include "BoardArea.h"
#include "EngineSearch.h"
#include "GameController.h"

class THint : public QObject {
    Q_OBJECT
public:
    static constexpr int ShowTime = 1500; // ms the hint stays on the board
    static constexpr ai::TLevel Level = ai::TLevel::Moyen;

    THint(TTorvellaGame& game, TGameController& controller, QObject* parent = nullptr);

    // Searches `side`'s turn from the position on the board; the answer is shown only if the board
    // is still in that position when it comes.
    void Ask(int side);
    // Drops the search under way and takes the hint off the board.
    void Cancel();
    bool Searching() const { return FSearch.Running(); }
    // What the board shows, if the hint is still on it.
    std::optional<TShownHint> Shown() const { return FController.HintShown() ? FShown : std::nullopt; }
    void SetSeed(std::uint32_t seed) { FSeeds.seed(seed); }

signals:
    // The hint is on the board.
    void HintShown();
    // No order of the side's actions completes its turn from the position asked about.
    void NoTurn();

private:
    void SearchDone(ai::TEngineTurn turn);
    void GameChanged();
    void TimeUp();

    TTorvellaGame& FGame;
    TGameController& FController;
    TGameState FAsked; // the position searched, without what the pointer points at
    int FSide = 0;
    std::optional<TShownHint> FShown;
    QTimer FShowTimer;
    std::mt19937 FSeeds;
    // Goes first, waiting for its worker, while the hint it answers is still whole.
    TEngineSearch FSearch{[this](ai::TEngineTurn turn) { SearchDone(std::move(turn)); }};
};
