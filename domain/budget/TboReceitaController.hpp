#pragma once
#include <vector>

#include "domain/budget/TboReceitaModel.hpp"

// The routes of the revenue forecast ("api/v1/torvane/contabil/receita"): the revenues, the
// federal-resource and withholding lists, the sources, the sources of a bank account with a
// value split among them, the save of a revenue with its sources and the deletes.
class TTboReceitaController {
public:
    static void Registry();

    // AValor split over ASources in their order: with ARateia 1 each source takes AValor x its
    // percentage / 100 cut to cents and the last one the rest, so the shares add up to AValor
    // exactly; with any other ARateia each takes the whole AValor; an AValor of 0 gives 0 to
    // every source.
    static void RateiaValor(std::vector<std::shared_ptr<TTboReceitaFonte>>& ASources, double AValor,
                            int ARateia);
};
