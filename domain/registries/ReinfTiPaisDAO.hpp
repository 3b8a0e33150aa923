#pragma once
#include <string>

#include "domain/registries/LookupPattern.hpp"

// EFD-Reinf countries (REINF_TI_PAIS).
struct TReinfTiPais : TModel<TReinfTiPais> {
    std::string Fcodigo;
    std::string Fdt_final;
    std::string Fdt_inicial;
    int Fid = kNullInt;
    std::string Fnome;

    static const TModelTable& ModelTable();
};

class TReinfTiPaisDAO : public TLookupDAO {
public:
    using TLookupDAO::TLookupDAO;
    TLookupResult<TReinfTiPais> getReinfTiPais(TRequestRef Req);
};
