/*
 * Lists and saves the types of extra-budgetary account, answers what blocks their deletion or
 * inactivation, and moves their bookkeeping when their PCASP code changes for an exercise. The
 * column list drives the save, so its text, its marks and its bound values come from one place.
 * The per-exercise adjustment table runs through the rest: it overrides the type's own code in the
 * list, and it tells which balance lines are still posted under the old code. The two methods that
 * requeue and delete book entries share one condition and depend on being called in order.
 */
#include "domain/registers/Con_tipo_conta_extraDAO.hpp"

#include <stdexcept>
#include <vector>

#include "domain/creditors/CreditorValues.hpp"
#include "framework/Ascii.hpp"
#include "framework/FirebirdLiterals.hpp"
#include "framework/Numbering.hpp"
#include "framework/ReferenceCheck.hpp"
#include "server/core/KvDadosCompetencia.hpp"

namespace ConTipoContaExtraDAODetail {

// How a column's value is bound.
enum class TKind { Text, NoneAtZero, Number };

// One column of the save. Kind decides which of the two member pointers is set: Text for
// TKind::Text, Number for the other two kinds, the unused one being null. TextColumn and IntColumn
// keep that pairing, which Value relies on when it dereferences without a test.
struct TColumn {
    const char* Name;
    TKind Kind;
    std::string TConTipoContaExtra::*Text;
    int TConTipoContaExtra::*Number;
};

constexpr TColumn TextColumn(const char* AName, std::string TConTipoContaExtra::*AMember) {
    return {AName, TKind::Text, AMember, nullptr};
}
constexpr TColumn IntColumn(const char* AName, TKind AKind, int TConTipoContaExtra::*AMember) {
    return {AName, AKind, nullptr, AMember};
}

// The columns after the code that are bound from the model, in the order of a save. USUARIO,
// DATAMOD and DATA_INATIVACAO are written apart (see Values).
const std::vector<TColumn>& Columns() {
    using T = TConTipoContaExtra;
    // The kind matters for zero. TCE_CONTA is a Number because 0 is a real value there, shown by
    // the list as 'Retenção'; CRE_CODIGO is NoneAtZero because 0 means no creditor. A column added
    // here enters both the INSERT and the update, but has to be added to kList by hand to be read.
    static const std::vector<TColumn> columns = {
        TextColumn("TCE_DESCRICAO", &T::Ftce_descricao),
        IntColumn("TCE_RETENCAO", TKind::Number, &T::Ftce_retencao),
        IntColumn("TCE_DUODECIMO", TKind::Number, &T::Ftce_duodecimo),
        TextColumn("PLN_COD_TCE_MT", &T::Fpln_cod_tce_mt),
        IntColumn("TCE_OBRIG_PATR", TKind::Number, &T::Ftce_obrig_patr),
        TextColumn("AREA", &T::Farea),
        TextColumn("TCE_TIPOPREVIDENCIA", &T::Ftce_tipoprevidencia),
        IntColumn("EXERCICIO_ATUAL", TKind::NoneAtZero, &T::Fexercicio_atual),
        IntColumn("INTERFINAN", TKind::Number, &T::Finterfinan),
        TextColumn("TCE_LOTE", &T::Ftce_lote),
        IntColumn("TDBG_CODIGO", TKind::NoneAtZero, &T::Ftdbg_codigo),
        IntColumn("TIPO_LANCAMENTO_SICOM", TKind::NoneAtZero, &T::Ftipo_lancamento_sicom),
        IntColumn("TIPO_REPASSE", TKind::Number, &T::Ftipo_repasse),
        IntColumn("TCE_REALIZAVEL", TKind::Number, &T::Ftce_realizavel),
        IntColumn("TIPO_REALIZAVEL", TKind::Number, &T::Ftipo_realizavel),
        IntColumn("CLT_ESTATUTARIO", TKind::Number, &T::Fclt_estatutario),
        TextColumn("PCASP_CODIGO", &T::Fpcasp_codigo),
        IntColumn("TCE_IMOBILIZADO", TKind::Number, &T::Ftce_imobilizado),
        IntColumn("TIPO_IMOBILIZADO", TKind::Number, &T::Ftipo_imobilizado),
        IntColumn("TCE_CONTA", TKind::Number, &T::Ftce_conta),
        IntColumn("TCE_TIPOCONTA", TKind::Number, &T::Ftce_tipoconta),
        IntColumn("CRE_CODIGO", TKind::NoneAtZero, &T::Fcre_codigo)};
    return columns;
}

// Gives the value to bind for one column, read from the model through the member pointer of the
// column's kind.
TFieldValue Value(const TConTipoContaExtra& AModel, const TColumn& AColumn) {
    switch (AColumn.Kind) {
        case TKind::Text: {
            // Stored as typed; only an empty text is null.
            const std::string& text = AModel.*AColumn.Text;
            // The literal in this test is bound as null just like an empty text. The comparison is
            // exact, so a text of blanks only is kept.
            return text.empty() || text == "-987654321" ? TFieldValue() : TFieldValue(text);
        }
        case TKind::NoneAtZero:
            return TCreditorValues::NoneAtZero(AModel.*AColumn.Number);
        case TKind::Number:
            return TCreditorValues::Integer(AModel.*AColumn.Number);
    }
    return {};
}

// The adjustment of the exercise replaces the type's own PCASP code; without one the LEFT JOIN
// leaves it null and COALESCE falls back. TIPO_CONTA_DESCRICAO is null for a TCE_CONTA outside 0
// to 5. INTERFERENCIA needs INTERFINAN = 1 and one of the two flags: 0, 1 and 1 for TCE_DUODECIMO,
// TCE_OBRIG_PATR and INTERFINAN give 'S', while a null INTERFINAN gives 'N'.
const char* const kList =
    " SELECT E.TCE_CODIGO, E.TCE_DESCRICAO, E.TCE_RETENCAO, E.TCE_DUODECIMO, E.PLN_COD_TCE_MT,"
    " E.TCE_OBRIG_PATR, E.AREA, E.TCE_TIPOPREVIDENCIA, E.EXERCICIO_ATUAL, E.INTERFINAN,"
    " E.USUARIO, E.DATAMOD, E.TCE_LOTE, E.TDBG_CODIGO, E.TIPO_LANCAMENTO_SICOM, E.TIPO_REPASSE,"
    " E.TCE_REALIZAVEL, E.TIPO_REALIZAVEL, E.CLT_ESTATUTARIO,"
    " COALESCE(AJ.PCASP_CODIGO, E.PCASP_CODIGO) AS PCASP_CODIGO, E.DATA_INATIVACAO,"
    " E.TCE_IMOBILIZADO, E.TIPO_IMOBILIZADO, E.TCE_CONTA, E.TCE_TIPOCONTA, E.CRE_CODIGO,"
    " CAST(CASE E.TCE_CONTA WHEN 0 THEN 'Retenção' WHEN 1 THEN 'Realizável'"
    " WHEN 2 THEN 'Repasse' WHEN 3 THEN 'Imobilizado/Intangível' WHEN 4 THEN 'Investimentos'"
    " WHEN 5 THEN 'Estoque' END AS VARCHAR(30)) AS TIPO_CONTA_DESCRICAO,"
    " IIF((E.TCE_DUODECIMO = 1 OR E.TCE_OBRIG_PATR = 1) AND E.INTERFINAN = 1, 'S', 'N')"
    " AS INTERFERENCIA"
    " FROM CON_TIPO_CONTA_EXTRA E"
    " LEFT JOIN CON_TIPO_CONTA_EXTRA_AJUSTES AJ ON AJ.TCE_CODIGO = E.TCE_CODIGO"
    " AND AJ.EXE_ANO = :EXE_ANO";

const TLookupSpec kTypes{
    .Member = kConTipoContaExtrasMember,
    .Shape = TLookupShape::Derived,
    .DetailGuard = true,
    .CountKey = "TCE_CODIGO",
    .Build = [](const TLookupContext& C) {
        // kList ends inside the ON condition of its join and has no WHERE, which is why one can be
        // appended directly. Adding a WHERE to kList would break the path below.
        std::string source = kList;
        // The public works name only fixed assets of immovable or common-use goods.
        if (C.PathHas("obra"))
            source +=
                " WHERE (E.AREA = 'Bens Imóveis' OR E.AREA = 'Bens de uso comum do povo')"
                " AND COALESCE(E.TCE_IMOBILIZADO, 0) = 1";
        // EXE_ANO is bound in both cases, since the marker sits in kList itself and the added
        // condition has no parameters.
        return TLookupSql{.Source = source, .Values = {{"EXE_ANO", C.Dados.exercicio}}};
    }};

// The type named by the query's "tceCodigo": blank or absent is 0.
int QueryType(const TLookupContext& C) {
    const std::string text = TAscii::Trim(C.QueryValue("tceCodigo"));
    if (text.empty())
        return 0;
    size_t used = 0;
    int value = 0;
    // std::stoi stops at the first character that is no digit and throws for text without a number
    // or out of range. Setting used to 0 sends those failures to the same message as a partial
    // read: "12" is read whole and gives 12, while "12a" stops at 2 of 3 characters and is
    // refused.
    try {
        value = std::stoi(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != text.size())
        throw std::runtime_error("'" + text + "' não é um valor inteiro válido.");
    return value;
}

// The per-class balance lines of the books an account of ACode posts to: classes 5 and 6 in
// "O", 7 and 8 in "C", the others in "P".
std::string BalanceTable(const std::string& ACode) {
    const std::string code = TAscii::Trim(ACode);
    // The first character picks the table, so a code that does not start with a digit is refused
    // before any SQL is built.
    if (code.empty() || code[0] < '0' || code[0] > '9')
        throw std::runtime_error("Código PCASP inválido: '" + code + "'");
    // A code starting with 5 gives the table ending in "O", one with 8 the one ending in "C", and
    // one with 2 the one ending in "P"; 0 and 9 also fall to "P". Only this letter enters the SQL
    // text, never the code itself.
    const char suffix = (code[0] == '5' || code[0] == '6')   ? 'O'
                        : (code[0] == '7' || code[0] == '8') ? 'C'
                                                             : 'P';
    return std::string("CON_NCLIVROS_DIARIO_CTAS_SALDO") + suffix;
}

// The balance lines C of the type in the exercise still posted under its stored adjustment's
// code (other than the new one), in months not sent to the audit court, whose journal entry
// has no protocol. Binds the type, the exercise and the new code, in that order.
const char* const kMovableLines =
    " C.TCE_CODIGO = ? AND C.EXE_ANO = ? AND C.ECTCE_CODIGO <> ?"
    " AND EXISTS (SELECT 1 FROM CON_TIPO_CONTA_EXTRA_AJUSTES AJ WHERE AJ.TCE_CODIGO = C.TCE_CODIGO"
    " AND AJ.EXE_ANO = C.EXE_ANO AND AJ.ENT_CODIGO = C.ENT_CODIGO"
    " AND AJ.PCASP_CODIGO = C.ECTCE_CODIGO)"
    " AND NOT EXISTS (SELECT 1 FROM CON_NCGERACAO_LIVROS L WHERE L.EXE_ANO = C.EXE_ANO"
    " AND L.ENT_CODIGO = C.ENT_CODIGO AND L.MES = C.MES AND COALESCE(L.PROTOCOLO, '') <> '')"
    " AND EXISTS (SELECT 1 FROM CON_NCLIVROS_DIARIO D WHERE D.ID_NCLIVRO = C.ID_NCLIVRO"
    " AND D.EXE_ANO = C.EXE_ANO AND D.ENT_CODIGO = C.ENT_CODIGO"
    " AND COALESCE(D.PROTOCOLO, '') = '')";

// Runs the work and hands back its result; an exception passes through unchanged. The type is
// deduced from the lambda, so all the returns inside one lambda must have the same type.
template <typename TWork>
auto PlainFailure(TWork AWork) {
    return AWork();
}

}  // namespace ConTipoContaExtraDAODetail

TLookupResult<TConTipoContaExtra> TConTipoContaExtraDAO::getConTipoContaExtra(TRequestRef Req) {
    return ReadLookup<TConTipoContaExtra>(ConTipoContaExtraDAODetail::kTypes, Connection(), Req);
}

// Uses the same definition as the other overload, with the conditions taken from AFilter.
TLookupResult<TConTipoContaExtra> TConTipoContaExtraDAO::getConTipoContaExtra(
    TRequestRef Req, const TQueryDict& AFilter) {
    return ReadLookup<TConTipoContaExtra>(ConTipoContaExtraDAODetail::kTypes, Connection(), Req,
                                          AFilter);
}

// Columns, marks and values grow together and must stay in step. The 22 listed columns with the
// code, user, modification date and inactivation date make 26 columns, for 25 marks and
// CURRENT_DATE. An update writes every one of them, so a field the caller left unset replaces what
// was stored; the model has to arrive complete.
TConTipoContaExtra& TConTipoContaExtraDAO::AppendEditRecord(TConTipoContaExtra& AConTipoExtra,
                                                            TTipoAcaoGravar ATipoAcaoGravar,
                                                            TRequestRef Req) {
    using namespace ConTipoContaExtraDAODetail;
    TKvDadosCompetencia dados = ContextOf(Req);
    std::string columns = "TCE_CODIGO";
    std::string marks = "?";
    std::vector<TFieldValue> values;
    for (const TColumn& column : Columns()) {
        columns += std::string(", ") + column.Name;
        marks += ", ?";
        values.push_back(Value(AConTipoExtra, column));
    }
    columns += ", USUARIO, DATAMOD, DATA_INATIVACAO";
    marks += ", ?, CURRENT_DATE, ?";
    values.push_back(TCreditorValues::Integer(dados.idusuario));
    values.push_back(TCreditorValues::Date(TAscii::Trim(AConTipoExtra.Fdata_inativacao)));
    // Puts the code in front, where TCE_CODIGO stands in the column text. The other values are
    // built once and not changed, so the numbering can call this again with another code after a
    // refusal.
    const auto store = [&](const std::string& ASql, int ACode) {
        std::vector<TFieldValue> all = {ACode};
        all.insert(all.end(), values.begin(), values.end());
        Connection().ExecuteSql(ASql, all);
    };
    if (ATipoAcaoGravar == TTipoAcaoGravar::tpPost) {
        // A plain INSERT: the key refuses a code a concurrent insert took meanwhile, and the
        // next one is tried, so a new type never overwrites another.
        AConTipoExtra.Ftce_codigo = TNumbering::InsertWithNextNumber(
            Connection(), "CON_TIPO_CONTA_EXTRA", "TCE_CODIGO", [&](int ACode) {
                store("INSERT INTO CON_TIPO_CONTA_EXTRA (" + columns + ") VALUES (" + marks + ")",
                      ACode);
            });
    } else {
        // Any action other than tpPost comes here. The row of the model's code is updated, or
        // inserted under that code when there is none.
        store("UPDATE OR INSERT INTO CON_TIPO_CONTA_EXTRA (" + columns + ") VALUES (" + marks +
                  ") MATCHING (TCE_CODIGO)",
              AConTipoExtra.Ftce_codigo);
    }
    return AConTipoExtra;
}

// Deletes without asking VerificaExclusao, so a caller that wants its refusals must call it first.
// False means no row had the code.
bool TConTipoContaExtraDAO::DeleteRecordById(int Aid) {
    return ConTipoContaExtraDAODetail::PlainFailure([&] {
        return Connection().ExecuteSql("DELETE FROM CON_TIPO_CONTA_EXTRA WHERE TCE_CODIGO = ?",
                                       {Aid}) > 0;
    });
}

TReturnError TConTipoContaExtraDAO::VerificaExclusao(int Aid) {
    // Each pair is a query and the message for when it finds something. FIRST 1 ends the search at
    // the first row, as one reference is enough to refuse. CON_PLN_CONTAS holds the type's code in
    // PNL_TIPO, unlike the other tables, which name it TCE_CODIGO.
    return TReferenceCheck::Check(
        Connection(),
        {{"SELECT FIRST 1 1 FROM CON_PLN_CONTAS WHERE PNL_TIPO = :ID",
          "Não é possível a exclusão deste registro pois o mesmo está associado com uma ou mais "
          "conta extra."},
         {"SELECT FIRST 1 1 FROM CON_SALDO_INICIAL C WHERE C.TCE_CODIGO = :ID",
          "Não é possível a exclusão deste registro pois o mesmo possuí Saldo Inicial lançado."},
         {"SELECT FIRST 1 1 FROM CON_LANC_MOV_EXTRA_RECEITA C WHERE C.TCE_CODIGO = :ID",
          "Não é possível a exclusão deste registro pois o mesmo está associado com uma ou mais "
          "Receita Extra."},
         {"SELECT FIRST 1 1 FROM CON_LANC_MOVIMENTO_EXTRA C WHERE C.TCE_CODIGO = :ID",
          "Não é possível a exclusão deste registro pois o mesmo está associado com uma ou mais "
          "Pagamento Extra."},
         {"SELECT FIRST 1 1 FROM CON_EMPENHO C WHERE C.TCE_CODIGO = :ID",
          "Não é possível a exclusão deste registro pois o mesmo está associado com uma ou mais "
          "Empenho."}},
        Aid);
}

// True means the type still has a balance at the end of the request's exercise, whether positive
// or negative; false means it is zero.
bool TConTipoContaExtraDAO::VerificaSaldoContaInativar(TRequestRef Req, int Aid) {
    TKvDadosCompetencia dados = ContextOf(Req);
    // Month first, the order in which Firebird reads a date written with slashes: exercise 2025
    // gives "12/31/2025".
    const std::string yearEnd = "12/31/" + std::to_string(dados.exercicio);
    // The movement of the type's accounts on the last day of the exercise, every entity of the
    // database, without splitting funding sources or showing notes.
    auto balance = Connection().GetDataSet(
        "SELECT COALESCE(SUM(SALDO), 0) AS SALDO FROM CON_SEL_MOV_EXTRA(:ENTIDADE, :EXERCICIO,"
        " :CONTA1, :CONTA2, :DATA1, :DATA2, 1, (SELECT RETORNO FROM SP_STRING_ENTIDADES),"
        " 'N', 'N', 'N')",
        false);
    // The same type is both ends of the account range and the same day both ends of the period,
    // which narrows the procedure to one type on one date.
    balance->addParameter("ENTIDADE", dados.entidade)
        .addParameter("EXERCICIO", dados.exercicio)
        .addParameter("CONTA1", Aid)
        .addParameter("CONTA2", Aid)
        .addParameter("DATA1", yearEnd)
        .addParameter("DATA2", yearEnd)
        .open();
    TClientDataSet& row = balance->DataSet();
    if (row.IsEmpty())
        return false;
    row.First();
    return TLibFunctions::TotalSemArredondar(row.ValueByName("SALDO").AsFloat(), 2) != 0;
}

// Queues the entities, tables and dates of the movable lines so their entries can be generated
// again; true when at least one was queued. It must run before removelivroscontabilizacao, because
// the shared condition asks for the journal entry that method deletes. Both must run while the
// adjustment still holds the old code: once it holds the new one, no line can equal it and also
// differ from Apcasp_codigo, and nothing is found.
bool TConTipoContaExtraDAO::insere_Registros_contabilizar_conta(int Atce_codigo, int aExe_ano,
                                                                const std::string& Apcasp_codigo) {
    using namespace ConTipoContaExtraDAODetail;
    return PlainFailure([&] {
        // DISTINCT leaves one request for several lines that share entity, table, date and month,
        // so a day with many entries of one table is queued once.
        return Connection().ExecuteSql(
                   "INSERT INTO CON_NCLISTA_GERACAO (EXE_ANO, ENT_CODIGO, ID_TABELA,"
                   " CHAVE_COLUNA_1, CHAVE_VALOR_1, CHAVE_COLUNA_2, CHAVE_VALOR_2, DATA, MES)"
                   " SELECT DISTINCT C.EXE_ANO, C.ENT_CODIGO, C.ID_TABELA,"
                   " 'ent_codigo', C.ENT_CODIGO, 'exe_ano', C.EXE_ANO, C.MCC_DATA, C.MES FROM " +
                       BalanceTable(Apcasp_codigo) + " C WHERE " + kMovableLines,
                   {Atce_codigo, aExe_ano, Apcasp_codigo}) > 0;
    });
}

// Deletes the journal entries behind the movable lines, leaving those with a protocol and those of
// months already sent. A false result means there was nothing to delete, which is no failure.
bool TConTipoContaExtraDAO::removelivroscontabilizacao(int Atce_codigo, int aExe_ano,
                                                       const std::string& Apcasp_codigo) {
    using namespace ConTipoContaExtraDAODetail;
    return PlainFailure([&] {
        // The markers are positional and the DELETE's own year comes before the three of
        // kMovableLines. For type 12, exercise 2025 and code "218" the values are 2025, 12, 2025,
        // "218"; moving a condition means moving its value too.
        return Connection().ExecuteSql(
                   "DELETE FROM CON_NCLIVROS_DIARIO N WHERE N.EXE_ANO = ?"
                   " AND COALESCE(N.PROTOCOLO, '') = '' AND EXISTS (SELECT 1 FROM " +
                       BalanceTable(Apcasp_codigo) +
                       " C WHERE C.ID_NCLIVRO = N.ID_NCLIVRO AND C.EXE_ANO = N.EXE_ANO"
                       " AND C.ENT_CODIGO = N.ENT_CODIGO AND " +
                       kMovableLines + ")",
                   {aExe_ano, Atce_codigo, aExe_ano, Apcasp_codigo}) > 0;
    });
}

// Rewrites the account code in the details of entry notes that have no protocol. It does not look
// at the adjustment table, so unlike the two methods above it works whether or not the adjustment
// was already changed.
bool TConTipoContaExtraDAO::setNotaLancamento(int Atce_codigo, int aExe_ano,
                                              const std::string& Apcasp_codigo) {
    using namespace ConTipoContaExtraDAODetail;
    return PlainFailure([&] {
        // Rows that already hold the new code are left out, so the result tells whether something
        // changed and a second identical call gives false. A detail whose code is null is left out
        // too, since null <> value is not true in SQL.
        return Connection().ExecuteSql(
                   "UPDATE CON_NOTAS_LANCAMENTOS_PCASP_DET I SET I.ETCE_CODIGO = ?"
                   " WHERE I.TCE_CODIGO = ? AND I.EXE_ANO = ? AND I.ETCE_CODIGO <> ?"
                   " AND EXISTS (SELECT 1 FROM CON_NOTAS_LANCAMENTOS_PCASP C"
                   " WHERE C.CODIGO = I.ID_NOTA AND C.EXE_ANO = I.EXE_ANO"
                   " AND C.ENT_CODIGO = I.ENT_CODIGO AND COALESCE(C.PROTOCOLO, '') = '')",
                   {Apcasp_codigo, Atce_codigo, aExe_ano, Apcasp_codigo}) > 0;
    });
}

int TConTipoContaExtraDAO::getTipoContaCorrente(TRequestRef Req) {
    return getTipoContaCorrente(Req, RequestQuery(Req));
}

// Gives the current-account kind of the PCASP code in force for the type named by "tceCodigo" in
// the exercise. The result is 0 when the type is unknown, when its code is not in that year's
// chart of accounts, or when the chart names no kind, so callers cannot tell these apart.
int TConTipoContaExtraDAO::getTipoContaCorrente(TRequestRef Req, const TQueryDict& AFilter) {
    using namespace ConTipoContaExtraDAODetail;
    return PlainFailure([&] {
        const TLookupContext context = TLookup::MakeContext(Req, AFilter);
        // The inner query settles the code and year, preferring the adjustment and falling back to
        // the type's own code in the request's exercise. The chart row is then matched on both,
        // because the same code can exist in several years. TIPO_COD_CONTACORRENTEMS takes
        // precedence over the general column when it is filled.
        auto kind = Connection().GetDataSet(
            "SELECT COALESCE(P.TIPO_COD_CONTACORRENTEMS, P.TIPO_COD_CONTACORRENTE)"
            " AS TIPO_COD_CONTACORRENTE FROM (SELECT COALESCE(AJ.PCASP_CODIGO, C.PCASP_CODIGO)"
            " AS PCASP_CODIGO, COALESCE(AJ.EXE_ANO, :EXERCICIO) AS EXE_ANO"
            " FROM CON_TIPO_CONTA_EXTRA C LEFT JOIN CON_TIPO_CONTA_EXTRA_AJUSTES AJ"
            " ON AJ.TCE_CODIGO = C.TCE_CODIGO AND AJ.EXE_ANO = :EXERCICIO2"
            " WHERE C.TCE_CODIGO = :CODIGO) A"
            " JOIN PLANO_CONTASPCASP P ON A.PCASP_CODIGO = P.ETCE_CODIGO AND A.EXE_ANO = P.EXE_ANO",
            false);
        // The exercise is needed at two places of the statement and is bound under two names, so
        // both must receive the same value.
        kind->addParameter("EXERCICIO", context.Dados.exercicio)
            .addParameter("EXERCICIO2", context.Dados.exercicio)
            .addParameter("CODIGO", QueryType(context))
            .open();
        TClientDataSet& row = kind->DataSet();
        if (row.IsEmpty())
            return 0;
        row.First();
        const TFieldValue value = row.ValueByName("TIPO_COD_CONTACORRENTE");
        return value.IsNull() ? 0 : static_cast<int>(value.AsInteger());
    });
}

std::string TConTipoContaExtraDAO::getClassificacaoPcasp(TRequestRef Req) {
    return getClassificacaoPcasp(Req, RequestQuery(Req));
}

// Gives the PCASP code adjusted for the type in the exercise, or an empty text. Unlike
// getTipoContaCorrente it has no fallback: a type that has only its own code yields an empty text
// here.
std::string TConTipoContaExtraDAO::getClassificacaoPcasp(TRequestRef Req,
                                                         const TQueryDict& AFilter) {
    using namespace ConTipoContaExtraDAODetail;
    return PlainFailure([&] {
        const TLookupContext context = TLookup::MakeContext(Req, AFilter);
        // Both joins are inner, so a row needs an adjustment for the exercise and that code in the
        // same year's chart of accounts.
        auto code = Connection().GetDataSet(
            "SELECT AJ.PCASP_CODIGO FROM CON_TIPO_CONTA_EXTRA C"
            " JOIN CON_TIPO_CONTA_EXTRA_AJUSTES AJ ON AJ.TCE_CODIGO = C.TCE_CODIGO"
            " AND AJ.EXE_ANO = :EXERCICIO"
            " JOIN PLANO_CONTASPCASP P ON AJ.PCASP_CODIGO = P.ETCE_CODIGO AND AJ.EXE_ANO = "
            "P.EXE_ANO"
            " WHERE C.TCE_CODIGO = :CODIGO",
            false);
        code->addParameter("EXERCICIO", context.Dados.exercicio)
            .addParameter("CODIGO", QueryType(context))
            .open();
        TClientDataSet& row = code->DataSet();
        // An explicit std::string, not "", keeps the lambda's two returns of one type, without
        // which it would not compile.
        if (row.IsEmpty())
            return std::string();
        row.First();
        return row.ValueByName("PCASP_CODIGO").AsString();
    });
}
