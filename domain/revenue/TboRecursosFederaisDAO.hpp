#pragma once
#include <memory>
#include <string>

#include "domain/revenue/TboRecursosFederais.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "reports/engine/ReportPrint.hpp"
#include "server/core/AccessTypes.hpp"

// The federal-funds notifications (TBO_RECURSOS_FEDERAIS) of the request's exercise, on the
// caller's connection and transaction, and the datasets of their prints; nothing is validated
// or logged here.
class TTboRecursosFederaisDAO : public TReportDataAccess {
public:
    using TReportDataAccess::TReportDataAccess;

    // The notifications with the entity's name ("Consolidado" for a consolidated one),
    // filtered, ordered and paged by the query's keys; nullptr when none.
    std::shared_ptr<TTboRecursosFederaissList> getRecursosFederais(TRequestRef Req);
    // Writes the notification in the request's exercise: tpPost takes the next number of the
    // exercise, tpPut writes the one of its codigo. Sets codigo and id as stored.
    TTboRecursosFederais& AppendEditRecord(TTboRecursosFederais& ARecursosFederais,
                                           TTipoAcaoGravar ATipoAcaoGravar, TRequestRef Req);
    // The notification Aid of the request's exercise with its revenue rows; true when it went.
    bool DeleteRecordById(TRequestRef Req, int Aid);
    // The letters' recipients, opened: every active recipient once, in code order, when a
    // notification of the filter's range ("codNotificacao1"-"codNotificacao2") has a revenue
    // row. Requires the stored request's "exercicio" and "entidade".
    std::shared_ptr<IDataSet> getNotaRecursosReport(TReportParams& Aparams);
    // The letter's revenue rows of one recipient, not opened: the notifications of the
    // exercise within the filter's dates and range; the parameter COD_DESTINATARIO is the
    // recipient's, set for each recipient row.
    std::shared_ptr<IDataSet> getNotaRecursosAfterScrolReport(TReportParams& Aparams);
    // The relation's rows, opened: the revenue rows of the exercise's notifications of the
    // filter's range with their entity, by entity and notification.
    std::shared_ptr<IDataSet> getMasterData(TReportParams& Aparams);
};
