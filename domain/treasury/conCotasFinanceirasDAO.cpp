/*
 * Reads and writes the monthly quotas and reads the revenue estimate that limits them. The list
 * merges the budget's categories with the stored quotas in a single query, so a category without a
 * quota still shows up for editing. The write is keyed by category, entity, exercise and month,
 * which makes saving a listed row the same operation whether or not it was stored before.
 */
#include "domain/treasury/conCotasFinanceirasDAO.hpp"

#include <stdexcept>
#include <string>

#include "domain/treasury/TreasuryRequest.hpp"
#include "framework/Ascii.hpp"
#include "framework/Filters.hpp"
#include "framework/StrictNumber.hpp"

namespace conCotasFinanceirasDAODetail {

namespace db = TLibFunctionsDatabase;

// The category's code: its six parts joined by ".".
constexpr const char* kNatureza =
    "C.CAT_CATECONOMICA || '.' || C.CAT_SUBCATECONOMICA || '.' || C.CAT_ELEMENTO || '.' ||"
    " C.CAT_SUBELEMENTO || '.' || C.CAT_ITEM || '.' || C.CAT_SUBITEM";

// The first half of the union gives each budget category a row of 0 with no ID; the second gives
// the stored quotas. Grouping folds the two: a budget category with 500.00 stored has rows 0 and
// 500.00, so SUM yields 500.00, and MAX skips the NULLs to yield the stored ID, user and date. The
// CASTs give the parameter and the bare NULLs a type, so that both halves have matching columns.
std::string ListSource() {
    return std::string(
               " SELECT Q.CAT_CODREDUZIDO, Q.ENT_CODIGO, Q.EXE_ANO, Q.MES,"
               " MAX(Q.NATUREZA_DESPESA) AS NATUREZA_DESPESA, MAX(Q.CAT_DESCRICAO) AS CAT_DESCRICAO,"
               " MAX(Q.USUARIO) AS USUARIO, MAX(Q.DATAMOD) AS DATAMOD, MAX(Q.ID) AS ID,"
               " CAST(SUM(Q.VALOR) AS DM_NUM18_2) AS VALOR"
               " FROM (SELECT DISTINCT C.CAT_CODREDUZIDO, ") +
           kNatureza +
           " AS NATUREZA_DESPESA, C.CAT_DESCRICAO, D.ENT_CODIGO, D.EXE_ANO,"
           " CAST(:COT_MES AS DM_INTEGER) AS MES, CAST(0 AS DM_NUM18_2) AS VALOR,"
           " CAST(NULL AS INTEGER) AS USUARIO, CAST(NULL AS DATE) AS DATAMOD,"
           " CAST(NULL AS INTEGER) AS ID"
           " FROM TBO_DESPESA D INNER JOIN TI_CATEGORIA C ON C.CAT_CODREDUZIDO = D.CAT_CODREDUZIDO"
           " WHERE D.ENT_CODIGO = :COT_ENT AND D.EXE_ANO = :COT_EXE"
           " UNION ALL"
           " SELECT F.CAT_CODREDUZIDO, " +
           kNatureza +
           " AS NATUREZA_DESPESA, C.CAT_DESCRICAO, F.ENT_CODIGO, F.EXE_ANO, F.MES,"
           " CAST(F.VALOR AS DM_NUM18_2), F.USUARIO, F.DATAMOD, F.ID"
           " FROM CON_COTAS_FINANCEIRAS F"
           " INNER JOIN TI_CATEGORIA C ON C.CAT_CODREDUZIDO = F.CAT_CODREDUZIDO"
           " WHERE F.EXE_ANO = :COT_EXE AND F.ENT_CODIGO = :COT_ENT AND F.MES = :COT_MES) Q"
           " GROUP BY Q.CAT_CODREDUZIDO, Q.ENT_CODIGO, Q.EXE_ANO, Q.MES";
}

}  // namespace conCotasFinanceirasDAODetail

std::shared_ptr<TConCotasFinanceirassList> TconCotasFinanceirasDAO::getconCotasFinanceiras(
    TRequestRef Req) {
    using namespace conCotasFinanceirasDAODetail;
    const TKvDadosCompetencia dados = ContextOf(Req);
    const std::string text = TTreasuryRequest::QueryTextNoCase(Req, "mes");
    int mes = dados.competencia;
    if (!text.empty()) {
        // The range is checked on the 64-bit value, before the cast: 4294967297 narrowed to a
        // 32-bit int would come out as month 1.
        const auto value = TStrictNumber::ToInt64(text);
        if (!value || *value < 1 || *value > 12)
            throw std::invalid_argument("Mês inválido: '" + text + "'");
        mes = static_cast<int>(*value);
    }
    db::TBoundValues values;
    values.Set("COT_MES", mes);
    values.Set("COT_ENT", dados.entidade);
    values.Set("COT_EXE", dados.exercicio);
    return TTreasuryRequest::OpenList<TConCotasFinanceiras>(
        FConnection, Req, ListSource(), values, false, kConCotasFinanceirassMember,
        " ORDER BY NATUREZA_DESPESA");
}

TConCotasFinanceiras& TconCotasFinanceirasDAO::AppendEditRecord(
    TConCotasFinanceiras& AconCotasFinanceiras, TTipoAcaoGravar, TRequestRef Req) {
    const TKvDadosCompetencia dados = ContextOf(Req);
    TConCotasFinanceiras& m = AconCotasFinanceiras;
    // The action argument is ignored, as MATCHING decides between update and insert. Two quotas
    // with the same key in a batch therefore end as one row holding the later value.
    auto data = FConnection.GetDataSet(
        "UPDATE OR INSERT INTO CON_COTAS_FINANCEIRAS (CAT_CODREDUZIDO, ENT_CODIGO, EXE_ANO, MES,"
        " VALOR, USUARIO, DATAMOD) VALUES (:CAT, :ENT, :EXE, :MES, :VALOR, :USUARIO,"
        " CURRENT_DATE) MATCHING (CAT_CODREDUZIDO, ENT_CODIGO, EXE_ANO, MES) RETURNING ID",
        false);
    data->addParameter("CAT", m.Fcat_codreduzido)
        .addParameter("ENT", m.Fent_codigo)
        .addParameter("EXE", m.Fexe_ano)
        .addParameter("MES", m.Fmes)
        .addParameter("VALOR", m.Fvalor)
        .addParameter("USUARIO", dados.idusuario);
    // The statement is opened like a query because RETURNING hands back a row with the ID.
    data->open();
    TClientDataSet& rows = data->DataSet();
    rows.First();
    if (!rows.Eof() && !rows.ValueByName("ID").IsNull())
        m.Fid = static_cast<int>(rows.ValueByName("ID").AsInteger());
    m.Fusuario = dados.idusuario;
    return m;
}

double TconCotasFinanceirasDAO::validaValorReceita(int Ames, int AentCodigo, int Aexe_ano) {
    // The month becomes part of a column name, which cannot be a bound parameter. This check
    // limits the text to REO_ESTMES1 through REO_ESTMES12.
    if (Ames < 1 || Ames > 12)
        throw std::runtime_error("Mês inválido: " + std::to_string(Ames) + ".");
    auto data = FConnection.GetDataSet(
        "SELECT COALESCE(SUM(REO_ESTMES" + std::to_string(Ames) +
            "), 0) AS ESTIMATIVA FROM TBO_RECEITA WHERE EXE_ANO = :EXE AND ENT_CODIGO = :ENT",
        false);
    data->addParameter("EXE", Aexe_ano).addParameter("ENT", AentCodigo);
    data->open();
    TClientDataSet& rows = data->DataSet();
    rows.First();
    // SUM over no rows is NULL, which COALESCE in the statement has already turned into 0; the Eof
    // test covers a result without any row.
    return rows.Eof() ? 0 : rows.ValueByName("ESTIMATIVA").AsFloat();
}
