// The thread that searches while the command loop goes on reading. Only the command loop's thread
// may start or cancel it.
#pragma once

// Starts a search of `fen`, which must stay as it is until the search has ended. Returns 0, or the
// system's error number if there is no thread to be had.
int StartSearchThread(const char* fen);
void SearchThreadMain(const char* fen);

// Stops the search, if one is running, and waits until it has given its "bestmove" and is gone.
void CancelSearchThread();

// A thread in the search thread's place that ends at once.
void StartIdleThread(void* argument);
void IdleThreadMain(void* argument);
