/*
 * Builds once the column list of a payment's source row in the exercise, adding the liquidation
 * and DAM numbers at their places among the columns shared with restos.
 */
#include "domain/payments/ConPagamentoFonte.hpp"

const std::vector<TEmpColumn>& TConPagamentoFonte::Columns() {
    using T = TConPagamentoFonte;
    static const std::vector<TEmpColumn> columns =
        SourceColumns({.Dresp = TEmpWrite::NullBelow1,
                       .Seq = TEmpWrite::AsIs,
                       .AfterIdPagamento = {EmpField(&T::Fliq_numero, "liq_numero", "liqNumero",
                                                     TEmpWrite::AsIs)},
                       .Last = {EmpField(&T::Fnum_dam, "num_dam", "numDam", TEmpWrite::Text)}});
    return columns;
}
