#pragma once
#include <string>
#include <vector>

#include "domain/liquidation/LiquidationPartRow.hpp"

// A termination document (CON_RESCISAO): the termination pay of one servant (PESS_MATRICULA),
// one row per servant, entity and exercise, charged to a commitment. A liquidation holds it
// through ID_LIQUIDACAO and LIQ_NUMERO, both null while none does.
struct TConRescisao : TLiquidationPartRow<TConRescisao> {
    std::string Fdatamod;
    std::string Forg_codigo;
    int Fpess_matricula = kNullInt;
    std::string Fres_dt_pgto;
    double Fres_valor_bruto = 0;
    double Fres_valor_liquido = 0;
    double Frpess_valordesconto = 0;
    std::string Funi_codigo;
    int Fusuario = kNullInt;
    int Fid_empenho = kNullInt;

    static constexpr const char* kClassName = "TConRescisao";
    static std::vector<TEmpColumn> MakeColumns() {
        using T = TConRescisao;
        using W = TEmpWrite;
        return EmpJoin({{EmpField(&T::Fdatamod, "datamod", W::Today)},
                        PartKeys(W::AsIs),
                        {EmpField(&T::Fliq_numero, "liq_numero", W::AsIs),
                         EmpField(&T::Forg_codigo, "org_codigo", W::Text),
                         EmpField(&T::Fpess_matricula, "pess_matricula", W::AsIs),
                         EmpField(&T::Fres_dt_pgto, "res_dt_pgto", W::Date),
                         EmpField(&T::Fres_valor_bruto, "res_valor_bruto", W::Amount),
                         EmpField(&T::Fres_valor_liquido, "res_valor_liquido", W::Amount),
                         EmpField(&T::Frpess_valordesconto, "rpess_valordesconto", W::Amount),
                         EmpField(&T::Funi_codigo, "uni_codigo", W::Text),
                         EmpField(&T::Fusuario, "usuario", W::User),
                         EmpField(&T::Fid_empenho, "id_empenho", W::AsIs)}});
    }
};

inline constexpr const char* kConRescisaosMember = "conRescisaos";
