/*
 * Carries the non-template half of the document frame: route registration, the closed-month
 * checks, the posting call, the delete sequence and the conflict retry. A delete moves from the
 * optional lock through the checks to the row removal on one connection, and whatever stops it on
 * the way passes through the same rollback before the answer or the rethrow. The retry loop knows
 * nothing of the work it repeats, so that work must leave no open transaction behind when it
 * throws.
 */
#include "domain/document_flow/DocumentFlow.hpp"

#include <stdexcept>

#include "framework/ReturnDefault.hpp"
#include "server/core/SiaficDateCallback.hpp"

namespace TDocumentFlow {

// Ends with a slash and starts without one, because TRoutes::Add puts the leading slash in front.
const std::string kPrefix = "api/v1/torvane/contabil/";

std::string N(int AValue) {
    return std::to_string(AValue);
}

// For example, 10.567 gives 10.56, so it equals 10.561 once both are cut.
double Cut(double AValue) {
    return TLibFunctions::TotalSemArredondar(AValue, 2);
}

// A stored book number of 15 goes on as the filter "15", while 0 or below goes on as an empty
// filter. The entity of the book and that of the request travel separately, since they may differ.
std::string PostBook(int ATable, const TBook& ABook, TRequestContent& ASnapshot,
                     IConnection& AConnection, const TKvDadosCompetencia& ADados) {
    return TLibValida::Gerar_livros_balanco({
        .Data = ABook.Data,
        .Tabela = ATable,
        .Documento = ABook.Documento,
        .Entidade = ABook.Entidade,
        .EntidadeRequisicao = ADados.entidade,
        .Exercicio = ADados.exercicio,
        .Usuario = ADados.idusuario,
        .NomeUsuario = ADados.user,
        .Livros = ABook.Lancamento > 0 ? N(ABook.Lancamento) : std::string(),
        .Requisicao = ASnapshot,
        .Conexao = &AConnection,
    });
}

TRoutes::TRoutes(std::string APrefix, std::string ATag)
    : FPrefix(std::move(APrefix)), FTag(std::move(ATag)) {}

// APath has to bring its own separator, as nothing is put between it and FPrefix. Returning the
// object lets a controller chain its routes.
TRoutes& TRoutes::Add(TRouteMethod AMethod, const std::string& APath, const char* AMethodName,
                      const std::string& AFailure, TRegisterHandler AWork) {
    TRegisterRoute route = TRegisterResource::GuardedRoute(AMethod, "/" + FPrefix + APath,
                                                           "[" + FTag + "." + AMethodName + "]",
                                                           AFailure, std::move(AWork));
    // The callback wraps the route that is already guarded, and Get routes go without it.
    if (AMethod != TRouteMethod::Get)
        route = TRegisterResource::WithCallback(std::move(route), SiaficDateCallback);
    TRegisterResource::AddRoute(route);
    return *this;
}

void ClosedMonth(IConnection& AConnection, int AEntidade, const std::string& ADate,
                 const TPostedDocument& AKind, const std::vector<TFieldValue>& AKey,
                 TReturnError& AErrors, const std::string& AField) {
    // Moving a document from March to April asks about both months: April through ADate, March
    // through the stored row.
    TPostingMonths(AConnection).Posted(AEntidade, ADate).Stored(AKind, AKey).AddTo(AErrors, AField);
}

void ClosedMonthOfStored(IConnection& AConnection, const TPostedDocument& AKind,
                         const std::vector<TFieldValue>& AKey, TReturnError& AErrors,
                         const std::string& AField) {
    // A delete brings no new date, so only the stored row's month is asked about.
    TPostingMonths(AConnection).Stored(AKind, AKey).AddTo(AErrors, AField);
}

namespace {
// Raised inside the delete's transaction when the record did not go, so that its children stay.
struct TNotDeleted : std::runtime_error {
    using std::runtime_error::runtime_error;
};
}  // namespace

// Check and Rows are called without a test, so each declaration must set both; Own, Owner, Hold
// and Undo may stay empty.
void Delete(const TDelete& D, THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    const int id = TResourceHandler::IntParam(Req, "id", D.IdName);
    // With a balance, the checks run once its row is held: a save that held it meanwhile (an
    // annulment of the record) has ended, and the checks read what it left.
    // A failed step ends the transaction at once: its rows and its attachment go back before
    // the failure is answered.
    const auto refused = [&] {
        // A rollback that fails is logged and swallowed, so the caller still answers or rethrows
        // the first failure. The InTransaction test makes the call harmless when no transaction is
        // open, as in the checks of a delete without an owner.
        try {
            if (connection->InTransaction())
                connection->RollBackTransaction();
        } catch (const std::exception& e) {
            TLibFunctions::PrintLogs(Tlogs{"[TDocumentFlow.Delete]", e.what()}, true);
        }
    };
    try {
        if (D.Owner) {
            TBalanceLock::StartHolding(*connection, *D.Owner,
                                       D.Key ? D.Key(Req, *connection, id)
                                             : TBalanceLock::KeyOfId(*connection, *D.Owner, id));
            if (D.Hold)
                D.Hold(Req, *connection, id);
        }
        const TReturnError errors = D.Check(Req, *connection, id);
        if (!errors.status) {
            refused();
            return TResourceHandler::AnswerValidation(Res, errors);
        }
        // Own runs after Check, so a broken rule is answered before a record that is not the
        // request's. Undo is not called on these early exits because Rows has not run yet.
        if (D.Own && !D.Own(Req, *connection, id)) {
            refused();
            return TResourceHandler::AnswerError(Res, D.NotFound, 200);
        }
    } catch (const std::exception&) {
        refused();
        throw;
    }
    const auto rows = [&] {
        // Returning normally would let the transaction commit; the exception is what turns a false
        // result into a rollback.
        if (!D.Rows(Req, *connection, id))
            throw TNotDeleted(D.NotFound);
    };
    const auto undo = [&] {
        refused();
        if (D.Undo)
            D.Undo(Req, *connection);
    };
    try {
        // With an owner the transaction has been open since the lock, so the rows join it and the
        // lock covers checks and removal alike. Without one, a transaction is opened just for the
        // rows.
        if (D.Owner) {
            TResourceHandler::InOpenTransaction(*connection, rows);
        } else {
            TResourceHandler::InTransaction(*connection, rows);
        }
    } catch (const TNotDeleted&) {
        // This handler must stand before the std::exception one, which would also match
        // TNotDeleted and rethrow it instead of answering.
        undo();
        return TResourceHandler::AnswerError(Res, D.NotFound, 200);
    } catch (const std::exception&) {
        undo();
        throw;
    }
    Res.Status(200).Send(TReturnDefault::getReturn(true, D.Deleted, ""));
}

void RetryingConflicts(const std::string& ATag, THorseRequest& Req,
                       const std::function<void()>& AOnce) {
    constexpr int kAttempts = 3;
    for (int attempt = 1;; ++attempt) {
        try {
            AOnce();
            return;
        } catch (const TDatabaseError& e) {
            // Conflicts on attempts 1 and 2 are logged and run again; one on attempt 3 is
            // rethrown. A database error that is no conflict leaves at once, and other exception
            // types are not caught here at all.
            if (!e.IsConflict() || attempt == kAttempts)
                throw;
            // The attempt rolled its own transaction back before it gave up.
            TLibFunctions::PrintLogs(
                Tlogs{"[" + ATag + ".doInsertUpdate]", "nova tentativa após conflito: " + e.EngineText()},
                true);
        }
    }
}

}  // namespace TDocumentFlow
