#pragma once
#include "domain/registers/Con_tipo_conta_extra_ajustesModel.hpp"
#include "domain/registries/LookupPattern.hpp"
#include "server/core/AccessTypes.hpp"

// The yearly adjustments of the extra-budget account types (CON_TIPO_CONTA_EXTRA_AJUSTES), on
// the caller's connection and transaction.
class TConTipoContaExtraAjustesDAO : public TLookupDAO {
public:
    using TLookupDAO::TLookupDAO;

    // The adjustments the query selects ("conTipoContaExtraAjustess") of exercises up to the
    // request's, newest first, each with the name of its account in the chart of its year.
    // Paged, except on a path with "/detalhe"; nullptr when none.
    TLookupResult<TConTipoContaExtraAjustes> getConTipoContaExtraAjuste(TRequestRef Req);
    TLookupResult<TConTipoContaExtraAjustes> getConTipoContaExtraAjuste(TRequestRef Req,
                                                                        const TQueryDict& AFilter);
    // Upsert on type and exercise; the model gets the stored type, exercise and ID. The action
    // does not change what it does.
    TConTipoContaExtraAjustes& AppendEditRecord(TConTipoContaExtraAjustes& AConTipoExtraAjustes,
                                                TTipoAcaoGravar ATipoAcaoGravar);
    bool DeleteRecordById(int Aid);
    // Every adjustment of the type.
    bool DeleteRecordByTce(int Atcecodigo);
    // The type's adjustments of exercises up to AExeAno: those the detail of that exercise
    // shows, and so those its save replaces.
    bool DeleteRecordByTceUpTo(int Atcecodigo, int AExeAno);
};
