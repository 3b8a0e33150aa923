#pragma once
#include <string>
#include <vector>

#include "domain/liquidation/LiquidationPartRow.hpp"

// A payroll document (CON_FOLHA): one payroll run of a month charged to a commitment, numbered
// (FOL_CODIGO) within entity, exercise and month. A liquidation holds it through ID_LIQUIDACAO
// and LIQ_NUMERO, both null while none does.
struct TConFolha : TLiquidationPartRow<TConFolha> {
    std::string Fdatamod;
    int Ffol_codigo = kNullInt;
    std::string Ffol_descricao;
    int Ffol_mes = kNullInt;
    int Ffol_qtd_func = kNullInt;
    double Ffol_valor_bruto = 0;
    double Ffol_valor_liquido = 0;
    int Ffpgto_numsequencial = kNullInt;
    double Ffpgto_valordescontos = 0;
    std::string Forg_codigo;
    std::string Funi_codigo;
    int Fusuario = kNullInt;
    int Fid_empenho = kNullInt;

    static constexpr const char* kClassName = "TConFolha";
    static std::vector<TEmpColumn> MakeColumns() {
        using T = TConFolha;
        using W = TEmpWrite;
        return {EmpField(&T::Fdatamod, "datamod", W::Today),
                EmpField(&T::Femp_n_empenho, "emp_n_empenho", W::AsIs),
                EmpField(&T::Fent_codigo, "ent_codigo", W::AsIs),
                EmpField(&T::Fexe_ano, "exe_ano", W::AsIs),
                EmpField(&T::Ffol_codigo, "fol_codigo", W::AsIs),
                EmpField(&T::Ffol_descricao, "fol_descricao", W::Text),
                EmpField(&T::Ffol_mes, "fol_mes", W::AsIs),
                EmpField(&T::Ffol_qtd_func, "fol_qtd_func", W::AsIs),
                EmpField(&T::Ffol_valor_bruto, "fol_valor_bruto", W::Amount),
                EmpField(&T::Ffol_valor_liquido, "fol_valor_liquido", W::Amount),
                EmpField(&T::Ffpgto_numsequencial, "fpgto_numsequencial", W::AsIs),
                EmpField(&T::Ffpgto_valordescontos, "fpgto_valordescontos", W::Amount),
                EmpField(&T::Fid, "id", W::ReadOnly),
                EmpField(&T::Fid_liquidacao, "id_liquidacao", W::AsIs),
                EmpField(&T::Fliq_numero, "liq_numero", W::AsIs),
                EmpField(&T::Forg_codigo, "org_codigo", W::Text),
                EmpField(&T::Funi_codigo, "uni_codigo", W::Text),
                EmpField(&T::Fusuario, "usuario", W::User),
                EmpField(&T::Fid_empenho, "id_empenho", W::AsIs)};
    }
};

inline constexpr const char* kConFolhasMember = "conFolhas";
