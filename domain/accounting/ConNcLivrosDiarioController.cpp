/*
 * Answers the HTTP requests for journal entries and their account lines by passing each one to the
 * entry DAO and to the line DAOs of the letters C, P and O. Registry ties the handlers to their
 * paths, and every handler works on the connection it obtains for its request. A save binds the
 * body into one detail object, replaces its entity and exercise, has the exercise checked, and
 * then writes the entry before its lines, because the lines copy the entry's number. A delete runs
 * the same exercise check and clears the three line tables along with the entry.
 */
#include "domain/accounting/ConNcLivrosDiarioController.hpp"

#include <memory>
#include <string>
#include <vector>

#include "domain/accounting/ConNclivrosDiario.hpp"
#include "domain/accounting/ConNclivrosDiarioCtasDAO.hpp"
#include "domain/accounting/ConNclivrosDiarioDAO.hpp"
#include "framework/LibRtti.hpp"
#include "framework/OpenedExercise.hpp"
#include "framework/ReturnDefault.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace ConNcLivrosDiarioControllerDetail {

constexpr const char* kRoot = "api/v1/torvane/contabil/";
constexpr const char* kListFailure = "Falha ao requisitar o livro da contabilização";
constexpr const char* kDetailFailure = "Falha ao requisitar o livro detalhado";
constexpr const char* kSaveFailure = "Não foi possível salvar o livro da contabilização";
// The delete's failure text is the one the front-end has always shown for it.
constexpr const char* kDeleteFailure = "Falha ao excluir o empenho.";
constexpr const char* kNotLocated = "Livro não localizado.";
constexpr const char* kDeleted = "Livro excluído.";
constexpr const char* kNotFound = "Livro não encontrado.";

// For "doList" this gives "[TConNcLivrosDiarioController.doList]", the label a route is registered
// with.
std::string Tag(const char* AMethod) {
    return std::string("[TConNcLivrosDiarioController.") + AMethod + "]";
}

void List(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    TConNclivrosDiarioDAO dao(*connection);
    auto list = dao.getConNclivrosDiario(Req);
    TResourceHandler::AnswerModel(Req, Res, list.get());
}

// The lines of book Letter that AFilter selects into ALines.
template <char Letter>
void ReadLines(THorseRequest& Req, const TQueryDict& AFilter, IConnection& AConnection,
               std::vector<std::shared_ptr<TConNclivrosDiarioCtasSaldo<Letter>>>& ALines) {
    TConNclivrosDiarioCtasSaldoDAO<Letter> dao(AConnection);
    // Moving Items hands the line objects over without copying them. A null list leaves ALines as
    // it was, which for a new detail means empty.
    if (auto list = dao.getConNclivrosDiarioCtasSaldo(Req, AFilter))
        ALines = std::move(list->Items);
}

void ListDetalhe(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    TConNclivrosDiarioDAO dao(*connection);
    // Only the first entry the query selects is shown in detail; further matches are dropped.
    auto list = dao.getConNclivrosDiario(Req);
    if (!list || list->Items.empty() || !list->Items.front())
        throw std::runtime_error(kNotLocated);
    auto detail = std::make_shared<TConNcLivrosDiarioDetalhe>();
    // The cast assigns the base part alone: the entry's own fields are copied and the three line
    // arrays stay empty for the reads below.
    static_cast<TConNclivrosDiario&>(*detail) = *list->Items.front();
    // The lines are those of this entry alone, whatever else the query asked.
    const TQueryDict entry = {{"idNclivro", std::to_string(detail->Fid_nclivro)},
                              {"entCodigo", std::to_string(detail->Fent_codigo)},
                              {"exeAno", std::to_string(detail->Fexe_ano)}};
    // The line DAO reads without paging only because this route's path contains "/detalhe". If the
    // route were renamed, the paging headers would apply to the lines again.
    ReadLines<'C'>(Req, entry, *connection, detail->FConNclivrosDiarioCtasSaldoC);
    ReadLines<'P'>(Req, entry, *connection, detail->FConNclivrosDiarioCtasSaldoP);
    ReadLines<'O'>(Req, entry, *connection, detail->FConNclivrosDiarioCtasSaldoO);
    TResourceHandler::AnswerModel(Req, Res, detail.get());
}

// The lines of array AMember of the body; elements that are not objects or are empty are left
// out.
template <char Letter>
void BindLines(const TJson& ABody, const char* AMember,
               std::vector<std::shared_ptr<TConNclivrosDiarioCtasSaldo<Letter>>>& ALines) {
    // A missing member, or one that is not an array, binds no lines and raises no error, so a body
    // may carry just some of the three arrays.
    const auto it = ABody.find(AMember);
    if (it == ABody.end() || !it->is_array())
        return;
    // An array such as [{"debito": 10}, {}, 7] binds one line.
    for (const TJson& item : *it)
        if (item.is_object() && !item.empty())
            ALines.push_back(JsonToModel<TConNclivrosDiarioCtasSaldo<Letter>>(item));
}

// Runs after the entry is saved, since every line takes its key from ADetail, which must hold its
// final number by then. Keys the body gave a line are overwritten.
template <char Letter>
void WriteLines(THorseRequest& Req, IConnection& AConnection,
                const TConNcLivrosDiarioDetalhe& ADetail,
                std::vector<std::shared_ptr<TConNclivrosDiarioCtasSaldo<Letter>>>& ALines) {
    TConNclivrosDiarioCtasSaldoDAO<Letter> dao(AConnection);
    for (auto& line : ALines) {
        line->Fid_nclivro = ADetail.Fid_nclivro;
        line->Fexe_ano = ADetail.Fexe_ano;
        line->Fent_codigo = ADetail.Fent_codigo;
        // tpPost leaves the choice to the line: the DAO keeps a positive Fid_nclivroconta and
        // numbers the line otherwise. With tpPut a new line would get no number of its own.
        dao.AppendEditRecord(*line, TTipoAcaoGravar::tpPost, Req);
    }
}

void InsertUpdate(THorseRequest& Req, THorseResponse& Res) {
    const TJson* body = TResourceHandler::BodyObject(Req);
    if (body == nullptr)
        return TResourceHandler::AnswerFailureText(Res, kSaveFailure);
    auto detail = JsonToModel<TConNcLivrosDiarioDetalhe>(*body);
    if (!detail)
        return TResourceHandler::AnswerFailureText(Res, kSaveFailure);
    BindLines<'C'>(*body, "conNclivrosDiarioCtasSaldoC", detail->FConNclivrosDiarioCtasSaldoC);
    BindLines<'P'>(*body, "conNclivrosDiarioCtasSaldoP", detail->FConNclivrosDiarioCtasSaldoP);
    BindLines<'O'>(*body, "conNclivrosDiarioCtasSaldoO", detail->FConNclivrosDiarioCtasSaldoO);
    // The entry and its lines are filed under the request's entity and exercise, never under
    // those a body names.
    TKvDadosCompetencia dados = ContextOf(Req);
    detail->Fent_codigo = dados.entidade;
    detail->Fexe_ano = dados.exercicio;
    // The number decides, not the HTTP verb: a PUT without idNclivro, or with 0, is saved as a new
    // entry, and a POST with idNclivro 12 as an edit.
    const TTipoAcaoGravar action = detail->Fid_nclivro == kNullInt || detail->Fid_nclivro <= 0
                                       ? TTipoAcaoGravar::tpPost
                                       : TTipoAcaoGravar::tpPut;
    auto connection = TRegisterResource::RequestConnection(Req);
    // The journal of an exercise that takes no posting stays as it is.
    TOpenedExercise::RequireOpenForPostings(*connection, dados.exercicio);
    // The transaction also bounds the new line numbers, which are held until it ends.
    TResourceHandler::InTransaction(*connection, [&] {
        TConNclivrosDiarioDAO dao(*connection);
        dao.AppendEditRecord(*detail, action, Req);
        WriteLines<'C'>(Req, *connection, *detail, detail->FConNclivrosDiarioCtasSaldoC);
        WriteLines<'P'>(Req, *connection, *detail, detail->FConNclivrosDiarioCtasSaldoP);
        WriteLines<'O'>(Req, *connection, *detail, detail->FConNclivrosDiarioCtasSaldoO);
    });
    // The writes put the returned line numbers into these same objects, so the answer shows them.
    TResourceHandler::AnswerModel(Req, Res, detail.get());
}

void DeleteRecord(THorseRequest& Req, THorseResponse& Res) {
    const int id = TResourceHandler::IntParam(Req, "idNclivro", "livro");
    auto connection = TRegisterResource::RequestConnection(Req);
    // Only the request's exercise's entries go, and only while it takes postings.
    TOpenedExercise::RequireOpenForPostings(*connection, ContextOf(Req).exercicio);
    bool deleted = false;
    // The lines go even when the entry itself is missing; both in one transaction.
    TResourceHandler::InTransaction(*connection, [&] {
        // The line DAOs take the entry's number here, not a line's, and remove all lines of that
        // entry in their table.
        TConNclivrosDiarioCtasSaldoCDAO(*connection).DeleteRecordById(Req, id);
        TConNclivrosDiarioCtasSaldoPDAO(*connection).DeleteRecordById(Req, id);
        TConNclivrosDiarioCtasSaldoODAO(*connection).DeleteRecordById(Req, id);
        deleted = TConNclivrosDiarioDAO(*connection).DeleteRecordById(Req, id);
    });
    // A missing entry is answered with 200 as well, so a client has to read the body to tell the
    // two outcomes apart.
    if (!deleted)
        return TResourceHandler::AnswerError(Res, kNotFound, 200);
    Res.Status(200).Send(TReturnDefault::getReturn(true, kDeleted, ""));
}

}  // namespace ConNcLivrosDiarioControllerDetail

void TConNcLivrosDiarioController::Registry() {
    using namespace ConNcLivrosDiarioControllerDetail;
    using TRegisterResource::AddRoute;
    using TRegisterResource::GuardedRoute;
    // The delete path ends in ":idNclivro", the parameter name that DeleteRecord reads; the two
    // must change together.
    const std::string root = std::string(kRoot) + "contabilizacao/";
    const std::vector<TRegisterRoute> routes = {
        GuardedRoute(TRouteMethod::Get, root, Tag("doList"), kListFailure, List),
        GuardedRoute(TRouteMethod::Get, root + "detalhe/", Tag("doListDetalhe"), kDetailFailure,
                     ListDetalhe),
        GuardedRoute(TRouteMethod::Post, root, Tag("doInsertUpdate"), kSaveFailure, InsertUpdate),
        GuardedRoute(TRouteMethod::Put, root, Tag("doInsertUpdate"), kSaveFailure, InsertUpdate),
        GuardedRoute(TRouteMethod::Delete, root + ":idNclivro", Tag("doDeleteRecord"),
                     kDeleteFailure, DeleteRecord)};
    TRegisterResource::AddRoutes(routes);
}
