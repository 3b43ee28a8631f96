#pragma once

#include <cstdio>
#include <optional>
#include <string>

#include "uci/MoveTime.h"

// The UCI front end: reads commands, and carries them out on PartidaGlobal.
class CUci {
public:
    static constexpr int LINE_SIZE = 32768;

    bool RestartTokens = true;   // the next token is the first of Line
    bool ReadyAnswered = false;  // an `isready` has been seen
    bool Ready = true;           // false only while a new game is being set up
    char Line[LINE_SIZE] = "";   // the commands being carried out

    virtual ~CUci() = default;

    // Carries out the commands of `input` until it ends or says `quit`. No search outlives the
    // call.
    void Loop(std::FILE* input = stdin);

    // The next word of the line, valid until the next call; null at its end. Words are separated by
    // exactly one blank, so a second one yields an empty word.
    const char* NextToken();

    // The commands. Each reads the words that it needs, and the rest of the line is more commands.
    void Stop();
    void NewGame();
    void Position();
    void Go();
    void SetOption();
    void Debug();

private:
    bool ReadLine(std::FILE* input);
    // False for `quit`.
    bool Execute(const char* command);
    void IsReady();

    // NextToken for where an empty word is as good as none: null for both.
    const char* NextWord();
    // Reads a word and says whether it is this one.
    bool NextIs(const char* word) { return Matches(NextToken(), word); }
    // The next word as a number, held within the range of an int; none if the line has ended.
    std::optional<int> NextNumber();
    static int ToNumber(const char* word);
    // Compares without regard to case. Null matches nothing.
    static bool Matches(const char* token, const char* word);

    // Reads the position of a `position` command, and says whether moves follow it.
    bool ReadPosition(std::string& fen);
    GoWords ReadGoWords();
    void DebugTestEpd();
    void DebugPerft();
    void DebugEval();

    char Token[LINE_SIZE] = "";  // as long as a line, so that no word is ever cut short
    const char* TokenCursor = Line;
};
