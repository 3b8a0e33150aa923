// The requisitions to liquidate (tag 426): the commitments tied to contracts, and under each
// the purchase requisitions the internal-control system authorised against it that no
// liquidation has consumed yet.
#include <memory>
#include <string>
#include <vector>

#include "framework/Ascii.hpp"
#include "framework/ClientData.hpp"
#include "reports/engine/ReportOperations.hpp"
#include "reports/execution/ExecutionPairs.hpp"
#include "reports/execution/frame/ExecutionFrame.hpp"

namespace RequisicaoALiquidarDetail {

using namespace TExecFrame;

// One branch of the master: the commitments of the exercise or the restos carried into it.
TStatement Parte(const TFilterReport& f, int AExercicio, const std::string& AEntidades,
                 bool ARestos) {
    const std::string versao = TLibFunctions::getVersaoEstado();
    TStatement s("SELECT E.EMP_N_EMPENHO, E.EXE_ANO, ");
    s.Add(ARestos ? "E.EMP_ANO" : "E.EXE_ANO")
        .Add(" AS EMP_ANO, E.ENT_CODIGO, ENT.ENT_NOME, E.EMP_DATA,"
             " CAST(LEFT(E.EMP_HISTORICO, 1000) AS VARCHAR(1000)) AS EMP_HISTORICO, E.EMP_VALOR,"
             " E.CRE_CODIGO, C.CRE_NOME, COALESCE(EF.DRGRP_CODIGO || EF.DRESP_CODIGO || '.' ||"
             " EF.DESTREC_CODIGO, EF.IDUSO || EF.FONTE || '.' || EF.DESDOBRAMENTO) AS FONTE,"
             " TFS.DESTREC_DESCRICAO FROM ")
        .Add(ARestos ? "CON_EMPENHO_RESTOS E JOIN CON_EMPENHO_RESTOS_FONTE EF ON (EF.ID_EMPENHO = E.ID)"
                     : "CON_EMPENHO E JOIN CON_EMPENHO_FONTE EF ON (EF.ID_EMPENHO = E.ID)"
                       " JOIN TBO_DESPESA D ON (D.ID = E.ID_DESPESA)")
        .Add(" JOIN CON_CREDOR C ON (C.CRE_CODIGO = E.CRE_CODIGO)"
             " JOIN CON_ENTIDADE ENT ON (ENT.ENT_CODIGO = E.ENT_CODIGO)"
             " LEFT JOIN TBO_FONTERECURSOS_STN TFS ON (TFS.EXE_ANO = E.EXE_ANO"
             " AND TFS.DRGRP_CODIGO = EF.DRGRP_CODIGO AND TFS.DRESP_CODIGO = EF.DRESP_CODIGO"
             " AND TFS.FONTE_RECURSOS = EF.IDUSO || EF.FONTE"
             " AND TFS.DESDOBRAMENTO_FONTE = EF.DESDOBRAMENTO AND TFS.VERSAO_ESTADO = ")
        .Typed(versao, "VARCHAR(2)")
        .Add(") WHERE E.EXE_ANO = ").Value(AExercicio)
        .Between("E.EMP_N_EMPENHO", f.emp1, f.emp2)
        .Add(" AND POSITION(',' || E.ENT_CODIGO || ',' IN ").Typed(AEntidades, "VARCHAR(2000)")
        .Add(") > 0")
        .Between("EF.DRGRP_CODIGO || EF.DRESP_CODIGO", f.fonte1, f.fonte2)
        .Between("EF.DESDOBRAMENTO", Numero(f.desdobramento1, "desdobramento1"),
                 Numero(f.desdobramento2, "desdobramento2"))
        .Between("E.CRE_CODIGO", f.cred1, f.cred2);
    if (!ARestos)
        s.Between("E.EMP_DATA", Data(f.data_inicial), Data(f.data_final));
    const char* orgao = ARestos ? "E" : "D";
    s.Between(std::string(orgao) + ".DES_ORGAO", Zeros(f.orgao1, 2), Zeros(f.orgao2, 2))
        .Between(std::string(orgao) + ".DES_UNIDADE", Zeros(f.unidade1, 3), Zeros(f.unidade2, 3))
        .Between("E.ID_CONTRATO", Numero(f.contrato1, "contrato1"), Numero(f.contrato2, "contrato2"))
        .Add(" AND ").Typed(f.tipo_credor1, "INTEGER").Add(ARestos ? " IN (0, 2)" : " IN (0, 1)")
        .Add(ARestos ? " AND EXISTS (SELECT 1 FROM CON_EMPENHO_CONTRATO X WHERE"
                       " X.EMP_N_EMPENHO = E.EMP_N_EMPENHO AND X.ENT_CODIGO = E.ENT_CODIGO"
                       " AND X.EXE_ANO = E.EMP_ANO)"
                     : " AND EXISTS (SELECT 1 FROM CON_EMPENHO_CONTRATO X WHERE X.ID_EMPENHO = E.ID)");
    return s;
}

TStatement Master(TReportParams& AParams) {
    const TFilterReport& f = Filter(AParams);
    const int exercicio = Exercicio(AParams);
    const int entidade = Entidade(AParams);
    // An empty list is the working entity; a given one is taken as it is, consolidated or not.
    const std::string entidades =
        TAscii::Trim(f.strentidadesselecionadas).empty()
            ? "," + std::to_string(entidade) + ","
            : "," + JuntaLista(ListaEntidades(f.strentidadesselecionadas)) + ",";
    // A commitment once per source code, not once per source row of the same code.
    TStatement s("SELECT DISTINCT EMP_N_EMPENHO, EXE_ANO, EMP_ANO, ENT_CODIGO, ENT_NOME, EMP_DATA,"
                 " EMP_HISTORICO, EMP_VALOR, CRE_CODIGO, CRE_NOME, FONTE, DESTREC_DESCRICAO FROM (");
    s.Append(Parte(f, exercicio, entidades, false)).Add(" UNION ALL ")
        .Append(Parte(f, exercicio, entidades, true))
        .Add(") A ORDER BY ENT_CODIGO, FONTE, EMP_N_EMPENHO, EXE_ANO, EMP_ANO");
    return s;
}

// The internal-control statement: the authorised requisitions not yet liquidated, from 2024;
// origin 1 only those of their commitment's year, 2 only those of another.
std::string Requisicoes(const TFilterReport& f) {
    std::string sql =
        "SELECT LR.EMP_NUM AS EMP_N_EMPENHO, LR.EMP_ENT AS ENT_CODIGO, LR.ANO AS EXE_ANO,"
        " LR.EMP_ANO, LR.CDREQUISICAO, LR.NRREQUISICAO, LR.UTILIZACAO, LR.DTREQUISICAO,"
        " CAST(LR.VALORREQUISICAO AS NUMERIC(18,2)) AS VALOR FROM SISREQUISICAO LR"
        " WHERE COALESCE(LR.REQ_AUT_EMP_STATUS, 'W') = 'A' AND LR.LIQ_NUMERO IS NULL"
        " AND LR.EMP_NUM IS NOT NULL AND LR.ANO >= 2024";
    if (f.tipo_credor1 == 1)
        sql += " AND LR.ANO = LR.EMP_ANO";
    else if (f.tipo_credor1 == 2)
        sql += " AND LR.ANO <> LR.EMP_ANO";
    return sql;
}

// The answer's rows of the master's commitment (number, commitment year and entity).
void Filtra(TClientDataSet& ATodas, TClientDataSet& ADoEmpenho, const IDataSetCursor& AMaster) {
    ADoEmpenho.EmptyDataSet();
    const std::string numero = TAscii::Trim(AMaster.ValueByName("EMP_N_EMPENHO").AsString());
    if (numero.empty())
        return;
    const int numeroCol = ATodas.FieldIndex("EMP_N_EMPENHO");
    const int anoCol = ATodas.FieldIndex("EMP_ANO");
    const int entCol = ATodas.FieldIndex("ENT_CODIGO");
    if (numeroCol < 0 || anoCol < 0 || entCol < 0)
        return;
    const auto texto = [](const TFieldValue& AValue) {
        return AValue.IsNull() ? std::string() : TAscii::Trim(AValue.AsString());
    };
    const std::string ano = texto(AMaster.ValueByName("EMP_ANO"));
    const std::string ent = texto(AMaster.ValueByName("ENT_CODIGO"));
    TClientDataSet& todas = ATodas;
    for (todas.First(); !todas.Eof(); todas.Next()) {
        if (texto(todas.Value(numeroCol)) != numero || texto(todas.Value(anoCol)) != ano ||
            texto(todas.Value(entCol)) != ent)
            continue;
        std::vector<TFieldValue> row;
        for (int i = 0; i < todas.FieldCount(); ++i) row.push_back(todas.Value(i));
        ADoEmpenho.Append(std::move(row));
    }
    ADoEmpenho.First();
}

std::string Part(TReportPrint::TContext& AContext) {
    auto master = Master(AContext.Params).Query(AContext.Connection);
    auto todas = std::make_shared<TClientDataSet>();
    TExecutionPairs::ControleInterno(AContext, Requisicoes(AContext.Filter), *todas);
    auto doEmpenho = std::make_shared<TClientDataSet>();
    doEmpenho->SetFieldDefs(todas->FieldDefs());
    AContext.Report.AddDataSet("frxCds_Padrao", master, true)
        .AddDataSet("frxContInt", doEmpenho)
        .AfterScroll("frxCds_Padrao", [todas, doEmpenho](const IDataSetCursor& AMaster) {
            Filtra(*todas, *doEmpenho, AMaster);
        });
    return "Rel_RequisicaoALiquidar.fr3";
}

void doPrint(TLibFastReport& objReport, TReportParams& AReportParams) {
    Print(objReport, AReportParams, Part);
}

}  // namespace RequisicaoALiquidarDetail

void TExecutionPairs::RegisterRequisicaoALiquidar() {
    TReportOperations::Register(TPrintTags{426}, RequisicaoALiquidarDetail::doPrint);
}
