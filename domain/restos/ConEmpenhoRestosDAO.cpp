/*
 * Reads and writes the rows of CON_EMPENHO_RESTOS by building SQL text and handing it, with bound
 * values, to shared helpers that run it on the caller's connection. The list query, the delete
 * checks and the lookup by number sit in the detail namespace, so the methods below stay thin. A
 * save prepares the columns, adds the id on an update, runs the statement and copies the returned
 * keys back into the model. The delete does not call the check that looks for dependants, so a
 * caller has to run VerificaExclusaoEmpenho first and act on its result.
 */
#include "domain/restos/ConEmpenhoRestosDAO.hpp"

#include <stdexcept>
#include <string>

#include "domain/accounting/LibValida.hpp"
#include "domain/commitments/NoteHeaders.hpp"
#include "domain/document_flow/ChildRows.hpp"
#include "domain/document_flow/Reads.hpp"
#include "domain/document_flow/Rules.hpp"
#include "domain/liquidation/LiquidationDates.hpp"
#include "framework/Ascii.hpp"
#include "framework/FirebirdLiterals.hpp"
#include "reports/engine/filterReportClass.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/ReportParams.hpp"

namespace ConEmpenhoRestosDAODetail {

constexpr const char* kTable = "CON_EMPENHO_RESTOS";
// AppendEditRecord reads both columns back by name after the write, so neither can be dropped here
// alone.
constexpr const char* kReturning = "ID, EMP_N_EMPENHO";

using TDocumentFlow::FirstRow;
using TDocumentFlow::RowInt;

// The columns of the list: every column of the write, then the ones the books, the audit court
// and the database fill.
std::string StoredColumns() {
    // Each writable column gets the alias of the main table, so columns "a" and "b" give "L.A,
    // L.B". ReadOnly ones are left out because a joined name does not exist under L; those that
    // the table does hold are spelled out in the return below.
    std::string columns;
    for (const TEmpColumn& column : TConEmpenhoRestos::Columns())
        if (column.Rule != TEmpWrite::ReadOnly)
            columns += (columns.empty() ? "L." : ", L.") + TAscii::Upper(column.Line.Column);
    // This text starts with a comma, so it relies on the loop having added at least one column.
    return columns +
           ", L.LVR_RAZAO_ORC, L.LVR_RAZAO_FINANCEIRO, L.CDEVENTOCONTABIL, L.CDEVENTOCONTABILP,"
           " L.NCLVR_LCTOP, L.PROTOCOLO, L.PROTOCOLOP, L.EMP_DISP_LIQUIDADO, L.EMP_DATA_INSCR,"
           " L.ID, L.ID_REMESSA";
}

// The commitments of :PF_ENT and :PF_EXE, one row per funding source, paged unless on the
// detail. A commitment whose appropriation or creditor is not found is still listed.
const TChildRows::TTable& List() {
    // The join on the sources repeats a commitment: three sources give three rows that differ in
    // DESTREC_CODIGO. In DOTACAO the COALESCE calls matter, since one null part would make the
    // whole concatenation null; with DES_C5 and DES_C6 null, element 339030 comes out as
    // "339030..". The size code is 0 for a creditor of type F, 8 for type P, and otherwise the
    // stored one, or -1 when there is none. The CAST(NULL ...) columns keep their names in the
    // result but carry no value.
    static const std::string query =
        "SELECT " + StoredColumns() +
        ", C.CRE_NOME, C.CRE_PESSOA, D.DES_CARACTERIZACAO, EF.DESTREC_CODIGO,"
        " (SELECT FIRST 1 N.ID_NCLIVRO FROM CON_NCLIVROS_DIARIO N"
        " WHERE N.ENT_CODIGO = L.ENT_CODIGO AND N.EXE_ANO = L.EXE_ANO"
        " AND N.HISTORICO STARTING WITH 'EMPENHO RESTO N.' || L.EMP_N_EMPENHO || '/' || L.EMP_ANO"
        " ORDER BY N.ID_NCLIVRO) AS NCLVR_LCTO,"
        " IIF(C.CRE_PESSOA = 'F', C.CRE_CPF, C.CRE_CNPJ) AS CPF_CNPJ,"
        " CAST(CASE WHEN C.CRE_PESSOA = 'F' THEN 0 WHEN C.CRE_PESSOA = 'P' THEN 8"
        " ELSE COALESCE(C.CRE_PORTECREDOR, -1) END AS VARCHAR(10)) AS CRE_PORTECREDOR,"
        " L.DES_ORGAO || '.' || L.DES_UNIDADE AS ORGAO_UNIDADE,"
        " L.DES_DOTACAO_ELEMENTO || '.' || COALESCE(L.DES_C5, '') || '.'"
        " || COALESCE(L.DES_C6, '') AS DOTACAO,"
        " CAST(NULL AS VARCHAR(10)) AS EMP_FONTE, CAST(NULL AS VARCHAR(100)) AS LICITACAO,"
        " CAST(NULL AS VARCHAR(100)) AS CONTRATO, CAST(NULL AS VARCHAR(250)) AS TDES_DESCRICAO,"
        " CAST(NULL AS VARCHAR(250)) AS SUB_DESCRICAO"
        " FROM CON_EMPENHO_RESTOS L"
        " LEFT JOIN CON_EMPENHO_RESTOS_FONTE EF ON (EF.ID_EMPENHO = L.ID)"
        " LEFT JOIN TBO_DESPESA D ON (L.ID_DESPESA = D.ID)"
        " LEFT JOIN CON_CREDOR C ON (L.CRE_CODIGO = C.CRE_CODIGO)"
        " WHERE L.ENT_CODIGO = :PF_ENT AND L.EXE_ANO = :PF_EXE";
    // The table keeps only the pointer from query.c_str(), so the string has to be static as well
    // and must be declared before it.
    static const TChildRows::TTable list{.Name = kTable,
                                         .Member = kConEmpenhoRestossMember,
                                         .List = query.c_str(),
                                         .Entity = "PF_ENT",
                                         .Exercise = "PF_EXE",
                                         .Order = " ORDER BY EMP_N_EMPENHO, EMP_ANO, ID",
                                         .Paging = TChildRows::TPaging::NotOnDetail};
    return list;
}

// The documents that keep a commitment from being deleted while one of them names it, with the
// refusal of each, in the order they are checked.
struct TLink {
    // Must take the single parameter :ID and return its count under the name TOTAL, which is what
    // the delete check reads.
    const char* Sql;
    const char* Message;
};
// Another dependent table needs only another entry here; the loop in VerificaExclusaoEmpenho picks
// it up.
const TLink kLinks[] = {
    {"SELECT COUNT(*) TOTAL FROM CON_LIQUIDACAO_RESTOS WHERE ID_EMPENHO = :ID",
     "Este Empenho não pode ser excluído, pois existe liquidação vinculada a esse empenho."},
    {"SELECT COUNT(*) TOTAL FROM CON_PAGAMENTO_RESTOS WHERE ID_EMPENHO = :ID",
     "Este Empenho não pode ser excluído, pois existe pagamento vinculada a esse empenho."},
    {"SELECT COUNT(*) TOTAL FROM CON_EMPENHO_RESTOS_ANULACAO WHERE ID_EMPENHO = :ID",
     "Este Empenho não pode ser excluído, pois existe anulação vinculada a esse empenho."}};

// AColumn of the commitment of the request's entity with that number and year carried into
// the exercise AExeano; nullptr when there is none. AColumn is one of this file's.
std::shared_ptr<IDataSet> ByNumero(IConnection& AConnection, const char* AColumn, int AEmpenho,
                                   int AAno, int AExeano, TRequestRef Req) {
    // A column name cannot be bound, so AColumn goes into the SQL text and has to stay a constant
    // of the code; the four values are bound. A value bound as null matches no row, because "=" is
    // never true for null.
    return FirstRow(AConnection,
                    std::string("SELECT ") + AColumn +
                        " FROM CON_EMPENHO_RESTOS WHERE EMP_N_EMPENHO = :EMP"
                        " AND EMP_ANO = :ANO AND ENT_CODIGO = :ENT AND EXE_ANO = :EXE",
                    {{"EMP", TFieldValue::IntegerOrNull(AEmpenho)},
                     {"ANO", TFieldValue::IntegerOrNull(AAno)},
                     {"ENT", ContextOf(Req).entidade},
                     {"EXE", TFieldValue::IntegerOrNull(AExeano)}});
}

}  // namespace ConEmpenhoRestosDAODetail

std::shared_ptr<TConEmpenhoRestossList> TConEmpenhoRestosDAO::getConEmpenhoRestos(
    TRequestRef Req) {
    return TChildRows::TDAO<TConEmpenhoRestos>(FConnection, ConEmpenhoRestosDAODetail::List())
        .List(Req);
}

// Shares List() with the overload above, so a change to the query reaches both.
std::shared_ptr<TConEmpenhoRestossList> TConEmpenhoRestosDAO::getConEmpenhoRestos(
    TRequestRef Req, const TQueryDict& AFilter) {
    return TChildRows::TDAO<TConEmpenhoRestos>(FConnection, ConEmpenhoRestosDAODetail::List())
        .List(Req, AFilter);
}

TConEmpenhoRestos& TConEmpenhoRestosDAO::AppendEditRecord(TConEmpenhoRestos& AConEmpenhoRestos,
                                                          TTipoAcaoGravar ATipoAcaoGravar,
                                                          TRequestRef Req) {
    using namespace ConEmpenhoRestosDAODetail;
    // A reference to the caller's object, so the id and number set at the end are seen by the
    // caller.
    TConEmpenhoRestos& m = AConEmpenhoRestos;
    // Needed before isNew is worked out: anything other than tpPost counts as an update there, so
    // tpNone would otherwise run as one.
    if (ATipoAcaoGravar == TTipoAcaoGravar::tpNone)
        throw std::invalid_argument("Informe se o empenho de restos é incluído ou alterado.");
    const TKvDadosCompetencia dados = ContextOf(Req);
    const bool isNew = ATipoAcaoGravar == TTipoAcaoGravar::tpPost;
    TEmpRecords::TWrite write =
        TEmpRecords::Prepare(m, TConEmpenhoRestos::Columns(), isNew, dados.idusuario);
    // Stays empty on an insert, which leaves the statement no column to match an existing row by.
    std::string matching;
    if (!isNew) {
        // The row of its id, whatever number the body now gives it.
        write.Names.push_back("ID");
        // Name, mark and value belong together. Leaving one out would put the column list, the
        // placeholders and the parameters out of step.
        write.Marks.push_back(":ID");
        write.Set("ID", TFieldValue(m.Fid));
        matching = "ID";
    }
    const auto stored = TEmpRecords::Run(FConnection, kTable, write, matching, kReturning);
    // The keys come from the returned row, so the caller can file the sources and the forecast
    // under the stored id within the same transaction.
    m.Fid = TChildRows::Returned(stored, "ID", m.Fid);
    m.Femp_n_empenho = TChildRows::Returned(stored, "EMP_N_EMPENHO", m.Femp_n_empenho);
    return m;
}

// Matches on the id alone and looks at no dependants; the sources have their own delete by master
// in TConEmpenhoRestosFonteDAO.
bool TConEmpenhoRestosDAO::DeleteRecordById(int Aid) {
    return TEmpRecords::DeleteWhere(FConnection, "CON_EMPENHO_RESTOS", "ID", Aid);
}

TReturnError TConEmpenhoRestosDAO::VerificaExclusaoEmpenho(int Aid) {
    using namespace ConEmpenhoRestosDAODetail;
    TReturnError result;
    // Refusals add up instead of stopping at the first: a commitment that is already filed and has
    // a payment gets one "protocolo" and one "DELETE" entry.
    TDocumentFlow::CheckRules(result, "undefined", [&](const auto& add) {
        // Entity and exercise come from the stored row, not from the request, so the month tested
        // is that of the commitment itself.
        const auto stored = FirstRow(
            FConnection, "SELECT ENT_CODIGO, EXE_ANO FROM CON_EMPENHO_RESTOS WHERE ID = :ID",
            {{"ID", Aid}});
        // Leaves only the lambda; the method still returns the result, with no refusal added.
        if (!stored)
            return;
        TClientDataSet& row = stored->DataSet();
        const int entidade = RowInt(row, "ENT_CODIGO");
        const int exercicio = RowInt(row, "EXE_ANO");
        // A false answer means the month was already filed. The condition is joined as text, but
        // its variable parts are integers: entity 1 and exercise 2024 give " AND ENT_CODIGO=1 AND
        // mes = 0   AND EXE_ANO = 2024".
        if (!TLibValida::verifica_protocolo("CON_NCGERACAO_LIVROS",
                                            " AND ENT_CODIGO=" + std::to_string(entidade) +
                                                " AND  mes = 0  " + " AND EXE_ANO = " +
                                                std::to_string(exercicio),
                                            "", FConnection))
            add("protocolo",
                "Não é possível realizar esta operação, pois o registro já foi "
                "protocolado no TCE. ");
        // There is no early exit, so a commitment with both a liquidation and a payment gets two
        // "DELETE" entries.
        for (const TLink& link : kLinks)
            if (const auto count = FirstRow(FConnection, link.Sql, {{"ID", Aid}});
                count && count->DataSet().ValueByName("TOTAL").AsInteger() > 0)
                add("DELETE", link.Message);
    });
    return result;
}

int TConEmpenhoRestosDAO::IdByNumero(int AEmpenho, int AAno, TRequestRef Req) {
    using namespace ConEmpenhoRestosDAODetail;
    // The exercise is the request's own; VerificaEmpenho is the variant that takes another one.
    const auto rows = ByNumero(FConnection, "ID", AEmpenho, AAno, ContextOf(Req).exercicio, Req);
    return rows ? RowInt(rows->DataSet(), "ID") : 0;
}

int TConEmpenhoRestosDAO::VerificaEmpenho(int AEmpenho, int AAno, int AExeano, TRequestRef Req) {
    using namespace ConEmpenhoRestosDAODetail;
    // Selects the very number it searches by, so the answer works as yes or no: asking for 150 of
    // 2022 gives 150 when it is carried into AExeano, else 0.
    const auto rows = ByNumero(FConnection, "EMP_N_EMPENHO", AEmpenho, AAno, AExeano, Req);
    return rows ? RowInt(rows->DataSet(), "EMP_N_EMPENHO") : 0;
}

TConEmpenhoRestosDAO::TStored TConEmpenhoRestosDAO::StoredById(int Aid, TRequestRef Req) {
    using namespace ConEmpenhoRestosDAODetail;
    TStored stored;
    const auto rows = TDocumentFlow::OwnRow(
        FConnection,
        "EMP_N_EMPENHO, EMP_ANO, EMP_DATA, COALESCE(EMP_DISPONIVEL, 0) AS EMP_DISPONIVEL", kTable,
        Aid, ContextOf(Req));
    // The defaults go back with Found false and kNullInt as number and year, so callers must test
    // Found before using the rest.
    if (!rows)
        return stored;
    TClientDataSet& row = rows->DataSet();
    stored.Found = true;
    stored.EmpNEmpenho = RowInt(row, "EMP_N_EMPENHO");
    stored.EmpAno = RowInt(row, "EMP_ANO");
    // A null date is skipped so that EmpData stays empty instead of holding a formatted date that
    // was never stored.
    if (const TFieldValue data = row.ValueByName("EMP_DATA"); !data.IsNull())
        stored.EmpData = FormatDateTime("dd/mm/yyyy", data.AsDateTime());
    stored.Disponivel = row.ValueByName("EMP_DISPONIVEL").AsFloat();
    return stored;
}

std::shared_ptr<IDataSet> TConEmpenhoRestosDAO::getNotaEmpenhoRestosReport(
    TReportParams& Aparams) {
    using namespace ConEmpenhoRestosDAODetail;
    const TEmpNote::THeaders headers = TEmpNote::Required(Aparams);
    TFilterReport& f = TEmpNote::Filter(Aparams, headers);
    // The procedure takes its arguments by position, so the marks must keep this order. The WHERE
    // then narrows its rows, counting a null COD_CAT as 0: a range of 0 to 9 keeps such a row, 1
    // to 9 drops it.
    std::string sql =
        "SELECT * FROM CON_NOTA_EMPENHO(:ENTIDADE, :EXERCICIO, :ANO1, :ANO2, :EMP1, :EMP2,"
        " :DATA1, :DATA2, :TEMP, :CONSOLIDADO, :ORGAO1, :ORGAO2, :UNIDADE1, :UNIDADE2,"
        " :NATDESP1, :NATDESP2)"
        " WHERE COALESCE(COD_CAT, 0) BETWEEN :NAT1 AND :NAT2";
    const std::string interval = TAscii::Trim(f.StrIntervaloFiltro);
    if (!interval.empty()) {
        // Made of whole numbers and ranges only.
        const std::string condition =
            TLibFunctions::FormataStringSqlIntervalo("EMP_NUMERO", interval);
        // An empty condition must not be added, since a trailing " AND " would make the statement
        // invalid.
        if (!condition.empty())
            sql += " AND " + condition;
    }
    const auto date = [](const std::string& AText) {
        return TLiquidationDates::Date(TLiquidationDates::Cleaned(AText));
    };
    // A year that is not given falls back to a wide bound: with only ano1 = 2020 the range is 2020
    // to 2500. The expense range is bound twice, as arguments of the procedure (NATDESP1,
    // NATDESP2) and as the limits of the outer WHERE (NAT1, NAT2).
    return TDocumentFlow::Opened(FConnection, sql,
                                 {{"ENTIDADE", headers.Entidade},
                                  {"EXERCICIO", headers.Exercicio},
                                  {"ANO1", TEmpNote::Year(f.ano1, "ano1").value_or(1900)},
                                  {"ANO2", TEmpNote::Year(f.ano2, "ano2").value_or(2500)},
                                  {"EMP1", f.emp1},
                                  {"EMP2", f.emp2},
                                  {"DATA1", date(f.data_inicial)},
                                  {"DATA2", date(f.data_final)},
                                  {"TEMP", f.t_emp_relatorio},
                                  {"CONSOLIDADO", f.consolidado},
                                  {"ORGAO1", TEmpNote::Code(f.orgao1, "orgao1", 2)},
                                  {"ORGAO2", TEmpNote::Code(f.orgao2, "orgao2", 2)},
                                  {"UNIDADE1", TEmpNote::Code(f.unidade1, "unidade1", 3)},
                                  {"UNIDADE2", TEmpNote::Code(f.unidade2, "unidade2", 3)},
                                  {"NATDESP1", f.natdesp1},
                                  {"NATDESP2", f.natdesp2},
                                  {"NAT1", f.natdesp1},
                                  {"NAT2", f.natdesp2}});
}
