#include "domain/reinf/ReinfR1070Controller.hpp"

#include <exception>
#include <stdexcept>
#include <string>

#include "domain/reinf/ReinfChecks.hpp"
#include "domain/reinf/ReinfR1070DAO.hpp"
#include "domain/reinf/ReinfR1070SuspDAO.hpp"
#include "framework/Ascii.hpp"
#include "framework/StrictNumber.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace ReinfR1070ControllerDetail {

const std::string kPrefix = "api/v1/torvane/contabil/reinfr1070/";
const std::string kTag = "TreinfR1070Controller";
const std::string kListFailure = "Falha ao requisitar os processos do Reinf";
const std::string kSaveFailure = "Não foi possível salvar o processo R1070";
const std::string kNotLocated = "Processo do Reinf não localizado.";

const TRegisterTexts& DeleteTexts() {
    static const TRegisterTexts texts{.DeleteFailure = "Falha ao excluir o Processo Reinf R1070.",
                                      .Deleted = "Processo Reinf R1070 excluído.",
                                      .NotFound = "Processo Reinf R1070 não encontrado.",
                                      .CodeName = "processo"};
    return texts;
}

// Characters, not bytes, of the trimmed text.
size_t Length(const std::string& AText) {
    size_t n = 0;
    for (const unsigned char c : TAscii::Trim(AText))
        if ((c & 0xC0) != 0x80)
            ++n;
    return n;
}

int Flag(int AValue) {
    return AValue == kNullInt ? 0 : AValue;
}

// The indicator as a number; a text that is no integer counts as 0.
int Indicator(const std::string& AText) {
    return TStrictNumber::ToIntDef(TAscii::Trim(AText), 0);
}

std::string DepositMessage(const char* AFirst, const char* ASecond) {
    return std::string("Quando o campo Indicativo de suspensão da exigibilidade for \"") + AFirst +
           "\", o campo DMI - Depósito do Montante Integral deve ser \"" + ASecond + "\".";
}

void CheckEntry(TReturnError& AErrors, int AKind, const TReinfR1070Susp& AEntry) {
    using TReinfChecks::Blank;
    using TReinfChecks::OneOf;
    const TReinfR1070Susp& e = AEntry;
    if (Blank(e.Finf_codsusp))
        AErrors.add(&e, "inf_codsusp",
                    "O campo Código (atribuído pelo contribuinte) é obrigatório.");
    if (Blank(e.Finf_dtdecisao))
        AErrors.add(&e, "inf_dtdecisao",
                    "Informe a data da decisão, sentença ou despacho administrativo.");
    if (Blank(e.Finf_inddeposito))
        AErrors.add(&e, "inf_inddeposito",
                    "Informe o Indicativo de depósito do montante integral.");
    if (Blank(e.Finf_indsusp))
        AErrors.add(&e, "inf_indsusp", "Informe o Indicativo de suspensão da exigibilidade.");
    const int indicator = Indicator(e.Finf_indsusp);
    if (AKind == 1 && !OneOf(indicator, {3, 90, 92}))
        AErrors.add(&e, "inf_indsusp",
                    "O indicativo de suspensão da exigibilidade deve ser igual a 3, 90 ou 92 "
                    "quando o tipo do processo informado for igual a 1.");
    if (AKind == 2 && !OneOf(indicator, {1, 2, 4, 5, 8, 9, 10, 11, 12, 13, 90, 92}))
        AErrors.add(&e, "inf_indsusp",
                    "O indicativo de suspensão da exigibilidade deve ser igual a 01, 02, 04, 05, "
                    "08, 09, 10, 11, 12, 13, 90, ou 92 quando o tipo do processo informado for "
                    "igual a 2.");
    // The indicator compared as text: "2" is not "02".
    const std::string code = TAscii::Trim(e.Finf_indsusp);
    const std::string deposit = TAscii::Upper(TAscii::Trim(e.Finf_inddeposito));
    if (code == "90" && deposit == "S")
        AErrors.add(&e, "inf_inddeposito",
                    DepositMessage("90 - Decisão definitiva a favor do contribuinte", "N - Não"));
    if (code == "02" && deposit == "N")
        AErrors.add(&e, "inf_inddeposito",
                    DepositMessage("02 - Depósito judicial do montante integral", "S - Sim"));
    if (code == "03" && deposit == "N")
        AErrors.add(&e, "inf_inddeposito",
                    DepositMessage("03 - Depósito administrativo do montante integral", "S - Sim"));
    const int taxes = Flag(e.Fpis) + Flag(e.Fcofins) + Flag(e.Fcsll) + Flag(e.Firpj) +
                      Flag(e.Finss) + Flag(e.Fcprb) + Flag(e.Fgilrat) + Flag(e.Fsenar);
    if (taxes == 0)
        AErrors.add(&e, "inss",
                    "Por favor, selecione ao menos uma das opções referente a Tributos.");
}

}  // namespace ReinfR1070ControllerDetail

TReturnError TreinfR1070Controller::validaProcessoR1070(const TReinfR1070Detalhe& AProcesso) {
    using namespace ReinfR1070ControllerDetail;
    using TReinfChecks::Blank;
    const TReinfR1070Detalhe& m = AProcesso;
    TReturnError errors = TReturnError::New();
    try {
        if (m.Fprc_tpproc <= 0)
            errors.add(&m, "prc_tpproc", "O campo Tipo Processo é obrigatório.");
        if (Blank(m.Fprc_nrproc))
            errors.add(&m, "prc_nrproc", "O campo Número do processo/benefício é obrigatório.");
        if (m.Fprc_indautoria <= 0)
            errors.add(&m, "prc_indautoria", "O campo Autoria da ação judicial é obrigatório.");
        if (Blank(m.Fper_inivalid))
            errors.add(&m, "per_inivalid", "O campo Data inicial é obrigatório.");
        const size_t length = Length(m.Fprc_nrproc);
        if (m.Fprc_tpproc == 1 && length != 17 && length != 21)
            errors.add(&m, "prc_nrproc",
                       "Quando o processo for Administrativo o número do processo deve possuir "
                       "17 ou 21 caracteres.");
        if (m.Fprc_tpproc == 2) {
            if (Blank(m.Fjud_ufvara))
                errors.add(&m, "jud_ufvara", "O campo UF da vara de justiça é obrigatório.");
            if (m.Fjud_codmunic <= 0)
                errors.add(&m, "jud_codmunic",
                           "O campo Código e nome do munícipio da vara de justiça é "
                           "obrigatório.");
            if (Blank(m.Fjud_idvara))
                errors.add(&m, "jud_idvara", "O campo ID da vara de justiça é obrigatório.");
            if (length != 20)
                errors.add(&m, "prc_nrproc",
                           "Quando o processo for Judicial o número do processo deve possuir 20 "
                           "caracteres.");
        }
        if (Blank(m.Fprc_observacao))
            errors.add(&m, "prc_observacao", "O campo Observação é obrigatório.");
        if (m.FsuspensaoR1070.empty())
            errors.add(nullptr, "suspensaoR1070",
                       "Você deve adicionar pelo menos uma informação de suspensão de "
                       "exigibilidade de tributos.");
        for (const auto& entry : m.FsuspensaoR1070)
            if (entry != nullptr)
                CheckEntry(errors, m.Fprc_tpproc, *entry);
        errors.status = errors.errorCount() == 0;
    } catch (const std::exception& e) {
        errors.status = false;
        errors.add(nullptr, "undefined", e.what());
    }
    return errors;
}

void TreinfR1070Controller::salvaSuspensaoR1070(TReinfR1070Detalhe& AProcesso,
                                                TTipoAcaoGravar AAction, IConnection& AConnection) {
    if (AProcesso.FsuspensaoR1070.empty())
        return;
    TReinfR1070SuspDAO entries(AConnection);
    entries.DeleteRecordByIdMaster(AProcesso.Fid);
    for (const auto& entry : AProcesso.FsuspensaoR1070) {
        if (entry == nullptr)
            continue;
        entry->Freinf_r1070_id = AProcesso.Fid;
        entries.AppendEditRecord(*entry, AAction);
    }
}

void TreinfR1070Controller::doList(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    const auto list = TreinfR1070DAO(*connection).getReinfR1070(Req);
    TResourceHandler::AnswerModel(Req, Res, list.get());
}

void TreinfR1070Controller::doListProcessos(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    const auto list = TreinfR1070DAO(*connection).getProcessosReinf(Req);
    TResourceHandler::AnswerModel(Req, Res, list.get());
}

void TreinfR1070Controller::doListDetalhe(THorseRequest& Req, THorseResponse& Res) {
    using namespace ReinfR1070ControllerDetail;
    auto connection = TRegisterResource::RequestConnection(Req);
    const auto list = TreinfR1070DAO(*connection).getReinfR1070(Req);
    if (!list || list->Items.empty() || !list->Items.front())
        throw std::runtime_error(kNotLocated);
    auto detail = TReinfR1070Detalhe::FromJson(list->Items.front()->Marshal());
    if (!detail)
        throw std::runtime_error(kNotLocated);
    // The entries of the process, every one: the query names only the process.
    TQueryDict query{{"reinfR1070Id", std::to_string(detail->Fid)}};
    std::swap(query, Req.Query);
    try {
        const auto entries = TReinfR1070SuspDAO(*connection).getReinfR1070Susp(Req);
        if (entries)
            detail->FsuspensaoR1070 = entries->Items;
    } catch (...) {
        std::swap(query, Req.Query);
        throw;
    }
    std::swap(query, Req.Query);
    TResourceHandler::AnswerModel(Req, Res, detail.get());
}

void TreinfR1070Controller::doInsertUpdate(THorseRequest& Req, THorseResponse& Res) {
    using namespace ReinfR1070ControllerDetail;
    const TJson* body = TResourceHandler::BodyObject(Req);
    if (body == nullptr)
        return TResourceHandler::AnswerFailureText(Res, kSaveFailure);
    auto detail = TReinfR1070Detalhe::FromJson(*body);
    if (!detail)
        return TResourceHandler::AnswerFailureText(Res, kSaveFailure);
    TReinfR1070Detalhe& d = *detail;
    // The id decides, not the method.
    const TTipoAcaoGravar action = TResourceHandler::ActionFor(d.Fid);
    const TReturnError errors = validaProcessoR1070(d);
    if (!errors.status)
        return TResourceHandler::AnswerValidation(Res, errors);
    auto connection = TRegisterResource::RequestConnection(Req);
    // A stored process is rewritten only through its own entity's request (a user not linked to
    // its entity is refused with 403); to another entity's it is not there.
    TreinfR1070DAO processes(*connection);
    if (const int stored = processes.RowFor(d, action); stored > 0 && processes.Exists(stored)) {
        if (!TRegisterResource::RowEntityAllowed(Req, Res, *connection, {"REINF_R1070", "ID"},
                                                 stored))
            return;
        if (!processes.IsOfEntity(stored, ContextOf(Req).entidade))
            throw std::runtime_error(kNotLocated);
    }
    // The process and its entries stand or fall together; the answer goes only once they are
    // committed.
    TResourceHandler::InTransaction(*connection, [&] {
        TreinfR1070DAO(*connection).AppendEditRecord(d, action, Req);
        salvaSuspensaoR1070(d, action, *connection);
    });
    TResourceHandler::AnswerModel(Req, Res, detail.get());
}

void TreinfR1070Controller::doDeleteRecord(THorseRequest& Req, THorseResponse& Res) {
    using namespace ReinfR1070ControllerDetail;
    auto connection = TRegisterResource::RequestConnection(Req);
    if (!TRegisterResource::RowEntityAllowed(
            Req, Res, *connection, {"REINF_R1070", "ID"},
            TResourceHandler::IntParam(Req, "id", DeleteTexts().CodeName)))
        return;
    TreinfR1070DAO processes(*connection);
    const int entity = ContextOf(Req).entidade;
    // The process's entries go with it (cascading key); another entity's process is not found.
    TRegisterResource::DeleteRecord(
        Req, Res, *connection, DeleteTexts(),
        [&](int AId) {
            return processes.IsOfEntity(AId, entity) ? processes.VerificaExclusao(AId)
                                                     : TReturnError::New();
        },
        [&](int AId) { return processes.IsOfEntity(AId, entity) && processes.DeleteRecordById(AId); });
}

void TreinfR1070Controller::Registry() {
    using namespace ReinfR1070ControllerDetail;
    using TRegisterResource::AddRoute;
    using TRegisterResource::GuardedRoute;
    using C = TreinfR1070Controller;
    const auto add = [](TRouteMethod AMethod, const std::string& APath, const char* AMethodName,
                        const std::string& AFailure, TRegisterHandler AWork) {
        AddRoute(GuardedRoute(AMethod, "/" + kPrefix + APath, "[" + kTag + "." + AMethodName + "]",
                              AFailure, std::move(AWork)));
    };
    add(TRouteMethod::Get, "", "doList", kListFailure, &C::doList);
    add(TRouteMethod::Get, "detalhe/", "doListDetalhe", kListFailure, &C::doListDetalhe);
    add(TRouteMethod::Get, "processos/", "doListProcessos", kListFailure, &C::doListProcessos);
    add(TRouteMethod::Post, "", "doInsertUpdate", kSaveFailure, &C::doInsertUpdate);
    add(TRouteMethod::Put, "", "doInsertUpdate", kSaveFailure, &C::doInsertUpdate);
    add(TRouteMethod::Delete, ":id", "doDeleteRecord", DeleteTexts().DeleteFailure,
        &C::doDeleteRecord);
}
