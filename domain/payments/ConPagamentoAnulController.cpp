#include "domain/payments/ConPagamentoAnulController.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include "domain/commitments/CommitmentColumns.hpp"
#include "domain/document_flow/AutomaticAnnulment.hpp"
#include "domain/document_flow/DocumentFlow.hpp"
#include "domain/document_flow/LiquidationFrame.hpp"
#include "domain/document_flow/LiquidationRules.hpp"
#include "domain/document_flow/PaymentAnnulment.hpp"
#include "domain/document_flow/PaymentRules.hpp"
#include "domain/document_flow/PaymentSide.hpp"
#include "domain/document_flow/Reads.hpp"
#include "domain/document_flow/Rules.hpp"
#include "domain/liquidation/ConLiquidacaoAnulacao.hpp"
#include "domain/liquidation/ConLiquidacaoAnulacaoDAO.hpp"
#include "domain/liquidation/ConLiquidacaoAnulacaoFonteDAO.hpp"
#include "domain/liquidation/ConLiquidacaoFonteDAO.hpp"
#include "domain/liquidation/ConNotaFiscalAnulDAO.hpp"
#include "domain/liquidation/ConNotaFiscalDAO.hpp"
#include "domain/liquidation/LiquidationDates.hpp"
#include "domain/payments/ConPagamentoAnulDAO.hpp"
#include "domain/payments/ConPagamentoAnulFonteDAO.hpp"
#include "framework/Charset.hpp"
#include "framework/AmountSum.hpp"
#include "framework/Ascii.hpp"
#include "framework/BalanceLock.hpp"
#include "framework/DateTime.hpp"
#include "framework/PostingMonths.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RequestContent.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

// The save and the delete are declarations of the document frame (TDocumentFlow::Save and
// Delete); the save posts after its commit (PostApart).
namespace ConPagamentoAnulControllerDetail {

const std::string kTag = "TConPagamentoAnulController";
const std::string kSaveFailure = "Não foi possível salvar a anulação do pagamento.";
const std::string kNotFound = "Anulação do Pagamento não encontrado.";
const std::string kNaoLocalizado = "Anulação do Pagamento não localizado.";
// Posting codes in the book-generation queue: the payment annulment, and for a withholding
// payment the liquidation annulment, the revenue annulment and the extra-budget annulment.
constexpr int kTabelaAnulacaoPagamento = 16;
constexpr int kTabelaAnulacaoLiquidacao = 14;
constexpr int kTabelaAnulacaoReceita = 9;
constexpr int kTabelaAnulacaoExtra = 29;

using TDocumentFlow::Cut;
using TDocumentFlow::FirstRow;
using TDocumentFlow::N;
using TEmpRecords::IntOf;
using TPaymentAnnulment::Withholding;
using TPaymentSide::OwnRecord;

// The stored annulment of an id, of the request's entity and exercise.
std::shared_ptr<TConPagamentoAnul> StoredById(IConnection& AConnection, int AId,
                                              const TKvDadosCompetencia& ADados) {
    return OwnRecord<TConPagamentoAnul>(
        AConnection,
        "PANU_NUMERO, ID_PAGAMENTO, ID_LVRDIARIO, LVR_RAZAO_FIN_ANU, ID_LIQUIDACAOANUL,"
        " PAG_NUMERO, PAG_VALOR_ANULADO, DATA_ANULACAO",
        "CON_PAGAMENTO_ANUL", AId, ADados);
}

// The annulled payment, when it is of the request's entity and exercise: its numbers.
std::shared_ptr<TConPagamentoAnul> PaymentOf(IConnection& AConnection, int AIdPagamento,
                                             const TKvDadosCompetencia& ADados) {
    return OwnRecord<TConPagamentoAnul>(AConnection, "PAG_NUMERO, EMP_N_EMPENHO, LIQ_NUMERO",
                                        "CON_PAGAMENTO", AIdPagamento, ADados);
}

// The first extra-budget withholding of the payment that an extra-budget payment still pays
// out: the links of CON_LANC_MOV_EXTRA_VINC to the receipts of the payment's order, per
// extra-budget payment and account, whose linked value less the annulled one is above 0.
bool WithholdingStillPaid(IConnection& AConnection, int AIdPagamento,
                          const TKvDadosCompetencia& ADados, int& AAccount, int& AExtraPayment) {
    const auto row = FirstRow(
        AConnection,
        "SELECT FIRST 1 V.MOV_NLANC_EXT, R.PNL_CODIGO FROM CON_LANC_MOV_EXTRA_VINC V"
        " JOIN CON_LANC_MOV_EXTRA_RECEITA R ON (R.MOV_NLANC = V.MOV_NLANC_REC"
        " AND R.EXE_ANO = V.EXE_ANO_REC AND R.ENT_CODIGO = V.ENT_CODIGO_REC)"
        " WHERE R.EXE_ANO = :EXE AND R.ENT_CODIGO = :ENT AND R.OP_NUMERO = (SELECT OP.OP_NUMERO"
        " FROM CON_PAGAMENTO P JOIN CON_OP OP ON (OP.ID = P.ID_OP) WHERE P.ID = :ID)"
        " GROUP BY V.MOV_NLANC_EXT, R.PNL_CODIGO"
        " HAVING SUM(COALESCE(V.MOV_VALOR, 0)) - SUM(COALESCE(V.MOV_VALOR_ANULADO, 0)) > 0"
        " ORDER BY V.MOV_NLANC_EXT, R.PNL_CODIGO",
        {{"EXE", ADados.exercicio}, {"ENT", ADados.entidade}, {"ID", AIdPagamento}});
    if (!row)
        return false;
    AExtraPayment = IntOf(row->DataSet().ValueByName("MOV_NLANC_EXT"));
    AAccount = IntOf(row->DataSet().ValueByName("PNL_CODIGO"));
    return true;
}

// The automatic liquidation annulment "P" of a withholding payment's annulment: the annulled
// value taken from the liquidation, its first funding source and its invoices in list order.
// Gives its ID.
int WriteAutomaticAnnulment(TConPagamentoAnul& AModel, IConnection& AConnection,
                            THorseRequest& Req) {
    const auto liquidation = FirstRow(
        AConnection,
        "SELECT ID, ID_EMPENHO FROM CON_LIQUIDACAO WHERE EXE_ANO = :EXE AND ENT_CODIGO = :ENT"
        " AND EMP_N_EMPENHO = :EMP AND LIQ_NUMERO = :LIQ",
        {{"EXE", AModel.Fexe_ano},
         {"ENT", AModel.Fent_codigo},
         {"EMP", AModel.Femp_n_empenho},
         {"LIQ", AModel.Fliq_numero}});
    if (!liquidation)
        throw std::runtime_error("Liquidação não encontrada.");
    TClientDataSet& row = liquidation->DataSet();
    const TQueryDict ofLiquidation{{"empNEmpenho", N(AModel.Femp_n_empenho)},
                                   {"liqNumero", N(AModel.Fliq_numero)}};
    TRequestContent snapshot(&Req);

    TConLiquidacaoAnulacao annulment;
    TAutomaticAnnulment::ForPayment(annulment, AModel, AModel.Fliq_numero,
                                    IntOf(row.ValueByName("ID")), AModel.Fpag_valor_anulado,
                                    StrToDateOnly(AModel.Fdata_anulacao).Decode().Day,
                                    TCharset::Utf8Left(TAscii::Trim(AModel.Fpanu_motivo), 500));
    annulment.Fid_empenho = IntOf(row.ValueByName("ID_EMPENHO"));
    TConLiquidacaoAnulacaoDAO(AConnection)
        .AppendEditRecord(annulment, TTipoAcaoGravar::tpPost, snapshot);

    TConLiquidacaoAnulacaoFonte source;
    TAutomaticAnnulment::UnderAnnulment(source, annulment);
    source.Fvalor_anulacao = AModel.Fpag_valor_anulado;
    source.Fiduso = 0;
    if (const auto first = TDocumentFlow::First(
            TConLiquidacaoFonteDAO(AConnection).getConLiquidacaoFontes(Req, ofLiquidation)))
        TAutomaticAnnulment::SourceCodes(source, *first);
    TConLiquidacaoAnulacaoFonteDAO(AConnection)
        .AppendEditRecord(source, TTipoAcaoGravar::tpPost, snapshot);

    if (auto invoices = TConNotaFiscalDAO(AConnection).getNotaFiscal(Req, ofLiquidation)) {
        TAmountSum resta;
        resta.Add(AModel.Fpag_valor_anulado);
        TConNotaFiscalAnulDAO notas(AConnection);
        for (const auto& invoice : invoices->Items) {
            if (!invoice || resta.Value() <= 0)
                break;
            TConNotaFiscalAnul nota;
            TAutomaticAnnulment::UnderAnnulment(nota, annulment);
            nota.Fnot_numero = invoice->Fnot_numero;
            nota.Fnot_serie = invoice->Fnot_serie;
            nota.Fid_notafiscal = invoice->Fid;
            nota.Fnota_valor_anul = std::min(invoice->Fnot_valor_liquido, resta.Value());
            resta.Add(-nota.Fnota_valor_anul);
            notas.AppendEditRecord(nota, TTipoAcaoGravar::tpPost);
        }
    }
    return annulment.Fid;
}

// The automatic liquidation annulment the annulment AStored wrote (the one tied to it, or for
// an annulment saved before the tie the latest "P" of its payment's liquidation of the same
// value and date), with its funding sources and invoice annulments.
void DeleteAutomaticAnnulment(IConnection& AConnection, const TConPagamentoAnul& AStored) {
    int id = AStored.Fid_liquidacaoanul;
    if (id < 1 && !AStored.Fdata_anulacao.empty())
        if (const auto row =
                FirstRow(AConnection,
                         "SELECT FIRST 1 A.ID FROM CON_LIQUIDACAO_ANULACAO A"
                         " JOIN CON_PAGAMENTO P ON (P.ID_LIQUIDACAO = A.ID_LIQUIDACAO)"
                         " WHERE P.ID = :PAG AND P.PAG_NUMERO < 0 AND A.ANULACAO_AUTOMATICA = 'P'"
                         " AND A.LANU_VALOR = :VALOR AND A.LANU_DATA = :DATA ORDER BY A.ID DESC",
                         {{"PAG", AStored.Fid_pagamento},
                          {"VALOR", TFieldValue(AStored.Fpag_valor_anulado)},
                          {"DATA", TLiquidationDates::Date(AStored.Fdata_anulacao)}}))
            id = IntOf(row->DataSet().ValueByName("ID"));
    // One no longer stored leaves nothing to remove; one whose month was protocolled stays,
    // and so does everything else.
    if (id < 1 || !FirstRow(AConnection,
                            "SELECT COALESCE(PROTOCOLO, '') AS PROTOCOLO"
                            " FROM CON_LIQUIDACAO_ANULACAO WHERE ID = :ID",
                            {{"ID", id}}))
        return;
    if (!TConLiquidacaoAnulacaoDAO(AConnection).DeleteRecordById(id))
        throw std::runtime_error(
            "A anulação automática da liquidação não pode ser excluída, pois a competência já foi "
            "protocolada.");
    TConLiquidacaoAnulacaoFonteDAO(AConnection).DeleteRecordById(id);
    TConNotaFiscalAnulDAO(AConnection).DeleteRecordById(id);
}

// The annulment as its save carries it: a change with the stored annulment it read under the
// payment's lock, which its rules and its rows both use.
struct TAnnulmentSave : TConPagamentoAnulDetalhe {
    std::shared_ptr<TConPagamentoAnul> Stored;

    static std::shared_ptr<TAnnulmentSave> FromJson(const TJson& AJson) {
        return TLiquidationFrame::DetailOf<TAnnulmentSave>(
            *TConPagamentoAnulDetalhe::FromJson(AJson));
    }
};

// Every rule the annulment breaks, into AErrors (status false when there is one). A change
// reads the stored annulment first and gives back what it took from the same payment.
void Validate(TAnnulmentSave& m, TReturnError& AErrors, TDocumentFlow::TRun& run) {
    IConnection& c = run.Connection;
    double given = 0;
    if (run.Action == TTipoAcaoGravar::tpPut) {
        m.Stored = StoredById(c, m.Fid, run.Dados);
        if (!m.Stored)
            throw std::runtime_error(kNotFound);
        if (m.Stored->Fid_pagamento == m.Fid_pagamento)
            given = m.Stored->Fpag_valor_anulado;
    }
    TDocumentFlow::CheckRules(AErrors, "", [&](const auto& add) {
        const TKvDadosCompetencia& dados = run.Dados;
        const std::string data = TAscii::Trim(m.Fdata_anulacao);
        const auto [mes, ano] = TPaymentRules::MonthYearOf(data, true);
        const double fontes =
            TLiquidationRules::SumOf(m.FpagamentoFonteAnul, &TConPagamentoAnulFonte::Fanulado);
        if (Cut(m.Fpag_valor_anulado) != Cut(fontes))
            add(m.FpagamentoFonteAnul.empty() ? "pagamentoFonteAnul.pag_valor_anulado" : "",
                "O valor da anulação do pagamento deve ser igual ao valor das Fontes "
                "vinculadas.");
        // A blank number arrives as null, absent or 0.
        if (m.Femp_n_empenho < 1)
            add("empNEmpenho", "O campo Empenho está em branco.");
        if (TAscii::Trim(m.Fpanu_motivo).empty())
            add("panuMotivo", "O campo Histórico está em branco.");
        if (m.Fpag_valor_anulado <= 0)
            add("pagValorAnulado", "O campo Valor do Pagamento está em branco.");
        TDocumentFlow::ClosedMonth(c, dados.entidade, data, TPostedDocuments::PaymentAnnulment,
                                   {m.Fid}, AErrors, "dataAnulacao");
        if (data.empty())
            add("dataAnulacao", "O campo Data está em branco.");
        if (ano != dados.exercicio)
            add("dataAnulacao",
                "Você está tentando lançar uma Anulação de Pagamento com a data fora do exercício "
                "selecionado. Não é permitido o lançamento de uma Anulação de Pagamento fora do "
                "exercício selecionado no momento");
        if (m.FpagamentoFonteAnul.empty())
            add("pagamentoFonteAnul.fonte", "O campo Fonte do Pagamento está em branco.");
        else if (const auto& first = m.FpagamentoFonteAnul.front();
                 first && TAscii::Trim(first->Ftipo) == "F" && first->Fdesdobramento < 0)
            add("", "O campo Desdobramento da Fonte está em branco.");
        const std::string mesTexto =
            std::string(
                "Você está tentando lançar uma Anulação de Pagamento com a data no mês "
                "de ") +
            MonthName(mes) + ". Não é permitido o lançamento fora do mês selecionado no momento";
        if (mes != dados.competencia)
            add("dataAnulacao", mesTexto);
        if (mes != m.Fmes_anulacao)
            add("dataAnulacao", mesTexto);
        int account = 0, extraPayment = 0;
        if (WithholdingStillPaid(c, m.Fid_pagamento, dados, account, extraPayment))
            add("tceCodigo", TPaymentAnnulment::LinkedConsignment(N(account), extraPayment));
        // No more than the payment still has to annul; only a payment of the request's entity
        // and exercise has anything.
        double saldo = 0;
        if (PaymentOf(c, m.Fid_pagamento, dados))
            saldo = TConPagamentoAnulDAO(c).saldoDisponivel(m.Fid_pagamento);
        saldo += given;
        if (Cut(saldo) - Cut(m.Fpag_valor_anulado) < 0)
            add("empNEmpenho", "Este pagamento não possui saldo disponivel para anulação.");
    });
}

// A source row that took money out of a bank account: a paying source ("F"), or any row of a
// withholding payment, which took out of the withholding's account what its receipt put in.
template <class TSource>
bool Pays(const TSource& s, const TAnnulmentSave& m) {
    return TAscii::Trim(s.Ftipo) == "F" || Withholding(m);
}

// The money the annulment gives back to the accounts its paying source rows (Pays) name, as
// bank credits tied to its journal entry (the source rows' delete removes them with them).
void WriteBankRows(const TAnnulmentSave& m, TDocumentFlow::TRun& run) {
    const std::string data = TAscii::Trim(m.Fdata_anulacao);
    const TPaymentAnnulment::TBankTie tie{
        .ExeAno = m.Fexe_ano,
        .EntCodigo = m.Fent_codigo,
        .Usuario = m.Fusuario,
        .Lvr = m.Flvr_razao_fin_anu,
        .IdLvrdiario = m.Fid_lvrdiario,
        .Data = data,
        .Dia = StrToDateOnly(data).Decode().Day,
        .Mes = m.Fmes_anulacao,
        .Historico = "Anul. Pag. Empenho nº " + N(m.Femp_n_empenho) +
                     (Withholding(m) ? std::string(" - retenção") : " - parc. nº " + N(m.Fpag_numero)) +
                     " - Anul. nº " + N(m.Fpanu_numero)};
    for (const auto& fonte : m.FpagamentoFonteAnul)
        if (fonte && Pays(*fonte, m))
            TPaymentAnnulment::CreditBack(*fonte, fonte->Fanulado, tie, run.Snapshot,
                                          run.Connection);
}

// After its payment, the rows a payment of it holds, in the payment's order: its liquidation,
// then the accounts it credits back in code order. The annulment writes bank rows on those
// accounts: taken in another order, an annulment and a payment of the same liquidation would
// each wait for the other. Before the liquidation, its commitment: the automatic annulment of a
// withholding payment's liquidation moves the liquidation's and the commitment's balances, and
// every save of the liquidation (its change, its annulments, its delete) takes the commitment
// first.
void HoldAsThePayment(const TAnnulmentSave& m, TDocumentFlow::TRun& run) {
    auto payment = run.Connection.GetDataSet(
        "SELECT EMP_N_EMPENHO, LIQ_NUMERO, EXE_ANO, ENT_CODIGO FROM CON_PAGAMENTO WHERE ID = :ID",
        false);
    payment->addParameter("ID", TFieldValue(m.Fid_pagamento)).open();
    TClientDataSet& rows = payment->DataSet();
    if (!rows.IsEmpty()) {
        rows.First();
        TBalanceLock::Hold(run.Connection, TBalanceOwners::Commitment,
                           {rows.ValueByName("EMP_N_EMPENHO"), rows.ValueByName("EXE_ANO"),
                            rows.ValueByName("ENT_CODIGO")});
        TBalanceLock::Hold(run.Connection, TBalanceOwners::Liquidation,
                           {rows.ValueByName("EMP_N_EMPENHO"), rows.ValueByName("LIQ_NUMERO"),
                            rows.ValueByName("EXE_ANO"), rows.ValueByName("ENT_CODIGO")});
    }
    std::vector<int> accounts;
    for (const auto& fonte : m.FpagamentoFonteAnul)
        if (fonte && Pays(*fonte, m) && fonte->Fcoc_codigo != kNullInt)
            accounts.push_back(fonte->Fcoc_codigo);
    TBalanceLock::HoldEach(run.Connection, TBalanceOwners::BankAccount, std::move(accounts));
}

// The annulment of the payment it names, with its numbers; a change keeps the stored number
// and journal links. Its source rows are written again (the stored ones and their bank rows
// go first). A withholding payment's annulment annuls its part of the liquidation too: once,
// when it is inserted; a change writes again the one it wrote.
void Write(TAnnulmentSave& m, TDocumentFlow::TRun& run) {
    IConnection& c = run.Connection;
    const auto& stored = m.Stored;
    if (const auto payment = PaymentOf(c, m.Fid_pagamento, run.Dados)) {
        m.Fpag_numero = payment->Fpag_numero;
        m.Femp_n_empenho = payment->Femp_n_empenho;
        m.Fliq_numero = payment->Fliq_numero;
    }
    m.Fpanu_numero = stored ? stored->Fpanu_numero : 0;
    if (stored && m.Fid_lvrdiario < 1)
        m.Fid_lvrdiario = stored->Fid_lvrdiario;
    if (stored && m.Flvr_razao_fin_anu < 1)
        m.Flvr_razao_fin_anu = stored->Flvr_razao_fin_anu;
    m.Fusuario = run.Dados.idusuario;
    TConPagamentoAnulDAO(c).AppendEditRecord(m, run.Action, run.Snapshot);
    TConPagamentoAnulFonteDAO fontes(c);
    fontes.DeleteRecordByIdPagAnul(m.Fid);
    for (const auto& fonte : m.FpagamentoFonteAnul) {
        if (!fonte)
            continue;
        TLiquidationFrame::CopyKeys(*fonte, m);
        fonte->Fpag_numero = m.Fpag_numero;
        fonte->Fid_pagamentoanu = m.Fid;
        fonte->Fpanu_numero = m.Fpanu_numero;
        fonte->Fid = 0;
        fontes.AppendEditRecord(*fonte, TTipoAcaoGravar::tpPost);
    }
    WriteBankRows(m, run);
    const int automatic = stored ? stored->Fid_liquidacaoanul : kNullInt;
    if (Withholding(m) && (run.Action == TTipoAcaoGravar::tpPost || automatic > 0)) {
        if (automatic > 0)
            DeleteAutomaticAnnulment(c, *stored);
        m.Fid_liquidacaoanul = WriteAutomaticAnnulment(m, c, run.Req);
        c.ExecuteSql("UPDATE CON_PAGAMENTO_ANUL SET ID_LIQUIDACAOANUL = ? WHERE ID = ?",
                     {TFieldValue(m.Fid_liquidacaoanul), TFieldValue(m.Fid)});
    }
}

// The posting (code 16), and for a withholding payment the codes 14, 9 and 29 of its
// liquidation's annulments.
std::string Post(TAnnulmentSave& m, TDocumentFlow::TRun& run) {
    std::string request = TDocumentFlow::PostBook(
        kTabelaAnulacaoPagamento,
        {.Data = m.Fdata_anulacao,
         .Documento = {.Chaves = {{TBookColumn::PanuNumero, m.Fpanu_numero}}},
         .Valor = m.Fpag_valor_anulado,
         .Entidade = m.Fent_codigo,
         .Lancamento = m.Fnclvr_lcto_anu},
        run.Snapshot, run.Connection, run.Dados);
    if (Withholding(m)) {
        const TBookDocument liquidation{.Chaves = {{TBookColumn::EmpNEmpenho, m.Femp_n_empenho},
                                                   {TBookColumn::LiqNumero, m.Fliq_numero}}};
        TBookDocument ofYear = liquidation;
        ofYear.Chaves.push_back({TBookColumn::EmpAno, m.Fexe_ano});
        for (const auto& [tabela, documento] :
             {std::pair{kTabelaAnulacaoLiquidacao, liquidation},
              std::pair{kTabelaAnulacaoReceita, ofYear}, std::pair{kTabelaAnulacaoExtra, ofYear}})
            TPaymentAnnulment::Queue(run.Connection, run.Dados, run.Snapshot, m.Fmes_anulacao,
                                     m.Fdata_anulacao, tabela, documento, m.Fent_codigo);
    }
    return request;
}

// An annulment is filed under the request's entity and exercise, whatever the body says; an
// id below 1 (none, null or 0) inserts, any other updates the annulment of that id. What the
// payment has left to annul is checked and given back under its lock, in the save's
// transaction. Once stored, the posting and the e-Sfinge send that fail are logged, not
// answered (a retry would save the annulment twice).
const TDocumentFlow::TSave<TAnnulmentSave> kSave{
    .Tag = kTag,
    .SaveFailure = kSaveFailure,
    .File = TLiquidationFrame::FileUnderRequest<TAnnulmentSave>,
    .Action = [](const TAnnulmentSave& m) { return TResourceHandler::ActionFor(m.Fid); },
    .Owner = &TBalanceOwners::Payment,
    .Key = [](const TAnnulmentSave& m) -> std::vector<TFieldValue> {
        return {TFieldValue(m.Fid_pagamento)};
    },
    .Hold = HoldAsThePayment,
    .Validate = Validate,
    .Write = Write,
    .LogUnreadBook = true,
    // The export reads the annulment by its id and year.
    .After =
        [](TAnnulmentSave& m, TDocumentFlow::TRun& run) {
            try {
                TPaymentAnnulmentLaterCalls::EnviaAnulacaoEsfinge(
                    run.Req, {{"id", N(m.Fid)}, {"empano", N(m.Fexe_ano)}});
            } catch (const std::exception& e) {
                TLibFunctions::PrintLogs(Tlogs{"[" + kTag + ".doInsertUpdate]", e.what()}, true);
            }
        },
    .PostApart = Post,
};

// Its bank rows and source rows, and the automatic annulment of a withholding payment's
// liquidation it wrote, go with it.
const TDocumentFlow::TDelete kDelete{
    .IdName = "anulação do pagamento",
    .NotFound = kNotFound,
    .Deleted = "Anulação do Pagamento excluído.",
    .Check = [](THorseRequest& Req, IConnection& c,
                int id) { return TConPagamentoAnulDAO(c).ValidaExclusao(Req, id); },
    .Own = [](THorseRequest& Req, IConnection& c,
              int id) { return StoredById(c, id, ContextOf(Req)) != nullptr; },
    // Its delete counts the payment again against the liquidation: held as the liquidation's
    // payments hold it, so a payment saved meanwhile is seen by the checks; its commitment
    // before it, as the save holds them (the automatic annulment it removes moves both).
    .Owner = &TBalanceOwners::Commitment,
    .Key =
        [](THorseRequest&, IConnection& c, int id) {
            return TBalanceLock::KeyOfId(c, TBalanceOwners::Commitment, id, "CON_PAGAMENTO_ANUL");
        },
    .Hold =
        [](THorseRequest&, IConnection& c, int id) {
            TBalanceLock::Hold(
                c, TBalanceOwners::Liquidation,
                TBalanceLock::KeyOfId(c, TBalanceOwners::Liquidation, id, "CON_PAGAMENTO_ANUL"));
        },
    .Rows =
        [](THorseRequest& Req, IConnection& c, int id) {
            const auto stored = StoredById(c, id, ContextOf(Req));
            TConPagamentoAnulFonteDAO(c).DeleteRecordByIdPagAnul(id);
            if (stored && Withholding(*stored))
                DeleteAutomaticAnnulment(c, *stored);
            return TConPagamentoAnulDAO(c).DeleteRecordById(id);
        },
};

// The annulment with its source rows, the organ and unit of its commitment and, for a
// withholding payment, its liquidation's withholdings.
void Fill(TConPagamentoAnulDetalhe& detail, IConnection& c, THorseRequest& Req) {
    if (auto fontes = TConPagamentoAnulFonteDAO(c).List(Req, {{"idPagamentoanu", N(detail.Fid)}}))
        detail.FpagamentoFonteAnul = std::move(fontes->Items);
    // The organ and unit of the commitment's appropriation.
    if (const auto organ =
            FirstRow(c,
                     "SELECT FIRST 1 TD.DES_ORGAO || '.' || TD.DES_UNIDADE AS ORGAO_UNIDADE,"
                     " OG.ORG_DESCRICAO FROM CON_EMPENHO E"
                     " JOIN TBO_DESPESA TD ON (TD.ID = E.ID_DESPESA)"
                     " LEFT JOIN TBO_ORGAO OG ON (OG.ID = TD.ID_ORGAO)"
                     " WHERE E.EMP_N_EMPENHO = :EMP AND E.ENT_CODIGO = :ENT AND E.EXE_ANO = :EXE",
                     {{"EMP", detail.Femp_n_empenho},
                      {"ENT", detail.Fent_codigo},
                      {"EXE", detail.Fexe_ano}})) {
        TClientDataSet& row = organ->DataSet();
        const TFieldValue unidade = row.ValueByName("ORGAO_UNIDADE");
        const TFieldValue descricao = row.ValueByName("ORG_DESCRICAO");
        detail.Forg_unidade = unidade.IsNull() ? std::string() : unidade.AsString();
        detail.Forg_descricao = descricao.IsNull() ? std::string() : descricao.AsString();
    }
    if (Withholding(detail)) {
        // The withholdings are read by a later area's readers, bound at start-up, by the
        // liquidation's keys alone.
        const TQueryDict keys = {{"empNEmpenho", N(detail.Femp_n_empenho)},
                                 {"liqNumero", N(detail.Fliq_numero)},
                                 {"empAno", N(detail.Fexe_ano)},
                                 {"entCodigo", N(detail.Fent_codigo)},
                                 {"exeAno", N(detail.Fexe_ano)}};
        detail.FretencaoExtraOrcamentaria =
            TPaymentAnnulmentLaterCalls::RetencoesExtraOrcamentarias(Req, keys, c);
        detail.FretencaoOrcamentaria =
            TPaymentAnnulmentLaterCalls::RetencoesOrcamentarias(Req, keys, c);
    }
}

// The annulments the request's query lists.
std::shared_ptr<TConPagamentoAnulArrayList> Read(IConnection& c, THorseRequest& Req) {
    return TConPagamentoAnulDAO(c).getConPagamentoAnul(Req);
}

void ListDetalhe(THorseRequest& Req, THorseResponse& Res) {
    TDocumentFlow::AnswerDetail<TConPagamentoAnulDetalhe>(Req, Res, kNaoLocalizado, Read, Fill);
}

}  // namespace ConPagamentoAnulControllerDetail

void TConPagamentoAnulController::Registry() {
    using namespace ConPagamentoAnulControllerDetail;
    const auto save = [](THorseRequest& Req, THorseResponse& Res) {
        TDocumentFlow::Save(kSave, Req, Res);
    };
    TDocumentFlow::TRoutes(TDocumentFlow::kPrefix + "pagamento/anulacao/", kTag)
        .Add(TRouteMethod::Get, "", "doList", "Falha ao requisitar a anulação do pagamento",
             [](THorseRequest& Req, THorseResponse& Res) {
                 TDocumentFlow::AnswerList(Req, Res, Read);
             })
        .Add(TRouteMethod::Get, "detalhe/", "doListDetalhe",
             "Falha ao requisitar a anulação do pagamento detalhada", ListDetalhe)
        .Add(TRouteMethod::Get, "fonte/", "doListFonte",
             "Falha ao requisitar a fonte da anulação do pagamento",
             [](THorseRequest& Req, THorseResponse& Res) {
                 TDocumentFlow::AnswerList(Req, Res, [](IConnection& c, THorseRequest& R) {
                     return TConPagamentoAnulFonteDAO(c).List(R);
                 });
             })
        .Add(TRouteMethod::Post, "", "doInsertUpdate", kSaveFailure, save)
        .Add(TRouteMethod::Put, "", "doInsertUpdate", kSaveFailure, save)
        .Add(TRouteMethod::Delete, ":id", "doDeleteRecord", "Falha ao excluir o pagamento.",
             [](THorseRequest& Req, THorseResponse& Res) {
                 TDocumentFlow::Delete(kDelete, Req, Res);
             });
}
