// The creditor lists (tags 83, 244, 415): one statement per tag, rows of one table.
#include <string>
#include <vector>

#include "domain/accounting/AccountingValidation.hpp"
#include "reports/engine/ReportOperations.hpp"
#include "reports/execution/ExecutionPairs.hpp"
#include "reports/execution/frame/ExecutionFrame.hpp"

namespace RelCredorDetail {

using namespace TExecFrame;

// Tag 83: the register, every creditor whatever the filter holds.
TStatement Cadastro(TReportPrint::TContext&, const TPrologue&) {
    // A person marked 'F' shows the CPF; anything else, a null CRE_PESSOA included, falls to the
    // ELSE and shows the CNPJ. Neither parameter is read: they are there because the list table
    // holds pointers of one signature.
    return TStatement(
        "SELECT C.*, CASE WHEN C.CRE_PESSOA = 'F' THEN C.CRE_CPF ELSE C.CRE_CNPJ END AS CPF_CNPJ"
        " FROM CON_CREDOR C ORDER BY C.CRE_NOME");
}

// Tag 244: the periods of inactivity that began in the period and are open, or lie in it.
TStatement PeriodoInativo(TReportPrint::TContext& AContext, const TPrologue&) {
    const TFilterReport& f = AContext.Filter;
    const TDateTime inicio = Data(f.data_inicial);
    const TDateTime fim = Data(f.data_final);
    TStatement s(
        "SELECT C.CRE_CODIGO, C.CRE_NOME, A.PER_DATAINICIAL, A.PER_DATAFINAL, A.PER_MOTIVO"
        " FROM CON_CREDOR_PERIODO_INATIVO A JOIN CON_CREDOR C ON (A.PER_CRE_CODIGO = C.CRE_CODIGO)"
        " WHERE (A.PER_DATAINICIAL BETWEEN ");
    // Two groups joined by OR. For a print of January, an inactivity from the 10th with no end
    // passes the first, one from the 10th to the 20th passes the second, and one from 10 January
    // to 5 February passes neither. AND binds tighter than OR, so a further condition needs both
    // groups inside one pair of parentheses.
    s.Value(inicio).Add(" AND ").Value(fim).Add(" AND A.PER_DATAFINAL IS NULL)");
    s.Add(" OR (A.PER_DATAINICIAL >= ").Value(inicio).Add(" AND A.PER_DATAFINAL <= ").Value(fim)
        .Add(")");
    return s;
}

// Tag 415: the creditors of the period's commitments, with their size class and Simples option.
TStatement UtilizadoEmpenho(TReportPrint::TContext& AContext, const TPrologue& APrologue) {
    const TFilterReport& f = AContext.Filter;
    // Text bounds to start from: a nature code that begins with a digit, such as 3.1, lies between
    // "0" and "z", so as they stand they narrow nothing.
    std::string nat1 = "0";
    std::string nat2 = "z";
    TLibValidaChecks::FiltroNaturezaDespesa(AContext.Connection, f.natdesp1, f.natdesp2, nat1, nat2);
    // E reduces the commitments to distinct creditor codes, so the join below gives one row per
    // creditor however many commitments it has in the period.
    TStatement s(
        "WITH E AS (SELECT DISTINCT E.CRE_CODIGO FROM CON_EMPENHO E"
        " JOIN TBO_DESPESA D ON (D.DES_CODREDUZIDO = E.DES_CODREDUZIDO"
        " AND D.ENT_CODIGO = E.ENT_CODIGO AND D.EXE_ANO = E.EXE_ANO)"
        " WHERE E.EXE_ANO = ");
    s.Value(APrologue.Exercicio)
        .Between("E.EMP_DATA", Data(f.data_inicial), Data(f.data_final))
        .Between("E.CRE_CODIGO", f.cred1, f.cred2)
        .Add(" AND POSITION(',' || E.ENT_CODIGO || ',' IN ")
        .Typed(APrologue.EntreVirgulas(), "VARCHAR(2000)")
        .Add(") > 0")
        .Between("D.DES_C1 || '.' || D.DES_C2 || '.' || D.DES_C3 || '.' || D.DES_C4 || '.'"
                 " || D.DES_C5 || '.' || D.DES_C6",
                 nat1, nat2)
        .Add(") SELECT CC.CRE_CODIGO, CC.CRE_NOME, CC.CRE_FANTASIA,"
             " CASE WHEN CC.CRE_PESSOA = 'F' THEN CC.CRE_CPF ELSE CC.CRE_CNPJ END AS CPF_CNPJ,"
             " CASE WHEN CC.CRE_PESSOA = 'J' THEN CASE WHEN COALESCE(CC.OPTANTE_SIMPLES_NACIONAL,"
             " 'N') = 'N' THEN 'Não Optante' ELSE 'Optante' END END AS OPTANTE_SIMPLES_NACIONAL,"
             " CASE CC.CRE_PORTECREDOR WHEN 1 THEN 'AF - Agricultor Familiar'"
             " WHEN 2 THEN 'EFR - Empreendedor Familiar Rural'"
             " WHEN 3 THEN 'MEI - Microempreendedor Individual' WHEN 4 THEN 'ME - Micro Empresa'"
             " WHEN 5 THEN 'EPP - Empresa de Pequeno Porte'"
             " WHEN 6 THEN 'EMP - Empresa de Médio Porte'"
             " WHEN 7 THEN 'EGP - Empresa de Grande Porte'"
             " WHEN 8 THEN 'Não se Aplica (Administração Pública)' END AS PORTE_CREDOR,"
             " CC.ENQUADRAMENTO_MIC_EMPRESA"
             " FROM CON_CREDOR CC JOIN E ON (E.CRE_CODIGO = CC.CRE_CODIGO) WHERE 1 = 1")
        .Between("CC.CRE_CODIGO", f.cred1, f.cred2);
    // Zero or less means no size condition. A creditor without a size counts as 0 and so drops out
    // as soon as a size is asked for.
    if (f.intPorteCredor > 0)
        s.Add(" AND COALESCE(CC.CRE_PORTECREDOR, 0) = ").Value(f.intPorteCredor);
    // "T" leaves both options in. A null option counts as 'N', so asking for "N" also lists
    // creditors that are not 'J', whose option column prints null.
    if (f.strSimplesOptante != "T")
        s.Add(" AND COALESCE(CC.OPTANTE_SIMPLES_NACIONAL, 'N') = ")
            .Typed(f.strSimplesOptante, "VARCHAR(10)");
    return s;
}

// One row per tag. Build is a plain function pointer, so a builder must be a free function that
// takes both arguments.
struct TLista {
    int Tag;
    TStatement (*Build)(TReportPrint::TContext&, const TPrologue&);
    const char* Dataset;
    const char* Template;
};

// Built on the first call and kept for the life of the process; callers share it by reference.
const std::vector<TLista>& Listas() {
    static const std::vector<TLista> listas = {
        {83, Cadastro, "CDS_Credor", "Credor.fr3"},
        {244, PeriodoInativo, "frxCds_Padrao", "Rel_Periodo_inativo.fr3"},
        {415, UtilizadoEmpenho, "frxCds_Padrao", "Rel_CredorUtilizadoEmpenho.fr3"},
    };
    return listas;
}

std::string Part(TReportPrint::TContext& AContext) {
    const TPrologue prologue =
        Prologue(AContext.Params, TForm::ComCompetenciaMes2, kMesNaoInformado);
    for (const TLista& lista : Listas())
        if (lista.Tag == AContext.Params.TagRelatorio) {
            // The statement is built and queried here, after the prologue, and the rows are
            // registered under the name paired with the template in the same table row.
            AContext.Report.AddDataSet(lista.Dataset,
                                       lista.Build(AContext, prologue).Query(AContext.Connection),
                                       true);
            return lista.Template;
        }
    // Reached when the tag has no row in the table, so a tag added to the registration below needs
    // a row there too.
    throw TReportError("Relatório não implementado");
}

void doPrint(TLibFastReport& objReport, TReportParams& AReportParams) {
    Print(objReport, AReportParams, Part);
}

}  // namespace RelCredorDetail

void TExecutionPairs::RegisterRelCredor() {
    TReportOperations::Register(TPrintTags{83, 244, 415}, RelCredorDetail::doPrint);
}
