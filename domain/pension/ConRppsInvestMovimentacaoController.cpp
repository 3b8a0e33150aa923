/*
 * Serves the routes that list, save and delete the movements of pension fund investments, and
 * keeps the rows that depend on a movement in step with it. A save reads the JSON body into one
 * detail object, checks it, then hands that same object through the steps of a single transaction.
 * The movement row goes first, because the source, bank and revenue steps read its id, number and
 * ledger links. Revenue entries come before their bank rows, which copy links from them. Book
 * generation is last, and its text joins the answer after the commit.
 */
#include "domain/pension/ConRppsInvestMovimentacaoController.hpp"

#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "domain/accounting/BookQueueDAO.hpp"
#include "domain/accounting/ConCcLancamentos.hpp"
#include "domain/accounting/LibValida.hpp"
#include "domain/budget/TboReceitaFonteDAO.hpp"
#include "domain/pension/ConRppsInvestAjustesDAO.hpp"
#include "domain/pension/ConRppsInvestMovimentFonteDAO.hpp"
#include "domain/pension/ConRppsInvestMovimentacaoDAO.hpp"
#include "domain/revenue/ConLancReceitaDAO.hpp"
#include "domain/treasury/ConCcLancamentosDAO.hpp"
#include "framework/Ascii.hpp"
#include "framework/DateTime.hpp"
#include "framework/FirebirdLiterals.hpp"
#include "framework/JsonMarshal.hpp"
#include "framework/Logs.hpp"
#include "framework/PostingMonths.hpp"
#include "framework/ReturnDefault.hpp"
#include "framework/StrictNumber.hpp"
#include "framework/SystemConfig.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/RequestContent.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace ConRppsInvestMovimentacaoControllerDetail {

// Has no leading slash; Path puts it in front.
const std::string kPrefix = "api/v1/torvane/contabil/";
const std::string kTag = "TConRppsInvestMovimentacaoController";
// Used twice: as the failure text of the POST and PUT routes, and as the answer to a body that
// cannot be read into a movement.
const std::string kSaveFailure = "Não foi possível salvar a Movimentação do investimento";
const std::string kNotLocated = "Movimentação do Investimento não localizada.";
// The posting codes of the book-generation queue: the movement, and a redemption's revenue.
constexpr int kTabelaMovimento = 39;
constexpr int kTabelaReceita = 8;
// The document kind of the bank rows.
constexpr int kDocumento = 3;

// Operation types as the movement carries them. Validation compares the absolute value, so -2 and
// 2 meet the same source checks, while the save steps compare the signed value: a type of -2 or -3
// writes neither bank rows nor revenue through them, and is passed to book generation as an
// initial load.
constexpr int kSaldo = 1;
constexpr int kAplicacao = 2;
constexpr int kResgate = 3;

using TRegisterResource::TagOf;

std::string Path(const std::string& ARoute) {
    return "/" + kPrefix + ARoute;
}

std::string N(int AValue) {
    return std::to_string(AValue);
}

// Tells a stored key from none: null, zero and negative numbers all count as absent, which is what
// turns a save into an insert.
bool Present(int AValue) {
    return AValue != kNullInt && AValue > 0;
}

// A missing type becomes 0, so it matches no operation and is not taken for an initial load, which
// is recognised by a type below zero.
int Tipo(const TConRppsInvestMovimentacao& m) {
    return m.Finvar_tipooperacao == kNullInt ? 0 : m.Finvar_tipooperacao;
}

// A redemption of the principal moves money between the fund's accounts; one of income (0 or
// none) is revenue.
bool Principal(const TConRppsInvestMovimentacao& m) {
    return m.Fprincipal == 1;
}

// An amount in whole cents: the sums of the sources are compared in cents, so that 10.10 +
// 20.20 is 30.30.
long long Cents(double AValue) {
    // Rounds to the nearest cent and keeps the sign: 10.1 gives 1010 and -10.1 gives -1010.
    return std::llround(AValue * 100);
}

// The day and month of the movement's date.
TDateTime::TParts DateParts(const std::string& AData) {
    return StrToDateOnly(AData).Decode();
}

// The month the movement posts in: the one it carries, else its date's.
int MesDo(const TConRppsInvestMovimentacao& m) {
    // A month outside 1 to 12 is ignored rather than refused. With a date in March, a carried
    // month of 4 gives 4, while 0 or 13 gives 3.
    if (m.Fmes != kNullInt && m.Fmes >= 1 && m.Fmes <= 12)
        return m.Fmes;
    return DateParts(m.Finvar_data).Month;
}

// A snapshot of the request that does not page: the reads the save makes for itself, which
// take their keys as arguments.
TRequestContent Unpaged(TRequestRef Req) {
    // The header is erased from this snapshot, so the answer to the client still follows the
    // paging it asked for. A request view that is neither of the two known kinds, or no view at
    // all, gives an empty snapshot.
    TRequestContent snapshot;
    if (TRequestView* view = Req.View()) {
        if (auto* live = dynamic_cast<THorseRequest*>(view))
            snapshot = TRequestContent(live);
        else if (const auto* stored = dynamic_cast<const TRequestContent*>(view))
            snapshot = *stored;
    }
    snapshot.header.erase("kv-paginate");
    return snapshot;
}

// The first adjustment of the movement's investment in its exercise.
std::shared_ptr<TConRppsInvestAjustes> PrimeiroAjuste(const TConRppsInvestMovimentacao& m,
                                                      IConnection& AConnection, TRequestRef Req) {
    TRequestContent snapshot = Unpaged(Req);
    const auto list =
        TConRppsInvestAjustesDAO(AConnection)
            .getConRppsInvestAjustes(snapshot, {{"idInvestimento", N(m.Fid_investimento)},
                                                {"anoMovimentacao", N(m.Fexe_ano)}});
    // Returns null when the exercise has no adjustment. The callers differ on that: validation
    // skips its redemption checks, while gravarLancamentosReceita raises if there are revenue
    // entries to post.
    return list && !list->Items.empty() ? list->Items.front() : nullptr;
}

// A source code of a row read as an integer; blank is none.
int FonteRecursos(const std::string& AText) {
    const std::string text = TAscii::Trim(AText);
    // This one number, written as text, also stands for no source, so it has to be caught before
    // the parse, which would accept it as an ordinary integer.
    if (text.empty() || text == "-987654321")
        return kNullInt;
    const auto number = TStrictNumber::ToInt64(text);
    // The range is tested on the 64-bit value before the cast below. A code such as "3000000000"
    // is therefore refused with a message instead of being narrowed to a different source.
    if (!number || *number < INT32_MIN || *number > INT32_MAX)
        throw std::invalid_argument("Fonte de recursos inválida: '" + text + "'");
    return static_cast<int>(*number);
}

// Codes are built for the movement's exercise, not the row's own. Null rows are skipped, so the
// result can be shorter than the source array and must not be matched to it by index.
std::vector<std::string> CodigosFonte(const TConRppsInvestMovimentacaoDetalhe& m) {
    std::vector<std::string> codes;
    for (const auto& row : m.FMovimentacaoFonte)
        if (row)
            codes.push_back(row->CodigoFonte(m.Fexe_ano));
    return codes;
}

// The shares, in cents, of AValor by the percentages: each cut (not rounded) to cents, the
// last taking what the others leave of |AValor|.
std::vector<long long> Shares(double AValor, const std::vector<double>& APercentages) {
    std::vector<long long> shares;
    // Works on the absolute value, so a share carries no sign; the caller expresses the direction
    // through the bank operation instead.
    const double total = std::fabs(AValor);
    long long taken = 0;
    for (size_t i = 0; i < APercentages.size(); ++i) {
        long long share =
            Cents(TLibFunctions::TotalSemArredondar(total * APercentages[i] / 100, 2));
        // The last share is found by subtraction, so the shares add up to the total exactly. For
        // 10.00 split by 33.33, 33.33 and 33.34 percent, the first two are cut to 333 cents each
        // and the last gets 1000 - 666 = 334. A lone source takes everything, whatever its
        // percentage.
        if (i + 1 == APercentages.size())
            share = Cents(total) - taken;
        taken += share;
        shares.push_back(share);
    }
    return shares;
}

}  // namespace ConRppsInvestMovimentacaoControllerDetail

std::string TConRppsInvestMovimentacaoController::ReferenciaInvestimento(
    const TConRppsInvestMovimentacao& AMovimento) {
    using namespace ConRppsInvestMovimentacaoControllerDetail;
    return N(AMovimento.Finvs_numinvestimento) + "/" + N(AMovimento.Finvs_ano) + "-" +
           N(AMovimento.Ftinv_codigo);
}

void TConRppsInvestMovimentacaoController::GravaLancamentosConta(
    const TConRppsInvestMovimentacaoDetalhe& AMovimento, const std::string& AOperacao,
    const std::string& AHistorico, IConnection& AConnection, TRequestRef Req) {
    using namespace ConRppsInvestMovimentacaoControllerDetail;
    const TConRppsInvestMovimentacaoDetalhe& m = AMovimento;
    // Runs before the check for empty sources, so a movement that has lost all its source rows
    // also loses its bank rows.
    TConRppsInvestMovimentacaoDAO(AConnection).DeleteLancamentosBancarios(m);
    if (m.FMovimentacaoFonte.empty())
        return;
    const TDateTime::TParts date = DateParts(m.Finvar_data);
    TConCcLancamentosDAO bank(AConnection);
    for (const auto& row : m.FMovimentacaoFonte) {
        if (!row)
            continue;
        const TConRppsInvestMovimentFonte& f = *row;
        TConCcLancamentos b;
        // No number is given, since each row is posted as a new one; the old rows were removed
        // above instead of being matched and edited.
        b.Fccl_nlanc = kNullInt;
        // The movement's exercise and entity stand in for a row that has none. Rows that went
        // through gravarFontes already carry both, but this method is also open to callers that
        // did not run it.
        b.Fexe_ano = f.Fexe_ano != kNullInt ? f.Fexe_ano : m.Fexe_ano;
        b.Fent_codigo = f.Fent_codigo != kNullInt ? f.Fent_codigo : m.Fent_codigo;
        b.Fcoc_codigo = f.Fcoc_codigo;
        b.Ffonte_iduso = f.Ffonte_iduso;
        // The source row holds this code as text and the bank row as an integer. A code that does
        // not convert raises here, within the caller's transaction.
        b.Ffonte_recursos = FonteRecursos(f.Ffonte_recursos);
        b.Fdesdobramento_fonte = f.Fdesdobramento_fonte;
        b.Fdresp_codigo = f.Fdresp_codigo;
        b.Fdestrec_codigo = f.Fdestrec_codigo;
        b.Fdrgrp_codigo = f.Fdrgrp_codigo;
        b.Fccl_valor = f.Fvalor;
        b.Fdoc_codigo = kDocumento;
        b.Fccl_lanc_manual = 0;
        b.Fccl_cheque_ticado = 1;
        b.Fccl_data = TAscii::Trim(m.Finvar_data);
        b.Fccl_ticagem_data = b.Fccl_data;
        // Month and day come from the date alone. A month carried by the movement itself has no
        // effect on these rows, unlike on a revenue entry, which goes through MesDo.
        b.Fmes_mes = date.Month;
        b.Fccl_dia = date.Day;
        // This link and the journal id below are what DeleteLancamentosBancarios later finds the
        // rows by. Rows written without them would be missed by the next save or by a delete.
        b.Flvr_lanc_razao = m.Flvr_razao_financeiro;
        b.Fccl_numero_doc = "0";
        b.Fid_lvrdiario = m.Fid_lvrdiario;
        b.Fccl_operacao = AOperacao;
        b.Fccl_historico = AHistorico;
        bank.AppendEditRecord(b, TTipoAcaoGravar::tpPost, Req);
    }
}

bool TConRppsInvestMovimentacaoController::gravarFontes(
    TConRppsInvestMovimentacaoDetalhe& AMovimento, IConnection& AConnection) {
    using namespace ConRppsInvestMovimentacaoControllerDetail;
    TConRppsInvestMovimentacaoDetalhe& m = AMovimento;
    TConRppsInvestMovimentFonteDAO dao(AConnection);
    std::vector<int> kept;
    for (const auto& row : m.FMovimentacaoFonte) {
        if (!row)
            continue;
        TConRppsInvestMovimentFonte& f = *row;
        // Overwrites whatever keys the body sent, so a row cannot be attached to another movement.
        // The movement must already be written, or a new one would have no id to hand down.
        f.Fid_movimentacao = m.Fid;
        f.Fmov_codigo = m.Fmov_codigo;
        f.Fexe_ano = m.Fexe_ano;
        f.Fent_codigo = m.Fent_codigo;
        dao.AppendEditRecord(f, Present(f.Fid) ? TTipoAcaoGravar::tpPut : TTipoAcaoGravar::tpPost);
        // Taken after the write, which relies on the write having filled in the id of a new row.
        // Collected earlier, the list would lack that id and the clean-up below would remove the
        // row just inserted.
        kept.push_back(f.Fid);
    }
    // An empty or absent array keeps the stored rows; rows the body no longer carries go.
    if (!kept.empty())
        dao.DeleteRecordsNotIn(m.Fexe_ano, m.Fent_codigo, m.Fmov_codigo, m.Fid, kept);
    return true;
}

bool TConRppsInvestMovimentacaoController::gravarLancamentosBancarios(
    TConRppsInvestMovimentacaoDetalhe& AMovimento, IConnection& AConnection, TRequestRef Req) {
    using namespace ConRppsInvestMovimentacaoControllerDetail;
    TConRppsInvestMovimentacaoDetalhe& m = AMovimento;
    const int tipo = Tipo(m);
    // Type 2 with principal 1 writes "DB" rows and type 3 with principal 1 writes "CD" rows. Type
    // 3 with principal 0 takes the other branch: its bank rows come from gravarLancamentosReceita,
    // split by the sources of the revenue code rather than by the movement's own source rows.
    if ((tipo == kAplicacao || tipo == kResgate) && Principal(m)) {
        const bool aplicacao = tipo == kAplicacao;
        GravaLancamentosConta(m, aplicacao ? "DB" : "CD",
                              std::string(aplicacao ? "Aplicação do investimento. nº "
                                                    : "Resgate do investimento. nº ") +
                                  ReferenciaInvestimento(m),
                              AConnection, Req);
    } else {
        // What the movement wrote before goes all the same (its type or kind changed).
        TConRppsInvestMovimentacaoDAO(AConnection).DeleteLancamentosBancarios(m);
    }
    return true;
}

bool TConRppsInvestMovimentacaoController::gravarReceitaOrcamentaria(
    TConRppsInvestMovimentacaoDetalhe& AMovimento, IConnection& AConnection, TRequestRef Req) {
    using namespace ConRppsInvestMovimentacaoControllerDetail;
    TConRppsInvestMovimentacaoDetalhe& m = AMovimento;
    // Returns true when there is nothing to do, so true does not mean that an entry was written.
    if (Tipo(m) != kResgate || Principal(m) || m.Freceita_orcamentaria.empty())
        return true;
    // Supplies the revenue item and its origin from the stored investment, overriding the body. If
    // nothing is found, the entries keep what the body sent.
    const auto investment =
        TConRppsInvestMovimentacaoDAO(AConnection)
            .getInvestimentoReceita(m.Fid_investimento, m.Fexe_ano, m.Fent_codigo);
    const TDateTime::TParts date = DateParts(m.Finvar_data);
    // One snapshot is made before the loop and shared by the writes of all entries.
    TRequestContent snapshot = Unpaged(Req);
    TConLancReceitaDAO revenue(AConnection);
    for (const auto& entry : m.Freceita_orcamentaria) {
        if (!entry)
            continue;
        TConLancReceitasDetalhe& e = *entry;
        e.Fmov_investimento = m.Fmov_codigo;
        e.Fexe_ano = m.Fexe_ano;
        e.Fent_codigo = m.Fent_codigo;
        // The month follows MesDo and may be the one the movement carries, while the day below is
        // taken from the date.
        e.Fmes_mes = MesDo(m);
        e.Frec_data = TAscii::Trim(m.Finvar_data);
        e.Frec_dia = date.Day;
        if (investment) {
            e.Fid_receita = investment->id_receita;
            e.Freo_codigo = investment->reo_codigo;
            e.Frec_prev_orig_recurso = investment->rec_prev_orig_recurso;
            e.Frec_prev_tipo_ug = investment->rec_prev_tipo_ug;
            e.Frec_prev_ug = investment->rec_prev_ug;
        }
        // The amount is the movement's total, whatever value the entry had in the body.
        // gravarLancamentosReceita relies on this when it splits the total and then balances the
        // split against the entry.
        e.Frec_valor = m.Finvar_valortotal;
        e.Frec_valor_anulado = 0;
        e.Fpnl_codigo = 0;
        e.Frateio_fonte = 1;
        // Clears any ledger and journal links the body carried. After the write the entry's links
        // are copied into its bank rows, so they must not be values supplied by the client.
        e.Flvr_razao_financeiro = 0;
        e.Fid_lvrdiario = 0;
        e.Frec_antec_receita = "N";
        e.Frec_usuario = "00";
        e.Frec_historico =
            "Valor de Receita Orçamentária referente ao investimento " + ReferenciaInvestimento(m);
        e.Frec_tipo = "N";
        // An entry that is stored (its id and number) is rewritten; any other is a new one.
        const bool stored = Present(e.Fid) && Present(e.Frec_nlanc);
        revenue.AppendEditRecord(e, stored ? TTipoAcaoGravar::tpPut : TTipoAcaoGravar::tpPost,
                                 snapshot);
        if (const auto& first = m.Freceita_orcamentaria.front()) {
            first->Flvr_razao_financeiro = e.Flvr_razao_financeiro;
            first->Fid_lvrdiario = e.Fid_lvrdiario;
        }
    }
    return true;
}

bool TConRppsInvestMovimentacaoController::gravarLancamentosReceita(
    TConRppsInvestMovimentacaoDetalhe& AMovimento, IConnection& AConnection, TRequestRef Req) {
    using namespace ConRppsInvestMovimentacaoControllerDetail;
    TConRppsInvestMovimentacaoDetalhe& m = AMovimento;
    // Gives the bank account and the revenue code under which the sources are looked up; neither
    // is taken from the request body.
    const auto adjustment = PrimeiroAjuste(m, AConnection, Req);
    if (m.Freceita_orcamentaria.empty())
        return true;
    // Without the adjustment of the exercise there is neither account nor revenue code.
    if (!adjustment)
        throw std::runtime_error("Fonte não encontrada");
    const int account = adjustment->Fcoc_codigo;
    const int code = adjustment->Freo_codigo;
    TConCcLancamentosDAO bank(AConnection);
    TTboReceitaFonteDAO sourcesDao(AConnection);
    const std::string historico =
        "Valor de Receita Orçamentária referente ao investimento " + ReferenciaInvestimento(m);
    for (const auto& entry : m.Freceita_orcamentaria) {
        if (!entry)
            continue;
        const TConLancReceitasDetalhe& e = *entry;
        TRequestContent snapshot = Unpaged(Req);
        // Read without paging, because the split needs the complete list: with one page of it, the
        // last source on that page would absorb the share of those left out.
        const auto sources = sourcesDao.getFonteReceitaContaCorrente(code, account, snapshot, {});
        if (!sources || sources->Items.empty())
            throw std::runtime_error("Fonte não encontrada");
        std::vector<double> percentages;
        // A null source counts as 0 percent instead of being skipped, which keeps the shares at
        // the same indexes as the sources in the loop below.
        for (const auto& source : sources->Items)
            percentages.push_back(source ? source->Fperc_fonte : 0);
        // The split of the movement's value; the last source takes the rest of the entry's.
        std::vector<long long> shares = Shares(m.Finvar_valortotal, percentages);
        // The leading shares are cut from the movement's total and the last is set again from the
        // entry's own value, so the bank rows balance with the entry. For 100.01 over two sources
        // of 50 percent, the first half, 50.005, is cut to 5000 cents and the last takes 10001 -
        // 5000 = 5001. The list has at least one share here, because an empty source list has
        // already raised.
        const long long total = Cents(std::fabs(e.Frec_valor));
        long long taken = 0;
        for (size_t i = 0; i + 1 < shares.size(); ++i) taken += shares[i];
        shares.back() = total - taken;
        for (size_t i = 0; i < sources->Items.size(); ++i) {
            const auto& source = sources->Items[i];
            if (!source)
                continue;
            TConCcLancamentos b;
            b.Fccl_nlanc = kNullInt;
            b.Fexe_ano = e.Fexe_ano;
            b.Fent_codigo = e.Fent_codigo;
            // These links are read from the entry after gravarReceitaOrcamentaria has written it,
            // so the two steps cannot be swapped.
            b.Flvr_lanc_razao = e.Flvr_razao_financeiro;
            b.Fid_lvrdiario = e.Fid_lvrdiario;
            // The sign of the entry moves into the operation and the value stays positive: an
            // entry of -50.00 becomes a "DB" row of 50.00.
            b.Fccl_operacao = e.Frec_valor < 0 ? "DB" : "CD";
            b.Fccl_data = e.Frec_data;
            b.Fccl_ticagem_data = e.Frec_data;
            b.Fccl_historico = historico;
            b.Ffonte_iduso = source->Ffonte_iduso;
            b.Ffonte_recursos = source->Ffonte_recursos;
            b.Fdesdobramento_fonte = source->Fdesdobramento_fonte;
            b.Fdrgrp_codigo = source->Fdrgrp_codigo;
            b.Fdresp_codigo = source->Fdresp_codigo;
            b.Fdestrec_codigo = source->Fdestrec_codigo;
            b.Fccl_lanc_manual = 0;
            b.Fccl_cheque_ticado = 1;
            b.Fccl_numero_cheque = 0;
            b.Fdoc_codigo = kDocumento;
            b.Fccl_dia = e.Frec_dia;
            b.Fmes_mes = e.Fmes_mes;
            b.Fccl_numero_doc.clear();
            // Turns the whole cents back into an amount, 5001 into 50.01, only after the split is
            // finished, so no rounding enters the sums.
            b.Fccl_valor = static_cast<double>(shares[i]) / 100;
            b.Fcoc_codigo = account;
            bank.AppendEditRecord(b, TTipoAcaoGravar::tpPost, Req);
        }
    }
    return true;
}

TReturnError TConRppsInvestMovimentacaoController::validaMovimentacao(
    TConRppsInvestMovimentacaoDetalhe& AMovimento, TConRppsInvestMovimentacaoDAO& ADAO,
    TRequestRef Req, TTipoAcaoGravar, IConnection& AConnection) {
    using namespace ConRppsInvestMovimentacaoControllerDetail;
    TConRppsInvestMovimentacaoDetalhe& m = AMovimento;
    TReturnError result = TReturnError::New();
    // An exception from a query or a date that cannot be read becomes one more message under
    // "undefined". Messages already collected are kept, but the checks after the failing one do
    // not run.
    try {
        const TKvDadosCompetencia dados = ContextOf(Req);
        const std::string data = TAscii::Trim(m.Finvar_data);
        int month = 0;
        int year = 0;
        // A blank date is not parsed; month and year stay 0 and the checks go on, so the blank
        // field gets its own message further down.
        if (!data.empty()) {
            const TDateTime::TParts parts = DateParts(data);
            month = parts.Month;
            year = parts.Year;
        }
        if (m.Finvs_numinvestimento < 1)
            result.add(nullptr, "invsNuminvestimento",
                       "O campo Número do Investimento está em branco.");
        if (m.Fid_investimento < 1)
            result.add(nullptr, "idInvestimento", "O campo Id do Investimento está em branco.");
        if (m.Finvs_ano < 1)
            result.add(nullptr, "invsAno", "O campo Ano do Investimento está em branco.");
        if (m.Ftinv_codigo < 1)
            result.add(nullptr, "tinvCodigo", "O campo Tipo do Investimento está em branco.");
        TPostingMonths(AConnection)
            .Posted(dados.entidade, data)
            .Stored(TPostedDocuments::PensionMovement, {m.Fmov_codigo, m.Fexe_ano, m.Fent_codigo})
            .AddTo(result, "invarData");
        if (data.empty())
            result.add(nullptr, "invarData", "O campo data da Aplicação está em branco.");
        if (m.Finvar_numapr < 1)
            result.add(nullptr, "invarNumapr", "O campo Número da Aplicação está em branco.");
        if (m.Finvar_ano < 1)
            result.add(nullptr, "invarAno", "O campo Ano da Aplicação está em branco.");
        // Tests for a missing type alone. Zero and negative types pass, since a negative one marks
        // an initial load.
        if (m.Finvar_tipooperacao == kNullInt)
            result.add(nullptr, "invarTipooperacao",
                       "O campo Tipo da Operação da Aplicação está em branco.");
        // Refuses zero only; a negative total goes through and is compared with its sources sign
        // and all.
        if (m.Finvar_valortotal == 0)
            result.add(nullptr, "invarValortotal",
                       "O campo valor do lançamento não pode ser zero.");
        if (month != dados.competencia)
            result.add(nullptr, "invarData",
                       std::string("Você está tentando lançar um registro com a data no mês de ") +
                           MonthName(month) +
                           ". Não é permitido o lançamento de um registro fora do mês "
                           "selecionado no momento");
        if (year != dados.exercicio)
            result.add(nullptr, "invarData",
                       "Você está tentando lançar um registro com a data fora do exercício "
                       "selecionado. Não é permitido o lançamento de um registro fora do "
                       "exercício selecionado no momento");
        const int tipo = std::abs(Tipo(m));
        if (tipo == kAplicacao || tipo == kResgate) {
            // Sources of 50.00 and 25.00 give 7500 cents and match a total of 75.00, but not one
            // of 75.01. An application or redemption without source rows sums to 0 and fails
            // against any total of a cent or more. This equality is what makes the bank rows,
            // written one per source, add up to the movement.
            long long sum = 0;
            for (const auto& row : m.FMovimentacaoFonte)
                if (row)
                    sum += Cents(row->Fvalor);
            if (sum != Cents(m.Finvar_valortotal))
                result.add(nullptr, "invarValortotal",
                           "O valor total da aba dados financeiros Deve ser igual o valor do "
                           "lançamento do investimento.");
            // The exercises of the sources matter only when the loss is below zero. The signed
            // type is passed here, not the absolute one used by the surrounding test.
            if (m.Finvar_perda < 0 && !TConRppsInvestMovimentacaoDAO::verifica_fonte_exercicio(
                                          m.Fexe_ano, Tipo(m), CodigosFonte(m), m.Finvar_perda))
                result.add(nullptr, "undefined",
                           "Quando o resgate é referente a perda não se pode movimentar fontes de "
                           "exercicios diferentes no mesmo lançamento.");
        }
        const auto adjustment = PrimeiroAjuste(m, AConnection, Req);
        // A non-empty result is the failure here, the reverse of the checks below, which fail on
        // false.
        if (!ADAO.verificaClassificao(m.Fid_investimento, m.Fexe_ano).empty())
            result.add(nullptr, "pcaspCodigo",
                       "Corrija  a classificação das contas do investimento para o exercício.");
        if (adjustment && tipo == kResgate) {
            const std::string unlinked =
                "A(s) fonte(s) da receita  não estão vinculadas na conta corrente informada no "
                "investimento, por favor verifique.";
            if (!ADAO.verifica_fonte_receita(adjustment->Fcoc_codigo, m.Fexe_ano, m.Fent_codigo,
                                             adjustment->Freo_codigo))
                result.add(nullptr, "undefined", unlinked);
            // Each source is checked on its own, so the same message can appear several times,
            // once per unlinked code.
            for (const std::string& code : CodigosFonte(m))
                if (!ADAO.verifica_fonte_conta(adjustment->Fcoc_codigo, m.Fexe_ano, m.Fent_codigo,
                                               code))
                    result.add(nullptr, "undefined", unlinked);
        }
        // False means that a matching movement is already registered. The movement's own number is
        // among the arguments, and it is not set for a new one.
        if (!ADAO.verificaLancamento(m.Fexe_ano, m.Fent_codigo, m.Finvar_tipooperacao,
                                     m.Fid_investimento, data, m.Finvar_numapr, m.Finvar_ano,
                                     m.Fmov_codigo))
            result.add(nullptr, "invarNumapr",
                       "Já exite uma movimentação cadastrada para este Investimento, Tipo de "
                       "Operação e data. Por favor verifique.");
    } catch (const std::exception& e) {
        result.add(nullptr, "undefined", e.what());
    }
    // Set last and outside the try, so that a caught exception counts as well. doInsertUpdate
    // looks only at this flag when it decides whether to open the transaction.
    result.status = result.errorCount() == 0;
    return result;
}

void TConRppsInvestMovimentacaoController::doList(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    const auto list = TConRppsInvestMovimentacaoDAO(*connection).getConRppsInvestMovimentacao(Req);
    TResourceHandler::AnswerModel(Req, Res, list.get());
}

void TConRppsInvestMovimentacaoController::doListDetalhe(THorseRequest& Req, THorseResponse& Res) {
    using namespace ConRppsInvestMovimentacaoControllerDetail;
    auto connection = TRegisterResource::RequestConnection(Req);
    IConnection& c = *connection;
    const auto list = TConRppsInvestMovimentacaoDAO(c).getConRppsInvestMovimentacao(Req);
    // Only the first row of the list is detailed; when the filters match several movements, the
    // others are ignored.
    if (!list || list->Items.empty() || !list->Items.front())
        throw std::runtime_error(kNotLocated);
    // The list's row type has no room for sources and revenue entries, so it is turned into the
    // detail type by way of its JSON.
    auto detail = TConRppsInvestMovimentacaoDetalhe::FromJson(list->Items.front()->Marshal());
    if (!detail)
        throw std::runtime_error(kNotLocated);
    TConRppsInvestMovimentacaoDetalhe& d = *detail;

    if (const auto sources = TConRppsInvestMovimentFonteDAO(c).getConRppsInvestMovimentFonte(
            Req, {{"idMovimentacao", N(d.Fid)}, {"movCodigo", N(d.Fmov_codigo)}}))
        d.FMovimentacaoFonte = sources->Items;

    // Entries are tied to the movement by its number, not its id. Each is converted through JSON
    // like the movement, and one that does not convert is left out of the answer.
    if (const auto entries =
            TConLancReceitaDAO(c).getConLancReceita(Req, {{"movInvestimento", N(d.Fmov_codigo)}}))
        for (const auto& entry : entries->Items)
            if (entry)
                if (auto read = TConLancReceitasDetalhe::FromJson(entry->Marshal()))
                    d.Freceita_orcamentaria.push_back(std::move(read));
    TResourceHandler::AnswerModel(Req, Res, detail.get());
}

void TConRppsInvestMovimentacaoController::doListSaldoResgate(THorseRequest& Req,
                                                              THorseResponse& Res) {
    const int id = TResourceHandler::IntParam(Req, "idInvestimento", "investimento");
    auto connection = TRegisterResource::RequestConnection(Req);
    const TSaldoResgate saldo =
        TConRppsInvestMovimentacaoDAO(*connection).verificaSaldoInvestimento(Req, id);
    // The balance travels as JSON text in the argument that the delete answer uses for its
    // message.
    Res.Status(200).Send(TReturnDefault::getReturn(true, saldo.ToJsonText(), ""));
}

void TConRppsInvestMovimentacaoController::doInsertUpdate(THorseRequest& Req, THorseResponse& Res) {
    using namespace ConRppsInvestMovimentacaoControllerDetail;
    const TKvDadosCompetencia dados = ContextOf(Req);
    const TJson* body = TResourceHandler::BodyObject(Req);
    // A missing body, one that is not an object and one that does not convert all end in the same
    // failure answer, before a connection is requested.
    auto model = body != nullptr ? TConRppsInvestMovimentacaoDetalhe::FromJson(*body) : nullptr;
    if (!model)
        return TResourceHandler::AnswerFailureText(Res, kSaveFailure);
    TConRppsInvestMovimentacaoDetalhe& m = *model;
    // Filed under the request's entity and exercise, whatever the body says.
    m.Fent_codigo = dados.entidade;
    m.Fexe_ano = dados.exercicio;
    // The movement number decides, not the id.
    const TTipoAcaoGravar action =
        Present(m.Fmov_codigo) ? TTipoAcaoGravar::tpPut : TTipoAcaoGravar::tpPost;

    auto connection = TRegisterResource::RequestConnection(Req);
    IConnection& c = *connection;
    TConRppsInvestMovimentacaoDAO dao(c);
    // Runs after entity and exercise are set, because the checks query by them, and before the
    // transaction, so a refused save writes nothing.
    const TReturnError checked = validaMovimentacao(m, dao, Req, action, c);
    if (!checked.status)
        return TResourceHandler::AnswerValidation(Res, checked);

    std::string request;
    // Everything of one save is one: the commit comes before the answer, so a save that did
    // not commit is never answered as stored.
    TResourceHandler::InTransaction(c, [&] {
        // Has to be first: the steps below store the movement's id and number in their own rows,
        // and a new movement has neither until it is written.
        dao.AppendEditRecord(m, action);
        gravarFontes(m, c);
        gravarLancamentosBancarios(m, c, Req);
        // Revenue and its bank rows are written only when the movement is first inserted. Editing
        // a redemption of income rewrites the movement and its sources but does not touch its
        // revenue entries.
        if (Tipo(m) == kResgate && !Principal(m) && action == TTipoAcaoGravar::tpPost) {
            gravarReceitaOrcamentaria(m, c, Req);
            gravarLancamentosReceita(m, c, Req);
        }
        TRequestContent snapshot(&Req);
        // Queued for each redemption, whether of principal or income and whether new or edited.
        // The movement number is the key, so it must be assigned by now.
        if (Tipo(m) == kResgate)
            TConNclistaGeracaoDAO(&c).getInserir_livros_tela(
                dados.exercicio, dados.entidade, dados.idusuario, dados.user, snapshot, MesDo(m),
                TAscii::Trim(m.Finvar_data), kTabelaReceita,
                {.Chaves = {{TBookColumn::MovInvestimento, m.Fmov_codigo}}}, m.Fent_codigo, "");
        // Works on the same connection, so the queue entries commit or fail together with the
        // movement. The returned text is kept outside the lambda for the answer.
        request = TLibValida::Gerar_livros_balanco({
            .Data = TAscii::Trim(m.Finvar_data),
            .Tabela = kTabelaMovimento,
            .Documento = {.Chaves = {{TBookColumn::MovCodigo, m.Fmov_codigo}}},
            .CargaInicial = Tipo(m) < 0,
            .EntidadeRequisicao = dados.entidade,
            .Exercicio = dados.exercicio,
            .Usuario = dados.idusuario,
            .NomeUsuario = dados.user,
            .Livros = Present(m.Fnclvr_lcto) ? N(m.Fnclvr_lcto) : std::string(),
            .Requisicao = snapshot,
            .Conexao = &c,
        });
    });

    // Built from the model after the save, so the answer shows the keys and overrides set along
    // the way rather than the body as it was sent.
    TJson answer = m.Marshal();
    if (!TAscii::Trim(request).empty()) {
        // Text that is JSON is nested as such, and other text is added as a plain string. Blank
        // text gives an empty object, so the member is present in every successful answer.
        const TJson parsed = TJsonText::Parse(request);
        answer["processoContabilizacao"] = parsed.is_discarded() ? TJson(request) : parsed;
    } else {
        answer["processoContabilizacao"] = TJson::object();
    }
    TLibFunctions::PrintLogs(Tlogs{"[TLibValida.Gerar_livros_Tela]", request}, Settings().ShowLogs);
    const TJsonData data(std::move(answer));
    TResourceHandler::AnswerModel(Req, Res, &data);
}

void TConRppsInvestMovimentacaoController::doDeleteRecord(THorseRequest& Req, THorseResponse& Res) {
    using namespace ConRppsInvestMovimentacaoControllerDetail;
    const int id = TResourceHandler::IntParam(Req, "id", "movimentação");
    auto connection = TRegisterResource::RequestConnection(Req);
    IConnection& c = *connection;
    TConRppsInvestMovimentacaoDAO dao(c);
    // The deletion checks run before the transaction opens; a refusal is answered with its
    // messages and nothing is removed.
    const TReturnError errors = dao.VerificaExclusao(Req, id);
    if (!errors.status)
        return TResourceHandler::AnswerValidation(Res, errors);
    // Read before the delete, because its exercise, number and ledger links are needed to find the
    // dependent rows once the movement itself is gone.
    const auto movement = dao.getById(Req, id);
    bool deleted = false;
    TResourceHandler::InTransaction(c, [&] {
        deleted = movement && dao.DeleteRecordById(Req, id);
        // Leaves only the lambda. The transaction ends with nothing removed, and the flag makes
        // the handler answer that the movement was not found.
        if (!deleted)
            return;
        TConRppsInvestMovimentFonteDAO(c).DeleteRecordByidMovimentacao(id);
        // The money the movement moved leaves the balances with it: its bank rows, and a
        // redemption's revenue entry with the entry's own bank rows.
        dao.DeleteLancamentosBancarios(*movement);
        // Revenue entries are found by movement number, so a movement without one has none to look
        // for.
        if (Present(movement->Fmov_codigo)) {
            TConLancReceitaDAO revenue(c);
            for (const int entry : dao.getReceitasMovimento(
                     movement->Fexe_ano, movement->Fent_codigo, movement->Fmov_codigo))
                revenue.DeleteRecordById(Req, entry);
        }
    });
    // A movement that does not exist is answered with an error body under HTTP status 200, so
    // clients have to read the body to notice it.
    if (!deleted)
        return TResourceHandler::AnswerError(Res, "Movimentação do Investimento não encontrada.",
                                             200);
    Res.Status(200).Send(
        TReturnDefault::getReturn(true, "Movimentação do Investimento excluída.", ""));
}

void TConRppsInvestMovimentacaoController::Registry() {
    using namespace ConRppsInvestMovimentacaoControllerDetail;
    using TRegisterResource::AddRoute;
    using TRegisterResource::GuardedRoute;
    using C = TConRppsInvestMovimentacaoController;
    AddRoute(GuardedRoute(TRouteMethod::Get, Path("movimentacaoinvestimento/"),
                          TagOf(kTag, "doList"),
                          "Falha ao requisitar a movimentação do investimento", &C::doList));
    AddRoute(GuardedRoute(
        TRouteMethod::Get, Path("movimentacaoinvestimento/detalhe/"), TagOf(kTag, "doListDetalhe"),
        "Falha ao requisitar a movimentação do investimento detalhada", &C::doListDetalhe));
    // The name after the colon must stay the one doListSaldoResgate passes to IntParam; the same
    // holds for ":id" and doDeleteRecord.
    AddRoute(GuardedRoute(
        TRouteMethod::Get, Path("movimentacaoinvestimento/saldoresgate/:idInvestimento"),
        TagOf(kTag, "doListSaldoResgate"),
        "Falha ao requisitar o saldo do resgate do investimento.", &C::doListSaldoResgate));
    // POST and PUT share one handler, and the verb does not choose between insert and update: a
    // PUT whose movement number is 0 inserts, and a POST that carries a number updates.
    AddRoute(GuardedRoute(TRouteMethod::Post, Path("movimentacaoinvestimento"),
                          TagOf(kTag, "doInsertUpdate"), kSaveFailure, &C::doInsertUpdate));
    AddRoute(GuardedRoute(TRouteMethod::Put, Path("movimentacaoinvestimento/"),
                          TagOf(kTag, "doInsertUpdate"), kSaveFailure, &C::doInsertUpdate));
    AddRoute(GuardedRoute(TRouteMethod::Delete, Path("movimentacaoinvestimento/:id"),
                          TagOf(kTag, "doDeleteRecord"),
                          "Falha ao excluir a  Movimentação do Investimento.", &C::doDeleteRecord));
}
