#pragma once
#include <memory>
#include <string>
#include <vector>

#include "domain/accounting/ConCcLancamentos.hpp"
#include "domain/commitments/CommitmentColumns.hpp"
#include "domain/payments/ConOp.hpp"
#include "domain/revenue/ConLancMovExtraReceita.hpp"
#include "domain/revenue/ConLancMovExtraVinc.hpp"
#include "domain/revenue/ConLancReceita.hpp"
#include "domain/revenue/SelMovExtraReferencia.hpp"
#include "framework/Json.hpp"
#include "framework/ModelList.hpp"

// An extra-budget movement (CON_LANC_MOVIMENTO_EXTRA): a payment out of an extra-budget account
// type (TCE_CODIGO) to a creditor, numbered by its payment order (MOV_NLANC = the order's
// OP_NUMERO, ID_OP its ID), with an interfering entity or none (ENT_INTERFERENCIAL 0 or null).
// Its annulment lives in the same row (DATA_ANULACAO, MES_ANULACAO, ANU_MOTIVO,
// PAG_VALOR_ANULADO, CDEVENTOCONTABIL_ANU) and is written by the annulment alone. The database
// gives a new row its ID, journal links (ID_LVRDIARIO, ID_LVRDIARIO_ANUL) and ledger numbers;
// the descriptions from "tceDescricao" on are read by the list only.
struct TConLancMovimentoExtra : TModel<TConLancMovimentoExtra> {
    std::string Fanu_motivo;
    int Fcdeventocontabil = 0;
    int Fcdeventocontabil_anu = 0;
    int Fcod_credor = 0;
    std::string Fdatamod;
    std::string Fdata_anulacao;
    int Fdesdobramento_fonte = 0;
    std::string Fdestrec_codigo;
    int Fdresp_codigo = 0;
    int Fdrgrp_codigo = 0;
    int Fent_codigo = 0;
    int Fent_interferencial = 0;
    int Fexe_ano = 0;
    int Ffonte_iduso = 0;
    std::string Ffonte_recursos;
    int Fid = 0;
    int Fid_lvrdiario = 0;
    int Fid_op = 0;
    int Flvr_razao_codreduzido = 0;
    int Flvr_razao_financeiro = 0;
    int Flvr_razao_fin_anu = 0;
    int Flvr_razao_orc_anu = 0;
    int Flvr_razao_ret = 0;
    int Fmes_anulacao = 0;
    std::string Fmov_data;
    int Fmov_dia = 0;
    std::string Fmov_historico;
    int Fmov_lanc_orc = 0;
    int Fmov_mes = 0;
    int Fmov_nlanc = 0;
    double Fmov_valor = 0;
    int Fnclvr_lcto = 0;
    int Fnclvr_lcto_anu = 0;
    std::string Forgao;
    int Forg_codigo = 0;
    double Fpag_valor_anulado = 0;
    int Fpnl_codigo = 0;
    std::string Fprotocolo;
    std::string Fprotocolo_anu;
    int Ftce_codigo = 0;
    std::string Funidade;
    int Fusuario = 0;
    std::string Ftce_descricao;
    std::string Fcre_nome;
    std::string Forgao_unidade;
    std::string Ffonte_tce;
    std::string Ffonte_stn;
    std::string Forg_descricao;
    int Fid_orgao = 0;
    std::string Fnome_ent_interferencial;
    std::string Fdresp_descricao;
    std::string Fdesc_desdobramento;
    std::string Fdestrec_descricao;
    std::string Ffonte_descricao;
    int Fid_lvrdiario_anul = 0;

    static const TModelTable& ModelTable();
    // Each member's column and how the movement's save writes it.
    static const std::vector<TEmpColumn>& Columns();
};

using TConLancMovimentoExtraArrayList = TModelListOf<TConLancMovimentoExtra>;
inline constexpr const char* kConLancMovimentoExtraMember = "conLancMovimentoExtraArray";

// The annulled amount of one funding source of an annulled movement
// (CON_LANC_MOVIMENTO_EXT_ANU_FONT), numbered by SEQ within the movement (ID_MOVNLANC).
struct TConLancMovimentoExtAnuFont : TModel<TConLancMovimentoExtAnuFont> {
    double Fanulacao = 0;
    int Fcoc_codigo = 0;
    int Fcod_reduzido = 0;
    int Fdesdobramento_fonte = 0;
    std::string Fdestrec_codigo;
    int Fdresp_codigo = 0;
    int Fdrgrp_codigo = 0;
    int Fent_codigo = 0;
    int Fexe_ano = 0;
    int Ffonte_recursos = 0;
    int Fid = 0;
    int Fiduso = 0;
    int Fid_movnlanc = 0;
    int Fmov_nlanc = 0;
    int Fseq = 0;
    std::string Ftipo;
    std::string Fdresp_descricao;
    std::string Fcoc_descricao;
    std::string Fdesc_desdobramento;
    std::string Fdestrec_descricao;
    std::string Ffonte_descricao;

    static const TModelTable& ModelTable();
    static const std::vector<TEmpColumn>& Columns();
};

using TConLancMovimentoExtAnuFontArrayList = TModelListOf<TConLancMovimentoExtAnuFont>;
inline constexpr const char* kConLancMovimentoExtAnuFontMember = "conLancMovimentoExtAnuFontArray";

// The movement with its children: its payment order, bank debits, links to the sources it
// pays, the receipts and revenue entries withheld from it (with their bank rows in
// "receitaFinanceiro"), the referenced receipts with their balances (read only) and the
// annulment's per-source amounts.
struct TConLancMovimentoExtraDetalhe : TConLancMovimentoExtra {
    TPaginacao Fpaginacao;
    std::vector<std::shared_ptr<TConLancMovExtraVinc>> FconLancMovExtraVincs;
    std::vector<std::shared_ptr<TConLancReceitasDetalhe>> FconLancReceitas;
    std::vector<std::shared_ptr<TConLancMovExtraReceitasDetalhe>> FconLancMovExtraReceitas;
    std::vector<std::shared_ptr<TConCcLancamentos>> FconCcLancamentos;
    std::vector<std::shared_ptr<TConOp>> FconOp;
    std::vector<std::shared_ptr<TSelMovExtraReferencia>> FconReferencias;
    std::vector<std::shared_ptr<TConLancMovimentoExtAnuFont>> FfonteAnulacao;

    // The movement and its children of a JSON object (members by their JSON names); an
    // element that is null or no object is left out. Raises std::invalid_argument for values
    // that do not convert.
    static std::shared_ptr<TConLancMovimentoExtraDetalhe> FromJson(const TJson& AJson);

    // Each appends an empty child and gives its index, or empties its array.
    int addConLancMovExtraVincs();
    int addConLancReceitas();
    int addConLancMovExtraReceitas();
    int addConCcLancamentos();
    int addConOp();
    int addConReferencias();
    int addFonteAnulacao();
    void clearConLancMovExtraVincs() { FconLancMovExtraVincs.clear(); }
    void clearConLancReceitas() { FconLancReceitas.clear(); }
    void clearConLancMovExtraReceitas() { FconLancMovExtraReceitas.clear(); }
    void clearConCcLancamentos() { FconCcLancamentos.clear(); }
    void clearConOp() { FconOp.clear(); }
    void clearConReferencias() { FconReferencias.clear(); }
    void clearFonteAnulacao() { FfonteAnulacao.clear(); }
    TPaginacao& getPaginacao() { return Fpaginacao; }

    TJson Marshal() const override;
};
