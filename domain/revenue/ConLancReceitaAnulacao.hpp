#pragma once
#include <memory>
#include <string>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "framework/Json.hpp"
#include "framework/ModelList.hpp"

// An annulment of a budget revenue entry (CON_LANC_RECEITA_ANULACAO): it takes back part or all
// of one stored entry ("idLancreceita", number "recNlanc"). Numbered within its entity and
// exercise ("ranuCodigo"); a number below 1 is a new annulment. The last group of members comes
// only from the list read (the entry, its revenue item and bank account); drespCodigo ...
// destrecCodigo travel in the body only. An integer the body lacks reads 0; one sent as null
// holds the no-value sentinel.
struct TConLancReceitaAnulacao : TModel<TConLancReceitaAnulacao> {
    int Fcdeventocontabil = 0;
    std::string Fdatamod;
    int Femp_ano = 0;
    int Femp_n_empenho = 0;
    int Fent_codigo = 0;
    int Fexe_ano = 0;
    int Fid = 0;
    int Fid_lancreceita = 0;
    int Fid_lvrdiario = 0;
    int Fliq_numero = 0;
    int Flvr_razao_financeiro = 0;
    int Flvr_razao_orc = 0;
    int Flvr_razao_patr = 0;
    int Fmes_mes = 0;
    int Fnclvr_lcto = 0;
    int Fold_lvr_razao_anu = 0;
    std::string Fprotocolo;
    int Franu_codigo = 0;
    std::string Franu_data;
    int Franu_dia = 0;
    std::string Franu_historico;
    std::string Franu_motivo;
    int Franu_pessoal = 0;
    int Franu_tipo = 0;
    std::string Franu_usuario;
    double Franu_valor = 0;
    int Frec_nlanc = 0;
    int Fusuario = 0;
    // From the list read.
    std::string Frubrica;
    std::string Freo_descricao;
    std::string Frec_data;
    double Frec_valor = 0;
    std::string Frec_tipo;
    std::string Ftipo_receita;
    int Freo_codigo = 0;
    int Fcoc_codigo = 0;
    int Fdresp_codigo = 0;
    int Fdesdobramento = 0;
    int Fdrgrp_codigo = 0;
    int Fiduso = 0;
    int Ffonte = 0;
    std::string Fdestrec_codigo;
    std::string Frec_num_dam;

    static const TModelTable& ModelTable();
    static const std::vector<TEmpColumn>& Columns();
};

// The amount an annulment takes back from one bank account and funding source of its entry
// (CON_LANC_RECEITA_ANUL_FONTE), numbered by "seq" within its annulment.
struct TConLancReceitaAnulFonte : TModel<TConLancReceitaAnulFonte> {
    int Fcoc_codigo = 0;
    int Fdesdobramento_fonte = 0;
    std::string Fdestrec_codigo;
    int Fdresp_codigo = 0;
    int Fdrgrp_codigo = 0;
    int Fent_codigo = 0;
    int Fexe_ano = 0;
    int Ffonte_iduso = 0;
    int Ffonte_recursos = 0;
    int Fid = 0;
    int Fid_receita_anul = 0;
    int Franu_codigo = 0;
    int Fseq = 0;
    double Fvalor_anulado = 0;

    static const TModelTable& ModelTable();
    static const std::vector<TEmpColumn>& Columns();
};

// One source of an entry as offered for annulment (a row of SP_ANUL_RECEITAS_FONTE): the
// entry's amount on it, what this annulment takes and what is still available.
struct TAnulReceitasFonte : TModel<TAnulReceitasFonte> {
    int Fcod_conta = 0;
    std::string Fdescricao;
    int Fdesdobramento_fonte = 0;
    std::string Fdestrec_codigo;
    double Fdisponivel = 0;
    int Fdresp_codigo = 0;
    int Fdrgrp_codigo = 0;
    int Ffonte_iduso = 0;
    int Ffonte_recursos = 0;
    int Franu_codigo = 0;
    double Franu_valor = 0;
    double Frec_valor = 0;
    double Fvalor_lancamento = 0;
    int Frec_nlanc = 0;
    std::string Ffonte;

    static const TModelTable& ModelTable();
    static const std::vector<TEmpColumn>& Columns();
};

using TConLancReceitaAnulacaosList = TModelListOf<TConLancReceitaAnulacao>;
inline constexpr const char* kConLancReceitaAnulacaosMember = "conLancReceitaAnulacaos";
using TConLancReceitaAnulFontes = std::vector<std::shared_ptr<TConLancReceitaAnulFonte>>;
using TConLancReceitaAnulFontesList = TModelListOf<TConLancReceitaAnulFonte>;
inline constexpr const char* kConLancReceitaAnulFontesMember = "conLancReceitaAnulFontes";
using TAnulReceitasFontes = std::vector<std::shared_ptr<TAnulReceitasFonte>>;
using TAnulReceitasFontesList = TModelListOf<TAnulReceitasFonte>;
inline constexpr const char* kAnulReceitasFontesMember = "anulReceitasFontes";

// The annulment with the sources of its entry ("dadosFinanceiros", as offered) and the amounts
// it takes from them ("receitaFinanceiro", as the client sends them); it owns its rows.
struct TConLancReceitaAnulacaosDetalhe : TConLancReceitaAnulacao {
    TAnulReceitasFontes FdadosFinanceiros;
    TPaginacao Fpaginacao;
    TConLancReceitaAnulFontes FreceitaFinanceiro;

    // The annulment and its rows of a JSON object. Raises std::invalid_argument for values that
    // do not convert.
    static std::shared_ptr<TConLancReceitaAnulacaosDetalhe> FromJson(const TJson& AJson);

    // Appends an empty source row to "receitaFinanceiro"; its index.
    int addFinanceiro();
    void clearFinanceiro() { FreceitaFinanceiro.clear(); }
    TPaginacao& GetPaginacao() { return Fpaginacao; }

    TJson Marshal() const override;
};
