#pragma once
#include <memory>
#include <string>

#include "domain/registries/LookupPattern.hpp"

// Street types (SRV_TIPO_LOGRADOURO), by ID unless the request orders them.
struct TSrvTipoLogradouro : TModel<TSrvTipoLogradouro> {
    std::string Fdescricao;
    int Fid = kNullInt;

    static const TModelTable& ModelTable();
};

class TSrvTipoLogradouroDAO : public TLookupDAO {
public:
    using TLookupDAO::TLookupDAO;
    TLookupResult<TSrvTipoLogradouro> getSrvTipoLogradouros(TRequestRef Req);
    // One street type by its ID, or nullptr.
    std::shared_ptr<TSrvTipoLogradouro> getSrvTipoLogradourosByID(TRequestRef req, int AId);
};
