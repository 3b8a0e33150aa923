#pragma once

#include <functional>
#include <string>

#include "framework/Connection.hpp"
#include "framework/ReturnDefault.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

// The save of an official of the database (an accountant, a legal officer) with the lists it
// owns: body to detail, the action by its code, every rule at once, then the official and its
// lists in one transaction, and the saved detail as the answer.
namespace TOfficialSave {

template <typename TDetail, typename TDAO>
struct TSpec {
    std::string SaveFailure;  // the answer to a body that is no object
    std::function<TReturnError(const TDetail&, TTipoAcaoGravar, TDAO&)> Validate;
    // The official's own lists, written after it inside the transaction.
    std::function<void(IConnection&, TDetail&)> Children;
};

template <typename TDetail, typename TDAO>
void Save(THorseRequest& Req, THorseResponse& Res, const TSpec<TDetail, TDAO>& ASpec) {
    const TJson* body = TResourceHandler::BodyObject(Req);
    if (body == nullptr)
        return TResourceHandler::AnswerFailureText(Res, ASpec.SaveFailure);
    auto connection = TRegisterResource::RequestConnection(Req);
    auto detail = TDetail::FromJson(*body);
    TDAO dao(*connection);
    const TTipoAcaoGravar action = TResourceHandler::ActionFor(detail->Fcon_codigo);
    const TReturnError errors = ASpec.Validate(*detail, action, dao);
    if (!errors.status)
        return TResourceHandler::AnswerValidation(Res, errors);
    TResourceHandler::InTransaction(*connection, [&] {
        dao.AppendEditRecord(*detail, action);
        ASpec.Children(*connection, *detail);
    });
    TResourceHandler::AnswerModel(Req, Res, detail.get());
}

// The stored rows of the official are replaced by those of the body, numbered afresh in the
// order received, each taking the official's code. A link names an entity: one without
// (entCodigo 0 or missing) is no link and is not stored.
template <typename TChildDAO, typename TRows>
void ReplaceRows(TChildDAO& ADAO, bool (TChildDAO::*ADeleteAll)(int), int AOwner, TRows& ARows) {
    (ADAO.*ADeleteAll)(AOwner);
    for (const auto& row : ARows) {
        row->Fcon_codigo = AOwner;
        if constexpr (requires { row->Fent_codigo; })
            if (row->Fent_codigo <= 0)
                continue;
        ADAO.AppendEditRecord(*row, TTipoAcaoGravar::tpPost);
    }
}

}  // namespace TOfficialSave
