/*
 * Carries out a book-closing run for one entity and exercise: it picks the months, cleans old
 * results, reads book rows from Firebird procedures, writes them as journal entries with account
 * lines, and refreshes balances and findings. A month goes through getlivro_atualiza, which lists
 * the work, then getlivro, which reads the rows, then a TBookRowsWalk that turns column names into
 * positions for WriteEntry or the row-by-row methods. FStartParams is shared by the steps, and
 * ValidaInconsistencia may replace its month list. Book writes use Fconnection, while several
 * ownership marks use FMarks, which may be another connection. Cleaning has to come before the
 * books are written again, and an entry before its further lines. Several deletes and resets pass
 * over rows that carry a PROTOCOLO.
 */
#include "domain/accounting/EncerramentoBalancaoDAO.hpp"

#include <algorithm>
#include <cctype>
#include <exception>
#include <iterator>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "domain/accounting/BookAmount.hpp"
#include "domain/accounting/BookQueueDAO.hpp"
#include "domain/accounting/ConNclivrosDiario.hpp"
#include "domain/accounting/ConNclivrosDiarioDAO.hpp"
#include "framework/Ascii.hpp"
#include "framework/FirebirdLiterals.hpp"
#include "framework/LibRtti.hpp"
#include "framework/StrictNumber.hpp"
#include "server/core/KvDadosCompetencia.hpp"

// ===== The run: months, marks, book rows, journal entries and their account lines, balances =====

namespace EncerramentoRunDetail {

using TLibFunctions::DateToFBDate;
using TLibFunctions::QuotedStr;

std::string Int(int64_t AValue) {
    return std::to_string(AValue);
}

// The user id of the request context of a run's request.
int RequestUserId(const TRequestContent& ARequest) {
    TKvDadosCompetencia dados = ContextOf(ARequest);
    return dados.idusuario;
}

// The month codes of a run as an IN list that is never empty: AFirst, then each code.
std::string MonthList(const char* AFirst, const Tmeses& AMonths) {
    // AFirst keeps the SQL list valid when the run has no months. With AFirst "98" and months 1
    // and 2 the result is "98,1,2"; with no months it is just "98".
    std::string list = AFirst;
    for (const Tmes& month : AMonths) list += "," + Int(month.mes);
    return list;
}

// The book procedure of a kind of generation.
const char* BookProcedure(TTypeGeracao AKind) {
    switch (AKind) {
        case TTypeGeracao::tgInicialEncerra:
            return "NCSP_LIVROS_ABERTURA_APLIC";
        case TTypeGeracao::tgEncerramento:
            return "NCSP_LIVROS_DIARIO_ENCERRA";
        default:
            return "NCSP_LIVROS_DIARIO";
    }
}

// Runs an executable procedure; true when it ran. Firebird counts no rows for EXECUTE
// PROCEDURE, whatever the procedure wrote, so the count cannot tell success.
bool Executed(IConnection& AConnection, const std::string& ASql) {
    try {
        AConnection.ExecuteSql(ASql);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// The calendar month whose dates the full-month book procedures read for a month code: the
// budget (99) and the opening load (0) read January, the year-end closing (98) December.
int CalendarMonth(int AMes) {
    return AMes == 0 || AMes == 99 ? 1 : AMes == 98 ? 12 : AMes;
}

// The month mode of the book procedures: 1 the opening load, -1 the budget, 0 a month.
int MonthMode(int AMesLanc) {
    return AMesLanc == 0 ? 1 : AMesLanc == 99 ? -1 : 0;
}

// A text without its line breaks (CR LF, CR and LF).
std::string WithoutLineBreaks(const std::string& AText) {
    std::string out;
    out.reserve(AText.size());
    for (char c : AText)
        if (c != '\r' && c != '\n')
            out += c;
    return out;
}

// At most AMax characters (UTF-8 letters are not split).
std::string Cut(const std::string& AText, size_t AMax) {
    // Walks from lead byte to lead byte, taking each letter's length from its first byte. Cutting
    // "ação" at 2 letters steps 1 byte for "a" and 2 for "ç", so 3 bytes are kept. A text that
    // ends in the middle of a letter can push the count past the end, which is why the result is
    // held to the text's size.
    size_t bytes = 0, letters = 0;
    while (bytes < AText.size() && letters < AMax) {
        const unsigned char c = static_cast<unsigned char>(AText[bytes]);
        bytes += c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        ++letters;
    }
    return AText.substr(0, std::min(bytes, AText.size()));
}

// The text of a column of the current book row.
std::string Text(const TClientDataSet& ARow, const char* AColumn) {
    return ARow.ValueByName(AColumn).AsString();
}

// The value forms of an account line: the text, null when empty.
TFieldValue OrNull(const std::string& AText) {
    return AText.empty() ? TFieldValue() : TFieldValue(AText);
}

// The class of a PCASP account: its first digit.
int AccountClass(const std::string& AAccount) {
    // The cast matters because std::isdigit is undefined for a negative char, which an accented
    // first byte can be. An empty account or one that starts with anything but a digit raises, and
    // that fails the line in LineOf. An account starting with "6" gives class 6.
    if (AAccount.empty() || !std::isdigit(static_cast<unsigned char>(AAccount[0])))
        throw std::invalid_argument("'" + AAccount + "' não é um valor inteiro válido.");
    return AAccount[0] - '0';
}

// How an account line takes each column's value: worked out from the book row (the slot of
// TLineWorked it takes), the book row's text (null when empty), the book row's amount (null when
// empty), or the database's date.
enum TLineValue { lvWorked, lvText, lvAmount, lvToday };

// The values of an account line worked out from its book row.
enum TLineWorked {
    // These are positions in the worked array of LineOf, and lwCount is that array's size. lwNone
    // has the same value as lwCount, so it lies one past the end and must never be paired with
    // lvWorked in kLineColumns.
    lwIdNclivroconta,
    lwIdNclivro,
    lwEntCodigo,
    lwExeAno,
    lwIdTabela,
    lwEctceCodigo,
    lwDescricaoTabela,
    lwTipoLivro,
    lwTipoSaldo,
    lwMes,
    lwMccData,
    lwTmcCodigo,
    lwDebito,
    lwCredito,
    lwHistorico,
    lwUsuario,
    lwSublivro,
    lwContNumero,
    lwContAno,
    lwCount,
    lwNone = lwCount
};

// Worked is read only when Value is lvWorked. For lvText and lvAmount the value comes from the
// book row's column of the same Name, so that name must exist both in the book row and in the
// three line tables.
struct TLineColumn {
    const char* Name;
    TLineValue Value;
    TLineWorked Worked;
};

// The columns of an account line, in the order of the statement.
constexpr TLineColumn kLineColumns[] = {
    {"ID_NCLIVROCONTA", lvWorked, lwIdNclivroconta},
    {"ID_NCLIVRO", lvWorked, lwIdNclivro},
    {"ENT_CODIGO", lvWorked, lwEntCodigo},
    {"EXE_ANO", lvWorked, lwExeAno},
    {"ID_TABELA", lvWorked, lwIdTabela},
    {"ECTCE_CODIGO", lvWorked, lwEctceCodigo},
    {"DESCRICAO_TABELA", lvWorked, lwDescricaoTabela},
    {"CONTA_DO_APLIC", lvText, lwNone},
    {"TIPO_LIVRO", lvWorked, lwTipoLivro},
    {"TIPO_SALDO", lvWorked, lwTipoSaldo},
    {"MES", lvWorked, lwMes},
    {"MCC_DATA", lvWorked, lwMccData},
    {"TMC_CODIGO", lvWorked, lwTmcCodigo},
    {"DEBITO", lvWorked, lwDebito},
    {"CREDITO", lvWorked, lwCredito},
    {"LANCAMENTO_SALDO_ANTERIOR", lvText, lwNone},
    {"SALDOANTERIOR_DEBITO", lvAmount, lwNone},
    {"SALDOANTERIOR_CREDITO", lvAmount, lwNone},
    {"CONTANATUREZA", lvText, lwNone},
    {"CDEVENTOCONTABIL", lvText, lwNone},
    {"CPF_CNPJ_CREDOR", lvText, lwNone},
    {"FONTERECURSOS", lvText, lwNone},
    {"CONTACORRENTE", lvText, lwNone},
    {"DESTINACAO", lvText, lwNone},
    {"DOTACAO_ORCAMENTARIO", lvText, lwNone},
    {"PROGRAMATRABALHO", lvText, lwNone},
    {"ESPRC_CODIGO", lvText, lwNone},
    {"ORG_ORGAO", lvText, lwNone},
    {"NRCONTRATO", lvText, lwNone},
    {"NRCONVENIO", lvText, lwNone},
    {"EMP_N_EMPENHO", lvText, lwNone},
    {"EMP_ANO", lvText, lwNone},
    {"OBRA", lvText, lwNone},
    {"PAGAMENTO_DOC", lvText, lwNone},
    {"DES_SUBELEMENTO", lvText, lwNone},
    {"DESDOBRAMENTO", lvText, lwNone},
    {"AJUS_VP", lvText, lwNone},
    {"AJUS_TIPO_VP", lvText, lwNone},
    {"ENT_INTERFINAN", lvText, lwNone},
    {"HISTORICO", lvWorked, lwHistorico},
    {"DES_FUNCAO", lvText, lwNone},
    {"CDTCE_CONTACORRENTE", lvText, lwNone},
    {"TIPO_COD_CONTACORRENTE", lvText, lwNone},
    {"TIPO_CALCULO_FINANC", lvText, lwNone},
    {"ENCERRA", lvText, lwNone},
    {"USUARIO", lvWorked, lwUsuario},
    {"DATAMOD", lvToday, lwNone},
    {"TRANS_TIPO", lvText, lwNone},
    {"COC_CODIGO", lvText, lwNone},
    {"BANCO", lvText, lwNone},
    {"AGENCIA", lvText, lwNone},
    {"COC_TIPO_CONTA", lvText, lwNone},
    {"CONTACOR", lvText, lwNone},
    {"TIPO_ARQUIVO", lvText, lwNone},
    {"NOME_ARQUIVO", lvText, lwNone},
    {"CHAVE_SICOM", lvText, lwNone},
    {"TCE_CODIGO", lvText, lwNone},
    {"SUBLIVRO", lvWorked, lwSublivro},
    {"CODIGO_UG", lvText, lwNone},
    {"TOPR_CODIGO", lvText, lwNone},
    {"TMOVF_CODIGO", lvText, lwNone},
    {"CONTANATUREZA_ORIGINAL", lvText, lwNone},
    {"ESPRC_CODIGO_ORIGINAL", lvText, lwNone},
    {"INVAR_TIPOOPERACAO", lvText, lwNone},
    {"INVAR_CORTE", lvText, lwNone},
    {"INVAR_INICIAL", lvText, lwNone},
    {"INVAR_PERDA", lvText, lwNone},
    {"DESPESA_MDE_ASP", lvText, lwNone},
    {"COMPOE_DC", lvText, lwNone},
    {"EM_LIQUIDACAO", lvText, lwNone},
    {"RESTO_SEM_DISP_CAIXA", lvText, lwNone},
    {"PARC_CODIGO", lvText, lwNone},
    {"PARCMOV_NUMPARCELA", lvText, lwNone},
    {"PARC_ANO", lvText, lwNone},
    {"MDIV_TIPO", lvText, lwNone},
    {"MDIV_TIPO_ATUALIZACAO", lvText, lwNone},
    {"CONT_NUMERO", lvWorked, lwContNumero},
    {"CONT_ANO", lvWorked, lwContAno},
    {"DRGRP_CODIGO", lvText, lwNone},
    {"DRESP_CODIGO", lvText, lwNone},
    {"DESTREC_CODIGO", lvText, lwNone},
    {"ID_CONTRATO", lvText, lwNone},
};
// The position in kLineColumns serves at once as the slot in TBookRowsWalk, the index in
// TBookLine::Values and the number in the parameter names of AppendLines. Adding or moving a
// column therefore shifts all three together, as long as nothing stores such a number.
constexpr int kLineColumnCount = static_cast<int>(std::size(kLineColumns));

// The columns of a book row the entry reads that no account line has.
constexpr const char* kEntryOnlyColumns[] = {"ENT_CODIGO2", "NCLVR_LCTO2", "NCLVR_LCTO",
                                             "LANCAMENTO"};

// A constexpr comparison is needed because Col runs at compile time, where the library's strcmp
// cannot be relied on. When the loop stops, both texts are equal only if both have reached their
// terminating zero.
constexpr bool SameText(const char* A, const char* B) {
    while (*A != 0 && *A == *B) {
        ++A;
        ++B;
    }
    return *A == *B;
}

// The place of a book row's column among the columns a walk finds once (TBookRowsWalk): the
// account line's columns in their order, then the entry's own. Known at compile time.
consteval int Col(const char* AName) {
    for (int i = 0; i < kLineColumnCount; ++i)
        if (SameText(kLineColumns[i].Name, AName))
            return i;
    for (int i = 0; i < static_cast<int>(std::size(kEntryOnlyColumns)); ++i)
        if (SameText(kEntryOnlyColumns[i], AName))
            return kLineColumnCount + i;
    // Col is consteval, so reaching this throw is a compile error and not an exception at run
    // time. A misspelt column name in a Col call stops the build.
    throw "not a column of the book row";
}

// The reverse of Col: slots below kLineColumnCount name line columns and the rest name the entry's
// own. The first slot after the line columns gives ENT_CODIGO2. The slot must be in range, as
// nothing checks it here.
const char* ColumnName(int ASlot) {
    return ASlot < kLineColumnCount ? kLineColumns[ASlot].Name
                                    : kEntryOnlyColumns[ASlot - kLineColumnCount];
}

// A queued posting's filter is malformed when it ends with "=" or holds "=and" (a value left
// out); such rows are never worked and are deleted with the processed ones.
std::string WellFormed(const char* AFilter) {
    // Spaces are removed before the second test, so "A= and B=2" becomes "A=ANDB=2" and is
    // rejected, while "A=1 and B=2" passes. A filter ending in "=" fails the first test. A null
    // filter is read as empty text and counts as well formed; without COALESCE the comparison
    // would be unknown and the row would drop out.
    const std::string f = std::string("COALESCE(") + AFilter + ", '')";
    return " TRIM(" + f + ") NOT LIKE '%=' AND UPPER(REPLACE(" + f +
           ", ' ', '')) NOT LIKE '%=AND%' ";
}
// The exact opposite of WellFormed, so a queued row matches one or the other. It joins two tests
// with OR and has no parentheses of its own, so the caller must wrap it, as Remove_lista_geracao
// does. Keep the two in step: a row that neither accepted would stay in the queue without being
// worked.
std::string Malformed(const char* AFilter) {
    const std::string f = std::string("COALESCE(") + AFilter + ", '')";
    return " TRIM(" + f + ") LIKE '%=' or UPPER(REPLACE(" + f + ", ' ', '')) LIKE '%=AND%' ";
}

}  // namespace EncerramentoRunDetail

// Without AMarks the marks go through the run's own connection, so FMarks is always bound to
// something. Connections are held by the caller and must outlive this object if the members are
// references; they are not released here.
TEncerramentoBalancaoDAO::TEncerramentoBalancaoDAO(const TparamsStart& AStartParams,
                                                   const TparamsTabelas& ATabelas,
                                                   const TLancamento& ALancamento,
                                                   IConnection& AConnection, IConnection* AMarks)
    : FStartParams(AStartParams),
      FTabelas(ATabelas),
      FLancamento(ALancamento),
      Fconnection(AConnection),
      FMarks(AMarks ? *AMarks : AConnection) {}

// Asks the verification procedure which months still need their books and turns each row into a
// Tmes with its kind of generation. The kind comes from the TIPO text, and for two kinds also from
// the month's description, both trimmed first. The parameters come from AParams and not from
// FStartParams.
Tmeses TEncerramentoBalancaoDAO::GetMesesNaoGerados(const TparamsStart& AParams, int TIPO) {
    using namespace EncerramentoRunDetail;
    auto dataSet = Fconnection.GetDataSet(
        " SELECT    DISTINCT  MES,ENCERRA,MES_DESCRICAO,TIPO  FROM NCSP_VERIFICA_LIVROS( " +
        Int(AParams.ano) + ", " + Int(AParams.entidade) + ", " +
        Int(RequestUserId(AParams.request)) + ", " + Int(AParams.mesEncerramento) + ", " +
        Int(TIPO) + "      ); ");
    Tmeses months;
    auto& rows = dataSet->DataSet();
    for (rows.First(); !rows.Eof(); rows.Next()) {
        const std::string description = TAscii::Trim(Text(rows, "MES_DESCRICAO"));
        const std::string kind = TAscii::Trim(Text(rows, "TIPO"));
        // Closing is the fallback for a row that matches none of the tests below. The order of the
        // tests matters: "Carga Inicial" has kind "mensal" too, so it must be recognised before
        // the plain monthly case, or the opening load would run as an ordinary month.
        TTypeGeracao generation = TTypeGeracao::tgEncerramento;
        if (kind == "Orcamento")
            generation = TTypeGeracao::tgOrcamento;
        else if (description == "Carga Inicial" && kind == "mensal")
            generation = TTypeGeracao::tgInicial;
        else if (description == "Abertura" && kind == "encerra_abertura")
            generation = TTypeGeracao::tgInicialEncerra;
        else if (kind == "mensal")
            generation = TTypeGeracao::tgMensal;
        addMes(static_cast<int>(rows.ValueByName("MES").AsInteger()), description, generation,
               rows.ValueByName("ENCERRA").AsInteger() == 1, months);
    }
    // The books are written in the year's order: the budget (99), the opening load (0), the
    // months, then the closing (98), whose entries close the balances of all the others. The
    // verification's rows come sorted by month code, which would put the budget last.
    const auto order = [](const Tmes& AMonth) {
        // Codes 0, 1, 12, 98, 99 come out as 99, 0, 1, 12, 98, because 99 sorts as -2 and 0 as -1.
        // The sort is stable, so two rows with one month code, such as two openings under 0, keep
        // the order in which the procedure returned them.
        return AMonth.mes == 99 ? -2 : AMonth.mes == 0 ? -1 : AMonth.mes;
    };
    std::stable_sort(months.begin(), months.end(),
                     [&](const Tmes& A, const Tmes& B) { return order(A) < order(B); });
    return months;
}

void TEncerramentoBalancaoDAO::addMes(int mes, const std::string& mes_descricao,
                                      TTypeGeracao tipogeracao, bool encerramento,
                                      Tmeses& arrmeses) {
    Tmes month;
    month.mes = mes;
    month.mes_descricao = mes_descricao;
    month.tipoGeracao = tipogeracao;
    month.EncerrarCompetencia = encerramento;
    arrmeses.push_back(std::move(month));
}

// Hands back the run's month list as it stands now. After a successful ValidaInconsistencia this
// is the list that method rebuilt, and before that it is the list the run was started with.
Tmeses TEncerramentoBalancaoDAO::getMesesInconsistencia() {
    return FStartParams.meses;
}

void TEncerramentoBalancaoDAO::setUsuarioGeracao() {
    using namespace EncerramentoRunDetail;
    // The last condition takes the mark only when no machine holds it, so a run that is already
    // marked keeps its name on the entity. COALESCE makes a null machine count as free.
    FMarks.ExecuteSql(
        "UPDATE CON_ENTIDADE SET DATA_GERACAO=CURRENT_DATE,  MAQUINA_GERACAO = " +
        QuotedStr(FStartParams.NomeDaMaquima) + ", USUARIO_GERACAO = " +
        QuotedStr(FStartParams.usuario) + " WHERE ENT_CODIGO = " + Int(FStartParams.entidade) +
        " and coalesce(MAQUINA_GERACAO,'') = '' ");
}

void TEncerramentoBalancaoDAO::setRemoveUsuarioGeracao() {
    using namespace EncerramentoRunDetail;
    FMarks.ExecuteSql(
        "UPDATE CON_ENTIDADE SET DATA_GERACAO=NULL,  MAQUINA_GERACAO = NULL, USUARIO_GERACAO = NULL"
        " WHERE ENT_CODIGO = " +
        Int(FStartParams.entidade));
}

void TEncerramentoBalancaoDAO::setMesGeracao(bool remove, const TparamsStart&, int) {
    using namespace EncerramentoRunDetail;
    // The condition names no month, so the mark is set or cleared on each month row of the entity
    // and exercise. Entity, year, machine and user come from FStartParams; the parameters after
    // the first are not read.
    const std::string where = " WHERE ENT_CODIGO = " + Int(FStartParams.entidade) +
                              " AND EXE_ANO = " + Int(FStartParams.ano);
    try {
        if (remove)
            Fconnection.ExecuteSql(
                "UPDATE CON_NCGERACAO_LIVROS SET DT_GERACAO= null, "
                " MAQUINA_GERACAO = null, USUARIO_GERACAO = null" +
                where);
        else
            Fconnection.ExecuteSql(
                "UPDATE CON_NCGERACAO_LIVROS SET DT_GERACAO=CURRENT_DATE, "
                " MAQUINA_GERACAO = " +
                QuotedStr(FStartParams.NomeDaMaquima) +
                ", USUARIO_GERACAO = " + QuotedStr(FStartParams.usuario) + where);
    } catch (const std::exception&) {
        // The month marks only show who is generating; a failure to write them stops nothing.
    }
}

bool TEncerramentoBalancaoDAO::setGeracaoCompetencia(int aMes, bool Gera) {
    using namespace EncerramentoRunDetail;
    // Creates the month's row when it does not exist yet, since MATCHING uses exercise, entity and
    // month as the key. GERANDO is 'S' while the month is being written and null otherwise; the
    // date, machine and user are written in both cases. The result tells whether a row was
    // touched.
    return Fconnection.ExecuteSql(
               "update or insert into CON_NCGERACAO_LIVROS (EXE_ANO, ENT_CODIGO, MES, "
               "GERANDO,DT_GERACAO,MAQUINA_GERACAO, USUARIO_GERACAO) values (" +
               Int(FStartParams.ano) + ", " + Int(FStartParams.entidade) + ", " + Int(aMes) + ", " +
               (Gera ? "'S'" : "null") + ", current_Date, " +
               QuotedStr(FStartParams.NomeDaMaquima) + ", " + QuotedStr(FStartParams.usuario) +
               ") matching (EXE_ANO, ENT_CODIGO, MES)") > 0;
}

bool TEncerramentoBalancaoDAO::setCompetenciaGerada(const Tmes& aMes) {
    using namespace EncerramentoRunDetail;
    // The generation orders are other users' and entities' rows too: they are not the run's
    // books and are not held until its end.
    FMarks.ExecuteSql(
        " DELETE from CON_NCORDEM_GERACAO  where (DATA < CURRENT_DATE) OR "
        " (USUARIO = " +
        Int(RequestUserId(FStartParams.request)) +
        ")OR "
        " (ent_codigo = " +
        Int(FStartParams.entidade) + " and exe_ano = " + Int(FStartParams.ano) + ")");
    // Stamps a month as generated today and clears its changed and in-progress marks in the same
    // statement. The columns not named here, PROTOCOLO among them, keep their values on an
    // existing row.
    auto generated = [&](int AMonth) {
        return Fconnection.ExecuteSql(
            "update or insert into CON_NCGERACAO_LIVROS ( EXE_ANO, ENT_CODIGO, MES, DATA_GERACAO,"
            " ALTERACAO, GERANDO) values (" +
            Int(FStartParams.ano) + ", " + Int(FStartParams.entidade) + ", " + Int(AMonth) +
            ",CURRENT_DATE, NULL, NULL ) matching (EXE_ANO, ENT_CODIGO, MES)");
    };
    // A month that also closes the period marks two rows, its own and the one of code 98. The
    // closing's books are then no longer reported as outstanding through a missing generation
    // date.
    int affected = generated(aMes.mes);
    if (aMes.EncerrarCompetencia)
        affected = generated(98);
    return affected > 0;
}

// Builds the work list of a month as one result: queued postings to rewrite and, depending on
// Geracao, a row that stands for the whole month. LIVRO_GERADO tells them apart, 1 for a queued
// posting and 0 for a full month. The second parameter is not used, and queued rows are not
// limited to the month given.
std::shared_ptr<IDataSet> TEncerramentoBalancaoDAO::getlivro_atualiza(const Tmes& mes, int,
                                                                      int ENCERRACARGA) {
    using namespace EncerramentoRunDetail;
    const std::string e = Int(FStartParams.entidade), y = Int(FStartParams.ano);
    // This column list is shared by both queue branches, and its order must agree with the outer
    // SELECT and with fullMonth, because a UNION matches columns by position. The table code is
    // wrapped in commas, as in the ',1000,' of the full month. A queued row without MES takes the
    // month of its date, so 15 March gives 3.
    const std::string queued =
        " ','||G.ID_TABELA||',' AS ID_TABELA, COALESCE(G.MES, EXTRACT(MONTH FROM G.DATA)) AS MES,"
        " G.FILTRO, COALESCE(G.LIVROS, '0') AS LIVROS, G.ID, 1 AS LIVRO_GERADO, G.DATA,"
        " G.EXE_ANO, G.ENT_CODIGO, 0 AS ENCERRACARGA" +
        TBookQueueKeys::Columns("G.") + " ";
    // The first branch takes postings not yet marked done. The second takes those whose date
    // differs from the generation date of the exercise's month rows, or where no machine holds a
    // mark. A posting can meet both conditions, or join to several month rows, and DISTINCT brings
    // it back to one piece of work. Earlier exercises are included by the "<=" on EXE_ANO.
    std::string sql =
        " SELECT DISTINCT Q.ID_TABELA, Q.MES, Q.FILTRO, Q.LIVROS, Q.ID, Q.LIVRO_GERADO, Q.DATA,"
        " Q.EXE_ANO, Q.ENT_CODIGO, Q.ENCERRACARGA" +
        TBookQueueKeys::Columns("Q.") +
        " FROM ("
        " SELECT" +
        queued + "FROM CON_NCLISTA_GERACAO G WHERE G.ENT_CODIGO = " + e + " AND G.EXE_ANO <= " + y +
        " AND COALESCE(G.FEITO, '') <> 'S' AND" + WellFormed("G.FILTRO") + " UNION ALL SELECT" +
        queued +
        "FROM CON_NCLISTA_GERACAO G JOIN CON_NCGERACAO_LIVROS E ON E.ENT_CODIGO = G.ENT_CODIGO"
        " AND E.EXE_ANO = G.EXE_ANO WHERE G.ENT_CODIGO = " +
        e + " AND G.EXE_ANO <= " + y + " AND" + WellFormed("G.FILTRO") +
        " AND (G.DATA <> E.DATA_GERACAO OR COALESCE(E.MAQUINA_GERACAO, '') = '')) Q ";
    // A month sent to the audit court keeps the books it was sent with: its full month is not
    // written again (months 0 and 99 are sent with January, 98 with December).
    const std::string notSent =
        " WHERE NOT EXISTS (SELECT 1 FROM CON_NCGERACAO_LIVROS S WHERE S.EXE_ANO = " + y +
        " AND S.ENT_CODIGO = " + e + " AND" + TConNclivrosDiarioDAO::SentMonthOf("S.MES") +
        "= " + Int(TConNclivrosDiarioDAO::SentMonthOf(mes.mes)) +
        " AND COALESCE(S.PROTOCOLO, '') <> '') ";
    // RDB$DATABASE has one row, so this SELECT yields one work row, or none when notSent finds a
    // protocol for the month. The casts give the null and literal columns a type that fits the
    // queue's columns in the UNION. The argument fills ENCERRACARGA, which is how a later getlivro
    // can be told to ask for the closing of the load.
    auto fullMonth = [&](int AEncerraCarga) {
        return " UNION ALL SELECT CAST(',1000,' AS VARCHAR(20)), CAST(" + Int(mes.mes) +
               " AS DM_INTEGER), CAST(NULL AS VARCHAR(500)), CAST('0' AS VARCHAR(100)),"
               " CAST(NULL AS INTEGER), 0, CAST(NULL AS DATE), " +
               y + ", " + e + ", " + Int(AEncerraCarga) + TBookQueueKeys::NullColumns() +
               " FROM RDB$DATABASE " + notSent;
    };
    // With Geracao 0 or 2 the month is written in full as well as from the queue; with other
    // values only queued postings are returned. For the opening load with ENCERRACARGA 1 a second
    // full-month row follows, carrying 2, so that month 0 is worked twice: once plain and once
    // with its closing.
    if (FStartParams.Geracao == 0 || FStartParams.Geracao == 2) {
        sql += fullMonth(0);
        if (mes.mes == 0 && ENCERRACARGA == 1)
            sql += fullMonth(2);
    }
    return Fconnection.GetDataSet(sql);
}

std::shared_ptr<IDataSet> TEncerramentoBalancaoDAO::getlivro(const Tmes& mes, int encerra, int ano,
                                                             int entidade, TDateTime Data,
                                                             const std::string& filtro,
                                                             const std::string& relacao, int,
                                                             int mes_lanc, int ENCERRACARGA) {
    using namespace EncerramentoRunDetail;
    // A non-zero ENCERRACARGA overrides encerra and sends 2 to the procedure. With ENCERRACARGA 0
    // and encerra 1 the argument is 1; with ENCERRACARGA 2 it is 2 whatever encerra holds.
    const std::string closing = Int(ENCERRACARGA == 0 ? encerra : 2);
    std::string call;
    // A filter means a single queued posting: one day, with Data as both first and last date, and
    // the exercise and entity of the queued row. The test is on the raw text while null is decided
    // on the trimmed text, so a filter of blanks still takes this branch but reaches the procedure
    // as null. This form has one argument more than the full month's.
    if (!filtro.empty()) {
        const std::string f = TAscii::Trim(filtro), r = TAscii::Trim(relacao);
        call = "  from NCSP_LIVROS_DIARIO (" + DateToFBDate(Data) + ", " + DateToFBDate(Data) +
               ", " + Int(ano) + ", " + Int(MonthMode(mes_lanc)) + ", " +
               QuotedStr("," + Int(entidade) + ",") + ", 1, 0, '0', " + closing + ", " +
               (f.empty() ? "null" : QuotedStr(filtro)) + ", " +
               (r.empty() ? "null" : QuotedStr(relacao)) + ", 1";
    } else {
        // The full month uses the run's own exercise and entity, not the parameters ano and
        // entidade. For 2024, month 2 reads 1 to 29 February, code 98 reads 1 to 31 December, and
        // code 99 reads January with month mode -1, which is what separates the budget from an
        // ordinary January.
        const int year = FStartParams.ano;
        const int month = CalendarMonth(mes.mes);
        call = std::string("  from ") + BookProcedure(mes.tipoGeracao) + "(" +
               DateToFBDate(TDateTime::Encode(year, month, 1)) + ", " +
               DateToFBDate(TDateTime::Encode(year, month, DaysInMonth(year, month))) + ", " +
               Int(year) + ", " + Int(MonthMode(mes_lanc)) + ", " +
               QuotedStr("," + Int(FStartParams.entidade) + ",") + ", 1, 0, '0', " + closing;
    }
    // Rows without an account are dropped, since LineOf cannot place them in a book. The sort puts
    // the rows of one posting code next to each other within a date and table, which matters
    // because WriteEntry takes an entry as one unbroken range of rows.
    auto rows = Fconnection.GetDataSet(" select  *  from ( select * " + call +
                                       ") )    where coalesce(ECTCE_CODIGO, '') <> ''"
                                       " order by MCC_DATA, ID_TABELA, LANCAMENTO, TIPO_LIVRO");
    // One read copies at most TDatabase::DataSetRowLimit rows: a month with more would lose the
    // entries past them without a word, so the run fails instead.
    if (rows && rows->DataSet().RecordCount() >= TDatabase::DataSetRowLimit())
        throw std::runtime_error("Os livros do mês têm " + Int(rows->DataSet().RecordCount()) +
                                 " linhas ou mais, o máximo que uma leitura comporta; a"
                                 " contabilização do mês não foi feita.");
    return rows;
}

// ----- the journal entries and their account lines -----

TBookRowsWalk::TBookRowsWalk(const TparamsStart& AStartParams, IDataSet& ARows)
    : FStartParams(AStartParams), FRows(ARows.DataSet()) {
    using namespace EncerramentoRunDetail;
    // Looks up each column once, so that reading a row needs no search by name. The loop must
    // follow the numbering of Col: line columns first, then the entry's own. A column that the
    // procedure did not return is kept as a negative index and causes no error until Value asks
    // for it.
    const int count = kLineColumnCount + static_cast<int>(std::size(kEntryOnlyColumns));
    FIndex.reserve(static_cast<size_t>(count));
    for (int slot = 0; slot < count; ++slot) FIndex.push_back(FRows.FieldIndex(ColumnName(slot)));
    FUserId = RequestUserId(AStartParams.request);
}

// AColumn is a slot from Col and not a position in the data set. The value is that of the row the
// data set stands on now, so moving the rows changes what the walk returns. A column missing from
// the result raises with its name.
TFieldValue TBookRowsWalk::Value(int AColumn) const {
    const int index = FIndex.at(static_cast<size_t>(AColumn));
    if (index < 0)
        throw std::out_of_range("Campo não encontrado: " +
                                std::string(EncerramentoRunDetail::ColumnName(AColumn)));
    return FRows.Value(index);
}

std::string TBookRowsWalk::Table() const {
    using EncerramentoRunDetail::Col;
    return Value(Col("ID_TABELA")).AsString();
}

// A posting code may stand for documents of two tables whose ids come from two generators (an
// extra-budget receipt and a movement of one id): the document's table tells them apart.
std::string TBookRowsWalk::Posting() const {
    using EncerramentoRunDetail::Col;
    // The key has the form table|document table|posting, for example "12|RECEITA|345". Rows that
    // give the same key belong to one posting. The description is trimmed so that padding from a
    // fixed-width column does not make two keys out of one.
    return Table() + "|" + TAscii::Trim(Value(Col("DESCRICAO_TABELA")).AsString()) + "|" +
           Value(Col("LANCAMENTO")).AsString();
}

namespace EncerramentoRunDetail {

std::string Text(const TBookRowsWalk& ARow, int AColumn) {
    return ARow.Value(AColumn).AsString();
}

// An amount of a book row (BookAmount). Blank gives nothing.
std::optional<double> Amount(const TBookRowsWalk& ARow, int AColumn) {
    return BookAmount(ARow.Value(AColumn), ColumnName(AColumn));
}

// A required value of a book row: blank fails the line.
void Require(const TBookRowsWalk& ARow, int AColumn) {
    if (TAscii::Trim(Text(ARow, AColumn)).empty())
        throw std::invalid_argument(std::string("A coluna ") + ColumnName(AColumn) +
                                    " do livro está vazia.");
}

// Keeps a blank amount apart from zero: blank becomes SQL null, while a given 0 is written as 0.
TFieldValue AmountOrNull(const TBookRowsWalk& ARow, int AColumn) {
    const auto amount = Amount(ARow, AColumn);
    return amount ? TFieldValue(*amount) : TFieldValue();
}

// One account line of a book row: its book (the letter of its table) and its values, one per
// column of kLineColumns (the database's date left null: the statement writes it).
struct TBookLine {
    std::string Book;
    std::vector<TFieldValue> Values;
};

// The account line of the walk's current row in entry AEntry, numbered after ALineCounter (which
// it advances); AUserId its user. Fails on a row that cannot be a line.
TBookLine LineOf(const TBookRowsWalk& ARow, int AEntry, int& ALineCounter, int AUserId) {
    const std::string account = Text(ARow, Col("ECTCE_CODIGO"));
    const int accountClass = AccountClass(account);
    const std::string bookKind = TAscii::Trim(Text(ARow, Col("TIPO_LIVRO")));
    // A valid TIPO_LIVRO letter from the row decides the book. Otherwise the account class does: 1
    // to 4 give P, 5 and 6 give O, 7 and 8 give C. An account starting with 9 and without a letter
    // has no book and raises. The letter later selects the line table in AppendLines and
    // insereContasFilhas.
    std::string book = bookKind == "O" || bookKind == "P" || bookKind == "C" ? bookKind : "";
    if (book.empty()) {
        if (accountClass >= 1 && accountClass <= 4)
            book = "P";
        else if (accountClass == 5 || accountClass == 6)
            book = "O";
        else if (accountClass == 7 || accountClass == 8)
            book = "C";
        else
            throw std::invalid_argument("A conta '" + account +
                                        "' não pertence a nenhum livro (classe " +
                                        Int(accountClass) + ").");
    }
    const std::string balanceKind = TAscii::Trim(Text(ARow, Col("TIPO_SALDO")));
    // Without a valid TIPO_SALDO the class decides by parity: an even class has a credit balance
    // and an odd one a debit balance. An account of class 2 gives C and one of class 5 gives D.
    const std::string balance = balanceKind == "C" || balanceKind == "D" ? balanceKind
                                : accountClass % 2 == 0                  ? "C"
                                                                         : "D";
    // The text is read by position: 11 characters of number, one separator that is not checked,
    // then 4 of year. "00000012345/2024" gives number 00000012345 and year 2024. Shorter than 16
    // characters raises, because the year could not be complete. A blank contract leaves "0" and
    // 0, which are written as null further down.
    const std::string contract = Text(ARow, Col("NRCONTRATO"));
    std::string contractNumber = "0";
    int contractYear = 0;
    if (!TAscii::Trim(contract).empty()) {
        contractNumber = contract.substr(0, 11);
        if (contract.size() < 16)
            throw std::invalid_argument("'" + contract + "' não é um número de contrato válido.");
        contractYear = TStrictNumber::ToIntOrRaise(contract.substr(12, 4));
    }
    // The counter moves after the account and contract checks but before the required columns are
    // tested. A row rejected by its account uses up no number, while one rejected for a blank
    // DEBITO does. The caller shares the counter by reference across entries, so line numbers run
    // on through them.
    ++ALineCounter;
    for (int required : {Col("ID_TABELA"), Col("TMC_CODIGO"), Col("DEBITO"), Col("CREDITO")})
        Require(ARow, required);
    const auto mcc = ARow.Value(Col("MCC_DATA"));
    const std::string history = WithoutLineBreaks(Text(ARow, Col("HISTORICO")));
    const std::string sublivro = Text(ARow, Col("SUBLIVRO"));
    // Movement type 3 is a closing movement and is filed under month 98 whatever the row's MES
    // says. EntryOfRow applies the same rule to the entry, and the two must agree, or an entry and
    // its lines would lie in different months.
    const bool closing = ARow.Value(Col("TMC_CODIGO")).AsInteger() == 3;
    TFieldValue worked[lwCount];
    worked[lwIdNclivroconta] = ALineCounter;
    worked[lwIdNclivro] = AEntry;
    worked[lwEntCodigo] = ARow.Value(Col("ENT_CODIGO")).AsInteger();
    worked[lwExeAno] = ARow.Value(Col("EXE_ANO")).AsInteger();
    worked[lwIdTabela] = Text(ARow, Col("ID_TABELA"));
    worked[lwEctceCodigo] = account;
    worked[lwDescricaoTabela] = TAscii::Trim(Text(ARow, Col("DESCRICAO_TABELA")));
    worked[lwTipoLivro] = book;
    worked[lwTipoSaldo] = balance;
    worked[lwMes] = closing ? 98 : ARow.Value(Col("MES")).AsInteger();
    worked[lwMccData] = mcc.IsNull() ? TFieldValue() : TFieldValue(mcc.AsDateTime().DateOnly());
    worked[lwTmcCodigo] = Text(ARow, Col("TMC_CODIGO"));
    worked[lwDebito] = AmountOrNull(ARow, Col("DEBITO"));
    worked[lwCredito] = AmountOrNull(ARow, Col("CREDITO"));
    worked[lwHistorico] = OrNull(history);
    worked[lwUsuario] = AUserId;
    worked[lwSublivro] = sublivro.empty() ? TFieldValue(1) : TFieldValue(sublivro);
    worked[lwContNumero] = contractNumber == "0" ? TFieldValue() : TFieldValue(contractNumber);
    worked[lwContAno] = contractYear == 0 ? TFieldValue() : TFieldValue(contractYear);
    TBookLine line;
    line.Book = book;
    line.Values.reserve(std::size(kLineColumns));
    // Values gets one item per column, in column order, so its index can be used with
    // kLineColumns. The worked values are moved out, so a slot may stand in kLineColumns only
    // once; a second use would read an emptied value. The date column still adds a null to keep
    // the positions aligned, although no statement binds it.
    for (int i = 0; i < kLineColumnCount; ++i) {
        const TLineColumn& column = kLineColumns[i];
        switch (column.Value) {
            case lvWorked:
                line.Values.push_back(std::move(worked[column.Worked]));
                break;
            case lvText:
                line.Values.push_back(OrNull(Text(ARow, i)));
                break;
            case lvAmount:
                line.Values.push_back(AmountOrNull(ARow, i));
                break;
            case lvToday:
                line.Values.emplace_back();
                break;
        }
    }
    return line;
}

// The last letter of each name is the book's letter: C, O or P. AppendLines compares it with the
// line's book, so a table added here must keep that ending.
const char* const kLineTables[] = {"CON_NCLIVROS_DIARIO_CTAS_SALDOC",
                                   "CON_NCLIVROS_DIARIO_CTAS_SALDOO",
                                   "CON_NCLIVROS_DIARIO_CTAS_SALDOP"};

// The columns of the entry's statement after ID_NCLIVRO, each with its marker: a column written
// from a value of TConNclivrosDiarioDAO::Values ("?") or a fixed one (its text).
std::vector<std::pair<std::string, std::string>> EntryColumns() {
    auto split = [](const std::string& AList) {
        std::vector<std::string> items;
        size_t start = 0;
        // The loop also runs when start equals the length, so a list ending in a comma yields a
        // final empty item and is not shortened without notice. "A, B" gives "A" and "B", trimmed.
        // Running past the last comma sets start beyond the length and ends the loop.
        while (start <= AList.size()) {
            const size_t comma = std::min(AList.find(',', start), AList.size());
            items.push_back(TAscii::Trim(AList.substr(start, comma - start)));
            start = comma + 1;
        }
        return items;
    };
    const auto columns = split(TConNclivrosDiarioDAO::Columns());
    const auto marks = split(TConNclivrosDiarioDAO::Marks());
    // There is one marker fewer than there are columns because the id has none: the statement
    // supplies it from the generator or from ID. This check catches a change to one list without
    // the other, which would otherwise pair values with the wrong columns. Column i + 1 therefore
    // belongs to marker i.
    if (columns.size() != marks.size() + 1 || columns.front() != "ID_NCLIVRO")
        throw std::logic_error("As colunas do lançamento não correspondem aos seus valores.");
    std::vector<std::pair<std::string, std::string>> out;
    for (size_t i = 0; i < marks.size(); ++i) out.emplace_back(columns[i + 1], marks[i]);
    return out;
}

// The header parameters and the writing of ALines account lines of the entry NOVO, the values
// of line i (from 1) in parameters Bi (its book) and Li_k (column k of kLineColumns).
void AppendLines(int ALines, std::string& AHeader, std::string& ABody) {
    for (int i = 1; i <= ALines; ++i) {
        const std::string p = "L" + Int(i) + "_";
        AHeader += ", B" + Int(i) + " VARCHAR(1) = ?";
        std::string columns, values;
        for (int k = 0; k < kLineColumnCount; ++k) {
            const TLineColumn& column = kLineColumns[k];
            columns += std::string(k == 0 ? "" : ", ") + column.Name;
            values += k == 0 ? "" : ", ";
            if (column.Value == lvToday) {
                values += "CURRENT_DATE";
            } else if (column.Value == lvWorked && column.Worked == lwIdNclivro) {
                values += ":NOVO";
            } else {
                AHeader += ", " + p + Int(k) + " TYPE OF COLUMN CON_NCLIVROS_DIARIO_CTAS_SALDOC." +
                           column.Name + " = ?";
                values += ":" + p + Int(k);
            }
        }
        // The table cannot be a parameter, so each line carries an insert for all three tables and
        // its B value picks one when the block runs. This lets one prepared statement serve lines
        // of mixed books. A letter outside C, O and P would insert nothing, but LineOf gives no
        // other.
        for (size_t t = 0; t < std::size(kLineTables); ++t) {
            const std::string table = kLineTables[t];
            ABody += std::string(t == 0 ? " IF" : " ELSE IF") + " (B" + Int(i) + " = '" +
                     table.back() + "') THEN INSERT INTO " + table + " (" + columns +
                     ") VALUES (" + values + ");";
        }
    }
}

// The statement of an entry and its first ALines lines (AEntry), or of ALines further lines of
// the entry the last one wrote on this attachment (a context variable of its session names it). The entry goes as TConNclivrosDiarioDAO::AppendEditRecord writes
// it (a new one with the generator's next free id), then its document
// (TORVANE_LIVRO_DOCUMENTO), the balance call (its failure undone and let go, as the run always
// did) and the removal of its old lines.
std::string EntryStatement(bool AEntry, int ALines) {
    std::string header, body;
    if (AEntry) {
        std::string columns = "ID_NCLIVRO", values;
        header = "ID TYPE OF COLUMN CON_NCLIVROS_DIARIO.ID_NCLIVRO = ?";
        // A "?" column becomes a typed parameter V_ plus its name, while a fixed marker goes into
        // the SQL as it is. The parameters follow the order of EntryColumns, which is also the
        // order in which WriteEntry adds the results of TConNclivrosDiarioDAO::Values.
        for (const auto& [column, mark] : EntryColumns()) {
            columns += ", " + column;
            if (mark == "?") {
                header += ", V_" + column + " TYPE OF COLUMN CON_NCLIVROS_DIARIO." + column + " = ?";
                values += ", :V_" + column;
            } else {
                values += ", " + mark;
            }
        }
        header += ", DOCUMENTO BIGINT = ?, SALDO SMALLINT = ?, S_ANO INTEGER = ?,"
                  " S_ENTIDADE INTEGER = ?, S_MES INTEGER = ?, S_TABELA INTEGER = ?,"
                  " S_FILTRO VARCHAR(200) = ?, R_ANO INTEGER = ?, R_ENTIDADE INTEGER = ?";
        // A null ID means a new entry. Each pass draws the next generator value and tries the
        // insert. If that id is taken, the handler lets the loop try the next one, and it passes
        // the error on once the allowed attempts are used up. A given ID goes to UPDATE OR INSERT,
        // so an entry that was deleted earlier is created again under its old number.
        body = " IF (ID IS NULL) THEN"
               " WHILE (1 = 1) DO BEGIN"
               " TENTATIVA = TENTATIVA + 1;"
               " BEGIN"
               " INSERT INTO CON_NCLIVROS_DIARIO (" + columns +
               ") VALUES (GEN_ID(GEN_CON_NCLIVROS_DIARIO, 1)" + values +
               ") RETURNING ID_NCLIVRO INTO :NOVO;"
               " LEAVE;"
               " WHEN GDSCODE unique_key_violation, GDSCODE no_dup DO"
               " IF (TENTATIVA >= " + Int(TConNclivrosDiarioDAO::NewIdAttempts()) +
               ") THEN EXCEPTION;"
               " END"
               " END"
               " ELSE UPDATE OR INSERT INTO CON_NCLIVROS_DIARIO (" + columns + ") VALUES (:ID" +
               values + ") MATCHING (ID_NCLIVRO, ENT_CODIGO, EXE_ANO) RETURNING ID_NCLIVRO INTO :NOVO;"
               " IF (DOCUMENTO IS NOT NULL AND NOVO > 0) THEN"
               " UPDATE OR INSERT INTO TORVANE_LIVRO_DOCUMENTO (EXE_ANO, ENT_CODIGO, ID_TABELA,"
               " TABELA, ID_DOCUMENTO, ID_NCLIVRO) VALUES (:V_EXE_ANO, :V_ENT_CODIGO, :V_ID_TABELA,"
               " COALESCE(:V_TABELA, ''), :DOCUMENTO, :NOVO)"
               " MATCHING (EXE_ANO, ENT_CODIGO, ID_TABELA, TABELA, ID_DOCUMENTO);"
               " IF (SALDO = 1) THEN BEGIN"
               " EXECUTE PROCEDURE NCSP_ATUALIZA_CONTAS_LIVROS(:S_ANO, :S_ENTIDADE, :S_MES, 'L',"
               " NULL, 1, :S_TABELA, :S_FILTRO);"
               " WHEN ANY DO BEGIN END"
               " END";
        // The old lines go before AppendLines adds the new ones to the body, so writing an entry
        // again replaces its lines and does not double them. For a new id there is normally
        // nothing to delete.
        for (const char* table : kLineTables)
            body += std::string(" DELETE FROM ") + table +
                    " L WHERE L.EXE_ANO = :R_ANO AND L.ENT_CODIGO = :R_ENTIDADE"
                    " AND L.ID_NCLIVRO = :NOVO;";
        // Leaves the entry's id in the session, where a block for further lines picks it up. The
        // two blocks must therefore run on the same attachment, with no other entry written in
        // between, or the lines would go to the wrong entry.
        body += " RDB$SET_CONTEXT('USER_SESSION', 'TORVANE_LANCAMENTO_EM_GRAVACAO', NOVO);";
    } else {
        body = " NOVO = CAST(RDB$GET_CONTEXT('USER_SESSION', 'TORVANE_LANCAMENTO_EM_GRAVACAO')"
               " AS INTEGER);";
    }
    AppendLines(ALines, header, body);
    if (!AEntry)
        header.erase(0, 2);  // the lines' first ", "
    return "EXECUTE BLOCK (" + header +
           ") AS DECLARE VARIABLE NOVO INTEGER; DECLARE VARIABLE TENTATIVA INTEGER = 0; BEGIN" +
           body + " END";
}

// The statements of EntryStatement, made once: [0][n] the entry with n lines, [1][n] n further
// lines.
const std::string& EntryStatementText(bool AEntry, int ALines) {
    // The texts depend only on the number of lines, so they are built on first use and shared by
    // later calls; initialisation of a local static runs once even with several threads. Further
    // lines with count 0 get an empty text, since there is nothing to insert. ALines must lie
    // between 0 and kLinesPerStatement.
    static const auto texts = [] {
        std::vector<std::vector<std::string>> all(2);
        for (int n = 0; n <= TEncerramentoBalancaoDAO::kLinesPerStatement; ++n) {
            all[0].push_back(EntryStatement(true, n));
            all[1].push_back(n == 0 ? std::string() : EntryStatement(false, n));
        }
        return all;
    }();
    return texts[AEntry ? 0 : 1][static_cast<size_t>(ALines)];
}

}  // namespace EncerramentoRunDetail

// Fills the entry from the walk's current row on top of what the request body supplied, and writes
// nothing to the database. Returns null when the body is not a JSON object. A malformed number in
// the event, table, second entity or second link raises; a blank one is allowed except for the
// table code.
std::shared_ptr<TConNcLivrosDiarioDetalhe> TEncerramentoBalancaoDAO::EntryOfRow(
    const TparamsStart& AStartParams, const TBookRowsWalk& ARow, int idnclivro) {
    using namespace EncerramentoRunDetail;
    // The entry starts from the run's request body (read once per body); a body that is no
    // object makes none.
    const TConNcLivrosDiarioDetalhe& fromBody = EntryFromBody(AStartParams.request.body);
    if (!FEntryFromBody)
        return nullptr;
    // Works on a copy, because fromBody is the cached entry that later rows start from. Changing
    // it directly would carry one row's values into the next.
    auto detail = std::make_shared<TConNcLivrosDiarioDetalhe>(fromBody);
    const auto mcc = ARow.Value(Col("MCC_DATA"));
    const std::string event = TAscii::Trim(Text(ARow, Col("CDEVENTOCONTABIL")));
    const std::string entity2 = TAscii::Trim(Text(ARow, Col("ENT_CODIGO2")));
    const std::string link2 = TAscii::Trim(Text(ARow, Col("NCLVR_LCTO2")));
    // An idnclivro of -1 means the posting keeps the entry number stored in its row, so the
    // existing entry is rewritten. With other values the id is 0, which both writers treat as a
    // new entry.
    detail->Fid_nclivro =
        idnclivro == -1 ? static_cast<int>(ARow.Value(Col("NCLVR_LCTO")).AsInteger()) : 0;
    detail->Fexe_ano = static_cast<int>(ARow.Value(Col("EXE_ANO")).AsInteger());
    detail->Fent_codigo = static_cast<int>(ARow.Value(Col("ENT_CODIGO")).AsInteger());
    detail->Fmes = ARow.Value(Col("TMC_CODIGO")).AsInteger() == 3
                       ? 98
                       : static_cast<int>(ARow.Value(Col("MES")).AsInteger());
    detail->Fdata = mcc.IsNull() ? std::string() : FormatDateTime("dd/mm/yyyy", mcc.AsDateTime());
    detail->Fhistorico = Cut(WithoutLineBreaks(Text(ARow, Col("HISTORICO"))), 500);
    // The entry's amount is the sum of both sides, with a blank side counted as 0: a credit of
    // 150.00 and a blank debit give 150.00. Only the current row is used, so the row on which the
    // caller stands decides the amount.
    detail->Fvalor =
        Amount(ARow, Col("CREDITO")).value_or(0) + Amount(ARow, Col("DEBITO")).value_or(0);
    detail->Fcdevento = event.empty() ? 0 : TStrictNumber::ToIntOrRaise(event);
    detail->Fusuario = ARow.UserId();
    detail->Ftabela = Cut(TAscii::Trim(Text(ARow, Col("DESCRICAO_TABELA"))), 50);
    detail->Fconta_gerada = "N";
    detail->Fid_tabela = TStrictNumber::ToIntOrRaise(Text(ARow, Col("ID_TABELA")));
    detail->Fent_codigo2 = entity2.empty() ? kNullInt : TStrictNumber::ToIntOrRaise(entity2);
    detail->Fnclvr_lcto2 = link2.empty() ? kNullInt : TStrictNumber::ToIntOrRaise(link2);
    detail->addConNclivrosDiarioCtasSaldoC();
    return detail;
}

std::shared_ptr<TConNcLivrosDiarioDetalhe> TEncerramentoBalancaoDAO::insereLivroPrincipal(
    const TparamsStart& AStartParams, IDataSet& qryLivros, int idnclivro) {
    using namespace EncerramentoRunDetail;
    // The walk is built here for a single row, so the columns are looked up again on each call.
    // The data set must already stand on the posting's first row. WriteEntry does the same work,
    // lines included, with one walk for the whole set.
    const TBookRowsWalk row(AStartParams, qryLivros);
    auto detail = EntryOfRow(AStartParams, row, idnclivro);
    if (!detail)
        return nullptr;
    TRequestContent request = AStartParams.request;
    // An id below 1 is sent as a new record and a higher one as a change to that record. The link
    // below reads Fid_nclivro after this call, so it depends on the DAO having put the new number
    // into the detail.
    TConNclivrosDiarioDAO(Fconnection)
        .AppendEditRecord(
            *detail, detail->Fid_nclivro < 1 ? TTipoAcaoGravar::tpPost : TTipoAcaoGravar::tpPut,
            TRequestRef(request));
    // Which document the entry is, so that a queued regeneration of it rewrites this entry.
    const auto document = TStrictNumber::ToInt64(TAscii::Trim(Text(row, Col("LANCAMENTO"))));
    if (document && detail->Fid_nclivro > 0)
        Fconnection.ExecuteSql(
            "UPDATE OR INSERT INTO TORVANE_LIVRO_DOCUMENTO (EXE_ANO, ENT_CODIGO, ID_TABELA,"
            " TABELA, ID_DOCUMENTO, ID_NCLIVRO) VALUES (?, ?, ?, ?, ?, ?)"
            " MATCHING (EXE_ANO, ENT_CODIGO, ID_TABELA, TABELA, ID_DOCUMENTO)",
            {TFieldValue(detail->Fexe_ano), TFieldValue(detail->Fent_codigo),
             TFieldValue(detail->Fid_tabela), TFieldValue(detail->Ftabela),
             TFieldValue(static_cast<int64_t>(*document)), TFieldValue(detail->Fid_nclivro)});
    return detail;
}

// Writes the entry made of rows AFirst up to, but not including, AEnd, together with its lines.
// Values are bound by position, so the order in which they are added here must match the header
// built by EntryStatement: id, entry columns, document, six balance values, exercise and entity
// for the line removal, then the lines. Returns false, with nothing written, when the request body
// gives no entry.
bool TEncerramentoBalancaoDAO::WriteEntry(TBookRowsWalk& AWalk, int AFirst, int AEnd,
                                          int AEntryId, bool ABalance, int& ALineCounter) {
    using namespace EncerramentoRunDetail;
    TClientDataSet& rows = AWalk.Rows();
    rows.MoveTo(AFirst);
    const auto detail = EntryOfRow(AWalk.StartParams(), AWalk, AEntryId);
    if (!detail)
        return false;
    std::vector<TFieldValue> entry;
    entry.reserve(24);
    entry.push_back(detail->Fid_nclivro < 1 ? TFieldValue() : TFieldValue(detail->Fid_nclivro));
    for (TFieldValue& value : TConNclivrosDiarioDAO::Values(*detail, AWalk.UserId()))
        entry.push_back(std::move(value));
    // A posting code that is not a whole number gives a null document, and the block then stores
    // no link for it. A later regeneration could not find the entry through
    // TORVANE_LIVRO_DOCUMENTO in that case.
    const auto document = TStrictNumber::ToInt64(TAscii::Trim(Text(AWalk, Col("LANCAMENTO"))));
    entry.push_back(document ? TFieldValue(static_cast<int64_t>(*document)) : TFieldValue());
    // The balance call of a code with balances: the row's entity, exercise and month (the run's
    // when the row has no exercise), the code and the history as its filter.
    const int rowYear = static_cast<int>(AWalk.Value(Col("EXE_ANO")).AsInteger());
    const int rowEntity = static_cast<int>(AWalk.Value(Col("ENT_CODIGO")).AsInteger());
    if (ABalance) {
        const auto code = TStrictNumber::ToInt64(TAscii::Trim(AWalk.Table()));
        const int month = static_cast<int>(AWalk.Value(Col("MES")).AsInteger());
        const std::string filter = Text(AWalk, Col("HISTORICO"));
        // The first value is the SALDO switch and the other five are the arguments of the balance
        // call. The branch below must add six values as well, a 0 and five nulls, or each later
        // value would land in the wrong parameter. The filter is cut to 200 characters to fit
        // S_FILTRO VARCHAR(200), which would otherwise fail the whole block.
        entry.insert(entry.end(),
                     {1, rowYear == 0 ? FStartParams.ano : rowYear,
                      rowYear == 0 ? FStartParams.entidade : rowEntity, month,
                      code ? TFieldValue(static_cast<int64_t>(*code)) : TFieldValue(),
                      Cut(filter, 200)});
    } else {
        entry.insert(entry.end(), {0, TFieldValue(), TFieldValue(), TFieldValue(), TFieldValue(),
                                   TFieldValue()});
    }
    // These are the row's own exercise and entity even when the balance call used the run's,
    // because the old lines are removed under the key the entry is written with.
    entry.insert(entry.end(), {rowYear, rowEntity});

    // The lines; a row that cannot be one fails the entry once what comes before it is written.
    std::vector<TBookLine> lines;
    lines.reserve(static_cast<size_t>(AEnd - AFirst));
    std::exception_ptr failure;
    for (int r = AFirst; r < AEnd; ++r) {
        rows.MoveTo(r);
        try {
            // The entry number is passed as 0 because it is not known yet. The block puts NOVO in
            // its place, and the lambda below leaves this value out.
            lines.push_back(LineOf(AWalk, 0, ALineCounter, RunUserId()));
        } catch (...) {
            failure = std::current_exception();
            break;
        }
    }
    auto append = [&](std::vector<TFieldValue>& AValues, const TBookLine& ALine) {
        AValues.push_back(ALine.Book);
        for (int k = 0; k < kLineColumnCount; ++k) {
            const TLineColumn& column = kLineColumns[k];
            if (column.Value == lvToday || (column.Value == lvWorked && column.Worked == lwIdNclivro))
                continue;
            AValues.push_back(ALine.Values[static_cast<size_t>(k)]);
        }
    };
    // The first batch travels with the entry and the rest follow in full batches with a smaller
    // last one. With a batch size of 10, an entry of 23 lines would need three statements: the
    // entry with 10, then 10, then 3. An entry whose first row already failed is written with no
    // lines.
    const size_t perStatement = static_cast<size_t>(kLinesPerStatement);
    size_t next = std::min(lines.size(), perStatement);
    for (size_t i = 0; i < next; ++i) append(entry, lines[i]);
    Fconnection.ExecuteSql(EntryStatementText(true, static_cast<int>(next)), entry);
    while (next < lines.size()) {
        const size_t count = std::min(lines.size() - next, perStatement);
        std::vector<TFieldValue> values;
        values.reserve(count * static_cast<size_t>(kLineColumnCount));
        for (size_t i = next; i < next + count; ++i) append(values, lines[i]);
        Fconnection.ExecuteSql(EntryStatementText(false, static_cast<int>(count)), values);
        next += count;
    }
    // The error is held back until the valid lines are stored, then passed on unchanged, so the
    // caller still sees the original exception. Whether the partial entry stays depends on how the
    // caller ends its transaction.
    if (failure)
        std::rethrow_exception(failure);
    return true;
}

bool TEncerramentoBalancaoDAO::removeContasFilhas(IDataSet& qryLivros, int idnclivro) {
    using namespace EncerramentoRunDetail;
    // Exercise and entity come from the row and not from the run, because queued postings may
    // belong to an earlier exercise. An entry number alone is not enough to find the lines; the
    // key is all three.
    const TClientDataSet& row = qryLivros.DataSet();
    // The three line tables in one statement, prepared once per run.
    std::string deletes;
    for (const char* table : kLineTables)
        deletes += std::string(" DELETE FROM ") + table +
                   " L WHERE L.EXE_ANO = :Y AND L.ENT_CODIGO = :E AND L.ID_NCLIVRO = :ENTRADA;"
                   " N = N + ROW_COUNT;";
    // The last argument delays the opening, so the parameters can be set before open() runs the
    // block. N adds up the rows deleted from the three tables, and SUSPEND returns it as a single
    // row. The method answers true only when at least one line was removed.
    auto dataSet = Fconnection.GetDataSet(
        "EXECUTE BLOCK (Y INTEGER = :Y, E INTEGER = :E, ENTRADA INTEGER = :ENTRADA)"
        " RETURNS (N INTEGER) AS BEGIN N = 0;" + deletes + " SUSPEND; END",
        false);
    dataSet->addParameter("Y", row.ValueByName("EXE_ANO").AsInteger())
        .addParameter("E", row.ValueByName("ENT_CODIGO").AsInteger())
        .addParameter("ENTRADA", idnclivro)
        .open();
    TClientDataSet& removed = dataSet->DataSet();
    if (removed.IsEmpty())
        return false;
    removed.First();
    return removed.ValueByName("N").AsInteger() > 0;
}

bool TEncerramentoBalancaoDAO::insereContasFilhas(IDataSet& qryLivros, int id_livro,
                                                  int& ID_NCLIVROCONTA) {
    using namespace EncerramentoRunDetail;
    // Writes one line for the current row and, unlike the block, binds id_livro as an ordinary
    // value. ID_NCLIVROCONTA is advanced by LineOf and must be carried on by the caller to the
    // next row. A row that cannot be a line raises before anything is inserted.
    const TBookRowsWalk row(FStartParams, qryLivros);
    const TBookLine line = LineOf(row, id_livro, ID_NCLIVROCONTA, RunUserId());
    std::string columns, marks;
    std::vector<TFieldValue> values;
    for (int k = 0; k < kLineColumnCount; ++k) {
        const TLineColumn& column = kLineColumns[k];
        columns += std::string(columns.empty() ? "" : ", ") + column.Name;
        marks += marks.empty() ? "" : ", ";
        // The date column gets its text in the mark list but no bound value. The skip keeps the
        // number of values equal to the number of "?" marks.
        if (column.Value == lvToday) {
            marks += "CURRENT_DATE";
            continue;
        }
        values.push_back(line.Values[static_cast<size_t>(k)]);
        marks += "?";
    }
    Fconnection.ExecuteSql(" INSERT  into CON_NCLIVROS_DIARIO_CTAS_SALDO" + line.Book + "(" +
                               columns + ")  values ( " + marks + " )   ",
                           values);
    return true;
}

void TEncerramentoBalancaoDAO::Remove_lista_geracao(const std::string& id, int entidade,
                                                    int EXE_ANO) {
    using namespace EncerramentoRunDetail;
    // Each item is converted to a number and printed again, so only integers enter the IN list;
    // "12,15" stays "12,15" and an item that is no number raises before the delete. An empty list
    // becomes "0" to keep the SQL valid. The statement still runs then, since it also removes
    // malformed filters of that entity and exercise.
    std::string ids;
    const std::string list = TAscii::Trim(id);
    if (list.empty()) {
        ids = "0";
    } else {
        size_t start = 0;
        while (start <= list.size()) {
            const size_t comma = std::min(list.find(',', start), list.size());
            ids += (ids.empty() ? "" : ",") +
                   Int(TStrictNumber::ToIntOrRaise(list.substr(start, comma - start)));
            start = comma + 1;
        }
    }
    Fconnection.ExecuteSql(" DELETE FROM CON_NCLISTA_GERACAO  WHERE EXE_ANO = " + Int(EXE_ANO) +
                           " AND  ENT_CODIGO = " + Int(entidade) + " AND ((ID IN (" + ids +
                           ")) or" + Malformed("FILTRO") + ")");
}

bool TEncerramentoBalancaoDAO::RemoveLivrosNaoGerados(int aMes) {
    using namespace EncerramentoRunDetail;
    // Acts only when Geracao is 0. With -1 it covers the run's months plus the closing 98,
    // otherwise the single month given. Entries whose CONTA_GERADA is not 'N' or that have a
    // protocol stay. SetLivroNaoGerado sets the 'N' this looks for, so it has to run first for
    // entries marked otherwise.
    if (FStartParams.Geracao != 0)
        return false;
    return DeleteEntries(" O.CONTA_GERADA = 'N' AND COALESCE(O.PROTOCOLO, '') = '' AND " +
                         (aMes == -1 ? " O.MES IN (" + MonthList("98", FStartParams.meses) + ")"
                                     : " O.MES = " + Int(aMes))) > 0;
}

bool TEncerramentoBalancaoDAO::RemoveLivrosDoMes(int aMes) {
    using namespace EncerramentoRunDetail;
    // Broader than RemoveLivrosNaoGerados: it also runs for Geracao 2 and does not look at
    // CONTA_GERADA, so within the month only a protocol keeps an entry. False can mean either that
    // the kind of run does not allow it or that nothing was there to delete.
    if (FStartParams.Geracao != 0 && FStartParams.Geracao != 2)
        return false;
    return DeleteEntries(" O.MES = " + Int(aMes) + " AND COALESCE(O.PROTOCOLO, '') = ''") > 0;
}

int TEncerramentoBalancaoDAO::DeleteEntries(const std::string& ACondition) {
    // One statement: the entries are read once, and each one's lines go by the lines' index
    // (entry, entity, exercise) before the entry itself.
    std::string deletes;
    // The entry's own table stands last so that its lines are gone before it is, which keeps lines
    // from being left without an entry. All four deletes use the same key of entry, entity and
    // exercise.
    for (const char* table : {"CON_NCLIVROS_DIARIO_CTAS_SALDOC", "CON_NCLIVROS_DIARIO_CTAS_SALDOO",
                              "CON_NCLIVROS_DIARIO_CTAS_SALDOP", "CON_NCLIVROS_DIARIO"})
        deletes += std::string(" DELETE FROM ") + table +
                   " L WHERE L.ID_NCLIVRO = :ENTRADA AND L.ENT_CODIGO = :E AND L.EXE_ANO = :Y;";
    // ACondition refers to the entry by the alias O and is placed after an AND, so a condition
    // containing OR must bring its own parentheses. It becomes part of the SQL text and has to be
    // built from trusted pieces such as numbers. N counts entries and not lines, and the caller
    // gets 0 when none matched.
    const std::string block =
        "EXECUTE BLOCK (E INTEGER = :E, Y INTEGER = :Y) RETURNS (N INTEGER) AS"
        " DECLARE VARIABLE ENTRADA INTEGER;"
        " BEGIN"
        " N = 0;"
        " FOR SELECT O.ID_NCLIVRO FROM CON_NCLIVROS_DIARIO O"
        " WHERE O.ENT_CODIGO = :E AND O.EXE_ANO = :Y AND " +
        ACondition + " INTO :ENTRADA DO BEGIN" + deletes + " N = N + 1; END SUSPEND; END";
    auto dataSet = Fconnection.GetDataSet(block, false);
    dataSet->addParameter("E", FStartParams.entidade).addParameter("Y", FStartParams.ano).open();
    TClientDataSet& rows = dataSet->DataSet();
    if (rows.IsEmpty())
        return 0;
    rows.First();
    return static_cast<int>(rows.ValueByName("N").AsInteger());
}

bool TEncerramentoBalancaoDAO::AtualizaSaldo(const Tmes& aMes, int, TDateTime DataEncerramento,
                                             int entidade, int ano, int mes_lanc) {
    using namespace EncerramentoRunDetail;
    bool closing = false;
    // An exercise of 0 means "use the run's": year, entity and month are then taken from
    // FStartParams and aMes, and only in this case can the call be a closing. With an explicit
    // exercise the closing flag stays false, even if aMes has EncerrarCompetencia set.
    if (ano == 0) {
        ano = FStartParams.ano;
        entidade = FStartParams.entidade;
        mes_lanc = aMes.mes;
        closing = aMes.EncerrarCompetencia;
    }
    // Both balance procedures take the same argument list. A closing sends 'G', the closing date
    // and 0; an ordinary month sends 'L', null and 1. The text carries the final parenthesis, so
    // the callers add only the procedure's name and the opening one.
    const std::string values = Int(ano) + " , " + Int(entidade) + ", " + Int(mes_lanc) + ", " +
                               (closing ? "'G'" : "'L'") + " , " +
                               (closing ? DateToFBDate(DataEncerramento) : " null ") + "," +
                               (closing ? "0" : "1") + ")";
    try {
        Fconnection.ExecuteSql(" execute procedure NCSP_ATUALIZA_CONTAS(" + values);
    } catch (const std::exception&) {
        // The balance of the accounts is brought up to date again by the next step's procedure.
    }
    try {
        Fconnection.ExecuteSql(" EXECUTE PROCEDURE ncsp_altera_sequencial(" + Int(ano) + "," +
                               Int(entidade) + ");");
    } catch (const std::exception&) {
        // The sequence numbers are renumbered by any later run.
    }
    // Only this last procedure decides the result. The two before it may fail without the caller
    // being told, so true means that the daily balances ran and says nothing about the earlier
    // steps.
    return Executed(Fconnection, " execute procedure NCSP_ATUALIZA_CONTAS_DIARIO(" + values);
}

bool TEncerramentoBalancaoDAO::AtualizaSaldolivros(int entidade, int ano, int mes_lanc, int tabela,
                                                   const std::string& filtro) {
    using namespace EncerramentoRunDetail;
    // With exercise 0 the entity is replaced together with the year, so the two stay a matching
    // pair; the month is kept as given. A failure is reported as false and does not stop the run,
    // like the balance call inside the block of EntryStatement.
    if (ano == 0) {
        ano = FStartParams.ano;
        entidade = FStartParams.entidade;
    }
    // Called once per entry: its values are bound, so that the run prepares the call once.
    try {
        Fconnection.ExecuteSql(
            "EXECUTE PROCEDURE NCSP_ATUALIZA_CONTAS_LIVROS(?, ?, ?, 'L', NULL, 1, ?, ?)",
            {ano, entidade, mes_lanc, tabela, Cut(filtro, 200)});
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void TEncerramentoBalancaoDAO::DeferBalances(bool ADefer) {
    // Sends 1 to switch the deferral on and 0 to switch it off. Errors are not caught here, unlike
    // in the balance methods, so a failed switch reaches the caller.
    Fconnection.ExecuteSql("EXECUTE PROCEDURE TORVANE_SALDO_ADIA(?)", {ADefer ? 1 : 0});
}

void TEncerramentoBalancaoDAO::BalancesFollowLines(bool AFollow) {
    Fconnection.ExecuteSql("EXECUTE PROCEDURE TORVANE_SALDO_SEGUE_LINHAS(?)", {AFollow ? 1 : 0});
}

int TEncerramentoBalancaoDAO::RunUserId() {
    // The user id is worked out from the request on first use and kept, because it is needed for
    // every line written. It stays the same for the life of the object even if the request were
    // changed afterwards.
    if (!FUserId)
        FUserId = EncerramentoRunDetail::RequestUserId(FStartParams.request);
    return *FUserId;
}

// Keeps the last body and the entry made from it, so a run that passes the same body for thousands
// of rows parses it once. FEntryFromBody tells the caller whether the body was usable: it is empty
// after a body that is no object, and the returned kNone is then only a placeholder. The reference
// holds until another body is given.
const TConNcLivrosDiarioDetalhe& TEncerramentoBalancaoDAO::EntryFromBody(const std::string& ABody) {
    static const TConNcLivrosDiarioDetalhe kNone;
    if (FEntryFromBody && ABody == FEntryBody)
        return *FEntryFromBody;
    FEntryBody = ABody;
    FEntryFromBody.reset();
    // Members of the body that do not fit the entry are left out (the members the entry takes
    // from its book row are set whatever the body held).
    const TJson body = TJsonText::Parse(ABody);
    if (body.is_discarded() || !body.is_object())
        return kNone;
    auto entry = std::make_shared<TConNcLivrosDiarioDetalhe>();
    // Members are set one at a time, so one value of the wrong type loses only itself. Setting the
    // whole object in one call would let a single bad member stop the others.
    for (const auto& item : body.items()) {
        try {
            TLibRtti::JsonToFields(*entry, TJson{{item.key(), item.value()}});
        } catch (const std::invalid_argument&) {
        }
    }
    FEntryFromBody = entry;
    return *FEntryFromBody;
}

bool TEncerramentoBalancaoDAO::AtualizaSaldoGeral(int entidade, int ano, int mes_lanc,
                                                  const std::string& Data) {
    using namespace EncerramentoRunDetail;
    // Month 12 is treated as the closing and sends 'G' and 0; other months send 'L' and 1. The
    // date is passed in both cases, while AtualizaSaldo sends null outside a closing. The date is
    // converted before the procedure's failure handling begins, so an error raised there is not
    // turned into false.
    const std::string date = DateToFBDate(std::string_view(Data), false, true);
    const bool december = mes_lanc == 12;
    return Executed(Fconnection, " execute procedure NCSP_ATUALIZA_CONTAS(" + Int(ano) + " , " +
                                     Int(entidade) + ", " + Int(mes_lanc) + ", " +
                                     (december ? "'G'" : "'L'") + " , " + date + "," +
                                     (december ? "0" : "1") + ")");
}

bool TEncerramentoBalancaoDAO::ajusta_mapa(const Tmes& aMes) {
    using namespace EncerramentoRunDetail;
    // The closing notes exist only for December, so other months count as done and return true.
    // For December the result tells whether the procedure ran.
    if (aMes.mes != 12)
        return true;
    return Executed(Fconnection, " execute procedure GERAR_NOTAS_ENCERRAMENTO(" +
                                     Int(FStartParams.ano) + "," + Int(12) + ", " +
                                     Int(FStartParams.entidade) + ") ");
}

void TEncerramentoBalancaoDAO::remove_registro_contabilizacao() {
    using namespace EncerramentoRunDetail;
    // Only the run's own lock goes (or one its start route had not yet given the protocol):
    // the lock of another run of the entity and exercise stays where it is.
    FMarks.ExecuteSql(
        "delete from REGISTRO_GERACAO where EXE_ANO = ? and ENT_CODIGO = ?"
        " and (ID_PROTOCOLO = ? or coalesce(ID_PROTOCOLO, '') = '')",
        {FStartParams.ano, FStartParams.entidade, FStartParams.protocolID});
}

// ===== Cleaning before a full run =====

#include <cctype>

#include "domain/accounting/BookQueueDAO.hpp"
#include "framework/Ascii.hpp"
#include "framework/ClientData.hpp"
#include "framework/FirebirdLiterals.hpp"

namespace EncerramentoLimpezaDetail {

// A table or column name of the book catalogue: only letters, digits and "_" go into a
// statement.
bool IsIdentifier(const std::string& AName) {
    if (AName.empty())
        return false;
    // The unsigned type keeps bytes above 127 from reaching std::isalnum as negative numbers, for
    // which it is undefined. An empty name is refused as well, since a missing catalogue entry
    // would otherwise give broken SQL.
    for (unsigned char c : AName)
        if (!std::isalnum(c) && c != '_')
            return false;
    return true;
}

std::string Identifier(const std::string& AName) {
    // Table and column names cannot be bound as parameters, so they are checked before being
    // joined to the text. In ApagaLivro and ApagaSegundoLivro the exception is caught and becomes
    // a false result, so a missing catalogue row ends there without an update.
    if (!IsIdentifier(AName))
        throw std::runtime_error("Nome inválido no catálogo de livros: '" + AName + "'");
    return AName;
}

// ",m1,m2..." of the run's month codes, for lists that start with -1 or 98.
std::string MonthList(const Tmeses& AMeses) {
    // Each code brings its own leading comma: months 1 and 2 give ",1,2", and "98" in front makes
    // "98,1,2". An empty run adds nothing and leaves the caller's first code as a valid list.
    std::string list;
    for (const Tmes& m : AMeses) list += "," + std::to_string(m.mes);
    return list;
}

// The quoted periods of the fiscal-responsibility annexes that a regenerated month 3 to 12
// feeds: those that end with or after it.
const char* PeriodsFedBy(int AMes) {
    // Month 5 lies in the third two-month period, so the first two-month period and the second are
    // left out, while the first half-year stays because it ends in June. The default serves 11 and
    // 12. Callers must pass 3 to 12, because any smaller code would also fall into the default.
    switch (AMes) {
        case 3:
        case 4:
            return "'1_SEMESTRE','1_QUADRIMESTRE','2_QUADRIMESTRE','3_QUADRIMESTRE','2_SEMESTRE',"
                   "'2_BIMESTRE','3_BIMESTRE','4_BIMESTRE','5_BIMESTRE','6_BIMESTRE','ANUAL'";
        case 5:
        case 6:
            return "'1_SEMESTRE','2_QUADRIMESTRE','3_QUADRIMESTRE','2_SEMESTRE','3_BIMESTRE',"
                   "'4_BIMESTRE','5_BIMESTRE','6_BIMESTRE','ANUAL'";
        case 7:
        case 8:
            return "'2_QUADRIMESTRE','3_QUADRIMESTRE','2_SEMESTRE','4_BIMESTRE','5_BIMESTRE',"
                   "'6_BIMESTRE','ANUAL'";
        case 9:
        case 10:
            return "'2_SEMESTRE','3_QUADRIMESTRE','5_BIMESTRE','6_BIMESTRE','ANUAL'";
        default:
            return "'2_SEMESTRE','3_QUADRIMESTRE','6_BIMESTRE','ANUAL'";
    }
}

}  // namespace EncerramentoLimpezaDetail

void TEncerramentoBalancaoDAO::Remove_lista_geracaoEntidade(int entidade, int EXE_ANO) {
    const std::string e = std::to_string(entidade);
    const std::string y = std::to_string(EXE_ANO);
    // The queued changes become month-changed marks before the queue is emptied.
    Fconnection.ExecuteSql(
        " UPDATE CON_NCGERACAO_LIVROS C  SET C.ALTERACAO = 'S'  WHERE C.ENT_CODIGO = " + e +
        " AND C.EXE_ANO = " + y +
        " AND EXISTS (SELECT 1 FROM CON_NCLISTA_GERACAO L WHERE L.EXE_ANO = C.EXE_ANO"
        " AND L.ENT_CODIGO = C.ENT_CODIGO AND L.MES = C.MES)");
    Fconnection.ExecuteSql(" DELETE FROM CON_NCLISTA_GERACAO  WHERE ENT_CODIGO = " + e +
                           " AND EXE_ANO = " + y);
}

void TEncerramentoBalancaoDAO::LimpaDadosTabela(const Tmes& aMes) {
    // The scope is shared by three of the statements and has no table alias. The closing 98 is
    // cleared together with the month, since its entries rest on the balances of the months before
    // it. The balance rows are removed only for the month itself, taking MES_ENCERRAMENTO in place
    // of MES where it is filled.
    const std::string scope = " ENT_CODIGO = " + std::to_string(FStartParams.entidade) +
                              " AND EXE_ANO = " + std::to_string(FStartParams.ano);
    const std::string m = std::to_string(aMes.mes);
    Fconnection.ExecuteSql(" DELETE FROM CON_NCLIVROS_DIARIO_SALDO WHERE" + scope +
                           " AND COALESCE(MES_ENCERRAMENTO, MES) = " + m);
    DeleteEntries(" O.CONTA_GERADA = 'N' AND O.MES IN (98, " + m +
                  ") AND COALESCE(O.PROTOCOLO, '') = ''");
    Fconnection.ExecuteSql(" DELETE FROM CON_NCLISTA_GERACAO WHERE" + scope + " AND MES IN (98, " +
                           m + ")");
    // Comes after the deletes and makes the month count as not generated, so the verification can
    // offer it again. Months with a protocol keep their generation date, just as their entries
    // were kept above.
    Fconnection.ExecuteSql(
        " UPDATE CON_NCGERACAO_LIVROS SET DATA_GERACAO = NULL, ALTERACAO = NULL WHERE" + scope +
        " AND MES IN (98, " + m + ") AND COALESCE(PROTOCOLO,'') = ''");
}

void TEncerramentoBalancaoDAO::LimpaGeracaoLRF(const Tmes& aMes) {
    // These annex marks are reset only for a run with Geracao 0 in the state MS; elsewhere the
    // method does nothing.
    if (FStartParams.Geracao != 0 || TLibFunctions::getVersaoEstado() != "MS")
        return;
    const int m = aMes.mes;
    std::string condition;
    if (m == 99)
        condition.clear();  // the budget feeds every annex
    else if (m == 0 || m == 1 || m == 2)
        condition = " AND TIPO_ANEXO <> 4";
    else if (m >= 3 && m <= 12)
        condition = " AND TIPO_ANEXO <> 4 AND POSITION(','''||PERIODO||''',' IN " +
                    TLibFunctions::QuotedStr(std::string(",") +
                                             EncerramentoLimpezaDetail::PeriodsFedBy(m) + ",") +
                    ") > 0";
    else
        return;  // the closing (98) feeds no annex
    Fconnection.ExecuteSql(
        " UPDATE LRF_GERACAO_ANEXOS  SET DATA_GERACAO = NULL  WHERE ENT_CODIGO = " +
        std::to_string(FStartParams.entidade) + " AND EXE_ANO = " +
        std::to_string(FStartParams.ano) + " AND COALESCE(PROTOCOLO, '') = '' " + condition);
}

void TEncerramentoBalancaoDAO::encerraInvestimento(const Tmes& aMes) {
    // Runs once in a full run, with December, since the procedure takes the exercise and no month.
    // An error is not caught and stops the caller.
    if (FStartParams.Geracao != 0 || aMes.mes != 12)
        return;
    Fconnection.ExecuteSql(" EXECUTE PROCEDURE SP_NOTA_INICIAL_INVESTIMENTO(" +
                           std::to_string(FStartParams.entidade) + "," +
                           std::to_string(FStartParams.ano) + ",'S') ");
}

void TEncerramentoBalancaoDAO::getNameTable(std::uint8_t code, TTabelaDetalhe& detail) {
    auto dataSet = Fconnection.GetDataSet(
        " SELECT L.CODIGO, L.TABELA, COALESCE(L.DESC_LIVRO, '') DESC_LIVRO,"
        " COALESCE(L.DESC_LIVRO_2, '') DESC_LIVRO_2, COALESCE(L.DESC_MES, '') DESC_MES"
        " FROM TI_GERACAO_LIVROS L WHERE L.ENUM = " +
        std::to_string(static_cast<int>(code)));
    // When the catalogue has no row for the code, detail is left as the caller passed it. In the
    // two link-clearing methods the table name is then empty, and Identifier refuses it. The
    // fields are trimmed because the checks on names accept no blanks.
    TClientDataSet& rows = dataSet->DataSet();
    if (rows.IsEmpty())
        return;
    rows.First();
    detail.codigo = static_cast<int>(rows.ValueByName("CODIGO").AsInteger());
    detail.tabela = TAscii::Trim(rows.ValueByName("TABELA").AsString());
    detail.campo1 = TAscii::Trim(rows.ValueByName("DESC_LIVRO").AsString());
    detail.campo2 = TAscii::Trim(rows.ValueByName("DESC_LIVRO_2").AsString());
    detail.campoMes = TAscii::Trim(rows.ValueByName("DESC_MES").AsString());
}

bool TEncerramentoBalancaoDAO::ApagaLivro(std::uint8_t code) {
    using namespace EncerramentoLimpezaDetail;
    try {
        TTabelaDetalhe t;
        getNameTable(code, t);
        const std::string tabela = Identifier(t.tabela);
        const std::string campo1 = Identifier(t.campo1);
        // Tables 7 and 20 hold a second link that belongs to another entity, so it is not cleared
        // here under ENT_CODIGO. ApagaSegundoLivro does that under the other entity's column. For
        // the remaining tables a filled DESC_LIVRO_2 means both links are cleared in the same
        // update.
        const bool both = !t.campo2.empty() && code != 7 && code != 20;
        const std::string campo2 = both ? Identifier(t.campo2) : std::string();
        const std::string protocolo = campo1 == "NCLVR_LCTO_ANU" ? "PROTOCOLO_ANU" : "PROTOCOLO";
        const std::string months = MonthList(FStartParams.meses);
        // This piece leaves the EXISTS bracket open. Each branch below adds its own month
        // comparison and the closing bracket, so a new branch must do the same. It limits the
        // update to periods that have a month row without a protocol.
        const std::string status =
            " AND EXISTS (SELECT C.MES FROM CON_NCGERACAO_LIVROS C WHERE C.EXE_ANO = S.EXE_ANO"
            " AND C.ENT_CODIGO = S.ENT_CODIGO AND COALESCE(C.PROTOCOLO,'') = '' AND ";
        std::string sql = "UPDATE " + tabela + " S  SET S." + campo1 + " = null ";
        if (both)
            sql += ", " + campo2 + " = null ";
        sql += " WHERE S.EXE_ANO = " + std::to_string(FStartParams.ano) +
               " AND S.ENT_CODIGO = " + std::to_string(FStartParams.entidade);
        if (!t.campoMes.empty()) {
            const std::string campoMes = Identifier(t.campoMes);
            if (code == 3) {
                // The opening PCASP notes belong to the opening load (month 0).
                sql += status + "C.MES =  0 ) AND S.TIPO_PERIODO = 0 AND S." + campoMes +
                       " IN (98,0,1) and 0  IN (-1 " + months + ")";
            } else {
                sql += status + "C.MES = S." + campoMes + ") AND S." + campoMes + " IN (98" +
                       months + ")";
                if (code == 33)
                    sql += " AND S.TIPO_PERIODO = 1";
            }
        } else if (code == 5 || code == 6) {
            // These tables have no month column and count as budget postings, so the same constant
            // test is made with 99: links are cleared only when the budget is one of the run's
            // months.
            sql += status + "C.MES = 99 ) and 99  IN (-1 " + months + ")";
        }
        // A sent posting keeps both its links: the protocol test covers either link.
        sql += " and ((S." + campo1 + " is not null) ";
        if (both)
            sql += " or  (s." + campo2 + " is not null) ";
        sql += ") AND COALESCE(S." + protocolo + ",'')='' ";
        return Fconnection.ExecuteSql(sql) > 0;
    } catch (const std::exception&) {
        return false;
    }
}

bool TEncerramentoBalancaoDAO::ApagaSegundoLivro(std::uint8_t code) {
    using namespace EncerramentoLimpezaDetail;
    // Only tables 7 and 20 have a second link to clear; for others true means there was nothing to
    // do. For these two, false covers both no row changed and an error.
    if (code != 7 && code != 20)
        return true;
    try {
        TTabelaDetalhe t;
        getNameTable(code, t);
        const std::string tabela = Identifier(t.tabela);
        const std::string campo2 = Identifier(t.campo2);
        // The rows are found by the other side of the posting: ENT_CODIGO2 for table 7 and
        // ENT_CODIGO_TRANS for table 20. The run's entity is thus the receiving one, and the rows
        // may belong to a different entity. PROTOCOLO2 guards this side, where ApagaLivro tests
        // PROTOCOLO.
        std::string sql = "UPDATE " + tabela + " S  SET S." + campo2 + " = null " +
                          " WHERE S.EXE_ANO = " + std::to_string(FStartParams.ano) +
                          (code == 7 ? " AND S.ENT_CODIGO2 = " : " AND S.ENT_CODIGO_TRANS = ") +
                          std::to_string(FStartParams.entidade);
        if (!t.campoMes.empty()) {
            const std::string campoMes = Identifier(t.campoMes);
            sql += " AND EXISTS (SELECT C.MES FROM CON_NCGERACAO_LIVROS C WHERE C.MES = S." +
                   campoMes + " AND C.EXE_ANO = S.EXE_ANO) AND S." + campoMes + " IN (98" +
                   MonthList(FStartParams.meses) + ")";
        }
        sql += " and S." + campo2 + " is not null AND COALESCE(protocolo2,'')=''  ";
        return Fconnection.ExecuteSql(sql) > 0;
    } catch (const std::exception&) {
        return false;
    }
}

bool TEncerramentoBalancaoDAO::SetLivroNaoGerado(std::uint8_t code) {
    TTabelaDetalhe t;
    getNameTable(code, t);
    const std::string e = std::to_string(FStartParams.entidade);
    const std::string y = std::to_string(FStartParams.ano);
    const std::string months = "98" + EncerramentoLimpezaDetail::MonthList(FStartParams.meses);
    const std::string codigo = std::to_string(t.codigo);
    // Setting 'N' releases the entries of this table for deletion, because RemoveLivrosNaoGerados
    // and LimpaDadosTabela delete only entries with that value. Entries with a protocol are left
    // as they are. The method's result does not depend on this update.
    Fconnection.ExecuteSql(
        " update CON_NCLIVROS_DIARIO set CONTA_GERADA = 'N' where  ent_codigo = " + e +
        " and exe_ano = " + y + " and  mes IN (" + months + ") and id_tabela IN( " + codigo +
        ")  AND COALESCE(PROTOCOLO,'')= '' ");
    // Entries of other entities can point to the run's entity through ENT_CODIGO2. Their second
    // link is emptied so that it does not keep the number of an entry about to be removed. Only
    // months that this entity has not sent are touched, and the result says whether any link was
    // cleared.
    return Fconnection.ExecuteSql(
               " UPDATE CON_NCLIVROS_DIARIO  S SET S.NCLVR_LCTO2 = null  WHERE S.EXE_ANO = " + y +
               " AND S.ENT_CODIGO2 = " + e + " AND S.MES IN (" + months +
               ") AND S.NCLVR_LCTO2 IS NOT NULL AND S.ID_TABELA IN (" + codigo +
               ") AND EXISTS (SELECT C.MES FROM CON_NCGERACAO_LIVROS C"
               " WHERE C.ENT_CODIGO = S.ENT_CODIGO2 AND C.EXE_ANO = S.EXE_ANO AND C.MES = S.MES"
               " AND COALESCE(C.PROTOCOLO,'') = '')") > 0;
}

bool TEncerramentoBalancaoDAO::SetGenerators() {
    // There is no result to report beyond true: a failure raises and reaches the caller.
    Fconnection.ExecuteSql("EXECUTE PROCEDURE SP_CRIA_GENERATIONS(" +
                           std::to_string(FStartParams.ano) + "," +
                           std::to_string(FStartParams.entidade) + ")");
    return true;
}

bool TEncerramentoBalancaoDAO::RemoveEncerramento() {
    const std::string e = std::to_string(FStartParams.entidade);
    const std::string y = std::to_string(FStartParams.ano);
    const auto row =
        Fconnection.GetValueFromSql(" select ENT_ABREV FROM CON_ENTIDADE  WHERE ENT_CODIGO = " + e);
    const auto found = row.find("ENT_ABREV");
    const std::string abrev =
        found == row.end() ? std::string() : TAscii::Trim(found->second.AsString());
    if (FStartParams.Geracao != 0)
        return true;
    const std::string scope = " WHERE L.EXE_ANO = " + y + " AND L.ENT_CODIGO = " + e;
    // The outer parentheses are needed because DeleteEntries puts the condition after an AND.
    // Without them the OR would reach beyond the entity and exercise. Entries of table codes from
    // 100 upwards are removed in any month, not only in 98.
    DeleteEntries(" (O.MES = 98 OR O.ID_TABELA >= 100) AND COALESCE(O.PROTOCOLO, '') = ''");
    // Month 12 is reopened together with 98, and both are marked as changed. The alias L is
    // required, because scope names its columns through it.
    Fconnection.ExecuteSql(
        " UPDATE CON_NCGERACAO_LIVROS L SET L.DATA_GERACAO=NULL,  L.ALTERACAO='S' " + scope +
        " AND L.MES in (98,12) AND COALESCE(PROTOCOLO,'')=''  ");
    // This must run before the June delete below: the EXISTS needs the month row of 98, and once
    // that row is gone the closing balances would no longer match and would stay. The result
    // starts as whether any such balance was removed.
    bool result =
        Fconnection.ExecuteSql(
            " DELETE FROM CON_NCLIVROS_DIARIO_SALDO S  WHERE S.EXE_ANO = " + y +
            " AND S.ENT_CODIGO = " + e +
            " AND S.MES = 98 AND EXISTS (SELECT C.MES FROM CON_NCGERACAO_LIVROS C"
            " WHERE C.EXE_ANO = S.EXE_ANO AND C.ENT_CODIGO = S.ENT_CODIGO AND C.MES = S.MES"
            " AND COALESCE(C.PROTOCOLO,'') = '')") > 0;
    // The entity of the own pension regime closes also at June.
    if (abrev == "RPPS" && FStartParams.mesSelecionado == 6)
        result = Fconnection.ExecuteSql(" delete from CON_NCGERACAO_LIVROS L " + scope +
                                        " AND L.MES in (98) AND COALESCE(PROTOCOLO,'')=''  ") > 0;
    return result;
}

// ===== Consistency of the books =====

namespace EncerramentoConsistenciaDetail {

// The month names of the list of months to regenerate (99 is the budget, "Orçamento").
std::string MonthNameCase() {
    // Code 98 has no name here and comes out as null. The closings are added with their own names
    // by ValidaInconsistencia, and the loop there skips rows without a name, so a finding in 98
    // does not become an ordinary month.
    return " CASE  MES WHEN 0 THEN 'Carga Inicial' WHEN 99 THEN 'Orçamento'"
           " WHEN 1 THEN 'Janeiro' WHEN 2 THEN 'Fevereiro' WHEN 3 THEN 'Março' WHEN 4 THEN 'Abril'"
           " WHEN 5 THEN 'Maio' WHEN 6 THEN 'Junho' WHEN 7 THEN 'Julho' WHEN 8 THEN 'Agosto'"
           " WHEN 9 THEN 'Setembro' WHEN 10 THEN 'Outubro' WHEN 11 THEN 'Novembro'"
           " WHEN 12 THEN 'Dezembro' END MES_DESCRICAO";
}

void Append(int AMes, const std::string& ADescricao, TTypeGeracao ATipo, bool AEncerrar,
            Tmeses& AMeses) {
    Tmes m;
    m.mes = AMes;
    m.mes_descricao = ADescricao;
    m.tipoGeracao = ATipo;
    m.EncerrarCompetencia = AEncerrar;
    AMeses.push_back(m);
}

}  // namespace EncerramentoConsistenciaDetail

// Rebuilds the run's month list so that it also covers earlier months with findings. It refreshes
// the findings by procedure, joins them to the months already planned and sorts the result in
// working order. Months with a protocol are left out of the part read from the month rows. True
// means that the list had at least one row.
bool TEncerramentoBalancaoDAO::ValidaInconsistencia() {
    using namespace EncerramentoConsistenciaDetail;
    bool result = false;
    try {
        const std::string e = std::to_string(FStartParams.entidade);
        const std::string y = std::to_string(FStartParams.ano);
        Fconnection.ExecuteSql("EXECUTE PROCEDURE NCSP_INCONSISTENCIA_LIVROS(" + e + "," + y + ")");
        // The run's months as ",m1,m2,", closings left out: they are added by name below.
        std::string months;
        std::string closings;
        for (const Tmes& m : FStartParams.meses) {
            const std::string mes = std::to_string(m.mes);
            if (m.tipoGeracao != TTypeGeracao::tgEncerramento)
                months += mes + ",";
            // The closings travel as extra SELECT rows with a fixed name and order value. 13 and
            // 14 place them after December, which has 12. Their names are not just for display:
            // the loop below reads the kind of generation back from them, so the texts must stay
            // the same in both places.
            if (m.tipoGeracao == TTypeGeracao::tgInicialEncerra)
                closings += " union all select " + mes +
                            " mes, 'Encerramento da Carga Inicial',0 from  rdb$database ";
            else if (m.tipoGeracao == TTypeGeracao::tgEncerramento && !m.EncerrarCompetencia)
                closings +=
                    " union all select " + mes + " mes, 'Encerramento' ,13 from  rdb$database ";
            else if (m.tipoGeracao == TTypeGeracao::tgEncerramento)
                closings += " union all select " + mes +
                            " mes, 'Encerramento dos Restos',14 from  rdb$database ";
        }
        // The first branch adds months with findings that are not yet planned, up to the selected
        // month; the second takes the planned ones. Commas around both sides make the search
        // exact: with ",-1,12," the code 1 is looked for as ",1," and is not found inside 12. The
        // order value puts the budget first with -2 and the opening load next with -1.
        const std::string sql =
            "SELECT DISTINCT  MES,MES_DESCRICAO,ORDEM  from ( SELECT DISTINCT  MES," +
            MonthNameCase() +
            ",CASE  MES when 99 then -2 when 0 then -1 else mes end ordem  from ( "
            " select distinct n.mes FROM CON_NCLIVROS_INCONSISTENCIAS N"
            " JOIN CON_NCGERACAO_LIVROS C ON (N.MES = C.MES AND N.ENT_CODIGO = C.ENT_CODIGO AND"
            " N.EXE_ANO = C.EXE_ANO) WHERE N.ENT_CODIGO = " +
            e + " AND n.CODIGO >= 0 AND COALESCE(C.PROTOCOLO,'')=''  AND N.EXE_ANO = " + y +
            " AND POSITION(','||N.MES||',' , ',-1," + months +
            "') = 0  AND N.MES <= " + std::to_string(FStartParams.mesSelecionado) +
            " UNION ALL select m.mes FROM CON_NCGERACAO_LIVROS M WHERE M.ENT_CODIGO = " + e +
            " AND M.EXE_ANO = " + y +
            " AND COALESCE(M.PROTOCOLO,'')='' AND POSITION(','||m.MES||',' , ',-1," + months +
            "') <> 0 ) " + closings + ") order by ordem ";
        auto dataSet = Fconnection.GetDataSet(sql);
        TClientDataSet& rows = dataSet->DataSet();
        result = !rows.IsEmpty();
        Tmeses meses;
        for (rows.First(); !rows.Eof(); rows.Next()) {
            const int mes = static_cast<int>(rows.ValueByName("MES").AsInteger());
            const std::string descricao =
                TAscii::Trim(rows.ValueByName("MES_DESCRICAO").AsString());
            if (descricao.empty())
                continue;  // a month without a name (a finding of the closing) is not regenerated
            if (mes == 99)
                Append(mes, descricao, TTypeGeracao::tgOrcamento, false, meses);
            else if (mes == 0 && descricao != "Encerramento da Carga Inicial")
                Append(mes, descricao, TTypeGeracao::tgInicial, false, meses);
            else if (mes == 0)
                Append(mes, descricao, TTypeGeracao::tgInicialEncerra, false, meses);
            else if (descricao != "Encerramento" && descricao != "Encerramento dos Restos")
                Append(mes, descricao, TTypeGeracao::tgMensal, false, meses);
            else if (descricao == "Encerramento dos Restos")
                Append(mes, descricao, TTypeGeracao::tgEncerramento, true, meses);
            else
                Append(mes, descricao, TTypeGeracao::tgEncerramento, false, meses);
        }
        // The new list is assigned only after all rows were read, so an error part of the way
        // through leaves the old months whole and not half replaced.
        FStartParams.meses = meses;
    } catch (const std::exception&) {
        // What was known so far stands; the run keeps its months.
    }
    return result;
}

bool TEncerramentoBalancaoDAO::VerificaInconsistenciaAposGeracao(int aMes, std::string* AFirst) {
    if (FStartParams.Geracao != 0)
        return false;
    const std::string e = std::to_string(FStartParams.entidade);
    const std::string y = std::to_string(FStartParams.ano);
    const std::string m = std::to_string(aMes);
    // The procedure is called through a SELECT for the findings it records, and the rows it
    // returns are not used. It has to run before the query below, which reads the findings table.
    Fconnection.GetDataSet(" select * from NCSP_INCONSISTENCIA_PCASP(" + y + "," + m + "," + e +
                           ",0)");
    // Budget findings under 99 count as month 0 and closing findings under 98 as month 12. For
    // month 3 this takes in the budget, the opening load and months 1 to 3; closing findings
    // appear only from 12 on.
    auto findings = Fconnection.GetDataSet(
        " SELECT DISTINCT *  FROM CON_NCLIVROS_INCONSISTENCIAS  where codigo > 0 and exe_ano =" +
        y + " and case mes when 99 then 0 when 98 then 12 else mes end <= " + m +
        " and ent_codigo = " + e +
        " and coalesce(tipo_rel_pcasp,0) in (0,1,2,3)  ORDER BY TIPO, ERRO ,REFERENCIA ");
    TClientDataSet& rows = findings->DataSet();
    if (rows.IsEmpty())
        return false;
    // AFirst may be null when the caller only wants to know whether there are findings. It
    // receives the description of the first row in the order TIPO, ERRO, REFERENCIA, and it keeps
    // its old content when nothing is found.
    if (AFirst) {
        rows.First();
        *AFirst = TAscii::Trim(rows.ValueByName("DESCRICAO").AsString());
    }
    return true;
}

bool TEncerramentoBalancaoDAO::checkInconsistencia() {
    // The insert comes before the select and uses the same connection, so the select can see the
    // rows it added without waiting for a commit.
    Fconnection.ExecuteSql(
        TBookFindings::MonthFindingsInsert(FStartParams.ano, FStartParams.entidade, false));
    auto dataSet = Fconnection.GetDataSet(TBookFindings::FirstFindingSelect(
        FStartParams.ano, FStartParams.entidade, 0, FStartParams.mesSelecionado));
    TClientDataSet& rows = dataSet->DataSet();
    if (rows.IsEmpty())
        return true;
    rows.First();
    return !TAscii::Trim(rows.ValueByName("DESCRICAO").AsString()).empty();
}
