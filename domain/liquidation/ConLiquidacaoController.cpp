#include "domain/liquidation/ConLiquidacaoController.hpp"

#include <algorithm>
#include <stdexcept>

#include "domain/budget/ConExercicioDAO.hpp"
#include "domain/commitments/ConEmpenhoAnulacaoDAO.hpp"
#include "domain/commitments/ChangeFloor.hpp"
#include "domain/document_flow/DocumentFlow.hpp"
#include "domain/document_flow/LiquidationFrame.hpp"
#include "domain/document_flow/PaymentRows.hpp"
#include "domain/document_flow/Reads.hpp"
#include "domain/document_flow/RequisitionNotice.hpp"
#include "domain/entities/ConEntidadeDAO.hpp"
#include "domain/liquidation/ConAdiantamentoDAO.hpp"
#include "domain/liquidation/ConBilheteDAO.hpp"
#include "domain/liquidation/ConDiariaDAO.hpp"
#include "domain/liquidation/ConFolhaDAO.hpp"
#include "domain/liquidation/ConLiquidacaoAnulacaoDAO.hpp"
#include "domain/liquidation/ConLiquidacaoDAO.hpp"
#include "domain/liquidation/ConLiquidacaoFaturaDAO.hpp"
#include "domain/liquidation/ConLiquidacaoFonteDAO.hpp"
#include "domain/liquidation/ConLiquidacaoItensDAO.hpp"
#include "domain/liquidation/ConLiquidacaoMedicaoDAO.hpp"
#include "domain/liquidation/ConLiquidacaoReinfDAO.hpp"
#include "domain/liquidation/ConLiquidacaoRequisicaoDAO.hpp"
#include "domain/liquidation/ConLiquidacaoRequisicaoItemDAO.hpp"
#include "domain/liquidation/ConNotaFiscalDAO.hpp"
#include "domain/liquidation/ConNotaFiscalServProcAdDAO.hpp"
#include "domain/liquidation/ConNotaFiscalServProcPrDAO.hpp"
#include "domain/liquidation/ConNotaFiscalServicoDAO.hpp"
#include "domain/liquidation/ConReciboPgtoDAO.hpp"
#include "domain/liquidation/ConRescisaoDAO.hpp"
#include "domain/liquidation/LiquidationLaterCalls.hpp"
#include "domain/registries/TiSubelementoDAO.hpp"
#include "framework/Ascii.hpp"
#include "framework/BalanceLock.hpp"
#include "framework/ClientData.hpp"
#include "framework/DateTime.hpp"
#include "framework/JsonMarshal.hpp"
#include "framework/Logs.hpp"
#include "framework/ReturnDefault.hpp"
#include "framework/SystemConfig.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/RequestContent.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace ConLiquidacaoControllerDetail {

const std::string kTag = "TConLiquidacaoController";
const std::string kSaveFailure = "Não foi possível salvar a liquidação";
// Posting codes: the liquidation, its automatic annulments, the commitment's automatic
// annulments, the automatic withholding payment.
constexpr int kTabelaLiquidacao = 13;
constexpr int kTabelaAnulacaoLiquidacao = 14;
constexpr int kTabelaAnulacaoEmpenho = 12;
constexpr int kTabelaPagamento = 15;

using TDocumentFlow::Cut;
using TDocumentFlow::N;
using namespace TLiquidationFrame;

using TRegisterResource::TagOf;

// The invoices of the body in place of the stored ones: an invoice carried again (by its id)
// keeps its row, so that the annulments and service invoices naming it stay linked; a dropped
// one goes with its service invoices. On insert, the discount they grant may be annulled.
void gravaNotasFiscais(TConLiquidacaoDetalhe& AModel, TTipoAcaoGravar AAction,
                       IConnection& AConnection, THorseRequest& Req) {
    const int tipoEmpenho = AModel.Femp_tipo_empenho;
    const double referencia = Cut(AModel.Femp_disp_liquidado);
    TConNotaFiscalDAO dao(AConnection);
    std::vector<int> carried;
    for (const auto& invoice : AModel.FnotaFiscal)
        if (invoice && invoice->Fid > 0)
            carried.push_back(invoice->Fid);
    dao.DeleteRecordsNotCarried(AModel.Fid, carried);
    double liquido = 0, desconto = 0;
    for (const auto& invoice : AModel.FnotaFiscal) {
        if (!invoice)
            continue;
        CopyKeys(*invoice, AModel);
        liquido += Cut(invoice->Fnot_valor_liquido);
        desconto += Cut(invoice->Fnot_valor_desconto);
        dao.AppendEditRecord(*invoice, ActionOf(*invoice), Req);
        SaveServices(
            *invoice,
            [&](TConNotaFiscalServicosDetalhe& AService) {
                AService.Fnot_numero = invoice->Fnot_numero;
                AService.Fnot_serie = invoice->Fnot_serie;
                TConNotaFiscalServicoDAO(AConnection)
                    .AppendEditRecord(AService, ActionOf(AService), Req);
            },
            [&](TConNotaFiscalServProcPr& AItem, TTipoAcaoGravar AAction) {
                TConNotaFiscalServProcPrDAO(AConnection).AppendEditRecord(AItem, AAction);
            },
            [&](TConNotaFiscalServProcAd& AItem, TTipoAcaoGravar AAction) {
                TConNotaFiscalServProcAdDAO(AConnection).AppendEditRecord(AItem, AAction);
            });
    }
    if (AAction != TTipoAcaoGravar::tpPost)
        return;
    liquido = Cut(liquido);
    desconto = Cut(desconto);
    if (liquido == referencia)
        return;
    const double valor =
        tipoEmpenho == 1 ? std::min(desconto, Cut(referencia - liquido)) : desconto;
    if (valor != 0)
        TLiquidationLaterCalls::GeraAnulacaoDesconto(AModel, valor, tipoEmpenho, Req, AConnection);
}

// What the procurement system is told of the requisitions ARows, after the fact, when a failure
// can only be logged: ADone when it was heard, AFailed
// with the reason when not, under the tag of AMethod.
void AnnounceLogged(const TJson& ARows, const TKvDadosCompetencia& ADados, int AEntity,
                    IConnection& AConnection, THorseRequest& Req, const char* AMethod,
                    const char* ADone, const char* AFailed) {
    try {
        TRequisitionNotice::Send(ARows, ADados, AEntity, AConnection, Req,
                                 TagOf(kTag, "enviaRequisicoes"));
        TLibFunctions::PrintLogs(Tlogs{TagOf(kTag, AMethod), ADone}, Settings().ShowLogs);
    } catch (const std::exception& e) {
        TLibFunctions::PrintLogs(Tlogs{TagOf(kTag, AMethod), AFailed, e.what()}, true);
    }
}

// The requisitions of the body under the liquidation's keys, dated ALiqData (empty: free).
TJson Notices(const TConLiquidacaoDetalhe& AModel, const std::string& ALiqData) {
    TJson rows = TJson::array();
    for (const auto& requisition : AModel.FrequisicaoDetalheArray)
        if (requisition)
            rows.push_back(TRequisitionNotice::Row(
                requisition->Fcdrequisicao, AModel.Fexe_ano, AModel.Femp_n_empenho, AModel.Fexe_ano,
                AModel.Fent_codigo, AModel.Fliq_numero, ALiqData));
    return rows;
}

// The requisitions of the body, announced as free again: the save that announced them failed.
void Release(const TConLiquidacaoDetalhe& AModel, const TKvDadosCompetencia& ADados,
             IConnection& AConnection, THorseRequest& Req) {
    AnnounceLogged(Notices(AModel, ""), ADados, AModel.Fent_codigo, AConnection, Req,
                   "doInsertUpdate", "Requisições liberadas no sistema de compras.",
                   "Não foi possível liberar as requisições no sistema de compras:");
}

// The month's queue rows of the documents the save touched, and the posting of the
// liquidation (code 13); the book-generation request, empty for exercises without books.
std::string QueueAndPost(TConLiquidacaoDetalhe& m, TDocumentFlow::TRun& run) {
    TBookQueue queue(run.Connection, run.Snapshot, run.Dados);
    const TBookKey empenho{TBookColumn::EmpNEmpenho, m.Femp_n_empenho};
    const TBookKey liquidacao{TBookColumn::LiqNumero, m.Fliq_numero};
    queue.Add(m.Fliq_mes, m.Fliq_data, kTabelaPagamento,
              {.Chaves = {empenho, liquidacao}, .PagamentosRetencao = true}, m.Fent_codigo);
    queue.Add(m.Fliq_mes, m.Fliq_data, kTabelaAnulacaoLiquidacao,
              {.Chaves = {empenho, liquidacao}, .Anulacoes = TBookAnnulment::Automaticas},
              m.Fent_codigo);
    queue.Add(m.Fliq_mes, m.Fliq_data, kTabelaAnulacaoEmpenho,
              {.Chaves = {empenho}, .Anulacoes = TBookAnnulment::Automaticas}, m.Fent_codigo);
    // The withholdings are kept as the JSON objects of the body (and of their save): their
    // members under the names the client gives them.
    using TPaymentFlow::NumberOf;
    using TPaymentFlow::TextOf;
    for (const TJson& entry : m.Freceita_orcamentaria)
        queue.AddRevenue(NumberOf(entry, "mesMes", "mes_mes"), TextOf(entry, "recData", "rec_data"),
                         NumberOf(entry, "recNlanc", "rec_nlanc"),
                         NumberOf(entry, "entCodigo", "ent_codigo"));
    for (const TJson& receipt : m.Freceita_extra)
        queue.AddReceipt(NumberOf(receipt, "movMes", "mov_mes"),
                         TextOf(receipt, "movData", "mov_data"),
                         NumberOf(receipt, "movNlanc", "mov_nlanc"),
                         NumberOf(receipt, "entCodigo", "ent_codigo"));
    return queue.Post(m.Fliq_data, kTabelaLiquidacao,
                      {.Chaves = {{TBookColumn::EmpNEmpenho, m.Femp_n_empenho},
                                  {TBookColumn::LiqNumero, m.Fliq_numero}}},
                      m.Fliq_valor, m.Fnclvr_lcto);
}

// ipc11 of the request's exercise: how the withholding receipts take their funding source.
int Ipc11(IConnection& AConnection, THorseRequest& Req, const TKvDadosCompetencia& dados) {
    TQueryDict keys = Req.Query;
    keys["exeAno"] = N(dados.exercicio);
    const auto years = TConExercicioDAO(AConnection).getConExercicio(Req, keys);
    const auto year = TDocumentFlow::First(years);
    return !year || year->Fipc_11 == kNullInt ? 0 : year->Fipc_11;
}

// The liquidation's commitment must be one of the request's entity and exercise.
void RequireCommitment(const TConLiquidacao& AModel, IConnection& AConnection) {
    if (!TDocumentFlow::FirstRow(
            AConnection,
            "SELECT ID FROM CON_EMPENHO WHERE ID = :ID AND EMP_N_EMPENHO = :EMP"
            " AND ENT_CODIGO = :ENT AND EXE_ANO = :EXE",
            {{"ID", AModel.Fid_empenho},
             {"EMP", AModel.Femp_n_empenho},
             {"ENT", AModel.Fent_codigo},
             {"EXE", AModel.Fexe_ano}}))
        throw std::runtime_error("Empenho não localizado.");
}

// The text of a required query parameter; AMessage when it is absent or blank.
std::string RequiredQuery(const THorseRequest& Req, const char* AName, const char* AMessage) {
    const auto it = Req.Query.find(AName);
    if (it == Req.Query.end() || TAscii::Trim(it->second).empty())
        throw std::invalid_argument(AMessage);
    return it->second;
}

// The requisitions of the stored liquidation AId as the procurement system hears of them
// while the liquidation holds them (its date), so that a delete that does not happen after
// they were released can give them back to it. An empty array when it has none.
TJson HeldRequisitions(int AId, IConnection& AConnection) {
    auto stored = TDocumentFlow::Opened(
        AConnection,
        "SELECT R.CDREQUISICAO, R.LIQ_NUMERO, R.EMP_N_EMPENHO, R.ENT_CODIGO, R.EXE_ANO,"
        " L.LIQ_DATA FROM CON_LIQUIDACAO_REQUISICAO R"
        " LEFT JOIN CON_LIQUIDACAO L ON (L.ID = R.ID_LIQUIDACAO)"
        " WHERE R.ID_LIQUIDACAO = :ID",
        {{"ID", AId}});
    TClientDataSet& data = stored->DataSet();
    TJson rows = TJson::array();
    for (data.First(); !data.Eof(); data.Next()) {
        const auto value = [&](const char* AName) {
            return TEmpRecords::IntOf(data.ValueByName(AName));
        };
        const TFieldValue date = data.ValueByName("LIQ_DATA");
        rows.push_back(TRequisitionNotice::Row(
            value("CDREQUISICAO"), value("EXE_ANO"), value("EMP_N_EMPENHO"), value("EXE_ANO"),
            value("ENT_CODIGO"), value("LIQ_NUMERO"),
            date.IsNull() ? std::string() : FormatDateTime("dd/mm/yyyy", date.AsDateTime())));
    }
    return rows;
}

// The entity the notice row ARow is of; AFallback when it does not say.
int EntityOf(const TJson& ARow, int AFallback) {
    const int entity = TPaymentFlow::NumberOf(ARow, "empEnt", "empEnt");
    return entity == kNullInt ? AFallback : entity;
}

// The requisitions released by a delete that then did not commit, announced again with their
// liquidation: the procurement system must not take them for free. A failure is logged.
void Reannounce(const TJson& ARows, const TKvDadosCompetencia& ADados, IConnection& AConnection,
                THorseRequest& Req) {
    if (ARows.empty())
        return;
    AnnounceLogged(ARows, ADados, EntityOf(ARows.front(), ADados.entidade), AConnection, Req,
                   "doDeleteRecord", "Requisições devolvidas à liquidação no sistema de compras.",
                   "Não foi possível devolver as requisições à liquidação no sistema de compras:");
}

// The pending EFD-Reinf R-2010 events of the invoices AInvoices (receipt blank, status not
// sent, an event named): their ids.
std::vector<int> PendingR2010(const std::shared_ptr<TConNotaFiscalsList>& AInvoices) {
    std::vector<int> events;
    if (!AInvoices)
        return events;
    for (const auto& invoice : AInvoices->Items)
        if (invoice && TAscii::Trim(invoice->Feve_nrrecibo).empty() && invoice->Fstatus == 1101 &&
            invoice->Freinf_r2010_id > 0)
            events.push_back(invoice->Freinf_r2010_id);
    return events;
}

// The pending R-2010 event records the deleted invoices were the last to name: an event not
// sent yet (status 1101, no receipt) that no other invoice reports goes with them.
void DeletePendingR2010(const std::vector<int>& AEvents, IConnection& AConnection) {
    for (const int event : AEvents)
        AConnection.ExecuteSql(
            "DELETE FROM REINF_R2010 E WHERE E.ID = ? AND E.STATUS = 1101"
            " AND COALESCE(TRIM(E.WS_RECIBO), '') = ''"
            " AND NOT EXISTS (SELECT 1 FROM CON_NOTA_FISCAL N WHERE N.REINF_R2010_ID = E.ID)",
            {TFieldValue(event)});
}

// The removals of the delete, in their order, inside the caller's transaction; true when the
// liquidation's row went. AReleased receives the requisitions the procurement system was told
// are free (with what it must hear again should the delete not commit).
bool RemoveLiquidation(int AId, IConnection& AConnection, THorseRequest& Req, TJson& AReleased) {
    TConLiquidacaoDAO dao(AConnection);
    TConNotaFiscalDAO notas(AConnection);
    const std::vector<int> pendingR2010 =
        PendingR2010(notas.getNotaFiscal(Req, {{"idLiquidacao", N(AId)}}));
    TConLiquidacaoFonteDAO(AConnection).DeleteRecordByIdLiquidacao(AId);
    // The invoices go with their service invoices and those with their process rows.
    notas.DeleteRecordById(AId);
    DeletePendingR2010(pendingR2010, AConnection);
    TConAdiantamentoDAO(AConnection).DeleteRecordByIdLiquidacao(AId);
    TConDiariaDAO(AConnection).DeleteRecordById(AId);
    TConBilheteDAO(AConnection).DeleteRecordById(AId);
    // Payroll and termination documents come from the payroll system: only their link goes.
    TConFolhaDAO(AConnection).DeleteRecordByIdLiquidacao(AId);
    TConRescisaoDAO(AConnection).DeleteRecordByIdLiquidacao(AId);
    TConLiquidacaoMedicaoDAO(AConnection).DeleteRecordById(AId);
    TConLiquidacaoItensDAO(AConnection).DeleteRecordById(AId);
    TConReciboPgtoDAO(AConnection).DeleteRecordById(AId);
    TConLiquidacaoReinfDAO(AConnection).DeleteRecord(AId);
    TConLiquidacaoFaturaDAO(AConnection).DeleteRecordByIdMaster(AId);
    // The requisitions are released first (the notice reads them), then deleted with their
    // items, so that they no longer consume the commitment's product balance.
    const TJson held = HeldRequisitions(AId, AConnection);
    if (!held.empty()) {
        // The same rows without their date: free again.
        TJson free = held;
        for (TJson& row : free) row["liqData"] = "";
        const TKvDadosCompetencia dados = ContextOf(Req);
        TRequisitionNotice::Send(free, dados, EntityOf(free.back(), dados.entidade), AConnection,
                                 Req, TagOf(kTag, "enviaRequisicoes"));
    }
    AReleased = held;
    TConLiquidacaoRequisicaoDAO(AConnection).DeleteRecordByIdMaster(AId);

    TRequestContent snapshot(&Req);
    const auto stored = dao.getConLiquidacao(snapshot, {{"id", N(AId)}});
    for (const auto& liquidacao : ItemsOf(stored)) {
        if (!liquidacao)
            continue;
        // The revenue and extra-budget withholdings with their bank rows and the automatic
        // payment belong to later areas, which remove them.
        TLiquidationLaterCalls::ExcluiRetencoes(*liquidacao, snapshot, AConnection);
        TConEmpenhoAnulacaoDAO(AConnection)
            .DeleteRecordByLiquidacao(liquidacao->Fliq_numero, liquidacao->Femp_n_empenho,
                                      liquidacao->Fent_codigo, liquidacao->Fexe_ano);
        TConLiquidacaoAnulacaoDAO(AConnection).DeleteRecordByLiquidacao(Req, AId);
    }
    return dao.DeleteRecordById(AId);
}

// The parts of the liquidation after its master row, in their fixed order; every element
// takes the liquidation's keys and is inserted when its own id is below 1. Invoices and bills
// replace the stored ones (an invoice carried again keeps its row); the other kinds are added
// or changed, never removed. On insert (ATipoAcaoGravar tpPost) the invoices' discount may be
// annulled automatically.
void gravaPartes(TConLiquidacaoDetalhe& AModel, TTipoAcaoGravar ATipoAcaoGravar,
                 IConnection& AConnection, THorseRequest& Req) {
    SaveParts<TConLiquidacaoFonteDAO>(AModel.FliquidacaoFonte, AModel, AConnection);
    SaveParts<TConLiquidacaoReinfDAO>(AModel.FliquidacaoReinf, AModel, AConnection);
    gravaNotasFiscais(AModel, ATipoAcaoGravar, AConnection, Req);
    SaveParts<TConAdiantamentoDAO>(AModel.Fadiantamento, AModel, AConnection, Req);
    SaveParts<TConDiariaDAO>(AModel.Fdiaria, AModel, AConnection, Req);
    SaveParts<TConBilheteDAO>(AModel.Fbilhete, AModel, AConnection, Req);
    SaveParts<TConLiquidacaoMedicaoDAO>(AModel.Fmedicao, AModel, AConnection);
    SaveParts<TConLiquidacaoItensDAO>(AModel.FliquidacaoItens, AModel, AConnection, Req);
    SaveParts<TConReciboPgtoDAO>(AModel.FreciboPgto, AModel, AConnection, Req);
    SaveBills<TConLiquidacaoFaturaDAO>(AModel.FboletoFaturas, AModel, AConnection);
}

// Tells the procurement system which requisitions the new liquidation (saved with them, so
// that they hold its keys) uses; nothing when it has none. A refusal raises with the system's
// answer.
void enviaRequisicoes(TConLiquidacaoDetalhe& AModel, IConnection& AConnection, THorseRequest& Req) {
    const TJson rows = Notices(AModel, AModel.Fliq_data);
    if (!rows.empty())
        TRequisitionNotice::Send(rows, ContextOf(Req), AModel.Fent_codigo, AConnection, Req,
                                 TagOf(kTag, "enviaRequisicoes"));
}

// An invoice number of a creditor's CPF/CNPJ in an exercise: what the check that an invoice is
// not used already compares (TConLiquidacaoDAO::verificaNotaUtilizada; the series too, which the
// key leaves out, so that a series written another way still meets the same turn). No row
// owns it: the liquidations that carry it only take their turn on it.
const TBalanceOwner kCreditorInvoice{"CON_NOTA_FISCAL", {"CRE_DOCUMENTO", "EXE_ANO", "NOT_NUMERO"}};

// In a Mato Grosso do Sul installation, the turns of the invoices the liquidation carries, in
// key order: two liquidations of commitments of one creditor's document with the same invoice
// then check it one after the other, the second seeing the first one's, though each holds
// only its own commitment. None elsewhere, or for a creditor without a document.
std::vector<std::pair<const TBalanceOwner*, std::vector<TFieldValue>>> InvoiceTurns(
    const TConLiquidacaoDetalhe& m, TDocumentFlow::TRun& run) {
    std::vector<std::pair<const TBalanceOwner*, std::vector<TFieldValue>>> turns;
    if (TLibFunctions::getVersaoEstado() != "MS" || m.FnotaFiscal.empty())
        return turns;
    const auto creditor = TDocumentFlow::FirstRow(
        run.Connection,
        "SELECT IIF(D.CRE_PESSOA = 'F', D.CRE_CPF, D.CRE_CNPJ) AS DOCUMENTO FROM CON_EMPENHO E"
        " JOIN CON_CREDOR D ON D.CRE_CODIGO = E.CRE_CODIGO WHERE E.EMP_N_EMPENHO = :EMP"
        " AND E.EXE_ANO = :EXE AND E.ENT_CODIGO = :ENT",
        {{"EMP", m.Femp_n_empenho}, {"EXE", m.Fexe_ano}, {"ENT", m.Fent_codigo}});
    const TFieldValue document =
        creditor ? creditor->DataSet().ValueByName("DOCUMENTO") : TFieldValue();
    if (document.IsNull())
        return turns;
    std::vector<std::string> numbers;
    for (const auto& invoice : m.FnotaFiscal)
        if (invoice && !TAscii::Trim(invoice->Fnot_numero).empty())
            numbers.push_back(TAscii::Trim(invoice->Fnot_numero));
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    for (const std::string& number : numbers)
        turns.push_back({&kCreditorInvoice,
                         {TFieldValue(TAscii::Trim(document.AsString())),
                          TFieldValue(run.Dados.exercicio), TFieldValue(number)}});
    return turns;
}

// The payroll and termination documents come with the commitment or from the payroll lots; a
// liquidation only holds them (its detail lists those it holds, its delete lets them go). A row
// of the body's "folha" or "rescisao" that is not one the stored liquidation holds, as it is
// stored, would be a document the save does not keep: refused, naming it, instead of dropped.
bool SameAmount(const TFieldValue& AStored, double ASent) {
    return Cut(AStored.IsNull() ? 0.0 : AStored.AsFloat()) == Cut(ASent);
}
bool SameNumber(const TFieldValue& AStored, int ASent) {
    return ASent == kNullInt || (!AStored.IsNull() && AStored.AsInteger() == ASent);
}

void RefuseDocumentsNotHeld(const TConLiquidacaoDetalhe& m, TReturnError& errors,
                            IConnection& AConnection) {
    const bool stored = m.Fliq_numero != kNullInt && m.Fliq_numero > 0;
    // The stored liquidation of the body's number: the one whose documents may come back.
    const std::string ofLiquidation =
        " AND ID_LIQUIDACAO = (SELECT L.ID FROM CON_LIQUIDACAO L WHERE L.EMP_N_EMPENHO = :EMP"
        " AND L.LIQ_NUMERO = :NUM AND L.EXE_ANO = :EXE AND L.ENT_CODIGO = :ENT)";
    // The stored row AId of the liquidation, read by ASelect ("... WHERE ID = :ID"); none for a
    // new liquidation or a row the body did not name.
    const auto heldRow = [&](int AId, const std::string& ASelect) {
        return stored && AId != kNullInt && AId > 0
                   ? TDocumentFlow::FirstRow(
                         AConnection, ASelect + ofLiquidation,
                         {{"ID", AId}, {"EMP", m.Femp_n_empenho}, {"NUM", m.Fliq_numero},
                          {"EXE", m.Fexe_ano}, {"ENT", m.Fent_codigo}})
                   : nullptr;
    };
    for (const auto& row : m.Ffolha) {
        if (!row)
            continue;
        const auto held = heldRow(
            row->Fid, "SELECT FOL_MES, FOL_VALOR_BRUTO, FPGTO_VALORDESCONTOS, FOL_VALOR_LIQUIDO"
                      " FROM CON_FOLHA WHERE ID = :ID");
        if (held) {
            TClientDataSet& d = held->DataSet();
            if (SameNumber(d.ValueByName("FOL_MES"), row->Ffol_mes) &&
                SameAmount(d.ValueByName("FOL_VALOR_BRUTO"), row->Ffol_valor_bruto) &&
                SameAmount(d.ValueByName("FPGTO_VALORDESCONTOS"), row->Ffpgto_valordescontos) &&
                SameAmount(d.ValueByName("FOL_VALOR_LIQUIDO"), row->Ffol_valor_liquido))
                continue;
        }
        const std::string month =
            row->Ffol_mes == kNullInt ? std::string() : " do mês " + N(row->Ffol_mes);
        errors.add(nullptr, "folha",
                   "A folha de pagamento" + month +
                       " não é gravada pela liquidação: informe-a no empenho (empenhoFolha) ou "
                       "pela importação do lote da folha.");
        errors.status = false;
    }
    for (const auto& row : m.Frescisao) {
        if (!row)
            continue;
        const auto held = heldRow(row->Fid,
                                  "SELECT PESS_MATRICULA, RES_VALOR_BRUTO, RPESS_VALORDESCONTO,"
                                  " RES_VALOR_LIQUIDO FROM CON_RESCISAO WHERE ID = :ID");
        if (held) {
            TClientDataSet& d = held->DataSet();
            if (SameNumber(d.ValueByName("PESS_MATRICULA"), row->Fpess_matricula) &&
                SameAmount(d.ValueByName("RES_VALOR_BRUTO"), row->Fres_valor_bruto) &&
                SameAmount(d.ValueByName("RPESS_VALORDESCONTO"), row->Frpess_valordesconto) &&
                SameAmount(d.ValueByName("RES_VALOR_LIQUIDO"), row->Fres_valor_liquido))
                continue;
        }
        const std::string servant = row->Fpess_matricula == kNullInt
                                        ? std::string()
                                        : " da matrícula " + N(row->Fpess_matricula);
        errors.add(nullptr, "rescisao",
                   "A rescisão" + servant +
                       " não é gravada pela liquidação: informe-a no empenho (empenhoRescisao) "
                       "ou pela importação do lote da folha.");
        errors.status = false;
    }
}

// The liquidations each hold CON_LIQUIDACAO's numbers from their insert to their commit: they
// enter their transactions at most four at a time.
constexpr TBalanceLock::TLine kLine{"liquidações", 4};

// The liquidation on the document frame: held by its commitment, written with its parts, its
// withholdings and requisitions (a new one), queued and posted (code 13).
const TDocumentFlow::TSave<TConLiquidacaoDetalhe> kSave{
    .Tag = kTag,
    .SaveFailure = kSaveFailure,
    .File = FileUnderRequest<TConLiquidacaoDetalhe>,
    .Action = ActionByNumber<TConLiquidacaoDetalhe>,
    .Prepare =
        [](TConLiquidacaoDetalhe&, TDocumentFlow::TRun& run) {
            run.Setting = Ipc11(run.Connection, run.Req, run.Dados);
        },
    .Line = &kLine,
    // An invoice already used is looked for under its turn, held to the commit.
    .Turns = InvoiceTurns,
    // The commitment's balance is checked and spent under its lock, in the save's transaction;
    // a change also holds its own liquidation, which its payments and annulments hold.
    .Owner = &TBalanceOwners::Commitment,
    .Key = [](const TConLiquidacaoDetalhe& m) -> std::vector<TFieldValue> {
        return {TFieldValue(m.Femp_n_empenho), TFieldValue(m.Fexe_ano), TFieldValue(m.Fent_codigo)};
    },
    .Hold =
        [](const TConLiquidacaoDetalhe& m, TDocumentFlow::TRun& run) {
            if (run.Action == TTipoAcaoGravar::tpPut)
                TBalanceLock::Hold(run.Connection, TBalanceOwners::Liquidation,
                                   {TFieldValue(m.Femp_n_empenho), TFieldValue(m.Fliq_numero),
                                    TFieldValue(m.Fexe_ano), TFieldValue(m.Fent_codigo)});
        },
    .Validate =
        [](TConLiquidacaoDetalhe& m, TReturnError& errors, TDocumentFlow::TRun& run) {
            TConLiquidacaoDAO dao(run.Connection);
            TLiquidationLaterCalls::ValidaLiquidacao(m, dao, errors, run.Req, run.Action,
                                                     run.Connection);
            RefuseDocumentsNotHeld(m, errors, run.Connection);
            // A change never below what its payments and annulments took.
            if (run.Action != TTipoAcaoGravar::tpPut)
                return;
            const std::string below = TChangeFloor::Refusal(
                m.Fliq_valor, TChangeFloor::OfLiquidation(run.Connection, m.Femp_n_empenho,
                                                          m.Fliq_numero, m.Fexe_ano,
                                                          m.Fent_codigo));
            if (!below.empty()) {
                errors.add(&m, "liq_valor", below);
                errors.status = false;
            }
        },
    .Write =
        [](TConLiquidacaoDetalhe& m, TDocumentFlow::TRun& run) {
            const int desdobramento =
                FirstSource(m, m.FliquidacaoFonte, "Informe a fonte de recursos da liquidação.")
                    .Fdesdobramento;
            RequireCommitment(m, run.Connection);
            TConLiquidacaoDAO(run.Connection).AppendEditRecord(m, run.Action, run.Snapshot);
            gravaPartes(m, run.Action, run.Connection, run.Req);
            if (run.Action != TTipoAcaoGravar::tpPost)
                return;
            if (!m.Freceita_orcamentaria.empty() || !m.Freceita_extra.empty())
                TLiquidationLaterCalls::GeraRetencoes(m, desdobramento, run.Setting, run.Req,
                                                      run.Snapshot, run.Connection);
            SaveRequisitions<TConLiquidacaoRequisicaoDAO, TConLiquidacaoRequisicaoItemDAO>(
                m.FrequisicaoDetalheArray,
                &TConLiquidacaoRequisicaoDetalhe::FconLiquidacaoRequisicaoItemArray, m,
                run.Connection);
            enviaRequisicoes(m, run.Connection, run.Req);
            run.Told = !m.FrequisicaoDetalheArray.empty();
        },
    .Post = QueueAndPost,
    // The procurement system was told of requisitions this save does not keep: the queue, the
    // posting or the commit failed after it accepted them.
    .Undo =
        [](TConLiquidacaoDetalhe& m, TDocumentFlow::TRun& run) {
            if (run.Told)
                Release(m, run.Dados, run.Connection, run.Req);
        },
    // The liquidation is saved: a send to e-Sfinge that does not start is logged, not answered.
    .After =
        [](TConLiquidacaoDetalhe& m, TDocumentFlow::TRun& run) {
            try {
                TLiquidationLaterCalls::EnviaLiquidacaoEsfinge(
                    run.Req, {{"id", N(m.Fid)}, {"empano", N(m.Fexe_ano)}});
            } catch (const std::exception& e) {
                TLibFunctions::PrintLogs(Tlogs{TagOf(kTag, "doInsertUpdate"), e.what()},
                                         Settings().ShowLogs);
            }
        },
};

void InsertUpdate(THorseRequest& Req, THorseResponse& Res) {
    TDocumentFlow::Save(kSave, Req, Res);
}

void List(THorseRequest& Req, THorseResponse& Res) {
    TDocumentFlow::AnswerList(Req, Res, [](IConnection& c, THorseRequest& R) {
        return TConLiquidacaoDAO(c).getConLiquidacao(R);
    });
}

void ListDetalhe(THorseRequest& Req, THorseResponse& Res) {
    TRequestContent snapshot(&Req);
    auto connection = TRegisterResource::RequestConnection(Req);
    IConnection& c = *connection;
    TConLiquidacaoDAO dao(c);
    auto detail = FirstAsDetail<TConLiquidacaoDetalhe>(
        dao.getConLiquidacao(snapshot), "Liquidação não localizada.", "Liquidação não localizada.");
    dao.getPessName(snapshot, *detail);

    if (const auto sub = TDocumentFlow::First(TTiSubelementoDAO(c).getTiSubelemento(
            Req,
            {{"subElemento", detail->Felemento}, {"subSubelemento", detail->Fdes_subelemento}})))
        detail->Fsub_descricao = sub->Fsub_descricao;

    const TQueryDict ofLiquidation{{"idLiquidacao", N(detail->Fid)}};
    detail->FliquidacaoFonte = Rows<TConLiquidacaoFonteDAO>(c, Req, ofLiquidation);
    const TQueryDict withCommitment{{"idLiquidacao", N(detail->Fid)},
                                    {"idEmpenho", N(detail->Fid_empenho)}};
    detail->Fadiantamento = AsDetail<TConAdiantamentosDetalhe>(
        TConAdiantamentoDAO(c).getConLanAdiantamento(Req, withCommitment));
    detail->Fdiaria = Rows<TConDiariaDAO>(c, Req, withCommitment);
    detail->Fbilhete = Rows<TConBilheteDAO>(c, Req, withCommitment);
    detail->Ffolha = Rows<TConFolhaDAO>(c, Req, withCommitment);
    detail->Frescisao = Rows<TConRescisaoDAO>(c, Req, withCommitment);
    detail->Fmedicao = Rows<TConLiquidacaoMedicaoDAO>(c, Req, withCommitment);
    detail->FliquidacaoItens = Rows<TConLiquidacaoItensDAO>(c, Req, withCommitment);
    detail->FreciboPgto = Rows<TConReciboPgtoDAO>(c, Req, withCommitment);
    detail->FliquidacaoReinf = Rows<TConLiquidacaoReinfDAO>(c, Req, ofLiquidation);

    const TQueryDict byNumbers{{"empNEmpenho", N(detail->Femp_n_empenho)},
                               {"liqNumero", N(detail->Fliq_numero)},
                               {"empAno", N(detail->Fexe_ano)}};
    TConLiquidacaoController::ListaRetencoes(*detail, Req, byNumbers, c);
    detail->FnotaFiscal =
        ReadInvoices<TConNotaFiscalDetalhe, TConNotaFiscalDAO, TConNotaFiscalServicoDAO,
                     TConNotaFiscalServProcPrDAO, TConNotaFiscalServProcAdDAO>(c, Req, byNumbers);

    detail->FboletoFaturas = Rows<TConLiquidacaoFaturaDAO>(c, Req, ofLiquidation);
    detail->FrequisicaoDetalheArray =
        ReadRequisitions<TConLiquidacaoRequisicaoDAO, TConLiquidacaoRequisicaoItemDAO>(
            &TConLiquidacaoRequisicaoDetalhe::FconLiquidacaoRequisicaoItemArray, c, Req,
            ofLiquidation);
    TResourceHandler::AnswerModel(Req, Res, detail.get());
}

void ListRecibo(THorseRequest& Req, THorseResponse& Res) {
    TRequestContent snapshot(&Req);
    const std::string cpfCnpj =
        RequiredQuery(Req, "cpfCnpj", "Obrigatório informar uma cpfCnpj válido.");
    const std::string periodo =
        RequiredQuery(Req, "periodo", "Obrigatório informar uma periodo válido.");
    auto connection = TRegisterResource::RequestConnection(Req);
    std::string cnpj;
    const auto entities = TConEntidadeDAO(*connection).getEntidadesReinf(snapshot);
    if (const TFieldValue value =
            entities ? TDocumentFlow::FirstValue(entities, "ENT_CNPJ") : TFieldValue();
        !value.IsNull())
        cnpj = value.AsString();
    const std::string recibo =
        TConLiquidacaoDAO(*connection)
            .VerificaEventoAberturaRetificacaoCredor(cpfCnpj, periodo, cnpj, Req);
    const TJsonData data(TJson{{"wsRecibo", recibo}});
    TResourceHandler::AnswerModel(Req, Res, &data);
}

void DeleteRecord(THorseRequest& Req, THorseResponse& Res) {
    const TKvDadosCompetencia dados = ContextOf(Req);
    // The requisitions the delete told the procurement system are free: announced again with
    // their liquidation when the delete does not happen.
    TJson released = TJson::array();
    TDocumentFlow::Delete(
        {.IdName = "liquidação",
         .NotFound = "Liquidação não encontrada.",
         .Deleted = "Liquidação excluída.",
         .Check = [](THorseRequest& R, IConnection& c,
                     int id) { return TConLiquidacaoDAO(c).VerificaExclusaoLiquidacao(R, id); },
         // Held as its saves hold it: its commitment first (whose balances the delete gives
         // back), then the liquidation itself, as its payments and annulments hold it, so that a
         // payment or an annulment saved meanwhile is seen by the checks.
         .Owner = &TBalanceOwners::Commitment,
         .Key =
             [](THorseRequest&, IConnection& c, int id) {
                 return TBalanceLock::KeyOfId(c, TBalanceOwners::Commitment, id, "CON_LIQUIDACAO");
             },
         .Hold =
             [](THorseRequest&, IConnection& c, int id) {
                 TBalanceLock::Hold(c, TBalanceOwners::Liquidation,
                                    TBalanceLock::KeyOfId(c, TBalanceOwners::Liquidation, id));
             },
         .Rows = [&](THorseRequest& R, IConnection& c,
                     int id) { return RemoveLiquidation(id, c, R, released); },
         .Undo = [&](THorseRequest& R, IConnection& c) { Reannounce(released, dados, c, R); }},
        Req, Res);
}

}  // namespace ConLiquidacaoControllerDetail

void TConLiquidacaoController::Registry() {
    using namespace ConLiquidacaoControllerDetail;
    TDocumentFlow::TRoutes routes(TDocumentFlow::kPrefix, kTag);
    routes.Add(TRouteMethod::Get, "liquidacao/", "doList", "Falha ao requisitar a liquidação",
               List);
    routes.Add(TRouteMethod::Get, "liquidacao/detalhe/", "doListDetalhe",
               "Falha ao requisitar a liquidação detalhada", ListDetalhe);
    routes.Add(TRouteMethod::Get, "liquidacao/VerificaEventoRetificacaoCredor", "doListRecibo",
               "Falha ao requisitar o valor disponivel para anular a liquidação ", ListRecibo);
    routes.Add(TRouteMethod::Post, "liquidacao", "doInsertUpdate", kSaveFailure, InsertUpdate);
    routes.Add(TRouteMethod::Put, "liquidacao/", "doInsertUpdate", kSaveFailure, InsertUpdate);
    routes.Add(TRouteMethod::Delete, "liquidacao/:id", "doDeleteRecord",
               "Falha ao excluir a  Liquidação.", DeleteRecord);
}
