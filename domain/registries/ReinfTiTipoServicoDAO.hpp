#pragma once
#include <string>

#include "domain/registries/LookupPattern.hpp"

// EFD-Reinf service types (REINF_TI_TIPO_SERVICO), by description unless the request orders.
struct TReinfTiTipoServico : TModel<TReinfTiTipoServico> {
    int Fcodigo = kNullInt;
    std::string Fdescricao;
    int Fid = kNullInt;

    static const TModelTable& ModelTable();
};

class TReinfTiTipoServicoDAO : public TLookupDAO {
public:
    using TLookupDAO::TLookupDAO;
    TLookupResult<TReinfTiTipoServico> getReinfTiTipoServico(TRequestRef Req);
};
