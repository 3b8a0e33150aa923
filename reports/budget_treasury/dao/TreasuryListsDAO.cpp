#include "reports/budget_treasury/dao/TreasuryListsDAO.hpp"

#include "framework/Ascii.hpp"
#include "framework/DateTime.hpp"

namespace TTreasuryListsDAO {

using TExecFrame::Data;
using TExecFrame::Numero;

namespace {

// " AND <AColumn> IN (:a, :b)": the prologue's entities.
void Entidades(TStatement& AStatement, const char* AColumn, const TPrologue& APrologue) {
    AStatement.Add(" AND ").Add(AColumn).Add(" IN (");
    for (size_t i = 0; i < APrologue.Entidades.size(); ++i) {
        if (i > 0)
            AStatement.Add(", ");
        AStatement.Value(APrologue.Entidades[i]);
    }
    AStatement.Add(")");
}

// A code held as text that must be digits; compared as the text it is.
std::string Codigo(const std::string& AText, const char* ACampo) {
    Numero(AText, ACampo);
    return TAscii::Trim(AText);
}

}  // namespace

TDateTime UltimoDia(int AExercicio, int AMes) {
    return AMes >= 12 ? TDateTime::Encode(AExercicio, 12, 31)
                      : TDateTime(TDateTime::Encode(AExercicio, AMes + 1, 1).Value - 1);
}

TStatement ContaCorrente(TFilterReport& AFilter, const TPrologue& APrologue) {
    const TFilterReport& f = AFilter;
    TStatement s(
        "SELECT DISTINCT C.COC_CODIGO, C.COC_CONTA, C.COC_DESCRICAO, C.COC_DATA_ABERTURA,"
        " B.BAN_CODIGO, B.FEBRABAN, B.BAN_NOME, A.AGE_AGENCIA, A.AGE_NOME AGENCIA,"
        " C.PNL_CODREDUZIDO, P.ETCE_CODIGO CODFORMATADO, P.ESPECIFICACAO PNL_DESCRICAO,"
        " R.IDUSO || R.COD_FONTE || '.' || COALESCE(F.DESTREC_CODIGO,"
        " CAST(F.DESDOBRAMENTO_FONTE AS VARCHAR(10))) CODIGO, R.DESCRICAO"
        " FROM CON_CONTA_CORRENTE C"
        " JOIN CON_CONTA_CORRENTE_FONTE F ON (F.COC_CODIGO = C.COC_CODIGO"
        " AND F.ENT_CODIGO = C.ENT_CODIGO AND F.EXE_ANO = ");
    s.Value(APrologue.Exercicio)
        .Add(") JOIN CON_AGENCIA A ON (C.AGE_CODIGO = A.AGE_CODIGO)"
             " JOIN CON_BANCO B ON (C.BAN_CODIGO = B.BAN_CODIGO)"
             " JOIN PLANO_CONTASPCASP P ON (C.PCASP_CODIGO = P.ETCE_CODIGO AND P.EXE_ANO = ")
        .Value(APrologue.Exercicio)
        .Add(") JOIN TBO_FONTERECURSOS R ON (F.FONTE_RECURSOS = R.COD_FONTE"
             " AND R.EXE_ANO = F.EXE_ANO AND F.DESDOBRAMENTO_FONTE = R.COD_DESDOBRAMENTO"
             " AND F.VERSAO_ESTADO = R.VERSAO_ESTADO AND F.FONTE_IDUSO = R.IDUSO) WHERE 1 = 1");
    const bool consolidado = f.consolidado == 1;
    s.Between("C.ENT_CODIGO", consolidado ? 1 : APrologue.Entidade,
              consolidado ? 99 : APrologue.Entidade);
    s.Between("C.COC_CODIGO", Numero(f.coc1, "coc1"), Numero(f.coc2, "coc2"));
    s.Between("C.BAN_CODIGO", Numero(f.ban1, "ban1"), Numero(f.ban2, "ban2"));
    s.Between("C.AGE_CODIGO", Numero(f.agencia1, "agencia1"), Numero(f.agencia2, "agencia2"));
    s.Between("C.PCASP_CODIGO", Codigo(f.Classificacao1, "Classificacao1"),
              Codigo(f.Classificacao2, "Classificacao2"));
    s.Between("R.IDUSO || R.COD_FONTE", Codigo(f.fonte1, "fonte1"), Codigo(f.fonte2, "fonte2"));
    Entidades(s, "C.ENT_CODIGO", APrologue);
    if (TAscii::Trim(f.contaencerradas) == "0")
        s.Add(" AND (C.COC_DTENCERRAMENTO IS NULL OR C.COC_DTENCERRAMENTO >= ")
            .Value(UltimoDia(APrologue.Exercicio, APrologue.Competencia))
            .Add(")");
    s.Add(" ORDER BY C.COC_CODIGO");
    return s;
}

TStatement ContasEncerradas(TFilterReport& AFilter, const TPrologue& APrologue) {
    // An account without an agency is listed too: its agency is blank.
    TStatement s(
        "SELECT B.BAN_NOME, A.AGE_NOME, C.COC_CONTA, E.ENT_NOME ENTIDADE,"
        " C.COC_DTENCERRAMENTO DTENCERRAMENTO, C.COC_CODIGO FROM CON_CONTA_CORRENTE C"
        " JOIN CON_ENTIDADE E ON (C.ENT_CODIGO = E.ENT_CODIGO)"
        " JOIN CON_BANCO B ON (C.BAN_CODIGO = B.BAN_CODIGO)"
        " LEFT JOIN CON_AGENCIA A ON (C.AGE_CODIGO = A.AGE_CODIGO)"
        " WHERE C.COC_DTENCERRAMENTO IS NOT NULL");
    Entidades(s, "C.ENT_CODIGO", APrologue);
    s.Between("C.COC_CODIGO", Numero(AFilter.coc1, "coc1"), Numero(AFilter.coc2, "coc2"));
    return s;
}

TStatement Transferencias(TFilterReport& AFilter, const TPrologue& APrologue) {
    const TFilterReport& f = AFilter;
    const int64_t coc1 = Numero(f.coc1, "coc1");
    const int64_t coc2 = Numero(f.coc2, "coc2");
    const std::string fonte1 = Codigo(f.fonte1, "fonte1");
    const std::string fonte2 = Codigo(f.fonte2, "fonte2");
    TStatement s("SELECT * FROM CON_SEL_TRANSF_FINANCEIRA(");
    s.Values({APrologue.Entidade, APrologue.Exercicio, f.n_lanc});
    s.Add(", ").Value(f.tipotransferencia).Add(", ").Value(Data(f.data_inicial)).Add(", ");
    s.Value(Data(f.data_final)).Add(") WHERE (CONTA_CREDITO BETWEEN ").Value(coc1).Add(" AND ");
    s.Value(coc2).Add(" OR CONTA_DEBITO BETWEEN ").Value(coc1).Add(" AND ").Value(coc2);
    s.Add(") AND (COALESCE(FONTE_C, '0100') BETWEEN ").Value(fonte1).Add(" AND ").Value(fonte2);
    s.Add(" OR COALESCE(FONTE_D, '0100') BETWEEN ").Value(fonte1).Add(" AND ").Value(fonte2);
    s.Add(") ORDER BY TRANS_DATA, NLANCAMENTO");
    return s;
}

TStatement Cheques(TFilterReport& AFilter, const TPrologue& APrologue) {
    const TFilterReport& f = AFilter;
    TStatement s("SELECT * FROM SP_REL_CHEQUES(");
    s.Value(APrologue.Exercicio).Add(", ").Value(APrologue.Entidade).Add(", ");
    s.Value(Data(f.data_inicial)).Add(", ").Value(Data(f.data_final)).Add(", ");
    s.Value(Numero(f.coc1, "coc1")).Add(", ").Value(Numero(f.coc2, "coc2")).Add(") WHERE 1 = 1");
    const int64_t cheque = Numero(f.numero_Cheque, "numero_Cheque");
    if (cheque != 0)
        s.Add(" AND CHEQUE = ").Value(cheque);
    if (TAscii::Trim(f.cheque_anulado) == "1")
        s.Add(" AND COALESCE(VALOR_ANULADO, 0) <> 0");
    return s;
}

TStatement PrestacaoContasDoc(TFilterReport& AFilter, const TPrologue& APrologue) {
    const TFilterReport& f = AFilter;
    TStatement s(
        "SELECT A.SOL_NUMERO, A.EMP_N_EMPENHO, A.ADT_DATA, A.DATA_PRESTACAO_CONTAS, A.ADT_VALOR,"
        " C.CRE_NOME SOLICITANTE, D.PCADDOC_NUMDOCUMENTO,"
        " CASE D.PCADDOC_TIPODOCUMENTO WHEN 1 THEN '1-Nota Fiscal' WHEN 2 THEN '2-Recibo'"
        " WHEN 3 THEN '3-Cupom Fiscal' ELSE '9-Outro Documento' END DOCUMENTO,"
        " D.PCADDOC_CPF_CNPJ, D.PCADDOC_CREDOR, D.PCADDOC_OBJETODESPESA,"
        " COALESCE(D.VALOR, 0) VALOR_DOC, D.ADT_LEGISLACAO, D.PCADDOC_DATADOCUMENTO"
        " FROM CON_ADIANTAMENTO A"
        " LEFT JOIN CON_ADIANTAMENTO_DOC D ON (A.ID = D.ID_ADIANTAMENTO)"
        " JOIN CON_LIQUIDACAO L ON (A.ID_LIQUIDACAO = L.ID)"
        " JOIN CON_EMPENHO E ON (L.ID_EMPENHO = E.ID)"
        " JOIN CON_CREDOR C ON (E.CRE_CODIGO = C.CRE_CODIGO) WHERE 1 = 1");
    s.Between("A.DATA_PRESTACAO_CONTAS", Data(f.data_inicial), Data(f.data_final));
    s.Add(" AND (D.PCADDOC_NUMDOCUMENTO BETWEEN ")
        .Typed(TAscii::Trim(f.AdiantDoc1), "VARCHAR(60)")
        .Add(" AND ")
        .Typed(TAscii::Trim(f.AdiantDoc2), "VARCHAR(60)");
    if (TAscii::Trim(f.AdiantDoc2) == kTodosDocumentos)
        s.Add(" OR D.PCADDOC_NUMDOCUMENTO BETWEEN 'A' AND 'Z'");
    s.Add(")");
    s.Between("E.EMP_N_EMPENHO", f.emp1, f.emp2);
    s.Between("C.CRE_CODIGO", f.cred1, f.cred2);
    Entidades(s, "A.ENT_CODIGO", APrologue);
    return s;
}

TStatement InvestimentoDetalhado(TFilterReport&, const TPrologue& APrologue) {
    TStatement s("SELECT * FROM SP_INVESTIMENTO_SALDO_DETALHADO(");
    s.Value(APrologue.Exercicio).Add(", ").Value(APrologue.Entidade).Add(")");
    return s;
}

std::string DetalheFonte(int AExercicio, const std::string& AColumn) {
    const std::string texto = "CAST(" + AColumn + " AS VARCHAR(10))";
    if (AExercicio < 2023)
        return "LPAD(" + texto + ", 3, '0')";
    const std::string sete = "RPAD(" + texto + ", 7, '0')";
    return "IIF(RIGHT(" + sete + ", 3) <> '000', RIGHT(" + sete + ", 4), LEFT(" + sete + ", 4))";
}

TStatement SaldoFinanceiroFonte(TFilterReport& AFilter, const TPrologue& APrologue) {
    const TFilterReport& f = AFilter;
    const std::string d = DetalheFonte(APrologue.Exercicio, "S.DESDOBRAMENTO");
    TStatement s("SELECT S.ENT_CODIGO, S.ENT_NOME, S.IDUSO || S.FONTE || '.' || ");
    s.Add(d).Add(" FONTE_RECURSO, S.IDUSO, S.FONTE, ").Add(d).Add(
        " DESDOBRAMENTO, S.SALDOBANCARIO, S.SALDO_LIQUIDADO, S.SALDO_ALIQUIDAR, S.RESTOS_APAGAR,"
        " S.SALDO_EXTRA, S.SALDO_DEVEDOR, S.SALDO_DC FROM SP_SALDO_FINANCEIRO_FONTE(");
    s.Value(f.mes2).Add(", ").Value(APrologue.Exercicio).Add(", ");
    s.Typed(APrologue.EntreVirgulas(), "VARCHAR(2000)").Add(") S WHERE 1 = 1");
    Numero(f.fonte1, "fonte1");
    Numero(f.fonte2, "fonte2");
    s.Between("S.IDUSO || S.FONTE", TAscii::Trim(f.fonte1), TAscii::Trim(f.fonte2));
    s.Between("S.DESDOBRAMENTO", Numero(f.desdobramento1, "desdobramento1"),
              Numero(f.desdobramento2, "desdobramento2"));
    return s;
}

TStatement DispCaixaFonte(TFilterReport& AFilter, const TPrologue& APrologue) {
    TStatement s(
        "SELECT ENT_CODIGO, ENT_NOME, FONTE, FONTE_RECURSOS, SALDO_100, SALDO_200, TOTAL_SALDO,"
        " EXTRA, RESTOS, EXERCICIO, TOTAL_LIQUIDADOS, SALDO FROM SP_REL_DISPONIBILIDADE_BANCARIA(");
    s.Value(APrologue.Exercicio).Add(", ").Value(AFilter.mes2).Add(", ");
    s.Typed(APrologue.EntreVirgulas(), "VARCHAR(2000)").Add(")");
    return s;
}

TStatement ControleEmpenhoBanco(TFilterReport& AFilter, const TPrologue& APrologue) {
    const TFilterReport& f = AFilter;
    const TFieldValue inicio = Data(f.data_inicial);
    const TFieldValue fim = Data(f.data_final);
    const int64_t coc1 = Numero(f.coc1, "coc1");
    const int64_t coc2 = Numero(f.coc2, "coc2");
    const std::string fonte1 = Codigo(f.fonte1, "fonte1");
    const std::string fonte2 = Codigo(f.fonte2, "fonte2");
    const int64_t desdob1 = Numero(f.desdobramento1, "desdobramento1");
    const int64_t desdob2 = Numero(f.desdobramento2, "desdobramento2");
    // The commitments of the exercise (1) or the restos (2) by account and source: the
    // selection's rows of each source of a commitment meet that source's row.
    const auto empenhos = [&](TStatement& s, int ATipo) {
        const bool restos = ATipo == 2;
        s.Add("SELECT ECF.ENT_CODIGO, ECF.EXE_ANO, CC.COC_CODIGO, CC.COC_CONTA, CC.COC_DESCRICAO,"
              " EF.DRGRP_CODIGO, EF.DRESP_CODIGO, EF.DESTREC_CODIGO,"
              " SUM(COALESCE(SP.EMP, 0) - COALESCE(SP.ANUL, 0)) EMP, SUM(COALESCE(SP.LIQ, 0)) LIQ,"
              " SUM(COALESCE(SP.PAGO, 0)) PAGO FROM CON_SEL_EMP_JUNTA(");
        s.Value(APrologue.Entidade).Add(", ").Value(APrologue.Exercicio).Add(", 1900, ");
        s.Value(APrologue.Exercicio).Add(", '00', '99', '000', '999', 0, 99999999, 0, 999999999, ");
        s.Value(inicio).Add(", ").Value(fim).Add(", 0, 0, 1, ");
        s.Typed(APrologue.EntreVirgulas(), "VARCHAR(2000)").Add(restos ? ", 2, 'N') SP" : ", 1, 'N') SP");
        s.Add(restos ? " JOIN CON_EMPENHO_RESTOS_FONTE EF ON (EF.EMP_ANO = SP.EMP_ANO AND"
                     : " JOIN CON_EMPENHO_FONTE EF ON (");
        s.Add(" SP.NEMP = EF.EMP_N_EMPENHO AND SP.ENT = EF.ENT_CODIGO AND EF.EXE_ANO = ");
        s.Value(APrologue.Exercicio);
        s.Add(" AND COALESCE(EF.IDUSO, 0) = COALESCE(SP.IDUSO, 0) AND EF.FONTE = SP.FONTE"
              " AND COALESCE(EF.DESDOBRAMENTO, 0) = COALESCE(SP.DESDOBRAMENTO, 0))");
        s.Add(restos ? " JOIN CON_EMPENHO_RESTOS_CONTA_FONTE ECF ON (ECF.EMP_ANO = SP.EMP_ANO AND"
                     : " JOIN CON_EMPENHO_CONTA_FONTE ECF ON (");
        s.Add(" ECF.EMP_N_EMPENHO = SP.NEMP AND ECF.ENT_CODIGO = SP.ENT AND ECF.EXE_ANO = ");
        s.Value(APrologue.Exercicio);
        s.Add(") JOIN CON_CONTA_CORRENTE CC ON (CC.COC_CODIGO = ECF.COC_CODIGO"
              " AND CC.ENT_CODIGO = ECF.ENT_CODIGO) WHERE 1 = 1");
        s.Between("ECF.COC_CODIGO", coc1, coc2);
        s.Between("EF.DRGRP_CODIGO || EF.DRESP_CODIGO", fonte1, fonte2);
        s.Between("COALESCE(EF.DESDOBRAMENTO, 0)", desdob1, desdob2);
        if (restos)
            s.Add(" AND POSITION(',' || ECF.ENT_CODIGO || ',' IN ")
                .Typed(APrologue.EntreVirgulas(), "VARCHAR(2000)")
                .Add(") > 0");
        s.Add(" GROUP BY 1, 2, 3, 4, 5, 6, 7, 8"
              " HAVING SUM(COALESCE(SP.EMP, 0) - COALESCE(SP.ANUL, 0)) <> 0.00");
    };
    // The outer levels: each account and source of the entities with its balance in the
    // source, then the accounts of the same number merged.
    TStatement s(
        "SELECT DRGRP_CODIGO, DRESP_CODIGO, DESTREC_CODIGO, COC_CONTA, COC_DESCRICAO, SALDO_FONTE,"
        " EMP, LIQ, PAGO, EMP - LIQ ALIQUIDAR, SALDO_FONTE - (EMP - LIQ) SALDO_BRUTO,"
        " SALDO_FONTE - (LIQ - PAGO) SALDO_LIQUIDO FROM ("
        " SELECT M.COC_CONTA, M.DRGRP_CODIGO, M.DRESP_CODIGO, M.DESTREC_CODIGO, M.COC_DESCRICAO,"
        " COALESCE(SUM(M.EMP), 0) EMP, COALESCE(SUM(M.LIQ), 0) LIQ, COALESCE(SUM(M.PAGO), 0) PAGO,"
        " COALESCE(SUM(M.SALDO_FONTE), 0) SALDO_FONTE FROM ("
        " SELECT U.EXE_ANO, U.ENT_CODIGO, U.DRGRP_CODIGO, U.DRESP_CODIGO, U.DESTREC_CODIGO,"
        " U.COC_CODIGO, U.COC_DESCRICAO, U.COC_CONTA, COALESCE(SUM(U.EMP), 0) EMP,"
        " COALESCE(SUM(U.LIQ), 0) LIQ, COALESCE(SUM(U.PAGO), 0) PAGO,"
        " (SELECT SUM(B.SALDO_FONTE) FROM MOV_BANCARIO_FONTE(U.COC_CODIGO, U.ENT_CODIGO,"
        " U.EXE_ANO, ");
    s.Value(inicio).Add(", ").Value(fim).Add(
        ", 0, U.DRGRP_CODIGO || U.DRESP_CODIGO, U.DRGRP_CODIGO || U.DRESP_CODIGO,"
        " CAST(COALESCE(NULLIF(TRIM(U.DESTREC_CODIGO), ''), '0') AS BIGINT),"
        " CAST(COALESCE(NULLIF(TRIM(U.DESTREC_CODIGO), ''), '0') AS BIGINT), 'N') B) SALDO_FONTE"
        " FROM (");
    empenhos(s, 1);
    s.Add(" UNION ALL ");
    empenhos(s, 2);
    if (!f.bolFiltrochkDinamico) {
        s.Add(" UNION ALL SELECT ECF.ENT_CODIGO, ECF.EXE_ANO, CC.COC_CODIGO, CC.COC_CONTA,"
              " CC.COC_DESCRICAO, ECF.DRGRP_CODIGO, ECF.DRESP_CODIGO, ECF.DESTREC_CODIGO,"
              " 0.00, 0.00, 0.00 FROM CON_CONTA_CORRENTE CC"
              " JOIN CON_CONTA_CORRENTE_FONTE ECF ON (ECF.COC_CODIGO = CC.COC_CODIGO"
              " AND ECF.ENT_CODIGO = CC.ENT_CODIGO AND ECF.EXE_ANO = ");
        s.Value(APrologue.Exercicio).Add(") WHERE 1 = 1");
        s.Between("CC.COC_CODIGO", coc1, coc2);
        s.Between("ECF.DRGRP_CODIGO || ECF.DRESP_CODIGO", fonte1, fonte2);
        s.Add(" AND POSITION(',' || ECF.ENT_CODIGO || ',' IN ")
            .Typed(APrologue.EntreVirgulas(), "VARCHAR(2000)")
            .Add(") > 0");
        s.Between("COALESCE(ECF.DESDOBRAMENTO_FONTE, 0)", desdob1, desdob2);
    }
    s.Add(") U GROUP BY 1, 2, 3, 4, 5, 6, 7, 8) M GROUP BY 1, 2, 3, 4, 5) X");
    return s;
}

TStatement Pasep(TFilterReport&, const TPrologue& APrologue) {
    TStatement s("SELECT DISTINCT * FROM PASEP(");
    s.Value(APrologue.Exercicio).Add(", ").Value(APrologue.Entidade).Add(", ");
    s.Value(APrologue.Competencia).Add(", ").Typed(APrologue.EntreVirgulas(), "VARCHAR(2000)");
    s.Add(")");
    return s;
}

TStatement AvisoDebito(TFilterReport& AFilter, const TPrologue& APrologue) {
    TStatement s("SELECT DISTINCT * FROM SP_REL_AVISO_DEBITO(");
    s.Value(APrologue.Exercicio).Add(", ").Value(AFilter.nlanc1).Add(", ");
    s.Typed(APrologue.EntreVirgulas(), "VARCHAR(2000)").Add(")");
    return s;
}

TStatement ExtratoPagtoDevido(TFilterReport& AFilter, const TPrologue& APrologue) {
    const TFilterReport& f = AFilter;
    TStatement s("SELECT * FROM SP_REL_EXTRATO_PAGTO_DEVIDO(");
    s.Value(APrologue.Entidade).Add(", ").Value(Data(f.data_inicial)).Add(", ");
    s.Value(Data(f.data_final)).Add(", ").Typed(f.sintetico == 0 ? "S" : "A", "VARCHAR(1)");
    s.Add(", ").Value(f.cpdcodigo).Add(", ").Value(f.cpdano).Add(")");
    return s;
}

}  // namespace TTreasuryListsDAO
