#pragma once
#include <functional>
#include <memory>
#include <string>

#include "esfinge/EsfingeRetorno.hpp"
#include "framework/Connection.hpp"
#include "framework/Json.hpp"
#include "framework/ModelBase.hpp"
#include "framework/RequestRef.hpp"

class THorseRequest;
class THorseResponse;
class TRequestContent;
struct TTblProtocoloRequisicoes;

// One execution record read for the e-Sfinge: the document (the JSON body, in the service's
// member order) and what stays inside the server: the record's id, its year and the
// commitment's number (the key "number/year" of messages and of the error log).
struct TEsfingeExportRecord {
    TJson Body = TJson::object();
    int Id = 0;
    int EmpAno = 0;
    int NumeroEmpenho = 0;
};

// What one execution export (commitment, liquidation, payment and their reversals) is.
struct TEsfingeExportShape {
    std::string Route;         // GET path under "api/v2/torvane/contabil/esfinge"
    std::string TypeCode;      // the job's " -t " value
    std::string RouteFailure;  // 400 data of the route
    std::string Tag;           // "[<export controller>.doSend]"
    std::string SenderTag;     // "[<sender>.Send]"
    std::string EndPoint;      // the service's path
    std::string Event;         // error-log event word
    std::function<std::string(const std::string&)> Success;
    std::function<std::string(const std::string&)> Failure;
    // Reads the record of the snapshot's query; raises its not-found text.
    std::function<TEsfingeExportRecord(IConnection&, TRequestContent&)> Read;
    // Stamps the remittance id on the record's rows (entity and exercise of the context).
    std::function<void(IConnection&, int, const TEsfingeExportRecord&, int, int)> Stamp;
};

// What a job step's failure names: the error log's record id and key, and the name its
// failure text shows; the step fills them as it reads.
struct TEsfingeJobRecord {
    int Id = 0;
    std::string Key;
    std::string Name;
};

// The texts of a job document's step.
struct TEsfingeJobShape {
    std::string Tag;    // "[<controller>.doSendProtocolo]", the log tag of a failure
    std::string Event;  // the error log's event word
    std::function<std::string(const std::string& AName)> Failure;  // the failed protocol's message
};

// The frame every e-Sfinge job document shares: the route that starts the job, the start itself
// and the job step in the child.
class TEsfingeExport {
public:
    static constexpr const char* kRoot = "api/v2/torvane/contabil/esfinge";

    static void Register(const TEsfingeExportShape& AShape);
    // Records the protocol of Req and starts "-esfinge <protocol> ... -t <type>". ADocument,
    // when given, names the document the job sends (a save's: "id", "empano"...), over the
    // request's own query.
    static std::shared_ptr<TTblProtocoloRequisicoes> Launch(THorseRequest& Req,
                                                            const TEsfingeExportShape& AShape,
                                                            const TQueryDict* ADocument = nullptr);
    // The same for a type code. No child is started for an entity whose settings do not send
    // to e-Sfinge: that fails with kSendsOff.
    static std::shared_ptr<TTblProtocoloRequisicoes> LaunchJob(
        THorseRequest& Req, const std::string& ATypeCode, const TQueryDict* ADocument = nullptr);
    // Whether the request's entity sends to e-Sfinge: the "esfinge" value of its settings is 1.
    static bool SendsOn(TRequestContent& ARequest);
    static bool SendsOn(THorseRequest& Req);
    static const std::string kSendsOff;
    static void Route(THorseRequest& Req, THorseResponse& Res, const TEsfingeExportShape& AShape);
    // A job document's GET route: starts the job of type ATypeCode and answers 200 with its
    // protocol, or logs the failure under ATag and answers 400 with AFailure and the message.
    static void JobRoute(THorseRequest& Req, THorseResponse& Res, const std::string& ATypeCode,
                         const std::string& ATag, const std::string& AFailure);
    // The job step: reads protocol AidProtocol, marks it running and runs AWork, whose text is
    // the finished protocol's "mensagem" (state 2). A failure is logged under the shape's tag,
    // stored in the remittance error log and written as state 4 with the shape's failure text
    // and "erros". The protocol is written back in every case; a failed work never raises.
    static TReturnError RunJob(IConnection& Aconnection, TRequestContent& ARequest,
                               const std::string& AidProtocol, const TEsfingeJobShape& AShape,
                               const std::function<std::string(TEsfingeJobRecord&)>& AWork);
    // The local remittance id (ESFINGE_REMESSA.ID) a send's results carry; 0 when none.
    static int RemittanceOf(const TEsfingeRetornoList& ASent);
    // Reads, sends, stamps and writes the outcome (2, or 4 with "erros") into the protocol;
    // never raises for a failed send.
    static TReturnError Job(IConnection& Aconnection, TRequestContent& ARequest,
                            const std::string& AidProtocol, const TEsfingeExportShape& AShape);
    // The synchronous send of a document ("Dados inválidos." without one).
    static TEsfingeRetornoList Send(TRequestRef ARequest, const TJson* ABody,
                                    const TEsfingeExportShape& AShape);

private:
    // Records the protocol and starts the child, once the request passed a launch's checks
    // (the entity sends, the user may act as the UG).
    static std::shared_ptr<TTblProtocoloRequisicoes> StartJob(THorseRequest& Req,
                                                              const std::string& ATypeCode,
                                                              const TQueryDict* ADocument);
};

// The entry points of one export, all read from TController::Shape(): the route, the start of
// the job from a save (doSendCallBack, raising when the job cannot be started; the caller keeps
// the row), the job step in the child and the synchronous send of a ready document.
template <typename TController>
class TEsfingeExportController {
public:
    static void Registry() { TEsfingeExport::Register(TController::Shape()); }
    static void doSend(THorseRequest& Req, THorseResponse& Res) {
        TEsfingeExport::Route(Req, Res, TController::Shape());
    }
    // ADocument: the saved document's keys the job reads ("id", "empano").
    static std::shared_ptr<TTblProtocoloRequisicoes> doSendCallBack(THorseRequest& Req,
                                                                    const TQueryDict& ADocument) {
        return TEsfingeExport::Launch(Req, TController::Shape(), &ADocument);
    }
    static TReturnError doSendProtocolo(IConnection& Aconnection, TRequestContent& ARequest,
                                        const std::string& AidProtocol) {
        return TEsfingeExport::Job(Aconnection, ARequest, AidProtocol, TController::Shape());
    }
    static TEsfingeRetornoList Send(TRequestRef ARequest, const TJson* ADTO) {
        return TEsfingeExport::Send(ARequest, ADTO, TController::Shape());
    }
};

// Values of an export row as the service's members carry them.
namespace EsfingeExportValues {
// A whole number, or null for a null or a text that is no number.
TJson Integer(const TClientDataSet& ARow, const char* AColumn);
// Text; an empty text for null.
TJson Text(const TClientDataSet& ARow, const char* AColumn);
// Text, or null for null.
TJson TextOrNull(const TClientDataSet& ARow, const char* AColumn);
// "1234.50": the Firebird numeric form of the amount.
TJson Money(const TClientDataSet& ARow, const char* AColumn);
// The digits of a text as a whole number ("02.001" gives 2001); null when it has none.
TJson Digits(const TClientDataSet& ARow, const char* AColumn);
// The first ACount characters of a text (letters of several bytes count as one).
TJson FirstCharacters(const TClientDataSet& ARow, const char* AColumn, size_t ACount);
// ISO 8601 of the stored value; with AEmptyWhenZero an empty text for a zero (or null) date.
TJson Date(const TClientDataSet& ARow, const char* AColumn, bool AEmptyWhenZero);
}  // namespace EsfingeExportValues
