#pragma once
#include "domain/revenue/TboRecursosFederais.hpp"
#include "framework/ModelBase.hpp"

class TLibFastReport;
struct TReportParams;

// The federal-funds notifications, "api/v1/torvane/contabil/notificacaoRecursos": the list,
// the detail with the revenue rows, the save of a notification with its rows (validated, every
// failing rule answered at once; the stored rows replaced, in one transaction; a codigo below 1
// inserts) and the delete (its rows go with it). Nothing is posted to the books. The letters to
// the recipients are report tag 249, the relation tag 360.
class TTboRecursosFederaisController {
public:
    static void Registry();

    // Every rule the notification breaks into AErrors (status false when there is one), for
    // the request's exercise and month.
    static void validaNotificacaoRecursos(const TTboRecursosFederaisDetalhe& AModel,
                                          int AExercicio, int ACompetencia,
                                          TReturnError& AErrors);

    // The letters (tag 249): the recipients ("frxCds_Padrao") and each one's revenue rows
    // ("frxCds_Padrao_1") on "Rel_Notificacao_rec.fr3".
    static void doPrint(TLibFastReport& objReport, TReportParams& AReportParams);
    // The relation (tag 360): "frxCds_Padrao" on "Rel_Notificacao_rec_Relacao.fr3".
    static void doPrintRelacao(TLibFastReport& objReport, TReportParams& AReportParams);
    static void RegisterReportOperations();
};
