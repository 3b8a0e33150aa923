#pragma once
#include <optional>
#include <string>

#include "framework/Connection.hpp"
#include "server/core/DocumentPlace.hpp"

class TLibFastReport;
struct TReportParams;

// The two printable forms of a decree of additional credit: the signed document the entity
// publishes (uploaded as a PDF into the repository, then previewed) and the decree the system
// prints from its own data (report tag 45) with the template of its kind of credit.
namespace TConDecretosDocumentos {

// The document's place in the repository: "ARQUIVOS\S1\<year>\DECRETOS\ENT_<entity>\DECR_<year>
// <month, two digits>_<file sequence, five digits>.pdf", formerly without the entity's folder.
TRegisterDocument::TDocumentPlace DocumentPlace(int AEntidade, int AExercicio, int AMes,
                                                int ASeqArquivo);

// The stored file of a decree's document, relative to the repository: its entity's, else the
// one of the former shared folder when no decree of another entity bears its name; nullopt
// when the repository holds neither.
std::optional<std::string> StoredDocument(IConnection& AConnection, int AEntidade,
                                          int AExercicio, int AMes, int ASeqArquivo);

// GET "condecretos/preview/:id" and POST "condecretos/upload/:id" (the decrees to flag are
// named by the query parameter "ids").
void Registry();

// The print of tag 45: "decreto_sup.fr3" for the supplementary kinds (1, 4, 5, 8, 9, 10, 11),
// "decreto_esp.fr3" for the special ones (2, 6, 7), "decreto_extr.fr3" for any other. The
// written file's path is left in AReportParams' response.
void doPrint(TLibFastReport& objReport, TReportParams& AReportParams);

// Registers doPrint as the print of its tag 45.
void RegisterReportOperations();

}  // namespace TConDecretosDocumentos
