#pragma once
#include <memory>

#include "domain/liquidation/ConLiquidacaoAnulacao.hpp"
#include "framework/Connection.hpp"
#include "framework/DataSet.hpp"
#include "framework/DateTime.hpp"
#include "framework/ModelBase.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

class THorseRequest;

// The annulments of liquidations (CON_LIQUIDACAO_ANULACAO) on the caller's connection: every
// statement runs inside the caller's transaction; none starts, commits or rolls back. Values are
// bound. The request gives the entity, exercise, month and user. The balances of the liquidation
// and of the commitment follow the annulments in the database itself; nothing here writes them.
class TConLiquidacaoAnulacaoDAO {
public:
    explicit TConLiquidacaoAnulacaoDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The annulments of the request's entity and exercise ("conLiquidacaoAnulacaos") with the
    // values of their commitment, creditor, appropriation and e-Sfinge remittance, filtered and
    // ordered by the query's keys that are the annulment's JSON names; paged unless the path
    // holds "/detalhe". nullptr when none.
    std::shared_ptr<TConLiquidacaoAnulacaosList> getConLiquidacaoAnulacao(TRequestRef Req);
    std::shared_ptr<TConLiquidacaoAnulacaosList> getConLiquidacaoAnulacao(
        TRequestRef Req, const TQueryDict& AFilter);
    // Writes the annulment. tpPost inserts it under the next number of its entity and exercise
    // (a number another save took meanwhile is never written over); tpPut changes the stored
    // annulment of that number, liquidation, commitment, entity and exercise, and fails with
    // "Anulação de Liquidação não encontrada." when there is none. USUARIO is the request's
    // user, DATAMOD today; the reason is cut to 500 characters. Sets id and lanu_codigo. A date
    // that is none fails before anything is written.
    TConLiquidacaoAnulacao& AppendEditRecord(TConLiquidacaoAnulacao& AConLiquidacaoAnulacao,
                                             TTipoAcaoGravar ATipoAcaoGravar, TRequestRef Req);
    // Deletes the annulment with that ID unless its month was protocolled; true when it went.
    bool DeleteRecordById(int Aid);
    // Why annulment Aid may not be deleted, every reason with its path; status true when none.
    // Asks the payroll and HR server (system 3) whether its requisitions were reversed. Never
    // raises: a failure ends the checks with an entry under "undefined".
    TReturnError VerificaExclusaoLiquidacaoAnul(THorseRequest& Req, int Aid);
    // What of liquidation Aliqnumero of commitment Aempenho (request's entity and exercise) can
    // still be annulled: its net value less what was paid and not annulled; 0 without rows.
    double saldoDisponivelCancelar(TRequestRef Req, int Aliqnumero, int Aempenho);
    // The liquidation's date; the empty date when there is none.
    TDateTime verificaDataLiquidacao(TRequestRef Req, int Aliqnumero, int Aempenho);
    // False only when the liquidation has measurements and Vtotal (cut to two decimals) is not
    // its whole value.
    bool VerificaMedicao(TRequestRef Req, int Aliqnumero, int Aempenho, double Vtotal);
    // The latest payment-annulment date of the liquidation; the empty date when none.
    TDateTime verificaDataAnulacaoPagamento(TRequestRef Req, int Aliqnumero, int Aempenho);
    // Deletes the automatic discount annulments ("L") of the liquidation with that ID, with their
    // funding sources, invoice annulments and requisitions; true when one went.
    bool DeleteRecordByLiquidacao(TRequestRef Req, int Aid_liquidacao);
    // Deletes the withholding annulments ("P") tied to the withholding payment AIdPagamento, with
    // their children; true when one went.
    bool DeleteRecordByPagamento(int AIdPagamento);
    // The annulment the query names ("id", "empano", both required) as the e-Sfinge export reads
    // it: of the request's exercise and entity, not yet remitted.
    std::shared_ptr<IDataSet> getEstornoLiquidacaoDTO(TRequestRef Req);
    // Stamps the e-Sfinge remittance on the annulment (then the restos-liquidation annulment)
    // with that ID when it has none yet.
    void setIdRemessa(int AIdRemessa, int Aid, int AExeAno, int AEntCodigo, int AEmpAno);

private:
    IConnection& FConnection;
};
