#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/Json.hpp"
#include "framework/ModelBase.hpp"
#include "framework/ModelList.hpp"

// One row of the movement book of the bank accounts (CON_CC_LANCAMENTOS): an amount that
// enters ("CD") or leaves ("DB") one account. Every financial posting writes its rows through
// the treasury's TConCcLancamentosDAO (the journal notes through TTreasuryCalls). Dates are
// pt-BR text; integers without a value hold kNullInt and are stored as NULL.
// "cocDescricao" and "docDocumento" are filled by the list only, never written.
struct TConCcLancamentos : TModel<TConCcLancamentos> {
    int Fccl_cheque_impr = 0;
    int Fccl_cheque_ticado = 0;
    std::string Fccl_data;
    int Fccl_dia = kNullInt;
    std::string Fccl_dt_lanc_manual;
    std::string Fccl_dt_prevista;
    std::string Fccl_historico;
    int Fccl_lanc_manual = 0;
    int Fccl_nlanc = kNullInt;
    int Fccl_numero_cheque = kNullInt;
    std::string Fccl_numero_doc;
    std::string Fccl_operacao;
    std::string Fccl_ticagem_data;
    double Fccl_valor = 0;
    int Fcc_credor = kNullInt;
    int Fcoc_codigo = kNullInt;
    int Fcod_funcionario = kNullInt;
    std::string Fdatamod;
    int Fdesdobramento_fonte = kNullInt;
    std::string Fdestrec_codigo;
    int Fdoc_codigo = 0;
    int Fdresp_codigo = kNullInt;
    int Fdrgrp_codigo = kNullInt;
    int Fent_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    int Ffonte_iduso = kNullInt;
    int Ffonte_recursos = kNullInt;
    std::string Ffuncionario;
    int Fid = kNullInt;
    int Flvr_lanc_razao = kNullInt;
    int Fmes_mes = kNullInt;
    int Fusuario = kNullInt;
    int Fid_lvrdiario = kNullInt;
    std::string Fcoc_descricao;
    std::string Fdoc_documento;

    static const TModelTable& ModelTable();
};

using TConCcLancamentossList = TModelListOf<TConCcLancamentos>;
inline constexpr const char* kConCcLancamentossMember = "conCcLancamentoss";

// A posting as an item of a reconciliation lot.
struct TConCclancamentosDetalhe : TConCcLancamentos {
    TPaginacao Fpaginacao;
};

// The body of the bank reconciliation job ("-conciliacaobancaria"): the postings to tick or
// untick under "conCcLancamentosConciliacao", each with at least "id", "cclChequeTicado",
// "cclTicagemData" and "usuario".
struct TConCcLancamentossDetalhesConciliacao : TModel<TConCcLancamentossDetalhesConciliacao> {
    std::vector<std::shared_ptr<TConCclancamentosDetalhe>> FConCcLancamentosConciliacao;
    TPaginacao Fpaginacao;

    static std::shared_ptr<TConCcLancamentossDetalhesConciliacao> FromJson(const TJson& AJson);
    int addConCcLancamentosConciliacao();
    void clearConCcLancamentosConciliacao() { FConCcLancamentosConciliacao.clear(); }

    static const TModelTable& ModelTable();
    TJson Marshal() const override;
};

// The job binds the lot with its items (TConCcLancamentossDetalhesConciliacao::FromJson).
template <>
std::shared_ptr<TConCcLancamentossDetalhesConciliacao>
JsonToModel<TConCcLancamentossDetalhesConciliacao>(const TJson& AJson);
