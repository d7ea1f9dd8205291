// The worker that writes the game in progress, the latest record only.
#include "CurrentGameWriter.h"

#include "CurrentGame.h"
#include "CurrentGameFile.h"

// Keep and Clear leave one job in FPending, and the worker thread started by the first job takes
// it out and writes or removes the state file with FLock released. FLock guards FPending, FBusy
// and FStopping; FChanged wakes the worker and Flush alike.
TCurrentGameWriter::~TCurrentGameWriter()
{
    Flush();
    {
        const std::lock_guard lock(FLock);
        FStopping = true;
    }
    FChanged.notify_all();
    if (FWorker.joinable())
        FWorker.join();
}

void TCurrentGameWriter::Keep(const TGameRecord& record)
{
    Hand(WriteRecord(record));
}

void TCurrentGameWriter::Clear()
{
    Hand(std::nullopt);
}

void TCurrentGameWriter::Hand(std::optional<std::string> text)
{
    {
        const std::lock_guard lock(FLock);
        // An empty text still fills FPending: the inner optional is then empty, which Work reads
        // as a removal.
        FPending.emplace(std::move(text));
        if (!FWorker.joinable())
            FWorker = std::thread([this] { Work(); });
    }
    FChanged.notify_all();
}

void TCurrentGameWriter::Flush()
{
    std::unique_lock lock(FLock);
    FChanged.wait(lock, [this] { return !FPending && !FBusy; });
}

void TCurrentGameWriter::Work()
{
    std::unique_lock lock(FLock);
    for (;;) {
        FChanged.wait(lock, [this] { return FPending.has_value() || FStopping; });
        if (!FPending)
            return; // stopping, with nothing left: the destructor flushed first
        const std::optional<std::string> job = std::move(*FPending);
        FPending.reset();
        // Set before the lock is released, otherwise Flush would see FPending empty and return
        // during the write.
        FBusy = true;
        lock.unlock();
        if (job)
            SaveCurrentText(*job);
        else
            ClearCurrent();
        lock.lock();
        FBusy = false;
        FChanged.notify_all();
    }
}
