// The cover of the extra-budget (tag 215) and intra-budget (tag 216) expense process: one page
// per movement of a range of entry numbers and dates.
#include <string>

#include "reports/engine/ReportOperations.hpp"
#include "reports/execution/ExecutionPairs.hpp"
#include "reports/execution/frame/ExecutionFrame.hpp"

namespace CapaDespesaExtraDetail {

using namespace TExecFrame;

// The print's tag says both the title and the kind of account ('I' intra-budget for 216).
struct TEspecie {
    // Goes to the account selection as its kind argument, declared there as one character.
    const char* Tipo;
    // Points, like Tipo, at a string literal, which lives as long as the program, so the struct
    // can be returned and copied freely.
    const char* Titulo;
};

// Every tag other than 216 is treated as extra-budget, so a new tag registered below would print
// as that kind unless it is added here.
TEspecie Especie(int ATag) {
    return ATag == 216 ? TEspecie{"I", "PROCESSO DA DESPESA INTRA-ORÇAMENTÁRIA"}
                       : TEspecie{"E", "PROCESSO DA DESPESA EXTRA-ORÇAMENTÁRIA"};
}

TStatement Movimentos(const TFilterReport& f, const TPrologue& p, const TEspecie& AEspecie) {
    // The inner joins filter as well as describe: a movement prints only if its account is among
    // those returned for the kind, its ORG_CODIGO is found and its creditor exists. The kind
    // restricts the accounts, not the movements directly.
    TStatement s(
        "SELECT L.MOV_NLANC, L.MOV_DATA, E.PNL_CODREDUZIDO, E.DESCRICAO, L.MOV_VALOR,"
        " L.DATA_ANULACAO, L.PAG_VALOR_ANULADO, L.ANU_MOTIVO, L.MOV_HISTORICO, O.ORGAO,"
        " O.UNIDADE, O.CODIGO_FORMATADO, O.CODIGO_FORMATADO2, O.ORGAO_DESCRICAO,"
        " O.UNIDADE_DESCRICAO, C.CRE_CODIGO, C.CRE_NOME FROM CON_LANC_MOVIMENTO_EXTRA L"
        " JOIN CON_SEL_CONTAS_EXTRAS(1, 999999, ");
    // The exercise is bound three times: for the accounts, for the departments and for the
    // movements themselves. The entity list is matched with commas around the code, so that 1 does
    // not match 11.
    s.Typed(std::string(AEspecie.Tipo), "VARCHAR(1)")
        .Add(", ")
        .Value(p.Exercicio)
        .Add(") E ON (L.PNL_CODIGO = E.PNL_CODREDUZIDO) JOIN TBO_VISAO_ORGUNIDADE(")
        .Value(p.Entidade)
        .Add(", ")
        .Value(p.Exercicio)
        .Add(
            ", 0) O ON (L.ORG_CODIGO = O.ORG_CODIGO)"
            " JOIN CON_CREDOR C ON (L.COD_CREDOR = C.CRE_CODIGO) WHERE L.EXE_ANO = ")
        .Value(p.Exercicio)
        .Between("L.MOV_NLANC", f.rec1, f.rec2)
        .Between("L.MOV_DATA", Data(f.data_inicial), Data(f.data_final))
        .Add(" AND POSITION(',' || L.ENT_CODIGO || ',' IN ")
        .Typed(p.EntreVirgulas(), "VARCHAR(2000)")
        .Add(") > 0 ORDER BY L.MOV_NLANC, L.MOV_DATA");
    return s;
}

std::string Part(TReportPrint::TContext& AContext) {
    const TPrologue p = Prologue(AContext.Params, TForm::SemCompetencia);
    // The title and the account kind come from the same value, so the heading and the rows cannot
    // disagree.
    const TEspecie especie = Especie(AContext.Params.TagRelatorio);
    AContext.Report
        .AddDataSet("frxDBCapa", Movimentos(AContext.Filter, p, especie).Query(AContext.Connection),
                    true)
        .addVariable("vTitulo", TFieldValue(especie.Titulo))
        .addVariable("CAPA_EMP_CABECALHO", TFieldValue(AContext.Filter.capa_emp_cabecalho));
    // Both tags share the template; vTitulo is what tells the two covers apart on paper.
    return "CapaProcessoDespesaExtra.fr3";
}

void doPrint(TLibFastReport& objReport, TReportParams& AReportParams) {
    Print(objReport, AReportParams, Part);
}

}  // namespace CapaDespesaExtraDetail

void TExecutionPairs::RegisterCapaDespesaExtra() {
    TReportOperations::Register(TPrintTags{215, 216}, CapaDespesaExtraDetail::doPrint);
}
