#pragma once
#include <memory>
#include <string>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "domain/document_flow/ChildRows.hpp"
#include "domain/liquidation/Invoices.hpp"
#include "domain/liquidation/LiquidationDates.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"
#include "server/core/KvDadosCompetencia.hpp"

// The process rows of the service invoices, of ordinary and of restos liquidations: the principal
// (_PR) and the additional contribution (_AD) tables share their shape and statements. A process
// row has no entity of its own: it belongs to the entity (and, where the service rows are kept
// per exercise, to the exercise) of the service row its ID_SERVICO_NF names.
namespace TNotaFiscalServProcRows {

// A process table and the service rows it hangs from.
struct TScope {
    const char* Table;         // CON_NOTA_FISCAL_SERV_PROC_PR, ...
    const char* ServiceTable;  // CON_NOTA_FISCAL_SERVICO, ...
    bool ByExercise;           // the service row's exercise must be the request's too
    const char* Member;        // the list's JSON member, "conNotaFiscalServProcPrs", ...
};

// The names under which the statements of the process rows bind the request's entity and
// exercise (TChildRows::Scope).
inline const TChildRows::TTable kServiceRowsScope{.Entity = "SRV_ENT", .Exercise = "SRV_EXE"};

// "SELECT S.ID FROM <service table> S WHERE S.ENT_CODIGO = <AEntity> [AND S.EXE_ANO =
// <AExercise>]": the service rows of the request's entity, with the markers given.
std::string ServiceRowsOf(const TScope& AScope, const std::string& AEntity,
                          const std::string& AExercise);

// Raises "Nota fiscal de serviço não encontrada nesta entidade." unless AidServico is a service
// row of the request's entity (and exercise).
void RequireServiceRow(IConnection& AConnection, const TScope& AScope, int AidServico,
                       TRequestRef Req);

// The data access of one process table (AScope) of rows T, on the caller's connection and
// transaction.
template <typename T, const TScope& AScope>
class TDAO {
public:
    using TRow = T;

    explicit TDAO(IConnection& AConnection) : FConnection(AConnection) {}

    IConnection& Connection() { return FConnection; }

    // The process rows whose service row is of the request's entity (and exercise), with the
    // label of their type, filtered by AFilter's keys ("idServicoNf", ...; the request's query
    // without it); paged unless the path holds "/detalhe". nullptr when none.
    std::shared_ptr<TModelListOf<T>> List(TRequestRef Req) { return List(Req, RequestQuery(Req)); }
    std::shared_ptr<TModelListOf<T>> List(TRequestRef Req, const TQueryDict& AFilter) {
        const std::string inner =
            "SELECT L.ID, L.ID_SERVICO_NF, L.PRC_TPPROC, L.PRC_NRPROC, L.INF_CODSUSP,"
            " L.INF_DTDECISAO, L.VALOR_NRETIDO,"
            " TRIM(IIF(L.PRC_TPPROC = 1, '1 - Administrativo', '2 - Judicial')) AS PRC_TPPROC_DESC"
            " FROM " +
            std::string(AScope.Table) + " L WHERE L.ID_SERVICO_NF IN (" +
            ServiceRowsOf(AScope, ":SRV_ENT", ":SRV_EXE") + ")";
        return TEmpRecords::List<T>(Req, AFilter, FConnection, inner, AScope.Member,
                                    TChildRows::Scope(kServiceRowsScope, Req), {},
                                    !TChildRows::IsDetail(Req));
    }

    // Writes the row matching service row, type and number (the action does not change the
    // statement): a process the service row already names is updated, any other is added (ID is
    // the database's). With a request, the service row must be of the request's entity
    // (RequireServiceRow). A decision date left blank, or as the front-end's empty mask, is
    // null; one that is no date fails with "Data inválida '<text>'". Sets id.
    T& AppendEditRecord(T& AModel, TTipoAcaoGravar, TRequestRef Req = {}) {
        if (!Req.Empty())
            RequireServiceRow(FConnection, AScope, AModel.Fid_servico_nf, Req);
        AModel.Finf_dtdecisao = TLiquidationDates::Cleaned(AModel.Finf_dtdecisao);
        const TEmpRecords::TWrite write = TEmpRecords::Prepare(AModel, T::Columns(), true, 0);
        AModel.Fid =
            TChildRows::Returned(TEmpRecords::Run(FConnection, AScope.Table, write,
                                                  "ID_SERVICO_NF, PRC_TPPROC, PRC_NRPROC", "ID"),
                                 "ID", AModel.Fid);
        return AModel;
    }

    // Deletes the process row with that id; with a request, only one whose service row is of
    // the request's entity (and exercise). True when it went.
    bool DeleteRecordById(int Aid, TRequestRef Req = {}) {
        if (Req.Empty())
            return TEmpRecords::DeleteWhere(FConnection, AScope.Table, "ID", Aid);
        const TKvDadosCompetencia dados = ContextOf(Req);
        std::vector<TFieldValue> values = {TFieldValue(Aid), TFieldValue(dados.entidade)};
        if (AScope.ByExercise)
            values.emplace_back(dados.exercicio);
        return FConnection.ExecuteSql(std::string("DELETE FROM ") + AScope.Table +
                                          " WHERE ID = ? AND ID_SERVICO_NF IN (" +
                                          ServiceRowsOf(AScope, "?", "?") + ")",
                                      values) > 0;
    }
    // Deletes the process rows of the service row with that id; true when any went.
    bool DeleteRecordsOfService(int AidServico) {
        return TEmpRecords::DeleteWhere(FConnection, AScope.Table, "ID_SERVICO_NF", AidServico);
    }
    // True when the service row with that id has a process row here.
    bool ExistsForService(int AidServico) {
        const auto rows = TDocumentFlow::Opened(FConnection,
                                                std::string("SELECT COUNT(*) AS N FROM ") +
                                                    AScope.Table + " WHERE ID_SERVICO_NF = :SRV_ID",
                                                {{"SRV_ID", AidServico}});
        return TDocumentFlow::FirstValue(rows, "N").AsInteger() > 0;
    }

private:
    IConnection& FConnection;
};

}  // namespace TNotaFiscalServProcRows
