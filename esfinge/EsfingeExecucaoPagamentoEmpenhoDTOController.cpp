/*
 * Exports a payment to e-Sfinge under the type code OPS, both from its own GET route and from a
 * save that calls doSendCallBack. Both ways start a job through TEsfingeExport::Launch and get the
 * protocol row back at once; the send happens later, when doSendProtocolo runs Job with the same
 * Shape(). Job then uses Read to build the body from the payment and its disbursements, and Stamp
 * to mark the payment with the remittance. Send bypasses the job and posts a ready body directly.
 */
#include "esfinge/EsfingeExecucaoPagamentoEmpenhoDTOController.hpp"

#include <stdexcept>

#include "domain/payments/ConPagamentoDAO.hpp"
#include "framework/Logs.hpp"
#include "framework/ReturnDefault.hpp"
#include "framework/SystemConfig.hpp"
#include "server/core/EntityAccessMiddleware.hpp"
#include "server/core/RequestContent.hpp"
#include "server/core/StatusProtocol.hpp"
#include "server/http/Horse.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"
#include "server/core/RegisterResource.hpp"

namespace EsfingeExecucaoPagamentoEmpenhoDTOControllerDetail {

using namespace EsfingeExportValues;

TEsfingeExportRecord Read(IConnection& AConnection, TRequestContent& ARequest) {
    TConPagamentoDAO dao(AConnection);
    auto rows = dao.getPagamentoEmpenhoDTO(ARequest);
    if (!rows || rows->DataSet().IsEmpty())
        throw std::runtime_error("Execução do pagamneto de empenho não encontrada");
    TClientDataSet& r = rows->DataSet();
    r.First();
    // A payment without disbursements is valid here: the array stays [] and the count below
    // becomes 0. A missing payment raises above.
    TJson items = TJson::array();
    if (auto disbursements = dao.getDesembolsoPlanoUnicoDTO(ARequest)) {
        TClientDataSet& d = disbursements->DataSet();
        for (d.First(); !d.Eof(); d.Next())
            items.push_back({{"codigoContaContabil", Text(d, "ECTCE_CODIGO")},
                             {"contaCorrenteContabil", Text(d, "CDTCE_CONTACORRENTE")},
                             {"valorDesembolso", Money(d, "VALOR_DESEMBOLSO")}});
    }
    TEsfingeExportRecord record;
    // The optional dates (due date, rendering of accounts, justified publication) pass true, so a
    // zero value is sent as an empty string. The payment date passes false and is formatted
    // whatever it holds.
    record.Body = TJson{{"dataExigibilidade", Date(r, "DATA_VENCIMENTO", true)},
                        {"dataPagamento", Date(r, "PAG_DATA", false)},
                        {"dataPrazoFinalPrestacaoContas", Date(r, "DATA_PRESTACAO_CONTAS", true)},
                        {"dataPublicacaoJustificada", Date(r, "DATA_INCISO", true)},
                        {"desembolsoPlanoUnico", items},
                        {"numeroEmpenho", Integer(r, "EMP_N_EMPENHO")},
                        {"numeroSubempenho", 0},
                        {"quantidadeRegistrosDesembolsoPlanoUnico", items.size()},
                        {"sequencialPagamentoEmpenho", Integer(r, "PAG_NUMERO")},
                        {"tipoRecursoAntecipado", Integer(r, "TIPO_RECURSO")},
                        {"unidadeOrcamentaria", Text(r, "ORGAO_UNIDADE")},
                        {"valorPagamento", Money(r, "PAG_VALOR")}};
    // Id is handed to Stamp after the post. Number and year form the key of the log and the
    // messages, for example "87/2024" for EMP_N_EMPENHO 87 and EMP_ANO 2024.
    record.Id = static_cast<int>(r.ValueByName("ID").AsInteger());
    record.EmpAno = static_cast<int>(r.ValueByName("EMP_ANO").AsInteger());
    record.NumeroEmpenho = static_cast<int>(r.ValueByName("EMP_N_EMPENHO").AsInteger());
    return record;
}

void Stamp(IConnection& AConnection, int ARemessa, const TEsfingeExportRecord& ARecord,
           int AEntidade, int AExercicio) {
    // The commitment's year comes before the entity and the exercise after it. These are integers
    // in a row, so the order has to be checked against the DAO by hand.
    TConPagamentoDAO(AConnection).setIdRemessa(ARemessa, ARecord.Id, ARecord.EmpAno, AEntidade, AExercicio);
}

}  // namespace EsfingeExecucaoPagamentoEmpenhoDTOControllerDetail

const TEsfingeExportShape& TEsfingeExecucaoPagamentoEmpenhoDTOController::Shape() {
    static const TEsfingeExportShape shape{
        "/execucaoorcamentaria/pagamentoempenho/:codigoUG",
        "OPS",
        "Não foi possível enviar o pagamento do empenho",
        "[TEsfingeExecucaoPagamentoEmpenhoDTOController.doSend]",
        "[TPagamentoEmpenhoDTOController.Send]",
        "/execucaoorcamentaria/pagamentoempenho/enviar",
        "PAGAMENTO",
        [](const std::string& k) { return std::string("Pagamento do empenho " + k + " foi enviado para o e-Sfinge"); },
        [](const std::string& k) {
            return std::string("Não foi possível enviar o pagamento do empenho " + k + " para o sistema e-Sfinge");
        },
        EsfingeExecucaoPagamentoEmpenhoDTOControllerDetail::Read,
        EsfingeExecucaoPagamentoEmpenhoDTOControllerDetail::Stamp};
    return shape;
}

// The handler is this class's own doSend, so a request to the route passes through doSendCallBack
// just as a save does.
void TEsfingeExecucaoPagamentoEmpenhoDTOController::Registry() {
    TRegisterResource::AddRoutes({
        {TRouteMethod::Get, std::string(TEsfingeExport::kRoot) + Shape().Route, &TEsfingeExecucaoPagamentoEmpenhoDTOController::doSend},
    });
}

// Rebuilds a full request from the snapshot, because Launch works on a THorseRequest and a save or
// a job holds only a TRequestContent. The work is done on the copy, so the caller's snapshot is
// left unchanged.
std::shared_ptr<TTblProtocoloRequisicoes>
TEsfingeExecucaoPagamentoEmpenhoDTOController::doSendCallBack(const TRequestContent& req,
                                                              const TQueryDict* ADocument) {
    // The snapshot is of a request whose token was checked (a route's) or of a job's own
    // protocol: the launch reads the same headers, query and body from it.
    THorseRequest request;
    request.Method = "GET";
    request.PathInfo = req.PathInfo;
    // Headers, query and route parameters are copied before the user is resolved, since the token
    // is read from the headers. Launch later takes the UG and the payment's keys from this copy.
    for (const auto& [name, value] : req.header) request.Headers[name] = value;
    for (const auto& [name, value] : req.query) request.Query[name] = value;
    for (const auto& [name, value] : req.params) request.Params[name] = value;
    request.RawBody = req.body;
    // Setting this flag skips no check made here, it records one made earlier. Callers must
    // therefore pass only a snapshot whose token has already been verified.
    request.TokenVerified = true;
    // Its user is read from that token once, as the access check reads a route's.
    TEntityAccess::Resolve(request);
    return TEsfingeExport::Launch(request, Shape(), ADocument);
}

// Answers 200 once the job has been started, which says nothing yet about the outcome at e-Sfinge;
// the caller follows that through the protocol returned. With no document given, the payment is
// the one named in the request's query.
void TEsfingeExecucaoPagamentoEmpenhoDTOController::doSend(THorseRequest& Req, THorseResponse& Res) {
    try {
        TRequestContent snapshot(&Req);
        auto protocol = doSendCallBack(snapshot);
        Res.Status(200).Send(TReturnDefault::getReturn(Req, true, protocol.get(), ""));
    } catch (const std::exception& e) {
        TLibFunctions::PrintLogs(Tlogs{Shape().Tag, e.what()}, Settings().ShowLogs);
        Res.Status(400).Send(TReturnDefault::getReturn(false, Shape().RouteFailure, e.what()));
    }
}

// The protocol id must be that of the row recorded at launch, because Job writes the result of the
// send into that row.
TReturnError TEsfingeExecucaoPagamentoEmpenhoDTOController::doSendProtocolo(IConnection& Aconnection, TRequestContent& ARequest,
                                        const std::string& AidProtocol) {
    return TEsfingeExport::Job(Aconnection, ARequest, AidProtocol, Shape());
}

TEsfingeRetornoList TEsfingeExecucaoPagamentoEmpenhoDTOController::Send(TRequestRef ARequest, const TJson* ADTO) {
    return TPagamentoEmpenhoDTOController::Send(ARequest, ADTO);
}

TEsfingeRetornoList TPagamentoEmpenhoDTOController::Send(TRequestRef ARequest, const TJson* ADTO) {
    return TEsfingeExport::Send(ARequest, ADTO, TEsfingeExecucaoPagamentoEmpenhoDTOController::Shape());
}
