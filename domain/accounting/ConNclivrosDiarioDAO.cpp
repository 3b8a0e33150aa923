/*
 * Stores, deletes and lists journal entries, stamps a sent month across the book tables, and
 * builds two audit court datasets from the account lines. Except in setIdRemessa, which is given
 * its values, entity and exercise come from the request through ContextOf. The column text, the
 * marker text and Values form one positional contract, used by AppendEditRecord and handed out
 * through static methods to writers with statements of their own. The stamping and the dataset
 * queries share SentMonthOf, so a line is exported in the same month it is stamped in. The
 * connection is the only state, and nothing here commits or rolls back.
 */
#include "domain/accounting/ConNclivrosDiarioDAO.hpp"

#include <cctype>
#include <stdexcept>
#include <string>
#include <vector>

#include "domain/creditors/CreditorValues.hpp"
#include "framework/Ascii.hpp"
#include "server/core/KvDadosCompetencia.hpp"

namespace ConNclivrosDiarioDAODetail {

// Sixteen columns, whose order must match kMarks and Values. After ID_NCLIVRO come fifteen: twelve
// bound through "?" and three written into kMarks. Adding or moving a column means changing all
// three places together, or values land in the wrong columns.
constexpr const char* kColumns =
    " ID_NCLIVRO, ENT_CODIGO, EXE_ANO, MES, DATA, HISTORICO, VALOR, CDEVENTO, TABELA,"
    " CONTA_GERADA, DATAMOD, USUARIO, ID_TABELA, ID_LIVROSEQ, ENT_CODIGO2, NCLVR_LCTO2 ";
// The values after ID_NCLIVRO: CONTA_GERADA 'N', DATAMOD today and ID_LIVROSEQ 0 are fixed.
constexpr const char* kMarks = "?, ?, ?, ?, ?, ?, ?, ?, 'N', CURRENT_DATE, ?, ?, 0, ?, ?";

// New entries that find their generator id already taken try the next one this many times.
constexpr int kNewIdAttempts = 20;

}  // namespace ConNclivrosDiarioDAODetail

// The action argument is ignored: the id alone decides between a plain insert with a generated id
// and an UPDATE OR INSERT on the known key.
TConNclivrosDiario& TConNclivrosDiarioDAO::AppendEditRecord(TConNclivrosDiario& E,
                                                            TTipoAcaoGravar, TRequestRef Req) {
    using namespace ConNclivrosDiarioDAODetail;
    using namespace TCreditorValues;
    TKvDadosCompetencia dados = ContextOf(Req);
    // Converted before any statement is built, so a bad date stops the save with nothing sent to
    // the database.
    const std::vector<TFieldValue> values = Values(E, dados.idusuario);
    const bool isNew = E.Fid_nclivro == kNullInt || E.Fid_nclivro < 1;
    std::shared_ptr<IDataSet> stored;
    // Both statements end in RETURNING, so they are opened as datasets rather than executed. Each
    // call makes a fresh dataset, which lets a retry start with clean parameters.
    auto run = [&](const std::string& ASql, const std::vector<TFieldValue>& AValues) {
        auto dataSet = Fconnection.GetDataSet(ASql, false);
        for (size_t i = 0; i < AValues.size(); ++i)
            dataSet->addParameter("V" + std::to_string(i + 1), AValues[i]);
        dataSet->open();
        return dataSet;
    };
    // Named markers :V1... in the order of the values.
    auto marks = [](const std::string& APattern) {
        // The count restarts at each call, so a whole value list must be translated in one call:
        // "?, 0, ?" becomes ":V1, 0, :V2". Every "?" is replaced, so the pattern cannot hold one
        // inside a literal.
        std::string out;
        int n = 0;
        for (char c : APattern)
            out += c == '?' ? ":V" + std::to_string(++n) : std::string(1, c);
        return out;
    };
    if (isNew) {
        // GEN_ID sits inside the statement, so each attempt draws a new number. Generators work
        // outside transactions, so a failed insert does not give its number back.
        const std::string sql = std::string("INSERT INTO CON_NCLIVROS_DIARIO (") + kColumns +
                                ") VALUES (GEN_ID(GEN_CON_NCLIVROS_DIARIO, 1), " +
                                marks(kMarks) + ") RETURNING ID_NCLIVRO";
        // No end condition: the loop leaves through break after a successful insert or through the
        // rethrow below.
        for (int attempt = 1;; ++attempt) {
            try {
                stored = run(sql, values);
                break;
            } catch (const TDatabaseError& e) {
                // Only a unique violation is retried. With a limit of 20, failures 1 to 19 go
                // round again and the 20th is rethrown unchanged.
                if (!e.IsUniqueViolation() || attempt >= kNewIdAttempts)
                    throw;
            }
        }
    } else {
        // The id takes V1 and pushes the others up by one, so the entity becomes V2; the extra "?,
        // " before kMarks keeps the markers in step.
        std::vector<TFieldValue> withId = {E.Fid_nclivro};
        withId.insert(withId.end(), values.begin(), values.end());
        // A known id with no stored row is inserted under that id. An existing row also has
        // CONTA_GERADA, ID_LIVROSEQ and DATAMOD reset to the fixed values in kMarks.
        stored = run(std::string(" UPDATE OR INSERT INTO CON_NCLIVROS_DIARIO ( ") + kColumns +
                         ") VALUES (" + marks(std::string("?, ") + kMarks) +
                         ") MATCHING ( ID_NCLIVRO, ENT_CODIGO, EXE_ANO ) RETURNING  ID_NCLIVRO",
                     withId);
    }
    auto& rows = stored->DataSet();
    rows.First();
    if (!rows.Eof())
        E.Fid_nclivro = static_cast<int>(rows.ValueByName("ID_NCLIVRO").AsInteger());
    return E;
}

const char* TConNclivrosDiarioDAO::Columns() {
    return ConNclivrosDiarioDAODetail::kColumns;
}

// Holds no marker for ID_NCLIVRO: the caller writes its own id expression and a comma in front, as
// both branches of AppendEditRecord do.
const char* TConNclivrosDiarioDAO::Marks() {
    return ConNclivrosDiarioDAODetail::kMarks;
}

// Twelve values in the order of the "?" in kMarks. The user follows TABELA directly because
// CONTA_GERADA and DATAMOD, which stand between them in the columns, are fixed text.
std::vector<TFieldValue> TConNclivrosDiarioDAO::Values(const TConNclivrosDiario& E, int AUserId) {
    using namespace TCreditorValues;
    return {Integer(E.Fent_codigo),      Integer(E.Fexe_ano),      Integer(E.Fmes),
            Date(E.Fdata),               Text(E.Fhistorico),       E.Fvalor,
            PositiveOrZero(E.Fcdevento), Text(E.Ftabela),          AUserId,
            Integer(E.Fid_tabela),       Positive(E.Fent_codigo2), Positive(E.Fnclvr_lcto2)};
}

int TConNclivrosDiarioDAO::NewIdAttempts() {
    return ConNclivrosDiarioDAODetail::kNewIdAttempts;
}

// An id that belongs to another entity or exercise matches no row, so nothing is deleted and the
// result is false.
bool TConNclivrosDiarioDAO::DeleteRecordById(TRequestRef Req, int Aid) {
    TKvDadosCompetencia dados = ContextOf(Req);
    return Fconnection.ExecuteSql(
               " DELETE FROM CON_NCLIVROS_DIARIO WHERE ID_NCLIVRO= ? and ENT_CODIGO = ?"
               " and EXE_ANO = ?",
               {Aid, dados.entidade, dados.exercicio}) > 0;
}

namespace ConNclivrosDiarioDAODetail {

// A column or table name the catalogue gives: only letters, digits and "_" go into a statement.
bool IsIdentifier(const std::string& AName) {
    // Tested apart because the loop below would let an empty name pass.
    if (AName.empty())
        return false;
    // Read as unsigned char because std::isalnum is undefined for negative values, which accented
    // bytes can be in a plain char.
    for (unsigned char c : AName)
        if (!std::isalnum(c) && c != '_')
            return false;
    return true;
}

}  // namespace ConNclivrosDiarioDAODetail

// Other codes pass unchanged and unchecked: 5 stays 5. The SQL form below must keep the same
// mapping, since setIdRemessa compares the results of the two.
int TConNclivrosDiarioDAO::SentMonthOf(int AMes) {
    return AMes == 0 || AMes == 99 ? 1 : AMes == 98 ? 12 : AMes;
}

// The brackets and outer spaces let callers append "= ?" directly. AColumn goes into the text as
// it stands. A null month gives null, so such a row matches no month.
std::string TConNclivrosDiarioDAO::SentMonthOf(const std::string& AColumn) {
    return " (CASE WHEN " + AColumn + " IN (0, 99) THEN 1 WHEN " + AColumn +
           " = 98 THEN 12 ELSE " + AColumn + " END) ";
}

// Runs independent steps from current accounts to the catalogue's tables, collecting messages
// instead of stopping. Steps that worked stay in the caller's transaction even when the call ends
// in an exception, so the caller decides what to keep.
void TConNclivrosDiarioDAO::setIdRemessa(int AIdRemessa, int AexeAno, int AMes, int AEntCodigo,
                                         const std::string& AUsuario) {
    using namespace ConNclivrosDiarioDAODetail;
    // Used by the fixed steps, while the catalogue loop works with the raw AMes. As the column is
    // mapped too, a call with 99 gives 1 here and stamps journal rows of months 0, 1 and 99 alike.
    const int month = SentMonthOf(AMes);
    const std::string user = TAscii::Trim(AUsuario);
    std::string errors;
    auto step = [&](const std::string& ASql, const std::vector<TFieldValue>& AValues) {
        try {
            Fconnection.ExecuteSql(ASql, AValues);
        } catch (const std::exception& e) {
            errors += e.what();
        }
    };
    // No month takes part here: every account of the entity still without a remittance is stamped
    // if it has a source in the exercise. The IS NULL test keeps the number of an earlier
    // remittance.
    step(" UPDATE CON_CONTA_CORRENTE CC SET CC.ID_REMESSA = ? WHERE CC.ID_REMESSA IS NULL"
         " AND CC.ENT_CODIGO = ? AND EXISTS (SELECT 1 FROM CON_CONTA_CORRENTE_FONTE F"
         " WHERE F.COC_CODIGO = CC.COC_CODIGO AND F.ENT_CODIGO = CC.ENT_CODIGO AND F.EXE_ANO = ?)",
         {AIdRemessa, AEntCodigo, AexeAno});
    step(" UPDATE CON_CONTRATO CT SET CT.ID_REMESSA = ? WHERE COALESCE(CT.CONT_DIVIDA,0) = 1"
         " AND CT.ID_REMESSA IS NULL AND EXISTS (SELECT 1 FROM CON_NOTAS_LANCAMENTOS_PCASP NLP"
         " JOIN CON_NOTAS_LANCAMENTOS_PCASP_DET NLD ON NLP.ID = NLD.ID_NOTALANC"
         " WHERE NLD.ID_CONTRATO = CT.ID AND NLD.EXE_ANO = ? AND NLD.ENT_CODIGO = ?)",
         {AIdRemessa, AexeAno, AEntCodigo});
    // The line tables carry their own MES, so each is stamped by its own month, without a join to
    // the journal.
    for (const char* table : {"CON_NCLIVROS_DIARIO_CTAS_SALDOO", "CON_NCLIVROS_DIARIO_CTAS_SALDOP",
                              "CON_NCLIVROS_DIARIO_CTAS_SALDOC", "CON_NCLIVROS_DIARIO"})
        step(std::string(" UPDATE ") + table + " C SET C.ID_REMESSA = ? WHERE C.ID_REMESSA IS NULL"
                 " AND C.ENT_CODIGO = ? AND C.EXE_ANO = ? AND" + SentMonthOf("C.MES") + "= ?",
             {AIdRemessa, AEntCodigo, AexeAno, month});
    step(" UPDATE CON_NCGERACAO_LIVROS SET PROTOCOLO = ?, DATA_PROTOCOLO = CURRENT_TIMESTAMP,"
         " VERSAO_PROTOCOLO = '1.5.1', USUARIO_PROTOCOLO = ?, DATA_DESPROTOCOLO = NULL,"
         " USUARIO_DESPROTOCOLO = NULL WHERE EXE_ANO = ? AND ENT_CODIGO = ? AND" +
             SentMonthOf("MES") + "= ?",
         {std::to_string(AIdRemessa), user, AexeAno, AEntCodigo, month});
    // COM_CODIGO is compared unmapped with the mapped month, so code 98 closes competência 12, and
    // 0 or 99 competência 1.
    step(" UPDATE CON_COMPETENCIA SET PROTOCOLO = ?, ID_REMESSA = ?,"
         " DATA_PROTOCOLO = CURRENT_TIMESTAMP, VERSAO_PROTOCOLO = '1.5.1', USUARIO_PROTOCOLO = ?,"
         " COM_USER_FECHA = ?, COM_USER_ENCERRA = ?, DATA_DESPROTOCOLO = NULL,"
         " USUARIO_DESPROTOCOLO = NULL, COM_STATUS = 2 WHERE EXE_ANO = ?"
         " AND COALESCE(PROTOCOLO, '') = '' AND ENT_CODIGO = ? AND COM_CODIGO = ?",
         {std::to_string(AIdRemessa), AIdRemessa, user, user, user, AexeAno, AEntCodigo, month});
    // No test for an earlier protocol here: stamping the month again replaces PROTOCOLO, unlike
    // ID_REMESSA above.
    step(" update CON_NCLIVROS_DIARIO d set D.LIVRO_PROTOCOLO = D.ID_NCLIVRO, d.PROTOCOLO = ?"
         " where d.EXE_ANO = ? and d.ent_codigo = ? and" + SentMonthOf("d.MES") + "= ?",
         {std::to_string(AIdRemessa), AexeAno, AEntCodigo, month});
    // The posting tables of the catalogue; a failure ends the loop.
    try {
        // The protocol column names are derived from the entry number columns: a DESC_LIVRO of
        // NCLVR_LCTO2 gives PROTOCOLO2. Code 2 gets a null month column, so it has no month
        // condition below.
        auto books = Fconnection.GetDataSet(
            " select L.CODIGO, l.tabela, case when l.codigo =2 then null else desc_mes end desc_mes,"
            " L.DESC_LIVRO,REPLACE(L.DESC_LIVRO,'NCLVR_LCTO','PROTOCOLO')PROTOCOLO ,"
            "REPLACE(L.DESC_LIVRO_2,'NCLVR_LCTO','PROTOCOLO') PROTOCOLO2"
            " from ti_geracao_livros l where DESC_LIVRO is not null "
            "   AND CODIGO NOT IN (1,4,10,23,24,25,26,31,36,37,43,44)");
        auto& rows = books->DataSet();
        for (rows.First(); !rows.Eof(); rows.Next()) {
            const int code = static_cast<int>(rows.ValueByName("CODIGO").AsInteger());
            const std::string table = TAscii::Trim(rows.ValueByName("TABELA").AsString());
            const std::string monthColumn = TAscii::Trim(rows.ValueByName("DESC_MES").AsString());
            const std::string protocol = TAscii::Trim(rows.ValueByName("PROTOCOLO").AsString());
            const std::string protocol2 = TAscii::Trim(rows.ValueByName("PROTOCOLO2").AsString());
            // Table and column names cannot be bound as parameters and are joined into the text,
            // hence the check before use. A bad name ends the loop, and the books already handled
            // keep their stamps.
            for (const auto& name : {table, protocol})
                if (!IsIdentifier(name))
                    throw std::runtime_error("Nome inválido no catálogo de livros: '" + name + "'");
            if (!monthColumn.empty() && !IsIdentifier(monthColumn))
                throw std::runtime_error("Nome inválido no catálogo de livros: '" + monthColumn +
                                         "'");
            std::string conditions;
            std::vector<TFieldValue> values;
            // Compares two constants to switch the whole book on or off: month 0 gives "0 = 0" and
            // all its rows qualify, month 5 gives "0 = 5" and none do.
            if (code == 2 || code == 19)
                conditions += " and 0 = " + std::to_string(AMes);
            // The same switch for books stamped only with month 99.
            if (code == 5 || code == 6)
                conditions += " and 99 = " + std::to_string(AMes);
            // Uses the raw month, so 99 looks for 99 and not for 1. Month 12 also takes in 98: "IN
            // (12,98)".
            if (!monthColumn.empty())
                conditions += " AND " + monthColumn + " IN (" +
                              std::to_string(code == 3 ? 1 : AMes) + (AMes == 12 ? ",98" : "") +
                              ")";
            // For code 3 the month is held in tipo_periodo, and the month column is matched
            // against 1 instead: AMes 6 gives "IN (1)" and "tipo_periodo = 6".
            if (code == 3)
                conditions += " and tipo_periodo = " + std::to_string(AMes);
            // The conditions hold no markers, so the bound order stays protocol, exercise, entity
            // wherever they stand in the text.
            auto stamp = [&](const std::string& AColumn, const std::string& AEntityColumn) {
                Fconnection.ExecuteSql("UPDATE  " + table + " SET " + AColumn +
                                           " = ? where exe_ano = ?" + conditions + " and " +
                                           AEntityColumn + " = ?",
                                       {std::to_string(AIdRemessa), AexeAno, AEntCodigo});
            };
            stamp(protocol, "ent_codigo");
            if (protocol2.empty())
                continue;
            if (!IsIdentifier(protocol2))
                throw std::runtime_error("Nome inválido no catálogo de livros: '" + protocol2 + "'");
            // The second column can belong to another entity column, so the two stamps may reach
            // different rows: for code 7 the first takes rows whose ent_codigo is AEntCodigo, the
            // second those whose ent_codigo2 is.
            stamp(protocol2, code == 7 ? "ent_codigo2" : code == 21 ? "ent_codigo_trans" : "ent_codigo");
        }
    } catch (const std::exception& e) {
        errors += e.what();
    }
    if (!TAscii::Trim(errors).empty())
        throw std::runtime_error(errors);
}

namespace ConNclivrosDiarioDAODetail {

// One line table's lines of the month, joined to their journal entries; three markers each:
// exercise, entity, competência.
std::string MonthLines(const std::string& ATable, const std::string& AColumns) {
    // The inner join leaves out a line that has no journal entry. The text ends inside the WHERE
    // clause, so a caller can append further " AND" conditions. Competência 12 brings lines of
    // months 12 and 98.
    return " SELECT " + AColumns + " FROM " + ATable +
           " C JOIN CON_NCLIVROS_DIARIO D ON D.ID_NCLIVRO = C.ID_NCLIVRO"
           " AND D.ENT_CODIGO = C.ENT_CODIGO AND D.EXE_ANO = C.EXE_ANO"
           " WHERE C.EXE_ANO = ? AND C.ENT_CODIGO = ? AND" +
           TConNclivrosDiarioDAO::SentMonthOf("C.MES") + "= ? ";
}

// The aliases are what the outer ORDER BY refers to. In exercise 2024 a line dated 2023-12-30 goes
// out as 1 January 2024. A line with null credit and debit 50 gives type 2 and value 50, since
// nulls count as 0. ATRIBUTOFINANC is null unless the account plan marks the account 'X'; FIRST 1
// keeps that subquery to one row.
constexpr const char* kEntryColumns =
    "D.ID_LIVROSEQ AS NUMEROCONTROLE, C.ID_NCLIVROCONTA AS NUMEROSEQUENCIAL,"
    " CASE WHEN CAST(SUBSTRING(CAST(C.MCC_DATA AS VARCHAR(24)) FROM 1 FOR 4) AS INTEGER) <"
    " C.EXE_ANO THEN CAST('01/01/' || C.EXE_ANO AS DATE) ELSE C.MCC_DATA END AS DATALANCAMENTO,"
    " SUBSTRING(C.ECTCE_CODIGO FROM 1 FOR 9) AS CONTACONTABIL,"
    " C.CDTCE_CONTACORRENTE AS CONTACORRENTECONTABIL,"
    " CASE WHEN COALESCE(C.CREDITO, 0) <> 0.00 THEN 1 ELSE 2 END AS TIPOLANCAMENTO,"
    " CASE WHEN C.TMC_CODIGO = '6' THEN '2' WHEN C.TMC_CODIGO = '4' THEN '3'"
    " ELSE C.TMC_CODIGO END AS MOVIMENTOCONTABIL,"
    " SUBSTRING(C.HISTORICO FROM 1 FOR 150) AS HISTORICO,"
    " COALESCE(C.CREDITO, 0) + COALESCE(C.DEBITO, 0) AS VALORLANCAMENTO,"
    " CASE WHEN C.TMC_CODIGO = '6' THEN 'S' ELSE 'N' END AS ESTORNOLANCAMENTO,"
    " C.TIPO_CALCULO_FINANC,"
    " CASE WHEN (SELECT FIRST 1 COALESCE(P.TIPO_CALC_FINAN_MISTA, '') FROM PLANO_CONTASPCASP P"
    " WHERE P.EXE_ANO = C.EXE_ANO AND P.ETCE_CODIGO = C.ECTCE_CODIGO) = 'X'"
    " THEN C.TIPO_CALCULO_FINANC END AS ATRIBUTOFINANC";

}  // namespace ConNclivrosDiarioDAODetail

std::shared_ptr<IDataSet> TConNclivrosDiarioDAO::getLancamentoContabilPlanoUnicoDTO(
    TRequestRef Req) {
    using namespace ConNclivrosDiarioDAODetail;
    TKvDadosCompetencia dados = ContextOf(Req);
    // UNION ALL keeps lines that look identical, which a plain UNION would merge. The outer SELECT
    // lets the order run across the three tables together.
    const std::string sql =
        "SELECT * FROM (" + MonthLines("CON_NCLIVROS_DIARIO_CTAS_SALDOC", kEntryColumns) +
        " UNION ALL " + MonthLines("CON_NCLIVROS_DIARIO_CTAS_SALDOO", kEntryColumns) +
        " UNION ALL " + MonthLines("CON_NCLIVROS_DIARIO_CTAS_SALDOP", kEntryColumns) +
        ") ORDER BY NUMEROCONTROLE, NUMEROSEQUENCIAL";
    // The markers are positional: named in order, three per line table.
    std::string named;
    int n = 0;
    for (char c : sql)
        named += c == '?' ? ":P" + std::to_string(++n) : std::string(1, c);
    auto dataSet = Fconnection.GetDataSet(named, false);
    n = 0;
    // Must follow the marker order of MonthLines: P1 to P3 are exercise, entity and competência of
    // the first table, P4 to P6 the same for the second, P7 to P9 for the third.
    for (int part = 0; part < 3; ++part)
        for (const int value : {dados.exercicio, dados.entidade, dados.competencia})
            dataSet->addParameter("P" + std::to_string(++n), value);
    dataSet->open();
    return dataSet;
}

std::shared_ptr<IDataSet> TConNclivrosDiarioDAO::getAplicacaoFinanceiraPlanoUnicoDTO(
    TRequestRef Req) {
    using namespace ConNclivrosDiarioDAODetail;
    TKvDadosCompetencia dados = ContextOf(Req);
    // The operation type picks the one column that receives the amount, and the others get 0.
    // Yield is debit minus credit, so debit 10 and credit 3 give 7, and it can be negative.
    const std::string columns =
        "SUBSTRING(C.ECTCE_CODIGO FROM 1 FOR 9) AS CONTACONTABIL,"
        " C.CDTCE_CONTACORRENTE AS CONTACORRENTECONTABIL,"
        " CASE WHEN C.INVAR_TIPOOPERACAO = 2 THEN COALESCE(C.CREDITO, 0) + COALESCE(C.DEBITO, 0)"
        " ELSE 0 END AS VALOR_APLICADO,"
        " CASE WHEN C.INVAR_TIPOOPERACAO = 3 THEN COALESCE(C.CREDITO, 0) + COALESCE(C.DEBITO, 0)"
        " ELSE 0 END AS VALOR_RESGATE,"
        " CASE WHEN C.INVAR_TIPOOPERACAO IN (4, 5) THEN COALESCE(C.DEBITO, 0) -"
        " COALESCE(C.CREDITO, 0) ELSE 0 END AS VALOR_RENDIMENTO";
    // The condition 1=2 stands before the grouping, so no group forms and no row comes out, while
    // the dataset still has its five columns. The three markers remain in the inner text and must
    // still be bound.
    std::string sql =
        "SELECT CONTACONTABIL, CONTACORRENTECONTABIL, SUM(VALOR_APLICADO) VALOR_APLICADO,"
        " SUM(VALOR_RESGATE) VALOR_RESGATE, SUM(VALOR_RENDIMENTO) VALOR_RENDIMENTO FROM (" +
        MonthLines("CON_NCLIVROS_DIARIO_CTAS_SALDOP", columns) +
        " AND C.ID_TABELA = 39 AND SUBSTRING(C.ECTCE_CODIGO FROM 1 FOR 5) IN"
        " ('11111', '11441', '11444') AND C.TIPO_CALCULO_FINANC = 'F') T WHERE 1=2"
        " GROUP BY CONTACONTABIL, CONTACORRENTECONTABIL"
        " HAVING SUM(VALOR_APLICADO) + SUM(VALOR_RESGATE) + SUM(VALOR_RENDIMENTO) > 0 ";
    std::string named;
    int n = 0;
    for (char c : sql)
        named += c == '?' ? ":P" + std::to_string(++n) : std::string(1, c);
    auto dataSet = Fconnection.GetDataSet(named, false);
    dataSet->addParameter("P1", dados.exercicio)
        .addParameter("P2", dados.entidade)
        .addParameter("P3", dados.competencia)
        .open();
    return dataSet;
}

std::shared_ptr<TConNclivrosDiariosList> TConNclivrosDiarioDAO::getConNclivrosDiario(
    TRequestRef Req) {
    TKvDadosCompetencia dados = ContextOf(Req);
    // Entity and exercise are the request's parsed integers.
    const std::string inner =
        " SELECT C.ID_NCLIVRO, C.ENT_CODIGO, C.EXE_ANO, C.MES, C.DATA, C.HISTORICO, C.VALOR,"
        " C.CDEVENTO, C.TABELA, C.CONTA_GERADA, C.DATAMOD, C.USUARIO, C.ID_TABELA, C.ID_LIVROSEQ,"
        " C.ENT_CODIGO2, C.NCLVR_LCTO2, C.PROTOCOLO, C.LIVRO_PROTOCOLO, C.LVR_LANC_RAZAO,"
        " C.TMC_CODIGO_ENC FROM CON_NCLIVROS_DIARIO C WHERE C.ENT_CODIGO = " +
        std::to_string(dados.entidade) + " and C.EXE_ANO = " + std::to_string(dados.exercicio) +
        " order by ID_NCLIVRO ";
    // A request without a view has no query values to read, so a null query is passed on.
    const TQueryDict* query = Req.View() != nullptr ? &Req.View()->QueryValues() : nullptr;
    return TLibFunctionsDatabase::OpenModelList<TConNclivrosDiario>(
        Req, Fconnection, inner, kConNclivrosDiariosMember, query);
}
