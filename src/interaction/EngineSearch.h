// TEngineSearch: the engine's search of a whole turn, off the interface thread. The worker sees only
// its own copy of the game; its answer is handed to the interface thread, and a search dropped or
// outrun by a newer one is never answered. The computer's turns and the hint both search through it.
#pragma once

#include <QObject>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "Engine.h"

class TEngineSearch : public QObject {
    Q_OBJECT
public:
    using TAnswer = std::function<void(ai::TEngineTurn)>;

    // answer: called on the interface thread with the turn found by the latest search.
    explicit TEngineSearch(TAnswer answer, QObject* parent = nullptr);
    // Stops the search under way and waits for its worker, which reads the stop token often.
    ~TEngineSearch() override;

    // Drops any search under way and starts one for `side` on a copy of `state`.
    void Start(const TGameState& state, int side, ai::TLevel level, std::uint32_t seed);
    // The search under way, if any, is dropped: its answer is not taken.
    void Cancel();
    // A search has started and neither answered nor been dropped.
    bool Running() const { return FRunning; }

    // The worker's answer has been handed over to the interface thread.
    Q_INVOKABLE void SearchDone();

private:
    TAnswer FAnswerTo;
    bool FRunning = false;
    // Shared with the worker: its answer, under the lock, with the number of the search it answers.
    std::mutex FLock;
    std::optional<ai::TEngineTurn> FAnswer;
    unsigned FSearch = 0;
    unsigned FAnswerSearch = 0;
    std::jthread FWorker;
};
