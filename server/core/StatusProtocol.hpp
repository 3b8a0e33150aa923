#pragma once
#include <map>
#include <memory>
#include <string>

#include "framework/Json.hpp"
#include "framework/ModelBase.hpp"
#include "framework/ModelList.hpp"

class TRequestContent;

// The states of a protocol. Job routines move a row from registered to running and then to
// finished or failed.
inline constexpr int kProtocolRegistered = 0;
inline constexpr int kProtocolRunning = 1;
inline constexpr int kProtocolFinished = 2;
inline constexpr int kProtocolFailed = 4;

// The request a protocol was created for, as REQUEST_CONTENT keeps it: "params", "body",
// "header" and "query", and the path it came in on.
class TContent {
public:
    std::map<std::string, std::string> Fparams;
    std::string Fbody;
    std::map<std::string, std::string> Fheader;
    std::map<std::string, std::string> Fquery;
    std::string FpathInfo;

    // The snapshot's dictionaries and body, entry by entry, without the "authorization" header.
    static std::shared_ptr<TContent> FromRequest(const TRequestContent& ARequest);
    // The stored JSON text read back; raises std::invalid_argument for a text that is no object.
    static std::shared_ptr<TContent> FromJsonText(const std::string& AText);
    TJson ToJson() const;
};

// One protocol of a long-running request (TBL_PROTOCOLO_REQUISICOES). Only id, status,
// checked, dates and response text are ever answered; the kind, the user, the stored request
// and the token stay inside the server.
struct TTblProtocoloRequisicoes : TModel<TTblProtocoloRequisicoes> {
    std::string Fid;
    int Fstatus = kNullInt;
    int Fchecked = kNullInt;
    std::string Fdata_inicio;                    // "dd/mm/yyyy hh:nn:ss"
    std::string Fdata_fim;                       // empty while the protocol has no end time
    std::shared_ptr<TContent> Frequest_content;  // not in the field table
    std::string Fresponse_content;
    int Ftipo_requisicao = kNullInt;
    int Fuser_id = kNullInt;
    std::string Fuser_name;
    std::string FToken;  // the bearer token in clear; not in the field table, stored encrypted

    static const TModelTable& ModelTable();
};

using TTblProtocoloRequisicoessList = TModelListOf<TTblProtocoloRequisicoes>;

inline constexpr const char* kProtocoloRequisicoesMember = "protocoloRequisicoes";
