// The restos a pagar balances at the end of the month (tags 84 and 140), the restos inscribed
// and paid in the exercise by area (165 to 174) and the budget execution by program (240).
#include <functional>
#include <string>
#include <vector>

#include "domain/accounting/AccountingValidation.hpp"
#include "domain/budget/TboDespesaDAO.hpp"
#include "framework/Ascii.hpp"
#include "framework/ClientData.hpp"
#include "reports/engine/ReportOperations.hpp"
#include "reports/execution/ExecutionPairs.hpp"
#include "reports/execution/RestosRules.hpp"
#include "reports/execution/frame/ExecutionFrame.hpp"

namespace SaldosRestosDetail {

using namespace TExecFrame;
using TRestosRules::TParcela;

// The bounds of the filter's expense natures, dotted as the rows give them ("0" and "z" open).
struct TNaturezas {
    std::string Inicio = "0";
    std::string Fim = "z";
};

TNaturezas Naturezas(IConnection& AConnection, const TFilterReport& f) {
    TNaturezas n;
    TLibValidaChecks::FiltroNaturezaDespesa(AConnection, f.natdesp1, f.natdesp2, n.Inicio, n.Fim);
    return n;
}

// A date of the filter; a blank one is null (and then compares with nothing).
TFieldValue DataOuNula(const std::string& AText) {
    if (TAscii::Trim(AText).empty())
        return TFieldValue();
    return Data(AText);
}

// The call of CON_SALDOS_RESTOS (APagos: CON_RESTOS_PAGOS_ANO, its first fifteen arguments) for
// AEntidade with the filter's ranges; ADezenove adds the two trailing arguments the balances
// pass (the inscribed lists pass seventeen).
TStatement Chamada(const TFilterReport& f, const TPrologue& p, int AEntidade, int AConsolidado,
                   int AOpcao, bool APagos, bool ADezenove) {
    TStatement s(APagos ? " FROM CON_RESTOS_PAGOS_ANO(" : " FROM CON_SALDOS_RESTOS(");
    s.Values({AEntidade, p.Exercicio, Numero(f.ano1, "ano1"), Numero(f.ano2, "ano2"),
              Zeros(f.orgao1, 2), Zeros(f.orgao2, 2), Zeros(f.unidade1, 3), Zeros(f.unidade2, 3),
              f.emp1, f.emp2, f.cred1, f.cred2, AConsolidado, AOpcao})
        .Add(", ")
        .Typed(p.EntreVirgulas(), "VARCHAR(2000)");
    if (!APagos) {
        s.Add(", ").Value(Data(f.data_final)).Add(", ").Value(f.demonstrar_liquidacao);
        if (ADezenove)
            s.Add(", NULL, ").Value(f.tipo_fontestn);
    }
    return s.Add(")");
}

// The source and nature ranges and the contract range every balance statement ends with.
void Faixas(TStatement& s, const TFilterReport& f, const TNaturezas& n, bool ASomenteContrato) {
    s.Add(" LPAD(COALESCE(FONTE_IDUSO || FONTE_RECURSOS, '0'), 4, '0') BETWEEN ")
        .Value(f.fonte1).Add(" AND ").Value(f.fonte2)
        .Between("TRIM(SUBSTRING(FUNCIONAL FROM 25 FOR 15))", n.Inicio, n.Fim);
    if (ASomenteContrato)
        s.Add(" AND ID_CONTRATO > 0");
    s.Between("ID_CONTRATO", Numero(f.contrato1, "contrato1"), Numero(f.contrato2, "contrato2"));
}

bool Sim(const std::string& AText) { return TAscii::Trim(AText) == "S"; }

// The balance rows of one entity and type (the type chain's last level).
TStatement GerarSaldos(const TFilterReport& f, const TPrologue& p, const TNaturezas& n,
                       int AEntidade, const std::string& ATipo) {
    TStatement s("SELECT *");
    s.Append(Chamada(f, p, AEntidade, 0, f.tag_relatorio == 84 ? 2 : 0, false, true))
        .Add(" WHERE TIPO = ").Value(ATipo).Add(" AND");
    Faixas(s, f, n, Sim(f.bolSomenteEmpContrato));
    s.Add(" ORDER BY EXERCICIO");
    if (Sim(f.separarfonterecursos))
        s.Add(", FONTE");
    if (Sim(f.subtotalizarNatDespesa))
        s.Add(", NATUREZA_DESPESA");
    return s.Add(", NEMP, EMP_DATA");
}

// The contract variant: the whole set in one call, by type, year, entity and unit.
TStatement Contratos(const TFilterReport& f, const TPrologue& p, const TNaturezas& n) {
    TStatement s("SELECT *");
    s.Append(Chamada(f, p, p.Entidade, f.consolidado, 0, false, true)).Add(" WHERE");
    if (f.tipo_resto == 1)
        s.Add(" TIPO = 'P' AND");
    else if (f.tipo_resto == 2)
        s.Add(" TIPO = 'NP' AND");
    // In this statement the nature subtotals also keep the commitments with a contract only.
    Faixas(s, f, n, Sim(f.subtotalizarNatDespesa));
    s.Add(" ORDER BY TIPO, EXERCICIO, ENT_CODIGO, UNIDADE_ORCAMENTARIA");
    if (Sim(f.separarfonterecursos))
        s.Add(", FONTE");
    if (Sim(f.subtotalizarNatDespesa))
        s.Add(", NATUREZA_DESPESA");
    return s.Add(", NEMP, EMP_DATA");
}

const char* kTituloEmpenhos = "Relação de Empenhos Processados/Não Processados ";
const char* kSemTipo =
    "SELECT TIPO, DESCRICAO, CAST(0 AS INTEGER) AS ENT_CODIGO FROM TIPO_RESTOS WHERE 1 = 0";
const char* kSemEntidade =
    "SELECT E.ENT_CODIGO, E.ENT_NOME, T.TIPO FROM CON_ENTIDADE E, TIPO_RESTOS T WHERE 1 = 0";

// Tags 84 and 140: types → (entities) → balances, or the contract variant.
std::string Saldos(TReportPrint::TContext& AContext, std::string& ATitulo) {
    TFilterReport& f = AContext.Filter;
    TReportParams& params = AContext.Params;
    const TPrologue p = Prologue(params, TForm::SemCompetencia);
    const TNaturezas n = Naturezas(AContext.Connection, f);
    const bool consolidado = f.consolidado != 0;
    // Tag 84 with the contract option prints the contract variant too, as 140 does.
    if (Sim(f.bolImprimirContrato)) {
        ATitulo = kTituloEmpenhos;
        AContext.Report.AddDataSet("frxDB_TIPO", TStatement(kSemTipo).Query(AContext.Connection), true)
            .AddDataSet("frxDB_Sel_Entidades", TStatement(kSemEntidade).Query(AContext.Connection), true)
            .AddDataSet("frxDB_Rel_Empenhos", Contratos(f, p, n).Query(AContext.Connection), true);
        return "SaldoRestosContrato.fr3";
    }
    TStatement tipos("SELECT TIPO, DESCRICAO, ");
    tipos.Typed(p.Entidade, "INTEGER").Add(" AS ENT_CODIGO FROM TIPO_RESTOS");
    if (f.tipo_resto == 1)
        tipos.Add(" WHERE TIPO = ").Value(std::string("P"));
    else if (f.tipo_resto == 2)
        tipos.Add(" WHERE TIPO = ").Value(std::string("NP"));
    tipos.Add(" ORDER BY TIPO DESC");
    ATitulo = kTituloEmpenhos;
    AContext.Report.AddDataSet("frxDB_TIPO", tipos.Query(AContext.Connection), true);
    const auto saldos = [&params, n](const IDataSetCursor& ARow) {
        TFilterReport& filter = Filter(params);
        const TPrologue prologue = Prologue(params, TForm::SemCompetencia);
        return GerarSaldos(filter, prologue, n, static_cast<int>(Inteiro(ARow, "ENT_CODIGO")),
                           ARow.ValueByName("TIPO").AsString());
    };
    if (consolidado) {
        AddDetail(AContext, "frxDB_Sel_Entidades", "frxDB_TIPO", "",
                  [&params](const IDataSetCursor& ARow) {
                      const TPrologue prologue = Prologue(params, TForm::SemCompetencia);
                      TStatement s("SELECT E.ENT_CODIGO, E.ENT_NOME, T.TIPO"
                                   " FROM CON_ENTIDADE E, TIPO_RESTOS T"
                                   " WHERE POSITION(',' || E.ENT_CODIGO || ',' IN ");
                      s.Typed(prologue.EntreVirgulas(), "VARCHAR(2000)")
                          .Add(") > 0 AND T.TIPO = ")
                          .Value(ARow.ValueByName("TIPO").AsString())
                          .Add(" ORDER BY E.ENT_CODIGO");
                      return s;
                  });
        AddDetail(AContext, "frxDB_Rel_Empenhos", "frxDB_Sel_Entidades", "", saldos);
        return "SaldoRestosc.fr3";
    }
    AContext.Report.AddDataSet("frxDB_Sel_Entidades",
                               TStatement(kSemEntidade).Query(AContext.Connection), true);
    AddDetail(AContext, "frxDB_Rel_Empenhos", "frxDB_TIPO", "", saldos);
    return "SaldoRestos.fr3";
}

// The conditions of one list of the family, after its WHERE.
struct TArea {
    int Tag;
    bool Pago;         // CON_RESTOS_PAGOS_ANO; else CON_SALDOS_RESTOS with the inscribed dates
    const char* Sufixo;
    std::function<void(TStatement&, const TFilterReport&, const TNaturezas&, int, const std::string&)>
        Condicoes;
};

void Tipo(TStatement& s, const TFilterReport& f) {
    if (f.tipo_resto == 1)
        s.Add(" AND TIPO = 'P'");
    else if (f.tipo_resto == 2)
        s.Add(" AND TIPO = 'NP'");
}

void DataEmpenho(TStatement& s, const TFilterReport& f) {
    s.Between("EMP_DATA", DataOuNula(f.data_inicial), Data(f.data_final));
}

// Prefeitura: every function but health and education.
void Prefeitura(TStatement& s, const TFilterReport& f, const TNaturezas& n, bool AData) {
    s.Add(" (DES_FUNCAO NOT IN ('10', '12')")
        .Between("DES_FUNCAO", f.funcao1, f.funcao2)
        .Add(")")
        .Between("DES_SUBFUNCAO", f.subfuncao1, f.subfuncao2);
    if (AData)
        DataEmpenho(s, f);
    s.Between("DES_PROGRAMA", f.prog1, f.prog2).Between("NATUREZA_DESPESA", n.Inicio, n.Fim);
    Tipo(s, f);
}

void Educacao(TStatement& s, const TFilterReport& f, int AExercicio, const std::string& AVersao,
              bool AData) {
    s.Add(" DES_FUNCAO = '12'").Append(TRestosRules::ExclusaoEducacao(AExercicio, AVersao));
    Tipo(s, f);
    if (AData)
        DataEmpenho(s, f);
}

void Saude(TStatement& s, const TFilterReport& f, const TNaturezas& n, bool APago) {
    s.Add(" DES_FUNCAO = '10'");
    if (APago)
        s.Between("FONTE_RECURSOS", f.fonte1, f.fonte2);
    else
        s.Between("FONTE_IDUSO || FONTE_RECURSOS", f.fonte1, f.fonte2);
    s.Between(APago ? "CAST(DESDOBRAMENTO_FONTE AS INTEGER)" : "CAST(DESDOBRAMENTO AS INTEGER)",
              Numero(f.desdobramento1, "desdobramento1"), Numero(f.desdobramento2, "desdobramento2"))
        .Between("DES_PROGRAMA", f.prog1, f.prog2)
        .Between("NATUREZA_DESPESA", n.Inicio, n.Fim);
    if (!APago)
        DataEmpenho(s, f);
    Tipo(s, f);
}

void Fundeb(TStatement& s, const TFilterReport& f, TParcela AParcela, bool APago, int AExercicio,
            const std::string& AVersao) {
    s.Add(" 1 = 1");
    if (!APago)
        DataEmpenho(s, f);
    s.Append(TRestosRules::CondicaoFundeb(AParcela, APago ? "DESDOBRAMENTO_FONTE" : "DESDOBRAMENTO",
                                          AExercicio, AVersao));
    Tipo(s, f);
}

const std::vector<TArea>& Areas() {
    using F = const TFilterReport&;
    using N = const TNaturezas&;
    using V = const std::string&;
    static const std::vector<TArea> areas = {
        {165, false, " - Prefeitura", [](TStatement& s, F f, N n, int, V) { Prefeitura(s, f, n, true); }},
        {166, false, " - Educação", [](TStatement& s, F f, N, int e, V v) { Educacao(s, f, e, v, true); }},
        {167, false, " - SAÚDE", [](TStatement& s, F f, N n, int, V) { Saude(s, f, n, false); }},
        {168, true, " - Prefeitura", [](TStatement& s, F f, N n, int, V) { Prefeitura(s, f, n, false); }},
        {169, true, " - Educação", [](TStatement& s, F f, N, int e, V v) { Educacao(s, f, e, v, false); }},
        {170, true, " - SAÚDE", [](TStatement& s, F f, N n, int, V) { Saude(s, f, n, true); }},
        {171, false, " - FUNDEB 30%",
         [](TStatement& s, F f, N, int e, V v) { Fundeb(s, f, TParcela::Trinta, false, e, v); }},
        {172, false, "  - FUNDEB 70%",
         [](TStatement& s, F f, N, int e, V v) { Fundeb(s, f, TParcela::Setenta, false, e, v); }},
        {173, true, " - FUNDEB 30%",
         [](TStatement& s, F f, N, int e, V v) { Fundeb(s, f, TParcela::Trinta, true, e, v); }},
        {174, true, " - FUNDEB 70%",
         [](TStatement& s, F f, N, int e, V v) { Fundeb(s, f, TParcela::Setenta, true, e, v); }},
    };
    return areas;
}

// Tags 165 to 174: one statement of the family.
std::string PorArea(TReportPrint::TContext& AContext, const TArea& AArea, std::string& ATitulo) {
    TFilterReport& f = AContext.Filter;
    const TPrologue p = Prologue(AContext.Params, TForm::SemCompetencia);
    const TNaturezas n = Naturezas(AContext.Connection, f);
    TStatement s("SELECT *");
    s.Append(Chamada(f, p, p.Entidade, f.consolidado, 0, AArea.Pago, false)).Add(" WHERE");
    AArea.Condicoes(s, f, n, p.Exercicio, TLibFunctions::getVersaoEstado());
    s.Add(" ORDER BY TIPO, ENT_CODIGO, EXERCICIO");
    if (TAscii::Trim(f.subtotalizarNatDespesa) != "N")
        s.Add(", NATUREZA_DESPESA");
    ATitulo = std::string(AArea.Pago ? (AArea.Tag >= 173
                                            ? "Relação de Restos a Pagar Pagos no Exercício de  "
                                            : "Relação de Restos a Pagar Pagos no Exercício de ")
                                     : "Relação de Restos a Pagar Inscritos no Exercício de ") +
              std::to_string(p.Exercicio) + AArea.Sufixo;
    AContext.Report.AddDataSet("frxDB_Rel_Empenhos", s.Query(AContext.Connection), true);
    return AArea.Pago ? "Restos_Pagos_Ano_Prefeitura.fr3" : "Restos_Inscritos_Ano_Prefeitura.fr3";
}

// Tag 240: the dotações of the selected entities summed by program, each program matched in
// the dotação's own entity; what they committed, liquidated and paid is their execution.
std::string Programas(TReportPrint::TContext& AContext) {
    const TPrologue p = Prologue(AContext.Params, TForm::SemCompetencia);
    TStatement s("SELECT D.DES_PROGRAMA || ' - ' || P.PRO_DESCRICAO AS PROGRAMA,"
                 " SUM(D.DES_VALOR_FIXA) AS ORCADO, SUM(M.EMPENHADO) AS EMPENHADO,"
                 " SUM(M.LIQUIDADO) AS LIQUIDADO, SUM(M.PAGO) AS PAGO"
                 " FROM TBO_DESPESA D JOIN TBO_PROGRAMA P ON (P.EXE_ANO = D.EXE_ANO"
                 " AND P.PRO_PROGRAMA = D.DES_PROGRAMA AND P.ENT_CODIGO = D.ENT_CODIGO)"
                 " LEFT JOIN " + std::string(kExecucaoDotacao) + " M ON (1 = 1)"
                 " WHERE D.EXE_ANO = ");
    s.Value(p.Exercicio)
        .Add(" AND POSITION(',' || D.ENT_CODIGO || ',' IN ")
        .Typed(p.EntreVirgulas(), "VARCHAR(2000)")
        .Add(") > 0 GROUP BY 1 ORDER BY 1");
    AContext.Report.AddDataSet("frxCds_Padrao", s.Query(AContext.Connection), true);
    return "Rel_balanco_programa.fr3";
}

std::string Part(TReportPrint::TContext& AContext) {
    TFilterReport& f = AContext.Filter;
    TReportParams& params = AContext.Params;
    const int tag = params.TagRelatorio;
    const int exercicio = Exercicio(params);
    f.data_final = TRestosRules::UltimoDia(Competencia(params), exercicio);
    const TRestosRules::TAnos anos = TRestosRules::Anos(tag, exercicio);
    f.ano1 = std::to_string(anos.Ano1);
    f.ano2 = std::to_string(anos.Ano2);
    if (tag == 240)
        return Programas(AContext);
    std::string titulo;
    std::string modelo;
    if (tag == 84 || tag == 140) {
        f.apresenta_historico = tag == 140 && TAscii::Trim(f.anu_tipo) == "1";
        modelo = Saldos(AContext, titulo);
        if (tag == 84)
            titulo = "Relação de Restos a Pagar Processados/Não Processados";
    } else {
        for (const TArea& area : Areas())
            if (area.Tag == tag)
                modelo = PorArea(AContext, area, titulo);
        if (modelo.empty())
            throw TReportError("Relatório não implementado");
    }
    AContext.Report.addVariable("HISTORICO", TFieldValue(f.apresenta_historico ? "1" : "0"))
        .addVariable("TITULO", TFieldValue(titulo))
        .addVariable("SEPARARFONTE", TFieldValue(f.separarfonterecursos))
        .addVariable("SUBTOTALIZAR_NAT_DESPESA", TFieldValue(f.subtotalizarNatDespesa));
    return modelo;
}

void doPrint(TLibFastReport& objReport, TReportParams& AReportParams) {
    Print(objReport, AReportParams, Part);
}

}  // namespace SaldosRestosDetail

void TExecutionPairs::RegisterSaldosRestos() {
    TReportOperations::Register(TPrintTags{84, 140, TTagRange(165, 174), 240},
                                SaldosRestosDetail::doPrint);
}
