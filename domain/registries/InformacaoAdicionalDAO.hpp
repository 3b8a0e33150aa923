#pragma once
#include <string>

#include "domain/registries/LookupPattern.hpp"

// The additional information an LRF annex is sent with, one row per item: laws and their decrees
// (annex 9 of type 3), bank accounts (annex 28 of type 3) and multi-year-plan programmes (annex
// 100001 of type 4). INFORMACAOADICIONAL holds "label:value" pairs separated by "@".
struct TInformacaoAdicional : TModel<TInformacaoAdicional> {
    std::string Finformacaoadicional;
    int Fid_chave = kNullInt;
    int Fnumero = kNullInt;
    int Ftipo = kNullInt;
    std::string Fdescricao;

    static const TModelTable& ModelTable();
};

class TInformacaoAdicionalDAO : public TLookupDAO {
public:
    using TLookupDAO::TLookupDAO;
    // Needs the integer query parameters "numero" and "tipo" (the annex).
    TLookupResult<TInformacaoAdicional> getInformacaoAdicional(TRequestRef Req);
};
