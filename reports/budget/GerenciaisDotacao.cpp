// The appropriation management reports: the margin for supplementary credits by decree (332),
// the decree lines that do not consume it (382) and those that consume it on appropriations
// excluded from it (383), the decrees and the margin they consume (384), the budget-financial
// execution statement (395) and the expense file (416).
#include <string>

#include "framework/Ascii.hpp"
#include "framework/ClientData.hpp"
#include "reports/budget/BudgetPairs.hpp"

namespace {

using TBudgetManagement::Caption;

// The classification bounds of a statement, padded to their widths.
struct TBounds {
    std::string Orgao1, Orgao2, Unidade1, Unidade2, Funcao1, Funcao2, Subfuncao1, Subfuncao2, Prog1,
        Prog2, Projat1, Projat2;
    explicit TBounds(const TFilterReport& f)
        : Orgao1(TBudgetValues::Code("orgao1", f.orgao1, 2)),
          Orgao2(TBudgetValues::Code("orgao2", f.orgao2, 2)),
          Unidade1(TBudgetValues::Code("unidade1", f.unidade1, 3)),
          Unidade2(TBudgetValues::Code("unidade2", f.unidade2, 3)),
          Funcao1(TBudgetValues::Code("funcao1", f.funcao1, 2)),
          Funcao2(TBudgetValues::Code("funcao2", f.funcao2, 2)),
          Subfuncao1(TBudgetValues::Code("subfuncao1", f.subfuncao1, 3)),
          Subfuncao2(TBudgetValues::Code("subfuncao2", f.subfuncao2, 3)),
          Prog1(TBudgetValues::Code("prog1", f.prog1, 4)),
          Prog2(TBudgetValues::Code("prog2", f.prog2, 4)),
          Projat1(TBudgetValues::Code("projat1", f.projat1, 4)),
          Projat2(TBudgetValues::Code("projat2", f.projat2, 4)) {}
};

std::string Between(TBudgetStatement& s, const std::string& AColumn, const TFieldValue& A1,
                    const TFieldValue& A2) {
    return " AND " + AColumn + " BETWEEN " + s.Bind(A1) + " AND " + s.Bind(A2);
}

}  // namespace

std::shared_ptr<IDataSet> TRelGerenciaisDotacaoDAO::getDatasetMaster332() {
    TFilterReport& f = FRequest.Filter();
    const auto entities = TBudgetManagement::Entities(FRequest);
    const bool separa = TAscii::Trim(f.separarfonterecursos) == "S";
    TBudgetStatement s;
    s << "SELECT * FROM " +
             s.Call("SP_REL_DECRETOS_MARGEM",
                    {FRequest.Exercicio, TBudgetValues::Delimited(entities), f.mes1, f.mes2,
                     f.CONSOME_MARGEM, f.separarfonterecursos}) +
             " WHERE 1 = 1";
    if (separa)
        s << Between(s, "FONTE_RECURSOS", TBudgetValues::Code("fonte1", f.fonte1, 4),
                     TBudgetValues::Code("fonte2", f.fonte2, 4));
    s << " ORDER BY ENT_CODIGO, DEC_NLEI, DEC_NDECRETO, TIPO_DECRETO";
    return s.Query(FRequest.Connection());
}

std::shared_ptr<IDataSet> TRelGerenciaisDotacaoDAO::MarginLines(bool AConsome) {
    TFilterReport& f = FRequest.Filter();
    const auto entities = TBudgetManagement::Entities(FRequest);
    const TFieldValue dataFinal = TBudgetValues::Date(f.data_final);
    TBudgetStatement s;
    s << "SELECT D.ENT_CODIGO, E.ENT_NOME, D.DES_CODREDUZIDO,"
         " D.DES_C1 || '.' || D.DES_C2 || '.' || D.DES_C3 DESPESA,"
         " IIF(D.DESP_PERC_SUP = 'N', 'Sim', 'Não') EXCLUSAO, " +
             Caption("MARGEM_EXCLUSAO_DECRETO", "D.TIPO_MARGEMEXCLUSAO") +
             " TIPO_EXCLUSAO, S.DEC_NDECRETO, C.NDECRETO2 DECRETO, " +
             Caption("DEC_TIPO", "C.DEC_TIPO") +
             " TIPO, D.FONTE_IDUSO || D.FONTE_RECURSOS FONTE, S.SUP_VALOR VALOR"
             " FROM TBO_DESPESA D"
             " JOIN CON_DECRETO_SUP S ON (D.DES_CODREDUZIDO = S.SUP_CODRED AND S.EXE_ANO ="
             " D.EXE_ANO AND S.ENT_CODIGO = D.ENT_CODIGO)"
             " JOIN CON_DECRETOS C ON (C.DEC_NDECRETO = S.DEC_NDECRETO AND C.EXE_ANO = S.EXE_ANO"
             " AND S.TIPO_DECRETO = C.DEC_TIPO AND C.ENT_CODIGO = S.ENT_CODIGO)"
             " JOIN CON_ENTIDADE E ON (E.ENT_CODIGO = D.ENT_CODIGO)"
             " WHERE ";
    s << (AConsome ? "S.CONSOME_MARGEM = 1 AND D.DESP_PERC_SUP = 'N'" : "S.CONSOME_MARGEM = 0");
    s << " AND D.EXE_ANO = " + s.Bind(FRequest.Exercicio) +
             Between(s, "D.DES_CODREDUZIDO", f.desp1, f.desp2) +
             Between(s, "C.DEC_NDECRETO", f.decreto1, f.decreto2) +
             " AND C.DEC_DATA <= " + s.Bind(dataFinal) + " AND D.ENT_CODIGO IN (" +
             s.List(entities) + ") ORDER BY 1, 2, 3, 4";
    return s.Query(FRequest.Connection());
}

std::shared_ptr<IDataSet> TRelGerenciaisDotacaoDAO::getDatasetMaster382() {
    return MarginLines(false);
}

std::shared_ptr<IDataSet> TRelGerenciaisDotacaoDAO::getDatasetMaster383() {
    return MarginLines(true);
}

std::shared_ptr<IDataSet> TRelGerenciaisDotacaoDAO::getDatasetMaster384() {
    TFilterReport& f = FRequest.Filter();
    const auto entities = TBudgetManagement::Entities(FRequest);
    TBudgetStatement s;
    s << "SELECT DEC_NLEI, DECRETO, TIPO, DOTACAO, SUP_VALOR, RED_VALOR, VALOR_EXCLUSAO FROM " +
             s.Call("SP_REL_DECRETOS_MARGEM_EXCLUSAO",
                    {FRequest.Exercicio, TBudgetValues::Date(f.data_final),
                     TBudgetValues::Delimited(entities)});
    return s.Query(FRequest.Connection());
}

std::shared_ptr<IDataSet> TRelGerenciaisDotacaoDAO::getDatasetMaster395() {
    TFilterReport& f = FRequest.Filter();
    const auto entities = TBudgetManagement::Entities(FRequest);
    const TBounds b(f);
    const bool projat = f.quebra == 1;
    TBudgetStatement s;
    // The month of a row: the yearly budget (99) counts as month 0.
    const std::string mes = "IIF(D.MES = 99, 0, D.MES)";
    // A period amount: the column in the rows of months mes1 to mes2, else 0.
    const auto inPeriod = [&](const char* AColumn) {
        return "IIF(" + mes + " BETWEEN " + s.Bind(f.mes1) + " AND " + s.Bind(f.mes2) +
               ", COALESCE(D." + AColumn + ", 0), 0)";
    };
    s << "SELECT ENT_CODIGO, ENT_NOME, FONTERECURSOS, FONTE_DESCRICAO, CONTA, CONTANATUREZA,"
         " ELEMENTO, MAX(CAT_DESCRICAO) CAT_DESCRICAO, ";
    s << (projat ? "PROJAT, " : "CAST(NULL AS VARCHAR(10)) PROJAT, ");
    s << "SUM(ORCADO_INICIAL) ORCADO_INICIAL, SUM(ORCADO_ATUALIZADO) ORCADO_ATUALIZADO,"
         " SUM(REALIZADO) REALIZADO, SUM(LIQUIDADO) LIQUIDADO, SUM(PAGOS) PAGOS,"
         " SUM(N_PROCESSADO) N_PROCESSADO, SUM(PROCESSADO) PROCESSADO,"
         " SUM(EMP_PERIODO) EMP_PERIODO, SUM(LIQ_PERIODO) LIQ_PERIODO,"
         " SUM(PAG_PERIODO) PAG_PERIODO, ";
    s << (projat ? "MAX(PRJ_DESCRICAO) PRJ_DESCRICAO" : "CAST(NULL AS VARCHAR(250)) PRJ_DESCRICAO");
    s << " FROM (SELECT D.ENT_CODIGO, E.ENT_NOME, D.FONTERECURSOS, D.FONTE_DESCRICAO,"
         " SUBSTRING(D.CONTANATUREZA FROM 1 FOR 6) CONTA, ";
    s << (projat ? "SUBSTRING(D.CONTANATUREZA FROM 1 FOR 6) CONTANATUREZA,"
                   " CAST(NULL AS VARCHAR(20)) ELEMENTO, P.PRJ_DESCRICAO, "
                 : "D.CONTANATUREZA, SUBSTRING(D.CONTANATUREZA FROM 7) ELEMENTO,"
                   " CAST(NULL AS VARCHAR(250)) PRJ_DESCRICAO, ");
    s << "D.DESCRICAO CAT_DESCRICAO, D.PROJAT, COALESCE(D.ORCADO, 0) ORCADO_INICIAL,"
         " COALESCE(D.ORCADO, 0) + COALESCE(D.CRED_SUP, 0) + COALESCE(D.CRED_ESP, 0) -"
         " COALESCE(D.CRED_REDUZIDO, 0) ORCADO_ATUALIZADO, COALESCE(D.EMPENHADO, 0) REALIZADO,"
         " COALESCE(D.LIQUIDADO, 0) LIQUIDADO, COALESCE(D.PAGO, 0) PAGOS,"
         " COALESCE(D.EMPENHADO, 0) - COALESCE(D.LIQUIDADO, 0) N_PROCESSADO,"
         " COALESCE(D.LIQUIDADO, 0) - COALESCE(D.PAGO, 0) PROCESSADO, " +
             inPeriod("EMPENHADO") + " EMP_PERIODO, " + inPeriod("LIQUIDADO") + " LIQ_PERIODO, " +
             inPeriod("PAGO") +
             " PAG_PERIODO"
             " FROM CON_NCDESPESAS D"
             " JOIN TBO_PROJAT P ON (P.PRJ_PROJAT = D.PROJAT AND P.EXE_ANO = D.ANO)"
             " JOIN CON_ENTIDADE E ON (E.ENT_CODIGO = D.ENT_CODIGO)"
             " WHERE D.ANO = " +
             s.Bind(FRequest.Exercicio) + " AND " + mes + " <= " + s.Bind(f.mes2) +
             Between(s, "D.ORGAO", b.Orgao1, b.Orgao2) +
             Between(s, "D.UNIDADE", b.Unidade1, b.Unidade2) +
             Between(s, "D.FUNCAO", b.Funcao1, b.Funcao2) +
             Between(s, "D.SUBFUNCAO", b.Subfuncao1, b.Subfuncao2) +
             Between(s, "D.PROGRAMA", b.Prog1, b.Prog2);
    if (b.Projat1 != "0000" || b.Projat2 != "9999")
        s << Between(s, "D.PROJAT", b.Projat1, b.Projat2);
    s << Between(s, "D.FONTERECURSOS", TBudgetValues::Code("fonte1", f.fonte1, 4),
                 TBudgetValues::Code("fonte2", f.fonte2, 4)) +
             " AND D.ENT_CODIGO IN (" + s.List(entities) + "))";
    s << (projat ? " GROUP BY ENT_CODIGO, PROJAT, FONTERECURSOS, CONTA, ELEMENTO, ENT_NOME,"
                   " FONTE_DESCRICAO, CONTANATUREZA"
                 : " GROUP BY ENT_CODIGO, FONTERECURSOS, CONTA, ELEMENTO, ENT_NOME,"
                   " FONTE_DESCRICAO, CONTANATUREZA");
    s << " ORDER BY ENT_CODIGO, FONTERECURSOS, " << (projat ? "PROJAT, " : "") << "CONTANATUREZA";
    return s.Query(FRequest.Connection());
}

std::shared_ptr<IDataSet> TRelGerenciaisDotacaoDAO::getDatasetMaster416() {
    TFilterReport& f = FRequest.Filter();
    const auto entities = TBudgetManagement::Entities(FRequest);
    const TBounds b(f);
    const std::string versao = TAscii::Trim(TLibFunctions::getVersaoEstado());
    TBudgetStatement s;
    s << "SELECT D.ENT_CODIGO, E.ENT_NOME, D.DES_CODREDUZIDO, D.AC_CODIGO, D.DES_ORGAO ORGAO,"
         " O.ORG_DESCRICAO ORGAO_DESCRICAO, D.DES_UNIDADE UNIDADE, U.ORG_DESCRICAO"
         " UNIDADE_DESCRICAO, D.DES_FUNCAO FUNCAO, FU.FUN_DESCRICAO FUNCAO_DESCRICAO,"
         " D.DES_SUBFUNCAO SUBFUNCAO, SF.SUB_DESCRICAO SUBFUNCAO_DESCRICAO, D.DES_PROGRAMA"
         " PROGRAMA, PG.PRO_DESCRICAO PROGRAMA_DESCRICAO, D.DES_PROJAT PROJAT, PJ.PRJ_DESCRICAO"
         " PROJAT_DESCRICAO, D.CAT_CODREDUZIDO, D.DES_C1 || '.' || D.DES_C2 || '.' || D.DES_C3 ||"
         " '.' || D.DES_C4 || '.' || D.DES_C5 || '.' || D.DES_C6 NATUREZA, C.CAT_DESCRICAO,"
         " D.FONTE_IDUSO || D.FONTE_RECURSOS FONTE_RECURSOS, FR.DESCRICAO DESC_FONTE,"
         " IIF(D.DESDOBRAMENTO_FONTE IS NULL, '0', RPAD(D.DESDOBRAMENTO_FONTE, 7, '0'))"
         " DESDOBRAMENTO, DF.DESCRICAO DESC_DESDOBRAMENTO, D.DES_LEGISLACAO, D.DES_VALOR_FIXA,"
         " D.DESP_GRP_SAUDE, D.DESP_GRP_EDUCACAO, D.DESP_GRP_PESSOAL, D.DESP_VINCULADO,"
         " D.DATA_CADASTRO, " +
             Caption("SEGURIDADE", "D.DESP_GRP_SEGURIDADE") +
             " SEGURIDADE, D.SALARIO_EDUCACAO, IIF(D.DESP_PERC_SUP = 'S', 'N', 'S') "
             "DESP_PERC_SUP, " +
             Caption("TIPO_ENSINO", "D.TIPO_ENSINO") + " TIPO_ENSINO, " +
             Caption("MARGEM_EXCLUSAO_FICHA", "D.TIPO_MARGEMEXCLUSAO") +
             " EXCLUSAO_MARGEM"
             " FROM TBO_DESPESA D"
             " JOIN CON_ENTIDADE E ON (E.ENT_CODIGO = D.ENT_CODIGO)"
             " JOIN PPA_ACOES A ON (A.AC_CODIGO = D.AC_CODIGO AND A.EXE_ANO = D.EXE_ANO AND"
             " A.ENT_CODIGO = D.ENT_CODIGO)"
             " LEFT JOIN TBO_ORGAO O ON (O.ORG_ORGAO = D.DES_ORGAO AND O.ORG_UNIDADE = '000' AND"
             " O.EXE_ANO = D.EXE_ANO AND O.ENT_CODIGO = D.ENT_CODIGO)"
             " LEFT JOIN TBO_ORGAO U ON (U.ORG_CODIGO = A.ORG_CODIGO AND U.EXE_ANO = D.EXE_ANO"
             " AND U.ENT_CODIGO = D.ENT_CODIGO)"
             " LEFT JOIN TBO_PROGRAMA PG ON (PG.PRO_CODIGO = A.PRO_CODIGO)"
             " LEFT JOIN TBO_PROJAT PJ ON (PJ.PRJ_CODIGO = A.PRJ_CODIGO AND PJ.EXE_ANO ="
             " D.EXE_ANO)"
             " LEFT JOIN TBO_FUNCAO FU ON (FU.FUN_CODIGO = A.FUN_CODIGO)"
             " LEFT JOIN TBO_SUBFUNCAO SF ON (SF.SUB_CODIGO = A.SUB_CODIGO)"
             " LEFT JOIN TI_CATEGORIA C ON (C.CAT_CODREDUZIDO = D.CAT_CODREDUZIDO)"
             " JOIN TBO_FONTE_RECURSOS FR ON (FR.CODIGO = CAST(D.FONTE_RECURSOS AS INTEGER) AND"
             " FR.EXE_ANO = D.EXE_ANO AND FR.VERSAO_ESTADO = " +
             s.Bind(versao) +
             ")"
             " JOIN TBO_DESDOBRAMENTO_FONTE DF ON (DF.CODIGO = CAST(IIF(D.DESDOBRAMENTO_FONTE IS"
             " NULL, '0', RPAD(D.DESDOBRAMENTO_FONTE, 7, '0')) AS INTEGER) AND DF.EXE_ANO ="
             " D.EXE_ANO AND DF.VERSAO_ESTADO = " +
             s.Bind(versao) + ") WHERE D.EXE_ANO = " + s.Bind(FRequest.Exercicio) +
             Between(s, "D.DES_CODREDUZIDO", f.desp1, f.desp2) + " AND D.ENT_CODIGO IN (" +
             s.List(entities) + ")" + Between(s, "D.DES_ORGAO", b.Orgao1, b.Orgao2) +
             Between(s, "D.DES_UNIDADE", b.Unidade1, b.Unidade2) +
             Between(s, "D.DES_PROJAT", b.Projat1, b.Projat2) +
             Between(s, "D.DES_PROGRAMA", b.Prog1, b.Prog2) +
             Between(s, "D.DES_FUNCAO", b.Funcao1, b.Funcao2) +
             Between(s, "D.DES_SUBFUNCAO", b.Subfuncao1, b.Subfuncao2) +
             " ORDER BY D.ENT_CODIGO, D.DES_CODREDUZIDO";
    return s.Query(FRequest.Connection());
}

TBudgetPrint TReportRelGerenciaisDotacaoController::doPrint(const TBudgetRequest& ARequest) {
    using TDao = TRelGerenciaisDotacaoDAO;
    const auto master = [](std::shared_ptr<IDataSet> (TDao::*AMethod)()) {
        return [AMethod](const TBudgetRequest& ARequest) { return (TDao(ARequest).*AMethod)(); };
    };
    static const std::vector<TManagementReport> rows = {
        {332, master(&TDao::getDatasetMaster332), "Rel_Decretos_margem.fr3",
         [](const TBudgetRequest& ARequest, TBudgetPrint& APrint) {
             APrint.Variable("CONSOME_MARGEM", ARequest.Filter().CONSOME_MARGEM)
                 .Variable("SEPARAR_FONTE", ARequest.Filter().separarfonterecursos);
         }},
        {382, master(&TDao::getDatasetMaster382), "Rel_Decretos_Exclusao_Margem.fr3", nullptr},
        {383, master(&TDao::getDatasetMaster383), "Rel_Decretos_Exclusao_Margem_Inconsistente.fr3",
         nullptr},
        {384, master(&TDao::getDatasetMaster384), "Rel_Decretos_Consome_Margem.fr3", nullptr},
        {395, master(&TDao::getDatasetMaster395), "Rel_Dem_Exe_Orc_Financeira.fr3",
         [](const TBudgetRequest& ARequest, TBudgetPrint& APrint) {
             APrint.Variable("QUEBRA", ARequest.Filter().quebra == 1 ? "PROJAT" : "");
         }},
        {416, master(&TDao::getDatasetMaster416), "Rel_FichaDespesa.fr3", nullptr},
    };
    return TBudgetManagement::Print(ARequest, rows);
}
