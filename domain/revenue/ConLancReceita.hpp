#pragma once
#include <memory>
#include <string>
#include <vector>

#include "domain/accounting/ConCcLancamentos.hpp"
#include "domain/commitments/CommitmentColumns.hpp"
#include "framework/Json.hpp"
#include "framework/ModelList.hpp"

// A budget revenue entry (CON_LANC_RECEITA): money received for a revenue item of the budget
// (TBO_RECEITA) on a day of the exercise. Numbered within its entity and exercise ("recNlanc");
// a number below 1 is a new entry. REC_TIPO "C" marks the withholdings that liquidations and
// lots create. Beside the stored columns the list reads the revenue item's classification and
// description, the origin text and the bank account; those are never written. The members
// drespCodigo ... destrecCodigo travel in the body only (the split by funding source).
struct TConLancReceita : TModel<TConLancReceita> {
    int Fcdeventocontabil = 0;
    std::string Fcditens_lote;
    int Fcdlote = 0;
    int Fcip_codigoimposto = 0;
    int Fcip_codigotipoimposto = 0;
    int Fcip_imposto = 0;
    int Fcip_impostoano = 0;
    int Fcon_razao_patr = 0;
    std::string Fdatamod;
    int Fdat_codigo = 0;
    int Femp_ano = 0;
    int Femp_n_empenho = 0;
    int Fent_codigo = 0;
    int Fexe_ano = 0;
    int Fid = 0;
    int Fid_acao_emergencial = 0;
    int Fid_convenio = 0;
    int Fid_receita = 0;
    int Fliq_numero = 0;
    int Flvr_razao_codreduzido = 0;
    int Flvr_razao_financeiro = 0;
    int Fmes_mes = 0;
    int Fmov_contrib_rpps = 0;
    int Fmov_investimento = 0;
    int Fnclvr_lcto = 0;
    std::string Fnome_arquivo;
    int Fold_lvr_razao = 0;
    int Fop_numero = 0;
    int Fpnl_codigo = 0;
    int Fproc_ano = 0;
    std::string Fproc_num;
    std::string Fprotocolo;
    int Frateio_fonte = 0;
    int Frec_anoprocesso_ressarc = 0;
    std::string Frec_antec_receita;
    int Frec_credor = 0;
    std::string Frec_data;
    int Frec_dia = 0;
    double Frec_encargos = 0;
    std::string Frec_historico;
    int Frec_nlanc = 0;
    int Frec_nprocesso_ressarc = 0;
    int Frec_numero = 0;
    std::string Frec_num_dam;
    int Frec_prev_orig_recurso = 0;
    int Frec_prev_tipo_ug = 0;
    std::string Frec_prev_ug;
    std::string Frec_tipo;
    int Frec_tipo_recebimento = 0;
    int Frec_tipo_ressarc = 0;
    std::string Frec_usuario;
    double Frec_valor = 0;
    double Frec_valor_anulado = 0;
    double Frec_valor_liquido = 0;
    int Freo_codigo = 0;
    int Ftce_codigo = 0;
    std::string Ftipo_alienacao;
    std::string Ftipo_bens;
    int Fusuario = 0;
    std::string Frubrica;
    std::string Fdescricao;
    std::string Ftipo_alienacao_bens;
    std::string Ftipo_receita;
    std::string Freceita_divida;
    int Fid_datcodigo = 0;
    std::string Ftce_descricao;
    std::string Fdat_descricao;
    int Fano_referencia = 0;
    std::string Fconv_dataassinatura;
    std::string Fexibe_financeiro;
    int Fid_lvrdiario = 0;
    int Fcoc_codigo = 0;
    int Fdresp_codigo = 0;
    int Fdesdobramento = 0;
    int Fdrgrp_codigo = 0;
    int Fiduso = 0;
    int Ffonte = 0;
    std::string Fdestrec_codigo;
    // The revenue item's REO_ANAL as the save reads it ('S' analytic); never marshalled.
    std::string Freo_anal;

    static const TModelTable& ModelTable();
    // Each member's column and how the save writes it.
    static const std::vector<TEmpColumn>& Columns();
};

// The entries of a list read ("conLancReceitas", with "paginacao").
using TConLancReceitasList = TModelListOf<TConLancReceita>;
inline constexpr const char* kConLancReceitasMember = "conLancReceitas";

// The entry with its children: the bank rows ("receitaFinanceiro") it owns, and the counterpart
// rows and tax-lot items of the revenue screens, kept as the JSON objects the body or the
// detail read gave (their records belong to those screens).
struct TConLancReceitasDetalhe : TConLancReceita {
    std::vector<TJson> FdadosFinanceiros;
    TPaginacao Fpaginacao;
    std::vector<TJson> FdadosFinanceirosRec;
    std::vector<TJson> FitensLote;
    std::vector<std::shared_ptr<TConCcLancamentos>> FreceitaFinanceiro;
    std::string FrecPrevTipoDescricao;
    std::string FrecPrevOrigemDescricao;
    std::string FrecPrevDescricao;
    std::string FfonteLote;
    std::string Ffonte100Lote;
    std::string Ffonte2Lote;
    std::string Ffonte1Lote;
    double FpercFonte = 0;
    double FpercFonte1 = 0;
    double FpercFonte2 = 0;

    // The entry and its children of a JSON object (the record's members by their JSON names).
    // Raises std::invalid_argument for values that do not convert.
    static std::shared_ptr<TConLancReceitasDetalhe> FromJson(const TJson& AJson);

    // Appends an empty bank row; its index.
    int addFinanceiro();
    void clearFinanceiro() { FreceitaFinanceiro.clear(); }

    TJson Marshal() const override;
};
