#include "domain/contracts/ConEmendaParlamentarController.hpp"

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "domain/contracts/ConEmendaDotacaoDAO.hpp"
#include "domain/contracts/ConEmendaParlamentarDAO.hpp"
#include "domain/registries/LookupPattern.hpp"
#include "framework/Ascii.hpp"
#include "framework/ReturnDefault.hpp"
#include "framework/StrictNumber.hpp"
#include "reports/engine/FastReport.hpp"
#include "reports/engine/ReportValue.hpp"
#include "reports/engine/ReportOperations.hpp"
#include "reports/engine/ReportPrint.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace ConEmendaParlamentarControllerDetail {

constexpr const char* kRoot = "api/v1/torvane/contabil/emendaParlamentar/";
constexpr const char* kListFailure = "Falha ao requisitar a emenda parlamentar";
constexpr const char* kDetailFailure = "Falha ao requisitar a emenda parlamentar detalhada";
constexpr const char* kRclFailure = "Falha ao requisitar o valor da RCL ";
constexpr const char* kDotacaoFailure = "Falha ao requisitar ao verificar vinculo com da dotação";
constexpr const char* kAreasFailure = "Falha ao requisitar os tipos de área de aplicação";
constexpr const char* kSaveFailure = "Não foi possível salvar a emenda parlamentar";
constexpr const char* kDeleteFailure = "Falha ao excluir a emenda parlamentar.";
constexpr const char* kNotLocated = "Emenda Parlamentar não localizada.";
constexpr const char* kDeleted = "Emenda Parlamentar excluída.";
constexpr const char* kNotFound = "Emenda Parlamentar não encontrada.";

std::string Tag(const char* AMethod) {
    return std::string("[TConEmendaParlamentarController.") + AMethod + "]";
}

// A save refused by its appropriations: the entries are answered as a validation.
struct TRefused {
    TReturnError Errors;
};

void List(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    TConEmendaParlamentarDAO dao(*connection);
    auto list = dao.getConEmendaParlamentar(Req);
    TResourceHandler::AnswerModel(Req, Res, list.get());
}

// The appropriations of the amendment AId.
std::shared_ptr<TConEmendaDotacaoArrayList> Appropriations(THorseRequest& Req,
                                                           IConnection& AConnection, int AId) {
    return TConEmendaDotacaoDAO(AConnection)
        .getConEmendaDotacao(Req, {{"idEmenda", std::to_string(AId)}});
}

void ListDetalhe(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    TConEmendaParlamentarDAO dao(*connection);
    auto found = dao.getConEmendaParlamentar(Req);
    if (!found || found->Items.empty())
        throw std::runtime_error(kNotLocated);
    TConEmendaParlamentarDetalhe detail;
    static_cast<TConEmendaParlamentar&>(detail) = *found->Items.front();
    if (auto list = Appropriations(Req, *connection, detail.Fid))
        detail.FConEmendaDotacao = std::move(list->Items);
    TResourceHandler::AnswerModel(Req, Res, &detail);
}

void ListRCL(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    const double rcl = TConEmendaParlamentarDAO(*connection).getRCL(Req);
    Res.Status(200).Send(TReturnDefault::getReturn(Req, true, TJson{{"valorRCL", rcl}}, ""));
}

// A required integer query parameter.
int RequiredInt(const THorseRequest& Req, const char* AName) {
    const std::string text = TAscii::Trim(Req.QueryValue(AName));
    const auto value = TStrictNumber::ToInt64(text);
    if (text.empty() || !value || *value < -2147483648LL || *value > 2147483647LL)
        throw std::runtime_error(std::string("O query params ") + AName + " é obrigatório.");
    return static_cast<int>(*value);
}

void ListVerificaDotacao(THorseRequest& Req, THorseResponse& Res) {
    const int desCodreduzido = RequiredInt(Req, "desCodreduzido");
    const int idEmenda = RequiredInt(Req, "idemenda");
    auto connection = TRegisterResource::RequestConnection(Req);
    const int empenho =
        TConEmendaDotacaoDAO(*connection).VerificaExclusao(Req, desCodreduzido, idEmenda);
    Res.Status(200).Send(TReturnDefault::getReturn(Req, true, TJson{{"empenho", empenho}}, ""));
}

void ListAplicacao(THorseRequest& Req, THorseResponse& Res) {
    Res.Status(200).Send(TReturnDefault::getReturn(
        Req, true, TJson{{"AreaAplicacao", TConEmendaDotacaoDAO::getTipoAplicacao()}}, ""));
}

bool Blank(const std::string& AText) {
    return TAscii::Trim(AText).empty();
}

TReturnError Validate(const TConEmendaParlamentar& m) {
    TReturnError errors = TReturnError::New();
    try {
        if (Blank(m.Fnr_processo))
            errors.add(&m, "nr_processo", "O campo número do processo está em branco.");
        if (Blank(m.Fdescricao))
            errors.add(&m, "descricao", "O campo descrição está em branco.");
        if (Blank(m.Fdata_emenda))
            errors.add(&m, "data_emenda", "O campo data da emenda está em branco.");
        if (Blank(m.Fautor_emenda))
            errors.add(&m, "autor_emenda", "O campo autor da emenda está em branco.");
        if (m.Fvalor_emenda <= 0)
            errors.add(&m, "valor_emenda", "O campo valor da emenda não pode ser zero.");
        if (Blank(m.Fjustificativa))
            errors.add(&m, "justificativa", "O campo justificativa da Despesa está em branco.");
        errors.status = errors.errorCount() == 0;
    } catch (const std::exception& e) {
        errors.status = false;
        errors.add(nullptr, "undefined", e.what());
    }
    return errors;
}

// Writes the amendment and replaces its appropriations by the body's: stored ones the body
// left out are removed, unless a commitment uses one (then the whole save is refused).
void Save(THorseRequest& Req, IConnection& AConnection, TConEmendaParlamentarDetalhe& ARecord,
          TTipoAcaoGravar AAction) {
    TConEmendaParlamentarDAO dao(AConnection);
    TConEmendaDotacaoDAO appropriations(AConnection);
    dao.AppendEditRecord(ARecord, AAction, Req);
    std::set<int> stored;
    auto rows = AConnection.GetDataSet("SELECT ID FROM CON_EMENDA_DOTACAO WHERE ID_EMENDA = :ID",
                                       false);
    rows->addParameter("ID", ARecord.Fid).open();
    for (TClientDataSet& r = rows->DataSet(); !r.Eof(); r.Next())
        stored.insert(static_cast<int>(r.ValueByName("ID").AsInteger()));
    std::set<int> kept;
    for (const auto& item : ARecord.FConEmendaDotacao)
        if (stored.count(item->Fid) != 0)
            kept.insert(item->Fid);
        else
            item->Fid = kNullInt;  // another amendment's row is never taken over
    for (int id : stored) {
        if (kept.count(id) != 0)
            continue;
        if (dao.EmpenhoDaDotacao(id) > 0) {
            TReturnError errors = TReturnError::New();
            errors.add(nullptr, "conEmendaDotacao", TConEmendaParlamentarDAO::kVinculadaEmpenho);
            errors.status = false;
            throw TRefused{errors};
        }
        appropriations.DeleteRecordById(id);
    }
    for (const auto& item : ARecord.FConEmendaDotacao) {
        item->Fid_emenda = ARecord.Fid;
        appropriations.AppendEditRecord(*item, TResourceHandler::ActionFor(item->Fid));
    }
}

void InsertUpdate(THorseRequest& Req, THorseResponse& Res) {
    const TJson* body = TResourceHandler::BodyObject(Req);
    if (body == nullptr)
        return TResourceHandler::AnswerFailureText(Res, kSaveFailure);
    auto record = TConEmendaParlamentarDetalhe::FromJson(*body);
    if (!record)
        return TResourceHandler::AnswerFailureText(Res, kSaveFailure);
    const TTipoAcaoGravar action = TResourceHandler::ActionFor(record->Fid);
    const TReturnError errors = Validate(*record);
    if (!errors.status)
        return TResourceHandler::AnswerValidation(Res, errors);
    auto connection = TRegisterResource::RequestConnection(Req);
    try {
        TResourceHandler::InTransaction(*connection,
                                        [&] { Save(Req, *connection, *record, action); });
    } catch (const TRefused& refused) {
        return TResourceHandler::AnswerValidation(Res, refused.Errors);
    }
    TResourceHandler::AnswerModel(Req, Res, record.get());
}

void DeleteRecord(THorseRequest& Req, THorseResponse& Res) {
    const int id = TResourceHandler::IntParam(Req, "id", "emenda parlamentar");
    auto connection = TRegisterResource::RequestConnection(Req);
    TConEmendaParlamentarDAO dao(*connection);
    const TReturnError errors = dao.VerificaExclusao(id);
    if (!errors.status)
        return TResourceHandler::AnswerValidation(Res, errors);
    bool deleted = false;
    TResourceHandler::InTransaction(*connection, [&] { deleted = dao.DeleteRecordById(id); });
    if (!deleted)
        return TResourceHandler::AnswerError(Res, kNotFound, 200);
    Res.Status(200).Send(TReturnDefault::getReturn(true, kDeleted, ""));
}

std::string Relatorio(TReportPrint::TContext& AContext) {
    TConEmendaParlamentarDAO dao(AContext.Connection);
    AContext.Report.AddDataSet("frxDbEmendaParlamentar", dao.getDatasetMaster(AContext.Params), true)
        .AddDataSet("frxDbEmendaEmpenho", dao.getConEmendaParlamentarEmpenhoReport(AContext.Params),
                    true);
    return "Rel_EmendaParlamentar.fr3";
}

}  // namespace ConEmendaParlamentarControllerDetail

void TConEmendaParlamentarController::Registry() {
    using namespace ConEmendaParlamentarControllerDetail;
    using TRegisterResource::AddRoute;
    using TRegisterResource::GuardedRoute;
    std::vector<TRegisterRoute> routes;
    const auto add = [&](TRouteMethod AMethod, const std::string& APath, const char* AMethodName,
                         const char* AFailure, TRegisterHandler AWork) {
        routes.push_back(GuardedRoute(AMethod, std::string(kRoot) + APath, Tag(AMethodName),
                                      AFailure, std::move(AWork)));
    };
    add(TRouteMethod::Get, "", "doList", kListFailure, List);
    add(TRouteMethod::Get, "detalhe", "doListDetalhe", kDetailFailure, ListDetalhe);
    add(TRouteMethod::Get, "rcl", "doListRCL", kRclFailure, ListRCL);
    add(TRouteMethod::Get, "dotacao", "doListVerificaDotacao", kDotacaoFailure,
        ListVerificaDotacao);
    add(TRouteMethod::Get, "areaaplicacao", "doListAplicacao", kAreasFailure, ListAplicacao);
    add(TRouteMethod::Post, "", "doInsertUpdate", kSaveFailure, InsertUpdate);
    add(TRouteMethod::Put, "", "doInsertUpdate", kSaveFailure, InsertUpdate);
    add(TRouteMethod::Delete, ":id", "doDeleteRecord", kDeleteFailure, DeleteRecord);
    TRegisterResource::AddRoutes(routes);
}

void TConEmendaParlamentarController::doPrint(TLibFastReport& objReport,
                                             TReportParams& AReportParams) {
    try {
        TReportPrint::Run(objReport, AReportParams, ConEmendaParlamentarControllerDetail::Relatorio);
    } catch (const std::exception& e) {
        throw TReportError(e.what());
    }
}

void TConEmendaParlamentarController::RegisterReportOperations() {
    TReportOperations::Register(TPrintTags{410}, doPrint);
}
