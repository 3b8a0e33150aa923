#include "domain/restos_payments/SpConPagamentoResLiquidacaoController.hpp"

#include <string>

#include "domain/commitments/CommitmentShared.hpp"
#include "domain/document_flow/PaymentSide.hpp"
#include "framework/LibFunctionsDatabase.hpp"
#include "framework/ModelList.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/http/Horse.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

// One row of the procedure SP_CON_PAGAMENTO_RES_LIQUIDACAO: what of a liquidation of a restos
// commitment (or of one of its funding-source shares) can be paid, split into processed and
// non-processed balance. Read only.
struct TSpConPagamentoResLiquidacao : TFonteClassificada<TModel<TSpConPagamentoResLiquidacao>> {
    int Femp_ano = kNullInt;
    std::string Fliq_data;
    std::string Fliq_historico;
    int Fliq_numero = kNullInt;
    double Fliq_pag = 0;
    double Fliq_valor = 0;
    double Fvalor_liquidado = 0;
    double Fvalor_n_processado = 0;
    double Fvalor_pago = 0;
    double Fvalor_pagon = 0;
    double Fvalor_pagop = 0;
    double Fvalor_processado = 0;

    static const TModelTable& ModelTable();
};

const TModelTable& TSpConPagamentoResLiquidacao::ModelTable() {
    using T = TSpConPagamentoResLiquidacao;
    using W = TEmpWrite;
    static const std::vector<TEmpColumn> columns = {
        EmpField(&T::Fdesdobramento, "desdobramento", W::ReadOnly),
        EmpField(&T::Femp_ano, "emp_ano", W::ReadOnly),
        EmpField(&T::Femp_n_empenho, "emp_n_empenho", W::ReadOnly),
        EmpField(&T::Fent_codigo, "ent_codigo", W::ReadOnly),
        EmpField(&T::Fexe_ano, "exe_ano", W::ReadOnly),
        EmpField(&T::Ffonte, "fonte", W::ReadOnly),
        EmpField(&T::Fiduso, "iduso", W::ReadOnly),
        EmpField(&T::Fliq_data, "liq_data", W::Date),
        EmpField(&T::Fliq_historico, "liq_historico", W::ReadOnly),
        EmpField(&T::Fliq_numero, "liq_numero", W::ReadOnly),
        EmpField(&T::Fliq_pag, "liq_pag", W::ReadOnly),
        EmpField(&T::Fliq_valor, "liq_valor", W::ReadOnly),
        EmpField(&T::Fvalor_liquidado, "valor_liquidado", W::ReadOnly),
        EmpField(&T::Fvalor_n_processado, "valor_n_processado", W::ReadOnly),
        EmpField(&T::Fvalor_pago, "valor_pago", W::ReadOnly),
        EmpField(&T::Fvalor_pagon, "valor_pagon", W::ReadOnly),
        EmpField(&T::Fvalor_pagop, "valor_pagop", W::ReadOnly),
        EmpField(&T::Fvalor_processado, "valor_processado", W::ReadOnly),
        EmpField(&T::Fdresp_codigo, "dresp_codigo", W::ReadOnly),
        EmpField(&T::Fdestrec_codigo, "destrec_codigo", W::ReadOnly),
        EmpField(&T::Fdrgrp_codigo, "drgrp_codigo", W::ReadOnly)};
    static const TModelTable table =
        EmpModelTable<TSpConPagamentoResLiquidacao>("TSpConPagamentoResLiquidacao", columns);
    return table;
}

namespace SpConPagamentoResLiquidacaoDetail {

using TPaymentSide::RouteInt;

// The rows for the route's ":exeAno", ":entCodigo", ":empenho", ":empAno" and ":pagNumero" (a
// value that is no integer fails before the database is asked); for a payment not saved yet
// (pagNumero 0) only the rows whose value is not 0.00. Filtered, ordered and paged by the
// request. nullptr when none.
std::shared_ptr<TModelListOf<TSpConPagamentoResLiquidacao>> List(THorseRequest& Req,
                                                                 IConnection& AConnection) {
    TLibFunctionsDatabase::TBoundValues scope;
    scope.Set("SP_EXE", RouteInt(Req, "exeAno"));
    scope.Set("SP_ENT", RouteInt(Req, "entCodigo"));
    scope.Set("SP_EMP", RouteInt(Req, "empenho"));
    scope.Set("SP_EMP_ANO", RouteInt(Req, "empAno"));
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
    return TLibFunctionsDatabase::OpenModelList<TSpConPagamentoResLiquidacao>(
        Req, AConnection, sql, "spConPagamentoResLiquidacaos", &Req.QueryValues(),
        std::move(scope));
}

}  // namespace SpConPagamentoResLiquidacaoDetail

void TSpConPagamentoResLiquidacaoController::Registry() {
    TRegisterResource::AddRoutes({
        {TRouteMethod::Get,
         "api/v1/torvane/contabil/conPagamentoResLiquidacao/:exeAno/:entCodigo/:empenho/:empAno/"
         ":pagNumero",
         [](THorseRequest& Req, THorseResponse& Res) {
             TPaymentSide::EntityList(Req, Res, "[TSpConPagamentoResLiquidacaoController.doList]",
                                      "Falha ao requisitar os dados das liquidações do pagamento ",
                                      &SpConPagamentoResLiquidacaoDetail::List);
         }},
    });
}
