#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/Connection.hpp"
#include "framework/LibRtti.hpp"
#include "framework/ModelList.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/KvDadosCompetencia.hpp"

// The lookups: read-only searches over the reference tables (TI_, TBO_, SRV_, REINF_ and a few
// selections), which the search routes answer and the details and validations of other
// subsystems call to look one row up. A lookup is declared as data; one frame (ReadLookup)
// builds its statement from that declaration, the request's query (filter and "orderBy", by
// the model's JSON names) and its paging headers, runs it on the request's connection and
// answers the rows as a TModelListOf<T>, or nullptr when nothing matched.
//
// Declaring one, the schooling levels of TI_TIPO_ESCOLARIDADE:
//
//   // the model: one member per column, JSON names in lower camel case
//   struct TTiTipoEscolaridade : TModel<TTiTipoEscolaridade> {
//       std::string Fdescricao;
//       int Fid = kNullInt;
//       static const TModelTable& ModelTable();  // JsonField(&T::Fdescricao, "descricao",
//   };                                           //   "descricao"), JsonField(&T::Fid, "id", "id")
//
//   // the declaration (in the data-access source, inside its Detail namespace)
//   const TLookupSpec kEscolaridade{
//       .Member = "tiTipoEscolaridades",          // the rows' array in the answer
//       .Shape = TLookupShape::Plain,
//       .CountKey = "ID",
//       .Build = [](const TLookupContext&) {
//           return TLookupSql{.Columns = "ID, DESCRICAO", .Source = "TI_TIPO_ESCOLARIDADE"};
//       }};
//
//   // the data-access class other code calls: a thin, named entry over the frame
//   class TEscolaridadeDAO : public TLookupDAO {
//   public:
//       using TLookupDAO::TLookupDAO;
//       TLookupResult<TTiTipoEscolaridade> getEscolaridade(TRequestRef Req) {
//           return ReadLookup<TTiTipoEscolaridade>(kEscolaridade, Connection(), Req);
//       }
//   };
//
// Values from the request (exercise, entity, state version, query parameters of the lookup's
// own) reach the statement only as bound parameters (TLookupSql::Values, ":NAME" in the text);
// the filter and the paging are made by the framework's builders in their bound form, whose
// values (":FLT_1", ..., ":FLT_FIRST", ":FLT_SKIP") join those. Columns and tables come from the
// declaration alone.

// How the statement is put together.
//   Plain:   "SELECT <page prefix> <Columns> FROM <Source> [WHERE filter]"; when paging, the
//            totals come from "SELECT COUNT(<CountKey>) QTD FROM <Source> [WHERE filter]".
//   Derived: " SELECT <page prefix, window count> TMP.* FROM (<Source>) AS TMP [WHERE filter]"
//            (alias "T": " T.* FROM (<Source>) T "), so the filter reaches computed columns;
//            totals from the window count QTD_REGISTROS (Firebird 3 and later), else counted
//            over the derived table with the same filter.
enum class TLookupShape { Plain, Derived };

// What a lookup's statement may depend on: the request and its context, read once.
struct TLookupContext {
    TRequestRef Request;
    TKvDadosCompetencia Dados;  // entidade, exercicio, competencia, ...
    std::string Path;           // the request's path (variants and the detail guard read it)
    const TQueryDict* Query = nullptr;  // the keys the lookup filters by, never null
    std::string VersaoEstado;           // "MS", "MT" or empty: the installation's state version

    bool PathHas(std::string_view AMark) const { return Path.find(AMark) != std::string::npos; }
    // The value of a query parameter (exact name, then letter case ignored); empty when absent.
    std::string QueryValue(std::string_view AName) const;
    bool HasQuery(std::string_view AName) const;
    // The integer of a query parameter: blank or absent raises AMissing; anything but an integer
    // raises "O parâmetro <AName> deve ser um número inteiro: '<text>'".
    int RequiredInteger(std::string_view AName, const std::string& AMissing) const;
    // The same for an optional one: nullopt when blank or absent.
    std::optional<int> OptionalInteger(std::string_view AName) const;
    // The report tag of the searches that serve a printed report: the query's "tag", required,
    // above 0.
    int ReportTag() const;
    // The state version bound: null when the installation has none, which matches no row.
    TFieldValue VersaoEstadoValue() const;
};

// The text of one lookup's statement and the values it binds.
struct TLookupSql {
    std::string Columns{};  // Plain: the column list
    std::string Source{};   // Plain: table and joins; Derived: the base SELECT (no parentheses)
    std::vector<std::pair<std::string, TFieldValue>> Values{};  // ":NAME" -> value
    std::string Tail{};      // text after the filter (a fixed order); rarely used
    std::string CountKey{};  // instead of the declaration's, for a variant that needs another
    // Query keys the statement applies itself (bound in Values): the frame's filter leaves
    // them out, letter case ignored.
    std::vector<std::string> OwnKeys{};
};

struct TLookupSpec {
    std::string Member{};  // the answer's array member ("tiTipoEscolaridades")
    TLookupShape Shape = TLookupShape::Derived;
    std::string Alias = "TMP";  // Derived: "TMP" or "T"
    // Derived: a path with "/detalhe" (the detail answers of other resources) gets every
    // matching row, no paging prefix and no totals.
    bool DetailGuard = true;
    // With the guard: a detail path still counts (the guard drops only the paging prefix).
    bool CountOnDetail = false;
    // Derived: without QTD_REGISTROS (no window count, or no offset) the totals are counted.
    bool CountFallback = true;
    std::string CountKey = "*";
    // A lookup that needs a query parameter of its own raises its message here, before any
    // statement runs.
    std::function<TLookupSql(const TLookupContext&)> Build{};
};

// The statement text of ASpec with the filter and paging values written as literals, and the
// one it counts with (empty when it does not count). AServerVersion 0: the current database's.
struct TLookupStatements {
    std::string List;
    std::string Count;
    std::vector<std::pair<std::string, TFieldValue>> Values;
};

namespace TLookup {

TLookupContext MakeContext(TRequestRef ARequest);
// The same, with the keys AFilter (which must outlive the context) in place of the request's
// own query.
TLookupContext MakeContext(TRequestRef ARequest, const TQueryDict& AFilter);
TLookupStatements Statements(const TLookupSpec& ASpec, const TModelTable& AModel,
                             const TLookupContext& AContext, int AServerVersion = 0);
// The statements ReadLookup runs: those of Statements with the filter and paging values bound,
// added to Values (the count binds the same ones), so that one shape of request is one text.
TLookupStatements BoundStatements(const TLookupSpec& ASpec, const TModelTable& AModel,
                                  const TLookupContext& AContext, int AServerVersion = 0);
// Runs the lookup; nullptr when no row matched (no count runs then). Stores the totals for
// the envelope when the request pages. Database errors and "Parâmetros inválidos" reach the
// caller.
std::shared_ptr<IDataSet> Open(const TLookupSpec& ASpec, const TModelTable& AModel,
                               IConnection& AConnection, TRequestRef ARequest);
// The same, filtered by AFilter in place of the request's own query.
std::shared_ptr<IDataSet> Open(const TLookupSpec& ASpec, const TModelTable& AModel,
                               IConnection& AConnection, TRequestRef ARequest,
                               const TQueryDict& AFilter);

}  // namespace TLookup

template <typename T>
using TLookupResult = std::shared_ptr<TModelListOf<T>>;

// The frame every lookup runs through: one T per row, filled by column name; filtered by
// AFilter (a caller's own keys), or by the request's own query without it.
template <typename T>
TLookupResult<T> ReadLookup(const TLookupSpec& ASpec, IConnection& AConnection,
                            TRequestRef ARequest, const TQueryDict& AFilter) {
    auto dataSet = TLookup::Open(ASpec, T::ModelTable(), AConnection, ARequest, AFilter);
    if (!dataSet)
        return nullptr;
    auto list = std::make_shared<TModelListOf<T>>(ASpec.Member);
    FillRecordArray(dataSet->DataSet(), list->Items);
    return list;
}
template <typename T>
TLookupResult<T> ReadLookup(const TLookupSpec& ASpec, IConnection& AConnection,
                            TRequestRef ARequest) {
    auto dataSet = TLookup::Open(ASpec, T::ModelTable(), AConnection, ARequest);
    if (!dataSet)
        return nullptr;
    auto list = std::make_shared<TModelListOf<T>>(ASpec.Member);
    FillRecordArray(dataSet->DataSet(), list->Items);
    return list;
}

// The reads that take no filter and no paging (one fixed statement, such as a first match):
// one T per row of ASql with its bound values; nullptr when no row came back.
template <typename T>
TLookupResult<T> ReadStatement(const std::string& AMember, IConnection& AConnection,
                               const std::string& ASql,
                               const std::vector<std::pair<std::string, TFieldValue>>& AValues) {
    auto dataSet = AConnection.GetDataSet(ASql, false);
    for (const auto& [name, value] : AValues) dataSet->addParameter(name, value);
    dataSet->open();
    if (dataSet->DataSet().IsEmpty())
        return nullptr;
    auto list = std::make_shared<TModelListOf<T>>(AMember);
    dataSet->DataSet().First();
    FillRecordArray(dataSet->DataSet(), list->Items);
    return list;
}

// The base of the lookup data-access classes: the request's connection, shared with the caller.
class TLookupDAO {
public:
    explicit TLookupDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

protected:
    IConnection& Connection() const { return FConnection; }

private:
    IConnection& FConnection;
};
