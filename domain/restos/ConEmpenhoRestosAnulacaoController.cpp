/*
 * Serves the routes and the printed note for annulments of restos commitments by filling the
 * callback tables kSave, kDelete and kNote, which the shared document and print frames run. On a
 * save, Prepare ties the annulment to the stored commitment, Validate reads the cancellable
 * balance and leaves in run.Kind which share of the restos it belongs to, and Write uses that text
 * to split the funding sources. The annulment row goes in before its children, because they carry
 * its id and number. A delete removes the children first and touches the requisitions only after
 * counting the annulments that remain.
 */
#include "domain/restos/ConEmpenhoRestosAnulacaoController.hpp"

#include <stdexcept>
#include <string>

#include "domain/commitments/CommitmentColumns.hpp"
#include "domain/commitments/ConEmpenhoAnulacaoValidacao.hpp"
#include "domain/commitments/ConEmpenhoPrint.hpp"
#include "domain/commitments/ConRequisicaoDAO.hpp"
#include "domain/document_flow/DocumentFlow.hpp"
#include "domain/document_flow/LiquidationFrame.hpp"
#include "domain/document_flow/NotePrint.hpp"
#include "domain/document_flow/Reads.hpp"
#include "domain/document_flow/Rules.hpp"
#include "domain/registries/TiModalidadeLicitacaoDAO.hpp"
#include "domain/restos/ConEmpenhoRestosAnulacaoDAO.hpp"
#include "domain/restos/ConEmpenhoRestosAnulacaoFonDAO.hpp"
#include "domain/restos/ConEmpenhoRestosDAO.hpp"
#include "framework/Ascii.hpp"
#include "framework/BalanceLock.hpp"
#include "framework/DateTime.hpp"
#include "framework/Json.hpp"
#include "framework/JsonMarshal.hpp"
#include "framework/PostingMonths.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace ConEmpenhoRestosAnulacaoControllerDetail {

const std::string kPrefix = "api/v1/torvane/contabil/empenhorestos/anulacao";
const std::string kTag = "TConEmpenhoRestosAnulacaoController";
// Shared by kSave and by the POST and PUT routes, so a failed save is reported with the same words
// wherever it is caught.
const std::string kSaveFailure = "Não foi possível salvar a anulação do empenho.";
// Used by the delete and by an update whose id has no row in the request's entity and exercise.
const std::string kNotFound = "Anulação de Empenho não encontrado.";
// The posting code of a restos commitment annulment in the book-generation queue.
constexpr int kTabelaAnulacaoRestos = 19;

using TDocumentFlow::Cut;
using TDocumentFlow::First;
using TDocumentFlow::FirstRow;
using TDocumentFlow::N;
using TDocumentFlow::RowInt;

// The ordinary commitment a restos commitment came from: the commitment of its number in its
// own year, of the entity; 0 when there is none.
int OriginalCommitment(IConnection& AConnection, int AEmpNEmpenho, int AEmpAno, int AEntidade) {
    // Without a number or a year there is nothing to look up, and 0 tells both callers to leave
    // the requisitions alone.
    if (AEmpNEmpenho == kNullInt || AEmpAno == kNullInt)
        return 0;
    // EXE_ANO is compared with the commitment's own year, not with the exercise of the request: a
    // restos of commitment 152/2022 annulled in 2024 is searched as 152 in 2022. Should several
    // rows match, the lowest ID wins, so a save and a later delete arrive at the same commitment.
    const auto rows =
        FirstRow(AConnection,
                 "SELECT FIRST 1 ID FROM CON_EMPENHO WHERE EMP_N_EMPENHO = :EMP AND EXE_ANO = :ANO"
                 " AND ENT_CODIGO = :ENT ORDER BY ID",
                 {{"EMP", AEmpNEmpenho}, {"ANO", AEmpAno}, {"ENT", AEntidade}});
    return rows ? RowInt(rows->DataSet(), "ID") : 0;
}

// The annulments the request's query selects: the list, and the detail's first row.
auto Read(IConnection& AConnection, THorseRequest& Req) {
    return TConEmpenhoRestosAnulacaoDAO(AConnection).getConEmpenhoRestosAnulacao(Req);
}

// The name of the commitment's procurement kind, the annulment's sources and its contract
// lines with their items.
void FillDetail(TConEmpenhoRestosAnulacaoDetalhe& d, IConnection& AConnection, THorseRequest& Req) {
    // The list query returns MLIC_DESCRICAO as NULL, so the name is looked up here, for the single
    // annulment of the detail, and only when the commitment has a positive procurement kind.
    if (d.Femp_mod_licitacao > 0) {
        if (const auto row =
                First(TTiModalidadeLicitacaoDAO(AConnection)
                          .getTModalidadeLicitacao(Req, {{"mlicCodigo", N(d.Femp_mod_licitacao)}})))
            d.Fmlic_descricao = row->Fmlic_descricao;
    }
    d.FconEmpenhoRestosAnulacaoFonArray = TLiquidationFrame::Rows<TConEmpenhoRestosAnulacaoFonDAO>(
        AConnection, Req, {{"idEmpenhoanul", N(d.Fid)}});
    // The member pointer tells the shared reader which vector of each contract line receives its
    // items.
    d.FconEmpRestosContratoAnulacaoDetalheArray =
        TContractLines::Read<TConEmpRestosContratoAnul, TConEmpRestosContAnulItens>(
            AConnection, Req, d.Fid,
            &TConEmpRestosContratoAnulacaoDetalhe::FconEmpRestosContAnulItensArray);
}

// Answers the amount together with the share it belongs to, since the balance read fills tipo as
// it returns. An answer of 300 with "processado" means that no unprocessed balance is left and 300
// of the processed one can be cancelled.
void ListSaldoDisponivel(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    const int empenho = TResourceHandler::IntParam(Req, "empNempenho", "empenho");
    const int ano = TResourceHandler::IntParam(Req, "empAno", "ano do empenho");
    std::string tipo;
    const double saldo =
        TConEmpenhoRestosAnulacaoDAO(*connection).saldoDisponivelCancelar(Req, empenho, ano, tipo);
    const TJsonData data(TJson{{"saldodisponivel", Cut(saldo)}, {"tipoResto", tipo}});
    TResourceHandler::AnswerModel(Req, Res, &data);
}

// The annulment's funding sources, its contract lines and items, and the requisitions of the
// original commitment, written after the annulment itself.
void SaveChildren(TConEmpenhoRestosAnulacaoDetalhe& AModel, const std::string& ATipoResto,
                  IConnection& AConnection) {
    // Runs after AppendEditRecord, which puts the annulment's id and number into the model; the
    // source rows copy both from there.
    TConEmpenhoRestosAnulacaoDetalhe& m = AModel;
    TConEmpenhoRestosAnulacaoFonDAO fontes(AConnection);
    // Must match, letter by letter, the text that saldoDisponivelCancelar puts in tipo_resto; any
    // other text sends the sources to the processed column.
    const bool naoProcessado = ATipoResto == "não processado";
    TLiquidationFrame::SaveEach(
        m.FconEmpenhoRestosAnulacaoFonArray, m,
        [&](TConEmpenhoRestosAnulacaoFon& fonte, TTipoAcaoGravar action) {
            // The parent's id and number are set here on every row handed to the callback,
            // whatever the client sent in them. The balance query later uses this id to leave out
            // the annulment being updated.
            fonte.Fid_empenhoanul = m.Fid;
            fonte.Fanu_codigo = m.Fanu_codigo;
            // What the row takes comes out of the balance the commitment offers now.
            fonte.Fvalor_anulnproc = naoProcessado ? fonte.Fvalor_anulacao : 0;
            // Exactly one of the two columns takes the amount and the other gets 0. A source of
            // 150 saved against a processed balance stores 0 as unprocessed and 150 as processed,
            // and the balance query then subtracts the 150 from the processed total only.
            fonte.Fvalor_anulproc = naoProcessado ? 0 : fonte.Fvalor_anulacao;
            fontes.AppendEditRecord(fonte, action);
        });
    // A restos commitment with no ordinary commitment behind it gives 0 and has no requisitions to
    // mark.
    if (const int original =
            OriginalCommitment(AConnection, m.Femp_n_empenho, m.Femp_ano, m.Fent_codigo);
        original > 0)
        TConRequisicaoDAO(AConnection).AnulacaoByEmpenho(original, true);
    TContractLines::Write<TConEmpRestosContratoAnul, TConEmpRestosContAnulItens>(
        AConnection, m.FconEmpRestosContratoAnulacaoDetalheArray,
        &TConEmpRestosContratoAnulacaoDetalhe::FconEmpRestosContAnulItensArray, m);
}

// Every rule the annulment breaks, into AErrors (status false when there is one); a failure
// while checking ends the checks with an entry "undefined". ASaldo is what the commitment can
// still cancel (what an update already took counted back).
void validaAnulacaoEmpenhoRestos(TConEmpenhoRestosAnulacaoDetalhe& AModel, TReturnError& AErrors,
                                 THorseRequest& Req, double ASaldo, IConnection& AConnection) {
    TConEmpenhoRestosAnulacaoDetalhe& m = AModel;
    TDocumentFlow::CheckRules(AErrors, "undefined", [&](const auto& add) {
        const TKvDadosCompetencia dados = ContextOf(Req);
        const std::string data = TAscii::Trim(m.Fanu_data);
        // Given the annulment's own id besides the new date, and reported under the same anuData
        // field as the other date rules.
        TDocumentFlow::ClosedMonth(AConnection, dados.entidade, data,
                                   TPostedDocuments::RestosCommitmentAnnulment, {m.Fid}, AErrors,
                                   "anuData");
        if (data.empty())
            add("anuData", "O campo Data está em branco.");
        if (m.Fid_empenho == kNullInt)
            add("idEmpenho", "O campo Empenho está em branco.");
        if (TAscii::Trim(m.Fobs_cancelamento).empty())
            add("obsCancelamento", "O campo Histórico está em branco.");
        if (m.Fdec_ndecreto < 1)
            add("decNdecreto", "O campo Decreto está em branco.");
        if (m.Fdec_ano < 1)
            add("decNdecreto", "O campo Ano do Decreto está em branco.");
        // Written as a negated comparison so that zero, negative amounts and a value that is not a
        // number are all refused.
        if (!(m.Fanu_valor > 0))
            add("anuValor", "O campo Valor da Anulação está em branco.");
        // Declared outside the block because the comparison with the commitment's date further
        // down needs it too; it holds a real date only when data is not blank, which is why that
        // comparison tests data again.
        TDateTime date;
        if (!data.empty()) {
            date = StrToDateOnly(data);
            TConEmpenhoAnulacaoValidacao::Period(
                date.Decode(), dados, [&](const char* AMessage) { add("anuData", AMessage); });
        }
        // The empty test comes first so that front() is never called on an empty vector, and the
        // pointer is tested before its desdobramento is read.
        if (m.FconEmpenhoRestosAnulacaoFonArray.empty())
            add("conEmpenhoRestosAnulacaoFonArray.fonte",
                "O campo Fonte do Empenho está em branco.");
        else if (const auto& first = m.FconEmpenhoRestosAnulacaoFonArray.front();
                 first && first->Fdesdobramento < 0)
            add("", "O campo Desdobramento da Fonte está em branco.");
        // These two tests are for a new annulment, one without an id yet. An update is limited by
        // ASaldo alone, which already leaves out what the annulment took before.
        if (m.Fid < 1) {
            if (const auto commitment =
                    TConEmpenhoRestosDAO(AConnection).StoredById(m.Fid_empenho, Req);
                commitment.Found) {
                // Annulling on the commitment's own day is accepted; only an earlier day is
                // refused. Either date being blank skips the comparison.
                if (!data.empty() && !commitment.EmpData.empty() &&
                    StrToDateOnly(commitment.EmpData) > date)
                    add("anuData", "A data da Anulação não poder ser inferior a data do Empenho.");
                if (!(commitment.Disponivel > 0))
                    add("", "Esse empenho já foi anulado totalmente.");
            }
        }
        // No more than what the commitment can still cancel.
        if (m.Fanu_valor > 0 && Cut(m.Fanu_valor) > Cut(ASaldo))
            add("anuValor", "Este empenho não possui saldo disponivel para anulação.");
    });
}

// The annulment on the document frame: held by its restos commitment, written with its sources
// and contracts, posted (code 19).
const TDocumentFlow::TSave<TConEmpenhoRestosAnulacaoDetalhe> kSave{
    .Tag = kTag,
    .SaveFailure = kSaveFailure,
    .File = TLiquidationFrame::FileUnderRequest<TConEmpenhoRestosAnulacaoDetalhe>,
    .Action = TLiquidationFrame::ActionOf<TConEmpenhoRestosAnulacaoDetalhe>,
    .Prepare =
        [](TConEmpenhoRestosAnulacaoDetalhe& m, TDocumentFlow::TRun& run) {
            // On an update the number comes from the stored row and replaces the one the client
            // sent, so a save cannot renumber an annulment. The row is read within the request's
            // entity and exercise; an id outside them ends the save with the not-found message.
            if (run.Action == TTipoAcaoGravar::tpPut) {
                const auto stored =
                    TConEmpenhoRestosAnulacaoDAO(run.Connection).StoredById(run.Req, m.Fid);
                if (!stored.Found)
                    throw std::runtime_error(kNotFound);
                m.Fanu_codigo = stored.AnuCodigo;
            }
            // The annulment is of the commitment it names: its number and year are the
            // commitment's.
            if (const auto commitment =
                    TConEmpenhoRestosDAO(run.Connection).StoredById(m.Fid_empenho, run.Req);
                commitment.Found) {
                // The lock goes by the commitment's id while the balance query goes by its number
                // and year. Copying both from the stored row keeps the two on the same commitment,
                // even if the client sent a number that does not belong to the id.
                m.Femp_n_empenho = commitment.EmpNEmpenho;
                m.Femp_ano = commitment.EmpAno;
            }
        },
    // What the commitment can still cancel is checked and taken under its lock, in the save's
    // transaction: an annulment that waited reads what the other left.
    .Owner = &TBalanceOwners::RestosCommitmentById,
    .Key = [](const TConEmpenhoRestosAnulacaoDetalhe& m) -> std::vector<TFieldValue> {
        // Taken from the id, as the owner RestosCommitmentById expects, so saves for the same
        // commitment wait for each other.
        return {TFieldValue(m.Fid_empenho)};
    },
    .Validate =
        [](TConEmpenhoRestosAnulacaoDetalhe& m, TReturnError& errors, TDocumentFlow::TRun& run) {
            // On an update the annulment's own id is passed to be left out of the balance. With
            // sources of 1000 and this annulment stored at 300, the balance reads 1000 instead of
            // 700, so raising it to 800 passes. The call also sets run.Kind, which Write depends
            // on.
            const double saldo =
                TConEmpenhoRestosAnulacaoDAO(run.Connection)
                    .saldoDisponivelCancelar(run.Req, m.Femp_n_empenho, m.Femp_ano, run.Kind,
                                             run.Action == TTipoAcaoGravar::tpPut ? m.Fid : 0);
            validaAnulacaoEmpenhoRestos(m, errors, run.Req, saldo, run.Connection);
        },
    .Write =
        [](TConEmpenhoRestosAnulacaoDetalhe& m, TDocumentFlow::TRun& run) {
            // Has to come first: a new annulment gets its id and number here, and SaveChildren
            // writes both into the source rows.
            TConEmpenhoRestosAnulacaoDAO(run.Connection).AppendEditRecord(m, run.Action, run.Req);
            SaveChildren(m, run.Kind, run.Connection);
        },
    .BookTable = kTabelaAnulacaoRestos,
    .Book =
        [](const TConEmpenhoRestosAnulacaoDetalhe& m) {
            // The posting is identified by the annulment number, the commitment's number and year,
            // and the exercise, so Prepare and Write must have set these before it is built.
            return TDocumentFlow::TBook{
                .Data = m.Fanu_data,
                .Documento = {.Chaves = {{TBookColumn::AnuCodigo, m.Fanu_codigo},
                                         {TBookColumn::EmpNEmpenho, m.Femp_n_empenho},
                                         {TBookColumn::EmpAno, m.Femp_ano},
                                         {TBookColumn::ExeAno, m.Fexe_ano}}},
                .Valor = m.Fanu_valor,
                .Entidade = -1,
                .Lancamento = m.Fnclvr_lcto};
        },
    .LogUnreadBook = true,
};

// Only an annulment of the request's entity and exercise is deleted, with its sources and
// contracts; the requisitions of the original commitment are annulled while an annulment of
// the restos commitment is left.
const TDocumentFlow::TDelete kDelete{
    .IdName = "anulação de empenho",
    .NotFound = kNotFound,
    .Deleted = "Anulação de Empenho excluído.",
    .Check = [](THorseRequest& Req, IConnection& c,
                int id) { return TConEmpenhoRestosAnulacaoDAO(c).VerificaExclusao(Req, id); },
    .Own = [](THorseRequest& Req, IConnection& c,
              int id) { return TConEmpenhoRestosAnulacaoDAO(c).StoredById(Req, id).Found; },
    .Rows =
        [](THorseRequest& Req, IConnection& c, int id) {
            // The stored row is read before anything is deleted, because the commitment's id,
            // number and year are needed at the end, when the row is gone.
            TConEmpenhoRestosAnulacaoDAO dao(c);
            const TConEmpenhoRestosAnulacaoDAO::TStored stored = dao.StoredById(Req, id);
            TConEmpenhoRestosAnulacaoFonDAO(c).DeleteRecordByIdMaster(id);
            TContractLines::Delete<TConEmpRestosContratoAnul, TConEmpRestosContAnulItens>(c, id);
            // When no annulment is deleted, the requisitions stay as they are.
            if (!dao.DeleteRecordById(id))
                return false;
            // Counted after the delete, so the annulment just removed is not in the total. With
            // two annulments on a commitment, deleting one leaves TOTAL at 1 and the requisitions
            // stay annulled; deleting the other gives 0 and they are released.
            const auto left = FirstRow(
                c,
                "SELECT COUNT(*) AS TOTAL FROM CON_EMPENHO_RESTOS_ANULACAO WHERE ID_EMPENHO = :ID",
                {{"ID", stored.IdEmpenho}});
            // A COUNT without grouping yields one row even when nothing matches, so the result is
            // read without testing for a row.
            if (left->DataSet().ValueByName("TOTAL").AsInteger() == 0)
                if (const int original = OriginalCommitment(c, stored.EmpNEmpenho, stored.EmpAno,
                                                            ContextOf(Req).entidade);
                    original > 0)
                    TConRequisicaoDAO(c).AnulacaoByEmpenho(original, false);
            return true;
        },
};

// The note of report tag 21.
const TNotePrint::TNote<TEmpRecords::TQuery> kNote{
    .Master = "CDS_Nota_Empenho",
    .Notes =
        [](TReportPrint::TContext& AContext) {
            return TConEmpenhoRestosAnulacaoDAO(AContext.Connection)
                .getNotaEmpenhoRestosAnulacaoReport(AContext.Params);
        },
    .Details = {{"cds_fonte_rec",
                 [](IConnection& AConnection, TReportParams& AParams, TClientDataSet& ARow) {
                     // Receives the current master row, so the sources printed are those of the
                     // note being laid out.
                     return TConEmpenhoRestosAnulacaoFonDAO(AConnection)
                         .getFonteNotaEmpenhoAnulReport(AParams, ARow);
                 }}},
    .Sign = TConEmpenhoPrint::AddAssinaturasNota,
    .AfterScroll = TNotePrint::OrganAndUnitOfOrgUnid,
    .Template = [](TReportPrint::TContext&) -> std::string {
        return "nota_empenho_restos_anulacao.fr3";
    }};

}  // namespace ConEmpenhoRestosAnulacaoControllerDetail

void TConEmpenhoRestosAnulacaoController::Registry() {
    using namespace ConEmpenhoRestosAnulacaoControllerDetail;
    // One handler serves both POST and PUT; the Action callback of kSave settles whether the
    // annulment is inserted or updated.
    const auto save = [](THorseRequest& Req, THorseResponse& Res) {
        TDocumentFlow::Save(kSave, Req, Res);
    };
    TDocumentFlow::TRoutes routes(kPrefix, kTag);
    routes.Add(
        TRouteMethod::Get, "/", "doList", "Falha ao requisitar a anulação do empenho.",
        [](THorseRequest& Req, THorseResponse& Res) { TDocumentFlow::AnswerList(Req, Res, Read); });
    routes.Add(TRouteMethod::Get, "/detalhe/", "doListDetalhe",
               "Falha ao requisitar o empenho detalhado",
               [](THorseRequest& Req, THorseResponse& Res) {
                   // Read may yield several rows for one annulment, one per funding source of its
                   // commitment; the detail is built from the first and FillDetail then loads the
                   // sources separately.
                   TDocumentFlow::AnswerDetail<TConEmpenhoRestosAnulacaoDetalhe>(
                       Req, Res, "Anulação do empenho não localizado.", Read, FillDetail);
               });
    routes.Add(TRouteMethod::Get, "/saldodisponivel/:empNempenho/:empAno", "doListSaldoDisponivel",
               "Falha ao requisitar o valor disponivel para anular o empenho de restos ",
               ListSaldoDisponivel);
    routes.Add(TRouteMethod::Post, "/", "doInsertUpdate", kSaveFailure, save);
    routes.Add(TRouteMethod::Put, "/", "doInsertUpdate", kSaveFailure, save);
    routes.Add(
        TRouteMethod::Delete, "/:id", "doDeleteRecord", "Falha ao excluir a anulação de empenho.",
        [](THorseRequest& Req, THorseResponse& Res) { TDocumentFlow::Delete(kDelete, Req, Res); });
}

void TConEmpenhoRestosAnulacaoController::RegisterReportOperations() {
    TNotePrint::Register(TPrintTags{21}, ConEmpenhoRestosAnulacaoControllerDetail::kNote);
}
