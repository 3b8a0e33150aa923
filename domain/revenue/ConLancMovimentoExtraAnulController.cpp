#include "domain/revenue/ConLancMovimentoExtraAnulController.hpp"

#include <stdexcept>
#include <string>
#include <utility>

#include "domain/accounting/LibValida.hpp"
#include "domain/payments/ConOpDAO.hpp"
#include "domain/payments/PaymentLaterCalls.hpp"
#include "domain/revenue/ConLancMovExtraVincDAO.hpp"
#include "domain/revenue/ConLancMovimentoExtAnuFontDAO.hpp"
#include "domain/revenue/ConLancMovimentoExtraController.hpp"
#include "domain/revenue/ConLancMovimentoExtraDAO.hpp"
#include "framework/Ascii.hpp"
#include "framework/BalanceLock.hpp"
#include "framework/DateTime.hpp"
#include "framework/JsonMarshal.hpp"
#include "framework/PostingMonths.hpp"
#include "framework/ReturnDefault.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/RequestContent.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/core/SiaficDateCallback.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace ConLancMovimentoExtraAnulControllerDetail {

const std::string kPrefix = "api/v1/torvane/contabil/movimentoextra/anulacao";
// The handlers answer for the movements' controller, whose annulment group this is.
const std::string kTag = "TConLancMovimentoExtraController";
const std::string kSaveFailure = "Não foi possível salvar a anulação do pagamento.";
// Posting codes of an annulment: without and with an interfering entity.
constexpr int kTabelaAnulacao = 29;
constexpr int kTabelaAnulacaoInterferencia = 35;

std::string TagOf(const char* AMethod) {
    return "[" + kTag + "." + AMethod + "]";
}

std::string N(int AValue) {
    return std::to_string(AValue);
}

bool Blank(int AValue) {
    return AValue == kNullInt || AValue < 1;
}

std::optional<TDateTime> DateOf(const std::string& AText) {
    const std::string text = TAscii::Trim(AText);
    if (const auto date = TryStrToDate(text))
        return date->DateOnly();
    if (const auto iso = TryISO8601ToDate(text))
        return iso->DateOnly();
    return std::nullopt;
}

void Ask(THorseRequest& Req, std::initializer_list<std::pair<const char*, std::string>> AKeys) {
    Req.Query.clear();
    for (const auto& [name, value] : AKeys) Req.Query[name] = value;
}

std::string Queue(const TConLancMovimentoExtraDetalhe& m, const TKvDadosCompetencia& dados,
                  THorseRequest& Req, IConnection& AConnection) {
    const bool interference = !Blank(m.Fent_interferencial);
    TRequestContent snapshot(&Req);
    return TLibValida::Gerar_livros_balanco(
        m.Fdata_anulacao, interference ? kTabelaAnulacaoInterferencia : kTabelaAnulacao,
        (interference ? " and  a.mov_nlanc =  " : " and  a.mov_nlanc = ") + N(m.Fmov_nlanc),
        " AND A.TIPO = 'DB' ", m.Fpag_valor_anulado, m.Fent_codigo,
        Blank(m.Fnclvr_lcto_anu) ? std::string() : N(m.Fnclvr_lcto_anu), snapshot, &AConnection,
        dados.exercicio, dados.entidade, dados.idusuario, dados.user, false);
}

}  // namespace ConLancMovimentoExtraAnulControllerDetail

TReturnError TConLancMovimentoExtraAnulController::validaAnulacao(
    TConLancMovimentoExtraDetalhe& AModel, const TConLancMovimentoExtra* AStored,
    const TKvDadosCompetencia& ADados) {
    using namespace ConLancMovimentoExtraAnulControllerDetail;
    TConLancMovimentoExtraDetalhe& m = AModel;
    TReturnError result = TReturnError::New();
    try {
        // What the row holds is the stored movement's, not the body's.
        const std::string bodyProtocol = TAscii::Trim(m.Fprotocolo_anu);
        if (AStored != nullptr) {
            m.Fmov_nlanc = AStored->Fmov_nlanc;
            m.Fmov_valor = AStored->Fmov_valor;
            m.Fmov_data = AStored->Fmov_data;
            m.Fent_interferencial = AStored->Fent_interferencial;
            m.Fprotocolo_anu = AStored->Fprotocolo_anu;
            m.Fnclvr_lcto_anu = AStored->Fnclvr_lcto_anu;
            m.Fid_op = AStored->Fid_op;
            m.Ftce_codigo = AStored->Ftce_codigo;
        }
        const std::string date = TAscii::Trim(m.Fdata_anulacao);
        const std::optional<TDateTime> annulled = date.empty() ? std::nullopt : DateOf(date);
        const int month = annulled ? annulled->Decode().Month : 0;
        const int year = annulled ? annulled->Decode().Year : 0;
        if (AStored == nullptr)
            result.add(&m, "mov_nlanc", "Movimento Extra não localizado.");
        if (!bodyProtocol.empty() || !TAscii::Trim(m.Fprotocolo_anu).empty())
            result.add(&m, "protocolo_anu",
                       "Este pagamento não pode ser alterado, pois a competência já foi "
                       "protocolada.");
        if (m.Fpag_valor_anulado <= 0)
            result.add(&m, "pag_valor_anulado", "O valor da Anulação não pode ser menor que Zero.");
        if (m.Fpag_valor_anulado > m.Fmov_valor)
            result.add(&m, "pag_valor_anulado",
                       "O valor da Anulação não pode ser maior que o valor do Lançamento.");
        if (AStored != nullptr && Blank(m.Fmov_nlanc))
            result.add(&m, "mov_nlanc", "O Campo Lançamento não pode ficar em branco.");
        if (date.empty())
            result.add(&m, "data_anulacao",
                       "O Campo Data da Anulação do Pagamento não pode ficar em branco.");
        if (!date.empty()) {
            const TDateTime when = annulled ? *annulled : TDateTime::Today();
            const auto movement = DateOf(m.Fmov_data);
            if (movement && when < *movement)
                result.add(&m, "data_anulacao",
                           "A data da Anulação do Pagamento não pode ser inferior a data do "
                           "Lançamento.");
        }
        if (TAscii::Trim(m.Fanu_motivo).empty())
            result.add(&m, "anu_motivo", "O Campo Motivo não pode ficar em branco.");
        if (year != ADados.exercicio)
            result.add(&m, "data_anulacao",
                       "Você está tentando lançar uma Anulação de Pagamento com a data fora do "
                       "exercício selecionado. Não é permitido o lançamento de uma Anulação de "
                       "Receita fora do exercício selecionado no momento.");
        if (month != ADados.competencia)
            result.add(&m, "data_anulacao",
                       std::string("Você está tentando lançar uma Anulação de Pagamento com a "
                                   "data no mês de ") +
                           (month >= 1 && month <= 12 ? MonthName(month) : "") +
                           " Não é permitido o lançamento de uma Anulação de Receita fora do "
                           "mês selecionado no momento.");
        if (Blank(m.Fmes_anulacao))
            m.Fmes_anulacao = month;
    } catch (const std::exception& e) {
        result.add(nullptr, "undefined", e.what());
    }
    result.status = result.errorCount() == 0;
    return result;
}

TReturnError TConLancMovimentoExtraAnulController::doSaveAnul(
    THorseRequest& Req, TConLancMovimentoExtraDetalhe& AModel) {
    using namespace ConLancMovimentoExtraAnulControllerDetail;
    TConLancMovimentoExtraDetalhe& m = AModel;
    TKvDadosCompetencia dados;
    GetDadosCompetencia(Req, dados);
    m.Fent_codigo = dados.entidade;
    m.Fexe_ano = dados.exercicio;
    auto connection = TRegisterResource::RequestConnection(Req);
    IConnection& c = *connection;
    TConLancMovimentoExtraDAO dao(c);
    // The movement is read and checked under its lock, in the save's transaction: a save that
    // waited finds the movement as the other left it.
    TBalanceLock::StartHolding(c, TBalanceOwners::ExtraMovement, {TFieldValue(m.Fid)});
    // The annulment is written into a stored movement only: an id of none (or of another
    // entity or exercise) is refused, never inserted.
    const auto stored = Blank(m.Fid) ? nullptr : dao.getConLancMovimentoExtraPorId(Req, m.Fid);
    TReturnError result = validaAnulacao(m, stored.get(), dados);
    TPostingMonths(c)
        .Posted(dados.entidade, m.Fdata_anulacao)
        .Stored(TPostedDocuments::ExtraMovementAnnulment, {m.Fid})
        .AddTo(result, "dataAnulacao");
    if (!result.status) {
        c.RollBackTransaction();
        return result;
    }
    TResourceHandler::InOpenTransaction(c, [&] {
        dao.AppendEditRecordAnul(m, TTipoAcaoGravar::tpPut, Req);
        // The stored sources are replaced by the received ones, numbered within the movement.
        TConLancMovimentoExtAnuFontDAO sources(c);
        sources.DeleteRecordByIdPagAnul(m.Fid);
        for (const auto& row : m.FfonteAnulacao) {
            if (!row)
                continue;
            row->Fmov_nlanc = m.Fmov_nlanc;
            row->Fexe_ano = m.Fexe_ano;
            row->Fent_codigo = m.Fent_codigo;
            row->Fid_movnlanc = m.Fid;
            sources.AppendEditRecord(*row, TTipoAcaoGravar::tpPost);
        }
        TConLancMovExtraVincDAO links(c);
        for (const auto& link : m.FconLancMovExtraVincs) {
            if (!link)
                continue;
            link->Fexe_ano_ext = m.Fexe_ano;
            link->Fent_codigo_ext = m.Fent_codigo;
            link->Fmov_nlanc_ext = m.Fmov_nlanc;
            link->Fid_movnlancext = m.Fid;
            links.AppendEditRecordAnul(*link, Blank(link->Fid) ? TTipoAcaoGravar::tpPost
                                                               : TTipoAcaoGravar::tpPut);
        }
        // Queued with the annulment: a queue failure leaves nothing stored.
        result.messageSucesso = Queue(m, dados, Req, c);
    });
    return result;
}

void TConLancMovimentoExtraAnulController::doInsertUpdateAnul(THorseRequest& Req,
                                                              THorseResponse& Res) {
    using namespace ConLancMovimentoExtraAnulControllerDetail;
    const TJson* body = TResourceHandler::BodyObject(Req);
    auto model = body ? TConLancMovimentoExtraDetalhe::FromJson(*body) : nullptr;
    if (!model)
        return TResourceHandler::AnswerFailureText(Res, kSaveFailure);
    const TReturnError saved = doSaveAnul(Req, *model);
    if (!saved.status)
        return TResourceHandler::AnswerValidation(Res, saved);
    TJson answer = model->Marshal();
    if (!TAscii::Trim(saved.messageSucesso).empty()) {
        const TJson parsed = TJsonText::Parse(saved.messageSucesso);
        if (parsed.is_object())
            answer["processoContabilizacao"] = parsed;
    }
    const TJsonData data(std::move(answer));
    TResourceHandler::AnswerModel(Req, Res, &data);
}

void TConLancMovimentoExtraAnulController::doDeleteRecordAnul(THorseRequest& Req,
                                                              THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    IConnection& c = *connection;
    const int id = TResourceHandler::IntParam(Req, "id", "anulação do movimento extra");
    TConLancMovimentoExtraDAO dao(c);
    // Passes only for a stored annulment of the request's exercise and month.
    const TReturnError errors = dao.ValidaExclusaoAnulacao(Req, id);
    if (!errors.status)
        return TResourceHandler::AnswerValidation(Res, errors);
    bool cleared = false;
    TResourceHandler::InTransaction(c, [&] {
        TConLancMovimentoExtAnuFontDAO(c).DeleteRecordByIdPagAnul(id);
        TConLancMovExtraVincDAO(c).DeleteRecordByAnulPagamento(id);
        cleared = dao.DeleteRecordAnulById(id);
    });
    if (!cleared)
        return TResourceHandler::AnswerError(Res, "Anulação de Pagamento não encontrado.", 200);
    Res.Status(200).Send(TReturnDefault::getReturn(true, "Anulação de Pagamento excluído.", ""));
}

void TConLancMovimentoExtraAnulController::doListDetalheAnul(THorseRequest& Req,
                                                             THorseResponse& Res) {
    using namespace ConLancMovimentoExtraAnulControllerDetail;
    auto connection = TRegisterResource::RequestConnection(Req);
    IConnection& c = *connection;
    const auto list = TConLancMovimentoExtraDAO(c).getConLancMovimentoExtra(Req);
    if (!list || list->Items.empty())
        throw std::runtime_error("Anulação do Movimento Extra não localizado.");
    auto detail = TConLancMovimentoExtraDetalhe::FromJson(list->Items.front()->Marshal());
    TConLancMovimentoExtraDetalhe& d = *detail;
    TKvDadosCompetencia dados;
    GetDadosCompetencia(Req, dados);
    Ask(Req, {{"id", N(d.Fid_op)}});
    if (const auto orders = TConOpDAO(c).getConOp(Req))
        d.FconOp = orders->Items;
    Ask(Req, {{"idMovnlancext", N(d.Fid)}});
    if (const auto links = TConLancMovExtraVincDAO(c).getConLancMovExtraVinc(Req))
        d.FconLancMovExtraVincs = links->Items;
    TConLancMovimentoExtraController::ReadWithholdings(d, Req, c);
    Ask(Req, {{"idLvrdiario", N(d.Fid_lvrdiario_anul)}});
    for (const auto& row : TPaymentLaterCalls::ListaFinanceiro(Req, c))
        if (row && row->Fent_codigo == dados.entidade)
            d.FconCcLancamentos.push_back(row);
    TResourceHandler::AnswerModel(Req, Res, detail.get());
}

void TConLancMovimentoExtraAnulController::Registry() {
    using namespace ConLancMovimentoExtraAnulControllerDetail;
    using TRegisterResource::AddRoute;
    using TRegisterResource::GuardedRoute;
    using C = TConLancMovimentoExtraAnulController;
    using M = TConLancMovimentoExtraController;
    const auto Dated = [](TRegisterRoute ARoute) {
        return TRegisterResource::WithCallback(std::move(ARoute), SiaficDateCallback);
    };
    const std::string root = "/" + kPrefix;
    const std::string list = "Falha ao requisitar o movimento extra";
    const std::string detail = "Falha ao requisitar a anulação extra detalhada";
    AddRoute(GuardedRoute(TRouteMethod::Get, root + "/", TagOf("doList"), list, &M::doList));
    AddRoute(GuardedRoute(TRouteMethod::Get, root + "/interferencia", TagOf("doList"), list,
                          &M::doList));
    AddRoute(GuardedRoute(TRouteMethod::Get, root + "/referencia", TagOf("doListReferencia"),
                          "Falha ao requisitar as referências", &M::doListReferencia));
    AddRoute(GuardedRoute(TRouteMethod::Get, root + "/detalhe/", TagOf("doListDetalheAnul"),
                          detail, &C::doListDetalheAnul));
    AddRoute(GuardedRoute(TRouteMethod::Get, root + "/interferencia/detalhe/",
                          TagOf("doListDetalheAnul"), detail, &C::doListDetalheAnul));
    AddRoute(Dated(GuardedRoute(TRouteMethod::Post, root, TagOf("doInsertUpdateAnul"),
                                kSaveFailure, &C::doInsertUpdateAnul)));
    AddRoute(Dated(GuardedRoute(TRouteMethod::Put, root + "/", TagOf("doInsertUpdateAnul"),
                                kSaveFailure, &C::doInsertUpdateAnul)));
    AddRoute(Dated(GuardedRoute(TRouteMethod::Delete, root + "/:id", TagOf("doDeleteRecordAnul"),
                                "Falha ao excluir a anulação do pagamento.",
                                &C::doDeleteRecordAnul)));
}
