#pragma once
#include <memory>
#include <vector>

#include "domain/commitments/CommitmentShared.hpp"
#include "domain/document_flow/ChildRows.hpp"
#include "framework/DataSet.hpp"

struct TReportParams;

// A funding source of a restos commitment (CON_EMPENHO_RESTOS_FONTE): its amount VALOR and
// processed amount PROCESSADO (the note prints their sum), and what was annulled, liquidated
// and paid from it. From 2023 on its DRGRP, DRESP and DESTREC codes are its use,
// source and breakdown. The descriptions come only from the list query.
struct TConEmpenhoRestosFonte : TEmpenhoFonteComum<TConEmpenhoRestosFonte> {
    int Femp_ano = kNullInt;
    double Fprocessado = 0;

    static const TModelTable& ModelTable() {
        return EmpTableOf<TConEmpenhoRestosFonte>("TConEmpenhoRestosFonte");
    }
    static const std::vector<TEmpColumn>& Columns();
};

using TConEmpenhoRestosFontes = std::vector<std::shared_ptr<TConEmpenhoRestosFonte>>;
inline constexpr const char* kConEmpenhoRestosFontesMember = "conEmpenhoRestosFontes";

// The funding sources of the restos commitments (CON_EMPENHO_RESTOS_FONTE) on the caller's
// connection and transaction; nothing is validated or logged here. The list gives the sources
// of the request's entity and exercise with the names of the source, its breakdown and its
// national classification, filtered by the query's keys (JSON names of TConEmpenhoRestosFonte,
// such as "idEmpenho"), not paged. A write matches commitment, exercise, year, entity, source,
// breakdown and use. DeleteRecordByIdMaster deletes the sources of the commitment with that ID.
extern const TChildRows::TTable kConEmpenhoRestosFonteRows;

class TConEmpenhoRestosFonteDAO : public TChildRows::TDAO<TConEmpenhoRestosFonte> {
public:
    explicit TConEmpenhoRestosFonteDAO(IConnection& Aconnection)
        : TDAO(Aconnection, kConEmpenhoRestosFonteRows) {}

    auto getConEmpenhoFonte(TRequestRef Req) { return List(Req); }
    auto getConEmpenhoFonte(TRequestRef Req, const TQueryDict& AFilter) {
        return List(Req, AFilter);
    }
    // Writes the source; from 2023 on its DRGRP, DRESP and DESTREC codes first become its use,
    // source and breakdown (seven digits). Sets id from the stored row.
    TConEmpenhoRestosFonte& AppendEditRecord(TConEmpenhoRestosFonte& ASource,
                                             TTipoAcaoGravar AAction) {
        ASource.ClassifyBySource();
        return TDAO::AppendEditRecord(ASource, AAction);
    }
    // The statement of the note's "cds_fonte_rec" for the master's current row ARow
    // (EMP_NUMERO, EMP_ANO): value plus processed amount per source and breakdown. Needs the
    // headers "exercicio" and "entidade".
    TEmpRecords::TQuery getFonteNotaRestosEmpenhoReport(TReportParams& Aparams,
                                                        TClientDataSet& ARow);
};
