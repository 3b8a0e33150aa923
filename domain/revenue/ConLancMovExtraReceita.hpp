#pragma once
#include <memory>
#include <string>
#include <vector>

#include "domain/accounting/ConCcLancamentos.hpp"
#include "domain/commitments/CommitmentColumns.hpp"
#include "framework/Json.hpp"
#include "framework/ModelList.hpp"

// An extra-budget receipt (CON_LANC_MOV_EXTRA_RECEITA): money received into the entity's bank
// accounts through an extra-budget account (CON_TIPO_CONTA_EXTRA), typed on the receipt
// screen (MOV_TIPO "N") or retained by a liquidation, a payment, an extra-budget payment or a
// lot ("C"). Numbered within its entity and exercise ("movNlanc"), interference and ordinary
// receipts alike; a number below 1 is a new receipt. Its annulment lives in the same row.
// Beside the stored columns the list reads the account's description, the origin text, the
// bank account, the unit and the interfering entity's name; those are never written. The
// members desdobramento ... fonte are carried for the screens and never stored.
struct TConLancMovExtraReceita : TModel<TConLancMovExtraReceita> {
    std::string Fanu_motivo;
    int Fcdeventocontabil = 0;
    int Fcdeventocontabil_anu = 0;
    std::string Fdatamod;
    std::string Fdata_anulacao;
    int Fdesdobramento_fonte = 0;
    std::string Fdestrec_codigo;
    int Fdresp_codigo = 0;
    int Fdrgrp_codigo = 0;
    int Femp_ano = 0;
    int Femp_n_empenho = 0;
    int Fent_codigo = 0;
    int Fent_interferencia = 0;
    int Fexe_ano = 0;
    int Ffonte_iduso = 0;
    std::string Ffonte_recursos;
    int Fid = 0;
    int Fid_lvrdiario = 0;
    int Fliq_numero = 0;
    int Flvr_razao_financeiro = 0;
    int Flvr_razao_fin_anu = 0;
    int Fmes_anulacao = 0;
    std::string Fmov_data;
    int Fmov_dia = 0;
    std::string Fmov_historico;
    int Fmov_mes = 0;
    int Fmov_nlanc = 0;
    std::string Fmov_num_dam;
    double Fmov_saldo_utilizado = 0;
    std::string Fmov_tipo;
    double Fmov_valor = 0;
    double Fmov_valor_anulado = 0;
    int Fnclvr_lcto = 0;
    int Fnclvr_lcto_anu = 0;
    int Fold_lvr_razao = 0;
    int Fold_lvr_razao_anu = 0;
    int Fop_numero = 0;
    std::string Forgao;
    int Forg_codigo = 0;
    int Fpnl_codigo = 0;
    std::string Fprotocolo;
    std::string Fprotocolo_anu;
    int Ftce_codigo = 0;
    std::string Funidade;
    int Fusuario = 0;
    std::string Ftipo_receita;
    std::string Ftce_descricao;
    int Fcoc_codigo = 0;
    int Fdesdobramento = 0;
    int Fiduso = 0;
    std::string Fdestrec_codigopag;
    int Fdrgrp_codigopag = 0;
    int Fdresp_codigopag = 0;
    int Ffonte = 0;
    std::string Forgao_unidade;
    std::string Forg_descricao;
    int Fid_orgao = 0;
    std::string Fnome_ent_interferencia;
    int Fid_lvrdiario_anul = 0;

    static const TModelTable& ModelTable();
    // Each member's column and how the save writes it.
    static const std::vector<TEmpColumn>& Columns();
};

// The receipts of a list read ("conLancMovExtraReceitas", with "paginacao").
using TConLancMovExtraReceitasList = TModelListOf<TConLancMovExtraReceita>;
inline constexpr const char* kConLancMovExtraReceitasMember = "conLancMovExtraReceitas";

// A line of the journal, as a receipt's detail carries it (no read of this area fills it).
struct TConLvrDiario : TModel<TConLvrDiario> {
    std::string Fdatamod;
    int Fent_codigo = 0;
    int Fexe_ano = 0;
    int Fid = 0;
    std::string Flvr_data_lcto;
    std::string Flvr_data_lcto2;
    int Flvr_dia = 0;
    std::string Flvr_historico;
    std::string Flvr_lancto_tipo;
    int Flvr_lcto = 0;
    int Flvr_mes = 0;
    int Flvr_saldo_inicial = 0;
    double Flvr_valor_credito = 0;
    double Flvr_valor_debito = 0;
    int Fusuario = 0;

    static const TModelTable& ModelTable();
};

// The receipt with its children: the bank rows ("receitaFinanceiro") and journal lines it
// owns, and the counterpart rows, the payments that use it and the per-source annulment rows
// of the receipt screens, kept as the JSON objects the body or the detail read gave (their
// records belong to those screens).
struct TConLancMovExtraReceitasDetalhe : TConLancMovExtraReceita {
    TPaginacao Fpaginacao;
    std::vector<TJson> FdadosFinanceirosRec;
    std::vector<std::shared_ptr<TConCcLancamentos>> FreceitaFinanceiro;
    std::vector<TJson> FpagamentoVinculado;
    std::vector<std::shared_ptr<TConLvrDiario>> FlvrDiario;
    std::vector<TJson> FfonteAnulacao;

    // The receipt and its children of a JSON object (the record's members by their JSON
    // names). Raises std::invalid_argument for values that do not convert.
    static std::shared_ptr<TConLancMovExtraReceitasDetalhe> FromJson(const TJson& AJson);

    // Each appends an empty child and gives its index.
    int addFinanceiro();
    int addLvrDiario();
    int addPagamento();
    int addFonteAnulacao();
    void clearFinanceirosRec() { FdadosFinanceirosRec.clear(); }
    void clearFinanceiro() { FreceitaFinanceiro.clear(); }
    void clearLvrDiario() { FlvrDiario.clear(); }
    void clearPagamento() { FpagamentoVinculado.clear(); }
    void clearFonteAnulacao() { FfonteAnulacao.clear(); }
    TPaginacao& GetPaginacao() { return Fpaginacao; }

    TJson Marshal() const override;
};
