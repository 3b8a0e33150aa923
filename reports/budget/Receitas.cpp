// The revenue reports: the collected-revenue bulletin (tags 41 and 142, the same report), the
// taxes written off through the tax system's batches (330), the origin of the resources of the
// own pension regime, the audit court's annex XXXI (354), and the balance of the revenue excess
// by funding source (390).
#include <string>

#include "domain/lots/IpcItem.hpp"
#include "framework/Ascii.hpp"
#include "reports/budget/BudgetPairs.hpp"
#include "reports/engine/FastReportPrintDAO.hpp"

// Groups twice so that an entry's VALOR isn't added once per collection row. Two rows of one entry
// with VALOR 100 and ARREC 60 and 40 become one inner row of 100 and 100; a single sum would
// report VALOR as 200. LIQUIDO is worked out inside as collected minus annulled, and the outer
// level only adds it up.
std::shared_ptr<IDataSet> TRelReceitaArrecDAO::getDatasetMaster() {
    TFilterReport& f = FRequest.Filter();
    const auto entities = TBudgetManagement::Entities(FRequest);
    const bool separa = TAscii::Trim(f.separarfonterecursos) == "S";
    TBudgetStatement s;
    // Inner rows per date, entry, revenue and value; outer rows add the values up.
    s << "SELECT NLANC, RECEITA, DESCRICAO, SUM(COALESCE(VALOR, 0)) VALOR,"
         " SUM(COALESCE(ARREC, 0)) ARREC, SUM(COALESCE(ANUL, 0)) ANUL,"
         " SUM(COALESCE(LIQUIDO, 0)) LIQUIDO, FONTE_RECURSOS, REC_DATA FROM ("
         " SELECT NLANC, RECEITA, DESCRICAO, VALOR, SUM(COALESCE(ARREC, 0)) ARREC,"
         " SUM(COALESCE(ANUL, 0)) ANUL, SUM(COALESCE(ARREC, 0)) - SUM(COALESCE(ANUL, 0)) LIQUIDO, ";
    // This choice and the extra grouping key further down must change together: a source that is
    // selected but not grouped is an SQL error. Without separation the column is a typed null, so
    // the outer query can name it in both cases.
    s << (separa ? "FONTE_RECURSOS" : "CAST(NULL AS VARCHAR(10)) FONTE_RECURSOS");
    s << ", REC_DATA FROM " +
             s.Call(
                 "CON_RECEITA_ARREC",
                 {FRequest.Entidade, FRequest.Exercicio, TBudgetValues::Date(f.data_inicial),
                  TBudgetValues::Date(f.data_final), f.rec_nlanc1, f.rec_nlanc2, f.consolidado,
                  TBudgetValues::Delimited(entities), f.separarfonterecursos, f.quebra_relatorio}) +
             " GROUP BY REC_DATA, NLANC, RECEITA, DESCRICAO, VALOR";
    s << (separa ? ", FONTE_RECURSOS" : "");
    // The outer grouping can keep the source in both cases, because nulls form a single group and
    // don't split the rows.
    s << ") GROUP BY REC_DATA, NLANC, RECEITA, DESCRICAO, FONTE_RECURSOS"
         " ORDER BY REC_DATA, NLANC, RECEITA";
    return s.Query(FRequest.Connection());
}

TBudgetPrint TReportRelReceitaArrecController::doPrint(const TBudgetRequest& ARequest) {
    TFilterReport& f = ARequest.Filter();
    // Outside a consolidated print the entity list query gets "0" and the selected entities are
    // not passed to it.
    const std::string lista = f.consolidado == 0 ? "0" : f.strentidadesselecionadas;
    TRelReceitaArrecDAO dao(ARequest);
    TBudgetPrint print;
    print.Template = "BoletimReceitaArrecadada.fr3";
    // SEPARA_FONTE carries the filter's text as it came, while CHK_DINAMICO is a true or false
    // value worked out from the trimmed text.
    print.Variable("SEPARA_FONTE", f.separarfonterecursos)
        .Variable("CHK_DINAMICO", TAscii::Trim(f.quebra_relatorio) == "S");
    print.Query("CDS_SelRecArrec", dao.getDatasetMaster());
    print.Query("frxDBDListaEntidadesConsol",
                TFastReportPrintDAO(ARequest.Connection()).getListaEntidadesConsol(lista));
    return print;
}

// Lists written-off taxes by batch, credit date, account, year, tax and revenue code. Where an
// item has detail rows, their year, tax and value replace the item's own: an item of 100 split
// into 70 and 30 gives two rows that still total 100, and one without details gives its own 100.
std::shared_ptr<IDataSet> TRelGerenciaisReceitasDAO::getDatasetMaster330() {
    TFilterReport& f = FRequest.Filter();
    const auto entities = TBudgetManagement::Entities(FRequest);
    const int coc1 = TBudgetValues::Integer("coc1", f.coc1);
    const int coc2 = TBudgetValues::Integer("coc2", f.coc2);
    TBudgetStatement s;
    // The revenue code is joined from seven parts with dots, and a null in one part makes the
    // whole code null. The link table and the item are inner joins, so a receipt without batch
    // items doesn't appear; only the detail is optional.
    s << "SELECT CDLOTE, DTCREDITO, COC_CODIGO, ANOIMPOSTO, IMPOSTO, RUBRICA, REO_DESCRICAO,"
         " COC_DESCRICAO, COALESCE(SUM(VALORPARCELA), 0) VALORPARCELA FROM ("
         " SELECT L.CDLOTE, L.REC_NLANC, I.CDITEM, COALESCE(ID.ANOIMPOSTODETALHE, I.ANOIMPOSTO)"
         " ANOIMPOSTO, " +
             IpcImpostoNome("COALESCE(ID.CIPIMPOSTODETALHE, I.CIPIMPOSTOORIGEM, I.CIPIMPOSTO)") +
             " IMPOSTO, L.REC_DATA DTCREDITO, R.REO_CATECONOMICA || '.' || R.REO_FONTE || '.' ||"
             " R.REO_SUBFONTE || '.' || R.REO_RUBRICA || '.' || R.REO_ALINEA || '.' ||"
             " R.REO_SUBALINEA || '.' || R.REO_SUBALINEA1 RUBRICA, R.REO_DESCRICAO,"
             " I.CDCONTACORRENTE COC_CODIGO, C.COC_DESCRICAO,"
             " COALESCE(ID.VALORPARCELADETALHE, I.VALORPARCELA) VALORPARCELA"
             " FROM CON_LANC_RECEITA L"
             " JOIN IPC_LOTE_ITEM_RECEITA IR ON (IR.REC_NLANC = L.REC_NLANC AND IR.CDLOTE ="
             " L.CDLOTE AND IR.EXE_ANO = L.EXE_ANO AND IR.ENT_CODIGO = L.ENT_CODIGO)"
             " JOIN IPC_ITEM I ON (I.ANO = IR.EXE_ANO AND I.CDLOTE = IR.CDLOTE AND I.CDITEM ="
             " IR.CDITEM)"
             " LEFT JOIN IPC_ITEM_DETALHE ID ON (ID.CDLOTE = I.CDLOTE AND ID.CDITEM = I.CDITEM"
             " AND ID.ANO = I.ANO)"
             " JOIN TBO_RECEITA R ON (R.REO_CODREDUZIDO = L.REO_CODIGO AND R.EXE_ANO = L.EXE_ANO"
             " AND R.ENT_CODIGO = L.ENT_CODIGO)"
             " JOIN CON_CONTA_CORRENTE C ON (C.COC_CODIGO = I.CDCONTACORRENTE)"
             " WHERE I.IDSISTEMA = 4 AND I.TPLOTE = 3 AND L.EXE_ANO = " +
             s.Bind(FRequest.Exercicio) + " AND L.CDLOTE BETWEEN " + s.Bind(f.LoteEmpenho1) +
             " AND " + s.Bind(f.LoteEmpenho2) + " AND I.CDCONTACORRENTE BETWEEN " + s.Bind(coc1) +
             " AND " + s.Bind(coc2) + " AND L.REC_DATA BETWEEN " +
             s.Bind(TBudgetValues::Date(f.data_inicial)) + " AND " +
             s.Bind(TBudgetValues::Date(f.data_final)) + " AND L.REO_CODIGO BETWEEN " +
             s.Bind(f.rec1) + " AND " + s.Bind(f.rec2) + " AND L.ENT_CODIGO IN (" +
             s.List(entities) +
             ")) GROUP BY CDLOTE, DTCREDITO, COC_CODIGO, ANOIMPOSTO, IMPOSTO, RUBRICA,"
             " REO_DESCRICAO, COC_DESCRICAO ORDER BY DTCREDITO, CDLOTE, RUBRICA, IMPOSTO";
    return s.Query(FRequest.Connection());
}

// Only the final month of the filter reaches the procedure; the starting month and the dates play
// no part in this report.
std::shared_ptr<IDataSet> TRelGerenciaisReceitasDAO::getDatasetMaster354() {
    TFilterReport& f = FRequest.Filter();
    const auto entities = TBudgetManagement::Entities(FRequest);
    TBudgetStatement s;
    s << "SELECT * FROM " +
             s.Call("SP_REL_TCE_ANEXO_XXXI",
                    {FRequest.Exercicio, f.mes2, 31, TBudgetValues::Delimited(entities), "S"});
    return s.Query(FRequest.Connection());
}

// The procedure takes the closing date and the entities but no source range, so the range is
// applied to the rows it returns. FONTE is compared with four-character codes.
std::shared_ptr<IDataSet> TRelGerenciaisReceitasDAO::getDatasetMaster390() {
    TFilterReport& f = FRequest.Filter();
    const auto entities = TBudgetManagement::Entities(FRequest);
    TBudgetStatement s;
    s << "SELECT * FROM " +
             s.Call("SP_REL_SALDO_EXCESSO_FONTE",
                    {FRequest.Exercicio, TBudgetValues::Date(f.data_final),
                     TBudgetValues::Delimited(entities)}) +
             " WHERE FONTE BETWEEN " + s.Bind(TBudgetValues::Code("fonte1", f.fonte1, 4)) +
             " AND " + s.Bind(TBudgetValues::Code("fonte2", f.fonte2, 4));
    return s.Query(FRequest.Connection());
}

TBudgetPrint TReportRelGerenciaisReceitasController::doPrint(const TBudgetRequest& ARequest) {
    using TDao = TRelGerenciaisReceitasDAO;
    // Turns a DAO method into a function of the request. Each call creates its own DAO, so no
    // request is held between prints. The method pointer is captured by value because the result
    // lives on in the static table after this local is gone.
    const auto master = [](std::shared_ptr<IDataSet> (TDao::*AMethod)()) {
        return [AMethod](const TBudgetRequest& ARequest) { return (TDao(ARequest).*AMethod)(); };
    };
    // Filled on the first call only, so nothing in a row may depend on the request of that call.
    // Tag 330 alone adds variables; the other two pass nullptr.
    static const std::vector<TManagementReport> rows = {
        {330, master(&TDao::getDatasetMaster330), "Rel_BaixaTributos.fr3",
         [](const TBudgetRequest& ARequest, TBudgetPrint& APrint) {
             const bool separa = TAscii::Trim(ARequest.Filter().separarfonterecursos) == "S";
             APrint.Variable("SEPARARFONTE", separa).Variable("SEPARAR_FONTE", separa);
         }},
        {354, master(&TDao::getDatasetMaster354), "Rel_OrigemRecursosPrevidencia.fr3", nullptr},
        {390, master(&TDao::getDatasetMaster390), "Rel_Saldo_Excesso.fr3", nullptr},
    };
    return TBudgetManagement::Print(ARequest, rows);
}
