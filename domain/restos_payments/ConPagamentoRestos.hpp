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
// members after `id` come from the list query or are carried for the client.
struct TConPagamentoRestos : TModel<TConPagamentoRestos> {
    int Fcdeventocontabil = kNullInt;
    int Fcdeventocontabil_anu = kNullInt;
    std::string Fdatamod;
    std::string Fdata_anulacao;
    std::string Fdt_fim_laudo_med;
    std::string Fdt_inicio_laudo_med;
    int Femp_ano = kNullInt;
    int Femp_n_empenho = kNullInt;
    int Fent_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    int Fid_empenho = kNullInt;
    int Fid_lvrdiario = kNullInt;
    int Fid_op = kNullInt;
    int Flvr_razao_financeiro = kNullInt;
    int Flvr_razao_fin_anu = kNullInt;
    int Flvr_razao_orc = kNullInt;
    int Flvr_razao_orc_anu = kNullInt;
    int Flvr_razao_ret = kNullInt;
    int Fmes_anulacao = kNullInt;
    int Fnclvr_lcto = kNullInt;
    int Fnclvr_lcto_anu = kNullInt;
    std::string Fnum_laudo_medicao;
    std::string Fobs_cancelamento;
    std::string Fpag_data;
    int Fpag_dia = kNullInt;
    std::string Fpag_historico;
    int Fpag_mes = kNullInt;
    int Fpag_numero = kNullInt;
    double Fpag_valor = 0;
    std::string Fprotocolo;
    std::string Fprotocolo_anu;
    int Fusuario = kNullInt;
    double Fvalor_anulacao = 0;
    double Fvalor_laudo_med = 0;
    int Fid = kNullInt;
    int Fop_numero = kNullInt;
    std::string Ftipo_empenho;
    int Fcre_codigo = kNullInt;
    std::string Fcre_nome;
    std::string Forg_unidade;
    std::string Forg_descricao;
    int Fdes_codreduzido = kNullInt;
    std::string Fdotacao;
    std::string Fdes_caracterizacao;
    std::string Fcontrato;
    std::string Flicitacao;
    std::string Ffonte_descricao;
    int Ffonte = kNullInt;
    double Fliq_valor_liquido = 0;
    double Fliq_pago = 0;
    double Femp_disponivel = 0;
    int Fid_lvrdiario_anul = kNullInt;
    int Fdesdobramento = kNullInt;
    int Fiduso = kNullInt;
    std::string Fdestrec_codigo;
    int Fdrgrp_codigo = kNullInt;
    int Fdresp_codigo = kNullInt;
    std::string Fdesc_desdobramento;
    std::string Ftipo_pagamento;
    int Fliq_numero = kNullInt;

    static const TModelTable& ModelTable();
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
