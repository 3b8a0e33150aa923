/*
 * Answers the GET for the annual budget law by assembling one model and sending it. doSend gives
 * TEsfingeSyncAssembler::Run two callbacks: one fills the model and returns what Send answers, the
 * other stamps a shipment id by exercise and entity. The fill functions share a TFill and read
 * their rows through data access objects, each adding to its own part of the model.
 * FillLeiOrcamento goes first: it sets the id and key of the sync record and stops the work when
 * the exercise has no law.
 */
#include "planning_tables/EsfingeLOAController.hpp"

#include <stdexcept>

#include "esfinge/EsfingeExport.hpp"
#include "esfinge/EsfingePackSender.hpp"
#include "esfinge/LeiOrcamentariaAnualController.hpp"
#include "framework/Ascii.hpp"
#include "framework/FirebirdLiterals.hpp"
#include "generic_api/TiTipoComunicacaoDAO.hpp"
#include "planning_tables/ConLeisAutorizativasDAO.hpp"
#include "planning_tables/ConLeisAutorizativasPublicaDAO.hpp"
#include "planning_tables/EsfingePlanningLookups.hpp"
#include "planning_tables/PpaAudienciasDAO.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/http/Horse.hpp"
#include "server/http/HorseRequest.hpp"

namespace EsfingeLOAControllerDetail {

using EsfingeLOA::TAudienciasModelClass;
using EsfingeLOA::TDocumentosModelClass;
using EsfingeLOA::TFontesRecursosModelClass;
using EsfingeLOA::TPrevisaoReceitasModelClass;
using EsfingeLOA::TProjetosAtividadesModelClass;
using EsfingeLOA::TPublicidadesModelClass;
using EsfingeLOA::TUnidadesOrcamentariasModelClass;

// What every fill step reads: the request, its connection and its exercise and entity.
struct TFill {
    // Request and connection are held by reference, so a TFill must not outlive them; doSend keeps
    // it local to the callback.
    THorseRequest& Req;
    IConnection& Connection;
    int Exercicio;
    int Entidade;
};

// A code column as a number ("02001" gives 2001, null 0); a text that is no whole number fails.
int Code(const TClientDataSet& ARows, const char* AColumn) {
    // Nothing is caught here, so a bad code in one row leaves through the fill callback and Send
    // is not reached. The value is narrowed to int, so codes must fit in one.
    return static_cast<int>(ARows.ValueByName(AColumn).AsInteger());
}

std::string Text(const TClientDataSet& ARows, const char* AColumn) {
    return ARows.ValueByName(AColumn).AsString();
}

// A stored date; null or a value that is no date gives the empty date.
TDateTime Date(const TClientDataSet& ARows, const char* AColumn) {
    const TFieldValue value = ARows.ValueByName(AColumn);
    if (value.IsNull())
        return TDateTime();
    // Dates are treated more leniently than codes: a conversion error costs the one date and the
    // rest of the model is still built.
    try {
        return value.AsDateTime();
    } catch (const std::exception&) {
        return TDateTime();
    }
}

// A date member of a table model (pt-BR text); an empty or unreadable one is the empty date.
TDateTime ModelDate(const std::string& AText) {
    return TryStrToDate(TAscii::Trim(AText)).value_or(TDateTime());
}

// Fills up with zeros on the left: "42" with width 5 gives "00042". A text of that width or longer
// comes back whole, so "123456" is not cut.
std::string LeftPadded(std::string AText, size_t AWidth) {
    if (AText.size() < AWidth)
        AText.insert(0, AWidth - AText.size(), '0');
    return AText;
}

// The code of a communication type; null when the id is none or names no row.
int CodigoTipoComunicacao(const TFill& AFill, int AId) {
    // A missing id is settled here without a query.
    if (AId == kNullInt)
        return kNullInt;
    TTiTipoComunicacaoDAOClass dao(nullptr, AFill.Connection, AFill.Req);
    const auto types =
        dao.doList(TEsfingePlanningLookups::Filter(AFill.Req, {{"id", std::to_string(AId)}}));
    if (!types || types->Items.empty())
        return kNullInt;
    // The filter is on the id, so the first item is the row looked for.
    return types->Items.front()->Fcodigo;
}

// Adds one item per publication of the law. FillLeiOrcamento calls it once the law's id is known,
// as that id is the filter.
void FillPublicidades(const TFill& AFill, TLeiOrcamentariaAnualModelClass& AModel, int AIdLei) {
    TConLeisAutorizativasPublicaDAOClass dao(nullptr, AFill.Connection, AFill.Req);
    const auto publications =
        dao.doList(TEsfingePlanningLookups::Filter(AFill.Req, {{"idLei", std::to_string(AIdLei)}}));
    // No list means no publications: the model's list stays empty and the sending goes on.
    if (!publications)
        return;
    for (const auto& row : publications->Items) {
        TPublicidadesModelClass& item = AModel.Fpublicidades.add();
        // The count is read after add, so it includes the new item and the first publication gets
        // 1. Read before add, the numbering would start at 0.
        item.FnumeroSequencial = AModel.Fpublicidades.qtd();
        item.FdataPublicacao = ModelDate(row->Fdata_publicacao);
        item.FtipoMeioComunicacao = CodigoTipoComunicacao(AFill, row->Fid_tipo_comunicacao);
        item.FnomeVeiculoComunicacao = row->Fdescricao_veiculo;
        item.FurlPublicidade = row->Furl;
    }
}

// The law, its document (a repository path the sender reads) and its publications.
void FillLeiOrcamento(const TFill& AFill, TLeiOrcamentariaAnualModelClass& AModel,
                      TEsfingeSyncRecord& ARecord) {
    AModel.FanoOrcamento = AFill.Exercicio;
    TConLeisAutorizativasDAOClass dao(nullptr, AFill.Connection, nullptr);
    const auto law = dao.getLOALeiOrcamento(AFill.Exercicio);
    TClientDataSet& rows = law->DataSet();
    // Just the first row is used, even if the query returns more than one law for the exercise.
    rows.First();
    if (rows.Eof())
        throw std::runtime_error("LOA não encontrada");
    AModel.Fid_lei = Code(rows, "ID");
    // Number and year joined by a slash: LEI_NLEI 3210 with LEI_ANO 2024 gives "3210/2024".
    AModel.FnumeroTextoJuridico = Text(rows, "LEI_NLEI") + "/" + Text(rows, "LEI_ANO");
    // The record receives id and key before the remaining steps, so if one of them throws, the
    // record already names the law concerned.
    ARecord.Id = AModel.Fid_lei;
    ARecord.Key = AModel.FnumeroTextoJuridico;
    AModel.FdescricaoEmenta = Text(rows, "LEI_DESCRICAO");
    AModel.FdataEnvioLegislativo = Date(rows, "ENVIO_LEGISLATIVO");
    AModel.FdataDevolucaoLegislativo = Date(rows, "DEVOLUCAO_LEGISLATIVO");
    AModel.FnumeroProtocoloLegislativo = Text(rows, "PROTOCOLO_LEGISLATIVO");

    // The entry is added before the file mark is looked at, so a law without a stored PDF still
    // carries one document, whose name is left unset.
    TDocumentosModelClass& document = AModel.Fdocumentos.add();
    const TFieldValue stored = rows.ValueByName("ARQ_REPOSITORIO");
    // A null mark counts as "N". The comparison is exact, so no other text builds a path.
    if ((stored.IsNull() ? std::string("N") : stored.AsString()) == "S") {
        const std::string year = Text(rows, "ANO_DATA");
        // For ANO_DATA 2024, MES_DATA "03" and SEQ_ARQUIVO 42 the path is
        // ARQUIVOS\S1\2024\LEIS\LEI_202403_00042.pdf. Just the sequence is padded here; the month
        // goes in as the column gives it.
        document.FnomeArquivo = "ARQUIVOS\\S1\\" + year + "\\LEIS\\LEI_" + year +
                                Text(rows, "MES_DATA") + "_" +
                                LeftPadded(Text(rows, "SEQ_ARQUIVO"), 5) + ".pdf";
    }
    FillPublicidades(AFill, AModel, AModel.Fid_lei);
}

// Lists the hearings of the exercise that have a communication type. Their dates arrive as text,
// so they go through ModelDate, and an unreadable one becomes the empty date instead of an error.
void FillAudiencias(const TFill& AFill, TLeiOrcamentariaAnualModelClass& AModel) {
    TPpaAudienciasDAOClass dao(nullptr, AFill.Connection, AFill.Req);
    const auto hearings = dao.doList(
        TEsfingePlanningLookups::Filter(AFill.Req, {{"idModulo", "3"},
                                                    {"idTipoComunicacao", "IS_NOT_EMPTY"},
                                                    {"exeAno", std::to_string(AFill.Exercicio)}}));
    if (!hearings)
        return;
    for (const auto& row : hearings->Items) {
        TAudienciasModelClass& item = AModel.Faudiencias.add();
        item.FdataPrimeiraConvocacao = ModelDate(row->Fau_data_convocacao);
        item.FdataAudiencia = ModelDate(row->Fau_data);
        item.FlocalAudiencia = row->Fau_local;
        // Costs one lookup per hearing with a type id. An id that names no row leaves the type
        // null and the hearing stays in the list.
        item.FtipoMeioComunicacao = CodigoTipoComunicacao(AFill, row->Fid_tipo_comunicacao);
        item.FnomeVeiculoComunicacao = row->Fau_descricao_veiculo;
    }
}

// Turns each row of the expense budget into one item without merging: two rows that differ in
// nothing but the resource code give two items. An empty result leaves the list empty and is no
// error, unlike a missing law.
void FillFontesRecursos(const TFill& AFill, TLeiOrcamentariaAnualModelClass& AModel) {
    TConLeisAutorizativasDAOClass dao(nullptr, AFill.Connection, nullptr);
    const auto query = dao.getLOAFontesRecursos(AFill.Exercicio, AFill.Entidade);
    TClientDataSet& rows = query->DataSet();
    for (rows.First(); !rows.Eof(); rows.Next()) {
        TFontesRecursosModelClass& item = AModel.FfontesRecursos.add();
        item.FanoOrcamento = Code(rows, "ANO");
        item.FtipoDotacao = Code(rows, "TIPO_DOTACAO");
        item.FcodigoUnidadeOrcamentaria = Code(rows, "ORG_UNIDADE");
        item.FcodigoAcao = Code(rows, "AC_CODIGO");
        item.FcategoriaEconomica = Code(rows, "DES_C1");
        item.FgrupoNaturezaDespesa = Code(rows, "DES_C2");
        item.FmodalidadeAplicacao = Code(rows, "DES_C3");
        item.Felemento = Code(rows, "DES_C4");
        item.FgrupoDestinacaoRecursos = Code(rows, "DRGRP_CODIGO");
        item.FespecificacaoDestinacaoRecursos = Code(rows, "DRESP_CODIGO");
        item.FvalorOrcado = TLibFunctions::CurToFBCur(rows.ValueByName("ORCADO").AsFloat());
    }
}

// The revenue counterpart of FillFontesRecursos, with the same row-to-item rule. RUBRICA is read
// through Code, so a value written with dots or other separators would stop the fill.
void FillPrevisaoReceitas(const TFill& AFill, TLeiOrcamentariaAnualModelClass& AModel) {
    TConLeisAutorizativasDAOClass dao(nullptr, AFill.Connection, nullptr);
    const auto query = dao.getLOAPrevisaoReceitas(AFill.Exercicio, AFill.Entidade);
    TClientDataSet& rows = query->DataSet();
    for (rows.First(); !rows.Eof(); rows.Next()) {
        TPrevisaoReceitasModelClass& item = AModel.FprevisaoReceitas.add();
        item.FcodigoUnidadeOrcamentaria = Code(rows, "ORG_UNIDADE");
        item.FtipoDeducaoReceita = Code(rows, "TIPO_DEDUCAO");
        item.FcodigoEspecificacaoReceita = Code(rows, "RUBRICA");
        item.FgrupoDestinacaoRecursos = Code(rows, "DRGRP_CODIGO");
        item.FespecificacaoDestinacaoRecursos = Code(rows, "DRESP_CODIGO");
        item.FvalorOrcado = TLibFunctions::CurToFBCur(rows.ValueByName("ORCADO").AsFloat());
    }
}

// One item per action and function pair, each with the themes of its action.
void FillProjetosAtividades(const TFill& AFill, TLeiOrcamentariaAnualModelClass& AModel) {
    TConLeisAutorizativasDAOClass dao(nullptr, AFill.Connection, nullptr);
    const auto query = dao.getLOAProjetosAtividades(AFill.Exercicio, AFill.Entidade);
    TClientDataSet& rows = query->DataSet();
    for (rows.First(); !rows.Eof(); rows.Next()) {
        // The reference stays usable through the inner loop, because that loop adds to this item's
        // own themes and not to the outer list.
        TProjetosAtividadesModelClass& item = AModel.FprojetosAtividades.add();
        // Read before the theme query below, which needs it as its key.
        item.Fid_acao = Code(rows, "ID_ACAO");
        item.Ffuncao = Code(rows, "DES_FUNCAO");
        item.FsubFuncao = Code(rows, "DES_SUBFUNCAO");
        item.FcodigoAcao = Code(rows, "AC_CODIGO");
        item.FdescricaoProjetos = Text(rows, "DESCRICAO_PROJETOS");
        item.FdescricaoAtividades = Text(rows, "DESCRICAO_ATIVIDADES");
        item.FnaturezaPoliticaPublica = Code(rows, "NATUREZA_POLITICA");
        // Runs once per row, so an action listed under two functions is queried twice and both
        // items get the same themes. The result has its own dataset, which leaves the outer cursor
        // where it is.
        const auto themes =
            dao.getLOATemasTranversais(AFill.Exercicio, AFill.Entidade, item.Fid_acao);
        TClientDataSet& themeRows = themes->DataSet();
        for (themeRows.First(); !themeRows.Eof(); themeRows.Next())
            item.FtemasTransversais.add().Fmarcador = Text(themeRows, "MARCADOR");
    }
}

// One item per budget unit row. The description is free text, while both codes must be whole
// numbers or the fill stops.
void FillUnidadesOrcamentarias(const TFill& AFill, TLeiOrcamentariaAnualModelClass& AModel) {
    TConLeisAutorizativasDAOClass dao(nullptr, AFill.Connection, nullptr);
    const auto query = dao.getLOAUnidadesOrcamentarias(AFill.Exercicio, AFill.Entidade);
    TClientDataSet& rows = query->DataSet();
    for (rows.First(); !rows.Eof(); rows.Next()) {
        TUnidadesOrcamentariasModelClass& item = AModel.FunidadesOrcamentarias.add();
        item.FcodigoUnidadeOrcamentaria = Code(rows, "ORG_UNIDADE");
        item.FdescricaoUnidadeOrcamentaria = Text(rows, "ORG_DESCRICAO");
        item.FcodigoUnidadeGestora = Code(rows, "IDENTIFICADOR_LRF");
    }
}

}  // namespace EsfingeLOAControllerDetail

// Passes the model on unchanged. The pointer is borrowed for the call: doSend gives the address of
// a local that ends with its callback.
TEsfingeRetornoList TEsfingeLOAController::Send(TRequestRef ARequest,
                                                TLeiOrcamentariaAnualModelClass* AModel) {
    return TLeiOrcamentariaAnualController::Send(ARequest, AModel);
}

void TEsfingeLOAController::doSend(THorseRequest& Req, THorseResponse& Res) {
    using namespace EsfingeLOAControllerDetail;
    const TEsfingeSyncShape shape{"[TEsfingeLOAController.doSend]",
                                  "Não foi possível enviar a LOA para o sistema e-Sfinge", "LOA"};
    // The first callback captures Req by reference and builds a fresh model on each call, so
    // nothing is carried over from one run to another.
    TEsfingeSyncAssembler::Run(
        Req, Res, shape,
        [&](IConnection& AConnection, TEsfingeSyncRecord& ARecord) {
            TKvDadosCompetencia context = ContextOf(Req);
            const TFill fill{Req, AConnection, context.exercicio, context.entidade};
            TLeiOrcamentariaAnualModelClass model;
            FillLeiOrcamento(fill, model, ARecord);
            FillAudiencias(fill, model);
            FillFontesRecursos(fill, model);
            FillPrevisaoReceitas(fill, model);
            FillProjetosAtividades(fill, model);
            FillUnidadesOrcamentarias(fill, model);
            return Send(Req, &model);
        },
        [](IConnection& AConnection, int AIdRemessa, int AExercicio, int AEntidade) {
            // Captures nothing and gets all it needs as arguments, so the stamp does not depend on
            // the model or the TFill, which are gone once the first callback has returned.
            TConLeisAutorizativasDAOClass(nullptr, AConnection, nullptr)
                .setIdRemessa(AIdRemessa, AExercicio, AEntidade);
        });
}

// The route does not exist until this has run. The path is put together from the shared export
// root, so a change of that root moves this route too.
void TEsfingeLOAController::Registry() {
    TRegisterResource::AddRoutes({
        {TRouteMethod::Get, std::string(TEsfingeExport::kRoot) + "/leiorcamentariaanual/:codigoUG", doSend},
    });
}
