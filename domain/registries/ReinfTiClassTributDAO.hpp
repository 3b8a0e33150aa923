#pragma once
#include <string>

#include "domain/registries/LookupPattern.hpp"

// EFD-Reinf taxation forms (REINF_TI_CLASS_TRIBUT).
struct TReinfTiClassTribut : TModel<TReinfTiClassTribut> {
    int Fcodigo = kNullInt;
    std::string Fdescricao;
    int Fid = kNullInt;
    std::string Finicio;
    std::string Ftermino;

    static const TModelTable& ModelTable();
};

class TReinfTiClassTributDAO : public TLookupDAO {
public:
    using TLookupDAO::TLookupDAO;
    TLookupResult<TReinfTiClassTribut> getReinfTiClassTribut(TRequestRef Req);
};
