#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "framework/Connection.hpp"
#include "framework/ModelBase.hpp"
#include "framework/ModelList.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/http/HorseRequest.hpp"

// The contract lines of a commitment (ConEmpenhoContrato.hpp) and those an annulment of a
// commitment gives back, of the exercise (ConEmpenhoAnulacao.hpp) and of restos
// (domain/restos/ConEmpenhoRestosAnulacao.hpp), with their items: one data access over each
// table's declaration (each row's StoredIn()), the write, the read and the delete of a
// document's lines with their items, and the members their rows have alike.
// Each model keeps its own column table (the order of its answers).

// The members of an item of a contract line, of a commitment and of an annulment.
template <typename T>
struct TContratoItemComum : TModel<T> {
    int Fcditem = kNullInt;
    int Fcdproduto = kNullInt;
    int Fcdunidade = kNullInt;
    std::string Fdescricao;
    std::string Fdesc_unidade;
    int Fid = kNullInt;
    int Fid_contrato_empenho = kNullInt;
    double Fquantidade = 0;
    double Fvl_desconto = 0;
    double Fvl_total = 0;
    double Fvl_unitario = 0;
};

// The members of a contract line, of a commitment and of an annulment.
template <typename T>
struct TContratoLinhaComum : TModel<T> {
    int Fcdlicitacao = kNullInt;
    int Fcdmemorando = kNullInt;
    int Fcont_ano = kNullInt;
    std::string Fcont_numero;
    std::string Fdata;
    std::string Fdotacao;
    int Femp_n_empenho = kNullInt;
    int Fent_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    int Fid = kNullInt;
    int Fid_contrato = kNullInt;
    int Flinha = kNullInt;
    double Fvalor = 0;
    double Fvalor_desconto = 0;
    double Fvalor_total = 0;
};

// An item of an annulment's line: what of it the annulment takes back.
template <typename T>
struct TContratoAnulItensComum : TContratoItemComum<T> {
    double Fvl_anulacao = 0;
};

// A line of an annulment (of both years). valor_anulado above 0 marks an annulment the
// procurement system asked for.
template <typename T>
struct TContratoAnulComum : TContratoLinhaComum<T> {
    int Fanu_id = kNullInt;
    int Fid_empenho_anul = kNullInt;
    int Flanu_codigo = kNullInt;
    double Fvalor_anulado = 0;
};

namespace TContractLines {

// The table of a kind of lines or items.
struct TTable {
    const char* Name;
    const char* List;      // the inner query of the list, filtered by the request's query keys
    const char* Member;    // the JSON member of the list
    const char* Order;     // the order of the list
    const char* Matching;  // the natural key every write matches
    const char* Owner;     // the column that names the row's document (a line's) or line
    // The name the list binds the request's entity under (none: the query's keys alone).
    const char* EntityMark = nullptr;
};

// The rows of TRow's table (TRow::StoredIn()) on the caller's connection and transaction.
template <typename TRow>
class TDAO {
public:
    explicit TDAO(IConnection& AConnection) : FConnection(AConnection) {}

    // The rows AFilter's keys select (such as "idEmpenhoAnul", "idContratoEmpenho"; the
    // request's query without it), not paged; nullptr when none.
    std::shared_ptr<TModelListOf<TRow>> List(TRequestRef Req) const {
        return List(Req, RequestQuery(Req));
    }
    std::shared_ptr<TModelListOf<TRow>> List(TRequestRef Req, const TQueryDict& AFilter) const {
        const TTable& table = TRow::StoredIn();
        TLibFunctionsDatabase::TBoundValues scope;
        if (table.EntityMark != nullptr) {
            TKvDadosCompetencia dados = ContextOf(Req);
            scope.Set(table.EntityMark, dados.entidade);
        }
        return TEmpRecords::List<TRow>(Req, AFilter, FConnection, table.List, table.Member,
                                       std::move(scope), table.Order);
    }

    // Writes ARow (a row of TRow or of a model derived from it), matched by the table's natural
    // key whatever the action; none of its columns is written on an insert only. Sets its id.
    template <typename TModelRow>
    TModelRow& AppendEditRecord(TModelRow& ARow, TTipoAcaoGravar = TTipoAcaoGravar::tpPost) const {
        const TEmpRecords::TWrite write = TEmpRecords::Prepare(ARow, TRow::Columns(), true, 0);
        const auto stored = TEmpRecords::Run(FConnection, TRow::StoredIn().Name, write,
                                             TRow::StoredIn().Matching, "ID");
        TClientDataSet& rows = stored->DataSet();
        if (!rows.IsEmpty()) {
            rows.First();
            ARow.Fid = TEmpRecords::IntOf(rows.ValueByName("ID"));
        }
        return ARow;
    }

protected:
    IConnection& FConnection;
};

// Each line of ARows (empty ones skipped) with the keys of annulment AOwner (its id, number,
// commitment, exercise and entity; the commitment's year where the line keeps one), written,
// then each of its items (AItemsOf) with the line's id.
template <typename TLineRow, typename TItemRow, typename TLine, typename TItem, typename TOwner>
void Write(IConnection& AConnection, std::vector<std::shared_ptr<TLine>>& ARows,
           std::vector<std::shared_ptr<TItem>> TLine::*AItemsOf, const TOwner& AOwner) {
    const TDAO<TLineRow> lines(AConnection);
    const TDAO<TItemRow> items(AConnection);
    for (const auto& line : ARows) {
        if (!line)
            continue;
        line->Fid_empenho_anul = AOwner.Fid;
        line->Femp_n_empenho = AOwner.Femp_n_empenho;
        line->Fexe_ano = AOwner.Fexe_ano;
        if constexpr (requires { line->Femp_ano = AOwner.Femp_ano; })
            line->Femp_ano = AOwner.Femp_ano;
        line->Fent_codigo = AOwner.Fent_codigo;
        line->Flanu_codigo = AOwner.Fanu_codigo;
        lines.AppendEditRecord(*line);
        for (const auto& item : (*line).*AItemsOf) {
            if (!item)
                continue;
            item->Fid_contrato_empenho = line->Fid;
            items.AppendEditRecord(*item);
        }
    }
}

// The lines of annulment AId ("idEmpenhoAnul") as their detail models, each with its items
// ("idContratoEmpenho", into AItemsOf).
template <typename TLineRow, typename TItemRow, typename TLine, typename TItem>
std::vector<std::shared_ptr<TLine>> Read(IConnection& AConnection, THorseRequest& Req, int AId,
                                         std::vector<std::shared_ptr<TItem>> TLine::*AItemsOf) {
    std::vector<std::shared_ptr<TLine>> read;
    if (auto lines =
            TDAO<TLineRow>(AConnection).List(Req, {{"idEmpenhoAnul", std::to_string(AId)}}))
        for (const auto& line : lines->Items) read.push_back(TLine::FromJson(line->Marshal()));
    for (const auto& line : read) {
        if (auto found = TDAO<TItemRow>(AConnection)
                             .List(Req, {{"idContratoEmpenho", std::to_string(line->Fid)}}))
            (*line).*AItemsOf = std::move(found->Items);
    }
    return read;
}

// Deletes the lines of document AId (the lines' Owner) and their items; true when a line went.
// A failure is raised again as a plain error with the same message.
template <typename TLineRow, typename TItemRow>
bool Delete(IConnection& AConnection, int AId) {
    const TTable& lines = TLineRow::StoredIn();
    {
        AConnection.ExecuteSql(std::string("DELETE FROM ") + TItemRow::StoredIn().Name + " WHERE " +
                                   TItemRow::StoredIn().Owner + " IN (SELECT ID FROM " +
                                   lines.Name + " WHERE " + lines.Owner + " = ?)",
                               {TFieldValue(AId)});
    }
    return TEmpRecords::DeleteWhere(AConnection, lines.Name, lines.Owner, AId);
}

}  // namespace TContractLines
