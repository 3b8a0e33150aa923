#include "domain/registries/SearchRoute.hpp"

#include <stdexcept>
#include <vector>

#include "framework/LibFunctionsDatabase.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/ResourceHandler.hpp"

namespace SearchRouteDetail {

std::string TrimSlashes(const std::string& APath) {
    const size_t first = APath.find_first_not_of('/');
    if (first == std::string::npos)
        return {};
    const size_t last = APath.find_last_not_of('/');
    return APath.substr(first, last - first + 1);
}

}  // namespace SearchRouteDetail

namespace TSearchRoutes {

std::string FullPath(const TSearchRoute& ARoute) {
    return std::string("/") + kPrefix + "/" + SearchRouteDetail::TrimSlashes(ARoute.Path);
}

std::string Tag(const TSearchRoute& ARoute) {
    return "[TPesquisas." + ARoute.Handler + "]";
}

void Register(const std::vector<TSearchRoute>& ARoutes) {
    for (const TSearchRoute& route : ARoutes) {
        const TSearchRoute* row = &route;
        TRegisterResource::AddRoute(TRouteMethod::Get, FullPath(route),
                                    [row](THorseRequest& Req, THorseResponse& Res) {
                                        if (row->Own != nullptr)
                                            row->Own(*row, Req, Res);
                                        else
                                            RunPlain(*row, Req, Res);
                                    });
    }
}

void RunPlain(const TSearchRoute& ARoute, THorseRequest& Req, THorseResponse& Res) {
    TResourceHandler::Guarded(Res, Tag(ARoute), ARoute.FailureText, [&] {
        auto connection = TLibFunctionsDatabase::newConnection(Req);
        const TSearchAnswer answer = ARoute.Read(Req, *connection);
        if (!answer && ARoute.NothingFound == TNothingFound::Answer400) {
            TResourceHandler::AnswerError(Res, ARoute.NothingFoundText);
            return;
        }
        TResourceHandler::AnswerModel(Req, Res, answer.get());
    });
}

}  // namespace TSearchRoutes
