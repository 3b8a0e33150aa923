#pragma once
#include <string>

#include "framework/ModelBase.hpp"
#include "framework/ModelList.hpp"

// The adjustment of an investment for one year of movement (CON_RPPS_INVEST_AJUSTES): the bank
// account, PCASP account, revenue classification, audit-court classification line, segment and
// limit percentage the investment has in that year. The descriptions after versao_estado are
// read by the list and never written.
struct TConRppsInvestAjustes : TModel<TConRppsInvestAjustes> {
    int Fano_movimentacao = kNullInt;
    int Fcoc_codigo = kNullInt;
    int Fent_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    int Fid = kNullInt;
    int Fid_investimento = kNullInt;
    int Finvs_ano = kNullInt;
    int Finvs_numinvestimento = kNullInt;
    std::string Fpcasp_codigo;
    int Freo_codigo = kNullInt;
    int Ftinv_codigo = kNullInt;
    std::string Fversao_estado;
    std::string Freo_descricao;
    std::string Fpcasp_descricao;
    std::string Fcoc_descricao;
    int Fid_tce = kNullInt;
    int Ftipo_segmento = kNullInt;
    std::string Ftinv_descricao;
    double Fperc_limite = 0;
    std::string Ftce_descricao;
    std::string Fdescricao_segmento;

    static const TModelTable& ModelTable();
};

using TConRppsInvestAjustessList = TModelListOf<TConRppsInvestAjustes>;
inline constexpr const char* kConRppsInvestAjustessMember = "conRppsInvestAjustess";
