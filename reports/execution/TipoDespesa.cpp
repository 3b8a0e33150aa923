// The commitments by expense type (tag 51), each commitment with its payments.
#include <string>

#include "domain/accounting/AccountingValidation.hpp"
#include "framework/Ascii.hpp"
#include "reports/engine/ReportOperations.hpp"
#include "reports/execution/ExecutionPairs.hpp"
#include "reports/execution/frame/ExecutionFrame.hpp"

namespace TipoDespesaDetail {

using namespace TExecFrame;

TStatement Empenhos(TReportPrint::TContext& AContext) {
    TFilterReport& f = AContext.Filter;
    const TPrologue p = Prologue(AContext.Params, TForm::SemCompetencia);
    if (f.t_emp_relatorio == -1)
        f.tipo_credor1 = 0;
    else if (f.t_emp_relatorio == 0)
        f.tipo_credor1 = 1;
    else if (f.t_emp_relatorio == 1)
        f.tipo_credor1 = 2;
    f.nat1 = "0";
    f.nat2 = "z";
    TLibValidaChecks::FiltroNaturezaDespesa(AContext.Connection, f.natdesp1, f.natdesp2, f.nat1, f.nat2);
    const bool fonte = TAscii::Trim(f.separarfonterecursos) == "S";
    const char* descritivas =
        "TP_EMPENHO, NEMP, ENT, EMP_ANO, ENT_NOME, EMP_TIPO_EMPENHO, TIPO_EMPENHO, EMP_DATA,"
        " CREDOR";
    const char* classificacao =
        "DES_CODREDUZIDO, CODIGO_TIPO_DESPESA, TIPO_DESPESA, NATUREZA, NAT_DESPESA,"
        " DES_SUBELEMENTO, DES_FUNCAO, DES_SUBFUNCAO, DES_PROJAT, DES_PROJAT_DESCRICAO, HISTORICO";
    TStatement s("SELECT ");
    s.Add(descritivas)
        .Add(", MAX(REQUISICAO) AS REQUISICAO, COALESCE(SUM(EMP), 0) AS EMP,"
             " COALESCE(SUM(ANUL), 0) AS ANUL, COALESCE(SUM(PAGO), 0) AS PAGO,"
             " COALESCE(SUM(LIQ), 0) AS LIQ, COALESCE(SUM(APAGAR), 0) AS APAGAR,"
             " COALESCE(SUM(TOTAL_EMP), 0) AS TOTAL_EMP, COALESCE(SUM(TOTAL_ANUL), 0) AS TOTAL_ANUL,"
             " COALESCE(SUM(TOTAL_LIQ), 0) AS TOTAL_LIQ, COALESCE(SUM(TOTAL_PAGO), 0) AS TOTAL_PAGO,"
             " COALESCE(SUM(TOTAL_APAGAR), 0) AS TOTAL_APAGAR, ")
        .Add(classificacao)
        .Add(fonte ? ", FONTE_RECURSOS" : "")
        .Add(" FROM ")
        .Append(TExecutionPairs::EmpJunta(f, p, " ," + TAscii::Trim(f.strentidadesselecionadas) + ","))
        .Add(" WHERE 1 = 1")
        .Between("DES_PROJAT", f.projat1, f.projat2)
        .Between("COALESCE(CODIGO_TIPO_DESPESA, 0)", f.tdesp1, f.tdesp2)
        .Between("DES_CODREDUZIDO", f.desp1, f.desp2)
        .Between("NAT_DESPESA", f.nat1, f.nat2)
        .Between("COALESCE(DES_SUBELEMENTO, '00')", f.subelem1, f.subelem2)
        .Between("COALESCE(DES_FUNCAO, '00')", f.funcao1, f.funcao2)
        .Between("COALESCE(DES_SUBFUNCAO, '000')", f.subfuncao1, f.subfuncao2)
        .Between("SUBSTRING(FONTE_RECURSOS FROM 1 FOR 4)", f.fonte1, f.fonte2)
        .Between("DESDOBRAMENTO", Numero(f.desdobramento1, "desdobramento1"),
                 Numero(f.desdobramento2, "desdobramento2"));
    if (f.FiltroCompraDireta == 1)
        s.Add(" AND COMPRA_DIRETA = 'S'");
    else if (f.FiltroCompraDireta == 2)
        s.Add(" AND COMPRA_DIRETA = 'N'");
    s.Add(" GROUP BY ").Add(descritivas).Add(", ").Add(classificacao)
        .Add(fonte ? ", FONTE_RECURSOS" : "")
        .Add(" ORDER BY TP_EMPENHO, EMP_ANO, CODIGO_TIPO_DESPESA")
        .Add(f.OrdemCredor ? ", CREDOR" : "")
        .Add(", NEMP ASC, EMP DESC");
    return s;
}

std::string Part(TReportPrint::TContext& AContext) {
    TFilterReport& f = AContext.Filter;
    // Taken before the builders: the entities as the body listed them.
    AddListaEntidades(AContext, ListaConsolidada(f));
    const std::string tipo = TAscii::Trim(f.Tipo_rel);
    f.Tipo_rel = tipo == "C" ? "C" : "F";
    f.OrdemCredor = f.Tipo_rel == "C";
    auto empenhos = Empenhos(AContext).Query(AContext.Connection);
    AContext.Report.AddDataSet("frxDBTipoDespesa", empenhos, true);
    TReportParams& params = AContext.Params;
    AddDetail(AContext, "frxDBPag_Cred", "frxDBTipoDespesa", "",
              [&params](const IDataSetCursor& ARow) {
                  const TFilterReport& filter = Filter(params);
                  const int exercicio = Exercicio(params);
                  const int entidade = Entidade(params);
                  if (filter.sintetico != 1)
                      return TExecutionPairs::PagCred(filter, 0, 0, 0, 0, false, false);
                  return TExecutionPairs::PagCred(filter, entidade, exercicio,
                                                  static_cast<int>(Inteiro(ARow, "NEMP")),
                                                  static_cast<int>(Inteiro(ARow, "EMP_ANO")),
                                                  false, false);
              });
    AContext.Report.addVariable("valor1", TFieldValue(""))
        .addVariable("valor2", TFieldValue(""))
        .addVariable("valor3", TFieldValue(""))
        .addVariable("valor4", TFieldValue(""))
        .addVariable("tipo_rel", TFieldValue(f.Tipo_rel));
    return f.apresenta_historico ? "TipoDespesa_anal_2_Historico.fr3" : "TipoDespesa_anal_2.fr3";
}

void doPrint(TLibFastReport& objReport, TReportParams& AReportParams) {
    Print(objReport, AReportParams, Part);
}

}  // namespace TipoDespesaDetail

void TExecutionPairs::RegisterTipoDespesa() {
    TReportOperations::Register(TPrintTags{51}, TipoDespesaDetail::doPrint);
}
