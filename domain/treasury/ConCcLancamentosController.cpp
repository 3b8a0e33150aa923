/*
 * Handles the postings of the financial ledger over HTTP and applies the rules that guard them. A
 * handler takes the request's connection, checks that the posting may be touched, writes through
 * the DAO inside a transaction and then answers. Saving goes through validaLancamento; ticking and
 * forecast dates go through MayChange. Bank reconciliation takes two steps: the route only
 * launches a job and returns its protocol, while doSaveConciliacao checks the lot and writes it in
 * one transaction of its own.
 */
#include "domain/treasury/ConCcLancamentosController.hpp"

#include <string>

#include "domain/treasury/ConCcLancamentosDAO.hpp"
#include "domain/treasury/ConDocumentoDAO.hpp"
#include "framework/Ascii.hpp"
#include "framework/DateTime.hpp"
#include "framework/Logs.hpp"
#include "framework/OpenedExercise.hpp"
#include "framework/ReturnDefault.hpp"
#include "framework/StrictNumber.hpp"
#include "framework/SystemConfig.hpp"
#include "server/core/JobLauncher.hpp"
#include "server/core/RowWalls.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/ProtocolRequest.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/RequestContent.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace ConCcLancamentosControllerDetail {

// Shared by the routes and by the row wall declared in Registry, so both keep speaking of the same
// paths.
constexpr const char* kPrefix = "api/v1/torvane/contabil/concclancamentos";
constexpr const char* kSaveFailure = "Não foi possível salvar o livro financeiro.";
// Used for a posting that does not exist and for one of another entity alike, so the answer does
// not reveal which of the two it was.
constexpr const char* kNotFound = "lançamento não encontrado.";

std::string Tag(const char* AMethod) {
    return std::string("[TConCcLancamentosController.") + AMethod + "]";
}

// A route parameter as an integer; 0 when it is not one.
int ParamOrZero(const THorseRequest& Req, const char* AName) {
    // The value is read in 64 bits and compared with the 32-bit limits before the cast, so
    // "3000000000" gives 0 and not a wrapped number.
    const auto value = TStrictNumber::ToInt64(TAscii::Trim(Req.Param(AName)));
    return value && *value >= INT32_MIN && *value <= INT32_MAX ? static_cast<int>(*value) : 0;
}

// Month and year of a pt-BR date; both 0 for a blank one. Anything else is refused.
std::pair<int, int> MonthYear(const std::string& AText) {
    // "15/03/2024" gives {3, 2024}. Callers that must tell a blank date from a real one test for
    // it themselves, since {0, 0} is no refusal.
    const std::string text = TAscii::Trim(AText);
    if (text.empty())
        return {0, 0};
    const auto parsed = TryStrToDate(text);
    if (!parsed)
        throw std::invalid_argument("Data inválida '" + text + "'");
    const auto parts = parsed->Decode();
    return {parts.Month, parts.Year};
}

void List(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    auto list = TConCcLancamentosDAO(*connection).getConCcLancamentos(Req, -1);
    TResourceHandler::AnswerModel(Req, Res, list.get());
}

void VerificaConta(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    // Both outcomes answer with status 200; the client has to read the flag in the body to tell
    // them apart.
    if (TConCcLancamentosDAO(*connection).verificaContaLancamento(Req))
        Res.Status(200).Send(TReturnDefault::getReturn(true, "foram encontrados registros", ""));
    else
        Res.Status(200).Send(
            TReturnDefault::getReturn(false, "Não foram encontrados registros", ""));
}

// Serves POST and PUT alike. A body that is missing or cannot be turned into a posting gets the
// general save failure, before a connection is requested.
void InsertUpdate(THorseRequest& Req, THorseResponse& Res) {
    const TJson* body = TResourceHandler::BodyObject(Req);
    if (body == nullptr)
        return TResourceHandler::AnswerFailureText(Res, kSaveFailure);
    auto posting = JsonToModel<TConCcLancamentos>(*body);
    if (!posting)
        return TResourceHandler::AnswerFailureText(Res, kSaveFailure);
    // The id in the body decides the action, not the HTTP verb.
    const TTipoAcaoGravar action = TResourceHandler::ActionFor(posting->Fid);
    auto connection = TRegisterResource::RequestConnection(Req);
    // Must run before the write for more than its verdict: for a posting that is not manual it
    // also sets the operation that is then stored.
    const TReturnError errors = validaLancamento(*posting, Req, *connection);
    if (!errors.status)
        return TResourceHandler::AnswerValidation(Res, errors);
    // Only the write runs in the transaction; a refused posting never opens one.
    TResourceHandler::InTransaction(*connection, [&] {
        TConCcLancamentosDAO(*connection).AppendEditRecord(*posting, action, Req);
    });
    TResourceHandler::AnswerModel(Req, Res, posting.get());
}

// A stored posting is ticked, given its forecast date or deleted as it would be changed: it must
// be of an entity the user is linked to (else 403) and of the request's entity (else it is not
// found), and its exercise must take postings (else the exercise's refusal is raised). False
// when the answer was given.
bool MayChange(THorseRequest& Req, THorseResponse& Res, IConnection& AConnection, int AId,
               int AEntity) {
    // A false here means the answer has already been written, so nothing more may be sent.
    if (!TRegisterResource::RowEntityAllowed(Req, Res, AConnection, {"CON_CC_LANCAMENTOS", "ID"},
                                             AId))
        return false;
    TConCcLancamentosDAO dao(AConnection);
    if (!dao.IsOfEntity(AId, AEntity)) {
        TResourceHandler::AnswerError(Res, kNotFound, 200);
        return false;
    }
    // The year is 0 because no new posting date comes with these calls; validaLancamento passes
    // the year of the date being saved. Unlike the two refusals above, this one is thrown and not
    // answered here.
    if (const std::string refusal = dao.YearRefusal(AId, 0); !refusal.empty())
        throw TOpenedExercise::TNotOpened(refusal);
    return true;
}

void SetConciliacao(THorseRequest& Req, THorseResponse& Res) {
    // An id that is not a number becomes 0 and is left to MayChange to judge.
    const int id = ParamOrZero(Req, "id");
    const int ticado = ParamOrZero(Req, "cclTicado");
    TKvDadosCompetencia dados = ContextOf(Req);
    auto connection = TRegisterResource::RequestConnection(Req);
    if (!MayChange(Req, Res, *connection, id, dados.entidade))
        return;
    // Captured by reference, so the DAO's result is still at hand after the transaction. It is
    // tested again although MayChange passed, because the posting may have gone between the check
    // and the write.
    bool changed = false;
    TResourceHandler::InTransaction(*connection, [&] {
        changed = TConCcLancamentosDAO(*connection)
                      .setConciliacao(id, dados.idusuario, ticado, Req.QueryValue("data"));
    });
    if (!changed)
        return TResourceHandler::AnswerError(Res, kNotFound, 200);
    Res.Status(200).Send(TReturnDefault::getReturn(true, "Lançamento alterado a conciliação.", ""));
}

// Follows the same steps as SetConciliacao: MayChange first, then the write, then a test that a
// posting was really changed. The new date comes from the query key "data".
void SetPrevisaoCheque(THorseRequest& Req, THorseResponse& Res) {
    const int id = ParamOrZero(Req, "id");
    TKvDadosCompetencia dados = ContextOf(Req);
    auto connection = TRegisterResource::RequestConnection(Req);
    if (!MayChange(Req, Res, *connection, id, dados.entidade))
        return;
    bool changed = false;
    TResourceHandler::InTransaction(*connection, [&] {
        changed = TConCcLancamentosDAO(*connection)
                      .setPrevisaoCheque(id, dados.idusuario, Req.QueryValue("data"));
    });
    if (!changed)
        return TResourceHandler::AnswerError(Res, kNotFound, 200);
    Res.Status(200).Send(
        TReturnDefault::getReturn(true, "Lançamento alterado a data de previsão.", ""));
}

void DeleteRecord(THorseRequest& Req, THorseResponse& Res) {
    const int id = TResourceHandler::IntParam(Req, "id", "lançamento");
    auto connection = TRegisterResource::RequestConnection(Req);
    // Delete makes its own checks in place of MayChange, because VerificaExclusaolancamento brings
    // the rules for deleting and its refusal is answered as a validation result.
    if (!TRegisterResource::RowEntityAllowed(Req, Res, *connection, {"CON_CC_LANCAMENTOS", "ID"},
                                             id))
        return;
    // A posting that does not exist passes the entity test below, since that test first asks
    // whether it exists. It is then up to VerificaExclusaolancamento, or to the false result of
    // the deletion, to report it.
    TConCcLancamentosDAO dao(*connection);
    // Another entity's posting is none of the request's.
    if (dao.VerificaExisteLancamento(id) && !dao.IsOfEntity(id, ContextOf(Req).entidade))
        return TResourceHandler::AnswerError(Res, kNotFound, 200);
    const TReturnError errors = dao.VerificaExclusaolancamento(id);
    if (!errors.status)
        return TResourceHandler::AnswerValidation(Res, errors);
    bool deleted = false;
    TResourceHandler::InTransaction(*connection, [&] { deleted = dao.DeleteRecordById(id); });
    if (!deleted)
        return TResourceHandler::AnswerError(Res, kNotFound, 200);
    Res.Status(200).Send(TReturnDefault::getReturn(true, "Lançamento excluído.", ""));
}

// POST concclancamentos/conciliacaoBancaria: the protocol of the lot, whose job runs it.
void InsertUpdateConciliacao(THorseRequest& Req, THorseResponse& Res) {
    // The lot is not reconciled in this handler: the client receives the protocol of the launched
    // job. The context read next serves only the log lines.
    const auto protocol = TJobLauncher::Launch(Req, "-conciliacaobancaria");
    TKvDadosCompetencia values = ContextOf(Req);
    // The command line as the child got it; the token is never on it.
    TLibFunctions::PrintLogs(
        Tlogs{"[TCheckParams.conciliacaoBancaria]",
              "-conciliacaobancaria " + protocol->Fid + " -s " + Req.Header("sistema") + " -e " +
                  std::to_string(values.entidade) + " -c " + std::to_string(values.competencia) +
                  " -y " + std::to_string(values.exercicio) + " -u " +
                  std::to_string(values.idusuario)},
        Settings().ShowLogs);
    TLibFunctions::PrintLogs(Tlogs{"[TCheckParams.conciliacaoBancaria]", "chamou a função"},
                             Settings().ShowLogs);
    TResourceHandler::AnswerModel(Req, Res, protocol.get());
}

// The rules of the reconciliation items, every item checked, every refusal kept. An item names
// a stored posting of the request's entity, whose exercise takes postings.
TReturnError validaConciliacao(const TConCcLancamentossDetalhesConciliacao& AModel,
                               const TRequestContent& Req, IConnection& AConnection) {
    // Refusals are collected and not returned at the first one, so the user sees the faults of the
    // whole lot at once.
    TReturnError errors;
    try {
        TKvDadosCompetencia dados = ContextOf(Req);
        TConCcLancamentosDAO dao(AConnection);
        for (const auto& item : AModel.FConCcLancamentosConciliacao) {
            const TConCclancamentosDetalhe& m = *item;
            const bool dated = !TAscii::Trim(m.Fccl_ticagem_data).empty();
            // An unreadable date raises, which leaves the loop and ends in the catch below. A
            // blank one gives 0 and 0, which is why the period checks further down are made only
            // when dated is true.
            const auto [month, year] = MonthYear(m.Fccl_ticagem_data);
            // These tests form a chain, so an item gets at most one refusal from them, and the DAO
            // is asked only about an id above 0. The exercise is judged only once the posting is
            // known to be the entity's.
            if (m.Fid == kNullInt || m.Fid <= 0)
                errors.add(&m, "id", "O campo id está em branco.");
            else if (!dao.IsOfEntity(m.Fid, dados.entidade))
                errors.add(&m, "id", kNotFound);
            else if (const std::string refusal = dao.YearRefusal(m.Fid, 0); !refusal.empty())
                errors.add(&m, "ccl_ticagem_data", refusal);
            // A negative mark counts as not filled in. With 0 the date may stay blank, with 1 it
            // is required.
            if (m.Fccl_cheque_ticado < 0)
                errors.add(&m, "ccl_cheque_ticado", "O campo Conciliado está em branco.");
            if (m.Fccl_cheque_ticado == 1 && !dated)
                errors.add(&m, "ccl_ticagem_data",
                           "Quando o campo Conciliado for marcado a data da compensação não pode "
                           "estar em branco.");
            if (dated) {
                // Year and month are tested separately. With exercise 2024 and month 5 selected,
                // 10/06/2024 is refused for the month only, while 10/06/2023 draws both refusals.
                if (year != dados.exercicio)
                    errors.add(&m, "ccl_ticagem_data",
                               "Você está tentando lançar umo Pagamento com a data fora do "
                               "exercício selecionado. Não é permitido o lançamento de um "
                               "Registro fora do exercício selecionado no momento");
                if (month != dados.competencia)
                    errors.add(&m, "ccl_ticagem_data",
                               std::string("Você está tentando lançar  um Registro  com a data no "
                                           "mês de ") +
                                   MonthName(month) +
                                   ". Não é permitido o lançamento fora do mês selecionado no "
                                   "momento");
            }
        }
        errors.status = errors.errorCount() == 0;
    } catch (const std::exception& e) {
        // Whatever was collected before the exception is dropped, so the caller gets a failed
        // status with this single entry, tied to no item.
        errors.Clear();
        errors.status = false;
        errors.add(nullptr, "undefined", e.what());
    }
    return errors;
}

}  // namespace ConCcLancamentosControllerDetail

// Checks a posting before it is saved and completes it, which is why the model is not const.
// Refusals are gathered field by field; an exception replaces them with one general entry.
TReturnError validaLancamento(TConCcLancamentos& AModel, THorseRequest& Req,
                              IConnection& AConnection) {
    using namespace ConCcLancamentosControllerDetail;
    TReturnError errors;
    TConCcLancamentos& m = AModel;
    try {
        TKvDadosCompetencia dados = ContextOf(Req);
        const auto [month, year] = MonthYear(m.Fccl_data);
        // Only a posting that is not manual needs a document type, because its operation is
        // derived from that type. A manual one keeps the operation it came with.
        if (m.Fccl_lanc_manual == 0) {
            if (m.Fdoc_codigo == kNullInt || m.Fdoc_codigo <= 0) {
                errors.add(&m, "doc_codigo",
                           "O campo Tipo do documento está em branco. Favor preenchê-lo.");
            } else {
                // The explicit filter takes the place of the request's own query, so the lookup is
                // by the document code alone.
                auto types =
                    TConDocumentoDAO(AConnection)
                        .getConDocumento(Req, {{"docCodigo", std::to_string(m.Fdoc_codigo)}});
                // Thrown and not added to the list: without the type the operation cannot be
                // derived, so this becomes the only message returned.
                if (!types || types->Items.empty())
                    throw std::runtime_error("Tipo de documento " + std::to_string(m.Fdoc_codigo) +
                                             " não encontrado.");
                // Overwrites an operation sent in the body: type 1 gives "DB" and another type
                // gives "CD".
                m.Fccl_operacao = types->Items.front()->Fdoc_tipo == 1 ? "DB" : "CD";
            }
        }
        if (TAscii::Trim(m.Fccl_data).empty())
            errors.add(&m, "ccl_data", "O campo Data está em branco. Favor preenchê-lo.");
        // Only the null marker counts as blank. Code 0 passes, being the cash account that belongs
        // to every entity.
        if (m.Fcoc_codigo == kNullInt)
            errors.add(&m, "coc_codigo",
                       "O campo Conta Corrente está em branco. Favor preenchê-lo.");
        if (TAscii::Trim(m.Fccl_historico).empty())
            errors.add(&m, "ccl_historico", "O campo Histórico está em branco.");
        // Only zero is refused; a negative value passes this check.
        if (m.Fccl_valor == 0)
            errors.add(&m, "ccl_valor", "O campo valor está zerado. Favor preenchê-lo.");
        if (year != dados.exercicio)
            errors.add(&m, "ccl_data",
                       "Você está tentando lançar um registro com a data fora do exercício "
                       "selecionado. Não é permitido o lançamento de um registro fora do "
                       "exercício selecionado no momento");
        if (month != dados.competencia)
            errors.add(&m, "ccl_data",
                       std::string("Você está tentando lançar um Regostrp com a data no mês de ") +
                           MonthName(month) +
                           ". Não é permitido o lançamento de um registro fora do mês "
                           "selecionado no momento");
        // A year never opened or closed takes no posting, nor a change of one stored in it.
        if (const std::string refusal = TConCcLancamentosDAO(AConnection)
                                            .YearRefusal(m.Fid, year);
            !refusal.empty())
            errors.add(&m, "ccl_data", refusal);
        // The status turns true only here, after the last rule has run and with no refusal kept.
        errors.status = errors.errorCount() == 0;
    } catch (const std::exception& e) {
        errors.Clear();
        errors.status = false;
        errors.add(nullptr, "undefined", e.what());
    }
    return errors;
}

// Writes a lot of reconciliation items on the caller's connection. Refusals come back in the
// result, while a failure during the writing is thrown after the rollback, so the caller has to
// handle both.
TReturnError TConCcLancamentosController::doSaveConciliacao(
    const TRequestContent& Req, TConCcLancamentossDetalhesConciliacao& AModel,
    IConnection& Aconnection) {
    using namespace ConCcLancamentosControllerDetail;
    TConCcLancamentosDAO dao(Aconnection);
    // An empty lot fails without an entry in the error list, so callers must look at status and
    // not at the number of errors.
    if (AModel.FConCcLancamentosConciliacao.empty()) {
        TReturnError none;
        none.status = false;
        return none;
    }
    TReturnError result = validaConciliacao(AModel, Req, Aconnection);
    // A refused item leaves every posting as it was: the lot is written whole or not at all.
    if (!result.status)
        return result;
    TLibFunctions::PrintLogs(Tlogs{"[TConCcLancamentossDetalhesConciliacao.conciliacao]",
                                   "Iniciando os lançamentos da conciliação"},
                             Settings().ShowLogs);
    // Who ticked them is the user of the request that started the job, whatever the body says.
    TKvDadosCompetencia dados = ContextOf(Req);
    try {
        // The transaction starts only after validation, so a refused lot needs no rollback.
        Aconnection.Starttransaction();
        for (const auto& item : AModel.FConCcLancamentosConciliacao) {
            item->Fusuario = dados.idusuario;
            // The action is always an update: validation has already required that the item's id
            // name a stored posting of the entity.
            dao.AppendEditConciliacao(*item, TTipoAcaoGravar::tpPut);
        }
        // A commit can fail by returning false. Throwing sends that case through the same rollback
        // as a failed write.
        if (!Aconnection.CommitTransaction())
            throw std::runtime_error("Falha ao confirmar a gravação.");
    } catch (const std::exception& e) {
        // The failure may come when no transaction is open, for instance from the start itself,
        // and then there is nothing to roll back.
        if (Aconnection.InTransaction())
            Aconnection.RollBackTransaction();
        // Passes on the original exception, so the caller learns why the lot was not written.
        throw;
    }
    return result;
}

void TConCcLancamentosController::Registry() {
    using namespace ConCcLancamentosControllerDetail;
    using TRegisterResource::GuardedRoute;
    const std::string p = kPrefix;
    // Ties the paths under the prefix to their table, its exercise column and the not-found text.
    // The two POST paths that carry an id are listed in Also, so a new route that names a posting
    // in its path should be considered for this list too.
    TRowWalls::Declare({.Prefix = p,
                        .Table = "CON_CC_LANCAMENTOS",
                        .ExerciseColumn = "EXE_ANO",
                        .NotFound = kNotFound,
                        .Also = {"conciliacao/:id/:cclTicado", "previsaocheque/:id"}});
    // POST and PUT on the root share one handler, tag and failure text, because InsertUpdate tells
    // a new posting from a stored one by its id.
    const std::vector<TRegisterRoute> routes = {
        GuardedRoute(TRouteMethod::Get, p + "/", Tag("doList"),
                     "Falha ao requisitar os Livros Financeiros.", List),
        GuardedRoute(TRouteMethod::Get, p + "/verificaContaLancamento", Tag("verificaConta"),
                     "Falha ao requisitar os Livros Financeiros.", VerificaConta),
        GuardedRoute(TRouteMethod::Post, p + "/", Tag("doInsertUpdate"), kSaveFailure,
                     InsertUpdate),
        GuardedRoute(TRouteMethod::Post, p + "/conciliacao/:id/:cclTicado",
                     Tag("doSetConciliacao"), "Falha ao realizar a conciliação.", SetConciliacao),
        GuardedRoute(TRouteMethod::Post, p + "/previsaocheque/:id", Tag("doSetPrevisaoCheque"),
                     "Falha ao realizar a data de previsão.", SetPrevisaoCheque),
        GuardedRoute(TRouteMethod::Post, p + "/conciliacaoBancaria",
                     Tag("doInsertUpdateConciliacao"),
                     "Falha ao iniciar a conciliação bancária.", InsertUpdateConciliacao),
        GuardedRoute(TRouteMethod::Put, p + "/", Tag("doInsertUpdate"), kSaveFailure,
                     InsertUpdate),
        GuardedRoute(TRouteMethod::Delete, p + "/:id", Tag("doDeleteRecord"),
                     "Falha ao excluir o lançamento financeiro.", DeleteRecord)};
    TRegisterResource::AddRoutes(routes);
}
