// The restos a pagar processed and unprocessed by year of origin (tag 182): the years, under
// each its commitments by kind, with an entity level above the years when consolidated.
#include <string>

#include "reports/engine/ReportOperations.hpp"
#include "reports/execution/ExecutionPairs.hpp"
#include "reports/execution/frame/ExecutionFrame.hpp"

namespace RestosProcessadosDetail {

using namespace TExecFrame;

// The prologue and the whole exercise: 01/01 to 31/12, origins from 1950.
TPrologue ExercicioInteiro(TReportParams& AParams) {
    TFilterReport& f = Filter(AParams);
    const TPrologue p = Prologue(AParams, TForm::SemCompetencia);
    const std::string ano = std::to_string(p.Exercicio);
    f.data_inicial = "01/01/" + ano;
    f.data_final = "31/12/" + ano;
    f.ano1 = "1950";
    f.ano2 = ano;
    return p;
}

// The years of origin of one entity.
TStatement Anos(TReportParams& AParams, int AEntidade) {
    const TFilterReport& f = Filter(AParams);
    const TPrologue p = ExercicioInteiro(AParams);
    TStatement s("SELECT * FROM CON_SEL_RESTOS_ANOS(");
    s.Values({AEntidade ? AEntidade : p.Entidade, p.Exercicio, Numero(f.ano1, "ano1"),
              Numero(f.ano2, "ano2"), f.cred1, f.cred2, Data(f.data_inicial), Data(f.data_final),
              f.tipo_cons})
        .Add(", 0, ")
        .Typed(p.EntreVirgulas(), "VARCHAR(2000)")
        .Add(")");
    return s;
}

// The commitments of one year (the year row's ANO_RESTO as both bounds) of one entity.
TStatement Empenhos(TReportParams& AParams, int AEntidade, int AAno) {
    const TFilterReport& f = Filter(AParams);
    const TPrologue p = ExercicioInteiro(AParams);
    TStatement s("SELECT * FROM CON_SEL_RESTOS_EMP_PROCESSADO(");
    s.Values({AEntidade ? AEntidade : p.Entidade, p.Exercicio, AAno, AAno, f.cred1, f.cred2,
              Data(f.data_inicial), Data(f.data_final), f.tipo_cons})
        .Add(", 0, NULL, ")
        .Typed(p.EntreVirgulas(), "VARCHAR(2000)")
        .Add(f.ordem == 1 ? ") ORDER BY EXERCICIO, TIPO_PROC, CREDOR, ENT, EMP_N_EMPENHO"
                          : ") ORDER BY EXERCICIO, TIPO_PROC, ENT, EMP_N_EMPENHO");
    return s;
}

std::string Part(TReportPrint::TContext& AContext) {
    TFilterReport& f = AContext.Filter;
    TReportParams& params = AContext.Params;
    const std::string lista = ListaConsolidada(f);
    const bool consolidado = f.consolidado != 0;
    const TPrologue p = ExercicioInteiro(params);
    TStatement entidades("SELECT * FROM CON_ENTIDADE WHERE POSITION(',' || ENT_CODIGO || ',' IN ");
    entidades.Typed(p.EntreVirgulas(), "VARCHAR(2000)").Add(") > 0 ORDER BY ENT_CODIGO");
    AContext.Report.AddDataSet("CDS_Sel_Entidade2", entidades.Query(AContext.Connection), true);
    AddListaEntidades(AContext, lista);
    if (consolidado)
        AddDetail(AContext, "CDS_SelRestos_Anos", "CDS_Sel_Entidade2", "",
                  [&params](const IDataSetCursor& ARow) {
                      return Anos(params, static_cast<int>(Inteiro(ARow, "ENT_CODIGO")));
                  });
    else
        AContext.Report.AddDataSet("CDS_SelRestos_Anos", Anos(params, 0).Query(AContext.Connection),
                                   true);
    // The year row carries its entity, the current one of the entity level when consolidated.
    AddDetail(AContext, "CDS_Restos_Emp", "CDS_SelRestos_Anos", "",
              [&params, consolidado](const IDataSetCursor& ARow) {
                  return Empenhos(params,
                                  consolidado ? static_cast<int>(Inteiro(ARow, "ENT_CODIGO")) : 0,
                                  static_cast<int>(Inteiro(ARow, "ANO_RESTO")));
              });
    AContext.Report.addVariable("cabecalho",
                                TFieldValue("Relação de Restos a Pagar Processados/Não Processados"));
    return consolidado ? "RestosaPagarcProc.fr3" : "RestosaPagarProc.fr3";
}

void doPrint(TLibFastReport& objReport, TReportParams& AReportParams) {
    Print(objReport, AReportParams, Part);
}

}  // namespace RestosProcessadosDetail

void TExecutionPairs::RegisterRestosProcessados() {
    TReportOperations::Register(TPrintTags{182}, RestosProcessadosDetail::doPrint);
}
