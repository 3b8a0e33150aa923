#pragma once
#include <memory>
#include <string>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "domain/payments/ConPagamentoAnul.hpp"
#include "framework/Connection.hpp"
#include "framework/DataSet.hpp"
#include "framework/ModelBase.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

struct TReportParams;

// How the annulments of payments and their source rows are written and read, on the caller's
// connection and transaction.
namespace TPaymentAnnulmentRows {

// A condition on an integer column of the caller's own model: "= n", or IS NULL for none.
std::string Equals(const char* AColumn, int AValue);

// A table the rows are written into: the key of a change, the columns returned into the model
// and the column that numbers a new row.
struct TTable {
    const char* Name;
    const char* Matching;
    const char* Returning;
    const char* Number;
};
// Writes AModel's statement AWrite into ATable and reads the returned columns into AModel. A
// change is UPDATE OR INSERT MATCHING its key; a new row is inserted, never written over
// another: under the number the caller gave (AGiven above 0; the key refuses one another save
// took), else under the next number of the rows of AScope, taken again when a concurrent save
// stored it first.
void Write(IConnection& AConnection, const TTable& ATable, TModelBase& AModel,
           TEmpRecords::TWrite& AWrite, bool AIsNew, int AGiven, const std::string& AScope);

}  // namespace TPaymentAnnulmentRows

// The annulments of payments (CON_PAGAMENTO_ANUL) on the caller's connection: every statement
// runs inside the caller's transaction, none starts, commits or rolls back; nothing is
// validated or logged here but by ValidaExclusao, which only reports. Values are bound. The
// request (live or a snapshot) gives entity, exercise, month and user.
class TConPagamentoAnulDAO {
public:
    explicit TConPagamentoAnulDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The annulments of the request's entity and exercise with the values of their payment,
    // commitment, creditor, appropriation and e-Sfinge remittance, one row per stored
    // annulment; filtered and ordered by the query's keys (JSON names of TConPagamentoAnul),
    // paged unless the path holds "/detalhe". nullptr when none.
    std::shared_ptr<TConPagamentoAnulArrayList> getConPagamentoAnul(TRequestRef Req);
    std::shared_ptr<TConPagamentoAnulArrayList> getConPagamentoAnul(TRequestRef Req,
                                                                    const TQueryDict& AFilter);
    // Writes the annulment. tpPost inserts it under panu_numero when that is above 0, else
    // under the next number of its entity and exercise (1 first); a number another save took
    // meanwhile is never written over nor repeated. tpPut writes the stored annulment of its
    // panu_numero, entity and exercise, inserting it when there is none. USUARIO is the
    // request's user, DATAMOD the database's date, the history trimmed and cut to 500
    // characters. Sets id, panu_numero, id_lvrdiario and lvr_razao_fin_anu from the stored
    // row. A date that is none fails before anything is written.
    TConPagamentoAnul& AppendEditRecord(TConPagamentoAnul& AConPagamentoAnul,
                                        TTipoAcaoGravar ATipoAcaoGravar, TRequestRef Req);
    // Deletes the annulment with that ID; true when it went.
    bool DeleteRecordById(int Aid);
    // Why annulment Aid may not be deleted, every reason with its path; status true when none
    // (an id without a stored annulment is refused). Never raises: a failure ends the checks
    // with an entry under "undefined".
    TReturnError ValidaExclusao(TRequestRef Req, int Aid);
    // What of payment Aid is not annulled yet: its value less its annulments; 0 when there is
    // no such payment.
    double saldoDisponivel(int Aid);
    // The open master rows of the annulment note (CON_NOTA_OP_ANULACAO) for the report
    // filter's emp1, pag1 and nanulacao1; needs the headers "exercicio" and "entidade".
    std::shared_ptr<IDataSet> getNotaPagamentoAnulacaoReport(TReportParams& Aparams);
    // The annulment the query names ("id", then "empano", both required) as the e-Sfinge export
    // reads it: of the request's entity and exercise, not yet remitted. An open dataset.
    std::shared_ptr<IDataSet> getEstornoPagamentoDTO(TRequestRef Req);
    // Stamps the e-Sfinge remittance on the annulment with that ID (then on the restos payment
    // with that ID, which holds its own annulment) when it has none yet.
    void setIdRemessa(int AIdRemessa, int Aid, int AEmpAno, int AEntCodigo, int AExeAno);

private:
    IConnection& FConnection;
};
