#include "domain/restos_payments/InvoiceControllers.hpp"

#include <functional>
#include <string>

#include "domain/document_flow/Reads.hpp"
#include "domain/document_flow/Rules.hpp"
#include "domain/liquidation/ConNotaFiscalDAO.hpp"
#include "domain/liquidation/ConNotaFiscalServProcAdDAO.hpp"
#include "domain/liquidation/ConNotaFiscalServProcPrDAO.hpp"
#include "domain/liquidation/ConNotaFiscalServicoDAO.hpp"
#include "domain/restos/ConNotaFiscalRestosDAO.hpp"
#include "domain/restos/ConNotaFiscalRestosServicoDAO.hpp"
#include "domain/restos/ConNotaRestosServProcAdDAO.hpp"
#include "domain/restos/ConNotaRestosServProcPrDAO.hpp"
#include "framework/OpenedExercise.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/http/HorseRequest.hpp"

// The service-invoice resources: the service row of an invoice and the processes behind its
// principal and its additional contribution not withheld, of ordinary and of restos
// liquidations, one table each. They share their routes, texts and answers; a member names its
// prefix, controller, record, data access, validation and the text of a delete:
//
//   GET    <Prefix>/     the data access's list ("data": {} when nothing matches)
//   POST   <Prefix>/     the body as one record, inserted when its "id" is below 1 and updated
//   PUT    <Prefix>/     otherwise (the method does not choose), after its rules; the stored
//                        record, with its id
//   DELETE <Prefix>/:id  the row of that id; 200 with the member's text, or 200 with status
//                        false and "Nota de Serviço  não encontrado." when no row went
//
// Every write and delete passes the request to the data access, which keeps it to the request's
// entity, and is refused while the request's exercise is closed. Any failure is logged as
// "[<Controller>.<handler>]" and answered 400 with the handler's fixed text.
namespace TServiceInvoiceFamily {

inline constexpr const char* kListFailure = "Falha ao requisitar a nota de servico processo";
inline constexpr const char* kSaveFailure = "Não foi possível salvar a nota de serviço prod ";
inline constexpr const char* kDeleteFailure = "Falha ao excluir a Nota de Serviço .";
inline constexpr const char* kDeleted = "Nota de Serviço excluído.";
inline constexpr const char* kNotFound = "Nota de Serviço  não encontrado.";

// One resource of the family. TDAO is made on the request's connection and offers its List,
// AppendEditRecord(record, action, request) and DeleteRecordById(id, request); AValidate gives
// the rules of a save, ADeleted is the text of a delete.
template <typename TRecord, typename TDAO>
void Register(const std::string& APrefix, const std::string& AController,
              const std::string& ADeleted,
              std::function<TReturnError(const TRecord&, TDAO&)> AValidate) {
    const TRegisterTexts texts{.ListFailure = kListFailure,
                               .SaveFailure = kSaveFailure,
                               .DeleteFailure = kDeleteFailure,
                               .Deleted = ADeleted,
                               .NotFound = kNotFound,
                               .CodeName = "nota de serviço"};
    TRegisterResource::Register(TRegisterSpec<TRecord, TDAO>{
        .Prefix = APrefix,
        .Tag = AController,
        .Texts = texts,
        .List = [](TDAO& ADAO, THorseRequest& Req) { return ADAO.List(Req); },
        .Key = &TRecord::Fid,
        // The rows are of the request's exercise: a closed one takes no save.
        .ValidateInRequest =
            [validate = std::move(AValidate)](const TRecord& ARecord, TDAO& ADAO,
                                              THorseRequest& Req) {
                TOpenedExercise::RequireOpenForPostings(ADAO.Connection(),
                                                        ContextOf(Req).exercicio);
                return validate(ARecord, ADAO);
            },
        .Save =
            [](TDAO& ADAO, TRecord& ARecord, TTipoAcaoGravar AAction, THorseRequest& Req) {
                // A service row is the request's entity's and exercise's, whatever the body says.
                if constexpr (requires { ARecord.Fent_codigo; }) {
                    const TKvDadosCompetencia dados = ContextOf(Req);
                    ARecord.Fent_codigo = dados.entidade;
                    ARecord.Fexe_ano = dados.exercicio;
                }
                ADAO.AppendEditRecord(ARecord, AAction, Req);
            },
        .Routes = {TRegisterResource::GuardedRoute(
            TRouteMethod::Delete, APrefix + "/:id",
            TRegisterResource::TagOf("", AController, "doDeleteRecord"), kDeleteFailure,
            [texts](THorseRequest& Req, THorseResponse& Res) {
                auto connection = TRegisterResource::RequestConnection(Req);
                TOpenedExercise::RequireOpenForPostings(*connection, ContextOf(Req).exercicio);
                TDAO dao(*connection);
                TRegisterResource::DeleteRecord(
                    Req, Res, *connection, texts, nullptr,
                    [&](int AId) { return dao.DeleteRecordById(AId, Req); });
            })}});
}

// A service-row resource: TDAO's rows under the rules of a service row: a service type; and a
// change of a stored row that declares a principal amount not withheld must already name its
// process, read through TProcessDAO (ExistsForService). A new row cannot have one yet: its
// processes are saved after it, under its id.
template <typename TRecord, typename TDAO, typename TProcessDAO>
void RegisterServices(const char* APrefix, const char* AController, const char* ADeleted) {
    Register<TRecord, TDAO>(APrefix, AController, ADeleted, [](const TRecord& ARecord, TDAO& ADAO) {
        return TDocumentFlow::Rules([&](TReturnError& AErrors) {
            if (ARecord.Ftps_tpservico == 0 || ARecord.Ftps_tpservico == kNullInt)
                AErrors.add(&ARecord, "tps_tpservico", "O campo Tipo de Serviço é obrigatório.");
            if (ARecord.Fid >= 1 && ARecord.Ftps_vlrnretprinc > 0 &&
                !TProcessDAO(ADAO.Connection()).ExistsForService(ARecord.Fid))
                AErrors.add(
                    &ARecord, "tps_vlrnretprinc",
                    "Adicione ao menos um processo relacionado a não Retenção de Contribuição "
                    "Previdenciária. Ao informar um valor de não retenção.");
        });
    });
}

// A process-row resource of the process table TDAO reads (its List), under the rules of a
// process row: an amount not withheld.
template <typename TDAO>
void RegisterProcesses(const char* APrefix, const char* AController) {
    using TRecord = typename TDAO::TRow;
    Register<TRecord, TDAO>(APrefix, AController, kDeleted, [](const TRecord& ARecord, TDAO&) {
        return TDocumentFlow::Rules([&](TReturnError& AErrors) {
            if (ARecord.Fvalor_nretido == 0)
                AErrors.add(&ARecord, "valor_nretido", "O campo Valor Retido é obrigatório.");
        });
    });
}

// The lookup list of an invoice table that only reads: TDAO's list, failing with AListFailure.
template <typename TRecord, typename TDAO>
void RegisterInvoiceList(const char* APrefix, const char* AController, const char* AListFailure) {
    TRegisterResource::Register(TRegisterSpec<TRecord, TDAO>{
        .Prefix = APrefix,
        .Tag = AController,
        .Texts = {.ListFailure = AListFailure},
        .List = [](TDAO& ADAO, THorseRequest& Req) { return ADAO.List(Req); }});
}

}  // namespace TServiceInvoiceFamily

void TconNotaFiscalController::Registry() {
    TServiceInvoiceFamily::RegisterInvoiceList<TConNotaFiscal, TConNotaFiscalDAO>(
        "api/v1/torvane/contabil/notafiscal", "TconNotaFiscalController",
        "Falha ao requisitar a nota de fiscal");
}

void TconNotaFiscalRestosController::Registry() {
    TServiceInvoiceFamily::RegisterInvoiceList<TConNotaFiscalRestos, TConNotaFiscalRestosDAO>(
        "api/v1/torvane/contabil/notafiscalrestos", "TconNotaFiscalRestosController",
        "Falha ao requisitar a nota de fiscal de restos");
}

void TconNotaFiscalServicoController::Registry() {
    TServiceInvoiceFamily::RegisterServices<TConNotaFiscalServico, TConNotaFiscalServicoDAO,
                                            TConNotaFiscalServProcPrDAO>(
        "api/v1/torvane/contabil/notaservico", "TconNotaFiscalServicoController",
        TServiceInvoiceFamily::kDeleted);
}

void TconNotaFiscalRestosServicoController::Registry() {
    TServiceInvoiceFamily::RegisterServices<
        TConNotaFiscalRestosServico, TConNotaFiscalRestosServicoDAO, TConNotaRestosServProcPrDAO>(
        "api/v1/torvane/contabil/notaservicorestos", "TconNotaFiscalRestosServicoController",
        "Nota de Serviço de Restos excluído.");
}

void TconNotaFiscalServProcPrController::Registry() {
    TServiceInvoiceFamily::RegisterProcesses<TConNotaFiscalServProcPrDAO>(
        "api/v1/torvane/contabil/notaservicoprocpr", "TconNotaFiscalServProcPrController");
}

void TconNotaFiscalServProcAdController::Registry() {
    TServiceInvoiceFamily::RegisterProcesses<TConNotaFiscalServProcAdDAO>(
        "api/v1/torvane/contabil/notaservicoprocad", "TconNotaFiscalServProcAdController");
}

void TconNotarestosServProcPrController::Registry() {
    TServiceInvoiceFamily::RegisterProcesses<TConNotaRestosServProcPrDAO>(
        "api/v1/torvane/contabil/notaservicorestosprocpr", "TconNotarestosServProcPrController");
}

void TconNotaRestosServProcAdController::Registry() {
    TServiceInvoiceFamily::RegisterProcesses<TConNotaRestosServProcAdDAO>(
        "api/v1/torvane/contabil/notaservicorestosprocad", "TconNotaRestosServProcAdController");
}
