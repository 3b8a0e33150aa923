#pragma once
#include <functional>
#include <memory>
#include <string>

#include "framework/Connection.hpp"
#include "framework/JsonMarshal.hpp"

class THorseRequest;
class THorseResponse;

// One search route of "api/v1/torvane/contabil/pesquisas": a row of TPesquisas' route table.
//
// Most rows follow the plain flow (Read): open the request's connection, read the route's
// lookup, answer 200 with the list as "data"; nothing found answers as NothingFound says;
// any failure is logged as "[TPesquisas.<Handler>] <message>" (with ShowLogs) and answered
// 400 with FailureText as "data" and the message as "error". Rows with logic of their own set
// Own instead, which receives the row for its tag and texts.

enum class TNothingFound {
    Answer400,    // 400, status false, NothingFoundText as message and error
    AnswerEmpty,  // 200, status true, "data": {}
};

using TSearchAnswer = std::shared_ptr<const IJsonMarshal>;
using TSearchRead = std::function<TSearchAnswer(THorseRequest&, IConnection&)>;

struct TSearchRoute;
using TSearchOwnHandler = void (*)(const TSearchRoute&, THorseRequest&, THorseResponse&);

struct TSearchRoute {
    std::string Path{};     // as registered under the prefix ("escolaridade/", "/receitaslote/")
    std::string Handler{};  // "getEscolaridade": the log tag is "[TPesquisas.getEscolaridade]"
    TNothingFound NothingFound = TNothingFound::Answer400;
    std::string NothingFoundText{};
    std::string FailureText{};
    TSearchRead Read{};
    TSearchOwnHandler Own = nullptr;
};

namespace TSearchRoutes {

inline const char* const kPrefix = "api/v1/torvane/contabil/pesquisas";

// The full path of a row: "/" + prefix + "/" + the path without its leading and trailing "/".
std::string FullPath(const TSearchRoute& ARoute);
std::string Tag(const TSearchRoute& ARoute);
// Registers every row with THorse::Get, in order. The rows must outlive the server.
void Register(const std::vector<TSearchRoute>& ARoutes);
// The plain flow of one row.
void RunPlain(const TSearchRoute& ARoute, THorseRequest& Req, THorseResponse& Res);

}  // namespace TSearchRoutes
