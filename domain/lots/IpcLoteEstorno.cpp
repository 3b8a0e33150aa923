/*
 * Reverses imported lots in one transaction: doSaveEstornarLote opens it, hands the lots one by
 * one to EstornaLote, then commits, or rolls back on an exception. EstornaLote picks the route:
 * tax lots are deleted, payroll lots are annulled or deleted according to DEC_10540. The annulment
 * route walks from lot to commitment to liquidation to payment but writes from the bottom up, so a
 * level is annulled only after what hangs from it. At each level the annulment header is saved
 * before its source rows, which copy its key and number. Connection, regeneration queue and
 * request snapshot are shared throughout.
 */
#include "domain/lots/IpcLoteEstorno.hpp"

#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

#include "domain/accounting/BookQueueDAO.hpp"
#include "domain/commitments/ConEmpenho.hpp"
#include "domain/commitments/ConEmpenhoAnulacaoDAO.hpp"
#include "domain/commitments/ConEmpenhoDAO.hpp"
#include "domain/commitments/ConEmpenhoFonteDAO.hpp"
#include "domain/liquidation/ConLiquidacao.hpp"
#include "domain/liquidation/ConLiquidacaoAnulacaoDAO.hpp"
#include "domain/liquidation/ConLiquidacaoAnulacaoFonteDAO.hpp"
#include "domain/liquidation/ConLiquidacaoDAO.hpp"
#include "domain/liquidation/ConLiquidacaoFonteDAO.hpp"
#include "domain/lots/IpcLoteDAO.hpp"
#include "domain/payments/ConPagamentoAnulDAO.hpp"
#include "domain/payments/ConPagamentoAnulFonteDAO.hpp"
#include "domain/payments/ConPagamentoDAO.hpp"
#include "domain/payments/ConPagamentoFonteDAO.hpp"
#include "framework/Ascii.hpp"
#include "framework/DateTime.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RequestContent.hpp"

namespace IpcLoteEstornoDetail {

// Table codes handed to the queue for the annulments written here, one queue call per annulment.
// The rows of the lot's own commitment are queued separately, from LotQueueRows.
constexpr int kTabelaAnulacaoPagamento = 18;
constexpr int kTabelaAnulacaoLiquidacao = 14;
// Goes to the queue as the user name for annulment rows, beside the numeric id of the real user;
// EstornaLote's own rows carry the request's user name instead.
const std::string kUsuarioLote = "Lote";

// The DAO filters and the cheque number take text, so integer keys pass through here.
std::string N(int AValue) {
    return std::to_string(AValue);
}

// The reversal date: "dd/mm/yyyy" (or ISO-8601, as a bound body may carry it).
TDateTime DataAnulacao(const std::string& AText) {
    // Trimmed once, so both parsers and the error message see the same text.
    const std::string text = TAscii::Trim(AText);
    // The day-first form is tried before ISO-8601, and DateOnly drops any time of day:
    // "05/03/2024" and "2024-03-05" both give 5 March 2024.
    if (const auto date = TryStrToDate(text))
        return date->DateOnly();
    if (const auto date = TryISO8601ToDate(text))
        return date->DateOnly();
    // Empty or unreadable text ends here. Within a reversal the exception reaches
    // doSaveEstornarLote, which rolls back and returns this message as its "erro" entry.
    throw std::invalid_argument("Data inválida '" + text + "'");
}

// Inverse of DataAnulacao for the day-first form, so a date written here can be parsed again by
// MonthOf and DayOf.
std::string PtBr(TDateTime ADate) {
    return FormatDateTime("dd/mm/yyyy", ADate);
}

// Parses the text afresh on each call and raises on an invalid date, as DataAnulacao does;
// "05/03/2024" gives 3.
int MonthOf(const std::string& ADate) {
    return DataAnulacao(ADate).Decode().Month;
}

int DayOf(const std::string& ADate) {
    return DataAnulacao(ADate).Decode().Day;
}

// Turns a DAO's list, which may be nullptr when no row matches, into something a loop can always
// walk. It returns a copy of the items: callers pass a temporary list, and a reference into it
// would dangle once the statement ended.
template <typename TList>
auto ItemsOf(const std::shared_ptr<TList>& AList) {
    // decltype of the unparenthesised member names the container type itself, not a reference, so
    // the null case yields an empty container without touching AList.
    return AList ? AList->Items : decltype(AList->Items){};
}

// The commitment rows of one payroll lot that the reversal queues for regeneration, in order.
struct TQueueRow {
    int Tabela;
    TBookDocument Documento;
};

// For commitment 101 this gives 16 and 14 keyed by commitment 101 and liquidation 1, then 12, 9
// and 29 keyed by the commitment alone. The caller queues them in this order.
std::vector<TQueueRow> LotQueueRows(int ANumero) {
    const TBookKey commitment{TBookColumn::EmpNEmpenho, ANumero};
    const TBookKey firstLiquidation{TBookColumn::LiqNumero, 1};
    return {
        {16, {.Chaves = {commitment, firstLiquidation}, .PagamentosRetencao = true}},
        {14, {.Chaves = {commitment, firstLiquidation}}},
        {12, {.Chaves = {commitment}}},
        {9, {.Chaves = {commitment}}},
        {29, {.Chaves = {commitment}}},
    };
}

}  // namespace IpcLoteEstornoDetail

void TIpcLoteEstorno::estornaPagamentosLiquidacao(const TConLiquidacao& ALiquidacao,
                                                  IConnection& AConnection,
                                                  TConNclistaGeracaoDAO& AQueue,
                                                  const std::string& AMotivo,
                                                  const std::string& ADataAnulacao, int AUsuario,
                                                  TRequestContent& Req) {
    using namespace IpcLoteEstornoDetail;
    // Filters by the liquidation's ID, not its number, which is only 1, 2 and so on within a
    // commitment. No payment means an empty loop, and the liquidation can then be annulled
    // directly.
    const auto payments = ItemsOf(
        TConPagamentoDAO(AConnection).getConPagamento(Req, {{"idLiquidacao", N(ALiquidacao.Fid)}}));
    // The date of modification, taken once so that all rows of this call agree; it is separate
    // from the reversal date, which the caller supplies.
    const std::string today = PtBr(TDateTime::Now());
    for (const auto& payment : payments) {
        if (!payment)
            continue;
        const TConPagamento& p = *payment;
        TConPagamentoAnul annulment;
        annulment.Fid = 0;
        annulment.Fpanu_numero = 0;
        annulment.Fid_pagamento = p.Fid;
        annulment.Femp_n_empenho = p.Femp_n_empenho;
        annulment.Fpag_numero = p.Fpag_numero;
        annulment.Fent_codigo = p.Fent_codigo;
        // The exercise stays that of the payment, while the month below comes from the reversal
        // date. Both go on to the queue call.
        annulment.Fexe_ano = p.Fexe_ano;
        annulment.Fliq_numero = p.Fliq_numero;
        // The payment is annulled for its full value, and each source row below likewise: 500.00
        // paid from sources of 300.00 and 200.00 gives an annulment of 500.00 with rows of 300.00
        // and 200.00.
        annulment.Fpag_valor_anulado = p.Fpag_valor;
        annulment.Fdata_anulacao = ADataAnulacao;
        annulment.Fmes_anulacao = MonthOf(ADataAnulacao);
        annulment.Fpanu_motivo = AMotivo;
        annulment.Fusuario = AUsuario;
        annulment.Fdatamod = today;
        // Must come before the source rows and the queue call: Fid and Fpanu_numero are 0 until
        // this insert, and both are read from the record afterwards.
        TConPagamentoAnulDAO(AConnection).AppendEditRecord(annulment, TTipoAcaoGravar::tpPost, Req);

        const auto sources = ItemsOf(TConPagamentoFonteDAO(AConnection)
                                         .getConpagamentoFonte(Req, {{"idPagamento", N(p.Fid)}}));
        for (const auto& source : sources) {
            if (!source)
                continue;
            const TConPagamentoFonte& f = *source;
            TConPagamentoAnulFonte row;
            row.Fid = 0;
            // Links the row to the annulment header just saved; the payment number comes from the
            // payment, the remaining keys from the source row being copied.
            row.Fpanu_numero = annulment.Fpanu_numero;
            row.Fid_pagamentoanu = annulment.Fid;
            row.Fpag_numero = p.Fpag_numero;
            row.Femp_n_empenho = f.Femp_n_empenho;
            row.Fexe_ano = f.Fexe_ano;
            row.Fent_codigo = f.Fent_codigo;
            row.Fliq_numero = f.Fliq_numero;
            row.Fseq = f.Fseq;
            row.Ftipo = f.Ftipo;
            row.Fcoc_codigo = f.Fcoc_codigo;
            row.Fiduso = f.Fiduso;
            row.Ffonte = f.Ffonte;
            row.Fdesdobramento = f.Fdesdobramento;
            row.Fcod_reduzido = f.Fcod_reduzido;
            row.Ftce_codigo = f.Ftce_codigo;
            row.Fdrgrp_codigo = f.Fdrgrp_codigo;
            row.Fdresp_codigo = f.Fdresp_codigo;
            row.Fdestrec_codigo = f.Fdestrec_codigo;
            row.Fdoc_codigo = f.Fdoc_codigo;
            row.Fccl_numero_doc = f.Fccl_numero_doc;
            row.Fanulado = f.Fvalor;
            // The cheque number is an integer on the payment's source but text here, so the null
            // marker has to become an empty string instead of being printed as a number.
            row.Fccl_numero_cheque = f.Fccl_numero_cheque == kNullInt ? "" : N(f.Fccl_numero_cheque);
            TConPagamentoAnulFonteDAO(AConnection).AppendEditRecord(row, TTipoAcaoGravar::tpPost);
        }
        // Queued once per payment annulment, selected by commitment and annulment number, so two
        // payments of one commitment give two distinct queue entries.
        AQueue.getInserir_livros_tela(
            annulment.Fexe_ano, annulment.Fent_codigo, AUsuario, kUsuarioLote, Req,
            annulment.Fmes_anulacao, ADataAnulacao, kTabelaAnulacaoPagamento,
            {.Chaves = {{TBookColumn::EmpNEmpenho, annulment.Femp_n_empenho},
                        {TBookColumn::PanuNumero, annulment.Fpanu_numero}}},
            annulment.Fent_codigo, "");
    }
}

void TIpcLoteEstorno::estornaLiquidacoesEmpenho(const TConEmpenho& AEmpenho,
                                                IConnection& AConnection,
                                                TConNclistaGeracaoDAO& AQueue,
                                                const std::string& AMotivo,
                                                const std::string& ADataAnulacao, int AUsuario,
                                                TRequestContent& Req) {
    using namespace IpcLoteEstornoDetail;
    const auto liquidations = ItemsOf(
        TConLiquidacaoDAO(AConnection).getConLiquidacao(Req, {{"idEmpenho", N(AEmpenho.Fid)}}));
    for (const auto& liquidation : liquidations) {
        if (!liquidation)
            continue;
        const TConLiquidacao& l = *liquidation;
        // Payments go first, while the liquidation still stands; a liquidation without payments
        // passes straight through.
        estornaPagamentosLiquidacao(l, AConnection, AQueue, AMotivo, ADataAnulacao, AUsuario, Req);

        TConLiquidacaoAnulacao annulment;
        annulment.Fid = 0;
        annulment.Flanu_codigo = 0;
        annulment.Fid_empenho = l.Fid_empenho;
        annulment.Fid_liquidacao = l.Fid;
        annulment.Femp_n_empenho = l.Femp_n_empenho;
        annulment.Fliq_numero = l.Fliq_numero;
        annulment.Fent_codigo = l.Fent_codigo;
        annulment.Fexe_ano = l.Fexe_ano;
        // Whole value again, matched by the source rows below, which copy their full Fvalor.
        annulment.Flanu_valor = l.Fliq_valor;
        annulment.Flanu_data = ADataAnulacao;
        annulment.Flanu_dia = DayOf(ADataAnulacao);
        annulment.Flanu_mes = MonthOf(ADataAnulacao);
        annulment.Fliq_motivo = AMotivo;
        annulment.Fanulacao_automatica = "N";
        annulment.Fusuario = AUsuario;
        // Saved before its sources because they take Fid and Flanu_codigo from this record, both
        // still 0 up to here.
        TConLiquidacaoAnulacaoDAO(AConnection).AppendEditRecord(annulment, TTipoAcaoGravar::tpPost,
                                                                Req);

        const auto sources =
            ItemsOf(TConLiquidacaoFonteDAO(AConnection)
                        .getConLiquidacaoFontes(Req, {{"idLiquidacao", N(l.Fid)}}));
        for (const auto& source : sources) {
            if (!source)
                continue;
            const TConLiquidacaoFonte& f = *source;
            TConLiquidacaoAnulacaoFonte row;
            row.Fid = 0;
            row.Fid_liquidacaoanul = annulment.Fid;
            row.Flanu_codigo = annulment.Flanu_codigo;
            row.Fliq_numero = f.Fliq_numero;
            row.Femp_n_empenho = f.Femp_n_empenho;
            row.Fent_codigo = f.Fent_codigo;
            row.Fexe_ano = f.Fexe_ano;
            row.Fiduso = f.Fiduso;
            row.Ffonte = f.Ffonte;
            row.Fdesdobramento = f.Fdesdobramento;
            row.Fdrgrp_codigo = f.Fdrgrp_codigo;
            row.Fdresp_codigo = f.Fdresp_codigo;
            row.Fdestrec_codigo = f.Fdestrec_codigo;
            row.Fvalor_anulacao = f.Fvalor;
            TConLiquidacaoAnulacaoFonteDAO(AConnection)
                .AppendEditRecord(row, TTipoAcaoGravar::tpPost, Req);
        }
        // The lot's liquidation annulments are not automatic ones ('N'), so the row selects them.
        AQueue.getInserir_livros_tela(
            annulment.Fexe_ano, annulment.Fent_codigo, AUsuario, kUsuarioLote, Req,
            annulment.Flanu_mes, ADataAnulacao, kTabelaAnulacaoLiquidacao,
            {.Chaves = {{TBookColumn::EmpNEmpenho, annulment.Femp_n_empenho}},
             .Anulacoes = TBookAnnulment::Manuais},
            annulment.Fent_codigo, "");
    }
}

namespace IpcLoteEstornoDetail {

// The annulment of a whole commitment with its source rows, after its liquidations'.
void AnulaEmpenho(const TConEmpenho& AEmpenho, const TIpcLoteDetalheClass& ABody,
                  const std::string& ADataAnulacao, const TKvDadosCompetencia& ADados,
                  IConnection& AConnection, TRequestContent& Req) {
    TConEmpenhoAnulacao annulment;
    annulment.Fid = 0;
    annulment.Fanu_codigo = 0;
    annulment.Fanu_tipo = 0;
    annulment.Fid_empenho = AEmpenho.Fid;
    annulment.Fid_contrato = AEmpenho.Fid_contrato;
    annulment.Femp_n_empenho = AEmpenho.Femp_n_empenho;
    annulment.Fent_codigo = AEmpenho.Fent_codigo;
    annulment.Fexe_ano = AEmpenho.Fexe_ano;
    // The full commitment value is annulled, with one row per funding source carrying that
    // source's full value.
    annulment.Fanu_valor = AEmpenho.Femp_valor;
    annulment.Fanu_data = ADataAnulacao;
    annulment.Fanu_dia = DayOf(ADataAnulacao);
    annulment.Fmes_mes = MonthOf(ADataAnulacao);
    annulment.Fanu_historico = ABody.FanuHistorico;
    // Amounts at liquidation and payment level stay 0 here; those levels have annulment rows of
    // their own, written before this one.
    annulment.Fvalor_liq_anul = 0;
    annulment.Fvalor_liq_apag = 0;
    annulment.Fvalor_pag_anul = 0;
    annulment.Fanu_usuario = ADados.user;
    annulment.Fusuario = ADados.idusuario;
    annulment.Fdatamod = PtBr(TDateTime::Now());
    // The reason code and the process number and year are recorded only at commitment level;
    // liquidation and payment annulments receive just the FanuHistorico text as their reason.
    annulment.Fanul_codigomotivo = ABody.FidMotivo;
    annulment.Fanul_numprocessotce = ABody.FprotocoloTCE;
    annulment.Fanul_anoprocessotce = ABody.FanoTCE;
    TConEmpenhoAnulacaoDAO(AConnection).AppendEditRecord(annulment, TTipoAcaoGravar::tpPost, Req);

    const auto sources = ItemsOf(
        TConEmpenhoFonteDAO(AConnection).getConEmpenhoFonte(Req, {{"idEmpenho", N(AEmpenho.Fid)}}));
    for (const auto& source : sources) {
        if (!source)
            continue;
        const TConEmpenhoFonte& f = *source;
        TConEmpenhoAnulacaoFonte row;
        row.Fid = 0;
        row.Fid_empenho_anul = annulment.Fid;
        row.Fanu_codigo = annulment.Fanu_codigo;
        // Besides the annulment's key, the row keeps the ID of the commitment source it cancels.
        row.Fid_emp_fonte = f.Fid;
        row.Femp_n_empenho = f.Femp_n_empenho;
        row.Fent_codigo = f.Fent_codigo;
        row.Fexe_ano = f.Fexe_ano;
        row.Fiduso = f.Fiduso;
        row.Ffonte = f.Ffonte;
        row.Fdesdobramento = f.Fdesdobramento;
        row.Fdrgrp_codigo = f.Fdrgrp_codigo;
        row.Fdresp_codigo = f.Fdresp_codigo;
        row.Fdestrec_codigo = f.Fdestrec_codigo;
        row.Fvalor_anulacao = f.Fvalor;
        TConEmpenhoAnulacaoFonteDAO(AConnection).AppendEditRecord(row, TTipoAcaoGravar::tpPost);
    }
}

// A payroll lot undone by annulment: every commitment it generated, in number order.
void AnulaLoteFolha(const TIpcLoteDetalhe& ALote, const TIpcLoteDetalheClass& ABody,
                    const TKvDadosCompetencia& ADados, IConnection& AConnection,
                    TConNclistaGeracaoDAO& AQueue, TRequestContent& Req) {
    // Normalised to dd/mm/yyyy before anything of this lot is written, so an ISO date in the body
    // is stored in the same form as the others, and a bad one raises first.
    const std::string date = PtBr(DataAnulacao(ABody.FdataAnulacao));
    // A lot comes once per commitment in the body: the commitments annulled by an earlier entry
    // of the same lot are not read again.
    const auto commitments = ItemsOf(TConEmpenhoDAO(AConnection)
                                         .getConEmpenho(Req, {{"idLote", N(ALote.Fid)},
                                                              {"entCodigo", N(ALote.Fent_codigo)},
                                                              {"exeAno", N(ALote.Fano)},
                                                              {"semanular", "S"}}));
    std::set<int> done;  // the list gives a commitment once per funding source
    for (const auto& commitment : commitments) {
        // insert reports false for an ID already seen. A commitment with two sources arrives
        // twice; the second copy is skipped, otherwise it would be annulled twice.
        if (!commitment || !done.insert(commitment->Fid).second)
            continue;
        TIpcLoteEstorno::estornaLiquidacoesEmpenho(*commitment, AConnection, AQueue,
                                                   ABody.FanuHistorico, date, ADados.idusuario,
                                                   Req);
        // Comes after the liquidations and payments of the same commitment, completing it before
        // the next one starts.
        AnulaEmpenho(*commitment, ABody, date, ADados, AConnection, Req);
    }
}

// One lot of the body, reversed as its system and DEC_10540 say; other systems are left alone.
void EstornaLote(const TIpcLoteDetalhe& ALote, const TIpcLoteDetalheClass& ABody,
                 const TKvDadosCompetencia& ADados, IConnection& AConnection,
                 TConNclistaGeracaoDAO& AQueue, TRequestContent& Req) {
    // An entry without a stored lot is skipped silently; the null marker is tested by name so that
    // the check does not depend on its sign.
    if (ALote.Fid <= 0 || ALote.Fid == kNullInt)
        return;
    TIpcLoteDAO lots(AConnection);
    if (ALote.Fidsistema == kIpcSistemaTributos) {
        // The result is not examined: a failing step raises, which undoes the whole reversal. Tax
        // lots return here and queue nothing.
        lots.DeleteRecordByLoteTributos(ALote.Fano, ALote.Fent_codigo, ALote.Fcdlote,
                                        ALote.Ftplote);
        return;
    }
    if (ALote.Fidsistema != kIpcSistemaFolha)
        return;
    // With "S" the first entry of a lot annuls all its commitments; later entries of that lot find
    // none left and only queue their own number. Otherwise each entry deletes just the commitment
    // it names, Fcod_lancamento, and the month of the reversal date is passed as the competência.
    if (IpcLoteDec10540() == "S")
        AnulaLoteFolha(ALote, ABody, ADados, AConnection, AQueue, Req);
    else
        lots.DeleteRecordByLote(ALote.Fcod_lancamento, ALote.Fano, ALote.Fent_codigo,
                                MonthOf(ABody.FdataAnulacao), ALote.Fcdlote, ALote.Ftplote,
                                ALote.Fdtlancamento, ALote.Fchave);
    // The queue rows are keyed by commitment number, so an entry without one has nothing to
    // select.
    if (ALote.Fcod_lancamento <= 0 || ALote.Fcod_lancamento == kNullInt)
        return;
    // Exercise, month and user come from the request's context, not from the lot. A lot listed
    // with commitments 101 and 102 gets five rows for each, one set per entry.
    for (const TQueueRow& row : LotQueueRows(ALote.Fcod_lancamento))
        AQueue.getInserir_livros_tela(ADados.exercicio, ADados.entidade, ADados.idusuario,
                                      ADados.user, Req, ADados.competencia, ABody.FdataAnulacao,
                                      row.Tabela, row.Documento, ALote.Fent_codigo, "");
}

}  // namespace IpcLoteEstornoDetail

TReturnError TIpcLoteEstorno::doSaveEstornarLote(TIpcLoteDetalheClass& AModel,
                                                 IConnection& objConnection,
                                                 const TRequestContent& Req) {
    using namespace IpcLoteEstornoDetail;
    // A working copy: Req is const, while the steps below take a modifiable request and the copy
    // loses its paging and query.
    TRequestContent snapshot = Req;
    // The work reads every row of its lists, whatever paging the reversal's request asked.
    snapshot.header.erase("kv-paginate");
    // Read before the try block, so an exception raised here leaves the method instead of becoming
    // an "erro" entry.
    TKvDadosCompetencia dados = ContextOf(snapshot);
    TReturnError result = TReturnError::New();
    // Nothing to reverse: returns the fresh result without opening a transaction.
    if (AModel.FipcLoteDetalheArray.empty())
        return result;

    // The work's snapshot carries none of the client's query keys.
    snapshot.query.clear();
    try {
        // A refused start or commit is turned into an exception, so it takes the same path as a
        // failing lot.
        if (!objConnection.Starttransaction())
            throw std::runtime_error("Falha ao iniciar a gravação.");
        TConNclistaGeracaoDAO queue(&objConnection);
        // Lots run in body order in the same transaction; null entries are skipped. If the third
        // fails, the work of the first two is undone as well.
        for (const auto& lot : AModel.FipcLoteDetalheArray)
            if (lot)
                EstornaLote(*lot, AModel, dados, objConnection, queue, snapshot);
        result.messageSucesso = "";
        if (!objConnection.CommitTransaction())
            throw std::runtime_error("Falha ao confirmar a gravação.");
    } catch (const std::exception& e) {
        objConnection.RollBackTransaction();
        // Starts from a new result so that the answer holds only the failure. Exceptions not
        // derived from std::exception are not caught here.
        result = TReturnError::New();
        result.add(nullptr, "erro", e.what());
        result.status = false;
    }
    return result;
}
