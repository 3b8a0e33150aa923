#pragma once
#include <memory>
#include <string>

#include "domain/creditors/ConCredor.hpp"
#include "domain/registries/LookupPattern.hpp"
#include "server/core/AccessTypes.hpp"

class TClientDataSet;
class TFilterReport;
struct TReportParams;

// The creditors (CON_CREDOR), on the caller's connection and transaction. Other subsystems
// construct it on their own request's connection and read one creditor by giving getCredor
// its "creCodigo" as the filter.
class TConCredorDAO : public TLookupDAO {
public:
    using TLookupDAO::TLookupDAO;

    // The creditors the query selects (keys are the JSON names, "cpfCnpj" included), with the
    // derived columns: "cpfCnpj" (the CPF of a natural person, else the CNPJ), "decricaopessoa",
    // "crePortecredor" (0 natural person, 8 payroll, else the stored one or -1) and
    // "totalEmpenhoCredor" (the commitments of the request's exercise, every entity). Paged,
    // except on a path with "/detalhe"; nullptr when no row matches.
    TLookupResult<TConCredor> getCredor(TRequestRef Req);
    TLookupResult<TConCredor> getCredor(TRequestRef Req, const TQueryDict& AFilter);
    // The same rows with "totalEmpenhoCredor" left at 0: the registration a save checks, which
    // needs not sum the creditor's commitments of the year.
    TLookupResult<TConCredor> getCredorCadastro(TRequestRef Req);
    TLookupResult<TConCredor> getCredorCadastro(TRequestRef Req, const TQueryDict& AFilter);
    // One creditor by code with the same columns, whatever the request's paging; nullptr when
    // there is none.
    std::shared_ptr<TConCredor> getCredorByID(int AId, TRequestRef Req);
    // tpPost inserts the creditor under the next code (a code a concurrent insert took makes it
    // take the following); tpPut writes the creditor under its code, inserting it when there is
    // none. Texts are trimmed and null when empty (status 'A' and Simples 'N' by default,
    // district and complement cut to 20 characters); integers of 0 or less are null, except
    // the CPRB contributor, stored 0; dates pt-BR, a blank one null, one that is no date fails
    // with "Data inválida '<text>'". DATAMOD and CRE_DT_ALTERACAO take the day, USUARIO the
    // request's user. The model gets the stored code.
    TConCredor& AppendEditRecord(TConCredor& ACredor, TTipoAcaoGravar ATipoAcaoGravar,
                                 TRequestRef Req);
    // The duplicate rule: false when another active creditor of the same kind (F or J) has the
    // same CPF or CNPJ, masks ignored on both sides. A payroll creditor, a blank or all-zero
    // document is never probed. With an action other than tpPost the creditor itself is left out.
    bool VerificaExisteCredor(const TConCredor& ACredor, TTipoAcaoGravar ATipoAcaoGravar);
    // The code of an active creditor whose CPF or CNPJ has the digits of ADocument (masks
    // ignored); 0 when there is none.
    int CodigoCredorAtivo(const std::string& ADocument);
    // Creates the creditor of ACpfCnpj (any mask) from the maker's person registry and gives
    // its code as text: a new CON_CREDOR row (the document stored as given) with the record's
    // phones, in a transaction of its own (the caller has none open on the connection), then
    // the notice to the registry. An active creditor already stored with these digits is
    // given instead: the registry is not asked and nothing is written. Empty when ACpfCnpj is
    // blank or the registry has no such person. Failures raise "Não foi possível importar o
    // credor" followed by their message; a notice the registry refuses is only logged.
    std::string doImportCredorBup(const std::string& ACpfCnpj);
    // The delete rule: true when no commitment, restos commitment, contract or agreement
    // participation refers to the creditor.
    bool VerificaExlusaoCredor(int ACredor);
    // Deletes the creditor row (its children are the caller's); true when a row went.
    bool DeleteRecord(int ACredor);
    // Always true: the certificate check proper is TConCertidaoDAO::ValidaCertidaoCredor.
    bool ValidaCertidaoCredor(int ACreCodigo, const std::string& ADataLanc);
    // The dataset of the creditor register printout: the CON_CREDOR row of the filter's "cred1"
    // (none when there is no such creditor). The stored request must carry "exercicio" and
    // "entidade" ("exercicio não informado.", "entidade não informada."); a filter without
    // selected entities, or not consolidated, takes the request's entity as its selection.
    std::shared_ptr<TClientDataSet> getCredorReport(const TReportParams& AParams,
                                                    TFilterReport& AFilter);
};
