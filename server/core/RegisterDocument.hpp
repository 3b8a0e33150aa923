#pragma once
#include <climits>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "framework/Ascii.hpp"
#include "framework/ModelList.hpp"
#include "framework/RequestRef.hpp"
#include "framework/StrictNumber.hpp"
#include "server/core/DocumentPlace.hpp"
#include "server/core/MfdFileManager.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

// The PDF documents of the registers (council members and meetings, laws, decrees): where a
// record's document lies in the installation's document repository, and the two routes every
// such register serves, the preview of the document and its upload.
//
//   ARQUIVOS\S1\<year>\<folder>\<prefix><year><month in two digits>_<number, five digits or
//   more>.PDF, under the repository folder of the agent's configuration
//
// That is the place of the registers every entity of the database shares (their records have
// no entity). A record of one entity keeps its document in its entity's folder inside the area
// folder, "ARQUIVOS\S1\<year>\<folder>\ENT_<entity>\<file name>" (EntityPlace): the entities
// number their documents each on their own, and one repository serves them all.
//
// The record keeps the flag ARQ_REPOSITORIO: "S" after an upload, "N" when it has no document
// (the preview refuses it); empty leaves the decision to the file's presence.
namespace TRegisterDocument {

inline constexpr const char* kNoFile = "Não existe arquivo vinculado.";
// An upload to a record whose document has no number yet (its path cannot be made).
inline constexpr const char* kNoNumber =
    "Não é possível enviar o arquivo: o registro ainda não tem o número do seu documento.";
// The preview's failure text of a register that names none of its own.
inline constexpr const char* kPreviewFailure =
    "Falha ao requisitar o pdf da reunião do conselho municipal.";

// The document's path inside the repository, "\" as separator (as the upload's "internalPath"
// and the clients write it): FileName in AreaFolder.
std::string RelativePath(const std::string& AFolder, const std::string& APrefix, int AYear,
                         int AMonth, int ANumber);

// Tells whether the file at a place's Legacy is the record's own: false when a record of another
// entity bears the same name. Asked only when Path holds no file and Legacy holds one.
using TLegacyOwner = std::function<bool()>;

// The stored file of APlace, relative to the repository: Path when the repository holds it, else
// Legacy when the repository holds that and ALegacyIsOwn says so; nullopt when neither.
std::optional<std::string> StoredPath(const TDocumentPlace& APlace,
                                      const TLegacyOwner& ALegacyIsOwn);

// The path of a document named after the year and month of the pt-BR date ADate (a date that
// does not read counts as 30/12/1899, the empty date); empty when ANumber is none (below 1).
std::string DatedPath(const std::string& AFolder, const std::string& APrefix,
                      const std::string& ADate, int ANumber);

// The file of a relative path under the repository folder of the agent's configuration, "\"
// read as a separator. Raises when no repository is configured or the path would leave it.
std::filesystem::path RepositoryFile(const std::string& ARelativePath);

// Answers 200 with the file of ARelativePath, "application/pdf", inline with its name; raises
// kNoFile when the repository holds no such file.
void SendDocument(THorseResponse& Res, const std::string& ARelativePath);

// Answers with the stored file of APlace (StoredPath); raises kNoFile when there is none.
void SendDocument(THorseResponse& Res, const TDocumentPlace& APlace,
                  const TLegacyOwner& ALegacyIsOwn);

// How one register's documents are found and flagged. The record has the member
// Farq_repositorio; the data-access class has Exists(id) and Upload(id, flag).
template <typename TRecord, typename TDAO>
struct TDocumentRoutes {
    std::string PreviewTag;     // "[TLeiController.doGetPdf]"
    std::string UploadTag;      // "[TLeiController.upload]"
    std::string UploadFailure;  // data of a failed upload
    std::string NotFound;       // the error of an upload to an id that names no record
    // The data of a failed preview, naming the register's document.
    std::string PreviewFailure = kPreviewFailure;
    // The register's list filtered by the keys given (the request's query with the record's id).
    std::function<std::shared_ptr<TModelListOf<TRecord>>(TDAO&, THorseRequest&, const TQueryDict&)>
        List;
    // The record's document path (RelativePath); empty when the record has no document number.
    std::function<std::string(const TRecord&, THorseRequest&)> Path;
};

// GET .../preview/:id: the record's PDF, inline. An id below 1 or no such record answer 200
// with nothing; a record flagged "N", one without a document number and a file not in the
// repository fail with kNoFile.
template <typename TRecord, typename TDAO>
void Preview(const TDocumentRoutes<TRecord, TDAO>& ARoutes, THorseRequest& Req,
             THorseResponse& Res) {
    TResourceHandler::Guarded(Res, ARoutes.PreviewTag, ARoutes.PreviewFailure, [&] {
        auto connection = TRegisterResource::RequestConnection(Req);
        TDAO dao(*connection);
        const int id = TResourceHandler::IntParam(Req, "id", "registro");
        if (id <= 0)
            return;
        // The list selects the record; the request's other filters and paging still apply.
        TQueryDict filter = RequestQuery(Req);
        filter["id"] = std::to_string(id);
        const auto list = ARoutes.List(dao, Req, filter);
        if (!list || list->Items.empty())
            return;
        const TRecord& record = *list->Items.front();
        if (record.Farq_repositorio == "N")
            throw std::runtime_error(kNoFile);
        const std::string relative = ARoutes.Path(record, Req);
        if (relative.empty())
            throw std::runtime_error(kNoFile);
        SendDocument(Res, relative);
    });
}

// POST .../upload/:id: the form's one file saved into the repository at the record's own
// document path (Path, the one the preview reads), whatever the form's "internalPath",
// "FileNames" or file name say, and the record flagged "S". An id that is no integer or names
// no record of the register's list (its entity and filters apply) writes nothing and answers
// 400 with the not-found text; a record without a document number, a form of several files
// and a file that could not be saved answer 400 with one entry per file.
template <typename TRecord, typename TDAO>
void Upload(const TDocumentRoutes<TRecord, TDAO>& ARoutes, THorseRequest& Req,
            THorseResponse& Res) {
    TResourceHandler::Guarded(Res, ARoutes.UploadTag, ARoutes.UploadFailure, [&] {
        const auto id = TStrictNumber::ToInt64(TAscii::Trim(Req.Param("id")));
        if (!id || *id < 1 || *id > INT_MAX)
            return TResourceHandler::AnswerError(Res, ARoutes.NotFound);
        auto connection = TRegisterResource::RequestConnection(Req);
        TDAO dao(*connection);
        TQueryDict filter = RequestQuery(Req);
        filter["id"] = std::to_string(*id);
        const auto list = ARoutes.List(dao, Req, filter);
        if (!list || list->Items.empty())
            return TResourceHandler::AnswerError(Res, ARoutes.NotFound);
        const std::string relative = ARoutes.Path(*list->Items.front(), Req);
        if (relative.empty())
            return TResourceHandler::AnswerError(Res, kNoNumber);
        const auto result = TMFDFile().SaveAs(Req, TSavePathServer::spsRepository, relative);
        TReturnError errors;
        bool saved = false;
        for (const auto& item : result->Fitems) {
            // An empty file is reported with a message and nothing written.
            if (item->Fstatus && item->FstatusMessage.empty()) {
                dao.Upload(static_cast<int>(*id), "S");
                saved = true;
            } else {
                errors.add(nullptr, item->FfileName, item->FstatusMessage);
            }
        }
        if (errors.errorCount() > 0) {
            errors.status = false;
            return TResourceHandler::AnswerValidation(Res, errors);
        }
        if (saved)
            Res.Status(200).Send(result->Marshal());
    });
}

// The two routes of a register's documents: GET <APrefix>/preview/:id and POST
// <APrefix>/upload/:id (APrefix without the last "/").
template <typename TRecord, typename TDAO>
std::vector<TRegisterRoute> Routes(const std::string& APrefix,
                                   TDocumentRoutes<TRecord, TDAO> ARoutes) {
    const auto routes = std::make_shared<const TDocumentRoutes<TRecord, TDAO>>(std::move(ARoutes));
    return {{TRouteMethod::Get, APrefix + "/preview/:id",
             [routes](THorseRequest& Req, THorseResponse& Res) { Preview(*routes, Req, Res); }},
            {TRouteMethod::Post, APrefix + "/upload/:id",
             [routes](THorseRequest& Req, THorseResponse& Res) { Upload(*routes, Req, Res); }}};
}

}  // namespace TRegisterDocument
