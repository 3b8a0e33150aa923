#pragma once
#include <memory>

#include "domain/commitments/CommitmentColumns.hpp"
#include "domain/commitments/ConEmpenhoFonte.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

struct TReportParams;

// The funding-source lines of the commitments, on the caller's connection and transaction.
class TConEmpenhoFonteDAO {
public:
    explicit TConEmpenhoFonteDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The lines of the request's entity and exercise with the source's and breakdown's
    // descriptions, filtered by the query's keys (JSON names), unpaged. nullptr when none.
    std::shared_ptr<TConEmpenhoFontesList> getConEmpenhoFonte(TRequestRef Req);
    std::shared_ptr<TConEmpenhoFontesList> getConEmpenhoFonte(TRequestRef Req,
                                                              const TQueryDict& AFilter);
    // Writes a line of the commitment: the stored line of its id when that is a line of the
    // same commitment, else a new line (a commitment keeps every line it is given). From 2023
    // on the model's DRGRP, DRESP and DESTREC codes are first rewritten from use, source and
    // breakdown. Sets id.
    TConEmpenhoFonte& AppendEditRecord(TConEmpenhoFonte& AConEmpenhoFonte,
                                       TTipoAcaoGravar ATipoAcaoGravar);
    bool DeleteRecordById(int Aid);
    // Deletes the lines of the commitment with that ID; true when any went.
    bool DeleteRecordByEmpenho(int Aid);
    // The funding sources printed on the note row ARow (a commitment of the exercise, or of
    // restos a pagar summed per source and breakdown).
    TEmpRecords::TQuery getFonteNotaEmpenhoReport(const TReportParams& Aparams, TClientDataSet& ARow);

private:
    IConnection& FConnection;
};

// The bank accounts linked to the commitments' sources.
class TConEmpenhoContaFonteDAO {
public:
    explicit TConEmpenhoContaFonteDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The links with the account's description, filtered by the query's keys ("idEmpenho"),
    // paged when the request pages. nullptr when none.
    std::shared_ptr<TConEmpenhoContaFonteArrayList> getConEmpenhoContaFonte(TRequestRef Req);
    // The same, filtered by AFilter in place of the request's query.
    std::shared_ptr<TConEmpenhoContaFonteArrayList> getConEmpenhoContaFonte(
        TRequestRef Req, const TQueryDict& AFilter);
    // Writes the link, matching account and commitment; numbers below 1 are null. Sets id.
    TConEmpenhoContaFonte& AppendEditRecord(TConEmpenhoContaFonte& AConEmpenhoContaFonte,
                                            TTipoAcaoGravar ATipoAcaoGravar);
    bool DeleteRecordById(int Aid);
    // Deletes the links of the commitment with that ID; true when any went.
    bool DeleteRecordByIdMaster(int Aid);

private:
    IConnection& FConnection;
};
