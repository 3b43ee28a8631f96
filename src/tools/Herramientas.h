#pragma once

// The tools (herramientas) behind the `debug` command. They work on PartidaGlobal.
class CHerramientas {
public:
    // Counts the legal lines of this many plies from the game's position, and prints the number.
    static void Perft(int profundidad);
    // Adds that number to the game's Nodos.
    static void PerftRec(int profundidad);

    // Shows how many bytes the core types take.
    static void ImprimeTamanos();

    // Runs an EPD suite, with `limite` as a depth or, above 24, as milliseconds for each position.
    static void TestEpd(int limite, const char* fichero);
    // Runs a fixed batch of suites, and keeps their reports.
    static void Suite();
    // Tests that the evaluation treats both colours alike.
    static void TestSimetria(const char* fichero);
    // Splits an EPD file into 33, by how much material has left the board.
    static void SeparaEpd(const char* fichero);
};
