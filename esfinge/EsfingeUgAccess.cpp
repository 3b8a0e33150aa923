/*
 * Decides whether a request may act as a given UG. Refusal holds the decision: it finds the acting
 * user and entity, lets administrators through, and asks BelongsTo about the rest. Require turns a
 * refusal into an exception for code deep in a call, while RequireRoute turns it into an HTTP
 * answer for a route handler.
 */
#include "esfinge/EsfingeUgAccess.hpp"

#include <climits>
#include <stdexcept>

#include "framework/Ascii.hpp"
#include "framework/LibFunctionsDatabase.hpp"
#include "framework/StrictNumber.hpp"
#include "server/core/EntityAccessMiddleware.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RequestContent.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace EsfingeUgAccessDetail {

// The row's own entity, and whether the entity's audit-court identifier is the UG's code.
constexpr const char* kOwnerOfUg =
    "SELECT C.ENT_CODIGO, (SELECT COUNT(*) FROM CON_ENTIDADE E"
    " JOIN TI_ORGAO_SICOM T ON T.CODIGO = E.ENT_ORGAO_SICOM"
    " WHERE E.ENT_CODIGO = :ENT AND T.IDENTIFICADOR_LRF = C.COD_UG) AS IDENTIFICADOR"
    " FROM ESFINGE_CONFIG C WHERE C.COD_UG = :UG";

// Who acts and for which entity: what the access check resolved of a live request, or the
// user and entity a snapshot's context names (the middleware set the user before the
// snapshot was taken). Neither goes back to the token.
struct TActing {
    // Empty when the request names no user, in which case Refusal gives no refusal.
    std::optional<TRequestUser> User;
    int Entity = 0;
};

// A live request is recognised by the cast and uses the identity already resolved for it. Anything
// else is judged by the context: a user ID above 0 is looked up through CachedUser, and 0 or less
// means no user.
TActing ActingOf(TRequestRef ARequest) {
    if (auto* live = dynamic_cast<THorseRequest*>(ARequest.View())) {
        const TRequestIdentity* identity = live->Identity();
        // Without a resolved identity the entity is 0.
        return {TEntityAccess::RequestUser(*live), identity ? identity->Entity : 0};
    }
    TKvDadosCompetencia context = ContextOf(ARequest);
    if (context.idusuario > 0)
        return {TEntityAccess::CachedUser(context.idusuario), context.entidade};
    return {std::nullopt, context.entidade};
}

// Takes the first spelling present in the route parameters, even if its value is empty; with
// neither present the result is empty text, which names no UG.
std::string RouteUg(const THorseRequest& Req) {
    for (const char* name : {"codigoUG", "codigoug"}) {
        const auto it = Req.Params.find(name);
        if (it != Req.Params.end())
            return it->second;
    }
    return {};
}

}  // namespace EsfingeUgAccessDetail

namespace TEsfingeUgAccess {

bool BelongsTo(IConnection& AConnection, int AUg, int AEntity) {
    auto rows = AConnection.GetDataSet(EsfingeUgAccessDetail::kOwnerOfUg, false);
    rows->addParameter("ENT", TFieldValue(AEntity)).addParameter("UG", TFieldValue(AUg)).open();
    TClientDataSet& row = rows->DataSet();
    if (row.IsEmpty())
        return true;
    row.First();
    const TFieldValue owner = row.ValueByName("ENT_CODIGO");
    // An entity named in the row settles the matter alone. If the row names 3 and the request is
    // for 5, the answer is false even when the identifier count is above 0; the count matters only
    // where ENT_CODIGO is null.
    if (!owner.IsNull())
        return owner.AsInteger() == AEntity;
    return row.ValueByName("IDENTIFICADOR").AsInteger() > 0;
}

std::optional<std::string> Refusal(TRequestRef ARequest, const std::string& AUg) {
    using namespace EsfingeUgAccessDetail;
    const TActing acting = ActingOf(ARequest);
    if (!acting.User || acting.User->Administrator)
        return std::nullopt;
    // The range is checked on the 64-bit value before it is narrowed, since 4294967297 cut to 32
    // bits would become UG 1. Text outside the int range is treated like text that is no number.
    const auto code = TStrictNumber::ToInt64(TAscii::Trim(AUg));
    if (!code || *code < INT_MIN || *code > INT_MAX)
        return std::nullopt;
    // Opened only after the checks that need no database query of their own here, so
    // administrators and unnamed users cost no connection.
    auto connection = TLibFunctionsDatabase::newConnection();
    if (BelongsTo(*connection, static_cast<int>(*code), acting.Entity))
        return std::nullopt;
    return "a unidade gestora " + std::to_string(*code) +
           " do e-Sfinge não pertence à entidade " + std::to_string(acting.Entity) + ".";
}

void Require(TRequestRef ARequest, const std::string& AUg) {
    if (const auto refusal = Refusal(ARequest, AUg))
        throw std::runtime_error("Acesso negado: " + *refusal);
}

// On false the response has already been answered, so the handler must return without sending
// anything more.
bool RequireRoute(THorseRequest& Req, THorseResponse& Res) {
    const auto refusal = Refusal(Req, EsfingeUgAccessDetail::RouteUg(Req));
    if (!refusal)
        return true;
    TEntityAccess::AnswerRefusal(Res, *refusal);
    return false;
}

}  // namespace TEsfingeUgAccess
