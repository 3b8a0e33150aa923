// The restos a pagar list (tag 18) and the cancelled restos list (139) for the year-end decree.
#include <stdexcept>
#include <string>

#include "framework/Ascii.hpp"
#include "reports/engine/LibFunctionsContabil.hpp"
#include "reports/engine/ReportOperations.hpp"
#include "reports/execution/ExecutionPairs.hpp"
#include "reports/execution/RestosRules.hpp"
#include "reports/execution/frame/ExecutionFrame.hpp"

namespace RestosaPagarDetail {

using namespace TExecFrame;

// The value of a comparison of the split classification (" = ('02')" gives "02").
std::string Comparado(const std::string& AComparison) {
    const size_t first = AComparison.find('\'');
    const size_t last = AComparison.rfind('\'');
    return first == std::string::npos || last <= first
               ? std::string()
               : AComparison.substr(first + 1, last - first - 1);
}

// The conditions of the functional mask: each segment it fixes, then the source and detailing
// masks on FONTE_RECURSOS.
TStatement Funcional(const std::string& AFuncional, int AExercicio) {
    TStatement s;
    if (TAscii::Trim(AFuncional).empty())
        return s;
    TFuncionalRecord r;
    try {
        r = TlibfunctionsContabil::splitFuncionalDotacao(AFuncional, AExercicio);
    } catch (const std::invalid_argument& e) {
        throw TReportError(e.what());
    }
    const struct {
        std::string TFuncionalRecord::*Member;
        const char* Expr;
    } partes[] = {
        {&TFuncionalRecord::str_orgao, "SUBSTRING(FUNCIONAL FROM 1 FOR 2)"},
        {&TFuncionalRecord::str_unidade, "SUBSTRING(FUNCIONAL FROM 4 FOR 3)"},
        {&TFuncionalRecord::str_projat, "SUBSTRING(FUNCIONAL FROM 20 FOR 4)"},
        {&TFuncionalRecord::str_funcao, "SUBSTRING(FUNCIONAL FROM 8 FOR 2)"},
        {&TFuncionalRecord::str_subfuncao, "SUBSTRING(FUNCIONAL FROM 11 FOR 3)"},
        {&TFuncionalRecord::str_programa, "SUBSTRING(FUNCIONAL FROM 15 FOR 4)"},
        {&TFuncionalRecord::str_desc1, "SUBSTRING(FUNCIONAL FROM 25 FOR 1)"},
        {&TFuncionalRecord::str_desc2, "SUBSTRING(FUNCIONAL FROM 27 FOR 1)"},
        {&TFuncionalRecord::str_desc3, "SUBSTRING(FUNCIONAL FROM 29 FOR 2)"},
        {&TFuncionalRecord::str_desc4, "SUBSTRING(FUNCIONAL FROM 32 FOR 2)"},
        {&TFuncionalRecord::str_desc5, "SUBSTRING(FUNCIONAL FROM 35 FOR 2)"},
        {&TFuncionalRecord::str_desc6, "SUBSTRING(FUNCIONAL FROM 38 FOR 2)"},
    };
    for (const auto& parte : partes)
        if (!(r.*parte.Member).empty())
            s.Add(" AND ").Add(parte.Expr).Add(" = ").Value(Comparado(r.*parte.Member));
    for (const auto& mascara : {TRestosRules::MascaraFonte(r.str_fonte, AExercicio),
                                TRestosRules::MascaraDesdobramento(r.str_Dedobramento, AExercicio)})
        if (mascara)
            s.Add(" AND SUBSTRING(FONTE_RECURSOS FROM " + std::to_string(mascara->Inicio) +
                  " FOR " + std::to_string(mascara->Digitos.size()) + ") = ")
                .Value(mascara->Digitos);
    return s;
}

TStatement Restos(TReportParams& AParams) {
    TFilterReport& f = Filter(AParams);
    const TPrologue p = Prologue(AParams, TForm::SemCompetencia);
    if (f.tag_relatorio == 18) {
        const std::string ano = std::to_string(p.Exercicio);
        f.data_inicial = "01/01/" + ano;
        f.data_final = "31/12/" + ano;
        f.ano1 = "1950";
        f.ano2 = ano;
    }
    const TStatement funcional = Funcional(f.funcional, p.Exercicio);
    TStatement s("SELECT * FROM CON_SEL_RESTOS_EMP(");
    s.Values({p.Entidade, p.Exercicio, Numero(f.ano1, "ano1"), Numero(f.ano2, "ano2"), f.cred1,
              f.cred2, Data(f.data_inicial), Data(f.data_final)})
        .Add(", 0, ")
        .Value(f.consolidado)
        .Add(", ")
        .Typed(p.EntreVirgulas(), "VARCHAR(2000)")
        .Add(") WHERE 1 = 1")
        .Between("COALESCE(SUBSTRING(FUNCIONAL FROM 1 FOR 2), '00')", Zeros(f.orgao1, 2),
                 Zeros(f.orgao2, 2))
        .Between("COALESCE(SUBSTRING(FUNCIONAL FROM 4 FOR 3), '000')", Zeros(f.unidade1, 3),
                 Zeros(f.unidade2, 3))
        .Between("COALESCE(SUBSTRING(FUNCIONAL FROM 8 FOR 2), '00')", Zeros(f.funcao1, 2),
                 Zeros(f.funcao2, 2))
        .Between("COALESCE(SUBSTRING(FUNCIONAL FROM 11 FOR 3), '000')", Zeros(f.subfuncao1, 3),
                 Zeros(f.subfuncao2, 3))
        .Between("COALESCE(SUBSTRING(FUNCIONAL FROM 15 FOR 4), '0000')", Zeros(f.prog1, 4),
                 Zeros(f.prog2, 4))
        .Between("COALESCE(SUBSTRING(FUNCIONAL FROM 20 FOR 4), '0000')", Zeros(f.projat1, 4),
                 Zeros(f.projat2, 4))
        .Append(funcional);
    if (f.tipo_cons == 1)
        s.Add(" AND PAGO <> 0.00");
    else if (f.tipo_cons == 2)
        s.Add(" AND APAGAR <> 0.00");
    if (f.tag_relatorio == 139)
        s.Add(" AND ANUL <> 0.00");
    s.Add(" ORDER BY ENT, ANO_EMP, EMPENHO");
    if (f.pag_ordem == 1)
        s.Add(", CREDOR");
    return s;
}

std::string Part(TReportPrint::TContext& AContext) {
    TFilterReport& f = AContext.Filter;
    TReportParams& params = AContext.Params;
    // The entity list as the body gave it, taken before the statements.
    AddListaEntidades(AContext, ListaConsolidada(f));
    const TStatement restos = Restos(params);
    AContext.Report
        .AddDataSet("CDS_SelRestos_Anos", restos.Query(AContext.Connection), true)
        .AddDataSet("CDS_Restos_Emp",
                    TStatement("SELECT * FROM CON_SEL_RESTOS_EMP(0, 0, 0, 0, 0, 0, '1/1/1900',"
                               " '1/1/1900', 0, 0, '')")
                        .Query(AContext.Connection),
                    true);
    const bool lista = params.TagRelatorio == 18;
    const std::string titulo =
        lista ? "Relação de Restos a Pagar" : "Relação de Restos a Pagar Cancelados";
    AContext.Report.addVariable("cabecalho", TFieldValue(titulo))
        .addVariable("Str_Titulo_Relatorio", TFieldValue(titulo))
        .addVariable("HISTORICO", TFieldValue(f.comHistorico ? "1" : "0"))
        .addVariable("SEPARAR_PROCESSADOS", TFieldValue(TAscii::Trim(f.SepararPessoalRelDecreto) == "S"));
    const bool consolidado = f.consolidado != 0;
    if (lista)
        return consolidado ? "RestosaPagarc.fr3" : "RestosaPagar.fr3";
    return consolidado ? "RestosCanceladosc.fr3" : "RestosCancelados.fr3";
}

void doPrint(TLibFastReport& objReport, TReportParams& AReportParams) {
    Print(objReport, AReportParams, Part);
}

}  // namespace RestosaPagarDetail

void TExecutionPairs::RegisterRestosaPagar() {
    TReportOperations::Register(TPrintTags{18, 139}, RestosaPagarDetail::doPrint);
}
