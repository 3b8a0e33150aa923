/*
 * Lists, saves, checks and deletes the clause rows of budget laws and answers questions about
 * their balances, decrees and types. Both lists run one select bound to the request's exercise and
 * differ only in the model they fill. A save converts the dates, settles the document sequence,
 * upserts the row and copies the stored keys back into the record. Deletes run no reference check
 * themselves; the two validation methods are separate calls that report what still points to a law
 * or a clause. Everything runs on the one connection given at construction.
 */
#include "domain/budget/ConLeisAutorizativasDAO.hpp"

#include <iomanip>
#include <sstream>
#include <stdexcept>

#include "domain/creditors/CreditorValues.hpp"
#include "domain/creditors/RegisterListRead.hpp"
#include "framework/Ascii.hpp"
#include "framework/Numbering.hpp"
#include "server/core/KvDadosCompetencia.hpp"

namespace ConLeisAutorizativasDAODetail {

using TCreditorValues::Date;
using TCreditorValues::Integer;
using TCreditorValues::NoneAtZero;
using TCreditorValues::Text;
using TCreditorValues::TextOr;

// The clause rows of the exercise :EXE_ANO, with the labels of their decree kind, the mark of
// the year's budget law and the nature's description (a row whose nature is not in
// TI_NATUREZA_LEI is never listed).
const std::string kInnerSelect =
    "SELECT L.LEI_NLEI, L.LEI_ANO, L.LEI_TIPO_DECRETO, L.LEI_DATA, L.LEI_TIPO,"
    " L.LEI_TIPO_CREDITO, L.LEI_DESCRICAO, L.LEI_TIPO_VALOR, L.LEI_VALOR, L.LEI_TOTAL_ORCAMENTO,"
    " L.LEI_TOTAL_LIBERADO, L.LEI_TOTAL_UTILIZADO, L.LEI_PERCARO, L.LEI_MES, L.USUARIO,"
    " L.DATAMOD, L.LEI_ESFERAORIGEM, L.LEI_TIPOAPLIC, L.LEI_NUMEROALTERADA, L.LEI_ANOALTERADA,"
    " L.LEI_DATAAPROVACAO, L.SEQ_ARQUIVO, L.LEI_MODULO, L.LEI_TIPOAPLICACAO, L.LEI_OBSAPLICACAO,"
    " L.LEI_NATUREZA, L.LEI_TEXTO, L.LEI_DATAPUBLICACAO, L.LEI_VEICCOMUNICACAO,"
    " L.LEI_CONDICAO_MANEJ, L.LEI_CODVEICCOMUNICACAO, L.ARQUIVO, L.ARQUIVO_TIPO, L.PERC_PADRAO,"
    " L.COD_TIPO, L.COD_INCISO, L.ARQ_REPOSITORIO, L.LEI_TOTAL_DISPONIVEL, L.CONSOME_MARGEM,"
    " L.ID,"
    " CASE L.COD_TIPO WHEN 0 THEN 'Créditos Suplementares' WHEN 1 THEN 'Créditos Especiais'"
    " WHEN 2 THEN 'Créditos Extraordinários' ELSE NULL END AS TIPO_INCISO,"
    " CASE WHEN L.LEI_TIPO_DECRETO IN (7, 9, 10) THEN 'I - Superávit Financeiro'"
    " WHEN L.LEI_TIPO_DECRETO IN (3, 6, 8) THEN 'II - Excesso de Arrecadação'"
    " WHEN L.LEI_TIPO_DECRETO IN (1, 5, 11) THEN 'III - Anulação parcial ou total'"
    " WHEN L.LEI_TIPO_DECRETO IN (2, 4) THEN 'IV - Operações de Crédito'"
    " ELSE NULL END AS TIPO_DECRETO,"
    " CASE WHEN E.EXE_ORC_NPROJLEI IS NOT NULL AND TRIM(E.EXE_ORC_NPROJLEI) NOT IN ('', '0')"
    " THEN 'Lei do Orçamento' ELSE NULL END AS LEI_ORCAMENTO,"
    " N.DESCRICAO"
    " FROM CON_LEIS_AUTORIZATIVAS L"
    " INNER JOIN TI_NATUREZA_LEI N ON L.LEI_NATUREZA = N.CODIGO"
    " LEFT JOIN CON_EXERCICIO E ON L.LEI_ANO = E.EXE_ANO"
    " AND E.EXE_ORC_NPROJLEI = CAST(L.LEI_NLEI AS VARCHAR(20))"
    " WHERE L.LEI_ANO = :EXE_ANO";

// Gives the lists a stable order by row id, handed to the reader as the default.
const std::string kDefaultOrder = " ORDER BY ID";

// Fills the :EXE_ANO placeholder of kInnerSelect from the request's context, which keeps both
// lists within one year whatever filter is given.
TLibFunctionsDatabase::TBoundValues Exercise(TRequestRef Req) {
    TLibFunctionsDatabase::TBoundValues values;
    values.Set("EXE_ANO", ContextOf(Req).exercicio);
    return values;
}

// The MATCHING columns decide between update and insert, so saving law 120 of a year with decree
// kind 3 twice leaves one row. ID, ARQUIVO, ARQUIVO_TIPO and LEI_TOTAL_DISPONIVEL are not written
// here. Adding a column means changing the column list, the value list and the parameters in
// AppendEditRecordIncisos together.
const char* const kUpsert =
    "UPDATE OR INSERT INTO CON_LEIS_AUTORIZATIVAS (LEI_NLEI, LEI_ANO, LEI_TIPO_DECRETO,"
    " LEI_DATA, LEI_TIPO, LEI_TIPO_CREDITO, LEI_DESCRICAO, LEI_TIPO_VALOR, LEI_VALOR,"
    " LEI_TOTAL_ORCAMENTO, LEI_TOTAL_LIBERADO, LEI_TOTAL_UTILIZADO, LEI_PERCARO, LEI_MES,"
    " USUARIO, DATAMOD, LEI_ESFERAORIGEM, LEI_TIPOAPLIC, LEI_NUMEROALTERADA, LEI_ANOALTERADA,"
    " LEI_DATAAPROVACAO, SEQ_ARQUIVO, LEI_MODULO, LEI_TIPOAPLICACAO, LEI_OBSAPLICACAO,"
    " LEI_NATUREZA, LEI_TEXTO, LEI_DATAPUBLICACAO, LEI_VEICCOMUNICACAO, LEI_CONDICAO_MANEJ,"
    " LEI_CODVEICCOMUNICACAO, CONSOME_MARGEM, PERC_PADRAO, COD_TIPO, COD_INCISO,"
    " ARQ_REPOSITORIO) VALUES (:LEI_NLEI, :LEI_ANO, :LEI_TIPO_DECRETO, :LEI_DATA, :LEI_TIPO,"
    " :LEI_TIPO_CREDITO, :LEI_DESCRICAO, :LEI_TIPO_VALOR, :LEI_VALOR, :LEI_TOTAL_ORCAMENTO,"
    " :LEI_TOTAL_LIBERADO, :LEI_TOTAL_UTILIZADO, :LEI_PERCARO, :LEI_MES, :USUARIO, CURRENT_DATE,"
    " :LEI_ESFERAORIGEM, :LEI_TIPOAPLIC, :LEI_NUMEROALTERADA, :LEI_ANOALTERADA,"
    " :LEI_DATAAPROVACAO, :SEQ_ARQUIVO, :LEI_MODULO, :LEI_TIPOAPLICACAO, :LEI_OBSAPLICACAO,"
    " :LEI_NATUREZA, :LEI_TEXTO, :LEI_DATAPUBLICACAO, :LEI_VEICCOMUNICACAO,"
    " :LEI_CONDICAO_MANEJ, :LEI_CODVEICCOMUNICACAO, :CONSOME_MARGEM, :PERC_PADRAO, :COD_TIPO,"
    " :COD_INCISO, :ARQ_REPOSITORIO)"
    " MATCHING (LEI_NLEI, LEI_ANO, LEI_TIPO_DECRETO) RETURNING ID, SEQ_ARQUIVO";

// The document sequence of the clause: the stored one when the law already has a row of that
// kind, otherwise the year's next over the register of laws and this table, taken while the
// save holds the sequence "LEI_DOCUMENTO".
int DocumentNumber(IConnection& AConnection, const TConLeisAutorizativasIncisos& ALeis) {
    // The lookup uses the same three columns as the upsert's MATCHING clause. They must stay the
    // same, or an updated row could be given a new sequence.
    auto stored = AConnection.GetDataSet(
        "SELECT SEQ_ARQUIVO FROM CON_LEIS_AUTORIZATIVAS WHERE LEI_NLEI = :LEI_NLEI"
        " AND LEI_ANO = :LEI_ANO AND LEI_TIPO_DECRETO = :LEI_TIPO_DECRETO",
        false);
    stored->addParameter("LEI_NLEI", Integer(ALeis.Flei_nlei))
        .addParameter("LEI_ANO", Integer(ALeis.Flei_ano))
        .addParameter("LEI_TIPO_DECRETO", Integer(ALeis.Flei_tipo_decreto))
        .open();
    TClientDataSet& row = stored->DataSet();
    if (!row.IsEmpty()) {
        row.First();
        const TFieldValue sequence = row.ValueByName("SEQ_ARQUIVO");
        // A stored row with a null or zero sequence counts as not numbered yet and goes on to
        // receive one below.
        if (!sequence.IsNull() && sequence.AsInteger() > 0)
            return static_cast<int>(sequence.AsInteger());
    }
    // The sequence is held before the maximum is read, because a number read earlier could be
    // taken by another save in between.
    TNumbering::HoldNumbering(AConnection, "LEI_DOCUMENTO");
    // Takes one more than the highest sequence of the year in either table: 14 in LEI and 17 in
    // CON_LEIS_AUTORIZATIVAS give 18. COALESCE turns a year without rows into 0, so its first
    // document is number 1. The year is bound twice, under a separate name for each half of the
    // union.
    auto next = AConnection.GetDataSet(
        "SELECT COALESCE(MAX(S), 0) + 1 AS N FROM ("
        " SELECT SEQ_ARQUIVO AS S FROM LEI WHERE LEI_ANO = :ANO_LEI"
        " UNION ALL"
        " SELECT SEQ_ARQUIVO AS S FROM CON_LEIS_AUTORIZATIVAS WHERE LEI_ANO = :ANO_AUTORIZATIVA)",
        false);
    next->addParameter("ANO_LEI", Integer(ALeis.Flei_ano))
        .addParameter("ANO_AUTORIZATIVA", Integer(ALeis.Flei_ano))
        .open();
    TClientDataSet& number = next->DataSet();
    number.First();
    return static_cast<int>(number.ValueByName("N").AsInteger());
}

// The first value of ASql's first row as text; empty when no row came back.
std::string FirstText(IConnection& AConnection, const std::string& ASql,
                      const std::vector<std::pair<std::string, TFieldValue>>& AValues) {
    // ASql must name its result column V, since the value is fetched by that name. A null value
    // and a missing row both come back as empty text, so the caller cannot tell them apart.
    auto dataSet = AConnection.GetDataSet(ASql, false);
    for (const auto& [name, value] : AValues) dataSet->addParameter(name, value);
    dataSet->open();
    TClientDataSet& rows = dataSet->DataSet();
    if (rows.IsEmpty())
        return {};
    rows.First();
    const TFieldValue value = rows.ValueByName("V");
    return value.IsNull() ? std::string() : value.AsString();
}

// The checks before a delete: each of the three look-ups that finds a row adds its text
// followed by the value found.
TReturnError CheckReferences(IConnection& AConnection, const std::string (&AConditions)[3],
                             const std::vector<std::pair<std::string, TFieldValue>>& AValues) {
    // The sources, the messages and the caller's conditions are matched by position: agreement,
    // credit opening, decree. Each condition refers to its table as C, and each query returns the
    // value to show as V.
    static const char* const kSources[3] = {
        "SELECT FIRST 1 C.CONV_NUMERO AS V FROM CON_CONVENIO C",
        "SELECT FIRST 1 C.AB_CODIGO AS V FROM CON_ABERTURA_CREDITO C",
        "SELECT FIRST 1 C.DEC_NDECRETO AS V FROM CON_DECRETOS C"};
    static const char* const kMessages[3] = {
        "Esta Lei não pode ser excluída, pois o lançamento possui vinculos com o convênio ",
        "Esta Lei não pode ser excluída, pois o lançamento possui vinculos com a abertura de "
        "créditos ",
        "Esta Lei não pode ser excluída, pois o lançamento possui vinculos com o decreto "};
    TReturnError result = TReturnError::New();
    // A failure in any lookup ends the loop and turns the result negative, so a check that could
    // not be completed never permits the delete. Messages collected before the failure are kept.
    try {
        for (int i = 0; i < 3; ++i) {
            // The condition is joined into the SQL as text, so it must be a fixed string; values
            // travel only as parameters. The same values are bound to all three queries, which is
            // why the conditions share their parameter names.
            auto dataSet = AConnection.GetDataSet(
                std::string(kSources[i]) + " WHERE " + AConditions[i], false);
            for (const auto& [name, value] : AValues) dataSet->addParameter(name, value);
            dataSet->open();
            TClientDataSet& rows = dataSet->DataSet();
            // Finding nothing moves on to the next source, and finding something does not stop the
            // loop, so one result can name an agreement, an opening and a decree together. Only
            // the first match of each source is named: decree 45 ends its message with "decreto
            // 45."
            if (rows.IsEmpty())
                continue;
            rows.First();
            result.add(nullptr, "DELETE", kMessages[i] + rows.ValueByName("V").AsString() + ".");
        }
        // The status is true only when no lookup added a message.
        result.status = result.errorCount() == 0;
    } catch (const std::exception& e) {
        result.status = false;
        result.add(nullptr, "undefined", e.what());
    }
    return result;
}

// The year's budget total in JSON number form ("1000", "1234.5").
std::string NumberText(double AValue) {
    // Fifteen significant digits keep the cents of large totals. With the stream's default of six,
    // 1234567.89 would come out as 1.23457e+06; here it stays 1234567.89. Trailing zeros are not
    // printed, so 1000.00 gives "1000".
    std::ostringstream text;
    text << std::setprecision(15) << AValue;
    return text.str();
}

// One row of the clause type table. CreditKind and SourceGroup are direct indexes into
// kCreditKinds and kSourceGroups, so they must stay within 0 to 2 and 0 to 3.
struct TTipoInciso {
    int Kind;
    const char* Letter;
    int CreditKind;
    int SourceGroup;
};

// Each decree kind with its one-letter code, its credit kind (0 supplementary, 1 special,
// 2 extraordinary) and the source group of its resources (I to IV as 0 to 3).
const TTipoInciso kTiposIncisos[] = {
    {1, "S", 0, 2}, {2, "O", 1, 3},  {3, "X", 2, 1},  {4, "R", 0, 3},
    {5, "A", 1, 2}, {6, "E", 1, 1},  {7, "F", 1, 0},  {8, "C", 0, 1},
    {9, "T", 0, 0}, {10, "L", 2, 0}, {11, "M", 2, 2},
};
// Indexed by credit kind. The wording and order repeat the COD_TIPO case in kInnerSelect, so a
// change to one belongs in the other, or lists and type choices would show different labels.
const char* const kCreditKinds[] = {"Créditos Suplementares", "Créditos Especiais",
                                    "Créditos Extraordinários"};
// Indexed by source group. The grouping of decree kinds is also written out in kInnerSelect: kinds
// 7, 9 and 10 have group 0 in the table and the first label there. Both places must move together.
const char* const kSourceGroups[] = {"I - Superávit Financeiro", "II - Excesso de Arrecadação",
                                     "III - Anulação parcial ou total",
                                     "IV - Operações de Crédito"};

}  // namespace ConLeisAutorizativasDAODetail

std::shared_ptr<TConLeisAutorizativassList> TConLeisAutorizativasDAO::getConLeisAutorizativas(
    TRequestRef Req) {
    // Uses the request's own query as the filter; the overload below lets a caller supply a
    // different one.
    return getConLeisAutorizativas(Req, RequestQuery(Req));
}

std::shared_ptr<TConLeisAutorizativassList> TConLeisAutorizativasDAO::getConLeisAutorizativas(
    TRequestRef Req, const TQueryDict& AFilter) {
    using namespace ConLeisAutorizativasDAODetail;
    return TRegisterListRead::Read<TConLeisAutorizativas>(
        Req, AFilter, FConnection, kInnerSelect, kConLeisAutorizativassMember,
        TRegisterListRead::TListPaging::Paged, Exercise(Req), kDefaultOrder);
}

std::shared_ptr<TConLeisAutorizativasIncisossList>
TConLeisAutorizativasDAO::getConLeisAutorizativasIncisos(TRequestRef Req) {
    return getConLeisAutorizativasIncisos(Req, RequestQuery(Req));
}

std::shared_ptr<TConLeisAutorizativasIncisossList>
TConLeisAutorizativasDAO::getConLeisAutorizativasIncisos(TRequestRef Req,
                                                         const TQueryDict& AFilter) {
    using namespace ConLeisAutorizativasDAODetail;
    // Reads the same rows as the head list, but into the clause model and under its own member
    // name. kInnerSelect has no column for the used percentage or the linked decree, so the select
    // does not supply those two.
    return TRegisterListRead::Read<TConLeisAutorizativasIncisos>(
        Req, AFilter, FConnection, kInnerSelect, kConLeisAutorizativasIncisossMember,
        TRegisterListRead::TListPaging::Paged, Exercise(Req), kDefaultOrder);
}

// Saves one clause and returns the same object, changed in place. The action argument is unnamed
// and unused, because the upsert itself finds out whether the row exists. Law, year and decree
// kind come from the record, not from the request, whose context supplies only the user.
TConLeisAutorizativasIncisos& TConLeisAutorizativasDAO::AppendEditRecordIncisos(
    TConLeisAutorizativasIncisos& ALeis, TTipoAcaoGravar, TRequestRef Req) {
    using namespace ConLeisAutorizativasDAODetail;
    const TKvDadosCompetencia dados = ContextOf(Req);
    // The dates are read before anything is written, so a bad one leaves the table untouched.
    const TFieldValue data = Date(ALeis.Flei_data);
    const TFieldValue aprovacao = Date(ALeis.Flei_dataaprovacao);
    const TFieldValue publicacao = Date(ALeis.Flei_datapublicacao);
    // Settled before the upsert, since the statement writes SEQ_ARQUIVO in both its insert and its
    // update form. The value arriving in the record is ignored.
    const int sequence = DocumentNumber(FConnection, ALeis);
    auto dataSet = FConnection.GetDataSet(kUpsert, false);
    // The record's number, year and kind form the match key, so changing one of them on an
    // existing clause addresses a different row instead of renaming the old one.
    dataSet->addParameter("LEI_NLEI", Integer(ALeis.Flei_nlei))
        .addParameter("LEI_ANO", Integer(ALeis.Flei_ano))
        .addParameter("LEI_TIPO_DECRETO", Integer(ALeis.Flei_tipo_decreto))
        .addParameter("LEI_DATA", data)
        .addParameter("LEI_TIPO", Text(ALeis.Flei_tipo))
        .addParameter("LEI_TIPO_CREDITO", Text(ALeis.Flei_tipo_credito))
        .addParameter("LEI_DESCRICAO", Text(ALeis.Flei_descricao))
        .addParameter("LEI_TIPO_VALOR", Integer(ALeis.Flei_tipo_valor))
        .addParameter("LEI_VALOR", ALeis.Flei_valor)
        .addParameter("LEI_TOTAL_ORCAMENTO", ALeis.Flei_total_orcamento)
        .addParameter("LEI_TOTAL_LIBERADO", ALeis.Flei_total_liberado)
        .addParameter("LEI_TOTAL_UTILIZADO", ALeis.Flei_total_utilizado)
        .addParameter("LEI_PERCARO", ALeis.Flei_percaro)
        .addParameter("LEI_MES", Integer(ALeis.Flei_mes))
        .addParameter("USUARIO", NoneAtZero(dados.idusuario))
        .addParameter("LEI_ESFERAORIGEM", Text(ALeis.Flei_esferaorigem))
        .addParameter("LEI_TIPOAPLIC", Text(ALeis.Flei_tipoaplic))
        .addParameter("LEI_NUMEROALTERADA", NoneAtZero(ALeis.Flei_numeroalterada))
        .addParameter("LEI_ANOALTERADA", NoneAtZero(ALeis.Flei_anoalterada))
        .addParameter("LEI_DATAAPROVACAO", aprovacao)
        .addParameter("SEQ_ARQUIVO", sequence)
        .addParameter("LEI_MODULO", Integer(ALeis.Flei_modulo))
        .addParameter("LEI_TIPOAPLICACAO", NoneAtZero(ALeis.Flei_tipoaplicacao))
        .addParameter("LEI_OBSAPLICACAO", Text(ALeis.Flei_obsaplicacao))
        .addParameter("LEI_NATUREZA", Integer(ALeis.Flei_natureza))
        .addParameter("LEI_TEXTO", Text(ALeis.Flei_texto))
        .addParameter("LEI_DATAPUBLICACAO", publicacao)
        .addParameter("LEI_VEICCOMUNICACAO", Text(ALeis.Flei_veiccomunicacao))
        .addParameter("LEI_CONDICAO_MANEJ", Text(ALeis.Flei_condicao_manej))
        .addParameter("LEI_CODVEICCOMUNICACAO", Integer(ALeis.Flei_codveiccomunicacao))
        .addParameter("CONSOME_MARGEM", Integer(ALeis.Fconsome_margem))
        .addParameter("PERC_PADRAO", Integer(ALeis.Fperc_padrao))
        .addParameter("COD_TIPO", Integer(ALeis.Fcod_tipo))
        .addParameter("COD_INCISO", Integer(ALeis.Fcod_inciso))
        .addParameter("ARQ_REPOSITORIO", TextOr(ALeis.Farq_repositorio, "N"))
        .open();
    // RETURNING makes the statement yield a row, which is why it is opened like a query. The
    // record takes its id and sequence from there, so an id sent by the caller is replaced by the
    // stored one.
    TClientDataSet& row = dataSet->DataSet();
    if (!row.IsEmpty()) {
        row.First();
        ALeis.Fid = static_cast<int>(row.ValueByName("ID").AsInteger());
        ALeis.Fseq_arquivo = static_cast<int>(row.ValueByName("SEQ_ARQUIVO").AsInteger());
    }
    return ALeis;
}

// Removes a single clause and leaves the law's other decree kinds in place. References are not
// looked up here; ValidaExclusao does that for the same id.
bool TConLeisAutorizativasDAO::DeleteRecordById(int AId) {
    return FConnection.ExecuteSql("DELETE FROM CON_LEIS_AUTORIZATIVAS WHERE ID = ?", {AId}) > 0;
}

// Number and year together identify a law, so all its decree kinds go in one statement.
// ValidaExclusaoLeis is the matching check.
bool TConLeisAutorizativasDAO::DeleteRecordByIdIncisos(int Anlei, int Aano) {
    return FConnection.ExecuteSql(
               "DELETE FROM CON_LEIS_AUTORIZATIVAS WHERE LEI_NLEI = ? AND LEI_ANO = ?",
               {Anlei, Aano}) > 0;
}

TReturnError TConLeisAutorizativasDAO::ValidaExclusaoLeis(int Alei, int Aexe_Ano) {
    // The order must follow the sources in CheckReferences. Decrees keep the law number in
    // DEC_NLEI and are matched on their own exercise year, so their condition differs from the
    // first two.
    const std::string conditions[3] = {"C.LEI_NLEI = :LEI AND C.LEI_ANO = :ANO",
                                       "C.LEI_NLEI = :LEI AND C.LEI_ANO = :ANO",
                                       "C.DEC_NLEI = :LEI AND C.EXE_ANO = :ANO"};
    return ConLeisAutorizativasDAODetail::CheckReferences(FConnection, conditions,
                                                          {{"LEI", Alei}, {"ANO", Aexe_Ano}});
}

TReturnError TConLeisAutorizativasDAO::ValidaExclusao(int AId) {
    // All three tables point to a clause through ID_LEI, so this finds only links to this row, not
    // links to other clauses of the same law.
    const std::string conditions[3] = {"C.ID_LEI = :ID", "C.ID_LEI = :ID", "C.ID_LEI = :ID"};
    return ConLeisAutorizativasDAODetail::CheckReferences(FConnection, conditions, {{"ID", AId}});
}

double TConLeisAutorizativasDAO::verificaSaldoDisponivel(TRequestRef Req, int Anlei,
                                                         int Atipo_decreto) {
    using namespace ConLeisAutorizativasDAODetail;
    // The procedure's last argument is 1 here and 0 in getSaldoLei, so the two calls are not
    // interchangeable.
    auto dataSet = FConnection.GetDataSet(
        "SELECT LEI_TOTAL_ORCAMENTO, LEI_TOTAL_LIBERADO, LEI_TOTAL_UTILIZADO,"
        " LEI_TOTAL_DISPONIVEL FROM SP_LEI_SALDO(:LEI, :ANO, :TIPO, 1)",
        false);
    dataSet->addParameter("LEI", Anlei)
        .addParameter("ANO", ContextOf(Req).exercicio)
        .addParameter("TIPO", Atipo_decreto)
        .open();
    TClientDataSet& rows = dataSet->DataSet();
    // No row gives 0, the same answer as a clause with nothing left, so a caller cannot tell a
    // missing clause from an exhausted one.
    if (rows.IsEmpty())
        return 0;
    rows.First();
    return rows.ValueByName("LEI_TOTAL_DISPONIVEL").AsFloat();
}

// The flag is set for the law as a whole: the condition has no decree kind, so a law with three
// clauses has three rows updated. User and modification date are stamped along with it. False
// means the law has no row in the request's exercise.
bool TConLeisAutorizativasDAO::setConsomeMargem(TRequestRef Req, int Anlei, int aConsomeMargem) {
    using namespace ConLeisAutorizativasDAODetail;
    const TKvDadosCompetencia dados = ContextOf(Req);
    return FConnection.ExecuteSql(
               "UPDATE CON_LEIS_AUTORIZATIVAS SET USUARIO = ?, DATAMOD = CURRENT_DATE,"
               " CONSOME_MARGEM = ? WHERE LEI_NLEI = ? AND LEI_ANO = ?",
               {NoneAtZero(dados.idusuario), aConsomeMargem, Anlei, dados.exercicio}) > 0;
}

double TConLeisAutorizativasDAO::getValorOrcamento(int Aano) {
    try {
        // COALESCE makes a year without expense rows sum to 0 instead of null.
        auto dataSet = FConnection.GetDataSet(
            "SELECT COALESCE(SUM(DES_VALOR_FIXA), 0) AS DES_VALOR_FIXA FROM TBO_DESPESA"
            " WHERE EXE_ANO = :ANO",
            false);
        dataSet->addParameter("ANO", Aano).open();
        TClientDataSet& rows = dataSet->DataSet();
        if (rows.IsEmpty())
            return 0;
        rows.First();
        return rows.ValueByName("DES_VALOR_FIXA").AsFloat();
    } catch (const std::exception&) {
        // A failed query gives the same 0 as an empty budget, so callers such as getInsereNovo
        // still answer, but 0 does not prove that the year has no expenses.
        return 0;
    }
}

void TConLeisAutorizativasDAO::getSaldoLei(int Anlei, int Atipo_decreto, int Aano,
                                           double& Alei_total_orcamento,
                                           double& Alei_total_liberado,
                                           double& Alei_total_utilizado) {
    // Cleared before the query, so the caller gets zeros rather than old values when the procedure
    // returns no row or the query fails.
    Alei_total_orcamento = 0;
    Alei_total_liberado = 0;
    Alei_total_utilizado = 0;
    auto dataSet = FConnection.GetDataSet(
        "SELECT LEI_TOTAL_ORCAMENTO, LEI_TOTAL_LIBERADO, LEI_TOTAL_UTILIZADO,"
        " LEI_TOTAL_DISPONIVEL FROM SP_LEI_SALDO(:LEI, :ANO, :TIPO, 0)",
        false);
    dataSet->addParameter("LEI", Anlei)
        .addParameter("ANO", Aano)
        .addParameter("TIPO", Atipo_decreto);
    dataSet->open();
    TClientDataSet& rows = dataSet->DataSet();
    if (rows.IsEmpty())
        return;
    rows.First();
    Alei_total_orcamento = rows.ValueByName("LEI_TOTAL_ORCAMENTO").AsFloat();
    Alei_total_liberado = rows.ValueByName("LEI_TOTAL_LIBERADO").AsFloat();
    Alei_total_utilizado = rows.ValueByName("LEI_TOTAL_UTILIZADO").AsFloat();
}

// Works as an existence test: the value returned is the law number that was searched for, not the
// decree's. With a decree of kind 3 under law 120 in the year the answer is "120", and without one
// it is empty.
std::string TConLeisAutorizativasDAO::getDecreto(int Anlei, int Atipo_decreto, int Aano) {
    return ConLeisAutorizativasDAODetail::FirstText(
        FConnection,
        "SELECT FIRST 1 D.DEC_NLEI AS V FROM CON_DECRETOS D WHERE D.DEC_NLEI = :LEI"
        " AND D.DEC_TIPO = :TIPO AND D.EXE_ANO = :ANO",
        {{"LEI", Anlei}, {"TIPO", Atipo_decreto}, {"ANO", Aano}});
}

TJson TConLeisAutorizativasDAO::getTipoInciso(int AcodInciso, int AcodTipo) {
    using namespace ConLeisAutorizativasDAODetail;
    TJson answer = TJson::array();
    // The two outer loops set the order of the answer, as the table itself is sorted by decree
    // kind. For credit kind 0 and all groups the kinds come out as 9, 8, 1, 4.
    for (int creditKind = 0; creditKind < 3; ++creditKind) {
        // Only -1 lifts a filter; another value outside 0 to 2 matches nothing and gives an empty
        // array. The source group filter below works the same way for 0 to 3.
        if (AcodTipo != -1 && AcodTipo != creditKind)
            continue;
        for (int group = 0; group < 4; ++group) {
            if (AcodInciso != -1 && AcodInciso != group)
                continue;
            for (const TTipoInciso& tipo : kTiposIncisos) {
                // A combination missing from the table adds nothing. Eleven of the twelve pairs
                // exist; credit kind 2 with group 3 does not, so asking for that pair returns an
                // empty array.
                if (tipo.CreditKind != creditKind || tipo.SourceGroup != group)
                    continue;
                TJson item = TJson::object();
                item["leiTipoDecreto"] = tipo.Kind;
                item["leiTipoCredito"] = tipo.Letter;
                item["tipoDecreto"] = kSourceGroups[group];
                item["codInciso"] = group;
                item["codTipo"] = creditKind;
                item["tipoInciso"] = kCreditKinds[creditKind];
                answer.push_back(std::move(item));
            }
        }
    }
    return answer;
}

TJson TConLeisAutorizativasDAO::getInsereNovo(int AAno) {
    using namespace ConLeisAutorizativasDAODetail;
    // An aggregate without grouping returns exactly one row, even for a year without laws, so the
    // answer holds one element. COALESCE supplies 0 in that case, which makes the first number 1.
    auto dataSet = FConnection.GetDataSet(
        "SELECT COALESCE(MAX(LEI_NLEI), 0) AS LEI_NLEI FROM CON_LEIS_AUTORIZATIVAS"
        " WHERE LEI_ANO = :ANO",
        false);
    dataSet->addParameter("ANO", AAno).open();
    TJson answer = TJson::array();
    TClientDataSet& rows = dataSet->DataSet();
    // Read once before the loop, since the total depends only on the year.
    const double budget = getValorOrcamento(AAno);
    for (rows.First(); !rows.Eof(); rows.Next()) {
        TJson item = TJson::object();
        // A highest number of 120 gives 121. Nothing is stored or reserved; the number becomes
        // taken only when a clause is saved with it.
        item["leiNlei"] = rows.ValueByName("LEI_NLEI").AsInteger() + 1;
        // The total is sent as text while the law number is a JSON number, so readers must treat
        // the two differently.
        item["leiTotalOrcamento"] = NumberText(budget);
        answer.push_back(std::move(item));
    }
    return answer;
}

// Changes only ARQ_REPOSITORIO, without stamping user or date. AppendEditRecordIncisos writes the
// same column from its record, so a later save must carry this value to keep it.
bool TConLeisAutorizativasDAO::Upload(int AId, const std::string& Aarquivo) {
    return FConnection.ExecuteSql(
               "UPDATE CON_LEIS_AUTORIZATIVAS SET ARQ_REPOSITORIO = ?"
               " WHERE ID = ?",
               {ConLeisAutorizativasDAODetail::Text(Aarquivo), AId}) > 0;
}

bool TConLeisAutorizativasDAO::Exists(int AId) {
    // Looks the id up in the whole table, with no limit to the request's exercise, unlike the
    // lists. A clause of another year therefore counts as present.
    auto dataSet = FConnection.GetDataSet(
        "SELECT FIRST 1 ID FROM CON_LEIS_AUTORIZATIVAS WHERE ID = :ID", false);
    dataSet->addParameter("ID", AId).open();
    return !dataSet->DataSet().IsEmpty();
}
