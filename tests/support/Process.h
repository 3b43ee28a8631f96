#pragma once

#include <sys/types.h>

#include "support/Scratch.h"

// A program at the other end of two pipes. Waiting too long for it, or for a line that it never
// prints, throws, and so fails the test.
class Process {
public:
    explicit Process(Lines arguments = {ENGINE_PATH});
    // Expects the program to end well once its input is closed.
    ~Process();

    void Write(const std::string& bytes);
    void Send(const std::string& line) { Write(line + '\n'); }
    std::string ReadLine();
    // The lines up to and including the first that begins with `prefix`.
    Lines ReadUntil(const std::string& prefix);

    // Sends commands to the engine, and returns all that it prints before it is ready again.
    Lines Ask(const std::string& commands);
    // Sends commands that end in a `go`, and returns the lines up to "bestmove".
    Lines Search(const std::string& commands);
    // The same, and returns only the move.
    std::string BestMove(const std::string& commands);

    // Closes its input, and returns what it prints before it ends.
    Lines Finish();

    int ThreadCount() const;

private:
    bool Receive();

    pid_t Pid;
    int Input, Output;
    std::string Received;
};
