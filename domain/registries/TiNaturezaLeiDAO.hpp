#pragma once
#include <string>

#include "domain/registries/LookupPattern.hpp"
#include "server/core/AccessTypes.hpp"

// Natures of law (TI_NATUREZA_LEI): the kinds of legal act the laws are classified by.
struct TTiNaturezaLei : TModel<TTiNaturezaLei> {
    int Fcodigo = kNullInt;
    std::string Fdescricao;

    static const TModelTable& ModelTable();
};

class TTiNaturezaLeiDAO : public TLookupDAO {
public:
    using TLookupDAO::TLookupDAO;

    // The natures ("tiNaturezaLeis"); on a path with "leiincisos" only codes 5, 12 and 15.
    TLookupResult<TTiNaturezaLei> getNaturezaLei(TRequestRef Req);
    // tpPost stores the nature under the next free code (a concurrent insert that took it
    // makes this one take the following); tpPut stores it under its own code. The model gets
    // the stored code.
    TTiNaturezaLei& AppendEditRecord(TTiNaturezaLei& ANaturezaLei, TTipoAcaoGravar ATipoAcaoGravar);
    bool DeleteRecordById(int Aid);
};
