#include "domain/liquidation/ConLiquidacaoAnulacaoPrint.hpp"

#include <string>

#include "domain/commitments/ConEmpenhoPrint.hpp"
#include "domain/commitments/NoteHeaders.hpp"
#include "domain/document_flow/NotePrint.hpp"
#include "domain/document_flow/Reads.hpp"
#include "domain/document_flow/SourceNote.hpp"
#include "framework/Connection.hpp"
#include "reports/engine/filterReportClass.hpp"
#include "server/core/ReportParams.hpp"

namespace ConLiquidacaoAnulacaoPrintDetail {

// The commitment year the filter's empAno stands for (1950, the default, is 0).
int EmpAno(int AEmpAno) {
    return AEmpAno == 1950 ? 0 : AEmpAno;
}

// "cds_fonte_rec" of the master's current row ARow (EMP_NUMERO, ANU_NUMERO): the annulled amount
// summed per source, breakdown and the breakdown's description of the installation's state,
// from CON_LIQUIDACAO_ANULACAO_FONTE, or CON_LIQUIDACAO_RES_ANUL_FONTE of that commitment year
// for an annulment of restos. A filter that is not consolidated, or has no list of entities, is
// given the request's entity as its list.
TEmpRecords::TQuery Fontes(IConnection&, TReportParams& Aparams, TClientDataSet& ARow) {
    const int empAno = EmpAno(TEmpNote::Filter(Aparams, TEmpNote::Required(Aparams)).emp_ano);
    TEmpRecords::TQuery query = TSourceNote::Query(
        Aparams, ARow, "SUM(F.VALOR_ANULACAO)",
        empAno == 0 ? "CON_LIQUIDACAO_ANULACAO_FONTE" : "CON_LIQUIDACAO_RES_ANUL_FONTE",
        std::string("F.EMP_N_EMPENHO = :EMP AND F.EXE_ANO = :EXE AND F.ENT_CODIGO = :ENT") +
            (empAno > 0 ? " AND F.EMP_ANO = :ANO" : "") + " AND F.LANU_CODIGO = :LANU",
        {{"EMP", "EMP_NUMERO"}, {"LANU", "ANU_NUMERO"}});
    if (empAno > 0)
        query.Values.Set("ANO", empAno);
    return query;
}

// The opened master: CON_NOTA_LIQUIDACAO_ANULACAO for the filter's commitment year and
// annulment number, under the stored request's exercise and entity; then the filter's year is
// the one it stands for.
std::shared_ptr<IDataSet> Notes(TReportPrint::TContext& AContext) {
    const TReportParams& params = AContext.Params;
    const TEmpNote::THeaders headers = TEmpNote::Required(params);
    auto notes = TDocumentFlow::Opened(
        AContext.Connection,
        "SELECT * FROM CON_NOTA_LIQUIDACAO_ANULACAO(:ENTIDADE, :EXERCICIO, :EMPANO, :ANULACAO)",
        {{"ENTIDADE", headers.Entidade},
         {"EXERCICIO", headers.Exercicio},
         {"EMPANO", params.filter ? EmpAno(params.filter->emp_ano) : 0},
         {"ANULACAO", params.filter ? params.filter->nanulacao1 : 0}});
    AContext.Filter.emp_ano = EmpAno(AContext.Filter.emp_ano);
    return notes;
}

const TNotePrint::TNote<TEmpRecords::TQuery> kNote{
    .Master = "CDS_Nota_Empenho",
    .Notes = Notes,
    .Details = {{"cds_fonte_rec", Fontes}},
    .Sign = TConEmpenhoPrint::AddAssinaturasNota,
    .AfterScroll = TNotePrint::OrganAndUnitOfOrgUnid,
    .Template = [](TReportPrint::TContext& AContext) -> std::string {
        return EmpAno(AContext.Filter.emp_ano) != 0 ? "liquidacao_restos_anulacao.fr3"
                                                    : "liquidacao_anulacao.fr3";
    }};

}  // namespace ConLiquidacaoAnulacaoPrintDetail

void TConLiquidacaoAnulacaoPrint::RegisterReportOperations() {
    TNotePrint::Register(TPrintTags{151}, ConLiquidacaoAnulacaoPrintDetail::kNote);
}
