// Expense by funding source (tags 207 and 208): per source and appropriation of the exercise,
// what was committed, liquidated and paid in the period, each net of its annulments, beside
// the updated appropriation.
#include <string>

#include "domain/accounting/AccountingValidation.hpp"
#include "domain/budget/TboDespesaDAO.hpp"
#include "framework/ClientData.hpp"
#include "reports/budget/BudgetPairs.hpp"

namespace {

// One amount: the movements of the row's commitments less their annulments, both dated within
// the period. AAdded and ASubtracted are the sums' FROM ... WHERE over the commitment EE and
// its appropriation DD, to which the row's conditions are appended.
struct TAmount {
    // Column alias of the net amount. The outer WHERE of getDatasetMaster names these aliases
    // literally, so a rename here has to be made there too.
    const char* Name;
    // Continues a "SELECT " and is followed by another JOIN, so the text has to stop before any
    // WHERE and must give the commitment the alias EE, which the appended join to DD uses.
    const char* Added;
    // Date column tested against the period, qualified by an alias that Added itself introduces.
    const char* AddedDate;
    const char* Subtracted;
    // The annulment's own date, not that of the movement it cancels. A commitment of 100 made
    // before the period and annulled by 30 within it therefore gives 0 - 30 = -30 for the period.
    const char* SubtractedDate;
};

// Each entry yields one output column: 1000 committed and 200 annulled within the period come out
// as VALOR_EMPENHADO 800. Annulments reach EE through the movement they cancel, so they fall on
// the same appropriation as that movement.
const TAmount kAmounts[] = {
    {"VALOR_EMPENHADO", "SUM(EE.EMP_VALOR) FROM CON_EMPENHO EE", "EE.EMP_DATA",
     "SUM(EA.ANU_VALOR) FROM CON_EMPENHO_ANULACAO EA JOIN CON_EMPENHO EE ON (EA.ID_EMPENHO = "
     "EE.ID)",
     "EA.ANU_DATA"},
    {"VALOR_LIQUIDADO",
     "SUM(L.LIQ_VALOR) FROM CON_LIQUIDACAO L JOIN CON_EMPENHO EE ON (L.ID_EMPENHO = EE.ID)",
     "L.LIQ_DATA",
     "SUM(AL.LANU_VALOR) FROM CON_LIQUIDACAO_ANULACAO AL JOIN CON_LIQUIDACAO L"
     " ON (AL.ID_LIQUIDACAO = L.ID) JOIN CON_EMPENHO EE ON (L.ID_EMPENHO = EE.ID)",
     "AL.LANU_DATA"},
    {"VALOR_PAGO",
     "SUM(P.PAG_VALOR) FROM CON_PAGAMENTO P JOIN CON_EMPENHO EE ON (P.ID_EMPENHO = EE.ID)",
     "P.PAG_DATA",
     "SUM(P.PAG_VALOR_ANULADO) FROM CON_PAGAMENTO_ANUL P JOIN CON_PAGAMENTO LL"
     " ON (LL.ID = P.ID_PAGAMENTO) JOIN CON_EMPENHO EE ON (LL.ID_EMPENHO = EE.ID)",
     "P.DATA_ANULACAO"},
};

}  // namespace

// Builds one statement whose inner SELECT gives a row per source, appropriation and entity, with
// the three net amounts as correlated subqueries, and whose outer SELECT drops the rows without
// movement.
std::shared_ptr<IDataSet> TRelDespFonteRecursosDAO::getDatasetMaster() {
    TFilterReport& f = FRequest.Filter();
    std::string nat1, nat2;
    // Leaves the two ends of the nature range in nat1 and nat2. It runs for both tags, though only
    // tag 208 binds the result.
    TLibValidaChecks::FiltroNaturezaDespesa(FRequest.Connection(), f.natdesp1, f.natdesp2, nat1,
                                            nat2);
    const int entidade = FRequest.Entidade;
    const bool consolidado = f.consolidado == 1;
    const auto entities =
        TBudgetValues::ReportEntities(f.strentidadesselecionadas, f.consolidado, entidade);
    const std::string orgao1 = TBudgetValues::Code("orgao1", f.orgao1, 2);
    const std::string orgao2 = TBudgetValues::Code("orgao2", f.orgao2, 2);
    const std::string unidade1 = TBudgetValues::Code("unidade1", f.unidade1, 3);
    const std::string unidade2 = TBudgetValues::Code("unidade2", f.unidade2, 3);
    // Compared with FONTE_IDUSO||CODIGO, which is text, so the order is that of characters: '1500'
    // lies between '1000' and '1999', but '90' would sort after both.
    const std::string fonte1 = TBudgetValues::Code("fonte1", f.fonte1, 4);
    const std::string fonte2 = TBudgetValues::Code("fonte2", f.fonte2, 4);
    const TFieldValue data1 = TBudgetValues::Date(f.data_inicial);
    const TFieldValue data2 = TBudgetValues::Date(f.data_final);
    const std::string versao = TLibFunctions::getVersaoEstado();
    // Chooses whether the sixth column is NATUREZA or DOTACAO. doPrint picks the template from the
    // tag in Params(), so both places must carry the same tag for the template to find its column.
    const bool natureza = f.tag_relatorio != 207;

    TBudgetStatement s;
    s << " SELECT * from ( SELECT F.CODIGO, F.DESCRICAO, D.DES_CARACTERIZACAO, D.DES_CODREDUZIDO,"
         " D.ENT_CODIGO, ";
    s << (natureza ? "D.DES_C1||'.'||D.DES_C2||'.'||D.DES_C3||'.'||D.DES_C4||'.'||D.DES_C5||'.'||"
                     "D.DES_C6 NATUREZA"
                   : "D.DES_DOTACAO DOTACAO");
    // The row's conditions on a movement's commitment EE and its appropriation DD.
    const auto movement = [&](const char* ADate) {
        // Ties a sum to the outer row by source, reduced code and entity, all three of which are
        // in the outer GROUP BY. Each call binds its ten values anew, sixty in all for the two
        // sums of three amounts. The CAST lets the textual source meet the numeric CODIGO, and a
        // source that is not a number makes the query fail.
        return std::string(
                   " JOIN TBO_DESPESA DD ON (DD.ID = EE.ID_DESPESA)"
                   " JOIN TBO_FONTE_RECURSOS FF ON (CAST(DD.FONTE_RECURSOS AS INTEGER) ="
                   " FF.CODIGO AND FF.VERSAO_ESTADO = ") +
               s.Bind(versao) +
               " AND FF.EXE_ANO = DD.EXE_ANO)"
               " WHERE CAST(DD.FONTE_RECURSOS AS INTEGER) = F.CODIGO"
               " AND DD.DES_CODREDUZIDO = D.DES_CODREDUZIDO AND DD.ENT_CODIGO = D.ENT_CODIGO"
               " AND DD.DES_ORGAO BETWEEN " +
               s.Bind(orgao1) + " AND " + s.Bind(orgao2) + " AND DD.DES_UNIDADE BETWEEN " +
               s.Bind(unidade1) + " AND " + s.Bind(unidade2) +
               " AND DD.FONTE_IDUSO||FF.CODIGO BETWEEN " + s.Bind(fonte1) + " AND " +
               s.Bind(fonte2) + " AND DD.EXE_ANO = " + s.Bind(FRequest.Exercicio) + " AND " +
               ADate + " BETWEEN " + s.Bind(data1) + " AND " + s.Bind(data2);
    };
    for (const TAmount& amount : kAmounts) {
        // A SUM over no rows is null, and null in a subtraction makes the whole amount null.
        // Without the COALESCE, an appropriation with 500 paid and nothing annulled would show no
        // amount and fail the outer "<> 0" test.
        s << ", (COALESCE((SELECT " + std::string(amount.Added) + movement(amount.AddedDate) +
                 "), 0) - COALESCE((SELECT " + amount.Subtracted + movement(amount.SubtractedDate) +
                 "), 0)) " + amount.Name;
    }
    // The current budget of the appropriation is its execution's, from the decrees.
    s << ", SUM(M.ATUAL) DESP_TOTAL_ORC_ATUALIZADO"
         " FROM TBO_DESPESA D JOIN TBO_FONTE_RECURSOS F ON (CAST(D.FONTE_RECURSOS AS INTEGER) ="
         " F.CODIGO AND F.VERSAO_ESTADO = " +
             s.Bind(versao) + " AND F.EXE_ANO = D.EXE_ANO) LEFT JOIN " + kExecucaoDotacao +
             " M ON (1 = 1)";
    // A single entity gives a range of one value, and the consolidated report opens it to 0
    // through 99. The entity list applies as well, so a row has to pass both.
    s << " WHERE D.EXE_ANO = " + s.Bind(FRequest.Exercicio) + " AND D.ENT_CODIGO BETWEEN " +
             s.Bind(consolidado ? 0 : entidade) + " AND " + s.Bind(consolidado ? 99 : entidade) +
             " AND D.ENT_CODIGO IN (" + s.List(entities) + ")" +
             " AND D.FONTE_IDUSO||F.CODIGO BETWEEN " + s.Bind(fonte1) + " AND " + s.Bind(fonte2) +
             " AND D.DES_ORGAO BETWEEN " + s.Bind(orgao1) + " AND " + s.Bind(orgao2) +
             " AND D.DES_UNIDADE BETWEEN " + s.Bind(unidade1) + " AND " + s.Bind(unidade2);
    if (f.tag_relatorio == 208)
        s << " AND (D.DES_C1||'.'||D.DES_C2||'.'||D.DES_C3||'.'||D.DES_C4||'.'||D.DES_C5||'.'||"
             "D.DES_C6) BETWEEN " +
                 s.Bind(nat1) + " AND " + s.Bind(nat2);
    // The numbers are positions in the select list, the sixth being NATUREZA or DOTACAO, so a new
    // column before the amounts shifts them. The outer SELECT is needed because a WHERE cannot use
    // aliases of its own level. An appropriation with 100 committed and 100 annulled, and nothing
    // liquidated or paid, drops out.
    s << " GROUP BY 1, 2, 4, 3,5,6 )where  ((VALOR_EMPENHADO <> 0) OR (VALOR_LIQUIDADO <> 0) OR"
         " (VALOR_PAGO <> 0))";
    return s.Query(FRequest.Connection());
}

TBudgetPrint TReportRelDespFonteRecursosController::doPrint(const TBudgetRequest& ARequest) {
    const TFilterReport& f = ARequest.Filter();
    const bool fonte = ARequest.Params().TagRelatorio == 207;
    TRelDespFonteRecursosDAO dao(ARequest);
    TBudgetPrint print;
    // The template finds its data by this name, so it is the same for both tags even though the
    // sixth column differs.
    print.Query("frxDB_Desp_FonteRecursos", dao.getDatasetMaster());
    print.Template = fonte ? "RelDespesasFonteRecursos.fr3" : "RelNatDespFonteRecursos.fr3";
    print.Variable("imprimir_valor_atual", std::to_string(f.imprimir_valor_atual))
        .Variable("demonstrar_liquidacao", std::to_string(f.demonstrar_liquidacao))
        .Variable("Str_Titulo_Relatorio",
                  fonte ? " DESPESAS POR FONTE DE RECURSOS"
                        : "DESPESAS POR FONTE DE RECURSOS E NATUREZA DA DESPESA");
    return print;
}
