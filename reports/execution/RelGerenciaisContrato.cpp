// The contract management reports (tags 253, 273, 274, 340, 345, 346, 377, 385, 409, 420):
// one master dataset each, chosen with its template and variables by tag from one table.
#include <functional>
#include <string>
#include <vector>

#include "domain/entities/ConEntidadeDAO.hpp"
#include "framework/Ascii.hpp"
#include "reports/engine/ReportOperations.hpp"
#include "reports/execution/ExecutionPairs.hpp"
#include "reports/execution/frame/ExecutionFrame.hpp"
#include "server/core/RequestContent.hpp"

namespace RelGerenciaisContratoDetail {

using namespace TExecFrame;

// What every builder reads: the prologue (exercise, competência, entity, in that order) and
// the filter it settled.
struct TArgs {
    // A reference to the request's filter, not a copy: a builder that writes to it changes what
    // Part reads afterwards. The parameters must outlive this struct.
    TFilterReport& F;
    TPrologue P;
};

TArgs Args(TReportParams& AParams) {
    // The filter is bound first and the prologue runs next, so F shows whatever the prologue
    // settled in it.
    TFilterReport& f = Filter(AParams);
    TPrologue p = Prologue(AParams, TForm::ComCompetencia);
    return {f, std::move(p)};
}

// Where the statements here compare these bounds, it is with the contract's ID, not with
// CONT_NUMERO; the number repeats between years and types, and the ID names one contract.
int64_t Contrato1(const TFilterReport& f) { return Numero(f.contrato1, "contrato1"); }
int64_t Contrato2(const TFilterReport& f) { return Numero(f.contrato2, "contrato2"); }

// The base value of contract AAlias: its value when set, else its opening balance.
std::string Base(const std::string& AAlias) {
    // With a value of 0 or null and an opening balance of 500 the result is 500; with neither it
    // is 0. It is never null, so the sums built on it are not lost. AAlias goes into the SQL as
    // text and must be an alias from the code.
    return "IIF(COALESCE(" + AAlias + ".CONT_VALOR, 0) <> 0, " + AAlias + ".CONT_VALOR, COALESCE(" +
           AAlias + ".SALDO_INICIAL, 0))";
}

// The appropriation code of the appropriation row AAlias.
std::string Dotacao(const std::string& A) {
    // In SQL a null in a concatenation makes the whole text null, so a row whose outer join found
    // no appropriation shows no code, not a string of dots.
    return A + ".DES_ORGAO || '.' || " + A + ".DES_UNIDADE || '.' || " + A + ".DES_FUNCAO || '.' || " +
           A + ".DES_SUBFUNCAO || '.' || " + A + ".DES_PROGRAMA || '.' || " + A +
           ".DES_PROJAT || '.' || " + A + ".DES_C1 || '.' || " + A + ".DES_C2 || '.' || " + A +
           ".DES_C3 || '.' || " + A + ".DES_C4";
}

// The latest due date of contract AAlias's amendments (matched on number, year and type).
std::string VencAditivo(const std::string& A) {
    // Null when the contract has no amendment with a due date; the callers wrap it in COALESCE
    // with the contract's own date.
    return "(SELECT MAX(X.DATA_VENCIMENTO) FROM CON_CONTRATO_ADITIVO X WHERE X.CONT_NUMERO = " + A +
           ".CONT_NUMERO AND X.EXE_CONTRATO = " + A + ".EXE_ANO AND X.CONT_TIPO = " + A +
           ".CONT_TIPO)";
}

// The entity AExpr within the list (",1,3,").
TStatement NaLista(const std::string& AExpr, const std::string& AList) {
    // Begins with AND, so the statement it is appended to must already have a WHERE. In ",1,3,"
    // the entity 3 is found as ",3,", while 13 is not.
    TStatement s(" AND POSITION(',' || ");
    s.Add(AExpr).Add(" || ',' IN ").Typed(AList, "VARCHAR(2000)").Add(") > 0");
    return s;
}

// 274: the amendments, with the contract's value before and after each (numbers compared,
// not years).
TStatement Master274(TReportParams& AParams) {
    const TArgs a = Args(AParams);
    // Builds the contract's value around one amendment: the base plus the increases less the
    // reductions among the amendments that satisfy the comparison. With a base of 1000, amendment
    // 1 of V+ 200 and amendment 2 of V- 50, the row of amendment 2 gets 1200 with "<" and 1150
    // with "<=".
    const auto soma = [](const char* AComparacao) {
        // Shared by both sums, so increases and reductions are taken from the same set of
        // amendments.
        const std::string outros = std::string(
            " FROM CON_CONTRATO_ADITIVO X WHERE X.CONT_NUMERO = CONT.CONT_NUMERO"
            " AND X.EXE_CONTRATO = CONT.EXE_ANO AND X.CONT_TIPO = CONT.CONT_TIPO"
            " AND X.NUM_ADITIVO ") + AComparacao + " A.NUM_ADITIVO";
        // Natures outside the two lists, such as the extension of term 'P+', leave the value
        // unchanged. The COALESCE around each sum matters: without it a contract with no
        // reductions would come out null.
        return Base("CONT") + " + COALESCE((SELECT SUM(X.VALOR)" + outros +
               " AND X.NATUREZA IN ('V+', 'X+', 'OC')), 0) - COALESCE((SELECT SUM(X.VALOR)" +
               outros + " AND X.NATUREZA IN ('V-', 'X-')), 0)";
    };
    // The ORD_ columns at the end of the list repeat the plain number, year and type so that the
    // ORDER BY can name them in a DISTINCT result.
    TStatement s("SELECT DISTINCT TRIM(CONT.CONT_NUMERO) || '/' || CONT.EXE_ANO AS CONTRATO,"
                 " A.NUM_ADITIVO || '/' || A.EXE_ADITIVO AS ADITIVO,"
                 " IIF(COALESCE(CONT.CONV_NUMERO, 0) <> 0, 2, 1) AS TIPOAJUSTE,"
                 " CONT.CONT_DATA AS DATACONTRATO, CONT.CONT_DATA_VENC, A.DATA_ADITIVO,"
                 " A.DATA_VENCIMENTO, ");
    s.Add(Base("CONT")).Add(" AS CONT_VALOR, ").Add(soma("<")).Add(" AS VLCONTRATO,"
          " COALESCE(A.VALOR, 0) AS VALORADITIVO, ").Add(soma("<=")).Add(" AS VLCONTRATO_ADIT,"
          " C.CRE_NOME AS NOMECREDOR, CASE A.NATUREZA WHEN 'V+' THEN 'Por Valor (Acréscimo)'"
          " WHEN 'P+' THEN 'Por Prazo (Acréscimo)' WHEN 'X+' THEN 'Por Valor e Prazo (Acréscimo)'"
          " WHEN 'OC' THEN 'Alterações de Outras Cláusulas' WHEN 'V-' THEN 'Por Valor (Supressão)'"
          " WHEN 'X-' THEN 'Por Prazo e Valor (Supressão)' ELSE '' END AS NATUREZA, CONT.ID,"
          " CONT.CONT_NUMERO AS ORD_NUMERO, CONT.EXE_ANO AS ORD_ANO, CONT.CONT_TIPO AS ORD_TIPO,"
          " A.NUM_ADITIVO AS ORD_ADITIVO, A.EXE_ADITIVO AS ORD_EXE_ADITIVO"
          " FROM CON_CONTRATO CONT JOIN CON_CONTRATO_ADITIVO A ON (CONT.ID = A.ID_CONTRATO)"
          " JOIN CON_CREDOR C ON (C.CRE_CODIGO = CONT.CRED_CODIGO) WHERE 1 = 1")
        .Between("CONT.ID", Contrato1(a.F), Contrato2(a.F));
    // Narrows the rows listed, not the running values: the subqueries read the amendments under
    // their own alias, so an amendment of another nature still counts in the value before and
    // after.
    if (!TAscii::Trim(a.F.tipo_aditivo).empty())
        s.Add(" AND A.NATUREZA = ").Typed(a.F.tipo_aditivo, "VARCHAR(250)");
    s.Add(" ORDER BY ORD_NUMERO, ORD_ANO, ORD_TIPO, ORD_ADITIVO, ORD_EXE_ADITIVO");
    return s;
}

// 340: the contracts in force by appropriation of the exercise, a contract without one in a
// row of its own.
TStatement Master340(TReportParams& AParams) {
    const TArgs a = Args(AParams);
    // The exercise stands in the ON of the appropriation join, not in the WHERE; moved there it
    // would drop the contracts without one. For the same reason their null entity is read as 0 and
    // the list gets a 0 in front: ",1,3," becomes ",0,1,3,".
    TStatement inner("SELECT 'CD' AS TIPO, C.CONT_NUMERO, C.EXE_ANO, CC.CRE_NOME, C.CONT_DATA, ");
    inner.Add("COALESCE(").Add(VencAditivo("C")).Add(", C.CONT_DATA_VENC) AS CONT_DATA_VENC,"
              " D.ENT_DOTACAO, D.DES_CODREDUZIDO, ")
        .Add(Dotacao("DD")).Add(" AS DOTACAO, DD.DES_CARACTERIZACAO, D.VALOR_CONTRATADO,"
              " D.VALOR_UTILIZADO, ENT.ENT_NOME, DD.FONTE_IDUSO || DD.FONTE_RECURSOS AS FONTE_RECURSOS,"
              " COALESCE(DD.DES_ORGAO, '00') AS DES_ORGAO, COALESCE(DD.DES_UNIDADE, '000') AS DES_UNIDADE"
              " FROM CON_CONTRATO C JOIN CON_CREDOR CC ON (CC.CRE_CODIGO = C.CRED_CODIGO)"
              " LEFT JOIN CON_CONTRATO_DOTACAO D ON (D.ID_CONTRATO = C.ID AND D.EXE_ANO_DOTACAO = ")
        .Value(a.P.Exercicio)
        .Add(") LEFT JOIN TBO_DESPESA DD ON (DD.EXE_ANO = D.EXE_ANO_DOTACAO AND DD.ENT_CODIGO ="
             " D.ENT_DOTACAO AND DD.DES_CODREDUZIDO = D.DES_CODREDUZIDO)"
             " LEFT JOIN CON_ENTIDADE ENT ON (ENT.ENT_CODIGO = DD.ENT_CODIGO) WHERE 1 = 1")
        .Append(NaLista("COALESCE(DD.ENT_CODIGO, 0)", ",0" + a.P.EntreVirgulas()));
    // The outer statement makes the texts and the balance: 1000 contracted and 300 used give 700,
    // with nulls counted as zero. The heading says so when the contract has no appropriation in
    // the exercise.
    TStatement s("SELECT 'Contrato: ' || TRIM(CONT_NUMERO) || '/' || EXE_ANO || ' - Credor: ' ||"
                 " CRE_NOME AS CONTRATO, 'Data Assinatura:  ' || COALESCE((SELECT RETORNA FROM"
                 " PREENCHE_DATA(X.CONT_DATA)), '') || '  -  Data Vencimento: ' AS DADOS_CONTRATO,"
                 " (SELECT RETORNA FROM PREENCHE_DATA(MAX(X.CONT_DATA_VENC))) AS CONT_DATA_VENC,"
                 " IIF(ENT_DOTACAO IS NULL, 'Contrato Sem Dotação No Exercício', ENT_DOTACAO ||"
                 " ' - ' || ENT_NOME) AS ENT_NOME, DES_CODREDUZIDO, DOTACAO, DES_CARACTERIZACAO,"
                 " COALESCE(VALOR_CONTRATADO, 0) AS VALOR_CONTRATADO, COALESCE(VALOR_UTILIZADO, 0)"
                 " AS VALOR_UTILIZADO, COALESCE(VALOR_CONTRATADO, 0) - COALESCE(VALOR_UTILIZADO, 0)"
                 " AS SALDO, FONTE_RECURSOS FROM (");
    // Contracts without an appropriation carry organ '00' and unit '000', so they appear only if
    // the ranges start there. HAVING keeps a contract whose latest due date is the initial date or
    // later; the final date of the filter is not read.
    s.Append(inner).Add(") X WHERE 1 = 1")
        .Between("DES_ORGAO", Zeros(a.F.orgao1, 2), Zeros(a.F.orgao2, 2))
        .Between("DES_UNIDADE", Zeros(a.F.unidade1, 3), Zeros(a.F.unidade2, 3))
        .Add(" GROUP BY CONT_NUMERO, EXE_ANO, CRE_NOME, CONT_DATA, ENT_DOTACAO, ENT_NOME,"
             " DES_CODREDUZIDO, DOTACAO, DES_CARACTERIZACAO, VALOR_CONTRATADO, VALOR_UTILIZADO,"
             " FONTE_RECURSOS HAVING MAX(X.CONT_DATA_VENC) >= ")
        .Value(Data(a.F.data_inicial))
        // The template breaks by contract: its rows follow each other.
        .Add(" ORDER BY EXE_ANO, CONT_NUMERO, ENT_DOTACAO, DES_CODREDUZIDO");
    return s;
}

// 345: the commitments dated before their contract or after its latest due date.
TStatement Master345(TReportParams& AParams) {
    const TArgs a = Args(AParams);
    // One half of the union, for the commitments of the exercise or for the restos. Both halves
    // return the same columns.
    const auto parte = [&](bool ARestos) {
        TStatement s("SELECT CT.CONT_NUMERO, CT.EXE_ANO, CT.CONT_DATA, COALESCE(");
        // Restos show number and year, such as '15/2023'; the others show the number alone, cast
        // to text so that the union's column has one type. EMPENHO keeps the bare number for the
        // ordering.
        s.Add(VencAditivo("CT")).Add(", CT.CONT_DATA_VENC) AS CONT_DATA_VENC, ")
            .Add(ARestos ? "E.EMP_N_EMPENHO || '/' || E.EMP_ANO"
                         : "CAST(E.EMP_N_EMPENHO AS VARCHAR(30))")
            .Add(" AS EMP_N_EMPENHO, E.EMP_DATA, E.EMP_VALOR, E.CRE_CODIGO, C.CRE_NOME,"
                 " ENT.ENT_CODIGO || ' - ' || ENT.ENT_NOME AS ENT, E.EMP_N_EMPENHO AS EMPENHO FROM ")
            .Add(ARestos ? "CON_EMPENHO_RESTOS" : "CON_EMPENHO")
            .Add(" E JOIN CON_ENTIDADE ENT ON (ENT.ENT_CODIGO = E.ENT_CODIGO)"
                 " JOIN CON_CREDOR C ON (C.CRE_CODIGO = E.CRE_CODIGO)"
                 " JOIN CON_CONTRATO CT ON (E.ID_CONTRATO = CT.ID) WHERE E.EXE_ANO = ")
            .Value(a.P.Exercicio)
            .Append(NaLista("E.ENT_CODIGO", a.P.EntreVirgulas()))
            .Between("E.CRE_CODIGO", a.F.cred1, a.F.cred2)
            .Between("E.ID_CONTRATO", Contrato1(a.F), Contrato2(a.F));
        return s;
    };
    // Only an outer statement can name CONT_DATA_VENC in its WHERE, since it is computed inside
    // the halves.
    TStatement s("SELECT CONTRATO, CONT_NUMERO, EXE_ANO, CONT_DATA, CONT_DATA_VENC, EMP_N_EMPENHO,"
                 " EMP_DATA, EMP_VALOR, CRE_CODIGO, CRE_NOME, ENT FROM (SELECT TRIM(CONT_NUMERO) ||"
                 " EXE_ANO AS CONTRATO, Y.* FROM (");
    // Both comparisons are strict: for a contract from 1 March to 30 June, commitments dated on
    // those two days are not listed, while 28 February and 1 July are. UNION ALL keeps both halves
    // whole.
    s.Append(parte(false)).Add(" UNION ALL ").Append(parte(true))
        .Add(") Y) Z WHERE CONT_DATA_VENC < EMP_DATA OR CONT_DATA > EMP_DATA"
             " ORDER BY CONTRATO, EMPENHO");
    return s;
}

// 346: the open contracts of the listed entities whose latest due date falls in the period.
TStatement Master346(TReportParams& AParams) {
    const TArgs a = Args(AParams);
    // Joining appropriations and amendments multiplies the rows of a contract. MAX is not affected
    // by the repetition, and the outer DISTINCT folds what is left when a contract has
    // appropriations in several organs. A sum added to the inner SELECT would be inflated.
    TStatement s("SELECT DISTINCT CONT_NUMERO, EXE_ANO, CONT_DATA, CONT_DATA_VENC, CRE_CODIGO,"
                 " CRE_NOME, DATA_ENCERRAMENTO, DATA_VENCIMENTO FROM (SELECT CT.CONT_NUMERO,"
                 " CT.EXE_ANO, CT.CONT_DATA, CT.CONT_DATA_VENC, C.CRE_CODIGO, C.CRE_NOME,"
                 " CT.DATA_ENCERRAMENTO, COALESCE(D.DES_ORGAO, '00') AS DES_ORGAO,"
                 " COALESCE(D.DES_UNIDADE, '000') AS DES_UNIDADE, MAX(CD.DATA_VENCIMENTO) AS"
                 " DATA_VENCIMENTO FROM CON_CONTRATO CT JOIN CON_CREDOR C ON (C.CRE_CODIGO ="
                 " CT.CRED_CODIGO) LEFT JOIN CON_CONTRATO_DOTACAO CCD ON (CCD.ID_CONTRATO = CT.ID)"
                 " LEFT JOIN CON_CONTRATO_ADITIVO CD ON (CD.ID_CONTRATO = CT.ID)"
                 " LEFT JOIN TBO_DESPESA D ON (D.DES_CODREDUZIDO = CCD.DES_CODREDUZIDO AND"
                 " D.EXE_ANO = CCD.EXE_ANO_DOTACAO AND D.ENT_CODIGO = CCD.ENT_DOTACAO)"
                 " WHERE CT.DATA_ENCERRAMENTO IS NULL");
    // GROUP BY goes by position: the nine plain columns, with the MAX as the tenth. A contract due
    // on 31 March and extended to 30 September is found in September and not in March. Without
    // amendments its own date counts.
    s.Between("CT.CRED_CODIGO", a.F.cred1, a.F.cred2)
        // Only the listed entities' contracts: a contract keeps the entity that signed it.
        .Append(NaLista("CT.ENT_CODIGO", a.P.EntreVirgulas()))
        .Add(" GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9) X WHERE 1 = 1")
        .Between("COALESCE(DATA_VENCIMENTO, CONT_DATA_VENC)", Data(a.F.data_inicial),
                 Data(a.F.data_final))
        .Between("DES_ORGAO", Zeros(a.F.orgao1, 2), Zeros(a.F.orgao2, 2))
        .Between("DES_UNIDADE", Zeros(a.F.unidade1, 3), Zeros(a.F.unidade2, 3));
    return s;
}

// 377: the commitments per contract appropriation and source, net of their annulments.
TStatement Master377(TReportParams& AParams) {
    const TArgs a = Args(AParams);
    // Converted once, so both halves of the union use the same period.
    const TDateTime inicio = Data(a.F.data_inicial);
    const TDateTime fim = Data(a.F.data_final);
    // One half of the union: the sources of the commitments, or those of their annulments with the
    // sign turned. A source of 1000 with 300 annulled sums to 700 outside.
    const auto parte = [&](bool AAnulacao) {
        TStatement s("SELECT C.CONT_NUMERO, C.EXE_ANO AS CONT_ANO, C.CONT_DATA, C.CONT_DATA_VENC,");
        // The period is tested on the commitment's date in both halves, so an annulment is
        // deducted from a commitment of the period whatever its own date. The amendments' due date
        // has a column of its own here and does not replace the contract's.
        s.Add(" (SELECT MAX(X.DATA_VENCIMENTO) FROM CON_CONTRATO_ADITIVO X WHERE X.ID_CONTRATO ="
              " C.ID) AS DATA_VENC_ADITIVO, CR.CRE_NOME, CD.DES_CODREDUZIDO, CD.VALOR_CONTRATADO,"
              " CD.VALOR_UTILIZADO, COALESCE(CD.VALOR_CONTRATADO, 0) - COALESCE(CD.VALOR_UTILIZADO, 0)"
              " AS SALDO_EMPENHAR, ")
            .Add(Dotacao("D"))
            .Add(" AS DOTACAO, D.FONTE_IDUSO || D.FONTE_RECURSOS AS FONTE, E.EMP_N_EMPENHO,"
                 " E.EXE_ANO AS EMP_ANO, E.EMP_DATA, CASE E.EMP_TIPO_EMPENHO WHEN 1 THEN 'ORDINÁRIO'"
                 " WHEN 2 THEN 'GLOBAL' WHEN 3 THEN 'ESTIMATIVA' ELSE '' END AS TIPO,"
                 " EF.IDUSO || EF.FONTE || '.' || EF.DESDOBRAMENTO AS FONTE_EMP, ")
            .Add(AAnulacao ? "-EF.VALOR_ANULACAO" : "EF.VALOR")
            .Add(" AS VALOR FROM CON_CONTRATO C JOIN CON_CREDOR CR ON (CR.CRE_CODIGO = C.CRED_CODIGO)"
                 " JOIN CON_CONTRATO_DOTACAO CD ON (C.ID = CD.ID_CONTRATO)"
                 " JOIN CON_EMPENHO E ON (E.DES_CODREDUZIDO = CD.DES_CODREDUZIDO AND"
                 " CD.EXE_ANO_DOTACAO = E.EXE_ANO AND C.ID = E.ID_CONTRATO AND CD.ENT_DOTACAO ="
                 " E.ENT_CODIGO) JOIN TBO_DESPESA D ON (D.DES_CODREDUZIDO = E.DES_CODREDUZIDO AND"
                 " D.ENT_CODIGO = E.ENT_CODIGO AND D.EXE_ANO = E.EXE_ANO)")
            .Add(AAnulacao
                     ? " JOIN CON_EMPENHO_ANULACAO EA ON (EA.EMP_N_EMPENHO = E.EMP_N_EMPENHO AND"
                       " EA.ENT_CODIGO = E.ENT_CODIGO AND EA.EXE_ANO = E.EXE_ANO)"
                       " JOIN CON_EMPENHO_ANULACAO_FONTE EF ON (EF.ANU_CODIGO = EA.ANU_CODIGO AND"
                       " EF.EMP_N_EMPENHO = EA.EMP_N_EMPENHO AND EF.ENT_CODIGO = EA.ENT_CODIGO AND"
                       " EF.EXE_ANO = EA.EXE_ANO)"
                     : " JOIN CON_EMPENHO_FONTE EF ON (EF.EMP_N_EMPENHO = E.EMP_N_EMPENHO AND"
                       " EF.ENT_CODIGO = E.ENT_CODIGO AND EF.EXE_ANO = E.EXE_ANO)")
            .Add(" WHERE 1 = 1")
            .Between("C.ID", Contrato1(a.F), Contrato2(a.F))
            .Between("CD.DES_CODREDUZIDO", a.F.desp1, a.F.desp2)
            .Between("C.CRED_CODIGO", a.F.cred1, a.F.cred2)
            .Between("E.EMP_DATA", inicio, fim)
            .Between("D.FONTE_IDUSO || D.FONTE_RECURSOS", a.F.fonte1, a.F.fonte2)
            .Append(NaLista("E.ENT_CODIGO", a.P.EntreVirgulas()));
        return s;
    };
    // Used for the SELECT and for the GROUP BY, so the two cannot drift apart. A column added here
    // must exist under that name in parte.
    const char* grupo =
        "CONT_NUMERO, CONT_ANO, EMP_ANO, DES_CODREDUZIDO, CONT_DATA, CONT_DATA_VENC,"
        " DATA_VENC_ADITIVO, CRE_NOME, VALOR_CONTRATADO, VALOR_UTILIZADO, SALDO_EMPENHAR, DOTACAO,"
        " FONTE, EMP_N_EMPENHO, EMP_DATA, TIPO, FONTE_EMP";
    TStatement s("SELECT ");
    // UNION ALL is needed: a plain UNION would merge equal rows, and two annulments of the same
    // amount would count once. An annulment joins its commitment's row only where all the grouped
    // columns, the source FONTE_EMP included, are equal.
    s.Add(grupo).Add(", COALESCE(SUM(VALOR), 0) AS EMP_VALOR FROM (")
        .Append(parte(false)).Add(" UNION ALL ").Append(parte(true))
        .Add(") GROUP BY ").Add(grupo)
        // The template breaks by contract and appropriation.
        .Add(" ORDER BY CONT_ANO, CONT_NUMERO, DES_CODREDUZIDO, EMP_N_EMPENHO");
    return s;
}

// A tag of the table: its builder, its template (the pension regime's closing term has a
// template of its own) and the variables it adds.
// "SP_REL_CONTRATOS_EXTRATO(...)" with its first seven arguments (ADate the sixth) and, for the
// large contracts, the seven that follow (ATipoLicitacao the twelfth).
TStatement Extrato(const TArgs& a, const std::string& ADate, bool ACatorze, int ATipoLicitacao) {
    // Returns the bare call, without SELECT, so that a caller can put its own column list before
    // it and an alias or conditions after it.
    TStatement s("SP_REL_CONTRATOS_EXTRATO(");
    // The arguments go by position: the range of years, the range of contract IDs, the
    // consolidated flag, the date and the entity list. ADate comes from the caller because 273
    // passes the final date and 409 and 420 the initial one.
    s.Values({Numero(a.F.ano1, "ano1"), Numero(a.F.ano2, "ano2"), Contrato1(a.F), Contrato2(a.F),
              a.F.consolidado})
        .Add(", ")
        .Typed(DataOuNula(ADate), "DATE")
        .Add(", ")
        .Typed(a.P.EntreVirgulas(), "VARCHAR(2000)");
    // Arguments 8 to 14. With ACatorze false ATipoLicitacao is not used, so the value that 273
    // passes has no effect.
    if (ACatorze)
        s.Add(", NULL, 'A', ").Values({a.F.cred1, a.F.cred2, ATipoLicitacao, a.F.emp1, a.F.emp2});
    s.Add(")");
    return s;
}

// Shared by 385 and 409, which read different procedures, so each of these columns must exist in
// both results. The leading space separates it from the text before.
const char* kOrdemExtrato =
    " ORDER BY ENT_CODIGO, EXE_ANO, EMP_N_EMPENHO, EMP_DATA_ORDEM, PAG_DATA_ORDEM, PAG_NUMERO,"
    " OP_NUMERO_AUX, EMP_ANO, LIQ_NUMERO, NOTA_NUMERO_ORDEM";

// 253: the contract statement.
TStatement Master253(TReportParams& AParams) {
    const TArgs a = Args(AParams);
    // The one builder that passes the competência. The years of the filter are not arguments: they
    // are applied to ANO_INSCRICAO on the rows the procedure returns.
    TStatement s("SELECT * FROM SP_REL_CONTRATOS(");
    s.Values({a.P.Entidade, a.P.Exercicio, Contrato1(a.F), Contrato2(a.F), a.P.Competencia,
              a.F.consolidado})
        .Add(", ")
        .Typed(a.P.EntreVirgulas(), "VARCHAR(2000)")
        .Add(", ")
        .Typed(a.F.contratos_vigente, "VARCHAR(250)")
        .Add(", ")
        .Typed(DataOuNula(a.F.data_final), "DATE")
        .Add(") WHERE 1 = 1")
        .Between("ANO_INSCRICAO", Numero(a.F.ano1, "ano1"), Numero(a.F.ano2, "ano2"));
    return s;
}

// 273: the execution statement, movements up to the final date.
TStatement Master273(TReportParams& AParams) {
    const TArgs a = Args(AParams);
    TStatement s("SELECT * FROM ");
    // The order starts with the contract and its creditor, and ORDEM breaks ties after the payment
    // number, so the shared order constant does not fit here.
    s.Append(Extrato(a, a.F.data_final, false, 99))
        .Add(" ORDER BY NRCONTRATO, CRE_CODIGO, ENT_CODIGO, EXE_ANO, EMP_N_EMPENHO, EMP_DATA_ORDEM,"
             " PAG_DATA_ORDEM, PAG_NUMERO, ORDEM, OP_NUMERO_AUX, EMP_ANO, LIQ_NUMERO,"
             " NOTA_NUMERO_ORDEM");
    return s;
}

// 409: the execution of the contracts above 70000 (the sixth argument is the initial date).
TStatement Master409(TReportParams& AParams) {
    const TArgs a = Args(AParams);
    TStatement s("SELECT * FROM ");
    // A strict comparison: a contract of exactly 70000 is left out. The condition runs on the rows
    // the procedure returns.
    s.Append(Extrato(a, a.F.data_inicial, true, 99)).Add(" WHERE VALOR_CONTRATO > 70000")
        .Add(kOrdemExtrato);
    return s;
}

// 420: the closing term of the commitment notes of the contracts above 70000, with the
// creditor's address.
TStatement Master420(TReportParams& AParams) {
    TFilterReport& f = Filter(AParams);
    // Overwrites the value from the request, and since f is a reference the change stays in the
    // filter after this builder. It has to come before the call that passes it below.
    f.tipolicitacao = 99;
    const TArgs a = Args(AParams);
    // The postal code is stripped of hyphens and cut after the fifth digit: '12345678' and
    // '12345-678' both give '12345-678', and null stays null. The city comes from the city table
    // when the creditor is linked to it, else from the creditor's own text. TEXTO_TERMO is
    // returned empty so that the field exists.
    TStatement s("SELECT SP.NRCONTRATO, SP.NMCREDOR, SP.DATA_CONTRATO, SP.DATA_CONTRATO_VENC,"
                 " SP.OBJETO, SP.VALOR_CONTRATO, SP.VALOR_ADITIVO, SP.VALOR_CONTRATO_ATUALIZADO,"
                 " SP.LICITACAO, SP.ADITIVO, SP.EXE_ANO, SP.NUMERO_EMPENHO, SP.EMP_DATA,"
                 " SP.VALOR_EMPENHO, SP.OP_NUMERO, SP.PAG_DATA, SP.PAG_VALOR, SP.NOTA_NUMERO,"
                 " SP.NOTA_DATA, SP.LIQ_HISTORICO, SP.TOTALIZAR, SP.NOTA_VALOR, SP.VALOR_INSS,"
                 " SP.VALOR_ISS, SP.VALOR_IRR, SP.EMP_N_EMPENHO, SP.ENT_CODIGO, SP.LIQ_NUMERO,"
                 " SP.LIQ_VALOR, SP.PAG_NUMERO, SP.OP_NUMERO_AUX, SP.EMP_ANO, SP.EMP_DATA_ORDEM,"
                 " SP.NOTA_ANULADO, SP.PAG_DATA_ORDEM, SP.NOTA_NUMERO_ORDEM, SP.ID_CONTRATO,"
                 " SP.CRE_CODIGO, SP.CDLICITACAO, SP.DATA_VENC_EXECUCAO, SP.ENT_NOME, SP.ENT_CNPJ,"
                 " SP.ENT_ENDERECO, SP.ENT_NUMERO, SP.ENT_BAIRRO, SP.ENT_CEP, SP.ENT_CIDADE,"
                 " SP.ENT_UF, SP.ENT_RESPONSAVEL, SP.ENT_CPF_RESP, SP.LOGRARESGESTOR,"
                 " SP.SETORLOGRAGESTOR, SP.UFCIDADELOGRAGESTOR, SP.CIDADELOGRAGESTOR,"
                 " C.CRE_NOME, IIF(C.CRE_PESSOA = 'F', C.CRE_CPF, C.CRE_CNPJ) AS CPF_CNPJ,"
                 " COALESCE(L.DESCRICAO, 'Rua ') || ' ' || COALESCE(C.CRE_RUA, '') AS CRE_RUA,"
                 " IIF(C.CRE_CEP IS NULL, NULL, LEFT(REPLACE(C.CRE_CEP, '-', ''), 5) || '-' ||"
                 " SUBSTRING(REPLACE(C.CRE_CEP, '-', '') FROM 6)) AS CRE_CEP, C.CRE_BAIRRO,"
                 " COALESCE(S.LDESCRICAO, C.CRE_CIDADE) AS CRE_CIDADE, C.CRE_ESTADO,"
                 " SE.DESCRICAO AS CRE_ESTADO_DESCRICAO, CAST(NULL AS VARCHAR(5000)) AS TEXTO_TERMO"
                 " FROM ");
    // The creditor join is inner, so a row without a matching creditor is dropped; the city,
    // street type and state joins are outer and leave nulls. The order repeats that of
    // kOrdemExtrato with the SP alias, because the joined tables may share column names.
    s.Append(Extrato(a, a.F.data_inicial, true, f.tipolicitacao))
        .Add(" SP JOIN CON_CREDOR C ON (SP.CRE_CODIGO = C.CRE_CODIGO)"
             " LEFT JOIN SRV_CIDADES S ON (C.CRE_MUN_IBGE = S.ID)"
             " LEFT JOIN SRV_TIPO_LOGRADOURO L ON (C.ID_TP_LOGRADOURO = L.ID)"
             " LEFT JOIN SRV_ESTADOS SE ON (S.ESTADO = SE.ID)"
             " WHERE SP.VALOR_CONTRATO > 70000 ORDER BY SP.ENT_CODIGO, SP.EXE_ANO,"
             " SP.EMP_N_EMPENHO, SP.EMP_DATA_ORDEM, SP.PAG_DATA_ORDEM, SP.PAG_NUMERO,"
             " SP.OP_NUMERO_AUX, SP.EMP_ANO, SP.LIQ_NUMERO, SP.NOTA_NUMERO_ORDEM");
    return s;
}

// 385: the contract closing term.
TStatement Master385(TReportParams& AParams) {
    const TArgs a = Args(AParams);
    // The columns are named one by one; a field that the template reads must be in this list.
    TStatement s("SELECT NRCONTRATO, ENT_NOME, ENT_CNPJ, ENT_ENDERECO, ENT_NUMERO, ENT_BAIRRO,"
                 " ENT_CEP, ENT_CIDADE, ENT_UF, CRE_NOME, CPF_CNPJ, CRE_RUA, CRE_CEP, CRE_BAIRRO,"
                 " CRE_CIDADE, CRE_UF, ENT_RESPONSAVEL, CRE_ESTADO_DESCRICAO, ENT_CPF_RESP,"
                 " LOGRARESGESTOR, SETORLOGRAGESTOR, UFCIDADELOGRAGESTOR, CIDADELOGRAGESTOR,"
                 " CONT_OBJ_CONTRATO, CONT_DATA, CONT_DATA_VENC, DATA_VENCIMENTO, TEXTO_TERMO,"
                 " CONT_VALOR, EMP_N_EMPENHO, EXE_ANO, NUMERO_EMPENHO, VALOR_EMPENHO, EMP_DATA,"
                 " LIQ_NUMERO, LIQ_VALOR, OP_NUMERO, PAG_NUMERO, PAG_DATA, PAG_VALOR, NOTA_NUMERO,"
                 " NOTA_DATA, NOTA_VALOR, SOC_NOME, SOC_RG, SOC_CPF, VALOR_ADITIVO,"
                 " VALOR_CONTRATO_ATUALIZADO, TOTALIZAR FROM SP_TERMO_ENCERRA_CONTRATO(");
    // Seven arguments by position, with the literal 'C' as the fifth. No date is passed, so the
    // filter's period plays no part in this statement.
    s.Values({Numero(a.F.ano1, "ano1"), Numero(a.F.ano2, "ano2"), Contrato1(a.F), Contrato2(a.F)})
        .Add(", 'C', ")
        .Value(a.F.consolidado)
        .Add(", ")
        .Typed(a.P.EntreVirgulas(), "VARCHAR(2000)")
        .Add(")")
        .Add(kOrdemExtrato);
    return s;
}

// The members are std::function because some entries capture a value. Part calls all three without
// a test, and calling an empty one throws, so each row must fill them.
struct TRelatorio {
    int Tag;
    std::function<TStatement(TReportParams&)> Master;
    // Receives the entity's abbreviation so that one report can choose between two templates; the
    // others ignore it.
    std::function<std::string(const std::string& AEntAbrev)> Template;
    std::function<void(TReportPrint::TContext&)> Variaveis;
};

// Keeps the pointer and copies the text at each call, so AName must outlive the table; the string
// literals passed below do.
std::function<std::string(const std::string&)> Fixo(const char* AName) {
    return [AName](const std::string&) { return std::string(AName); };
}

// Fills the column for reports without variables of their own, in place of an empty std::function.
void Nenhuma(TReportPrint::TContext&) {}

void Historico(TReportPrint::TContext& AContext) {
    AContext.Report.addVariable("Apresenta_Historico", TFieldValue(AContext.Filter.apresenta_historico));
}

// Adds to Historico and does not replace it. Only an exact "S" breaks by year; the text is not
// trimmed here.
void HistoricoQuebra(TReportPrint::TContext& AContext) {
    Historico(AContext);
    AContext.Report.addVariable("QUEBRA_POR_ANO", TFieldValue(AContext.Filter.quebra_relatorio == "S"));
}

// Created on first use and shared by reference. Its tags must match those registered at the end.
const std::vector<TRelatorio>& Relatorios() {
    static const std::vector<TRelatorio> relatorios = {
        {253, Master253, Fixo("Extrato_Contrato.fr3"), Nenhuma},
        {273, Master273, Fixo("Rel_Exec_Contrato.fr3"), HistoricoQuebra},
        {274, Master274, Fixo("Rel_Contrato_aditivo.fr3"), Nenhuma},
        {340, Master340, Fixo("Rel_Contratos_vigentes.fr3"), Nenhuma},
        {345, Master345, Fixo("Rel_EmpenhoContratoPrazo.fr3"), Nenhuma},
        {346, Master346, Fixo("Rel_ContratoVencido.fr3"), Nenhuma},
        {377, Master377, Fixo("Rel_Detalhada_Empenho_Contrato.fr3"), Nenhuma},
        {385, Master385,
         [](const std::string& AEntAbrev) {
             // An exact, case-sensitive comparison; the caller has already trimmed the
             // abbreviation.
             return std::string(AEntAbrev == "RPPS" ? "Rel_Termo_Encerramento_Contrato_rpps.fr3"
                                                    : "Rel_Termo_Encerramento_Contrato.fr3");
         },
         Nenhuma},
        {409, Master409, Fixo("Rel_Exec_EmpenhoContratoAta.fr3"), Historico},
        {420, Master420, Fixo("Rel_Termo_Encerramento_NotaEmpenho.fr3"), Historico},
    };
    return relatorios;
}

std::string Part(TReportPrint::TContext& AContext) {
    TFilterReport& f = AContext.Filter;
    for (const TRelatorio& r : Relatorios()) {
        if (r.Tag != AContext.Params.TagRelatorio)
            continue;
        // Set before the builder and the variables, since DEMONSTRAR_LIQUIDACAO is read from the
        // filter further down. It replaces whatever the request held there.
        f.demonstrar_liquidacao = f.apresenta_historico ? 1 : 0;
        // The consolidated list as the body gave it, before any builder's default.
        const std::string lista = ListaConsolidada(f);
        // Looked up for every tag, although only the template of 385 uses it.
        const std::string abrev =
            TAscii::Trim(TConEntidadeDAO(AContext.Connection).getEntAbrev(*AContext.Params.request));
        // Runs before anything is added to the report: the builder calls the prologue, which
        // settles the filter that the heading date and the variables below read. An error in the
        // statement therefore leaves the report without variables or data.
        auto master = r.Master(AContext.Params).Query(AContext.Connection);
        r.Variaveis(AContext);
        AContext.Report
            .addVariable("data1", TFieldValue(HeadingEndDate(f, Exercicio(AContext.Params))))
            .addVariable("DEMONSTRAR_LIQUIDACAO", TFieldValue(f.demonstrar_liquidacao))
            .AddDataSet("frxCds_Padrao", master, true);
        // Uses the list saved before the builder ran, not the filter as it stands now.
        AddListaEntidades(AContext, lista);
        return r.Template(abrev);
    }
    // Reached when no row of the table has the tag.
    throw TReportError("Relatório não implementado");
}

void doPrint(TLibFastReport& objReport, TReportParams& AReportParams) {
    Print(objReport, AReportParams, Part);
}

}  // namespace RelGerenciaisContratoDetail

void TExecutionPairs::RegisterRelGerenciaisContrato() {
    // Each tag here needs a row in Relatorios; one without it would register and then fail when
    // printed.
    TReportOperations::Register(TPrintTags{253, 273, 274, 340, 345, 346, 377, 385, 409, 420},
                                RelGerenciaisContratoDetail::doPrint);
}
