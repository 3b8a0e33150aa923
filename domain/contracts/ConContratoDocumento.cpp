/*
 * Sends and receives the debt document of a contract, a PDF kept in the repository folder. Both
 * handlers look the contract up by its id and derive the file's place from the contract's own
 * fields through PlaceOf, so an upload lands where the preview looks. ARQ_REPOSITORIO links the
 * two: the upload sets it to "S" once a file is stored, and the preview stops at "N".
 */
#include <climits>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "domain/contracts/ConContratoController.hpp"
#include "domain/contracts/ConContratoDAO.hpp"
#include "framework/Ascii.hpp"
#include "framework/StrictNumber.hpp"
#include "server/core/EntityAccessMiddleware.hpp"
#include "server/core/KvServer.hpp"
#include "server/core/MfdFileManager.hpp"
#include "server/core/RegisterDocument.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace ConContratoDocumentoDetail {

constexpr const char* kNoFile = TRegisterDocument::kNoFile;
constexpr const char* kPreviewFailure = "Falha ao requisitar o pdf do documento da dívida.";

// The entity of the contract AId; nullopt when there is no such contract.
std::optional<int> EntityOf(IConnection& AConnection, int AId) {
    // Reads the table directly by id, without the filters of the contract list, so the entity
    // found is the contract's own and not the request's.
    auto found = AConnection.GetDataSet("SELECT ENT_CODIGO FROM CON_CONTRATO WHERE ID = :ID", false);
    found->addParameter("ID", AId).open();
    TClientDataSet& rows = found->DataSet();
    if (rows.IsEmpty())
        return std::nullopt;
    rows.First();
    const TFieldValue value = rows.ValueByName("ENT_CODIGO");
    // A contract without an entity gives 0, which keeps it apart from nullopt, the answer for no
    // contract.
    return value.IsNull() ? 0 : static_cast<int>(value.AsInteger());
}

// Preview and upload both take the place from here; naming it in two ways would part them. Entity
// 3, exercise 2024, number 15 and id 42 give the file CONT_15_2024_00042.pdf in the folder ENT_3.
TRegisterDocument::TDocumentPlace PlaceOf(const TConContrato& AContrato) {
    return TConContratoDAO::DocumentoDividaPlace(AContrato.Fent_codigo, AContrato.Fexe_ano,
                                                 AContrato.Fcont_numero, AContrato.Fid);
}

// Whether ARelative lies inside the repository folder once its steps are resolved.
bool InsideRepository(const std::string& ARelative) {
    // The comparison works on the text of the paths, so neither has to exist on disk. Both sides
    // are normalized first, otherwise inner ".." steps would distort the result.
    const auto root = std::filesystem::path(TAscii::Trim(TKvServer::pathRepositorio()))
                          .lexically_normal();
    const auto inside =
        TRegisterDocument::RepositoryFile(ARelative).lexically_normal().lexically_relative(root);
    // With the root /rep, /rep/a/../b.pdf becomes "b.pdf" and passes, while /rep/../x.pdf becomes
    // "../x.pdf" and is refused. An empty result means that no relative path could be formed, and
    // is refused too.
    return !inside.empty() && inside.native().rfind("..", 0) != 0;
}

// The contract's stored document relative to the repository folder; kNoFile when there is
// none, no repository folder or its place would lie outside that folder (a number holding "..",
// for one).
std::string StoredDocument(const TConContrato& AContrato) {
    // A missing repository setting raises a runtime_error inside; it is caught here so that the
    // caller gets the same "no file" message as for an absent document. Exceptions of other types
    // pass through.
    try {
        const auto stored = TConContratoDAO::DocumentoDividaStored(PlaceOf(AContrato));
        if (stored && InsideRepository(*stored))
            return *stored;
    } catch (const std::runtime_error&) {
    }
    throw std::runtime_error(kNoFile);
}

}  // namespace ConContratoDocumentoDetail

void TConContratoController::doGetPdfDocumentoDivida(THorseRequest& Req, THorseResponse& Res) {
    using namespace ConContratoDocumentoDetail;
    TResourceHandler::Guarded(Res, "[TConContratoController.doGetPdfDocumentoDivida]",
                              kPreviewFailure, [&] {
        auto connection = TRegisterResource::RequestConnection(Req);
        TConContratoDAO dao(*connection);
        const int id = TResourceHandler::IntParam(Req, "id", "contrato");
        // No key and no contract of the key have no document either.
        if (id <= 0)
            throw std::runtime_error(kNoFile);
        TQueryDict keys = RequestQuery(Req);
        // Replaces an "id" the query string may hold; its other keys still narrow the search.
        keys["id"] = std::to_string(id);
        const auto list = dao.getConContrato(Req, keys);
        if (!list || list->Items.empty())
            throw std::runtime_error(kNoFile);
        const TConContrato& contract = *list->Items.front();
        // Only the value "N" ends the request here. With another value, an empty one included, the
        // disk decides whether there is a document.
        if (contract.Farq_repositorio == "N")
            throw std::runtime_error(kNoFile);
        TRegisterDocument::SendDocument(Res, StoredDocument(contract));
    });
}

void TConContratoController::uploadDocumentoDivida(THorseRequest& Req, THorseResponse& Res) {
    using namespace ConContratoDocumentoDetail;
    TResourceHandler::Guarded(Res, "[TConContratoController.uploadDocumentoDivida]",
                              "Falha ao enviar o documento da dívida.", [&] {
        // Shared by the exits for a bad key, an unknown id and a contract the list does not
        // return, so that all three answer alike.
        const auto notFound = [&] {
            TReturnError errors = TReturnError::New();
            errors.add(nullptr, "id", "Contrato não encontrado.");
            errors.status = false;
            TResourceHandler::AnswerValidation(Res, errors);
        };
        // A key of no contract stores nothing.
        const auto id = TStrictNumber::ToInt64(TAscii::Trim(Req.Param("id")));
        // The key is parsed as 64 bits and compared with INT_MAX before the casts below:
        // 2147483648 parses, but would not fit an int.
        if (!id || *id < 1 || *id > INT_MAX)
            return notFound();
        auto connection = TRegisterResource::RequestConnection(Req);
        const auto entity = EntityOf(*connection, static_cast<int>(*id));
        if (!entity)
            return notFound();
        // Access is checked against the contract's entity before the upload is stored or the
        // contract changed.
        if (*entity > 0 && !TEntityAccess::RequireEntity(Req, Res, *entity))
            return;
        TConContratoDAO dao(*connection);
        // The document lies where the preview reads it: named from the contract, never by the
        // form.
        TQueryDict keys = RequestQuery(Req);
        keys["id"] = std::to_string(*id);
        const auto list = dao.getConContrato(Req, keys);
        if (!list || list->Items.empty())
            return notFound();
        // A reference into the list, which has to stay alive while the contract is used.
        const TConContrato& contract = *list->Items.front();
        const auto result =
            TMFDFile().SaveAs(Req, TSavePathServer::spsRepository, PlaceOf(contract).Path);
        TReturnError errors = TReturnError::New();
        bool saved = false;
        for (const auto& item : result->Fitems) {
            // An item counts as stored only when its status is true and its message empty. The
            // flag is written after the file, so a failed save does not set it.
            if (item->Fstatus && item->FstatusMessage.empty()) {
                dao.uploadDocumentoDivida(static_cast<int>(*id), "S");
                saved = true;
            } else {
                errors.add(nullptr, item->FfileName, item->FstatusMessage);
            }
        }
        // One failed item is enough for a validation answer, with a message under each failed
        // file's name; items stored in the same request keep the flag they set.
        if (errors.errorCount() > 0) {
            errors.status = false;
            return TResourceHandler::AnswerValidation(Res, errors);
        }
        if (saved)
            Res.Status(200).Send(result->Marshal());
    });
}
