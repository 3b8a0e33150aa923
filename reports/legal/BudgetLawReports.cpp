#include "reports/legal/BudgetLawReports.hpp"

#include "reports/legal/TrialBalance.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "framework/Ascii.hpp"
#include "framework/ClientData.hpp"
#include "framework/DateTime.hpp"
#include "framework/Json.hpp"
#include "framework/StrictNumber.hpp"
#include "reports/engine/FastReport.hpp"
#include "reports/engine/LibFunctionsContabil.hpp"
#include "reports/engine/ReportValue.hpp"

namespace BudgetLawReportsDetail {

using namespace legal_family;
// The family's readers of filter members, beside the local reader of numeric texts.
using legal_family::Inteiro;
using F = TFilterReport;

bool Is(const std::string& AValue, const char* AText) { return TAscii::Trim(AValue) == AText; }
bool Rpps(TPrint& APrint) { return APrint.Abrev() == "RPPS"; }
bool MatoGrosso() { return TLibFunctions::getVersaoEstado() == "MT"; }
int Tag(TPrint& APrint) { return APrint.Params().TagRelatorio; }

// The ten fixed range bounds of the organ and unit statements of annex 6: functions,
// subfunctions, programs, actions and sources, each from its lowest to its highest code.
std::vector<TArg> Limites() {
    std::vector<TArg> args;
    for (const char* bound :
         {"00", "99", "000", "999", "0000", "9999", "0000", "9999", "000", "999"})
        args.push_back(Texto(bound));
    return args;
}

std::vector<TArg> Join(std::initializer_list<std::vector<TArg>> AParts) {
    std::vector<TArg> out;
    for (const auto& part : AParts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

// A whole number of the filter's text, refused in the one wording.
int Inteiro(const std::string& AText, const char* AField) {
    const auto value = TStrictNumber::ToInt64(TAscii::Trim(AText));
    if (!value || *value < INT32_MIN || *value > INT32_MAX)
        throw TReportError(std::string("Valor inválido para ") + AField + ": '" + AText + "'");
    return static_cast<int>(*value);
}

TArg AnoExercicio() {
    return Valor([](TPrint& P) { return TFieldValue(Inteiro(P.Filter().anoexercicio, "anoExercicio")); });
}

std::shared_ptr<IDataSet> Open(TPrint& APrint, const std::string& ASql,
                               const std::vector<std::pair<std::string, TFieldValue>>& AValues) {
    auto query = APrint.Connection().GetDataSet({}, false);
    query->setSQL(ASql, false);
    for (const auto& [name, value] : AValues) query->addParameter(name, value);
    query->open();
    return query;
}

// ---------------------------------------------------------------------------------------------
// Named statements.

// The decrees of the credits opened, Mato Grosso form: the decrees of the exercise grouped by
// law, number and kind, their earliest date within the period. This form has no totals of
// lines: their columns come empty, so the one template prints both forms.
std::shared_ptr<IDataSet> DecretosMT(TPrint& P) {
    const TFilterReport& f = P.Filter();
    std::string sql =
        "SELECT D.DEC_NLEI, D.EXE_ANO, D.NDECRETO2, D.DEC_TIPO,"
        " COALESCE(SUM(D.DEC_VALOR), 0) AS DEC_VALOR, MIN(D.DEC_DATA) AS DEC_DATA,"
        " CAST(NULL AS NUMERIC(15, 2)) AS TOTAL_SUPL, CAST(NULL AS NUMERIC(15, 2)) AS TOTAL_RED,"
        " CAST(NULL AS NUMERIC(15, 2)) AS TOTAL_CRED"
        " FROM CON_DECRETOS D WHERE D.EXE_ANO = :EXE_ANO"
        " AND POSITION(',' || D.ENT_CODIGO || ',' IN CAST(:ENTIDADES AS VARCHAR(2000))) > 0";
    sql += f.consolidado == 1 ? " AND D.ENT_CODIGO BETWEEN 1 AND 9999" : " AND D.ENT_CODIGO = :ENTIDADE";
    sql += " GROUP BY D.DEC_NLEI, D.EXE_ANO, D.NDECRETO2, D.DEC_TIPO"
           " HAVING MIN(D.DEC_DATA) BETWEEN :DATA1 AND :DATA2"
           " ORDER BY D.EXE_ANO, D.DEC_NLEI, 6, D.NDECRETO2";
    std::vector<std::pair<std::string, TFieldValue>> values = {
        {"EXE_ANO", P.Values.Exercicio}, {"ENTIDADES", P.Lista()},
        {"DATA1", *TryStrToDate(TAscii::Trim(f.data_inicial))},
        {"DATA2", *TryStrToDate(TAscii::Trim(f.data_final))}};
    if (f.consolidado != 1)
        values.push_back({"ENTIDADE", P.Values.Entidade});
    return Open(P, sql, values);
}

// The credits opened: a blank period is the whole exercise.
void PreparaAbertura(TPrint& P) {
    TFilterReport& f = P.Filter();
    const std::string ano = std::to_string(P.Values.Exercicio);
    if (TAscii::Trim(f.data_inicial).empty())
        f.data_inicial = "01/01/" + ano;
    if (TAscii::Trim(f.data_final).empty())
        f.data_final = "31/12/" + ano;
    for (const std::string* date : {&f.data_inicial, &f.data_final})
        if (!TryStrToDate(TAscii::Trim(*date)))
            throw TReportError("Data inválida '" + TAscii::Trim(*date) + "'");
}

// The financial trial balance's model: 135 → 1, 136 → 2, 10 → 3 in Mato Grosso or for the
// pension regime that asks for it, else 0.
void PreparaBF(TPrint& P) {
    TFilterReport& f = P.Filter();
    const int rpps = P.Settings().Fbalancete_rpps;
    switch (Tag(P)) {
        case 135: f.modelo_rel = 1; break;
        case 136: f.modelo_rel = 2; break;
        default: f.modelo_rel = (MatoGrosso() || (Rpps(P) && rpps == 1)) ? 3 : 0; break;
    }
}

std::string VariosZero(const char* AColumn) {
    return std::string("COALESCE(") + AColumn + ", 0) <> 0";
}


// ---------------------------------------------------------------------------------------------
// Annexes 10 and 11, expense by function, permanent assets and annex 2 of expense.

// A numeric text of the filter as a number; empty as null.
TArg Numerico(std::string TFilterReport::*AMembro, const char* AField) {
    return Valor([AMembro, AField](TPrint& P) {
        const std::string text = TAscii::Trim(P.Filter().*AMembro);
        return text.empty() ? TFieldValue() : TFieldValue(Inteiro(text, AField));
    });
}
TArg CompetenciaHeader() {
    return Valor([](TPrint& P) {
        return TFieldValue(TLegalDataAccess::CompetenciaDoCabecalho(P.Params(), P.Member.Headers));
    });
}
TArg InicioDoAno() {
    return Valor([](TPrint& P) {
        return TFieldValue(*TryStrToDate("01/01/" + std::to_string(P.Values.Exercicio)));
    });
}
// The end of the annex 2 period: 31 December with month 12, else the month's last day.
TArg FimDoPeriodo() {
    return Valor([](TPrint& P) {
        return TFieldValue(*TryStrToDate(UltimoDia(P.Values.Exercicio, P.Filter().mes2)));
    });
}

// The value of a comparison of splitFuncionalDotacao (" = ('02')" gives "02").
std::string Comparado(const std::string& AComparison) {
    const size_t first = AComparison.find('\'');
    const size_t last = AComparison.rfind('\'');
    return first == std::string::npos || last <= first ? std::string()
                                                       : AComparison.substr(first + 1, last - first - 1);
}

// Annex 11's restriction by the functional mask, every value bound.
std::string MascaraFuncional(TPrint& P, TDataSetRow::TBinds& ABinds) {
    const std::string funcional = TAscii::Trim(P.Filter().funcional);
    if (funcional.empty())
        return {};
    const int exercicio = P.Values.Exercicio;
    TFuncionalRecord r;
    try {
        r = TlibfunctionsContabil::splitFuncionalDotacao(funcional, exercicio);
    } catch (const std::invalid_argument& e) {
        throw TReportError(e.what());
    }
    std::vector<std::string> conditions;
    const auto add = [&](const std::string& AExpr, const std::string& AValue) {
        const std::string name = "M" + std::to_string(ABinds.size());
        ABinds.push_back({name, AValue});
        conditions.push_back(AExpr + " = :" + name);
    };
    const struct {
        std::string TFuncionalRecord::*Member;
        const char* Expr;
    } fields[] = {
        {&TFuncionalRecord::str_orgao, "DES_ORGAO"},
        {&TFuncionalRecord::str_unidade, "DES_UNIDADE"},
        {&TFuncionalRecord::str_projat, "DES_PROJAT"},
        {&TFuncionalRecord::str_funcao, "SUBSTRING(DOTACAO FROM 1 FOR 2)"},
        {&TFuncionalRecord::str_subfuncao, "SUBSTRING(DOTACAO FROM 4 FOR 3)"},
        {&TFuncionalRecord::str_programa, "SUBSTRING(DOTACAO FROM 8 FOR 4)"},
        {&TFuncionalRecord::str_desc1, "SUBSTRING(DOTACAO FROM 13 FOR 1)"},
        {&TFuncionalRecord::str_desc2, "SUBSTRING(DOTACAO FROM 15 FOR 1)"},
        {&TFuncionalRecord::str_desc3, "SUBSTRING(DOTACAO FROM 17 FOR 2)"},
        {&TFuncionalRecord::str_desc4, "SUBSTRING(DOTACAO FROM 20 FOR 2)"},
        {&TFuncionalRecord::str_desc5, "SUBSTRING(DOTACAO FROM 23 FOR 2)"},
        {&TFuncionalRecord::str_desc6, "SUBSTRING(DOTACAO FROM 26 FOR 2)"},
    };
    for (const auto& field : fields)
        if (!(r.*field.Member).empty())
            add(field.Expr, Comparado(r.*field.Member));
    for (const auto& [mascara, desdobramento] :
         {std::pair{r.str_fonte, false}, std::pair{r.str_Dedobramento, true}}) {
        const TParteFonte parte = ParteDaFonte(mascara, desdobramento, exercicio);
        if (!parte.Valor.empty())
            add("SUBSTRING(FONTE_RECURSOS FROM " + std::to_string(parte.Posicao) + " FOR " +
                    std::to_string(parte.Valor.size()) + ")",
                parte.Valor);
    }
    std::string out;
    for (const std::string& c : conditions) out += (out.empty() ? "" : " AND ") + c;
    return out;
}

// Tag 25's rows: every function of TBO_FUNCAO in both groups with the totals of its
// subfunctions, one total row per group and the procedure's rows.
std::shared_ptr<IDataSet> Funcoes25(TPrint& P) {
    const std::string call =
        "SP_LRF_RREO_ANEXO_II(1, :EXE_ANO, :MES1, :MES2, '00', '99', '000', '999', 1, 1, :ENTIDADES)";
    // What was liquidated of the appropriation, in per cent, over a set of rows.
    const std::string percent =
        "IIF(COALESCE(SUM(R.ORC), 0) = 0, 0, SUM(R.LIQ_ACUM) * 100.0 / SUM(R.ORC))";
    const std::string function =
        "COALESCE(S.PREV, 0) AS COLUNA__PREV, COALESCE(S.ORC, 0) AS COLUNA__ORC,"
        " COALESCE(S.EMP_BIM, 0) AS COLUNA__EMP_BIM, COALESCE(S.EMP_ACUM, 0) AS COLUNA__EMP_ACUM,"
        " COALESCE(S.LIQ_BIM, 0) AS COLUNA__LIQ_BIM, COALESCE(S.LIQ_ACUM, 0) AS COLUNA__LIQ_ACUM,"
        " COALESCE(S.RESTOS_NPROCESSADOS, 0) AS COLUNA__RESTOS_NPROCESSADOS,"
        " CAST(COALESCE(S.PE_LIQ1, 0) AS NUMERIC(14, 2)) AS COLUNA__PE_LIQ1,"
        " CAST(COALESCE(S.PE_LIQ2, 0) AS DOUBLE PRECISION) AS COLUNA__PE_LIQ2,"
        " COALESCE(S.SALDO, 0) AS COLUNA__SALDO, COALESCE(S.SALDO_C, 0) AS COLUNA__SALDO_C,"
        " CAST(NULL AS VARCHAR(60)) AS DESCRICAOM,"
        " COALESCE(S.EMP_ACUM, 0) - COALESCE(S.LIQ_ACUM, 0) AS COLUNA__RESTOS";
    const std::string sql =
        "SELECT T.TIPOFUNCAO, CAST(F.FUN_FUNCAO AS VARCHAR(10)) AS FUNCAO,"
        " CAST(NULL AS VARCHAR(10)) AS SUBFUNCAO, CAST(F.FUN_DESCRICAO AS VARCHAR(250)) AS DESCRICAO, " +
        function +
        " FROM TBO_FUNCAO F CROSS JOIN (SELECT 2 AS TIPOFUNCAO FROM RDB$DATABASE UNION ALL"
        " SELECT 1 FROM RDB$DATABASE) T"
        " LEFT JOIN (SELECT R.TIPOFUNCAO, R.FUNCAO, SUM(R.PREV) AS PREV, SUM(R.ORC) AS ORC, SUM(R.EMP_BIM) AS EMP_BIM,"
        " SUM(R.EMP_ACUM) AS EMP_ACUM, SUM(R.LIQ_BIM) AS LIQ_BIM, SUM(R.LIQ_ACUM) AS LIQ_ACUM,"
        " SUM(R.RESTOS_NPROCESSADOS) AS RESTOS_NPROCESSADOS,"
        " " + percent + " AS PE_LIQ1, " + percent + " AS PE_LIQ2,"
        " SUM(R.SALDO) AS SALDO, COALESCE(SUM(R.ORC), 0) - COALESCE(SUM(R.EMP_ACUM), 0) AS SALDO_C"
        " FROM " + call + " R GROUP BY R.TIPOFUNCAO, R.FUNCAO) S"
        " ON (S.TIPOFUNCAO = T.TIPOFUNCAO AND S.FUNCAO = CAST(F.FUN_FUNCAO AS VARCHAR(10)))"
        " UNION"
        " SELECT R.TIPOFUNCAO, CAST(NULL AS VARCHAR(10)), CAST(NULL AS VARCHAR(10)),"
        " CAST(NULL AS VARCHAR(250)), SUM(R.PREV), SUM(R.ORC), SUM(R.EMP_BIM), SUM(R.EMP_ACUM),"
        " SUM(R.LIQ_BIM), SUM(R.LIQ_ACUM), SUM(R.RESTOS_NPROCESSADOS),"
        " CAST(" + percent + " AS NUMERIC(14, 2)), CAST(" + percent + " AS DOUBLE PRECISION),"
        " SUM(R.SALDO),"
        " COALESCE(SUM(R.ORC), 0) - COALESCE(SUM(R.EMP_ACUM), 0),"
        " CAST(CASE R.TIPOFUNCAO WHEN 2 THEN 'DESPESAS EXCETO INTRA-ORÇAMENTÁRIAS'"
        " WHEN 1 THEN 'DESPESAS INTRA-ORÇAMENTÁRIAS' ELSE '' END AS VARCHAR(60)),"
        " COALESCE(SUM(R.EMP_ACUM), 0) - COALESCE(SUM(R.LIQ_ACUM), 0)"
        " FROM " + call + " R GROUP BY R.TIPOFUNCAO"
        " UNION"
        " SELECT R.TIPOFUNCAO, R.FUNCAO, R.SUBFUNCAO, R.DESCRICAO_SUBFUNCAO, R.PREV, R.ORC,"
        " R.EMP_BIM, R.EMP_ACUM, R.LIQ_BIM, R.LIQ_ACUM, R.RESTOS_NPROCESSADOS,"
        " CAST(R.PE_LIQ1 AS NUMERIC(14, 2)), R.PE_LIQ2, R.SALDO,"
        " COALESCE(R.ORC, 0) - COALESCE(R.EMP_ACUM, 0), CAST(NULL AS VARCHAR(60)),"
        " COALESCE(R.EMP_ACUM, 0) - COALESCE(R.LIQ_ACUM, 0)"
        " FROM " + call + " R"
        " ORDER BY 1 DESC, 2, 3";
    return Open(P, sql, {{"EXE_ANO", P.Values.Exercicio}, {"MES1", P.Filter().mes1},
                         {"MES2", P.Filter().mes2}, {"ENTIDADES", P.Lista()}});
}

// The entity's kind (ENT_TIPO_ENTIDADE) for annex 2's template; the sent value without a row.
void TipoEntidade(TPrint& P) {
    auto query = P.Connection().GetDataSet({}, false);
    query->setSQL("SELECT ENT_TIPO_ENTIDADE FROM CON_ENTIDADE WHERE ENT_CODIGO = :ENT_CODIGO", false);
    query->addParameter("ENT_CODIGO", P.Values.Entidade);
    query->open();
    auto& rows = query->DataSet();
    if (!rows.Eof() && !rows.ValueByName("ENT_TIPO_ENTIDADE").IsNull())
        P.Filter().tipo_entidade = static_cast<int>(rows.ValueByName("ENT_TIPO_ENTIDADE").AsInteger());
}

void AddExpenseMembers(std::vector<TMember>& members) {
    // Annex 10: the audit court's form (2), for a period (418), and the budget law's four levels
    // (130).
    {
        TMember m{TPrintTags{2, 130, 418}, kSemCompetencia};
        const auto tag = [](std::initializer_list<int> ATags) {
            return [ATags = std::vector<int>(ATags)](TPrint& P) {
                return std::find(ATags.begin(), ATags.end(), Tag(P)) != ATags.end();
            };
        };
        const std::string somas =
            "SUM(V_PREVISTO) AS V_PREVISTO, SUM(V_ANTERIOR) AS V_ANTERIOR, SUM(V_NOMES) AS V_NOMES,"
            " SUM(V_ANULADO) AS V_ANULADO, SUM(V_ACUMULADO) AS V_ACUMULADO,"
            " SUM(V_ATUALIZADO) AS V_ATUALIZADO,"
            " CASE WHEN SUM(V_PARAMAIS) > SUM(V_PARAMENOS) THEN SUM(V_PARAMAIS) - SUM(V_PARAMENOS)"
            " ELSE 0 END AS V_PARAMAIS,"
            " CASE WHEN SUM(V_PARAMENOS) > SUM(V_PARAMAIS) THEN SUM(V_PARAMENOS) - SUM(V_PARAMAIS)"
            " ELSE 0 END AS V_PARAMENOS";
        for (const bool periodo : {false, true})
            for (const bool porFonte : {true, false}) {
                std::vector<TArg> args = {Entidade(), Exercicio(), Inteiro(&F::mes1), Consolidado(),
                                          Inteiro(&F::TipoAdministracao), Lista(),
                                          Campo(&F::retencao_anexo10), Numero(1),
                                          Campo(&F::contabilizacao), TextoOu(&F::fonte1, "0000"),
                                          TextoOu(&F::fonte2, "9999"),
                                          Numerico(&F::desdobramento1, "desdobramento1"),
                                          Numerico(&F::desdobramento2, "desdobramento2")};
                if (periodo) {
                    args.push_back(Data(&F::data_inicial));
                    args.push_back(Data(&F::data_final));
                }
                TDataSetRow row{"frxDBReceita", "SP_REL_TRIBUNAL_ANEXO_10_FONTE", args};
                if (porFonte) {
                    row.Columns = "CODIGO_REDUZIDO, CODIGO_FORMATADO, CODIGO_FORMATADO2, DESCRICAO,"
                                  " REO_DESCRICAO_FORMATADA, FONTE_RECURSOS, " + somas;
                    row.GroupBy = "CODIGO_REDUZIDO, CODIGO_FORMATADO, CODIGO_FORMATADO2, DESCRICAO,"
                                  " REO_DESCRICAO_FORMATADA, FONTE_RECURSOS";
                    row.OrderBy = "CODIGO_FORMATADO, FONTE_RECURSOS";
                } else {
                    // No source: the template's source column stays blank.
                    row.Columns = "MAX(CODIGO_REDUZIDO) AS CODIGO_REDUZIDO, CODIGO_FORMATADO,"
                                  " CODIGO_FORMATADO2, DESCRICAO, REO_DESCRICAO_FORMATADA,"
                                  " CAST('' AS VARCHAR(10)) AS FONTE_RECURSOS, " + somas;
                    row.GroupBy = "CODIGO_FORMATADO, CODIGO_FORMATADO2, DESCRICAO, REO_DESCRICAO_FORMATADA";
                    row.OrderBy = "CODIGO_FORMATADO";
                }
                const auto ofTag = tag({periodo ? 418 : 2});
                row.When = [ofTag, porFonte](TPrint& P) {
                    return ofTag(P) && Is(P.Filter().separarfonterecursos, "S") == porFonte;
                };
                m.DataSets.push_back(row);
            }
        const std::vector<TArg> nivel = {Inteiro(&F::mes1), Consolidado(), Inteiro(&F::TipoAdministracao),
                                         Lista()};
        TDataSetRow categoria{"CDS_Categoria", "SEL_CATEGORIA_ANEXO10",
                              Join({{Entidade(), Exercicio()}, nivel})};
        TDataSetRow sub{"CDS_Subcategoria", "SEL_SUBCATEGORIA_ANEXO10_2",
                        Join({{Entidade(), Exercicio(), Linha("CDS_Categoria", "CATEGORIA")}, nivel}),
                        "CDS_Categoria"};
        TDataSetRow fonte{"CDS_fonte", "SEL_FONTE_ANEXO10_2",
                          Join({{Entidade(), Exercicio(), Linha("CDS_Subcategoria", "CATEGORIA2"),
                                 Linha("CDS_Subcategoria", "SUBCATEGORIA")},
                                nivel}),
                          "CDS_Subcategoria"};
        // This procedure takes consolidado before the month.
        TDataSetRow rubrica{"CDS_rubrica", "TBO_ANEXO10_RECEITA_2",
                            {Entidade(), Exercicio(), Linha("CDS_Subcategoria", "CATEGORIA2"),
                             Linha("CDS_Subcategoria", "SUBCATEGORIA"), Linha("CDS_fonte", "FONTE"),
                             Consolidado(), Inteiro(&F::mes1), Inteiro(&F::TipoAdministracao), Lista()},
                            "CDS_fonte"};
        for (TDataSetRow* row : {&categoria, &sub, &fonte, &rubrica}) {
            row->When = tag({130});
            m.DataSets.push_back(*row);
        }
        m.Template = [](TPrint& P) {
            switch (Tag(P)) {
                case 2: return std::string("Rel_TRIBUNAL_ANEXO_10.fr3");
                case 418: return std::string("Rel_TRIBUNAL_ANEXO_10_Periodo.fr3");
                default: {
                    const bool consolidado = P.Filter().consolidado == 1;
                    if (Is(P.Filter().Tipo_rel, "M"))
                        return std::string(consolidado ? "Anexo102.fr3" : "Anexo10.fr3");
                    return std::string(consolidado ? "Anexo102_Bal.fr3" : "Anexo10_Bal.fr3");
                }
            }
        };
        m.Variables = [](TPrint& P) {
            P.Var("vTitulo", "");
            P.Var("CAPA_EMP_CABECALHO", P.Filter().capa_emp_cabecalho);
            P.Var("Mes_1", Mes(P.Filter().mes1));
        };
        members.push_back(m);
    }

    // Annex 11: the appropriations with their budget and execution.
    {
        TMember m{TPrintTags{3, 131}, kSemCompetencia};
        TDataSetRow row{"frxDB_Anexo11", "CON_ANEXO11",
                        {Entidade(), Exercicio(), Inteiro(&F::mes1), Consolidado(),
                         Campo(&F::orgao1, 2), Campo(&F::orgao2, 2), Campo(&F::unidade1, 3),
                         Campo(&F::unidade2, 3), Campo(&F::projat1, 4), Campo(&F::projat2, 4),
                         Campo(&F::funcao1, 2), Campo(&F::funcao2, 2), Campo(&F::subfuncao1, 3),
                         Campo(&F::subfuncao2, 3), Campo(&F::prog1, 4), Campo(&F::prog2, 4),
                         Inteiro(&F::TipoAdministracao), Numerico(&F::anu_tipo, "anuTipo"), Lista()}};
        row.Columns =
            "DES_ORGAO || DES_UNIDADE AS ORGAO_UNIDADE, DES_ORGAO, ORGAO, DES_UNIDADE, UNIDADE,"
            " DES_PROJAT, PRJ_DESCRICAO, COD_RED, DOTACAO, FONTE_RECURSOS, TITULOS, TOTAL_ORC,"
            " TOTAL_SUPL, TOTAL_RED, TOTAL_CRED, TOTAL, EMP_ANO, LIQ_ANO, PAGO_ANO, EMP, LIQ, PAGO,"
            " A_EMP, A_LIQ, A_PAG";
        row.OrderBy = "DES_ORGAO, DES_UNIDADE, DES_PROJAT, DOTACAO";
        row.Condition = MascaraFuncional;
        m.DataSets = {row};
        m.Template = [](TPrint&) { return std::string("Rel_TRIBUNAL_ANEXO_11.fr3"); };
        m.Variables = [](TPrint& P) {
            P.Var("vTitulo", "");
            P.Var("MSG", P.Filter().anu_tipo);
        };
        members.push_back(m);
    }

    // Expense by function and subfunction (25) and the appropriations by function, subfunction
    // and source (97, 175), with the annex's explanatory notes.
    {
        TMember m{TPrintTags{25, 97, 175}, kSemCompetenciaInformado};
        m.Prepare = [](TPrint& P) {
            TFilterReport& f = P.Filter();
            f.periodo_anexo = PeriodoAnexo(f.mes1, f.mes2, f.periodo_anexo);
            f.numero_anexo = 0;
            if (Tag(P) == 25) {
                f.numero_anexo = 2;
                f.tipo_anexo = 1;
            }
        };
        TDataSetRow funcoes{"frxDB_SelExec_Desp"};
        funcoes.Builder = Funcoes25;
        funcoes.When = [](TPrint& P) { return Tag(P) == 25; };
        const auto args = [](bool AAnulacao) {
            const TArg decimo = AAnulacao ? Numero(1) : Numerico(&F::anu_tipo, "anuTipo");
            return std::vector<TArg>{Entidade(), Exercicio(), Inteiro(&F::mes1), Mes2(),
                                     Campo(&F::funcao1), Campo(&F::funcao2), Campo(&F::subfuncao1),
                                     Campo(&F::subfuncao2), Consolidado(), decimo, Lista(),
                                     Campo(&F::separarfonterecursos), Campo(&F::fonte1),
                                     Campo(&F::fonte2)};
        };
        TDataSetRow agrupado{"frxDB_SelExec_Desp", "SP_REL_DOTACAO_SUB_FUNCAO_FONTE", args(false)};
        std::string somas;
        for (const char* c :
             {"PREV", "ORC", "EMP_BIM", "EMP_BIM_ANUL", "EMP_ACUM", "EMP_ACUM_ANUL", "LIQ_BIM",
              "LIQ_BIM_ANUL", "LIQ_ACUM", "LIQ_ACUM_ANUL", "SALDO", "TOTAL_PREV", "TOTAL_ORC",
              "TOTAL_EMP_BIM", "TOTAL_EMP_BIM_ANUL", "TOTAL_EMP_ACUM", "TOTAL_EMP_ACUM_ANUL",
              "EMP_PAGO", "EMP_PAGO_ANUL", "EMP_PAGO_ACUM", "EMP_PAGO_ACUM_ANUL", "TOTAL_EMP_PAGO",
              "TOTAL_EMP_PAGO_ANUL", "TOTAL_EMP_PAGO_ACUM", "TOTAL_EMP_PAGO_ACUM_ANUL",
              "TOTAL_LIQ_BIM", "TOTAL_LIQ_BIM_ANUL", "TOTAL_LIQ_ACUM", "TOTAL_LIQ_ACUM_ANUL",
              "TOTAL_SALDO", "TOTAL_LIQ_ACUM2"})
            somas += std::string(", SUM(") + c + ") AS " + c;
        agrupado.Columns = "FUNCAO_SUBFUNCAO, CODIGO, DESCRICAO, DESCRICAO2, FONTE_RECURSO" + somas;
        agrupado.Where = "FUNCAO_SUBFUNCAO IS NOT NULL";
        agrupado.GroupBy = "FUNCAO_SUBFUNCAO, CODIGO, DESCRICAO2, DESCRICAO, FONTE_RECURSO";
        agrupado.When = [](TPrint& P) { return Tag(P) == 97 && P.Filter().sem_nop == 1; };
        TDataSetRow todas{"frxDB_SelExec_Desp", "SP_REL_DOTACAO_SUB_FUNCAO_FONTE", args(false)};
        todas.When = [](TPrint& P) { return Tag(P) == 97 && P.Filter().sem_nop != 1; };
        TDataSetRow anulacao{"frxDB_SelExec_Desp", "SP_REL_DOTACAO_SUB_FUNCAO_FONTE", args(true)};
        anulacao.When = [](TPrint& P) { return Tag(P) == 175; };
        m.DataSets = {funcoes, agrupado, todas, anulacao};
        m.Consolidadas = true;
        m.Template = [](TPrint& P) {
            const TFilterReport& f = P.Filter();
            if (Tag(P) == 25)
                return std::string(P.Values.Exercicio > 2014 ? "REL_RREO_ANEXO_II_LRF_EXPORTACAO_2015.fr3"
                                                             : "REL_RREO_ANEXO_II_LRF_EXPORTACAO.fr3");
            if (Tag(P) == 97)
                return std::string(f.pag_ordem != 0 ? "Funcao_Subfuncao_pagos.fr3" : "Funcao_Subfuncao.fr3");
            return std::string("Funcao_Subfuncao_Anul.fr3");
        };
        m.Variables = [](TPrint& P) {
            const TFilterReport& f = P.Filter();
            if (Tag(P) == 25) {
                P.Var("ENVIO", f.mes2 == 12 ? "1" : "0");
                P.Var("M1", TAscii::Upper(Mes(f.mes1)));
                P.Var("M2", TAscii::Upper(Mes(f.mes2)));
                P.Var("BIMESTRE", std::to_string(f.mes2));
            }
            AddNotaExplicativa(P.Context.Report,
                               P.Context.Shared.getNotaExplicativa("", f.numero_anexo, f.tipo_anexo,
                                                                   f.periodo_anexo,
                                                                   std::to_string(P.Values.Exercicio),
                                                                   f.strentidadesselecionadas));
        };
        members.push_back(m);
    }

    // Permanent assets: by group (79) or every row (194); the stock group only when asked.
    {
        TMember m{TPrintTags{79, 194}, kCompetenciaPrimeiro};
        const auto almoxarifado = [](TPrint& P, TDataSetRow::TBinds&) {
            return P.Filter().descricaobalanco ? std::string()
                                               : std::string("GRUPO IS DISTINCT FROM 'ALMOXARIFADO'");
        };
        TDataSetRow grupos{"CDS_ATIVO", "CON_BAL_ATIVO_PERMANENTE",
                           {Mes2(), Entidade(), Exercicio(), Consolidado(), Texto("B"), Lista()}};
        grupos.Columns =
            "GRUPO, DESCRICAO, SUM(SALDO_ANTERIOR) AS SALDO_ANTERIOR,"
            " COALESCE(SUM(AQUISICAO), 0) + COALESCE(SUM(INCORPORACAO), 0) AS AQUISICAO,"
            " SUM(ALIENACAO) AS ALIENACAO, SUM(OUTRAS_BAIXAS) AS OUTRAS_BAIXAS,"
            " SUM(SALDO_SEGUINTE) AS SALDO_SEGUINTE";
        grupos.GroupBy = "GRUPO, DESCRICAO";
        // In the order of the statement's lines, not of their names.
        grupos.OrderBy = "MIN(LINHA)";
        grupos.Condition = almoxarifado;
        grupos.When = [](TPrint& P) { return Tag(P) == 79; };
        TDataSetRow todos{"CDS_ATIVO", "CON_BAL_ATIVO_PERMANENTE",
                          {CompetenciaHeader(), Entidade(), Exercicio(), Consolidado(), Texto("G"),
                           Lista()}};
        todos.Condition = almoxarifado;
        todos.When = [](TPrint& P) { return Tag(P) == 194; };
        m.DataSets = {grupos, todos};
        m.Template = [](TPrint& P) {
            return std::string(Tag(P) == 79 ? "Dem_Ativo_Permanente.fr3"
                                            : "Dem_Ativo_Permanente_Modelo2.fr3");
        };
        members.push_back(m);
    }

    // Annex 2 of expense by organ and unit (77) and the appropriation detail table (245).
    {
        TMember m{TPrintTags{77, 245}, kEntidadeInformado};
        m.Prepare = [](TPrint& P) {
            UltimoDia(P.Values.Exercicio, P.Filter().mes2);  // "Mês inválido" before any statement
            TipoEntidade(P);
        };
        const auto is245 = [](TPrint& P) { return Tag(P) == 245; };
        const auto is77 = [](TPrint& P) { return Tag(P) == 77; };
        const TArg status = Valor([](TPrint& P) {
            return TFieldValue(Tag(P) == 245 ? P.Filter().statusdespesa : std::string("*"));
        });
        const TArg mes = Valor([](TPrint& P) { return TFieldValue(Tag(P) == 245 ? 12 : P.Filter().mes2); });
        const std::vector<TArg> faixas = {Campo(&F::funcao1, 2), Campo(&F::funcao2, 2),
                                          Campo(&F::subfuncao1, 3), Campo(&F::subfuncao2, 3),
                                          Campo(&F::prog1, 4), Campo(&F::prog2, 4),
                                          Campo(&F::projat1, 4), Campo(&F::projat2, 4),
                                          Campo(&F::fonte1), Campo(&F::fonte2)};
        const auto orgaos = [&](bool AGrouped) {
            TDataSetRow row{"CDS_Desp_Orgao", "REL_DESPESA_ORG",
                            Join({{mes, Exercicio(), Entidade(), Campo(&F::orgao1, 2),
                                   Campo(&F::orgao2, 2), Campo(&F::unidade1, 3), Campo(&F::unidade2, 3)},
                                  faixas,
                                  {Consolidado(), Numero(0), Lista(), Numero(0), Numero(9999), status}})};
            if (AGrouped) {
                row.Columns = "ORGAO, DESCRICAO, SUM(TOTAL_ORGAO) AS TOTAL_ORGAO,"
                              " SUM(TOTALGERAL) AS TOTALGERAL";
                row.GroupBy = "ORGAO, DESCRICAO";
                row.OrderBy = "ORGAO";
            }
            return row;
        };
        TDataSetRow orgao245 = orgaos(false);
        orgao245.When = is245;
        TDataSetRow orgao77 = orgaos(true);
        orgao77.When = is77;
        TDataSetRow exercicio{"CDS_SelExercicio", "CON_EXERCICIO_S"};
        exercicio.Columns = "EXE_ANO";
        exercicio.Where = "EXE_ANO = :W0";
        exercicio.WhereArgs = {Exercicio()};
        const TArg orgao = Linha("CDS_Desp_Orgao", "ORGAO");
        const TArg unidade = Linha("CDS_Desp_Unid", "UNIDADE");
        TDataSetRow unidades{"CDS_Desp_Unid", "REL_DESPESA_UNID",
                             Join({{mes, Exercicio(), Entidade(), orgao, Campo(&F::unidade1, 3),
                                    Campo(&F::unidade2, 3)},
                                   faixas,
                                   {Consolidado(), Numero(0), Lista(), Numero(0), Numero(999), status}}),
                             "CDS_Desp_Orgao"};
        TDataSetRow projetos{"CDS_Desp_PRJ", "REL_DESPESA_PRJ",
                             {Exercicio(), Entidade(), orgao, unidade, Campo(&F::projat1, 4),
                              Campo(&F::projat2, 4), Campo(&F::prog1, 4), Campo(&F::prog2, 4),
                              Campo(&F::funcao1, 2), Campo(&F::funcao2, 2), Campo(&F::subfuncao1, 3),
                              Campo(&F::subfuncao2, 3), Campo(&F::fonte1), Campo(&F::fonte2),
                              Consolidado(), Lista(), Campo(&F::statusdespesa)},
                             "CDS_Desp_Unid"};
        projetos.When = is245;
        TDataSetRow projetos77{"CDS_Desp_PRJ", "TBO_ANEXO2_DESPESA",
                               {Exercicio(), Entidade(), orgao, unidade, Consolidado(), Numero(0),
                                InicioDoAno(), FimDoPeriodo(), Lista(), Texto("*")},
                               "CDS_Desp_Unid"};
        projetos77.When = is77;
        TDataSetRow despesa{"CDS_Anexo2_Despesa", "TBO_ANEXO2_DESPESA",
                            {Exercicio(), Entidade(), orgao, unidade, Consolidado(), Numero(0),
                             InicioDoAno(), FimDoPeriodo(), Lista(), Campo(&F::statusdespesa)},
                            "CDS_Desp_Unid"};
        TDataSetRow detalhe{"Cds_Desp_Detal", "REL_DESPESA_PRJ_DET",
                            {Exercicio(), Linha("CDS_Desp_PRJ", "ENT_CODIGO"),
                             Linha("CDS_Desp_Orgao", "ORGAO", 0, "00"),
                             Linha("CDS_Desp_Unid", "UNIDADE", 0, "000"),
                             Linha("CDS_Desp_PRJ", "PRJ_PROJAT", 0, "0000"), Campo(&F::prog1, 4),
                             Campo(&F::prog2, 4), Campo(&F::funcao1, 2), Campo(&F::funcao2, 2),
                             Campo(&F::subfuncao1, 3), Campo(&F::subfuncao2, 3), Campo(&F::fonte1),
                             Campo(&F::fonte2), Consolidado(), Lista(), status},
                            "CDS_Desp_PRJ"};
        detalhe.OrderBy = "NAT_DESP";
        m.DataSets = {orgao245, orgao77, exercicio, unidades, projetos, projetos77, despesa, detalhe};
        m.Consolidadas = true;
        m.Template = [](TPrint& P) {
            const TFilterReport& f = P.Filter();
            if (Tag(P) == 245)
                return std::string("QDD.fr3");
            const bool consol = f.tipo_entidade == 1;
            if (Is(f.mesmafolha, "1"))
                return std::string(consol ? "Anexo2DespesaOrgConsol.fr3" : "Anexo2DespesaOrg.fr3");
            return std::string(consol ? "Anexo2DespesaOrgConsol2.fr3" : "Anexo2DespesaOrg2.fr3");
        };
        m.Variables = [](TPrint& P) { P.Var("mesmafolha", P.Filter().mesmafolha); };
        members.push_back(m);
    }
}

// ---------------------------------------------------------------------------------------------
// The members.

std::vector<TMember> Build() {
    const THeaders informado = kInformado;
    std::vector<TMember> members;

    // Annex 1 with its summary.
    members.push_back(
        {TPrintTags{62},
         informado,
         {{"CDS_Anexo1",
           "ORC_ANEXO1",
           {Mes2(), Exercicio(), Entidade(), Consolidado(), Numero(1), Valor([](TPrint& P) {
                return TFieldValue(std::to_string(P.Settings().Fmodelo_anexo1));
            }),
            Lista()}},
          {"CDS_Resumo",
           "RESUMO",
           {Mes2(), Exercicio(), Entidade(), Consolidado(), Numero(1), Numero(1), Lista()}}},
         {},
         true,
         false,
         nullptr,
         [](TPrint&) { return std::string("Anexo1.fr3"); },
         [](TPrint& P) { P.Var("mesmafolha", P.Filter().mesmafolha); }});

    // Annex 6: organs, their units, each unit's annex lines.
    {
        TMember m{TPrintTags{64}, informado};
        m.DataSets = {
            {"frxDB_Desp_Orgao", "REL_DESPESA_ORG",
             Join({{Mes2(), Exercicio(), Entidade(), Campo(&F::orgao1, 2), Campo(&F::orgao2, 2),
                    Campo(&F::unidade1, 3), Campo(&F::unidade2, 3)},
                   Limites(),
                   {Consolidado(), Numero(1), Lista()}})},
            {"frxDB_Desp_Unid", "REL_DESPESA_UNID",
             Join({{Mes2(), Exercicio(), Entidade(), Linha("frxDB_Desp_Orgao", "ORGAO", 2),
                    Campo(&F::unidade1, 3), Campo(&F::unidade2, 3)},
                   Limites(),
                   {Consolidado(), Numero(1), Lista()}}),
             "frxDB_Desp_Orgao"},
            {"frxDB_Anexo6_Despesa", "TBO_ANEXO6_DESPESA",
             {Mes2(), Exercicio(), Entidade(), Linha("frxDB_Desp_Orgao", "ORGAO", 2),
              Linha("frxDB_Desp_Unid", "UNIDADE", 3), Consolidado(), Numero(1), Lista()},
             "frxDB_Desp_Unid"}};
        m.Consolidadas = true;
        m.Template = [](TPrint&) { return std::string("anexo6.fr3"); };
        m.Variables = [](TPrint& P) { P.Var("mesmafolha", P.Filter().mesmafolha); };
        members.push_back(m);
    }

    // Annexes 7 and 8: one statement each, the period's month and end as captions.
    const auto mesEData = [](TPrint& P) {
        P.Var("data1", HeadingEndDate(P.Filter(), P.Values.Exercicio));
        P.Var("MES2", Mes(P.Filter().mes2));
    };
    for (const auto& [tag, name, source, file] :
         std::vector<std::tuple<int, const char*, const char*, const char*>>{
             {65, "CDS_Anexo7_Despesa", "TBO_ANEXO7", "Anexo7.fr3"},
             {68, "CDS_Anexo8_Despesa", "TBO_ANEXO8_DESPESA", "Anexo8.fr3"}}) {
        TMember m{TPrintTags{tag}};
        m.DataSets = {{name, source,
                       {Mes2(), Exercicio(), Entidade(), Consolidado(), Numero(1), Lista()}}};
        const std::string t = file;
        m.Template = [t](TPrint&) { return t; };
        m.Variables = mesEData;
        members.push_back(m);
    }

    // Annex 9: header lines, each with its expense per unit and function.
    {
        TMember m{TPrintTags{69}};
        TDataSetRow despesa{"CDS_Anexo9_Despesa", "TBO_ANEXO9_DESPESA_UNIDADE",
                            {Mes2(), Entidade(), Exercicio(), Linha("CDS_Cabecalho", "LINHA"),
                             Consolidado(), Numero(1), Lista()},
                            "CDS_Cabecalho"};
        despesa.Condition = [](TPrint& P, TDataSetRow::TBinds&) {
            if (!Is(P.Filter().anu_tipo, "1"))
                return std::string();
            return "(" + VariosZero("V_FUNCAO1") + " OR " + VariosZero("V_FUNCAO2") + " OR " +
                   VariosZero("V_FUNCAO3") + " OR " + VariosZero("V_FUNCAO4") + " OR " +
                   VariosZero("V_FUNCAO5") + ")";
        };
        TDataSetRow cabecalho{"CDS_Cabecalho", "TBO_ANEXO9_CABECALHO"};
        m.DataSets = {cabecalho, despesa};
        m.Consolidadas = true;
        m.Template = [](TPrint&) { return std::string("Anexo9.fr3"); };
        members.push_back(m);
    }

    // Annex 16: the consolidated ('C') and the founded ('J') debt.
    {
        TMember m{TPrintTags{71}};
        for (const auto& [name, part] : {std::pair{"CDS_Anexo_VI", "C"}, {"CDS_ANEXO16", "J"}})
            m.DataSets.push_back(
                {name, "CON_ANEXO16",
                 {Entidade(), Exercicio(), Mes2(), Consolidado(), Texto(part), Lista()}});
        m.Template = [](TPrint&) { return std::string("Anexo16.fr3"); };
        members.push_back(m);
    }

    // Annex 2 of revenue; the prefeitura's layout has its own template.
    {
        TMember m{TPrintTags{76}};
        m.DataSets = {{"CDS_R_Anexo2", "\"TBO_Anexo2_Receita\"",
                       {Entidade(), Mes2(), Exercicio(), Consolidado(), Numero(1), Lista()}}};
        m.Template = [](TPrint& P) {
            return std::string(P.Abrev() == "PREF" ? "Anexo2_Receita2.fr3" : "Anexo2_Receita.fr3");
        };
        members.push_back(m);
    }

    // Annex 2 of expense for consolidated entities.
    {
        TMember m{TPrintTags{80}, informado};
        m.AnoExercicio = true;
        m.DataSets = {{"CDS_Anexo2_Despesa", "TBO_ANEXO2_DESPESA_CONSOL",
                       {Mes2(), Exercicio(), Entidade(), Consolidado(), Numero(1), Lista()}}};
        m.Template = [](TPrint&) { return std::string("Anexo2DespesaConsol.fr3"); };
        m.Variables = [](TPrint& P) { P.Var("ano_exec", P.Filter().anoexercicio); };
        members.push_back(m);
    }

    // Financial balance (annex 13): five parts; in Mato Grosso and without a state version the
    // parts C, I and S take 1.
    {
        TMember m{TPrintTags{}.UpTo(2014, {66})};
        const auto parte = [](const char* AName, const char* APart, bool AByState) {
            const TArg parametro = AByState ? Valor([](TPrint&) {
                return TFieldValue(TLibFunctions::getVersaoEstado() == "MS" ? 0 : 1);
            })
                                            : Numero(0);
            return TDataSetRow{AName, "CON_BAL_FIN_JUNTA",
                               {Mes2(), Entidade(), Exercicio(), Consolidado(), parametro,
                                Texto(APart), Lista(), Data(&F::data_final)}};
        };
        m.DataSets = {parte("CDS_Bal_Fin_Orc", "O", false), parte("CDS_Bal_Fin_Extra", "E", false),
                      parte("Cds_BAL_FIN_ContrapartidaCancelRestos", "C", true),
                      parte("CDS_BAL_FIN_INTER_FIN", "I", true),
                      parte("CDS_Bal_Fin_Saldos", "S", true)};
        m.RegisterOrder = {"CDS_Bal_Fin_Orc", "Cds_BAL_FIN_ContrapartidaCancelRestos",
                           "CDS_BAL_FIN_INTER_FIN", "CDS_Bal_Fin_Saldos", "CDS_Bal_Fin_Extra"};
        m.Template = [](TPrint&) { return std::string("Balanco_Financeiro_RPPS.fr3"); };
        m.Variables = [mesEData](TPrint& P) {
            mesEData(P);
            const bool rpps = Rpps(P) && P.Settings().Fbalanco_financeiro_rpps == 2;
            P.Var("modelo", rpps ? "Balanço financeiro, nos termos da Portaria nº. 916/2003 MPAS"
                                 : "Anexo 13 - Art. 103 da Lei Federal nº 4.320/64");
        };
        members.push_back(m);
    }

    // Balance sheet (annex 14).
    {
        TMember m{TPrintTags{}.UpTo(2014, {67})};
        m.DataSets = {{"CDS_Parte1", "CON_BAL_PATR_JUNTA",
                       {Mes2(), Entidade(), Exercicio(), Consolidado(), Numero(0), Texto("F"),
                        Lista(), Data(&F::data_final)}}};
        m.Template = [](TPrint&) { return std::string("Balanco_Patrimonial.fr3"); };
        m.Variables = [](TPrint& P) {
            const bool rpps = P.Settings().Fbalanco_patrimonial_rpps == 2;
            P.Var("ANEXO", rpps ? "BALANÇO PATRIMONIAL DO REGIME PRÓPRIO DE PREVIDÊNCIA SOCIAL"
                                : "BALANÇO PATRIMONIAL");
            P.Var("data1", HeadingEndDate(P.Filter(), P.Values.Exercicio));
            P.Var("MES2", Mes(P.Filter().mes2));
            P.Var("modelo", rpps ? "BALANÇO PATRIMONIAL, NOS TERMOS DA PORTARIA PT/MPS Nº 95 DE 06 "
                                   "DE MARÇO DE 2007"
                                 : "Anexo 14 - Artigo 105 da Lei Federal nº 4.320/64");
        };
        members.push_back(m);
    }

    // Equity variations (annex 15): four parts.
    {
        TMember m{TPrintTags{}.UpTo(2014, {70})};
        for (const auto& [name, part] :
             {std::pair{"CDS_Parte1", "R"}, {"CDS_Parte2", "M"}, {"CDS_Parte3", "I"},
              {"CDS_Parte4", "T"}})
            m.DataSets.push_back({name, "CON_BAL_VP_JUNTA",
                                  {Mes2(), Entidade(), Exercicio(), Consolidado(), Numero(0),
                                   Texto(part), Lista()}});
        m.RegisterOrder = {"CDS_Parte1", "CDS_Parte3", "CDS_Parte4", "CDS_Parte2"};
        m.Template = [](TPrint& P) {
            return std::string(Rpps(P) && P.Settings().Fvariacoes_patrimoniais_rpps == 2
                                   ? "Variacoes_Patrimoniais_RPPS.fr3"
                                   : "Variacoes_Patrimoniais.fr3");
        };
        m.Variables = mesEData;
        members.push_back(m);
    }

    // Annex 17: the assets ('A') and liabilities ('P') of the floating debt; with anuTipo "0"
    // only the active accounts.
    {
        TMember m{TPrintTags{72}};
        const TArg entidade = Valor([](TPrint& P) {
            return TFieldValue(Is(P.Settings().Fnaorealizavelanexo17, "S") ? 0 : P.Values.Entidade);
        });
        for (const auto& [name, part] : {std::pair{"CDS_Parte1", "A"}, {"CDS_Parte2", "P"}}) {
            TDataSetRow row{name, "CON_BAL_ANEXO_17",
                            {Mes2(), entidade, Exercicio(), Consolidado(), Numero(0), Lista(),
                             Campo(&F::contabilizacao)}};
            row.Where = std::string("TIPO = '") + part + "'";
            row.Condition = [](TPrint& P, TDataSetRow::TBinds&) {
                return Is(P.Filter().anu_tipo, "0") ? std::string("COALESCE(INATIVAR_CONTA, 0) = 0")
                                                    : std::string();
            };
            m.DataSets.push_back(row);
        }
        m.Template = [](TPrint& P) {
            return std::string(P.Settings().Fanexo_17_modelo == 2 ? "Anexo17_Modelo_2.fr3"
                                                                  : "Anexo17.fr3");
        };
        members.push_back(m);
    }

    // The active debt, synthetic or analytic (the analytic procedure takes ", " framing).
    {
        TMember m{TPrintTags{78}, informado};
        m.AnoExercicio = true;
        TDataSetRow sintetico{"CDS_DA", "CON_BAL_DIVIDA_ATIVA",
                              {Mes2(), Entidade(), AnoExercicio(), Consolidado(), Lista()}};
        sintetico.When = [](TPrint& P) { return P.Filter().sintetico == 0; };
        TDataSetRow analitico{"CDS_DA", "CON_BAL_DIVIDA_ATIVA_ANALIT",
                              {Mes2(), Entidade(), AnoExercicio(), Consolidado(),
                               ListaEspaco()}};
        analitico.When = [](TPrint& P) { return P.Filter().sintetico != 0; };
        m.DataSets = {sintetico, analitico};
        m.Template = [](TPrint& P) {
            return std::string(P.Filter().sintetico == 0 ? "Dem_Divida_Ativa.fr3"
                                                         : "Dem_Divida_Ativa_Analit.fr3");
        };
        m.Variables = [](TPrint& P) { P.Var("ano_exec", P.Filter().anoexercicio); };
        members.push_back(m);
    }

    // The additional credits opened by decree.
    {
        TMember m{TPrintTags{99}, informado};
        m.AnoExercicio = true;
        m.Prepare = PreparaAbertura;
        TDataSetRow decretos{"CDS_Decretos", "CON_SEL_DECRETO",
                             {Entidade(), Exercicio(), Numero(1), Numero(99999),
                              Data(&F::data_inicial), Data(&F::data_final), Numero(10),
                              Consolidado(), Numero(99), Lista()}};
        decretos.Columns =
            "LEI AS DEC_NLEI, EXERCICIO AS EXE_ANO, NDECRETO AS NDECRETO2, DEC_TIPO2 AS DEC_TIPO,"
            " VALOR AS DEC_VALOR, TOTAL_SUPL, TOTAL_RED, TOTAL_CRED, DEC_DATA";
        decretos.OrderBy = "2, 3, 9, 1";
        decretos.When = [](TPrint&) { return !MatoGrosso(); };
        TDataSetRow mt{"CDS_Decretos"};
        mt.Builder = DecretosMT;
        mt.When = [](TPrint&) { return MatoGrosso(); };
        m.DataSets = {decretos, mt};
        m.Template = [](TPrint&) { return std::string("Balanco_abertura_creditos.fr3"); };
        m.Variables = [](TPrint& P) {
            P.Var("EXIBE_REDUCOES", P.Settings().Fexibir_reducoes_qdc);
        };
        members.push_back(m);
    }

    // The realisable assets: the analytic active debt, or the annex 17 assets in absolute values.
    {
        TMember m{TPrintTags{118}, informado};
        m.AnoExercicio = true;
        TDataSetRow analitico{"CDS_Parte1", "CON_BAL_DIVIDA_ATIVA_ANALIT",
                              {Mes2(), Entidade(), AnoExercicio(), Consolidado(),
                               ListaEspaco()}};
        analitico.When = [](TPrint& P) { return P.Filter().sintetico != 0; };
        TDataSetRow anexo17{"CDS_Parte1", "CON_BAL_ANEXO_17",
                            {Mes2(), Entidade(), AnoExercicio(), Consolidado(), Numero(1), Lista()}};
        anexo17.Columns =
            "OBS, ABS(VALOR) AS VALOR, DESCRICAO, ABS(SALDO_ANT) AS SALDO_ANT,"
            " ABS(INSCRICAO) AS INSCRICAO, ABS(RESTAB) AS RESTAB, ABS(BAIXA) AS BAIXA,"
            " ABS(CANC) AS CANC, SALDO, TSALDO_ANT2, TINSCRICAO2, TRESTAB2, TBAIXA2, TCANC2,"
            " TSALDO2, TIPO, INATIVAR_CONTA, DATA_INATIVACAO";
        anexo17.Where = "TIPO = 'A'";
        anexo17.When = [](TPrint& P) { return P.Filter().sintetico == 0; };
        m.DataSets = {analitico, anexo17};
        m.Template = [](TPrint&) { return std::string("Balanco_Realizavel.fr3"); };
        m.Variables = [](TPrint& P) { P.Var("ano_exec", P.Filter().anoexercicio); };
        members.push_back(m);
    }

    // Budget balance (annex 12) and budget trial balances, up to 2014.
    {
        TMember m{TPrintTags{}.UpTo(2014, {63, 116, 159})};
        m.Prepare = [](TPrint& P) {
            P.Abrev();
            P.Settings();
        };
        m.DataSets = {{"CDS_SelBalOrc", "CON_BAL_ORC",
                       {Entidade(), Exercicio(), Mes2(), Consolidado(), Numero(0),
                        Campo(&F::anu_tipo), Lista(), Data(&F::data_final)}}};
        m.Template = [](TPrint& P) {
            const bool rpps = Rpps(P);
            switch (Tag(P)) {
                case 63:
                    return std::string(rpps ? "Balanco_Orcamentario_RPPS.fr3"
                                       : P.Settings().Fbal_orc_modelo2 >= 2
                                           ? "Balanco_Orcamentario_Modelo2.fr3"
                                           : "Balanco_Orcamentario.fr3");
                case 116:
                    return std::string(rpps ? "Balancete_Orcamentario_RPPS.fr3"
                                            : "Balancete_Orcamentario.fr3");
                default:
                    return std::string("Balancete_Orcamentario2.fr3");
            }
        };
        m.Variables = [](TPrint& P) {
            const bool rpps = Rpps(P);
            std::string titulo, modelo;
            if (Tag(P) == 63) {
                titulo = rpps ? "Balanço Orçamentário do Regime Próprio da Previdência Social"
                              : "Balanço Orçamentário";
                modelo = rpps ? "Balanço Orçamentário, nos termos da Portaria nº. 916/2003 MPAS"
                              : "Anexo 12 - Art. 102 da Lei Federal nº 4.320/64";
            } else if (rpps) {
                titulo = "Balancete Orçamentário do Regime Próprio da Previdência Social";
                modelo = "Balancete orçamentário, nos termos da Portaria nº. 916/2003 MPAS";
            } else {
                titulo = "Balancete Orçamentário";
                modelo = Tag(P) == 116 ? "Nos termos da Portaria nº. 916/2003 MPAS" : "";
            }
            P.Var("TITULO", titulo);
            P.Var("data1", HeadingEndDate(P.Filter(), P.Values.Exercicio));
            P.Var("MES2", Mes(P.Filter().mes2));
            P.Var("modelo", modelo);
        };
        members.push_back(m);
    }

    // Financial trial balance: balance groups, each with its accounts.
    {
        TMember m{TPrintTags{10, 135, 136}};
        m.Prepare = PreparaBF;
        const TArg modelo = Valor([](TPrint& P) {
            return TFieldValue(Rpps(P) && P.Settings().Fbalancete_rpps == 1 ? 3 : P.Filter().modelo_rel);
        });
        m.DataSets = {{"CDS_BF", "CON_BF", {Entidade(), Exercicio(), Mes2(), Consolidado()}},
                      {"CDS_BF_JUNTA", "CON_BF_JUNTA",
                       {Entidade(), Exercicio(), Mes2(), Consolidado(), Linha("CDS_BF", "TIPO"),
                        modelo, Lista(), Campo(&F::FiltroBF_ModeloReduzido)},
                       "CDS_BF"}};
        m.Template = [](TPrint& P) {
            return std::string(Tag(P) == 10 ? "BF_MS2.fr3" : "BF_MS.fr3");
        };
        m.Variables = [](TPrint& P) {
            P.Var("ANEXO", MatoGrosso() ? " - Anexo 13" : "");
            P.Var("MES1", Mes(P.Filter().mes2));
            P.Var("modelo", Rpps(P) ? "Balancete financeiro, nos termos da Portaria nº. 916/2003 MPAS"
                                    : "");
        };
        members.push_back(m);
    }

    // Trial balance by audit-court account (reports/legal/TrialBalance.cpp).
    members.push_back(TTrialBalance::Member());

    // The pension regime's monthly statement: one row per line.
    {
        TMember m{TPrintTags{217}};
        TDataSetRow row{"cdsDemonstrativoMensal", "SP_REL_DEMONSTRATIVO_MENSAL",
                        {Exercicio(), Mes2(), Lista()}};
        row.Columns =
            "LINHA, MAX(R_NIVEL) AS R_NIVEL, MAX(R_RUBRICA) AS R_RUBRICA,"
            " MAX(R_DESCRICAO) AS R_DESCRICAO, MAX(R_VALOR) AS R_VALOR, MAX(D_NIVEL) AS D_NIVEL,"
            " MAX(D_RUBRICA) AS D_RUBRICA, MAX(D_DESCRICAO) AS D_DESCRICAO,"
            " MAX(D_VALOR) AS D_VALOR";
        row.GroupBy = "LINHA";
        row.OrderBy = "LINHA";
        m.DataSets = {row};
        m.Template = [](TPrint&) { return std::string("Rel_DemonstrativoMensalRPPS.fr3"); };
        members.push_back(m);
    }
    AddExpenseMembers(members);
    return members;
}

}  // namespace BudgetLawReportsDetail

const std::vector<legal_family::TMember>& TBudgetLawReports::Members() {
    static const std::vector<legal_family::TMember> members = BudgetLawReportsDetail::Build();
    return members;
}

void TBudgetLawReports::RegisterReportOperations() { legal_family::Register(Members()); }
