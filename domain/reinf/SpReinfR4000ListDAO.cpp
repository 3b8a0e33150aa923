/*
 * Lists the creditors that SP_REINF_R4000_LIST finds for a month and, for those left selected,
 * writes their R-4010 or R-4020 events. The listing groups the procedure's rows by creditor and
 * marks each one as selected or not; the generation takes such a list back and obeys its marks. It
 * works downwards inside one transaction: header, one income per nature, the payments of that
 * income, and an extra row for a payment to a resident abroad. The id returned at each level is
 * the parent key of the next, so the order cannot change. Both events go through the same methods,
 * which take table and column names from a TReinfAssessedEvent and the month's shared values from
 * a TReinfAssessmentRun.
 */
#include "domain/reinf/SpReinfR4000ListDAO.hpp"

#include <stdexcept>
#include <string>

#include "domain/accounting/AccountingValidation.hpp"
#include "domain/entities/ConEntidadeDAO.hpp"
#include "domain/reinf/ReinfBoundValues.hpp"
#include "framework/Ascii.hpp"
#include "framework/DateTime.hpp"
#include "framework/Filters.hpp"
#include "framework/LibRtti.hpp"
#include "framework/StrictNumber.hpp"
#include "framework/TextHelpers.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RequestContent.hpp"

namespace SpReinfR4000ListDAODetail {

// The procedure's columns the listing reads, in its order.
constexpr const char* kColumns =
    "ENT_CODIGO, ENT_NOME, ENT_CNPJ, CRE_CODIGO, CRE_NOME, CRE_PESSOA, CPF_CNPJ, NATUREZA,"
    " DESCRICAO, PAISRESIDEXT, EMP_ANO, EMP_N_EMPENHO, LIQ_NUMERO, PAG_NUMERO, ID_OP, OP_NUMERO,"
    " OP_TIPO, JUDICIAL, PAG_DATA, EMP_VALOR, VALOR_BRUTO, VALOR_BASE_RET, VALOR_IR, OBSERVACAO,"
    " EMP_HISTORICO, EVT_ID, EVE_INDRETIF, WS_RECIBO, STATUS, RESIDENTE_EXTERIOR, INDNIF,"
    " NUMERO_NIF, ID_REND_EXT, RELFONTPG, ID_TRIB_EXT, FRMTRIBUT, ID_PAIS, DSCLOGRAD, NRLOGRAD,"
    " COMPLEM_EXT, BAIRRO_EXT, CIDADE_EXT, ESTADO_EXT, CEP_EXT, TELEFONE_EXT";

// One row per creditor; the query's filter applies to these rows.
std::string Grouped() {
    // The group key is the first five output columns. EVENTO depends on CRE_PESSOA alone, so it
    // never splits a creditor further; a person type other than 'F', null included, falls to
    // R-4020. The remaining columns vary between a creditor's payments and are reduced with MAX,
    // so EVT_ID and STATUS may come from different procedure rows.
    return std::string("SELECT TMP.CRE_CODIGO, TMP.CRE_NOME, TMP.CRE_PESSOA, TMP.CPF_CNPJ,"
                       " IIF(TMP.CRE_PESSOA = 'F', 'R-4010', 'R-4020') EVENTO,"
                       " MAX(TMP.STATUS) STATUS, MAX(TMP.EVT_ID) EVT_ID,"
                       " MAX(TMP.EVE_INDRETIF) EVE_INDRETIF, MAX(TMP.WS_RECIBO) WS_RECIBO"
                       " FROM (SELECT ") +
           kColumns +
           " FROM SP_REINF_R4000_LIST(:REINF_EXERCICIO, :REINF_INICIO, :REINF_FIM, 0,"
           " :REINF_ENTIDADES)) TMP GROUP BY 1, 2, 3, 4, 5";
}

}  // namespace SpReinfR4000ListDAODetail

// Throws std::invalid_argument when entidades or mes is missing or unusable, and returns null, not
// an empty list, when no creditor is found. The same query dictionary gives the procedure's
// arguments and the filter on the grouped rows.
std::shared_ptr<TReinfR4000ArrayList> TSpReinfR4000ListDAO::getCredorReinfR4000Apuracao(
    TRequestRef Req) {
    using namespace SpReinfR4000ListDAODetail;
    TKvDadosCompetencia dados = ContextOf(Req);
    // A named object, because the reference below must outlive its own statement. A request
    // without a view is read as an empty query and stops at the entidades check.
    const TQueryDict none;
    const TQueryDict& query = Req.View() != nullptr ? Req.View()->QueryValues() : none;
    const auto entidades = query.find("entidades");
    if (entidades == query.end())
        throw std::invalid_argument("O query params entidades é obrigatório");
    const auto mes = query.find("mes");
    if (mes == query.end())
        throw std::invalid_argument("O query params mes é obrigatório");
    const std::string entities = TAscii::Trim(entidades->second);
    if (entities.empty())
        throw std::invalid_argument("O query params entidades é obrigatório.");
    // When the conversion yields no number, 0 takes its place, so such text is refused by the same
    // range test as 0 or 13.
    const int month = TStrictNumber::ToInt64(TAscii::Trim(mes->second)).value_or(0);
    if (month <= 0 || month > 12)
        throw std::invalid_argument("O query params mes é obrigatório.");

    // These names must equal the markers in Grouped(), since binding goes by name.
    TLibFunctionsDatabase::TBoundValues values;
    values.Set("REINF_EXERCICIO", dados.exercicio);
    values.Set("REINF_INICIO", TDateTime::Encode(dados.exercicio, month, 1));
    // The day count depends on the year too: exercise 2024 and month 2 give 01/02/2024 to
    // 29/02/2024.
    values.Set("REINF_FIM", TDateTime::Encode(dados.exercicio, month,
                                              DaysInMonth(dados.exercicio, month)));
    values.Set("REINF_ENTIDADES", entities);
    TLibFunctionsDatabase::RequireNumberValues(TReinfR4000::ModelTable(), &query);
    // The filter receives the same set of values as the procedure's arguments, so the single
    // BindTo below serves the whole statement.
    const std::string condition =
        TLibFunctionsDatabase::getFilter(TReinfR4000::ModelTable(), &query, false, values);
    // The grouped query is wrapped as G so that the condition can name its results, such as EVENTO
    // or the MAX of STATUS, which a WHERE inside the grouping could not do.
    std::string sql = "SELECT G.* FROM (" + Grouped() + ") G";
    if (!condition.empty())
        sql += " WHERE " + condition;
    auto dataSet = FConnection.GetDataSet(sql, false);
    values.BindTo(*dataSet);
    dataSet->open();
    TClientDataSet& rows = dataSet->DataSet();
    rows.First();
    // Callers have to test for null before they touch the list.
    if (rows.IsEmpty())
        return nullptr;
    auto list = std::make_shared<TReinfR4000ArrayList>(kReinfR4000ArrayMember);
    FillRecordArray(rows, list->Items);
    // This is only the initial mark. doSaveEvtR4000 reads the flag of the list it is given and
    // does not evaluate the status again.
    for (auto& row : list->Items)
        row->Fcgf_selecionar = !TLibValidaChecks::ReinfFiltroByStatus(row->Fstatus, false);
    return list;
}

// ---- The assessment's generation ----

// How a procedure value is written into a payment or abroad column.
enum class TReinfSource {
    Value,         // as the procedure gives it (null stays null)
    Text,          // trimmed; empty is null
    Date,          // the date alone
    IntegerOrNull, // null when not above 0
    IntegerOrZero, // 0 when not above 0
    Parent,        // the id of the row above
    Exercise       // the run's exercise
};

// Both names are bare pointers kept inside static events, so they must point to text that lives as
// long as the program, as string literals do.
struct TReinfSourcedColumn {
    const char* Column;
    const char* Source;  // the procedure's column; empty for Parent and Exercise
    TReinfSource Kind;
};

// What differs between the two events the assessment writes: tables, key columns and the
// payment and abroad columns. Columns the assessment leaves null are not written: the income
// rows are written anew on every run, so their payments are always new rows.
struct TReinfAssessedEvent {
    const char* Header;
    // Header column for the creditor's document, digits only; it is also part of the key by which
    // an existing header is found.
    const char* Beneficiary;
    bool WritesRectification;  // EVE_INDRETIF and EVE_NRRECIBO from the row
    const char* Income;
    // Income column that holds the header's id. It selects the rows to delete and is part of the
    // income's matching key.
    const char* IncomeParent;
    const char* Payment;
    // The first entry must be the Parent column: doSavePgto takes its name for the MATCHING
    // clause.
    std::vector<TReinfSourcedColumn> PaymentColumns;
    const char* Abroad;
    // Here too the Parent column comes first, and it is the whole matching key, so a payment has
    // one abroad row at most per run.
    std::vector<TReinfSourcedColumn> AbroadColumns;
};

// The values every row of one run shares.
struct TReinfAssessmentRun {
    int Exercise = 0;
    int User = 0;
    int Entity = 0;
    std::string DeclarantCnpj;  // digits only
    std::string Entities;       // ",1,2,"
    // Both days are included in the period. They are also what doSaveEvt writes as CAD_DATA and
    // MOD_DATA, so those columns hold the month's limits and not the time of the run.
    TDateTime FirstDay;
    TDateTime LastDay;
    std::string Period;  // "YYYY-MM"
};

namespace SpReinfR4000ListDAODetail {

using S = TReinfSource;

// The payment columns both events share after their own first ones.
std::vector<TReinfSourcedColumn> PaymentColumns(const char* AParent,
                                                std::vector<TReinfSourcedColumn> AOwn) {
    // The parent goes in front because its position carries meaning; the order of the others does
    // not matter, as values are bound by column name.
    std::vector<TReinfSourcedColumn> columns{{AParent, "", S::Parent},
                                             {"DTFG", "PAG_DATA", S::Date}};
    columns.insert(columns.end(), AOwn.begin(), AOwn.end());
    // Apart from ID_OP, each of these columns is named in doSavePgto's MATCHING list. Firebird
    // accepts there only columns that the statement also writes, so removing one here means
    // removing it there.
    const std::vector<TReinfSourcedColumn> shared{
        {"EMP_N_EMPENHO", "EMP_N_EMPENHO", S::Value}, {"LIQ_NUMERO", "LIQ_NUMERO", S::Value},
        {"PAG_NUMERO", "PAG_NUMERO", S::Value},       {"OP_NUMERO", "OP_NUMERO", S::Value},
        {"ENT_CODIGO", "ENT_CODIGO", S::Value},       {"EXE_ANO", "", S::Exercise},
        {"EMP_ANO", "EMP_ANO", S::IntegerOrNull},     {"OP_TIPO", "OP_TIPO", S::IntegerOrZero},
        {"ID_OP", "ID_OP", S::IntegerOrNull}};
    columns.insert(columns.end(), shared.begin(), shared.end());
    return columns;
}

// ARelFontPg adds the one column that only the R-4020 abroad table receives. The target names
// often differ from the procedure's, as with NIFBENEF, which is read from NUMERO_NIF.
std::vector<TReinfSourcedColumn> AbroadColumns(const char* AParent, bool ARelFontPg) {
    std::vector<TReinfSourcedColumn> columns{{AParent, "", S::Parent},
                                             {"INDNIF", "INDNIF", S::Value},
                                             {"NIFBENEF", "NUMERO_NIF", S::Text}};
    if (ARelFontPg)
        columns.push_back({"RELFONTPG", "RELFONTPG", S::Value});
    const std::vector<TReinfSourcedColumn> address{
        {"FRMTRIBUT", "FRMTRIBUT", S::Text},   {"DSCLOGRAD", "DSCLOGRAD", S::Text},
        {"NRLOGRAD", "NRLOGRAD", S::Text},     {"COMPLEM", "COMPLEM_EXT", S::Text},
        {"BAIRRO", "BAIRRO_EXT", S::Text},     {"CIDADE", "CIDADE_EXT", S::Text},
        {"ESTADO", "ESTADO_EXT", S::Text},     {"CODPOSTAL", "CEP_EXT", S::Text},
        {"TELEF", "TELEFONE_EXT", S::Text}};
    columns.insert(columns.end(), address.begin(), address.end());
    return columns;
}

// Built on the first call and kept for the whole program, so doSaveEvtR4000 may hold its address.
// The members are filled by position: a member added to TReinfAssessedEvent needs its value at the
// same place here and in R4020(), and two swapped names would still compile.
const TReinfAssessedEvent& R4010() {
    static const TReinfAssessedEvent event{
        "REINF_R4010",
        "BEN_CPFBENEF",
        true,
        "REINF_R4010_REND",
        "ID_R4010",
        "REINF_R4010_REND_PGTO",
        PaymentColumns("ID_R4010_REND", {{"VLRRENDBRUTO", "VALOR_BRUTO", S::Value},
                                         {"VLRRENDTRIB", "VALOR_BASE_RET", S::Value},
                                         {"VLRIR", "VALOR_IR", S::Value},
                                         {"INDJUD", "JUDICIAL", S::Text},
                                         {"PAISRESIDEXT", "PAISRESIDEXT", S::Text},
                                         {"OBSERV", "EMP_HISTORICO", S::Text}}),
        "REINF_R4010_REND_PGTO_EXT",
        AbroadColumns("ID_R4010_REND_PGTO", false)};
    return event;
}

// Differs from R4010() in more than the tables: the same procedure columns go to other names,
// VALOR_BRUTO to VLRBRUTO instead of VLRRENDBRUTO, for example. With false, the rectification
// columns stay out of the header statement, so an update leaves their stored values alone.
const TReinfAssessedEvent& R4020() {
    static const TReinfAssessedEvent event{
        "REINF_R4020",
        "BEN_CNPJBENEF",
        false,
        "REINF_R4020_RENDIMENTO",
        "REINF_R4020_ID",
        "REINF_R4020_REND_PGTO",
        PaymentColumns("REINF_R4020_ID_REND", {{"VLRBRUTO", "VALOR_BRUTO", S::Value},
                                               {"INDJUD", "JUDICIAL", S::Text},
                                               {"PAISRESIDEXT", "PAISRESIDEXT", S::Text},
                                               {"VLRBASEIR", "VALOR_BASE_RET", S::Value},
                                               {"VLRIR", "VALOR_IR", S::Value},
                                               {"OBSERVE", "EMP_HISTORICO", S::Text}}),
        "REINF_R4020_REND_PGTO_EXT",
        AbroadColumns("REINF_R4020_ID_REND_PGTO", true)};
    return event;
}

// The status of a header whose creditor had no event yet: not sent.
constexpr int kNotSent = 1101;

using TReinfBoundValues::Text;

TFieldValue TextOf(const TFieldValue& AValue) {
    return Text(TReinfBoundValues::TextOf(AValue));
}

TFieldValue Sourced(const TReinfSourcedColumn& AColumn, const TClientDataSet& ARow, int AParent,
                    const TReinfAssessmentRun& ARun) {
    // Parent and Exercise are settled first because their Source is empty: the procedure's row has
    // no column to read for them.
    switch (AColumn.Kind) {
        case S::Parent:
            return TFieldValue(AParent);
        case S::Exercise:
            return TFieldValue(ARun.Exercise);
        default:
            break;
    }
    const TFieldValue value = ARow.ValueByName(AColumn.Source);
    switch (AColumn.Kind) {
        case S::Text:
            return TextOf(value);
        case S::Date:
            // DTFG is part of the payment's matching key, so dropping the time makes rows of one
            // day agree on it.
            return value.IsNull() ? TFieldValue() : TFieldValue(value.AsDateTime().DateOnly());
        case S::IntegerOrNull:
            // An EMP_ANO of 0 is written as null, while 2023 stays 2023.
            return value.IsNull() || value.AsInteger() <= 0 ? TFieldValue()
                                                            : TFieldValue(value.AsInteger());
        case S::IntegerOrZero:
            // Unlike the case above, a missing OP_TIPO becomes 0, so null and 0 give the same key
            // value when payments are matched.
            return value.IsNull() || value.AsInteger() <= 0 ? TFieldValue(0)
                                                            : TFieldValue(value.AsInteger());
        default:
            return value;
    }
}

// "UPDATE OR INSERT INTO <table> (<columns>) VALUES (:<columns>) MATCHING (...) RETURNING ID",
// its values bound by column name.
std::shared_ptr<IDataSet> Upsert(IConnection& AConnection, const std::string& ATable,
                                 const std::vector<std::pair<std::string, TFieldValue>>& AValues,
                                 const std::string& AMatching, const std::string& AReturning) {
    // For ENT_CODIGO and STATUS this builds "ENT_CODIGO, STATUS" and ":ENT_CODIGO, :STATUS".
    // Table, column and matching names are joined into the SQL as they are, so they must come from
    // constants in the code; only the values are bound. A column may appear once in AValues.
    std::string columns, markers;
    for (const auto& [column, value] : AValues) {
        columns += (columns.empty() ? "" : ", ") + column;
        markers += (markers.empty() ? ":" : ", :") + column;
    }
    auto dataSet = AConnection.GetDataSet("UPDATE OR INSERT INTO " + ATable + " (" + columns +
                                              ") VALUES (" + markers + ") MATCHING (" +
                                              AMatching + ") RETURNING " + AReturning,
                                          false);
    for (const auto& [column, value] : AValues)
        dataSet->addParameter(column, value);
    // The statement is opened like a query because RETURNING gives back a row. Opening it is what
    // performs the write, even when the caller drops the result.
    dataSet->open();
    dataSet->DataSet().First();
    return dataSet;
}

// Needs a result with an ID column, positioned on its row as Upsert leaves it. Gives 0 when there
// is no row or the id is null, which doSaveEvtR4000 takes as "no header".
int ReturnedId(IDataSet& ADataSet) {
    TClientDataSet& row = ADataSet.DataSet();
    if (row.Eof())
        return 0;
    const TFieldValue id = row.ValueByName("ID");
    return id.IsNull() ? 0 : static_cast<int>(id.AsInteger());
}

// The procedure over the run's month and entities, with the creditor's rows only.
std::shared_ptr<IDataSet> ProcedureRows(IConnection& AConnection, const std::string& AColumns,
                                        const std::string& ATail, int ACreditor,
                                        const TReinfAssessmentRun& ARun,
                                        const std::string* ANature) {
    // The creditor and nature conditions apply to the procedure's output, so each call runs it for
    // the month and all of the run's entities. One creditor costs one call for its natures plus
    // one for each nature's payments.
    auto dataSet = AConnection.GetDataSet(
        "SELECT " + AColumns +
            " FROM SP_REINF_R4000_LIST(:REINF_EXERCICIO, :REINF_INICIO, :REINF_FIM, 0,"
            " :REINF_ENTIDADES) SP WHERE SP.CRE_CODIGO = :REINF_CREDOR" +
            (ANature != nullptr ? " AND SP.NATUREZA = :REINF_NATUREZA" : "") + ATail,
        false);
    dataSet->addParameter("REINF_EXERCICIO", ARun.Exercise)
        .addParameter("REINF_INICIO", ARun.FirstDay)
        .addParameter("REINF_FIM", ARun.LastDay)
        .addParameter("REINF_ENTIDADES", ARun.Entities)
        .addParameter("REINF_CREDOR", ACreditor);
    // This test must mirror the one that adds the marker to the SQL: a null pointer means no
    // condition on the nature and therefore no parameter.
    if (ANature != nullptr)
        dataSet->addParameter("REINF_NATUREZA", *ANature);
    dataSet->open();
    dataSet->DataSet().First();
    return dataSet;
}

}  // namespace SpReinfR4000ListDAODetail

// Either the events of all selected rows are stored or none is: an exception at any level undoes
// the headers already written and reaches the caller.
void TSpReinfR4000ListDAO::doSaveEvtR4000(const TReinfR4000Detalhe& objReinfR4000,
                                          const TRequestContent& Req) {
    using namespace SpReinfR4000ListDAODetail;
    // Stays outside the try, so a transaction that did not start is not rolled back by the
    // handler.
    if (!FConnection.Starttransaction())
        throw std::runtime_error("Falha ao iniciar a gravação.");
    try {
        const TKvDadosCompetencia dados = ContextOf(Req);
        TReinfAssessmentRun run;
        run.Exercise = dados.exercicio;
        run.User = dados.idusuario;
        run.Entity = objReinfR4000.Fent_codigo;
        const int month = objReinfR4000.Fmes;
        if (month < 1 || month > 12)
            throw std::invalid_argument("o Mês da competência não informado.");
        run.FirstDay = TDateTime::Encode(run.Exercise, month, 1);
        run.LastDay = TDateTime::Encode(run.Exercise, month, DaysInMonth(run.Exercise, month));
        // For month 2 of 2024 this is "2024-02". It is written as EVE_PERAPUR and takes part in
        // the header's matching key.
        run.Period = FormatDateTime("yyyy-mm", run.LastDay);

        // The request is const, so a copy carries the change: entcodigo is set to the entity of
        // the submitted assessment, replacing whatever the query string held.
        TRequestContent snapshot = Req;
        snapshot.query["entcodigo"] = std::to_string(run.Entity);
        auto group = TConEntidadeDAO(FConnection).getEntidadesReinf(snapshot);
        TClientDataSet& groupRow = group->DataSet();
        groupRow.First();
        // Without a group row nothing is written, and the empty transaction is still committed.
        if (!groupRow.Eof()) {
            const TFieldValue cnpj = groupRow.ValueByName("ENT_CNPJ");
            run.DeclarantCnpj = TLibFunctions::SomenteNumero(cnpj.IsNull() ? "" : cnpj.AsString());
            run.Entities = groupRow.ValueByName("ENTIDADES").AsString();
            for (const auto& row : objReinfR4000.FReinfR4000Array) {
                if (!row || !row->Fcgf_selecionar)
                    continue;
                // The event comes from the row's own text, not from the person type. Any other
                // text gives null and the row is skipped without an error.
                const TReinfAssessedEvent* event = row->Fevento == "R-4010"   ? &R4010()
                                                   : row->Fevento == "R-4020" ? &R4020()
                                                                              : nullptr;
                if (event == nullptr)
                    continue;
                const int id = doSaveEvt(*event, *row, run);
                // Incomes need a header id to hang on, so a header that returned none gets no
                // income rows.
                if (id > 0)
                    doSaveRend(*event, row->Fcre_codigo, id, run);
            }
        }
        // A failed commit throws inside the try on purpose, so the handler below also covers it.
        if (!FConnection.CommitTransaction())
            throw std::runtime_error("Falha ao confirmar a gravação.");
    } catch (const std::exception& e) {
        // The transaction may already be over when a commit fails, hence the test before the
        // rollback. The bare throw keeps the exception's original type, so an invalid_argument
        // still arrives as one.
        if (FConnection.InTransaction())
            FConnection.RollBackTransaction();
        throw;
    }
}

// Returns the id of the header it inserted or updated, or 0 when the statement gave none back.
int TSpReinfR4000ListDAO::doSaveEvt(const TReinfAssessedEvent& AEvent, const TReinfR4000& ARow,
                                    const TReinfAssessmentRun& ARun) {
    using namespace SpReinfR4000ListDAODetail;
    const TFieldValue nulo;
    // Each listed column is overwritten when a header matches: the nulls clear what was stored,
    // and CAD_USUARIO_ID and CAD_DATA are set again as well. A column that must survive an update
    // has to be left out of the list.
    std::vector<std::pair<std::string, TFieldValue>> values{
        {"ENT_CODIGO", TFieldValue(ARun.Entity)},
        {"STATUS", TFieldValue(ARow.Fstatus == kNullInt ? kNotSent : ARow.Fstatus)},
        {"CAD_USUARIO_ID", TFieldValue(ARun.User)},
        {"CAD_DATA", TFieldValue(ARun.FirstDay)},
        {"MOD_USUARIO_ID", TFieldValue(ARun.User)},
        {"MOD_DATA", TFieldValue(ARun.LastDay)},
        {"EVE_PERAPUR", TFieldValue(ARun.Period)},
        {"EVE_TPAMB", TFieldValue(1)},
        {"EVE_PROCEMI", nulo},
        {"EVE_VERPROC", nulo},
        {"EMP_TPINSC", TFieldValue(1)},
        {"EMP_NRINSC", Text(ARun.DeclarantCnpj)},
        {"EMP_NATJUR", nulo},
        {"EST_TPINSCESTAB", TFieldValue(1)},
        {"EST_NRINSCESTAB", Text(ARun.DeclarantCnpj)},
        {std::string(AEvent.Beneficiary), Text(TLibFunctions::SomenteNumero(ARow.Fcpf_cnpj))},
        {"BEN_NMBENEF", Text(ARow.Fcre_nome)},
        {"BEN_ISENIMUN", nulo},
        {"BEN_IDEEVTADIC", nulo},
        {"CRE_CODIGO", TFieldValue::IntegerOrNull(ARow.Fcre_codigo)}};
    // Left out altogether, rather than written as null, for the event that does not use them.
    if (AEvent.WritesRectification) {
        values.emplace_back("EVE_INDRETIF", TFieldValue::IntegerOrNull(ARow.Feve_indretif));
        values.emplace_back("EVE_NRRECIBO", Text(ARow.Fws_recibo));
    }
    // STATUS is part of the key. A row listed with 1101 updates the header of that declarant,
    // beneficiary and month only if that header still has 1101; if the stored status is different,
    // a new header is inserted beside it.
    auto header =
        Upsert(FConnection, AEvent.Header, values,
               std::string("STATUS, EMP_NRINSC, ") + AEvent.Beneficiary + ", EVE_PERAPUR", "ID");
    return ReturnedId(*header);
}

void TSpReinfR4000ListDAO::doSaveRend(const TReinfAssessedEvent& AEvent, int ACreditor,
                                      int AEventId, const TReinfAssessmentRun& ARun) {
    using namespace SpReinfR4000ListDAODetail;
    // The grouping is by nature and description, though the description is not stored. A nature
    // with two descriptions therefore comes twice; both rows match the same income by header and
    // NATREND, and the later one's OBSERV remains. The alias EMP_HISTORICO holds the first 200
    // characters of OBSERVACAO here, whereas in doSavePgto it is the procedure's own
    // EMP_HISTORICO.
    auto natures = ProcedureRows(FConnection,
                                 "SP.NATUREZA, SP.DESCRICAO,"
                                 " MAX(LEFT(SP.OBSERVACAO, 200)) EMP_HISTORICO",
                                 " GROUP BY 1, 2", ACreditor, ARun, nullptr);
    // The header's income rows go (their payments with them) and are written again.
    FConnection.ExecuteSql(std::string("DELETE FROM ") + AEvent.Income + " WHERE " +
                               AEvent.IncomeParent + " = ?",
                           {TFieldValue(AEventId)});
    for (TClientDataSet& row = natures->DataSet(); !row.Eof(); row.Next()) {
        auto income = Upsert(FConnection, AEvent.Income,
                             {{AEvent.IncomeParent, TFieldValue(AEventId)},
                              {"NATREND", TextOf(row.ValueByName("NATUREZA"))},
                              {"OBSERV", TextOf(row.ValueByName("EMP_HISTORICO"))}},
                             std::string(AEvent.IncomeParent) + ", NATREND", "ID, NATREND");
        TClientDataSet& stored = income->DataSet();
        if (stored.Eof())
            continue;
        // The nature is taken as the table returned it after the write, and that text is what
        // selects the payments in the procedure's rows.
        const TFieldValue nature = stored.ValueByName("NATREND");
        doSavePgto(AEvent, ACreditor, nature.IsNull() ? std::string() : nature.AsString(),
                   ReturnedId(*income), ARun);
    }
}

// Writes the payments of one creditor and nature below the income AIncomeId, which must already be
// stored.
void TSpReinfR4000ListDAO::doSavePgto(const TReinfAssessedEvent& AEvent, int ACreditor,
                                      const std::string& ANature, int AIncomeId,
                                      const TReinfAssessmentRun& ARun) {
    using namespace SpReinfR4000ListDAODetail;
    auto payments = ProcedureRows(
        FConnection,
        "SP.EMP_N_EMPENHO, SP.LIQ_NUMERO, SP.PAG_NUMERO, SP.ENT_CODIGO, SP.EMP_ANO,"
        " SP.NATUREZA, SP.DESCRICAO, SP.ID_OP, SP.OP_NUMERO, SP.OP_TIPO, SP.JUDICIAL,"
        " SP.PAISRESIDEXT, SP.PAG_DATA, SP.EMP_VALOR, SP.VALOR_BRUTO, SP.VALOR_BASE_RET,"
        " SP.VALOR_IR, LEFT(SP.EMP_HISTORICO, 200) EMP_HISTORICO, SP.RESIDENTE_EXTERIOR,"
        " SP.INDNIF, SP.NUMERO_NIF, SP.ID_REND_EXT, SP.RELFONTPG, SP.ID_TRIB_EXT, SP.FRMTRIBUT,"
        " SP.ID_PAIS, SP.DSCLOGRAD, SP.NRLOGRAD, SP.COMPLEM_EXT, SP.BAIRRO_EXT, SP.CIDADE_EXT,"
        " SP.ESTADO_EXT, SP.CEP_EXT, SP.TELEFONE_EXT",
        "", ACreditor, ARun, &ANature);
    const std::string parent = AEvent.PaymentColumns.front().Column;
    // The amounts and ID_OP are outside the key. Rows that agree on all of these columns end in
    // one payment with the last row's values, and a nature visited twice updates its payments
    // instead of doubling them.
    const std::string matching = parent +
                                 ", DTFG, EMP_N_EMPENHO, LIQ_NUMERO, PAG_NUMERO, OP_NUMERO,"
                                 " ENT_CODIGO, EXE_ANO, EMP_ANO, OP_TIPO";
    for (TClientDataSet& row = payments->DataSet(); !row.Eof(); row.Next()) {
        std::vector<std::pair<std::string, TFieldValue>> values;
        for (const TReinfSourcedColumn& column : AEvent.PaymentColumns)
            values.emplace_back(column.Column, Sourced(column, row, AIncomeId, ARun));
        auto payment = Upsert(FConnection, AEvent.Payment, values, matching, "ID");
        // Only the value 1 leads to an abroad row; null or any other number ends the work for this
        // payment.
        const TFieldValue abroad = row.ValueByName("RESIDENTE_EXTERIOR");
        if (abroad.IsNull() || abroad.AsInteger() != 1)
            continue;
        const int paymentId = ReturnedId(*payment);
        // The vector is reused, so without this the payment's columns would also enter the abroad
        // statement.
        values.clear();
        for (const TReinfSourcedColumn& column : AEvent.AbroadColumns)
            values.emplace_back(column.Column, Sourced(column, row, paymentId, ARun));
        Upsert(FConnection, AEvent.Abroad, values, AEvent.AbroadColumns.front().Column, "ID");
    }
}
