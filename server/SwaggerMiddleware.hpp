#pragma once
#include <string>

#include "server/http/Horse.hpp"

// The API documentation, while the "useSwagger" setting is on (read at each request: the status
// window may change it between two starts):
//   GET "/swagger/doc/json"         the Swagger 2.0 document of the generic table API
//                                   (generic_api/SwaggerDocument.hpp), built at the first request,
//                                   after start-up has registered every table;
//   GET "/swagger/doc/html"         the Swagger UI page, which reads that document;
//   GET "/swagger/doc/html/<file>"  the page's files, from the folder "swagger-ui" of the program
//                                   folder (filled by the build from the npm package
//                                   swagger-ui-dist); only the names of kSwaggerUiFiles.
// It sits before the authorisation step: the page and its files are public, as the two routes
// are. With the setting off every request goes on down the chain.
void SwaggerMiddleware(THorseRequest& Req, THorseResponse& Res, const TNext& Next);

namespace TSwaggerUi {

// The files of swagger-ui-dist the page loads.
inline const char* const kSwaggerUiFiles[] = {"swagger-ui.css", "swagger-ui-bundle.js",
                                              "favicon-32x32.png", "favicon-16x16.png"};

// The page: the UI's files from "/swagger/doc/html/", the document from "/swagger/doc/json".
std::string IndexPage();

}  // namespace TSwaggerUi
