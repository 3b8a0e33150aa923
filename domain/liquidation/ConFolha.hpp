#pragma once
#include <string>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "framework/ModelList.hpp"

// A payroll document (CON_FOLHA): one payroll run of a month charged to a commitment, numbered
// (FOL_CODIGO) within entity, exercise and month. A liquidation holds it through ID_LIQUIDACAO
// and LIQ_NUMERO, both null while none does.
struct TConFolha : TModel<TConFolha> {
    std::string Fdatamod;
    int Femp_n_empenho = kNullInt;
    int Fent_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    int Ffol_codigo = kNullInt;
    std::string Ffol_descricao;
    int Ffol_mes = kNullInt;
    int Ffol_qtd_func = kNullInt;
    double Ffol_valor_bruto = 0;
    double Ffol_valor_liquido = 0;
    int Ffpgto_numsequencial = kNullInt;
    double Ffpgto_valordescontos = 0;
    int Fid = kNullInt;
    int Fid_liquidacao = kNullInt;
    int Fliq_numero = kNullInt;
    std::string Forg_codigo;
    std::string Funi_codigo;
    int Fusuario = kNullInt;
    int Fid_empenho = kNullInt;

    static const TModelTable& ModelTable();
    static const std::vector<TEmpColumn>& Columns();
};

using TConFolhasList = TModelListOf<TConFolha>;
inline constexpr const char* kConFolhasMember = "ConFolhas";
