#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "domain/accounting/LibValida.hpp"
#include "domain/document_flow/Posting.hpp"
#include "framework/Ascii.hpp"
#include "framework/BalanceLock.hpp"
#include "framework/Connection.hpp"
#include "framework/DateTime.hpp"
#include "framework/FirebirdLiterals.hpp"
#include "framework/Json.hpp"
#include "framework/JsonMarshal.hpp"
#include "framework/Logs.hpp"
#include "framework/ModelBase.hpp"
#include "framework/PostingMonths.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/RequestContent.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

// The one frame of a posted document (a liquidation, an annulment; of the current year or of
// restos): what every save, delete and route list does in the same order, so that a document
// only declares what differs (docs/areas/document-flow.md). A save runs
//   body -> model; entity and exercise from the request; Prepare (the stored row, the keys the
//   body leaves out); the balance lock (Owner, Key, then Hold) that also opens the transaction;
//   Validate (the document's own rules, with the closed-month check of ClosedMonth at its
//   place); Clean; in the same transaction Write (the record and its children), the book hook
//   (BookTable and Book, or Post) and Last; Undo when the transaction failed; the answer (the
//   model and "processoContabilizacao"); After (what starts once saved).
// A delete runs the lock (Owner, Key, then Hold; when declared), Check, Own, the rows in one
// transaction, the answer.
namespace TDocumentFlow {

// The text of a whole number, as the book filters and the detail queries write it.
std::string N(int AValue);
// The cents of an amount, cut and not rounded: two amounts are equal when their cents are.
double Cut(double AValue);
// The month's name in pt-BR ("Janeiro" ... "Dezembro"); empty outside 1..12.
inline std::string NomeMes(int AMonth) {
    return MonthName(AMonth);
}

// The route list of a document controller: every route guarded under "[<tag>.<method>]" with
// its failure text; the writing routes post entries, so the dated callback goes in front.
class TRoutes {
public:
    TRoutes(std::string APrefix, std::string ATag);
    TRoutes& Add(TRouteMethod AMethod, const std::string& APath, const char* AMethodName,
                 const std::string& AFailure, TRegisterHandler AWork);

private:
    std::string FPrefix;
    std::string FTag;
};

// The controllers' common prefix, "api/v1/torvane/contabil/".
extern const std::string kPrefix;

// What the book hook is given for the saved document.
struct TBook {
    std::string Data;    // the posting date
    TBookDocument Documento;  // the keys of the document's rows
    double Valor = 0;
    int Entidade = 0;    // the entity the hook posts under (-1: the request's)
    int Lancamento = 0;  // the stored book number, 0 when none
};

// The posting of ATable for ABook's rows under the request's exercise, entity and user: the
// book-generation request (empty without books).
std::string PostBook(int ATable, const TBook& ABook, TRequestContent& ASnapshot,
                     IConnection& AConnection, const TKvDadosCompetencia& ADados);

// The closed-month check of a posted document: the month of ADate of the request's entity is
// open, and so is the month of the stored document (AKind by AKey) a change moves; otherwise
// the message goes to AErrors under AField. Every document flow calls it here.
void ClosedMonth(IConnection& AConnection, int AEntidade, const std::string& ADate,
                 const TPostedDocument& AKind, const std::vector<TFieldValue>& AKey,
                 TReturnError& AErrors, const std::string& AField);
// The same for a delete: the month of the stored document (AKind by AKey) is open.
void ClosedMonthOfStored(IConnection& AConnection, const TPostedDocument& AKind,
                         const std::vector<TFieldValue>& AKey, TReturnError& AErrors,
                         const std::string& AField);

// A line of saves of one kind that this server lets write at most Width at a time, in the order
// they came (TBalanceLock::TTurn's line of that name and width), taken once the save holds its
// rows: the others wait in their transactions keeping their slots, so no more wait so than
// there are slots, and a save still waiting for a row another transaction holds keeps no place
// from the saves of other rows. The saves of a kind that number one table take their numbers
// one at a time, from the numbered insert to the commit: beyond the one at work and the few
// that get ready behind it, a save would only wait on the numbers' row, where each commit
// wakes all the waiters.
using TBalanceLock::TLine;

// What one save has at hand, given to every step of its declaration.
struct TRun {
    THorseRequest& Req;
    IConnection& Connection;
    TRequestContent& Snapshot;
    const TKvDadosCompetencia& Dados;
    TTipoAcaoGravar Action = TTipoAcaoGravar::tpPost;
    // Set by a step that told another system of the save, which must hear when it fails.
    bool Told = false;
    // What an earlier step read for the later ones: a setting, a kind.
    int Setting = 0;
    std::string Kind{};
};

template <class TModel>
struct TSave {
    std::string Tag;          // the controller's tag, for the logs
    std::string SaveFailure;  // answered when the body gives no model
    // The model the save files under the request's entity and exercise.
    std::function<void(TModel&, const TKvDadosCompetencia&)> File{};
    std::function<TTipoAcaoGravar(const TModel&)> Action{};
    // Before the lock: reads what the save needs (may raise, which answers the failure).
    std::function<void(TModel&, TRun&)> Prepare{};
    // The line the save enters once it holds its rows and its rules passed, before it writes:
    // none when null.
    const TLine* Line = nullptr;
    // After Prepare, before the transaction: what the save takes its turn on among this
    // server's saves (TBalanceLock::TTurn, in the order given), waiting without a database slot,
    // kept until the transaction ended: what its rules compare that no row lock covers.
    std::function<std::vector<std::pair<const TBalanceOwner*, std::vector<TFieldValue>>>(
        const TModel&, TRun&)>
        Turns{};
    // The row that owns the balance the save spends, held until the transaction ends, and the
    // further rows the save holds after it. A document that spends no balance declares no
    // owner: its transaction opens all the same.
    const TBalanceOwner* Owner = nullptr;
    std::function<std::vector<TFieldValue>(const TModel&)> Key{};
    std::function<void(const TModel&, TRun&)> Hold{};
    // The document's own rules, into the errors (status false when one is broken).
    std::function<void(TModel&, TReturnError&, TRun&)> Validate{};
    // After the rules passed, before the rows are written.
    std::function<void(TModel&)> Clean{};
    // The record and its children, in the save's transaction.
    std::function<void(TModel&, TRun&)> Write{};
    // The book hook: the posting of BookTable for Book's rows, or, when Post is declared, the
    // document's own queue rows and posting (the book-generation request, empty without books).
    int BookTable = 0;
    std::function<TBook(const TModel&)> Book{};
    std::function<std::string(TModel&, TRun&)> Post{};
    // The last step in the transaction, after the book hook.
    std::function<void(TModel&, TRun&)> Last{};
    // When the transaction failed: what the save told others is taken back.
    std::function<void(TModel&, TRun&)> Undo{};
    // A book answer that does not read is logged rather than answered.
    bool LogUnreadBook = false;
    // Once committed and answered into the model: what starts after the save.
    std::function<void(TModel&, TRun&)> After{};
    // The posting of a document that stays stored when its posting fails, in place of the book
    // hook: after the commit, in a transaction of its own; a failure there is logged and
    // answers no book.
    std::function<std::string(TModel&, TRun&)> PostApart{};
};

template <class TModel>
void SaveOnce(const TSave<TModel>& D, THorseRequest& Req, THorseResponse& Res) {
    const TKvDadosCompetencia dados = ContextOf(Req);
    TRequestContent snapshot(&Req);
    auto connection = TRegisterResource::RequestConnection(Req);
    const TJson* body = TResourceHandler::BodyObject(Req);
    auto model = body ? TModel::FromJson(*body) : nullptr;
    if (!model)
        return TResourceHandler::AnswerFailureText(Res, D.SaveFailure);
    TModel& m = *model;
    D.File(m, dados);
    TRun run{Req, *connection, snapshot, dados, D.Action(m)};
    if (D.Prepare)
        D.Prepare(m, run);
    std::vector<std::unique_ptr<TBalanceLock::TTurn>> turns;
    if (D.Turns)
        for (const auto& [owner, key] : D.Turns(m, run))
            turns.push_back(std::make_unique<TBalanceLock::TTurn>(*owner, key));
    // A step that fails ends the transaction here, at once: its rows and its attachment go
    // back before the failure is answered (or the save runs again), and before the saves in
    // line behind it take their turns.
    const auto rollBack = [&] {
        try {
            if (connection->InTransaction())
                connection->RollBackTransaction();
        } catch (const std::exception& e) {
            TLibFunctions::PrintLogs(Tlogs{"[" + D.Tag + ".doInsertUpdate]", e.what()}, true);
        }
    };
    std::string request;
    try {
        if (D.Owner)
            TBalanceLock::StartHolding(*connection, *D.Owner, D.Key(m));
        else if (!connection->Starttransaction())
            throw std::runtime_error("Falha ao iniciar a gravação.");
        if (D.Hold)
            D.Hold(m, run);
        TReturnError errors;
        D.Validate(m, errors, run);
        if (!errors.status) {
            rollBack();
            turns.clear();
            return TResourceHandler::AnswerValidation(Res, errors);
        }
        if (D.Line)
            turns.push_back(std::make_unique<TBalanceLock::TTurn>(
                *D.Line, TBalanceLock::TWaiting::KeepingSlot));
        if (D.Clean)
            D.Clean(m);
    } catch (const std::exception&) {
        rollBack();
        throw;
    }
    try {
        TResourceHandler::InOpenTransaction(*connection, [&] {
            D.Write(m, run);
            if (D.Post)
                request = D.Post(m, run);
            else if (!D.PostApart)
                request = PostBook(D.BookTable, D.Book(m), snapshot, *connection, dados);
            if (D.Last)
                D.Last(m, run);
        });
    } catch (const std::exception&) {
        rollBack();
        if (D.Undo)
            D.Undo(m, run);
        throw;
    }
    turns.clear();
    if (D.PostApart) {
        try {
            TResourceHandler::InTransaction(*connection, [&] { request = D.PostApart(m, run); });
        } catch (const std::exception& e) {
            TLibFunctions::PrintLogs(Tlogs{"[" + D.Tag + ".doInsertUpdate]", e.what()}, true);
            request.clear();
        }
    }
    TJson answer = m.Marshal();
    try {
        answer = WithBook(answer, request);
    } catch (const std::exception& e) {
        if (!D.LogUnreadBook)
            throw;
        TLibFunctions::PrintLogs(Tlogs{"[" + D.Tag + ".doInsertUpdate]", e.what()}, true);
    }
    if (D.After)
        D.After(m, run);
    const TJsonData data(std::move(answer));
    TResourceHandler::AnswerModel(Req, Res, &data);
}

// A save's steps, run again when they met another transaction's write of the same rows that
// the balance lock does not cover (an update conflict, a deadlock): the attempt is rolled
// back and AOnce runs anew from the request's body, three times at most; the last one's
// failure goes on to the answer.
void RetryingConflicts(const std::string& ATag, THorseRequest& Req,
                       const std::function<void()>& AOnce);

template <class TModel>
void Save(const TSave<TModel>& D, THorseRequest& Req, THorseResponse& Res) {
    RetryingConflicts(D.Tag, Req, [&] { SaveOnce(D, Req, Res); });
}

struct TDelete {
    std::string IdName;    // what the "id" parameter names, for its refusal
    std::string NotFound;  // answered (200) when the record is not there
    std::string Deleted;   // answered once it went
    std::function<TReturnError(THorseRequest&, IConnection&, int)> Check{};
    // Whether the record belongs to the request's entity and exercise (when declared).
    std::function<bool(THorseRequest&, IConnection&, int)> Own{};
    // The balance the delete gives back (when declared): held in the delete's transaction.
    const TBalanceOwner* Owner = nullptr;
    // The owner's key; when not declared, read from the owner's row of the record's id
    // (TBalanceLock::KeyOfId).
    std::function<std::vector<TFieldValue>(THorseRequest&, IConnection&, int)> Key{};
    // Further rows held after the owner's, in the same transaction (when declared).
    std::function<void(THorseRequest&, IConnection&, int)> Hold{};
    // The children and the record; false when the record did not go (its children then stay).
    std::function<bool(THorseRequest&, IConnection&, int)> Rows{};
    // When the rows did not go or did not commit (when declared): after the rollback, what the
    // rows told others is taken back.
    std::function<void(THorseRequest&, IConnection&)> Undo{};
};

void Delete(const TDelete& D, THorseRequest& Req, THorseResponse& Res);

// The detail read of a document: the first row ARead lists under the request's query, as the
// detail model (ANotFound raised when there is none), its children added by AFill, answered.
template <class TDetail, class TRead, class TFill>
void AnswerDetail(THorseRequest& Req, THorseResponse& Res, const std::string& ANotFound,
                  TRead ARead, TFill AFill) {
    auto connection = TRegisterResource::RequestConnection(Req);
    auto list = ARead(*connection, Req);
    if (!list || list->Items.empty())
        throw std::runtime_error(ANotFound);
    auto detail = TDetail::FromJson(list->Items.front()->Marshal());
    if (!detail)
        throw std::runtime_error(ANotFound);
    AFill(*detail, *connection, Req);
    TResourceHandler::AnswerModel(Req, Res, detail.get());
}

// The requisitions AList holds, added to AInto as their detail models; then each of AInto with
// the items AItems lists for it by its "idRequisicao", given to it by ASet.
template <class TReqDetail, class TList, class TItems, class TSetItems>
void RequisitionsWithItems(std::vector<std::shared_ptr<TReqDetail>>& AInto,
                           const std::shared_ptr<TList>& AList, THorseRequest& Req, TItems AItems,
                           TSetItems ASet) {
    if (AList)
        for (const auto& requisicao : AList->Items)
            AInto.push_back(TReqDetail::FromJson(requisicao->Marshal()));
    for (const auto& requisicao : AInto) {
        if (auto found = AItems(Req, TQueryDict{{"idRequisicao", N(requisicao->Fid)}}))
            ASet(*requisicao, std::move(found->Items));
    }
}

}  // namespace TDocumentFlow
