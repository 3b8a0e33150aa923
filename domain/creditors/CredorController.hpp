#pragma once
#include <functional>

#include "framework/ModelBase.hpp"

class THorseRequest;
class THorseResponse;
class TLibFastReport;
struct TReportParams;
struct TConCredor;
struct TConCredorDetalhe;

// The creditor register under "api/v1/torvane/contabil/credor": the list (a search by
// "cpfCnpj" that finds nothing imports the person from the maker's registry), the detail with the
// creditor's phones, partners, certificates and bank accounts, the phone and partner lists, the
// save of a creditor with all its children in one transaction and the deletes.
class TCredorController {
public:
    static void Registry();

    static void doList(THorseRequest& Req, THorseResponse& Res);
    static void doListDetalhe(THorseRequest& Req, THorseResponse& Res);
    static void doFindFone(THorseRequest& Req, THorseResponse& Res);
    static void doFindSocio(THorseRequest& Req, THorseResponse& Res);
    static void doInsertUpdate(THorseRequest& Req, THorseResponse& Res);
    // POST "credor/bup/": creates the creditor of the query's "cpfCnpj" from the maker's person
    // registry (or finds the active one already stored) and answers it as the list does.
    static void doInsertCredorBUP(THorseRequest& Req, THorseResponse& Res);
    static void doDeleteRecordCredor(THorseRequest& Req, THorseResponse& Res);
    static void doDeleteRecordCredorFone(THorseRequest& Req, THorseResponse& Res);
    static void doDeleteRecordCredorSocio(THorseRequest& Req, THorseResponse& Res);

    // The creditor register printout (report tag 154, "CredorCad"): the creditor of the
    // filter's "cred1" as the dataset "CDS_Credor".
    static void doPrint(TLibFastReport& objReport, TReportParams& AreportParams);
    // Registers the area's print operations under their keys; the host runs it at start-up.
    static void RegisterReportOperations();

    // Every rule of the save, in its fixed order, one entry {"path", "message"} per failing
    // one; status true when none fails. AIsUnique is the duplicate rule for the creditor (true
    // when no other active creditor has its document).
    static TReturnError validaCredor(const TConCredorDetalhe& ACredor,
                                     const std::function<bool(const TConCredor&)>& AIsUnique);
};
