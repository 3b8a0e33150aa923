// The authorising laws of the exercise with decrees in the period (tag 204), each with its
// balance, and under each the decrees issued under it with the part of their supplemented value
// that used the law's margin and the part that did not.
#include <string>

#include "reports/budget/BudgetPairs.hpp"

namespace {

// Both the law query and the decree query take their entities from here, so the decrees listed
// under a law belong to the same entities that brought the law into the report.
std::vector<int> LawEntities(const TBudgetRequest& ARequest) {
    const TFilterReport& f = ARequest.Filter();
    return TBudgetValues::ReportEntities(f.strentidadesselecionadas, f.consolidado,
                                         ARequest.Entidade);
}

}  // namespace

std::shared_ptr<IDataSet> TRelLeisDecretosDAO::getDatasetMaster() {
    const TFilterReport& f = FRequest.Filter();
    TBudgetStatement s;
    // The join to the decrees repeats a law for each decree that matches; DISTINCT brings three
    // decrees of one law and type back to one row. The balance procedure is joined on 1=1 because
    // its arguments already tie it to the law, and the left join keeps a law for which it returns
    // no row.
    s << "SELECT DISTINCT L.LEI_NLEI, L.LEI_ANO, D.DEC_TIPO, L.LEI_DATA, L.LEI_DESCRICAO,"
         " LS.LEI_TOTAL_LIBERADO, LS.VALOR_DECRETOS as TOTAL_DECRETO, LS.LEI_TOTAL_UTILIZADO,"
         " LS.LEI_TOTAL_DISPONIVEL as SALDO, LS.LEI_TOTAL_ORCAMENTO, LS.LEI_VALOR"
         " FROM CON_LEIS_AUTORIZATIVAS L JOIN CON_DECRETOS D ON (L.LEI_NLEI = D.DEC_NLEI AND"
         " L.LEI_ANO = D.EXE_ANO AND L.LEI_TIPO_DECRETO = D.DEC_TIPO)"
         " LEFT JOIN SP_LEI_SALDO(L.LEI_NLEI,L.LEI_ANO, L.LEI_TIPO_DECRETO,0) LS ON (1=1)"
         " WHERE L.LEI_ANO = " +
             s.Bind(FRequest.Exercicio) + " AND D.DEC_DATA BETWEEN " +
             s.Bind(TBudgetValues::Date(f.data_inicial)) + " AND " +
             s.Bind(TBudgetValues::Date(f.data_final)) + " AND D.DEC_NDECRETO BETWEEN " +
             s.Bind(f.decreto1) + " AND " + s.Bind(f.decreto2) + " AND D.ENT_CODIGO IN (" +
             s.List(LawEntities(FRequest)) + ") AND L.LEI_NLEI BETWEEN " +
             s.Bind(TBudgetValues::Integer("Lei1", f.Lei1)) + " AND " +
             s.Bind(TBudgetValues::Integer("Lei2", f.Lei2));
    return s.Query(FRequest.Connection());
}

// Returns the statement for the law under the cursor without running it; the print applies it to
// the detail data set. At the end of the master no field is read, and empty values are bound in
// place of the law and type.
TBudgetStatement TRelLeisDecretosDAO::cdsLeisAfterScroll(const IDataSetCursor& AMaster) const {
    const TFilterReport& f = FRequest.Filter();
    const bool row = !AMaster.Eof();
    const TFieldValue lei = row ? AMaster.ValueByName("LEI_NLEI") : TFieldValue();
    const TFieldValue tipo = row ? AMaster.ValueByName("DEC_TIPO") : TFieldValue();
    TBudgetStatement s;
    // The two sums share one condition with their branches swapped, so each supplement falls on
    // exactly one side. A SUP_VALOR of 100 with CONSOME_MARGEM 0 counts as not used; with a null
    // there, taken as 1, it counts as used unless the expense or entity test says otherwise.
    s << "SELECT D.NDECRETO2, S.ENT_CODIGO, D.DEC_DATA,"
         " SUM(IIF(T.DESP_PERC_SUP = 'N' OR COALESCE(S.CONSOME_MARGEM,1) = 0 OR"
         " E.ENT_TIPO_ENTIDADE = 2, COALESCE(S.SUP_VALOR,0), 0.00)) VALOR_NUTILIZADO_LEI,"
         " SUM(IIF(T.DESP_PERC_SUP = 'N' OR COALESCE(S.CONSOME_MARGEM,1) = 0 OR"
         " E.ENT_TIPO_ENTIDADE = 2, 0.00, COALESCE(S.SUP_VALOR,0))) VALOR_UTILIZADO_LEI,"
         " SUM(S.SUP_VALOR) VALOR_DECRETO"
         " FROM CON_DECRETOS D JOIN CON_DECRETO_SUP S ON (S.DEC_NDECRETO = D.DEC_NDECRETO AND"
         " S.EXE_ANO = D.EXE_ANO) JOIN TBO_DESPESA T ON (S.SUP_CODRED = T.DES_CODREDUZIDO AND"
         " T.ENT_CODIGO = S.ENT_CODIGO AND T.EXE_ANO = S.EXE_ANO)"
         " JOIN CON_ENTIDADE E ON (E.ENT_CODIGO = T.ENT_CODIGO)"
         " WHERE D.EXE_ANO = " +
             s.Bind(FRequest.Exercicio) + " AND D.DEC_DATA BETWEEN " +
             s.Bind(TBudgetValues::Date(f.data_inicial)) + " AND " +
             s.Bind(TBudgetValues::Date(f.data_final)) + " AND D.DEC_NLEI = " + s.Bind(lei) +
             " AND D.DEC_NDECRETO BETWEEN " + s.Bind(f.decreto1) + " AND " + s.Bind(f.decreto2) +
             " AND D.DEC_TIPO = " + s.Bind(tipo) + " AND S.ENT_CODIGO IN (" +
             s.List(LawEntities(FRequest)) + ") GROUP BY D.NDECRETO2, S.ENT_CODIGO, D.DEC_DATA";
    return s;
}

TBudgetPrint TReportRelLeisDecretosController::doPrint(const TBudgetRequest& ARequest) {
    TRelLeisDecretosDAO dao(ARequest);
    TBudgetPrint print;
    print.Query("frxDBLeis", dao.getDatasetMaster());
    // The request is copied: the details are set while the report prints, after doPrint.
    const TBudgetRequest request = ARequest;
    // The detail starts empty and is filled per law by the callback. The master name given here
    // must match the one the query was registered under.
    print.Detail("frxDBDecretos", TBudgetReportPair::EmptyDetail(ARequest.Connection()),
                 "frxDBLeis", [request](IDataSet& ADetail, const IDataSetCursor& AMaster) {
                     TRelLeisDecretosDAO(request).cdsLeisAfterScroll(AMaster).ApplyTo(ADetail);
                 });
    print.Template = "Rel_LeisDecretos.fr3";
    // The variable holds the reverse of the filter: 1 becomes "0", and other values become "1".
    print.Variable("SINTETICO", ARequest.Filter().sintetico == 1 ? "0" : "1");
    return print;
}
