#pragma once
#include <string>
#include <vector>

#include "framework/Json.hpp"
#include "generic_api/GenericApiDocs.hpp"

// The Swagger 2.0 document of the generic table API, built from the registered tables
// (GenericApiDocs.hpp): one definition per model class, and per table the path
// "/<root>/" with its GET (list), POST (insert or update) and DELETE operations. Parameters come
// from the field tables; the examples are envelopes made by the server's own envelope and list
// code (ReturnDefault.hpp), so they have the shape of the real answers, the null sentinel
// included (as null).
//
// Swagger 2.0 allows one body parameter per operation: the POST documents the single record and
// the "modelArray" batch in one body parameter, the batch example in its description.
namespace TSwaggerDocument {

// The help text of the list operation: its lines joined by "\n\r", the filter operators one a
// line.
std::string DescriptionQueryList();

// AInfoTitle and AInfoVersion fill "info" (the system name and the server's version).
TJson Build(const std::vector<TDocumentedTable>& ATables, const std::string& AInfoTitle,
            const std::string& AInfoVersion);

}  // namespace TSwaggerDocument
