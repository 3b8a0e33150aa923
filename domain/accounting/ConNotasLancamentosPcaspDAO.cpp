/*
 * Lists, saves, deletes and reports the notes of CON_NOTAS_LANCAMENTOS_PCASP, and copies a note's
 * account lines into the books. Most methods take exercise, entity and user from ContextOf(Req)
 * and bind them into their SQL; the report reads the request headers instead. Two keys run through
 * the code: CODIGO, a number that identifies a note only together with its exercise and entity,
 * and ID, which identifies the row alone. Both arrive under the name Aid, so check which one a
 * method binds before calling it. CODIGO_NOTA_ESTORNO links the reversal methods: while it holds a
 * positive number, saldodisponivelEstorno returns 0 and VerificaExclusaoNota refuses the deletion.
 */
#include "domain/accounting/ConNotasLancamentosPcaspDAO.hpp"

#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "domain/accounting/AccountingValidation.hpp"
#include "domain/accounting/BookAmount.hpp"
#include "domain/accounting/ConNclivrosDiarioCtasDAO.hpp"
#include "framework/Ascii.hpp"
#include "framework/DateTime.hpp"
#include "framework/Filters.hpp"
#include "framework/ModelList.hpp"
#include "framework/Numbering.hpp"
#include "framework/PostingMonths.hpp"
#include "framework/StrictNumber.hpp"
#include "reports/engine/filterReportClass.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/ReportParams.hpp"

namespace ConNotasLancamentosPcaspDAODetail {

namespace db = TLibFunctionsDatabase;

// The prefix goes before every item, so {"A", "B"} with ":" gives ":A, :B". An empty list gives an
// empty text.
std::string Joined(const std::vector<std::string>& AItems, const std::string& APrefix = "") {
    std::string out;
    for (const std::string& item : AItems) {
        if (!out.empty())
            out += ", ";
        out += APrefix + item;
    }
    return out;
}

// A column of a result row as text, trimmed; empty for null.
std::string Text(const TClientDataSet& ARow, const char* AColumn) {
    return TAscii::Trim(ARow.ValueByName(AColumn).AsString());
}
// Null and 0 come back alike. The link checks of VerificaExclusaoNota rely on this to treat both
// as "not linked", and in atualizaNCSP a null TIPO_PERIODO therefore counts as an opening note.
int Int(const TClientDataSet& ARow, const char* AColumn) {
    const TFieldValue value = ARow.ValueByName(AColumn);
    return value.IsNull() ? 0 : static_cast<int>(value.AsInteger());
}

// The columns of the note list, as its inner query reads them.
const char* const kListColumns =
    " NL.CODIGO, NL.EXE_ANO, NL.ENT_CODIGO, NL.TIPO_PERIODO, NL.TIPO_CAIXA, NL.DATA_LANCAMENTO,"
    " NL.DESCRICAO, NL.OBSERVACAO, NL.VALOR_TOTAL_NOTA, NL.LVR_FINANCEIRO, NL.USUARIO,"
    " NL.DATAMOD, NL.NCLVR_LCTO, NL.ENCERRA, NL.TMC_CODIGO, NL.CDEVENTOCONTABIL, NL.CDLOTE,"
    " NL.TPLOTE, NL.IDSISTEMA, NL.CON_SALDO_INICIAL, NL.PROTOCOLO, NL.TRANS_CODIGO,"
    " NL.CODIGO_NOTA_ESTORNO, NL.CODIGO_NOTA_ORIGEM, NL.INVESTIMENTO, NL.INVS_ANO,"
    " NL.TINV_CODIGO, NL.INVAR_TIPOOPERACAO, NL.ID_LOTE, NL.ID_LVRDIARIO, NL.ID,"
    " NL.ID_INVESTIMENTO";

// The columns of a book line the ledger update writes, in the statement's order; the value
// comes from the book row's column of the same name unless the update works it out.
const char* const kLedgerColumns[] = {
    "ID_NCLIVROCONTA", "ID_NCLIVRO", "ENT_CODIGO", "EXE_ANO", "ID_TABELA", "ECTCE_CODIGO",
    "DESCRICAO_TABELA", "CONTA_DO_APLIC", "TIPO_LIVRO", "TIPO_SALDO", "MES", "MCC_DATA",
    "TMC_CODIGO", "DEBITO", "CREDITO", "LANCAMENTO_SALDO_ANTERIOR", "SALDOANTERIOR_DEBITO",
    "SALDOANTERIOR_CREDITO", "CONTANATUREZA", "CDEVENTOCONTABIL", "CPF_CNPJ_CREDOR",
    "FONTERECURSOS", "CONTACORRENTE", "DESTINACAO", "DOTACAO_ORCAMENTARIO", "PROGRAMATRABALHO",
    "ESPRC_CODIGO", "ORG_ORGAO", "NRCONTRATO", "NRCONVENIO", "EMP_N_EMPENHO", "EMP_ANO", "OBRA",
    "PAGAMENTO_DOC", "DES_SUBELEMENTO", "DESDOBRAMENTO", "AJUS_VP", "AJUS_TIPO_VP",
    "ENT_INTERFINAN", "HISTORICO", "DES_FUNCAO", "CDTCE_CONTACORRENTE", "TIPO_COD_CONTACORRENTE",
    "TIPO_CALCULO_FINANC", "ENCERRA", "USUARIO", "DATAMOD", "TRANS_TIPO", "COC_CODIGO", "BANCO",
    "AGENCIA", "COC_TIPO_CONTA", "CONTACOR", "TIPO_ARQUIVO", "NOME_ARQUIVO", "CHAVE_SICOM",
    "TCE_CODIGO", "SUBLIVRO", "CODIGO_UG", "TOPR_CODIGO", "TMOVF_CODIGO",
    "CONTANATUREZA_ORIGINAL", "ESPRC_CODIGO_ORIGINAL", "INVAR_TIPOOPERACAO", "INVAR_CORTE",
    "INVAR_INICIAL", "INVAR_PERDA", "DESPESA_MDE_ASP", "COMPOE_DC", "EM_LIQUIDACAO",
    "RESTO_SEM_DISP_CAIXA", "PARC_CODIGO", "PARCMOV_NUMPARCELA", "PARC_ANO", "MDIV_TIPO",
    "MDIV_TIPO_ATUALIZACAO", "CONT_NUMERO", "CONT_ANO", "DRGRP_CODIGO", "DRESP_CODIGO",
    "DESTREC_CODIGO", "ID_CONTRATO"};

// An amount of a book row (BookAmount); nullopt when empty.
std::optional<double> LedgerAmount(const TClientDataSet& ARow, const char* AColumn) {
    return BookAmount(ARow.ValueByName(AColumn), AColumn);
}

// The values of one book line from a book row (see atualizaNCSP).
TConNclivrosDiarioCtasDAO::TColumnValues LedgerLine(const TClientDataSet& ARow, int ALineNumber,
                                                    int AUser) {
    // NRCONTRATO is cut by position: characters 0 to 10 are the number, character 11 is a
    // separator that is skipped, and characters 12 to 15 are the year. "00000000123/2024" gives
    // "00000000123" and 2024. An empty text gives "0" and 0, the marks for "no contract" that
    // become null further down.
    const std::string contrato = Text(ARow, "NRCONTRATO");
    const std::string contNumero = contrato.empty() ? "0" : contrato.substr(0, 11);
    int contAno = 0;
    if (!contrato.empty())
        contAno = TStrictNumber::ToIntOrRaise(contrato.size() > 12 ? contrato.substr(12, 4) : "");
    // Uses the same "0" mark as the contract number, so an empty ID_CONTRATO and a stored 0 both
    // end up as null in the book line.
    const std::string idContrato = Text(ARow, "ID_CONTRATO").empty() ? "0" : Text(ARow, "ID_CONTRATO");
    // Unlike Text, this keeps surrounding blanks, so columns copied through it reach the book line
    // untrimmed unless their branch trims them.
    const auto raw = [&](const char* AColumn) {
        return ARow.ValueByName(AColumn).IsNull() ? std::string()
                                                  : ARow.ValueByName(AColumn).AsString();
    };

    TConNclivrosDiarioCtasDAO::TColumnValues values;
    // One value is produced per entry of kLedgerColumns, in that order. A column added to the list
    // without a branch of its own falls to the last one and is copied as text from the book row,
    // so that row must have a column of that name.
    for (const char* column : kLedgerColumns) {
        const std::string name = column;
        TFieldValue value;
        if (name == "ID_NCLIVROCONTA") {
            // The line number comes from the caller, which restarts it for each book; nothing in
            // the book row is used for it.
            value = ALineNumber;
        } else if (name == "ID_NCLIVRO") {
            // This is the entry number that atualizaNCSP also hands to DeleteEntryLines, which is
            // how a later run finds the lines written here. Both places must keep reading the same
            // column.
            value = ARow.ValueByName("NCLVR_LCTO");
        } else if (name == "ENT_CODIGO" || name == "EXE_ANO" || name == "ID_TABELA" ||
                   name == "TMC_CODIGO") {
            value = ARow.ValueByName(column);
        } else if (name == "ECTCE_CODIGO" || name == "TIPO_LIVRO" || name == "TIPO_SALDO") {
            value = TFieldValue(raw(column));
        } else if (name == "DESCRICAO_TABELA") {
            value = TFieldValue(TAscii::Trim(raw(column)));
        } else if (name == "MES") {
            // Rows with TMC_CODIGO 3 are stored under month 98 whatever their own MES says; other
            // rows keep theirs.
            value = Int(ARow, "TMC_CODIGO") == 3 ? TFieldValue(98) : ARow.ValueByName("MES");
        } else if (name == "MCC_DATA") {
            const TFieldValue date = ARow.ValueByName(column);
            // The procedure may give the date as a date or as text. Text is parsed here, so an
            // unreadable one stops the update instead of being stored. Blank text leaves the value
            // null, and a null or a real date is passed on as it is.
            if (!date.IsNull() && !std::holds_alternative<TDateTime>(date.Variant())) {
                const std::string text = TAscii::Trim(date.AsString());
                if (!text.empty()) {
                    const auto parsed = TryStrToDate(text);
                    if (!parsed)
                        throw std::invalid_argument("Data inválida '" + text + "'");
                    value = *parsed;
                }
            } else {
                value = date;
            }
        } else if (name == "DEBITO" || name == "CREDITO") {
            // An empty debit or credit is written as 0, whereas an empty previous balance in the
            // next branch stays null. The book line thus keeps "no previous balance" apart from a
            // balance of 0.
            value = LedgerAmount(ARow, column).value_or(0.0);
        } else if (name == "SALDOANTERIOR_DEBITO" || name == "SALDOANTERIOR_CREDITO") {
            const auto amount = LedgerAmount(ARow, column);
            value = amount ? TFieldValue(*amount) : TFieldValue();
        } else if (name == "HISTORICO") {
            // The history is cleaned first and tested for emptiness afterwards, so a text of which
            // the cleaning leaves nothing is stored as null.
            const std::string historico = TLibValidaChecks::ClearHistorico(raw(column));
            value = TFieldValue::TextOrNull(historico);
        } else if (name == "USUARIO") {
            // The user is the one running the update, not the one in the book row, and DATAMOD
            // below is likewise the day of the update.
            value = AUser;
        } else if (name == "DATAMOD") {
            value = TDateTime::Today();
        } else if (name == "SUBLIVRO") {
            const std::string sublivro = raw(column);
            // A row without a sub-book is filed under sub-book 1 rather than null.
            value = sublivro.empty() ? TFieldValue(1) : TFieldValue(sublivro);
        } else if (name == "CONT_NUMERO") {
            value = contNumero == "0" ? TFieldValue() : TFieldValue(contNumero);
        } else if (name == "CONT_ANO") {
            value = contAno == 0 ? TFieldValue() : TFieldValue(contAno);
        } else if (name == "ID_CONTRATO") {
            value = idContrato == "0" ? TFieldValue() : TFieldValue(idContrato);
        } else {
            value = TFieldValue::TextOrNull(raw(column));
        }
        values.emplace_back(name, std::move(value));
    }
    return values;
}

}  // namespace ConNotasLancamentosPcaspDAODetail

std::shared_ptr<TConNotasLancamentosPcaspsList>
TConNotasLancamentosPcaspDAO::getConNotasLancamentosPcasp(TRequestRef Req) {
    // Delegates with the request's own query as the filter, so both overloads share one statement
    // and one set of rules.
    return getConNotasLancamentosPcasp(Req, RequestQuery(Req));
}

// The inner query is fixed to the context's exercise and entity, and OpenModelList applies the
// filter around it under the alias TMP. A filter key can therefore narrow the result but not reach
// notes of another exercise or entity.
std::shared_ptr<TConNotasLancamentosPcaspsList>
TConNotasLancamentosPcaspDAO::getConNotasLancamentosPcasp(TRequestRef Req,
                                                          const TQueryDict& AFilter) {
    using namespace ConNotasLancamentosPcaspDAODetail;
    const TKvDadosCompetencia dados = ContextOf(Req);
    db::TBoundValues scope;
    scope.Set("NL_EXE", dados.exercicio);
    scope.Set("NL_ENT", dados.entidade);
    // The two CASE columns add a readable label beside the stored codes: TIPO_PERIODO 0 reads
    // "Inicial" and 1 "Mensal". Any other value, null included, gives an empty label.
    const std::string inner =
        std::string(
            " SELECT CASE NL.TIPO_PERIODO WHEN 0 THEN 'Inicial' WHEN 1 THEN 'Mensal'"
            " ELSE '' END TIPO_PERIODO_DESC,"
            " CASE NL.TIPO_CAIXA WHEN 0 THEN 'Caixa' WHEN 1 THEN 'Extra caixa'"
            " ELSE '' END TIPO_CAIXA_DESC,") +
        kListColumns +
        " FROM CON_NOTAS_LANCAMENTOS_PCASP NL"
        " WHERE NL.EXE_ANO = :NL_EXE AND NL.ENT_CODIGO = :NL_ENT";
    const TQueryDict* query = &AFilter;
    return db::OpenModelList<TConNotasLancamentosPcasp>(Req, FConnection, inner,
                                                        kConNotasLancamentosPcaspsMember, &AFilter,
                                                        std::move(scope), " ORDER BY TMP.CODIGO");
}

// Builds one column list, one list of placeholders and one list of values from the model's column
// table, then runs them either as a plain insert or as an insert-or-update. The model passed in is
// changed: its exercise and entity are replaced before the write, and its keys are refreshed from
// the stored row after it. The returned reference is that same model.
TConNotasLancamentosPcasp& TConNotasLancamentosPcaspDAO::AppendEditRecord(
    TConNotasLancamentosPcasp& AConNotasLancamentosPcasp, TTipoAcaoGravar ATipoAcaoGravar,
    TRequestRef Req) {
    using namespace ConNotasLancamentosPcaspDAODetail;
    TConNotasLancamentosPcasp& m = AConNotasLancamentosPcasp;
    if (ATipoAcaoGravar == TTipoAcaoGravar::tpNone)
        throw std::invalid_argument("Informe se a nota de lançamento é incluída ou alterada.");
    const TKvDadosCompetencia dados = ContextOf(Req);
    // A note is always filed under the request's entity and exercise, whatever the body says.
    m.Fexe_ano = dados.exercicio;
    m.Fent_codigo = dados.entidade;

    // Values first: a bad date fails before a number is taken.
    std::vector<std::string> names, marks;
    // Holds one entry for each named placeholder. CURRENT_DATE columns have a name and a mark but
    // no entry here, because nothing is bound for them.
    std::vector<std::pair<std::string, TFieldValue>> values;
    for (const TNoteColumn& column : TConNotasLancamentosPcasp::Columns()) {
        if (column.Rule == TNoteWrite::ReadOnly)
            continue;
        const std::string name = TAscii::Upper(column.Line.Column);
        names.push_back(name);
        switch (column.Rule) {
        case TNoteWrite::Today:
            marks.push_back("CURRENT_DATE");
            // This continues the column loop, not just the switch, and so skips the ":NAME" mark
            // below. Without it the column would get two marks, and every later value would be
            // shifted against its name.
            continue;
        case TNoteWrite::User:
            values.emplace_back(name, TFieldValue(dados.idusuario));
            break;
        case TNoteWrite::Number:
            // The entry only reserves the place: write replaces the value of CODIGO with its own
            // argument, so the same lists serve each number that is tried.
            values.emplace_back(name, TFieldValue());  // set per attempt
            break;
        default:
            values.emplace_back(name, TNoteValues::Written(m, column));
            break;
        }
        marks.push_back(":" + name);
    }
    // A new number goes in with a plain INSERT, so that a note which took the number in the
    // meantime causes a failure instead of being overwritten. A given number uses UPDATE OR
    // INSERT, which matches on number, exercise and entity and replaces the note found there.
    const auto write = [&](bool AInsert, int ANumber) {
        auto stored = FConnection.GetDataSet(
            std::string(AInsert ? "INSERT INTO" : "UPDATE OR INSERT INTO") +
                " CON_NOTAS_LANCAMENTOS_PCASP (" + Joined(names) + ") VALUES (" + Joined(marks) +
                ")" + (AInsert ? "" : " MATCHING (CODIGO, EXE_ANO, ENT_CODIGO)") +
                " RETURNING ID, LVR_FINANCEIRO, ID_LVRDIARIO, CODIGO",
            false);
        for (const auto& [name, value] : values)
            stored->addParameter(name, name == "CODIGO" ? TFieldValue(ANumber) : value);
        stored->open();
        TClientDataSet& rows = stored->DataSet();
        if (rows.IsEmpty())
            return;
        rows.First();
        // Null becomes kNullInt here, not the 0 that Int gives, so the model can still tell an
        // unset link from a stored number.
        const auto number = [&](const char* AColumn) {
            const TFieldValue value = rows.ValueByName(AColumn);
            return value.IsNull() ? kNullInt : static_cast<int>(value.AsInteger());
        };
        m.Fid = number("ID");
        m.Flvr_financeiro = number("LVR_FINANCEIRO");
        m.Fid_lvrdiario = number("ID_LVRDIARIO");
        m.Fcodigo = number("CODIGO");
    };
    // A tpPost with codigo 0 takes the next number, while a tpPost with codigo 57 goes to the
    // other branch and writes note 57, whether or not it exists.
    if (ATipoAcaoGravar == TTipoAcaoGravar::tpPost && m.Fcodigo < 1) {
        // Numbers are counted separately per exercise and entity. For exercise 2024 and entity 3
        // the condition reads "EXE_ANO = 2024 AND ENT_CODIGO = 3", the same scope the MATCHING
        // clause uses.
        const std::string scope = "EXE_ANO = " + std::to_string(m.Fexe_ano) +
                                  " AND ENT_CODIGO = " + std::to_string(m.Fent_codigo);
        TNumbering::InsertWithNextNumber(
            FConnection, "CON_NOTAS_LANCAMENTOS_PCASP", "CODIGO",
            [&](int ANumber) { write(true, ANumber); }, scope);
    } else {
        write(false, m.Fcodigo);
    }
    return m;
}

// Takes the row's ID, not the note number. None of the VerificaExclusaoNota checks run here, so a
// caller that wants them has to ask first.
bool TConNotasLancamentosPcaspDAO::DeleteRecordById(int Aid) {
    return FConnection.ExecuteSql("DELETE FROM CON_NOTAS_LANCAMENTOS_PCASP WHERE ID = ?",
                                  {TFieldValue(Aid)}) > 0;
}

// Runs the checks one after another without stopping at the first failure, so the user sees all
// reasons at once; the status is set at the end from the number of reasons collected. An exception
// becomes one more entry under "undefined", and the reasons gathered before it stay in the answer.
TReturnError TConNotasLancamentosPcaspDAO::VerificaExclusaoNota(TRequestRef Req, int Aid) {
    using namespace ConNotasLancamentosPcaspDAODetail;
    TReturnError result = TReturnError::New();
    result.status = true;
    result.Clear();
    try {
        const TKvDadosCompetencia dados = ContextOf(Req);
        auto note = FConnection.GetDataSet(
            "SELECT * FROM CON_NOTAS_LANCAMENTOS_PCASP WHERE ID = :ID", false);
        note->addParameter("ID", Aid).open();
        TClientDataSet& row = note->DataSet();
        const bool found = !row.IsEmpty();
        if (found)
            row.First();
        // Both readers answer with empty or 0 when the note was not found, so the checks below
        // need no test of their own.
        const auto text = [&](const char* AColumn) {
            return found ? Text(row, AColumn) : std::string();
        };
        const auto number = [&](const char* AColumn) { return found ? Int(row, AColumn) : 0; };

        // Year and month stay 0 for a missing note or one without a date. They then differ from
        // the selected exercise and month, so such a note is refused by the two date checks
        // instead of passing as deletable.
        int mes = 0, ano = 0;
        if (found && !row.ValueByName("DATA_LANCAMENTO").IsNull()) {
            const TDateTime::TParts parts = row.ValueByName("DATA_LANCAMENTO").AsDateTime().Decode();
            mes = parts.Month;
            ano = parts.Year;
        }
        if (!text("PROTOCOLO").empty())
            result.add(nullptr, "protocolo",
                       "Esta Nota de lançamentos não pode ser excluída, pois a competência já foi "
                       "protocolada.");
        TPostingMonths(FConnection)
            .Stored(TPostedDocuments::JournalNoteById, {Aid})
            .AddTo(result, "DATA_LANCAMENTO");
        if (ano != dados.exercicio)
            result.add(nullptr, "exe_ano",
                       "Você está tentando excluir um registro com a data fora do exercício "
                       "selecionado. Não é permitido excluir um registro fora do exercício "
                       "selecionado no momento.");
        if (mes != dados.competencia)
            result.add(nullptr, "DATA_LANCAMENTO",
                       std::string("Atenção! você está tentando excluir um registro com a data no "
                                   "mês de ") +
                           (mes >= 1 && mes <= 12 ? MonthName(mes) : "") +
                           " Não é permitido excluir um registro fora do mês selecionado no "
                           "momento.");
        if (number("ID_LOTE") != 0)
            result.add(nullptr, "DELETE",
                       "Não é possível excluir uma Nota de Lançamento vinculada a Lote.");
        if (number("TRANS_CODIGO") != 0)
            result.add(nullptr, "DELETE",
                       "Não é possível excluir uma Nota de Lançamento vinculada a Transferência.");
        if (number("CODIGO_NOTA_ESTORNO") != 0)
            result.add(nullptr, "DELETE",
                       "Não é possível excluir uma Nota de Lançamento vinculada uma nota de "
                       "Estorno " +
                           std::to_string(number("CODIGO_NOTA_ESTORNO")));
        if (found) {
            // CON_LANC_MOV_EXTRA_VINC.ID_NOTA is matched with the note's number, not its ID, which
            // is why exercise and entity are needed too. They are taken from the note itself, not
            // from the request.
            auto payments = FConnection.GetDataSet(
                "SELECT V.MOV_NLANC_EXT FROM CON_LANC_MOV_EXTRA_VINC V WHERE V.ID_NOTA = :CODIGO"
                " AND V.EXE_ANO_EXT = :EXE AND V.ENT_CODIGO_EXT = :ENT",
                false);
            payments->addParameter("CODIGO", number("CODIGO"))
                .addParameter("EXE", number("EXE_ANO"))
                .addParameter("ENT", number("ENT_CODIGO"))
                .open();
            TClientDataSet& linked = payments->DataSet();
            if (!linked.IsEmpty()) {
                // Only the first linked payment is named in the message; if there are several, the
                // next one shows up when the check is run again.
                linked.First();
                result.add(nullptr, "DELETE",
                           "Não é possível excluir Nota vinculada a Pagamento Extra.Por favor "
                           "exclua o Pagamento Extra cód. " +
                               Text(linked, "MOV_NLANC_EXT") + " para prosseguir.");
            }
        }
        result.status = result.errorCount() == 0;
    } catch (const std::exception& e) {
        result.status = false;
        result.add(nullptr, "undefined", e.what());
    }
    return result;
}

// Once the mark is null, the note passes the reversal check of VerificaExclusaoNota again, and
// saldodisponivelEstorno no longer returns 0 on its account.
bool TConNotasLancamentosPcaspDAO::SetLimpaCampoEstorno(TRequestRef Req, int ACodigoNotaOrigem) {
    using namespace ConNotasLancamentosPcaspDAODetail;
    const TKvDadosCompetencia dados = ContextOf(Req);
    return FConnection.ExecuteSql(
               "UPDATE CON_NOTAS_LANCAMENTOS_PCASP SET CODIGO_NOTA_ESTORNO = NULL"
               " WHERE CODIGO = ? AND EXE_ANO = ? AND ENT_CODIGO = ?",
               {TFieldValue(ACodigoNotaOrigem), TFieldValue(dados.exercicio),
                TFieldValue(dados.entidade)}) > 0;
}

// The placeholders are positional, so the values must follow the order of the statement: the new
// number first and the number of the marked note last, unlike in SetLimpaCampoEstorno.
bool TConNotasLancamentosPcaspDAO::setCodigoEstorno(TRequestRef Req, int codigo, int novoCodigo) {
    using namespace ConNotasLancamentosPcaspDAODetail;
    const TKvDadosCompetencia dados = ContextOf(Req);
    return FConnection.ExecuteSql(
               "UPDATE CON_NOTAS_LANCAMENTOS_PCASP SET CODIGO_NOTA_ESTORNO = ?"
               " WHERE EXE_ANO = ? AND ENT_CODIGO = ? AND CODIGO = ?",
               {TFieldValue(novoCodigo), TFieldValue(dados.exercicio),
                TFieldValue(dados.entidade), TFieldValue(codigo)}) > 0;
}

// Aid is the note number here, looked up within the context's exercise and entity. A credit line
// of 100.00 on a credit account with a linked payment of 30.00 adds 100.00 and -30.00 and gives
// 70.00. With payments of 100.00 the HAVING test 100 > 100 fails, no row comes back and the result
// is 0.
double TConNotasLancamentosPcaspDAO::saldodisponivelEstorno(TRequestRef Req, int Aid) {
    using namespace ConNotasLancamentosPcaspDAODetail;
    const TKvDadosCompetencia dados = ContextOf(Req);
    // The note's lines with a TCE code (signed by the account's normal balance) and the
    // extra-budget payments linked to it; a balance exists only for one TCE code and one
    // funding source whose note amount exceeds what was paid.
    auto balance = FConnection.GetDataSet(
        "SELECT CAST(ABS(COALESCE(SUM(X.NOTA + X.PAGAMENTO), 0)) AS NUMERIC(18,2)) VALOR,"
        " MAX(X.CODIGO_NOTA_ESTORNO) CODIGO_NOTA_ESTORNO"
        " FROM (SELECT D.TCE_CODIGO, D.FONTE_RECURSOS,"
        " CAST(IIF(D.TIPO_LANCAMENTO = D.TIPO_SALDO, D.VALOR, -D.VALOR) AS NUMERIC(18,2)) NOTA,"
        " CAST(0 AS NUMERIC(18,2)) PAGAMENTO, D.DRGRP_CODIGO, D.DRESP_CODIGO,"
        " D.DESTREC_CODIGO, N.CODIGO_NOTA_ESTORNO"
        " FROM CON_NOTAS_LANCAMENTOS_PCASP_DET D"
        " JOIN CON_NOTAS_LANCAMENTOS_PCASP N ON D.ID_NOTALANC = N.ID"
        " WHERE D.EXE_ANO = :EXE AND D.ENT_CODIGO = :ENT AND D.TCE_CODIGO IS NOT NULL"
        " AND D.TCE_CODIGO <> 0 AND D.ID_NOTA = :NOTA"
        " UNION ALL"
        " SELECT V.TCE_CODIGO,"
        " CAST(COALESCE(V.FONTE_IDUSO, '') || COALESCE(V.FONTE_RECURSOS, '') AS VARCHAR(40)),"
        " CAST(0 AS NUMERIC(18,2)), CAST(-V.MOV_VALOR AS NUMERIC(18,2)), NULL, NULL, NULL, NULL"
        " FROM CON_LANC_MOV_EXTRA_VINC V"
        " WHERE V.EXE_ANO_EXT = :EXE AND V.ENT_CODIGO_EXT = :ENT AND V.ID_NOTA = :NOTA) X"
        " HAVING ABS(SUM(X.NOTA)) > ABS(SUM(X.PAGAMENTO))"
        " AND COUNT(DISTINCT X.TCE_CODIGO) = 1 AND COUNT(DISTINCT X.FONTE_RECURSOS) = 1",
        false);
    balance->addParameter("EXE", dados.exercicio)
        .addParameter("ENT", dados.entidade)
        .addParameter("NOTA", Aid)
        .open();
    TClientDataSet& row = balance->DataSet();
    if (row.IsEmpty())
        return 0;
    row.First();
    // A note that already carries the number of its reversal has nothing left to reverse, whatever
    // the sums say.
    if (Int(row, "CODIGO_NOTA_ESTORNO") > 0)
        return 0;
    return row.ValueByName("VALOR").AsFloat();
}

// Aid is the note number, not the ID. The method reads the note for its date and period, asks the
// procedure for its book rows, clears the stored lines of the entries found and writes the rows
// anew. It returns without touching the books when the note does not exist, when the procedure
// gives no rows or when the first row has no entry number.
void TConNotasLancamentosPcaspDAO::atualizaNCSP(TRequestRef Req, int Aid) {
    using namespace ConNotasLancamentosPcaspDAODetail;
    const TKvDadosCompetencia dados = ContextOf(Req);
    auto note = FConnection.GetDataSet(
        "SELECT DATA_LANCAMENTO, EXE_ANO, TIPO_PERIODO FROM CON_NOTAS_LANCAMENTOS_PCASP"
        " WHERE CODIGO = :CODIGO AND EXE_ANO = :EXE AND ENT_CODIGO = :ENT",
        false);
    note->addParameter("CODIGO", Aid)
        .addParameter("EXE", dados.exercicio)
        .addParameter("ENT", dados.entidade)
        .open();
    TClientDataSet& header = note->DataSet();
    if (header.IsEmpty())
        return;
    header.First();
    // The period type decides two arguments together: an opening note asks with PERIODO 1 and
    // table 3, any other note with PERIODO 0 and table 33. They have to be changed as a pair.
    const bool opening = Int(header, "TIPO_PERIODO") == 0;
    const TFieldValue date = header.ValueByName("DATA_LANCAMENTO");

    // The order by TIPO_LIVRO is needed by the numbering loop below, which restarts whenever the
    // book changes; unsorted rows would give the same line number twice within a book.
    auto book = FConnection.GetDataSet(
        "SELECT * FROM NCSP_LIVROS_DIARIO(:DATA_INICIAL, :DATA_FINAL, :ANO, :PERIODO,"
        " :ENTIDADES, 1, 0, '0', 0, :FILTRO, :TABELAS, 2) order by TIPO_LIVRO,IDLIVROCONTA ",
        false);
    // The note's date serves as both ends of the range, and the filter narrows the result to this
    // one number. Entity and table lists are passed with a comma on both sides, so entity 7
    // becomes ",7,".
    book->addParameter("DATA_INICIAL", date)
        .addParameter("DATA_FINAL", date)
        .addParameter("ANO", header.ValueByName("EXE_ANO"))
        .addParameter("PERIODO", opening ? 1 : 0)
        .addParameter("ENTIDADES", "," + std::to_string(dados.entidade) + ",")
        .addParameter("FILTRO", " and a.codigo = " + std::to_string(Aid))
        .addParameter("TABELAS", std::string(opening ? ",3," : ",33,"))
        .open();
    TClientDataSet& rows = book->DataSet();
    if (rows.IsEmpty())
        return;
    rows.First();
    if (Text(rows, "NCLVR_LCTO").empty())
        return;

    TConNclivrosDiarioCtasDAO lines(FConnection);
    // A re-run that now gives fewer lines must not leave the former ones behind: the entry's
    // lines of every book are cleared before they are written again.
    std::set<std::tuple<int, int, int>> entries;
    for (rows.First(); !rows.Eof(); rows.Next())
        entries.emplace(Int(rows, "NCLVR_LCTO"), Int(rows, "ENT_CODIGO"), Int(rows, "EXE_ANO"));
    // Clearing has to finish before the first line is written. Done inside the writing loop, it
    // could remove lines of the same entry that had just been stored.
    for (const auto& [entry, entity, exercise] : entries)
        lines.DeleteEntryLines(entry, entity, exercise);

    std::string currentBook;
    int lineNumber = 0;
    // Numbers run from 1 within each book: rows of books A, A, B get 1, 2, 1.
    for (rows.First(); !rows.Eof(); rows.Next()) {
        const std::string bookLetter = rows.ValueByName("TIPO_LIVRO").AsString();
        if (bookLetter != currentBook) {
            currentBook = bookLetter;
            lineNumber = 0;
        }
        ++lineNumber;
        const std::string letter = TAscii::Trim(bookLetter);
        // WriteLine takes a single character, so an empty or longer book type is rejected. By then
        // the old lines are already cleared, and the caller has to roll back its transaction to
        // get them back.
        if (letter.size() != 1)
            throw std::invalid_argument("Tipo de livro inválido: '" + letter + "'");
        lines.WriteLine(letter[0], LedgerLine(rows, lineNumber, dados.idusuario));
    }
}

// Returns one row per note line, with the note's own columns repeated on each, so VALOR_TOTAL_NOTA
// must not be summed over the rows. Notes without lines do not appear, because the lines are inner
// joined.
std::shared_ptr<IDataSet> TConNotasLancamentosPcaspDAO::getNotaLancamentoReport(
    TReportParams& Aparams) {
    using namespace ConNotasLancamentosPcaspDAODetail;
    // Without a request the headers read as empty text, so no null pointer is followed.
    const auto header = [&](const char* AName) {
        return Aparams.request ? TAscii::Trim(Aparams.request->HeaderValue(AName)) : std::string();
    };
    const auto exercicio = TStrictNumber::ToInt64(header("exercicio"));
    if (!exercicio)
        throw std::runtime_error("exercicio não informado.");
    const auto entidade = TStrictNumber::ToInt64(header("entidade"));
    if (!entidade)
        throw std::runtime_error("entidade não informada.");
    if (!Aparams.filter)
        throw std::runtime_error("Não foi encontrado os parâmetros para a requisição.");
    TFilterReport& filter = *Aparams.filter;
    // The selected list counts only when the report is consolidated; otherwise the header's entity
    // replaces it. The replacement is written into the caller's filter object and remains there
    // after the call.
    if (TAscii::Trim(filter.strentidadesselecionadas).empty() || filter.consolidado == 0)
        filter.strentidadesselecionadas = std::to_string(*entidade);

    std::vector<int> entities;
    std::string list = filter.strentidadesselecionadas;
    size_t start = 0;
    // Splits at commas and drops blank pieces, so "3, 5,,8" gives 3, 5 and 8. A piece that is not
    // a number raises.
    while (start <= list.size()) {
        const size_t comma = list.find(',', start);
        const std::string item =
            TAscii::Trim(list.substr(start, comma == std::string::npos ? std::string::npos
                                                                       : comma - start));
        if (!item.empty())
            entities.push_back(TStrictNumber::ToIntOrRaise(item));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    // A list made only of commas or blanks between them leaves nothing, and an empty IN () would
    // not be valid SQL, so the header's entity is used.
    if (entities.empty())
        entities.push_back(static_cast<int>(*entidade));
    // Each entity gets its own named parameter: three entities give ":ENT_0, :ENT_1, :ENT_2". The
    // binding loop further down rebuilds these names from the same index, so both must change
    // together.
    std::string marks;
    for (size_t i = 0; i < entities.size(); ++i)
        marks += (i ? ", :ENT_" : ":ENT_") + std::to_string(i);

    const auto date = [](const std::string& AText) {
        const auto parsed = TryStrToDate(TAscii::Trim(AText));
        if (!parsed)
            throw std::invalid_argument("Data inválida '" + TAscii::Trim(AText) + "'");
        return *parsed;
    };
    // The inner query turns codes into labels and splits VALOR into a credit and a debit column,
    // with 0.00 in the one that does not apply. The funding source is filled only for
    // TIPO_CALC_FINANCEIRO 'F' or TIPO_CONTA 'C': source 1500 without a subdivision prints as
    // "1500.0". Both BETWEEN ranges include their ends.
    const std::string sql =
        "SELECT CODIGO, TIPO_PERIODO, TIPO_CAIXA, DATA_LANCAMENTO, DESCRICAO, OBSERVACAO,"
        " VALOR_TOTAL_NOTA, ETCE_CODIGO, TIPO_CONTA, TIPO_SALDO, TIPO_LANCAMENTO, VALOR_CREDITO,"
        " VALOR_DEBITO, EMP_N_EMPENHO, EMP_ANO, EMP_N_EMPENHO_RESTO, OP_NUMERO, DES_CODREDUZIDO,"
        " REO_CODREDUZIDO, CONT_NUMERO, CONT_ANO, CONV_NUMERO, CONV_ANO, FONTE_RECURSOS,"
        " CRE_CODIGO, OBRA_NUMERO, OBRA_ANO, COC_CODIGO, MAT_BENS, PAT_BENS, IMPOSTO, TAXA,"
        " CONTR_ESPECIAL, TIPO_CALC_FINANCEIRO FROM ("
        " SELECT NL.CODIGO,"
        " CASE NL.TIPO_PERIODO WHEN 0 THEN 'Inicial' WHEN 1 THEN 'Mensal' ELSE '' END TIPO_PERIODO,"
        " CASE NL.TIPO_CAIXA WHEN 0 THEN 'Caixa' WHEN 1 THEN 'Extra caixa' ELSE '' END TIPO_CAIXA,"
        " NL.DATA_LANCAMENTO, NL.DESCRICAO, NL.OBSERVACAO, NL.VALOR_TOTAL_NOTA, ND.ETCE_CODIGO,"
        " CASE ND.TIPO_CONTA WHEN 'P' THEN 'Patrimonial' WHEN 'C' THEN 'Controle'"
        " WHEN 'O' THEN 'Orçamentário' ELSE '' END TIPO_CONTA,"
        " CASE ND.TIPO_SALDO WHEN 'C' THEN 'Crédito' WHEN 'D' THEN 'Débito'"
        " ELSE COALESCE(ND.TIPO_SALDO, 'X') END TIPO_SALDO,"
        " CASE ND.TIPO_LANCAMENTO WHEN 'C' THEN 'Crédito' WHEN 'D' THEN 'Débito'"
        " ELSE COALESCE(ND.TIPO_LANCAMENTO, 'X') END TIPO_LANCAMENTO,"
        " IIF(ND.TIPO_LANCAMENTO = 'C', ND.VALOR, 0.00) VALOR_CREDITO,"
        " IIF(ND.TIPO_LANCAMENTO = 'D', ND.VALOR, 0.00) VALOR_DEBITO,"
        " ND.EMP_N_EMPENHO, ND.EMP_ANO, ND.EMP_N_EMPENHO_RESTO, ND.OP_NUMERO,"
        " ND.DES_CODREDUZIDO, ND.REO_CODREDUZIDO, ND.CONT_NUMERO, ND.CONT_ANO, ND.CONV_NUMERO,"
        " ND.CONV_ANO,"
        " IIF((ND.TIPO_CALC_FINANCEIRO = 'F') OR (ND.TIPO_CONTA = 'C'), ND.FONTE_RECURSOS || '.'"
        " || COALESCE(ND.DESDOBRAMENTO_FONTE, 0), '') FONTE_RECURSOS,"
        " ND.CRE_CODIGO, ND.OBRA_NUMERO, ND.OBRA_ANO, ND.COC_CODIGO, ND.MAT_BENS, ND.PAT_BENS,"
        " ND.IMPOSTO, ND.TAXA, ND.CONTR_ESPECIAL, ND.TIPO_CALC_FINANCEIRO"
        " FROM CON_NOTAS_LANCAMENTOS_PCASP NL"
        " JOIN CON_NOTAS_LANCAMENTOS_PCASP_DET ND ON (NL.ID = ND.ID_NOTALANC)"
        " WHERE NL.EXE_ANO = :EXE AND NL.ENT_CODIGO IN (" +
        marks +
        ")) R"
        " WHERE R.CODIGO BETWEEN :NLANC1 AND :NLANC2"
        " AND R.DATA_LANCAMENTO BETWEEN :DATA_INICIAL AND :DATA_FINAL";
    auto dataSet = FConnection.GetDataSet(sql, false);
    dataSet->addParameter("EXE", *exercicio);
    for (size_t i = 0; i < entities.size(); ++i)
        dataSet->addParameter("ENT_" + std::to_string(i), entities[i]);
    // Both dates are parsed while the parameters are being set, so a bad date raises before the
    // query is opened.
    dataSet->addParameter("NLANC1", filter.nlanc1)
        .addParameter("NLANC2", filter.nlanc2)
        .addParameter("DATA_INICIAL", date(filter.data_inicial))
        .addParameter("DATA_FINAL", date(filter.data_final))
        .open();
    return dataSet;
}
