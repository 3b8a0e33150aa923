/*
 * Lists, validates, saves and deletes extra-budget receipts together with their bank rows, and
 * queues the receipts saved through the routes for book generation. The save and delete handlers
 * pass kSave and kDelete to TDocumentFlow, whose steps call back into KeepStored,
 * validaReceitaExtra, Gravar and Queue on the run's connection. doSave is a second way in, for a
 * caller that already holds a connection: it validates and writes through the same functions with
 * the withholding flag on, and queues nothing. Both ways take the entity and exercise from the
 * request's context before writing, because the receipt and its bank rows are filed under them.
 */
#include "domain/revenue/ConLancMovExtraReceitaController.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "domain/accounting/LibValida.hpp"
#include "domain/accounting/TreasuryCalls.hpp"
#include "domain/commitments/ChangeFloor.hpp"
#include "domain/document_flow/DocumentFlow.hpp"
#include "domain/registers/Con_tipo_conta_extraDAO.hpp"
#include "domain/revenue/ConLancMovExtraReceitaAnulController.hpp"
#include "domain/revenue/ConLancMovExtraReceitaDAO.hpp"
#include "domain/revenue/ValidaContrapartidaReceitaDAO.hpp"
#include "framework/BalanceLock.hpp"
#include "framework/AmountSum.hpp"
#include "framework/Ascii.hpp"
#include "framework/ClientData.hpp"
#include "framework/DateTime.hpp"
#include "framework/FirebirdLiterals.hpp"
#include "framework/JsonMarshal.hpp"
#include "framework/PostingMonths.hpp"
#include "framework/ReturnDefault.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/RequestContent.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/core/SiaficDateCallback.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace ConLancMovExtraReceitaControllerDetail {

// kSave and kDelete are built from these strings while the statics are initialised, which runs in
// order of definition, so the strings have to stay above them.
const std::string kTag = "TConLancMovExtraReceitaController";
const std::string kSaveFailure = "Não foi possível salvar a receita";
const std::string kNotFound = "Lançamento de Receita não encontrado.";
// Posting codes of a receipt in the book-generation queue: ordinary, interfering entity.
constexpr int kTabelaReceitaExtra = 22;
constexpr int kTabelaReceitaInterferencia = 30;
// The document kind of the bank rows of withheld extra-budget receipts.
constexpr int kDocumentoRetencao = 3;

using TDocumentFlow::Cut;
using TDocumentFlow::N;

// The null marker and 0 both mean not filled in; a negative number does not count as blank here.
bool Blank(int AValue) {
    return AValue == kNullInt || AValue == 0;
}

// What a change may not take from the body: the protocol, the payment order and the annulment
// (which only the annulment routes write) of the stored receipt of the same number in the
// request's entity and exercise.
void KeepStored(TConLancMovExtraReceitasDetalhe& m, IConnection& AConnection) {
    // A new receipt has no stored row to take anything from.
    if (m.Fmov_nlanc == kNullInt || m.Fmov_nlanc <= 0)
        return;
    auto rows = AConnection.GetDataSet(
        "SELECT PROTOCOLO, OP_NUMERO, DATA_ANULACAO, MES_ANULACAO, ANU_MOTIVO,"
        " MOV_VALOR_ANULADO FROM CON_LANC_MOV_EXTRA_RECEITA WHERE MOV_NLANC = :NLANC"
        " AND ENT_CODIGO = :ENT AND EXE_ANO = :EXE",
        false);
    // The number alone does not identify a receipt. It is looked up within an entity and exercise,
    // so both must already be set in the model, which kSave does in its File step.
    rows->addParameter("NLANC", m.Fmov_nlanc)
        .addParameter("ENT", m.Fent_codigo)
        .addParameter("EXE", m.Fexe_ano)
        .open();
    TClientDataSet& row = rows->DataSet();
    // An unknown number raises nothing here and leaves the model as it came.
    if (row.IsEmpty())
        return;
    row.First();
    // The members are overwritten even where the column is NULL: a text becomes empty and the
    // annulled amount 0. If NULL were skipped, the body could bring in a protocol or an annulment
    // that the stored receipt does not have.
    const TFieldValue protocolo = row.ValueByName("PROTOCOLO");
    m.Fprotocolo = protocolo.IsNull() ? std::string() : protocolo.AsString();
    m.Fop_numero = TEmpRecords::IntOf(row.ValueByName("OP_NUMERO"));
    const TFieldValue annulled = row.ValueByName("DATA_ANULACAO");
    // The model carries its dates as text, so a stored 5 March 2024 becomes "05/03/2024".
    m.Fdata_anulacao =
        annulled.IsNull() ? std::string() : FormatDateTime("dd/mm/yyyy", annulled.AsDateTime());
    m.Fmes_anulacao = TEmpRecords::IntOf(row.ValueByName("MES_ANULACAO"));
    const TFieldValue motivo = row.ValueByName("ANU_MOTIVO");
    m.Fanu_motivo = motivo.IsNull() ? std::string() : motivo.AsString();
    const TFieldValue value = row.ValueByName("MOV_VALOR_ANULADO");
    m.Fmov_valor_anulado = value.IsNull() ? 0 : value.AsFloat();
}

// The receipt and its bank rows on the caller's transaction. A change keeps the stored bank
// rows the body sends back (by their ID) and drops the others; every other row is new.
void Gravar(TConLancMovExtraReceitasDetalhe& r, TRequestContent& ASnapshot,
            IConnection& AConnection, bool ARetencao) {
    TConLancMovExtraReceitaDAO dao(AConnection);
    // The receipt's number decides the action: null, 0 or less inserts, anything above 0 updates.
    const TTipoAcaoGravar action = r.Fmov_nlanc == kNullInt || r.Fmov_nlanc <= 0
                                       ? TTipoAcaoGravar::tpPost
                                       : TTipoAcaoGravar::tpPut;
    // The receipt is written first because the bank rows below copy its ledger links and its
    // number from r.
    dao.AppendEditRecord(r, action, ASnapshot);
    std::vector<int> stored;
    if (action == TTipoAcaoGravar::tpPut) {
        // The bank rows hold no key of the receipt. They are found through the ID_LVRDIARIO they
        // share with it, within the same exercise and entity.
        auto rows = AConnection.GetDataSet(
            "SELECT CC.ID FROM CON_CC_LANCAMENTOS CC JOIN CON_LANC_MOV_EXTRA_RECEITA M"
            " ON (M.ID_LVRDIARIO = CC.ID_LVRDIARIO AND M.EXE_ANO = CC.EXE_ANO"
            " AND M.ENT_CODIGO = CC.ENT_CODIGO) WHERE M.ID = :ID",
            false);
        rows->addParameter("ID", r.Fid).open();
        for (TClientDataSet& row = rows->DataSet(); !row.Eof(); row.Next())
            stored.push_back(TEmpRecords::IntOf(row.ValueByName("ID")));
        std::vector<int> kept;
        // With rows 11 and 12 stored and a body that sends 12, 40 and a row without an ID, kept
        // holds just 12: row 11 is deleted, 12 is updated, and the other two are inserted.
        for (const auto& bank : r.FreceitaFinanceiro)
            if (bank && std::find(stored.begin(), stored.end(), bank->Fid) != stored.end())
                kept.push_back(bank->Fid);
        dao.DeleteFinanceiroById(r.Fid, kept);
    }
    for (const auto& row : r.FreceitaFinanceiro) {
        if (!row)
            continue;
        TConCcLancamentos& b = *row;
        const bool keep = std::find(stored.begin(), stored.end(), b.Fid) != stored.end();
        // An ID that is not stored for this receipt is cleared before the insert, so a body that
        // names another document's bank row does not write over it. For a new receipt stored is
        // empty, so each row is inserted.
        if (!keep) {
            b.Fid = kNullInt;
            b.Fccl_nlanc = kNullInt;
        }
        // From here to the operation code, fixed values and those of the receipt replace whatever
        // the row carried. That is how a changed date on the receipt also moves its bank rows.
        b.Flvr_lanc_razao = r.Flvr_razao_financeiro;
        b.Fid_lvrdiario = r.Fid_lvrdiario;
        b.Fmes_mes = r.Fmov_mes;
        b.Fccl_dia = r.Fmov_dia;
        b.Fexe_ano = r.Fexe_ano;
        b.Fent_codigo = r.Fent_codigo;
        b.Fccl_data = r.Fmov_data;
        b.Fccl_ticagem_data = r.Fmov_data;
        b.Fccl_lanc_manual = 0;
        b.Fccl_cheque_ticado = 1;
        b.Fccl_operacao = "CD";
        // A document kind above 0 is kept as sent; only a missing one gets the default.
        if (b.Fdoc_codigo == kNullInt || b.Fdoc_codigo <= 0)
            b.Fdoc_codigo = kDocumentoRetencao;
        // A withholding's row that reaches this point without a positive amount takes the
        // receipt's whole value: for a receipt of 150.00, a row of 0 is stored as 150.00. Saves
        // through the routes keep the amount as sent.
        if (ARetencao && b.Fccl_valor <= 0)
            b.Fccl_valor = r.Fmov_valor;
        // The text is rebuilt at each save, so it follows the description and number the receipt
        // has by then.
        b.Fccl_historico = "Rec. Extra - " + r.Ftce_descricao + " - Lanc. nº " + N(r.Fmov_nlanc);
        TTreasuryCalls::GravaLancamento(b, keep ? TTipoAcaoGravar::tpPut : TTipoAcaoGravar::tpPost,
                                        ASnapshot, AConnection);
    }
}

// The receipt's posting: code 30 with an interfering entity, else 22; the book-generation
// request, empty for exercises without books.
std::string Queue(const TConLancMovExtraReceita& r, const TKvDadosCompetencia& dados,
                  TRequestContent& ASnapshot, IConnection& AConnection) {
    // Null and 0 both mean that there is no interfering entity: entity 5 gives code 30, while null
    // or 0 gives 22.
    const int code = r.Fent_interferencia != kNullInt && r.Fent_interferencia > 0
                         ? kTabelaReceitaInterferencia
                         : kTabelaReceitaExtra;
    // The request is made on the caller's connection, so it belongs to the same transaction as the
    // receipt. The book number is passed from 1 up; null or 0 goes as an empty text.
    return TLibValida::Gerar_livros_balanco({
        .Data = r.Fmov_data,
        .Tabela = code,
        .Documento = {.Chaves = {{TBookColumn::MovNlanc, r.Fmov_nlanc}},
                      .Tipo = TBookExtraKind::Receita},
        .Entidade = r.Fent_codigo,
        .EntidadeRequisicao = r.Fent_codigo,
        .Exercicio = r.Fexe_ano,
        .Usuario = dados.idusuario,
        .NomeUsuario = dados.user,
        .Livros = r.Fnclvr_lcto == kNullInt || r.Fnclvr_lcto < 1 ? std::string() : N(r.Fnclvr_lcto),
        .Requisicao = ASnapshot,
        .Conexao = &AConnection,
    });
}

// The whole request is handed to the DAO as a snapshot, so the plain and the "interferencia" paths
// can share this function, which does not tell them apart itself.
void List(THorseRequest& Req, THorseResponse& Res) {
    TRequestContent snapshot(&Req);
    auto connection = TRegisterResource::RequestConnection(Req);
    const auto list = TConLancMovExtraReceitaDAO(*connection).getConLancMovExtraReceita(snapshot);
    TResourceHandler::AnswerModel(Req, Res, list.get());
}

}  // namespace ConLancMovExtraReceitaControllerDetail

void TConLancMovExtraReceitaController::doList(THorseRequest& Req, THorseResponse& Res) {
    ConLancMovExtraReceitaControllerDetail::List(Req, Res);
}

// Builds the detail in three steps: the receipt through the same query as the list, then its
// counterpart rows, then the payment linked to it. The last two are looked up with keys read from
// the receipt found, not with what the client sent.
void TConLancMovExtraReceitaController::doListDetalhe(THorseRequest& Req, THorseResponse& Res) {
    TRequestContent snapshot(&Req);
    auto connection = TRegisterResource::RequestConnection(Req);
    TConLancMovExtraReceitaDAO dao(*connection);
    const auto list = dao.getConLancMovExtraReceita(snapshot);
    // Finding nothing raises an error instead of answering an empty detail. If the filters match
    // several receipts, the first one is used.
    if (!list || list->Items.empty() || !list->Items.front())
        throw std::runtime_error("Lançamento de Receita não localizada");
    // The list's item is turned into the wider detail type by writing it to JSON and reading it
    // back, so the detail starts with the members whose JSON names the two types share.
    auto detail = TConLancMovExtraReceitasDetalhe::FromJson(list->Items.front()->Marshal());
    // The receipt's counterpart rows, read by its financial ledger link.
    Req.Params["lvrRazaoFinanceiro"] = std::to_string(detail->Flvr_razao_financeiro);
    // The counterpart DAO takes its filters from the request itself, so they must be in Params
    // before it is called. Values the client sent under these names are replaced.
    Req.Params["exeAno"] = std::to_string(detail->Fexe_ano);
    Req.Params["entCodigo"] = std::to_string(detail->Fent_codigo);
    Req.Params["anulacao"] = "N";
    TvalidaContrapartidaReceitaDAO counterparts(*connection);
    // Without counterpart rows the detail is still answered, with nothing added to that list.
    if (const auto rows = counterparts.getvalidaContrapartidaReceita(Req))
        for (const auto& row : rows->Items)
            if (row)
                detail->FdadosFinanceirosRec.push_back(row->Marshal());
    detail->FpagamentoVinculado =
        dao.getPagamentoVinculado(detail->Fmov_nlanc, detail->Fexe_ano, detail->Fent_codigo);
    TResourceHandler::AnswerModel(Req, Res, detail.get());
}

// Collects the failing checks instead of stopping at the first, so the user sees them together.
// ARetencao lifts one check only, the one that refuses a receipt linked to a payment order.
// Nothing is written here, and exceptions do not leave the method: they become an entry.
TReturnError TConLancMovExtraReceitaController::validaReceitaExtra(
    TConLancMovExtraReceitasDetalhe& AModel, TRequestContent& Req, IConnection& AConnection,
    bool ARetencao) {
    using namespace ConLancMovExtraReceitaControllerDetail;
    TConLancMovExtraReceitasDetalhe& m = AModel;
    TReturnError result = TReturnError::New();
    try {
        TKvDadosCompetencia dados = ContextOf(Req);
        const std::string date = TAscii::Trim(m.Fmov_data);
        // An empty date leaves both at 0, and the exercise and month checks further down then
        // compare with 0. The blank date also gets an entry of its own.
        int month = 0, year = 0;
        if (!date.empty()) {
            const TDateTime::TParts parts = StrToDateOnly(date).Decode();
            month = parts.Month;
            year = parts.Year;
        }
        // Both the date given and the stored receipt, identified by number, exercise and entity,
        // go into this check.
        TPostingMonths(AConnection)
            .Posted(dados.entidade, date)
            .Stored(TPostedDocuments::ExtraReceipt, {m.Fmov_nlanc, m.Fexe_ano, m.Fent_codigo})
            .AddTo(result, "movData");
        // Only receipts of type "N" go through the account classification, bank total and source
        // checks; other types skip the whole block.
        const bool typed = m.Fmov_tipo == "N";
        if (typed) {
            const TQueryDict type{{"tceCodigo", N(m.Ftce_codigo)}};
            TConTipoContaExtraDAO types(AConnection);
            if (TAscii::Trim(types.getClassificacaoPcasp(Req, type)).empty())
                result.add(&m, "tce_codigo",
                           "Essa conta não pode ser selecionada, pois não foi classificada a "
                           "conta PCASP no exercício.");
            // The rule starts with receipts dated 2024: in MS, with an account of type 7, a date
            // of 31/12/2023 passes and 01/01/2024 is refused.
            if (year > 2023 && TLibFunctions::getVersaoEstado() == "MS" &&
                types.getTipoContaCorrente(Req, type) == 7)
                result.add(&m, "tce_codigo",
                           "Essa conta não pode ser selecionada, pois necessita vínculo com um "
                           "empenho, de acordo com o manual do e-Sfinge TCE/MS.");
            TAmountSum bank;
            // Remembers the last bank row so that a wrong total can be reported against a row.
            // Without bank rows it stays null.
            const TConCcLancamentos* last = nullptr;
            for (const auto& row : m.FreceitaFinanceiro)
                if (row) {
                    bank.Add(row->Fccl_valor);
                    last = row.get();
                }
            // The sign is dropped from the total, not from each row, so rows of 60.00 and 40.00
            // match a receipt of 100.00 or -100.00, while rows of 100.00 and -100.00 add up to 0.
            // Both sides pass through Cut so that they are compared at the same precision.
            if (Cut(std::fabs(m.Fmov_valor)) != Cut(std::fabs(bank.Value())))
                result.add(last, "ccl_valor",
                           "O valor da receita deve ser igual ao valor dos dados Financeiros.");
            if (TAscii::Trim(m.Ffonte_recursos).empty())
                result.add(&m, "fonte_recursos", "O Campo Fonte é obrigatório.");
        }
        // When a stored receipt is changed through the routes, KeepStored has already put the
        // stored protocol here, so leaving it out of the body does not get past this check.
        if (!TAscii::Trim(m.Fprotocolo).empty())
            result.add(&m, "protocolo",
                       "Esta receita não pode ser alterada, pois a competência já foi protocolada.");
        // doSave passes ARetencao as true because the receipts it writes come from withholdings,
        // for which a link to a payment order is expected.
        if (!ARetencao && m.Fop_numero != kNullInt && m.Fop_numero > 0)
            result.add(&m, "op_numero",
                       "Esta receita não pode ser alterada, pois o lançamento está vinculado a "
                       "uma retenção.");
        if (date.empty())
            result.add(&m, "mov_data", "O Campo Data da Receita não pode ficar em branco.");
        if (Blank(m.Ftce_codigo))
            result.add(&m, "tce_codigo", "O Campo Código da Conta não pode ficar em branco.");
        if (m.Forg_codigo == kNullInt || m.Forg_codigo <= 0)
            result.add(&m, "org_codigo", "O Campo Unidade não pode ficar em branco.");
        if (TAscii::Trim(m.Fmov_historico).empty())
            result.add(&m, "mov_historico", "O Campo Histórico não pode ficar em branco.");
        // The date must fall in both the exercise and the month selected in the request's context.
        // With 2024 and month 3 selected, 05/03/2024 passes, 05/04/2024 fails the month check and
        // 05/03/2023 fails the exercise check.
        if (year != dados.exercicio)
            result.add(&m, "mov_data",
                       "Você está tentando lançar uma Receita com a data fora do exercício "
                       "selecionado. Não é permitido o lançamento de uma Receita fora do "
                       "exercício selecionado no momento.");
        if (month != dados.competencia)
            result.add(&m, "mov_data",
                       std::string("Você está tentando lançar uma Receita com a data no mês de ") +
                           MonthName(month) +
                           " Não é permitido o lançamento de uma Receita fora do mês selecionado "
                           "no momento.");
        // The status is derived once, after the last check. Whoever adds an entry to the result
        // later has to clear the status as well, as kSave's Validate step does.
        result.status = result.errorCount() == 0;
    } catch (const std::exception& e) {
        // Entries collected before the exception stay in the result, next to its message.
        result.status = false;
        result.add(nullptr, "undefined", e.what());
    }
    return result;
}

namespace ConLancMovExtraReceitaControllerDetail {

// The receipt on the document frame: it spends no balance; the receipt, its bank rows and its
// posting stand or fall together, so a queue that fails leaves no receipt a retry would store
// twice.
const TDocumentFlow::TSave<TConLancMovExtraReceitasDetalhe> kSave{
    .Tag = kTag,
    .SaveFailure = kSaveFailure,
    .File =
        [](TConLancMovExtraReceitasDetalhe& r, const TKvDadosCompetencia& dados) {
            // The request's context decides the entity and exercise, whatever the body says. The
            // later lookups by number therefore stay within them.
            r.Fent_codigo = dados.entidade;
            r.Fexe_ano = dados.exercicio;
        },
    .Action =
        [](const TConLancMovExtraReceitasDetalhe& r) {
            return Blank(r.Fmov_nlanc) ? TTipoAcaoGravar::tpPost : TTipoAcaoGravar::tpPut;
        },
    .Prepare = [](TConLancMovExtraReceitasDetalhe& r,
                  TDocumentFlow::TRun& run) { KeepStored(r, run.Connection); },
    // A change holds the receipt, as its annulments and the payments that use it hold it.
    .Hold =
        [](const TConLancMovExtraReceitasDetalhe& r, TDocumentFlow::TRun& run) {
            // A new receipt has no row yet that another transaction could be working on.
            if (run.Action != TTipoAcaoGravar::tpPut)
                return;
            // The lock is taken by the row's ID, while the body is identified by its number, so
            // the ID is read first.
            auto rows = run.Connection.GetDataSet(
                "SELECT ID FROM CON_LANC_MOV_EXTRA_RECEITA WHERE MOV_NLANC = :NLANC"
                " AND EXE_ANO = :EXE AND ENT_CODIGO = :ENT",
                false);
            rows->addParameter("NLANC", r.Fmov_nlanc)
                .addParameter("EXE", r.Fexe_ano)
                .addParameter("ENT", r.Fent_codigo)
                .open();
            TClientDataSet& row = rows->DataSet();
            if (row.IsEmpty())
                return;
            row.First();
            TBalanceLock::Hold(run.Connection, TBalanceOwners::ExtraReceipt,
                               {row.ValueByName("ID")});
        },
    .Validate =
        [](TConLancMovExtraReceitasDetalhe& r, TReturnError& errors, TDocumentFlow::TRun& run) {
            // This assignment replaces the whole result, so the floor check has to come after it
            // or its entry would be lost.
            errors = TConLancMovExtraReceitaController::validaReceitaExtra(r, run.Snapshot,
                                                                           run.Connection, false);
            // A change never below what its annulment and the payments that use it took.
            if (run.Action != TTipoAcaoGravar::tpPut)
                return;
            // An empty text means the new amount is accepted. If the floor is 300.00, lowering the
            // receipt to 250.00 is refused.
            const std::string below = TChangeFloor::Refusal(
                r.Fmov_valor, TChangeFloor::OfExtraReceipt(run.Connection, r.Fmov_nlanc,
                                                           r.Fexe_ano, r.Fent_codigo));
            if (!below.empty()) {
                errors.add(&r, "mov_valor", below);
                errors.status = false;
            }
        },
    .Write = [](TConLancMovExtraReceitasDetalhe& r,
                TDocumentFlow::TRun& run) { Gravar(r, run.Snapshot, run.Connection, false); },
    .Post =
        [](TConLancMovExtraReceitasDetalhe& r, TDocumentFlow::TRun& run) {
            return Queue(r, run.Dados, run.Snapshot, run.Connection);
        },
};

const TDocumentFlow::TDelete kDelete{
    .IdName = "lançamento de receita",
    .NotFound = kNotFound,
    .Deleted = "Lançamento de Receita excluído.",
    // Also refuses a receipt outside the request's entity and exercise (it has no date).
    .Check = [](THorseRequest& Req, IConnection& c,
                int id) { return TConLancMovExtraReceitaDAO(c).ValidaExclusao(Req, id); },
    // Held as its annulments hold it: one saved meanwhile is seen by the checks.
    .Owner = &TBalanceOwners::ExtraReceipt,
    .Rows =
        [](THorseRequest&, IConnection& c, int id) {
            // The bank rows go with their receipt: left behind they would still count in the
            // account's balance.
            TConLancMovExtraReceitaDAO dao(c);
            // The bank rows are removed first because they are reached through the receipt's ID:
            // their link to it is a value held in the receipt's own row, which must still exist at
            // that point.
            dao.DeleteFinanceiroById(id);
            return dao.DeleteRecordById(id);
        },
};

}  // namespace ConLancMovExtraReceitaControllerDetail

// Saves a withholding's receipt on the caller's connection. A refusal comes back in the result
// with nothing written, while a failure during writing leaves as an exception, so the caller has
// to handle both and decide on the transaction. The book request is not made here.
TReturnError TConLancMovExtraReceitaController::doSave(TRequestContent& Req, TJson& AModel,
                                                       IConnection& AConnection) {
    using namespace ConLancMovExtraReceitaControllerDetail;
    auto receipt = TConLancMovExtraReceitasDetalhe::FromJson(AModel);
    TConLancMovExtraReceitasDetalhe& r = *receipt;
    TKvDadosCompetencia dados = ContextOf(Req);
    r.Fent_codigo = dados.entidade;
    r.Fexe_ano = dados.exercicio;
    // This has to come after the entity and exercise are set, since the validation looks up the
    // stored receipt by them.
    TReturnError result = validaReceitaExtra(r, Req, AConnection, true);
    if (!result.status)
        return result;
    Gravar(r, Req, AConnection, true);
    // The caller's JSON is replaced with the receipt as written, including the values filled in on
    // its bank rows. On a refusal it is left untouched.
    AModel = r.Marshal();
    return result;
}

// Serves both POST and PUT. kSave's Action step tells an insert from a change by the receipt's
// number, not by the HTTP method.
void TConLancMovExtraReceitaController::doInsertUpdate(THorseRequest& Req, THorseResponse& Res) {
    TDocumentFlow::Save(ConLancMovExtraReceitaControllerDetail::kSave, Req, Res);
}

void TConLancMovExtraReceitaController::doDeleteRecord(THorseRequest& Req, THorseResponse& Res) {
    TDocumentFlow::Delete(ConLancMovExtraReceitaControllerDetail::kDelete, Req, Res);
}

void TConLancMovExtraReceitaController::Registry() {
    using namespace ConLancMovExtraReceitaControllerDetail;
    using C = TConLancMovExtraReceitaController;
    const std::string list = "Falha ao requisitar o lançamento da receita";
    const std::string detail = "Falha ao requisitar a receita detalhada";
    // The "interferencia" paths use the same handlers as the plain ones and exist for reading
    // only; saving and deleting have a single path for both kinds of receipt.
    TDocumentFlow::TRoutes(TDocumentFlow::kPrefix + "lancmovextrareceita/", kTag)
        .Add(TRouteMethod::Get, "", "doList", list, &C::doList)
        .Add(TRouteMethod::Get, "interferencia", "doList", list, &C::doList)
        .Add(TRouteMethod::Get, "detalhe/", "doListDetalhe", detail, &C::doListDetalhe)
        .Add(TRouteMethod::Get, "interferencia/detalhe/", "doListDetalhe", detail,
             &C::doListDetalhe)
        .Add(TRouteMethod::Post, "", "doInsertUpdate", kSaveFailure, &C::doInsertUpdate)
        .Add(TRouteMethod::Put, "", "doInsertUpdate", kSaveFailure, &C::doInsertUpdate)
        .Add(TRouteMethod::Delete, ":id", "doDeleteRecord",
             "Falha ao excluir o lançamento da receita.", &C::doDeleteRecord);
    // Registering the receipts also registers their annulments, so a single call to this method
    // sets up both groups of routes.
    TConLancMovExtraReceitaAnulController::Registry();
}
