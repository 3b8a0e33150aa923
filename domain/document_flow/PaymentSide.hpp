#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "domain/document_flow/Reads.hpp"
#include "framework/Ascii.hpp"
#include "framework/Connection.hpp"
#include "framework/Json.hpp"
#include "framework/LibFunctionsDatabase.hpp"
#include "framework/LibRtti.hpp"
#include "framework/ModelBase.hpp"
#include "framework/RequestRef.hpp"
#include "framework/StrictNumber.hpp"
#include "server/core/EntityAccessMiddleware.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

// What the payment-side records share besides the document frame (DocumentFlow.hpp): the
// advances and their accountability, the refunds of advances, the benefits, the advertising
// accountability and the payment annulments: the accounts rendered for what was paid ahead,
// their routes, their lists, the save of a record that posts nothing and the reading of a stored
// or returned row into its model. Their other reads are those of Reads.hpp, their rules those of
// Rules.hpp and the posting after a commit that of Posting.hpp (docs/areas/document-flow.md).
namespace TPaymentSide {

// The accounts rendered for what was paid ahead (an advance, a per-diem, a benefit): their
// date, value and approval ("N": not approved), and for a refusal its reason and what is done
// about it. TBase is the record's own base.
template <class TBase>
struct TAccountable : TBase {
    std::string Fdata_prestacao_contas;
    double Fvalor_prestacao_contas = 0;
    std::string Faprovacao_prestacao_contas;
    std::string Fmot_naprov_prestacao_contas;
    std::string Fprovidencias_prestacao_contas;

    // Their columns, in the order every such record writes and answers them.
    static std::vector<TEmpColumn> AccountabilityColumns() {
        using T = TAccountable;
        using W = TEmpWrite;
        return {
            EmpField(&T::Fdata_prestacao_contas, "data_prestacao_contas", W::Date),
            EmpField(&T::Fvalor_prestacao_contas, "valor_prestacao_contas", W::Amount),
            EmpField(&T::Faprovacao_prestacao_contas, "aprovacao_prestacao_contas", W::Text),
            EmpField(&T::Fmot_naprov_prestacao_contas, "mot_naprov_prestacao_contas", W::Text),
            EmpField(&T::Fprovidencias_prestacao_contas, "providencias_prestacao_contas", W::Text)};
    }
};

// The route list of a resource that posts nothing: every route guarded under
// "[<tag>.<method>]" with its failure text, and no dated callback in front.
class TPlainRoutes {
public:
    TPlainRoutes(std::string APrefix, std::string ATag)
        : FPrefix(std::move(APrefix)), FTag(std::move(ATag)) {}

    TPlainRoutes& Add(TRouteMethod AMethod, const std::string& APath, const char* AMethodName,
                      const std::string& AFailure, TRegisterHandler AWork) {
        TRegisterResource::AddRoute(TRegisterResource::GuardedRoute(
            AMethod, "/" + FPrefix + APath, "[" + FTag + "." + AMethodName + "]", AFailure,
            std::move(AWork)));
        return *this;
    }

private:
    std::string FPrefix;
    std::string FTag;
};

// A list route's handler: the list ARead of a TDao on the request's connection, answered
// (nullptr, no rows, answers the empty list).
template <class TDao, class TList>
TRegisterHandler ListOf(std::shared_ptr<TList> (TDao::*ARead)(TRequestRef)) {
    return [ARead](THorseRequest& Req, THorseResponse& Res) {
        TDocumentFlow::AnswerList(
            Req, Res, [ARead](IConnection& c, THorseRequest& R) { return (TDao(c).*ARead)(R); });
    };
}

// The route's parameter AName as a whole number (trimmed); nothing when it is none.
inline std::optional<int> TryRouteInt(const THorseRequest& Req, const char* AName) {
    const auto value = TStrictNumber::ToInt64(TAscii::Trim(Req.Param(AName)));
    if (!value || *value < INT32_MIN || *value > INT32_MAX)
        return std::nullopt;
    return static_cast<int>(*value);
}

// The same, where anything else fails the request: "O parâmetro <AName> deve ser um número
// inteiro: '<text>'".
inline int RouteInt(const THorseRequest& Req, const char* AName) {
    return TStrictNumber::NamedInt(AName, TAscii::Trim(Req.Param(AName)));
}

// A read-only list route whose path names the entity (":entCodigo"), guarded under ATag with
// AFailure: an entity the user may not act on is answered by the access check; the list
// AList reads on a new connection is answered. A value that is no number fails in AList,
// before the database is asked.
template <class TRead>
void EntityList(THorseRequest& Req, THorseResponse& Res, const std::string& ATag,
                const std::string& AFailure, TRead AList) {
    TResourceHandler::Guarded(Res, ATag, AFailure, [&] {
        const auto entity = TryRouteInt(Req, "entCodigo");
        if (entity && !TEntityAccess::RequireEntity(Req, Res, *entity))
            return;
        auto connection = TLibFunctionsDatabase::newConnection(Req);
        const auto list = AList(Req, *connection);
        TResourceHandler::AnswerModel(Req, Res, list.get());
    });
}

// The save of a record that posts nothing: the body as the model (no object answers
// ASaveFailure as text); ARules on it (a broken rule answers the list, nothing is written);
// AWrite in one transaction; the model answered. Either may raise, which answers the route's
// failure.
template <class TModel>
void PlainSave(THorseRequest& Req, THorseResponse& Res, const std::string& ASaveFailure,
               const std::function<TReturnError(TModel&, IConnection&)>& ARules,
               const std::function<void(TModel&, IConnection&)>& AWrite) {
    auto connection = TRegisterResource::RequestConnection(Req);
    const TJson* body = TResourceHandler::BodyObject(Req);
    auto model = body ? TModel::FromJson(*body) : nullptr;
    if (!model)
        return TResourceHandler::AnswerFailureText(Res, ASaveFailure);
    const TReturnError errors = ARules(*model, *connection);
    if (!errors.status)
        return TResourceHandler::AnswerValidation(Res, errors);
    TResourceHandler::InTransaction(*connection, [&] { AWrite(*model, *connection); });
    TResourceHandler::AnswerModel(Req, Res, model.get());
}

// The stored record AId of ATable when it is of the entity and exercise of ADados
// (TDocumentFlow::OwnRow), its columns AColumns read into a TModel (an integer without a value
// holds the no-value integer); nullptr when there is none.
template <class TModel>
std::shared_ptr<TModel> OwnRecord(IConnection& AConnection, const std::string& AColumns,
                                  const std::string& ATable, int AId,
                                  const TKvDadosCompetencia& ADados) {
    const auto rows = TDocumentFlow::OwnRow(AConnection, AColumns, ATable, AId, ADados);
    if (!rows)
        return nullptr;
    auto record = std::make_shared<TModel>();
    TDAOFunctions::FillRecord(*record, rows->DataSet());
    return record;
}

// The first row a write returned (its RETURNING columns) read into AModel by the columns'
// names; nothing when it returned none.
inline void TakeReturned(TModelBase& AModel, const std::shared_ptr<IDataSet>& AReturned) {
    TClientDataSet& rows = AReturned->DataSet();
    if (rows.IsEmpty())
        return;
    rows.First();
    TDAOFunctions::FillRecord(AModel, rows);
}

}  // namespace TPaymentSide
