#pragma once
#include <string>

#include "domain/registries/LookupPattern.hpp"

// The audit court's SICOM organs (TI_ORGAO_SICOM) with their municipality.
struct TTiOrgaoSicom : TModel<TTiOrgaoSicom> {
    int Fcodigo = kNullInt;
    int Fcodmunicipio = kNullInt;
    int Fcodorgao = kNullInt;
    int Fcodtipoorgao = kNullInt;
    std::string Fdescricao;
    int Fidentificador_lrf = kNullInt;
    std::string Fid_nome_municipio;

    static const TModelTable& ModelTable();
};

class TOrgaoSicomDAO : public TLookupDAO {
public:
    using TLookupDAO::TLookupDAO;
    TLookupResult<TTiOrgaoSicom> getOrgaoSicom(TRequestRef Req);
    // The same, filtered by AFilter in place of the request's query.
    TLookupResult<TTiOrgaoSicom> getOrgaoSicom(TRequestRef Req, const TQueryDict& AFilter);
};
