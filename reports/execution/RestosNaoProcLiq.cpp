// The unprocessed restos a pagar liquidated in the exercise (tag 128): the commitments, under
// each its liquidations of the period, under each liquidation its invoices.
#include <string>

#include "framework/Ascii.hpp"
#include "reports/engine/ReportOperations.hpp"
#include "reports/execution/ExecutionPairs.hpp"
#include "reports/execution/frame/ExecutionFrame.hpp"

namespace RestosNaoProcLiqDetail {

using namespace TExecFrame;

TStatement Empenhos(TReportParams& AParams) {
    TFilterReport& f = Filter(AParams);
    const TPrologue p = Prologue(AParams, TForm::SemCompetencia);
    TStatement s("SELECT * FROM CON_RESTOS_NAOPROC_LIQ_NOANO(");
    s.Values({p.Entidade, p.Exercicio, Numero(f.ano1, "ano1"), Numero(f.ano2, "ano2"), f.cred1,
              f.cred2, Zeros(f.orgao1, 2), Zeros(f.orgao2, 2), Zeros(f.unidade1, 3),
              Zeros(f.unidade2, 3), f.emp1, f.emp2, Data(f.data_inicial), Data(f.data_final),
              f.consolidado})
        .Add(", ")
        .Typed(p.EntreVirgulas(), "VARCHAR(2000)")
        .Add(") WHERE CAT_CODREDUZIDO BETWEEN ")
        .Value(f.natdesp1)
        .Add(" AND ")
        .Value(f.natdesp2)
        .Between("COALESCE(DES_ELEMENTO, '00')", f.elem1, f.elem2)
        .Between("COALESCE(DES_SUBELEMENTO, '00')", f.subelem1, f.subelem2);
    return s;
}

// A commitment's liquidations of the period: matched by its entity, number and year of origin
// (restos 5/2023 and 5/2024 each keep their own).
TStatement Liquidacoes(TReportParams& AParams, const IDataSetCursor& AEmpenho) {
    const TFilterReport& f = Filter(AParams);
    const int exercicio = Exercicio(AParams);
    Entidade(AParams);
    TStatement s("SELECT LIQ_NUMERO, LIQ_DATA, LIQ_VALOR, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO,"
                 " EMP_ANO FROM CON_LIQUIDACAO_RESTOS WHERE ENT_CODIGO = ");
    s.Value(Inteiro(AEmpenho, "ENT")).Add(" AND EXE_ANO = ").Value(exercicio)
        .Add(" AND EMP_N_EMPENHO = ").Value(Inteiro(AEmpenho, "NEMP"))
        .Add(" AND EMP_ANO = ").Value(Inteiro(AEmpenho, "EMP_ANO"))
        .Between("LIQ_DATA", Data(f.data_inicial), Data(f.data_final))
        .Add(" ORDER BY LIQ_NUMERO");
    return s;
}

// A liquidation's invoices; none unless the filter asks for them.
TStatement Notas(TReportParams& AParams, const IDataSetCursor& ALiquidacao) {
    const TFilterReport& f = Filter(AParams);
    const int exercicio = Exercicio(AParams);
    Entidade(AParams);
    const bool exibe = TAscii::Trim(f.Exibe_NFLiquidacao) != "N";
    const auto chave = [&](const char* AColumn) {
        return exibe ? Inteiro(ALiquidacao, AColumn) : int64_t{0};
    };
    TStatement s("SELECT NOT_NUMERO, NOT_SERIE, NOT_VALOR_NOTA FROM CON_NOTA_FISCAL_RESTOS"
                 " WHERE ENT_CODIGO = ");
    s.Value(chave("ENT_CODIGO")).Add(" AND EXE_ANO = ").Value(exercicio)
        .Add(" AND EMP_N_EMPENHO = ").Value(chave("EMP_N_EMPENHO"))
        .Add(" AND LIQ_NUMERO = ").Value(chave("LIQ_NUMERO"))
        .Add(" AND EMP_ANO = ").Value(chave("EMP_ANO"))
        .Add(" ORDER BY NOT_NUMERO");
    return s;
}

std::string Part(TReportPrint::TContext& AContext) {
    TReportParams& params = AContext.Params;
    const TFilterReport& f = AContext.Filter;
    AContext.Report.AddDataSet("CDS_Restos_Emp", Empenhos(params).Query(AContext.Connection), true);
    AddDetail(AContext, "Cds_Rel_Liquidacao", "CDS_Restos_Emp", "",
              [&params](const IDataSetCursor& ARow) { return Liquidacoes(params, ARow); });
    AddDetail(AContext, "cds_Nota_Fiscal", "Cds_Rel_Liquidacao", "",
              [&params](const IDataSetCursor& ARow) { return Notas(params, ARow); });
    AContext.Report.addVariable("COM_HISTORICO", TFieldValue(f.comHistorico))
        .addVariable("COM_CREDOR", TFieldValue(f.comCredor));
    return "RestosNaoProcessadosLiquidados.fr3";
}

void doPrint(TLibFastReport& objReport, TReportParams& AReportParams) {
    Print(objReport, AReportParams, Part);
}

}  // namespace RestosNaoProcLiqDetail

void TExecutionPairs::RegisterRestosNaoProcLiq() {
    TReportOperations::Register(TPrintTags{128}, RestosNaoProcLiqDetail::doPrint);
}
