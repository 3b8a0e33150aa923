/*
 * Reads and stores the revenue forecast (TBO_RECEITA). The general lists run one base query
 * through ReadRevenues, while the federal-resource and withholding lists build their own SQL from
 * the revenue postings; all of them end in the shared list reader with year and entity as bound
 * values. A save fills in a missing year and entity, numbers a new revenue or overwrites the one
 * with the same key, and then reads its ID back. A delete removes the sources before the revenue
 * itself.
 */
#include "domain/budget/TboReceitaDAO.hpp"

#include <stdexcept>

#include "domain/creditors/CreditorValues.hpp"
#include "domain/creditors/RegisterListRead.hpp"
#include "framework/Ascii.hpp"
#include "framework/Numbering.hpp"
#include "server/core/KvDadosCompetencia.hpp"

namespace TboReceitaDAODetail {

using TLibFunctionsDatabase::TBoundValues;

// The value of a query parameter, as sent or (in a snapshot) in lower case; empty when absent.
std::string QueryValue(TRequestRef Req, const std::string& AName) {
    // Without a request view every parameter counts as absent. Otherwise the name is tried as
    // written and then in lower case: "dataInicial" first, "datainicial" second. A value of blanks
    // only is trimmed to empty, so callers see it as absent too.
    if (Req.View() == nullptr)
        return {};
    const auto& query = Req.View()->QueryValues();
    auto it = query.find(AName);
    if (it == query.end())
        it = query.find(TAscii::Lower(AName));
    return it == query.end() ? std::string() : TAscii::Trim(it->second);
}

const std::string& BaseQuery() {
    // Built once and shared by all calls. In SQL a single null part makes a whole concatenation
    // null, hence the COALESCE around the parts of RUBRICA that older rows may lack. The formatted
    // description is indented by two blanks per level from level 2 on: level 3 gets six, level 1
    // none. TIPO_ALIENACAO_BENS joins category, source and subsource, so 2, 2 and 1 make '221' and
    // give 'M'; any combination not listed gives 'O'.
    static const std::string kSql =
        "SELECT R.REO_CODREDUZIDO, R.EXE_ANO, R.ENT_CODIGO, R.REO_CATECONOMICA, R.REO_FONTE,"
        " R.REO_SUBFONTE, R.REO_RUBRICA, R.REO_ALINEA, R.REO_SUBALINEA, R.REO_SUBALINEA1,"
        " R.REO_SUBALINEA2, R.REO_DESCRICAO, R.REO_LEGISLACAO, R.REO_VALOR_PREV, R.REO_USUARIO,"
        " R.REO_DATAMODIFICACAO, R.REO_EDUCACAO, R.REO_CALC_SAUDE, R.REO_RENDAS,"
        " R.REO_CALC_FUNDEF, R.REO_ANAL, R.REO_CAMARA, R.LVR_LANCTO_ORCAMENTARIO, R.REO_ANO1,"
        " R.REO_ANO2, R.REO_ANO3, R.REO_ANO4, R.REO_VALOR_ARREC, R.REO_VALOR_ANULADO,"
        " R.REO_NIVEL, R.REO_EDUCACAO_PERCENTUAL, R.REO_SAUDE_PERCENTUAL,"
        " R.REO_FUNDEF_PERCENTUAL, R.REO_PASEP, R.REO_ESTMES1, R.REO_ESTMES2, R.REO_ESTMES3,"
        " R.REO_ESTMES4, R.REO_ESTMES5, R.REO_ESTMES6, R.REO_ESTMES7, R.REO_ESTMES8,"
        " R.REO_ESTMES9, R.REO_ESTMES10, R.REO_ESTMES11, R.REO_ESTMES12, R.USUARIO, R.DATAMOD,"
        " R.CIP_IMPOSTO, R.REO_REDUTOR, R.ENTIDADE_EXTERNA_IMPORTADA, R.REO_DEDUCAO,"
        " R.REO_DEDUCAO_PASEP, R.CDEVENTOCONTABIL, R.REO_GRP_SEGURIDADE, R.NCLVR_LCTO,"
        " R.REO_DET5, R.REO_DET6, R.REO_CODESPEFICACAO, R.PROTOCOLO, R.DATA_LEGISLACAO, R.ID,"
        // The code as users read it; the deduction mark shows only for category 9.
        " R.REO_CATECONOMICA || '.' || CASE WHEN R.REO_CATECONOMICA = '9' THEN"
        " COALESCE(R.REO_DEDUCAO, '') || '.' ELSE '' END || R.REO_FONTE || '.' ||"
        " R.REO_SUBFONTE || '.' || R.REO_RUBRICA || '.' || R.REO_ALINEA || '.' ||"
        " R.REO_SUBALINEA || '.' || R.REO_SUBALINEA1 || '.' || R.REO_SUBALINEA2 || '.' ||"
        " COALESCE(R.REO_DET5, '00') || '.' || COALESCE(R.REO_DET6, '00') AS RUBRICA,"
        " CASE WHEN R.REO_NIVEL > 1 THEN LPAD('', R.REO_NIVEL * 2, ' ') || R.REO_DESCRICAO"
        " ELSE R.REO_DESCRICAO END AS REO_DESCRICAO_FORMATADA,"
        " CASE R.REO_CATECONOMICA || R.REO_FONTE || R.REO_SUBFONTE WHEN '221' THEN 'M'"
        " WHEN '222' THEN 'I' WHEN '223' THEN 'N' ELSE 'O' END AS TIPO_ALIENACAO_BENS,"
        " CASE WHEN R.EXE_ANO < 2018 AND R.REO_CATECONOMICA || R.REO_FONTE || R.REO_SUBFONTE ="
        " '193' THEN 'S' WHEN R.REO_CATECONOMICA || R.REO_FONTE = '17' OR R.REO_SUBALINEA1 ="
        " '3' THEN 'S' ELSE 'N' END AS RECEITA_DIVIDA"
        " FROM TBO_RECEITA R WHERE R.EXE_ANO = :EXE_ANO AND R.ENT_CODIGO = :ENT_CODIGO"
        " ORDER BY R.REO_CATECONOMICA, R.REO_FONTE, R.REO_SUBFONTE, R.REO_RUBRICA,"
        " R.REO_ALINEA, R.REO_SUBALINEA, R.REO_SUBALINEA1, R.REO_SUBALINEA2, R.REO_DET5,"
        " R.REO_DET6";
    return kSql;
}

// The names must equal the placeholders :EXE_ANO and :ENT_CODIGO of the queries it serves. Both
// values come from the request's context, so a filter in the query string does not replace them.
TBoundValues ExerciseAndEntity(TRequestRef Req) {
    const TKvDadosCompetencia dados = ContextOf(Req);
    TBoundValues values;
    values.Set("EXE_ANO", dados.exercicio);
    values.Set("ENT_CODIGO", dados.entidade);
    return values;
}

std::shared_ptr<TTboReceitasList> ReadRevenues(TRequestRef Req, const TQueryDict& AFilter,
                                               IConnection& AConnection) {
    // A path that contains "/detalhe" gets all its rows at once, as cutting them into pages would
    // leave the detail incomplete. Without a view the list is paged.
    const bool detail =
        Req.View() != nullptr && Req.View()->Path().find("/detalhe") != std::string::npos;
    return TRegisterListRead::Read<TTboReceita>(
        Req, AFilter, AConnection, BaseQuery(), kTboReceitasMember,
        detail ? TRegisterListRead::TListPaging::Unpaged : TRegisterListRead::TListPaging::Paged,
        ExerciseAndEntity(Req));
}

// An integer or a date of the query, required.
std::string Required(TRequestRef Req, const std::string& AName) {
    std::string value = QueryValue(Req, AName);
    // The message names the parameter, so the caller learns which of several is missing.
    if (value.empty())
        throw std::runtime_error("O Query Params " + AName + " é obrigatório");
    return value;
}

}  // namespace TboReceitaDAODetail

std::shared_ptr<TTboReceitasList> TTboReceitaDAO::getTboReceita(TRequestRef Req) {
    return TboReceitaDAODetail::ReadRevenues(Req, RequestQuery(Req), FConnection);
}

// For callers that bring their own filter instead of the request's query; year and entity still
// come from the request.
std::shared_ptr<TTboReceitasList> TTboReceitaDAO::getTboReceita(TRequestRef Req,
                                                                const TQueryDict& AFilter) {
    return TboReceitaDAODetail::ReadRevenues(Req, AFilter, FConnection);
}

std::shared_ptr<TTboReceitasList> TTboReceitaDAO::getTboReceitaReq(TRequestRef Req) {
    return TboReceitaDAODetail::ReadRevenues(Req, RequestQuery(Req), FConnection);
}

std::shared_ptr<TTboReceitasList> TTboReceitaDAO::getTboReceitaReq(TRequestRef Req,
                                                                   const TQueryDict& AFilter) {
    return TboReceitaDAODetail::ReadRevenues(Req, AFilter, FConnection);
}

std::shared_ptr<TTboReceitasList> TTboReceitaDAO::getReceitaRecursos(TRequestRef Req) {
    using namespace TboReceitaDAODetail;
    // 0 reads the entity of the request and 1 reads all entities; any other integer is accepted
    // but finds nothing.
    const std::string consolidadoText = Required(Req, "consolidado");
    int consolidado = 0;
    try {
        size_t used = 0;
        consolidado = std::stoi(consolidadoText, &used);
        // stoi stops at the first character it cannot read, so "1x" would pass as 1. Comparing the
        // characters used with the length refuses it. The exception is caught just below and gives
        // the same message as a missing parameter.
        if (used != consolidadoText.size())
            throw std::invalid_argument(consolidadoText);
    } catch (const std::exception&) {
        throw std::runtime_error("O Query Params consolidado é obrigatório");
    }
    const TFieldValue dataInicial = TCreditorValues::PtBrDate(Required(Req, "dataInicial"));
    const TFieldValue dataFinal = TCreditorValues::PtBrDate(Required(Req, "dataFinal"));
    const TKvDadosCompetencia dados = ContextOf(Req);
    const int exercicio = dados.exercicio;

    // The code as the federal-resource reports show it: the deduction whenever there is one,
    // and the last three parts from 2019 on.
    std::string rubrica =
        "R.REO_CATECONOMICA || '.' || CASE WHEN COALESCE(R.REO_DEDUCAO, '') <> '' THEN"
        " R.REO_DEDUCAO || '.' ELSE '' END || R.REO_FONTE || '.' || R.REO_SUBFONTE || '.' ||"
        " R.REO_RUBRICA || '.' || R.REO_ALINEA || '.' || R.REO_SUBALINEA || '.' ||"
        " R.REO_SUBALINEA1";
    // The year 2018 falls between the two tests: it keeps the short code, as this one starts at
    // 2019, but already uses the newer federal condition, as the next one asks for years below
    // 2018.
    if (exercicio > 2018)
        rubrica += " || '.' || R.REO_SUBALINEA2 || '.' || R.REO_DET5 || '.' || R.REO_DET6";
    // The federal transfers: before 2018 by rubric, from 2018 by category and origin.
    const std::string federal =
        exercicio < 2018
            ? "((R.REO_CATECONOMICA = '1' AND R.REO_FONTE = '7' AND R.REO_SUBFONTE = '2' AND"
              " R.REO_RUBRICA = '1') OR (R.REO_CATECONOMICA = '1' AND R.REO_FONTE = '7' AND"
              " R.REO_SUBFONTE = '6' AND R.REO_RUBRICA = '1') OR (R.REO_CATECONOMICA = '2' AND"
              " R.REO_FONTE = '4' AND R.REO_SUBFONTE = '7' AND R.REO_RUBRICA = '1'))"
            : "((R.REO_CATECONOMICA = '1' AND R.REO_FONTE = '7') OR (R.REO_CATECONOMICA = '2'"
              " AND R.REO_FONTE = '4') OR (R.REO_CATECONOMICA = '1' AND R.REO_FONTE = '8'))";
    // Only fixed fragments enter the SQL text, never the parameter itself. "1 = 0" keeps the
    // statement valid for an unknown option and makes the list empty.
    const std::string entities = consolidado == 0   ? "R.ENT_CODIGO = :ENT_CODIGO"
                                 : consolidado == 1 ? "1 = 1"
                                                    : "1 = 0";
    // The inner query gives the assembled code the name RUBRICA, so that the outer one can group
    // by it without repeating the expression. Postings are summed per revenue and entity: two of
    // 100.00 and 50.00 on the same revenue give one row with 150.00 in REO_VALOR_ARREC. Both end
    // dates are included. A revenue without postings in the period does not appear, because the
    // sum starts from the postings.
    const std::string sql =
        "SELECT X.REO_CODIGO, X.REO_CODIGO AS REO_CODREDUZIDO, X.ID, X.RUBRICA, X.REO_DESCRICAO,"
        " X.ENT_CODIGO, COALESCE(SUM(X.REC_VALOR), 0) AS REO_VALOR_ARREC FROM (SELECT " +
        rubrica +
        " AS RUBRICA, R.REO_DESCRICAO, R.ID, L.REC_HISTORICO, L.REC_VALOR, L.ENT_CODIGO,"
        " L.REO_CODIGO, L.REC_DATA FROM CON_LANC_RECEITA L INNER JOIN TBO_RECEITA R ON"
        " L.ID_RECEITA = R.ID WHERE " +
        federal + " AND R.EXE_ANO = :EXE_ANO AND " + entities +
        ") X WHERE X.REC_DATA BETWEEN :DATA_INICIAL AND :DATA_FINAL"
        " GROUP BY X.REO_CODIGO, X.RUBRICA, X.REO_DESCRICAO, X.ENT_CODIGO, X.ID";
    TBoundValues values;
    values.Set("EXE_ANO", exercicio);
    // Bound only when the placeholder is in the text; the other two options have no :ENT_CODIGO.
    if (consolidado == 0)
        values.Set("ENT_CODIGO", dados.entidade);
    values.Set("DATA_INICIAL", dataInicial);
    values.Set("DATA_FINAL", dataFinal);
    return TRegisterListRead::Read<TTboReceita>(Req, FConnection, sql, kTboReceitasMember,
                                                TRegisterListRead::TListPaging::Paged, values);
}

std::shared_ptr<TTboReceitasList> TTboReceitaDAO::getReceitaRetencaoOrc(TRequestRef Req) {
    using namespace TboReceitaDAODetail;
    // Starts from the postings, so a revenue appears only if the year has one of type 'C' for it
    // in this entity. DISTINCT reduces its many postings to one row. REO_DET5 and REO_DET6 join
    // the code from 2018 on. Only the reduced code, RUBRICA and the description are selected, so
    // the other fields of each item are not read.
    static const std::string kSql =
        "SELECT DISTINCT R.REO_CODREDUZIDO, CASE WHEN L.EXE_ANO < 2018 THEN"
        " R.REO_CATECONOMICA || '.' || R.REO_FONTE || '.' || R.REO_SUBFONTE || '.' ||"
        " R.REO_RUBRICA || '.' || R.REO_ALINEA || '.' || R.REO_SUBALINEA || '.' ||"
        " R.REO_SUBALINEA1 || '.' || R.REO_SUBALINEA2 ELSE R.REO_CATECONOMICA || '.' ||"
        " R.REO_FONTE || '.' || R.REO_SUBFONTE || '.' || R.REO_RUBRICA || '.' || R.REO_ALINEA"
        " || '.' || R.REO_SUBALINEA || '.' || R.REO_SUBALINEA1 || '.' || R.REO_SUBALINEA2 ||"
        " '.' || R.REO_DET5 || '.' || R.REO_DET6 END AS RUBRICA, R.REO_DESCRICAO"
        " FROM CON_LANC_RECEITA L INNER JOIN TBO_RECEITA R ON L.ID_RECEITA = R.ID"
        " WHERE L.EXE_ANO = :EXE_ANO AND L.ENT_CODIGO = :ENT_CODIGO AND L.REC_TIPO = 'C'";
    return TRegisterListRead::Read<TTboReceita>(Req, FConnection, kSql, kTboReceitasMember,
                                                TRegisterListRead::TListPaging::Paged,
                                                ExerciseAndEntity(Req));
}

TTboReceita& TTboReceitaDAO::AppendEditRecord(TTboReceita& ATboReceita,
                                              TTipoAcaoGravar ATipoAcaoGravar, TRequestRef Req) {
    using namespace TCreditorValues;
    TTboReceita& m = ATboReceita;
    const TKvDadosCompetencia dados = ContextOf(Req);
    // A year or entity given in the model stays; only a missing one, or one below 1, comes from
    // the context. This must precede the numbering scope and the statements below, which use both.
    if (m.Fexe_ano == kNullInt || m.Fexe_ano <= 0)
        m.Fexe_ano = dados.exercicio;
    if (m.Fent_codigo == kNullInt || m.Fent_codigo <= 0)
        m.Fent_codigo = dados.entidade;
    // The user is always the one of the request, whatever the model brought. REO_USUARIO is a
    // separate text column and keeps the model's value.
    m.Fusuario = dados.idusuario;

    // Names, marks and the values in the store lambda are matched by position alone, so a new
    // column has to enter all three at the same place. REO_DATAMODIFICACAO and DATAMOD, the 16th
    // and 47th of the 58 names, have CURRENT_DATE as their mark and no value, which leaves 56
    // values. Columns the lists read but this text omits, such as PROTOCOLO, are not changed by an
    // update.
    static const std::string kColumns =
        "REO_CODREDUZIDO, EXE_ANO, ENT_CODIGO, REO_CATECONOMICA, REO_FONTE, REO_SUBFONTE,"
        " REO_RUBRICA, REO_ALINEA, REO_SUBALINEA, REO_SUBALINEA1, REO_SUBALINEA2, REO_DESCRICAO,"
        " REO_LEGISLACAO, REO_VALOR_PREV, REO_USUARIO, REO_DATAMODIFICACAO, REO_EDUCACAO,"
        " REO_CALC_SAUDE, REO_RENDAS, REO_CALC_FUNDEF, REO_ANAL, REO_CAMARA, REO_ANO1, REO_ANO2,"
        " REO_ANO3, REO_ANO4, REO_VALOR_ARREC, REO_VALOR_ANULADO, REO_NIVEL,"
        " REO_EDUCACAO_PERCENTUAL, REO_SAUDE_PERCENTUAL, REO_FUNDEF_PERCENTUAL, REO_PASEP,"
        " REO_ESTMES1, REO_ESTMES2, REO_ESTMES3, REO_ESTMES4, REO_ESTMES5, REO_ESTMES6,"
        " REO_ESTMES7, REO_ESTMES8, REO_ESTMES9, REO_ESTMES10, REO_ESTMES11, REO_ESTMES12,"
        " USUARIO, DATAMOD, CIP_IMPOSTO, REO_REDUTOR, ENTIDADE_EXTERNA_IMPORTADA, REO_DEDUCAO,"
        " REO_DEDUCAO_PASEP, CDEVENTOCONTABIL, REO_GRP_SEGURIDADE, REO_DET5, REO_DET6,"
        " REO_CODESPEFICACAO, DATA_LEGISLACAO";
    // Every column is a parameter but the two dates of the change, which are the day's.
    static const std::string kMarks =
        "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, CURRENT_DATE, ?, ?, ?, ?, ?, ?, ?, ?, ?,"
        " ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, CURRENT_DATE, ?, ?, ?,"
        " ?, ?, ?, ?, ?, ?, ?, ?";
    // Runs either statement with the same values; only the reduced code is passed in, since an
    // insert tries numbers the model does not hold yet. The yes/no marks fall back to "N", and
    // REO_DET5 and REO_DET6 to "00", the same filler the base query shows for a null.
    const auto store = [&](const std::string& ASql, int ACode) {
        FConnection.ExecuteSql(ASql, {ACode,
                                      m.Fexe_ano,
                                      m.Fent_codigo,
                                      Text(m.Freo_cateconomica),
                                      Text(m.Freo_fonte),
                                      Text(m.Freo_subfonte),
                                      Text(m.Freo_rubrica),
                                      Text(m.Freo_alinea),
                                      Text(m.Freo_subalinea),
                                      Text(m.Freo_subalinea1),
                                      Text(m.Freo_subalinea2),
                                      Text(m.Freo_descricao),
                                      Text(m.Freo_legislacao),
                                      m.Freo_valor_prev,
                                      Text(m.Freo_usuario),
                                      TextOr(m.Freo_educacao, "N"),
                                      TextOr(m.Freo_calc_saude, "N"),
                                      TextOr(m.Freo_rendas, "N"),
                                      TextOr(m.Freo_calc_fundef, "N"),
                                      TextOr(m.Freo_anal, "N"),
                                      TextOr(m.Freo_camara, "N"),
                                      m.Freo_ano1,
                                      m.Freo_ano2,
                                      m.Freo_ano3,
                                      m.Freo_ano4,
                                      m.Freo_valor_arrec,
                                      m.Freo_valor_anulado,
                                      Integer(m.Freo_nivel),
                                      m.Freo_educacao_percentual,
                                      m.Freo_saude_percentual,
                                      m.Freo_fundef_percentual,
                                      TextOr(m.Freo_pasep, "N"),
                                      m.Freo_estmes1,
                                      m.Freo_estmes2,
                                      m.Freo_estmes3,
                                      m.Freo_estmes4,
                                      m.Freo_estmes5,
                                      m.Freo_estmes6,
                                      m.Freo_estmes7,
                                      m.Freo_estmes8,
                                      m.Freo_estmes9,
                                      m.Freo_estmes10,
                                      m.Freo_estmes11,
                                      m.Freo_estmes12,
                                      m.Fusuario,
                                      NoneAtZero(m.Fcip_imposto),
                                      TextOr(m.Freo_redutor, "N"),
                                      Integer(m.Fentidade_externa_importada),
                                      Text(m.Freo_deducao),
                                      Integer(m.Freo_deducao_pasep),
                                      NoneAtZero(m.Fcdeventocontabil),
                                      Integer(m.Freo_grp_seguridade),
                                      TextOr(m.Freo_det5, "00"),
                                      TextOr(m.Freo_det6, "00"),
                                      Integer(m.Freo_codespeficacao),
                                      PtBrDate(m.Fdata_legislacao)});
    };
    if (ATipoAcaoGravar == TTipoAcaoGravar::tpPost) {
        // A plain INSERT: the key (reduced code, entity, exercise) refuses a code a concurrent
        // insert took meanwhile, and the next one is tried, so a new revenue never overwrites
        // another.
        const std::string scope = "EXE_ANO = " + std::to_string(m.Fexe_ano) +
                                  " AND ENT_CODIGO = " + std::to_string(m.Fent_codigo);
        // The code that was finally stored goes into the model, replacing any it came with. The
        // scope makes the numbers run separately for each year and entity, so two entities can
        // both have a revenue 1.
        m.Freo_codreduzido = TNumbering::InsertWithNextNumber(
            FConnection, "TBO_RECEITA", "REO_CODREDUZIDO",
            [&](int ACode) {
                store("INSERT INTO TBO_RECEITA (" + kColumns + ") VALUES (" + kMarks + ")", ACode);
            },
            scope);
    } else {
        // A code that the year and entity do not have yet is inserted under that same number.
        store("UPDATE OR INSERT INTO TBO_RECEITA (" + kColumns + ") VALUES (" + kMarks +
                  ") MATCHING (REO_CODREDUZIDO, EXE_ANO, ENT_CODIGO)",
              m.Freo_codreduzido);
    }
    // ExecuteSql does not hand back the generated ID, so the row is looked up by its three key
    // columns. By now the model holds the final value of each, after an insert as well as after an
    // update.
    auto stored = FConnection.GetDataSet(
        "SELECT ID FROM TBO_RECEITA WHERE REO_CODREDUZIDO = :REO AND EXE_ANO = :EXE_ANO AND"
        " ENT_CODIGO = :ENT_CODIGO",
        false);
    stored->addParameter("REO", m.Freo_codreduzido)
        .addParameter("EXE_ANO", m.Fexe_ano)
        .addParameter("ENT_CODIGO", m.Fent_codigo)
        .open();
    if (!stored->DataSet().IsEmpty()) {
        stored->DataSet().First();
        TDAOFunctions::FillRecord(m, stored->DataSet());
    }
    return m;
}

bool TTboReceitaDAO::DeleteRecordById(int Aid) {
    // The sources go with their revenue: left behind, they would be taken over by the next
    // revenue given the same reduced code.
    FConnection.ExecuteSql(
        "DELETE FROM TBO_RECEITA_FONTE F WHERE EXISTS (SELECT 1 FROM TBO_RECEITA R WHERE"
        " R.ID = ? AND R.REO_CODREDUZIDO = F.REO_CODREDUZIDO AND R.EXE_ANO = F.EXE_ANO AND"
        " R.ENT_CODIGO = F.ENT_CODIGO)",
        {Aid});
    // Has to come second: the statement above finds the sources through the revenue's row and
    // would match none once it is gone. The result speaks of the revenue alone and is false when
    // no row has this ID.
    return FConnection.ExecuteSql("DELETE FROM TBO_RECEITA WHERE ID = ?", {Aid}) > 0;
}
