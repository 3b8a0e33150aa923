/*
 * Works out which attributes apply to an account, given a type code (idConta) and an account code
 * (etceCodigo). Build gathers rows from four sources, each shaped by SourceColumns into the same
 * column list, and CombinedColumns merges them into a single row. A source votes 'S', 'N' or NULL
 * for an attribute, or 'Z' to blank it whatever the others say. Both getTiContaCorrente overloads
 * run this query through kContaCorrente.
 */
#include "domain/registries/TiContacorrenteDAO.hpp"

#include <array>
#include <functional>

#include "framework/Ascii.hpp"

const TModelTable& TTiContaCorrente::ModelTable() {
    using T = TTiContaCorrente;
    static const TModelTable table = MakeModelTable<T>(
        "TTiContaCorrente", std::nullopt, std::nullopt,
        {JsonField(&T::Fano_inscricao, "ano_inscricao", "anoInscricao"),
         JsonField(&T::Fatributosf, "atributosf", "atributosf"),
         JsonField(&T::Fcoc_codigo, "coc_codigo", "cocCodigo"),
         JsonField(&T::Fcodigo, "codigo", "codigo"),
         JsonField(&T::Fcodigo_ug, "codigo_ug", "codigoUg"),
         JsonField(&T::Fcompoe_dc, "compoe_dc", "compoeDc"),
         JsonField(&T::Fcontrato, "contrato", "contrato"),
         JsonField(&T::Fcontr_especial, "contr_especial", "contrEspecial"),
         JsonField(&T::Fconvenio, "convenio", "convenio"),
         JsonField(&T::Fcre_codigo, "cre_codigo", "creCodigo"),
         JsonField(&T::Fdec_ndecreto, "dec_ndecreto", "decNdecreto"),
         JsonField(&T::Fdespesa_mde_asp, "despesa_mde_asp", "despesaMdeAsp"),
         JsonField(&T::Fdes_codreduzido, "des_codreduzido", "desCodreduzido"),
         JsonField(&T::Femp_n_empenho, "emp_n_empenho", "empNEmpenho"),
         JsonField(&T::Femp_n_empenho_resto, "emp_n_empenho_resto", "empNEmpenhoResto"),
         JsonField(&T::Fexercicio, "exercicio", "exercicio"),
         JsonField(&T::Fexe_ano, "exe_ano", "exeAno"),
         JsonField(&T::Ffonte_recursos, "fonte_recursos", "fonteRecursos"),
         JsonField(&T::Ffonte_stn, "fonte_stn", "fonteStn"),
         JsonField(&T::Fimposto, "imposto", "imposto"),
         JsonField(&T::Fmat_bens, "mat_bens", "matBens"),
         JsonField(&T::Fmodalidade_baixa, "modalidade_baixa", "modalidadeBaixa"),
         JsonField(&T::Fmov_financeiro, "mov_financeiro", "movFinanceiro"),
         JsonField(&T::Fobra, "obra", "obra"),
         JsonField(&T::Foperacao_receita, "operacao_receita", "operacaoReceita"),
         JsonField(&T::Fop_numero, "op_numero", "opNumero"),
         JsonField(&T::Fpat_bens, "pat_bens", "patBens"),
         JsonField(&T::Fppa_lei, "ppa_lei", "ppaLei"),
         JsonField(&T::Fprograma_trabalho, "programa_trabalho", "programaTrabalho"),
         JsonField(&T::Freo_codreduzido, "reo_codreduzido", "reoCodreduzido"),
         JsonField(&T::Ftaxa, "taxa", "taxa"),
         JsonField(&T::Fparcelamento, "parcelamento", "parcelamento"),
         JsonField(&T::Forgaounidade, "orgaounidade", "orgaounidade"),
         JsonField(&T::Ftce_codigo, "tce_codigo", "tceCodigo")});
    return table;
}

namespace TiContacorrenteDAODetail {

// The attribute flags of TI_CONTA_CORRENTE, in the order every source gives them.
constexpr std::array<const char*, 28> kFlags = {
    "COC_CODIGO",       "FONTE_RECURSOS",   "CRE_CODIGO",          "DES_CODREDUZIDO",
    "EMP_N_EMPENHO",    "REO_CODREDUZIDO",  "MAT_BENS",            "CONTRATO",
    "CONVENIO",         "PAT_BENS",         "PROGRAMA_TRABALHO",   "OBRA",
    "OP_NUMERO",        "ATRIBUTOSF",       "CONTR_ESPECIAL",      "IMPOSTO",
    "TAXA",             "EMP_N_EMPENHO_RESTO", "DEC_NDECRETO",     "EXERCICIO",
    "CODIGO_UG",        "OPERACAO_RECEITA", "MOV_FINANCEIRO",      "MODALIDADE_BAIXA",
    "PPA_LEI",          "ANO_INSCRICAO",    "DESPESA_MDE_ASP",     "COMPOE_DC"};

// One source's select list: CODIGO, EXE_ANO, ORGAOUNIDADE, TCE_CODIGO, the 28 flags and
// PARCELAMENTO, each flag the expression AFlag gives for its column (all one text type, so the
// four sources unite).
std::string SourceColumns(const std::string& ACodigo, const std::string& AOrgaoUnidade,
                          const std::string& ATceCodigo,
                          const std::function<std::string(const std::string&)>& AFlag,
                          const std::string& AParcelamento) {
    // The cast also gives a bare NULL a type, which a source needs when it has nothing to say
    // about a column.
    const auto text = [](const std::string& AExpression, const std::string& AName) {
        return "CAST(" + AExpression + " AS VARCHAR(1)) AS " + AName;
    };
    // UNION ALL matches columns by position, so the order set here holds for all four sources.
    std::string columns = ACodigo + " AS CODIGO, CAST(:EXE_ANO AS INTEGER) AS EXE_ANO, " +
                          text(AOrgaoUnidade, "ORGAOUNIDADE") + ", " +
                          text(ATceCodigo, "TCE_CODIGO");
    for (const char* flag : kFlags) columns += ", " + text(AFlag(flag), flag);
    return columns + ", " + text(AParcelamento, "PARCELAMENTO");
}

// The combined row: the greatest value of every column over all sources, 'Z' (which sorts above
// 'S' and 'N') blanking the column.
std::string CombinedColumns() {
    // MAX skips NULL and ranks 'N' below 'S' below 'Z'. Votes of 'N', NULL and 'S' give 'S'; add a
    // 'Z' and MAX gives 'Z', which NULLIF turns into NULL.
    const auto greatest = [](const std::string& AName) {
        return "NULLIF(MAX(U." + AName + "), 'Z') AS " + AName;
    };
    // Without a GROUP BY the aggregate returns exactly one row, even when no source matches; its
    // columns are then all NULL.
    std::string columns = "MAX(U.CODIGO) AS CODIGO, MAX(U.EXE_ANO) AS EXE_ANO, " +
                          greatest("ORGAOUNIDADE") + ", " + greatest("TCE_CODIGO");
    for (const char* flag : kFlags) columns += ", " + greatest(flag);
    return columns + ", " + greatest("PARCELAMENTO");
}

// The casts give the parameters a type where they stand alone in a select list, with no column to
// take one from.
constexpr const char* kAccount = "CAST(:ETCE_CODIGO AS DM_VC00030)";
constexpr const char* kTypeCode = "CAST(:ID_CONTA AS INTEGER)";
constexpr const char* kNull = "NULL";

TLookupSql Build(const TLookupContext& C) {
    using namespace std::string_literals;
    const int exercicio = C.Dados.exercicio;
    // From 2024 on, Mato Grosso do Sul numbers its types on a code of its own.
    const std::string typeColumn =
        exercicio > 2023 && C.VersaoEstado == "MS" ? "CODIGO_MS" : "CODIGO";
    const std::string account = kAccount;

    // Rows of earlier exercises match too, and all of them enter the merge. The code returned is
    // C.CODIGO even when the search ran on CODIGO_MS.
    const std::string typeRows =
        "SELECT " +
        SourceColumns(
            "C.CODIGO", kNull, kNull,
            [](const std::string& AFlag) {
                // Type 76 votes 'S' for COC_CODIGO whatever its row stores; the other flags are
                // taken as stored.
                return AFlag == "COC_CODIGO"s ? "CASE WHEN C.CODIGO = 76 THEN 'S' ELSE C.COC_CODIGO END"s
                                              : "C." + AFlag;
            },
            kNull) +
        " FROM TI_CONTA_CORRENTE C WHERE C." + typeColumn + " = " + kTypeCode +
        " AND C.EXE_ANO <= :EXE_ANO";

    // Accounts starting with 1136202 are the special case of this source: they vote 'Z' on
    // ORGAOUNIDADE, TCE_CODIGO and every flag, and 'S' on PARCELAMENTO. The merged row then keeps
    // only PARCELAMENTO besides the code and the exercise.
    const std::string group1136202 = "P.ETCE_CODIGO STARTING WITH '1136202'";
    // The other accounts listed in the WHERE vote 'S' on ORGAOUNIDADE and TCE_CODIGO and leave the
    // flags to the remaining sources. The state tested for 113 and 1138 is that of the chart row,
    // not of the request.
    const std::string federalRows =
        "SELECT " +
        SourceColumns(
            kTypeCode, "CASE WHEN " + group1136202 + " THEN 'Z' ELSE 'S' END",
            "CASE WHEN " + group1136202 + " THEN 'Z' ELSE 'S' END",
            [&](const std::string&) { return "CASE WHEN " + group1136202 + " THEN 'Z' END"; },
            "CASE WHEN " + group1136202 + " THEN 'S' END") +
        " FROM PLANO_CONTASPCASP P WHERE P.EXE_ANO = :EXE_ANO AND P.ETCE_CODIGO = " + account +
        " AND (" + group1136202 +
        " OR SUBSTRING(P.ETCE_CODIGO FROM 1 FOR 3) IN ('115', '114', '123')"
        " OR SUBSTRING(P.ETCE_CODIGO FROM 1 FOR 4) = '2188'"
        " OR (SUBSTRING(P.ETCE_CODIGO FROM 1 FOR 3) = '113' AND P.VERSAO_ESTADO = 'MT')"
        " OR (SUBSTRING(P.ETCE_CODIGO FROM 1 FOR 4) = '1138' AND P.VERSAO_ESTADO = 'MS'))";

    // The state chart is reached through the system's account correspondence when there is one.
    const std::string stateAccount =
        "COALESCE((SELECT FIRST 1 A.CONTA FROM TBO_ACERTO_CONTAS_SISTEMA A WHERE A.SISTEMA = 3"
        " AND A.TIPO = 'P' AND A.EXE_ANO = :EXE_ANO AND A.CONTA_SISTEMA = " +
        account + "), " + account + ")";
    // Matches on the first nine characters only, so account 218810102000000 takes in every 'A' row
    // whose code starts with 218810102. Several rows may match; the merge folds them.
    const std::string stateRows =
        "SELECT " +
        SourceColumns(
            kTypeCode, kNull, kNull,
            [](const std::string& AFlag) {
                // The s suffix makes each branch return std::string, as a lambda without a
                // declared return type must deduce the same type from all its returns. A flag gets
                // 'S' or NULL here, never 'N', so this source can add an attribute but not remove
                // one.
                if (AFlag == "FONTE_RECURSOS"s)
                    return "CASE WHEN S.INFORMACAO_COMPLEMENTAR CONTAINING 'FR'"
                           " OR S.TIPO_CALCULO_FINANC = 'F' THEN 'S' END"s;
                if (AFlag == "DES_CODREDUZIDO"s)
                    return "CASE WHEN S.INFORMACAO_COMPLEMENTAR CONTAINING 'ND' THEN 'S' END"s;
                if (AFlag == "REO_CODREDUZIDO"s)
                    return "CASE WHEN S.INFORMACAO_COMPLEMENTAR CONTAINING 'NR' THEN 'S' END"s;
                if (AFlag == "EMP_N_EMPENHO_RESTO"s)
                    return "CASE WHEN S.INFORMACAO_COMPLEMENTAR CONTAINING 'AI' THEN 'S' END"s;
                return std::string(kNull);
            },
            kNull) +
        " FROM PLANO_CONTAS_PCASP_MS S WHERE S.EXE_ANO = :EXE_ANO AND S.TIPO = 'A'"
        " AND S.ETCE_CODIGO STARTING WITH SUBSTRING(" +
        stateAccount + " FROM 1 FOR 9)";

    // An account returned by SP_CONTAS_CONTRATO votes 'S' for CONTRATO and COMPOE_DC, which
    // outranks an 'N' from the type's own row.
    const std::string contractRows =
        "SELECT " +
        SourceColumns(
            kTypeCode, kNull, kNull,
            [](const std::string& AFlag) {
                return AFlag == "CONTRATO"s || AFlag == "COMPOE_DC"s ? "'S'"s : std::string(kNull);
            },
            kNull) +
        " FROM SP_CONTAS_CONTRATO(:EXE_ANO) K WHERE K.ECTCE_CODIGO = " + account;

    // An absent or empty code is type 0 and account "0"; a type code that is no number is
    // refused naming it.
    const int idConta = C.OptionalInteger("idConta").value_or(0);
    // Trimming comes first, so a code made only of blanks also counts as empty and becomes "0".
    const std::string etceCodigo = TAscii::Trim(C.QueryValue("etceCodigo"));
    // UNION ALL is enough because repeated rows do not change a MAX. The aliases of typeRows, the
    // first source, name the columns that CombinedColumns reads from U.
    return TLookupSql{
        .Source = "SELECT " + CombinedColumns() + " FROM (" + typeRows + " UNION ALL " +
                  federalRows + " UNION ALL " + stateRows + " UNION ALL " + contractRows + ") U",
        .Values = {{"EXE_ANO", exercicio},
                   {"ID_CONTA", idConta},
                   {"ETCE_CODIGO", etceCodigo.empty() ? std::string("0") : etceCodigo}}};
}

const TLookupSpec kContaCorrente{.Member = "tiContaCorrentes",
                                 .DetailGuard = false,
                                 .CountKey = "CODIGO",
                                 .Build = Build};

}  // namespace TiContacorrenteDAODetail

TLookupResult<TTiContaCorrente> TTiContacorrenteDAO::getTiContaCorrente(TRequestRef Req) {
    return ReadLookup<TTiContaCorrente>(TiContacorrenteDAODetail::kContaCorrente, Connection(), Req);
}

// Uses the same spec and query as the overload above, with AFilter handed on to ReadLookup.
TLookupResult<TTiContaCorrente> TTiContacorrenteDAO::getTiContaCorrente(TRequestRef Req,
                                                                        const TQueryDict& AFilter) {
    return ReadLookup<TTiContaCorrente>(TiContacorrenteDAODetail::kContaCorrente, Connection(), Req,
                                        AFilter);
}
