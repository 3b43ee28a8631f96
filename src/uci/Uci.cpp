// The command loop, its tokenizer, and the commands without arguments.
#include "uci/Uci.h"

#include <strings.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "bstar/SearchThread.h"
#include "common/Print.h"
#include "common/Text.h"
#include "search/Partida.h"

namespace {

void Identify() {
    Print("id name Quarvelin 1.01 MV\nid author Belmiro Quastenhoff\n");
    Print("option name credit_nps type spin default 700000 min 0 max 4000000\n");
    Print("option name ufo_eval type check default true\n");
    Print("option name cpus type spin default 1 min 0 max 256\n");
    Print("option name Threads type spin default 1 min 0 max 256\n");
    Print("uciok\n");
}

}  // namespace

void CUci::Loop(std::FILE* input) {
    LogEnabled = 0;
    bool goOn = true;
    // A false from Execute ends both loops. Each command takes its own words from the shared
    // cursor, so the inner loop goes on from wherever the last command stopped reading.
    while (goOn && ReadLine(input)) {
        Log("%s\n", Line);
        RestartTokens = true;
        for (const char* command; goOn && (command = NextWord());) goOn = Execute(command);
    }
    // Reached after `quit` and at the end of the input alike.
    CancelSearchThread();
}

// A line that does not fit counts as empty: cut short, a list of moves would give a wrong position.
bool CUci::ReadLine(std::FILE* input) {
    int length = 0, c;
    bool fits = true;
    while ((c = std::getc(input)) != EOF && c != '\n') {
        // Once the buffer is full, length no longer grows, so fits stays false while the rest of
        // the line is read and dropped.
        fits = length < LINE_SIZE - 1;
        if (fits) Line[length++] = static_cast<char>(c);
    }
    if (!fits) Print("info string line of more than %d characters ignored\n", LINE_SIZE - 1);
    Line[fits ? length : 0] = '\0';
    // A last line without a newline is still carried out; only an end of input with nothing stored
    // stops Loop.
    return c != EOF || length > 0;
}

// The text of `command` lies in Token, which is overwritten as soon as a command reads a word, so
// it must not be used after one has run.
bool CUci::Execute(const char* command) {
    if (Matches(command, "quit")) return false;
    if (Matches(command, "uci")) {
        Identify();
    } else if (Matches(command, "debug")) {
        Debug();
    } else if (Matches(command, "isready")) {
        IsReady();
    } else if (Matches(command, "setoption")) {
        SetOption();
    } else if (Matches(command, "ucinewgame")) {
        NewGame();
    } else if (Matches(command, "position")) {
        Position();
    } else if (Matches(command, "go")) {
        Go();
    } else if (Matches(command, "stop")) {
        Stop();
    } else if (!Matches(command, "ponderhit")) {
        // `ponderhit` is accepted in silence. An unknown word is reported, and the loop goes on
        // with the word after it.
        Print("info string token <%s>\n", command);
    }
    return true;
}

void CUci::IsReady() {
    // The first `isready` is answered even while Ready is false; later ones are answered only when
    // it is true.
    if (Ready || !ReadyAnswered) Print("readyok\n");
    ReadyAnswered = true;
}

void CUci::Stop() { PartidaGlobal.Para(); }

void CUci::NewGame() {
    // The search works on PartidaGlobal, so it has to end before the game is reset.
    CancelSearchThread();
    Ready = false;
    PartidaGlobal.NuevaPartida();
    Ready = true;
}

// ---- Words

const char* CUci::NextToken() {
    if (RestartTokens) TokenCursor = Line;
    RestartTokens = false;
    if (*TokenCursor == '\0') return nullptr;

    const std::size_t length = std::strcspn(TokenCursor, " \t\n\r");
    CopyText(Token, {TokenCursor, length});
    TokenCursor += length;
    // Steps over one separator but never over the terminator, so the call after the last word
    // finds the end and returns null.
    if (*TokenCursor != '\0') ++TokenCursor;
    return Token;
}

const char* CUci::NextWord() {
    const char* const token = NextToken();
    return token && *token ? token : nullptr;
}

std::optional<int> CUci::NextNumber() {
    const char* const token = NextToken();
    if (!token) return std::nullopt;
    return ToNumber(token);
}

int CUci::ToNumber(const char* word) {
    using Limits = std::numeric_limits<int>;
    // A word that is no number gives 0. strtol stops at the limits of long and the clamp at those
    // of int, so 3000000000 becomes 2147483647.
    const long number = std::strtol(word, nullptr, 10);
    return static_cast<int>(std::clamp<long>(number, Limits::min(), Limits::max()));
}

bool CUci::Matches(const char* token, const char* word) {
    return token && strcasecmp(token, word) == 0;
}
