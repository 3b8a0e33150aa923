#include "domain/payments/ConPrestContasPublicidadeController.hpp"

#include <exception>
#include <stdexcept>
#include <string>
#include <tuple>

#include "domain/document_flow/DocumentFlow.hpp"
#include "domain/document_flow/LiquidationFrame.hpp"
#include "domain/document_flow/PaymentSide.hpp"
#include "domain/document_flow/Rules.hpp"
#include "domain/payments/ConPrestContasPublicidadeDAO.hpp"
#include "framework/Numbering.hpp"
#include "framework/OpenedExercise.hpp"
#include "framework/ReturnDefault.hpp"
#include "reports/engine/FastReport.hpp"
#include "reports/engine/ReportOperations.hpp"
#include "reports/engine/ReportPrint.hpp"
#include "reports/engine/ReportValue.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace ConPrestContasPublicidadeControllerDetail {

const std::string kTag = "TConPrestContasPublicidadeController";
const std::string kListFailure = "Falha ao requisitar a prestação de contas";
const std::string kSaveFailure = "Não foi possível salvar a prestação de contas.";
const std::string kDeleteFailure = "Falha ao excluir a prestação de contas.";
const std::string kTemplate = "Rel_PrestacaoContasPublicidade.fr3";
// Saves of accountabilities take turns: each replaces a payment's rows, and two saves of one
// payment at once would otherwise both write theirs.
const std::string kSaveTurn = "CON_PREST_CONTAS_PUBLICIDADE";

// Every rule a document row breaks, row by row in array order (status false when there is one).
TReturnError ValidaPrestacao(const TConPrestContasPublicidadeDetalhe& AModel) {
    return TDocumentFlow::Rules(
        [&](TReturnError& AErrors) {
            for (const auto& item : AModel.FConPrestContas) {
                const TConPrestContasPublicidade& r = *item;
                // 0 is an invoice; a negative kind (the no-value integer among them) is none.
                const std::tuple<bool, const char*, const char*> rules[] = {
                    {r.Fliq_numero <= 0, "liq_numero",
                     "É necessário informar uma liquidação  para a prestação de contas."},
                    {r.Femp_n_empenho <= 0, "emp_n_empenho",
                     "É necessário informar um empenho para a prestação de contas."},
                    {r.Femp_ano <= 0, "emp_ano",
                     "É necessário informar o emp_ano da prestação de contas."},
                    {r.Ftipo_doc < 0, "tipo_doc",
                     "É necessário informar o tipo do documento da prestação de contas."},
                    {r.Fexe_ano <= 0, "exe_ano",
                     "É necessário informar o exe_ano da prestação de contas."},
                    {r.Fdata.empty(), "data", "É necessário a data da prestação de contas."},
                    {r.Ffornecedor.empty(), "fornecedor",
                     "É necessário o fornecedor da prestação de contas."},
                    {r.Fnumero_doc.empty(), "numero_doc",
                     "É necessário o número do documento da prestação de contas."},
                    {r.Fserie_doc.empty(), "serie_doc",
                     "É necessário a serie do documento da prestação de contas."},
                    {r.Fobjeto.empty(), "objeto", "É necessário o objeto da prestação de contas."},
                    {r.Fvalor == 0, "valor", "É necessário o valor da prestação de contas."}};
                for (const auto& [broken, path, message] : rules)
                    if (broken)
                        AErrors.add(&r, path, message);
            }
        },
        "undefined", true);
}

void InsertUpdate(THorseRequest& Req, THorseResponse& Res) {
    TPaymentSide::PlainSave<TConPrestContasPublicidadeDetalhe>(
        Req, Res, kSaveFailure,
        [&](TConPrestContasPublicidadeDetalhe& m, IConnection& c) {
            // The rows are of the request's exercise, which must take documents.
            TOpenedExercise::RequireOpenForPostings(c, ContextOf(Req).exercicio);
            if (m.FConPrestContas.empty())
                throw std::runtime_error("Não enviou os itens da prestação de contas.");
            return ValidaPrestacao(m);
        },
        [&](TConPrestContasPublicidadeDetalhe& m, IConnection& c) {
            const TTipoAcaoGravar action = TResourceHandler::ActionFor(m.Fid);
            // The rows are filed under the request's entity and exercise, whatever the body
            // says: the replace below removes only those.
            const TKvDadosCompetencia dados = ContextOf(Req);
            for (const auto& row : m.FConPrestContas)
                TLiquidationFrame::FileUnderRequest(*row, dados);
            TConPrestContasPublicidadeDAO dao(c);
            TNumbering::HoldNumbering(c, kSaveTurn);
            dao.DeleteRecordsOfPayment(Req, *m.FConPrestContas.front());
            for (const auto& row : m.FConPrestContas) dao.AppendEditRecord(*row, action, Req);
        });
}

void DeleteRecord(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    const int codigo = TResourceHandler::IntParam(Req, "codigo", "pagamento");
    const int empano = TResourceHandler::IntParam(Req, "empano", "ano do empenho");
    TOpenedExercise::RequireOpenForPostings(*connection, ContextOf(Req).exercicio);
    bool deleted = false;
    TResourceHandler::InTransaction(*connection, [&] {
        deleted = TConPrestContasPublicidadeDAO(*connection).DeleteRecordById(Req, codigo, empano);
    });
    if (!deleted)
        return TResourceHandler::AnswerError(
            Res, "Prestação de contas de dos gastos de publicidade não encontrado.", 200);
    Res.Status(200).Send(TReturnDefault::getReturn(
        true, "Prestação de contas de dos gastos de publicidade excluído.", ""));
}

std::string Relatorio(TReportPrint::TContext& AContext) {
    auto master = TConPrestContasPublicidadeDAO(AContext.Connection).getMasterData(AContext.Params);
    AContext.Report.AddDataSet("frxCds_Padrao", master, true);
    return kTemplate;
}

}  // namespace ConPrestContasPublicidadeControllerDetail

void TConPrestContasPublicidadeController::doPrint(TLibFastReport& objReport,
                                                   TReportParams& AReportParams) {
    try {
        TReportPrint::Run(objReport, AReportParams,
                          ConPrestContasPublicidadeControllerDetail::Relatorio);
    } catch (const TReportError&) {
        throw;
    } catch (const std::exception& e) {
        throw TReportError(e.what());
    }
}

void TConPrestContasPublicidadeController::RegisterReportOperations() {
    TReportOperations::Register(TPrintTags{355}, doPrint);
}

void TConPrestContasPublicidadeController::Registry() {
    using namespace ConPrestContasPublicidadeControllerDetail;
    const auto list =
        TPaymentSide::ListOf(&TConPrestContasPublicidadeDAO::getConPrestContasPublicidade);
    TPaymentSide::TPlainRoutes(TDocumentFlow::kPrefix + "prestacaoContasPublicidade/", kTag)
        .Add(TRouteMethod::Get, "", "doList", kListFailure, list)
        .Add(TRouteMethod::Get, "detalhe/", "doList", kListFailure, list)
        .Add(TRouteMethod::Get, "pesquisa/", "doList", kListFailure, list)
        .Add(TRouteMethod::Post, "", "doInsertUpdate", kSaveFailure, InsertUpdate)
        .Add(TRouteMethod::Put, "", "doInsertUpdate", kSaveFailure, InsertUpdate)
        .Add(TRouteMethod::Delete, ":codigo/:empano", "doDeleteRecord", kDeleteFailure,
             DeleteRecord);
}
