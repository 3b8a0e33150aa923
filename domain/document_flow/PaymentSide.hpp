#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/Connection.hpp"
#include "framework/DataSet.hpp"
#include "framework/Json.hpp"
#include "framework/ModelBase.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

// What the payment-side records share besides the document frame (DocumentFlow.hpp): the
// advances and their accountability, the refunds of advances, the benefits, the advertising
// accountability and the payment annulments. Their routes, their lists, the stored row a
// change or a delete starts from, and the posting of a document whose save committed first
// (docs/areas/document-flow.md).
namespace TPaymentSide {

// The route list of a resource that posts nothing: every route guarded under
// "[<tag>.<method>]" with its failure text, and no dated callback in front.
class TPlainRoutes {
public:
    TPlainRoutes(std::string APrefix, std::string ATag);
    TPlainRoutes& Add(TRouteMethod AMethod, const std::string& APath, const char* AMethodName,
                      const std::string& AFailure, TRegisterHandler AWork);

private:
    std::string FPrefix;
    std::string FTag;
};

// A list route's handler: the list ARead of a TDao on the request's connection, answered
// (nullptr, no rows, answers the empty list).
template <class TDao, class TList>
TRegisterHandler ListOf(std::shared_ptr<TList> (TDao::*ARead)(TRequestRef)) {
    return [ARead](THorseRequest& Req, THorseResponse& Res) {
        auto connection = TRegisterResource::RequestConnection(Req);
        TDao dao(*connection);
        const auto list = (dao.*ARead)(Req);
        TResourceHandler::AnswerModel(Req, Res, list.get());
    };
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

// The request's (or a stored request's) entity, exercise, month and user.
TKvDadosCompetencia DadosOf(TRequestRef Req);

// The first row ASql gives with AValues bound by name, the dataset standing on it; nullptr
// when it gives none.
std::shared_ptr<IDataSet> FirstRow(IConnection& AConnection, const std::string& ASql,
                                   const std::vector<std::pair<std::string, TFieldValue>>& AValues);

// The row of ATable with ID AId of the request's entity and exercise (ADados), its columns
// AColumns, the dataset standing on it; nullptr when there is none.
std::shared_ptr<IDataSet> StoredRow(IConnection& AConnection, const std::string& ATable,
                                    const std::string& AColumns, int AId,
                                    const TKvDadosCompetencia& ADados);

// The book posting of a document its save already committed, in a transaction of its own: a
// failure is logged under ATag (AWhat in front of its text) and gives no request, so that a
// retry never saves the document twice. APost gives the book-generation request.
std::string PostCommitted(IConnection& AConnection, const std::string& ATag,
                          const std::string& AWhat, const std::function<std::string()>& APost);

// AAnswer with the book-generation request ARequest as "processoContabilizacao"; exercises
// without books give no request and the member is left out.
TJson WithBook(TJson AAnswer, const std::string& ARequest);

// The entries the rules ARules add to a fresh list, its status false when there is one. A rule
// that raises ends them: its message is added under AFailurePath (after the entries so far, or
// alone with AFailureAlone) and the status is false.
TReturnError Rules(const std::function<void(TReturnError&)>& ARules,
                   const std::string& AFailurePath = "undefined", bool AFailureAlone = false);

}  // namespace TPaymentSide
