#include "server/CorsMiddleware.hpp"

void CorsMiddleware(THorseRequest& Req, THorseResponse& Res, const TNext& Next) {
    Res.SetHeader("Access-Control-Allow-Origin", "*");
    Res.SetHeader("Access-Control-Allow-Credentials", "true");
    Res.SetHeader("Access-Control-Allow-Headers", "*");
    Res.SetHeader("Access-Control-Allow-Methods", "*");
    Res.SetHeader("Access-Control-Expose-Headers", "*");
    if (Req.Method == "OPTIONS") {
        Res.Status(204).Send(std::optional<TJson>());
        return;
    }
    Next();
}
