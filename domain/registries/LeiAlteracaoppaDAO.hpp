#pragma once
#include <string>

#include "domain/registries/LookupPattern.hpp"

// The laws that alter the multi-year plan (LEI_ALTERACAOPPA); those without a description are never
// offered.
struct TLeiAlteracaoppa : TModel<TLeiAlteracaoppa> {
    std::string Fdescricao;
    int Flei_ano = kNullInt;
    std::string Flei_data;
    int Flei_natureza = kNullInt;
    int Flei_nlei = kNullInt;

    static const TModelTable& ModelTable();
};

class TLeiAlteracaoppaDAO : public TLookupDAO {
public:
    using TLookupDAO::TLookupDAO;
    TLookupResult<TLeiAlteracaoppa> getLeiAlteracaoppa(TRequestRef Req);
    TLookupResult<TLeiAlteracaoppa> getLeiAlteracaoppa(TRequestRef Req, const TQueryDict& AFilter);
};
