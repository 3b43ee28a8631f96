#pragma once

#include "tools/ReproductorPgn.h"

// Writes the positions of a PGN file's games, once they are past the opening, to "score.txt" as an
// EPD suite with a dummy solution.
class CPgn2Epd : public CReproductorPGN {
public:
    OutputFile FicheroScore;
    int Posiciones = 0;  // written so far

    void Abre() override;
    void Posicion() override;
    void Cierra() override;

protected:
    std::vector<std::string> Salidas() const override;
    void Avisa(const std::string& aviso) override;

private:
    // Ends the line of progress dots, if one has been begun.
    void TerminaPuntos();
    bool HayPuntos = false;
};
