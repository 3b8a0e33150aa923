/*
 * Registers routes with THorse and supplies the handler sequences that registers share for listing
 * and deleting. A route is first built as a TRegisterRoute value, by ListRoute, GuardedRoute or
 * DeleteRoute, and takes effect when AddRoute hands it over. Each of those handlers works inside
 * TResourceHandler::Guarded, and the list and delete ones open the request's connection there, so
 * a failed connection is answered like any other failure. Deletes end in DeleteRecord, which owns
 * the transaction and the answer.
 */
#include "server/core/RegisterResource.hpp"

#include <utility>

#include "framework/LibFunctionsDatabase.hpp"
#include "framework/ReturnDefault.hpp"
#include "server/core/EntityAccessMiddleware.hpp"
#include "server/http/Horse.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace TRegisterResource {

void AddRoute(TRouteMethod AMethod, const std::string& APath, TRegisterHandler AHandler) {
    switch (AMethod) {
        case TRouteMethod::Get:
            return THorse::Get(APath, std::move(AHandler));
        case TRouteMethod::Post:
            return THorse::Post(APath, std::move(AHandler));
        case TRouteMethod::Put:
            return THorse::Put(APath, std::move(AHandler));
        case TRouteMethod::Delete:
            return THorse::Delete(APath, std::move(AHandler));
    }
}

void AddRoute(const TRegisterRoute& ARoute) {
    // AddCallback is given no path, so the order of calls is what ties the callbacks to this
    // route: they go in before it is added, in the order they run.
    for (const TRegisterCallback& callback : ARoute.Callbacks)
        THorse::AddCallback(callback);
    AddRoute(ARoute.Method, ARoute.Path, ARoute.Handler);
}

void AddRoutes(const std::vector<TRegisterRoute>& ARoutes) {
    // The explicit span selects the other overload; passing the vector itself would call this
    // function again without end.
    AddRoutes(std::span<const TRegisterRoute>(ARoutes));
}

void AddRoutes(std::span<const TRegisterRoute> ARoutes) {
    for (const TRegisterRoute& route : ARoutes)
        AddRoute(route);
}

TRegisterRoute WithCallback(TRegisterRoute ARoute, TRegisterCallback ACallback) {
    ARoute.Callbacks.push_back(std::move(ACallback));
    return ARoute;
}

std::shared_ptr<IConnection> RequestConnection(THorseRequest& Req) {
    return TLibFunctionsDatabase::newConnection(Req);
}

std::string TagOf(const std::string& AClass, const std::string& AMethod) {
    return "[" + AClass + "." + AMethod + "]";
}

// An explicit tag is used as it is, so it must bring its own brackets; "TLeiController" with
// "doList" gives "[TLeiController.doList]".
std::string TagOf(const std::string& AExplicit, const std::string& AClass, const char* AMethod) {
    if (!AExplicit.empty())
        return AExplicit;
    return TagOf(AClass, AMethod);
}

// Reads the row's entity with a query of its own, before anything is deleted. When the result is
// false the refusal is already in Res, so the caller must return without answering again.
bool RowEntityAllowed(const THorseRequest& Req, THorseResponse& Res, IConnection& AConnection,
                      const TRowEntity& ARow, int ACode) {
    // The names come from the register's declaration, never from the request.
    auto row = AConnection.GetDataSet("SELECT ENT_CODIGO FROM " + ARow.Table + " WHERE " +
                                          ARow.KeyColumn + " = :CODE",
                                      false);
    // The code is bound as a parameter; table and column names cannot be, which is why they are
    // joined into the text.
    row->addParameter("CODE", TFieldValue(ACode));
    row->open();
    auto& rows = row->DataSet();
    rows.First();
    if (rows.Eof())
        return true;
    const TFieldValue entity = rows.ValueByName("ENT_CODIGO");
    // A null entity, or one below 1 such as 0, marks a row of no entity, which has no owner to
    // check the user against.
    if (entity.IsNull() || entity.AsInteger() < 1)
        return true;
    return TEntityAccess::RequireEntity(Req, Res, static_cast<int>(entity.AsInteger()));
}

// The texts and the read are moved into the handler because it outlives this call.
TRegisterHandler ListHandler(std::string ATag, std::string AFailure, TListRead ARead) {
    return [tag = std::move(ATag), failure = std::move(AFailure), read = std::move(ARead)](
               THorseRequest& Req, THorseResponse& Res) {
        TResourceHandler::Guarded(Res, tag, failure, [&] {
            auto connection = RequestConnection(Req);
            const auto list = read(*connection, Req);
            // AnswerModel gets a bare pointer, null when there are no rows; list keeps the object
            // alive until the answer is made.
            TResourceHandler::AnswerModel(Req, Res, list.get());
        });
    };
}

TRegisterRoute ListRoute(std::string APath, std::string ATag, std::string AFailure,
                         TListRead ARead) {
    return {TRouteMethod::Get, std::move(APath),
            ListHandler(std::move(ATag), std::move(AFailure), std::move(ARead))};
}

TRegisterRoute GuardedRoute(TRouteMethod AMethod, std::string APath, std::string ATag,
                            std::string AFailure, TRegisterHandler AWork) {
    return {AMethod, std::move(APath),
            [tag = std::move(ATag), failure = std::move(AFailure), work = std::move(AWork)](
                THorseRequest& Req, THorseResponse& Res) {
                TResourceHandler::Guarded(Res, tag, failure, [&] { work(Req, Res); });
            }};
}

TRegisterRoute DeleteRoute(std::string APath, std::string ATag, TRegisterTexts ATexts,
                           std::function<bool(IConnection&, int)> ADelete,
                           std::optional<TRowEntity> ARowEntity) {
    // Copied before ATexts is moved into the handler below; the order in which call arguments are
    // evaluated is not fixed, so reading it there could find an emptied text.
    const std::string failure = ATexts.DeleteFailure;
    return GuardedRoute(
        TRouteMethod::Delete, std::move(APath), std::move(ATag), failure,
        [texts = std::move(ATexts), remove = std::move(ADelete),
         row = std::move(ARowEntity)](THorseRequest& Req, THorseResponse& Res) {
            auto connection = RequestConnection(Req);
            // Must come before DeleteRecord, since the entity is read from the row that the delete
            // removes. Without a row entity the check is skipped.
            if (row && !RowEntityAllowed(Req, Res, *connection, *row,
                                         TResourceHandler::IntParam(Req, "id", texts.CodeName)))
                return;
            // The nullptr stands for no validation, and with no owner given DeleteRecord runs the
            // removal in a transaction of its own. Whatever ADelete removes on this connection,
            // children included, therefore commits or fails together.
            DeleteRecord(Req, Res, *connection, texts, nullptr,
                         [&](int ACode) { return remove(*connection, ACode); });
        });
}

void DeleteRecord(THorseRequest& Req, THorseResponse& Res, IConnection& AConnection,
                  const TRegisterTexts& ATexts, const std::function<TReturnError(int)>& AValidate,
                  const std::function<bool(int)>& ADelete, const TBalanceOwner* AOwner) {
    const int code = TResourceHandler::IntParam(Req, "id", ATexts.CodeName);
    // Holding comes before validation, so the rules judge a row that another holder cannot change
    // between the check and the delete. It also leaves a transaction open, which each way out
    // below has to end.
    if (AOwner)
        TBalanceLock::StartHolding(AConnection, *AOwner,
                                   TBalanceLock::KeyOfId(AConnection, *AOwner, code));
    if (AValidate) {
        const TReturnError errors = AValidate(code);
        if (!errors.status) {
            // A refusal returns before the delete, so the transaction opened for the owner is
            // ended here, which lets go of the held row. Without an owner there may be none open,
            // hence the test.
            if (AConnection.InTransaction())
                AConnection.RollBackTransaction();
            return TResourceHandler::AnswerValidation(Res, errors);
        }
    }
    bool deleted = false;
    // With an owner the delete joins the transaction already begun; otherwise InTransaction starts
    // one.
    if (AOwner)
        TResourceHandler::InOpenTransaction(AConnection, [&] { deleted = ADelete(code); });
    else
        TResourceHandler::InTransaction(AConnection, [&] { deleted = ADelete(code); });
    // Answered after the transaction has ended, so a failed commit raises first and is not
    // reported as a deletion. If ADelete finds no row for id 5, the answer is status 200 carrying
    // the NotFound text.
    if (!deleted)
        return TResourceHandler::AnswerError(Res, ATexts.NotFound, 200);
    Res.Status(200).Send(TReturnDefault::getReturn(true, ATexts.Deleted, ""));
}

}  // namespace TRegisterResource
