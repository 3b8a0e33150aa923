#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/Json.hpp"
#include "framework/LibRtti.hpp"
#include "framework/ModelList.hpp"

// One bank account of CON_CONTA_CORRENTE, or the database's cash account (code 0). The
// members after "usuario" are read from other tables by the lists and never written; the
// closing members are written only by the closing and the reactivation.
struct TConContaCorrente : TModel<TConContaCorrente> {
    int Fage_codigo = kNullInt;
    std::string Farq_rep_comprovante;
    std::string Farq_rep_conciliacao;
    std::string Farq_rep_extrato;
    int Fban_codigo = kNullInt;
    std::string Fcoc_agencia;
    std::string Fcoc_assinatura1;
    std::string Fcoc_assinatura2;
    std::string Fcoc_cargo1;
    std::string Fcoc_cargo2;
    int Fcoc_codigo = kNullInt;
    std::string Fcoc_conta;
    std::string Fcoc_conta_tce;
    int Fcoc_controla_saldo = kNullInt;
    std::string Fcoc_data_abertura;
    std::string Fcoc_descricao;
    std::string Fcoc_dtencerramento;
    std::string Fcoc_inicio_controle;
    std::string Fcoc_motivoencerramento;
    int Fcoc_padrao = kNullInt;
    double Fcoc_saldo = 0;
    std::string Fcoc_tipo;
    std::string Fcoc_tipoconta;
    int Fcod_credor = kNullInt;
    int Fcod_fonte_recurso = kNullInt;
    std::string Fconta_unidadegestora;
    std::string Fdatamod;
    int Fent_codigo = kNullInt;
    std::string Fnatureza_recurso;
    std::string Forigem_verba;
    std::string Fpcasp_codigo;
    int Fpnl_classificacao = kNullInt;
    std::string Fpnl_classificacao_mt;
    int Fpnl_codreduzido = kNullInt;
    std::string Ftipo_aplicacao;
    int Fusuario = kNullInt;
    std::string Ffebraban;
    std::string Fage_nome;
    std::string Fban_nome;
    std::string Fespecificacao;
    std::string Fcre_nome;
    double Fsaldofinal = 0;
    std::string Fdatamod_encerramento;
    int Fusuario_encerramento = kNullInt;
    std::string Fuser_name_encerramento;
    int Fgerar_remessa = kNullInt;
    int Fid_remessa = kNullInt;

    static const TModelTable& ModelTable();
};

// The PCASP account a bank account uses in one exercise (CON_CONTA_CORRENTE_AJUSTES).
struct TConContaCorrenteAjustes : TModel<TConContaCorrenteAjustes> {
    int Fid = kNullInt;
    int Fcoc_codigo = kNullInt;
    int Fent_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    std::string Fpcasp_codigo;
    std::string Fespecificacao;

    static const TModelTable& ModelTable();
};

// A funding source of a bank account in one exercise (CON_CONTA_CORRENTE_FONTE). The members
// after "destrecCodigo" are built by the lists.
struct TConContaCorrenteFonte : TModel<TConContaCorrenteFonte> {
    std::string Fativo;
    int Fcoc_codigo = kNullInt;
    int Fdesdobramento_fonte = kNullInt;
    int Fent_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    int Ffonte_iduso = kNullInt;
    int Ffonte_recursos = kNullInt;
    int Fid = kNullInt;
    double Fsaldo_exercicio = 0;
    double Fsaldo_inicial = 0;
    std::string Fversao_estado;
    int Fdrgrp_codigo = kNullInt;
    int Fdresp_codigo = kNullInt;
    std::string Fdestrec_codigo;
    std::string Ffonte;
    std::string Ffonte_stn;
    std::string Fdescricao;
    std::string Fdescricao_stn;
    int Ffonte_tce = kNullInt;
    std::string Fdesdobramento_desc;

    static const TModelTable& ModelTable();
};

// An account with its sources, adjustments and investments: the body of the save and the
// answer of the detail.
struct TConContaCorrenteDetalhe : TConContaCorrente {
    std::vector<std::shared_ptr<TConContaCorrenteFonte>> Ffontes;
    std::vector<std::shared_ptr<TConContaCorrenteAjustes>> Fajustes;
    std::vector<TJson> Finvestimentos;
    TPaginacao Fpaginacao;

    // The account's members and its children of a JSON object; absent or null arrays give
    // none. Raises std::invalid_argument for values that do not convert.
    static std::shared_ptr<TConContaCorrenteDetalhe> FromJson(const TJson& AJson);

    int addFontes();
    int addAjustes();
    int addinvestimentos();
    void clearFontes() { Ffontes.clear(); }
    void clearAjustes() { Fajustes.clear(); }
    void clearInvestimentos() { Finvestimentos.clear(); }

    TJson Marshal() const override;
};

using TConContaCorrentesList = TModelListOf<TConContaCorrente>;
using TConContaCorrenteAjustessList = TModelListOf<TConContaCorrenteAjustes>;
using TConContaCorrenteFontesList = TModelListOf<TConContaCorrenteFonte>;
inline constexpr const char* kConContaCorrentesMember = "conContaCorrentes";
inline constexpr const char* kConContaCorrenteAjustessMember = "conContaCorrenteAjustess";
inline constexpr const char* kConContaCorrenteFontesMember = "conContaCorrenteFontes";
