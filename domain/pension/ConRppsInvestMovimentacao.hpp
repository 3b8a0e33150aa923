#pragma once
#include <memory>
#include <string>
#include <vector>

#include "domain/revenue/ConLancReceita.hpp"
#include "framework/Json.hpp"
#include "framework/ModelBase.hpp"
#include "framework/ModelList.hpp"

// One movement of an investment of the pension fund (CON_RPPS_INVEST_MOVIMENTACAO): an opening
// balance (type 1), an application (2), a redemption (3), a valuation (4) or a devaluation (5);
// the negative of a type marks the movement that carries an investment of an earlier year into
// the year's books (IPC 14). MOV_CODIGO numbers the movements within entity and exercise; ID is
// the row's identity, ID_LVRDIARIO and LVR_RAZAO_FINANCEIRO its journal and ledger links (given
// by the database, they tie the movement's bank rows). Dates are pt-BR text. The members after
// versao_estado are read by the lists and never written.
struct TConRppsInvestMovimentacao : TModel<TConRppsInvestMovimentacao> {
    int Fcoc_codigo = kNullInt;
    std::string Fdatamod;
    int Fent_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    int Fid = kNullInt;
    int Fid_investimento = kNullInt;
    int Finvar_ano = kNullInt;
    std::string Finvar_data;
    int Finvar_numapr = kNullInt;
    double Finvar_perda = 0;
    double Finvar_qtdequota = 0;
    double Finvar_rent_mensalmedia = 0;
    double Finvar_rent_periodo = 0;
    int Finvar_tipooperacao = kNullInt;
    double Finvar_valorpatrimliqdofundo = 0;
    double Finvar_valorquota = 0;
    double Finvar_valortotal = 0;
    int Finvs_ano = kNullInt;
    int Finvs_numinvestimento = kNullInt;
    int Flvr_razao_financeiro = kNullInt;
    int Flvr_razao_financeiro_ini = kNullInt;
    int Fmes = kNullInt;
    int Fmov_codigo = kNullInt;
    int Fnclvr_lcto = kNullInt;
    int Fprincipal = kNullInt;
    std::string Fprotocolo;
    int Fregistra_ipc14 = kNullInt;
    std::string Fsaldo_automatico;
    int Ftinv_codigo = kNullInt;
    int Ftipo_resgate = kNullInt;
    int Fusuario = kNullInt;
    std::string Fversao_estado;
    std::string Fdescricao;
    std::string Ftipooperacao;
    std::string Fipc14;
    std::string Ftinv_descricao;
    int Fid_lvrdiario = kNullInt;
    std::string Fusuario_alteracao;

    static const TModelTable& ModelTable();
};

using TConRppsInvestMovimentacaosList = TModelListOf<TConRppsInvestMovimentacao>;
inline constexpr const char* kConRppsInvestMovimentacaosMember = "conRppsInvestMovimentacaos";

// A movement's share of one funding source (CON_RPPS_INVEST_MOVIMENT_FONTE). id numbers the
// rows of one movement number within entity and exercise (below 1: a new row). The members
// after valor are read by the source list and never written; "fonte" is the source's display
// code (use, source code, "." and the breakdown padded to 3 digits before 2023, to 7 after).
struct TConRppsInvestMovimentFonte : TModel<TConRppsInvestMovimentFonte> {
    int Fcoc_codigo = kNullInt;
    int Fdesdobramento_fonte = kNullInt;
    std::string Fdestrec_codigo;
    int Fdresp_codigo = kNullInt;
    int Fdrgrp_codigo = kNullInt;
    int Fent_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    int Ffonte_iduso = kNullInt;
    std::string Ffonte_recursos;
    int Fid = kNullInt;
    int Fid_movimentacao = kNullInt;
    int Fmov_codigo = kNullInt;
    double Fvalor = 0;
    std::string Fcoc_descricao;
    std::string Ffonte;
    std::string Fdescricao;
    std::string Fdesc_desdobramento;

    // The row's source code as the checks compare it: "fonte" when the body gave it, else made
    // from its use, source code and breakdown for exercise AExeAno; empty without a source code.
    std::string CodigoFonte(int AExeAno) const;

    static const TModelTable& ModelTable();
};

using TConRppsInvestMovimentFontesList = TModelListOf<TConRppsInvestMovimentFonte>;
inline constexpr const char* kConRppsInvestMovimentFontesMember = "conRppsInvestMovimentFontes";

// The movement with its children, the body of the save and the answer of the detail: its
// funding-source rows ("movimentacaoFonte"), the paging block and the budget revenue entries
// of a redemption of income ("receita_orcamentaria"). It owns its children.
struct TConRppsInvestMovimentacaoDetalhe : TConRppsInvestMovimentacao {
    std::vector<std::shared_ptr<TConRppsInvestMovimentFonte>> FMovimentacaoFonte;
    TPaginacao Fpaginacao;
    std::vector<std::shared_ptr<TConLancReceitasDetalhe>> Freceita_orcamentaria;

    // The detail of a JSON object (the movement's members by their JSON names, then the two
    // arrays); nullptr when AJson is no object. Raises std::invalid_argument for values that do
    // not convert.
    static std::shared_ptr<TConRppsInvestMovimentacaoDetalhe> FromJson(const TJson& AJson);

    // Append a new empty element; its index.
    int addMovimentacaoFonte();
    int addOrcamentaria();
    void clearMovimentacaoFonte() { FMovimentacaoFonte.clear(); }
    void clearOrcamentaria() { Freceita_orcamentaria.clear(); }

    TJson Marshal() const override;
};

// What can be redeemed of an investment at a date: the applications of its principal and its
// net valuation, or only the net devaluation when there is one.
struct TSaldoResgate {
    int invs_numinvestimento = 0;
    int invs_ano = 0;
    int tinv_codigo = 0;
    double aplicacao = 0;
    double desvalorizacao = 0;
    double valorizacao = 0;

    // {"saldoresgate": {...}}, the amounts as Firebird number texts ("1500.00").
    std::string ToJsonText() const;
};
