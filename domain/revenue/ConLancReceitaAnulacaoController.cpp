/*
 * Serves the list, detail, save and delete requests for revenue annulments and holds the rules a
 * save must pass. kSave describes a save as a set of callbacks for the document flow: they stamp
 * entity and exercise, choose insert or update, validate, write and fill in the book-generation
 * entry. A new annulment is stored first, then each source row followed by its bank movement,
 * because the later steps read ids and codes from the objects the earlier ones worked on. kDelete
 * describes the deletion in the same way.
 */
#include "domain/revenue/ConLancReceitaAnulacaoController.hpp"

#include <cmath>
#include <stdexcept>
#include <string>

#include "domain/accounting/LibValida.hpp"
#include "domain/accounting/TreasuryCalls.hpp"
#include "domain/document_flow/DocumentFlow.hpp"
#include "domain/revenue/AnulReceitasFonteDAO.hpp"
#include "domain/revenue/ConLancReceitaAnulFonteDAO.hpp"
#include "domain/revenue/ConLancReceitaAnulacaoDAO.hpp"
#include "framework/AmountSum.hpp"
#include "framework/Ascii.hpp"
#include "framework/BalanceLock.hpp"
#include "framework/DateTime.hpp"
#include "framework/FirebirdLiterals.hpp"
#include "framework/Json.hpp"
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

namespace ConLancReceitaAnulacaoControllerDetail {

const std::string kTag = "TConlancReceitaAnulacaoController";
const std::string kSaveFailure = "Não foi possível salvar a anulação da receita";
const std::string kNaoLocalizada = "Lançamento de Anulação da Receita não localizada";
// The posting code of a revenue annulment in the book-generation queue.
constexpr int kTabelaAnulacaoReceita = 9;
// The bank document kind of revenue rows.
constexpr int kDocumentoReceita = 3;

using TDocumentFlow::Cut;
using TDocumentFlow::N;

// The entry of number ANumber of the request's entity and exercise: its value, annulled total
// and date.
struct TEntry {
    // Tells a missing entry from one whose amounts are zero.
    bool Found = false;
    // May be negative: the sign says which way the entry moved money, so the balance check
    // compares amounts without it.
    double Valor = 0;
    double Anulado = 0;
    TDateTime Data;
};

// Queries the stored figures on each call and keeps nothing between calls. An unknown number gives
// back the defaults: Found false, amounts zero, day 0.
TEntry EntryOf(IConnection& AConnection, int ANumber, const TKvDadosCompetencia& ADados) {
    TEntry entry;
    auto rows = AConnection.GetDataSet(
        "SELECT REC_VALOR, REC_VALOR_ANULADO, REC_DATA FROM CON_LANC_RECEITA"
        " WHERE REC_NLANC = :NLANC AND ENT_CODIGO = :ENT AND EXE_ANO = :EXE",
        false);
    rows->addParameter("NLANC", ANumber)
        .addParameter("ENT", ADados.entidade)
        .addParameter("EXE", ADados.exercicio)
        .open();
    TClientDataSet& row = rows->DataSet();
    if (row.IsEmpty())
        return entry;
    row.First();
    // A null amount counts as 0, so an entry with no annulled total stored is still available in
    // full.
    const auto money = [&row](const char* AColumn) {
        const TFieldValue value = row.ValueByName(AColumn);
        return value.IsNull() ? 0.0 : value.AsFloat();
    };
    entry.Found = true;
    entry.Valor = money("REC_VALOR");
    entry.Anulado = money("REC_VALOR_ANULADO");
    // A null date stays at day 0, which no present-day annulment date precedes, so the date check
    // then passes.
    if (const TFieldValue data = row.ValueByName("REC_DATA"); !data.IsNull())
        entry.Data = data.AsDateTime();
    return entry;
}

// A pt-BR date, or day 0 when the text is none.
TDateTime DayOf(const std::string& AText) {
    // Turns the conversion's exception into a value that can be compared: day 0 lies before the
    // date of a present-day entry, so an empty annulment date gets the date message instead of
    // ending the validation.
    try {
        return StrToDateOnly(TAscii::Trim(AText));
    } catch (const std::exception&) {
        return TDateTime();
    }
}

// The money one source row of the annulment gives back from its bank account (0 the cash
// account): the reverse of what the entry moved there (a debit, or a credit for an entry that
// was itself a debit), on the row's funding source, reconciled on the annulment's date and tied
// to the annulment's journal entry, by which its delete removes it
// (schema/15_revenue_annulments.sql).
void gravarLancamentoAnulacao(const TConLancReceitaAnulacaosDetalhe& AModel,
                              const TConLancReceitaAnulFonte& AFonte, bool AEntradaDebito,
                              IConnection& AConnection, TRequestContent& ASnapshot) {
    // A negative account gets no bank row, and neither does an amount under half a cent: 0.004 is
    // skipped, 0.01 is not. The source row is already stored by then; only the bank movement is
    // left out.
    if (AFonte.Fcoc_codigo < 0 || std::fabs(AFonte.Fvalor_anulado) < 0.005)
        return;
    const std::string data = TAscii::Trim(AModel.Franu_data);
    // For the links and the funding source, 0 or less becomes the no-value sentinel. The account
    // does not pass through this, because 0 there means the cash account.
    const auto present = [](int AValue) { return AValue > 0 ? AValue : kNullInt; };
    TConCcLancamentos b;
    b.Fexe_ano = AModel.Fexe_ano;
    b.Fent_codigo = AModel.Fent_codigo;
    b.Flvr_lanc_razao = present(AModel.Flvr_razao_financeiro);
    b.Fid_lvrdiario = present(AModel.Fid_lvrdiario);
    b.Fcoc_codigo = AFonte.Fcoc_codigo;
    // The direction lives in the operation and the amount is kept positive: taking back 40.00 of
    // an entry of 100.00 gives DB 40.00, and of an entry of -100.00 gives CD 40.00.
    b.Fccl_operacao = AEntradaDebito ? "CD" : "DB";
    b.Fccl_valor = std::fabs(AFonte.Fvalor_anulado);
    b.Fccl_historico = "Anul. Receita - Lanc. nº " + N(AModel.Frec_nlanc) + " - Anul. nº " +
                       N(AModel.Franu_codigo);
    b.Fccl_cheque_ticado = 1;
    b.Fccl_lanc_manual = 0;
    b.Fccl_numero_cheque = 0;
    b.Fdoc_codigo = kDocumentoReceita;
    b.Fccl_data = data;
    b.Fccl_ticagem_data = data;
    b.Fccl_dia = StrToDateOnly(data).Decode().Day;
    b.Fmes_mes = AModel.Fmes_mes;
    b.Ffonte_iduso = AFonte.Ffonte_iduso;
    b.Ffonte_recursos = present(AFonte.Ffonte_recursos);
    b.Fdesdobramento_fonte = AFonte.Fdesdobramento_fonte;
    // From the exercise 2023 on these three codes are the ones AppendEditRecord derived, which is
    // why the source row has to be written first.
    b.Fdrgrp_codigo = AFonte.Fdrgrp_codigo;
    b.Fdresp_codigo = AFonte.Fdresp_codigo;
    b.Fdestrec_codigo = AFonte.Fdestrec_codigo;
    TTreasuryCalls::GravaLancamento(b, TTipoAcaoGravar::tpPost, ASnapshot, AConnection);
}

// The source rows of a new annulment: each is new (the annulment has none stored yet), numbered
// within the annulment and tied to it, with the bank row of what it gives back.
void gravarFinanceiroAnulacao(TConLancReceitaAnulacaosDetalhe& AModel, IConnection& AConnection,
                              TRequestContent& ASnapshot, const TKvDadosCompetencia& ADados) {
    // Only the sign is wanted, and it is the same for all rows, so the entry is read once before
    // the loop.
    const bool entradaDebito = EntryOf(AConnection, AModel.Frec_nlanc, ADados).Valor < 0;
    TConLancReceitaAnulFonteDAO fontes(AConnection);
    for (const auto& fonte : AModel.FreceitaFinanceiro) {
        if (!fonte)
            continue;
        // Both values belong to the annulment written just before; until that write a new one has
        // no number to tie its rows to.
        fonte->Fid_receita_anul = AModel.Fid;
        fonte->Franu_codigo = AModel.Franu_codigo;
        // An id sent by the client is dropped; the insert puts the stored one here.
        fonte->Fid = 0;
        fontes.AppendEditRecord(*fonte, TTipoAcaoGravar::tpPost, ASnapshot);
        gravarLancamentoAnulacao(AModel, *fonte, entradaDebito, AConnection, ASnapshot);
    }
}

// The annulment on the document frame: what the entry has left to annul is checked and taken
// under its lock, in the save's transaction, so a save that waited reads the total the other
// left; the annulment, its source rows and its place in the book-generation queue are one
// transaction.
const TDocumentFlow::TSave<TConLancReceitaAnulacaosDetalhe> kSave{
    .Tag = kTag,
    .SaveFailure = kSaveFailure,
    .File =
        [](TConLancReceitaAnulacaosDetalhe& m, const TKvDadosCompetencia& dados) {
            // Whatever entity and exercise the body names is replaced by the request's, so that
            // the lock key and the written rows agree on them.
            m.Fent_codigo = dados.entidade;
            m.Fexe_ano = dados.exercicio;
        },
    .Action =
        [](const TConLancReceitaAnulacaosDetalhe& m) {
            // The number decides, not the HTTP verb: a PUT with ranuCodigo 0 inserts, and a POST
            // with 15 updates annulment 15.
            return m.Franu_codigo < 1 ? TTipoAcaoGravar::tpPost : TTipoAcaoGravar::tpPut;
        },
    .Owner = &TBalanceOwners::RevenueEntry,
    .Key = [](const TConLancReceitaAnulacaosDetalhe& m) -> std::vector<TFieldValue> {
        // Names the entry and not the annulment, so two annulments of the same entry wait for each
        // other. The order is number, exercise, entity.
        return {TFieldValue(m.Frec_nlanc), TFieldValue(m.Fexe_ano), TFieldValue(m.Fent_codigo)};
    },
    .Validate =
        [](TConLancReceitaAnulacaosDetalhe& m, TReturnError& errors, TDocumentFlow::TRun& run) {
            TConlancReceitaAnulacaoController::validaAnulacaoReceita(m, run.Dados, run.Connection,
                                                                     errors);
        },
    .Write =
        [](TConLancReceitaAnulacaosDetalhe& m, TDocumentFlow::TRun& run) {
            TConLancReceitaAnulacaoDAO(run.Connection)
                .AppendEditRecord(m, run.Action, run.Snapshot);
            if (run.Action == TTipoAcaoGravar::tpPost)
                gravarFinanceiroAnulacao(m, run.Connection, run.Snapshot, run.Dados);
        },
    .BookTable = kTabelaAnulacaoReceita,
    .Book =
        [](const TConLancReceitaAnulacaosDetalhe& m) {
            // The queue entry is identified by two numbers, the revenue entry's and the
            // annulment's own. An Fnclvr_lcto below 1 is handed on as 0.
            return TDocumentFlow::TBook{
                .Data = m.Franu_data,
                .Documento = {.Chaves = {{TBookColumn::RecNlanc, m.Frec_nlanc},
                                         {TBookColumn::RanuCodigo, m.Franu_codigo}}},
                .Valor = m.Franu_valor,
                .Entidade = m.Fent_codigo,
                .Lancamento = m.Fnclvr_lcto >= 1 ? m.Fnclvr_lcto : 0};
        },
};

const TDocumentFlow::TDelete kDelete{
    .IdName = "anulação de receita",
    .NotFound = "Lançamento de Anulação de Receita  não encontrado.",
    .Deleted = "Lançamento de Anulação de Receita excluído.",
    .Check =
        [](THorseRequest& Req, IConnection& c, int id) {
            TReturnError errors;
            TConLancReceitaAnulacaoDAO(c).ValidaExclusao(Req, id, errors);
            return errors;
        },
    .Rows = [](THorseRequest& Req, IConnection& c,
               int id) { return TConLancReceitaAnulacaoDAO(c).DeleteRecordById(Req, id); },
};

void InsertUpdate(THorseRequest& Req, THorseResponse& Res) {
    TDocumentFlow::Save(kSave, Req, Res);
}

void DeleteRecord(THorseRequest& Req, THorseResponse& Res) {
    TDocumentFlow::Delete(kDelete, Req, Res);
}

void List(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    auto list = TConLancReceitaAnulacaoDAO(*connection).getConLancReceitaAnulacao(Req);
    TResourceHandler::AnswerModel(Req, Res, list.get());
}

void ListDetalhe(THorseRequest& Req, THorseResponse& Res) {
    TDocumentFlow::AnswerDetail<TConLancReceitaAnulacaosDetalhe>(
        Req, Res, kNaoLocalizada,
        [](IConnection& c, THorseRequest& R) {
            return TConLancReceitaAnulacaoDAO(c).getConLancReceitaAnulacao(R);
        },
        [](TConLancReceitaAnulacaosDetalhe& d, IConnection& c, THorseRequest& R) {
            // The source query takes its filter from the request's parameters, so both are put
            // there first. They carry record ids: idRanuCodigo gets the annulment's id and not its
            // number ranuCodigo.
            R.Params["idLancReceita"] = N(d.Fid_lancreceita);
            R.Params["idRanuCodigo"] = N(d.Fid);
            if (auto fontes = TanulReceitasFonteDAO(c).getAnulReceitasFonte(R))
                d.FdadosFinanceiros = std::move(fontes->Items);
        });
}

}  // namespace ConLancReceitaAnulacaoControllerDetail

// Goes on after a failed check and collects the messages, so the client sees the problems
// together; only an exception cuts it short. The model is const, so nothing is corrected here.
// Messages already in AErrors are dropped at the start.
void TConlancReceitaAnulacaoController::validaAnulacaoReceita(
    const TConLancReceitaAnulacaosDetalhe& AModel, const TKvDadosCompetencia& ADados,
    IConnection& AConnection, TReturnError& AErrors) {
    using namespace ConLancReceitaAnulacaoControllerDetail;
    const TConLancReceitaAnulacaosDetalhe& m = AModel;
    AErrors.Clear();
    AErrors.status = true;
    try {
        // Each row is counted in units of four decimals, the total cut to cents.
        TAmountSum fontes;
        const TConLancReceitaAnulFonte* last = nullptr;
        for (const auto& fonte : m.FreceitaFinanceiro)
            if (fonte) {
                fontes.Add(fonte->Fvalor_anulado);
                last = fonte.get();
            }
        // Signs are ignored on both sides, and having no rows counts as 0. Rows of 30.005 and
        // 69.995 match an annulment of 100.00 here, but the data access then refuses them for
        // their third decimal.
        if (std::fabs(Cut(fontes.Value())) != std::fabs(Cut(m.Franu_valor)))
            AErrors.add(last, "valor_anulado",
                        "O valor da anulação deve ser igual ao valor dos dados Financeiros.");
        TDocumentFlow::ClosedMonth(AConnection, ADados.entidade, m.Franu_data,
                                   TPostedDocuments::RevenueAnnulment,
                                   {TFieldValue(m.Franu_codigo), TFieldValue(ADados.exercicio),
                                    TFieldValue(ADados.entidade)},
                                   AErrors, "ranuData");
        // An empty date leaves both at 0, so the year check below reports it rather than the
        // conversion raising.
        int mes = 0, ano = 0;
        if (const std::string data = TAscii::Trim(m.Franu_data); !data.empty()) {
            const TDateTime::TParts parts = StrToDateOnly(data).Decode();
            mes = parts.Month;
            ano = parts.Year;
        }
        if (!TAscii::Trim(m.Fprotocolo).empty())
            AErrors.add(&m, "protocolo",
                        "Esta anulação não pode ser alterada, pois a competência já foi "
                        "protocolada.");
        if (m.Fid_lancreceita == 0)
            AErrors.add(&m, "id_lancreceita", "Por favor, escolha um lançamento de receita.");
        if (m.Franu_valor == 0)
            AErrors.add(&m, "ranu_valor", "O valor da anulação não pode ser zerado. ");
        if (TAscii::Trim(m.Franu_historico).empty())
            AErrors.add(&m, "ranu_historico",
                        "O campo motivo está em branco. Por favor, preencha.");
        // With exercise 2024 and month 5 selected, 31/05/2024 passes, 01/06/2024 fails only the
        // month check and 15/05/2023 fails only this one.
        if (ano != ADados.exercicio)
            AErrors.add(&m, "exe_ano",
                        "Você está tentando lançar uma Anulação de Receita com a data fora do "
                        "exercício selecionado. Não é permitido o lançamento de uma Anulação de "
                        "Receita fora do exercício selecionado no momento.");
        if (mes != ADados.competencia)
            AErrors.add(&m, "ranu_mes",
                        std::string("Atenção! você está tentando lançar uma Anulação de Receita "
                                    "com a data no mês de ") +
                            (mes >= 1 && mes <= 12 ? MonthName(mes) : "") +
                            " Não é permitido o lançamento de uma Anulação de Receita fora do "
                            "mês selecionado no momento.");
        // Every new annulment (a number below 1, null included) is held to its entry's balance
        // and date; a change of a stored one is not.
        if (m.Franu_codigo < 1) {
            if (const TEntry entry = EntryOf(AConnection, m.Frec_nlanc, ADados); entry.Found) {
                // An entry of 100.00 with 30.00 already annulled leaves 70.00: an annulment of
                // 70.00 passes, one of 70.01 does not.
                if (std::fabs(Cut(entry.Valor)) - std::fabs(Cut(entry.Anulado)) <
                    std::fabs(Cut(m.Franu_valor)))
                    AErrors.add(&m, "ranu_valor",
                                "O valor Anulado está maior que o valor disponível da receita. ");
                // An annulment on the entry's own day is accepted.
                if (DayOf(m.Franu_data).Value < entry.Data.Value)
                    AErrors.add(&m, "ranu_data",
                                "A data da Anulação não pode ser anterior a data de Lançamento "
                                "da Receita.");
            }
        }
    } catch (const std::exception& e) {
        // A date that does not convert lands here; the checks after it are skipped, and this
        // message alone makes the annulment invalid.
        AErrors.add(nullptr, "undefined", e.what());
    }
    AErrors.status = AErrors.errorCount() == 0;
}

void TConlancReceitaAnulacaoController::Registry() {
    using namespace ConLancReceitaAnulacaoControllerDetail;
    // Both save verbs lead to InsertUpdate, and the delete route carries the id in its path.
    TDocumentFlow::TRoutes(TDocumentFlow::kPrefix + "lancreceitaanulacao/", kTag)
        .Add(TRouteMethod::Get, "", "doList",
             "Falha ao requisitar o lançamento da anulação da receita", List)
        .Add(TRouteMethod::Get, "detalhe/", "doListDetalhe",
             "Falha ao requisitar a  anulação  da receita detalhada", ListDetalhe)
        .Add(TRouteMethod::Post, "", "doInsertUpdate", kSaveFailure, InsertUpdate)
        .Add(TRouteMethod::Put, "", "doInsertUpdate", kSaveFailure, InsertUpdate)
        .Add(TRouteMethod::Delete, ":id", "doDeleteRecord",
             "Falha ao excluir a Anulação de receita.", DeleteRecord);
}
