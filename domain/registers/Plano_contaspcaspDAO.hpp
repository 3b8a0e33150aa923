#pragma once
#include "domain/registers/Plano_contaspcaspModel.hpp"
#include "domain/registries/LookupPattern.hpp"
#include "server/core/AccessTypes.hpp"

// The PCASP chart (PLANO_CONTASPCASP) on the caller's connection and transaction. The chart's
// routes, the journal notes, the pension investments and the extra-budget types' detail read
// one account by putting "etceCodigo" into the query of the request (live or stored) they pass.
class TPlanoContasPcaspDAO : public TLookupDAO {
public:
    using TLookupDAO::TLookupDAO;

    // The accounts of the installation's state version and the request's exercise that the
    // query selects ("planoContaspcasps"), ordered by code unless "orderBy" says otherwise,
    // always paged by the headers. The selection keys: "indextceconta" (the accounts an
    // extra-budget type of that kind may post to), "investimentorpps" and "financeirorpps";
    // a later key that selects replaces an earlier one. nullptr when none.
    TLookupResult<TPlanoContaspcasp> getPlanoContasPcasp(TRequestRef Req);
    TLookupResult<TPlanoContaspcasp> getPlanoContasPcasp(TRequestRef Req,
                                                         const TQueryDict& AFilter);
    // Upsert on exercise, code, state version and equivalence (whatever id the model carries);
    // the model gets the stored ID. The action does not change what it does.
    TPlanoContaspcasp& AppendEditRecord(TPlanoContaspcasp& APlanoContasPcasp,
                                        TTipoAcaoGravar ATipoAcaoGravar);
    bool DeleteRecordById(int Aid);
    // What keeps the account of Aid in the chart: one entry for each kind of row that still
    // names it (its sub-accounts, the books' lines, journal notes, bank accounts, registers),
    // counted within the account's exercise where the rows have one. No entry when nothing
    // holds it or there is no such account (the delete then finds none).
    TReturnError ValidaExclusao(int Aid);
    // An account code as the books keep it ("21311010100") as users write it
    // ("2.1.3.1.1.01.01"); the eighth level only when it is not "00". Any other text unchanged.
    static std::string DottedCode(const std::string& ACode);
};
