/*
 * Turns the rows of a payroll lot into commitments with their liquidations and funding sources,
 * then pays the deductions and posts the receipts they give rise to. Data travels in the lot's
 * objects: gerarEmpenhosFolha writes the commitment number and IDs onto the rows,
 * gravarDotacoesLote copies them to the deductions while storing both, and
 * gerarPagamentosRetencoes pairs deductions with rows by that number, so the three run in this
 * order. The two reservar methods take the balance locks and belong before the writing. Nothing
 * here begins, commits or undoes a transaction; on an exception that is left to the owner of
 * AConnection.
 */
#include "domain/lots/IpcLoteFolha.hpp"

#include <algorithm>
#include <cmath>
#include <exception>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "domain/accounting/BookQueueDAO.hpp"
#include "domain/accounting/ConCcLancamentos.hpp"
#include "domain/budget/TboDespesaDAO.hpp"
#include "domain/budget/TboReceitaFonteDAO.hpp"
#include "domain/commitments/ConEmpenho.hpp"
#include "domain/commitments/ConEmpenhoDAO.hpp"
#include "domain/commitments/ConEmpenhoFonte.hpp"
#include "domain/commitments/ConEmpenhoFonteDAO.hpp"
#include "domain/liquidation/ConFolha.hpp"
#include "domain/liquidation/ConFolhaDAO.hpp"
#include "domain/liquidation/ConLiquidacao.hpp"
#include "domain/liquidation/ConLiquidacaoDAO.hpp"
#include "domain/liquidation/ConLiquidacaoFonte.hpp"
#include "domain/liquidation/ConLiquidacaoFonteDAO.hpp"
#include "domain/liquidation/ConRescisao.hpp"
#include "domain/liquidation/ConRescisaoDAO.hpp"
#include "domain/lots/IpcItemDotacaoDAO.hpp"
#include "domain/lots/IpcItemDotacaoDescontoDAO.hpp"
#include "domain/lots/IpcLoteBanco.hpp"
#include "domain/payments/ConOp.hpp"
#include "domain/payments/ConOpDAO.hpp"
#include "domain/payments/ConPagamento.hpp"
#include "domain/payments/ConPagamentoDAO.hpp"
#include "domain/payments/ConPagamentoFonte.hpp"
#include "domain/payments/ConPagamentoFonteDAO.hpp"
#include "domain/registries/FonterecursosDAO.hpp"
#include "domain/revenue/ConLancMovExtraReceita.hpp"
#include "domain/revenue/ConLancMovExtraReceitaDAO.hpp"
#include "domain/revenue/ConLancReceita.hpp"
#include "domain/revenue/ConLancReceitaDAO.hpp"
#include "domain/treasury/ConCcLancamentosDAO.hpp"
#include "framework/Ascii.hpp"
#include "framework/BalanceLock.hpp"
#include "framework/Charset.hpp"
#include "framework/DataSet.hpp"
#include "framework/DateTime.hpp"
#include "framework/FirebirdLiterals.hpp"
#include "framework/StrictNumber.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RequestContent.hpp"

namespace IpcLoteFolhaDetail {

using TRow = TIpcLoteFolha::TRow;

// The book-generation tables of the postings (TI_GERACAO_LIVROS) and the user name they carry.
constexpr int kTabelaReceita = 8;
constexpr int kTabelaLiquidacao = 13;
constexpr int kTabelaPagamento = 15;
constexpr int kTabelaReceitaExtra = 22;
const std::string kUsuarioLote = "Lote";
// A rescission lot: its rows get rescission records instead of payroll records.
constexpr int kTploteRescisao = 3;
// The use of the withholding source of the extra-budget receipts.
constexpr int kUsoRetencao = 1;
// The bank rows of this Part are documents of kind 3.
// The descriptions of the receipts keep their first 500 characters.
constexpr size_t kHistorico = 500;

std::string N(int AValue) {
    return std::to_string(AValue);
}

// Zero and negative integers count as absent, just like the no-value integer, so an ID or code of
// 0 is handled as if nothing had been given.
bool Present(int AValue) {
    return AValue != kNullInt && AValue > 0;
}

// AValue, or AFallback when AValue is none (0 or below, or the no-value integer).
int Or(int AValue, int AFallback) {
    // The fallback is returned unchecked. When it is none itself the result is none too, which is
    // why reservarContas still filters its accounts afterwards.
    return Present(AValue) ? AValue : AFallback;
}

// A date text of a body or a column as "dd/mm/yyyy": pt-BR texts and ISO-8601 texts (as the
// binder may write dates) are read; anything else is handed on unchanged, so that the owners'
// data access refuses it with its own message. Blank gives an empty text.
std::string DateText(const std::string& AText) {
    const std::string text = TAscii::Trim(AText);
    if (text.empty())
        return text;
    // The pt-BR reading is tried before the ISO one, and both leave by the same format:
    // "05/03/2024" and "2024-03-05" each come out as "05/03/2024". DateOnly drops a time of day.
    if (auto date = TryStrToDate(text))
        return FormatDateTime("dd/mm/yyyy", date->DateOnly());
    if (auto date = TryISO8601ToDate(text))
        return FormatDateTime("dd/mm/yyyy", date->DateOnly());
    return text;
}

// The parts of a "dd/mm/yyyy" text; raises "Data inválida '<text>'" for anything else.
TDateTime::TParts PartsOf(const std::string& AText) {
    return StrToDateOnly(AText).Decode();
}

// The column may arrive as text or as a real date, depending on how it is stored. A null gives an
// empty text, which gerarEmpenhosFolha reads as "keep the default date"; text goes through
// DateText, so an unreadable one comes back as it was.
std::string DateOfField(const TFieldValue& AValue) {
    if (AValue.IsNull())
        return "";
    if (std::holds_alternative<std::string>(AValue.Variant()))
        return DateText(AValue.AsString());
    return FormatDateTime("dd/mm/yyyy", AValue.AsDateTime().DateOnly());
}

// The first row of a query with its values bound by name; nullopt when it gives none.
std::optional<TRow> FirstRow(IConnection& AConnection, const std::string& ASql,
                             const std::vector<std::pair<std::string, TFieldValue>>& AValues) {
    auto data = AConnection.GetDataSet(ASql, false);
    // Values are bound by name before the query is opened. A name that occurs several times in the
    // SQL, such as :ENT_CODIGO in MatriculaAssinante, is given once in the list.
    for (const auto& [name, value] : AValues) data->addParameter(name, value);
    data->open();
    TClientDataSet& rows = data->DataSet();
    if (rows.IsEmpty())
        return std::nullopt;
    rows.First();
    // The row is copied out of the dataset, so it stays usable after the dataset is gone. Column
    // names are stored in upper case because the readers below look them up by upper-case
    // literals, whatever case the driver reports.
    TRow row;
    const auto& fields = rows.FieldDefs();
    for (size_t i = 0; i < fields.size(); ++i)
        row[TAscii::Upper(fields[i].Name)] = rows.Value(static_cast<int>(i));
    return row;
}

// A column that the query did not select reads as a null, the same as a selected column without a
// value. A misspelt column name therefore raises nothing; it shows up as kNullInt from IntOf or as
// an empty text from TextOf.
TFieldValue Value(const TRow& ARow, const char* AColumn) {
    const auto found = ARow.find(AColumn);
    return found == ARow.end() ? TFieldValue() : found->second;
}
// Three outcomes have to be told apart: a null column gives kNullInt, a text that is not a number
// gives 0, and a number is narrowed to int. Present rejects the first two alike, but fields filled
// directly from here keep the difference.
int IntOf(const TRow& ARow, const char* AColumn) {
    const TFieldValue value = Value(ARow, AColumn);
    if (value.IsNull())
        return kNullInt;
    if (std::holds_alternative<std::string>(value.Variant()))
        return TStrictNumber::ToIntDef(TAscii::Trim(value.AsString()), 0);
    return static_cast<int>(value.AsInteger());
}
// Trimming matters because Firebird pads fixed-width CHAR columns with blanks; without it a
// comparison such as the one with "RPPS" could fail on the padding.
std::string TextOf(const TRow& ARow, const char* AColumn) {
    const TFieldValue value = Value(ARow, AColumn);
    return value.IsNull() ? std::string() : TAscii::Trim(value.AsString());
}

// A source code given as text ("500") as the integer the source rows keep; 0 when it is not a
// number.
int IntOfText(const std::string& AText) {
    return TStrictNumber::ToIntDef(TAscii::Trim(AText), 0);
}

// The first AChars characters (code points) of AText.
std::string FirstChars(const std::string& AText, size_t AChars) {
    // The position advances by whole code points, so the cut cannot fall inside a multi-byte
    // character. In UTF-8 the first 4 characters of "SALÁRIO" take 5 bytes, "SALÁ". A text shorter
    // than the limit is returned whole.
    size_t pos = 0;
    for (size_t count = 0; pos < AText.size() && count < AChars; ++count)
        pos += TCharset::NextCodePoint(AText, pos).Length;
    return AText.substr(0, pos);
}

std::string ReplaceAll(std::string AText, const std::string& AFrom, const std::string& ATo) {
    // The search resumes behind the inserted text. Historico replaces " PAGAMENTO " by a text that
    // contains " PAGAMENTO " again, so resuming at the same position would find it over and over
    // and not end. AFrom must not be empty, since an empty text matches at each position.
    for (size_t pos = AText.find(AFrom); pos != std::string::npos;
         pos = AText.find(AFrom, pos + ATo.size()))
        AText.replace(pos, AFrom.size(), ATo);
    return AText;
}

// The description of a row's commitment and payment: its own, with the 13th salary named in a
// 13th-salary payroll (tipo_folha 1).
std::string Historico(const TIpcItemDotacao& ARow) {
    // The replaced word needs a blank on both sides after trimming: "FOLHA PAGAMENTO MENSAL"
    // becomes "FOLHA PAGAMENTO 13º SALÁRIO MENSAL", while a text that begins or ends with the word
    // stays unchanged. The payment uses this same function, so commitment and payment of a row
    // carry the same description.
    std::string text = TAscii::Trim(ARow.Fhistorico);
    if (ARow.Ftipo_folha == 1)
        text = ReplaceAll(text, " PAGAMENTO ", " PAGAMENTO 13º SALÁRIO ");
    return TAscii::Trim(text);
}

// The sub-element trimmed and padded on the left with "0" to two characters.
std::string SubElemento(const std::string& AValue) {
    // "5" becomes "05" and a blank value "00"; a text of two or more characters is not shortened.
    std::string text = TAscii::Trim(AValue);
    while (text.size() < 2) text = "0" + text;
    return text;
}

// The lot's key: its code, system, exercise, type and entity written one after the other, as
// the lot list computes it and the reversal keeps a deleted commitment under it.
std::string Chave(const TIpcLoteDetalhe& ALote) {
    // A key that came with the lot wins over the computed one. Otherwise the parts are joined
    // without a separator and a part without a value adds nothing: code 12, system 3, exercise
    // 2024, type 1 and entity 5 give "123202415". The order of the parts is part of the key;
    // changing it would stop NumeroGuardado from finding the numbers kept under it.
    if (!TAscii::Trim(ALote.Fchave).empty())
        return TAscii::Trim(ALote.Fchave);
    const auto part = [](int AValue) { return AValue == kNullInt ? std::string() : N(AValue); };
    return part(ALote.Fcdlote) + part(ALote.Fidsistema) + part(ALote.Fano) +
           part(ALote.Ftplote) + part(ALote.Fent_codigo);
}

// Whether the row's provision code names one of the provisions 9001 to 9003, which the lot's
// sum check counts with the lot's whole total (IpcLoteChecks.cpp, CheckPayrollLot).
bool ProvisaoDoLote(const TIpcItemDotacao& ARow) {
    // The code is searched as text, so a longer code that contains one of the three, such as
    // 90015, counts too. A change here has to go with the sum check, or the commitments no longer
    // add up to the total it compared.
    const std::string provision = N(ARow.Fprov_codigo);
    return provision.find("9001") != std::string::npos ||
           provision.find("9002") != std::string::npos ||
           provision.find("9003") != std::string::npos;
}

// The value a row's commitment takes. A lot of one row commits the lot's total. With several
// rows, each commits its value as the lot's sum check counts it, so that the
// commitments add up to the total that the check compared: the lot's total for the provisions
// 9001 to 9003, the row's own value otherwise, and nothing for a row of another lot code.
double ValorEmpenho(const TIpcLoteDetalhe& ALote, const TIpcItemDotacao& ARow, int ARows) {
    // ARows is the count of non-null rows, not the size of the array. With a lot total of 1000 a
    // single row commits 1000 whatever its own value says; two rows of 600 and 400 commit 600 and
    // 400; a row of provision 9002 among several commits the full 1000.
    if (ARows <= 1)
        return ALote.Fvltotal;
    // The row's lot code is compared as it stands, without falling back to the lot's. The 0 does
    // not drop the row: gerarEmpenhosFolha still hands its commitment to the data access, with a
    // value of 0.
    if (ARow.Fcdlote != ALote.Fcdlote)
        return 0;
    return ProvisaoDoLote(ARow) ? ALote.Fvltotal : ARow.Fvalor;
}

// The expense of the exercise and entity with that reduced code: its ID and organ.
std::optional<TRow> DespesaPorCodigo(IConnection& AConnection, int AExeAno, int AEntCodigo,
                                     int ACodReduzido) {
    // Ordering by ID makes the choice repeatable: should several expenses share the code, the
    // lowest ID is taken, both when the balance is reserved and when the commitment is written.
    return FirstRow(AConnection,
                    "SELECT FIRST 1 D.ID, D.DES_ORGAO, D.DES_UNIDADE FROM TBO_DESPESA D"
                    " WHERE D.EXE_ANO = :EXE_ANO AND D.ENT_CODIGO = :ENT_CODIGO"
                    " AND D.DES_CODREDUZIDO = :COD ORDER BY D.ID",
                    {{"EXE_ANO", AExeAno}, {"ENT_CODIGO", AEntCodigo}, {"COD", ACodReduzido}});
}

// The expense of that ID with its organ and funding source; nullopt when none (or no ID).
std::optional<TRow> DespesaPorId(IConnection& AConnection, int AIdDespesa) {
    // An absent ID spares the query. Callers treat the empty result differently: gerarFonteEmpenho
    // and gerarLancamentosBancariosExtra raise, while the payroll, rescission and budget-revenue
    // records are saved without these columns.
    if (!Present(AIdDespesa))
        return std::nullopt;
    return FirstRow(AConnection,
                    "SELECT D.ID, D.ID_ORGAO, D.ORG_CODIGO, D.DES_ORGAO, D.DES_UNIDADE,"
                    " D.FONTE_RECURSOS, D.FONTE_IDUSO, D.DESDOBRAMENTO_FONTE, D.DRGRP_CODIGO,"
                    " D.DRESP_CODIGO, D.DESTREC_CODIGO FROM TBO_DESPESA D WHERE D.ID = :ID",
                    {{"ID", AIdDespesa}});
}

// The number and date that a reversal kept for the row's commitment and that no commitment of
// the entity and exercise uses meanwhile.
std::optional<TRow> NumeroGuardado(IConnection& AConnection, const TIpcLoteDetalhe& ALote,
                                   const TIpcItemDotacao& ARow) {
    // A kept number is offered as long as no commitment bears it. This also serves several rows of
    // one month: the first row takes the lowest kept entry and its commitment is saved before the
    // next row asks, so NOT EXISTS then skips that number and the next entry is offered. The
    // lookup therefore has to stay inside the loop, one row at a time.
    return FirstRow(
        AConnection,
        "SELECT FIRST 1 L.EMP_N_EMPENHO, L.DTEMPENHO FROM IPC_LOTE_EMPENHO L"
        " WHERE L.CHAVE = :CHAVE AND L.TPLOTE = :TPLOTE AND L.ENT_CODIGO = :ENT_CODIGO"
        " AND L.EXE_ANO = :EXE_ANO AND L.COMPETENCIA = :COMPETENCIA"
        " AND COALESCE(L.EMP_N_EMPENHO, 0) > 0"
        " AND NOT EXISTS (SELECT 1 FROM CON_EMPENHO E WHERE E.EMP_N_EMPENHO = L.EMP_N_EMPENHO"
        " AND E.ENT_CODIGO = L.ENT_CODIGO AND E.EXE_ANO = L.EXE_ANO)"
        " ORDER BY L.ID",
        {{"CHAVE", Chave(ALote)},
         {"TPLOTE", TFieldValue::IntegerOrNull(ALote.Ftplote)},
         {"ENT_CODIGO", TFieldValue::IntegerOrNull(ALote.Fent_codigo)},
         {"EXE_ANO", TFieldValue::IntegerOrNull(ALote.Fano)},
         {"COMPETENCIA", TFieldValue::IntegerOrNull(ARow.Fcompetencia)}});
}

// The payroll contract of the organ's default commitment signatory valid on the date, when
// the entity takes the signatories as the responsible persons; 0 when none.
int MatriculaAssinante(IConnection& AConnection, int AExeAno, int AEntCodigo, int ACodReduzido,
                       const std::string& AData) {
    // The signatory is reached through the appropriation: the reduced code gives organ and unit,
    // and these give the default signatory. BETWEEN includes both ends of the validity, and a null
    // end matches no day. The EXISTS clause is the switch of the entity; when it is off the query
    // gives no row and the result is 0. Among several signatories the lowest CODIGO wins.
    const auto row = FirstRow(
        AConnection,
        "SELECT FIRST 1 A.ASS_CONTRATO_TYN FROM CON_ASSINATURAS A"
        " JOIN CON_ASSINATURAS_ORGAO O ON O.CODIGO_ASSINATURA = A.CODIGO"
        " AND O.RESP_PADRAO_EMP = 'S'"
        " JOIN TBO_DESPESA D ON D.DES_ORGAO = O.ORG_ORGAO AND D.DES_UNIDADE = O.ORG_UNIDADE"
        " WHERE D.EXE_ANO = :EXE_ANO AND D.ENT_CODIGO = :ENT_CODIGO"
        " AND D.DES_CODREDUZIDO = :COD"
        " AND CAST(:DATA AS DATE) BETWEEN A.DT_INICIAL AND A.DT_FINAL"
        " AND A.ASS_CONTRATO_TYN IS NOT NULL"
        " AND EXISTS (SELECT 1 FROM CON_CONFIGURACOES C WHERE C.ENT_CODIGO = :ENT_CODIGO"
        " AND C.USAR_RESP_LIQUID_ASSINAT = 'S')"
        " ORDER BY A.CODIGO",
        {{"EXE_ANO", AExeAno},
         {"ENT_CODIGO", AEntCodigo},
         {"COD", ACodReduzido},
         {"DATA", StrToDateOnly(AData)}});
    return row ? Or(IntOf(*row, "ASS_CONTRATO_TYN"), 0) : 0;
}

// Queues one posting for the books of its month (a month never generated takes it in with
// its first run), under the user name of the lots. A copy of the request carries the queue's
// query values, so the job's own request keeps its own.
void Enfileira(TConNclistaGeracaoDAO& AQueue, TRequestContent& Req, int ATabela,
               const TBookDocument& ADocumento, int AExeAno, int AEntCodigo, int AUsuario,
               const std::string& AData, int AMes) {
    // A posting without a user falls back to the user of the request. The month is passed apart
    // from the date because the two may differ: the liquidation and the receipts are queued under
    // the month of competence, the payment under the month of its date. A liquidation of
    // competence 1 dated 05/02 is queued for month 1.
    TKvDadosCompetencia dados = ContextOf(Req);
    TRequestContent snapshot = Req;
    AQueue.getInserir_livros_tela(AExeAno, AEntCodigo, Or(AUsuario, dados.idusuario), kUsuarioLote,
                                  snapshot, AMes, AData, ATabela, ADocumento, AEntCodigo, "");
}

// A failing step is raised again as a plain failure with the same message.
template <typename TStep>
void Step(TStep&& AStep) {
    // The step runs in place and its exception reaches the caller unchanged. A return inside the
    // lambda ends just the step; the methods using it have no code after it, so there it amounts
    // to leaving the method.
    AStep();
}

}  // namespace IpcLoteFolhaDetail

// ---- commitments ----------------------------------------------------------------------------

void TIpcLoteFolha::reservarDotacoes(TIpcLoteDetalhe& ALote, IConnection& AConnection,
                                     TReturnError& AErrors) {
    using namespace IpcLoteFolhaDetail;
    if (ALote.Fvltotal <= 0)
        return;  // the lot commits nothing (gerarEmpenhosFolha)
    // Null entries are left out, because ValorEmpenho switches to the lot's total at one row.
    // gerarEmpenhosFolha counts the same way; if the two counts differed, the amount checked here
    // would not be the amount committed there.
    int rows = 0;
    for (const auto& row : ALote.FipcItemDotacaoArray)
        if (row)
            ++rows;
    // What the rows commit of each appropriation, by (reduced code, entity, exercise): the
    // order the appropriations are held in.
    std::map<std::tuple<int, int, int>, double> committed;
    for (const auto& item : ALote.FipcItemDotacaoArray) {
        if (!item || item->Fcod_reduzido == kNullInt || item->Fcod_reduzido <= 0)
            continue;
        const TIpcItemDotacao& row = *item;
        // Rows of one appropriation are added up before the check: 600 and 400 on the same code
        // are compared as 1000, although each alone might still fit the balance. Entity and
        // exercise fall back to the lot's exactly as gerarEmpenhosFolha fills them in, so both
        // look up the same appropriation.
        committed[{row.Fcod_reduzido, Or(row.Fent_codigo, ALote.Fent_codigo),
                   Or(row.Fano, ALote.Fano)}] += ValorEmpenho(ALote, row, rows);
    }
    // Amounts are compared in whole cents, because sums of doubles drift: 0.1 + 0.2 is slightly
    // more than 0.3, yet both are 30 cents. A free balance equal to the committed amount passes.
    const auto cents = [](double AValue) { return std::llround(AValue * 100); };
    // The map yields its keys in ascending order, so two jobs that need the same appropriations
    // ask for them in the same sequence and do not wait for each other crosswise.
    for (const auto& [key, value] : committed) {
        const auto& [code, entity, exercise] = key;
        // A code of no appropriation spends none (the import's check passes it too).
        if (!DespesaPorCodigo(AConnection, exercise, entity, code))
            continue;
        // The lock comes before the balance is read; otherwise another job holding to the same
        // lock could commit between the reading and the writing of this lot. Mind the order of the
        // key: the lock takes code, exercise, entity, while the map's tuple has the entity before
        // the exercise.
        TBalanceLock::Hold(AConnection, TBalanceOwners::Appropriation,
                           {TFieldValue(code), TFieldValue(exercise), TFieldValue(entity)});
        KeepCommittedDays(AConnection, exercise, entity, code);
        // Free in the whole exercise, as the import's check reads it.
        if (cents(FreeToCommitOn(AConnection, exercise, entity, code, TFieldValue())) <
            cents(value)) {
            // A shortfall raises nothing and does not end the loop, so the caller gets one message
            // for each appropriation that falls short. The caller learns of the refusal through
            // AErrors.status and has to look at it before generating commitments.
            AErrors.add(nullptr, "relatorio",
                        "A dotação cód. " + N(code) + " não possuí saldo suficiente");
            AErrors.status = false;
        }
    }
}

void TIpcLoteFolha::gerarEmpenhosFolha(TIpcLoteDetalhe& ALote, IConnection& AConnection,
                                       TRequestContent& Req, const std::string& AempDataPadrao,
                                       TConNclistaGeracaoDAO& AQueue) {
    using namespace IpcLoteFolhaDetail;
    Step([&] {
        // A lot without a positive total leaves its rows as they came, without new commitment
        // numbers or IDs. gerarPagamentosRetencoes passes over rows that lack them.
        if (ALote.Fvltotal <= 0)
            return;
        int rows = 0;
        for (const auto& row : ALote.FipcItemDotacaoArray)
            if (row)
                ++rows;
        const std::string dataPadrao = DateText(AempDataPadrao);
        for (const auto& item : ALote.FipcItemDotacaoArray) {
            if (!item)
                continue;
            TIpcItemDotacao& row = *item;
            // A row that does not carry them is of its lot's exercise, entity and type (the
            // lot's rows are stored with the lot's right after).
            row.Fano = Or(row.Fano, ALote.Fano);
            // These defaults are set on the row itself, not on a copy. The kept-number lookup, the
            // commitment and the later payment read them from there, and the type decides between
            // payroll and rescission record.
            row.Fent_codigo = Or(row.Fent_codigo, ALote.Fent_codigo);
            row.Ftplote = Or(row.Ftplote, ALote.Ftplote);

            TConEmpenho e;
            e.Fid = 0;
            // The number goes in as 0 unless a kept one is found, and it is read back from e after
            // the save.
            e.Femp_n_empenho = 0;
            e.Femp_data = dataPadrao;
            // A commitment that was reversed earlier gets its former number and date back. A kept
            // entry without a date supplies the number alone, and the commitment stays on the
            // default date.
            if (const auto kept = NumeroGuardado(AConnection, ALote, row)) {
                e.Femp_n_empenho = IntOf(*kept, "EMP_N_EMPENHO");
                const std::string date = DateOfField(Value(*kept, "DTEMPENHO"));
                if (!date.empty())
                    e.Femp_data = date;
            }
            // Day and signatory both depend on the date finally chosen, so they are worked out
            // after the kept date was considered: a default of 31/01/2024 replaced by a kept
            // 28/01/2024 gives day 28. An empty or unreadable date raises here, before the row's
            // commitment is written.
            e.Femp_dia = PartsOf(e.Femp_data).Day;
            e.Fexe_ano = row.Fano;
            e.Fent_codigo = row.Fent_codigo;
            // The month is the row's competence and may differ from the month of the commitment's
            // date. The liquidation and its book posting take it over from here.
            e.Fmes_mes = row.Fcompetencia;
            e.Femp_valor = ValorEmpenho(ALote, row, rows);
            e.Femp_disponivel = e.Femp_valor;
            e.Femp_liquidado = 0;
            e.Femp_pago = 0;
            e.Fdes_codreduzido = row.Fcod_reduzido;
            e.Fdes_subelemento = SubElemento(row.Fsub_elemento);
            e.Fcre_codigo = row.Fcredor;
            e.Ftdesp_codigo = row.Fcod_genero_desp;
            e.Femp_tipo_empenho = 2;
            e.Femp_fundamentocompradireta = 2;
            e.Femp_merc_ser = 1;
            e.Fusuario = ALote.Fusuario;
            e.Fdatamod = ALote.Fdatamod;
            e.Fcdlote = ALote.Fcdlote;
            e.Fid_lote = ALote.Fid;
            e.Ffonte = row.Ffonte_recurso;
            e.Femp_historico = Historico(row);
            // The appropriation of the row's reduced code in the exercise and entity.
            if (const auto despesa =
                    DespesaPorCodigo(AConnection, e.Fexe_ano, e.Fent_codigo, row.Fcod_reduzido))
                e.Fid_despesa = IntOf(*despesa, "ID");
            // When no appropriation has the row's code, Fid_despesa is not set above.
            // gerarFonteEmpenho later looks the appropriation up by that field and raises if it
            // finds none.
            e.Fpess_matricula = MatriculaAssinante(AConnection, e.Fexe_ano, e.Fent_codigo,
                                                   row.Fcod_reduzido, e.Femp_data);

            TConEmpenhoDAO(AConnection).AppendEditRecord(e, TTipoAcaoGravar::tpPost,
                                                         TRequestRef(Req));
            // The saved commitment is recognised by the ID left in e. Without one the row is
            // passed over: it gets no liquidation, sources or payroll record, and its own
            // commitment fields stay as they were.
            if (!Present(e.Fid))
                continue;
            // The order of these steps matters. The row first takes the commitment's number and
            // IDs, then the liquidation is saved, since its ID is needed by the source of the
            // liquidation and by the payroll or rescission record, which read it from the row.
            row.Femp_n_empenho = e.Femp_n_empenho;
            row.Fid_despesa = e.Fid_despesa;
            row.Fid_empenho = e.Fid;
            row.Fid_liquidacao = gerarLiquidacaoEmpenho(e, AConnection, Req, AQueue);
            gerarFonteEmpenho(e, row.Fid_liquidacao, AConnection, Req);
            // Both methods are called for the row and each checks the type itself, so exactly one
            // of them writes a record.
            gerarFolhaLiquidacao(row, AConnection, Req);
            gerarRescisaoLiquidacao(row, AConnection, Req);
        }
    });
}

int TIpcLoteFolha::gerarLiquidacaoEmpenho(TConEmpenho& AEmpenho, IConnection& AConnection,
                                          TRequestContent& Req, TConNclistaGeracaoDAO& AQueue) {
    using namespace IpcLoteFolhaDetail;
    const TConEmpenho& e = AEmpenho;
    TConLiquidacao l;
    // The commitment is liquidated at once and in full, by a single liquidation with number 1. The
    // same 1 is repeated in the sources, the payment, the receipts and the book keys of this code;
    // these places have to change together.
    l.Fliq_numero = 1;
    l.Fcdlote = e.Fcdlote;
    l.Fid_lote = e.Fid_lote;
    l.Femp_n_empenho = e.Femp_n_empenho;
    l.Fid_empenho = e.Fid;  // the reversal finds the liquidation of the commitment by it
    l.Fexe_ano = e.Fexe_ano;
    l.Fent_codigo = e.Fent_codigo;
    l.Fliq_data = e.Femp_data;
    l.Fliq_dataatesto = e.Femp_data;
    l.Fliq_dia = e.Femp_dia;
    l.Fliq_mes = e.Fmes_mes;
    l.Fliq_historico = e.Femp_historico;
    l.Fliq_valor = e.Femp_valor;
    // Gross and net value both start as the full value of the commitment. The deductions are not
    // subtracted here; they are paid later by gerarPagamentosRetencoes.
    l.Fliq_valor_liquido = e.Femp_valor;
    l.Fliq_pago = 0;
    l.Fliq_valor_anulado = 0;
    l.Fpess_matricula = e.Fpess_matricula;
    l.Fpess_matriculaatesto = e.Fpess_matricula;
    const std::string fonte = TAscii::Trim(e.Ffonte);
    // The source text is split by position: the first character is the use, the next three the
    // source. "1500" gives 1 and "500"; characters after the fourth are ignored, a text of one
    // character leaves the source empty, and a blank text gives 0 and an empty source.
    l.Ffonte_iduso = fonte.empty() ? 0 : TStrictNumber::ToIntDef(fonte.substr(0, 1), 0);
    l.Ffonte_recursos = fonte.size() > 1 ? fonte.substr(1, 3) : std::string();
    l.Fusuario = e.Fusuario;
    l.Fdatamod = e.Fdatamod;
    TConLiquidacaoDAO(AConnection).AppendEditRecord(l, TTipoAcaoGravar::tpPost, TRequestRef(Req));
    // The posting is queued after the save, from the liquidation's own fields, so that it names a
    // document that already exists on this connection.
    Enfileira(
        AQueue, Req, kTabelaLiquidacao,
        {.Chaves = {{TBookColumn::EmpNEmpenho, l.Femp_n_empenho}, {TBookColumn::LiqNumero, 1}}},
        l.Fexe_ano, l.Fent_codigo, l.Fusuario, l.Fliq_data, l.Fliq_mes);
    return l.Fid;
}

void TIpcLoteFolha::gerarFonteEmpenho(TConEmpenho& AEmpenho, int AIdLiquidacao,
                                      IConnection& AConnection, TRequestContent& Req) {
    using namespace IpcLoteFolhaDetail;
    const TConEmpenho& e = AEmpenho;
    // The source is read from the appropriation, not from the source text of the row, and carries
    // the full value of the commitment. A missing appropriation ends the whole run with an
    // exception, since a commitment is not left without a source.
    const auto despesa = DespesaPorId(AConnection, e.Fid_despesa);
    if (!despesa)
        throw std::runtime_error("Não achou a fonte da Despesa");
    TConEmpenhoFonte f;
    f.Femp_n_empenho = e.Femp_n_empenho;
    f.Fid_empenho = e.Fid;
    f.Fexe_ano = e.Fexe_ano;
    f.Fent_codigo = e.Fent_codigo;
    f.Fvalor = e.Femp_valor;
    f.Fanulado = 0;
    f.Fiduso = IntOf(*despesa, "FONTE_IDUSO");
    f.Ffonte = IntOf(*despesa, "FONTE_RECURSOS");
    f.Fdesdobramento = IntOf(*despesa, "DESDOBRAMENTO_FONTE");
    f.Fdrgrp_codigo = IntOf(*despesa, "DRGRP_CODIGO");
    f.Fdresp_codigo = IntOf(*despesa, "DRESP_CODIGO");
    f.Fdestrec_codigo = TextOf(*despesa, "DESTREC_CODIGO");
    TConEmpenhoFonteDAO(AConnection).AppendEditRecord(f, TTipoAcaoGravar::tpPost);
    // The liquidation's source is built from the one just filled, not from a second lookup, so the
    // two agree in value and in all source codes.
    gerarFonteLiquidacao(f, AIdLiquidacao, AConnection, Req);
}

void TIpcLoteFolha::gerarFonteLiquidacao(TConEmpenhoFonte& AFonte, int AIdLiquidacao,
                                         IConnection& AConnection, TRequestContent&) {
    const TConEmpenhoFonte& f = AFonte;
    TConLiquidacaoFonte s;
    s.Fliq_numero = 1;
    // The liquidation must have been saved before, because its ID is what ties this source to it.
    s.Fid_liquidacao = AIdLiquidacao;
    s.Femp_n_empenho = f.Femp_n_empenho;
    s.Fexe_ano = f.Fexe_ano;
    s.Fent_codigo = f.Fent_codigo;
    s.Fvalor = f.Fvalor;
    s.Fiduso = f.Fiduso;
    s.Ffonte = f.Ffonte;
    s.Fdesdobramento = f.Fdesdobramento;
    s.Fdrgrp_codigo = f.Fdrgrp_codigo;
    s.Fdresp_codigo = f.Fdresp_codigo;
    s.Fdestrec_codigo = f.Fdestrec_codigo;
    s.Fanulado = 0;
    s.Fpago = 0;
    TConLiquidacaoFonteDAO(AConnection).AppendEditRecord(s, TTipoAcaoGravar::tpPost);
}

void TIpcLoteFolha::gerarFolhaLiquidacao(TIpcItemDotacao& ARow, IConnection& AConnection,
                                         TRequestContent& Req) {
    using namespace IpcLoteFolhaDetail;
    const TIpcItemDotacao& r = ARow;
    // The counterpart of the test in gerarRescisaoLiquidacao: a row of type 3 writes nothing here.
    // The type may have come from the lot, through the default set in gerarEmpenhosFolha.
    if (r.Ftplote == kTploteRescisao)
        return;
    TConFolha f;
    f.Ffol_codigo = 0;
    f.Femp_n_empenho = r.Femp_n_empenho;
    f.Fid_empenho = r.Fid_empenho;
    f.Fid_liquidacao = r.Fid_liquidacao;
    f.Fliq_numero = 1;
    f.Fent_codigo = r.Fent_codigo;
    f.Fexe_ano = r.Fano;
    f.Ffol_mes = r.Fcompetencia;
    f.Ffpgto_numsequencial = r.Fnum_folha;
    f.Ffol_descricao = r.Ffol_descricao;
    f.Ffol_qtd_func = r.Ffol_qtd_func;
    f.Ffol_valor_bruto = r.Ffol_valor_bruto;
    f.Ffpgto_valordescontos = r.Ffol_valor_descontos;
    f.Ffol_valor_liquido = r.Ffol_valor_liquido;
    // The record is stamped with user 0 and today's date, unlike the commitment and the
    // liquidation, which take user and modification date from the lot.
    f.Fusuario = 0;
    f.Fdatamod = FormatDateTime("dd/mm/yyyy", TDateTime::Today());
    // Organ and unit are optional at this point: without an appropriation they are not filled in
    // and the record is still saved. In the run of gerarEmpenhosFolha a missing appropriation has
    // already raised in gerarFonteEmpenho.
    if (const auto despesa = DespesaPorId(AConnection, r.Fid_despesa)) {
        f.Forg_codigo = TextOf(*despesa, "DES_ORGAO");
        f.Funi_codigo = TextOf(*despesa, "DES_UNIDADE");
    }
    TConFolhaDAO(AConnection).AppendEditRecord(f, TTipoAcaoGravar::tpPost, TRequestRef(Req));
}

void TIpcLoteFolha::gerarRescisaoLiquidacao(TIpcItemDotacao& ARow, IConnection& AConnection,
                                            TRequestContent& Req) {
    using namespace IpcLoteFolhaDetail;
    const TIpcItemDotacao& r = ARow;
    if (r.Ftplote != kTploteRescisao)
        return;
    TConRescisao s;
    s.Fid = 0;
    s.Femp_n_empenho = r.Femp_n_empenho;
    s.Fid_empenho = r.Fid_empenho;
    s.Fid_liquidacao = r.Fid_liquidacao;
    s.Fliq_numero = 1;
    s.Fent_codigo = r.Fent_codigo;
    s.Fexe_ano = r.Fano;
    // The payment date comes from the row's own posting date, not from the default date of the
    // lot. DateText brings it to dd/mm/yyyy and hands an unreadable text on as it is.
    s.Fres_dt_pgto = DateText(r.Fdtlancamento);
    s.Fres_valor_bruto = r.Ffol_valor_bruto;
    s.Frpess_valordesconto = r.Ffol_valor_descontos;
    s.Fres_valor_liquido = r.Ffol_valor_liquido;
    s.Fusuario = 0;
    s.Fdatamod = FormatDateTime("dd/mm/yyyy", TDateTime::Today());
    // The contract number of the rescission is taken from the row's Fnum_seq, whereas the
    // commitment carries the contract of the signatory in the field of the same name.
    s.Fpess_matricula = r.Fnum_seq;
    if (const auto despesa = DespesaPorId(AConnection, r.Fid_despesa)) {
        s.Forg_codigo = TextOf(*despesa, "DES_ORGAO");
        s.Funi_codigo = TextOf(*despesa, "DES_UNIDADE");
    }
    TConRescisaoDAO(AConnection).AppendEditRecord(s, TTipoAcaoGravar::tpPost, TRequestRef(Req));
}

// ---- the lot's rows and deductions ------------------------------------------------------------

void TIpcLoteFolha::gravarDotacoesLote(TIpcLoteDetalhe& ALote, IConnection& AConnection,
                                       int AcocCodigoPadrao) {
    using namespace IpcLoteFolhaDetail;
    Step([&] {
        // A lot without rows leaves at once, so its deductions are neither cleared nor written in
        // that case.
        if (ALote.FipcItemDotacaoArray.empty())
            return;
        TIpcItemDotacaoDAO rows(AConnection);
        // The stored rows are cleared before the current ones are written, so that a row taken out
        // of the array does not remain in the database.
        rows.DeleteRecordByIdMaster(ALote.Fid);
        for (const auto& item : ALote.FipcItemDotacaoArray) {
            if (!item)
                continue;
            TIpcItemDotacao& row = *item;
            // The lot's keys overwrite whatever the row carried, and this happens before the save
            // and before the comparison with the deductions below, which relies on them.
            row.Fid_lote = ALote.Fid;
            row.Fcdlote = ALote.Fcdlote;
            row.Fano = ALote.Fano;
            row.Fidsistema = ALote.Fidsistema;
            row.Fent_codigo = ALote.Fent_codigo;
            row.Ftplote = ALote.Ftplote;
            rows.AppendEditRecord(row, Present(row.Fid) ? TTipoAcaoGravar::tpPut
                                                        : TTipoAcaoGravar::tpPost,
                                  TRequestRef());
            // The deductions of the row's lot take its commitment (with several rows, the last
            // row matched). A deduction that does not carry its lot code, exercise or entity
            // is of the lot's.
            for (const auto& deduction : ALote.FipcItemDotacaoDescontoArray) {
                if (!deduction)
                    continue;
                TIpcItemDotacaoDesconto& d = *deduction;
                if (Or(d.Fcdlote, ALote.Fcdlote) == row.Fcdlote &&
                    Or(d.Fano, ALote.Fano) == row.Fano &&
                    Or(d.Fent_codigo, ALote.Fent_codigo) == row.Fent_codigo) {
                    // This number is the link that gerarPagamentosRetencoes tests before it
                    // handles a deduction. The expense ID goes along because the receipts look up
                    // their organ and funding source by it.
                    d.Femp_n_empenho = row.Femp_n_empenho;
                    d.Fid_despesa = row.Fid_despesa;
                }
            }
        }
        if (ALote.FipcItemDotacaoDescontoArray.empty())
            return;
        // The deductions are written in a loop of their own after the rows, when the commitment
        // number and expense ID have already been copied onto them.
        TIpcItemDotacaoDescontoDAO deductions(AConnection);
        deductions.DeleteRecordByIdMaster(ALote.Fid);
        for (const auto& deduction : ALote.FipcItemDotacaoDescontoArray) {
            if (!deduction)
                continue;
            TIpcItemDotacaoDesconto& d = *deduction;
            // The keys are now stored on the deduction itself. gerarPagamentosRetencoes compares
            // lot code, exercise and entity without a fallback, so a deduction that came without
            // them can match there because of these lines.
            d.Fid_lote = ALote.Fid;
            d.Fcdlote = ALote.Fcdlote;
            d.Fano = ALote.Fano;
            d.Fent_codigo = ALote.Fent_codigo;
            if (d.Fcod_conta_corrente == kNullInt || d.Fcod_conta_corrente <= 0)
                d.Fcod_conta_corrente = AcocCodigoPadrao;
            deductions.AppendEditRecord(d, Present(d.Fid) ? TTipoAcaoGravar::tpPut
                                                          : TTipoAcaoGravar::tpPost,
                                        TRequestRef());
        }
    });
}

// ---- payments of the deductions -------------------------------------------------------------

void TIpcLoteFolha::reservarContas(const TIpcLoteDetalhe& ALote, IConnection& AConnection,
                                   int AcocCodigoPadrao) {
    using namespace IpcLoteFolhaDetail;
    // The accounts are gathered with the same fallback to the default account as the payments use,
    // so the accounts locked here are those the receipts later post to.
    std::vector<int> accounts;
    for (const auto& deduction : ALote.FipcItemDotacaoDescontoArray)
        if (deduction)
            accounts.push_back(Or(deduction->Fcod_conta_corrente, AcocCodigoPadrao));
    // With neither an own nor a default account there is no balance to hold, so such entries are
    // dropped. An account shared by several deductions stays in the list as often as it occurs.
    accounts.erase(std::remove_if(accounts.begin(), accounts.end(),
                                  [](int AAccount) { return !Present(AAccount); }),
                   accounts.end());
    TBalanceLock::HoldEach(AConnection, TBalanceOwners::BankAccount, std::move(accounts));
}

void TIpcLoteFolha::gerarPagamentosRetencoes(TIpcLoteDetalhe& ALote, IConnection& AConnection,
                                             int Aipc_11, TConNclistaGeracaoDAO& AQueue,
                                             const std::string& AempDataPadrao,
                                             int AcocCodigoPadrao, TRequestContent& Req) {
    using namespace IpcLoteFolhaDetail;
    Step([&] {
        if (ALote.FipcItemDotacaoArray.empty())
            return;
        const std::string data = DateText(AempDataPadrao);
        for (const auto& item : ALote.FipcItemDotacaoArray) {
            if (!item)
                continue;
            TIpcItemDotacao& row = *item;
            // A row whose commitment was not generated (a lot of no value) has nothing to pay.
            if (row.Ffol_valor_descontos <= 0 || !Present(row.Femp_n_empenho) ||
                !Present(row.Fid_empenho))
                continue;
            // The date is taken apart inside the loop, so an unreadable one raises when there is a
            // row to pay; a lot without deductions to pay passes with it.
            const TDateTime::TParts parts = PartsOf(data);
            TConPagamento p;
            // The number goes in as -1 and is read from p again after the save, for the payment
            // order and for the key of the book posting.
            p.Fpag_numero = -1;
            p.Fliq_numero = 1;
            p.Fid_empenho = row.Fid_empenho;
            p.Fid_liquidacao = row.Fid_liquidacao;
            p.Femp_n_empenho = row.Femp_n_empenho;
            p.Fexe_ano = row.Fano;
            p.Fent_codigo = row.Fent_codigo;
            // One payment covers the total of the row's deductions, and the single deductions
            // become its sources: a row total of 300 with deductions of 200 and 100 gives one
            // payment of 300 with a source of 200 and another of 100. The total is taken from the
            // row, not summed up from the deductions.
            p.Fpag_valor = row.Ffol_valor_descontos;
            p.Fpag_data = data;
            // Month and day both come from the payment date here, in contrast to commitment and
            // receipts, whose month is the competence.
            p.Fpag_mes = parts.Month;
            p.Fpag_dia = parts.Day;
            p.Fpag_historico = Historico(row);
            p.Fusuario = ALote.Fusuario;
            TConPagamentoDAO(AConnection).AppendEditRecord(p, TTipoAcaoGravar::tpPost,
                                                           TRequestRef(Req));
            // The order is created before the deductions are handled, because its number is
            // written on the receipts of both kinds.
            const int opNumero = gerarOrdemPagamento(p, AConnection, Req);
            for (const auto& deduction : ALote.FipcItemDotacaoDescontoArray) {
                if (!deduction)
                    continue;
                TIpcItemDotacaoDesconto& d = *deduction;
                if (d.Fcod_conta_corrente == kNullInt || d.Fcod_conta_corrente <= 0)
                    d.Fcod_conta_corrente = AcocCodigoPadrao;
                // The commitment number keeps a deduction from being posted under another row's
                // payment. Without this test each paid row of the lot would post the same
                // deductions again.
                if (d.Fcdlote != row.Fcdlote || d.Fano != row.Fano ||
                    d.Fent_codigo != row.Fent_codigo || d.Femp_n_empenho != row.Femp_n_empenho)
                    continue;
                // Description and ledger reference are left on the deduction because the receipt
                // methods copy them from there. They come from the saved payment, so these two
                // lines have to stay after its save and before the calls below.
                d.Fhistorico = p.Fpag_historico;
                d.Fold_lvr_razao = p.Flvr_razao_financeiro;
                gerarFontePagamentoRetencao(d, AConnection, p.Fid, Req);
                // The two tests are independent of each other: a deduction with both codes gets an
                // extra-budget and a budget receipt, and one with neither gets just its payment
                // source.
                if (Present(d.Ftce_codigo))
                    gerarReceitaExtraRetencao(d, AConnection, Aipc_11, AQueue, data, opNumero,
                                              Req);
                if (Present(d.Fcodreduzido))
                    gerarReceitaOrcamentariaRetencao(d, AConnection, AQueue, data, opNumero, Req);
            }
            // The payment is queued once, after its deductions were handled, and its key needs
            // three numbers: commitment, liquidation 1 and the payment number.
            Enfileira(AQueue, Req, kTabelaPagamento,
                      {.Chaves = {{TBookColumn::EmpNEmpenho, p.Femp_n_empenho},
                                  {TBookColumn::LiqNumero, 1},
                                  {TBookColumn::PagNumero, p.Fpag_numero}}},
                      p.Fexe_ano, p.Fent_codigo, p.Fusuario, p.Fpag_data, p.Fpag_mes);
        }
    });
}

int TIpcLoteFolha::gerarOrdemPagamento(TConPagamento& APagamento, IConnection& AConnection,
                                       TRequestContent& Req) {
    const TConPagamento& p = APagamento;
    TConOp o;
    o.Fliq_numero = p.Fliq_numero;
    o.Fpag_numero = p.Fpag_numero;
    o.Femp_n_numero = p.Femp_n_empenho;
    o.Fexe_ano = p.Fexe_ano;
    o.Fent_codigo = p.Fent_codigo;
    o.Femp_ano = kNullInt;
    o.Fop_tipo = 0;
    // The data access fills in the order's number, which is returned so that the receipts of the
    // same payment can refer to it.
    TConOpDAO(AConnection).AppendEditRecordLote(o, TTipoAcaoGravar::tpPost, TRequestRef(Req));
    return o.Fop_numero;
}

void TIpcLoteFolha::gerarFontePagamentoRetencao(TIpcItemDotacaoDesconto& ADesconto,
                                                IConnection& AConnection, int AIdPagamento,
                                                TRequestContent&) {
    using namespace IpcLoteFolhaDetail;
    const TIpcItemDotacaoDesconto& d = ADesconto;
    TConPagamentoFonte f;
    f.Fpag_numero = -1;
    f.Fliq_numero = 1;
    // The source is tied to its payment by this ID; the payment number itself is entered as -1.
    f.Fid_pagamento = AIdPagamento;
    f.Femp_n_empenho = d.Femp_n_empenho;
    f.Fexe_ano = d.Fano;
    f.Fent_codigo = d.Fent_codigo;
    f.Fvalor = d.Fvalor;
    f.Fseq = 0;
    // The extra-budget code takes precedence: a deduction with both codes is recorded as "E" with
    // a reduced code of 0. With neither, both codes are passed on as they are and no kind is set.
    if (Present(d.Ftce_codigo)) {
        f.Ftipo = "E";
        f.Ftce_codigo = d.Ftce_codigo;
        f.Fcod_reduzido = 0;
    } else if (Present(d.Fcodreduzido)) {
        f.Ftipo = "O";
        f.Fcod_reduzido = d.Fcodreduzido;
        f.Ftce_codigo = 0;
    } else {
        f.Ftce_codigo = d.Ftce_codigo;
        f.Fcod_reduzido = d.Fcodreduzido;
    }
    f.Fcoc_codigo = kNullInt;
    f.Fiduso = 0;
    f.Ffonte = 0;
    f.Fdesdobramento = 0;
    f.Fdrgrp_codigo = 0;
    f.Fdresp_codigo = 0;
    f.Fanulado = 0;
    f.Fdestrec_codigo.clear();
    TConPagamentoFonteDAO(AConnection).AppendEditRecord(f, TTipoAcaoGravar::tpPost);
}

// ---- extra-budget receipts of the consignments ------------------------------------------------

void TIpcLoteFolha::gerarReceitaExtraRetencao(TIpcItemDotacaoDesconto& ADesconto,
                                              IConnection& AConnection, int Aipc_11,
                                              TConNclistaGeracaoDAO& AQueue,
                                              const std::string& AData, int AOpNumero,
                                              TRequestContent& Req) {
    using namespace IpcLoteFolhaDetail;
    const TIpcItemDotacaoDesconto& d = ADesconto;
    // The first source of the list is used. A missing or empty list leaves the pointer null, and
    // the receipt then gets no withholding source.
    std::shared_ptr<TTboFonterecursos> retencao;
    if (const auto fontes = TFonterecursosDAO(AConnection).getFonteRetencaoLote(
            TRequestRef(Req), kUsoRetencao);
        fontes && !fontes->Items.empty())
        retencao = fontes->Items.front();
    const auto despesa = DespesaPorId(AConnection, d.Fid_despesa);

    TConLancMovExtraReceita r;
    r.Fliq_numero = 1;
    r.Femp_n_empenho = d.Femp_n_empenho;
    r.Femp_ano = d.Fano;
    r.Fexe_ano = d.Fano;
    r.Fent_codigo = d.Fent_codigo;
    // The month is that of the deduction, while the day further down comes from the payment date.
    // A deduction of month 1 paid on 05/02 is entered with month 1 and day 5.
    r.Fmov_mes = d.Fmes;
    r.Fop_numero = AOpNumero;
    r.Ftce_codigo = d.Ftce_codigo;
    r.Fpnl_codigo = d.Ftce_codigo;
    r.Fmov_data = AData;
    r.Fmov_dia = PartsOf(AData).Day;
    r.Fmov_valor = d.Fvalor;
    r.Fmov_valor_anulado = 0;
    r.Fmov_historico = FirstChars(d.Fhistorico, kHistorico);
    r.Fmov_tipo = "C";
    r.Fcoc_codigo = d.Fcod_conta_corrente;
    r.Fold_lvr_razao = d.Fold_lvr_razao;
    r.Fusuario = d.Fusuario;
    // The receipt's source: the appropriation's when the exercise says so (ipc_11), else the
    // exercise's withholding source (from 2023 the source 1.869.0). None: left empty.
    r.Ffonte_iduso = kNullInt;
    r.Ffonte_recursos.clear();
    r.Fdesdobramento_fonte = kNullInt;
    r.Fdrgrp_codigo = kNullInt;
    r.Fdresp_codigo = kNullInt;
    r.Fdestrec_codigo.clear();
    // With the setting on, a missing appropriation is not replaced by the withholding source: the
    // fields stay empty and the bank rows raise afterwards.
    if (Aipc_11 != 0) {
        if (despesa) {
            r.Ffonte_iduso = IntOf(*despesa, "FONTE_IDUSO");
            r.Ffonte_recursos = TextOf(*despesa, "FONTE_RECURSOS");
            r.Fdesdobramento_fonte = IntOf(*despesa, "DESDOBRAMENTO_FONTE");
            r.Fdrgrp_codigo = IntOf(*despesa, "DRGRP_CODIGO");
            r.Fdresp_codigo = IntOf(*despesa, "DRESP_CODIGO");
            r.Fdestrec_codigo = TextOf(*despesa, "DESTREC_CODIGO");
        }
    } else if (retencao) {
        r.Ffonte_iduso = retencao->Fiduso;
        r.Ffonte_recursos = TAscii::Trim(retencao->Fcod_fonte);
        r.Fdesdobramento_fonte = retencao->Fcod_desdobramento;
        // The fixed source depends on the exercise of the deduction, not on the payment date. For
        // 2022 the codes of the registry remain; for 2023 they become 1, "869" and 0. The three
        // group, responsibility and destination codes below still come from the registry, and
        // without a registry entry this branch is not reached.
        if (d.Fano != kNullInt && d.Fano > 2022) {
            r.Ffonte_iduso = 1;
            r.Ffonte_recursos = "869";
            r.Fdesdobramento_fonte = 0;
        }
        r.Fdrgrp_codigo = retencao->Fdrgrp_codigo;
        r.Fdresp_codigo = retencao->Fdresp_codigo;
        r.Fdestrec_codigo = retencao->Fdestrec_codigo;
    }
    if (despesa) {
        r.Forgao = TextOf(*despesa, "DES_ORGAO");
        r.Funidade = TextOf(*despesa, "DES_UNIDADE");
        r.Forg_codigo = IntOf(*despesa, "ORG_CODIGO");
        r.Fid_orgao = IntOf(*despesa, "ID_ORGAO");
    }
    TConLancMovExtraReceitaDAO(AConnection).AppendEditRecord(r, TTipoAcaoGravar::tpPost,
                                                             TRequestRef(Req));
    // The bank rows follow the save because they copy the ledger references from the receipt. The
    // pointer refers into the local optional and is valid for the duration of the call.
    gerarLancamentosBancariosExtra(r, AConnection, despesa ? &*despesa : nullptr, Req);
    Enfileira(AQueue, Req, kTabelaReceitaExtra, {.Chaves = {{TBookColumn::MovNlanc, r.Fmov_nlanc}}},
              r.Fexe_ano, r.Fent_codigo, r.Fusuario, r.Fmov_data, r.Fmov_mes);
}

void TIpcLoteFolha::gerarLancamentosBancariosExtra(TConLancMovExtraReceita& AReceita,
                                                   IConnection& AConnection,
                                                   const TRow* ADespesa, TRequestContent& Req) {
    using namespace IpcLoteFolhaDetail;
    // The debit needs the appropriation's source, so without one neither bank row is written.
    if (!ADespesa)
        throw std::runtime_error("Não foi possível localizar a fonte do empenho");
    const TConLancMovExtraReceita& r = AReceita;
    // Credit and debit are built separately from the same base and differ in operation and funding
    // source alone. As both carry the receipt's value, the account's total does not move, just its
    // split by source: 100 withheld is credited to source 869 and debited from the appropriation's
    // source.
    const auto base = [&] {
        TConCcLancamentos b =
            TIpcLoteBanco::BankRow(r.Fexe_ano, r.Fent_codigo, r.Fcoc_codigo, r.Flvr_razao_financeiro,
                    r.Fid_lvrdiario, r.Fmov_data, r.Fmov_dia, r.Fmov_mes, r.Fmov_historico);
        b.Fccl_valor = r.Fmov_valor;
        return b;
    };
    TConCcLancamentosDAO bank(AConnection);
    TConCcLancamentos credit = base();
    credit.Fccl_operacao = "CD";
    credit.Ffonte_iduso = r.Ffonte_iduso;
    // The receipt keeps its source as text and the bank row as an integer: "869" becomes 869, an
    // empty source 0.
    credit.Ffonte_recursos = IntOfText(r.Ffonte_recursos);
    credit.Fdesdobramento_fonte = r.Fdesdobramento_fonte;
    credit.Fdrgrp_codigo = r.Fdrgrp_codigo;
    credit.Fdresp_codigo = r.Fdresp_codigo;
    credit.Fdestrec_codigo = r.Fdestrec_codigo;
    bank.AppendEditRecordLote(credit, TTipoAcaoGravar::tpPost, Req);
    TConCcLancamentos debit = base();
    debit.Fccl_operacao = "DB";
    debit.Ffonte_iduso = IntOf(*ADespesa, "FONTE_IDUSO");
    debit.Ffonte_recursos = IntOf(*ADespesa, "FONTE_RECURSOS");
    debit.Fdesdobramento_fonte = IntOf(*ADespesa, "DESDOBRAMENTO_FONTE");
    debit.Fdrgrp_codigo = IntOf(*ADespesa, "DRGRP_CODIGO");
    debit.Fdresp_codigo = IntOf(*ADespesa, "DRESP_CODIGO");
    debit.Fdestrec_codigo = TextOf(*ADespesa, "DESTREC_CODIGO");
    bank.AppendEditRecordLote(debit, TTipoAcaoGravar::tpPost, Req);
}

// ---- budget revenue of the deductions owed to the entity -------------------------------------

void TIpcLoteFolha::gerarReceitaOrcamentariaRetencao(TIpcItemDotacaoDesconto& ADesconto,
                                                     IConnection& AConnection,
                                                     TConNclistaGeracaoDAO& AQueue,
                                                     const std::string& AData, int AOpNumero,
                                                     TRequestContent& Req) {
    using namespace IpcLoteFolhaDetail;
    const TIpcItemDotacaoDesconto& d = ADesconto;
    TConLancReceita e;
    e.Frec_tipo = "C";
    e.Frec_antec_receita = "N";
    e.Fliq_numero = 1;
    e.Femp_n_empenho = d.Femp_n_empenho;
    e.Fent_codigo = d.Fent_codigo;
    e.Femp_ano = d.Fano;
    e.Fexe_ano = d.Fano;
    // As with the extra-budget receipt, the month belongs to the deduction and the day to the
    // payment date.
    e.Fmes_mes = d.Fmes;
    e.Frec_data = AData;
    e.Frec_dia = PartsOf(AData).Day;
    e.Fop_numero = AOpNumero;
    e.Freo_codigo = d.Fcodreduzido;
    e.Frec_valor = d.Fvalor;
    e.Frec_valor_anulado = 0;
    e.Frec_historico = FirstChars(d.Fhistorico, kHistorico);
    e.Fcoc_codigo = d.Fcod_conta_corrente;
    e.Fold_lvr_razao = d.Fold_lvr_razao;
    e.Frec_usuario = "00";
    e.Fusuario = d.Fusuario;
    // The pension regime's own entity names itself as the unit of the contribution.
    if (const auto entity = FirstRow(AConnection,
                                     "SELECT ENT_ABREV, ENT_ID_PESSOA_TCE, ENT_ORGAO_SICOM"
                                     " FROM CON_ENTIDADE WHERE ENT_CODIGO = :ENT",
                                     {{"ENT", d.Fent_codigo}});
        entity && TAscii::Upper(TextOf(*entity, "ENT_ABREV")) == "RPPS") {
        // The unit's own identifier is preferred, and the second column serves when it is blank.
        // Other entities skip this block, and so does a missing entity row.
        std::string ug = TextOf(*entity, "ENT_ID_PESSOA_TCE");
        if (ug.empty())
            ug = TextOf(*entity, "ENT_ORGAO_SICOM");
        e.Frec_prev_ug = ug;
        e.Frec_prev_tipo_ug = 4;
        e.Frec_prev_orig_recurso = 7;
    }
    // The appropriation's source is kept on the revenue for the debit in
    // gerarLancamentosBancariosReceita. A missing appropriation does not raise here; the revenue
    // is saved without these codes.
    if (const auto despesa = DespesaPorId(AConnection, d.Fid_despesa)) {
        e.Fiduso = IntOf(*despesa, "FONTE_IDUSO");
        e.Ffonte = IntOf(*despesa, "FONTE_RECURSOS");
        e.Fdesdobramento = IntOf(*despesa, "DESDOBRAMENTO_FONTE");
        e.Fdrgrp_codigo = IntOf(*despesa, "DRGRP_CODIGO");
        e.Fdresp_codigo = IntOf(*despesa, "DRESP_CODIGO");
        e.Fdestrec_codigo = TextOf(*despesa, "DESTREC_CODIGO");
    }
    TConLancReceitaDAO(AConnection).AppendEditRecord(e, TTipoAcaoGravar::tpPost,
                                                     TRequestRef(Req));
    // Saved first, posted to the bank second: the bank rows take the ledger references, and the
    // queue below takes the entry number, from the saved revenue.
    gerarLancamentosBancariosReceita(e, AConnection, Req);
    Enfileira(AQueue, Req, kTabelaReceita, {.Chaves = {{TBookColumn::RecNlanc, e.Frec_nlanc}}},
              e.Fexe_ano, e.Fent_codigo, e.Fusuario, e.Frec_data, e.Fmes_mes);
}

void TIpcLoteFolha::gerarLancamentosBancariosReceita(TConLancReceita& AReceita,
                                                     IConnection& AConnection,
                                                     TRequestContent& Req) {
    using namespace IpcLoteFolhaDetail;
    const TConLancReceita& e = AReceita;
    // The revenue's sources as its account sees them, by no filter of the request's.
    const auto fontes = TTboReceitaFonteDAO(AConnection)
                            .getFonteReceitaContaCorrente(e.Freo_codigo, e.Fcoc_codigo, Req, {});
    // Null entries are dropped before the percentages are collected, so that sources, percentages
    // and shares keep the same index in the loops below.
    std::vector<std::shared_ptr<TTboReceitaFonte>> sources;
    if (fontes)
        for (const auto& source : fontes->Items)
            if (source)
                sources.push_back(source);
    // Without a source the revenue could not be credited to anything, so the run ends with an
    // exception instead of posting an amount without origin.
    if (sources.empty())
        throw std::runtime_error("Fonte não encontrada");
    const auto base = [&] {
        return TIpcLoteBanco::BankRow(e.Fexe_ano, e.Fent_codigo, e.Fcoc_codigo, e.Flvr_razao_financeiro,
                       e.Fid_lvrdiario, e.Frec_data, e.Frec_dia, e.Fmes_mes, e.Frec_historico);
    };
    TConCcLancamentosDAO bank(AConnection);
    std::vector<double> percentages;
    for (const auto& source : sources) percentages.push_back(source->Fperc_fonte);
    // The value is split over the sources in one go, not source by source. The loop below reads
    // shares[i] for sources[i], so the result must hold one amount per percentage, in the same
    // order.
    const std::vector<double> shares = TIpcLoteBanco::Shares(e.Frec_valor, percentages);
    for (size_t i = 0; i < sources.size(); ++i) {
        const TTboReceitaFonte& source = *sources[i];
        TConCcLancamentos b = base();
        b.Fccl_operacao = "CD";
        b.Fccl_valor = shares[i];
        b.Ffonte_iduso = source.Ffonte_iduso;
        b.Ffonte_recursos = source.Ffonte_recursos;
        b.Fdesdobramento_fonte = source.Fdesdobramento_fonte;
        b.Fdrgrp_codigo = source.Fdrgrp_codigo;
        b.Fdresp_codigo = source.Fdresp_codigo;
        b.Fdestrec_codigo = source.Fdestrec_codigo;
        bank.AppendEditRecordLote(b, TTipoAcaoGravar::tpPost, Req);
    }
    // A revenue with one source ends here with its single credit. From two sources on, a debit of
    // the whole value follows at the appropriation's source: a revenue of 100 split into credits
    // of 60 and 40 is matched by one debit of 100.
    if (sources.size() < 2)
        return;
    TConCcLancamentos b = base();
    b.Fccl_operacao = "DB";
    b.Fccl_valor = e.Frec_valor;
    b.Ffonte_iduso = e.Fiduso;
    b.Ffonte_recursos = e.Ffonte;
    b.Fdesdobramento_fonte = e.Fdesdobramento;
    b.Fdrgrp_codigo = e.Fdrgrp_codigo;
    b.Fdresp_codigo = e.Fdresp_codigo;
    b.Fdestrec_codigo = e.Fdestrec_codigo;
    bank.AppendEditRecordLote(b, TTipoAcaoGravar::tpPost, Req);
}
