/*
 * Runs the e-Sfinge exports, leaving to a TEsfingeExportShape whatever differs between them. In
 * the server, a route or a save checks the entity's setting and the user's UG and then starts a
 * child process through TJobLauncher. In the child, Job reads the record, posts it, stamps the
 * remittance and builds the message, while RunJob around it records success or failure in the
 * protocol row. That row is what links the two processes. The EsfingeExportValues functions turn
 * database columns into JSON values and fix how empty ones are sent.
 */
#include "esfinge/EsfingeExport.hpp"

#include <stdexcept>

#include "domain/entities/ConConfiguracoesDAO.hpp"
#include "esfinge/EsfingeConfigController.hpp"
#include "esfinge/EsfingeRemessaLogController.hpp"
#include "esfinge/EsfingeUgAccess.hpp"
#include "framework/Ascii.hpp"
#include "framework/FirebirdLiterals.hpp"
#include "framework/LibFunctionsDatabase.hpp"
#include "framework/Logs.hpp"
#include "framework/ReturnDefault.hpp"
#include "framework/StrictNumber.hpp"
#include "framework/SystemConfig.hpp"
#include "server/core/JobLauncher.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/ProtocolRequest.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/RequestContent.hpp"
#include "server/http/Horse.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace EsfingeExportDetail {

void Log(const std::string& ATag, const std::string& AText) {
    TLibFunctions::PrintLogs(Tlogs{ATag, AText}, Settings().ShowLogs);
}

// The key without surrounding blanks and control characters.
std::string Trimmed(const std::string& AText) {
    // Bytes up to the space character count as blank, which includes tabs and line breaks. The
    // cast to unsigned char matters for accented text: as negative chars, UTF-8 bytes from 0x80 up
    // would be trimmed as well.
    size_t start = 0, end = AText.size();
    while (start < end && static_cast<unsigned char>(AText[start]) <= ' ') ++start;
    while (end > start && static_cast<unsigned char>(AText[end - 1]) <= ' ') --end;
    return AText.substr(start, end - start);
}

}  // namespace EsfingeExportDetail

namespace EsfingeExportValues {

// Gives a number or a JSON null, never a text. Null comes from an empty column, from text that is
// not a strict integer and from kNullInt, the marker for no value; " 42 " is trimmed and gives 42.
TJson Integer(const TClientDataSet& ARow, const char* AColumn) {
    const TFieldValue value = ARow.ValueByName(AColumn);
    if (value.IsNull())
        return nullptr;
    const auto number = TStrictNumber::ToInt64(TAscii::Trim(value.AsString()));
    if (!number || *number == kNullInt)
        return nullptr;
    return *number;
}

// An empty column becomes "" here, where TextOrNull sends null. Choose between them by what the
// field of the document has to carry.
TJson Text(const TClientDataSet& ARow, const char* AColumn) {
    const TFieldValue value = ARow.ValueByName(AColumn);
    return value.IsNull() ? std::string() : value.AsString();
}

TJson TextOrNull(const TClientDataSet& ARow, const char* AColumn) {
    const TFieldValue value = ARow.ValueByName(AColumn);
    return value.IsNull() ? TJson(nullptr) : TJson(value.AsString());
}

// Drops whatever is not a digit and reads the rest as one number, so "12.345-6" becomes 123456. A
// minus sign is lost too, and digits that cannot be converted give null.
TJson Digits(const TClientDataSet& ARow, const char* AColumn) {
    std::string digits;
    for (char c : ARow.ValueByName(AColumn).AsString())
        if (c >= '0' && c <= '9')
            digits += c;
    const auto number = TStrictNumber::ToInt64(digits);
    return number ? TJson(*number) : TJson(nullptr);
}

// Cuts UTF-8 text by characters, so a cut never falls inside an accented letter. For "ação" and a
// limit of 2, the first pass takes "a" (end 1) and the second takes both bytes of "ç" (end 3),
// which returns "aç".
TJson FirstCharacters(const TClientDataSet& ARow, const char* AColumn, size_t ACount) {
    const std::string text = ARow.ValueByName(AColumn).AsString();
    size_t characters = 0, end = 0;
    while (end < text.size() && characters < ACount) {
        // One step takes the lead byte, and the loop below then takes the continuation bytes,
        // those of the form 10xxxxxx.
        ++end;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
        ++characters;
    }
    return text.substr(0, end);
}

TJson Money(const TClientDataSet& ARow, const char* AColumn) {
    return TLibFunctions::CurToFBCur(ARow.ValueByName(AColumn).AsFloat());
}

TJson Date(const TClientDataSet& ARow, const char* AColumn, bool AEmptyWhenZero) {
    const TDateTime value = ARow.ValueByName(AColumn).AsDateTime();
    // Only an exact zero counts as no date. A caller that passes false gets zero formatted like
    // any other value.
    if (AEmptyWhenZero && value.Value == 0)
        return std::string();
    return DateToISO8601(value);
}

}  // namespace EsfingeExportValues

void TEsfingeExport::Register(const TEsfingeExportShape& AShape) {
    // The handler keeps a pointer and not a copy, so the shape must live as long as the routes do.
    // The local static returned by a Shape() function meets this; a temporary would not.
    const TEsfingeExportShape* shape = &AShape;
    TRegisterResource::AddRoutes({
        {TRouteMethod::Get, std::string(kRoot) + AShape.Route,
         [shape](THorseRequest& Req, THorseResponse& Res) { Route(Req, Res, *shape); }},
    });
}

std::shared_ptr<TTblProtocoloRequisicoes> TEsfingeExport::Launch(THorseRequest& Req,
                                                                 const TEsfingeExportShape& AShape,
                                                                 const TQueryDict* ADocument) {
    return LaunchJob(Req, AShape.TypeCode, ADocument);
}

const std::string TEsfingeExport::kSendsOff =
    "O envio ao e-Sfinge está desativado nas configurações da entidade.";

// The send is on only when the entity has a settings row and its Fesfinge is exactly 1; a missing
// row counts as off.
bool TEsfingeExport::SendsOn(TRequestContent& ARequest) {
    // The entity's row alone: the request's own query parameters are no filter of settings.
    const auto settings = TConConfiguracoesDAO(*TLibFunctionsDatabase::newConnection(ARequest))
                              .getconfiguracao(&ARequest);
    return settings && settings->Fesfinge == 1;
}

bool TEsfingeExport::SendsOn(THorseRequest& Req) {
    TRequestContent snapshot(&Req);
    return SendsOn(snapshot);
}

// The way in for saves, which have no response to write to, so both refusals are raised as
// exceptions. The setting is checked first, then the UG, and a refusal by either leaves no
// protocol and no job behind.
std::shared_ptr<TTblProtocoloRequisicoes> TEsfingeExport::LaunchJob(THorseRequest& Req,
                                                                    const std::string& ACode,
                                                                    const TQueryDict* ADocument) {
    if (!SendsOn(Req))
        throw std::runtime_error(kSendsOff);
    // No job is started for a UG the user may not act as (the child checks each send too).
    TEsfingeUgAccess::Require(Req, TEsfingeConfigControllerClass::UgCodeOf(Req));
    return StartJob(Req, ACode, ADocument);
}

// Makes no checks of its own: LaunchJob and JobRoute must have tested the setting and the UG
// before they call it.
std::shared_ptr<TTblProtocoloRequisicoes> TEsfingeExport::StartJob(THorseRequest& Req,
                                                                   const std::string& ACode,
                                                                   const TQueryDict* ADocument) {
    // The launch comes before the logging because the logged line contains the id of the protocol
    // that the launch creates.
    auto protocol = TJobLauncher::Launch(Req, "-esfinge", "-t", ACode, ADocument);
    // The line the child was started with (the token goes to it through the protocol row,
    // never on the command line).
    const std::string line =
        TJobLauncher::CommandLineText(Req, "-esfinge", protocol->Fid, "-t", ACode);
    TLibFunctions::PrintLogs(Tlogs{"[TCheckParams.esfinge]", line}, Settings().ShowLogs);
    TLibFunctions::PrintLogs(Tlogs{"[TCheckParams.esfinge]", "chamou a função " + ACode},
                             Settings().ShowLogs);
    return protocol;
}

void TEsfingeExport::Route(THorseRequest& Req, THorseResponse& Res,
                           const TEsfingeExportShape& AShape) {
    JobRoute(Req, Res, AShape.TypeCode, AShape.Tag, AShape.RouteFailure);
}

void TEsfingeExport::JobRoute(THorseRequest& Req, THorseResponse& Res,
                              const std::string& ATypeCode, const std::string& ATag,
                              const std::string& AFailure) {
    // The route's UG is checked first, and once: a refusal is the route's 403.
    if (!TEsfingeUgAccess::RequireRoute(Req, Res))
        return;
    try {
        if (!SendsOn(Req))
            throw std::runtime_error(kSendsOff);
        // StartJob is called directly and not LaunchJob, which would check the UG a second time.
        // The null document leaves the record to be named by the request's own query.
        auto protocol = StartJob(Req, ATypeCode, nullptr);
        Res.Status(200).Send(TReturnDefault::getReturn(Req, true, protocol.get(), ""));
    } catch (const std::exception& e) {
        EsfingeExportDetail::Log(ATag, e.what());
        Res.Status(400).Send(TReturnDefault::getReturn(false, AFailure, e.what()));
    }
}

// Posts one body to the shape's endpoint and returns the service's answers. A null body raises
// before any request is made. Errors are logged under the sender's tag and then passed on, because
// RunJob needs the exception to mark the protocol as failed.
TEsfingeRetornoList TEsfingeExport::Send(TRequestRef ARequest, const TJson* ABody,
                                         const TEsfingeExportShape& AShape) {
    try {
        if (!ABody)
            throw std::runtime_error("Dados inválidos.");
        TRecSendRequest request = TRecSendRequest::New();
        request.TipoRequisicao = TTipoRequisicao::trPost;
        request.EndPoint = AShape.EndPoint;
        request.Body = ABody->dump();
        return TEsfingeConfigControllerClass::send(ARequest, request);
    } catch (const std::exception& e) {
        EsfingeExportDetail::Log(AShape.SenderTag, e.what());
        throw;
    }
}

// Wraps a job's work so that it ends in one protocol update, whether AWork returns or throws.
// AWork returns the success message and fills the record as it goes.
TReturnError TEsfingeExport::RunJob(IConnection& Aconnection, TRequestContent& ARequest,
                                    const std::string& AidProtocol,
                                    const TEsfingeJobShape& AShape,
                                    const std::function<std::string(TEsfingeJobRecord&)>& AWork) {
    TReturnError result = TReturnError::New();
    auto protocol = TProtocolRequestController::GetProtocol(AidProtocol, nullptr);
    // This raises outside the try on purpose: without a row there is nowhere to store a failure,
    // so the caller has to deal with it.
    if (!protocol)
        throw std::runtime_error("Protocolo não localizado");
    protocol->Fstatus = kProtocolRunning;
    // Declared before the try so that the catch can use what AWork had filled in by then. If the
    // work fails while reading, the id, key and name still have their initial values.
    TEsfingeJobRecord record;
    try {
        const std::string message = AWork(record);
        protocol->Fstatus = kProtocolFinished;
        protocol->Fresponse_content = TJson{{"mensagem", message}}.dump();
    } catch (const std::exception& e) {
        // This call replaces the whole result, so status is set to false after it and not before.
        // The error texts it returns in Ferror also go into the protocol under "erros".
        result = TEsfingeRemessaLogControllerClass::getErroRemessaLog(
            record.Id, record.Key, AShape.Event, e.what(), Aconnection, ARequest);
        protocol->Fresponse_content =
            TJson{{"mensagem", AShape.Failure(record.Name)}, {"erros", result.Ferror}}.dump();
        protocol->Fstatus = kProtocolFailed;
        result.status = false;
        EsfingeExportDetail::Log(AShape.Tag, e.what());
    }
    // Reached on both paths, after status and content have been set, so the two are written
    // together.
    TProtocolRequestController::UpdateProtocol(ARequest, *protocol, nullptr,
                                               TtypeProcesso::tpInfo, TtypeMessage::tmPrivate,
                                               true);
    return result;
}

// Looks at the first answer only and uses 0 for no remittance. An empty list, kNullInt, 0 or a
// negative id all give 0, while a first id of 57 gives 57.
int TEsfingeExport::RemittanceOf(const TEsfingeRetornoList& ASent) {
    return !ASent.empty() && ASent.front().FIdControleInterno != kNullInt &&
                   ASent.front().FIdControleInterno > 0
               ? ASent.front().FIdControleInterno
               : 0;
}

// Fills RunJob with the steps of an export: read, name the record, post, stamp, report. An
// exception in one step skips the rest and ends the protocol as failed.
TReturnError TEsfingeExport::Job(IConnection& Aconnection, TRequestContent& ARequest,
                                 const std::string& AidProtocol, const TEsfingeExportShape& AShape) {
    using namespace EsfingeExportDetail;
    return RunJob(
        Aconnection, ARequest, AidProtocol, {AShape.Tag, AShape.Event, AShape.Failure},
        [&](TEsfingeJobRecord& ARecord) {
            const TEsfingeExportRecord record = AShape.Read(Aconnection, ARequest);
            // Id and key are set before the post so that an error from the service is logged
            // against the right commitment, such as "15/2024".
            ARecord.Id = record.Id;
            ARecord.Key =
                std::to_string(record.NumeroEmpenho) + "/" + std::to_string(record.EmpAno);
            ARecord.Name = Trimmed(ARecord.Key);
            const int remittance = RemittanceOf(Send(ARequest, &record.Body, AShape));
            // Without a remittance there is no id to write, so the rows stay unstamped and the job
            // still ends with the success message.
            if (remittance > 0) {
                // Entity and exercise come from the request's context, not from the record. The
                // exercise can therefore differ from the commitment's year, which is why Stamp
                // receives both.
                TKvDadosCompetencia context = ContextOf(ARequest);
                AShape.Stamp(Aconnection, remittance, record, context.entidade,
                             context.exercicio);
            }
            return AShape.Success(ARecord.Name);
        });
}
