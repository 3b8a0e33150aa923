#pragma once
#include <string>

#include "domain/revenue/ConLancReceita.hpp"
#include "framework/ModelBase.hpp"

struct TKvDadosCompetencia;

// The rules a budget revenue entry must meet before it is saved, in their fixed order; every
// rule that fails adds its (path, message) pair, and the result's status is true only when none
// did. The entry carries the derived columns of its revenue item ("rubrica",
// "tipoAlienacaoBens", "receitaDivida", and REO_ANAL) as the save read them; an item that is
// not analytic takes no entry.
namespace TConLancReceitaValidation {

// Who saves: the revenue entry screen, or a payment posting its withholdings. A withholding is
// tied to its payment order by nature, so the refusal of entries tied to a withholding is
// skipped for it, and so is the bank-row sum when it brings no bank rows (the payment's own
// rows carry the money).
enum class TMode { Tela, Retencao };

// AEntAbrev is the abbreviation of the type of the request's entity ("RPPS" asks for the
// origin of the resource). A failure inside ends the check with status false and one pair
// "undefined" with its text.
TReturnError validaReceita(const TConLancReceitasDetalhe& AEntry, const TKvDadosCompetencia& ADados,
                           const std::string& AEntAbrev, TMode AMode);

}  // namespace TConLancReceitaValidation
