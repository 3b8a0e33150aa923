#pragma once
#include <memory>
#include <string>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "framework/ModelList.hpp"

// The value a restos commitment annulment takes from one funding source and breakdown
// (CON_EMPENHO_RESTOS_ANULACAO_FON), split into its unprocessed (valor_anulnproc) and processed
// (valor_anulproc) part. The descriptions come only from the list query.
struct TConEmpenhoRestosAnulacaoFon : TModel<TConEmpenhoRestosAnulacaoFon> {
    int Fanu_codigo = kNullInt;
    int Femp_n_empenho = kNullInt;
    int Fent_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    int Femp_ano = kNullInt;
    int Fiduso = kNullInt;
    int Ffonte = kNullInt;
    int Fdesdobramento = kNullInt;
    double Fvalor_anulacao = 0;
    int Fdrgrp_codigo = kNullInt;
    int Fdresp_codigo = kNullInt;
    std::string Fdestrec_codigo;
    int Fid_empenhoanul = kNullInt;
    double Fvalor_anulproc = 0;
    double Fvalor_anulnproc = 0;
    int Fid = kNullInt;
    std::string Fdresp_descricao;
    std::string Fdescricao;
    std::string Fdesc_desdobramento;
    std::string Fdestrec_descricao;

    static const TModelTable& ModelTable();
    // The columns and how the write stores them.
    static const std::vector<TEmpColumn>& Columns();
};

using TConEmpenhoRestosAnulacaoFons = std::vector<std::shared_ptr<TConEmpenhoRestosAnulacaoFon>>;
using TConEmpenhoRestosAnulacaoFonArrayList = TModelListOf<TConEmpenhoRestosAnulacaoFon>;
inline constexpr const char* kConEmpenhoRestosAnulacaoFonArrayMember = "conEmpenhoRestosAnulacaoFonArray";
