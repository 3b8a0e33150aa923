// The one-query liquidation and payment reports: paid expense (tag 40), chronological order of
// payment (425), liquidated expense (198), detailed withholdings (149), the funding-source
// comparisons (263, 271, 272) and the Mato Grosso budget check (87). Each tag is one row of a
// table: its print key, the prologue it takes, its statement, dataset, template and variables.
#include <algorithm>
#include <string>
#include <vector>

#include "domain/accounting/AccountingValidation.hpp"
#include "framework/Ascii.hpp"
#include "reports/engine/ReportOperations.hpp"
#include "reports/execution/ExecutionPairs.hpp"
#include "reports/execution/frame/ExecutionFrame.hpp"

namespace LiquidacaoConsultasDetail {

using namespace TExecFrame;

using TContext = TReportPrint::TContext;

bool Sim(const std::string& AText) {
    return TAscii::Trim(AText) == "S";
}

// An integer text, or 0 when it is not one (the organ and unit switch of tag 263).
int64_t OuZero(const std::string& AText) {
    const std::string text = TAscii::Trim(AText);
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
        return 0;
    return Numero(text, "");
}

// Tag 40: the payments of the period by appropriation.
TStatement DespesaPaga(TContext& AContext, const TPrologue& p) {
    const TFilterReport& f = AContext.Filter;
    TStatement s("SELECT * FROM CON_DESPESA_PAGA(");
    s.Values({p.Entidade, p.Exercicio, Data(f.data_inicial), Data(f.data_final), f.desp1, f.desp2,
              f.consolidado, p.EntreVirgulas()})
        .Add(")");
    return s;
}

// Tag 425: the procedure gives the chronological order; the entity goes only in the list.
TStatement OrdemCronologica(TContext& AContext, const TPrologue& p) {
    const TFilterReport& f = AContext.Filter;
    TStatement s(
        "SELECT SP.ENT_CODIGO, SP.ENT_NOME, SP.ORGAO_UNIDADE, SP.ORG_DESCRICAO, SP.FONTE_RECURSO,"
        " SP.DESCRICAO, SP.DESTREC_CODIGO, SP.DESC_DESDOBRAMENTO, SP.EMP_N_EMPENHO,"
        " SP.LIQ_NUMERO, SP.PAG_NUMERO, SP.DES_CODREDUZIDO, SP.NATUREZA, SP.DOTACAO,"
        " SP.MLIC_DESCRICAO, SP.ID_CONTRATO, SP.CONTRATO, SP.CRE_CODIGO, SP.CRE_NOME,"
        " SP.CRE_CPF_CNPJ, SP.LIQ_DATA, SP.DATA_VENCIMENTO, SP.LIQ_VALOR, SP.PAG_DATA,"
        " SP.PAG_VALOR, SP.APAGAR, SP.JUSTIFICATIVA_INCISO FROM SP_ORDEM_CRONOLOGICA_PAGAMENTO(");
    s.Values({p.Exercicio, Data(f.data_inicial), Data(f.data_final), Zeros(f.orgao1, 2),
              Zeros(f.orgao2, 2), Zeros(f.unidade1, 3), Zeros(f.unidade2, 3), f.cred1, f.cred2,
              f.emp1, f.emp2, TAscii::Trim(f.fonte1), TAscii::Trim(f.fonte2),
              Numero(f.desdobramento1, "desdobramento1"),
              Numero(f.desdobramento2, "desdobramento2"), f.tipo_cons, p.EntreVirgulas()})
        .Add(") SP");
    return s;
}

// Tag 198: the liquidations of the period within the filter's ranges.
TStatement DespLiquidadas(TContext& AContext, const TPrologue& p) {
    const TFilterReport& f = AContext.Filter;
    std::string nat1 = "0";
    std::string nat2 = "z";
    TLibValidaChecks::FiltroNaturezaDespesa(AContext.Connection, f.natdesp1, f.natdesp2, nat1,
                                            nat2);
    TStatement s("SELECT * FROM CON_SEL_LIQ(");
    s.Values({p.Exercicio, p.Entidade, Data(f.data_inicial), Data(f.data_final), Zeros(f.orgao1, 2),
              Zeros(f.orgao2, 2), Zeros(f.unidade1, 3), Zeros(f.unidade2, 3), f.cred1, f.cred2,
              f.emp1, f.emp2, f.consolidado, p.EntreVirgulas()})
        .Add(") WHERE 1 = 1")
        .Between("NATUREZA_DESPESA", nat1, nat2);
    if (Sim(f.empenhoreferente))
        s.Add(" AND COALESCE(EMP_REF, 0) <> 1");
    s.Between("FUNCAO", Zeros(f.funcao1, 2), Zeros(f.funcao2, 2))
        .Between("SUBFUNCAO", Zeros(f.subfuncao1, 3), Zeros(f.subfuncao2, 3))
        .Between("DES_PROGRAMA", Zeros(f.prog1, 4), Zeros(f.prog2, 4))
        .Between("DES_PROJAT", Zeros(f.projat1, 4), Zeros(f.projat2, 4))
        .Between("DES_CODREDUZIDO", f.desp1, f.desp2)
        .Between("ELEMENTO", Zeros(f.elem1, 2), Zeros(f.elem2, 2))
        .Between("SUB_ELEMENTO", Zeros(f.subelem1, 2), Zeros(f.subelem2, 2))
        .Between("COALESCE(ID_CONTRATO, 0)", Numero(f.contrato1, "contrato1"),
                 Numero(f.contrato2, "contrato2"))
        .Between("NEMP", f.emp1, f.emp2)
        .Between("LIQUIDACAO", f.liq1, f.liq2)
        .Between("IDUSO || FONTE_RECURSO", TAscii::Trim(f.fonte1), TAscii::Trim(f.fonte2))
        .Between("COALESCE(DESDOBRAMENTO, 0)", Numero(f.desdobramento1, "desdobramento1"),
                 Numero(f.desdobramento2, "desdobramento2"));
    if (f.quebra == 1)
        s.Add(" ORDER BY DATA_LIQ, ENT_CODIGO, NEMP, LIQUIDACAO");
    return s;
}

// Tag 149: an account asked without an entry number sends the entries 0 to 0; an entry asked
// without an account sends the accounts 0 to 0 (both changes stay in the filter).
TStatement RetencaoDet(TContext& AContext, const TPrologue& p) {
    TFilterReport& f = AContext.Filter;
    const std::string pessoa = Opcao(f.TipoPessoa, {"T", "F", "J"}, "TipoPessoa");
    const int64_t conta1 = Numero(f.conta1, "conta1");
    Numero(f.conta2, "conta2");
    if (conta1 != 0 && f.rec_nlanc1 == 0)
        f.rec_nlanc2 = 0;
    else if (f.rec_nlanc1 != 0 && conta1 == 0)
        f.conta2 = "0";
    const int ent1 = f.consolidado != 0 ? 1 : p.Entidade;
    const int ent2 = f.consolidado != 0 ? 99 : p.Entidade;
    TStatement s("SELECT * FROM CON_EXTRATO_RETENCAO_DET(");
    s.Values({p.Exercicio, ent1, ent2, f.cred1, f.cred2, conta1, Numero(f.conta2, "conta2"),
              f.rec_nlanc1, f.rec_nlanc2, Data(f.data_inicial), Data(f.data_final), f.consolidado,
              p.EntreVirgulas()})
        .Add(")");
    if (pessoa == "F")
        s.Add(" WHERE CRE_TIPO = 'Física'");
    else if (pessoa == "J")
        s.Add(" WHERE CRE_TIPO = 'Jurídica'");
    s.Add(" ORDER BY PAG_DATA, CRE_NOME");
    return s;
}

// The funding-source comparisons start alike: exercise, period and the sources or accounts.
TStatement Fntr(TContext& AContext, const TPrologue& p, const char* AProcedure) {
    const TFilterReport& f = AContext.Filter;
    TStatement s("SELECT * FROM ");
    s.Add(AProcedure)
        .Add("(")
        .Values({p.Exercicio, Data(f.data_inicial), Data(f.data_final)})
        .Add(", ");
    return s;
}

// Tag 263: authorised against realised expense per source; by organ and unit when asked.
TStatement DespRealizada(TContext& AContext, const TPrologue& p) {
    const TFilterReport& f = AContext.Filter;
    const bool quebra = OuZero(f.orgao1) + OuZero(f.unidade1) > 0 || f.quebra == 1;
    const char* grupo = "SP.DES_ORGAO, SP.DES_UNIDADE, SP.ORG_DESCRICAO, SP.UND_DESCRICAO";
    TStatement s("SELECT ");
    s.Add(quebra ? grupo
                 : "CAST(NULL AS VARCHAR(10)) AS DES_ORGAO, CAST(NULL AS VARCHAR(10)) AS"
                   " DES_UNIDADE, CAST(NULL AS VARCHAR(250)) AS ORG_DESCRICAO,"
                   " CAST(NULL AS VARCHAR(250)) AS UND_DESCRICAO");
    s.Add(", SP.FONTE_RECURSOS, SP.DESDOBRAMENTO, SP.DESCRICAO");
    for (const char* soma : {"DOTACAO_ATUAL", "EMPENHADO", "EMP_ACUMULADO", "LIQUIDADO",
                             "LIQ_ACUMULADO", "PAGO", "PAGO_ACUMULADO", "APAGAR", "AEMP"})
        s.Add(", COALESCE(SUM(SP.").Add(soma).Add("), 0) AS ").Add(soma);
    s.Add(" FROM (")
        .Append(Fntr(AContext, p, "FNTR_DESP_REALIZADA_AUTORIZADA"))
        .Values({TAscii::Trim(f.fonte1), TAscii::Trim(f.fonte2), p.EntreVirgulas(),
                 Sim(f.separarfonterecursos) ? 1 : 0})
        .Add(")) SP WHERE 1 = 1")
        .Between("COALESCE(SP.DESDOBRAMENTO, 0)", Numero(f.desdobramento1, "desdobramento1"),
                 Numero(f.desdobramento2, "desdobramento2"))
        .Between("SP.DES_ORGAO", TAscii::Trim(f.orgao1), TAscii::Trim(f.orgao2))
        .Between("SP.DES_UNIDADE", TAscii::Trim(f.unidade1), TAscii::Trim(f.unidade2))
        .Add(" GROUP BY ");
    if (quebra)
        s.Add(grupo).Add(", ");
    s.Add("SP.FONTE_RECURSOS, SP.DESDOBRAMENTO, SP.DESCRICAO");
    return s;
}

// Tag 271: forecast against collected revenue per source.
TStatement RecPrevista(TContext& AContext, const TPrologue& p) {
    const TFilterReport& f = AContext.Filter;
    TStatement s = Fntr(AContext, p, "FNTR_REC_PREVISTA_ARRECADADA");
    s.Values({TAscii::Trim(f.fonte1), TAscii::Trim(f.fonte2), p.EntreVirgulas()}).Add(")");
    return s;
}

// Tag 272: the financial summary per source of the bank accounts coc1 to coc2.
TStatement ResumoFinanceiro(TContext& AContext, const TPrologue& p) {
    const TFilterReport& f = AContext.Filter;
    TStatement s = Fntr(AContext, p, "FNTR_RESUMO_FINANCEIRO");
    s.Values({Numero(f.coc1, "coc1"), Numero(f.coc2, "coc2"), p.EntreVirgulas()})
        .Add(") ORDER BY FONTE_RECURSOS");
    return s;
}

// Tag 87: the court's rows up to the month; mes2 0 or less is the competência.
TStatement BalancoTceMt(TContext& AContext, const TPrologue& p) {
    const TFilterReport& f = AContext.Filter;
    TStatement s("SELECT * FROM CON_BO_TCE_MT(");
    s.Values({p.Entidade, p.Exercicio, f.mes2, f.consolidado, p.EntreVirgulas()})
        .Add(") ORDER BY ORDEM, PNL_CODIGO_FORMATADO");
    return s;
}

void SemVariaveis(TContext&) {}

void VariaveisLiquidadas(TContext& AContext) {
    AContext.Report.addVariable("QUEBRA", TFieldValue(AContext.Filter.quebra));
}

void VariaveisRetencao(TContext& AContext) {
    const TFilterReport& f = AContext.Filter;
    AContext.Report.addVariable("CONTA_EXTRA", TFieldValue("IRRF"))
        .addVariable("periodo", TFieldValue("Período de " + HeadingPeriod(f, Exercicio(AContext.Params))));
}

void VariaveisFonte(TContext& AContext) {
    AContext.Report.addVariable("SEPARA_FONTE", TFieldValue(AContext.Filter.separarfonterecursos));
}

std::string Unico(const TFilterReport&, const char* ATemplate) {
    return ATemplate;
}

// Tag 425: the amounts still to pay (tipo_cons 2) or the payments made.
std::string Cronologica(const TFilterReport& f, const char*) {
    return f.tipo_cons == 2 ? "Rel_OrdemCronologicaAPagar.fr3"
                            : "Rel_OrdemCronologicaPagamentos.fr3";
}

// How a tag reads the month: tag 87 takes the competência only when mes2 is 0 or less.
enum class TMes { Nenhum, Competencia, SeMes2Vazio };

struct TConsulta {
    int Tag;
    TMes Mes;
    TStatement (*Build)(TContext&, const TPrologue&);
    const char* Dataset;
    const char* Template;
    std::string (*Escolha)(const TFilterReport&, const char*);
    bool Lista;  // registers the consolidated entity list after the dataset
    void (*Variaveis)(TContext&);
};

const std::vector<TConsulta>& Consultas() {
    static const std::vector<TConsulta> consultas = {
        {40, TMes::Competencia, DespesaPaga, "CDS_SelDesp_Paga", "BoletimDespesaPaga2.fr3", Unico,
         false, SemVariaveis},
        {425, TMes::Nenhum, OrdemCronologica, "frxCds_Padrao", "", Cronologica, false,
         SemVariaveis},
        {198, TMes::Nenhum, DespLiquidadas, "frxDBLiq_Desp_Liquidacao",
         "Rel_Liq_Desp_Liquidadas.fr3", Unico, true, VariaveisLiquidadas},
        {149, TMes::Nenhum, RetencaoDet, "CDS_RetencaoDet", "ExtratoRetencaoDet.fr3", Unico, true,
         VariaveisRetencao},
        {263, TMes::Nenhum, DespRealizada, "frxCds_Padrao", "Rel_Comp_desp_fonte.fr3", Unico, true,
         VariaveisFonte},
        {271, TMes::Nenhum, RecPrevista, "frxCds_Padrao", "Rel_Comp_rec_fonte.fr3", Unico, true,
         VariaveisFonte},
        {272, TMes::Nenhum, ResumoFinanceiro, "frxCds_Padrao", "Rel_Resumo_fin_fonte.fr3", Unico,
         true, VariaveisFonte},
        {87, TMes::SeMes2Vazio, BalancoTceMt, "frxDB_SelBalOrc", "Rel_BO_Verificacao.fr3", Unico,
         true, SemVariaveis},
    };
    return consultas;
}

std::string Part(TContext& AContext) {
    for (const TConsulta& c : Consultas()) {
        if (c.Tag != AContext.Params.TagRelatorio)
            continue;
        TFilterReport& f = Filter(AContext.Params);
        // The entity list as the body sent it: "0" when the print is not consolidated.
        const std::string lista = ListaConsolidada(f);
        const TForm forma = c.Mes == TMes::Competencia                  ? TForm::ComCompetenciaMes2
                            : c.Mes == TMes::SeMes2Vazio && f.mes2 <= 0 ? TForm::ComCompetenciaMes2
                                                                        : TForm::SemCompetencia;
        const TPrologue prologue = Prologue(AContext.Params, forma);
        AContext.Report.AddDataSet(c.Dataset,
                                   c.Build(AContext, prologue).Query(AContext.Connection), true);
        if (c.Lista)
            AddListaEntidades(AContext, lista);
        c.Variaveis(AContext);
        // The captions of the header: the period and the month reported.
        AContext.Report
            .addVariable("PERIODO", TFieldValue("Período de " + HeadingPeriod(f, prologue.Exercicio)))
            .addVariable("MES_REFERENCIA", TFieldValue(f.mes2));
        return c.Escolha(f, c.Template);
    }
    throw TReportError("Relatório não implementado");
}

void doPrint(TLibFastReport& objReport, TReportParams& AReportParams) {
    Print(objReport, AReportParams, Part);
}

}  // namespace LiquidacaoConsultasDetail

void TExecutionPairs::RegisterLiquidacaoConsultas() {
    for (const auto& c : LiquidacaoConsultasDetail::Consultas())
        TReportOperations::Register(TPrintTags{c.Tag}, LiquidacaoConsultasDetail::doPrint);
}
