#include "domain/creditors/ConselhoMunicipalController.hpp"

#include <string>

#include "domain/creditors/ConselhoDocumento.hpp"
#include "domain/creditors/Conselho_membrosDAO.hpp"
#include "domain/creditors/Conselho_municipalDAO.hpp"
#include "domain/creditors/Conselho_reuniaoDAO.hpp"
#include "framework/Ascii.hpp"
#include "framework/Documents.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RegisterDocument.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace ConselhoMunicipalControllerDetail {

constexpr const char* kPrefix = "api/v1/torvane/contabil/conselho";
constexpr const char* kTag = "TConselhoMunicipalController";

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

// A member's or a meeting's document: the request's exercise and the month of ADate name it,
// ANumber is its document number (none: no document).
std::string CouncilDocumentPath(const std::string& APrefix, const std::string& ADate, int ANumber,
                                THorseRequest& Req) {
    if (ANumber <= 0)
        return "";
    TKvDadosCompetencia dados = ContextOf(Req);
    return TConselhoDocumento::RelativePath(APrefix, dados.exercicio, ADate, ANumber);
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

    const TRegisterDocument::TDocumentRoutes<TConselhoMembros, TConselhoMembrosDAO> membros{
        .PreviewTag = tag("doGetPdf"),
        .UploadTag = tag("uploadMembros"),
        .UploadFailure = "Falha ao enviar o arquivo do membro do conselho municipal.",
        .NotFound = "Membro do conselho municipal não encontrado.",
        .List = [](TConselhoMembrosDAO& ADAO, THorseRequest& Req,
                   const TQueryDict& AFilter) { return ADAO.getConselhoMembrosDAO(Req, AFilter); },
        .Path =
            [](const TConselhoMembros& AModel, THorseRequest& Req) {
                return CouncilDocumentPath("MCMUNIC_", AModel.Fdatadocumento, AModel.Fseq_arquivo,
                                           Req);
            }};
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
                  .NotFound = membros.NotFound,
                  .CodeName = "membro do conselho municipal"},
        .List = [](TConselhoMembrosDAO& ADAO,
                   THorseRequest& Req) { return ADAO.getConselhoMembrosDAO(Req); },
        .Key = &TConselhoMembros::Fid,
        .Validate = [](const TConselhoMembros& AModel,
                       TConselhoMembrosDAO&) { return ValidaConselhoMembros(AModel); },
        .Save = [](TConselhoMembrosDAO& ADAO, TConselhoMembros& AModel, TTipoAcaoGravar AAction,
                   THorseRequest& Req) { ADAO.AppendEditRecord(AModel, AAction, Req); },
        .Delete = [](TConselhoMembrosDAO& ADAO, int ACode) { return ADAO.DeleteRecordById(ACode); },
        .Routes = TRegisterDocument::Routes(prefix + "/membro", membros)});

    const TRegisterDocument::TDocumentRoutes<TConselhoReuniao, TConselhoReuniaoDAO> reunioes{
        .PreviewTag = tag("doGetPdf"),
        .UploadTag = tag("uploadReuniao"),
        .UploadFailure = "Falha ao enviar o arquivo da reunião do conselho municipal.",
        .NotFound = "Reunião do conselho municipal não encontrado.",
        .List = [](TConselhoReuniaoDAO& ADAO, THorseRequest& Req,
                   const TQueryDict& AFilter) { return ADAO.getConselhoReuniaoDAO(Req, AFilter); },
        .Path =
            [](const TConselhoReuniao& AModel, THorseRequest& Req) {
                return CouncilDocumentPath("RCMUNIC_", AModel.Fdatainicio, AModel.Fid_documento,
                                           Req);
            }};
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
                  .NotFound = reunioes.NotFound,
                  .CodeName = "reunião do conselho municipal"},
        .List = [](TConselhoReuniaoDAO& ADAO,
                   THorseRequest& Req) { return ADAO.getConselhoReuniaoDAO(Req); },
        .Key = &TConselhoReuniao::Fid,
        .Validate = [](const TConselhoReuniao& AModel,
                       TConselhoReuniaoDAO&) { return ValidaConselhoReuniao(AModel); },
        .Save = [](TConselhoReuniaoDAO& ADAO, TConselhoReuniao& AModel, TTipoAcaoGravar AAction,
                   THorseRequest& Req) { ADAO.AppendEditRecord(AModel, AAction, Req); },
        .Delete = [](TConselhoReuniaoDAO& ADAO, int ACode) { return ADAO.DeleteRecordById(ACode); },
        .Routes = TRegisterDocument::Routes(prefix + "/reuniao", reunioes)});
}
