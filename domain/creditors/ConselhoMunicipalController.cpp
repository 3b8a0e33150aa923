#include "domain/creditors/ConselhoMunicipalController.hpp"

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>

#include "domain/creditors/ConselhoDocumento.hpp"
#include "domain/creditors/Conselho_membrosDAO.hpp"
#include "domain/creditors/Conselho_municipalDAO.hpp"
#include "domain/creditors/Conselho_reuniaoDAO.hpp"
#include "framework/Ascii.hpp"
#include "framework/Documents.hpp"
#include "framework/StrictNumber.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/MfdFileManager.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace ConselhoMunicipalControllerDetail {

constexpr const char* kPrefix = "api/v1/torvane/contabil/conselho";
constexpr const char* kTag = "TConselhoMunicipalController";
constexpr const char* kNoFile = "Não existe arquivo vinculado.";
constexpr const char* kPdfFailure = "Falha ao requisitar o pdf da reunião do conselho municipal.";

bool Blank(const std::string& AText) { return TAscii::Trim(AText).empty(); }
// A required integer: 0, below 0 and null (sent as null or left out) count as missing.
bool Missing(int AValue) { return AValue <= 0; }

// Every rule of a council's save, in the fixed order; status false with one entry per failure.
TReturnError ValidaConselhoMunicipal(const TConselhoMunicipal& AModel) {
    TReturnError errors;
    try {
        if (Blank(AModel.Fcm_tipo))
            errors.add(nullptr, "cmTipo", "O campo Tipo Conselho está em branco. Favor preenchê-lo.");
        if (Blank(AModel.Fcm_datainicio))
            errors.add(nullptr, "cmDatainicio",
                       "O campo Data de Início está em branco. Favor preenchê-lo.");
        if (Missing(AModel.Flei_numero))
            errors.add(nullptr, "leiNumero",
                       "O campo Número da Lei está em branco. Favor preenchê-lo.");
        if (Missing(AModel.Flei_ano))
            errors.add(nullptr, "leiAno", "O campo Ano da Lei está em branco. Favor preenchê-lo.");
        const bool extinto = AModel.Finativar == 1;
        if (extinto && Blank(AModel.Fdatavigencia))
            errors.add(nullptr, "datavigencia",
                       "A Data de Extinção do Conselho torna-se obrigatória quando for "
                       "desabilitá-lo. Favor preenchê-la.");
        if (extinto && Blank(AModel.Ftipodocumento))
            errors.add(nullptr, "tipodocumento",
                       "O Tipo do documento da Extinção do Conselho torna-se obrigatório quando o "
                       "Conselho for Extinto. Favor preenchê-lo.");
        if (extinto && Blank(AModel.Fdocumento))
            errors.add(nullptr, "documento",
                       "O N° do Documento da Extinção do Conselho torna-se obrigatório quando o "
                       "Conselho for Extinto. Favor preenchê-lo.");
        errors.status = errors.errorCount() == 0;
    } catch (const std::exception& e) {
        errors.status = false;
        errors.add(nullptr, "undefined", e.what());
    }
    return errors;
}

TReturnError ValidaConselhoMembros(const TConselhoMembros& AModel) {
    TReturnError errors;
    try {
        if (Missing(AModel.Fcm_codigo))
            errors.add(nullptr, "cmCodigo", "O campo Conselho está em branco.");
        if (Blank(AModel.Ftipo))
            errors.add(nullptr, "tipo", "O campo Tipo está em branco.");
        if (Blank(AModel.Fcpf))
            errors.add(nullptr, "cpf", "O campo CPF está em branco.");
        if (Missing(AModel.Fmcmunic_identifictipo))
            errors.add(nullptr, "mcmunicIdentifictipo", "O campo tipo do membro é obrigatório.");
        if (AModel.Fmcmunic_identifictipo == 1 && Missing(AModel.Fpess_matricula))
            errors.add(nullptr, "pessMatricula",
                       "Quando o tipo do membro for servidor é obrigatório informar a matrícula.");
        if (!Blank(AModel.Fcpf) && !TLibFunctions::ValidaCPF(AModel.Fcpf))
            errors.add(nullptr, "cpf", "O CPF do membro não é válido");
        if (Blank(AModel.Fnome))
            errors.add(nullptr, "nome", "O campo Nome está em branco.");
        if (Blank(AModel.Frepresent))
            errors.add(nullptr, "represent", "O campo Representatividade está em branco.");
        if (Blank(AModel.Fdatavigencia))
            errors.add(nullptr, "datavigencia", "O campo Data de Vigência está em branco.");
        if (Blank(AModel.Ftipodocumento))
            errors.add(nullptr, "tipodocumento", "O campo Tipo Documento está em branco.");
        if (Blank(AModel.Fdocumento))
            errors.add(nullptr, "documento", "O campo Documento está em branco.");
        if (Blank(AModel.Fdatadocumento))
            errors.add(nullptr, "datadocumento", "O campo Data do Documento está em branco.");
        errors.status = errors.errorCount() == 0;
    } catch (const std::exception& e) {
        errors.status = false;
        errors.add(nullptr, "undefined", e.what());
    }
    return errors;
}

TReturnError ValidaConselhoReuniao(const TConselhoReuniao& AModel) {
    TReturnError errors;
    try {
        if (Missing(AModel.Fcm_codigo))
            errors.add(nullptr, "cmCodigo", "O campo Conselho está em branco. Favor preenchê-lo.");
        if (Blank(AModel.Ftipo))
            errors.add(nullptr, "tipo", "O campo Tipo está em branco. Favor preenchê-lo.");
        if (Blank(AModel.Fdata))
            errors.add(nullptr, "data",
                       "O campo Data da Reunião do Conselho está em branco. Favor preenchê-lo.");
        errors.status = errors.errorCount() == 0;
    } catch (const std::exception& e) {
        errors.status = false;
        errors.add(nullptr, "undefined", e.what());
    }
    return errors;
}

// How a member's or a meeting's document is found and flagged.
template <typename TRecord, typename TDAO>
struct TDocumentRoutes {
    std::string Prefix;       // of the file name: "MCMUNIC_", "RCMUNIC_"
    std::string UploadTag;    // "[TConselhoMunicipalController.uploadMembros]"
    std::string NotFound;     // the delete's not-found text, also the upload's to an unknown id
    std::string UploadFailure;
    std::function<std::shared_ptr<TModelListOf<TRecord>>(TDAO&, THorseRequest&)> List;
    std::function<std::string(const TRecord&)> Date;  // whose month names the file
    std::function<int(const TRecord&)> Number;        // the document number of the file name
};

// GET .../preview/:id: the record's PDF, inline. An id below 1 or no such record answer 200
// with nothing; a record flagged "N", one without a document number and a file not in the
// repository fail with "Não existe arquivo vinculado.".
template <typename TRecord, typename TDAO>
void Preview(const TDocumentRoutes<TRecord, TDAO>& ARoutes, THorseRequest& Req,
             THorseResponse& Res) {
    TResourceHandler::Guarded(Res, std::string("[") + kTag + ".doGetPdf]", kPdfFailure, [&] {
        auto connection = TRegisterResource::RequestConnection(Req);
        TDAO dao(*connection);
        const int id = TResourceHandler::IntParam(Req, "id", "registro");
        if (id <= 0)
            return;
        // The list selects the record; the request's other filters and paging still apply.
        Req.Query["id"] = std::to_string(id);
        const auto list = ARoutes.List(dao, Req);
        if (!list || list->Items.empty())
            return;
        const TRecord& record = *list->Items.front();
        if (record.Farq_repositorio == "N")
            throw std::runtime_error(kNoFile);
        const int number = ARoutes.Number(record);
        if (number <= 0)
            throw std::runtime_error(kNoFile);
        TKvDadosCompetencia dados;
        GetDadosCompetencia(Req, dados);
        const std::string relative = TConselhoDocumento::RelativePath(
            ARoutes.Prefix, dados.exercicio, ARoutes.Date(record), number);
        const std::filesystem::path file = TConselhoDocumento::RepositoryFile(relative);
        std::error_code error;
        if (!std::filesystem::is_regular_file(file, error))
            throw std::runtime_error(kNoFile);
        std::ifstream in(file, std::ios::binary);
        std::ostringstream bytes;
        if (in)
            bytes << in.rdbuf();
        if (!in || in.bad())
            throw std::runtime_error("Falha ao ler o arquivo " + relative);
        Res.SetHeader("Content-Type", "application/pdf");
        Res.SetHeader("Content-Disposition",
                      "inline; filename=\"" + file.filename().string() + "\"");
        Res.Status(200).SendStream(bytes.str());
    });
}

// POST .../upload/:id: the files of the multipart form saved into the repository where its
// "internalPath" and "FileNames" say, and the record flagged "S" for each saved file. An id
// that is no integer or names no record writes nothing and answers 400 with the not-found text;
// files that could not be saved answer 400 with one entry per file.
template <typename TRecord, typename TDAO>
void Upload(const TDocumentRoutes<TRecord, TDAO>& ARoutes, THorseRequest& Req,
            THorseResponse& Res) {
    TResourceHandler::Guarded(Res, ARoutes.UploadTag, ARoutes.UploadFailure, [&] {
        const auto id = TStrictNumber::ToInt64(TAscii::Trim(Req.Param("id")));
        if (!id || *id < 1 || *id > INT_MAX)
            return TResourceHandler::AnswerError(Res, ARoutes.NotFound);
        auto connection = TRegisterResource::RequestConnection(Req);
        TDAO dao(*connection);
        if (!dao.Exists(static_cast<int>(*id)))
            return TResourceHandler::AnswerError(Res, ARoutes.NotFound);
        const auto result = TMFDFile().Save(Req, TSavePathServer::spsRepository);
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

}  // namespace ConselhoMunicipalControllerDetail

void TConselhoMunicipalController::Registry() {
    using namespace ConselhoMunicipalControllerDetail;
    const std::string prefix = kPrefix;
    const auto tag = [](const char* AMethod) { return std::string("[") + kTag + "." + AMethod + "]"; };

    TRegisterResource::Register(TRegisterSpec<TConselhoMunicipal, TConselhoMunicipalDAO>{
        .Prefix = prefix,
        .Tag = kTag,
        .DeleteTag = tag("doDeleteRecordConselho"),
        .Texts = {.ListFailure = "Falha ao requisitar o conselho municipal",
                  .SaveFailure = "Não foi possível salvar o conselho municipal",
                  .DeleteFailure = "Falha ao excluir o conselho municipal.",
                  .Deleted = "Conselho municipal excluído.",
                  .NotFound = "Conselho municipal não encontrado.",
                  .CodeName = "conselho municipal"},
        .List = [](TConselhoMunicipalDAO& ADAO,
                   THorseRequest& Req) { return ADAO.getConselhoMunicipalDAO(Req); },
        .Key = &TConselhoMunicipal::Fcm_codigo,
        .Validate = [](const TConselhoMunicipal& AModel,
                       TConselhoMunicipalDAO&) { return ValidaConselhoMunicipal(AModel); },
        .Save = [](TConselhoMunicipalDAO& ADAO, TConselhoMunicipal& AModel,
                   TTipoAcaoGravar AAction,
                   THorseRequest& Req) { ADAO.AppendEditRecord(AModel, AAction, Req); },
        .ValidateDelete = [](TConselhoMunicipalDAO& ADAO,
                             int ACode) { return ADAO.ValidaExclusao(ACode); },
        .Delete = [](TConselhoMunicipalDAO& ADAO, int ACode) {
            return ADAO.DeleteRecordById(ACode);
        }});

    const auto membros = std::make_shared<TDocumentRoutes<TConselhoMembros, TConselhoMembrosDAO>>(
        TDocumentRoutes<TConselhoMembros, TConselhoMembrosDAO>{
            .Prefix = "MCMUNIC_",
            .UploadTag = tag("uploadMembros"),
            .NotFound = "Membro do conselho municipal não encontrado.",
            .UploadFailure = "Falha ao enviar o arquivo do membro do conselho municipal.",
            .List = [](TConselhoMembrosDAO& ADAO,
                       THorseRequest& Req) { return ADAO.getConselhoMembrosDAO(Req); },
            .Date = [](const TConselhoMembros& AModel) { return AModel.Fdatadocumento; },
            .Number = [](const TConselhoMembros& AModel) { return AModel.Fseq_arquivo; }});
    TRegisterResource::Register(TRegisterSpec<TConselhoMembros, TConselhoMembrosDAO>{
        .Prefix = prefix + "/membro",
        .Tag = kTag,
        .ListTag = tag("doListMembros"),
        .SaveTag = tag("doInsertUpdateMembros"),
        .DeleteTag = tag("doDeleteRecordConselhoMembros"),
        .Texts = {.ListFailure = "Falha ao requisitar o membro do conselho municipal",
                  .SaveFailure = "Não foi possível salvar o membro do conselho municipal",
                  .DeleteFailure = "Falha ao excluir o membro do conselho municipal.",
                  .Deleted = "Membro do conselho municipal excluído.",
                  .NotFound = membros->NotFound,
                  .CodeName = "membro do conselho municipal"},
        .List = membros->List,
        .Key = &TConselhoMembros::Fid,
        .Validate = [](const TConselhoMembros& AModel,
                       TConselhoMembrosDAO&) { return ValidaConselhoMembros(AModel); },
        .Save = [](TConselhoMembrosDAO& ADAO, TConselhoMembros& AModel, TTipoAcaoGravar AAction,
                   THorseRequest& Req) { ADAO.AppendEditRecord(AModel, AAction, Req); },
        .Delete = [](TConselhoMembrosDAO& ADAO, int ACode) { return ADAO.DeleteRecordById(ACode); },
        .Routes = {{TRouteMethod::Get, prefix + "/membro/preview/:id",
                    [membros](THorseRequest& Req, THorseResponse& Res) {
                        Preview(*membros, Req, Res);
                    }},
                   {TRouteMethod::Post, prefix + "/membro/upload/:id",
                    [membros](THorseRequest& Req, THorseResponse& Res) {
                        Upload(*membros, Req, Res);
                    }}}});

    const auto reunioes = std::make_shared<TDocumentRoutes<TConselhoReuniao, TConselhoReuniaoDAO>>(
        TDocumentRoutes<TConselhoReuniao, TConselhoReuniaoDAO>{
            .Prefix = "RCMUNIC_",
            .UploadTag = tag("uploadReuniao"),
            .NotFound = "Reunião do conselho municipal não encontrado.",
            .UploadFailure = "Falha ao enviar o arquivo da reunião do conselho municipal.",
            .List = [](TConselhoReuniaoDAO& ADAO,
                       THorseRequest& Req) { return ADAO.getConselhoReuniaoDAO(Req); },
            .Date = [](const TConselhoReuniao& AModel) { return AModel.Fdatainicio; },
            .Number = [](const TConselhoReuniao& AModel) { return AModel.Fid_documento; }});
    TRegisterResource::Register(TRegisterSpec<TConselhoReuniao, TConselhoReuniaoDAO>{
        .Prefix = prefix + "/reuniao",
        .Tag = kTag,
        .ListTag = tag("doListReuniao"),
        .SaveTag = tag("doInsertUpdateReuniao"),
        .DeleteTag = tag("doDeleteRecordConselhoReuniao"),
        .Texts = {.ListFailure = "Falha ao requisitar a reunião do conselho municipal",
                  .SaveFailure = "Não foi possível salvar a reunião do conselho municipal",
                  .DeleteFailure = "Falha ao excluir a reunião do conselho municipal.",
                  .Deleted = "Reunião do conselho municipal excluído.",
                  .NotFound = reunioes->NotFound,
                  .CodeName = "reunião do conselho municipal"},
        .List = reunioes->List,
        .Key = &TConselhoReuniao::Fid,
        .Validate = [](const TConselhoReuniao& AModel,
                       TConselhoReuniaoDAO&) { return ValidaConselhoReuniao(AModel); },
        .Save = [](TConselhoReuniaoDAO& ADAO, TConselhoReuniao& AModel, TTipoAcaoGravar AAction,
                   THorseRequest& Req) { ADAO.AppendEditRecord(AModel, AAction, Req); },
        .Delete = [](TConselhoReuniaoDAO& ADAO, int ACode) { return ADAO.DeleteRecordById(ACode); },
        .Routes = {{TRouteMethod::Get, prefix + "/reuniao/preview/:id",
                    [reunioes](THorseRequest& Req, THorseResponse& Res) {
                        Preview(*reunioes, Req, Res);
                    }},
                   {TRouteMethod::Post, prefix + "/reuniao/upload/:id",
                    [reunioes](THorseRequest& Req, THorseResponse& Res) {
                        Upload(*reunioes, Req, Res);
                    }}}});
}
