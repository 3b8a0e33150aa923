#pragma once
#include <memory>
#include <string>

#include "domain/restos/ConEmpenhoRestos.hpp"
#include "framework/Connection.hpp"
#include "framework/DataSet.hpp"
#include "framework/ModelBase.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

struct TReportParams;

// The restos commitments entered directly (CON_EMPENHO_RESTOS) on the caller's connection:
// every statement runs inside the caller's transaction; nothing is validated or logged here
// but by VerificaExclusaoEmpenho, which only reports. Values are bound. The request (live or a
// snapshot) gives entity, exercise and user.
class TConEmpenhoRestosDAO {
public:
    explicit TConEmpenhoRestosDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The commitments of the request's entity and exercise with their creditor, appropriation
    // and journal entry, one row per funding source (once without sources); filtered and
    // ordered by the query's keys (JSON names of TConEmpenhoRestos), paged unless the path
    // holds "/detalhe". nullptr when none.
    std::shared_ptr<TConEmpenhoRestossList> getConEmpenhoRestos(TRequestRef Req);
    std::shared_ptr<TConEmpenhoRestossList> getConEmpenhoRestos(TRequestRef Req,
                                                                const TQueryDict& AFilter);
    // Writes the commitment. tpPost inserts it (a number and year already carried into the
    // exercise are refused by the table's key, never written over); tpPut writes the stored
    // row of its id. USUARIO is the request's user, DATAMOD the database's date. Sets id and
    // emp_n_empenho from the stored row. A date that is none fails before anything is written.
    TConEmpenhoRestos& AppendEditRecord(TConEmpenhoRestos& AConEmpenhoRestos,
                                        TTipoAcaoGravar ATipoAcaoGravar, TRequestRef Req);
    // Deletes the commitment with that ID; true when it went.
    bool DeleteRecordById(int Aid);
    // Why commitment Aid may not be deleted: the opening month sent to the audit court, and its
    // liquidations, payments and annulments ("DELETE", in that order). Status true when none,
    // and for an id no row carries. Never raises: a failure becomes an entry "undefined".
    TReturnError VerificaExclusaoEmpenho(int Aid);
    // The ID of the commitment of the request's entity and exercise with that number and year;
    // 0 when none.
    int IdByNumero(int AEmpenho, int AAno, TRequestRef Req);
    // The number of the commitment of the request's entity with that number and year carried
    // into the exercise AExeano; 0 when none.
    int VerificaEmpenho(int AEmpenho, int AAno, int AExeano, TRequestRef Req);
    // What a save of the commitment or of its annulment reads of stored commitment Aid (Found
    // when it is of the request's entity and exercise; its date as "dd/mm/yyyy", empty when none).
    struct TStored {
        bool Found = false;
        int EmpNEmpenho = kNullInt;
        int EmpAno = kNullInt;
        std::string EmpData;
        double Disponivel = 0;
    };
    TStored StoredById(int Aid, TRequestRef Req);
    // The open master rows of the restos commitment note (procedure CON_NOTA_EMPENHO) for the
    // report filter; needs the headers "exercicio" and "entidade".
    std::shared_ptr<IDataSet> getNotaEmpenhoRestosReport(TReportParams& Aparams);

private:
    IConnection& FConnection;
};
