#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <span>
#include <string>
#include <vector>

#include "framework/BalanceLock.hpp"
#include "framework/LibRtti.hpp"
#include "framework/OpenedExercise.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/core/RowWalls.hpp"

class THorseRequest;
class THorseResponse;

// The register resources of the older layer (list, save, delete of one table) declared as data.
// A declaration names its routes' prefix, its log tag, its fixed texts, its data-access calls
// and its validation; Register puts the same handler sequence around them for every resource:
//
//   list    GET    <Prefix>/     guard, connection, the DAO's list, the rows ("data": {} for none)
//   save    POST   <Prefix>/     guard, the body as an object (else 400 with the save failure),
//           PUT    <Prefix>/     connection, the body bound to the model, insert when the key is
//                                below 1 (update otherwise), every rule answered at once, the
//                                write in one transaction committed before the answer, the model
//   delete  DELETE <Prefix>/:id  guard, connection, the integer ":id", the delete rules, the
//                                delete in one transaction; 200 "Deleted" as data, or 200 with
//                                status false and "NotFound" as error when no row went
//
// Any failure is logged as "[<Tag>.<method>]" and answered 400 with the handler's failure text
// (TResourceHandler::Guarded). A handler whose function is left empty is not registered;
// handlers with logic of their own are written by hand and listed in Routes.
//
//   TRegisterResource::Register(TRegisterSpec<TTiNaturezaLei, TTiNaturezaLeiDAO>{
//       .Prefix = "api/v1/torvane/contabil/naturezalei",
//       .Tag = "TTiNaturezaLeiController",
//       .Texts = {.ListFailure = "Falha ao requisitar a Natureza da Lei",
//                 .SaveFailure = "Não foi possível salvar a Natureza da Lei",
//                 .DeleteFailure = "Falha ao excluir a Natureza da Lei.",
//                 .Deleted = "Natureza da Lei excluída.",
//                 .NotFound = "Natureza da Lei não encontrada.",
//                 .CodeName = "natureza da lei"},
//       .List = [](TTiNaturezaLeiDAO& ADAO, THorseRequest& Req) {
//           return ADAO.getNaturezaLei(Req); },
//       .Key = &TTiNaturezaLei::Fcodigo,
//       .Save = [](TTiNaturezaLeiDAO& ADAO, TTiNaturezaLei& AModel, TTipoAcaoGravar AAction,
//                  THorseRequest&) { ADAO.AppendEditRecord(AModel, AAction); },
//       .Delete = [](TTiNaturezaLeiDAO& ADAO, int ACode) {
//           return ADAO.DeleteRecordById(ACode); }});

// The type of THorse's route handlers.
using TRegisterHandler = std::function<void(THorseRequest&, THorseResponse&)>;

enum class TRouteMethod { Get, Post, Put, Delete };

// A route's own callback, run ahead of its handler (THorse::AddCallback); the third argument
// goes on with the handler.
using TRegisterCallback =
    std::function<void(THorseRequest&, THorseResponse&, const std::function<void()>&)>;

// A route registered as it is: the full path, its handler and the callbacks in front of it.
struct TRegisterRoute {
    TRouteMethod Method = TRouteMethod::Get;
    std::string Path{};
    TRegisterHandler Handler{};
    std::vector<TRegisterCallback> Callbacks{};
};

// The fixed texts of a register's answers.
struct TRegisterTexts {
    std::string ListFailure{};    // data of a failed list
    std::string SaveFailure{};    // data of a failed save, and of a body that is no JSON object
    std::string NoObject{};       // data of a body that is no JSON object, when it differs
    std::string DeleteFailure{};  // data of a failed delete
    std::string Deleted{};        // data of a delete that removed the row
    std::string NotFound{};       // error of a delete that found no row
    std::string CodeName{};       // what ":id" names: "Código de <CodeName> inválido: '<text>'"
};

// One more GET path under the prefix answered by the list ("/leiincisos"), logged with its own
// method name ("[<Tag>.<Method>]").
struct TListAlso {
    std::string Path{};
    std::string Method{};
};

// A list's read on the request's connection: the list to answer, nullptr for no rows.
using TListRead = std::function<std::shared_ptr<const IJsonMarshal>(IConnection&, THorseRequest&)>;

// The table and key column of a register whose rows belong to one entity (ENT_CODIGO): the
// declaration's wall (WallOf, TRowWalls) refuses a delete by ":id" of another entity's row (403
// to a user not linked to it, the not-found text to a request of another entity).
struct TRowEntity {
    std::string Table{};
    std::string KeyColumn{};
    // The save's key member holds KeyColumn: an update of such a row meets the wall too.
    bool SaveKey = false;
};

template <typename TRecord, typename TDAO>
struct TRegisterSpec {
    std::string Prefix{};  // without the last "/": "api/v1/torvane/contabil/naturezalei"
    std::string Tag{};     // the class of the log tags: "[<Tag>.doList]", ".doInsertUpdate]", ...
    // A handler's whole log tag when it is not "[<Tag>.doList]" and so on.
    std::string ListTag{};
    std::string SaveTag{};
    std::string DeleteTag{};
    TRegisterTexts Texts{};

    // GET <Prefix>/ and the ListAlso paths.
    std::function<std::shared_ptr<const IJsonMarshal>(TDAO&, THorseRequest&)> List{};
    std::vector<TListAlso> ListAlso{};

    // POST and PUT <Prefix>/: Key is the member whose value below 1 inserts; Validate (may be
    // empty) gives every failing rule, answered before anything is written; Save writes.
    int TRecord::*Key = nullptr;
    std::function<TReturnError(const TRecord&, TDAO&)> Validate{};
    // Instead of Validate, for rules that read the request's context (its exercise, entity).
    std::function<TReturnError(const TRecord&, TDAO&, THorseRequest&)> ValidateInRequest{};
    std::function<void(TDAO&, TRecord&, TTipoAcaoGravar, THorseRequest&)> Save{};

    // DELETE <Prefix>/:id: ValidateDelete (may be empty) refuses with its entries; Delete gives
    // whether a row went.
    std::function<TReturnError(TDAO&, int)> ValidateDelete{};
    std::function<bool(TDAO&, int)> Delete{};
    // Instead of Delete, for a row the request's context scopes (its exercise, entity).
    std::function<bool(TDAO&, int, THorseRequest&)> DeleteInRequest{};
    // The entity's own rows: see TRowEntity.
    std::optional<TRowEntity> RowEntity{};
    // The rows of one exercise: a change (by Key) or delete of a row of a closed year is
    // refused (TOpenedExercise::RequireOpenForRow).
    std::optional<TOpenedExercise::TRowYear> RowYear{};
    // The wall around the resource's stored rows (TRowWalls): its table and the columns of its
    // entity and exercise. Its prefix and not-found text, left empty, are the declaration's.
    std::optional<TRowWalls::TWall> Wall{};

    // The resource's hand-written routes, registered after the declared ones.
    std::vector<TRegisterRoute> Routes{};
};

namespace TRegisterResource {

// THorse::Get, Post, Put or Delete.
void AddRoute(TRouteMethod AMethod, const std::string& APath, TRegisterHandler AHandler);
// ARoute with its callbacks (THorse::AddCallback), then its handler.
void AddRoute(const TRegisterRoute& ARoute);
// An area's route table, registered in its order: one AddRoute a row.
void AddRoutes(const std::vector<TRegisterRoute>& ARoutes);
void AddRoutes(std::span<const TRegisterRoute> ARoutes);
// ARoute with ACallback in front of its handler, after the callbacks it already has.
TRegisterRoute WithCallback(TRegisterRoute ARoute, TRegisterCallback ACallback);
// The request's own connection (TLibFunctionsDatabase::newConnection(Req)).
std::shared_ptr<IConnection> RequestConnection(THorseRequest& Req);
// A handler's log tag: "[<AClass>.<AMethod>]".
std::string TagOf(const std::string& AClass, const std::string& AMethod);
// AExplicit when given, else "[<AClass>.<AMethod>]".
std::string TagOf(const std::string& AExplicit, const std::string& AClass, const char* AMethod);

// The list sequence: guard (ATag, AFailure), connection, ARead, the rows.
TRegisterHandler ListHandler(std::string ATag, std::string AFailure, TListRead ARead);
// A GET route answered by ListHandler: the lists of a resource that come from another DAO.
TRegisterRoute ListRoute(std::string APath, std::string ATag, std::string AFailure,
                         TListRead ARead);

// A hand-written route whose handler runs inside the guard of ATag and AFailure.
TRegisterRoute GuardedRoute(TRouteMethod AMethod, std::string APath, std::string ATag,
                            std::string AFailure, TRegisterHandler AWork);
// A DELETE route of a child or a master with children: the guard (ATag,
// ATexts.DeleteFailure), the request's connection, then DeleteRecord without a check, ADelete
// removing what goes with the row and answering whether the row went.
// With ARowEntity, a row of an entity the user may not act on is refused (TRowEntity).
TRegisterRoute DeleteRoute(std::string APath, std::string ATag, TRegisterTexts ATexts,
                           std::function<bool(IConnection&, int)> ADelete,
                           std::optional<TRowEntity> ARowEntity = std::nullopt);

// The delete sequence after the connection: ":id" read, AValidate (may be empty), ADelete in one
// transaction, then the answer with ATexts.Deleted or ATexts.NotFound. With AOwner, the row of
// that id is held first (TBalanceLock) and AValidate runs in the delete's transaction, so it
// sees what a save that held the row meanwhile left.
void DeleteRecord(THorseRequest& Req, THorseResponse& Res, IConnection& AConnection,
                  const TRegisterTexts& ATexts, const std::function<TReturnError(int)>& AValidate,
                  const std::function<bool(int)>& ADelete, const TBalanceOwner* AOwner = nullptr);

// True when the request's user may act on the entity of the row of ACode in ARow's table (a row
// that is not there, or of no entity, is left to the handler); otherwise answers the refusal
// (TEntityAccess::RequireEntity) and gives false.
bool RowEntityAllowed(const THorseRequest& Req, THorseResponse& Res, IConnection& AConnection,
                      const TRowEntity& ARow, int ACode);

// The JSON name of a model's integer member (its field table's line); empty when no line names
// it.
template <typename TRecord>
std::string JsonNameOf(int TRecord::*AMember) {
    if (AMember == nullptr)
        return {};
    TRecord record;
    const int* wanted = &(record.*AMember);
    for (const TModelField& field : TRecord::ModelTable().Fields) {
        const TMemberRef member = field.Member(record);
        if (const auto* value = std::get_if<int*>(&member); value && *value == wanted)
            return field.JsonName;
    }
    return {};
}

// The wall of a declaration: the declared one, or the one its entity's (and exercise's) rows
// give: the delete's key is the row's, the save's where SaveKey says so.
template <typename TRecord, typename TDAO>
std::optional<TRowWalls::TWall> WallOf(const TRegisterSpec<TRecord, TDAO>& ASpec) {
    if (ASpec.Wall || !ASpec.RowEntity)
        return ASpec.Wall;
    TRowWalls::TWall wall{.Table = ASpec.RowEntity->Table,
                          .KeyColumn = ASpec.RowEntity->KeyColumn,
                          .KeyMember = ASpec.RowEntity->SaveKey ? JsonNameOf(ASpec.Key) : ""};
    if (ASpec.RowYear && ASpec.RowEntity->Table == ASpec.RowYear->Table)
        wall.ExerciseColumn = ASpec.RowYear->YearColumn;
    return wall;
}

// The save and the delete of a declaration, inside their handler's guard.
template <typename TRecord, typename TDAO>
void SaveRecord(const TRegisterSpec<TRecord, TDAO>& ASpec, THorseRequest& Req,
                THorseResponse& Res) {
    const TJson* body = TResourceHandler::BodyObject(Req);
    if (body == nullptr)
        return TResourceHandler::AnswerFailureText(
            Res, ASpec.Texts.NoObject.empty() ? ASpec.Texts.SaveFailure : ASpec.Texts.NoObject);
    auto connection = RequestConnection(Req);
    auto record = JsonToModel<TRecord>(*body);
    TDAO dao(*connection);
    const TTipoAcaoGravar action = TResourceHandler::ActionFor((*record).*ASpec.Key);
    // The row's entity was judged by the resource's wall (WallOf) before the handler.
    if (ASpec.RowYear && action == TTipoAcaoGravar::tpPut)
        TOpenedExercise::RequireOpenForRow(*connection, *ASpec.RowYear, (*record).*ASpec.Key);
    if (ASpec.Validate || ASpec.ValidateInRequest) {
        const TReturnError errors = ASpec.ValidateInRequest
                                        ? ASpec.ValidateInRequest(*record, dao, Req)
                                        : ASpec.Validate(*record, dao);
        if (!errors.status)
            return TResourceHandler::AnswerValidation(Res, errors);
    }
    // The answer follows the commit: a write that did not commit is answered as a failure.
    TResourceHandler::InTransaction(*connection, [&] {
        TLibRtti::WriteNamingBlankMembers(*record, [&] { ASpec.Save(dao, *record, action, Req); });
    });
    TResourceHandler::AnswerModel(Req, Res, record.get());
}

template <typename TRecord, typename TDAO>
void DeleteById(const TRegisterSpec<TRecord, TDAO>& ASpec, THorseRequest& Req,
                THorseResponse& Res) {
    auto connection = RequestConnection(Req);
    TDAO dao(*connection);
    // A row of an entity the user may not act on was refused by the resource's wall (WallOf)
    // before the handler: it is neither judged (its rules would tell of it) nor deleted.
    if (ASpec.RowYear)
        TOpenedExercise::RequireOpenForRow(
            *connection, *ASpec.RowYear,
            TResourceHandler::IntParam(Req, "id", ASpec.Texts.CodeName));
    std::function<TReturnError(int)> validate;
    if (ASpec.ValidateDelete)
        validate = [&](int ACode) { return ASpec.ValidateDelete(dao, ACode); };
    DeleteRecord(Req, Res, *connection, ASpec.Texts, validate, [&](int ACode) {
        return ASpec.DeleteInRequest ? ASpec.DeleteInRequest(dao, ACode, Req)
                                     : ASpec.Delete(dao, ACode);
    });
}

// Registers the declared handlers of ASpec, then its Routes. A save without a Key is a mistake
// of the declaration and stops the start-up (std::logic_error).
template <typename TRecord, typename TDAO>
void Register(const TRegisterSpec<TRecord, TDAO>& ASpec) {
    // The handlers share one copy of the declaration, which lives as long as the routes.
    const auto spec = std::make_shared<const TRegisterSpec<TRecord, TDAO>>(ASpec);
    const std::string root = spec->Prefix + "/";
    if (const std::optional<TRowWalls::TWall> declared = WallOf(*spec)) {
        TRowWalls::TWall wall = *declared;
        if (wall.Prefix.empty())
            wall.Prefix = spec->Prefix;
        if (wall.NotFound.empty())
            wall.NotFound = spec->Texts.NotFound;
        TRowWalls::Declare(std::move(wall));
    }

    if (spec->List) {
        const TListRead read = [spec](IConnection& AConnection, THorseRequest& Req) {
            TDAO dao(AConnection);
            return spec->List(dao, Req);
        };
        AddRoute(
            TRouteMethod::Get, root,
            ListHandler(TagOf(spec->ListTag, spec->Tag, "doList"), spec->Texts.ListFailure, read));
        for (const TListAlso& also : spec->ListAlso)
            AddRoute(TRouteMethod::Get, spec->Prefix + also.Path,
                     ListHandler(TagOf("", spec->Tag, also.Method.c_str()), spec->Texts.ListFailure,
                                 read));
    }

    if (spec->Save) {
        if (spec->Key == nullptr)
            throw std::logic_error("The save of " + spec->Prefix + " names no key member.");
        const std::string tag = TagOf(spec->SaveTag, spec->Tag, "doInsertUpdate");
        const TRegisterHandler save = [spec, tag](THorseRequest& Req, THorseResponse& Res) {
            TResourceHandler::Guarded(Res, tag, spec->Texts.SaveFailure,
                                      [&] { SaveRecord(*spec, Req, Res); });
        };
        AddRoute(TRouteMethod::Post, root, save);
        AddRoute(TRouteMethod::Put, root, save);
    }

    if (spec->Delete || spec->DeleteInRequest) {
        const std::string tag = TagOf(spec->DeleteTag, spec->Tag, "doDeleteRecord");
        AddRoute(TRouteMethod::Delete, spec->Prefix + "/:id",
                 [spec, tag](THorseRequest& Req, THorseResponse& Res) {
                     TResourceHandler::Guarded(Res, tag, spec->Texts.DeleteFailure,
                                               [&] { DeleteById(*spec, Req, Res); });
                 });
    }

    for (const TRegisterRoute& route : spec->Routes)
        AddRoute(route);
}

}  // namespace TRegisterResource
