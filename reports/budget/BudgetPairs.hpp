#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/DataSet.hpp"
#include "reports/budget/BudgetReportPair.hpp"
#include "reports/budget/BudgetReports.hpp"
#include "reports/budget/BudgetStatement.hpp"
#include "reports/budget/BudgetValues.hpp"
#include "reports/engine/filterReportClass.hpp"

// The report pairs of the budget reports: each data-access class builds its statements from
// the print's request, and each printer answers what its report prints (TBudgetPrint).

// The parts of the appropriation statement that follow from the filter alone.
namespace TExtratoDotProjat {

// A pattern's comparison: the substring of the compared column from Start for Text's length
// must equal Text. 'X' in the typed pattern marks any character: the comparison starts just
// after the last 'X' and the 'X' are left out; without one it starts at ADefaultStart.
struct TPattern {
    int Start = 1;
    std::string Text;
};
TPattern Pattern(const std::string& ATyped, int ADefaultStart);

// The funding source's pattern start without an 'X': 1 from 2023, 2 up to 2022.
int SourceStart(int AExercicio);
// The unfolding's width in FONTE_RECURSOS: 7 from 2023, 3 up to 2022.
int UnfoldingWidth(int AExercicio);

// The template of a tag, `sintetico` and `quebra`.
std::string Template(int ATag, int ASintetico, int AQuebra);
// Whether the tag prints the analytic statement for this `sintetico`: only tag 50 does.
bool Analytic(int ATag, int ASintetico);

}  // namespace TExtratoDotProjat

// Appropriation statement by project and activity (tags 50, 127, 235).
class TRelExtratoDotProjatDAO {
public:
    explicit TRelExtratoDotProjatDAO(const TBudgetRequest& ARequest);
    std::shared_ptr<IDataSet> getDatasetMaster();
    // The arguments of CON_EXTRATO_DOTACAO, or with AGeral of CON_EXTRATO_DOTACAO_GERAL.
    std::vector<TFieldValue> Arguments(bool AGeral) const;

private:
    const TBudgetRequest& FRequest;
};
struct TReportRelExtratoDotProjatController {
    static TBudgetPrint doPrint(const TBudgetRequest& ARequest);
};

// Previous-years expense (82) and expense structure (96).
class TRelDespesasAnterioresDAO {
public:
    explicit TRelDespesasAnterioresDAO(const TBudgetRequest& ARequest) : FRequest(ARequest) {}
    std::shared_ptr<IDataSet> getDatasetMaster();
    std::shared_ptr<IDataSet> getDatasetMasterExercicio();
    TBudgetStatement CategoriaAfterScroll(const IDataSetCursor& AMaster) const;

private:
    const TBudgetRequest& FRequest;
};
struct TReportRelDespesasAnterioresController {
    static TBudgetPrint doPrint(const TBudgetRequest& ARequest);
};
class TRelEstruturaDAO {
public:
    explicit TRelEstruturaDAO(const TBudgetRequest& ARequest) : FRequest(ARequest) {}
    std::shared_ptr<IDataSet> getDatasetMaster();
    std::shared_ptr<IDataSet> getDatasetMasterExercicio();

private:
    const TBudgetRequest& FRequest;
};
struct TReportRelEstruturaController {
    static TBudgetPrint doPrint(const TBudgetRequest& ARequest);
};

// Additional-credit decrees (93).
// The detail condition of the decree's lines: none, the filter's source range, or the
// personnel natures (3.1.90) or all but them.
enum class TFiltroDespesa { Nenhum, Fonte, Pessoal, NaoPessoal };
class TRelDecretoDAO {
public:
    explicit TRelDecretoDAO(const TBudgetRequest& ARequest) : FRequest(ARequest) {}
    // The decrees; settles the entity list into the filter for the later statements.
    std::shared_ptr<IDataSet> getDatasetMaster();
    std::shared_ptr<IDataSet> getDatasetMasterSubTotais();
    TBudgetStatement CDS_Dec_SupAfterScrol(const IDataSetCursor& AMaster,
                                           TFiltroDespesa AFiltroDespesa) const;
    TBudgetStatement CDS_Dec_RedAfterScrol(const IDataSetCursor& AMaster,
                                           TFiltroDespesa AFiltroDespesa) const;

private:
    TBudgetStatement Lines(bool ASup, const IDataSetCursor& AMaster,
                           TFiltroDespesa AFiltroDespesa) const;
    std::vector<int> Entities() const;
    const TBudgetRequest& FRequest;
};
struct TReportRelDecretoController {
    static TBudgetPrint doPrint(const TBudgetRequest& ARequest);
};

// Authorising laws and their decrees (204).
class TRelLeisDecretosDAO {
public:
    explicit TRelLeisDecretosDAO(const TBudgetRequest& ARequest) : FRequest(ARequest) {}
    std::shared_ptr<IDataSet> getDatasetMaster();
    TBudgetStatement cdsLeisAfterScroll(const IDataSetCursor& AMaster) const;

private:
    const TBudgetRequest& FRequest;
};
struct TReportRelLeisDecretosController {
    static TBudgetPrint doPrint(const TBudgetRequest& ARequest);
};

// Blocked balances: relation of blocks (98) and blocked appropriations (181).
class TRelBloqueioDAO {
public:
    explicit TRelBloqueioDAO(const TBudgetRequest& ARequest) : FRequest(ARequest) {}
    std::shared_ptr<IDataSet> getDatasetMaster();
    TBudgetStatement CDS_DotacaoAfterScroll(const IDataSetCursor& AMaster) const;

private:
    const TBudgetRequest& FRequest;
};
struct TReportRelBloqueioController {
    static TBudgetPrint doPrint(const TBudgetRequest& ARequest);
};
class TRelBloqueioDotacoesDAO {
public:
    explicit TRelBloqueioDotacoesDAO(const TBudgetRequest& ARequest) : FRequest(ARequest) {}
    std::shared_ptr<IDataSet> getDatasetMaster();

private:
    const TBudgetRequest& FRequest;
};
struct TReportRelBloqueioDotacoesController {
    static TBudgetPrint doPrint(const TBudgetRequest& ARequest);
};

// Expense by funding source (207, 208).
class TRelDespFonteRecursosDAO {
public:
    explicit TRelDespFonteRecursosDAO(const TBudgetRequest& ARequest) : FRequest(ARequest) {}
    std::shared_ptr<IDataSet> getDatasetMaster();

private:
    const TBudgetRequest& FRequest;
};
struct TReportRelDespFonteRecursosController {
    static TBudgetPrint doPrint(const TBudgetRequest& ARequest);
};

// The management shape: one master query by tag, registered as "frxCds_Padrao", then the
// consolidated entities as "frxDBDListaEntidadesConsol" (the header entity's "0" list when the
// report is not consolidated). Each tag is a row: its query, template and variables.
struct TManagementReport {
    int Tag;
    std::function<std::shared_ptr<IDataSet>(const TBudgetRequest&)> Master;
    const char* Template;
    // The variables of the tag, set before the datasets; null for none.
    std::function<void(const TBudgetRequest&, TBudgetPrint&)> Variables;
};
namespace TBudgetManagement {

// The print of the request's tag among ARows.
TBudgetPrint Print(const TBudgetRequest& ARequest, const std::vector<TManagementReport>& ARows);

// The entity list of a management statement: the filter's list, or the header entity when it
// is blank or the report is not consolidated; the filter keeps the list so read.
std::vector<int> Entities(const TBudgetRequest& ARequest);

// "(SELECT L.LEGENDA FROM TORVANE_LEGENDAS ...)": the caption of the stored code AColumn in the
// caption group AGroup (a fixed group name), null for a code the group lacks.
std::string Caption(const char* AGroup, const std::string& AColumn);

}  // namespace TBudgetManagement

// Appropriation management reports (332, 382 to 384, 395, 416).
class TRelGerenciaisDotacaoDAO {
public:
    explicit TRelGerenciaisDotacaoDAO(const TBudgetRequest& ARequest) : FRequest(ARequest) {}
    std::shared_ptr<IDataSet> getDatasetMaster332();
    std::shared_ptr<IDataSet> getDatasetMaster382();
    std::shared_ptr<IDataSet> getDatasetMaster383();
    std::shared_ptr<IDataSet> getDatasetMaster384();
    std::shared_ptr<IDataSet> getDatasetMaster395();
    std::shared_ptr<IDataSet> getDatasetMaster416();

private:
    std::shared_ptr<IDataSet> MarginLines(bool AConsome);
    const TBudgetRequest& FRequest;
};
struct TReportRelGerenciaisDotacaoController {
    static TBudgetPrint doPrint(const TBudgetRequest& ARequest);
};

// Withholdings (108) and DIRF (129) statements.
namespace TExtratoRetencoes {
// The condition a DIRF query appends after its grouping for `TipoImpostoDirf`: none for 0 and
// for any value outside 1 to 4.
const char* TaxCondition(int ATipoImpostoDirf);
}  // namespace TExtratoRetencoes
class TRelExtratoRetencoesDAO {
public:
    explicit TRelExtratoRetencoesDAO(const TBudgetRequest& ARequest) : FRequest(ARequest) {}
    std::shared_ptr<IDataSet> getDatasetMaster108();
    std::shared_ptr<IDataSet> getDatasetMaster129();
    std::shared_ptr<IDataSet> getDatasetMasterTotal();
    TBudgetStatement cdsExtratoDirfAfterScroll(const IDataSetCursor& AMaster) const;

private:
    // The entity range of the procedures: the header entity twice, or 0 and 99 consolidated.
    int Entity1() const;
    int Entity2() const;
    // The organ, unit, source and unfolding conditions of the withholding rows.
    void Classification(TBudgetStatement& AStatement) const;
    const TBudgetRequest& FRequest;
};
struct TReportRelExtratoRetencoesController {
    static TBudgetPrint doPrint(const TBudgetRequest& ARequest);
};

// Revenue reports: the collected-revenue bulletin (41, 142) and the revenue management reports
// (330, 354, 390).
class TRelReceitaArrecDAO {
public:
    explicit TRelReceitaArrecDAO(const TBudgetRequest& ARequest) : FRequest(ARequest) {}
    std::shared_ptr<IDataSet> getDatasetMaster();

private:
    const TBudgetRequest& FRequest;
};
struct TReportRelReceitaArrecController {
    static TBudgetPrint doPrint(const TBudgetRequest& ARequest);
};
class TRelGerenciaisReceitasDAO {
public:
    explicit TRelGerenciaisReceitasDAO(const TBudgetRequest& ARequest) : FRequest(ARequest) {}
    std::shared_ptr<IDataSet> getDatasetMaster330();
    std::shared_ptr<IDataSet> getDatasetMaster354();
    std::shared_ptr<IDataSet> getDatasetMaster390();

private:
    const TBudgetRequest& FRequest;
};
struct TReportRelGerenciaisReceitasController {
    static TBudgetPrint doPrint(const TBudgetRequest& ARequest);
};

// Relation of extra-budget accounts (203).
class TRelRelacaoContaExtraDAO {
public:
    explicit TRelRelacaoContaExtraDAO(const TBudgetRequest& ARequest) : FRequest(ARequest) {}
    std::shared_ptr<IDataSet> getDatasetMaster();

private:
    const TBudgetRequest& FRequest;
};
struct TReportRelRelacaoContaExtraController {
    static TBudgetPrint doPrint(const TBudgetRequest& ARequest);
};

// Extra-budget revenue of the month (12).
class TRelReceitaExtraMesDAO {
public:
    explicit TRelReceitaExtraMesDAO(const TBudgetRequest& ARequest) : FRequest(ARequest) {}
    std::shared_ptr<IDataSet> getDatasetMaster();

private:
    const TBudgetRequest& FRequest;
};
struct TReportRelReceitaExtraMesController {
    static TBudgetPrint doPrint(const TBudgetRequest& ARequest);
};

// The opening balances of the account types that make an extra-budget statement inconsistent:
// the non-zero ones of the exercise, from 2018 on, of the report's entities.
namespace TExtraInconsistencias {
std::shared_ptr<IDataSet> Query(const TBudgetRequest& ARequest);
}

// Extra-budget movement statement (49) and financial interferences (141).
class TRelExtratoMovExtraDAO {
public:
    explicit TRelExtratoMovExtraDAO(const TBudgetRequest& ARequest) : FRequest(ARequest) {}
    std::shared_ptr<IDataSet> getDatasetMaster();
    std::shared_ptr<IDataSet> getDatasetMasterInconsitencia();
    // The movements of the account of AMovExtra's current row.
    TBudgetStatement CDS_MovExtraAfterScroll(const IDataSetCursor& AMovExtra) const;
    // The receipts settled by ALancamento's movement, of the account ACodred2.
    TBudgetStatement CDS_LancamentosAfterScroll(const IDataSetCursor& ALancamento,
                                                const TFieldValue& ACodred2) const;

private:
    // The selected entities as the statements take them (",1,3,").
    std::string Entities() const;
    const TBudgetRequest& FRequest;
};
struct TReportRelExtratoMovExtraController {
    static TBudgetPrint doPrint(const TBudgetRequest& ARequest);
};

// Extra-budget management reports: the statement by organ and unit (233) and the receipts and
// payments by bank account and source (358).
namespace TGerenciaisExtraOrcamentario {
struct TPeriodo {
    TDateTime Inicio;
    TDateTime Fim;
};
// From the first day of AMes1 to the last of AMes2 of the exercise; a month outside 1 to 12 is
// refused ("Mês inicial inválido: 13", "Mês final inválido: 0").
TPeriodo Periodo(int AExercicio, int AMes1, int AMes2);
}  // namespace TGerenciaisExtraOrcamentario
class TReGerenciaisExtraOrcamentarioDAO {
public:
    explicit TReGerenciaisExtraOrcamentarioDAO(const TBudgetRequest& ARequest)
        : FRequest(ARequest) {}
    // Rewrites the filter's period from the months first.
    std::shared_ptr<IDataSet> getDatasetMaster233();
    std::shared_ptr<IDataSet> getDatasetMaster233Inconsistente();
    std::shared_ptr<IDataSet> getDatasetMaster358();

private:
    const TBudgetRequest& FRequest;
};
struct TReportReGerenciaisExtraOrcamentarioController {
    static TBudgetPrint doPrint(const TBudgetRequest& ARequest);
};
