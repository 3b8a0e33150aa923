#pragma once
#include <string>

#include "domain/registries/LookupPattern.hpp"

// EFD-Reinf codes of the paying source's relationship for income paid abroad
// (REINF_TI_RENDIMENTOS_EXT).
struct TReinfTiRendimentosExt : TModel<TReinfTiRendimentosExt> {
    int Fcodigo = kNullInt;
    std::string Fdescricao;
    int Fid = kNullInt;

    static const TModelTable& ModelTable();
};

class TReinfTiRendimentosExtDAO : public TLookupDAO {
public:
    using TLookupDAO::TLookupDAO;
    TLookupResult<TReinfTiRendimentosExt> getReinfTiRendimentosExt(TRequestRef Req);
};
