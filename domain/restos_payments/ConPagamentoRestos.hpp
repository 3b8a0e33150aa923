#pragma once
#include <memory>
#include <string>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "domain/commitments/CommitmentJson.hpp"
#include "domain/commitments/CommitmentShared.hpp"
#include "domain/document_flow/PaymentRows.hpp"
#include "domain/payments/ConPagamento.hpp"
#include "domain/restos_payments/ConNotaFiscalPagRestos.hpp"
#include "domain/restos_payments/ConPagamentoRestosAnulFonte.hpp"
#include "domain/restos_payments/ConPagamentoRestosFonte.hpp"
#include "domain/restos_payments/ConPagamentoRestosLiquidacao.hpp"
#include "framework/Json.hpp"
#include "framework/ModelList.hpp"

// A payment of a restos commitment (CON_PAGAMENTO_RESTOS), numbered within the commitment
// (number and year), entity and exercise: ordinary payments 1, 2, 3 ..., the retention
// payments of restos liquidations -1, -2, -3 .... The database gives a new payment its ID, its
// journal entry, its financial ledger posting and the link to its payment order (ID_OP); an
// annulment is written into the row. "idOp" answers the order's number, never its ID. The
// members after `valor_anulacao` come from the list query or are carried for the client.
struct TConPagamentoRestos : TPaymentRecord<TConPagamentoRestos> {
    int Femp_ano = kNullInt;
    int Fid_op = kNullInt;
    std::string Fobs_cancelamento;
    double Fvalor_anulacao = 0;
    int Ffonte = kNullInt;
    int Fid_lvrdiario_anul = kNullInt;
    int Fdesdobramento = kNullInt;
    int Fiduso = kNullInt;
    std::string Fdestrec_codigo;
    int Fdrgrp_codigo = kNullInt;
    int Fdresp_codigo = kNullInt;
    std::string Fdesc_desdobramento;

    static const TModelTable& ModelTable() {
        return EmpTableOf<TConPagamentoRestos>("TConPagamentoRestos");
    }
    // The columns and how the payment's save writes them.
    static const std::vector<TEmpColumn>& Columns();
};

inline const std::vector<TEmpColumn>& TConPagamentoRestos::Columns() {
    using T = TConPagamentoRestos;
    using W = TEmpWrite;
    static const std::vector<TEmpColumn> columns =
        EmpJoin({FirstColumns(W::Date),
                 {EmpField(&T::Femp_ano, "emp_ano", W::AsIs),
                  EmpField(&T::Femp_n_empenho, "emp_n_empenho", W::AsIs),
                  EmpField(&T::Fent_codigo, "ent_codigo", W::AsIs),
                  EmpField(&T::Fexe_ano, "exe_ano", W::AsIs),
                  EmpField(&T::Fid_empenho, "id_empenho", W::AsIs),
                  EmpField(&T::Fid_lvrdiario, "id_lvrdiario", W::ReadOnly),
                  EmpField(&T::Fid_op, "id_op", W::ReadOnly),
                  EmpField(&T::Flvr_razao_financeiro, "lvr_razao_financeiro", W::ReadOnly),
                  EmpField(&T::Flvr_razao_fin_anu, "lvr_razao_fin_anu", W::ReadOnly),
                  EmpField(&T::Flvr_razao_orc, "lvr_razao_orc", W::ReadOnly),
                  EmpField(&T::Flvr_razao_orc_anu, "lvr_razao_orc_anu", W::ReadOnly),
                  EmpField(&T::Flvr_razao_ret, "lvr_razao_ret", W::ReadOnly),
                  EmpField(&T::Fmes_anulacao, "mes_anulacao", W::AsIs),
                  EmpField(&T::Fnclvr_lcto, "nclvr_lcto", W::ReadOnly),
                  EmpField(&T::Fnclvr_lcto_anu, "nclvr_lcto_anu", W::ReadOnly),
                  EmpField(&T::Fnum_laudo_medicao, "num_laudo_medicao", W::Text, 50),
                  EmpField(&T::Fobs_cancelamento, "obs_cancelamento", W::Text, 1000),
                  EmpField(&T::Fpag_data, "pag_data", W::Date),
                  EmpField(&T::Fpag_dia, "pag_dia", W::AsIs),
                  EmpField(&T::Fpag_historico, "pag_historico", W::Text, 1000),
                  EmpField(&T::Fpag_mes, "pag_mes", W::AsIs),
                  EmpField(&T::Fpag_numero, "pag_numero", W::AsIs),
                  EmpField(&T::Fpag_valor, "pag_valor", W::Amount),
                  EmpField(&T::Fprotocolo, "protocolo", W::ReadOnly),
                  EmpField(&T::Fprotocolo_anu, "protocolo_anu", W::ReadOnly),
                  EmpField(&T::Fusuario, "usuario", W::User),
                  EmpField(&T::Fvalor_anulacao, "valor_anulacao", W::Amount),
                  EmpField(&T::Fvalor_laudo_med, "valor_laudo_med", W::Amount),
                  EmpField(&T::Fid, "id", W::ReadOnly)},
                 ListedColumns(EmpField(&T::Ffonte, "fonte", W::ReadOnly)),
                 {EmpField(&T::Fid_lvrdiario_anul, "id_lvrdiario_anul", W::ReadOnly),
                  EmpField(&T::Fdesdobramento, "desdobramento", W::ReadOnly),
                  EmpField(&T::Fiduso, "iduso", W::ReadOnly),
                  EmpField(&T::Fdestrec_codigo, "destrec_codigo", W::ReadOnly),
                  EmpField(&T::Fdrgrp_codigo, "drgrp_codigo", W::ReadOnly),
                  EmpField(&T::Fdresp_codigo, "dresp_codigo", W::ReadOnly),
                  EmpField(&T::Fdesc_desdobramento, "desc_desdobramento", W::ReadOnly),
                  EmpField(&T::Ftipo_pagamento, "tipo_pagamento", W::ReadOnly),
                  EmpField(&T::Fliq_numero, "liq_numero", W::ReadOnly)}});
    return columns;
}

using TConPagamentoRestossList = TModelListOf<TConPagamentoRestos>;
inline constexpr const char* kConPagamentoRestossMember = "conPagamentoRestoss";

// A restos payment with its children (TPaymentDetail) and the liquidations, invoices and
// annulled sources it pays: the body of the save, of each payment of a lot and the answer of the
// details.
struct TConPagamentoRestosDetalhe : TPaymentDetail<TConPagamentoRestos, TConPagamentoRestosFonte> {
    std::vector<std::shared_ptr<TConPagamentoRestosLiquidacao>> FpagamentoLiquidacao;
    std::vector<std::shared_ptr<TConNotaFiscalPagRestos>> FnotaPagamentoRestos;
    std::vector<std::shared_ptr<TConPagamentoRestosAnulFonte>> FfontePagamentoAnul;

    static std::shared_ptr<TConPagamentoRestosDetalhe> FromJson(const TJson& AJson) {
        using TPaymentFlow::Plain;
        auto d = Read<TConPagamentoRestosDetalhe>(AJson);
        if (!AJson.is_object())
            return d;
        d->FpagamentoLiquidacao =
            Plain<TConPagamentoRestosLiquidacao>(AJson, "pagamentoLiquidacao");
        d->FnotaPagamentoRestos = Plain<TConNotaFiscalPagRestos>(AJson, "notaPagamentoRestos");
        d->FfontePagamentoAnul = Plain<TConPagamentoRestosAnulFonte>(AJson, "fontePagamentoAnul");
        return d;
    }
    TJson Marshal() const override {
        TJson json = MarshalChildren();
        json["pagamentoLiquidacao"] = TEmpJson::Array(FpagamentoLiquidacao);
        json["notaPagamentoRestos"] = TEmpJson::Array(FnotaPagamentoRestos);
        json["fontePagamentoAnul"] = TEmpJson::Array(FfontePagamentoAnul);
        return json;
    }
};

// A payment lot: the body of POST "pagamentorestos/lote" and of its job, one payment per
// element of "conPagamentoRestoLote".
struct TConPagamentoRestosDetalhesLote
    : TPaymentFlow::TPaymentLot<TConPagamentoRestosDetalhesLote, TConPagamentoRestosDetalhe> {
    static constexpr const char* kMember = "conPagamentoRestoLote";
    static constexpr const char* kClassName = "TConPagamentoRestosDetalhesLote";
};

// The job binds the stored lot with its payments (TConPagamentoRestosDetalhesLote::FromJson).
template <>
inline std::shared_ptr<TConPagamentoRestosDetalhesLote>
JsonToModel<TConPagamentoRestosDetalhesLote>(const TJson& AJson) {
    return TConPagamentoRestosDetalhesLote::FromJson(AJson);
}
