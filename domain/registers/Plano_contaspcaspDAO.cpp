/*
 * Lists, saves and deletes the accounts of the PCASP chart and refuses to delete an account still
 * in use. The lists are built by one lookup specification, which narrows the chart by the
 * selection keys of the query. A save writes the row by its key, with the statement and its
 * parameters both drawn from one column table. The delete check walks a second table, naming the
 * columns elsewhere that hold account codes, and counts the rows using the account.
 * DeleteRecordById does not run that check itself, so ValidaExclusao has to come first.
 */
#include "domain/registers/Plano_contaspcaspDAO.hpp"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "domain/creditors/CreditorValues.hpp"
#include "framework/Ascii.hpp"

namespace PlanoContaspcaspDAODetail {

// The query value of a selection key as an integer; 0 when it is not a number.
int KeyNumber(const TLookupContext& C, const char* AKey) {
    // The whole text has to be a number: "5" gives 5, while "5x" stops after one of its two
    // characters and gives 0. Empty or overflowing text makes stoi throw and gives 0 as well.
    const std::string text = TAscii::Trim(TAscii::Lower(C.QueryValue(AKey)));
    try {
        size_t used = 0;
        const int value = std::stoi(text, &used);
        return used == text.size() ? value : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

// The condition of the selection keys, each looked at in turn.
std::string SelectionCondition(const TLookupContext& C) {
    // A later key overwrites the condition of an earlier one; they are not combined. With
    // indextceconta=5 and financeirorpps=1 only the accounts under 11111 are listed. The result
    // consists of fixed literals, since it is joined into the statement as text and not bound.
    std::string condition;
    if (C.HasQuery("indextceconta")) {
        // Text that is not a number arrives as 0 and selects the 2188 accounts. A number outside 0
        // to 5 sets no condition.
        switch (KeyNumber(C, "indextceconta")) {
        case 0: condition = "SUBSTRING(P.ETCE_CODIGO FROM 1 FOR 4) = '2188'"; break;
        case 1:
            // For MS the selection is narrower, 1138 alone, where the other versions take all of
            // 113.
            condition = C.VersaoEstado == "MS" ? "SUBSTRING(P.ETCE_CODIGO FROM 1 FOR 4) = '1138'"
                                               : "SUBSTRING(P.ETCE_CODIGO FROM 1 FOR 3) = '113'";
            break;
        case 2: condition = "SUBSTRING(P.ETCE_CODIGO FROM 1 FOR 1) IN ('3', '4')"; break;
        case 3: condition = "SUBSTRING(P.ETCE_CODIGO FROM 1 FOR 3) IN ('123', '124')"; break;
        case 4: condition = "P.TIPO_CONTA = 'P'"; break;
        case 5: condition = "SUBSTRING(P.ETCE_CODIGO FROM 1 FOR 3) = '115'"; break;
        default: break;
        }
    }
    // The presence of this key is enough; its value is not read.
    if (C.HasQuery("investimentorpps"))
        condition = "SUBSTRING(P.ETCE_CODIGO FROM 1 FOR 5) IN ('11411', '11441')";
    if (C.HasQuery("financeirorpps")) {
        // Values other than 0 and 1 leave standing whatever the keys above have chosen.
        const int value = KeyNumber(C, "financeirorpps");
        if (value == 0)
            condition = "SUBSTRING(P.ETCE_CODIGO FROM 1 FOR 5) IN ('11411', '11441', '11111')";
        else if (value == 1)
            condition = "SUBSTRING(P.ETCE_CODIGO FROM 1 FOR 5) IN ('11111')";
    }
    return condition;
}

// Build runs with the request's context, so the state version and exercise of that request choose
// both the rows and the current-account column. The SELECT gives that column the alias
// TIPO_COD_CONTACORRENTE in either case, so readers of the list need only one name. In 2024 an MS
// installation reads the MS column, in 2023 still the common one.
const TLookupSpec kChart{
    .Member = kPlanoContaspcaspsMember,
    .Shape = TLookupShape::Derived,
    .DetailGuard = false,
    .CountKey = "ID",
    .Build = [](const TLookupContext& C) {
        // Mato Grosso do Sul keeps its own current-account kinds from 2024 on.
        const std::string currentAccount = C.Dados.exercicio > 2023 && C.VersaoEstado == "MS"
                                               ? "P.TIPO_COD_CONTACORRENTEMS"
                                               : "P.TIPO_COD_CONTACORRENTE";
        const std::string selection = SelectionCondition(C);
        // The selection is added with AND, so it can only narrow the chart of the version and
        // exercise. ANALITICA is derived from TIPO, and a null TIPO counts as analytic, as it does
        // in TPcaspAccountCheck::Kind.
        return TLookupSql{
            .Source =
                " SELECT P.EQUIVALENCIA, P.VERSAO_ESTADO, P.EXE_ANO, P.ETCE_CODIGO, P.ECTCE_PAI,"
                " P.ESPECIFICACAO, P.TIPO, P.TIPO_SALDO, P.TIPO_CONTA, P.TIPO_REDUTORA,"
                " P.TIPO_ENCERRAMENTO, P.TIPO_CALCULO_FINANC, P.TIPO_INVERSAO_SALDO,"
                " P.TIPO_ESCRITURACAO, " + currentAccount + " AS TIPO_COD_CONTACORRENTE,"
                " P.CLASSE, P.GRUPO, P.SUBGRUPO, P.TITULO, P.SUBTITULO, P.ITEM, P.SUBITEM,"
                " P.NIVEL_8, P.PREFIXO, P.NIVEL, P.ID_IC, P.INFORMACAO_COMPLEMENTAR, P.PCASP_RPPS,"
                " P.TIPO_CALC_FINAN_MISTA, P.ID,"
                " IIF(COALESCE(P.TIPO, 'A') <> 'S', 'S', 'N') AS ANALITICA,"
                " P.TIPO_COD_CONTACORRENTEP, P.TIPO_COD_CONTACORRENTEF"
                " FROM PLANO_CONTASPCASP P"
                " WHERE P.VERSAO_ESTADO = :VERSAO_ESTADO AND P.EXE_ANO = :EXE_ANO" +
                (selection.empty() ? std::string() : " AND " + selection) +
                " ORDER BY P.ETCE_CODIGO",
            // The rows of the other states' installations have an empty state version.
            .Values = {{"VERSAO_ESTADO", TFieldValue(C.VersaoEstado)},
                       {"EXE_ANO", C.Dados.exercicio}}};
    }};

// The columns of a save in statement order, each with how its value is bound.
enum class TKind { Plain, NoneAtZero, Text, Key };
// Name does three jobs: column in the statement, name of its parameter and, in lower case, name of
// the model's field. It therefore has to match the model as well as the table.
struct TColumn {
    const char* Name;
    TKind Kind;
};
// The save builds its statement and binds its values from this list alone. EXE_ANO, ETCE_CODIGO,
// VERSAO_ESTADO and EQUIVALENCIA must stay in it, because the statement matches rows on them.
const std::vector<TColumn>& Columns() {
    static const std::vector<TColumn> columns = {
        {"EXE_ANO", TKind::Plain},
        {"ETCE_CODIGO", TKind::Text},
        {"VERSAO_ESTADO", TKind::Key},
        {"ECTCE_PAI", TKind::Text},
        {"ESPECIFICACAO", TKind::Text},
        {"TIPO", TKind::Text},
        {"TIPO_SALDO", TKind::Text},
        {"TIPO_CONTA", TKind::Text},
        {"TIPO_REDUTORA", TKind::Text},
        {"TIPO_ENCERRAMENTO", TKind::NoneAtZero},
        {"TIPO_CALCULO_FINANC", TKind::Text},
        {"TIPO_INVERSAO_SALDO", TKind::Text},
        {"TIPO_ESCRITURACAO", TKind::Text},
        {"TIPO_COD_CONTACORRENTE", TKind::NoneAtZero},
        {"CLASSE", TKind::Text},
        {"GRUPO", TKind::Text},
        {"SUBGRUPO", TKind::Text},
        {"TITULO", TKind::Text},
        {"SUBTITULO", TKind::Text},
        {"ITEM", TKind::Text},
        {"SUBITEM", TKind::Text},
        {"NIVEL_8", TKind::Text},
        {"PREFIXO", TKind::Text},
        {"NIVEL", TKind::Plain},
        {"ID_IC", TKind::NoneAtZero},
        {"INFORMACAO_COMPLEMENTAR", TKind::Text},
        {"PCASP_RPPS", TKind::Text},
        {"TIPO_CALC_FINAN_MISTA", TKind::Text},
        {"EQUIVALENCIA", TKind::Text}};
    return columns;
}

// How a column keeps an account code: as the chart and the books write it (eleven digits), or
// as a user typed it into a register, dotted and perhaps without its last zeros
// ("1.1.1.1.1.19"), which the registers' own checks read as the code padded to eleven digits.
enum class TCodeForm { Stored, Typed };

// A kind of row that names an account of the chart and so keeps it there: the column holding
// the code, the column of the row's exercise (nullptr when the rows hold none, and then count in
// every exercise), and what one and several such rows are in the refusal ("há 2 lançamentos
// contábeis nela em 2025"). Rows of one text are counted together.
struct THolder {
    // Table, Column and YearColumn are joined into the SQL as text, so they have to be literals of
    // this code.
    const char* Table;
    const char* Column;
    const char* YearColumn;
    TCodeForm Form;
    const char* One;
    const char* Many;
};

// A register that starts to store an account code needs an entry here, or its rows will not stop
// the account's deletion. Form must fit how the column is filled: a dotted code declared as Stored
// would not equal the chart's code. The order of the entries is the order of the refusals. A table
// with several code columns has one entry for each.
const std::vector<THolder>& Holders() {
    static const std::vector<THolder> holders = {
        {"PLANO_CONTASPCASP", "ECTCE_PAI", "EXE_ANO", TCodeForm::Stored, "subconta sob ela",
         "subcontas sob ela"},
        {"CON_NCLIVROS_DIARIO_CTAS_SALDOP", "ECTCE_CODIGO", "EXE_ANO", TCodeForm::Stored,
         "lançamento contábil nela", "lançamentos contábeis nela"},
        {"CON_NCLIVROS_DIARIO_CTAS_SALDOO", "ECTCE_CODIGO", "EXE_ANO", TCodeForm::Stored,
         "lançamento contábil nela", "lançamentos contábeis nela"},
        {"CON_NCLIVROS_DIARIO_CTAS_SALDOC", "ECTCE_CODIGO", "EXE_ANO", TCodeForm::Stored,
         "lançamento contábil nela", "lançamentos contábeis nela"},
        {"CON_NOTAS_LANCAMENTOS_PCASP_DET", "ETCE_CODIGO", "EXE_ANO", TCodeForm::Stored,
         "linha de nota de lançamento nela", "linhas de notas de lançamento nela"},
        {"TORVANE_EVENTO_CONTABIL", "CONTA_DEBITO", nullptr, TCodeForm::Stored,
         "evento contábil que a movimenta", "eventos contábeis que a movimentam"},
        {"TORVANE_EVENTO_CONTABIL", "CONTA_CREDITO", nullptr, TCodeForm::Stored,
         "evento contábil que a movimenta", "eventos contábeis que a movimentam"},
        {"CON_CONTA_CORRENTE", "PCASP_CODIGO", nullptr, TCodeForm::Typed,
         "conta bancária que a indica", "contas bancárias que a indicam"},
        {"CON_CONTA_CORRENTE_AJUSTES", "PCASP_CODIGO", "EXE_ANO", TCodeForm::Typed,
         "ajuste de conta bancária que a indica", "ajustes de contas bancárias que a indicam"},
        {"CON_TIPO_CONTA_EXTRA", "PCASP_CODIGO", nullptr, TCodeForm::Typed,
         "tipo de conta extraorçamentária ou de retenção que a indica",
         "tipos de conta extraorçamentária ou de retenção que a indicam"},
        {"CON_TIPO_CONTA_EXTRA_AJUSTES", "PCASP_CODIGO", "EXE_ANO", TCodeForm::Typed,
         "ajuste de tipo de conta extraorçamentária que a indica",
         "ajustes de tipos de conta extraorçamentária que a indicam"},
        {"CON_NOTAS_EXPLICATIVAS", "PCASP_CODIGO", "EXE_ANO", TCodeForm::Typed,
         "nota explicativa sobre ela", "notas explicativas sobre ela"},
        {"CON_DATIVA_INSCRICAO", "PCASP_CODIGO", "EXE_ANO", TCodeForm::Typed,
         "inscrição em dívida ativa que a indica", "inscrições em dívida ativa que a indicam"},
        {"CON_CONTRATO", "PCASP_CODIGO", "EXE_ANO", TCodeForm::Typed, "contrato que a indica",
         "contratos que a indicam"},
        {"CON_CONTRATO_AJUSTES", "PCASP_CODIGO", "EXE_ANO", TCodeForm::Typed,
         "ajuste de contrato que a indica", "ajustes de contratos que a indicam"},
        {"CON_CONTAS_CONTRATO_DADOS", "ECTCE_CODIGO", "EXE_ANO", TCodeForm::Typed,
         "conta de contratos que a indica", "contas de contratos que a indicam"},
        {"CON_RPPS_INVESTIMENTO", "PCASP_CODIGO", "EXE_ANO", TCodeForm::Typed,
         "investimento do RPPS que a indica", "investimentos do RPPS que a indicam"},
        {"CON_RPPS_INVEST_AJUSTES", "PCASP_CODIGO", "ANO_MOVIMENTACAO", TCodeForm::Typed,
         "ajuste de investimento do RPPS que a indica",
         "ajustes de investimentos do RPPS que a indicam"},
        {"CON_BG_APLICACAO_FUNDEB", "PCASP_CODIGO", "EXE_ANO", TCodeForm::Typed,
         "aplicação de recursos do FUNDEB que a indica",
         "aplicações de recursos do FUNDEB que a indicam"},
        {"IPC_ITEM_PCASP_CODIGO", "ETCE_CODIGO", "ANO", TCodeForm::Typed,
         "item de lote de integração que a indica", "itens de lotes de integração que a indicam"},
        {"CON_EXERCICIO", "PCASP_MOVEIS_TRN", "EXE_ANO", TCodeForm::Typed,
         "conta de transferência do exercício que a indica",
         "contas de transferência do exercício que a indicam"},
        {"CON_EXERCICIO", "PCASP_IMOVEIS_TRN", "EXE_ANO", TCodeForm::Typed,
         "conta de transferência do exercício que a indica",
         "contas de transferência do exercício que a indicam"},
        {"CON_EXERCICIO", "PCASP_ALMOXARIFADO_TRN", "EXE_ANO", TCodeForm::Typed,
         "conta de transferência do exercício que a indica",
         "contas de transferência do exercício que a indicam"},
        {"CON_EXERCICIO", "PCASP_RET_ORCAM_TRN", "EXE_ANO", TCodeForm::Typed,
         "conta de transferência do exercício que a indica",
         "contas de transferência do exercício que a indicam"}};
    return holders;
}

// The column's code in the chart's form.
std::string CodeOf(const THolder& AHolder) {
    // Qualified with the table, the way the year condition in ValidaExclusao is written too.
    const std::string column = std::string(AHolder.Table) + "." + AHolder.Column;
    if (AHolder.Form == TCodeForm::Stored)
        return column;
    // A typed "1.1.1.1.1.19" becomes 1111119 and is filled up to 11111190000. The length is tested
    // first because RPAD cuts a text longer than the length asked for, and a code of more than
    // eleven digits would then match a different account.
    const std::string digits = "REPLACE(TRIM(" + column + "), '.', '')";
    return "IIF(CHAR_LENGTH(" + digits + ") < 11, RPAD(" + digits + ", 11, '0'), " + digits + ")";
}

// The early state charts are kept under 9999 for every exercise before their convergence.
constexpr int kEveryYearChart = 9999;

}  // namespace PlanoContaspcaspDAODetail

TLookupResult<TPlanoContaspcasp> TPlanoContasPcaspDAO::getPlanoContasPcasp(TRequestRef Req) {
    return ReadLookup<TPlanoContaspcasp>(PlanoContaspcaspDAODetail::kChart, Connection(), Req);
}

// Uses the same specification as the overload above, so a given filter works on the same chart
// rows and columns.
TLookupResult<TPlanoContaspcasp> TPlanoContasPcaspDAO::getPlanoContasPcasp(
    TRequestRef Req, const TQueryDict& AFilter) {
    return ReadLookup<TPlanoContaspcasp>(PlanoContaspcaspDAODetail::kChart, Connection(), Req,
                                         AFilter);
}

// The action is not looked at: the key alone decides between update and insert. Saving the same
// exercise, code, version and EQUIVALENCIA twice updates one row the second time, and the id in
// the incoming model plays no part in the search. A body with a changed code is therefore written
// under its new key.
TPlanoContaspcasp& TPlanoContasPcaspDAO::AppendEditRecord(TPlanoContaspcasp& APlanoContasPcasp,
                                                          TTipoAcaoGravar) {
    using namespace PlanoContaspcaspDAODetail;
    // Both lists grow in step, "EXE_ANO, ETCE_CODIGO" beside ":EXE_ANO, :ETCE_CODIGO", so each
    // value lands in its own column.
    std::string columns;
    std::string marks;
    for (const TColumn& column : Columns()) {
        columns += (columns.empty() ? "" : ", ") + std::string(column.Name);
        marks += (marks.empty() ? ":" : ", :") + std::string(column.Name);
    }
    // RETURNING makes the statement deliver a row, which is why it is opened like a query and not
    // sent through ExecuteSql.
    auto stored = Connection().GetDataSet(
        "UPDATE OR INSERT INTO PLANO_CONTASPCASP (" + columns + ") VALUES (" + marks +
            ") MATCHING (EXE_ANO, ETCE_CODIGO, VERSAO_ESTADO, EQUIVALENCIA)"
            " RETURNING ID, EXE_ANO, ETCE_CODIGO",
        false);
    // Walks the same list as the loop that built the statement, so every parameter in it gets a
    // value.
    for (const TColumn& column : Columns()) {
        const TFieldValue value = APlanoContasPcasp.GetFieldValue(TAscii::Lower(column.Name));
        TFieldValue bound;
        switch (column.Kind) {
        case TKind::Plain: bound = TCreditorValues::Integer(static_cast<int>(value.AsInteger())); break;
        case TKind::NoneAtZero:
            bound = TCreditorValues::NoneAtZero(static_cast<int>(value.AsInteger()));
            break;
        case TKind::Text: bound = TCreditorValues::Text(value.AsString()); break;
        // Part of the table's key, which holds no null: the other states' version is empty.
        case TKind::Key: bound = TFieldValue(TAscii::Trim(value.AsString())); break;
        }
        stored->addParameter(column.Name, bound);
    }
    stored->open();
    TClientDataSet& row = stored->DataSet();
    if (!row.IsEmpty()) {
        row.First();
        // The id comes from the row that was written. After an update it is the existing row's id,
        // whatever the model held before.
        APlanoContasPcasp.Fid = static_cast<int>(row.ValueByName("ID").AsInteger());
        APlanoContasPcasp.Fexe_ano = static_cast<int>(row.ValueByName("EXE_ANO").AsInteger());
        APlanoContasPcasp.Fetce_codigo = row.ValueByName("ETCE_CODIGO").AsString();
    }
    return APlanoContasPcasp;
}

// True when a row was removed, false when the id names none. Rows that use the account are not
// examined here.
bool TPlanoContasPcaspDAO::DeleteRecordById(int Aid) {
    return Connection().ExecuteSql("DELETE FROM PLANO_CONTASPCASP WHERE ID = ?", {Aid}) > 0;
}

// Collects one entry for each kind of use, so the user sees everything that holds the account at
// once. An id that names no account returns early with no entry. Unlike the check for laws, this
// one catches nothing, so a failing query reaches the caller.
TReturnError TPlanoContasPcaspDAO::ValidaExclusao(int Aid) {
    using namespace PlanoContaspcaspDAODetail;
    TReturnError errors;
    auto account = Connection().GetDataSet(
        "SELECT ETCE_CODIGO, EXE_ANO FROM PLANO_CONTASPCASP WHERE ID = :ID", false);
    account->addParameter("ID", Aid).open();
    TClientDataSet& row = account->DataSet();
    if (row.IsEmpty())
        return errors;
    row.First();
    const std::string code = TAscii::Trim(row.ValueByName("ETCE_CODIGO").AsString());
    const int year = static_cast<int>(row.ValueByName("EXE_ANO").AsInteger());
    // An account of chart 9999 may be used by rows of any exercise, so the year is then left out
    // of both the counts and the messages.
    const bool everyYear = year == kEveryYearChart;

    // The count of each text, in the order of the holders.
    std::vector<std::pair<const THolder*, int64_t>> held;
    for (const THolder& holder : Holders()) {
        // Decides two things that have to agree: whether the statement contains :ANO and whether
        // that parameter is bound. Holders without a year column are counted over all their rows.
        const bool ofYear = holder.YearColumn != nullptr && !everyYear;
        auto count = Connection().GetDataSet(
            "SELECT COUNT(*) AS N FROM " + std::string(holder.Table) + " WHERE " +
                CodeOf(holder) + " = :CODIGO" +
                (ofYear ? " AND " + std::string(holder.Table) + "." + holder.YearColumn +
                              " = :ANO"
                        : std::string()),
            false);
        count->addParameter("CODIGO", code);
        if (ofYear)
            count->addParameter("ANO", year);
        count->open();
        // COUNT without grouping gives one row even when nothing matches, so no test for an empty
        // result is needed.
        const int64_t rows = count->DataSet().ValueByName("N").AsInteger();
        if (rows == 0)
            continue;
        // Holders with the same text are added up: 2, 0 and 1 rows in the three journal tables
        // give one entry of 3 lançamentos. Having a year column or not must agree too, because the
        // message names the year for one sort and not for the other.
        auto same = std::find_if(held.begin(), held.end(), [&](const auto& AEntry) {
            return std::string_view(AEntry.first->One) == holder.One &&
                   (AEntry.first->YearColumn == nullptr) == (holder.YearColumn == nullptr);
        });
        // The first holder found stands for its group and supplies the wording. Its address stays
        // valid because the vector in Holders is static and never changes.
        if (same == held.end())
            held.emplace_back(&holder, rows);
        else
            same->second += rows;
    }
    for (const auto& [holder, rows] : held) {
        // Same test as for the count, so a message names a year only if its rows were counted for
        // that year.
        const bool ofYear = holder->YearColumn != nullptr && !everyYear;
        // The wording follows the total of the group, not that of a single table: 1 takes the
        // singular text, 2 or more the plural.
        errors.add(nullptr, "undefined",
                   "A conta " + DottedCode(code) + " não pode ser excluída: há " +
                       std::to_string(rows) + " " + (rows == 1 ? holder->One : holder->Many) +
                       (ofYear ? " em " + std::to_string(year) : std::string()) + ".");
        errors.status = false;
    }
    return errors;
}

// Writes a chart code the way users read it: five single digits, then pairs. 11111190102 becomes
// 1.1.1.1.1.19.01.02.
std::string TPlanoContasPcaspDAO::DottedCode(const std::string& ACode) {
    // The fixed positions below need exactly eleven digits; any other code is returned unchanged.
    if (ACode.size() != 11 ||
        !std::all_of(ACode.begin(), ACode.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return ACode;
    std::string dotted;
    for (size_t i = 0; i < 5; ++i) {
        dotted += ACode[i];
        dotted += '.';
    }
    dotted += ACode.substr(5, 2) + "." + ACode.substr(7, 2);
    // Only the last pair is dropped when it is zero: 11111190000 becomes 1.1.1.1.1.19.00, with the
    // pair before it kept.
    if (ACode.compare(9, 2, "00") != 0)
        dotted += "." + ACode.substr(9, 2);
    return dotted;
}
