// The APLIC relations (tags 101, 102, 103, 188): every column of one table or of the APLIC
// file procedure, rows of one table of tag -> source, conditions, consolidated range, template.
#include <string>
#include <vector>

#include "framework/Ascii.hpp"
#include "reports/engine/ReportOperations.hpp"
#include "reports/execution/ExecutionPairs.hpp"
#include "reports/execution/frame/ExecutionFrame.hpp"

namespace RelAplicDetail {

using namespace TExecFrame;

enum class TPeriodo { Datas, Meses, Arquivos };

struct TRelacao {
    int Tag;
    const char* Fonte;        // the table, or the procedure of the APLIC files
    const char* ColunaData;   // the period's column (TPeriodo::Datas)
    TPeriodo Periodo;
    int UltimaEntidade;       // a consolidated print reads entities 1 to this one
    const char* Template;
};

const std::vector<TRelacao>& Relacoes() {
    static const std::vector<TRelacao> relacoes = {
        {101, "CON_DIARIA", "DIA_DT_SAIDA", TPeriodo::Datas, 999, "relacao_diaria.fr3"},
        {102, "CON_ADIANTAMENTO", "ADT_DATA", TPeriodo::Datas, 9999, "relacao_adiantamento.fr3"},
        {103, "CON_FOLHA", "", TPeriodo::Meses, 9999, "relacao_folha.fr3"},
        {188, "APLIC_GERAR_ARQUIVO_TXT", "", TPeriodo::Arquivos, 0, "relacao_arquivos_aplic.fr3"},
    };
    return relacoes;
}

TStatement Statement(const TRelacao& ARelacao, const TFilterReport& f, const TPrologue& p) {
    if (ARelacao.Periodo == TPeriodo::Arquivos) {
        // "M": the request's month; "C": the closing call; anything else: the whole exercise.
        const std::string periodo = TAscii::Trim(f.periodo_aplic);
        const int mes = periodo == "M" ? p.Competencia : periodo == "C" ? 1 : 0;
        const int tipo = periodo == "C" ? 1 : 0;
        TStatement s("SELECT * FROM APLIC_GERAR_ARQUIVO_TXT(");
        s.Values({mes, p.Exercicio, tipo}).Add(")");
        return s;
    }
    TStatement s("SELECT * FROM ");
    s.Add(ARelacao.Fonte).Add(" WHERE EXE_ANO = ").Value(p.Exercicio);
    if (f.consolidado == 1)
        s.Between("ENT_CODIGO", 1, ARelacao.UltimaEntidade);
    else
        s.Between("ENT_CODIGO", p.Entidade, p.Entidade);
    if (ARelacao.Periodo == TPeriodo::Datas) {
        s.Between(ARelacao.ColunaData, Data(f.data_inicial), Data(f.data_final));
    } else {
        s.Between("FOL_MES", f.mes1, f.mes2)
            .Between("ORG_CODIGO", Numero(Zeros(f.orgao1, 2), "orgao1"),
                     Numero(Zeros(f.orgao2, 2), "orgao2"))
            .Between("UNI_CODIGO", Numero(Zeros(f.unidade1, 3), "unidade1"),
                     Numero(Zeros(f.unidade2, 3), "unidade2"));
    }
    return s;
}

std::string Part(TReportPrint::TContext& AContext) {
    const TPrologue prologue =
        Prologue(AContext.Params, TForm::ComCompetenciaMes2, kMesNaoInformado);
    for (const TRelacao& relacao : Relacoes())
        if (relacao.Tag == AContext.Params.TagRelatorio) {
            AContext.Report.AddDataSet(
                "frxCds_Padrao",
                Statement(relacao, AContext.Filter, prologue).Query(AContext.Connection), true);
            return relacao.Template;
        }
    throw TReportError("Relatório não implementado");
}

void doPrint(TLibFastReport& objReport, TReportParams& AReportParams) {
    Print(objReport, AReportParams, Part);
}

}  // namespace RelAplicDetail

void TExecutionPairs::RegisterRelAplic() {
    TReportOperations::Register(TPrintTags{TTagRange(101, 103), 188}, RelAplicDetail::doPrint);
}
