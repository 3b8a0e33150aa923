#pragma once
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "framework/ModelBase.hpp"

// The lines of AParts one after the other: a column table made of a model's own lines and lines
// it shares with another model.
inline std::vector<TEmpColumn> EmpJoin(std::initializer_list<std::vector<TEmpColumn>> AParts) {
    std::vector<TEmpColumn> columns;
    for (const std::vector<TEmpColumn>& part : AParts)
        columns.insert(columns.end(), part.begin(), part.end());
    return columns;
}

// The members that the commitment of the exercise (CON_EMPENHO) and the restos commitment
// (CON_EMPENHO_RESTOS) both have, declared once. Each model derives from it and declares only
// its own members; each keeps its own column table, whose order is the order of its answers.
template <typename T>
struct TEmpenhoComum : TModel<T> {
    int Fano_contrato = kNullInt;
    int Fano_cont_aditivo = kNullInt;
    int Fano_conv_aditivo = kNullInt;
    int Fcdeventocontabil = kNullInt;
    int Fcdlote = kNullInt;
    std::string Fcod_contrato;
    int Fcod_cont_aditivo = kNullInt;
    int Fcod_conv_aditivo = kNullInt;
    int Fcre_codigo = kNullInt;
    std::string Fdatamod;
    int Fdes_codreduzido = kNullInt;
    std::string Fdes_subelemento;
    int Femp_ano_licitacao = kNullInt;
    int Femp_ata_ano_lic = kNullInt;
    int Femp_ata_mod_lic = kNullInt;
    int Femp_ata_num_lic = kNullInt;
    int Femp_cddocumento = kNullInt;
    int Femp_cdlicitacao = kNullInt;
    std::string Femp_data;
    std::string Femp_data_conv;
    int Femp_dia = kNullInt;
    double Femp_disponivel = 0;
    double Femp_disp_liquidado = 0;
    int Femp_gasto_pessoal = kNullInt;
    int Femp_gasto_publicidade = kNullInt;
    std::string Femp_historico;
    double Femp_liquidado = 0;
    int Femp_mod_licitacao = kNullInt;
    std::string Femp_nrprocesso;
    int Femp_num_licitacao = kNullInt;
    int Femp_n_empenho = kNullInt;
    double Femp_pago = 0;
    int Femp_proc_ano = kNullInt;
    int Femp_ref = kNullInt;
    std::string Femp_resto;
    double Femp_saldo_anterior = 0;
    int Femp_sup_fundos = kNullInt;
    std::string Femp_tipo_contrato;
    int Femp_tipo_empenho = kNullInt;
    double Femp_valor = 0;
    int Fent_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    int Fid = kNullInt;
    int Fid_convenio = kNullInt;
    int Flvr_razao_orc = kNullInt;
    int Fmes_mes = kNullInt;
    int Fnclvr_lcto = kNullInt;
    int Fobra_ano = kNullInt;
    int Fobra_numero = kNullInt;
    int Fpnl_codigo = kNullInt;
    std::string Fprotocolo;
    int Ftce_codigo = kNullInt;
    int Ftdesp_codigo = kNullInt;
    std::string Ftipo_bem;
    int Ftipo_bens = kNullInt;
    int Ftipo_desp_real_previdencia = kNullInt;
    int Fusuario = kNullInt;
    int Fid_despesa = kNullInt;
    std::string Flicitacao;
    std::string Fcontrato;
    std::string Fcre_nome;
    int Fid_contrato = kNullInt;
    int Fid_obra = kNullInt;
    std::string Fcre_pessoa;
    std::string Fdotacao;
    int Fid_lote = kNullInt;
    int Fid_remessa = kNullInt;
    std::string Forgao_unidade;
};

// The members that the annulment of a commitment (CON_EMPENHO_ANULACAO) and the annulment of a
// restos commitment (CON_EMPENHO_RESTOS_ANULACAO) both have.
template <typename T>
struct TEmpenhoAnulacaoComum : TModel<T> {
    std::string Fanulacao_automatica;
    int Fanu_codigo = kNullInt;
    std::string Fanu_data;
    int Fanu_dia = kNullInt;
    int Fanu_tipo = kNullInt;
    std::string Fanu_usuario;
    double Fanu_valor = 0;
    int Fcdeventocontabil = kNullInt;
    std::string Fdatamod;
    int Femp_n_empenho = kNullInt;
    int Fent_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    int Fid = kNullInt;
    int Fid_empenho = kNullInt;
    int Flvr_razao_financeiro = kNullInt;
    int Fmes_mes = kNullInt;
    int Fnclvr_lcto = kNullInt;
    std::string Fprotocolo;
    int Fusuario = kNullInt;
    int Fcre_codigo = kNullInt;
    std::string Fcontrato;
    std::string Flicitacao;
    std::string Fcre_nome;
    int Femp_mod_licitacao = kNullInt;
    std::string Fmlic_descricao;
    int Fid_contrato = kNullInt;
    std::string Fdotacao;
    std::string Fdes_caracterizacao;
    double Femp_valor = 0;
    double Femp_liquidado = 0;
    double Femp_pago = 0;
    double Femp_disp_liquidado = 0;
    std::string Ftipo_empenho;
    int Fid_remessa = kNullInt;

    // The columns of the commitment that both list queries join to an annulment (from
    // cre_codigo to tipo_empenho), in the order of their answers; none is written.
    static std::vector<TEmpColumn> CommitmentListColumns() {
        using W = TEmpWrite;
        using B = TEmpenhoAnulacaoComum;
        return {EmpField(&B::Fcre_codigo, "cre_codigo", W::ReadOnly),
                EmpField(&B::Fcontrato, "contrato", W::ReadOnly),
                EmpField(&B::Flicitacao, "licitacao", W::ReadOnly),
                EmpField(&B::Fcre_nome, "cre_nome", W::ReadOnly),
                EmpField(&B::Femp_mod_licitacao, "emp_mod_licitacao", W::ReadOnly),
                EmpField(&B::Fmlic_descricao, "mlic_descricao", W::ReadOnly),
                EmpField(&B::Fid_contrato, "id_contrato", W::ReadOnly),
                EmpField(&B::Fdotacao, "dotacao", W::ReadOnly),
                EmpField(&B::Fdes_caracterizacao, "des_caracterizacao", W::ReadOnly),
                EmpField(&B::Femp_valor, "emp_valor", "valor", W::ReadOnly),
                EmpField(&B::Femp_liquidado, "emp_liquidado", "valorLiquidado", W::ReadOnly),
                EmpField(&B::Femp_pago, "emp_pago", "valorPago", W::ReadOnly),
                EmpField(&B::Femp_disp_liquidado, "emp_disp_liquidado", "valorApagar", W::ReadOnly),
                EmpField(&B::Ftipo_empenho, "tipo_empenho", W::ReadOnly)};
    }
};

// The members every funding-source row has (of a commitment, a liquidation, a payment and their
// annulments, of the exercise and of restos): its commitment's key, the use identifier, source
// and breakdown, and from 2023 on the national classification of the source (DRGRP_CODIGO,
// DRESP_CODIGO, DESTREC_CODIGO), with the descriptions the lists join. TBase is the row's model
// base (TModel<T>, or a base of its own that derives from it); each row adds its own members and
// keeps its own column table, built from the runs below where its order has them.
template <class TBase>
struct TFonteClassificada : TBase {
    int Fid = kNullInt;
    int Femp_n_empenho = kNullInt;
    int Fent_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    int Fiduso = kNullInt;
    int Ffonte = kNullInt;
    int Fdesdobramento = kNullInt;
    int Fdrgrp_codigo = kNullInt;
    int Fdresp_codigo = kNullInt;
    std::string Fdestrec_codigo;
    // Read with the lists only (where they join them).
    std::string Fdescricao;
    std::string Fdesc_desdobramento;
    std::string Fdresp_descricao;
    std::string Fdestrec_descricao;

    // From 2023 on the national classification is the source itself: DRGRP_CODIGO the use,
    // DRESP_CODIGO the source and DESTREC_CODIGO the breakdown in seven digits.
    void ClassifyBySource() {
        if (Fexe_ano == kNullInt || Fexe_ano <= 2022)
            return;
        Fdrgrp_codigo = Fiduso;
        Fdresp_codigo = Ffonte;
        char detail[16];
        std::snprintf(detail, sizeof detail, "%.7d",
                      Fdesdobramento == kNullInt ? 0 : Fdesdobramento);
        Fdestrec_codigo = detail;
    }

    // DESDOBRAMENTO, DESTREC_CODIGO (cut to ADestrecChars when given), DRESP_CODIGO and
    // DRGRP_CODIGO, the last two written by ADresp and ADrgrp.
    static std::vector<TEmpColumn> ClassificationColumns(TEmpWrite ADresp, TEmpWrite ADrgrp,
                                                         size_t ADestrecChars = 0) {
        using B = TFonteClassificada;
        return {EmpField(&B::Fdesdobramento, "desdobramento", TEmpWrite::AsIs),
                EmpField(&B::Fdestrec_codigo, "destrec_codigo", TEmpWrite::Text, ADestrecChars),
                EmpField(&B::Fdresp_codigo, "dresp_codigo", ADresp),
                EmpField(&B::Fdrgrp_codigo, "drgrp_codigo", ADrgrp)};
    }
    // EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, FONTE, ID (read only) and IDUSO.
    static std::vector<TEmpColumn> KeyColumns() {
        using B = TFonteClassificada;
        using W = TEmpWrite;
        return {EmpField(&B::Femp_n_empenho, "emp_n_empenho", W::AsIs),
                EmpField(&B::Fent_codigo, "ent_codigo", W::AsIs),
                EmpField(&B::Fexe_ano, "exe_ano", W::AsIs),
                EmpField(&B::Ffonte, "fonte", W::AsIs),
                EmpField(&B::Fid, "id", W::ReadOnly),
                EmpField(&B::Fiduso, "iduso", W::AsIs)};
    }
    // The descriptions, read only: DESCRICAO (answered as ADescricao), DESC_DESDOBRAMENTO,
    // DRESP_DESCRICAO and DESTREC_DESCRICAO.
    static std::vector<TEmpColumn> DescriptionColumns(const char* ADescricao) {
        using B = TFonteClassificada;
        using W = TEmpWrite;
        return {EmpField(&B::Fdescricao, "descricao", ADescricao, W::ReadOnly),
                EmpField(&B::Fdesc_desdobramento, "desc_desdobramento", W::ReadOnly),
                EmpField(&B::Fdresp_descricao, "dresp_descricao", W::ReadOnly),
                EmpField(&B::Fdestrec_descricao, "destrec_descricao", W::ReadOnly)};
    }
};

// The members of a funding source row of a commitment (CON_EMPENHO_FONTE) that the source row
// of a restos commitment (CON_EMPENHO_RESTOS_FONTE) has too.
template <typename T>
struct TEmpenhoFonteComum : TFonteClassificada<TModel<T>> {
    double Fanulado = 0;
    int Fid_empenho = kNullInt;
    double Fliquidado = 0;
    double Fpago = 0;
    double Fvalor = 0;
};

// The members of a payment forecast of a commitment that the forecast of a restos commitment
// has too.
template <typename T>
struct TPrevpagComum : TModel<T> {
    std::string Fdatamod;
    int Fid = kNullInt;
    int Fid_empenho = kNullInt;
    int Fprev_ano = kNullInt;
    int Fprev_codigo = kNullInt;
    std::string Fprev_data;
    int Fprev_emp = kNullInt;
    int Fprev_ent = kNullInt;
    double Fprev_valor = 0;
    int Fusuario = kNullInt;
};

// The members of a source row of a commitment's annulment (CON_EMPENHO_ANULACAO_FONTE) that the
// source row of a restos commitment's annulment has too.
template <typename T>
struct TEmpenhoAnulacaoFonteComum : TFonteClassificada<TModel<T>> {
    int Fanu_codigo = kNullInt;
    double Fvalor_anulacao = 0;
};
