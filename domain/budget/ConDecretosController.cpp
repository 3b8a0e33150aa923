/*
 * Answers the HTTP routes of the decrees by turning path and query values into DAO calls and the
 * results into JSON. Registry, at the end, binds each path to its handler; the lookup handlers
 * check their parameters, take the request's connection and answer one small object. The save is
 * the long path: the body becomes a decree with its lines, turns on the reduced appropriations are
 * taken, a transaction opens, the rules are checked, and then decree, lines and book posting are
 * written in that order. Handlers refuse bad input by throwing, and GuardedRoute carries the
 * failure text of each route.
 */
#include "domain/budget/ConDecretosController.hpp"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "domain/budget/BookCalls.hpp"
#include "domain/budget/ConDecretosDocumentos.hpp"
#include "domain/budget/ConDecretosLote.hpp"
#include "domain/budget/TboDespesaDAO.hpp"
#include "domain/entities/ConConfiguracoesDAO.hpp"
#include "domain/registers/Con_convenioDAO.hpp"
#include "framework/Ascii.hpp"
#include "framework/BalanceLock.hpp"
#include "framework/FirebirdLiterals.hpp"
#include "framework/JsonMarshal.hpp"
#include "framework/StrictNumber.hpp"
#include "server/core/EntityAccessMiddleware.hpp"
#include "server/core/RowWalls.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/RequestContent.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/HorseRequest.hpp"

namespace ConDecretosControllerDetail {

// Kept without a leading slash, the form in which the register spec and the row wall receive it;
// Path adds the slash for the routes listed one by one.
const std::string kPrefix = "api/v1/torvane/contabil/condecretos";
const std::string kTag = "TConDecretosController";
const std::string kSaveFailure = "Não foi possível salvar o Decretos";

using TRegisterResource::TagOf;

// Path("detalhe/") gives "/api/v1/torvane/contabil/condecretos/detalhe/", and Path("") gives the
// prefix with a closing slash, the address of POST and PUT.
std::string Path(const std::string& ARoute) {
    return "/" + kPrefix + "/" + ARoute;
}

using TResourceHandler::AnswerJsonAsModel;

// The default 0 lets one test refuse an absent value, text that is no number, zero and negatives
// alike, so callers can rely on a result of at least 1.
int Required(THorseRequest& Req, const std::string& AName) {
    const int value = TStrictNumber::ToIntDef(TAscii::Trim(Req.Param(AName)), 0);
    if (value < 1)
        throw std::invalid_argument("O query params " + AName + " é obrigatório");
    return value;
}

// Only presence is checked here. The text goes on as sent, and the DAO converts it with PtBrDate
// when it binds it.
std::string RequiredDate(THorseRequest& Req) {
    const std::string date = TAscii::Trim(Req.QueryValue("decData"));
    if (date.empty())
        throw std::invalid_argument("O query params decData é obrigatório");
    return date;
}

// Builds the full decree in steps: the first row of the list query, the agreement's objective,
// then both sets of lines read by the decree's own number.
void doListDetalhe(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    auto list = TConDecretosDAO(*connection).getConDecretos(Req);
    if (!list || list->Items.empty())
        throw std::runtime_error("Decreto não localizado.");
    auto decree = std::make_shared<TCondecretosDetalhe>();
    // Assigns only the TConDecretos part of the new object; its two line vectors stay empty until
    // they are read below.
    static_cast<TConDecretos&>(*decree) = *list->Items.front();
    // Values below 1 become 0, so the agreement lookup and the answer both carry a plain 0 for a
    // decree without an agreement.
    if (decree->Fconv_numero < 1)
        decree->Fconv_numero = 0;
    if (decree->Fconv_ano < 1)
        decree->Fconv_ano = 0;
    if (auto agreements =
            TConConvenioDAO(*connection)
                .getConConvenioDAO(Req, {{"convNumero", std::to_string(decree->Fconv_numero)},
                                         {"convAno", std::to_string(decree->Fconv_ano)}});
        agreements && !agreements->Items.empty())
        decree->Fconv_objetivo = agreements->Items.front()->Fconv_objetivo;
    // DEC_NDECRETO alone does not identify a decree across exercises; the line queries add the
    // exercise and the entity themselves.
    const TQueryDict lines = {{"decNdecreto", std::to_string(decree->Fdec_ndecreto)}};
    if (auto sup = TConDecretoSupDAO(*connection).getConDecretoSup(Req, lines))
        decree->FConDecretoSup = sup->Items;
    // Reductions are stored under the reducing entity, so that entity replaces the request's one
    // in this read. When it is 0 or less, the DAO falls back to the request's entity.
    if (auto red =
            TConDecretoRedDAO(*connection).getConDecretoRed(Req, lines, decree->Fent_codigo2))
        decree->FConDecretoRed = red->Items;
    TResourceHandler::AnswerModel(Req, Res, decree.get());
}

void doListSaldoDisponivel(THorseRequest& Req, THorseResponse& Res) {
    // Both parameters are checked before a connection is taken, so a malformed request costs none.
    const int lei = Required(Req, "leiNlei");
    const int tipo = Required(Req, "leiTipoDecreto");
    auto connection = TRegisterResource::RequestConnection(Req);
    AnswerJsonAsModel(Req, Res,
               {{"saldodisponivel",
                 TConDecretosDAO(*connection).verificaSaldoDisponivelLei(Req, lei, tipo)}});
}

// Answers in "decreto" the DEC_NDECRETO of a decree with the same official number, law and date
// but another type, or 0 when there is none.
void doListDecretoRepetido(THorseRequest& Req, THorseResponse& Res) {
    const int ndecreto2 = Required(Req, "ndecreto2");
    const int tipo = Required(Req, "decTipo");
    const int lei = Required(Req, "decNlei");
    const std::string date = RequiredDate(Req);
    auto connection = TRegisterResource::RequestConnection(Req);
    AnswerJsonAsModel(Req, Res,
               {{"decreto", TConDecretosDAO(*connection)
                                .verificaNumeroDecreto(Req, tipo, ndecreto2, lei, date)}});
}

// With decree 15 of law 200 stored for 10/03, asking for 15, law 200 and 12/03 finds 15 and
// answers status false; asking for 10/03 itself finds 0 and answers "Ok".
void doListDecreto(THorseRequest& Req, THorseResponse& Res) {
    const int ndecreto2 = Required(Req, "ndecreto2");
    const int lei = Required(Req, "decNlei");
    const std::string date = RequiredDate(Req);
    auto connection = TRegisterResource::RequestConnection(Req);
    const int found =
        TConDecretosDAO(*connection).verificaDecretoOutraLei(Req, ndecreto2, lei, date);
    AnswerJsonAsModel(Req, Res,
               {{"decreto", found},
                {"status", found == 0},
                {"mensagem", found == 0 ? "Ok"
                                        : "Este número de decreto já se encontra cadastrado "
                                          "para esta lei em outra data."}});
}

// The value found is the number of the other law, which the message then names: decree 15 stored
// under law 180 and asked for law 200 gives lei 180 and status false.
void doListLeiDecreto(THorseRequest& Req, THorseResponse& Res) {
    const int ndecreto2 = Required(Req, "ndecreto2");
    const int lei = Required(Req, "decNlei");
    auto connection = TRegisterResource::RequestConnection(Req);
    const int found = TConDecretosDAO(*connection).verificaLeiDecreto(Req, ndecreto2, lei);
    AnswerJsonAsModel(Req, Res,
               {{"lei", found},
                {"status", found == 0},
                {"mensagem", found == 0 ? std::string("Ok")
                                        : "Este decreto já está vinculado a Lei n.º" +
                                              std::to_string(found)}});
}

void doListSaldoEstimativa(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    const TKvDadosCompetencia dados = ContextOf(Req);
    const auto settings = TConConfiguracoesDAO(*connection).getconfiguracao(Req);
    // A setting left null counts as 0, as a missing settings row does.
    const int setting = settings && settings->Fdecreto_excesso_fonte != kNullInt
                           ? settings->Fdecreto_excesso_fonte
                           : 0;
    std::string fonte = TAscii::Trim(Req.Param("fonte"));
    std::string fonteStn = TAscii::Trim(Req.Param("fonteStn"));
    if (fonte.empty())
        throw std::invalid_argument("O query params fonte é obrigatório.");
    // The second source key depends on the exercise: 2022 demands it, later years take the first
    // key in its place, and earlier years leave it empty, since the DAO does not compare it before
    // 2022.
    if (fonteStn.empty()) {
        if (dados.exercicio == 2022)
            throw std::invalid_argument("O query params fonteStn é obrigatório.");
        if (dados.exercicio > 2022)
            fonteStn = fonte;
    }
    // Setting 1 compares sources by their first four characters, so "1500.0000012" becomes "1500".
    // A shorter key stays whole, because substr stops at the end of the text. This must come after
    // the defaulting above, so that a copied key is cut too.
    if (setting == 1) {
        fonte = fonte.substr(0, 4);
        if (!fonteStn.empty())
            fonteStn = fonteStn.substr(0, 4);
    }
    const std::string date = TAscii::Trim(Req.QueryValue("decData"));
    if (date.empty())
        throw std::invalid_argument("É necessário informar no query a decdata.");
    AnswerJsonAsModel(Req, Res,
               {{"saldoEstimativa", TConDecretosDAO(*connection)
                                        .verificaSaldoEstimativa(dados.exercicio, dados.entidade,
                                                                 date, fonte, fonteStn, setting)}});
}

// An appropriation that fails a rule is an ordinary answer with status false and a message; only
// missing parameters throw. Types 3, 10 and 11 meet neither branch below, so for them it is enough
// that the appropriation exists.
void doListDotacaoOrcamento(THorseRequest& Req, THorseResponse& Res) {
    const int code = Required(Req, "desCodreduzido");
    const int tipo = Required(Req, "decTipo");
    auto connection = TRegisterResource::RequestConnection(Req);
    TConDecretosDAO dao(*connection);
    bool status = true;
    std::string message = "Ok";
    // The whole query string stays in the filter, but the path's code is written over any
    // desCodreduzido it holds.
    TQueryDict filter = RequestQuery(Req);
    filter["desCodreduzido"] = std::to_string(code);
    auto list = TTboDespesaDAO(*connection).getTboDespesa(Req, filter);
    if (!list || list->Items.empty()) {
        status = false;
        message = "Despesa não encontrada.";
    } else {
        const TTboDespesa& d = *list->Items.front();
        // The sum is brought to two decimals because it is compared with exactly 0 below; a
        // leftover of floating-point addition smaller than a cent would otherwise count as budget.
        const double total = TLibFunctions::TotalSemArredondar(
            d.Fdes_valor_fixa + d.Fdesp_valor_suplementado + d.Fdesp_valor_creditoespecial +
                d.Fdesp_valor_creditoextra,
            2);
        // The second check runs its query only when the total is 0; a false first check decides on
        // its own.
        if (tipo == 1 || tipo == 4 || tipo == 8 || tipo == 9) {
            if (!dao.verificaDotacaoOrcamento(Req, code) ||
                (total == 0 && !dao.verificaDotacaoCreditoEspecial(Req, code))) {
                status = false;
                message = "Quando a dotação não for prevista no orçamento a mesma deve ser "
                          "suplementada através de um Crédito Especial.";
            }
        } else if (tipo == 2 || tipo == 5 || tipo == 6 || tipo == 7) {
            if (!dao.verificaDotacaoOrcamentoSuplementar(Req, code) ||
                (total == 0 && !dao.verificaDotacaoCreditoSuplementar(Req, code))) {
                status = false;
                message = "Quando a dotação for prevista no orçamento a mesma deve ser "
                          "suplementada através de um Crédito Suplementar.";
            }
        }
    }
    AnswerJsonAsModel(Req, Res,
               {{"desCodreduzido", std::to_string(code)}, {"status", status}, {"Mensagem", message}});
}

// The decree's values copied into each of its lines; the lines the body no longer holds go.
void SaveLines(TCondecretosDetalhe& ADecree, IConnection& AConnection, THorseRequest& Req) {
    // The same default that the decree's own save applies, so reduction lines always get a real
    // entity to be stored under.
    if (ADecree.Fent_codigo2 < 1)
        ADecree.Fent_codigo2 = ADecree.Fent_codigo;
    // One generic lambda serves both line types because their members share names. The entity is a
    // parameter since supplements belong to the decree's entity and reductions to the reducing
    // one. The decree must already be stored: its id and number exist only after that.
    const auto copy = [&](auto& ALine, int AEntity) {
        ALine.Fid_decreto = ADecree.Fid;
        ALine.Fdec_ndecreto = ADecree.Fdec_ndecreto;
        ALine.Fexe_ano = ADecree.Fexe_ano;
        ALine.Fmes_mes = ADecree.Fmes_mes;
        ALine.Fsup_dia = ADecree.Fdec_dia;
        ALine.Fsup_data = ADecree.Fdec_data;
        ALine.Ftipo_decreto = ADecree.Fdec_tipo;
        ALine.Flvr_razao_orc = ADecree.Flvr_razao_orc;
        ALine.Fent_codigo = AEntity;
    };
    std::vector<int> kept;
    TConDecretoSupDAO supplements(AConnection);
    for (const auto& line : ADecree.FConDecretoSup) {
        copy(*line, ADecree.Fent_codigo);
        // The DAO ignores the action passed here and decides between update and insert by looking
        // for the stored line.
        supplements.AppendEditRecord(*line, TResourceHandler::ActionFor(line->Fid), Req);
        // Collected after the save, when a new line has received its id. Taken earlier, the id
        // would be missing from the list and the delete below would remove the line just written.
        kept.push_back(line->Fid);
    }
    supplements.DeleteOtherLines(ADecree.Fid, kept);
    // The two tables have ids of their own, so a supplement's id left in the list could keep a
    // dropped reduction that has the same id.
    kept.clear();
    TConDecretoRedDAO reductions(AConnection);
    for (const auto& line : ADecree.FConDecretoRed) {
        copy(*line, ADecree.Fent_codigo2);
        reductions.AppendEditRecord(*line, TResourceHandler::ActionFor(line->Fid), Req);
        kept.push_back(line->Fid);
    }
    reductions.DeleteOtherLines(ADecree.Fid, kept);
}

// Serves POST and PUT alike: the action follows the id in the body, not the HTTP verb.
void doInsertUpdate(THorseRequest& Req, THorseResponse& Res) {
    const TKvDadosCompetencia dados = ContextOf(Req);
    TRequestContent snapshot(&Req);
    const TJson* body = TResourceHandler::BodyObject(Req);
    if (body == nullptr)
        return TResourceHandler::AnswerFailureText(Res, kSaveFailure);
    // Runs before any connection or lock is taken, so a value that does not convert ends the
    // request with nothing to undo.
    auto decree = TCondecretosDetalhe::FromJson(*body);
    // The decree is written under the body's entity: one the user may act on.
    if (decree->Fent_codigo != 0 && !TEntityAccess::RequireEntity(Req, Res, decree->Fent_codigo))
        return;
    auto connection = TRegisterResource::RequestConnection(Req);
    TConDecretosDAO dao(*connection);
    const TTipoAcaoGravar action = TResourceHandler::ActionFor(decree->Fid);
    if (action == TTipoAcaoGravar::tpPut) {
        // Only a decree of the request's exercise and entity is updated, the one of the id.
        const auto stored = dao.getById(decree->Fid);
        // A decree of another exercise or entity gets the same answer as one that does not exist.
        if (!stored || stored->Fexe_ano != dados.exercicio || stored->Fent_codigo != dados.entidade)
            throw std::runtime_error("Decreto não localizado.");
    }
    // A decree's reductions spend what their appropriations have free: the save takes each
    // one's turn and holds it, as a commitment does, before its checks, so a commitment and a
    // reduction of one appropriation never both spend the same amount.
    std::vector<std::pair<int, int>> reduced;  // (reduced code, entity), in key order
    for (const auto& line : decree->FConDecretoRed) {
        if (line->Fsup_codred < 1)
            continue;
        // Each code is taken under the request's entity and, when given, under the reducing one:
        // code 120 with entities 1 and 5 gives (120, 1) and (120, 5). If both entities are the
        // same, the pair appears twice and is dropped below.
        reduced.emplace_back(line->Fsup_codred, dados.entidade);
        if (decree->Fent_codigo2 > 0)
            reduced.emplace_back(line->Fsup_codred, decree->Fent_codigo2);
    }
    // Sorting makes every save take its turns in the same order; otherwise one save holding 120
    // and waiting for 130 could block another doing the reverse. It also puts equal pairs side by
    // side, which std::unique needs.
    std::sort(reduced.begin(), reduced.end());
    reduced.erase(std::unique(reduced.begin(), reduced.end()), reduced.end());
    // The key is code, exercise, entity. Turn and hold must build it the same way to refer to the
    // same appropriation, hence the one lambda.
    const auto keyOf = [&](const std::pair<int, int>& AReduced) {
        return std::vector<TFieldValue>{TFieldValue(AReduced.first), TFieldValue(dados.exercicio),
                                        TFieldValue(AReduced.second)};
    };
    // The turns are taken before the transaction opens, so none stays open while this save queues.
    // They are released when the vector is cleared or destroyed, which covers every early return
    // and throw.
    std::vector<std::unique_ptr<TBalanceLock::TTurn>> turns;
    for (const auto& appropriation : reduced)
        turns.push_back(
            std::make_unique<TBalanceLock::TTurn>(TBalanceOwners::Appropriation, keyOf(appropriation)));
    if (!connection->Starttransaction())
        throw std::runtime_error("Falha ao iniciar a gravação.");
    for (const auto& appropriation : reduced) {
        TBalanceLock::Hold(*connection, TBalanceOwners::Appropriation, keyOf(appropriation));
        // Entity and code are passed in the reverse order of the pair.
        KeepCommittedDays(*connection, dados.exercicio, appropriation.second, appropriation.first);
    }
    // Runs inside the transaction and after the holds, so the balances it checks are those the
    // save will spend. It also completes the model, so what is written below includes the values
    // it filled in.
    const TReturnError errors =
        TConDecretosController::validaDecreto(*decree, dao, *connection, action, Req);
    if (!errors.status) {
        // Ends the transaction before answering; nothing has been written to the decree or its
        // lines at this point.
        connection->RollBackTransaction();
        return TResourceHandler::AnswerValidation(Res, errors);
    }
    std::string request;
    // The order is fixed: saving the decree gives the id and number that the lines copy, and the
    // posting looks the document up by that number. The posting uses this same connection, so it
    // sees the rows not yet committed.
    TResourceHandler::InOpenTransaction(*connection, [&] {
        dao.AppendEditRecord(*decree, action, Req);
        SaveLines(*decree, *connection, Req);
        request = TBookCalls::GerarLivrosBalanco({
            .Data = decree->Fdec_data,
            .Tabela = 7,
            .Documento = {.Chaves = {{TBookColumn::DecNdecreto, decree->Fdec_ndecreto}}},
            .EntidadeRequisicao = dados.entidade,
            .Exercicio = dados.exercicio,
            .Usuario = dados.idusuario,
            .NomeUsuario = dados.user,
            .Livros = decree->Fnclvr_lcto > 0 ? std::to_string(decree->Fnclvr_lcto) : std::string(),
            .Requisicao = snapshot,
            .Conexao = connection.get(),
        });
    });
    // Released only once the write has ended; letting go earlier would admit another save while
    // this one's reductions were still pending.
    turns.clear();
    TJson answer = decree->Marshal();
    // The posting may give back no text, and blank text is not JSON to parse.
    if (!TAscii::Trim(request).empty())
        answer["processoContabilizacao"] = TJsonText::Parse(request);
    AnswerJsonAsModel(Req, Res, std::move(answer));
}

}  // namespace ConDecretosControllerDetail

// Declares the row wall, registers the list and the routes, then lets the batch and document
// modules add theirs.
void TConDecretosController::Registry() {
    using namespace ConDecretosControllerDetail;
    using TRegisterResource::GuardedRoute;
    using TRegisterResource::ListRoute;
    // The delete handler captures a copy of these texts, because it runs long after this function
    // has returned.
    const TRegisterTexts deleteTexts{.DeleteFailure = "Falha ao excluir o Decreto.",
                                     .Deleted = "Decreto excluído.",
                                     .NotFound = "Decreto não encontrado.",
                                     .CodeName = "decreto"};
    const std::string lawBalance = "Falha ao requisitar o valor disponivel na lei ";
    const std::string sameLaw =
        "Falha ao requisitar se existe um decreto cadastrado para lei no período informado ";
    // Uses the delete's not-found text, so a decree outside the wall and a decree that is gone
    // read the same to the caller.
    TRowWalls::Declare({.Prefix = kPrefix,
                        .Table = "CON_DECRETOS",
                        .ExerciseColumn = "EXE_ANO",
                        .NotFound = deleteTexts.NotFound});
    TRegisterResource::Register(TRegisterSpec<TConDecretos, TConDecretosDAO>{
        .Prefix = kPrefix,
        .Tag = kTag,
        .Texts = {.ListFailure = "Falha ao requisitar o Decretos"},
        .List = [](TConDecretosDAO& ADAO, THorseRequest& Req) { return ADAO.getConDecretos(Req); },
        .Routes = {
            GuardedRoute(TRouteMethod::Get, Path("detalhe/"), TagOf(kTag, "doListDetalhe"),
                         "Falha ao requisitar o Decretos detalhado", &doListDetalhe),
            ListRoute(Path("lote/"), TagOf(kTag, "doListLote"),
                      "Falha ao requisitar a lista de Decretos para alteração em lote",
                      [](IConnection& AConnection, THorseRequest& Req) {
                          return TConDecretosDAO(AConnection).getConDecretosLotes(Req);
                      }),
            GuardedRoute(TRouteMethod::Get, Path("saldodisponivel/:leiNlei/:leiTipoDecreto"),
                         TagOf(kTag, "doListSaldoDisponivel"), lawBalance, &doListSaldoDisponivel),
            GuardedRoute(TRouteMethod::Get, Path("decretoRepetido/:decNlei/:decTipo/:ndecreto2"),
                         TagOf(kTag, "doListDecretoRepetido"), sameLaw, &doListDecretoRepetido),
            GuardedRoute(TRouteMethod::Get, Path("decretoperiodo/:decNlei/:ndecreto2"),
                         TagOf(kTag, "doListDecreto"),
                         "Falha ao requisitar se existe um decreto cadastrado para lei em outro "
                         "período ",
                         &doListDecreto),
            GuardedRoute(TRouteMethod::Get, Path("saldoestimativa/:fonte/:fonteStn"),
                         TagOf(kTag, "doListSaldoEstimativa"), lawBalance, &doListSaldoEstimativa),
            GuardedRoute(TRouteMethod::Get, Path("dotacaoorcamento/:decTipo/:desCodreduzido"),
                         TagOf(kTag, "doListDotacaoOrcamento"),
                         "Falha ao requisitar a dotação do orçamento, ", &doListDotacaoOrcamento),
            GuardedRoute(TRouteMethod::Get, Path("decretoLei/:ndecreto2/:decNlei"),
                         TagOf(kTag, "doListLeiDecreto"), sameLaw, &doListLeiDecreto),
            GuardedRoute(TRouteMethod::Post, Path(""), TagOf(kTag, "doInsertUpdate"), kSaveFailure,
                         &doInsertUpdate),
            GuardedRoute(TRouteMethod::Put, Path(""), TagOf(kTag, "doInsertUpdate"), kSaveFailure,
                         &doInsertUpdate),
            GuardedRoute(TRouteMethod::Delete, Path(":id"), TagOf(kTag, "doDeleteRecord"),
                         deleteTexts.DeleteFailure,
                         [deleteTexts](THorseRequest& Req, THorseResponse& Res) {
                             auto connection = TRegisterResource::RequestConnection(Req);
                             TConDecretosDAO dao(*connection);
                             // The first callback gathers the reasons against the delete, the
                             // second does it.
                             TRegisterResource::DeleteRecord(
                                 Req, Res, *connection, deleteTexts,
                                 [&](int AId) { return dao.VerificaExclusaoDecretos(Req, AId); },
                                 [&](int AId) {
                                     // The lines go first because they refer to the decree by
                                     // ID_DECRETO. Their results are ignored: false only means
                                     // that the decree had no such lines. The decree's own delete
                                     // decides the outcome.
                                     TConDecretoSupDAO(*connection).DeleteRecordByIdDecretos(AId);
                                     TConDecretoRedDAO(*connection).DeleteRecordByIdDecretos(AId);
                                     return dao.DeleteRecordById(AId);
                                 });
                         })}});
    // The publication data, documents and print have modules of their own.
    TConDecretosLote::Registry();
    TConDecretosDocumentos::Registry();
}
