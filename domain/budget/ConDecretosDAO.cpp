/*
 * Reads and writes the decrees and their supplement and reduction lines in Firebird, and answers
 * the questions the decree rules ask. Small text builders in the detail namespace supply shared
 * pieces of SQL, and the public methods join them, bind the exercise and entity of the request and
 * turn rows into models. Saving a decree must come before saving its lines, since the lines carry
 * its id and number; deleting goes the other way round. Three numberings are kept here: decrees by
 * exercise, lines by exercise and entity, and a file sequence shared with the table DECRETOS. The
 * methods open no transaction themselves, so callers that need several writes to stand together
 * must open one.
 */
#include "domain/budget/ConDecretosDAO.hpp"

#include <stdexcept>

#include "domain/budget/BookCalls.hpp"
#include "domain/creditors/CreditorValues.hpp"
#include "domain/creditors/RegisterListRead.hpp"
#include "framework/Ascii.hpp"
#include "framework/ClientData.hpp"
#include "framework/Filters.hpp"
#include "framework/FirebirdLiterals.hpp"
#include "framework/Numbering.hpp"
#include "framework/PostingMonths.hpp"
#include "framework/RowById.hpp"
#include "server/core/KvDadosCompetencia.hpp"

namespace ConDecretosDAODetail {

using TLibFunctionsDatabase::TBoundValues;

// The value of a query parameter, as sent or (in a snapshot) in lower case; empty when absent.
std::string QueryValue(TRequestRef Req, const std::string& AName) {
    // A reference with no request view behind it reads as a request without parameters.
    if (Req.View() == nullptr)
        return {};
    const auto& query = Req.View()->QueryValues();
    auto it = query.find(AName);
    if (it == query.end())
        it = query.find(TAscii::Lower(AName));
    return it == query.end() ? std::string() : TAscii::Trim(it->second);
}

// Accepts only text that is a number from end to end: "12" gives 12, while "12a" stops after two
// of three characters and gives the default. Empty text and numbers too large for an int make stoi
// throw and also end in the default. A minus sign is accepted, so callers check the range.
int QueryInt(TRequestRef Req, const std::string& AName, int ADefault) {
    const std::string text = QueryValue(Req, AName);
    try {
        size_t used = 0;
        const int value = std::stoi(text, &used);
        return used == text.size() ? value : ADefault;
    } catch (const std::exception&) {
        return ADefault;
    }
}

// AEntity above 0 takes the place of the request's entity; the reduction list uses this to read
// under the reducing entity.
TBoundValues ExerciseAndEntity(TRequestRef Req, int AEntity = 0) {
    const TKvDadosCompetencia dados = ContextOf(Req);
    TBoundValues values;
    values.Set("EXE_ANO", dados.exercicio);
    values.Set("ENT_CODIGO", AEntity > 0 ? AEntity : dados.entidade);
    return values;
}

// One place for the paging choice that all the list reads below pass on.
TRegisterListRead::TListPaging Paging() {
    return TRegisterListRead::TListPaging::UnpagedOnDetail;
}

// Starts with a blank and ends without a comma, so it fits straight after "SELECT" and more
// columns can follow with their own comma. The statement must give CON_DECRETOS the alias D.
const std::string kDecreeColumns =
    " D.DEC_NDECRETO, D.EXE_ANO, D.NDECRETO2, D.DEC_NLEI, D.DEC_DATA, D.DEC_TIPO, D.ENT_CODIGO,"
    " D.DEC_VALOR, D.LVR_RAZAO_ORC, D.MES_MES, D.DEC_DIA, D.ENT_CODIGO2, D.LVR_LANC_ORC2,"
    " D.USUARIO, D.DATAMOD, D.SEQ_ARQUIVO, D.CONV_NUMERO, D.CONV_ANO, D.DATA_PUBLICACAO,"
    " D.VEIC_COMUNICACAO, D.CDEVENTOCONTABIL, D.NCLVR_LCTO, D.JUSTIFICATIVA, D.ARQ_REPOSITORIO,"
    " D.NCLVR_LCTO2, D.PROTOCOLO, D.PROTOCOLO2, D.ID_LEI, D.ID_CONVENIO, D.ID, D.ID_REMESSA,"
    " D.ID_TIPO_COMUNICACAO, D.URL";

// The classification of an appropriation as the checks compare it (source and the elements C5
// and C6 take no part).
std::string Classification(const std::string& AAlias) {
    // Each part is wrapped in COALESCE because joining text with a null gives null in SQL, and a
    // classification with one empty part would then equal nothing, not even itself. The result
    // reads "COALESCE(D.DES_ORGAO, '') || COALESCE(D.DES_UNIDADE, '') || ..." and is compared as
    // one text.
    std::string text;
    for (const char* column : {"DES_ORGAO", "DES_UNIDADE", "DES_FUNCAO", "DES_SUBFUNCAO",
                               "DES_PROGRAMA", "DES_PROJAT", "DES_C1", "DES_C2", "DES_C3",
                               "DES_C4"})
        text += std::string(text.empty() ? "" : " || ") + "COALESCE(" + AAlias + "." + column +
                ", '')";
    return text;
}

// The classification of the appropiation :CODRED of the exercise and entity.
std::string ClassificationOfCode() {
    // The alias X keeps the subquery apart from the D of the statements around it. If the code has
    // no row, it gives null, the comparison is not true and the outer query finds nothing.
    return "(SELECT FIRST 1 " + Classification("X") +
           " FROM TBO_DESPESA X WHERE X.EXE_ANO = :EXE_ANO AND X.ENT_CODIGO = :ENT_CODIGO"
           " AND X.DES_CODREDUZIDO = :CODRED)";
}

// With PREV 0, SUPL 0, CRED_ESP 500 and CRED_EXT 200 the result is 500, or 700 when AWithExtra is
// set.
std::string Total(const std::string& AAlias, bool AWithExtra) {
    // The budget of the appropriation AAlias as its execution gives it (its decrees' lines).
    std::string total = "M.PREV + M.SUPL + M.CRED_ESP";
    if (AWithExtra)
        total += " + M.CRED_EXT";
    // The outer COALESCE turns both a missing row and a sum made null by one null part into 0, so
    // comparisons with 0.00 always have a number to work on.
    return "COALESCE((SELECT " + total + " FROM TORVANE_DOTACAO_MOVIMENTO(" + AAlias +
           ".EXE_ANO, " + AAlias + ".ENT_CODIGO, " + AAlias +
           ".DES_CODREDUZIDO, NULL, NULL) M), 0)";
}

// A null status counts as active. D is the appropriation here, not the decree, and the blanks at
// both ends let the text sit directly between two ANDs.
const std::string kActive = " COALESCE(D.STATUS, '') <> 'I' ";

// Binds the same three names every time, so the SQL given must use :EXE_ANO, :ENT_CODIGO and
// :CODRED. The caller has to keep the returned data set for as long as it reads rows from it.
std::shared_ptr<IDataSet> Open(IConnection& AConnection, const std::string& ASql,
                               TRequestRef Req, int ACode) {
    const TKvDadosCompetencia dados = ContextOf(Req);
    auto dataSet = AConnection.GetDataSet(ASql, false);
    dataSet->addParameter("EXE_ANO", dados.exercicio)
        .addParameter("ENT_CODIGO", dados.entidade)
        .addParameter("CODRED", ACode);
    dataSet->open();
    return dataSet;
}

// The line tables share their shape; ATable is CON_DECRETO_SUP or CON_DECRETO_RED.
std::string LineSelect(const std::string& ATable, bool ASupplement) {
    // Ends inside the WHERE clause so that the list reader can append filters and the order. The
    // inner join leaves out a line whose appropriation does not exist in the same exercise and
    // entity. In DOTACAO the tail depends on the year: nothing before 2022; in 2022 a detail of 7
    // becomes ".007", while 1000 and above is added as stored; from 2023 a dot and DESTREC_CODIGO.
    // Reductions have no margin column, so a constant 0 stands in for it.
    return "SELECT D.SUP_NLANC, D.SUP_CODRED, D.SUP_VALOR, D.DEC_NDECRETO, D.EXE_ANO,"
           " D.TIPO_DECRETO, D.ENT_CODIGO, D.MES_MES, D.SUP_DIA, D.LVR_RAZAO_ORC, D.USUARIO,"
           " D.DATAMOD, D.SUP_DATA, D.NCLVR_LCTO," +
           std::string(ASupplement ? " D.CONSOME_MARGEM, D.ID_DECRETO, D.ID,"
                                   : " D.ID_DECRETO, D.ID, 0 AS CONSOME_MARGEM,") +
           " S.DES_ORGAO || '.' || S.DES_UNIDADE || '.' || S.DES_FUNCAO || '.' ||"
           " S.DES_SUBFUNCAO || '.' || S.DES_PROGRAMA || '.' || S.DES_PROJAT || '.' || S.DES_C1"
           " || '.' || S.DES_C2 || '.' || S.DES_C3 || '.' || S.DES_C4 || '.' || S.DES_C5 || '.'"
           " || S.DES_C6 || '-' || S.FONTE_IDUSO || S.FONTE_RECURSOS ||"
           " iif(s.EXE_ANO = 2022, iif(s.DESDOBRAMENTO_FONTE < 1000, '.' ||"
           " lpad(s.DESDOBRAMENTO_FONTE, 3, '0'), s.DESDOBRAMENTO_FONTE), iif(s.EXE_ANO > 2022,"
           " '.' || s.DESTREC_CODIGO, '')) AS DOTACAO, s.DES_CARACTERIZACAO"
           " FROM " + ATable + " D JOIN TBO_DESPESA S ON (D.SUP_CODRED = S.DES_CODREDUZIDO AND"
           " D.EXE_ANO = S.EXE_ANO AND D.ENT_CODIGO = S.ENT_CODIGO)"
           " WHERE D.EXE_ANO = :EXE_ANO AND D.ENT_CODIGO = :ENT_CODIGO";
}

// A line stored for this decree under the line's exercise and entity: updated by its ID.
// Anything else (a new line, a stale ID, a line of another decree or of another entity) is
// stored as a new line under the next number of the line's exercise and entity.
template <typename TLine>
void SaveLine(IConnection& AConnection, const std::string& ATable, TLine& ALine,
              TRowById::TColumnValues AColumns) {
    // The id comes from the request body, so it is not enough by itself. Decree, entity and
    // exercise must match as well; otherwise a body could overwrite a line of some other decree.
    if (ALine.Fid > 0) {
        auto stored = AConnection.GetDataSet(
            "SELECT SUP_NLANC FROM " + ATable +
                " WHERE ID = :ID AND ID_DECRETO = :ID_DECRETO AND ENT_CODIGO = :ENT_CODIGO"
                " AND EXE_ANO = :EXE_ANO",
            false);
        stored->addParameter("ID", ALine.Fid)
            .addParameter("ID_DECRETO", ALine.Fid_decreto)
            .addParameter("ENT_CODIGO", ALine.Fent_codigo)
            .addParameter("EXE_ANO", ALine.Fexe_ano);
        stored->open();
        TClientDataSet& row = stored->DataSet();
        if (!row.IsEmpty()) {
            row.First();
            TRowById::UpdateRow(AConnection, ATable, ALine.Fid, AColumns);
            // The columns to update leave SUP_NLANC out, so the line keeps its number; it is read
            // back here only to complete the model.
            ALine.Fsup_nlanc = static_cast<int>(row.ValueByName("SUP_NLANC").AsInteger());
            return;
        }
    }
    int id = 0;
    // Numbers run separately for each exercise and entity: if the highest line of entity 1 in 2024
    // is 7, the new one gets 8, whatever the other entities have.
    const std::string scope = "EXE_ANO = " + std::to_string(ALine.Fexe_ano) +
                              " AND ENT_CODIGO = " + std::to_string(ALine.Fent_codigo);
    ALine.Fsup_nlanc = TNumbering::InsertWithNextNumber(
        AConnection, ATable, "SUP_NLANC",
        [&](int ANumber) {
            // Works on a copy, so that a further call with another number would not carry two
            // SUP_NLANC entries.
            TRowById::TColumnValues columns = AColumns;
            columns.emplace_back("SUP_NLANC", ANumber);
            id = TRowById::InsertRow(AConnection, ATable, columns);
        },
        scope);
    // Replaces a stale or foreign id with that of the new row. The controller then lists this id
    // among the lines to keep.
    ALine.Fid = id;
}

// The columns both line tables have in common. SUP_NLANC is missing because only an insert sets
// it, and CONSOME_MARGEM because only supplements have it. NCLVR_LCTO is not written either, so
// saving a line leaves its stored posting number alone.
template <typename TLine>
TRowById::TColumnValues LineColumns(const TLine& ALine, int AUser) {
    using namespace TCreditorValues;
    return {{"SUP_CODRED", Integer(ALine.Fsup_codred)},
            {"SUP_VALOR", ALine.Fsup_valor},
            {"DEC_NDECRETO", Integer(ALine.Fdec_ndecreto)},
            {"EXE_ANO", Integer(ALine.Fexe_ano)},
            {"TIPO_DECRETO", Integer(ALine.Ftipo_decreto)},
            {"ENT_CODIGO", Integer(ALine.Fent_codigo)},
            {"MES_MES", Integer(ALine.Fmes_mes)},
            {"SUP_DIA", Integer(ALine.Fsup_dia)},
            {"USUARIO", NoneAtZero(AUser)},
            {"SUP_DATA", Date(ALine.Fsup_data)},
            {"LVR_RAZAO_ORC", Integer(ALine.Flvr_razao_orc)},
            {"ID_DECRETO", Integer(ALine.Fid_decreto)}};
}

// Keeping {4, 9} gives "AND ID NOT IN (4,9)". With no id to keep the condition falls away and
// every line of the decree is deleted, which is what a body without lines means. The ids are
// written into the text because their count varies; being integers, they need no quoting.
int DeleteOthers(IConnection& AConnection, const std::string& ATable, int AIdDecreto,
                 const std::vector<int>& AKeep) {
    std::string keep;
    for (int id : AKeep)
        if (id > 0)
            keep += (keep.empty() ? "" : ",") + std::to_string(id);
    return AConnection.ExecuteSql("DELETE FROM " + ATable + " WHERE ID_DECRETO = ?" +
                                      (keep.empty() ? "" : " AND ID NOT IN (" + keep + ")"),
                                  {AIdDecreto});
}

// True when at least one row went. False is no failure, it means that nothing matched; a database
// error reaches the caller as an exception.
bool DeleteWhere(IConnection& AConnection, const std::string& ASql, int AId) {
    try {
        return AConnection.ExecuteSql(ASql, {AId}) > 0;
    } catch (const TDatabaseError& e) {
        throw;
    }
}

}  // namespace ConDecretosDAODetail

// ---- decrees -------------------------------------------------------------------------------

std::shared_ptr<TConDecretossList> TConDecretosDAO::getConDecretos(TRequestRef Req) {
    return getConDecretos(Req, RequestQuery(Req));
}

// Lists the decrees of the request's exercise and entity, narrowed by AFilter.
std::shared_ptr<TConDecretossList> TConDecretosDAO::getConDecretos(TRequestRef Req,
                                                                   const TQueryDict& AFilter) {
    using namespace ConDecretosDAODetail;
    // The entity table is joined on the reducing entity or, when that is null, on the decree's
    // own, so a decree without a reducing entity is still found by this inner join. The name is
    // shown only when the two differ. The communication type is a left join because a decree may
    // have none. DECRETO_DESCRICAO reads like "Decreto n° 15 Lei n° 200" and is null if either
    // number is null.
    const std::string sql =
        "SELECT" + kDecreeColumns +
        " , iif(coalesce(d.ENT_CODIGO2, d.ENT_CODIGO) <> d.ENT_CODIGO, e.ent_nome, null)"
        " EntidadeReducao"
        " , 'Decreto n° ' || NDECRETO2 || ' Lei n° ' || DEC_NLEI AS DECRETO_DESCRICAO"
        " , TC.DESCRICAO AS DESCRICAO_COMUNICACAO"
        " FROM CON_DECRETOS D"
        " join con_entidade e on (coalesce(d.ENT_CODIGO2, d.ENT_CODIGO) = e.ent_codigo)"
        " LEFT JOIN TI_TIPO_COMUNICACAO TC ON (D.ID_TIPO_COMUNICACAO = TC.ID)"
        " where d.exe_ano = :EXE_ANO and d.ent_codigo = :ENT_CODIGO";
    return TRegisterListRead::Read<TConDecretos>(Req, AFilter, FConnection, sql,
                                                 kConDecretossMember, Paging(),
                                                 ExerciseAndEntity(Req), " ORDER BY DEC_NDECRETO");
}

// The list from which publication data is changed in batch. Each filter has a default, so a
// request without parameters gets the exercise's decrees that have no publication date.
std::shared_ptr<TConDecretossList> TConDecretosDAO::getConDecretosLotes(TRequestRef Req) {
    using namespace ConDecretosDAODetail;
    const TKvDadosCompetencia dados = ContextOf(Req);
    // Without usable limits the range runs from 0 to 999999: a negative or unreadable dec1 becomes
    // 0, and a dec2 of 0 or less becomes the upper bound.
    int dec1 = QueryInt(Req, "dec1", 0);
    if (dec1 < 0)
        dec1 = 0;
    int dec2 = QueryInt(Req, "dec2", 0);
    if (dec2 <= 0)
        dec2 = 999999;
    // Only the exact text "S" restricts the list to unpublished decrees; any other value lists
    // published ones as well.
    std::string semPublicar = QueryValue(Req, "semPublicar");
    if (semPublicar.empty())
        semPublicar = "S";
    // Missing dates widen to the whole exercise, for 2024 from 01/01/2024 to 31/12/2024. They are
    // kept in day/month/year form because PtBrDate converts them below.
    std::string dataInicial = QueryValue(Req, "dataInicial");
    if (dataInicial.empty())
        dataInicial = "01/01/" + std::to_string(dados.exercicio);
    std::string dataFinal = QueryValue(Req, "dataFinal");
    if (dataFinal.empty())
        dataFinal = "31/12/" + std::to_string(dados.exercicio);
    TBoundValues values;
    values.Set("EXE_ANO", dados.exercicio);
    values.Set("ENT_CODIGO", dados.entidade);
    values.Set("DEC1", dec1);
    values.Set("DEC2", dec2);
    values.Set("DATA1", TCreditorValues::PtBrDate(dataInicial));
    values.Set("DATA2", TCreditorValues::PtBrDate(dataFinal));
    std::string numero;
    const std::string ndecreto2 = QueryValue(Req, "ndecreto2");
    // MakeFilter puts its own bound values into "values", so this has to happen before "values" is
    // handed to the read.
    if (!ndecreto2.empty())
        numero = " AND " + TLibFunctionsDatabase::MakeFilter("D.NDECRETO2", ndecreto2, true,
                                                             false, values);
    // Each type from 1 to 11 appears once in either CASE: type 8, for instance, is "Crédito
    // Suplementar" and "II - Excesso de Arrecadação". The types of source II (3, 6, 8) are the
    // same set that verificaSaldoEstimativa subtracts, so a new type has to be entered in both
    // places.
    const std::string sql =
        "select D.ID_LEI, D.ID_CONVENIO, D.ID, D.DEC_NDECRETO, D.EXE_ANO, D.NDECRETO2,"
        " D.DEC_NLEI, D.DEC_DATA, D.DEC_TIPO, D.ENT_CODIGO, D.DEC_VALOR, D.LVR_RAZAO_ORC,"
        " D.MES_MES, D.DEC_DIA, D.ENT_CODIGO2, D.LVR_LANC_ORC2, D.USUARIO, D.DATAMOD,"
        " D.SEQ_ARQUIVO, D.CONV_NUMERO, D.CONV_ANO, D.DATA_PUBLICACAO, D.VEIC_COMUNICACAO,"
        " D.CDEVENTOCONTABIL, D.NCLVR_LCTO, D.JUSTIFICATIVA,"
        " case when d.DEC_TIPO in (9,4,1,8) then 'Crédito Suplementar'"
        " when d.DEC_TIPO in (7,6,5,2) then 'Crédito Especial'"
        " when d.DEC_TIPO in (10,3,11) then 'Crédito Extraordinário' else null end"
        " AS TIPO_CREDITO,"
        " case when d.DEC_TIPO in (9,7,10) then 'I - Superávit Financeiro'"
        " when d.DEC_TIPO in (8,6,3) then 'II - Excesso de Arrecadação'"
        " when d.DEC_TIPO in (1,5,11) then 'III - Anulação parcial ou total'"
        " when d.DEC_TIPO in (4,2) then 'IV - Operações de Crédito' else null end"
        " AS TIPO_DECRETO,"
        " D.ID_REMESSA, D.ID_TIPO_COMUNICACAO, D.URL, TC.DESCRICAO AS DESCRICAO_COMUNICACAO"
        " from CON_DECRETOS d LEFT JOIN TI_TIPO_COMUNICACAO TC ON (D.ID_TIPO_COMUNICACAO = TC.ID)"
        " where d.EXE_ANO = :EXE_ANO and d.ENT_CODIGO = :ENT_CODIGO"
        " and DEC_NDECRETO between :DEC1 and :DEC2"
        " and d.DEC_DATA BETWEEN :DATA1 and :DATA2" +
        std::string(semPublicar == "S" ? " and d.DATA_PUBLICACAO is null " : "") + numero;
    return TRegisterListRead::Read<TConDecretos>(Req, FConnection, sql, kConDecretossMember,
                                                 Paging(), values, " ORDER BY DEC_NDECRETO");
}

// Finds the decree by id alone, whatever its exercise or entity; a caller that must stay within
// the request's own has to compare them, as the save does. Gives a null pointer when there is no
// such id. The descriptive members that the lists compute stay empty.
std::shared_ptr<TConDecretos> TConDecretosDAO::getById(int Aid) {
    auto dataSet = FConnection.GetDataSet(
        "SELECT" + ConDecretosDAODetail::kDecreeColumns + " FROM CON_DECRETOS D WHERE D.ID = :ID",
        false);
    dataSet->addParameter("ID", Aid).open();
    TClientDataSet& row = dataSet->DataSet();
    if (row.IsEmpty())
        return nullptr;
    row.First();
    auto decree = std::make_shared<TConDecretos>();
    TDAOFunctions::FillRecord(*decree, row);
    return decree;
}

// Writes the decree row and completes the model with what the database decided. The lines are
// saved separately, afterwards.
TConDecretos& TConDecretosDAO::AppendEditRecord(TConDecretos& AConDecretos,
                                                TTipoAcaoGravar ATipoAcaoGravar,
                                                TRequestRef Req) {
    using namespace TCreditorValues;
    const TKvDadosCompetencia dados = ContextOf(Req);
    TConDecretos& m = AConDecretos;
    const bool insert = ATipoAcaoGravar != TTipoAcaoGravar::tpPut;
    // These defaults must come first: the file sequence, the decree number and the columns below
    // all use the exercise and entities set here.
    if (m.Fexe_ano <= 0)
        m.Fexe_ano = dados.exercicio;
    if (m.Fent_codigo <= 0)
        m.Fent_codigo = dados.entidade;
    if (m.Fent_codigo2 <= 0)
        m.Fent_codigo2 = m.Fent_codigo;

    std::shared_ptr<TConDecretos> stored;
    // On an update the stored number and exercise replace those of the body, so a decree cannot be
    // moved to another year by a save. This has to precede the column list, which takes EXE_ANO
    // from the model.
    if (!insert) {
        stored = getById(m.Fid);
        if (!stored)
            throw std::runtime_error("Decreto não localizado.");
        // The number belongs to the exercise the decree was stored in.
        m.Fdec_ndecreto = stored->Fdec_ndecreto;
        m.Fexe_ano = stored->Fexe_ano;
    }
    // Decides the file sequence. An insert ignores the body's value and asks for a new one. An
    // update keeps a positive value from the body, else the stored one, and asks for a new one
    // only when neither is positive; -1 marks that request.
    int sequence = m.Fseq_arquivo;
    if (insert || sequence <= 0)
        sequence = insert || stored->Fseq_arquivo <= 0 ? -1 : stored->Fseq_arquivo;
    if (sequence < 0) {
        // Must come before the MAX query: two saves reading the same maximum at once would
        // otherwise both use the same next number.
        TNumbering::HoldNumbering(FConnection, "DECRETO_DOCUMENTO");
        // The sequence is common to both decree tables of a year. With 14 as the highest in
        // DECRETOS and 9 in CON_DECRETOS the next is 15; with no rows in either it is 1.
        auto dataSet = FConnection.GetDataSet(
            "SELECT COALESCE(MAX(S), 0) + 1 AS N FROM ("
            " SELECT SEQ_ARQUIVO AS S FROM DECRETOS WHERE DECR_ANO = :ANO_DECRETO"
            " UNION ALL"
            " SELECT SEQ_ARQUIVO AS S FROM CON_DECRETOS WHERE EXE_ANO = :ANO_ORCAMENTO)",
            false);
        dataSet->addParameter("ANO_DECRETO", m.Fexe_ano)
            .addParameter("ANO_ORCAMENTO", m.Fexe_ano)
            .open();
        dataSet->DataSet().First();
        sequence = static_cast<int>(dataSet->DataSet().ValueByName("N").AsInteger());
    }

    // DEC_NDECRETO is left out because an insert adds it with its number and an update must not
    // change it. The posting numbers, protocols and ID_REMESSA are left out as well, so values for
    // them in the body are not stored by this save.
    TRowById::TColumnValues columns = {{"EXE_ANO", m.Fexe_ano},
                                       {"NDECRETO2", Integer(m.Fndecreto2)},
                                       {"DEC_NLEI", Integer(m.Fdec_nlei)},
                                       {"DEC_DATA", Date(m.Fdec_data)},
                                       {"DEC_TIPO", Integer(m.Fdec_tipo)},
                                       {"ENT_CODIGO", Integer(m.Fent_codigo)},
                                       {"DEC_VALOR", m.Fdec_valor},
                                       {"MES_MES", Integer(m.Fmes_mes)},
                                       {"DEC_DIA", Integer(m.Fdec_dia)},
                                       {"ENT_CODIGO2", Positive(m.Fent_codigo2)},
                                       {"USUARIO", NoneAtZero(dados.idusuario)},
                                       {"SEQ_ARQUIVO", sequence},
                                       {"CONV_NUMERO", Positive(m.Fconv_numero)},
                                       {"CONV_ANO", Positive(m.Fconv_ano)},
                                       {"DATA_PUBLICACAO", Date(m.Fdata_publicacao)},
                                       {"VEIC_COMUNICACAO", Text(m.Fveic_comunicacao)},
                                       {"JUSTIFICATIVA", Text(m.Fjustificativa)},
                                       {"ARQ_REPOSITORIO", Text(m.Farq_repositorio)},
                                       {"ID_LEI", Positive(m.Fid_lei)},
                                       {"ID_CONVENIO", Positive(m.Fid_convenio)},
                                       {"ID_TIPO_COMUNICACAO", Positive(m.Fid_tipo_comunicacao)},
                                       {"URL", Text(m.Furl)}};
    if (insert) {
        int id = 0;
        // The number runs over the exercise alone, so all entities share one series of decrees,
        // unlike the lines, which are numbered per entity.
        m.Fdec_ndecreto = TNumbering::InsertWithNextNumber(
            FConnection, "CON_DECRETOS", "DEC_NDECRETO",
            [&](int ANumber) {
                // The shared columns stay unchanged; the number goes into a copy made for this
                // insert.
                TRowById::TColumnValues row = columns;
                row.emplace_back("DEC_NDECRETO", ANumber);
                id = TRowById::InsertRow(FConnection, "CON_DECRETOS", row);
            },
            "EXE_ANO = " + std::to_string(m.Fexe_ano));
        m.Fid = id;
    } else {
        TRowById::UpdateRow(FConnection, "CON_DECRETOS", m.Fid, columns);
    }
    // Reads the row back because the stored values may differ from the body's: LVR_RAZAO_ORC, for
    // one, is not among the columns written above. The lines copy the number and this value from
    // the model next, so it must be current by then.
    if (auto saved = getById(m.Fid)) {
        m.Fdec_ndecreto = saved->Fdec_ndecreto;
        m.Fseq_arquivo = saved->Fseq_arquivo;
        m.Flvr_razao_orc = saved->Flvr_razao_orc;
        m.Fusuario = saved->Fusuario;
    }
    return m;
}

// Changes only the publication data, the user, the change date and, if given, the file sequence.
// An id that does not belong to the request's entity updates nothing and raises nothing: the model
// comes back as it went in.
TConDecretos& TConDecretosDAO::AppendEditLote(TConDecretos& AConDecretos,
                                              TTipoAcaoGravar /*ATipoAcaoGravar*/,
                                              TRequestRef Req) {
    using namespace TCreditorValues;
    const TKvDadosCompetencia dados = ContextOf(Req);
    TConDecretos& m = AConDecretos;
    // The SEQ_ARQUIVO part is in the text only for a positive sequence; without one the stored
    // value stays. RETURNING makes the update give back a row, which is why it is opened like a
    // query.
    auto dataSet = FConnection.GetDataSet(
        " UPDATE CON_DECRETOS set DATA_PUBLICACAO = :DATA_PUBLICACAO,"
        " VEIC_COMUNICACAO = :VEIC_COMUNICACAO, ID_TIPO_COMUNICACAO = :ID_TIPO_COMUNICACAO,"
        " URL = :URL, USUARIO = :USUARIO," +
            std::string(m.Fseq_arquivo > 0 ? " seq_arquivo = :SEQ_ARQUIVO," : "") +
            " DATAMOD = current_date where id = :ID AND ENT_CODIGO = :ENT_CODIGO"
            " RETURNING DEC_NDECRETO, SEQ_ARQUIVO, ID",
        false);
    dataSet->addParameter("DATA_PUBLICACAO", Date(m.Fdata_publicacao))
        .addParameter("VEIC_COMUNICACAO", Text(m.Fveic_comunicacao))
        .addParameter("ID_TIPO_COMUNICACAO", Positive(m.Fid_tipo_comunicacao))
        .addParameter("URL", Text(m.Furl))
        .addParameter("USUARIO", NoneAtZero(dados.idusuario))
        .addParameter("ID", m.Fid)
        .addParameter("ENT_CODIGO", dados.entidade);
    // Must follow the same condition as the text above, since a name that is not in the statement
    // has nothing to bind to.
    if (m.Fseq_arquivo > 0)
        dataSet->addParameter("SEQ_ARQUIVO", m.Fseq_arquivo);
    dataSet->open();
    TClientDataSet& row = dataSet->DataSet();
    if (!row.IsEmpty())
        row.First();
    // Firebird can answer RETURNING with a single row of nulls when the update matched nothing, so
    // a row alone is no proof; the id has to be filled.
    if (!row.IsEmpty() && !row.ValueByName("ID").IsNull()) {
        m.Fdec_ndecreto = static_cast<int>(row.ValueByName("DEC_NDECRETO").AsInteger());
        m.Fseq_arquivo = static_cast<int>(row.ValueByName("SEQ_ARQUIVO").AsInteger());
        m.Fid = static_cast<int>(row.ValueByName("ID").AsInteger());
        m.Fusuario = dados.idusuario;
    }
    return m;
}

// Sets date and vehicle of one decree. False means that no decree with this id exists under the
// given entity.
bool TConDecretosDAO::setPublicacao(int Aid, int Aentidade, int Aidusuario,
                                    const std::string& data_publicacao,
                                    const std::string& veiculo) {
    using namespace TCreditorValues;
    try {
        // The values are bound by position and must keep the order of the question marks.
        return FConnection.ExecuteSql(
                   "UPDATE CON_DECRETOS SET DATA_PUBLICACAO = ?, VEIC_COMUNICACAO = ?,"
                   " USUARIO = ?, DATAMOD = current_date WHERE ID = ? AND ENT_CODIGO = ?",
                   {Date(data_publicacao), Text(veiculo), NoneAtZero(Aidusuario), Aid, Aentidade}) >
               0;
    } catch (const TDatabaseError& e) {
        throw;
    }
}

// Removes the decree's own row only; callers delete its lines beforehand.
bool TConDecretosDAO::DeleteRecordById(int Aid) {
    return ConDecretosDAODetail::DeleteWhere(FConnection, "DELETE FROM CON_DECRETOS WHERE ID = ?",
                                             Aid);
}

// ---- checks --------------------------------------------------------------------------------

double TConDecretosDAO::verificaSaldoEstimativa(int Ano, int Entidade, const std::string& Data,
                                                const std::string& _fonte,
                                                const std::string& _fontestn,
                                                int decreto_excesso_fonte) {
    // The result is the revenue estimated for a source up to a date, less what decrees based on
    // excess revenue have already used of it. From 2022 on, a source is matched by two keys
    // instead of one.
    const bool after2021 = Ano > 2021;
    // Any value other than 0 selects the short keys, which leave the detail parts out of both
    // comparisons.
    const bool shortKeys = decreto_excesso_fonte != 0;
    // The sign comes from the estimate's type and the revenue's category. An estimate of 1000
    // counts +1000 normally, -1000 with EST_TIPO 2, -1000 for category '9', and +1000 when both
    // apply. ABS makes the stored sign irrelevant. Rows with a percentage in perc_fonte are not
    // counted.
    std::string estimates =
        " SELECT CASE WHEN F.EST_TIPO = 2 THEN"
        " IIF(R.REO_CATECONOMICA = '9', ABS(F.VALOR_ESTIMADO), -ABS(F.VALOR_ESTIMADO))"
        " ELSE IIF(R.REO_CATECONOMICA = '9', -ABS(F.VALOR_ESTIMADO), ABS(F.VALOR_ESTIMADO))"
        " END EST_VALOR"
        " FROM TBO_RECEITA_REESTIMATIVA A"
        " JOIN TBO_RECEITA_REESTIMATIVA_FONTE F ON (F.EST_CODIGO = A.EST_CODIGO AND"
        " F.EXE_ANO = A.EXE_ANO AND F.ENT_CODIGO = A.ENT_CODIGO)"
        " JOIN TBO_RECEITA R ON (A.REO_CODIGO = R.REO_CODREDUZIDO AND R.EXE_ANO = A.EXE_ANO AND"
        " R.ENT_CODIGO = A.ENT_CODIGO)"
        " WHERE A.EXE_ANO = :ANO AND A.ENT_CODIGO = :ENT AND coalesce(f.perc_fonte, 0) = 0"
        " AND A.EST_DATA <= :DATA"
        " AND F.FONTE_IDUSO || F.FONTE_RECURSOS";
    // The long key adds a dot and the detail padded to seven digits, so 12 becomes ".0000012". The
    // detail is first looked up in the table of the state's version; when that has no entry, the
    // row's own code is used.
    if (after2021 && !shortKeys)
        estimates +=
            " || '.' || LPAD(coalesce((select first 1 coalesce(fon.DETALHAMENTO, fon.CODIGO)"
            " from TBO_DESDOBRAMENTO_FONTE fon where fon.EXE_ANO = f.EXE_ANO and"
            " fon.VERSAO_ESTADO = :UF and fon.CODIGO = f.DESDOBRAMENTO_FONTE),"
            " f.DESDOBRAMENTO_FONTE), 7, '0')";
    estimates += " = :FONTE";
    // The second key exists only from 2022 on, and :FONTESTN with it. The long form adds a dot and
    // DESTREC_CODIGO.
    if (after2021)
        estimates += std::string(" AND F.DRGRP_CODIGO || F.DRESP_CODIGO") +
                     (shortKeys ? "" : " || '.' || F.DESTREC_CODIGO") + " = :FONTESTN";
    // Supplements of types 3, 6 and 8 enter as negative amounts. They are matched through the
    // source of the appropriation they raise, and the date is that of the decree, not of the line.
    std::string supplements =
        " SELECT - COALESCE(S.SUP_VALOR, 0)"
        " FROM CON_DECRETOS CD"
        " JOIN CON_DECRETO_SUP S ON (S.ID_DECRETO = CD.ID)"
        " JOIN TBO_DESPESA D ON (S.SUP_CODRED = D.DES_CODREDUZIDO AND D.EXE_ANO = S.EXE_ANO AND"
        " D.ENT_CODIGO = S.ENT_CODIGO)"
        " WHERE CD.EXE_ANO = :ANO AND S.ENT_CODIGO = :ENT and cd.dec_tipo in (3,6,8)"
        " AND CD.DEC_DATA <= :DATA"
        " AND D.FONTE_IDUSO || D.FONTE_RECURSOS";
    // The key must have the same shape as the one built for the estimates, since both are compared
    // with the one :FONTE. The detail is taken straight from the appropriation here, without a
    // lookup.
    if (after2021 && !shortKeys)
        supplements += " || '.' || LPAD(D.DESDOBRAMENTO_FONTE, 7, '0')";
    supplements += " = :FONTE";
    if (after2021)
        supplements += std::string(" AND D.DRGRP_CODIGO || D.DRESP_CODIGO") +
                       (shortKeys ? "" : " || '.' || D.DESTREC_CODIGO") + " = :FONTESTN";
    // UNION ALL matters: a plain UNION would merge two equal amounts into one. Estimates of 5000
    // and supplements of 1200 give 3800; the result can be negative, and it is 0 when nothing
    // matches.
    auto dataSet = FConnection.GetDataSet(
        " SELECT COALESCE(SUM(EST_VALOR), 0) EST_VALOR FROM (" + estimates + " UNION ALL" +
            supplements + " )",
        false);
    dataSet->addParameter("ANO", Ano)
        .addParameter("ENT", Entidade)
        .addParameter("DATA", TCreditorValues::PtBrDate(Data))
        .addParameter("FONTE", _fonte);
    // Bound under the same conditions under which the names were put into the text above; a change
    // to one has to be made to the other.
    if (after2021)
        dataSet->addParameter("FONTESTN", _fontestn);
    if (after2021 && !shortKeys)
        dataSet->addParameter("UF", TLibFunctions::getVersaoEstado());
    dataSet->open();
    TClientDataSet& row = dataSet->DataSet();
    if (row.IsEmpty())
        return 0;
    row.First();
    return row.ValueByName("EST_VALOR").AsFloat();
}

// True when no other active appropriation with the same classification has a total different from
// 0. If 120 and 121 share a classification and 121 has 500, the answer for 120 is false.
// Extraordinary credit is left out of that total.
bool TConDecretosDAO::verificaDotacaoCreditoEspecial(TRequestRef Req, int desCodreduzido) {
    using namespace ConDecretosDAODetail;
    auto dataSet = Open(FConnection,
                        " SELECT FIRST 1 D.DES_CODREDUZIDO FROM TBO_DESPESA D"
                        " WHERE D.EXE_ANO = :EXE_ANO AND" +
                            kActive +
                            "AND D.ENT_CODIGO = :ENT_CODIGO AND D.DES_CODREDUZIDO <> :CODRED"
                            " AND " +
                            Total("D", false) + " <> 0.00 AND " + Classification("D") + " = " +
                            ClassificationOfCode(),
                        Req, desCodreduzido);
    return dataSet->DataSet().IsEmpty();
}

// True when another active appropriation with the same classification exists, whatever its total.
// Note that finding a row means true here and false in verificaDotacaoCreditoEspecial.
bool TConDecretosDAO::verificaDotacaoCreditoSuplementar(TRequestRef Req, int desCodreduzido) {
    using namespace ConDecretosDAODetail;
    auto dataSet = Open(FConnection,
                        " SELECT FIRST 1 D.DES_CODREDUZIDO FROM TBO_DESPESA D"
                        " WHERE D.EXE_ANO = :EXE_ANO AND" +
                            kActive +
                            "AND D.ENT_CODIGO = :ENT_CODIGO AND D.DES_CODREDUZIDO <> :CODRED"
                            " AND " +
                            Classification("D") + " = " + ClassificationOfCode(),
                        Req, desCodreduzido);
    return !dataSet->DataSet().IsEmpty();
}

bool TConDecretosDAO::verificaDotacaoOrcamento(TRequestRef Req, int desCodreduzido) {
    using namespace ConDecretosDAODetail;
    // Looks for the earliest line of a special credit decree (types 2, 5, 6, 7) on any
    // appropriation of this classification. The code asked for is not excluded, so its own lines
    // count too. Sorting by month together with FIRST 1 gives the earliest.
    auto dataSet = Open(FConnection,
                        " SELECT FIRST 1 S.MES_MES, D.DES_VALOR_FIXA, D.DES_CODREDUZIDO"
                        " FROM CON_DECRETO_SUP S JOIN TBO_DESPESA D ON (D.DES_CODREDUZIDO ="
                        " S.SUP_CODRED AND D.EXE_ANO = S.EXE_ANO AND D.ENT_CODIGO = S.ENT_CODIGO)"
                        " WHERE D.EXE_ANO = :EXE_ANO AND" +
                            kActive +
                            "AND D.ENT_CODIGO = :ENT_CODIGO AND S.TIPO_DECRETO IN (2, 5, 6, 7)"
                            " AND " +
                            Total("D", false) + " <> 0.00 AND " + Classification("D") + " = " +
                            ClassificationOfCode() + " ORDER BY S.MES_MES",
                        Req, desCodreduzido);
    TClientDataSet& row = dataSet->DataSet();
    if (row.IsEmpty())
        return false;
    row.First();
    // True only if that earliest line falls in the month selected in the request and its
    // appropriation has no fixed value in the budget.
    return row.ValueByName("MES_MES").AsInteger() == ContextOf(Req).competencia &&
           TLibFunctions::TotalSemArredondar(row.ValueByName("DES_VALOR_FIXA").AsFloat(), 2) == 0;
}

// Works in two stages: the first result comes from the lines of other appropriations or, failing
// those, from the code's own earlier lines; a positive result must then be confirmed by the code's
// own total.
bool TConDecretosDAO::verificaDotacaoOrcamentoSuplementar(TRequestRef Req, int desCodreduzido) {
    using namespace ConDecretosDAODetail;
    // Shared by the two line queries below. The decree type is not restricted here.
    const std::string join =
        " FROM CON_DECRETO_SUP S JOIN TBO_DESPESA D ON (D.DES_CODREDUZIDO = S.SUP_CODRED AND"
        " D.EXE_ANO = S.EXE_ANO AND D.ENT_CODIGO = S.ENT_CODIGO)"
        " WHERE D.EXE_ANO = :EXE_ANO AND" +
        kActive + "AND D.ENT_CODIGO = :ENT_CODIGO";
    const int competencia = ContextOf(Req).competencia;
    bool result = false;
    // The earliest supplement line on another appropriation of the same classification that has a
    // total other than 0.
    auto first = Open(FConnection,
                      "  SELECT FIRST 1 S.MES_MES, D.DES_VALOR_FIXA" + join +
                          " AND D.DES_CODREDUZIDO <> :CODRED AND " + Total("D", false) +
                          " <> 0.00 AND " + Classification("D") + " = " +
                          ClassificationOfCode() + " ORDER BY S.MES_MES",
                      Req, desCodreduzido);
    TClientDataSet& row = first->DataSet();
    if (!row.IsEmpty()) {
        row.First();
        // A line in any other month leaves the result false; within the selected month the other
        // appropriation must have a fixed value of 0.
        if (row.ValueByName("MES_MES").AsInteger() == competencia)
            result = TLibFunctions::TotalSemArredondar(
                         row.ValueByName("DES_VALOR_FIXA").AsFloat(), 2) == 0;
    } else {
        // Reached only when no other appropriation qualified. The code itself must then have been
        // supplemented in an earlier month: with May selected, a line of March counts and one of
        // May does not.
        auto earlier = Open(FConnection,
                            " SELECT FIRST 1 D.DES_CODREDUZIDO" + join +
                                " AND D.DES_CODREDUZIDO = :CODRED AND S.MES_MES < " +
                                std::to_string(competencia),
                            Req, desCodreduzido);
        result = !earlier->DataSet().IsEmpty();
    }
    if (!result)
        return false;
    // This total includes extraordinary credit, unlike the ones above, and has to be greater than
    // 0, not merely different from it.
    auto own = Open(FConnection,
                    " SELECT D.DES_CODREDUZIDO FROM TBO_DESPESA D WHERE D.DES_CODREDUZIDO = :CODRED"
                    " AND" +
                        kActive + "AND D.EXE_ANO = :EXE_ANO AND D.ENT_CODIGO = :ENT_CODIGO AND " +
                        Total("D", true) + " > 0.00",
                    Req, desCodreduzido);
    return !own->DataSet().IsEmpty();
}

namespace ConDecretosDAODetail {

// The first integer of AColumn among the entity's decrees of the exercise that meet ACondition
// (bound values AValues beside the exercise and entity), leaving the decree AExcetoId out.
int FirstOther(IConnection& AConnection, TRequestRef Req, const std::string& AColumn,
               const std::string& ACondition, TBoundValues AValues, int AExcetoId) {
    // AValues is a copy, so the names added here do not reach the caller. AColumn and ACondition
    // enter the SQL as they stand, which is why the callers pass fixed text and bind their values.
    const TKvDadosCompetencia dados = ContextOf(Req);
    AValues.Set("EXE_ANO", dados.exercicio);
    AValues.Set("ENT_CODIGO", dados.entidade);
    // When no decree is to be left out, 0 is bound, an id that no stored decree is expected to
    // have, so the one statement serves both cases.
    AValues.Set("EXCETO", AExcetoId > 0 ? AExcetoId : 0);
    auto dataSet = AConnection.GetDataSet(
        "SELECT FIRST 1 D." + AColumn + " AS V FROM CON_DECRETOS D WHERE D.EXE_ANO = :EXE_ANO"
        " AND D.ENT_CODIGO = :ENT_CODIGO AND D.ID <> :EXCETO AND " + ACondition + " ORDER BY D.ID",
        false);
    AValues.BindTo(*dataSet);
    dataSet->open();
    TClientDataSet& row = dataSet->DataSet();
    if (row.IsEmpty())
        return 0;
    row.First();
    // A null column gives 0, just like no match, so callers can read any other value as "found".
    return row.ValueByName("V").IsNull() ? 0 : static_cast<int>(row.ValueByName("V").AsInteger());
}

}  // namespace ConDecretosDAODetail

// Finds a decree with the same official number, law and date but a different type and gives its
// DEC_NDECRETO. If decree 15 of law 200 is stored for 10/03 as type 1, asking for the same with
// type 5 finds it, while type 1 does not.
int TConDecretosDAO::verificaNumeroDecreto(TRequestRef Req, int DecTipo, int ndecreto2,
                                           int dec_nlei, const std::string& Adecdata,
                                           int AExcetoId) {
    // The rule applies to one state only; for the others the answer is 0 without a query.
    if (TLibFunctions::getVersaoEstado() != "MS")
        return 0;
    TLibFunctionsDatabase::TBoundValues values;
    values.Set("DEC_TIPO", DecTipo);
    values.Set("NDECRETO2", ndecreto2);
    values.Set("DEC_NLEI", dec_nlei);
    values.Set("DEC_DATA", TCreditorValues::PtBrDate(Adecdata));
    return ConDecretosDAODetail::FirstOther(
        FConnection, Req, "DEC_NDECRETO",
        "D.DEC_TIPO <> :DEC_TIPO AND D.DEC_DATA = :DEC_DATA AND D.NDECRETO2 = :NDECRETO2 AND"
        " D.DEC_NLEI = :DEC_NLEI",
        values, AExcetoId);
}

// Gives the law under which this official number is already stored, if it is another one. Date and
// type take no part. A decree whose law is null does not match, since comparing with null is not
// true in SQL.
int TConDecretosDAO::verificaLeiDecreto(TRequestRef Req, int ndecreto2, int dec_nlei,
                                        int AExcetoId) {
    TLibFunctionsDatabase::TBoundValues values;
    values.Set("NDECRETO2", ndecreto2);
    values.Set("DEC_NLEI", dec_nlei);
    return ConDecretosDAODetail::FirstOther(FConnection, Req, "DEC_NLEI",
                                            "D.NDECRETO2 = :NDECRETO2 AND D.DEC_NLEI <> :DEC_NLEI",
                                            values, AExcetoId);
}

// Looks for the same number and law on a different date. The value found is the official number
// that was asked for, so it only tells that such a decree exists.
int TConDecretosDAO::verificaDecretoOutraLei(TRequestRef Req, int ndecreto2, int dec_nlei,
                                             const std::string& Adecdata, int AExcetoId) {
    TLibFunctionsDatabase::TBoundValues values;
    values.Set("NDECRETO2", ndecreto2);
    values.Set("DEC_NLEI", dec_nlei);
    values.Set("DEC_DATA", TCreditorValues::PtBrDate(Adecdata));
    return ConDecretosDAODetail::FirstOther(
        FConnection, Req, "NDECRETO2",
        "D.NDECRETO2 = :NDECRETO2 AND D.DEC_DATA <> :DEC_DATA AND D.DEC_NLEI = :DEC_NLEI", values,
        AExcetoId);
}

// The balance comes from the stored procedure for law, exercise and decree type; the entity is not
// passed. Of the four amounts only the available one is used, and a law without a row has 0.
double TConDecretosDAO::verificaSaldoDisponivelLei(TRequestRef Req, int Anlei,
                                                   int Atipo_decreto) {
    const TKvDadosCompetencia dados = ContextOf(Req);
    auto dataSet = FConnection.GetDataSet(
        "SELECT LEI_TOTAL_ORCAMENTO, LEI_TOTAL_LIBERADO, LEI_TOTAL_UTILIZADO,"
        " LEI_TOTAL_DISPONIVEL FROM SP_LEI_SALDO(:LEI, :ANO, :TIPO, 1)",
        false);
    dataSet->addParameter("LEI", Anlei)
        .addParameter("ANO", dados.exercicio)
        .addParameter("TIPO", Atipo_decreto)
        .open();
    TClientDataSet& row = dataSet->DataSet();
    if (row.IsEmpty())
        return 0;
    row.First();
    return row.ValueByName("LEI_TOTAL_DISPONIVEL").AsFloat();
}

// Collects every reason against the delete instead of stopping at the first, so the user sees them
// together.
TReturnError TConDecretosDAO::VerificaExclusaoDecretos(TRequestRef Req, int Aid) {
    TReturnError result = TReturnError::New();
    try {
        TPostingMonths(FConnection).Stored(TPostedDocuments::Decree, {Aid}).AddTo(result, "DELETE");
        const auto decree = getById(Aid);
        // A missing decree adds no reason here; the delete that follows then matches no row.
        if (decree) {
            // Starts with "and" because it continues a condition. It holds only integers of the
            // stored decree, so nothing from the request enters the text.
            const std::string filter = " and ent_Codigo = " + std::to_string(decree->Fent_codigo) +
                                       " AND EXE_ANO = " + std::to_string(decree->Fexe_ano) +
                                       " AND DEC_NDECRETO = " +
                                       std::to_string(decree->Fdec_ndecreto);
            if (!TBookCalls::VerificaProtocolo("CON_DECRETOS", filter, "", FConnection))
                result.add(nullptr, "DELETE",
                           "Não é possível realizar esta operação, pois o registro já foi "
                           "protocolado no TCE.");
            // A decree can be deleted only while its own month is selected: one of March is
            // refused when the request works in April.
            if (decree->Fmes_mes != ContextOf(Req).competencia)
                result.add(nullptr, "DELETE",
                           "Você está tentando excluir um Decreto com a data fora da competência "
                           "selecionada. Não é permitido o excluir um lançamento de um Decreto "
                           "fora do competência selecionada no momento");
        }
    } catch (const std::exception& e) {
        // A check that fails to run becomes a reason of its own, so the delete is refused rather
        // than let through unchecked.
        result.add(nullptr, "undefined", e.what());
    }
    result.status = result.errorCount() == 0;
    return result;
}

// ---- lines ---------------------------------------------------------------------------------

std::shared_ptr<TConDecretoSupsList> TConDecretoSupDAO::getConDecretoSup(TRequestRef Req) {
    return getConDecretoSup(Req, RequestQuery(Req));
}

std::shared_ptr<TConDecretoSupsList> TConDecretoSupDAO::getConDecretoSup(
    TRequestRef Req, const TQueryDict& AFilter) {
    using namespace ConDecretosDAODetail;
    // Reads under the request's entity, where supplements are stored, in the order in which the
    // lines were numbered.
    return TRegisterListRead::Read<TConDecretoSup>(
        Req, AFilter, FConnection, LineSelect("CON_DECRETO_SUP", true), kConDecretoSupsMember,
        Paging(), ExerciseAndEntity(Req), " ORDER BY SUP_NLANC");
}

TConDecretoSup& TConDecretoSupDAO::AppendEditRecord(TConDecretoSup& ALine,
                                                    TTipoAcaoGravar /*ATipoAcaoGravar*/,
                                                    TRequestRef Req) {
    using namespace ConDecretosDAODetail;
    // The action is ignored because SaveLine finds out by itself whether the line is stored. The
    // margin mark is added here, as it is the one column reductions lack.
    auto columns = LineColumns(ALine, ContextOf(Req).idusuario);
    columns.emplace_back("CONSOME_MARGEM", TCreditorValues::Integer(ALine.Fconsome_margem));
    SaveLine(FConnection, "CON_DECRETO_SUP", ALine, columns);
    return ALine;
}

bool TConDecretoSupDAO::DeleteRecordById(int Aid) {
    return ConDecretosDAODetail::DeleteWhere(FConnection,
                                             "DELETE FROM CON_DECRETO_SUP WHERE ID = ?", Aid);
}

// Clears all supplements of one decree ahead of its delete; false only tells that it had none.
bool TConDecretoSupDAO::DeleteRecordByIdDecretos(int Aid) {
    return ConDecretosDAODetail::DeleteWhere(
        FConnection, "DELETE FROM CON_DECRETO_SUP WHERE ID_DECRETO = ?", Aid);
}

// Called after the lines of a save are stored, with the ids they ended up with. Gives the number
// of lines removed.
int TConDecretoSupDAO::DeleteOtherLines(int AIdDecreto, const std::vector<int>& AKeep) {
    return ConDecretosDAODetail::DeleteOthers(FConnection, "CON_DECRETO_SUP", AIdDecreto, AKeep);
}

std::shared_ptr<TConDecretoRedsList> TConDecretoRedDAO::getConDecretoRed(TRequestRef Req,
                                                                         int ent_codigo) {
    return getConDecretoRed(Req, RequestQuery(Req), ent_codigo);
}

std::shared_ptr<TConDecretoRedsList> TConDecretoRedDAO::getConDecretoRed(TRequestRef Req,
                                                                         const TQueryDict& AFilter,
                                                                         int ent_codigo) {
    using namespace ConDecretosDAODetail;
    // ent_codigo is the reducing entity, under which these lines are stored and numbered; 0 or
    // less means the request's entity.
    return TRegisterListRead::Read<TConDecretoRed>(
        Req, AFilter, FConnection, LineSelect("CON_DECRETO_RED", false), kConDecretoRedsMember,
        Paging(), ExerciseAndEntity(Req, ent_codigo), " ORDER BY SUP_NLANC");
}

TConDecretoRed& TConDecretoRedDAO::AppendEditRecord(TConDecretoRed& ALine,
                                                    TTipoAcaoGravar /*ATipoAcaoGravar*/,
                                                    TRequestRef Req) {
    using namespace ConDecretosDAODetail;
    // Stores the shared columns alone, because CON_DECRETO_RED has no margin mark. The line's
    // entity must already be the reducing one, since it decides both the lookup and the number
    // series.
    SaveLine(FConnection, "CON_DECRETO_RED", ALine, LineColumns(ALine, ContextOf(Req).idusuario));
    return ALine;
}

bool TConDecretoRedDAO::DeleteRecordById(int Aid) {
    return ConDecretosDAODetail::DeleteWhere(FConnection,
                                             "DELETE FROM CON_DECRETO_RED WHERE ID = ?", Aid);
}

bool TConDecretoRedDAO::DeleteRecordByIdDecretos(int Aid) {
    return ConDecretosDAODetail::DeleteWhere(
        FConnection, "DELETE FROM CON_DECRETO_RED WHERE ID_DECRETO = ?", Aid);
}

// Matches by decree and not by entity, so reductions left under a former reducing entity are
// removed too.
int TConDecretoRedDAO::DeleteOtherLines(int AIdDecreto, const std::vector<int>& AKeep) {
    return ConDecretosDAODetail::DeleteOthers(FConnection, "CON_DECRETO_RED", AIdDecreto, AKeep);
}
