#pragma once
#include <string>

#include "domain/registries/LookupPattern.hpp"

// EFD-Reinf natures of income with their rules (REINF_TI_NATUREZA). CRE_PESSOA is the person
// kind a nature serves: 'J' or 'F', the request's "crePessoa" ("X" without one) for the natures
// of both kinds, empty for none; IR_REINF is 1 for the natures that withhold income tax. The
// liquidation validation looks a nature up here by "id" and "crePessoa".
struct TReinfTiNatureza : TModel<TReinfTiNatureza> {
    std::string Fdec_terceiro;
    std::string Fdeducao;
    std::string Fdescricao;
    std::string Fext_pf;
    std::string Fext_pj;
    std::string Ffci;
    int Fid = kNullInt;
    int Fid_grupo = kNullInt;
    std::string Fisento;
    std::string Fnatureza;
    std::string Frra;
    std::string Ftipo_pessoa;
    std::string Ftributo;
    int Fir_reinf = kNullInt;
    std::string Fcre_pessoa;

    static const TModelTable& ModelTable();
};

class TReinfTiNaturezaDAO : public TLookupDAO {
public:
    using TLookupDAO::TLookupDAO;
    TLookupResult<TReinfTiNatureza> getReinfTiNatureza(TRequestRef Req);
    TLookupResult<TReinfTiNatureza> getReinfTiNatureza(TRequestRef Req, const TQueryDict& AFilter);
};
