#include "domain/restos_payments/InvoiceControllers.hpp"

#include "domain/liquidation/ConNotaFiscalDAO.hpp"
#include "domain/liquidation/ConNotaFiscalServProcAdDAO.hpp"
#include "domain/liquidation/ConNotaFiscalServProcPrDAO.hpp"
#include "domain/liquidation/ConNotaFiscalServicoDAO.hpp"
#include "domain/restos/ConNotaFiscalRestosDAO.hpp"
#include "domain/restos/ConNotaFiscalRestosServicoDAO.hpp"
#include "domain/restos/ConNotaRestosServProcAdDAO.hpp"
#include "domain/restos/ConNotaRestosServProcPrDAO.hpp"
#include "domain/restos_payments/ServiceInvoiceFamily.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/http/HorseRequest.hpp"

void TconNotaFiscalController::Registry() {
    TRegisterResource::Register(TRegisterSpec<TConNotaFiscal, TConNotaFiscalDAO>{
        .Prefix = "api/v1/torvane/contabil/notafiscal",
        .Tag = "TconNotaFiscalController",
        .Texts = {.ListFailure = "Falha ao requisitar a nota de fiscal"},
        .List = [](TConNotaFiscalDAO& ADAO, THorseRequest& Req) {
            return ADAO.getNotaFiscal(Req);
        }});
}

void TconNotaFiscalRestosController::Registry() {
    TRegisterResource::Register(TRegisterSpec<TConNotaFiscalRestos, TConNotaFiscalRestosDAO>{
        .Prefix = "api/v1/torvane/contabil/notafiscalrestos",
        .Tag = "TconNotaFiscalRestosController",
        .Texts = {.ListFailure = "Falha ao requisitar a nota de fiscal de restos"},
        .List = [](TConNotaFiscalRestosDAO& ADAO, THorseRequest& Req) {
            return ADAO.getNotaFiscal(Req);
        }});
}

void TconNotaFiscalServicoController::Registry() {
    TServiceInvoiceFamily::RegisterServices<TConNotaFiscalServico, TConNotaFiscalServicoDAO,
                                            TConNotaFiscalServProcPrDAO>(
        "api/v1/torvane/contabil/notaservico", "TconNotaFiscalServicoController",
        TServiceInvoiceFamily::kDeleted, [](TConNotaFiscalServicoDAO& ADAO, THorseRequest& Req) {
            return ADAO.getNotaFiscalServico(Req);
        });
}

void TconNotaFiscalRestosServicoController::Registry() {
    TServiceInvoiceFamily::RegisterServices<
        TConNotaFiscalRestosServico, TConNotaFiscalRestosServicoDAO, TConNotaRestosServProcPrDAO>(
        "api/v1/torvane/contabil/notaservicorestos", "TconNotaFiscalRestosServicoController",
        "Nota de Serviço de Restos excluído.",
        [](TConNotaFiscalRestosServicoDAO& ADAO, THorseRequest& Req) {
            return ADAO.getNotaFiscalRestosServico(Req);
        });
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
