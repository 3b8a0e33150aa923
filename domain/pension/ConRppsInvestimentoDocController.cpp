/*
 * Serves the HTTP resource of the investment documents: a row is saved first, its PDF is uploaded
 * under the row's id, and the preview then sends that PDF. Each handler runs its work through
 * Guarded and builds a DAO on the request's connection for that one call, so no state is kept
 * between requests. Upload and preview both take the file's place from DocumentoPlace, which is
 * what lets an uploaded file be found again. A save passes validaDocumento before its transaction
 * opens, because that step also fills the defaults the DAO writes.
 */
#include "domain/pension/ConRppsInvestimentoDocController.hpp"

#include <climits>
#include <exception>
#include <stdexcept>
#include <string>

#include "domain/pension/ConRppsInvestimentoDocDAO.hpp"
#include "framework/Ascii.hpp"
#include "framework/ClientData.hpp"
#include "framework/LibRtti.hpp"
#include "framework/StrictNumber.hpp"
#include "server/core/MfdFileManager.hpp"
#include "server/core/RegisterDocument.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace ConRppsInvestimentoDocControllerDetail {

constexpr const char* kRoot = "api/v1/torvane/contabil/investimentodoc";
constexpr const char* kListFailure = "Falha ao requisitar o documento do investimento";
constexpr const char* kSaveFailure = "Não foi possível salvar o documento do investimento";
constexpr const char* kPreviewFailure = "Falha ao requisitar o pdf do documento do investimento.";
constexpr const char* kUploadFailure = "Falha ao enviar o documento do investimento.";
constexpr const char* kNotFound = "Documento do investimento não encontrado.";

// Tag("doList") gives "[TConRppsInvestimentoDocController.doList]".
std::string Tag(const char* AMethod) {
    return std::string("[TConRppsInvestimentoDocController.") + AMethod + "]";
}

// The texts are built once, on the first call, and the reference stays good for later requests.
const TRegisterTexts& DeleteTexts() {
    static const TRegisterTexts texts{
        .DeleteFailure = "Falha ao excluir o documento do investimento.",
        .Deleted = "Documento do investimento excluído.",
        .NotFound = kNotFound,
        .CodeName = "documento do investimento"};
    return texts;
}

// Text of spaces alone counts as blank, so it cannot pass for a filled description or date.
bool Blank(const std::string& AText) {
    return TAscii::Trim(AText).empty();
}

}  // namespace ConRppsInvestimentoDocControllerDetail

// Works on the caller's record in place: the defaults filled here are the values AppendEditRecord
// later writes. The field checks do not stop at the first failure, so one answer can report a
// blank description and a missing investment id together.
TReturnError TConRppsInvestimentoDocController::validaDocumento(TConRppsInvestimentoDoc& ADoc,
                                                                TTipoAcaoGravar AAction,
                                                                const TKvDadosCompetencia& ADados,
                                                                TConRppsInvestimentoDocDAO& ADAO) {
    using namespace ConRppsInvestimentoDocControllerDetail;
    TReturnError errors;
    TConRppsInvestimentoDoc& m = ADoc;
    try {
        if (Blank(m.Fdescricao))
            errors.add(&m, "descricao", "O campo Descricao está em branco.");
        // Keys and codes are tested for below 1, so zero and negative numbers are refused like a
        // missing value.
        if (m.Finvs_ano < 1)
            errors.add(&m, "invs_ano", "O campo nvestimento/Ano está em branco.");
        if (m.Finvs_numinvestimento < 1)
            errors.add(&m, "invs_numinvestimento", "O campo nvestimento/Ano está em branco.");
        if (m.Ftinv_codigo < 1)
            errors.add(&m, "tinv_codigo", "O campo tipo do investimento está em branco.");
        if (m.Fid_investimento < 1)
            errors.add(&m, "id_investimento", "O campo id do investimento está em branco.");
        if (m.Ftdd_codigo < 1)
            errors.add(&m, "tdd_codigo", "O campo tipo do documento está em branco.");
        // Only blankness is tested here. On an insert, a text that is no date makes
        // ExisteDocumentoNaData throw, and the catch below reports it.
        if (Blank(m.Finvdoc_data))
            errors.add(&m, "invdoc_data", "O campo data do documento está em branco.");

        // A year sent in the body is kept: when the request's exercise is 2024, 2023 stays 2023
        // and 0 becomes 2024.
        if (m.Fexe_ano < 1)
            m.Fexe_ano = ADados.exercicio;
        // The document is the request's entity's, whatever the body names.
        m.Fent_codigo = ADados.entidade;
        // The duplicate query compares entity and state version, so both must be settled before it
        // runs.
        if (Blank(m.Fversao_estado))
            m.Fversao_estado = TLibFunctions::getVersaoEstado();

        // An update is not tested, and a blank date has already been reported above. The query
        // runs even when other fields failed, so its message can join theirs.
        if (AAction == TTipoAcaoGravar::tpPost && !Blank(m.Finvdoc_data) &&
            ADAO.ExisteDocumentoNaData(m))
            errors.add(&m, "invdoc_data",
                       "Já existe um Documento para esse Investimento / Tipo nessa data");
        errors.status = errors.errorCount() == 0;
    } catch (const std::exception& e) {
        // Entries added before the exception stay in the answer, and the exception's message joins
        // them.
        errors.status = false;
        errors.add(nullptr, "undefined", e.what());
    }
    return errors;
}

void TConRppsInvestimentoDocController::doList(THorseRequest& Req, THorseResponse& Res) {
    using namespace ConRppsInvestimentoDocControllerDetail;
    TResourceHandler::Guarded(Res, Tag("doList"), kListFailure, [&] {
        auto connection = TRegisterResource::RequestConnection(Req);
        const auto list = TConRppsInvestimentoDocDAO(*connection).getConRppsInvestimentoDoc(Req);
        TResourceHandler::AnswerModel(Req, Res, list.get());
    });
}

// Finds the row before the file: entity, exercise, month and number are read from the row and
// decide the path, so the client supplies only the id.
void TConRppsInvestimentoDocController::doGetPdf(THorseRequest& Req, THorseResponse& Res) {
    using namespace ConRppsInvestimentoDocControllerDetail;
    TResourceHandler::Guarded(Res, Tag("doGetPdf"), kPreviewFailure, [&] {
        auto connection = TRegisterResource::RequestConnection(Req);
        TConRppsInvestimentoDocDAO dao(*connection);
        const int id = TResourceHandler::IntParam(Req, "id", "documento do investimento");
        // No id and no document of the id have no file either.
        if (id <= 0)
            throw std::runtime_error(TRegisterDocument::kNoFile);
        // The route's id replaces one given in the query string; the other query entries still go
        // to the list as filters.
        TQueryDict keys = RequestQuery(Req);
        keys["id"] = std::to_string(id);
        const auto list = dao.getConRppsInvestimentoDoc(Req, keys);
        // The list is limited to the request's entity and exercise, so an id of another exercise
        // ends here too.
        if (!list || list->Items.empty())
            throw std::runtime_error(TRegisterDocument::kNoFile);
        const TConRppsInvestimentoDoc& doc = *list->Items.front();
        // Only the mark "N" ends here. A document with a blank mark goes on, and the outcome then
        // depends on the file in its place.
        if (doc.Farq_repositorio == "N")
            throw std::runtime_error(TRegisterDocument::kNoFile);
        // The path holds only numbers; RepositoryFile refuses any that would leave the
        // repository all the same.
        TRegisterDocument::SendDocument(Res, TConRppsInvestimentoDocDAO::DocumentoPlace(doc),
                                        [&] { return dao.LegacyNameIsOwn(doc); });
    });
}

void TConRppsInvestimentoDocController::upload(THorseRequest& Req, THorseResponse& Res) {
    using namespace ConRppsInvestimentoDocControllerDetail;
    TResourceHandler::Guarded(Res, Tag("upload"), kUploadFailure, [&] {
        // Answers with a validation entry on "id" instead of throwing, so the client gets the
        // not-found text rather than the general upload failure.
        const auto notFound = [&] {
            TReturnError errors;
            errors.add(nullptr, "id", kNotFound);
            errors.status = false;
            TResourceHandler::AnswerValidation(Res, errors);
        };
        // A key of no document stores nothing.
        const auto id = TStrictNumber::ToInt64(TAscii::Trim(Req.Param("id")));
        // The id is read as 64 bits so that its range can be tested before the cast to int:
        // 3000000000 is a readable number but above INT_MAX, and ends as not found.
        if (!id || *id < 1 || *id > INT_MAX)
            return notFound();
        TKvDadosCompetencia dados = ContextOf(Req);
        auto connection = TRegisterResource::RequestConnection(Req);
        TConRppsInvestimentoDocDAO dao(*connection);
        // Exists looks at id and entity only, while the list below also requires the request's
        // exercise. Both must find the document before a file is written.
        if (!dao.Exists(static_cast<int>(*id), dados.entidade))
            return notFound();
        // The file lies where the preview reads it: named from the document, never by the form.
        TQueryDict keys = RequestQuery(Req);
        keys["id"] = std::to_string(*id);
        const auto list = dao.getConRppsInvestimentoDoc(Req, keys);
        if (!list || list->Items.empty())
            return notFound();
        // This reference points into list, which must stay alive while the path is taken from it.
        const TConRppsInvestimentoDoc& doc = *list->Items.front();
        const auto result =
            TMFDFile().SaveAs(Req, TSavePathServer::spsRepository,
                              TConRppsInvestimentoDocDAO::DocumentoPlace(doc).Path);
        TReturnError errors;
        bool saved = false;
        // Files are judged one by one and the loop goes on after a refused one. With one file
        // stored and one refused, the row is marked "S" and the answer is the validation that
        // names the refused file.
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

// The id in the body, not the HTTP method, chooses between insert and update: a POST with id 7 is
// handled as an update.
void TConRppsInvestimentoDocController::doInsertUpdate(THorseRequest& Req, THorseResponse& Res) {
    using namespace ConRppsInvestimentoDocControllerDetail;
    TResourceHandler::Guarded(Res, Tag("doInsertUpdate"), kSaveFailure, [&] {
        const TJson* body = TResourceHandler::BodyObject(Req);
        if (body == nullptr)
            return TResourceHandler::AnswerFailureText(Res, kSaveFailure);
        auto doc = JsonToModel<TConRppsInvestimentoDoc>(*body);
        const TTipoAcaoGravar action = TResourceHandler::ActionFor(doc->Fid);
        TKvDadosCompetencia dados = ContextOf(Req);
        auto connection = TRegisterResource::RequestConnection(Req);
        TConRppsInvestimentoDocDAO dao(*connection);
        const TReturnError errors = validaDocumento(*doc, action, dados, dao);
        if (!errors.status)
            return TResourceHandler::AnswerValidation(Res, errors);
        // The answer follows the commit: a write that did not commit is answered as a failure.
        TResourceHandler::InTransaction(*connection, [&] { dao.AppendEditRecord(*doc, action); });
        // The answer is the saved record itself, with the defaults of validaDocumento and the ids
        // that AppendEditRecord copied back.
        TResourceHandler::AnswerModel(Req, Res, doc.get());
    });
}

void TConRppsInvestimentoDocController::doDeleteRecord(THorseRequest& Req, THorseResponse& Res) {
    using namespace ConRppsInvestimentoDocControllerDetail;
    TResourceHandler::Guarded(Res, Tag("doDeleteRecord"), DeleteTexts().DeleteFailure, [&] {
        auto connection = TRegisterResource::RequestConnection(Req);
        TConRppsInvestimentoDocDAO dao(*connection);
        // The entity comes from the request's context and goes into the DELETE, so an id of
        // another entity removes no row and the lambda returns false.
        const int entidade = ContextOf(Req).entidade;
        TRegisterResource::DeleteRecord(
            Req, Res, *connection, DeleteTexts(), nullptr,
            [&](int AId) { return dao.DeleteRecordById(AId, entidade); });
    });
}

void TConRppsInvestimentoDocController::Registry() {
    using namespace ConRppsInvestimentoDocControllerDetail;
    // Preview and upload put their own word before :id, which keeps the GET of one PDF apart from
    // the GET of the list.
    const std::string root = kRoot;
    TRegisterResource::AddRoutes({
        {TRouteMethod::Get, root + "/", doList},
        {TRouteMethod::Get, root + "/preview/:id", doGetPdf},
        {TRouteMethod::Post, root + "/upload/:id", upload},
        {TRouteMethod::Post, root + "/", doInsertUpdate},
        {TRouteMethod::Put, root + "/", doInsertUpdate},
        {TRouteMethod::Delete, root + "/:id", doDeleteRecord},
    });
}
