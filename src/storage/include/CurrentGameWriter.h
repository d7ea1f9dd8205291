// Keeps the game in progress on disk without making the interface thread wait for the disk: the
// record's text is made at once, and a worker thread writes it (SaveCurrent's atomic write, flushed
// to disk, which takes from a fraction of a millisecond to tens on a slow or busy disk).
//
// The window holds one and calls:
//   after every action and every deal:  Writer.Keep(RecordOf(game.History().Game(), opponent, started));
//   on closing:                         Writer.Flush();  (the destructor flushes too)
#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "Record.h"

class TCurrentGameWriter {
public:
    TCurrentGameWriter() = default;
    TCurrentGameWriter(const TCurrentGameWriter&) = delete;
    TCurrentGameWriter& operator=(const TCurrentGameWriter&) = delete;
    ~TCurrentGameWriter(); // flushes

    // Hands the record over to be written; one not yet written is replaced by this newer one.
    void Keep(const TGameRecord& record);
    // Hands over the removal of the state file (ClearCurrent), in its turn after the records before it.
    void Clear();
    // Returns once the last record or removal handed over is done: on closing.
    void Flush();

private:
    void Hand(std::optional<std::string> text);
    void Work();

    std::mutex FLock;
    std::condition_variable FChanged;
    // What is still to do: a record's text, or nothing for a removal. Only the latest is kept.
    std::optional<std::optional<std::string>> FPending;
    bool FBusy = false;     // the worker is writing
    bool FStopping = false; // the destructor has flushed: the worker ends
    std::thread FWorker;    // started at the first record
};
