#pragma once
#include "domain/document_flow/ChildRows.hpp"
#include "domain/restos/ConNotaFiscalRestosServico.hpp"

// The service rows of the restos liquidations' invoices, on the caller's connection and
// transaction. ID is given by the database; a row is matched on its liquidation, series and
// number, so one invoice has one service row. Its process rows are not its to delete: they go by
// their own data access (TConNotaRestosServProcPrDAO, TConNotaRestosServProcAdDAO). The list
// gives the rows of the request's entity and exercise, filtered and ordered by the query's keys
// ("idNotafiscal", ...), paged unless the path holds "/detalhe".
inline const TChildRows::TTable kConNotaFiscalRestosServicoRows{
    .Name = "CON_NOTA_FISCAL_RESTOS_SERVICO",
    .Member = kConNotaFiscalRestosServicosMember,
    .List =
        "SELECT NF.ID, NF.ENT_CODIGO, NF.EXE_ANO, NF.EMP_ANO, NF.EMP_N_EMPENHO, NF.LIQ_NUMERO,"
        " NF.NOT_SERIE, NF.NOT_NUMERO, NF.TPS_TPSERVICO, NF.TPS_VLRBASERET, NF.TPS_VLRRETENCAO,"
        " NF.TPS_VLRRETSUB, NF.TPS_VLRNRETPRINC, NF.TPS_VLRSERVICOS15, NF.TPS_VLRSERVICOS20,"
        " NF.TPS_VLRSERVICOS25, NF.TPS_VLRADICIONAL, NF.TPS_VLRNRETADIC, NF.ID_NOTAFISCAL"
        " FROM CON_NOTA_FISCAL_RESTOS_SERVICO NF"
        " WHERE NF.EXE_ANO = :NFS_EXE AND NF.ENT_CODIGO = :NFS_ENT",
    .Entity = "NFS_ENT",
    .Exercise = "NFS_EXE",
    .Paging = TChildRows::TPaging::NotOnDetail,
    .Matching = "ENT_CODIGO, EXE_ANO, EMP_ANO, EMP_N_EMPENHO, LIQ_NUMERO, NOT_SERIE, NOT_NUMERO"};

class TConNotaFiscalRestosServicoDAO : public TChildRows::TDAO<TConNotaFiscalRestosServico> {
public:
    explicit TConNotaFiscalRestosServicoDAO(IConnection& Aconnection)
        : TDAO(Aconnection, kConNotaFiscalRestosServicoRows) {}

    IConnection& Connection() { return FConnection; }

    auto getNotaFiscalRestosServico(TRequestRef Req) { return List(Req); }
    auto getNotaFiscalRestosServico(TRequestRef Req, const TQueryDict& AFilter) {
        return List(Req, AFilter);
    }
    // Writes the row, whatever the action, matching the table's key; with a request, the
    // entity and exercise are the request's, never the body's. Sets id.
    TConNotaFiscalRestosServico& AppendEditRecord(TConNotaFiscalRestosServico& ARow,
                                                  TTipoAcaoGravar AAction, TRequestRef Req = {}) {
        if (!Req.Empty()) {
            const TKvDadosCompetencia dados = ContextOf(Req);
            ARow.Fent_codigo = dados.entidade;
            ARow.Fexe_ano = dados.exercicio;
        }
        return TDAO::AppendEditRecord(ARow, AAction);
    }
    // Deletes the service row with that id, its process rows left in place; with a request,
    // only a row of the request's entity and exercise. True when it went.
    bool DeleteRecordById(int Aid, TRequestRef Req = {}) {
        if (Req.Empty())
            return TDAO::DeleteRecordById(Aid);
        const TKvDadosCompetencia dados = ContextOf(Req);
        return FConnection.ExecuteSql(
                   "DELETE FROM CON_NOTA_FISCAL_RESTOS_SERVICO WHERE ID = ?"
                   " AND ENT_CODIGO = ? AND EXE_ANO = ?",
                   {TFieldValue(Aid), TFieldValue(dados.entidade), TFieldValue(dados.exercicio)}) >
               0;
    }
};
