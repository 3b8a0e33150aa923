/*
 * Lists, saves and deletes the federal-funds notifications and builds the datasets behind their
 * two prints. The list, the save and the delete take the exercise from the request's context,
 * while the print methods read theirs from the stored report parameters through Filter and its
 * sibling calls. A save writes the model and then copies the stored keys back into it, so the
 * caller can go on to write the revenue rows under them. For the letters, getNotaRecursosReport
 * gives the recipients and getNotaRecursosAfterScrolReport the rows of one of them, linked by
 * COD_DESTINATARIO; the relation needs getMasterData alone.
 */
#include "domain/revenue/TboRecursosFederaisDAO.hpp"

#include <stdexcept>
#include <string>

#include "domain/revenue/TboRecursosFederaisRecDAO.hpp"
#include "framework/Ascii.hpp"
#include "framework/DateTime.hpp"
#include "framework/Numbering.hpp"
#include "reports/engine/filterReportClass.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/ReportParams.hpp"

namespace TboRecursosFederaisDAODetail {

constexpr const char* kTable = "TBO_RECURSOS_FEDERAIS";
// AppendEditRecord reads these two back by name after each write, so its lambda and this list have
// to change together.
constexpr const char* kReturning = "CODIGO, ID";

// The revenue RF's code as its parts joined by '.', as the relation prints it.
const char* const kRubricaRelacao =
    "COALESCE(RF.REO_CATECONOMICA, '')"
    " || CASE WHEN RF.REO_DEDUCAO IS NOT NULL THEN '.' || RF.REO_DEDUCAO ELSE '' END"
    " || '.' || COALESCE(RF.REO_FONTE, '') || '.' || COALESCE(RF.REO_SUBFONTE, '')"
    " || '.' || COALESCE(RF.REO_RUBRICA, '') || '.' || COALESCE(RF.REO_ALINEA, '')"
    " || '.' || COALESCE(RF.REO_SUBALINEA, '') || '.' || COALESCE(RF.REO_SUBALINEA1, '')"
    " || '.' || COALESCE(RF.REO_SUBALINEA2, '')"
    " || CASE WHEN RF.EXE_ANO > 2018 THEN '.' || COALESCE(RF.REO_DET5, '00')"
    " || '.' || COALESCE(RF.REO_DET6, '00') ELSE '' END";

// The same of the revenue RC, as the letter's detail reads it.
const char* const kRubricaCarta =
    "COALESCE(RC.REO_CATECONOMICA, '')"
    " || CASE WHEN COALESCE(RC.REO_DEDUCAO, '') <> '' THEN '.' || RC.REO_DEDUCAO ELSE '' END"
    " || '.' || COALESCE(RC.REO_FONTE, '') || '.' || COALESCE(RC.REO_SUBFONTE, '')"
    " || '.' || COALESCE(RC.REO_RUBRICA, '') || '.' || COALESCE(RC.REO_ALINEA, '')"
    " || '.' || COALESCE(RC.REO_SUBALINEA, '') || '.' || COALESCE(RC.REO_SUBALINEA1, '')"
    " || CASE WHEN RC.EXE_ANO > 2018 THEN '.' || COALESCE(RC.REO_SUBALINEA2, '')"
    " || '.' || COALESCE(RC.REO_DET5, '') || '.' || COALESCE(RC.REO_DET6, '') ELSE '' END";

// Gives the print's filter, or raises when the request brought none. It returns a reference into
// AParams and writes to it: a blank selection of entities becomes the request's own entity, so
// with entity 3 an empty or all-space text turns into "3", and later readers of the same
// parameters see that value.
TFilterReport& Filter(TReportParams& Aparams, int AEntidade) {
    if (!Aparams.filter)
        throw std::runtime_error("Não foi encontrado os parâmetros para a requisição.");
    TFilterReport& f = *Aparams.filter;
    if (TAscii::Trim(f.strentidadesselecionadas).empty())
        f.strentidadesselecionadas = std::to_string(AEntidade);
    return f;
}

// A filter's date text as a date; raises "Data inválida '<text>'" for any other text.
std::string IsoDate(const std::string& AText) {
    // The result is year-month-day however the filter spelled the date: 5 March 2024 gives
    // "2024-03-05".
    return FormatDateTime("yyyy-mm-dd", StrToDateOnly(AText));
}

}  // namespace TboRecursosFederaisDAODetail

// The inner query is wrapped under the alias TMP, which is why the ordering names TMP.CODIGO and
// why the computed CONSOL and ENTIDADE are ordinary columns to whatever is applied outside it.
// CONSOLIDADO = 0 shows the entity's own name; any other value, null included, falls to
// "Consolidado". The left join keeps a notification whose entity is not found, with a null
// ENTIDADE.
std::shared_ptr<TTboRecursosFederaissList> TTboRecursosFederaisDAO::getRecursosFederais(
    TRequestRef Req) {
    TKvDadosCompetencia dados = ContextOf(Req);
    const std::string inner =
        "SELECT F.CODIGO, F.EXE_ANO, F.DATA_GERACAO, F.CONSOLIDADO, F.ID, F.ENT_CODIGO,"
        " CAST(CASE WHEN F.CONSOLIDADO = 0 THEN 'Entidade' ELSE 'Consolidado' END"
        " AS DM_VC00030) AS CONSOL,"
        " CAST(CASE WHEN F.CONSOLIDADO = 0 THEN E.ENT_NOME ELSE 'Consolidado' END"
        " AS DM_VC00030) AS ENTIDADE"
        " FROM TBO_RECURSOS_FEDERAIS F"
        " LEFT JOIN CON_ENTIDADE E ON (F.ENT_CODIGO = E.ENT_CODIGO)"
        " WHERE F.EXE_ANO = :NOT_EXE";
    // The exercise is bound inside the inner query, so the request's own filters can only narrow
    // the rows of that exercise.
    TLibFunctionsDatabase::TBoundValues scope;
    scope.Set("NOT_EXE", dados.exercicio);
    return TEmpRecords::List<TTboRecursosFederais>(Req, FConnection, inner,
                                                   kTboRecursosFederaissMember, std::move(scope),
                                                   " ORDER BY TMP.CODIGO", true);
}

TTboRecursosFederais& TTboRecursosFederaisDAO::AppendEditRecord(
    TTboRecursosFederais& ARecursosFederais, TTipoAcaoGravar ATipoAcaoGravar, TRequestRef Req) {
    using namespace TboRecursosFederaisDAODetail;
    TTboRecursosFederais& m = ARecursosFederais;
    TKvDadosCompetencia dados = ContextOf(Req);
    // A notification belongs to the request's exercise, whatever the body says.
    m.Fexe_ano = dados.exercicio;
    // Prepared only after the exercise is set on the model, because the write is built from the
    // model's members.
    TEmpRecords::TWrite write =
        TEmpRecords::Prepare(m, TTboRecursosFederais::Columns(), true, dados.idusuario);
    // Copies the keys the database returned into the model. When the write returns no row the
    // model keeps the id and codigo it came with.
    const auto take = [&](const std::shared_ptr<IDataSet>& AStored) {
        TClientDataSet& rows = AStored->DataSet();
        if (rows.IsEmpty())
            return;
        rows.First();
        m.Fid = TEmpRecords::IntOf(rows.ValueByName("ID"));
        m.Fcodigo = TEmpRecords::IntOf(rows.ValueByName("CODIGO"));
    };
    if (ATipoAcaoGravar == TTipoAcaoGravar::tpPost) {
        // Numbers run separately in each exercise: if the greatest CODIGO of 2024 is 7, the new
        // notification there becomes 8, whatever 2025 holds. The callback can run again with
        // another number when one is already taken, so it must set CODIGO on every call and do
        // nothing that cannot be repeated.
        TNumbering::InsertWithNextNumber(
            FConnection, kTable, "CODIGO",
            [&](int ANumber) {
                // Replaces whatever codigo the body carried; the model itself learns the number
                // from the returned row.
                write.Set("CODIGO", TFieldValue(ANumber));
                take(TEmpRecords::Run(FConnection, kTable, write, "", kReturning));
            },
            "EXE_ANO = " + std::to_string(dados.exercicio));
        return m;
    }
    // CODIGO repeats from one exercise to the next, so only together with EXE_ANO does it identify
    // a notification.
    take(TEmpRecords::Run(FConnection, kTable, write, "CODIGO, EXE_ANO", kReturning));
    return m;
}

bool TTboRecursosFederaisDAO::DeleteRecordById(TRequestRef Req, int Aid) {
    TKvDadosCompetencia dados = ContextOf(Req);
    // This statement alone checks the exercise, as the revenue rows are deleted by the
    // notification's id without it. Their delete must therefore depend on this one having removed
    // something; otherwise an id of another exercise would lose its rows and keep its
    // notification.
    const bool deleted =
        FConnection.ExecuteSql("DELETE FROM TBO_RECURSOS_FEDERAIS WHERE ID = ? AND EXE_ANO = ?",
                               {TFieldValue(Aid), TFieldValue(dados.exercicio)}) > 0;
    // The revenue rows go with their notification.
    if (deleted)
        TTboRecursosFederaisRecDAO(FConnection).DeleteRecordByRecurso(Aid);
    return deleted;
}

// The cross join pairs each active recipient with every notification in the range, and DISTINCT
// folds the pairs because only the recipient's columns are selected. With 3 active recipients and
// 2 notifications of 5 revenue rows each, 30 joined rows become 3 letters. The inner joins to the
// revenue rows leave the result empty when the range has none, so no letter is printed without a
// detail. A null INATIVO counts as active.
std::shared_ptr<IDataSet> TTboRecursosFederaisDAO::getNotaRecursosReport(TReportParams& Aparams) {
    using namespace TboRecursosFederaisDAODetail;
    Exercicio(Aparams);
    TFilterReport& f = Filter(Aparams, Entidade(Aparams));
    const std::string sql =
        "SELECT DISTINCT"
        " CASE D.TIPO_ENTIDADE WHEN 1 THEN 'Câmara Municipal' WHEN 2 THEN 'Partido politico'"
        " WHEN 3 THEN 'Sindicato de Trabalhadores'"
        " WHEN 4 THEN 'Entidades Empresariais com Sede no Município' END AS ENTIDADE,"
        " CASE D.PRONOME WHEN 1 THEN 'Presidente da Câmara Municipal'"
        " WHEN 2 THEN 'Presidente do Partido' WHEN 3 THEN 'Presidente do Sindicato Rural'"
        " WHEN 4 THEN 'Presidente' END AS TRATAMENTO,"
        " D.DESTINATARIO, D.DESTINADO, D.CODIGO AS COD_DESTINATARIO"
        " FROM TBO_RECURSOS_FEDERAIS R"
        " CROSS JOIN TBO_RECURSOS_FEDERAIS_DEST D"
        " JOIN TBO_RECURSOS_FEDERAIS_REC RR ON (R.CODIGO = RR.CODIGO AND R.EXE_ANO = RR.EXE_ANO)"
        " JOIN TBO_RECEITA RC ON (RR.COD_RECEITA = RC.REO_CODREDUZIDO"
        " AND RC.EXE_ANO = RR.EXE_ANO AND RC.ENT_CODIGO = RR.ENT_CODIGO)"
        " WHERE COALESCE(D.INATIVO, 'N') = 'N' AND R.CODIGO BETWEEN :COD1 AND :COD2"
        " ORDER BY D.CODIGO";
    auto data = FConnection.GetDataSet(sql, false);
    data->addParameter("COD1", f.cod_notificacao1).addParameter("COD2", f.cod_notificacao2);
    data->open();
    return data;
}

// Recipients are joined on being active and on nothing else, so each revenue row would appear once
// per active recipient if D.CODIGO = :COD_DESTINATARIO did not pick one. Both the dates and the
// codes are inclusive ranges, and a notification has to satisfy the two.
std::shared_ptr<IDataSet> TTboRecursosFederaisDAO::getNotaRecursosAfterScrolReport(
    TReportParams& Aparams) {
    using namespace TboRecursosFederaisDAODetail;
    const int exercicio = Exercicio(Aparams);
    TFilterReport& f = Filter(Aparams, Entidade(Aparams));
    const std::string sql =
        std::string("SELECT R.EXE_ANO, R.DATA_GERACAO, R.CONSOLIDADO, R.ENT_CODIGO, ") +
        kRubricaCarta +
        " AS RUBRICA, RR.COD_RECEITA, RC.REO_DESCRICAO, RR.VALOR, D.CODIGO AS COD_DESTINATARIO"
        " FROM TBO_RECURSOS_FEDERAIS R"
        " JOIN TBO_RECURSOS_FEDERAIS_DEST D ON (COALESCE(D.INATIVO, 'N') = 'N')"
        " JOIN TBO_RECURSOS_FEDERAIS_REC RR ON (R.ID = RR.ID_RECURSO)"
        " JOIN TBO_RECEITA RC ON (RR.COD_RECEITA = RC.REO_CODREDUZIDO"
        " AND RC.EXE_ANO = RR.EXE_ANO AND RC.ENT_CODIGO = RR.ENT_CODIGO)"
        " WHERE R.DATA_GERACAO BETWEEN :DATA1 AND :DATA2 AND R.EXE_ANO = :EXE"
        " AND R.CODIGO BETWEEN :COD1 AND :COD2 AND D.CODIGO = :COD_DESTINATARIO"
        " ORDER BY D.CODIGO, R.DATA_GERACAO";
    auto data = FConnection.GetDataSet(sql, false);
    // The recipient is not known yet, so 0 only holds the parameter's place and the dataset is
    // returned closed; the code of the current recipient row has to be set before it is opened. A
    // date that cannot be read raises here.
    data->addParameter("DATA1", IsoDate(f.data_inicial))
        .addParameter("DATA2", IsoDate(f.data_final))
        .addParameter("EXE", exercicio)
        .addParameter("COD1", f.cod_notificacao1)
        .addParameter("COD2", f.cod_notificacao2)
        .addParameter("COD_DESTINATARIO", 0);
    return data;
}

// The entity comes from the revenue, not from the notification, so one notification can spread
// over several entities and reappear under each. Sorting by entity first keeps each entity's rows
// together for the print. The left join keeps a row whose entity is not found, with a null name.
std::shared_ptr<IDataSet> TTboRecursosFederaisDAO::getMasterData(TReportParams& Aparams) {
    using namespace TboRecursosFederaisDAODetail;
    const int exercicio = Exercicio(Aparams);
    TFilterReport& f = Filter(Aparams, Entidade(Aparams));
    const std::string sql =
        std::string("SELECT F.CODIGO, F.EXE_ANO, F.DATA_GERACAO, RF.REO_CODREDUZIDO AS COD_RECEITA, ") +
        kRubricaRelacao +
        " AS RUBRICA, RF.REO_DESCRICAO, R.VALOR, E.ENT_CODIGO, E.ENT_NOME"
        " FROM TBO_RECURSOS_FEDERAIS F"
        " JOIN TBO_RECURSOS_FEDERAIS_REC R ON (F.ID = R.ID_RECURSO)"
        " JOIN TBO_RECEITA RF ON (R.ID_RECEITA = RF.ID)"
        " LEFT JOIN CON_ENTIDADE E ON (RF.ENT_CODIGO = E.ENT_CODIGO)"
        " WHERE F.EXE_ANO = :EXE AND F.CODIGO BETWEEN :COD1 AND :COD2"
        " ORDER BY E.ENT_CODIGO, F.CODIGO";
    auto data = FConnection.GetDataSet(sql, false);
    data->addParameter("EXE", exercicio)
        .addParameter("COD1", f.cod_notificacao1)
        .addParameter("COD2", f.cod_notificacao2);
    data->open();
    return data;
}
