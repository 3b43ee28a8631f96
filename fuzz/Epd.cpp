// EPD files, through the suite runner with its shortest search, the symmetry test and the split.
#include "Fuzz.h"
#include "tools/Herramientas.h"
#include "tools/TestSimetria.h"

void Fuzz(const std::string& input) {
    CTestEPD suite;
    CTestSimetria symmetry;
    suite.Fichero = symmetry.Fichero = AsFile(input);
    suite.LimiteTiempo = 1;
    suite.Ejecuta();
    symmetry.Ejecuta();
    assert(symmetry.Aciertos == suite.Aciertos + suite.Fallos);
    CHerramientas::SeparaEpd(suite.Fichero);
}
