/*
 * Posts documents through the e-Sfinge transport and turns the outcome into an HTTP answer. Route
 * hands a parsed body to a callback, whereas the assembler opens a connection, lets its callback
 * build and send the document, and then has a second callback stamp the remittance. Both ask the
 * access check first, then answer 200 with the result list or 400 with a fixed text. Callbacks
 * report failure by throwing, so an exception carries the error from the send up to the answer.
 */
#include "esfinge/EsfingePackSender.hpp"

#include <stdexcept>

#include "esfinge/EsfingeConfigController.hpp"
#include "esfinge/EsfingeExport.hpp"
#include "esfinge/EsfingeRemessaLogController.hpp"
#include "esfinge/EsfingeUgAccess.hpp"
#include "framework/LibFunctionsDatabase.hpp"
#include "framework/Logs.hpp"
#include "framework/ReturnDefault.hpp"
#include "framework/SystemConfig.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace {

void Log(const std::string& ATag, const std::string& AText) {
    TLibFunctions::PrintLogs(Tlogs{ATag, AText}, Settings().ShowLogs);
}

}  // namespace

const TEsfingeDtoTable<TEsfingeDocumentoDTO>& TEsfingeDocumentoDTO::Fields() {
    using T = TEsfingeDocumentoDTO;
    static const TEsfingeDtoTable<T> table = {EsfingeDto::String("arquivo", &T::Farquivo),
                                              EsfingeDto::String("nomeArquivo", &T::FnomeArquivo)};
    return table;
}

const TEsfingeDtoTable<TEsfingePublicidadeDTO>& TEsfingePublicidadeDTO::Fields() {
    using T = TEsfingePublicidadeDTO;
    using namespace EsfingeDto;
    static const TEsfingeDtoTable<T> table = {
        DateText("dataPublicacao", &T::FdataPublicacao, true),
        String("nomeVeiculoComunicacao", &T::FnomeVeiculoComunicacao),
        Integer("numeroSequencial", &T::FnumeroSequencial),
        Integer("tipoMeioComunicacao", &T::FtipoMeioComunicacao),
        String("urlPublicidade", &T::FurlPublicidade)};
    return table;
}

void TEsfingePackSender::CompleteDocuments(TEsfingeDocumentoDTO& ADocument) {
    // A document that already carries its content is left untouched, including any folder in its
    // name.
    if (!ADocument.Farquivo.empty())
        return;
    // The file is read while the name still holds its path; cutting the path first would lose the
    // place to read from. For "12/laws/law.pdf" the content comes from that path and the name
    // becomes "law.pdf".
    ADocument.Farquivo = TEsfingeConfigControllerClass::FileToBase64(ADocument.FnomeArquivo);
    const auto slash = ADocument.FnomeArquivo.find_last_of("/\\");
    if (slash != std::string::npos)
        ADocument.FnomeArquivo = ADocument.FnomeArquivo.substr(slash + 1);
}

TEsfingeRetornoList TEsfingePackSender::Post(TRequestRef ARequest, const std::string& AEndPoint,
                                             const std::string& ABody, const std::string& ATag) {
    try {
        TRecSendRequest request = TRecSendRequest::New();
        request.TipoRequisicao = TTipoRequisicao::trPost;
        request.EndPoint = AEndPoint;
        request.Body = ABody;
        return TEsfingeConfigControllerClass::send(ARequest, request);
    } catch (const std::exception& e) {
        Log(ATag, e.what());
        // Rethrows the same exception after logging, so the caller's handler still forms the
        // answer.
        throw;
    }
}

TJson TEsfingePackSender::ResultData(const TEsfingeRetornoList& AList) {
    // Starts as an explicit array, so an empty result list gives an empty "modelArray" and not
    // null.
    TJson items = TJson::array();
    for (const TEsfingeRetorno& item : AList) items.push_back(item.ToJson());
    return TJson{{"modelArray", items}};
}

void TEsfingePackSender::Route(THorseRequest& Req, THorseResponse& Res, const std::string& ATag,
                               const std::string& AFixedText,
                               const std::function<TEsfingeRetornoList(const TJson*)>& ASend) {
    // A refusal ends the handler before the body is parsed or anything is sent; no answer is
    // written here in that case.
    if (!TEsfingeUgAccess::RequireRoute(Req, Res))
        return;
    try {
        TJson body = TJsonText::Parse(Req.RawBody);
        // Text that does not parse, and JSON that is an array, a string or a number, reach ASend
        // as a null pointer, just as a missing body does. The callback has to handle null.
        const bool object = !body.is_discarded() && body.is_object();
        const TEsfingeRetornoList sent = ASend(object ? &body : nullptr);
        Res.Status(200).Send(TReturnDefault::getReturn(Req, true, ResultData(sent), ""));
    } catch (const std::exception& e) {
        Log(ATag, e.what());
        Res.Status(400).Send(TReturnDefault::getReturn(false, e.what(), AFixedText));
    }
}

void TEsfingeSyncAssembler::Run(
    THorseRequest& Req, THorseResponse& Res, const TEsfingeSyncShape& AShape,
    const std::function<TEsfingeRetornoList(IConnection&, TEsfingeSyncRecord&)>& ASend,
    const std::function<void(IConnection&, int, int, int)>& AStamp) {
    if (!TEsfingeUgAccess::RequireRoute(Req, Res))
        return;
    // The record and the connection live outside the try because the handler reads them: the
    // record holds what ASend had filled in before it failed, and a null connection tells that
    // opening it did not succeed.
    TEsfingeSyncRecord record;
    std::shared_ptr<IConnection> connection;
    try {
        connection = TLibFunctionsDatabase::newConnection(Req);
        const TEsfingeRetornoList sent = ASend(*connection, record);
        // Stamping waits until the send has returned and needs a positive remittance id; otherwise
        // the results are answered without it. An exception from AStamp takes the same failure
        // path as one from the send.
        if (const int remittance = TEsfingeExport::RemittanceOf(sent); remittance > 0) {
            TKvDadosCompetencia context = ContextOf(Req);
            AStamp(*connection, remittance, context.exercicio, context.entidade);
        }
        Res.Status(200).Send(TReturnDefault::getReturn(Req, true, TEsfingePackSender::ResultData(sent), ""));
    } catch (const std::exception& e) {
        TReturnError errors = TReturnError::New();
        // With a connection, the error list comes from the remittance error log, keyed by the
        // record. Without one there is no database to log to, so an entry with the event and the
        // message is built here.
        if (connection)
            errors = TEsfingeRemessaLogControllerClass::getErroRemessaLog(
                record.Id, record.Key, AShape.Event, e.what(), *connection, Req);
        else
            errors.Ferror.push_back({{"path", AShape.Event}, {"message", e.what()}});
        Log(AShape.Tag, e.what());
        Res.Status(400).Send(TReturnDefault::getReturn(Req, false, errors.Ferror, AShape.FixedText));
    }
}
