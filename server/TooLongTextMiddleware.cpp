#include "server/TooLongTextMiddleware.hpp"

#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

void TooLongTextMiddleware(THorseRequest& Req, THorseResponse& Res, const TNext& Next) {
    Next();
    if (Res.StatusCode < 400 || Res.Kind != THorseResponse::TContentKind::Json ||
        !Res.JsonContent)
        return;
    // What the user sent: the body as the handler read it (one sent without a JSON content
    // type is read here) and the query's values.
    TJson sent = TJson::array();
    if (Req.JsonBody) {
        sent.push_back(*Req.JsonBody);
    } else if (TJson parsed = TJsonText::Parse(Req.RawBody); !parsed.is_discarded()) {
        sent.push_back(std::move(parsed));
    }
    TJson query = TJson::object();
    for (const auto& [name, value] : Req.Query) query[name] = value;
    sent.push_back(std::move(query));
    TTooLongText::NameTheMembers(*Res.JsonContent, sent);
}
