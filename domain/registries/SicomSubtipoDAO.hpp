#pragma once
#include <string>

#include "domain/registries/LookupPattern.hpp"
#include "framework/ModelBase.hpp"
#include "server/core/AccessTypes.hpp"

// SICOM subtypes (SICOM_SUBTIPO): the launch subtypes the extra-budget account types are
// reported under. A subtype belongs to a launch type (1 deposits and consignments, any other
// financial transfers) and has a SICOM code numbered within that type.
struct TSicomSubtipo : TModel<TSicomSubtipo> {
    int Fcodigo = kNullInt;
    int Fcod_sicom = kNullInt;
    std::string Fdescricao;
    int Ftipo_sicom = kNullInt;
    std::string Ftipo_sicom_descricao;  // computed by the list, never stored

    static const TModelTable& ModelTable();
};

class TSicomSubtipoDAO : public TLookupDAO {
public:
    using TLookupDAO::TLookupDAO;

    // The subtypes ("sicomSubtipos") with the text of their launch type.
    TLookupResult<TSicomSubtipo> getSicomSubtipoDAO(TRequestRef Req);
    TLookupResult<TSicomSubtipo> getSicomSubtipoDAO(TRequestRef Req, const TQueryDict& AFilter);
    // tpPost: the next free code and the next SICOM code of the subtype's launch type, taken by
    // a plain insert that moves on to the following numbers when a concurrent insert took
    // them; tpPut: the model's code and SICOM code. The model gets what was stored.
    TSicomSubtipo& AppendEditRecord(TSicomSubtipo& ASicomSubtipo, TTipoAcaoGravar ATipoAcaoGravar);
    bool DeleteRecordById(int Aid);
    // Fails with one entry when an extra-budget account type names the subtype.
    TReturnError VerificaExclusao(int Aid);
};
