/*
 * Runs a program as a child process with its input and output on two pipes, and talks to it in
 * lines. Receive appends what arrives to Received, from which ReadLine cuts one line at a time;
 * the other readers build on these two. Trouble while talking is thrown as a runtime_error, and
 * the destructor checks how the program ended.
 */
#include "support/Process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <utility>

namespace {

// Only there to turn a hang into a failure: no test depends on how fast the machine is.
constexpr int PATIENCE_MS = 240000;

}  // namespace

Process::Process(Lines arguments) {
    // Writing to a program that has ended would otherwise kill the test process; now write fails
    // and Write throws.
    signal(SIGPIPE, SIG_IGN);
    int in[2], out[2];
    // Close-on-exec keeps the parent's pipe ends out of the child, which would otherwise hold its
    // own input open and miss its end. The copies made by dup2 below lose the flag.
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0)
        throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    const int error = posix_spawnp(&Pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The child has its own copies. If this process kept out[1] open, reading would not reach the
    // end of the output.
    close(in[0]);
    close(out[1]);
    Input = in[1];
    Output = out[0];
    if (error) throw std::runtime_error("cannot start " + arguments[0]);
}

Process::~Process() {
    // After a failure the program may be hanging, and waitpid would then block. Otherwise closing
    // its input tells it to end, so that must come before the wait.
    if (std::uncaught_exceptions()) kill(Pid, SIGKILL);
    if (Input >= 0) close(Input);
    int status = 0;
    waitpid(Pid, &status, 0);
    close(Output);
    EXPECT_EQ(status, 0) << "the program did not end well";
}

void Process::Write(const std::string& bytes) {
    if (write(Input, bytes.data(), bytes.size()) != std::ssize(bytes)) {
        throw std::runtime_error("the program does not listen");
    }
}

bool Process::Receive() {
    pollfd ready{Output, POLLIN, 0};
    if (poll(&ready, 1, PATIENCE_MS) != 1) throw std::runtime_error("the program hangs");
    char buffer[4096];
    const ssize_t size = read(Output, buffer, sizeof buffer);
    if (size > 0) Received.append(buffer, size);
    return size > 0;
}

std::string Process::ReadLine() {
    while (Received.find('\n') == std::string::npos) {
        if (!Receive()) throw std::runtime_error("the program has ended");
    }
    // What follows the newline stays in Received for the next call.
    const std::string line = Received.substr(0, Received.find('\n'));
    Received.erase(0, line.size() + 1);
    return line;
}

Lines Process::ReadUntil(const std::string& prefix) {
    Lines lines{ReadLine()};
    while (!lines.back().starts_with(prefix)) lines.push_back(ReadLine());
    return lines;
}

Lines Process::Ask(const std::string& commands) {
    // The engine reports this unknown word once it has dealt with the commands before it, which
    // marks the end of the answer.
    Send(commands + "\nend-of-answer");
    Lines lines = ReadUntil("info string token <end-of-answer>");
    lines.pop_back();
    return lines;
}

Lines Process::Search(const std::string& commands) {
    Send(commands);
    return ReadUntil("bestmove ");
}

std::string Process::BestMove(const std::string& commands) {
    // The size of the literal counts its final null, so it is 9, the length of "bestmove" and the
    // space.
    return Search(commands).back().substr(std::size("bestmove"));
}

Lines Process::Finish() {
    // The -1 keeps the destructor from closing the descriptor again.
    close(std::exchange(Input, -1));
    while (Receive()) {}
    return SplitLines(std::exchange(Received, ""));
}

int Process::ThreadCount() const {
    const std::filesystem::directory_iterator tasks("/proc/" + std::to_string(Pid) + "/task");
    return static_cast<int>(std::distance(tasks, {}));
}
