/*
 * Answers the routes of the instalment agreements: lists, detail, save and delete. A save binds
 * the body, checks it, takes the connection and then, in one transaction, stores the agreement
 * and, while nothing is paid, rebuilds its instalments; the storing comes first because it fills
 * in the id, number, entity and exercise that each instalment copies. The check and the rebuild
 * both split the amounts through Partes, so the parts that were validated are the parts that get
 * written.
 */
#include "domain/pension/ConRppsParcelamentoController.hpp"

#include <exception>
#include <stdexcept>
#include <string>

#include "domain/pension/ConRppsParcelamentoDAO.hpp"
#include "domain/pension/ConRppsParcelamentoMovDAO.hpp"
#include "domain/registries/LookupPattern.hpp"
#include "framework/Ascii.hpp"
#include "framework/DateTime.hpp"
#include "framework/FirebirdLiterals.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace ConRppsParcelamentoControllerDetail {

const std::string kPrefix = "api/v1/torvane/contabil/parcelamento/";
const std::string kTag = "TConRppsParcelamentoController";
const std::string kListFailure = "Falha ao requisitar o parcelamento";
const std::string kDetailFailure = "Falha ao requisitar o parcelmento detalhado";
const std::string kSaveFailure = "Não foi possível salvar o parcelamento";
const std::string kNotLocated = "Parcelamento não localizado.";

using TRegisterResource::TagOf;

const TRegisterTexts& DeleteTexts() {
    static const TRegisterTexts texts{.DeleteFailure = "Falha ao excluir o parcelamento.",
                                      .Deleted = "Parcelamento excluído.",
                                      .NotFound = kNotLocated,
                                      .CodeName = "parcelamento"};
    return texts;
}

bool Blank(const std::string& AText) {
    return TAscii::Trim(AText).empty();
}

// C: cut to cents (after a rounding at seven decimals); R: rounded to cents.
double Cut(double AValue) {
    // The first rounding matters because 0.29 is held in binary slightly below its value and could
    // otherwise fall to 0.28; 66.6666 still becomes 66.66.
    return TLibFunctions::TotalSemArredondar(AValue, 2);
}
double Round(double AValue) {
    return TLibFunctions::Arredondar(AValue);
}

// The regular part of AValue over AQuantity instalments.
double Regular(double AValue, int AQuantity, int ARounds) {
    // Brings the value to cents, divides, and brings the quotient to cents again. 200.00 over 3
    // gives 66.67 with flag 1 and 66.66 with another flag, a null one included. AQuantity must be
    // 1 or more, which Partes makes sure of.
    return ARounds == 1 ? Round(Round(AValue) / AQuantity) : Cut(Cut(AValue) / AQuantity);
}

// Inclusive, and applied by validaParcelamento alone: Partes builds as many parts as it is asked
// for, so the check has to run before it.
constexpr int kMaxParcelas = 600;

}  // namespace ConRppsParcelamentoControllerDetail

// 100.00 over 3 gives 33.33, 33.33 and 33.34, so the parts add up to the amount cut to cents. With
// 200.00 over 3 the last part is 66.66 when rounding and 66.68 when cutting.
std::vector<TConRppsParcelamentoController::TParte> TConRppsParcelamentoController::Partes(
    const TConRppsParcelamento& AParcelamento) {
    using namespace ConRppsParcelamentoControllerDetail;
    const TConRppsParcelamento& m = AParcelamento;
    std::vector<TParte> parts;
    const int n = m.Fparc_qtdeparcelas;
    if (n == kNullInt || n < 1)
        return parts;
    const double principal = Regular(m.Fparc_valprincipaldevido, n, m.Fparc_arredonda_principal);
    const double juros = Regular(m.Fparc_valencargosdevido, n, m.Fparc_arredonda_juros);
    double sumPrincipal = 0, sumJuros = 0;
    for (int i = 1; i <= n; ++i) {
        TParte part{principal, juros};
        if (i == n) {
            // The last takes the rest, whatever the flags say; the difference of two amounts in
            // cents is brought back to cents.
            part.Principal = Round(Cut(m.Fparc_valprincipaldevido) - Cut(sumPrincipal));
            part.Juros = Round(Cut(m.Fparc_valencargosdevido) - Cut(sumJuros));
        }
        // Adding cents as doubles drifts by tiny fractions; the Cut over each sum at the last
        // instalment removes that drift before the subtraction.
        sumPrincipal += part.Principal;
        sumJuros += part.Juros;
        parts.push_back(part);
    }
    return parts;
}

// Rounding up can overshoot: 0.06 over 10 gives nine parts of 0.01 and a last one of -0.03.
// Cutting can leave nothing: the same amount gives nine parts of 0.00. Both are refused, with the
// text of the first part that fails, the principal being looked at before the charges.
std::string TConRppsParcelamentoController::validaValorParcelas(
    const TConRppsParcelamento& AParcelamento) {
    using namespace ConRppsParcelamentoControllerDetail;
    const TConRppsParcelamento& m = AParcelamento;
    // Judged on the cut amount, as Partes distributes it: 0.004 owed counts as nothing, and its
    // zero parts are then accepted.
    const bool owesPrincipal = Cut(m.Fparc_valprincipaldevido) > 0;
    const bool owesJuros = Cut(m.Fparc_valencargosdevido) > 0;
    for (const TParte& part : Partes(m)) {
        if (part.Principal <= 0 && owesPrincipal)
            return "O valor da parcela não pode ficar zero ou negativo. Verifique o valor pela "
                   "quantidade de parcelas.";
        if (part.Juros <= 0 && owesJuros)
            return "O valor dos juros da parcela não pode ficar zero ou negativo. Verifique o "
                   "valor dos juros  pela quantidade de parcelas.";
    }
    return {};
}

// Collects the failures instead of stopping at the first. The amounts are tried only when the
// quantity is in range, so the quantity gets one message at most and no oversized list of parts is
// built.
TReturnError TConRppsParcelamentoController::validaParcelamento(
    const TConRppsParcelamento& AParcelamento) {
    using namespace ConRppsParcelamentoControllerDetail;
    const TConRppsParcelamento& m = AParcelamento;
    TReturnError errors = TReturnError::New();
    try {
        if (m.Fug_codigo.empty())
            errors.add(&m, "ug_codigo", "O campo Unidade Gestora é Obrigatório.");
        if (Blank(m.Fhistorico))
            errors.add(&m, "historico", "O campo histórico está em branco.");
        if (Blank(m.Fparc_indice))
            errors.add(&m, "parc_indice", "O Indice de Atualização não é válido.");
        if (Blank(m.Fparc_datainicio))
            errors.add(&m, "parc_datainicio", "A data de início de parcelamento não é válido.");
        // Fifty years of monthly instalments at most: a body cannot make the save generate
        // rows without end.
        if (m.Fparc_qtdeparcelas == kNullInt || m.Fparc_qtdeparcelas <= 0 ||
            m.Fparc_qtdeparcelas > kMaxParcelas)
            errors.add(&m, "parc_qtdeparcelas", "A quantidade de parcelas não é válido.");
        else if (const std::string why = validaValorParcelas(m); !why.empty())
            errors.add(&m, "parc_qtdeparcelas", why);
        errors.status = errors.errorCount() == 0;
    } catch (const std::exception& e) {
        errors.status = false;
        errors.add(nullptr, "undefined", e.what());
    }
    return errors;
}

// Expects an agreement already stored, as its id and its key are copied into the rows.
void TConRppsParcelamentoController::gerarParcelas(const TConRppsParcelamento& AParcelamento,
                                                   IConnection& AConnection, TRequestRef Req) {
    const TConRppsParcelamento& m = AParcelamento;
    TConRppsParcelamentoMovDAO movs(AConnection);
    // Goes before the writing: an agreement reduced from 12 to 10 instalments would otherwise keep
    // the old 11 and 12.
    movs.DeleteRecordByIdParcelamento(m.Fid);
    const TDateTime start = StrToDateOnly(m.Fparc_datainicio);
    int i = 0;
    for (const TParte& part : Partes(m)) {
        ++i;
        TConRppsParcelamentoMov mov;
        mov.Fparcmov_numparcela = i;
        // Counted from the start date, not from the previous instalment: a start on 31/01/2023
        // gives 28/02/2023 and then 31/03/2023, where steps from the previous date would stay on
        // the 28th.
        mov.Fparcmov_data = FormatDateTime("dd/mm/yyyy", IncMonth(start, i));
        mov.Fparcmov_valordevido = part.Principal;
        mov.Fparcmov_valjuros = part.Juros;
        mov.Fid_parcelamento = m.Fid;
        mov.Fparc_codigo = m.Fparc_codigo;
        mov.Fexe_ano = m.Fexe_ano;
        mov.Fent_codigo = m.Fent_codigo;
        movs.AppendEditRecord(mov, TTipoAcaoGravar::tpPost, Req);
    }
}

void TConRppsParcelamentoController::doList(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    const auto list = TConRppsParcelamentoDAO(*connection).getConRppsParcelamento(Req);
    TResourceHandler::AnswerModel(Req, Res, list.get());
}

void TConRppsParcelamentoController::doListNovoParcelamento(THorseRequest& Req,
                                                            THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    const auto list = TConRppsParcelamentoDAO(*connection).getConRppsNovoParcelamento(Req);
    TResourceHandler::AnswerModel(Req, Res, list.get());
}

void TConRppsParcelamentoController::doListDetalhe(THorseRequest& Req, THorseResponse& Res) {
    using namespace ConRppsParcelamentoControllerDetail;
    auto connection = TRegisterResource::RequestConnection(Req);
    const auto list = TConRppsParcelamentoDAO(*connection).getConRppsParcelamento(Req);
    if (!list || list->Items.empty() || !list->Items.front())
        throw std::runtime_error(kNotLocated);
    // A pass through JSON turns the list's item into the detail type. The instalments are then
    // asked for by idParcelamento, since the query's own id names an agreement, not an instalment.
    auto detail = TConRppsParcelamentosDetalhe::FromJson(list->Items.front()->Marshal());
    if (!detail)
        throw std::runtime_error(kNotLocated);
    // The instalments of the agreement, paged by the request's headers.
    if (const auto movs =
            TConRppsParcelamentoMovDAO(*connection)
                .getConRppsParcelamentoMov(Req, {{"idParcelamento", std::to_string(detail->Fid)}}))
        detail->FParcelamentoMov = std::move(movs->Items);
    TResourceHandler::AnswerModel(Req, Res, detail.get());
}

void TConRppsParcelamentoController::doInsertUpdate(THorseRequest& Req, THorseResponse& Res) {
    using namespace ConRppsParcelamentoControllerDetail;
    const TJson* body = TResourceHandler::BodyObject(Req);
    if (body == nullptr)
        return TResourceHandler::AnswerFailureText(Res, kSaveFailure);
    // The instalments of the body are answered as they came and never written.
    auto detail = TConRppsParcelamentosDetalhe::FromJson(*body);
    if (!detail)
        return TResourceHandler::AnswerFailureText(Res, kSaveFailure);
    TConRppsParcelamentosDetalhe& d = *detail;
    // The number decides between a new agreement and the one of that number.
    const TTipoAcaoGravar action = TResourceHandler::ActionFor(d.Fparc_codigo);
    const TReturnError errors = validaParcelamento(d);
    if (!errors.status)
        return TResourceHandler::AnswerValidation(Res, errors);
    // Taken after the checks, so a refused body asks for no connection.
    auto connection = TRegisterResource::RequestConnection(Req);
    // While nothing is paid, the instalments follow the agreement; once paid they stay.
    const bool regenerate = d.Fparc_valorpago == 0;
    // The agreement and its instalments stand or fall together; the answer goes only once
    // they are committed.
    TResourceHandler::InTransaction(*connection, [&] {
        // Must precede gerarParcelas, which reads the id and number set here. The action was
        // settled earlier, while a new agreement still had no number.
        TConRppsParcelamentoDAO(*connection).AppendEditRecord(d, action, Req);
        if (regenerate)
            gerarParcelas(d, *connection, Req);
    });
    TResourceHandler::AnswerModel(Req, Res, detail.get());
}

void TConRppsParcelamentoController::doDeleteRecord(THorseRequest& Req, THorseResponse& Res) {
    using namespace ConRppsParcelamentoControllerDetail;
    auto connection = TRegisterResource::RequestConnection(Req);
    const int entidade = ContextOf(Req).entidade;
    TConRppsParcelamentoDAO dao(*connection);
    // The first function gives the reasons for a refusal; the second does the deleting and tells
    // whether a row went.
    TRegisterResource::DeleteRecord(
        Req, Res, *connection, DeleteTexts(),
        [&](int AId) { return dao.verificaExclusao(AId, entidade); },
        [&](int AId) {
            // Another entity's agreement is none: its instalments are not touched either.
            if (!dao.Exists(AId, entidade))
                return false;
            // This call is given the agreement's id but not the entity, so it relies on the Exists
            // test above it.
            TConRppsParcelamentoMovDAO(*connection).DeleteRecordByIdParcelamento(AId);
            return dao.DeleteRecordById(AId, entidade);
        });
}

void TConRppsParcelamentoController::Registry() {
    using namespace ConRppsParcelamentoControllerDetail;
    using TRegisterResource::AddRoute;
    using TRegisterResource::GuardedRoute;
    using C = TConRppsParcelamentoController;
    const auto add = [](TRouteMethod AMethod, const std::string& APath, const char* AMethodName,
                        const std::string& AFailure, TRegisterHandler AWork) {
        AddRoute(GuardedRoute(AMethod, "/" + kPrefix + APath, TagOf(kTag, AMethodName), AFailure,
                              std::move(AWork)));
    };
    add(TRouteMethod::Get, "", "doList", kListFailure, &C::doList);
    add(TRouteMethod::Get, "novoparcelamento", "doListNovoParcelamento", kListFailure,
        &C::doListNovoParcelamento);
    add(TRouteMethod::Get, "detalhe/", "doListDetalhe", kDetailFailure, &C::doListDetalhe);
    // POST and PUT share the handler because the number in the body, not the verb, tells a new
    // agreement from a numbered one.
    add(TRouteMethod::Post, "", "doInsertUpdate", kSaveFailure, &C::doInsertUpdate);
    add(TRouteMethod::Put, "", "doInsertUpdate", kSaveFailure, &C::doInsertUpdate);
    add(TRouteMethod::Delete, ":id", "doDeleteRecord", DeleteTexts().DeleteFailure,
        &C::doDeleteRecord);
}
