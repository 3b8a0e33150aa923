/*
 * Serves the restos commitments over HTTP: list, detail, two look-ups, save and delete, and the
 * printed note. Most of the work is handed to shared frames, and this code supplies the steps in
 * which this document differs, as the tables kSave, kDelete and kNote. A save files the commitment
 * under the request's entity and exercise, checks that an update's row exists, validates, then
 * writes the commitment before its sources and forecasts, which need its id. Registry binds the
 * routes, and RegisterReportOperations binds the note.
 */
#include "domain/restos/ConEmpenhoRestosController.hpp"
#include "domain/restos/ConEmpenhoRestosValidacao.hpp"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "domain/accounting/ContractCalls.hpp"
#include "domain/commitments/CommitmentColumns.hpp"
#include "domain/commitments/ConEmpenhoPrint.hpp"
#include "domain/commitments/GoodsKinds.hpp"
#include "domain/commitments/ChangeFloor.hpp"
#include "domain/document_flow/DocumentFlow.hpp"
#include "domain/document_flow/LiquidationFrame.hpp"
#include "domain/document_flow/NotePrint.hpp"
#include "domain/document_flow/Reads.hpp"
#include "domain/registers/Con_tipo_conta_extraDAO.hpp"
#include "domain/registers/Con_tipo_despesaDAO.hpp"
#include "domain/registries/TiModalidadeLicitacaoDAO.hpp"
#include "domain/registries/TiSubelementoDAO.hpp"
#include "domain/restos/ConEmpenhoRestosDAO.hpp"
#include "domain/restos/ConEmpenhoRestosFonteDAO.hpp"
#include "domain/restos/ConPrevpagRestos.hpp"
#include "framework/BalanceLock.hpp"
#include "framework/Ascii.hpp"
#include "framework/Json.hpp"
#include "framework/JsonMarshal.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace ConEmpenhoRestosControllerDetail {

// These strings must stay above kSave and kDelete: objects at namespace scope in one source file
// are initialised in the order they are defined, and those tables take the strings while they are
// being built.
const std::string kPrefix = "api/v1/torvane/contabil/empenhorestos/";
const std::string kTag = "TConEmpenhoRestosController";
const std::string kSaveFailure = "Não foi possível salvar o empenho";
const std::string kNotFound = "Empenho não encontrado.";

using TDocumentFlow::First;
using TDocumentFlow::N;

// The commitments the request's query selects: the list, and the detail's first row.
auto Read(IConnection& AConnection, THorseRequest& Req) {
    return TConEmpenhoRestosDAO(AConnection).getConEmpenhoRestos(Req);
}

// The names the detail shows beside the codes of the commitment, and its sources.
void FillDetail(TConEmpenhoRestosDetalhe& d, IConnection& AConnection, THorseRequest& Req) {
    // A code of 0 or below counts as not given and costs no query. When a look-up finds no row,
    // the description keeps the value it had, so an unknown code does not fail the detail.
    if (d.Ftce_codigo > 0) {
        if (const auto row =
                First(TConTipoContaExtraDAO(AConnection)
                          .getConTipoContaExtra(Req, {{"tceCodigo", N(d.Ftce_codigo)}})))
            d.Ftce_descricao = row->Ftce_descricao;
    }
    if (d.Ftdesp_codigo > 0) {
        if (const auto row =
                First(TConTipoDespesaDAO(AConnection)
                          .getConTipoDespesa(Req, {{"tdesCodigo", N(d.Ftdesp_codigo)}})))
            d.Ftdes_descricao = row->Ftdes_descricao;
    }
    // The subelement is text, so blank stands for not given. Trimming serves this test only: the
    // look-up gets the stored value as it is, together with des_c4, since both parts form its
    // filter.
    if (!TAscii::Trim(d.Fdes_subelemento).empty()) {
        if (const auto row =
                First(TTiSubelementoDAO(AConnection)
                          .getTiSubelemento(Req, {{"subElemento", d.Fdes_c4},
                                                  {"subSubelemento", d.Fdes_subelemento}})))
            d.Fsub_descricao = row->Fsub_descricao;
    }
    if (d.Femp_mod_licitacao > 0) {
        if (const auto row =
                First(TTiModalidadeLicitacaoDAO(AConnection)
                          .getTModalidadeLicitacao(Req, {{"mlicCodigo", N(d.Femp_mod_licitacao)}})))
            d.Fmlic_descricao = row->Fmlic_descricao;
    }
    // The work is found by number and year, and exeAno is given the work's year too, not the
    // commitment's exercise. No description found becomes an empty string.
    if (d.Fobra_numero > 0) {
        // The works' description is read by a later area's reader, bound at start-up.
        d.Fobra_descricao = TContractCalls::ObraDescricao(Req,
                                                          {{"obraNumero", N(d.Fobra_numero)},
                                                           {"obraAno", N(d.Fobra_ano)},
                                                           {"exeAno", N(d.Fobra_ano)}},
                                                          AConnection)
                                .value_or("");
    }
    // The sources are read by the commitment's id, not its number, so they stay tied to it when
    // the number changes.
    d.FempenhoRestosFonte = TLiquidationFrame::Rows<TConEmpenhoRestosFonteDAO>(
        AConnection, Req, {{"idEmpenho", N(d.Fid)}});
}

void ListVerificaEmpenho(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    // The parameter names must equal those in the route's path in Registry; the second text is the
    // name of the value in Portuguese.
    const int empenho = TResourceHandler::IntParam(Req, "empNempenho", "empenho");
    const int ano = TResourceHandler::IntParam(Req, "empAno", "ano do empenho");
    // The exercise asked about is the path's.
    const int exercicio = TResourceHandler::IntParam(Req, "exeAno", "exercício");
    // The answer is wrapped under "empenhorestos". The model is a local object passed by address,
    // so it is valid only until this function returns.
    const TJsonData data(TJson{
        {"empenhorestos",
         TConEmpenhoRestosDAO(*connection).VerificaEmpenho(empenho, ano, exercicio, Req)}});
    TResourceHandler::AnswerModel(Req, Res, &data);
}

// The commitment AModel, its sources and its forecast, in the save's transaction.
void Write(TConEmpenhoRestosDetalhe& m, TDocumentFlow::TRun& run) {
    IConnection& c = run.Connection;
    // Must come first: everything below uses m.Fid, which a new commitment has only once it is
    // inserted.
    TConEmpenhoRestosDAO(c).AppendEditRecord(m, run.Action, run.Req);
    // The stored children follow a change of the commitment's number or year.
    const std::vector<TFieldValue> numero = {
        TFieldValue(m.Femp_n_empenho), TFieldValue::IntegerOrNull(m.Femp_ano), TFieldValue(m.Fid)};
    // Goes by ID_EMPENHO rather than by the list sent, so stored sources that the request leaves
    // out are renumbered too.
    c.ExecuteSql(
        "UPDATE CON_EMPENHO_RESTOS_FONTE SET EMP_N_EMPENHO = ?, EMP_ANO = ? WHERE ID_EMPENHO = ?",
        numero);
    c.ExecuteSql("UPDATE CON_PREVPAG_RESTOS SET PREV_EMP = ?, PREV_EMPANO = ? WHERE ID_EMPENHO = ?",
                 numero);
    TConEmpenhoRestosFonteDAO fontes(c);
    // Each source with the commitment's keys and id.
    TLiquidationFrame::SaveEach(m.FempenhoRestosFonte, m,
                                [&](TConEmpenhoRestosFonte& fonte, TTipoAcaoGravar action) {
                                    // Set here for each source because a new commitment's id was
                                    // not known when the request was read.
                                    fonte.Fid_empenho = m.Fid;
                                    fontes.AppendEditRecord(fonte, action);
                                });
    TConPrevPagRestosDAO previsoes(c);
    // Inserts or updates the forecasts sent, passing over null entries. A stored forecast missing
    // from the list is not deleted by this loop.
    for (const auto& previsao : m.FempenhoPrevPag) {
        if (!previsao)
            continue;
        // The keys and the value come from the commitment, replacing whatever the request sent in
        // the forecast.
        previsao->Fid_empenho = m.Fid;
        previsao->Fprev_ent = m.Fent_codigo;
        previsao->Fprev_emp = m.Femp_n_empenho;
        previsao->Fprev_empano = m.Femp_ano;
        previsao->Fprev_ano = m.Fexe_ano;
        previsao->Fprev_valor = m.Femp_valor;
        // The forecast's own code decides, not the commitment's action: an update of the
        // commitment can insert a forecast with code 0 and update one with code 5.
        previsoes.AppendEditRecord(
            *previsao,
            previsao->Fprev_codigo < 1 ? TTipoAcaoGravar::tpPost : TTipoAcaoGravar::tpPut, run.Req);
    }
}

// The commitment on the document frame: filed under the request's entity, exercise and user,
// its own row held while a change rewrites it, validated, written with its sources and
// forecast; nothing is posted.
const TDocumentFlow::TSave<TConEmpenhoRestosDetalhe> kSave{
    .Tag = kTag,
    .SaveFailure = kSaveFailure,
    .File =
        [](TConEmpenhoRestosDetalhe& m, const TKvDadosCompetencia& dados) {
            // Overwrites these fields of the body, so entity, exercise and user are those of the
            // request whatever was sent.
            m.Fent_codigo = dados.entidade;
            m.Fexe_ano = dados.exercicio;
            m.Fusuario = dados.idusuario;
        },
    // An id below 1 inserts; any other updates the stored commitment of that id.
    .Action = TLiquidationFrame::ActionOf<TConEmpenhoRestosDetalhe>,
    .Prepare =
        [](TConEmpenhoRestosDetalhe& m, TDocumentFlow::TRun& run) {
            // An update is refused early when its id is not stored under the request's entity and
            // exercise; an insert has no stored row to look for.
            if (run.Action == TTipoAcaoGravar::tpPut &&
                !TConEmpenhoRestosDAO(run.Connection).StoredById(m.Fid, run.Req).Found)
                throw std::runtime_error(kNotFound);
        },
    .Owner = &TBalanceOwners::RestosCommitmentById,
    .Key = [](const TConEmpenhoRestosDetalhe& m) -> std::vector<TFieldValue> {
        // The id is the key by which Owner holds the commitment's row, so it must match what
        // RestosCommitmentById expects.
        return {TFieldValue(m.Fid)};
    },
    .Validate =
        [](TConEmpenhoRestosDetalhe& m, TReturnError& errors, TDocumentFlow::TRun& run) {
            // Runs for inserts and updates alike; the floor below concerns updates only, as a
            // commitment not yet stored has had nothing taken from it.
            TConEmpenhoRestosValidacao::validaEmpenhoRestos(m, errors, run);
            // A change never below what its liquidations, payments and cancellations took
            // (they hold the commitment, as the change does).
            if (run.Action != TTipoAcaoGravar::tpPut)
                return;
            // An empty text means the new value is accepted. With 600 already taken, a change of
            // the value to 500 brings back a text, which is filed against emp_valor and turns
            // status false.
            const std::string below = TChangeFloor::Refusal(
                m.Femp_valor, TChangeFloor::OfRestosCommitment(run.Connection, m.Fid));
            if (!below.empty()) {
                errors.add(&m, "emp_valor", below);
                errors.status = false;
            }
        },
    .Write = Write,
    // A commitment entered directly posts no entry: the answer carries no book request.
    .Post = [](TConEmpenhoRestosDetalhe&, TDocumentFlow::TRun&) { return std::string(); },
};

// Only a commitment of the request's entity and exercise is deleted (any other answers "not
// found" before its checks), with its sources and forecast.
const TDocumentFlow::TDelete kDelete{
    .IdName = "empenho",
    .NotFound = kNotFound,
    .Deleted = "Empenho excluído.",
    .Check =
        [](THorseRequest& Req, IConnection& c, int id) {
            TConEmpenhoRestosDAO dao(c);
            // For an id outside the entity and exercise no reason is looked up: a fresh
            // TReturnError goes back, and Own is what tells that the commitment is not there.
            return dao.StoredById(id, Req).Found ? dao.VerificaExclusaoEmpenho(id) : TReturnError();
        },
    .Own = [](THorseRequest& Req, IConnection& c,
              int id) { return TConEmpenhoRestosDAO(c).StoredById(id, Req).Found; },
    // Held as its liquidations and annulments hold it: one saved meanwhile is seen by the
    // checks.
    .Owner = &TBalanceOwners::RestosCommitmentById,
    .Rows =
        [](THorseRequest&, IConnection& c, int id) {
            // Sources and forecasts go before the commitment they point to by id. Only the result
            // of the last delete is returned, so it alone tells whether the commitment went.
            TConEmpenhoRestosFonteDAO(c).DeleteRecordByIdMaster(id);
            TConPrevPagRestosDAO(c).DeleteRecordByIdMaster(id);
            return TConEmpenhoRestosDAO(c).DeleteRecordById(id);
        },
};

// The note of report tag 19.
const TNotePrint::TNote<TEmpRecords::TQuery> kNote{
    .Master = "frxDBD_Nota",
    .Notes =
        [](TReportPrint::TContext& AContext) {
            return TConEmpenhoRestosDAO(AContext.Connection)
                .getNotaEmpenhoRestosReport(AContext.Params);
        },
    .Details = {{"cds_fonte_rec",
                 [](IConnection& AConnection, TReportParams& AParams, TClientDataSet& ARow) {
                     // Runs for the master's current row ARow, from which the statement takes the
                     // commitment whose sources are shown.
                     return TConEmpenhoRestosFonteDAO(AConnection)
                         .getFonteNotaRestosEmpenhoReport(AParams, ARow);
                 }}},
    .Sign = TConEmpenhoPrint::AddAssinaturasNota,
    // Each note is signed by the signatories of its organ and unit, when it names both.
    .AfterScroll =
        [](TReportParams& AParams, const IDataSetCursor& ANote) {
            const auto orgao = TNotePrint::Column(ANote, "DES_ORG_EQUIVALENCIA");
            const auto unidade = TNotePrint::Column(ANote, "DES_UNID_EQUIVALENCIA");
            // Organ and unit are set together or not at all, so the pair never mixes values of two
            // notes.
            if (orgao && unidade) {
                AParams.org_orgao = *orgao;
                AParams.org_uni = *unidade;
            }
        },
    .Template = [](TReportPrint::TContext&) -> std::string {
        // The state version "MT" has its own template; any other value takes the common one.
        return TLibFunctions::getVersaoEstado() == "MT" ? "Nota_Empenho_Restos_MT.fr3"
                                                        : "nota_empenho_restos.fr3";
    }};

}  // namespace ConEmpenhoRestosControllerDetail

void TConEmpenhoRestosController::Registry() {
    using namespace ConEmpenhoRestosControllerDetail;
    // Post and Put share this handler, and the id in the body, not the verb, picks the action: a
    // Post with id 5 updates, a Put with id 0 inserts.
    const auto save = [](THorseRequest& Req, THorseResponse& Res) {
        TDocumentFlow::Save(kSave, Req, Res);
    };
    TDocumentFlow::TRoutes routes(kPrefix, kTag);
    routes.Add(
        TRouteMethod::Get, "", "doList", "Falha ao requisitar o empenho",
        [](THorseRequest& Req, THorseResponse& Res) { TDocumentFlow::AnswerList(Req, Res, Read); });
    // Uses the same Read as the list, so the query's filter must select the wanted commitment;
    // FillDetail then adds the names and sources.
    routes.Add(TRouteMethod::Get, "detalhe/", "doListDetalhe",
               "Falha ao requisitar o empenho detalhado",
               [](THorseRequest& Req, THorseResponse& Res) {
                   TDocumentFlow::AnswerDetail<TConEmpenhoRestosDetalhe>(
                       Req, Res, "Empenho de Restos não localizado.", Read, FillDetail);
               });
    routes.Add(TRouteMethod::Get, "empenhorestosano/:empNempenho/:empAno/:exeAno",
               "doListVerificaEmpenho",
               "Falha ao verificar se empenho de restos existe no exercício.", ListVerificaEmpenho);
    routes.Add(TRouteMethod::Get, "itens/tipobens/:elemento", "doListTipoBens",
               "Falha ao requisitar o tipo do bem do empenho", TGoodsKinds::Answer);
    routes.Add(TRouteMethod::Post, "", "doInsertUpdate", kSaveFailure, save);
    routes.Add(TRouteMethod::Put, "", "doInsertUpdate", kSaveFailure, save);
    routes.Add(
        TRouteMethod::Delete, ":id", "doDeleteRecord", "Falha ao excluir o empenho.",
        [](THorseRequest& Req, THorseResponse& Res) { TDocumentFlow::Delete(kDelete, Req, Res); });
}

void TConEmpenhoRestosController::RegisterReportOperations() {
    // kNote is a constant at namespace scope and so lives as long as the program, whenever a print
    // under tag 19 is run.
    TNotePrint::Register(TPrintTags{19}, ConEmpenhoRestosControllerDetail::kNote);
}
