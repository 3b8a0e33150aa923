#pragma once
#include <memory>
#include <string>

#include "domain/commitments/CommitmentColumns.hpp"
#include "domain/commitments/ConEmpenhoAnulacao.hpp"
#include "framework/Connection.hpp"
#include "framework/DataSet.hpp"
#include "framework/ModelBase.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

struct TReportParams;

// The annulments of commitments (CON_EMPENHO_ANULACAO) on the caller's connection: every
// statement runs inside the caller's transaction; none starts, commits or rolls back. Values
// are bound.
class TConEmpenhoAnulacaoDAO {
public:
    explicit TConEmpenhoAnulacaoDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The annulments of the request's exercise and entity with their commitment's, creditor's
    // and appropriation's columns, filtered by the query's keys, ordered by date and commitment;
    // paged unless the path holds "/detalhe". nullptr when none.
    std::shared_ptr<TConEmpenhoAnulacaoArrayList> getConEmpenhoAnulacao(TRequestRef Req);
    std::shared_ptr<TConEmpenhoAnulacaoArrayList> getConEmpenhoAnulacao(TRequestRef Req,
                                                                        const TQueryDict& AFilter);
    // Writes the annulment, matching number, commitment number and entity. tpPost takes the
    // next number of the whole table (held until the transaction ends, so two saves never take
    // the same one); tpPut writes under the model's number. USUARIO is the request's user,
    // DATAMOD today. Sets id and anu_codigo from the stored row.
    TConEmpenhoAnulacao& AppendEditRecord(TConEmpenhoAnulacao& AConEmpenhoAnulacao,
                                          TTipoAcaoGravar ATipoAcaoGravar, TRequestRef Req);
    // Deletes the annulment with that ID; true when it went.
    bool DeleteRecordById(int Aid);
    // Why annulment Aid may not be deleted (a liquidation's discount, a commitment carried
    // over, a contract line annulled in procurement), each reason under "DELETE". Never raises.
    TReturnError VerificaExclusao(int Aid);
    // Deletes the automatic annulment of liquidation Aliq_numero's discount on that commitment.
    bool DeleteRecordByLiquidacao(int Aliq_numero, int Aemp_n_empenho, int Aent_codigo,
                                  int Aexe_ano);
    // The open dataset of the annulment note (procedure CON_NOTA_EMPENHO_ANULACAO) for the
    // report filter, under the request headers' exercise and entity.
    std::shared_ptr<IDataSet> getNotaEmpenhoAnulacaoReport(TReportParams& Aparams);
    // The audit-court protocol of the request's month; empty when it was not sent.
    std::string verificaAnulacaoProtocolada(TRequestRef Req);
    // Whether appropriation AidDespesa has more than valor available (true when there is no
    // such appropriation).
    bool verificaSaldoExtornoAnulacao(int AidDespesa, double valor);
    // The contract of commitment Aid when the request's entity works with contract items;
    // 0 otherwise.
    int verificaContratoItens(int Aid, TRequestRef Req);
    // Whether annulment Aid may be edited; the reasons under "undefined". Never raises.
    TReturnError verificaAlteracaoTipo(TRequestRef Req, int Aid);
    // The annulment the query names ("id", "empano") as the e-Sfinge export reads it: of the
    // request's exercise and entity, not yet remitted.
    std::shared_ptr<IDataSet> getEstornoEmpenhoDTO(TRequestRef Req);
    // Stamps the e-Sfinge remittance on the annulment (or restos annulment) with that ID when
    // it has none yet.
    void setIdRemessa(int AIdRemessa, int Aid, int AExeAno, int AEntCodigo, int AEmpAno);

private:
    IConnection& FConnection;
};

// The funding-source lines of the annulments.
class TConEmpenhoAnulacaoFonteDAO {
public:
    explicit TConEmpenhoAnulacaoFonteDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The lines of the request's exercise and entity with their sources' descriptions, filtered
    // by the query's keys ("idEmpenhoAnul"); paged unless the path holds "/detalhe". nullptr
    // when none.
    std::shared_ptr<TConEmpenhoAnulacaoFonteArrayList> getConEmpenhoAnulacaoFonte(TRequestRef Req);
    // The same, filtered by AFilter in place of the request's query.
    std::shared_ptr<TConEmpenhoAnulacaoFonteArrayList> getConEmpenhoAnulacaoFonte(
        TRequestRef Req, const TQueryDict& AFilter);
    // Writes the line, matching number, entity, exercise, use, source and breakdown. Sets id
    // and anu_codigo.
    TConEmpenhoAnulacaoFonte& AppendEditRecord(TConEmpenhoAnulacaoFonte& AConEmpenhoAnulacaoFonte,
                                               TTipoAcaoGravar ATipoAcaoGravar);
    // Deletes the line with that ID of entity AEntCodigo; true when it went. A line of an
    // exercise that takes no posting raises its refusal (TOpenedExercise::TNotOpened).
    bool DeleteRecordById(int Aid, int AEntCodigo);
    // Deletes the lines of annulment Aid; true when one went.
    bool DeleteRecordByEmpenhoAnul(int Aid);
    // The sources printed on the annulment note row ARow.
    TEmpRecords::TQuery getFonteNotaEmpenhoAnulReport(const TReportParams& Aparams,
                                                      const IDataSetCursor& ARow);

private:
    IConnection& FConnection;
};

// The contract lines of the annulments and their items (their tables: ConEmpenhoAnulacao.hpp).
using TConEmpenhoContratoAnulacaoDAO = TContractLines::TDAO<TConEmpenhoContratoAnulacao>;
