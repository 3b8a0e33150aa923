#pragma once
// What the planning senders and their assemblers share: the post of a serialised document
// through the e-Sfinge transport, the completion of its attached files, the sender routes
// (a ready document in the body) and the synchronous assembler (read, send, stamp, answer).
#include <functional>
#include <string>

#include "esfinge/EsfingeDto.hpp"
#include "esfinge/EsfingeRetorno.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"

class THorseRequest;
class THorseResponse;

// An attached file: "arquivo" the bytes in Base64, "nomeArquivo" the file name.
struct TEsfingeDocumentoDTO {
    std::string Farquivo;
    std::string FnomeArquivo;
    static const TEsfingeDtoTable<TEsfingeDocumentoDTO>& Fields();
};

// A publication of a planning law, as the plan, the budget laws and their alterations send it.
struct TEsfingePublicidadeDTO {
    TDateTime FdataPublicacao;  // "" when none
    std::string FnomeVeiculoComunicacao;
    int FnumeroSequencial = kNullInt;
    int FtipoMeioComunicacao = kNullInt;
    std::string FurlPublicidade;
    static const TEsfingeDtoTable<TEsfingePublicidadeDTO>& Fields();
};

class TEsfingePackSender {
public:
    // Entries without "arquivo" get the Base64 of the repository file "nomeArquivo" and keep
    // only its bare name ("O Arquivo informado não é válido" when there is no such file).
    static void CompleteDocuments(TEsfingeDocumentoDTO& ADocument);
    // POSTs ABody to AEndPoint through the transport; failures logged under ATag and raised.
    static TEsfingeRetornoList Post(TRequestRef ARequest, const std::string& AEndPoint,
                                    const std::string& ABody, const std::string& ATag);
    // {"modelArray": [...]} of a result list.
    static TJson ResultData(const TEsfingeRetornoList& AList);
    // The handler of a sender route: ABind builds the document from the body (raising the
    // invalid-data text when there is none) and sends it; 200 with the results, or 400 with
    // AFixedText and the failure's message.
    static void Route(THorseRequest& Req, THorseResponse& Res, const std::string& ATag,
                      const std::string& AFixedText,
                      const std::function<TEsfingeRetornoList(const TJson*)>& ASend);
    // Route for a sender of TModel documents: the body bound to a fresh TModel (none without
    // a body) and sent through ASend.
    template <typename TModel>
    static void DocumentRoute(THorseRequest& Req, THorseResponse& Res, const std::string& ATag,
                              const std::string& AFixedText,
                              TEsfingeRetornoList (*ASend)(TRequestRef, TModel*)) {
        Route(Req, Res, ATag, AFixedText, [&](const TJson* ABody) {
            if (!ABody)
                return ASend(Req, nullptr);
            TModel model;
            EsfingeDto::Bind(model, *ABody);
            return ASend(Req, &model);
        });
    }
};

// What a synchronous assembler's failure path records.
struct TEsfingeSyncRecord {
    int Id = 0;
    std::string Key;
};

struct TEsfingeSyncShape {
    std::string Tag;        // "[<assembler>.doSend]"
    std::string FixedText;  // the 400 answer's error
    std::string Event;      // the error log's event
};

class TEsfingeSyncAssembler {
public:
    // Opens the request's connection, lets ASend build and send the document (filling
    // ARecord on the way), stamps with the local remittance id when the transport stored one
    // and answers 200 with the results; on any failure logs the remittance error and answers
    // 400 with the fixed text and the error list.
    static void Run(THorseRequest& Req, THorseResponse& Res, const TEsfingeSyncShape& AShape,
                    const std::function<TEsfingeRetornoList(IConnection&, TEsfingeSyncRecord&)>& ASend,
                    const std::function<void(IConnection&, int AIdRemessa, int AExercicio,
                                             int AEntidade)>& AStamp);
};
