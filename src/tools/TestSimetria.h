#pragma once

#include "board/Diagrama.h"
#include "tools/TestEpd.h"

// A suite run in which a position is solved when it scores the same with the colours exchanged.
class CTestSimetria : public CTestEPD {
public:
    int TestPosicion() override;

protected:
    // Nothing is searched, so the game may keep its history and its tree.
    void OlvidaPartida() override {}
    // The evaluation under test, for the side to move.
    virtual int Puntua(CDiagrama& tablero) const;

private:
    bool SinDiagramas = false;  // the picture log has failed, and the user has been told
};
