// The engine's search on a worker thread, its answer queued to the interface thread.
#include "EngineSearch.h"

TEngineSearch::TEngineSearch(TAnswer answer, QObject* parent)
    : QObject(parent)
    , FAnswerTo(std::move(answer))
{
}

TEngineSearch::~TEngineSearch()
{
    // The search stops within a few hundred positions; its answer, if posted, dies with this object.
    Cancel();
    if (FWorker.joinable())
        FWorker.join();
}

void TEngineSearch::Start(const TGameState& state, int side, ai::TLevel level, std::uint32_t seed)
{
    Cancel();
    const unsigned search = ++FSearch;
    {
        std::lock_guard lock(FLock);
        FAnswer.reset();
    }
    FRunning = true;
    // Assigning joins the worker of the search dropped above, which has been asked to stop.
    FWorker = std::jthread([this, state, side, level, seed, search](std::stop_token stop) {
        ai::TEngineTurn turn = ai::ChooseTurn(state, side, level, seed, stop);
        {
            // Read under the lock: a worker dropped just after a look outside it could still
            // overwrite the answer of the search that replaced it, and neither would be taken.
            std::lock_guard lock(FLock);
            if (stop.stop_requested())
                return;
            FAnswer = std::move(turn);
            FAnswerSearch = search;
        }
        QMetaObject::invokeMethod(this, "SearchDone", Qt::QueuedConnection);
    });
}

void TEngineSearch::Cancel()
{
    ++FSearch; // an answer already on its way is not taken
    FRunning = false;
    FWorker.request_stop();
}

void TEngineSearch::SearchDone()
{
    ai::TEngineTurn turn;
    {
        std::lock_guard lock(FLock);
        if (!FAnswer || FAnswerSearch != FSearch)
            return;
        turn = std::move(*FAnswer);
        FAnswer.reset();
    }
    FRunning = false;
    FAnswerTo(std::move(turn));
}
