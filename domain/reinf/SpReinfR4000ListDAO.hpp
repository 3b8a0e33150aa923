#pragma once
#include <memory>

#include "domain/reinf/ReinfR4000.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"

class TRequestContent;
struct TReinfAssessedEvent;
struct TReinfAssessmentRun;

// The creditors of a month's R-4000 assessment, from the database's SP_REINF_R4000_LIST: one
// row per payment with withholding, grouped here into one row per creditor with the greatest
// status, event id, rectification indicator and receipt of its payments.
class TSpReinfR4000ListDAO {
public:
    explicit TSpReinfR4000ListDAO(IConnection& AConnection) : FConnection(AConnection) {}

    // The month "mes" of the request's exercise for the entities "entidades" (both required),
    // filtered by the query's other JSON names of TReinfR4000; every row, unpaged; nullptr when
    // there is none. A row is preselected unless its event counts as sent.
    std::shared_ptr<TReinfR4000ArrayList> getCredorReinfR4000Apuracao(TRequestRef Req);

    // The assessment of the job, in one transaction of the DAO's connection: for each selected
    // row ("cgfSelecionar") of the body, the R-4010 (natural person) or R-4020 event header of
    // the month, then its income rows per nature, the nature's payments and, for a beneficiary
    // resident abroad, the payment's abroad row. Nothing is written when the entity belongs to
    // no declarant group. On any failure everything is rolled back and the message raised.
    void doSaveEvtR4000(const TReinfR4000Detalhe& objReinfR4000, const TRequestContent& Req);

private:
    // One event header of a row; its id.
    int doSaveEvt(const TReinfAssessedEvent& AEvent, const TReinfR4000& ARow,
                  const TReinfAssessmentRun& ARun);
    // The header's income rows, written again from the procedure, one per nature.
    void doSaveRend(const TReinfAssessedEvent& AEvent, int ACreditor, int AEventId,
                    const TReinfAssessmentRun& ARun);
    // The payments of one creditor and nature under one income row, with their abroad rows.
    void doSavePgto(const TReinfAssessedEvent& AEvent, int ACreditor,
                    const std::string& ANature, int AIncomeId, const TReinfAssessmentRun& ARun);

    IConnection& FConnection;
};
