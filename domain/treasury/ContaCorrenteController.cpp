/*
 * Answers the web routes of bank accounts, their funding sources and their yearly PCASP
 * classifications. Registry ties each path to a handler, and a handler opens the request's
 * connection, asks for access to the entities involved, validates, writes and then answers with a
 * model or with the list of errors. The order matters: the access checks write their refusal into
 * the response themselves, so a handler must return at once when one fails, and the multi-step
 * writes start only after validation passed. validaContaCorrente guards the save and
 * validaEncerramento guards the closing. The cash account shares the save handler but follows
 * other rules, chosen by the text "contaCaixa" in the path.
 */
#include "domain/treasury/ContaCorrenteController.hpp"

#include <climits>
#include <stdexcept>
#include <string>
#include <vector>

#include "domain/creditors/CreditorValues.hpp"
#include "domain/registers/PcaspAccountCheck.hpp"
#include "domain/treasury/BankAccountRules.hpp"
#include "domain/treasury/ConContaCorrenteAjustesDAO.hpp"
#include "domain/treasury/ConContaCorrenteFonteDAO.hpp"
#include "domain/treasury/PensionCalls.hpp"
#include "framework/Ascii.hpp"
#include "framework/DateTime.hpp"
#include "framework/OpenedExercise.hpp"
#include "framework/ReturnDefault.hpp"
#include "framework/StrictNumber.hpp"
#include "server/core/EntityAccessMiddleware.hpp"
#include "server/core/RowWalls.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace ContaCorrenteControllerDetail {

// Ends in a slash and is joined directly to route paths that begin without one.
constexpr const char* kRoot = "api/v1/torvane/contabil/";
// The save, closing and reactivation texts serve twice: as the failure text of their route and as
// the answer when the body holds no usable record.
constexpr const char* kSaveFailure = "Não foi possível salvar a conta corrente";
constexpr const char* kCloseFailure = "Não foi possível encerrar a conta corrente";
constexpr const char* kReactivateFailure = "Não foi possível reativar a conta corrente";
constexpr const char* kFonteFailure = "Falha ao requisitar a fonte de recurso da conta corrente";
constexpr const char* kSaldoDisponivelFailure =
    "Falha ao requisitar o valor disponivel para a conta corrente. ";
// One text for several cases: no such account, an account of another entity, one that is not of
// the managing unit, or a closing that changed no row.
constexpr const char* kNotOwned =
    "Conta corrente não encontrada ou não pertence à unidade gestora.";

// Tag("doList") gives "[TContaCorrenteController.doList]".
std::string Tag(const char* AMethod) {
    return std::string("[TContaCorrenteController.") + AMethod + "]";
}

// A parameter the path does not carry gives an empty text instead of an error; the callers decide
// whether that means a default or a refusal.
std::string Param(const THorseRequest& Req, const char* AName) {
    const auto it = Req.Params.find(AName);
    return it == Req.Params.end() ? std::string() : it->second;
}

// Returns null when the body is not an object, so each caller must test the result before using
// it.
std::shared_ptr<TConContaCorrenteDetalhe> BodyRecord(THorseRequest& Req) {
    const TJson* body = TResourceHandler::BodyObject(Req);
    if (body == nullptr)
        return nullptr;
    return TConContaCorrenteDetalhe::FromJson(*body);
}

using TResourceHandler::AnswerJson;

// Serves the plain, cash account and closing lists alike; the whole request goes to the DAO. A
// missing list is passed on as a null pointer.
void List(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    TConContaCorrenteDAO dao(*connection);
    auto list = dao.getContaCorrente(Req, ContextOf(Req).entidade);
    TResourceHandler::AnswerModel(Req, Res, list.get());
}

// Takes the first account of the ordinary list and hangs its sources, investments and PCASP
// adjustments on it. The sources and adjustments are read with the same request as the account,
// while the investments are asked for by the code of the account found.
void ListDetalhe(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    TConContaCorrenteDAO dao(*connection);
    auto list = dao.getContaCorrente(Req, ContextOf(Req).entidade);
    // Unlike the plain list, a detail without an account is a failure, and it is raised before any
    // child is read.
    if (!list || list->Items.empty())
        throw std::runtime_error("Conta Corrente não localizado.");
    // The list holds the plain record. Writing it to JSON and reading it back as the detail type
    // carries the shared fields over without copying them one by one.
    auto detail = TConContaCorrenteDetalhe::FromJson(list->Items.front()->Marshal());
    if (!detail)
        throw std::runtime_error("Conta Corrente não localizada");
    // A null result means no sources and leaves the detail's list as it is; the adjustments below
    // are treated in the same way.
    if (auto fontes = TConContaCorrenteFonteDAO(*connection).getContaCorrenteFonte(Req))
        detail->Ffontes = std::move(fontes->Items);
    detail->Finvestimentos = TPensionCalls::InvestimentosConta(
        Req, {{"cocCodigo", std::to_string(detail->Fcoc_codigo)}}, *connection);
    if (auto ajustes = TConContaCorrenteAjustesDAO(*connection).getContaCorrenteAjustes(Req))
        detail->Fajustes = std::move(ajustes->Items);
    TResourceHandler::AnswerModel(Req, Res, detail.get());
}

void ListContaFonte(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    auto list = TConContaCorrenteFonteDAO(*connection).getContaCorrenteFonte(Req);
    TResourceHandler::AnswerModel(Req, Res, list.get());
}

void ListContaFonteGeral(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    auto list = TConContaCorrenteFonteDAO(*connection).getContaCorrenteFonteGeral(Req);
    TResourceHandler::AnswerModel(Req, Res, list.get());
}

void ListContaFonteInvestimento(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    auto list = TConContaCorrenteFonteDAO(*connection).getContaCorrenteFonteInvestimento(Req);
    TResourceHandler::AnswerModel(Req, Res, list.get());
}

void ListContaFonteInvestMovimento(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    // Account and type come from the path and are handed on as text, with no number check here.
    auto list = TConContaCorrenteFonteDAO(*connection)
                    .getContaCorrenteFonteInvMovimentacao(Req, Param(Req, "cocCodigo"),
                                                          Param(Req, "tipo"));
    TResourceHandler::AnswerModel(Req, Res, list.get());
}

void ListContaAjuste(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    auto list = TConContaCorrenteAjustesDAO(*connection).getContaCorrenteAjustes(Req);
    TResourceHandler::AnswerModel(Req, Res, list.get());
}

// The entity stored for account ACode; 0 when there is no such account.
int StoredEntity(IConnection& AConnection, int ACode) {
    // A null entity gives 0 as well. Both callers treat only codes above 0 as an entity to ask
    // access for.
    auto found = AConnection.GetDataSet(
        "SELECT ENT_CODIGO FROM CON_CONTA_CORRENTE WHERE COC_CODIGO = :COC", false);
    found->addParameter("COC", ACode).open();
    if (found->DataSet().IsEmpty())
        return 0;
    found->DataSet().First();
    const TFieldValue entity = found->DataSet().ValueByName("ENT_CODIGO");
    return entity.IsNull() ? 0 : static_cast<int>(entity.AsInteger());
}

// True when the user may act on the entity of every source and adjustment of the body (the
// cash account's too: its children are each entity's own); otherwise answers the refusal.
bool ChildEntitiesAllowed(THorseRequest& Req, THorseResponse& Res,
                          const TConContaCorrenteDetalhe& AConta) {
    // Codes of 0 or below and kNullInt mean that the child names no entity, so nothing is asked
    // for them. RequireEntity receives the response and answers a refusal itself.
    const auto allowed = [&](int AEntity) {
        return AEntity <= 0 || AEntity == kNullInt || TEntityAccess::RequireEntity(Req, Res, AEntity);
    };
    // Stops at the first refusal, so no more than one is written to the response; the caller must
    // then return without answering again.
    for (const auto& fonte : AConta.Ffontes)
        if (!allowed(fonte->Fent_codigo))
            return false;
    for (const auto& ajuste : AConta.Fajustes)
        if (!allowed(ajuste->Fent_codigo))
            return false;
    return true;
}

// True when the user may act on every entity code of AList (its runs of digits, as in
// ",1,2,"); otherwise answers the refusal of the first one it may not.
bool ListedEntitiesAllowed(THorseRequest& Req, THorseResponse& Res, const std::string& AList) {
    std::string digits;
    // Runs one step past the end so that a last run of digits is closed as well. For "1,22" the
    // comma closes 1 and the extra step closes 22; without it 22 would never be checked.
    for (size_t i = 0; i <= AList.size(); ++i) {
        if (i < AList.size() && AList[i] >= '0' && AList[i] <= '9') {
            digits += AList[i];
            continue;
        }
        const auto entity = TStrictNumber::ToInt64(digits);
        digits.clear();
        // A separator with no number before it, such as the leading comma of ",1,2,", is passed
        // over.
        if (!entity)
            continue;
        // Limits the code before the cast, which could otherwise turn a large number into another
        // entity's code: 4294967297 would typically become 1. INT_MAX is checked in its place.
        const int code = *entity > INT_MAX ? INT_MAX : static_cast<int>(*entity);
        if (!TEntityAccess::RequireEntity(Req, Res, code))
            return false;
    }
    return true;
}

// The account's own PCASP account (in the request's exercise) and each adjustment's (in its
// exercise) must be analytic bank accounts the entity may use.
void PcaspRules(TReturnError& AErrors, const TConContaCorrenteDetalhe& m, IConnection& AConnection,
                const TKvDadosCompetencia& ADados) {
    // A body without an entity above 0 is judged by the request's entity. The adjustments below
    // use this same entity, whatever entity they name themselves.
    const int entity = m.Fent_codigo > 0 ? m.Fent_codigo : ADados.entidade;
    // PcaspRefusal answers with the text of the refusal; an empty text means the account is
    // accepted.
    const std::string own =
        TBankAccountRules::PcaspRefusal(AConnection, m.Fpcasp_codigo, ADados.exercicio, entity);
    if (!own.empty())
        AErrors.add(&m, "pcasp_codigo", own);
    for (const auto& ajuste : m.Fajustes) {
        if (!ajuste)
            continue;
        // An adjustment without an exercise of its own is checked in the request's exercise. Its
        // refusal is tied to that adjustment rather than to the account, so the entry points to
        // the right row.
        const std::string refusal = TBankAccountRules::PcaspRefusal(
            AConnection, ajuste->Fpcasp_codigo,
            ajuste->Fexe_ano > 0 ? ajuste->Fexe_ano : ADados.exercicio, entity);
        if (!refusal.empty())
            AErrors.add(ajuste.get(), "pcasp_codigo", refusal);
    }
    // Counts every entry in the list, including those validaContaCorrente left there. This
    // function must therefore run after it, and it cannot turn an earlier refusal into an
    // acceptance.
    AErrors.status = AErrors.errorCount() == 0;
}

void InsertUpdate(THorseRequest& Req, THorseResponse& Res) {
    // The path alone tells the cash account from the others. It changes how insert and update are
    // told apart and skips the entity and PCASP checks made for ordinary accounts.
    const bool caixa = Req.Path().find("contaCaixa") != std::string::npos;
    auto record = BodyRecord(Req);
    if (!record)
        return TResourceHandler::AnswerFailureText(Res, kSaveFailure);
    auto connection = TRegisterResource::RequestConnection(Req);
    TConContaCorrenteDAO dao(*connection);
    TConContaCorrenteDetalhe& m = *record;
    // The cash account is the one with code 0. Its stored entity and start date overwrite the
    // body's before the access checks, the validation and the save see them; when none is stored,
    // the body's values remain.
    if (caixa) {
        // The stored cash account keeps its entity and start of control.
        auto stored = dao.getContaCorrente(Req, {{"cocCodigo", "0"}}, ContextOf(Req).entidade);
        if (stored && !stored->Items.empty()) {
            m.Fent_codigo = stored->Items.front()->Fent_codigo;
            m.Fcoc_inicio_controle = stored->Items.front()->Fcoc_inicio_controle;
        }
    }
    // The code decides between insert and update, not the HTTP verb. Code 0 is a real key for the
    // cash account, so there it means an update, while for an ordinary account 0 means a new one.
    // An absent code inserts in both cases.
    const bool absent = m.Fcoc_codigo == kNullInt;
    const TTipoAcaoGravar action =
        caixa ? (absent || m.Fcoc_codigo < 0 ? TTipoAcaoGravar::tpPost : TTipoAcaoGravar::tpPut)
              : (absent || m.Fcoc_codigo < 1 ? TTipoAcaoGravar::tpPost : TTipoAcaoGravar::tpPut);
    if (!caixa) {
        // An account is written only under an entity the user may act on, and an update only
        // over an account of such an entity.
        if (m.Fent_codigo > 0 && !TEntityAccess::RequireEntity(Req, Res, m.Fent_codigo))
            return;
        if (action == TTipoAcaoGravar::tpPut) {
            // Two permissions may be needed: when account 8 is stored under entity 3 and the body
            // puts it under entity 5, the user is asked for 5 above and for 3 here.
            const int stored = StoredEntity(*connection, m.Fcoc_codigo);
            if (stored > 0 && !TEntityAccess::RequireEntity(Req, Res, stored))
                return;
        }
    }
    if (!ChildEntitiesAllowed(Req, Res, m))
        return;
    const TKvDadosCompetencia dados = ContextOf(Req);
    // All broken rules are gathered first, so the answer can show the field errors and the PCASP
    // refusals together.
    TReturnError errors = validaContaCorrente(m, dao, caixa, action);
    if (!caixa)
        PcaspRules(errors, m, *connection, dados);
    // Last way out before the database is changed.
    if (!errors.status)
        return TResourceHandler::AnswerValidation(Res, errors);
    // Every write of the save belongs to this one transaction: the reposting of changed
    // classifications, the account, its sources and its adjustments.
    TResourceHandler::InTransaction(*connection, [&] {
        TConContaCorrenteAjustesDAO ajustes(*connection);
        // Must come before the adjustments are written further down. It compares the stored PCASP
        // code with the one in the body, and after that write both would be equal and no change
        // would be seen.
        if (action == TTipoAcaoGravar::tpPut)
            for (const auto& ajuste : m.Fajustes) {
                // Only the classification of the request's own exercise can start a reposting;
                // those of other years are just saved.
                if (ajuste->Fexe_ano != dados.exercicio)
                    continue;
                std::string storedCode;
                auto stored = ajustes.getContaCorrenteAjustes(
                    Req, {{"cocCodigo", std::to_string(ajuste->Fcoc_codigo)},
                          {"exeAno", std::to_string(ajuste->Fexe_ano)}});
                if (stored && !stored->Items.empty())
                    storedCode = TAscii::Trim(stored->Items.front()->Fpcasp_codigo);
                // Both in the chart's form, as the adjustment is stored.
                storedCode = TPcaspAccountCheck::ChartCode(storedCode);
                const std::string newCode = TPcaspAccountCheck::ChartCode(ajuste->Fpcasp_codigo);
                // Nothing is reposted when no code was stored yet or when the code is unchanged.
                // Only a real change, say from one chart account to another, reaches the three
                // calls below, which all take the new code.
                if (storedCode.empty() || storedCode == newCode)
                    continue;
                dao.setNotaLancamento(ajuste->Fcoc_codigo, ajuste->Fexe_ano, ajuste->Fent_codigo,
                                      newCode);
                dao.insere_Registros_contabilizar_conta(ajuste->Fcoc_codigo, ajuste->Fexe_ano,
                                                        ajuste->Fent_codigo, newCode);
                dao.removelivroscontabilizacao(ajuste->Fcoc_codigo, ajuste->Fexe_ano,
                                               ajuste->Fent_codigo, newCode);
            }
        // Goes before the children, because each of them copies m.Fcoc_codigo afterwards and a new
        // account does not bring a usable code in its body.
        dao.AppendEditRecord(m, action, Req, caixa);
        TConContaCorrenteFonteDAO fontes(*connection);
        for (const auto& fonte : m.Ffontes) {
            // Replaces the account code sent with the source, so a source cannot be stored under a
            // different account than the one being saved. The adjustments are treated alike.
            fonte->Fcoc_codigo = m.Fcoc_codigo;
            // The children are written with the account's own action: a new account inserts them,
            // a changed account sends them as updates.
            fontes.AppendEditRecord(*fonte, action);
        }
        for (const auto& ajuste : m.Fajustes) {
            ajuste->Fcoc_codigo = m.Fcoc_codigo;
            ajustes.AppendEditRecord(*ajuste, action);
        }
        // Runs after the loops, when the body's sources have been written under the account's
        // final code.
        fontes.DeleteRecordByFonteConta(m.Fcoc_codigo);
    });
    // Answers with the record the DAOs worked on, including the account code that was set on its
    // children.
    TResourceHandler::AnswerModel(Req, Res, record.get());
}

void DeleteRecord(THorseRequest& Req, THorseResponse& Res) {
    // Access is asked for the stored entity, since a delete has no body to name one. Then the
    // DAO's own check must accept the delete, and only after that does the transaction start.
    const int id = TResourceHandler::IntParam(Req, "id", "conta corrente");
    auto connection = TRegisterResource::RequestConnection(Req);
    const int stored = StoredEntity(*connection, id);
    if (stored > 0 && !TEntityAccess::RequireEntity(Req, Res, stored))
        return;
    TConContaCorrenteDAO dao(*connection);
    const TReturnError errors = dao.VerificaExlusaoConta(id);
    if (!errors.status)
        return TResourceHandler::AnswerValidation(Res, errors);
    bool deleted = false;
    TResourceHandler::InTransaction(*connection, [&] {
        // Sources and adjustments refer to the account by its code, so they are removed before the
        // account row itself.
        TConContaCorrenteFonteDAO(*connection).DeleteRecordByConta(id);
        TConContaCorrenteAjustesDAO(*connection).DeleteRecordByConta(id);
        deleted = dao.DeleteRecord(id);
    });
    // An account that does not exist is answered as an error message with HTTP status 200, not as
    // a 404.
    if (!deleted)
        return TResourceHandler::AnswerError(Res, "Conta corrente não encontrada.", 200);
    Res.Status(200).Send(TReturnDefault::getReturn(true, "Conta corrente excluída.", ""));
}

// The child row of ATable with that ID, of an account of the request's entity.
template <typename TDelete>
void DeleteChild(THorseRequest& Req, THorseResponse& Res, const char* ATable,
                 const char* ADeleted, const char* ANotFound, TDelete ADelete) {
    // ATable is joined into the SQL text, so it must stay a fixed name given by the code and never
    // come from the request. Only the ID is bound as a parameter.
    const int id = TResourceHandler::IntParam(Req, "id", "registro");
    auto connection = TRegisterResource::RequestConnection(Req);
    auto found = connection->GetDataSet(
        std::string("SELECT ENT_CODIGO FROM ") + ATable + " WHERE ID = :ID", false);
    found->addParameter("ID", id).open();
    // A missing row is not answered here: ADelete then removes nothing and returns false, which
    // leads to the not-found text below. The same connection serves the check and the delete.
    if (!found->DataSet().IsEmpty()) {
        found->DataSet().First();
        const TFieldValue entity = found->DataSet().ValueByName("ENT_CODIGO");
        if (!entity.IsNull() &&
            !TEntityAccess::RequireEntity(Req, Res, static_cast<int>(entity.AsInteger())))
            return;
    }
    if (!ADelete(*connection, id))
        return TResourceHandler::AnswerError(Res, ANotFound, 200);
    Res.Status(200).Send(TReturnDefault::getReturn(true, ADeleted, ""));
}

// Supplies the table, the two texts and the delete call; lookup and access check are
// DeleteChild's.
void DeleteFonte(THorseRequest& Req, THorseResponse& Res) {
    DeleteChild(Req, Res, "CON_CONTA_CORRENTE_FONTE", "Fonte de recurso da conta corrente excluída.",
                "Fonte de recurso da conta corrente não encontrada.",
                [](IConnection& C, int AId) { return TConContaCorrenteFonteDAO(C).DeleteRecord(AId); });
}

void DeleteAjuste(THorseRequest& Req, THorseResponse& Res) {
    DeleteChild(Req, Res, "CON_CONTA_CORRENTE_AJUSTES",
                "Classificação PCASP da conta corrente excluída.",
                "Classificação PCASP da conta corrente não encontrada.",
                [](IConnection& C, int AId) {
                    // An adjustment belongs to its exercise, which must take changes.
                    TOpenedExercise::RequireOpenForRow(
                        C, {.Table = "CON_CONTA_CORRENTE_AJUSTES", .KeyColumn = "ID"}, AId);
                    return TConContaCorrenteAjustesDAO(C).DeleteRecord(AId);
                });
}

// The stored account ACode of the request's entity that belongs to the managing unit; raises
// when there is none.
std::shared_ptr<TConContaCorrente> OwnedAccount(THorseRequest& Req, IConnection& AConnection,
                                                int ACode) {
    // Entity and ownership are conditions of the query, so an account that exists elsewhere looks
    // the same as one that does not exist. Only three columns are selected, so the returned record
    // should be read for those alone.
    auto found = AConnection.GetDataSet(
        "SELECT COC_CODIGO, ENT_CODIGO, PNL_CODREDUZIDO FROM CON_CONTA_CORRENTE"
        " WHERE COC_CODIGO = :COC AND ENT_CODIGO = :ENT AND CONTA_UNIDADEGESTORA = 'S'",
        false);
    found->addParameter("COC", ACode == kNullInt ? 0 : ACode)
        .addParameter("ENT", ContextOf(Req).entidade)
        .open();
    // The code is tested together with the result: a code below 1 raises even if a row was found,
    // which keeps the cash account, code 0, from being closed or reactivated through here.
    if (ACode < 1 || ACode == kNullInt || found->DataSet().IsEmpty())
        throw std::runtime_error(kNotOwned);
    found->DataSet().First();
    auto account = std::make_shared<TConContaCorrente>();
    TDAOFunctions::FillRecord(*account, found->DataSet());
    return account;
}

void SetEncerramento(THorseRequest& Req, THorseResponse& Res) {
    auto record = BodyRecord(Req);
    if (!record)
        return TResourceHandler::AnswerFailureText(Res, kCloseFailure);
    auto connection = TRegisterResource::RequestConnection(Req);
    TConContaCorrenteDAO dao(*connection);
    // Entity and reduced code are taken from the stored account, so the movement and balance
    // checks look at the real account whatever the body says. A missing code is not refused here;
    // it goes on to validaEncerramento, which reports it as a field error.
    if (record->Fcoc_codigo > 0 && record->Fcoc_codigo != kNullInt) {
        auto stored = OwnedAccount(Req, *connection, record->Fcoc_codigo);
        record->Fent_codigo = stored->Fent_codigo;
        record->Fpnl_codreduzido = stored->Fpnl_codreduzido;
    }
    const TReturnError errors = validaEncerramento(*record, Req, *connection);
    if (!errors.status)
        return TResourceHandler::AnswerValidation(Res, errors);
    TResourceHandler::InTransaction(*connection, [&] {
        // false means that no account was closed. Raising inside the transaction makes that a
        // failure instead of an answer that shows the account as closed.
        if (!dao.setEncerramentoConta(*record, Req))
            throw std::runtime_error(kNotOwned);
    });
    TResourceHandler::AnswerModel(Req, Res, record.get());
}

void SetReativarconta(THorseRequest& Req, THorseResponse& Res) {
    auto record = BodyRecord(Req);
    if (!record)
        return TResourceHandler::AnswerFailureText(Res, kReactivateFailure);
    auto connection = TRegisterResource::RequestConnection(Req);
    TConContaCorrenteDAO dao(*connection);
    // OwnedAccount raises for a missing or foreign account, so unlike the closing there is no
    // separate list of errors here.
    record->Fent_codigo = OwnedAccount(Req, *connection, record->Fcoc_codigo)->Fent_codigo;
    // Reactivation is the closing call with an empty date, so whatever date the body sent has to
    // be cleared first.
    record->Fcoc_dtencerramento.clear();
    TResourceHandler::InTransaction(*connection, [&] {
        if (!dao.setEncerramentoConta(*record, Req))
            throw std::runtime_error(kNotOwned);
    });
    TResourceHandler::AnswerModel(Req, Res, record.get());
}

int ParamInt(THorseRequest& Req, const char* AName, int ADefault) {
    // An absent value and one that is no integer both give the default. QueryInt further down is
    // stricter and raises on the second.
    const auto value = TStrictNumber::ToInt64(TAscii::Trim(Param(Req, AName)));
    return value ? static_cast<int>(*value) : ADefault;
}

void ListContaSaldoContabil(THorseRequest& Req, THorseResponse& Res) {
    // The default -1 lets the checks below tell a missing bound from 0, which is a valid account
    // code.
    const int coc1 = ParamInt(Req, "coc1", -1);
    const int coc2 = ParamInt(Req, "coc2", -1);
    const int banco = ParamInt(Req, "banco", 0);
    const int zerado = ParamInt(Req, "valorZerado", 0);
    const int consolidado = ParamInt(Req, "consolidado", 0);
    std::string entidades = TAscii::Trim(Param(Req, "Entidades"));
    // Without a list in the path the balance covers the request's own entity. The access check
    // runs on the list either way, before a connection is opened.
    if (entidades.empty())
        entidades = std::to_string(ContextOf(Req).entidade);
    if (!ListedEntitiesAllowed(Req, Res, entidades))
        return;
    // Puts a comma on both sides of every code, so "1,12" becomes ",1,12," and a search for ",1,"
    // cannot hit 12.
    entidades = "," + entidades + ",";
    // The date comes from the query string, while the other values come from the path. It is
    // required, although its form is not checked here.
    const std::string data = TAscii::Trim(Req.QueryValue("data"));
    if (coc1 < 0)
        throw std::invalid_argument("O parâmetro coc1 deve ser informado.");
    if (coc2 < 0)
        throw std::invalid_argument("O parâmetro coc2 deve ser informado.");
    if (data.empty())
        throw std::invalid_argument("O parâmetro query data deve ser informado.");
    auto connection = TRegisterResource::RequestConnection(Req);
    // "data" is the balance's date, not a filter of the list.
    TQueryDict filter = RequestQuery(Req);
    filter.erase("data");
    auto list =
        TConContaCorrenteDAO(*connection)
            .getsaldoContabil(Req, filter, banco, coc1, coc2, data, consolidado, zerado, entidades);
    TResourceHandler::AnswerModel(Req, Res, list.get());
}

void ListSaldoDisponivel(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    const double saldo = TConContaCorrenteFonteDAO(*connection).getSaldoFinal(Req);
    AnswerJson(Req, Res, TJson{{"saldoFinal", saldo}});
}

// The query's integer AName: ADefault when absent; a text that is no integer fails.
int QueryInt(THorseRequest& Req, const char* AName, std::optional<int> ADefault) {
    // std::nullopt as the default marks the parameter as required. A parameter that is present but
    // wrong, such as fonte=abc, fails even when there is a default, so a typing error does not
    // silently turn into 0.
    if (Req.Query.find(AName) == Req.Query.end()) {
        if (!ADefault)
            throw std::invalid_argument(std::string("O Query Params ") + AName + " é obrigatório");
        return *ADefault;
    }
    const auto value = TStrictNumber::ToInt64(TAscii::Trim(Req.QueryValue(AName)));
    if (!value)
        throw std::invalid_argument(std::string("Valor inválido para ") + AName + ": '" +
                                    Req.QueryValue(AName) + "'");
    return static_cast<int>(*value);
}

void ListSaldoCC(THorseRequest& Req, THorseResponse& Res) {
    // Source, breakdown and account are required; use code and entity fall back to 0.
    const int iduso = QueryInt(Req, "iduso", 0);
    const int fonte = QueryInt(Req, "fonte", std::nullopt);
    const int desdobramento = QueryInt(Req, "desdobramento", std::nullopt);
    const int conta = QueryInt(Req, "cocCodigo", std::nullopt);
    const int entidade = QueryInt(Req, "entCodigo", 0);
    // An entity of 0 means that none was named, so there is nothing to ask access for; an entity
    // above 0 must be allowed before the balance is read.
    if (entidade > 0 && !TEntityAccess::RequireEntity(Req, Res, entidade))
        return;
    // An absent date reaches the DAO as the text "0", not as an empty text, and so does an absent
    // livro.
    const std::string data =
        Req.Query.find("data") == Req.Query.end() ? "0" : Req.QueryValue("data");
    const std::string livro =
        Req.Query.find("livro") == Req.Query.end() ? "0" : Req.QueryValue("livro");
    auto connection = TRegisterResource::RequestConnection(Req);
    const double saldo = TConContaCorrenteFonteDAO(*connection)
                             .getSaldoCc(Req, iduso, fonte, desdobramento, conta, entidade, data,
                                         livro);
    AnswerJson(Req, Res, TJson{{"saldoFinal", saldo}});
}

void ListSaldoContaInvestimento(THorseRequest& Req, THorseResponse& Res) {
    // Only the account code is checked as a number; the investment's number and year are passed on
    // as the path gives them.
    const auto code = TStrictNumber::ToInt64(TAscii::Trim(Param(Req, "cocCodigo")));
    if (!code)
        throw std::invalid_argument("O Query Params cocCodigo é obrigatório");
    auto connection = TRegisterResource::RequestConnection(Req);
    const double saldo = TConContaCorrenteFonteDAO(*connection)
                             .getSaldoContaInvestimento(Req, static_cast<int>(*code),
                                                        Param(Req, "invsNuminvestimento"),
                                                        Param(Req, "invsano"));
    AnswerJson(Req, Res, TJson{{"saldoFinal", saldo}});
}

void ListVerificaFinanceiro(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    // The DAO's answer is a text and is sent as it is under existeLancamento, not turned into a
    // JSON boolean.
    const std::string existe = TConContaCorrenteFonteDAO(*connection).getLancamentoFinanceiro(Req);
    AnswerJson(Req, Res, TJson{{"existeLancamento", existe}});
}

}  // namespace ContaCorrenteControllerDetail

// Collects every broken rule of an account's own fields instead of stopping at the first, so the
// user sees them together. The PCASP code is only checked for being filled in; whether it can be
// used is decided by PcaspRules.
TReturnError validaContaCorrente(const TConContaCorrente& AConta, TConContaCorrenteDAO& ADAO,
                                 bool AContaCaixa, TTipoAcaoGravar) {
    TReturnError errors = TReturnError::New();
    // The cash account skips all field rules and gets the result just as New() made it.
    if (AContaCaixa)
        return errors;
    const TConContaCorrente& m = AConta;
    // A text of spaces counts as not filled in.
    const auto blank = [](const std::string& AText) { return TAscii::Trim(AText).empty(); };
    try {
        // "S" marks an account of the managing unit. Only such accounts must give a PCASP code,
        // opening date, type of application and nature of the resource, and only they are tested
        // for a second default account.
        const bool gestora = TAscii::Trim(m.Fconta_unidadegestora) == "S";
        if (blank(m.Fcoc_descricao))
            errors.add(&m, "coc_descricao", "O campo Descrição está em branco. Favor preenchê-lo.");
        // Only kNullInt counts as missing, so a bank code of 0 passes.
        if (m.Fban_codigo == kNullInt)
            errors.add(&m, "ban_codigo", "O campo Banco está em branco. Favor preenchê-lo.");
        if (blank(m.Fcoc_agencia))
            errors.add(&m, "coc_agencia", "O campo Agência está em branco. Favor preenchê-lo.");
        if (blank(m.Fconta_unidadegestora))
            errors.add(&m, "conta_unidadegestora",
                       "O campo Conta Pertence a Unid. Gestora está em branco. Favor preenchê-lo.");
        if (blank(m.Fcoc_conta))
            errors.add(&m, "coc_conta", "O campo Conta-Corrente está em branco. Favor preenchê-lo.");
        if (gestora) {
            if (blank(m.Fpcasp_codigo))
                errors.add(&m, "pcasp_codigo",
                           "O Campo Classificação PCASP necessita de um valor. Por Favor verifique.");
            if (blank(m.Fcoc_data_abertura))
                errors.add(&m, "coc_data_abertura",
                           "O campo Data de abertura está em branco. Favor preenchê-lo.");
            if (blank(m.Ftipo_aplicacao))
                errors.add(&m, "tipo_aplicacao",
                           "O campo Tipo da Aplicação está em branco. Favor preenchê-lo.");
            if (blank(m.Fnatureza_recurso))
                errors.add(&m, "natureza_recurso",
                           "O campo Natureza do Recurso está em branco. Favor preenchê-lo.");
            // The database is asked only when the account wants to be the default and names an
            // entity. Its own code goes along with the entity, or 0 for an account that has no
            // code yet.
            if (m.Fcoc_padrao == 1 && m.Fent_codigo != 0 && m.Fent_codigo != kNullInt &&
                ADAO.VericaExisteContaPadrao(m.Fcoc_codigo == kNullInt ? 0 : m.Fcoc_codigo,
                                             m.Fent_codigo))
                errors.add(&m, "coc_codigo",
                           "Já existe uma conta padrão para a entidade. Não é possível ter duas "
                           "contas padrão na mesma entidade.");
        }
        if (blank(m.Fcoc_inicio_controle))
            errors.add(&m, "coc_inicio_controle",
                       "O campo Início de Controle está em branco. Favor preenchê-lo.");
        if (blank(m.Fcoc_tipoconta))
            errors.add(&m, "coc_tipoconta", "O campo Tipo da Conta está em branco. Favor preenchê-lo.");
        errors.status = errors.errorCount() == 0;
    } catch (const std::exception& e) {
        // A failure, for instance in the default account query, is added to the entries already
        // found; validaEncerramento discards them instead.
        errors.status = false;
        errors.add(nullptr, "undefined", e.what());
    }
    return errors;
}

// An account can be closed only with a reason and a date inside the request's month and exercise,
// and with no later movement, no open manual posting and no balance. The checks need the entity
// and the reduced code in AConta, which SetEncerramento fills from the stored account.
TReturnError validaEncerramento(const TConContaCorrente& AConta, THorseRequest& Req,
                                IConnection& AConnection) {
    TReturnError errors = TReturnError::New();
    const TConContaCorrente& m = AConta;
    try {
        TKvDadosCompetencia dados = ContextOf(Req);
        const std::string date = TAscii::Trim(m.Fcoc_dtencerramento);
        int month = 0;
        int year = 0;
        if (!date.empty()) {
            // A date that cannot be read raises and goes straight to the catch, so the checks
            // below never work with a wrong month or year.
            const auto parsed = TryStrToDate(date);
            if (!parsed)
                throw std::invalid_argument("'" + date + "' não é uma data válida");
            const TDateTime::TParts parts = parsed->Decode();
            month = parts.Month;
            year = parts.Year;
        }
        if (m.Fcoc_codigo < 1)
            errors.add(&m, "coc_codigo", "Informe o código da conta corrente para encerrar.");
        if (date.empty())
            errors.add(&m, "coc_dtencerramento",
                       "O campo data de encerramento está em branco. Favor preenchê-lo.");
        if (TAscii::Trim(m.Fcoc_motivoencerramento).empty())
            errors.add(&m, "coc_motivoencerramento",
                       "O campo motivo do encerramento está em branco. Favor preenchê-lo.");
        // For the period 5/2024 the date 31/05/2024 passes and 01/06/2024 is refused. With a blank
        // date month is still 0, so this entry joins the one for the blank field; the range test
        // then keeps MonthName from being called with 0.
        if (month != dados.competencia)
            errors.add(&m, "coc_dtencerramento",
                       std::string("Você está tentando encerrar uma conta corrente com a data no "
                                   "mês de ") +
                           (month >= 1 && month <= 12 ? MonthName(month) : "") +
                           ". Não é permitido encerrar uma conta corrente  fora do mês "
                           "selecionado no momento");
        if (year != dados.exercicio)
            errors.add(&m, "coc_dtencerramento",
                       "Você está tentando  encerrar uma conta corrente  com a data fora do "
                       "exercício selecionado. Não é permitido  encerrar uma conta corrente  "
                       "fora do exercício selecionado no momento");
        // An absent entity or code is bound as 0 in the queries below, so kNullInt never reaches
        // the database as if it were a key.
        const int entity = m.Fent_codigo == kNullInt ? 0 : m.Fent_codigo;
        const int code = m.Fcoc_codigo == kNullInt ? 0 : m.Fcoc_codigo;
        if (!date.empty()) {
            // Looks for movement strictly after the closing date, so a posting on that same day
            // does not prevent it. The descending order with FIRST 1 picks the latest date, which
            // is the one shown: with postings on 10/05 and 20/05, closing on 15/05 names 20/05.
            auto after = AConnection.GetDataSet(
                "SELECT FIRST 1 CC.CCL_DATA FROM CON_CC_LANCAMENTOS CC WHERE CC.ENT_CODIGO = :ENT"
                " AND CC.COC_CODIGO = :COC AND CC.CCL_DATA > :DATA ORDER BY CC.CCL_DATA DESC",
                false);
            after->addParameter("ENT", entity)
                .addParameter("COC", code)
                .addParameter("DATA", TCreditorValues::PtBrDate(date))
                .open();
            if (!after->DataSet().IsEmpty()) {
                after->DataSet().First();
                errors.add(&m, "coc_dtencerramento",
                           "A data de encerrameto não pode ser menor que a última data em que "
                           "conta teve movimento.\rÚltima data: " +
                               FormatDateTime("dd/mm/yyyy", after->DataSet()
                                                                .ValueByName("CCL_DATA")
                                                                .AsDateTime()));
            }
        }
        // Finds the most recent manual posting that has not been ticked as reconciled. It is
        // looked for whatever the closing date is.
        auto manual = AConnection.GetDataSet(
            "SELECT FIRST 1 CC.CCL_NLANC FROM CON_CC_LANCAMENTOS CC WHERE CC.ENT_CODIGO = :ENT"
            " AND CC.COC_CODIGO = :COC AND cc.CCL_LANC_MANUAL=1 AND CC.CCL_CHEQUE_TICADO=0"
            " ORDER BY CC.CCL_DATA DESC",
            false);
        manual->addParameter("ENT", entity).addParameter("COC", code).open();
        if (!manual->DataSet().IsEmpty()) {
            manual->DataSet().First();
            const TFieldValue number = manual->DataSet().ValueByName("CCL_NLANC");
            // A row whose number is null or not above 0 does not block the closing.
            if (!number.IsNull() && number.AsInteger() > 0)
                errors.add(nullptr, "undefined",
                           "Existem lançamentos de Conciliação Manual que não foram conciliados."
                           "\rCódigo: " +
                               std::to_string(number.AsInteger()));
        }
        // Groups by source, so balances that cancel each other still count: one source with 100
        // and another with -100 give an account balance of 0, yet each group differs from 0 and
        // the closing is refused.
        auto fontes = AConnection.GetDataSet(
            "SELECT FIRST 1 C.CODFONTERECURSO, SUM(C.SALDOFINAL) SALDO"
            " FROM SICOM_CONTACORRENTE_MES(12, :EXE, :ENT, :ENT, :COC, :COC, 12, NULL) C"
            " GROUP BY C.CODFONTERECURSO HAVING SUM(C.SALDOFINAL) <> 0",
            false);
        fontes->addParameter("EXE", dados.exercicio)
            .addParameter("ENT", entity)
            .addParameter("COC", code)
            .open();
        if (!fontes->DataSet().IsEmpty())
            errors.add(nullptr, "undefined",
                       "Esta conta não pode ser encerrada pois possui fontes de recursos com "
                       "saldo.");
        // This asks for the balance of the account as a whole, by its reduced code. Any value
        // other than 0 refuses the closing, a negative one too, and a null value counts as no
        // balance.
        auto saldo = AConnection.GetDataSet(
            "SELECT FIRST 1 saldo FROM selsaldo(:PNL, :ENT, :EXE, 'F')", false);
        saldo->addParameter("PNL", TCreditorValues::Integer(m.Fpnl_codreduzido))
            .addParameter("ENT", entity)
            .addParameter("EXE", dados.exercicio)
            .open();
        if (!saldo->DataSet().IsEmpty()) {
            saldo->DataSet().First();
            const TFieldValue value = saldo->DataSet().ValueByName("saldo");
            if (!value.IsNull() && value.AsFloat() != 0)
                errors.add(nullptr, "undefined", "Esta conta não pode ser encerrada pois possui saldo.");
        }
        errors.status = errors.errorCount() == 0;
    } catch (const std::exception& e) {
        // Starts a new list, so after an exception the answer holds that one message and none of
        // the entries found before it.
        errors = TReturnError::New();
        errors.status = false;
        errors.add(nullptr, "undefined", e.what());
    }
    return errors;
}

// Declares the row walls for accounts, sources and adjustments, then gathers the routes in a
// vector and hands them over in one call at the end. The names after the colons in the paths are
// the ones the handlers read, so both must be changed together.
void TContaCorrenteController::Registry() {
    using namespace ContaCorrenteControllerDetail;
    using TRegisterResource::GuardedRoute;
    std::vector<TRegisterRoute> routes;
    const auto add = [&](TRouteMethod AMethod, const std::string& APath, const char* AMethodName,
                         const char* AFailure, TRegisterHandler AWork) {
        // Adds the common root and the bracketed method tag, so the entries below give only what
        // differs between routes.
        routes.push_back(GuardedRoute(AMethod, std::string(kRoot) + APath, Tag(AMethodName),
                                      AFailure, std::move(AWork)));
    };
    // An account, its sources and its yearly PCASP classification are the entity's; the
    // cash account's save, the closing and the reactivation name the account in the body.
    const std::string root = kRoot;
    // The key has two names: COC_CODIGO in the table and cocCodigo in JSON. The paths in Also end
    // in a word instead of an account code and are listed for that reason.
    TRowWalls::Declare({.Prefix = root + "contacorrente",
                        .Table = "CON_CONTA_CORRENTE",
                        .KeyColumn = "COC_CODIGO",
                        .KeyMember = "cocCodigo",
                        .NotFound = "Conta corrente não encontrada.",
                        .Also = {"contaCaixa", "encerrarconta", "reativarconta"}});
    TRowWalls::Declare({.Prefix = root + "contacorrente/fonte",
                        .Table = "CON_CONTA_CORRENTE_FONTE",
                        .ExerciseColumn = "EXE_ANO",
                        .NotFound = "Fonte de recurso da conta corrente não encontrada."});
    // An adjustment is tied to its account through COC_CODIGO, so the account's table is declared
    // as its parent.
    TRowWalls::Declare({.Prefix = root + "contacorrente/ajustes",
                        .Table = "CON_CONTA_CORRENTE_AJUSTES",
                        .ExerciseColumn = "EXE_ANO",
                        .Parent = TRowWalls::TParent{.Column = "COC_CODIGO",
                                                     .Table = "CON_CONTA_CORRENTE",
                                                     .KeyColumn = "COC_CODIGO"},
                        .NotFound = "Classificação PCASP da conta corrente não encontrada."});
    const char* list = "Falha ao requisitar a conta corrente";
    const char* detail = "Falha ao requisitar a conta corrente detalhada";
    // Three paths share List and its failure text; the detail routes further down do the same with
    // ListDetalhe.
    add(TRouteMethod::Get, "contacorrente/", "doList", list, List);
    add(TRouteMethod::Get, "contacorrente/contaCaixa", "doList", list, List);
    add(TRouteMethod::Get, "contacorrente/encerrarconta", "doList", list, List);
    // ListContaSaldoContabil reads these names exactly, including the capital in Entidades. The
    // balance date is missing from the path because it comes in the query as "data".
    add(TRouteMethod::Get,
        "contacorrente/saldocontabil/:coc1/:coc2/:banco/:consolidado/:valorZerado/:Entidades",
        "doListContaSaldoContabil", "Falha ao requisitar o saldo contábil da conta corrente",
        ListContaSaldoContabil);
    add(TRouteMethod::Get, "contacorrente/detalhe/", "doListDetalhe", detail, ListDetalhe);
    add(TRouteMethod::Get, "contacorrente/contaCaixa/detalhe/", "doListDetalhe", detail,
        ListDetalhe);
    add(TRouteMethod::Get, "contacorrente/encerrarconta/detalhe/", "doListDetalhe", detail,
        ListDetalhe);
    add(TRouteMethod::Get, "contacorrente/fonte", "doListContaFonte", kFonteFailure,
        ListContaFonte);
    add(TRouteMethod::Get, "contacorrente/fonte/geral", "doListContaFonteGeral", kFonteFailure,
        ListContaFonteGeral);
    add(TRouteMethod::Get, "contacorrente/ajustes", "doListContaAjuste",
        "Falha ao requisitar a classificação PCASP da conta corrente", ListContaAjuste);
    add(TRouteMethod::Get, "contacorrente/fonte/saldofinal", "doListSaldoDisponivel",
        kSaldoDisponivelFailure, ListSaldoDisponivel);
    add(TRouteMethod::Get, "contacorrente/fonte/saldocontacorrente", "doListSaldoCC",
        "Falha ao requisitar o saldo da fonte. ", ListSaldoCC);
    add(TRouteMethod::Get, "contacorrente/fonte/investimento", "doListContaFonteInvestimento",
        kFonteFailure, ListContaFonteInvestimento);
    add(TRouteMethod::Get,
        "contacorrente/fonte/investimento/saldo/:cocCodigo/:invsNuminvestimento/:invsano",
        "doListSaldoContaInvestimento", kSaldoDisponivelFailure, ListSaldoContaInvestimento);
    add(TRouteMethod::Get, "contacorrente/fonte/investMovimento/:cocCodigo/:tipo",
        "doListContaFonteInvestMovimento", kFonteFailure, ListContaFonteInvestMovimento);
    add(TRouteMethod::Get, "contacorrente/fonte/existelancamento", "doListVerificaFinanceiro",
        "Falha ao requisitar lançamento financeiro para a fonte da conta corrente. ",
        ListVerificaFinanceiro);
    // POST and PUT lead to the same handler, which tells an insert from an update by the account
    // code in the body.
    add(TRouteMethod::Post, "contacorrente/", "doInsertUpdate", kSaveFailure, InsertUpdate);
    // InsertUpdate searches the path for "contaCaixa" in this exact spelling; another spelling
    // here would have the cash account saved under the rules of an ordinary one.
    add(TRouteMethod::Post, "contacorrente/contaCaixa", "doInsertUpdate", kSaveFailure,
        InsertUpdate);
    add(TRouteMethod::Post, "contacorrente/encerrarconta", "doSetEncerramento", kCloseFailure,
        SetEncerramento);
    add(TRouteMethod::Post, "contacorrente/reativarconta", "doSetReativarconta",
        kReactivateFailure, SetReativarconta);
    add(TRouteMethod::Put, "contacorrente/", "doInsertUpdate", kSaveFailure, InsertUpdate);
    add(TRouteMethod::Delete, "contacorrente/:id", "doDeleteRecord",
        "Falha ao excluir a conta corrente.", DeleteRecord);
    add(TRouteMethod::Delete, "contacorrente/fonte/:id", "doDeleteRecordContaFonte",
        "Falha ao excluir a fonte de recurso da conta corrente.", DeleteFonte);
    add(TRouteMethod::Delete, "contacorrente/ajustes/:id", "doDeleteRecordContaAjuste",
        "Falha ao excluir a classificação PCASP da conta corrente.", DeleteAjuste);
    TRegisterResource::AddRoutes(routes);
}
