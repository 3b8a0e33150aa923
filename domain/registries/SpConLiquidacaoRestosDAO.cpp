#include "domain/registries/SpConLiquidacaoRestosDAO.hpp"

#include <climits>
#include <stdexcept>

#include "framework/Ascii.hpp"
#include "framework/StrictNumber.hpp"

const TModelTable& TSpConLiquidacaorestos::ModelTable() {
    using T = TSpConLiquidacaorestos;
    static const TModelTable table = MakeModelTable<T>(
        "TSpConLiquidacaorestos", std::nullopt, std::nullopt,
        {JsonField(&T::Faliquidar, "aliquidar", "aliquidar"),
         JsonField(&T::Fanulado, "anulado", "anulado"),
         JsonField(&T::Fanul_liq, "anul_liq", "anulLiq"),
         JsonField(&T::Fdescricao, "descricao", "descricao"),
         JsonField(&T::Fdesdobramento, "desdobramento", "desdobramento"),
         JsonField(&T::Fexe_ano, "exe_ano", "exeAno"), JsonField(&T::Ffonte, "fonte", "fonte"),
         JsonField(&T::Fliquidado, "liquidado", "liquidado"),
         JsonField(&T::Fliq_valor, "liq_valor", "liqValor"),
         JsonField(&T::Fvalor, "valor", "valor")});
    return table;
}

namespace SpConLiquidacaoRestosDAODetail {

// The integer of a required query parameter.
int RequiredInt(const TLookupContext& AContext, const char* AName) {
    return AContext.RequiredInteger(AName, std::string("O query params ") + AName + " é obrigatório");
}

TLookupSql Build(const TLookupContext& C) {
    const int idEmpenho = RequiredInt(C, "idempenho");
    const int liqNumero = RequiredInt(C, "liqNumero");
    if (idEmpenho <= 0)
        throw std::invalid_argument("O valor informado para o idempenho é inválido.");
    // The four leading arguments are the procedure's own selectors, 0 for this search.
    return TLookupSql{
        .Source =
            "SELECT DESDOBRAMENTO, FONTE, ANULADO, LIQUIDADO, VALOR, ANUL_LIQ, EXE_ANO,"
            " ALIQUIDAR, LIQ_VALOR, DESCRICAO"
            " FROM SP_CON_LIQUIDACAO_RESTOS(0, 0, 0, 0, :LIQ_NUMERO, :ID_EMPENHO)",
        .Values = {{"LIQ_NUMERO", liqNumero}, {"ID_EMPENHO", idEmpenho}}};
}

const TLookupSpec kSaldoLiquidacao{
    .Member = "spConLiquidacaorestoss", .DetailGuard = false, .CountKey = "FONTE", .Build = Build};

}  // namespace SpConLiquidacaoRestosDAODetail

TLookupResult<TSpConLiquidacaorestos> TSpConLiquidacaoRestosDAO::getSpConLiquidacaoRestos(
    TRequestRef Req) {
    return ReadLookup<TSpConLiquidacaorestos>(SpConLiquidacaoRestosDAODetail::kSaldoLiquidacao,
                                              Connection(), Req);
}
