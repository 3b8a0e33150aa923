/*
 * Keeps the status of each month's books (CON_NCGERACAO_LIVROS), the findings about them
 * (CON_NCLIVROS_INCONSISTENCIAS) and the queue of documents whose books must be regenerated
 * (CON_NCLISTA_GERACAO). A changed document enters the queue through getInserir_livros_tela, which
 * first asks the status row whether the month has a generation date; getlivro_atualiza hands the
 * queue out again, and the delete methods empty it. A queued document is stored as key columns and
 * read back by TBookQueueKeys, with the FILTRO text as the older form beside it. Exercise, entity
 * and month come either from strictly parsed query parameters or from the request's context.
 */
#include "domain/accounting/BookQueueDAO.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>

#include "framework/Ascii.hpp"
#include "framework/LibFunctionsDatabase.hpp"
#include "framework/Logs.hpp"
#include "framework/SystemConfig.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RequestContent.hpp"

namespace TBookQueryParams {

namespace {
// The lambda takes an unsigned char because std::tolower is undefined for negative values, which
// accented bytes would give where char is signed.
std::string Lower(std::string AText) {
    std::transform(AText.begin(), AText.end(), AText.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return AText;
}

// Names are compared without regard to case, and the first match wins. The result points into the
// request's own values, so it must not outlive them; null means the name is absent, while an empty
// value gives a pointer to an empty string.
const std::string* Find(const TRequestView& Req, const std::string& AName) {
    const std::string wanted = Lower(AName);
    for (const auto& [name, value] : Req.QueryValues())
        if (Lower(name) == wanted)
            return &value;
    return nullptr;
}

std::string Trim(const std::string& AText) {
    const auto first = AText.find_first_not_of(" \t\r\n");
    // Text made of blanks alone ends here, because substr with npos as its start would throw
    // std::out_of_range.
    if (first == std::string::npos)
        return {};
    return AText.substr(first, AText.find_last_not_of(" \t\r\n") - first + 1);
}
}  // namespace

// A parameter that is present but blank counts as missing, so "entidade=" is treated like no
// entidade at all.
bool Has(const TRequestView& Req, const std::string& AName) {
    const std::string* value = Find(Req, AName);
    return value != nullptr && !Trim(*value).empty();
}

// Gives the value untrimmed, and an empty string for a missing name. The two cases look alike
// here, so callers that must tell them apart ask Has first.
std::string Text(const TRequestView& Req, const std::string& AName) {
    const std::string* value = Find(Req, AName);
    return value ? *value : std::string();
}

// The whole trimmed text must be one integer: " 12 " gives 12, while an empty text, "12a", "1.5",
// "+5" and a number too large for int are all refused. Several callers paste the result into SQL
// text, so this strictness must stay.
int ToInt(const std::string& AText) {
    const std::string text = Trim(AText);
    int value = 0;
    // from_chars stops at the first character it can't use without reporting an error, so the end
    // pointer is compared too; without that, "12a" would pass as 12.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument("Parâmetros inválidos");
    return value;
}

// A missing parameter is reported by its name, while one that is present but not a number gets the
// general message of ToInt.
int RequiredInt(const TRequestView& Req, const std::string& AName) {
    if (!Has(Req, AName))
        throw std::invalid_argument("O query params " + AName + " é obrigatório");
    return ToInt(Text(Req, AName));
}

// Blank parts are skipped, so "1, ,3" gives 1 and 3 and an empty text gives an empty list. A part
// that is not a number throws, and no partial list is returned.
std::vector<int> IntList(const std::string& AText) {
    std::vector<int> values;
    size_t start = 0;
    // After a trailing comma, as in "1,", start equals the size; substr accepts that position and
    // gives an empty part, which is then skipped.
    while (start <= AText.size()) {
        const size_t comma = AText.find(',', start);
        const std::string part =
            AText.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (!Trim(part).empty())
            values.push_back(ToInt(part));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return values;
}

}  // namespace TBookQueryParams

namespace BookQueueDAODetail {

using namespace TBookQueryParams;

// Whether a statement's first row exists.
bool Any(IConnection& AConnection, const std::string& ASql,
         const std::vector<TFieldValue>& AParams) {
    auto dataSet = AConnection.GetDataSet(ASql, false);
    // The first value binds :P1 and the second :P2, so the statement must number its markers from
    // 1 in the order of AParams.
    for (size_t i = 0; i < AParams.size(); ++i)
        dataSet->addParameter("P" + std::to_string(i + 1), AParams[i]);
    dataSet->open();
    return !dataSet->DataSet().IsEmpty();
}

// A queue filter built from an empty value: it ends in "=" or holds "=and" once blanks go.
constexpr const char* kMalformedFilter =
    "((substring(trim(filtro) from CHAR_LENGTH(trim(filtro)) for 1) = '=')"
    " or (replace(FILTRO, ' ', '') CONTAINING '=and'))";

}  // namespace BookQueueDAODetail

// ---- the queued document -------------------------------------------------------------------

namespace TBookQueueKeys {

// AAlias carries its own dot: "Q." gives ", Q.CHAVE_COLUNA_1, Q.CHAVE_VALOR_1" and so on, and an
// empty alias gives the plain names. The text starts with a comma, so it has to follow at least
// one other column. NullColumns must keep the same count and order, because a UNION pairs columns
// by position.
std::string Columns(const std::string& AAlias) {
    std::string columns;
    for (size_t i = 1; i <= kKeys; ++i)
        columns += ", " + AAlias + "CHAVE_COLUNA_" + std::to_string(i) + ", " + AAlias +
                   "CHAVE_VALOR_" + std::to_string(i);
    return columns + ", " + AAlias + "TIPO_EXTRA, " + AAlias + "PAGAMENTOS_RETENCAO, " + AAlias +
           "ANULACOES";
}

// Stands in for Columns in a UNION branch that has no document: two nulls for each key slot and
// three for the kind, withholding and annulment columns. The casts give the nulls a type, which
// the other branch's columns can be matched with.
std::string NullColumns() {
    std::string columns;
    for (size_t i = 1; i <= kKeys; ++i)
        columns += ", CAST(NULL AS VARCHAR(31)), CAST(NULL AS INTEGER)";
    return columns +
           ", CAST(NULL AS VARCHAR(2)), CAST(NULL AS VARCHAR(1)),"
           " CAST(NULL AS VARCHAR(1))";
}

// Rebuilds the document a queue row describes. A row without keys and without marks gives nothing,
// which tells Condition to use the row's FILTRO text; a key column that BookColumnOf doesn't know,
// or a key without a number, throws instead of giving a condition that covers other rows.
std::optional<TBookDocument> Read(TClientDataSet& ARow) {
    // Null and blank both become an empty string, so one empty test covers both below.
    const auto text = [&](const std::string& AName) {
        const TFieldValue& value = ARow.ValueByName(AName);
        return value.IsNull() ? std::string() : TAscii::Trim(value.AsString());
    };
    TBookDocument document;
    for (size_t i = 1; i <= kKeys; ++i) {
        const std::string name = text("CHAVE_COLUNA_" + std::to_string(i));
        // An empty slot is passed over and the later ones are still read, so a gap between keys
        // loses none of them.
        if (name.empty())
            continue;
        const std::optional<TBookColumn> column = BookColumnOf(name);
        if (!column)
            throw std::runtime_error("A coluna '" + name +
                                     "' não é uma chave de documento da fila de geração dos"
                                     " livros.");
        const TFieldValue& value = ARow.ValueByName("CHAVE_VALOR_" + std::to_string(i));
        if (value.IsNull())
            throw std::runtime_error("A chave '" + name +
                                     "' do documento da fila de geração dos livros está sem"
                                     " número.");
        document.Chaves.push_back({*column, static_cast<int>(value.AsInteger())});
    }
    const std::string kind = text("TIPO_EXTRA");
    const std::string withholding = text("PAGAMENTOS_RETENCAO");
    const std::string annulments = text("ANULACOES");
    // This test comes after the key loop because a row may carry no key and still be a document by
    // its kind, withholding or annulment mark alone.
    if (document.Chaves.empty() && kind.empty() && withholding.empty() && annulments.empty())
        return std::nullopt;
    document.Tipo = BookExtraKindOf(kind);
    document.PagamentosRetencao = withholding == "S";
    document.Anulacoes = BookAnnulmentOf(annulments);
    return document;
}

// The stored keys take precedence: when Read finds a document, FILTRO is not looked at. Otherwise
// the text is returned as it stands, and a null FILTRO gives an empty condition, which restricts
// nothing.
std::string Condition(TClientDataSet& ARow) {
    if (const std::optional<TBookDocument> document = Read(ARow))
        return document->Condition() + document->KindCondition();
    const TFieldValue& filtro = ARow.ValueByName("FILTRO");
    return filtro.IsNull() ? std::string() : filtro.AsString();
}

}  // namespace TBookQueueKeys

// ---- month status ----------------------------------------------------------------------------

std::shared_ptr<TConNcgeracaoLivrossList> TConNcgeracaoLivrosDAO::getConNcgeracaoLivros(
    TRequestRef Req) {
    TKvDadosCompetencia dados = ContextOf(Req);
    const std::string inner =
        "SELECT C.EXE_ANO, C.ENT_CODIGO, C.MES, C.DATA_GERACAO, C.ALTERACAO, C.PROTOCOLO,"
        " C.STATUS_MES, C.CANCELAR_REENVIO, C.DATA_PROTOCOLO, C.VERSAO_PROTOCOLO,"
        " C.USUARIO_PROTOCOLO, C.DATA_DESPROTOCOLO, C.USUARIO_DESPROTOCOLO, C.GERANDO,"
        " C.DT_GERACAO, C.MAQUINA_GERACAO, C.USUARIO_GERACAO, C.GERAR_SALDO_INICIAL"
        " FROM CON_NCGERACAO_LIVROS C WHERE C.EXE_ANO = " +
        std::to_string(dados.exercicio) + " AND C.ENT_CODIGO = " + std::to_string(dados.entidade);
    // A request reference may come without a view; the list is then opened with no query values to
    // filter by.
    const TRequestView* view = Req.View();
    return TLibFunctionsDatabase::OpenModelList<TConNcgeracaoLivros>(
        Req, Fconnection, inner, kConNcgeracaoLivrossMember, view ? &view->QueryValues() : nullptr);
}

// Inserting and editing are the same here, so the action argument is not used: MATCHING updates
// the row of this exercise, entity and month or creates it. Both ways stamp DATA_GERACAO with the
// database's current date, and an update leaves the columns not named in the statement alone. The
// caller's own object is returned.
TConNcgeracaoLivros& TConNcgeracaoLivrosDAO::AppendEditRecord(
    TConNcgeracaoLivros& AConNcgeracaoLivros, TTipoAcaoGravar) {
    TConNcgeracaoLivros& m = AConNcgeracaoLivros;
    auto dataSet = Fconnection.GetDataSet(
        " UPDATE OR INSERT INTO CON_NCGERACAO_LIVROS ( EXE_ANO, ENT_CODIGO, MES, DATA_GERACAO,"
        " STATUS_MES ) VALUES ( :EXE_ANO, :ENT_CODIGO, :MES, CURRENT_DATE, :STATUS_MES )"
        " MATCHING ( EXE_ANO, ENT_CODIGO, MES ) returning EXE_ANO, ENT_CODIGO, MES",
        false);
    dataSet->addParameter("EXE_ANO", m.Fexe_ano)
        .addParameter("ENT_CODIGO", m.Fent_codigo)
        .addParameter("MES", m.Fmes)
        .addParameter("STATUS_MES", TFieldValue::TextOrNull(m.Fstatus_mes))
        .open();
    TClientDataSet& rows = dataSet->DataSet();
    if (!rows.IsEmpty()) {
        // The key is copied back from the RETURNING clause, so the model holds what the database
        // stored, including any change made by a trigger.
        rows.First();
        m.Fexe_ano = static_cast<int>(rows.ValueByName("EXE_ANO").AsInteger());
        m.Fent_codigo = static_cast<int>(rows.ValueByName("ENT_CODIGO").AsInteger());
        m.Fmes = static_cast<int>(rows.ValueByName("MES").AsInteger());
    }
    return m;
}

// Gives the stored date only for a month that has a machine recorded and is not being generated; a
// month in generation or without a machine gives today. After setLimpaGeracaoLivros a month
// therefore still counts as generated here, and getInserir_livros_tela keeps queueing for it. The
// empty date is the answer for a month without a status row.
TDateTime TConNcgeracaoLivrosDAO::verificaDataGeracao(int AEntidade, int AExercicio,
                                                      int ACompetencia) {
    auto dataSet = Fconnection.GetDataSet(
        " select CASE WHEN COALESCE(L.GERANDO,'') = 'S' THEN CURRENT_DATE"
        " ELSE CASE WHEN COALESCE(L.MAQUINA_GERACAO, '') = '' THEN CURRENT_DATE"
        " else L.DATA_GERACAO END END DATA_GERACAO"
        " from CON_NCGERACAO_LIVROS L"
        " where L.EXE_ANO = :EXE_ANO and L.ENT_CODIGO = :ENT_CODIGO and L.MES = :MES",
        false);
    dataSet->addParameter("EXE_ANO", AExercicio)
        .addParameter("ENT_CODIGO", AEntidade)
        .addParameter("MES", ACompetencia)
        .open();
    TClientDataSet& rows = dataSet->DataSet();
    if (rows.IsEmpty())
        return TDateTime();
    rows.First();
    return rows.ValueByName("DATA_GERACAO").AsDateTime();
}

// Marks one month as changed since its books were generated. A month being generated is left
// alone, and false covers that case as well as a month without a status row.
bool TConNcgeracaoLivrosDAO::setAlteracaoGeracaoLivros(const TRequestView& Req) {
    using namespace TBookQueryParams;
    const int entidade = RequiredInt(Req, "entidade");
    const int exercicio = RequiredInt(Req, "exercicio");
    const int competencia = RequiredInt(Req, "competencia");
    // COALESCE is needed because GERANDO may be null: null <> 'S' is unknown in SQL, and the row
    // would then not be updated.
    return Fconnection.ExecuteSql(
               " update CON_NCGERACAO_LIVROS SET ALTERACAO = 'S'"
               " where EXE_ANO = ? and ENT_CODIGO = ? and MES = ?"
               " and COALESCE(GERANDO, '') <> 'S'",
               {exercicio, entidade, competencia}) > 0;
}

// Claims the exercise for one machine. No month is given, so the update takes all status rows of
// the entity and exercise that have no machine yet; rows already claimed keep theirs, and false
// means there was nothing left to claim.
bool TConNcgeracaoLivrosDAO::setGeracaoLivros(const TRequestView& Req) {
    using namespace TBookQueryParams;
    const int entidade = RequiredInt(Req, "entidade");
    const int exercicio = RequiredInt(Req, "exercicio");
    if (!Has(Req, "NomedaMaquina"))
        throw std::invalid_argument("O query params NomedaMaquina é obrigatório");
    TKvDadosCompetencia dados = ContextOf(Req);
    // The user comes from the request's context and not from a parameter. The values bind by
    // position, so their order must follow the question marks.
    return Fconnection.ExecuteSql(
               " UPDATE CON_NCGERACAO_LIVROS SET DT_GERACAO = CURRENT_DATE,"
               " MAQUINA_GERACAO = ?, USUARIO_GERACAO = ?"
               " WHERE ENT_CODIGO = ? AND EXE_ANO = ? and coalesce(MAQUINA_GERACAO,'') = ''",
               {Text(Req, "NomedaMaquina"), std::to_string(dados.idusuario), entidade, exercicio}) >
           0;
}

// Undoes the claim of setGeracaoLivros by emptying the machine and the user, so the months can be
// claimed again. DATA_GERACAO, cleared here, and DT_GERACAO, written there, are two different
// columns.
bool TConNcgeracaoLivrosDAO::setLimpaGeracaoLivros(const TRequestView& Req) {
    using namespace TBookQueryParams;
    const int entidade = RequiredInt(Req, "entidade");
    const int exercicio = RequiredInt(Req, "exercicio");
    // A sent month (with a protocol) keeps its generation date: its books are the ones the
    // audit court received, and no run regenerates them.
    return Fconnection.ExecuteSql(
               " Update CON_NCGERACAO_LIVROS l set l.DATA_GERACAO = null,"
               " l.USUARIO_GERACAO = null, l.MAQUINA_GERACAO = null"
               " where l.EXE_ANO = ? and l.ENT_CODIGO = ? and coalesce(l.PROTOCOLO, '') = ''",
               {exercicio, entidade}) > 0;
}

std::string TConNcgeracaoLivrosDAO::getVerificaGeracaoLivros(const TRequestView& Req) {
    using namespace TBookQueryParams;
    const int entidade = RequiredInt(Req, "entidade");
    const int exercicio = RequiredInt(Req, "exercicio");
    auto dataSet = Fconnection.GetDataSet(
        " SELECT MAQUINA_GERACAO FROM CON_NCGERACAO_LIVROS"
        " WHERE ENT_CODIGO = :ENT_CODIGO AND EXE_ANO = :EXE_ANO"
        " and coalesce(MAQUINA_GERACAO,'') = ''",
        false);
    dataSet->addParameter("ENT_CODIGO", entidade).addParameter("EXE_ANO", exercicio).open();
    TClientDataSet& rows = dataSet->DataSet();
    if (rows.IsEmpty())
        return {};
    rows.First();
    return rows.ValueByName("MAQUINA_GERACAO").AsString();
}

// Month 98 is the closing. The answer is true when the closing has been generated and carries no
// protocol, so a closing already sent gives false.
bool TConNcgeracaoLivrosDAO::veriricaExcluirEncerramento(const TRequestView& Req) {
    TKvDadosCompetencia dados = ContextOf(Req);
    return BookQueueDAODetail::Any(
        Fconnection,
        " SELECT FIRST 1 EXE_ANO, PROTOCOLO FROM CON_NCGERACAO_LIVROS"
        " WHERE DATA_GERACAO is not NULL and MES = 98 and coalesce(PROTOCOLO,'') = ''"
        " AND EXE_ANO = :P1 AND ENT_CODIGO = :P2",
        {dados.exercicio, dados.entidade});
}

// Tells whether the closing is still to be done. One half of the UNION finds a closing row without
// a generation date; the other finds a December row when the closing has no row at all. Both count
// only in competência 12, or also in 6 for an entity whose ENT_ABREV is RPPS: competência 6 of
// another entity gives false.
bool TConNcgeracaoLivrosDAO::veriricarEncerrar(const TRequestView& Req) {
    TKvDadosCompetencia dados = ContextOf(Req);
    // The second half of the UNION repeats this condition with the markers C3 and C4, so a change
    // to the rule has to be made in both places.
    const std::string due = " AND ((E.ENT_ABREV = 'RPPS' AND :C1 IN (6, 12)) OR (:C2 = 12)) ";
    auto dataSet = Fconnection.GetDataSet(
        " SELECT L.EXE_ANO, L.PROTOCOLO FROM CON_NCGERACAO_LIVROS L"
        " JOIN CON_ENTIDADE E ON E.ENT_CODIGO = L.ENT_CODIGO"
        " WHERE L.EXE_ANO = :X1 AND L.ENT_CODIGO = :E1 AND L.MES = 98"
        " AND L.DATA_GERACAO IS NULL" +
            std::string(due) +
            " UNION "
            " SELECT L.EXE_ANO, L.PROTOCOLO FROM CON_NCGERACAO_LIVROS L"
            " JOIN CON_ENTIDADE E ON E.ENT_CODIGO = L.ENT_CODIGO"
            " WHERE L.EXE_ANO = :X2 AND L.ENT_CODIGO = :E2 AND L.MES = 12"
            " AND NOT EXISTS (SELECT 1 FROM CON_NCGERACAO_LIVROS F WHERE F.EXE_ANO = L.EXE_ANO"
            " AND F.ENT_CODIGO = L.ENT_CODIGO AND F.MES = 98)" +
            " AND ((E.ENT_ABREV = 'RPPS' AND :C3 IN (6, 12)) OR (:C4 = 12)) ",
        false);
    // Each marker has a name of its own, which is why exercise and entity are bound twice and the
    // competência four times.
    dataSet->addParameter("X1", dados.exercicio)
        .addParameter("E1", dados.entidade)
        .addParameter("C1", dados.competencia)
        .addParameter("C2", dados.competencia)
        .addParameter("X2", dados.exercicio)
        .addParameter("E2", dados.entidade)
        .addParameter("C3", dados.competencia)
        .addParameter("C4", dados.competencia)
        .open();
    return !dataSet->DataSet().IsEmpty();
}

// ---- findings of the books -------------------------------------------------------------------

namespace TBookFindings {

namespace {
// The month name of a finding's description: ":COMPETENCIA" stands for it.
std::string MonthName(const std::string& AColumn) {
    // AColumn is pasted in as an SQL expression. The CASE has no ELSE, so a number outside the
    // list gives null, and the REPLACE built around it then gives a null description too.
    return "CASE " + AColumn +
           " WHEN 99 THEN 'Planejamento' WHEN 0 THEN 'Carga Inicial' WHEN 1 THEN 'Janeiro'"
           " WHEN 2 THEN 'Fevereiro' WHEN 3 THEN 'Março' WHEN 4 THEN 'Abril' WHEN 5 THEN 'Maio'"
           " WHEN 6 THEN 'Junho' WHEN 7 THEN 'Julho' WHEN 8 THEN 'Agosto' WHEN 9 THEN 'Setembro'"
           " WHEN 10 THEN 'Outubro' WHEN 11 THEN 'Novembro' WHEN 12 THEN 'Dezembro'"
           " WHEN 98 THEN 'Encerramento' END";
}
}  // namespace

// Builds the statement that writes one finding for each month of the entity and exercise that is
// not generated or was changed afterwards. AOnlyUnsent leaves out status rows that have a
// protocol; it isn't needed for months without a status row, which can't have one.
std::string MonthFindingsInsert(int AExercicio, int AEntidade, bool AOnlyUnsent) {
    const std::string x = std::to_string(AExercicio);
    const std::string e = std::to_string(AEntidade);
    // Months that should have a status row: 0 and 99 of every exercise and entity, the closing
    // (98) of an exercise whose December is opened, and every opened competência.
    const std::string expected =
        "SELECT X.EXE_ANO, EN.ENT_CODIGO, 0 COM_CODIGO FROM CON_EXERCICIO X CROSS JOIN"
        " CON_ENTIDADE EN"
        " UNION ALL SELECT X.EXE_ANO, EN.ENT_CODIGO, 99 FROM CON_EXERCICIO X CROSS JOIN"
        " CON_ENTIDADE EN"
        " UNION ALL SELECT P.EXE_ANO, P.ENT_CODIGO, 98 FROM CON_COMPETENCIA P WHERE P.COM_CODIGO = "
        "12"
        " UNION ALL SELECT P.EXE_ANO, P.ENT_CODIGO, P.COM_CODIGO FROM CON_COMPETENCIA P";
    // The first half takes expected months without a status row, the second takes status rows
    // without a date or marked as changed. The closing gets code 29 in both. For another month,
    // March without a row or without a date gives 27, and March generated and then changed gives
    // 28. Exercises up to 2013 are left out.
    const std::string candidates =
        "SELECT M.EXE_ANO, M.ENT_CODIGO, M.COM_CODIGO, CAST(NULL AS VARCHAR(1)) ALTERACAO,"
        " IIF(M.COM_CODIGO = 98, 29, 27) TIPOERRO FROM (" +
        expected +
        ") M LEFT JOIN CON_NCGERACAO_LIVROS G ON (G.MES = M.COM_CODIGO AND G.EXE_ANO = M.EXE_ANO"
        " AND G.ENT_CODIGO = M.ENT_CODIGO) WHERE G.MES IS NULL AND M.EXE_ANO > 2013"
        " UNION ALL SELECT G.EXE_ANO, G.ENT_CODIGO, G.MES, G.ALTERACAO,"
        " CASE WHEN G.MES = 98 THEN 29"
        " WHEN COALESCE(G.ALTERACAO, '') <> '' AND G.DATA_GERACAO IS NOT NULL THEN 28 ELSE 27 END"
        " FROM CON_NCGERACAO_LIVROS G WHERE G.EXE_ANO > 2013"
        " AND (G.DATA_GERACAO IS NULL OR G.ALTERACAO = 'S')" +
        std::string(AOnlyUnsent ? " AND COALESCE(G.PROTOCOLO, '') = ''" : "");
    // The inner join on the catalogue supplies text, path and severity, so a code missing there
    // writes nothing. The entity must be marked in the filter and flagged for sending. The closing
    // NOT EXISTS makes the statement repeatable: a finding already recorded for the same month and
    // code is not added again.
    return "INSERT INTO CON_NCLIVROS_INCONSISTENCIAS (EXE_ANO, ENT_CODIGO, MES, TIPO,"
           " DESCRICAO_REFERENCIA, DESCRICAO, CAMINHO, ERRO, CODIGO_ERRO, TIPO_REL_PCASP) "
           " SELECT DISTINCT C.EXE_ANO, C.ENT_CODIGO, C.COM_CODIGO,"
           " IIF(COALESCE(C.ALTERACAO, '') <> '', CAST('MES_ALTERADO' AS VARCHAR(20)),"
           " CAST('MES_SEM_CONTABILIZAR' AS VARCHAR(20))) TIPO,"
           " 'MÊS '||C.COM_CODIGO DESCRICAO_REFERENCIA,"
           " REPLACE(N.DESCRICAO, ':COMPETENCIA', TRIM(" +
           MonthName("C.COM_CODIGO") + ")) DESCRICAO, n.CAMINHO, n.ERRO, N.CODIGO, 2 FROM (" +
           candidates +
           ") C join CON_NCINCONSISTENCIAS n on (c.tipoerro = n.CODIGO) "
           " JOIN CON_ENTIDADE E ON (E.ENT_CODIGO = C.ENT_CODIGO)"
           " WHERE c.exe_ano =" +
           x + " AND C.ENT_CODIGO = " + e +
           " AND E.FILTRO_ENTIDADES_MARCADO = 'S' AND COALESCE(E.ENVIAR_DADOS_APLIC, '') ='S' and "
           " not EXISTS (SELECT 1 FROM CON_NCLIVROS_INCONSISTENCIAS I WHERE I.EXE_ANO = C.EXE_ANO"
           " AND I.ENT_CODIGO = C.ENT_CODIGO AND I.MES = C.COM_CODIGO AND I.CODIGO_ERRO = "
           "N.CODIGO)";
}

// Selects findings with a code from AErro upwards that concern months up to ACompetencia. Months 0
// and 99 are compared as 0, so for competência 3 they pass while month 4 does not. The closing is
// compared by the month in its balance rows; without such a row that value is null and the finding
// is left out.
std::string FirstFindingSelect(int AExercicio, int AEntidade, int AErro, int ACompetencia) {
    const std::string x = std::to_string(AExercicio);
    const std::string e = std::to_string(AEntidade);
    return "select trim(DESCRICAO)DESCRICAO  from CON_NCLIVROS_INCONSISTENCIAS n "
           " where ent_codigo = " +
           e + "  and codigo >= " + std::to_string(AErro) + " and exe_ano = " + x +
           " and case WHEN mes in (0,99)  THEN 0 else  CASE WHEN N.MES = 98 THEN"
           " (SELECT FIRST 1 S.MES_ENCERRAMENTO FROM CON_NCLIVROS_DIARIO_SALDO S"
           " WHERE S.MES = 98 AND S.EXE_ANO = " +
           x + " AND S.ENT_CODIGO = " + e +
           ") else N.MES end  end <= " + std::to_string(ACompetencia);
}

}  // namespace TBookFindings

// Refreshes the month findings and then tells whether one with a code of at least erro is open up
// to the request's competência. With erro -1 and no such row, the PCASP check of the database is
// asked as well. The refresh steps have to run before the read, which looks at the table they
// change.
bool TConNcgeracaoLivrosDAO::atualiza_inconsistencia(const TRequestView& Req, int erro) {
    TKvDadosCompetencia dados = ContextOf(Req);
    const std::string x = std::to_string(dados.exercicio);
    const std::string e = std::to_string(dados.entidade);
    // The refresh is best effort: a failing step leaves the findings as they were.
    const auto attempt = [&](const std::string& ASql) {
        // The exception is caught per statement, so one failing step is logged and the next ones
        // still run.
        try {
            Fconnection.ExecuteSql(ASql);
        } catch (const std::exception& ex) {
            TLibFunctions::PrintLogs(
                Tlogs{"[TConNcgeracaoLivrosDAO.atualiza_inconsistencia]", ex.what()},
                Settings().ShowLogs);
        }
    };
    // A month already sent is no longer to be regenerated, so its change mark is dropped.
    attempt(
        "update CON_NCGERACAO_LIVROS r set r.ALTERACAO = null"
        " where coalesce(r.PROTOCOLO,'')<>'' and coalesce(r.ALTERACAO,'')<>''");
    // Findings of months with a protocol are removed. Rows whose CODIGO is -1 are kept, whatever
    // the state of their month.
    attempt(
        "delete FROM CON_NCLIVROS_INCONSISTENCIAS A WHERE A.CODIGO <> -1 AND exe_ano =" + x +
        "  AND  ENT_CODIGO = " + e +
        " AND EXISTS(SELECT R.MES FROM CON_NCGERACAO_LIVROS R WHERE R.EXE_ANO = A.EXE_ANO"
        " AND R.ENT_CODIGO = A.ENT_CODIGO AND R.MES = A.MES AND COALESCE(R.PROTOCOLO, '') <> '')");
    attempt(TBookFindings::MonthFindingsInsert(dados.exercicio, dados.entidade, true));
    // A description that is blank or is exactly five asterisks counts as no finding.
    const auto open = [](const std::string& ADescricao) {
        const std::string text = TAscii::Trim(ADescricao);
        return !text.empty() && text != "*****";
    };
    try {
        auto first = Fconnection.GetDataSet(TBookFindings::FirstFindingSelect(
            dados.exercicio, dados.entidade, erro, dados.competencia));
        TClientDataSet& rows = first->DataSet();
        // The first row decides alone: if its description doesn't count as open, the answer is
        // false and the PCASP check is not asked.
        if (!rows.IsEmpty()) {
            rows.First();
            return open(rows.ValueByName("DESCRICAO").AsString());
        }
        // Any other erro asks about recorded findings alone, so the procedure below is called for
        // -1 and no other value.
        if (erro != -1)
            return false;
        auto pcasp = Fconnection.GetDataSet("select  *  from NCSP_INCONSISTENCIA_PCASP(" + x + "," +
                                            std::to_string(dados.competencia) + "," + e +
                                            " ,0)  WHERE ENT_CODIGO =" + e);
        TClientDataSet& found = pcasp->DataSet();
        if (found.IsEmpty())
            return false;
        found.First();
        return open(found.ValueByName("DESCRICAO").AsString());
    } catch (const std::exception&) {
        // A read that fails gives the same answer as no finding, and the exception does not reach
        // the caller.
        return false;
    }
}

// Looks for a recorded finding with error code -2, which counts in December from 2023 on.
bool TConNcgeracaoLivrosDAO::veriricaIconsistenciaMapa(const TRequestView& Req) {
    TKvDadosCompetencia dados = ContextOf(Req);
    const std::string x = std::to_string(dados.exercicio);
    // The limits on month and year stand in the SQL as comparisons of plain numbers: for
    // competência 11 the text holds "12 = 11", so no row can come back whatever the table
    // contains.
    auto dataSet = Fconnection.GetDataSet(
        " select first 1  i.DESCRICAO  from CON_NClivros_inconsistencias i "
        " where i.CODIGO_ERRO = -2  and i.ENT_CODIGO = " +
        std::to_string(dados.entidade) + " and i.EXE_ANO = " + x +
        " and 12 = " + std::to_string(dados.competencia) + " and " + x + " >= 2023 ");
    TClientDataSet& rows = dataSet->DataSet();
    if (rows.IsEmpty())
        return false;
    rows.First();
    return !TAscii::Trim(rows.ValueByName("DESCRICAO").AsString()).empty();
}

// Lists the months a user can choose for generation. The query is built in layers: months gathers
// candidate rows from several tables, grouped reduces them to one row a month, selection drops the
// finished ones, and the request's own filter and order are put around that.
std::shared_ptr<TConNcgeracaoLivrossList> TConNcgeracaoLivrosDAO::carregaMeses(TRequestRef Req) {
    TKvDadosCompetencia dados = ContextOf(Req);
    const std::string x = std::to_string(dados.exercicio);
    const std::string e = std::to_string(dados.entidade);
    const std::string c = std::to_string(dados.competencia);
    const std::string scope = " WHERE EXE_ANO = " + x + " AND ENT_CODIGO = " + e;
    // Months 0 and 99 are named apart because 99 would never pass the comparison with a
    // competência of 12 or less, although the budget belongs to all of them.
    const std::string upTo = " AND (MES <= " + c + " OR MES IN (0, 99))";
    // The columns of a candidate that says nothing about a generation: selected, without date or
    // protocol. Their order must be that of the status branch, since the UNION pairs them by
    // position.
    const std::string none =
        ", 'S' SELECIONA, CAST(NULL AS DATE) DATAMOD, CAST(NULL AS VARCHAR(50)) PROTOCOLO";
    // A month may appear in more than one branch, for instance as an opened competência, as a
    // status row and as a finding. Months 0 and 99 are added by hand only when they have no status
    // row, so they are listed even before their first generation.
    const std::string months =
        "SELECT COM_CODIGO MES" + none + " FROM CON_COMPETENCIA" + scope +
        " AND COM_CODIGO <= " + c + " UNION ALL SELECT 0" + none +
        " FROM RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM CON_NCGERACAO_LIVROS" + scope +
        " AND MES = 0) UNION ALL SELECT 99" + none +
        " FROM RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM CON_NCGERACAO_LIVROS" + scope +
        " AND MES = 99)"
        " UNION ALL SELECT MES, COALESCE(ALTERACAO, 'N'),"
        " COALESCE(DATA_GERACAO, CAST(DATA_PROTOCOLO AS DATE)), MAX(PROTOCOLO)"
        " FROM CON_NCGERACAO_LIVROS" +
        scope + upTo +
        " GROUP BY MES, COALESCE(DATA_GERACAO, CAST(DATA_PROTOCOLO AS DATE)), ALTERACAO"
        " UNION ALL SELECT MES" +
        none + " FROM CON_NCLIVROS_INCONSISTENCIAS" + scope + " AND CODIGO <> -1" + upTo;
    // One row per month: 'N' sorts before 'S', so a generated month that is not changed is
    // not pre-selected.
    const std::string grouped =
        "SELECT CASE MES WHEN 99 THEN -1 WHEN 0 THEN 0 ELSE MES END ORDEM, MES,"
        " TRIM(CASE MES WHEN 99 THEN 'Orçamento' WHEN 0 THEN 'Carga Inicial' WHEN 1 THEN 'Janeiro'"
        " WHEN 2 THEN 'Fevereiro' WHEN 3 THEN 'Março' WHEN 4 THEN 'Abril' WHEN 5 THEN 'Maio'"
        " WHEN 6 THEN 'Junho' WHEN 7 THEN 'Julho' WHEN 8 THEN 'Agosto' WHEN 9 THEN 'Setembro'"
        " WHEN 10 THEN 'Outubro' WHEN 11 THEN 'Novembro' WHEN 12 THEN 'Dezembro' ELSE '' END)"
        " DESCRICAO, MIN(SELECIONA) SELECIONA , MAX(DATAMOD) DATAMOD , MAX(PROTOCOLO) PROTOCOLO"
        " FROM (" +
        months + ") U GROUP BY MES";
    // A month stays if it has no protocol, no date, or is marked as changed. March opened and
    // generated without a change groups to 'N' with its date: without a protocol it is listed but
    // not pre-selected, with one it disappears. A month without any date is turned to 'S' whatever
    // its mark says.
    const std::string selection =
        "( select ORDEM, MES, CAST(" + x + " AS DM_INTEGER) as Exe_ano, CAST(" + e +
        " AS DM_INTEGER) as Ent_codigo, null data_Desprotocolo, null data_Protocolo,"
        " DESCRICAO AS MES_DESCRICAO, iif(DATAMOD IS NULL,'S', SELECIONA) SELECIONA, DATAMOD,"
        " DATAMOD DATA_GERACAO, PROTOCOLO from (" +
        grouped +
        ") G where (coalesce(protocolo,'') = '') or (DATAMOD IS NULL) or (SELECIONA = 'S') )";
    const TRequestView* view = Req.View();
    const TQueryDict* query = view ? &view->QueryValues() : nullptr;
    const TModelTable& table = TConNcgeracaoLivros::ModelTable();
    TLibFunctionsDatabase::TBoundValues values;
    TLibFunctionsDatabase::RequireNumberValues(table, query);
    // The condition text and the values collected with it belong together, so values must be bound
    // to the data set made from this condition before it is opened.
    const std::string condition = TLibFunctionsDatabase::getFilter(table, query, false, values);
    // The budget (ORDEM -1) first, then the opening (0) and the months.
    const std::string order = TLibFunctionsDatabase::QueryOrder(table, query, " ORDER BY ORDEM");
    auto dataSet = Fconnection.GetDataSet(
        " SELECT  TMP.* FROM " + selection + " AS TMP " +
            (condition.empty() ? std::string() : " WHERE " + condition) + order,
        false);
    values.BindTo(*dataSet);
    dataSet->open();
    TClientDataSet& rows = dataSet->DataSet();
    // Without rows the result is null and not an empty list, and the request's page count is left
    // untouched.
    if (rows.IsEmpty())
        return nullptr;
    // The count is handed over before GetPaginate is called, because the total and page copied
    // into the list below are read back from the request.
    TLibFunctionsDatabase::getpaginateCount(Req, rows.RecordCount());
    auto list = std::make_shared<TConNcgeracaoLivrossList>(kConNcgeracaoLivrossMember);
    FillRecordArray(rows, list->Items);
    const TKvpaginate paginate = GetPaginate(Req);
    list->Paginacao.Ftotal = paginate.Ftotal;
    list->Paginacao.Fpage = paginate.Fpage;
    return list;
}

// ---- regeneration queue ----------------------------------------------------------------------

IConnection& TConNclistaGeracaoDAO::Connection(TRequestContent& Req) {
    // A connection given from outside is used as it is. Otherwise the first call opens one for its
    // request, and Fowned keeps it alive for as long as this object needs it; later calls reuse
    // it, even with another request.
    if (Fconnection == nullptr) {
        Fowned = TLibFunctionsDatabase::newConnection(Req);
        Fconnection = Fowned.get();
    }
    return *Fconnection;
}

std::shared_ptr<TConNclistaGeracaosList> TConNclistaGeracaoDAO::getConNclistaGeracao(
    TRequestContent& Req, const std::string& intEntCodigo, const std::string& intExeano) {
    using namespace TBookQueryParams;
    // Both texts are parsed before anything else, so whole numbers are all that reaches the SQL
    // text below, and a bad value throws before a connection is opened.
    const int entidade = ToInt(intEntCodigo);
    const int exercicio = ToInt(intExeano);
    TLibFunctions::PrintLogs(
        Tlogs{"[TConNclistaGeracaoDAO.getConNclistaGeracao]", "Inserir a lista de geração"},
        Settings().ShowLogs);
    const std::string inner =
        "SELECT ID, EXE_ANO, ENT_CODIGO, ID_TABELA, FILTRO, DATA, FEITO, LIVROS, TIPO, USUARIO,"
        " MES FROM CON_NCLISTA_GERACAO where ent_codigo = " +
        std::to_string(entidade) + " and exe_ano = " + std::to_string(exercicio);
    return TLibFunctionsDatabase::OpenModelList<TConNclistaGeracao>(
        Req, Connection(Req), inner, kConNclistaGeracaosMember, &Req.query);
}

// Empties the queue of one month together with that of the closing: competência 3 deletes the rows
// of months 3 and 98. Rows with a null MES are not matched. False means there was nothing to
// delete.
bool TConNclistaGeracaoDAO::DeleteRecord(TRequestContent& Req) {
    using namespace TBookQueryParams;
    const int entidade = RequiredInt(Req, "entidade");
    const int exercicio = RequiredInt(Req, "exercicio");
    const int competencia = RequiredInt(Req, "competencia");
    return Connection(Req).ExecuteSql(
               " DELETE FROM CON_NCLISTA_GERACAO where ent_codigo = ?"
               " and mes in (98, ?) and exe_ano = ?",
               {entidade, competencia, exercicio}) > 0;
}

// Deletes the row with this id and, in the same statement, rows of the entity and exercise whose
// filter was built from an empty value, such as one ending in "=". True can therefore come from
// those rows alone, even when the id doesn't exist.
bool TConNclistaGeracaoDAO::DeleteRecordbyId(int Aid, TRequestContent& Req) {
    using namespace TBookQueryParams;
    // Each parameter is accepted under two names, and the second is tried when the first is
    // missing or blank. The error messages name the first one.
    const std::string entityName = Has(Req, "entidade") ? "entidade" : "entCodigo";
    const std::string exerciseName = Has(Req, "exercicio") ? "exercicio" : "exeAno";
    if (!Has(Req, entityName))
        throw std::invalid_argument("O query params entidade é obrigatório");
    if (!Has(Req, exerciseName))
        throw std::invalid_argument("O query params exercicio é obrigatório");
    const int entidade = ToInt(Text(Req, entityName));
    const int exercicio = ToInt(Text(Req, exerciseName));
    return Connection(Req).ExecuteSql(
               std::string(" DELETE FROM CON_NCLISTA_GERACAO WHERE EXE_ANO = ? AND"
                           " ENT_CODIGO = ? AND ((ID = ?) or ") +
                   BookQueueDAODetail::kMalformedFilter + ")",
               {exercicio, entidade, Aid}) > 0;
}

// Returns the queue rows still to be worked on, plus constant rows that stand for the run itself.
// The exercise is an upper limit, so documents left over from earlier exercises come along.
std::shared_ptr<TConNclistaGeracaosList> TConNclistaGeracaoDAO::getlivro_atualiza(
    TRequestContent& Req, const std::string& intEntCodigo, const std::string& intExeano,
    const std::string& intMes, const std::string& intGeracao, const std::string& intencerra) {
    using namespace TBookQueryParams;
    const std::string ent = std::to_string(ToInt(intEntCodigo));
    const std::string exe = std::to_string(ToInt(intExeano));
    const int mes = ToInt(intMes);
    const int geracao = ToInt(intGeracao);
    // The closing flag is the one argument that may be empty, and it then counts as 0; the others
    // must be numbers.
    const int encerra = intencerra.empty() ? 0 : ToInt(intencerra);
    // The table id is wrapped in commas so that a search for ",12," can't hit 112. A row without
    // MES takes the month of its date. LIVRO_GERADO is 1 for queue rows and 0 for the constant
    // ones, which tells them apart.
    const std::string queued =
        "SELECT ',' || Q.ID_TABELA || ',' AS LISTA_TABELA,"
        " coalesce(Q.MES, extract(month from Q.DATA)) AS MES, Q.FILTRO,"
        " coalesce(Q.LIVROS, '0') AS LIVROS, Q.ID, 1 AS LIVRO_GERADO, Q.DATA, Q.EXE_ANO,"
        " Q.ENT_CODIGO, 0 AS ENCERRACARGA" +
        TBookQueueKeys::Columns("Q.") + " FROM CON_NCLISTA_GERACAO Q";
    // Rows of the text conditions whose filter was built from an empty value are left out
    // (those kept as data have no FILTRO).
    const std::string wellFormed =
        std::string(" AND NOT ") +
        "((substring(trim(coalesce(Q.filtro, ' ')) from CHAR_LENGTH(trim(coalesce(Q.filtro, ' ')))"
        " for 1) = '=') or (replace(coalesce(Q.FILTRO, ''), ' ', '') CONTAINING '=and'))";
    // The first branch takes rows not yet done. The second takes rows, done or not, when a status
    // row of the same exercise has another generation date or no machine; IS DISTINCT FROM makes a
    // null date count as different. UNION drops the rows both branches find. The COALESCE calls in
    // the filter test are needed, because a null FILTRO would make NOT unknown and lose the
    // documents stored as keys.
    std::string sql =
        "SELECT LISTA_TABELA, MES, FILTRO, LIVROS, ID, LIVRO_GERADO, DATA, EXE_ANO, ENT_CODIGO,"
        " ENCERRACARGA" +
        TBookQueueKeys::Columns("") + " FROM (" + queued + " WHERE Q.ENT_CODIGO = " + ent +
        " AND Q.EXE_ANO <= " + exe + " AND coalesce(Q.FEITO, '') <> 'S'" + wellFormed + " UNION " +
        queued +
        " JOIN CON_NCGERACAO_LIVROS G ON G.ENT_CODIGO = Q.ENT_CODIGO AND G.EXE_ANO = Q.EXE_ANO"
        " WHERE Q.ENT_CODIGO = " +
        ent + " AND Q.EXE_ANO <= " + exe + wellFormed +
        " AND (G.DATA_GERACAO IS DISTINCT FROM Q.DATA OR coalesce(G.MAQUINA_GERACAO, '') = ''))";
    // Builds a row that comes from no table. Its values must follow the column order of the outer
    // SELECT, from LISTA_TABELA to ENCERRACARGA and then the document columns, and the casts give
    // the nulls their types.
    const auto constant = [&](int AEncerraCarga) {
        return " UNION SELECT CAST(',1000,' AS VARCHAR(20)), CAST(" + std::to_string(mes) +
               " AS DM_INTEGER), CAST(NULL AS VARCHAR(500)), CAST('0' AS VARCHAR(100)),"
               " CAST(NULL AS INTEGER), 0, CAST(NULL AS DATE), " +
               exe + ", " + ent + ", " + std::to_string(AEncerraCarga) +
               TBookQueueKeys::NullColumns() + " FROM RDB$DATABASE";
    };
    // With geracao 0 or 2 one constant row is added, and a second one with ENCERRACARGA 2 when mes
    // is 0 and encerra is 1. With any other geracao the result is the queue alone, so an empty
    // queue gives null.
    if (geracao == 0 || geracao == 2) {
        sql += constant(0);
        if (mes == 0 && encerra == 1)
            sql += constant(2);
    }
    auto dataSet = Connection(Req).GetDataSet(sql);
    TClientDataSet& rows = dataSet->DataSet();
    if (rows.IsEmpty())
        return nullptr;
    auto list = std::make_shared<TConNclistaGeracaosList>(kConNclistaGeracaosMember);
    FillRecordArray(rows, list->Items);
    return list;
}

// Queues a changed document so that the books of its month are generated again. True means that
// nothing more is needed: either the row was written, or the month has no generation date and
// needs no queue entry.
bool TConNclistaGeracaoDAO::getInserir_livros_tela(int AAno, int AEntcodigo, int Auser,
                                                   const std::string& usuario, TRequestContent& Req,
                                                   int mes_lancamento, const std::string& Data,
                                                   int Tabela, const TBookDocument& ADocumento,
                                                   int entidade, const std::string& livros) {
    IConnection& connection = Connection(Req);
    // An entity of zero or less means the caller gave none. From here on entidade is the one that
    // is checked and stored.
    if (entidade <= 0)
        entidade = AEntcodigo;
    // The status is read on the same connection the queue row is written on, so both see the
    // caller's uncommitted changes.
    if (TConNcgeracaoLivrosDAO(connection)
            .verificaDataGeracao(entidade, AAno, mes_lancamento)
            .IsEmpty())
        return true;  // the month was never generated: its first run takes the document in

    // The argument is constant, and a key may have to be added below.
    TBookDocument document = ADocumento;
    // A document without any condition would be stored with all its columns null, and
    // TBookQueueKeys::Read would take such a row for one that has a FILTRO text. The entity key
    // gives it a condition of its own.
    if (document.Condition().empty() && document.KindCondition().empty())
        document.Chaves.push_back({TBookColumn::EntCodigo, entidade});
    // The table has a fixed number of key slots. Dropping the surplus keys would make the
    // condition cover more than this document, so the call is refused.
    if (document.Chaves.size() > TBookQueueKeys::kKeys)
        throw std::logic_error(
            "O documento tem mais chaves do que a fila de geração dos livros"
            " guarda.");
    const std::optional<TDateTime> date = TryStrToDate(Data);
    if (!date)
        throw std::invalid_argument("Data inválida '" + Data + "'");
    const auto blank = [](const std::string& AText) {
        return AText.find_first_not_of(" \t\r\n") == std::string::npos;
    };
    // Blank texts are stored as null, which Read turns back into an empty string.
    const auto textOrNull = [&](const std::string& AText) {
        return blank(AText) ? TFieldValue() : TFieldValue(AText);
    };
    // The order is that of the column list in the statement below. The time is cut from the date
    // because DATA is part of the MATCHING key: two changes on the same day would otherwise make
    // two rows.
    std::vector<TFieldValue> values = {
        AAno, entidade, Tabela, date->DateOnly(), textOrNull(livros), Auser, mes_lancamento};
    // Unused slots are filled with pairs of nulls, so the number of values stays the same for a
    // document with one key or with four.
    for (size_t i = 0; i < TBookQueueKeys::kKeys; ++i) {
        if (i < document.Chaves.size()) {
            values.emplace_back(std::string(BookColumnName(document.Chaves[i].Coluna)));
            values.emplace_back(document.Chaves[i].Valor);
        } else {
            values.emplace_back();
            values.emplace_back();
        }
    }
    values.push_back(textOrNull(BookExtraKindCode(document.Tipo)));
    values.push_back(document.PagamentosRetencao ? TFieldValue(std::string("S")) : TFieldValue());
    values.push_back(textOrNull(BookAnnulmentCode(document.Anulacoes)));
    // Used for both the column list and the MATCHING clause, which keeps the two alike. It spells
    // out four key pairs, so kKeys has to be four: 7 leading values, 8 for the keys and 3 marks
    // make the 18 question marks.
    static const std::string kDocument =
        "CHAVE_COLUNA_1, CHAVE_VALOR_1, CHAVE_COLUNA_2, CHAVE_VALOR_2, CHAVE_COLUNA_3,"
        " CHAVE_VALOR_3, CHAVE_COLUNA_4, CHAVE_VALOR_4, TIPO_EXTRA, PAGAMENTOS_RETENCAO,"
        " ANULACOES";
    // Queueing the same document again for the same table and date updates LIVROS, USUARIO and MES
    // of the existing row. MATCHING treats two nulls as equal, so empty slots don't prevent the
    // match. Keys are compared slot by slot, and the same keys in another order make a new row.
    return connection.ExecuteSql(
               " update or INSERT INTO CON_NCLISTA_GERACAO (EXE_ANO, ENT_CODIGO, ID_TABELA, DATA,"
               " LIVROS, USUARIO, MES, " +
                   kDocument +
                   ") values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"
                   " MATCHING (EXE_ANO, ENT_CODIGO, ID_TABELA, DATA, " +
                   kDocument + ")",
               values) > 0;
}

// ---- book catalogue --------------------------------------------------------------------------

std::shared_ptr<TTiGeracaoLivrossList> TTiGeracaoLivrosDAO::getTiGeracaoLivros(TRequestRef Req) {
    // The catalogue is the same for all entities and exercises, so the inner statement has no
    // condition and any narrowing comes from the request's query values.
    const TRequestView* view = Req.View();
    return TLibFunctionsDatabase::OpenModelList<TTiGeracaoLivros>(
        Req, Fconnection,
        "SELECT C.CODIGO, C.TABELA, C.DESCRICAO, C.AUTOMATICA, C.DESCRICAO_TABELA_LIVROS,"
        " C.DESC_LIVRO, C.DESC_LIVRO_2, C.DESC_MES, C.ORDEM, C.ENUM FROM TI_GERACAO_LIVROS C",
        kTiGeracaoLivrossMember, view ? &view->QueryValues() : nullptr);
}

// Narrows the catalogue to the automatic books that name both a table and a DESC_LIVRO. COALESCE
// makes null and empty alike, so a book missing either one is left out.
std::shared_ptr<TTiGeracaoLivrossList> TTiGeracaoLivrosDAO::getTiGeracaoLivrosContabilizacao(
    TRequestRef Req) {
    const TRequestView* view = Req.View();
    // The link columns are selected under other names, so the rows carry code, table, enum
    // and description only.
    return TLibFunctionsDatabase::OpenModelList<TTiGeracaoLivros>(
        Req, Fconnection,
        "SELECT CODIGO, TABELA, ENUM, DESCRICAO, DESC_LIVRO AS LIVRO, DESC_LIVRO_2 AS LIVRO_2,"
        " DESC_MES AS MES FROM TI_GERACAO_LIVROS WHERE AUTOMATICA = 'S'"
        " AND COALESCE(TABELA, '') <> '' AND COALESCE(DESC_LIVRO, '') <> '' ORDER BY ORDEM",
        kTiGeracaoLivrossMember, view ? &view->QueryValues() : nullptr);
}
