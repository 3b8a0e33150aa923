#pragma once
#include <memory>
#include <string>

#include "domain/contracts/ConEmendaParlamentar.hpp"
#include "framework/Connection.hpp"
#include "framework/ModelBase.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

struct TReportParams;

// The parliamentary amendments (CON_EMENDA_PARLAMENTAR) on the caller's connection; the caller
// owns the transaction.
class TConEmendaParlamentarDAO {
public:
    static constexpr const char* kVinculadaEmpenho =
        "A Emenda Parlamentar não pode ser excluída pois está vinculada no empenho. ";

    explicit TConEmendaParlamentarDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The amendments filtered and ordered by the query's keys that are the record's JSON names,
    // paged; a non-blank "desCodreduzido" keeps those with an appropriation of that reduced
    // code in the request's exercise and entity. nullptr when none.
    std::shared_ptr<TConEmendaParlamentarArrayList> getConEmendaParlamentar(TRequestRef Req);
    // The net current revenue of the request's exercise over every entity: from 2024 on the
    // revenue realised two years before (CON_NCRECEITAS), earlier the exercise's forecast
    // (TBO_RECEITA); economic categories '1' and '9' only. 0 when there is none.
    double getRCL(TRequestRef Req);
    // tpPost writes the amendment of the same author, process, protocol, bill and date (a new
    // one takes its ID from the database); tpPut the amendment of its id. USUARIO is the
    // request's user, DATAMOD today. Copies the ID back.
    TConEmendaParlamentar& AppendEditRecord(TConEmendaParlamentar& AConEmendaParlamentar,
                                            TTipoAcaoGravar ATipoAcaoGravar, TRequestRef Req);
    // Deletes the amendment Aid and its appropriations; true when the amendment went.
    bool DeleteRecordById(int Aid);
    // The report's datasets of the filter's "idemendaparlamentar": the amendment
    // (SP_REL_EMENDA_PARLAMENTAR) and its commitments (SP_REL_EMENDA_EMPENHO), opened.
    std::shared_ptr<IDataSet> getDatasetMaster(const TReportParams& Aparams);
    std::shared_ptr<IDataSet> getConEmendaParlamentarEmpenhoReport(const TReportParams& Aparams);
    // Refused (path "DELETE", kVinculadaEmpenho) when a commitment draws on an appropriation of
    // the amendment Aid. Never raises.
    TReturnError VerificaExclusao(int Aid);
    // The first commitment that draws on the appropriation AidDotacao of an amendment; 0 when
    // none.
    int EmpenhoDaDotacao(int AidDotacao);

private:
    IConnection& FConnection;
};
