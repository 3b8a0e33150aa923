#pragma once
#include <memory>
#include <string>

#include "domain/commitments/ConEmpenho.hpp"
#include "framework/Connection.hpp"
#include "framework/DateTime.hpp"
#include "framework/ModelBase.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

struct TReportParams;

// The commitments (CON_EMPENHO) on the caller's connection: every statement runs inside the
// caller's transaction, none starts, commits or rolls back. Values are bound.
class TConEmpenhoDAO {
public:
    explicit TConEmpenhoDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The commitments of the request's entity and exercise ("conEmpenhos") with the list
    // columns, filtered and ordered by the query's keys that are the commitment's JSON names,
    // paged; with "semanular" in the query, those with an annulment are left out. nullptr
    // when none.
    std::shared_ptr<TConEmpenhosList> getConEmpenho(TRequestRef Req);
    // The same, filtered by AFilter (a caller's own keys, "id", ...) in place of the query.
    std::shared_ptr<TConEmpenhosList> getConEmpenho(TRequestRef Req, const TQueryDict& AFilter);
    // Writes the commitment under the model's entity and exercise, matching its number there.
    // tpPost without a number takes the next number of the entity and exercise (a number taken
    // meanwhile by another save is never overwritten) and writes the balance columns; tpPost
    // with a number writes under that number. tpPut changes the stored commitment of that
    // number, its balances kept, and fails with "Empenho não localizado." when there is none.
    // USUARIO is the request's user, DATAMOD today. Sets id, emp_n_empenho, id_despesa and
    // id_lote from the stored row. A date that is none fails before anything is written.
    TConEmpenho& AppendEditRecord(TConEmpenho& AConEmpenho, TTipoAcaoGravar ATipoAcaoGravar,
                                  TRequestRef Req);
    // Deletes the commitment with that ID; true when one went.
    bool DeleteRecordById(int Aid);
    // The latest date of the request's entity and exercise's commitments numbered AEmpIni to
    // AEmpFim that have no annulment of type 0; data_empenho when there is none.
    TDateTime RetornaDataEmpenhoValida(int AEmpIni, int AEmpFim, TRequestRef Req,
                                       TDateTime data_empenho);
    // Why the commitment with that ID may not be deleted (a closed month, batch import,
    // liquidation, annulment), every reason in one answer under "DELETE", each text after
    // ASubject (what the delete removes: the commitment, or one of its lines). Never raises.
    TReturnError VerificaExclusaoEmpenho(
        int Aid, const std::string& ASubject = "Este Empenho não pode ser excluído");
    // The open dataset of the commitment note (procedure CON_NOTA_EMPENHO) for the report
    // filter, under the request headers' exercise and entity.
    std::shared_ptr<IDataSet> getNotaEmpenhoReport(TReportParams& Aparams);
    // The funding source ("IDUSO FONTE . breakdown") already used by a liquidation or an
    // annulment of the commitment with that ID; empty when none.
    std::string VerificaLiquidacaoAnulacao(int Aid);
    // Sets one spending flag ("pessoal", "publicidade", "consumo", "agente") of the
    // commitment with that ID to aGastos, with the request's user and today; true when a row
    // changed. Another flag name fails.
    bool setConfigEmpenho(TRequestRef Req, int Aid, int aGastos, const std::string& tipo);
    // The amount of the price-registration minute AIdLicitacao still committed to the
    // creditor by other commitments (modality 99, no contract), less what their annulments
    // gave back.
    double getValorEmpenhadoAta(int Acredor, int AIdLicitacao, int AEmpenho, int AEntCodigo,
                                int AExeAno);
    // The e-Sfinge export row of the commitment the query names ("id", "empAno"): of the
    // exercise, restos a pagar, or of an earlier exercise; only rows not yet sent.
    std::shared_ptr<IDataSet> getEmpenhoDTO(TRequestRef Req);
    // Stamps the e-Sfinge remittance on the commitment (or restos commitment) with that ID
    // when it has none yet.
    void setIdRemessa(int AIdRemessa, int AIdEmpenho, int AExeAno, int AEntCodigo, int AEmpAno);

private:
    IConnection& FConnection;
};
