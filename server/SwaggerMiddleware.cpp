#include "server/SwaggerMiddleware.hpp"

#include <fstream>
#include <iterator>
#include <sstream>

#include "framework/Ascii.hpp"
#include "framework/Logs.hpp"
#include "framework/ProgramFolder.hpp"
#include "framework/SystemConfig.hpp"
#include "generic_api/SwaggerDocument.hpp"

namespace SwaggerMiddlewareDetail {

const char* const kJsonRoute = "/swagger/doc/json";
const char* const kHtmlRoute = "/swagger/doc/html";

// The tables are registered before the server listens and never change afterwards: the
// document is the same for the life of the process.
const std::string& DocumentText() {
    static const std::string text =
        TSwaggerDocument::Build(TGenericApiDocs::Tables(), Settings().SystemName, ServerVersion())
            .dump();
    return text;
}

// The path without its trailing "/", in lower case ("/Swagger/doc/json/" is the same route).
std::string RoutePath(const std::string& APath) {
    std::string path = TAscii::Lower(APath);
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

const char* ContentType(const std::string& AFile) {
    if (AFile.ends_with(".css"))
        return "text/css; charset=UTF-8";
    if (AFile.ends_with(".js"))
        return "application/javascript; charset=UTF-8";
    return "image/png";
}

bool IsUiFile(const std::string& AName) {
    for (const char* file : TSwaggerUi::kSwaggerUiFiles) {
        if (AName == file)
            return true;
    }
    return false;
}

void SendUiFile(const std::string& AName, THorseResponse& Res) {
    std::ifstream in(TProgramFolder::File("swagger-ui/" + AName), std::ios::binary);
    if (!in) {
        const std::string missing = "swagger-ui/" + AName;
        TLibFunctions::PrintLogs("[SwaggerMiddleware] arquivo não encontrado: " + missing, true);
        Res.Status(404).Send("Arquivo não encontrado: " + AName);
        return;
    }
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    Res.SetHeader("Content-Type", ContentType(AName));
    Res.Status(200).Send(bytes);
}

}  // namespace SwaggerMiddlewareDetail

namespace TSwaggerUi {

std::string IndexPage() {
    std::ostringstream page;
    page << "<!DOCTYPE html>\n<html lang=\"pt-BR\">\n<head>\n<meta charset=\"UTF-8\">\n"
         << "<title>" << Settings().SystemName << " - API</title>\n"
         << "<link rel=\"stylesheet\" href=\"/swagger/doc/html/swagger-ui.css\">\n"
         << "<link rel=\"icon\" type=\"image/png\" href=\"/swagger/doc/html/favicon-32x32.png\" "
            "sizes=\"32x32\">\n"
         << "<link rel=\"icon\" type=\"image/png\" href=\"/swagger/doc/html/favicon-16x16.png\" "
            "sizes=\"16x16\">\n"
         << "</head>\n<body>\n<div id=\"swagger-ui\"></div>\n"
         << "<script src=\"/swagger/doc/html/swagger-ui-bundle.js\"></script>\n"
         // validatorUrl null: the page asks nothing of any server but this one.
         << "<script>\nwindow.onload = function () {\n"
            "  window.ui = SwaggerUIBundle({\n"
            "    url: \"/swagger/doc/json\",\n"
            "    dom_id: \"#swagger-ui\",\n"
            "    docExpansion: \"list\",\n"
            "    deepLinking: true,\n"
            "    validatorUrl: null,\n"
            "    presets: [SwaggerUIBundle.presets.apis],\n"
            "    layout: \"BaseLayout\"\n"
            "  });\n};\n</script>\n</body>\n</html>\n";
    return page.str();
}

}  // namespace TSwaggerUi

void SwaggerMiddleware(THorseRequest& Req, THorseResponse& Res, const TNext& Next) {
    using namespace SwaggerMiddlewareDetail;
    if (!Settings().UseSwagger || Req.Method != "GET") {
        Next();
        return;
    }
    const std::string path = RoutePath(Req.PathInfo);
    if (path == kJsonRoute) {
        Res.SetHeader("Content-Type", "application/json; charset=UTF-8");
        Res.Status(200).Send(DocumentText());
        return;
    }
    if (path == kHtmlRoute) {
        Res.SetHeader("Content-Type", "text/html; charset=UTF-8");
        Res.Status(200).Send(TSwaggerUi::IndexPage());
        return;
    }
    const std::string filesPrefix = std::string(kHtmlRoute) + "/";
    if (path.starts_with(filesPrefix)) {
        // Only the names of the fixed list, compared as sent: no path of the request reaches
        // the file system.
        const std::string name = Req.PathInfo.substr(Req.PathInfo.rfind('/') + 1);
        if (IsUiFile(name) && RoutePath(Req.PathInfo) == filesPrefix + TAscii::Lower(name)) {
            SendUiFile(name, Res);
            return;
        }
    }
    Next();
}
