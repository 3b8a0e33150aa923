#pragma once
#include <string>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "framework/ModelList.hpp"

// A payment of a liquidation of a commitment of the exercise (CON_PAGAMENTO). Within exercise,
// entity and commitment, ordinary payments are numbered 1, 2, 3 ... and the withholding
// payments that liquidations and sibling-system lots create -1, -2, -3 ...; no stored payment
// carries 0. The database gives a new payment its ID, its journal entry (ID_LVRDIARIO) and its
// financial ledger posting (LVR_RAZAO_FINANCEIRO), and links it to its payment order (ID_OP);
// the annulment, posting, protocol and remittance columns are kept by others and only read
// here. The last group of members comes only from the list query.
struct TConPagamento : TModel<TConPagamento> {
    int Fcdeventocontabil = kNullInt;
    int Fcdeventocontabil_anu = kNullInt;
    std::string Fdatamod;
    std::string Fdata_anulacao;
    std::string Fdt_fim_laudo_med;
    std::string Fdt_inicio_laudo_med;
    int Femp_n_empenho = kNullInt;
    int Fent_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    int Fid = kNullInt;
    int Fid_empenho = kNullInt;
    int Fid_liquidacao = kNullInt;
    int Fid_lvrdiario = kNullInt;
    int Fliq_numero = kNullInt;
    int Flvr_razao_financeiro = kNullInt;
    int Flvr_razao_fin_anu = kNullInt;
    int Flvr_razao_orc = kNullInt;
    int Flvr_razao_orc_anu = kNullInt;
    int Flvr_razao_patr = kNullInt;
    int Flvr_razao_patr_anu = kNullInt;
    int Flvr_razao_ret = kNullInt;
    int Fmes_anulacao = kNullInt;
    int Fnclvr_lcto = kNullInt;
    int Fnclvr_lcto_anu = kNullInt;
    std::string Fnum_laudo_medicao;
    std::string Fpag_data;
    int Fpag_dia = kNullInt;
    std::string Fpag_historico;
    int Fpag_mes = kNullInt;
    int Fpag_numero = kNullInt;
    double Fpag_valor = 0;
    double Fpag_valor_anulado = 0;
    std::string Fpanu_motivo;
    std::string Fprotocolo;
    std::string Fprotocolo_anu;
    std::string Ftipo_pagamento;
    int Fusuario = kNullInt;
    double Fvalor_laudo_med = 0;
    // From the list query.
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
    std::string Ffonte;
    double Fliq_valor_liquido = 0;
    double Fliq_pago = 0;
    double Femp_disponivel = 0;
    double Fsaldo_disponivel = 0;
    double Femp_pago = 0;
    // Written again.
    int Fid_tipo_inciso = kNullInt;
    std::string Fjustificativa_inciso;
    int Fid_remessa = kNullInt;

    static const TModelTable& ModelTable();
    // The columns and how the payment's upsert writes them (the lot's write leaves out the
    // inciso and its justification).
    static const std::vector<TEmpColumn>& Columns();
};

using TConPagamentos = std::vector<std::shared_ptr<TConPagamento>>;
using TConPagamentosList = TModelListOf<TConPagamento>;
inline constexpr const char* kConPagamentosMember = "conPagamentos";
