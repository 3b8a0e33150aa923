#include "domain/restos_payments/ConNotaFiscalPagRestosDAO.hpp"

#include <stdexcept>

#include "framework/Ascii.hpp"
#include "framework/StrictNumber.hpp"

namespace ConNotaFiscalPagRestosDAODetail {

// The invoices of the commitment's ordinary liquidations (of its own year) and of its restos
// liquidations in the request's exercise (a restos invoice is filed under the exercise and
// names the commitment's year in EMP_ANO).
constexpr const char* kToChoose =
    "SELECT DISTINCT U.LIQ_NUMERO, U.NOT_NUMERO, CAST(:NP_ENT AS INTEGER) AS ENT_CODIGO,"
    " CAST(:NP_EXE AS INTEGER) AS EXE_ANO, U.EMP_N_EMPENHO, U.EMP_ANO, U.PAG_NUMERO,"
    " U.LIQ_DATA AS NOT_DATA, U.NOT_SERIE, U.NOT_VALOR_NOTA AS NOT_VALOR, U.NOT_VALOR_DESCONTO,"
    " U.NOT_VALOR_LIQUIDO FROM ("
    "SELECT N.LIQ_NUMERO, N.NOT_NUMERO, L.EMP_N_EMPENHO, L.EXE_ANO AS EMP_ANO, 0 AS PAG_NUMERO,"
    " L.LIQ_DATA, N.NOT_SERIE, N.NOT_VALOR_NOTA, N.NOT_VALOR_DESCONTO, N.NOT_VALOR_LIQUIDO"
    " FROM CON_LIQUIDACAO L JOIN CON_NOTA_FISCAL N ON (N.ID_LIQUIDACAO = L.ID)"
    " WHERE N.ENT_CODIGO = :NP_ENT AND N.EXE_ANO = :NP_EMP_ANO AND N.EMP_N_EMPENHO = :NP_EMP"
    " UNION ALL "
    "SELECT N.LIQ_NUMERO, N.NOT_NUMERO, L.EMP_N_EMPENHO, L.EMP_ANO, 0, L.LIQ_DATA, N.NOT_SERIE,"
    " N.NOT_VALOR_NOTA, N.NOT_VALOR_DESCONTO, N.NOT_VALOR_LIQUIDO"
    " FROM CON_LIQUIDACAO_RESTOS L JOIN CON_NOTA_FISCAL_RESTOS N ON (N.ID_LIQUIDACAO = L.ID)"
    " WHERE N.ENT_CODIGO = :NP_ENT AND N.EMP_ANO = :NP_EMP_ANO AND N.EMP_N_EMPENHO = :NP_EMP"
    " AND N.EXE_ANO = :NP_EXE AND L.EXE_ANO = :NP_EXE) U";

// The required query value AName as an integer; raises "O Params <AName> é obrigatório" when
// missing and refuses a value that is no integer.
int RequiredInt(TRequestRef Req, const std::string& AName) {
    if (Req.View() != nullptr)
        for (const auto& [name, value] : Req.View()->QueryValues())
            if (name == AName) {
                const std::string text = TAscii::Trim(value);
                const auto number = TStrictNumber::ToInt64(text);
                if (!number)
                    throw std::invalid_argument("Valor inválido para " + AName + ": '" + text +
                                                "'");
                return static_cast<int>(*number);
            }
    throw std::invalid_argument("O Params " + AName + " é obrigatório");
}

}  // namespace ConNotaFiscalPagRestosDAODetail

std::shared_ptr<TConNotaFiscalPagRestossList> TConNotaFiscalPagRestosDAO::
    getConNotaFiscalPagRestosLiquidacao(TRequestRef Req) {
    using namespace ConNotaFiscalPagRestosDAODetail;
    const int empAno = RequiredInt(Req, "empAno");
    const int empenho = RequiredInt(Req, "empNEmpenho");
    TLibFunctionsDatabase::TBoundValues scope = TChildRows::Scope(FTable, Req);
    scope.Set("NP_EMP_ANO", empAno);
    scope.Set("NP_EMP", empenho);
    return TEmpRecords::List<TConNotaFiscalPagRestos>(
        Req, FConnection, kToChoose, kConNotaFiscalPagRestossMember, std::move(scope), {},
        !TChildRows::IsDetail(Req));
}
