#pragma once
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/Connection.hpp"
#include "framework/LibRtti.hpp"
#include "framework/ModelList.hpp"
#include "server/core/AccessTypes.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/http/HorseRequest.hpp"

// The records of an agreement (amendments, publications, accountability instalments,
// rescissions) share one shape, written here once:
//
//   model    a struct with its field table (columns in lower case, JSON names) and a static
//            Satellite() that describes its table: the list's inner select, the written
//            columns with their write rules, the natural key and the number it takes;
//   list     TModelListOf<model> under the member the table names;
//   DAO      TConvenioSatelliteDAO<model> (list, save, delete), which a resource extends;
//   routes   TConvenioSatellite::Register: GET "/", POST and PUT "/", DELETE "/:id" under the
//            resource's prefix, with its texts, its rules and its delete check.
//
// Each row names its agreement by number and year and by the agreement row's ID (ID_CONVENIO)
// and has an ID of its own, given by the database. A save without "id" inserts; one with an
// "id" rewrites that row and only that row. The natural key (agreement number and year and the
// record's own number) is unique: a key another row holds is refused, also when a concurrent
// save took it first (the unique constraint of the table).
namespace TConvenioSatellite {

// How a column's value is written. Texts are trimmed and stored null when empty; dates are
// pt-BR "dd/mm/yyyy" texts (blank: null; anything else fails the save); integers without a
// value (JSON null) are null.
enum class TWrite {
    Integer,     // the number as it is
    NoneAtZero,  // the number, null when 0
    Date,
    Text,
    Decimal
};

struct TColumn {
    std::string Name;  // the table's column; the model's field has its name in lower case
    TWrite Write = TWrite::Integer;
};

// The table of one kind of record and how a save writes it.
struct TTable {
    std::string Name;    // "CON_CONVENIO_ADITIVO"
    std::string Select;  // the list's rows: the table's columns and the computed ones
    std::string Member;  // the answer's member: "conConvenioAditivos"
    std::vector<TColumn> Columns;  // written by a save (ID left out), the key's columns included
    std::vector<std::string> Key;  // the natural key's columns
    // The record's number within its agreement, given on insert as the agreement's highest plus
    // one; empty when the client gives the number.
    std::string NumberColumn;
    std::string AgreementNumber = "CONV_NUMERO";  // the agreement's columns, the number's scope
    std::string AgreementYear = "CONV_ANO";
    // The refusal of a key another row holds: the path (JSON name) and the message.
    std::string TakenPath;
    std::string TakenMessage;
    // The refusal of an update whose "id" names no row.
    std::string NotFound;
    // The records belong to the entity of their agreement (CON_CONVENIO.ENT_CODIGO): a save
    // names an agreement of the request's entity, and the list, the saves and the deletes reach
    // only the records of that entity's agreements (RowReach, TakeAgreement).
    bool OfEntity = false;
};

// The refusal of a record that names no agreement of the request's entity: the agreement's own
// not-found text, on the agreement's number.
inline constexpr const char* kAgreementNotFound = "Convênio não encontrado.";
inline constexpr const char* kAgreementPath = "convNumero";

// The entity of the request's context (header "entidade").
int RequestEntity(THorseRequest& Req);

// ATable.Select cut to the records of the agreements of the entity bound as ":SAT_ENTIDADE".
std::string EntitySelect(const TTable& ATable);

// Where row AId of an OfEntity table stands for the request: not there, of an agreement of the
// request's entity, of another entity the user is not linked to (the 403 of
// TEntityAccess::RequireEntity already answered), or of no agreement the request may see (of
// another entity the user is linked to, or of no agreement at all), which the caller answers
// as its own not-found.
enum class TRowReach { Absent, Own, Answered, Foreign };
TRowReach RowReach(THorseRequest& Req, THorseResponse& Res, IConnection& AConnection,
                   const TTable& ATable, int AId);

// The agreement of AEntity that AModel names: by the agreement row's key (ID_CONVENIO) and by
// its number and year, each where given, at least the key or both number and year. Found, its
// key, number and year are written into AModel (a save never keeps a number or year of another
// agreement) and the answer is true; false when there is no such agreement.
bool TakeAgreement(IConnection& AConnection, const TTable& ATable, TModelBase& AModel,
                   int AEntity);

// The list of AModel's kind: the rows of ATable.Select that the request's query selects, as a
// derived table filtered, ordered and paged by the query (keys are the model's JSON names);
// of an OfEntity table, only those of the request's entity. nullptr when none matches.
template <typename T>
std::shared_ptr<TModelListOf<T>> List(IConnection& AConnection, THorseRequest& Req) {
    const TTable& table = T::Satellite();
    if (!table.OfEntity)
        return TLibFunctionsDatabase::OpenModelList<T>(Req, AConnection, table.Select,
                                                       table.Member, &Req.Query);
    TLibFunctionsDatabase::TBoundValues scope;
    scope.Set("SAT_ENTIDADE", RequestEntity(Req));
    return TLibFunctionsDatabase::OpenModelList<T>(Req, AConnection, EntitySelect(table),
                                                   table.Member, &Req.Query, std::move(scope));
}

// Whether a row other than AModel's own ("id") holds AModel's natural key. A key with a
// column left without a value is never held (the unique constraint lets such keys repeat).
bool KeyTaken(IConnection& AConnection, const TTable& ATable, const TModelBase& AModel);

// Writes AModel: tpPost inserts it (numbered within its agreement when the table numbers),
// tpPut rewrites the row "id" names. The model gets the row's ID and number. A key another row
// holds fails with the table's TakenMessage; an "id" no row has with NotFound.
void Write(IConnection& AConnection, const TTable& ATable, TModelBase& AModel,
           TTipoAcaoGravar AAction);

// Deletes row AId of ATable; whether a row went. A database failure is raised again as a plain
// failure with the same message.
bool DeleteById(IConnection& AConnection, const TTable& ATable, int AId);

// The routes of one kind of record.
template <typename T, typename TDAO>
struct TRoutes {
    std::string Prefix;  // "api/v1/torvane/contabil/convenio/aditivo"
    std::string Tag;     // "TConConvenioAditivoController"
    TRegisterTexts Texts;
    int T::*Id = nullptr;  // the member whose value below 1 inserts
    // The rules of a save, every failing one an entry; empty when there are none.
    std::function<TReturnError(const T&, THorseRequest&)> Validate;
    // The checks before a delete; empty when there are none.
    std::function<TReturnError(TDAO&, int, THorseRequest&)> ValidateDelete;
    // More routes of the resource, registered after these.
    std::vector<TRegisterRoute> Routes;
};

// The entry that refuses AModel's key when another row holds it; status true when none does.
TReturnError TakenEntry(IConnection& AConnection, const TTable& ATable, const TModelBase& AModel);

// The save: the body as an object (else 400 with the save failure), bound to T, the action by
// the id, the rules (of an OfEntity table, after the agreement is taken; the agreement's refusal
// when they pass) and the key check answered before anything is written, then the write in one
// transaction, committed before the answer with the saved record. An OfEntity update of a row the request may not reach is refused
// first (RowReach): 403, or the table's NotFound.
template <typename T, typename TDAO>
void Save(const TRoutes<T, TDAO>& ARoutes, THorseRequest& Req, THorseResponse& Res) {
    const TJson* body = TResourceHandler::BodyObject(Req);
    if (body == nullptr)
        return TResourceHandler::AnswerFailureText(Res, ARoutes.Texts.SaveFailure);
    auto connection = TRegisterResource::RequestConnection(Req);
    auto record = JsonToModel<T>(*body);
    TDAO dao(*connection);
    const TTipoAcaoGravar action = TResourceHandler::ActionFor((*record).*ARoutes.Id);
    const TTable& table = T::Satellite();
    // A record of another entity's agreement is neither judged nor rewritten.
    if (table.OfEntity && action == TTipoAcaoGravar::tpPut) {
        const TRowReach reach = RowReach(Req, Res, *connection, table, (*record).*ARoutes.Id);
        if (reach == TRowReach::Answered)
            return;
        if (reach == TRowReach::Foreign)
            throw std::runtime_error(table.NotFound);
    }
    // The agreement is taken before the rules, which then judge its number and year also when
    // the body names it by its row alone; a record of no agreement of the entity is refused
    // once its rules pass.
    const bool agreement =
        !table.OfEntity || TakeAgreement(*connection, table, *record, RequestEntity(Req));
    TReturnError errors;
    if (ARoutes.Validate)
        errors = ARoutes.Validate(*record, Req);
    if (errors.status && !agreement) {
        errors.status = false;
        errors.add(nullptr, kAgreementPath, kAgreementNotFound);
    }
    if (errors.status) {
        const TReturnError taken = TakenEntry(*connection, T::Satellite(), *record);
        if (!taken.status)
            errors = taken;
    }
    if (!errors.status)
        return TResourceHandler::AnswerValidation(Res, errors);
    TResourceHandler::InTransaction(*connection,
                                    [&] { dao.AppendEditRecord(*record, action); });
    TResourceHandler::AnswerModel(Req, Res, record.get());
}

// Registers list, save and delete of ARoutes, then its Routes.
template <typename T, typename TDAO>
void Register(const TRoutes<T, TDAO>& ARoutes) {
    const auto routes = std::make_shared<const TRoutes<T, TDAO>>(ARoutes);
    const std::string root = routes->Prefix + "/";
    TRegisterResource::AddRoute(
        TRouteMethod::Get, root,
        TRegisterResource::ListHandler(
            "[" + routes->Tag + ".doList]", routes->Texts.ListFailure,
            [](IConnection& AConnection, THorseRequest& Req) -> std::shared_ptr<const IJsonMarshal> {
                return List<T>(AConnection, Req);
            }));

    const std::string saveTag = "[" + routes->Tag + ".doInsertUpdate]";
    const TRegisterHandler save = [routes, saveTag](THorseRequest& Req, THorseResponse& Res) {
        TResourceHandler::Guarded(Res, saveTag, routes->Texts.SaveFailure,
                                  [&] { Save(*routes, Req, Res); });
    };
    TRegisterResource::AddRoute(TRouteMethod::Post, root, save);
    TRegisterResource::AddRoute(TRouteMethod::Put, root, save);

    const std::string deleteTag = "[" + routes->Tag + ".doDeleteRecord]";
    TRegisterResource::AddRoute(
        TRouteMethod::Delete, routes->Prefix + "/:id",
        [routes, deleteTag](THorseRequest& Req, THorseResponse& Res) {
            TResourceHandler::Guarded(Res, deleteTag, routes->Texts.DeleteFailure, [&] {
                auto connection = TRegisterResource::RequestConnection(Req);
                TDAO dao(*connection);
                const TTable& table = T::Satellite();
                if (table.OfEntity) {
                    const TRowReach reach =
                        RowReach(Req, Res, *connection, table,
                                 TResourceHandler::IntParam(Req, "id", routes->Texts.CodeName));
                    if (reach == TRowReach::Answered)
                        return;
                    if (reach == TRowReach::Foreign)
                        return TResourceHandler::AnswerError(Res, routes->Texts.NotFound, 200);
                }
                std::function<TReturnError(int)> validate;
                if (routes->ValidateDelete)
                    validate = [&](int AId) { return routes->ValidateDelete(dao, AId, Req); };
                TRegisterResource::DeleteRecord(Req, Res, *connection, routes->Texts, validate,
                                                [&](int AId) { return dao.DeleteRecordById(AId); });
            });
        });

    for (const TRegisterRoute& route : routes->Routes)
        TRegisterResource::AddRoute(route.Method, route.Path, route.Handler);
}

}  // namespace TConvenioSatellite

// The data access of one kind of record: its list, its save and its delete on the request's
// connection. A resource's own reads are added by a class derived from it.
template <typename T>
class TConvenioSatelliteDAO {
public:
    explicit TConvenioSatelliteDAO(IConnection& AConnection) : FConnection(AConnection) {}

    // The rows the request's query selects, paged; nullptr when none matches.
    std::shared_ptr<TModelListOf<T>> getList(THorseRequest& Req) {
        return TConvenioSatellite::List<T>(FConnection, Req);
    }
    // The save of TConvenioSatellite::Write; the record given, with its ID and number.
    T& AppendEditRecord(T& ARecord, TTipoAcaoGravar ATipoAcaoGravar) {
        TConvenioSatellite::Write(FConnection, T::Satellite(), ARecord, ATipoAcaoGravar);
        return ARecord;
    }
    bool DeleteRecordById(int Aid) {
        return TConvenioSatellite::DeleteById(FConnection, T::Satellite(), Aid);
    }

protected:
    IConnection& Connection() { return FConnection; }

private:
    IConnection& FConnection;
};
