#pragma once
#include <memory>

#include "domain/pension/ConRppsInvestimento.hpp"
#include "framework/Connection.hpp"
#include "framework/ModelBase.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

class TRequestContent;

// The investments of the pension fund (CON_RPPS_INVESTIMENTO) on the caller's connection; the
// caller owns the transaction. Other resources read one investment through
// getConRppsInvestimento with the query's "id".
class TConRppsInvestimentoDAO {
public:
    explicit TConRppsInvestimentoDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The request's entity's investments registered up to the request's exercise, with the
    // accounts, classification and segment of their adjustment of the exercise, filtered and
    // ordered by the query's JSON names, one page. nullptr when none.
    std::shared_ptr<TConRppsInvestimentosList> getConRppsInvestimento(TRequestRef Req);
    std::shared_ptr<TConRppsInvestimentosList> getConRppsInvestimento(TRequestRef Req,
                                                                      const TQueryDict& AFilter);
    // Stores the investment of its natural key (exercise, entity, year, number and type) in the
    // request's entity, replacing a stored one whatever ID the record carries, and sets id.
    // The state variant is the server's. The action plays no part.
    TConRppsInvestimento& AppendEditRecord(TConRppsInvestimento& AInvestimento,
                                           TTipoAcaoGravar ATipoAcaoGravar, TRequestRef Req);
    // Deletes the investment of that ID in the entity; true when it went. A database error is
    // raised again as a plain failure with its message.
    bool DeleteRecordById(int AId, int AEntidade);
    // The state of the investment's initial movement in exercise Aexe_ano (see the source).
    TMovimentacaoinicial getLancamentoIPC14(int Ainvs_investimento, int Aexe_ano, int Ainvs_ano,
                                            int Atinv_codigo, int Aent_Codigo, bool Aipc14,
                                            TRequestContent& Req);
    // Every reason that forbids deleting the investment: an ordinary movement (type above 0).
    TReturnError VerificaExclusao(int AId);
    // Whether the revenue classification may change: no redemption in the exercise.
    bool getAlterarReceita(int Ainvs_investimento, int Aexe_ano, int Ainvs_ano, int Atinv_codigo,
                           int Aent_Codigo);
    // Whether the application account may change: no movement in the exercise.
    bool getValidaAplicaca(int Ainvs_investimento, int Aexe_ano, int Ainvs_ano, int Atinv_codigo,
                           int Aent_Codigo);

private:
    IConnection& FConnection;
};
