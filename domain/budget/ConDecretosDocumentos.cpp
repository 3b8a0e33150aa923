#include "domain/budget/ConDecretosDocumentos.hpp"

#include <climits>
#include <optional>
#include <utility>
#include <vector>
#include <memory>
#include <stdexcept>
#include <string>

#include "domain/budget/ConDecretosReportDAO.hpp"
#include "framework/Ascii.hpp"
#include "framework/Filters.hpp"
#include "framework/LibFunctionsDatabase.hpp"
#include "framework/OpenedExercise.hpp"
#include "framework/ReturnDefault.hpp"
#include "framework/StrictNumber.hpp"
#include "reports/engine/FastReport.hpp"
#include "reports/engine/ReportOperations.hpp"
#include "reports/engine/ReportPrint.hpp"
#include "reports/engine/ReportValue.hpp"
#include "reports/engine/filterReportClass.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/MfdFileManager.hpp"
#include "server/core/RegisterDocument.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace ConDecretosDocumentosDetail {

constexpr const char* kPrefix = "api/v1/torvane/contabil/condecretos";

// The decree's document as its record says: none when the decree is not of the request's
// exercise and entity.
struct TDocumento {
    int Entidade = 0;
    int Exercicio = 0;
    int Mes = 0;
    int SeqArquivo = 0;
    std::string ArqRepositorio;
};

std::optional<TDocumento> Documento(IConnection& AConnection, int AId, THorseRequest& Req) {
    TKvDadosCompetencia values = ContextOf(Req);
    auto found = AConnection.GetDataSet(
        "SELECT ENT_CODIGO, EXE_ANO, MES_MES, SEQ_ARQUIVO, ARQ_REPOSITORIO FROM CON_DECRETOS"
        " WHERE ID = :ID AND EXE_ANO = :EXERCICIO AND ENT_CODIGO = :ENTIDADE",
        false);
    found->addParameter("ID", AId)
        .addParameter("EXERCICIO", values.exercicio)
        .addParameter("ENTIDADE", values.entidade)
        .open();
    TClientDataSet& row = found->DataSet();
    if (row.IsEmpty())
        return std::nullopt;
    row.First();
    TDocumento doc;
    doc.Entidade = static_cast<int>(row.ValueByName("ENT_CODIGO").AsInteger());
    doc.Exercicio = static_cast<int>(row.ValueByName("EXE_ANO").AsInteger());
    doc.Mes = static_cast<int>(row.ValueByName("MES_MES").AsInteger());
    doc.SeqArquivo = static_cast<int>(row.ValueByName("SEQ_ARQUIVO").AsInteger());
    doc.ArqRepositorio = row.ValueByName("ARQ_REPOSITORIO").AsString();
    return doc;
}

TRegisterDocument::TDocumentPlace PlaceOf(const TDocumento& ADoc) {
    return TConDecretosDocumentos::DocumentPlace(ADoc.Entidade, ADoc.Exercicio, ADoc.Mes,
                                                 ADoc.SeqArquivo);
}

// Whether the decree's name in the shared decrees' folder is its own: no decree of another
// entity has the same exercise, month and file sequence.
bool LegacyNameIsOwn(IConnection& AConnection, int AEntidade, int AExercicio, int AMes,
                     int ASeqArquivo) {
    auto found = AConnection.GetDataSet(
        "SELECT FIRST 1 ID FROM CON_DECRETOS WHERE EXE_ANO = :EXERCICIO AND MES_MES = :MES"
        " AND SEQ_ARQUIVO = :SEQ AND ENT_CODIGO IS DISTINCT FROM :ENTIDADE",
        false);
    found->addParameter("EXERCICIO", AExercicio)
        .addParameter("MES", AMes)
        .addParameter("SEQ", ASeqArquivo)
        .addParameter("ENTIDADE", AEntidade)
        .open();
    return found->DataSet().IsEmpty();
}
bool LegacyNameIsOwn(IConnection& AConnection, const TDocumento& ADoc) {
    return LegacyNameIsOwn(AConnection, ADoc.Entidade, ADoc.Exercicio, ADoc.Mes, ADoc.SeqArquivo);
}

// GET condecretos/preview/:id: the stored PDF; an id not above 0 or no such decree send nothing.
void Preview(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TLibFunctionsDatabase::newConnection(Req);
    const auto parsed = TStrictNumber::ToInt64(TAscii::Trim(Req.Param("id")));
    const int id = parsed && *parsed > 0 && *parsed <= INT_MAX ? static_cast<int>(*parsed) : 0;
    if (id <= 0)
        return;
    const auto doc = Documento(*connection, id, Req);
    if (!doc)
        return;
    if (doc->ArqRepositorio == "N")
        throw std::runtime_error(TRegisterDocument::kNoFile);
    TRegisterDocument::SendDocument(Res, PlaceOf(*doc),
                                    [&] { return LegacyNameIsOwn(*connection, *doc); });
}

// The condition of the decrees the query parameter "ids" names (a list of keys: "1;2;5-9"),
// among those of the request's exercise and entity, with its values by name in the order they
// appear; raises without "ids".
std::string DecretosCondition(THorseRequest& Req,
                              std::vector<std::pair<std::string, TFieldValue>>& AValues) {
    if (!Req.Query.count("ids"))
        throw std::runtime_error("O Query Parmas ids é obrigatório");
    TLibFunctionsDatabase::TBoundValues values;
    const std::string condition =
        TLibFunctionsDatabase::MakeFilter("C.ID", Req.QueryValue("ids"), true, false, values);
    if (condition.empty())
        throw std::runtime_error("O Query Parmas ids é obrigatório");
    for (const auto& [name, value] : values.Values()) AValues.emplace_back(name, value);
    const TKvDadosCompetencia context = ContextOf(Req);
    AValues.emplace_back("DOC_EXERCICIO", TFieldValue(context.exercicio));
    AValues.emplace_back("DOC_ENTIDADE", TFieldValue(context.entidade));
    return "(" + condition + ") AND C.EXE_ANO = :DOC_EXERCICIO AND C.ENT_CODIGO = :DOC_ENTIDADE";
}

// Flags with AFlag the decrees of "ids" of the request's exercise and entity.
bool FlagDecretos(IConnection& AConnection, THorseRequest& Req, const std::string& AFlag) {
    std::vector<std::pair<std::string, TFieldValue>> values;
    const std::string condition = DecretosCondition(Req, values);
    std::vector<TFieldValue> bound{AFlag};
    for (const auto& [name, value] : values) bound.push_back(value);
    return AConnection.ExecuteSql(
               "UPDATE CON_DECRETOS C SET C.ARQ_REPOSITORIO = :ARQ_REPOSITORIO WHERE " + condition,
               bound) > 0;
}

// The decree whose document the upload is: the route's id when it names one, else the first
// (lowest key) of "ids"; both of the request's exercise and entity.
std::optional<TDocumento> DocumentoDoEnvio(IConnection& AConnection, THorseRequest& Req) {
    const auto parsed = TStrictNumber::ToInt64(TAscii::Trim(Req.Param("id")));
    if (parsed && *parsed > 0 && *parsed <= INT_MAX)
        return Documento(AConnection, static_cast<int>(*parsed), Req);
    std::vector<std::pair<std::string, TFieldValue>> values;
    const std::string condition = DecretosCondition(Req, values);
    auto first = AConnection.GetDataSet(
        "SELECT MIN(C.ID) AS ID FROM CON_DECRETOS C WHERE " + condition, false);
    for (const auto& [name, value] : values) first->addParameter(name, value);
    TClientDataSet& row = first->open().DataSet();
    row.First();
    if (row.IsEmpty() || row.ValueByName("ID").IsNull())
        return std::nullopt;
    return Documento(AConnection, static_cast<int>(row.ValueByName("ID").AsInteger()), Req);
}

// POST condecretos/upload/:id?ids=...: the form's one file saved into the repository where the
// preview reads the decree's document (named from the decree, never by the form); once saved,
// the decrees of "ids" are flagged "S".
void Upload(THorseRequest& Req, THorseResponse& Res) {
    TReturnError errors;
    errors.Clear();
    auto connection = TLibFunctionsDatabase::newConnection(Req);
    std::vector<std::pair<std::string, TFieldValue>> unused;
    DecretosCondition(Req, unused);  // "ids" first: nothing is written without it
    const auto doc = DocumentoDoEnvio(*connection, Req);
    if (!doc)
        throw std::runtime_error("Decreto não encontrado.");
    // The flagged decrees are of the request's exercise, which must take document changes.
    TOpenedExercise::RequireOpenForPostings(*connection, ContextOf(Req).exercicio);
    const auto result =
        TMFDFile().SaveAs(Req, TSavePathServer::spsRepository, PlaceOf(*doc).Path);
    for (const auto& item : result->Fitems) {
        if (item->Fstatus && item->FstatusMessage.empty()) {
            FlagDecretos(*connection, Req, "S");
            Res.Status(200).Send(result->Marshal());
        } else {
            errors.add(nullptr, item->FfileName, item->FstatusMessage);
        }
    }
    if (errors.errorCount() > 0) {
        errors.status = false;
        TResourceHandler::AnswerValidation(Res, errors);
    }
}

// The group of a decree kind: its template and the texts of CREDITO and tipo_decreto.
struct TGrupo {
    bool Suplementar = false;
    const char* Template = "";
    const char* Credito = "";
    const char* TipoDecreto = "";
};

TGrupo GrupoDoTipo(int ATipo) {
    switch (ATipo) {
        case 1: case 4: case 5: case 8: case 9: case 10: case 11:
            return {true, "decreto_sup.fr3", "Suplementar", ""};
        case 2: case 6: case 7:
            return {false, "decreto_esp.fr3", "Especial", "Credito Especial"};
        default:
            return {false, "decreto_extr.fr3", "Especial", ""};
    }
}

int TipoEntidade(IConnection& AConnection, int AEntidade) {
    auto found = AConnection.GetDataSet(
        "select  ENT_TIPO_ENTIDADE  from con_entidade e  where e.ent_codigo = :ENTIDADE", false);
    found->addParameter("ENTIDADE", AEntidade).open();
    TClientDataSet& row = found->DataSet();
    if (row.IsEmpty())
        return 0;
    row.First();
    return static_cast<int>(row.ValueByName("ENT_TIPO_ENTIDADE").AsInteger());
}

std::string Print(TReportPrint::TContext& AContext) {
    TConDecretosReportDAO dao(AContext.Connection);
    TReportParams& params = AContext.Params;
    TLibFastReport& report = AContext.Report;
    const TFilterReport& filter = AContext.Filter;
    const auto master = dao.getDecretoReport(params);
    const int tipoEntidade = TipoEntidade(AContext.Connection, filter.entidade_selecionada);
    const TGrupo grupo = GrupoDoTipo(filter.decTipo);
    if (grupo.Suplementar) {
        report.AddDataSet("CDS_Decreto", master, true)
            .AddDataSet("CDS_Dec_Sup_Unid", dao.getDecretoSupReport(params), true)
            .AddDataSet("CDS_Dec_Red_Unid", dao.getDecretoRedReport(params), true)
            .AddDataSet("cdsfontesup", dao.getFonteSupReport(params), true)
            .AddDataSet("cdsfontered", dao.getFonteRedReport(params), true)
            .addVariable("Tipo_Entidade", tipoEntidade);
    } else {
        // The lines of the unit of the master's current row, refilled as the master moves.
        IConnection& connection = AContext.Connection;
        const auto lines = [&connection, &params](bool ASup) {
            return [&connection, &params, ASup](IDataSet& ADetail, const IDataSetCursor& AMaster) {
                TConDecretosReportDAO rows(connection);
                ADetail.setSQL(ASup ? rows.getDecretoEspSuplementacaoAfterScrollReport(params, AMaster)
                                    : rows.getDecretoEspReducaoAfterScrollReport(params, AMaster),
                               false);
            };
        };
        report.AddDataSet("CDS_Decreto", master, true)
            .AddDataSet("CDS_Dec_Sup_Unid", dao.getDecretoEspSupReport(params), true)
            .AddDataSet("CDS_Dec_Red_Unid", dao.getDecretoEspRedReport(params), true)
            .AddDetailDataSet("CDS_Dec_Sup", connection.GetDataSet(dao.DecretoEspSupSql(params), false),
                              "CDS_Dec_Sup_Unid", lines(true))
            .AddDetailDataSet("CDS_Dec_Red", connection.GetDataSet(dao.DecretoEspRedSql(params), false),
                              "CDS_Dec_Red_Unid", lines(false));
    }
    report.addVariable("consol", filter.consolidado)
        .addVariable("tipo_decreto", std::string(grupo.TipoDecreto))
        .addVariable("CREDITO", std::string(grupo.Credito))
        .addVariable("VEICULOCOMUNICACAO", TAscii::Trim(filter.imprimirVeiculo) == "S");
    return grupo.Template;
}

}  // namespace ConDecretosDocumentosDetail

TRegisterDocument::TDocumentPlace TConDecretosDocumentos::DocumentPlace(int AEntidade,
                                                                       int AExercicio, int AMes,
                                                                       int ASeqArquivo) {
    std::string name = TRegisterDocument::FileName("DECR_", AExercicio, AMes, ASeqArquivo);
    // The decrees' documents are named in lower case.
    name.replace(name.size() - 4, 4, ".pdf");
    return TRegisterDocument::EntityPlace(AEntidade, AExercicio, "DECRETOS", name);
}

std::optional<std::string> TConDecretosDocumentos::StoredDocument(IConnection& AConnection,
                                                                  int AEntidade, int AExercicio,
                                                                  int AMes, int ASeqArquivo) {
    using namespace ConDecretosDocumentosDetail;
    return TRegisterDocument::StoredPath(
        DocumentPlace(AEntidade, AExercicio, AMes, ASeqArquivo), [&] {
            return LegacyNameIsOwn(AConnection, AEntidade, AExercicio, AMes, ASeqArquivo);
        });
}

void TConDecretosDocumentos::Registry() {
    using namespace ConDecretosDocumentosDetail;
    const std::string prefix = kPrefix;
    for (const TRegisterRoute& route :
         {TRegisterResource::GuardedRoute(TRouteMethod::Get, prefix + "/preview/:id",
                                          "[TConDecretosController.doGetPdfDocumentoDecreto]",
                                          "Falha ao requisitar o pdf do documento da dívida.",
                                          Preview),
          TRegisterResource::GuardedRoute(TRouteMethod::Post, prefix + "/upload/:id",
                                          "[TConDecretosController.uploadDocumentoDecreto]",
                                          "Falha ao enviar o arquivo do Decreto.", Upload)})
        TRegisterResource::AddRoute(route.Method, route.Path, route.Handler);
}

void TConDecretosDocumentos::doPrint(TLibFastReport& objReport, TReportParams& AReportParams) {
    try {
        TReportPrint::Run(objReport, AReportParams, ConDecretosDocumentosDetail::Print);
    } catch (const std::exception& e) {
        throw TReportError(e.what());
    }
}

void TConDecretosDocumentos::RegisterReportOperations() {
    TReportOperations::Register(TPrintTags{45}, doPrint);
}
