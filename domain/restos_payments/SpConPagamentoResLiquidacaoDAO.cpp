/*
 * Reads the payable liquidations of one restos commitment through a selectable procedure. The five
 * route parameters are checked as integers and bound by name, the payment number also decides
 * whether rows of zero value are left out, and the shared list helper runs the statement with the
 * request's query values.
 */
#include "domain/restos_payments/SpConPagamentoResLiquidacaoDAO.hpp"

#include <cstdint>
#include <stdexcept>
#include <string>

#include "framework/Ascii.hpp"
#include "framework/StrictNumber.hpp"
#include "server/http/HorseRequest.hpp"

namespace SpConPagamentoResLiquidacaoDAODetail {

// A whole number of the route's parameter AName; anything else fails the request here.
int RouteInt(THorseRequest& Req, const char* AName) {
    const std::string text = TAscii::Trim(Req.Param(AName));
    // Parsed in 64 bits so that a number too large for an int is seen before the cast: 3000000000
    // parses, exceeds INT32_MAX and is refused, where a direct cast would give another number.
    const auto value = TStrictNumber::ToInt64(text);
    if (!value || *value < INT32_MIN || *value > INT32_MAX)
        throw std::invalid_argument(std::string("O parâmetro ") + AName +
                                    " deve ser um número inteiro: '" + text + "'");
    return static_cast<int>(*value);
}

}  // namespace SpConPagamentoResLiquidacaoDAODetail

std::shared_ptr<TSpConPagamentoResLiquidacaosList> TSpConPagamentoResLiquidacaoDAO::
    getSpConPagamentoResLiquidacao(THorseRequest& Req) {
    using namespace SpConPagamentoResLiquidacaoDAODetail;
    // The names set here must match the placeholders in the procedure's call below, where their
    // order is the order of its arguments.
    TLibFunctionsDatabase::TBoundValues scope;
    scope.Set("SP_EXE", RouteInt(Req, "exeAno"));
    scope.Set("SP_ENT", RouteInt(Req, "entCodigo"));
    scope.Set("SP_EMP", RouteInt(Req, "empenho"));
    scope.Set("SP_EMP_ANO", RouteInt(Req, "empAno"));
    // Kept in a variable because it is both bound and tested below.
    const int pagNumero = RouteInt(Req, "pagNumero");
    scope.Set("SP_PAG", pagNumero);
    std::string sql =
        "SELECT EXE_ANO, ENT_CODIGO, EMP_N_EMPENHO, EMP_ANO, LIQ_NUMERO, FONTE, IDUSO,"
        " DESDOBRAMENTO, VALOR_N_PROCESSADO, VALOR_PROCESSADO, VALOR_LIQUIDADO, VALOR_PAGO,"
        " VALOR_PAGOP, VALOR_PAGON, LIQ_VALOR, LIQ_HISTORICO, LIQ_PAG, LIQ_DATA, DRGRP_CODIGO,"
        " DRESP_CODIGO, DESTREC_CODIGO"
        " FROM SP_CON_PAGAMENTO_RES_LIQUIDACAO(:SP_EXE, :SP_ENT, :SP_EMP, :SP_EMP_ANO, :SP_PAG)";
    // A payment not saved yet is offered only what can still be paid.
    if (pagNumero == 0)
        sql += " WHERE CAST(LIQ_VALOR AS NUMERIC(18, 2)) <> 0";
    // Points into the request, which outlives the call; scope is moved away and must not be used
    // after it.
    const TQueryDict* query = &Req.QueryValues();
    return TLibFunctionsDatabase::OpenModelList<TSpConPagamentoResLiquidacao>(
        Req, FConnection, sql, kSpConPagamentoResLiquidacaosMember, query, std::move(scope));
}
