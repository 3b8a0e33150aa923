// The expense by nature: the previous-years expense (tag 82), the analytic expense categories
// the exercise's appropriations use, each with the figures of SEL_DESPESAS_ANTERIORES for the
// exercise and the one before; and the expense structure (tag 96) over ESTRUTURA_DESPESA. Both
// register the exercise row too.
#include <string>

#include "reports/budget/BudgetPairs.hpp"

namespace {

// Serves both reports, so the list that selects the categories and the one handed to the procedure
// for their figures are the same.
std::vector<int> ExpenseEntities(const TBudgetRequest& ARequest) {
    const TFilterReport& f = ARequest.Filter();
    return TBudgetValues::ReportEntities(f.strentidadesselecionadas, f.consolidado,
                                         ARequest.Entidade);
}

// Gives no row when the exercise is not registered in CON_EXERCICIO_S.
std::shared_ptr<IDataSet> ExerciseRow(const TBudgetRequest& ARequest) {
    TBudgetStatement s;
    s << " SELECT EXE_ANO  FROM CON_EXERCICIO_S  WHERE EXE_ANO= " + s.Bind(ARequest.Exercicio);
    return s.Query(ARequest.Connection());
}

}  // namespace

std::shared_ptr<IDataSet> TRelDespesasAnterioresDAO::getDatasetMaster() {
    const TFilterReport& f = FRequest.Filter();
    const bool consolidado = f.consolidado == 1;
    TBudgetStatement s;
    // DISTINCT matters because the join repeats a category for each appropriation that uses it:
    // three appropriations on one category would otherwise print its figures three times. The
    // entity range is 1 through 9999 when consolidated, and the entity list narrows it further.
    s << "SELECT DISTINCT C.* FROM TI_CATEGORIA C JOIN TBO_DESPESA D ON"
         " (C.CAT_CODREDUZIDO=D.CAT_CODREDUZIDO AND D.EXE_ANO = " +
             s.Bind(FRequest.Exercicio) + " AND D.ENT_CODIGO BETWEEN " +
             s.Bind(consolidado ? 1 : FRequest.Entidade) + " AND " +
             s.Bind(consolidado ? 9999 : FRequest.Entidade) + ") WHERE D.DES_CODREDUZIDO BETWEEN " +
             s.Bind(f.desp1) + " AND " + s.Bind(f.desp2) +
             " AND C.CAT_ANALITICA='S' AND D.ENT_CODIGO IN (" + s.List(ExpenseEntities(FRequest)) +
             ")";
    return s.Query(FRequest.Connection());
}

std::shared_ptr<IDataSet> TRelDespesasAnterioresDAO::getDatasetMasterExercicio() {
    return ExerciseRow(FRequest);
}

// Only builds the statement for the category under the cursor and runs nothing. The caller applies
// it to the detail dataset, once per master row.
TBudgetStatement TRelDespesasAnterioresDAO::CategoriaAfterScroll(
    const IDataSetCursor& AMaster) const {
    const TFilterReport& f = FRequest.Filter();
    // Gives an empty text at the end of the data or when the column is absent, so the procedure
    // call keeps its full number of arguments even for an empty master.
    const auto part = [&AMaster](const char* AField) -> TFieldValue {
        if (AMaster.Eof() || AMaster.FieldIndex(AField) < 0)
            return std::string();
        return AMaster.ValueByName(AField).AsString();
    };
    TBudgetStatement s;
    // The arguments are positional. The exercise and the one before go in as a pair, 2024 and 2023
    // for instance, followed by the months and then the six parts of the category from the widest
    // to the narrowest.
    s << " SELECT * FROM " +
             s.Call("SEL_DESPESAS_ANTERIORES",
                    {FRequest.Entidade, FRequest.Exercicio, FRequest.Exercicio - 1, f.mes1, f.mes2,
                     "N", part("CAT_CATECONOMICA"), part("CAT_SUBCATECONOMICA"),
                     part("CAT_ELEMENTO"), part("CAT_SUBELEMENTO"), part("CAT_ITEM"),
                     part("CAT_SUBITEM"), TBudgetValues::Delimited(ExpenseEntities(FRequest))});
    return s;
}

TBudgetPrint TReportRelDespesasAnterioresController::doPrint(const TBudgetRequest& ARequest) {
    TRelDespesasAnterioresDAO dao(ARequest);
    TBudgetPrint print;
    // Has to run before the detail is prepared, since the detail's statement takes its values from
    // the row this cursor stands on.
    auto master = dao.getDatasetMaster();
    auto exercicio = dao.getDatasetMasterExercicio();
    // The detail's statement is built at once for the first row: a missing header fails here.
    dao.CategoriaAfterScroll(master->DataSet());
    // The lambda is kept in the returned print and runs after this method has ended, when the
    // local dao is gone. It therefore captures its own copy of the request and creates a DAO from
    // it on each call.
    const TBudgetRequest request = ARequest;
    // The detail names "CDS_Categoria" as its master, so that text must equal the name the master
    // is registered under. The detail starts from an empty dataset and gets its real statement as
    // the master moves.
    print.Query("CDS_Categoria", master)
        .Detail(
            "CDS_Despesa", TBudgetReportPair::EmptyDetail(ARequest.Connection()), "CDS_Categoria",
            [request](IDataSet& ADetail, const IDataSetCursor& AMaster) {
                TRelDespesasAnterioresDAO(request).CategoriaAfterScroll(AMaster).ApplyTo(ADetail);
            })
        .Query("CDS_SelExercicio", exercicio);
    print.Template = "Despesa_Anterior.fr3";
    return print;
}

std::shared_ptr<IDataSet> TRelEstruturaDAO::getDatasetMaster() {
    const TFilterReport& f = FRequest.Filter();
    TBudgetStatement s;
    // `consolidado` goes to the procedure as it stands, unlike in the previous-years report, which
    // turns it into an entity range. The fixed bounds are texts, so "01" keeps its leading zero.
    s << " SELECT *  FROM " + s.Call("ESTRUTURA_DESPESA",
                                     {FRequest.Entidade, FRequest.Exercicio, f.consolidado, f.mes1,
                                      f.mes2, "3", "9", "1", "9", "10", "99", "01", "99",
                                      TBudgetValues::Delimited(ExpenseEntities(FRequest))});
    return s.Query(FRequest.Connection());
}

std::shared_ptr<IDataSet> TRelEstruturaDAO::getDatasetMasterExercicio() {
    return ExerciseRow(FRequest);
}

TBudgetPrint TReportRelEstruturaController::doPrint(const TBudgetRequest& ARequest) {
    TRelEstruturaDAO dao(ARequest);
    TBudgetPrint print;
    // The two datasets are independent: neither is a detail of the other, and each query runs
    // once.
    print.Query("CDS_Estrutura", dao.getDatasetMaster())
        .Query("CDS_SelExercicio", dao.getDatasetMasterExercicio());
    print.Template = "EstruturaDespesa.fr3";
    return print;
}
