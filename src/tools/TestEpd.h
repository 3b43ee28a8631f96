#pragma once

#include <array>
#include <cstdint>
#include <ctime>
#include <string>

#include "common/File.h"

// What a run writes: its report, the lines that it solved, and those that it did not.
inline constexpr char FICHERO_RESUMEN[] = "./testepd.txt";
inline constexpr char FICHERO_SI[] = "./si.txt";
inline constexpr char FICHERO_NO[] = "./no.txt";

// Runs a suite of EPD positions through the engine's search, and compares its moves with those
// that each line asks for ("bm") or warns against ("am"). Other tests replace parts of the run.
class CTestEPD {
public:
    // A limit up to this is a depth; a larger one is a time.
    static constexpr int MAX_LIMITE_PROFUNDIDAD = 24;

    // The settings.
    int LimiteProfundidad = 0;      // the probes' fixed limit; 0 for none
    int LimiteTiempo = 0;           // milliseconds for each position; 0 for the default
    const char* Fichero = nullptr;  // the suite's file

    // The current line.
    std::string Linea;                      // without its line feed
    std::string FenEpd;                     // what stands before "bm" or "am"
    std::string TextoSolucion;              // and what follows, up to the ';'
    std::array<std::string, 3> Soluciones;  // those moves in coordinates; the unused are empty
    std::size_t Cursor = 0;                 // how far Linea has been parsed
    int EsBm = 0;                           // they are best moves, not moves to avoid
    int Longitud = 0;  // the place in the board's move list of the last solution
    int Coste = 0;     // the expansions that the search took to settle on its move

    // The results.
    int Aciertos = 0, Fallos = 0;     // positions solved and failed
    std::int64_t NodosTotal = 0;      // expansions in all
    std::int64_t Puntuacion = 0;      // a score that rewards solving early
    double FactorRamificacion = 0.0;  // the report's branch factor, which B* does not have
    std::time_t Inicio = 0, Fin = 0;  // when the run began and ended
    int AciertosFinal = 0;            // Aciertos and NodosTotal at the end of the last run
    std::int64_t NodosFinal = 0;
    bool ResumenEscrito = false;  // the run left a whole report

    virtual ~CTestEPD() = default;

    // Runs the whole suite.
    virtual void Ejecuta();
    // Opens the files, and says whether the suite could be read.
    virtual int Abre();
    // Writes the summary and closes them.
    virtual void Resumen();
    // Whether the engine solves the position of the current line.
    virtual int TestPosicion();

    // Takes Linea apart and sets the game to its position. A line that cannot be used is reported.
    bool ParseaLinea();

protected:
    // Clears the counters and the game's limits, and says whether there is a file to run.
    bool Empieza();
    // Drops the history and the tree of an earlier game, whose repetitions are not the suite's.
    virtual void OlvidaPartida();
    // Reads on to the next line that can be used, and parses it.
    bool SiguientePosicion();
    // Whether the game's MejorJugada is what the line asks for.
    int EsSolucion() const;
    // Keeps the final figures and closes the files.
    void Termina();

    InputFile FicheroEpd;
    OutputFile FicheroResumen, FicheroSi, FicheroNo;

private:
    bool TieneProfundidad() const;
    void LeeSoluciones();
    // Counts the current line and copies it to the file of its kind.
    void Anota(bool resuelta);
};
