#pragma once
#include <memory>
#include <string>
#include <vector>

#include "domain/accounting/ConCcLancamentos.hpp"
#include "domain/commitments/CommitmentColumns.hpp"
#include "domain/document_flow/PaymentRows.hpp"
#include "domain/payments/ConOp.hpp"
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

using TConPagamentoRestossList = TModelListOf<TConPagamentoRestos>;
inline constexpr const char* kConPagamentoRestossMember = "conPagamentoRestoss";

// A restos payment with its children (TPaymentDetail) and the liquidations, invoices and
// annulled sources it pays: the body of the save, of each payment of a lot and the answer of the
// details.
struct TConPagamentoRestosDetalhe : TPaymentDetail<TConPagamentoRestos, TConPagamentoRestosFonte> {
    std::vector<std::shared_ptr<TConPagamentoRestosLiquidacao>> FpagamentoLiquidacao;
    std::vector<std::shared_ptr<TConNotaFiscalPagRestos>> FnotaPagamentoRestos;
    std::vector<std::shared_ptr<TConPagamentoRestosAnulFonte>> FfontePagamentoAnul;

    static std::shared_ptr<TConPagamentoRestosDetalhe> FromJson(const TJson& AJson);
    TJson Marshal() const override;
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
std::shared_ptr<TConPagamentoRestosDetalhesLote> JsonToModel<TConPagamentoRestosDetalhesLote>(
    const TJson& AJson);
