#pragma once
#include <memory>
#include <string>

#include "domain/restos/ConEmpenhoRestosAnulacao.hpp"
#include "framework/Connection.hpp"
#include "framework/DataSet.hpp"
#include "framework/ModelBase.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

struct TReportParams;

// The annulments of restos commitments (CON_EMPENHO_RESTOS_ANULACAO) on the caller's connection
// and transaction; nothing is validated or logged here but by VerificaExclusao, which only
// reports. Values are bound. The request (live or a snapshot) gives entity, exercise and user.
class TConEmpenhoRestosAnulacaoDAO {
public:
    explicit TConEmpenhoRestosAnulacaoDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // What a save or a delete reads of a stored annulment of the request's entity and exercise.
    struct TStored {
        bool Found = false;
        int AnuCodigo = kNullInt;
        int IdEmpenho = kNullInt;
        int EmpNEmpenho = kNullInt;
        int EmpAno = kNullInt;
    };

    // The annulments of the request's entity and exercise with their commitment's creditor,
    // appropriation and amounts, once per funding source of the commitment; filtered and ordered
    // by the query's keys (JSON names of TConEmpenhoRestosAnulacao), paged unless the path holds
    // "/detalhe". nullptr when none.
    std::shared_ptr<TConEmpenhoRestosAnulacaoArrayList> getConEmpenhoRestosAnulacao(
        TRequestRef Req);
    // Writes the annulment. tpPost inserts it under the next number of the whole table (1
    // first; a number a concurrent save took is never written over); tpPut writes the stored
    // row of its id, keeping its number. ANU_USUARIO is the body's or the request's user name,
    // USUARIO the request's user id. Sets id and anu_codigo.
    TConEmpenhoRestosAnulacao& AppendEditRecord(TConEmpenhoRestosAnulacao& AConEmpenhoRestosAnulacao,
                                                TTipoAcaoGravar ATipoAcaoGravar, TRequestRef Req);
    // Deletes the annulment with that ID; true when it went.
    bool DeleteRecordById(int Aid);
    // Why annulment Aid may not be deleted; status true when nothing stops it (and for an id no
    // row carries). Never raises: a failure becomes an entry "undefined".
    TReturnError VerificaExclusao(TRequestRef Req, int Aid);
    // What of restos commitment Aemp_n_empenho of year Aemp_ano (request's entity and exercise)
    // can still be cancelled: its unprocessed balance while one is left ("não processado" in
    // tipo_resto), else its processed one ("processado"); 0 when none. The funding-source rows
    // of annulment AExcluirAnulacao (its ID), when above 0, are left out of the count.
    double saldoDisponivelCancelar(TRequestRef Req, int Aemp_n_empenho, int Aemp_ano,
                                   std::string& tipo_resto, int AExcluirAnulacao = 0);
    // The stored annulment Aid of the request's entity and exercise.
    TStored StoredById(TRequestRef Req, int Aid);
    // The open master rows of the annulment note (procedure CON_NOTA_ANULACAO_RESTOS) for the
    // report filter; needs the headers "exercicio" and "entidade".
    std::shared_ptr<IDataSet> getNotaEmpenhoRestosAnulacaoReport(TReportParams& Aparams);

private:
    IConnection& FConnection;
};
