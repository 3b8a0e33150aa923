// The withholdings statement (tag 108): the withholdings made on payments, by account type,
// organ, unit and creditor, with the total paid; and the DIRF statement (tag 129): per
// creditor and month the amounts paid and the INSS, IRRF and ISS withheld.
#include <string>

#include "framework/Ascii.hpp"
#include "reports/budget/BudgetPairs.hpp"
#include "reports/engine/FastReportPrintDAO.hpp"

namespace TExtratoRetencoes {

const char* TaxCondition(int ATipoImpostoDirf) {
    static const char* const conditions[] = {
        "",
        " HAVING SUM(INSS)>0.0",
        " HAVING SUM(IRRF)>0.0",
        " HAVING SUM(ISS)>0.0",
        " HAVING ((SUM(ISS)>0.0) OR (SUM(IRRF)>0.0) OR (SUM(INSS)>0.0))",
    };
    return ATipoImpostoDirf >= 0 && ATipoImpostoDirf <= 4 ? conditions[ATipoImpostoDirf] : "";
}

}  // namespace TExtratoRetencoes

namespace {

// An account-type range counts as unset when its two bounds add up to 999999999.
bool RangeSet(int A1, int A2) {
    return static_cast<long long>(A1) + A2 != 999999999LL;
}

}  // namespace

int TRelExtratoRetencoesDAO::Entity1() const {
    return FRequest.Filter().consolidado == 1 ? 0 : FRequest.Entidade;
}

int TRelExtratoRetencoesDAO::Entity2() const {
    return FRequest.Filter().consolidado == 1 ? 99 : FRequest.Entidade;
}

void TRelExtratoRetencoesDAO::Classification(TBudgetStatement& s) const {
    const TFilterReport& f = FRequest.Filter();
    s << " AND COALESCE(DES_ORGAO, '00') BETWEEN " +
             s.Bind(TBudgetValues::Code("orgao1", f.orgao1, 2)) + " AND " +
             s.Bind(TBudgetValues::Code("orgao2", f.orgao2, 2)) +
             " AND COALESCE(DES_UNIDADE, '000') BETWEEN " +
             s.Bind(TBudgetValues::Code("unidade1", f.unidade1, 3)) + " AND " +
             s.Bind(TBudgetValues::Code("unidade2", f.unidade2, 3)) +
             " AND COALESCE(IDUSO || FONTE, '0000') BETWEEN " +
             s.Bind(TBudgetValues::Code("fonte1", f.fonte1, 4)) + " AND " +
             s.Bind(TBudgetValues::Code("fonte2", f.fonte2, 4)) +
             " AND COALESCE(DESDOBRAMENTO, 0) BETWEEN " +
             s.Bind(TBudgetValues::Integer("desdobramento1", f.desdobramento1)) + " AND " +
             s.Bind(TBudgetValues::Integer("desdobramento2", f.desdobramento2));
}

std::shared_ptr<IDataSet> TRelExtratoRetencoesDAO::getDatasetMaster108() {
    TFilterReport& f = FRequest.Filter();
    const auto entities = TBudgetManagement::Entities(FRequest);
    const bool dirf = f.tag_relatorio == 129;
    TBudgetStatement s;
    s << "SELECT DISTINCT * FROM " +
             s.Call("CON_EXTRATO_RETENCAO",
                    {dirf ? 0 : FRequest.Exercicio, dirf ? 0 : Entity1(), dirf ? 0 : Entity2(),
                     f.cred1, f.cred2, f.rec1, f.rec2, f.rec_nlanc1, f.rec_nlanc2,
                     TBudgetValues::Date(f.data_inicial), TBudgetValues::Date(f.data_final),
                     TBudgetValues::Delimited(entities)}) +
             " WHERE 1 = 1";
    Classification(s);
    if (f.nlanc == 1)
        s << " AND COALESCE(MOV_VALOR, 0) <> 0";
    const bool first = RangeSet(f.rec1, f.rec2);
    const bool second = RangeSet(f.rec_nlanc1, f.rec_nlanc2);
    const auto range = [&s](int A1, int A2) {
        return "COALESCE(TCE_CODIGO, 0) BETWEEN " + s.Bind(A1) + " AND " + s.Bind(A2);
    };
    if (first && second) {
        s << " AND ((" + range(f.rec1, f.rec2) + ") OR (" + range(f.rec_nlanc1, f.rec_nlanc2) +
                 "))";
    } else {
        if (first)
            s << " AND " + range(f.rec1, f.rec2);
        if (second)
            s << " AND " + range(f.rec_nlanc1, f.rec_nlanc2);
    }
    const std::string pessoa = TAscii::Trim(f.TipoPessoa);
    if (pessoa == "F")
        s << " AND CRE_TIPO = 'Física'";
    else if (pessoa == "J")
        s << " AND CRE_TIPO = 'Jurídica'";
    s << " ORDER BY TCE_DESCRICAO, DES_ORGAO, DES_UNIDADE, CRE_CODIGO, PAG_DATA, EMP_N_EMPENHO";
    return s.Query(FRequest.Connection());
}

std::shared_ptr<IDataSet> TRelExtratoRetencoesDAO::getDatasetMasterTotal() {
    TFilterReport& f = FRequest.Filter();
    const auto entities = TBudgetManagement::Entities(FRequest);
    const std::string pessoa = TAscii::Trim(f.TipoPessoa);
    TBudgetStatement s;
    s << "SELECT SUM(PAG_VALOR) AS PAG_VALOR FROM " +
             s.Call("CON_EMPENHOS_EXTRATO_RETENCAO",
                    {FRequest.Exercicio, Entity1(), Entity2(), f.cred1, f.cred2, f.tipoextra1,
                     f.tipoextra2, f.rec1, f.rec2, TBudgetValues::Date(f.data_inicial),
                     TBudgetValues::Date(f.data_final),
                     pessoa == "F"   ? "'Física'"
                     : pessoa == "J" ? "'Jurídica'"
                                     : "",
                     TBudgetValues::Delimited(entities)}) +
             " WHERE 1 = 1";
    Classification(s);
    return s.Query(FRequest.Connection());
}

std::shared_ptr<IDataSet> TRelExtratoRetencoesDAO::getDatasetMaster129() {
    TFilterReport& f = FRequest.Filter();
    const auto entities = TBudgetManagement::Entities(FRequest);
    TBudgetStatement s;
    s << "SELECT CRE_CODIGO FROM " +
             s.Call("CON_EXTRATO_DIRF", {FRequest.Exercicio, Entity1(), Entity2(), f.cred1, f.cred2,
                                         TBudgetValues::Delimited(entities)}) +
             " GROUP BY CRE_CODIGO" + TExtratoRetencoes::TaxCondition(f.TipoImpostoDirf) +
             " ORDER BY CRE_CODIGO";
    return s.Query(FRequest.Connection());
}

TBudgetStatement TRelExtratoRetencoesDAO::cdsExtratoDirfAfterScroll(
    const IDataSetCursor& AMaster) const {
    const TFilterReport& f = FRequest.Filter();
    const auto entities =
        TBudgetValues::ReportEntities(f.strentidadesselecionadas, f.consolidado, FRequest.Entidade);
    const TFieldValue credor = AMaster.Eof() ? TFieldValue() : AMaster.ValueByName("CRE_CODIGO");
    TBudgetStatement s;
    s << "SELECT CRE_CODIGO, CRE_NOME, CRE_TIPO, CRE_IDENTIFICACAO, PAG_MES,"
         " SUM(PAG_VALOR) PAG_VALOR, SUM(INSS) INSS, SUM(IRRF) IRRF, SUM(ISS) ISS,"
         " SUM(LIQUIDO) LIQUIDO FROM " +
             s.Call("CON_EXTRATO_DIRF", {FRequest.Exercicio, Entity1(), Entity2(), credor, credor,
                                         TBudgetValues::Delimited(entities)}) +
             " GROUP BY CRE_CODIGO, CRE_NOME, CRE_TIPO, CRE_IDENTIFICACAO, PAG_MES" +
             TExtratoRetencoes::TaxCondition(f.TipoImpostoDirf) + " ORDER BY PAG_MES";
    return s;
}

TBudgetPrint TReportRelExtratoRetencoesController::doPrint(const TBudgetRequest& ARequest) {
    const TFilterReport& f = ARequest.Filter();
    auto entidades =
        TFastReportPrintDAO(ARequest.Connection())
            .getListaEntidadesConsol(f.consolidado == 0 ? "0" : f.strentidadesselecionadas);
    TRelExtratoRetencoesDAO dao(ARequest);
    TBudgetPrint print;
    print.Variable("CONTA_EXTRA", "IRRF");
    print.Query("frxDBDListaEntidadesConsol", entidades);
    print.Variable("Quebrar_Paginas", f.quebra_relatorio);
    auto detail = TBudgetReportPair::EmptyDetail(ARequest.Connection());
    if (ARequest.Params().TagRelatorio == 129) {
        print.Template = "ExtratoDirf.fr3";
        print.Query("cdsExtratoDirf", dao.getDatasetMaster129());
        // The request is copied: the detail is set while the report prints, after doPrint.
        const TBudgetRequest request = ARequest;
        print.Detail(
            "CDS_ExtratoDirf", detail, "cdsExtratoDirf",
            [request](IDataSet& ADetail, const IDataSetCursor& AMaster) {
                TRelExtratoRetencoesDAO(request).cdsExtratoDirfAfterScroll(AMaster).ApplyTo(
                    ADetail);
            });
        return print;
    }
    print.Template = "ExtratoRetencao.fr3";
    print.Query("frxDBCDS_Retencao", dao.getDatasetMaster108());
    auto total = dao.getDatasetMasterTotal();
    // The total stays exact; no payment gives 0.
    const TClientDataSet& rows = total->DataSet();
    const TFieldValue pago = rows.IsEmpty() ? TFieldValue() : rows.Value(0);
    print.Variable("TOTAL_PAGO", pago.IsNull() ? TFieldValue(0) : pago);
    return print;
}
