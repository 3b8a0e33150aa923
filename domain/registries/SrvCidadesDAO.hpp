#pragma once
#include <string>

#include "domain/registries/LookupPattern.hpp"

// Cities with their states (SRV_CIDADES, SRV_ESTADOS); a city whose state is missing is not listed.
struct TSrvCidades : TModel<TSrvCidades> {
    std::string Fdata_fundacao;
    std::string Fdescricao;
    int Festado = kNullInt;
    int Fid = kNullInt;
    std::string Fldescricao;
    std::string Fdescricao_estado;
    std::string Fuf;

    static const TModelTable& ModelTable();
};

class TSrvCidadesDAO : public TLookupDAO {
public:
    using TLookupDAO::TLookupDAO;
    TLookupResult<TSrvCidades> getCidades(TRequestRef Req);
};
