// What a payroll lot (system 3) becomes in the accounting, through the import route and its
// job: per appropriation row a commitment with its liquidation, funding-source rows and payroll
// or rescission record; per row with deductions a payment of the deductions with its order,
// payment-source rows, extra-budget receipts and budget revenue entries with their bank rows;
// each liquidation, payment, receipt and revenue queued for the books of a generated month.
#include <gtest/gtest.h>
#include <httplib.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "Session.hpp"
#include "TynStandIn.hpp"
#include "framework/DateTime.hpp"
#include "support/BookQueueKeys.hpp"

namespace ipc_lote_folha_tests {

using TJson = nlohmann::ordered_json;
// A document as the test expects it: column and value shown as Show shows it.
using TDoc = std::vector<std::pair<std::string, std::string>>;

const std::string kRoot = "/api/v1/torvane/contabil/ipc/lote/";
const std::string kLoteValor = "/api/v1/torvane/tyn/ipc/lote/valor";
const std::string k13 = "FOLHA DE PAGAMENTO 13º SALÁRIO DE JANEIRO";

class IpcLoteFolhaTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        if (HasFatalFailure())
            return;
        auto db = Session->Database();
        db->ExecuteSql("INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO, PCASP_CODIGO)"
                       " VALUES (7, 1, 'Folha', '11111190000')");
        // The appropriations of the rows: organ 02, unit 01, source 1.500.0.
        const std::string despesa =
            "INSERT INTO TBO_DESPESA (ID, ENT_CODIGO, EXE_ANO, DES_CODREDUZIDO, DES_ORGAO,"
            " DES_UNIDADE, DES_FUNCAO, DES_SUBFUNCAO, DES_PROGRAMA, DES_PROJAT, DES_C1, DES_C2,"
            " DES_C3, DES_C4, DES_C5, DES_C6, FONTE_IDUSO, FONTE_RECURSOS, DESDOBRAMENTO_FONTE,"
            " DRGRP_CODIGO, DRESP_CODIGO, DESTREC_CODIGO, ORG_CODIGO, ID_ORGAO,"
            " DES_VALOR_FIXA) VALUES (?, 1, 2024, ?, '02', '01', '04', '122', '0001',"
            " '2001', '3', '1', '90', '11', '00', '00', 1, '500', 0, 1, 500, '0000000', 2, 21,"
            " 100000)";
        db->ExecuteSql(despesa, {1, 501});
        db->ExecuteSql(despesa, {2, 502});
        // The exercise's withholding source.
        db->ExecuteSql("INSERT INTO TBO_FONTERECURSOS (ID, EXE_ANO, IDUSO, COD_FONTE,"
                       " COD_DESDOBRAMENTO, VERSAO_ESTADO, DESCRICAO, RETENCAO_EXTRA)"
                       " VALUES (9701, 2024, 1, '502', 0, '', 'Retenções', 'S')");
        // Revenue 700 split over two sources, revenue 701 taken by one.
        const std::string fonte =
            "INSERT INTO TBO_RECEITA_FONTE (ID, REO_CODREDUZIDO, ENT_CODIGO, EXE_ANO,"
            " FONTE_IDUSO, FONTE_RECURSOS, DESDOBRAMENTO_FONTE, PERC_FONTE, DRGRP_CODIGO,"
            " DRESP_CODIGO, DESTREC_CODIGO) VALUES (?, ?, 1, 2024, 1, ?, 0, ?, 1, ?, '0000000')";
        db->ExecuteSql(fonte, {9711, 700, "501", 33.33, 501});
        db->ExecuteSql(fonte, {9712, 700, "502", 66.67, 502});
        db->ExecuteSql(fonte, {9713, 701, "540", 100.0, 540});
        // The commitment's signatory: the organ's default one valid in January 2024 (the first
        // code no longer is).
        db->ExecuteSql("INSERT INTO CON_ASSINATURAS (CODIGO, NOME, DT_INICIAL, DT_FINAL,"
                       " ASS_CONTRATO_TYN) VALUES (1, 'Antiga', '2020-01-01', '2023-12-31', 444)");
        db->ExecuteSql("INSERT INTO CON_ASSINATURAS (CODIGO, NOME, DT_INICIAL, DT_FINAL,"
                       " ASS_CONTRATO_TYN) VALUES (2, 'Atual', '2024-01-01', '2024-12-31', 555)");
        for (int code : {1, 2})
            db->ExecuteSql("INSERT INTO CON_ASSINATURAS_ORGAO (CODIGO_ASSINATURA, ORG_ORGAO,"
                           " ORG_UNIDADE, RESP_PADRAO_EMP) VALUES (?, '02', '01', 'S')",
                           {code});
    }

    void SetUp() override {
        FDb = Session->Database();
        for (const char* table :
             {"IPC_LOTE", "IPC_ITEM_DOTACAO", "IPC_ITEM_DOTACAO_DESCONTO", "IPC_LOTE_EMPENHO",
              "CON_EMPENHO", "CON_EMPENHO_FONTE", "CON_LIQUIDACAO", "CON_LIQUIDACAO_FONTE",
              "CON_FOLHA", "CON_RESCISAO", "CON_PAGAMENTO", "CON_OP", "CON_PAGAMENTO_FONTE",
              "CON_LANC_MOV_EXTRA_RECEITA", "CON_LANC_RECEITA", "CON_CC_LANCAMENTOS",
              "CON_NCLISTA_GERACAO", "CON_NCGERACAO_LIVROS", "CON_CONFIGURACOES"})
            FDb->ExecuteSql(std::string("DELETE FROM ") + table);
        // January was generated: its postings are queued.
        FDb->ExecuteSql(
            "INSERT INTO CON_NCGERACAO_LIVROS (EXE_ANO, ENT_CODIGO, MES) VALUES (2024, 1, 1)");
    }

    // A value as the expectations write it: money with two decimals, dates dd/mm/yyyy, texts
    // trimmed, "null".
    static std::string Show(const TFieldValue& AValue) {
        const auto& value = AValue.Variant();
        if (AValue.IsNull())
            return "null";
        if (const auto* number = std::get_if<double>(&value)) {
            char text[64];
            std::snprintf(text, sizeof text, "%.2f", *number);
            return text;
        }
        if (const auto* moment = std::get_if<TDateTime>(&value))
            return FormatDateTime("dd/mm/yyyy", *moment);
        if (const auto* text = std::get_if<std::string>(&value))
            return TAscii::Trim(*text);
        return AValue.AsString();
    }
    // Every row of ATable matching AWhere in AOrder, with the expected documents' columns.
    void ExpectDocs(const std::string& ATable, const std::string& AWhere,
                    const std::string& AOrder, const std::vector<TDoc>& AExpected) {
        ASSERT_FALSE(AExpected.empty());
        std::string columns;
        for (const auto& [column, value] : AExpected.front())
            columns += (columns.empty() ? "" : ", ") + column;
        auto rows = FDb->GetDataSet("SELECT " + columns + " FROM " + ATable + " WHERE " + AWhere +
                                    " ORDER BY " + AOrder);
        TClientDataSet& set = rows->DataSet();
        std::vector<TDoc> actual;
        for (set.First(); !set.Eof(); set.Next()) {
            TDoc doc;
            for (const auto& [column, value] : AExpected.front())
                doc.emplace_back(column, Show(set.ValueByName(column)));
            actual.push_back(doc);
        }
        EXPECT_EQ(actual, AExpected) << ATable;
    }
    std::string Value(const std::string& ASql) {
        const auto row = FDb->GetValueFromSql(ASql);
        return row.empty() ? "null" : Show(row.begin()->second);
    }
    int64_t Count(const std::string& ATable, const std::string& AWhere = "1 = 1") {
        return FDb->GetValueFromSql("SELECT COUNT(*) N FROM " + ATable + " WHERE " + AWhere)["N"]
            .AsInteger();
    }

    // A row of a payroll lot; AFields overrides or adds members.
    static TJson Row(int ACdlote, int ACodReduzido, double AValor, const TJson& AFields = {}) {
        TJson row = {{"cdlote", ACdlote},
                     {"cditem", 1},
                     {"ano", 2024},
                     {"entCodigo", 1},
                     {"tplote", 1},
                     {"competencia", 1},
                     {"tipoFolha", 0},
                     {"numFolha", 3},
                     {"numSeq", 44},
                     {"codReduzido", ACodReduzido},
                     {"subElemento", "1"},
                     {"fonteRecurso", "1500"},
                     {"credor", 9},
                     {"codGeneroDesp", 4},
                     {"historico", "  FOLHA DE PAGAMENTO DE JANEIRO "},
                     {"valor", AValor},
                     {"provCodigo", 10},
                     {"folDescricao", "Folha mensal"},
                     {"folQtdFunc", 12},
                     {"folValorBruto", AValor},
                     {"folValorDescontos", 0},
                     {"folValorLiquido", AValor}};
        for (const auto& [name, value] : AFields.items()) row[name] = value;
        return row;
    }
    static TJson Desconto(int ACdlote, int ACodigo, int ATce, int ACodReduzido, double AValor,
                          int AConta) {
        return {{"cdlote", ACdlote},     {"ano", 2024},           {"entCodigo", 1},
                {"mes", 1},              {"codigo", ACodigo},     {"tceCodigo", ATce},
                {"codreduzido", ACodReduzido}, {"valor", AValor}, {"codContaCorrente", AConta}};
    }
    static TJson Lot(int ACdlote, int ATplote, double AVltotal, const TJson& ARows,
                     const TJson& ADescontos = TJson::array()) {
        return {{"cdlote", ACdlote},
                {"idsistema", 3},
                {"tplote", ATplote},
                {"tipolote", ATplote == 3 ? "B" : "L"},
                {"entCodigo", 1},
                {"vltotal", AVltotal},
                {"qtdtotal", ARows.size()},
                {"ipcItemDotacaoArray", ARows},
                {"ipcItemDotacaoDescontoArray", ADescontos}};
    }

    // Imports the lot through the route (the payroll system's stand-in answers that every
    // appropriation has what it needs) and waits for its job.
    TJson Import(const TJson& ALot) {
        testing_support::TTynStandIn tyn(FDb);
        tyn.Reply(kLoteValor, 200,
                  TJson{{"data", TJson::array({{{"codReduzido", 501}, {"valorTyn", 1}, {"LOTES", "x"}},
                                               {{"codReduzido", 502}, {"valorTyn", 1}, {"LOTES", "x"}}})}}
                      .dump());
        const TJson body = {{"cocCodigoPadrao", 7},
                            {"empDataPadrao", "15/01/2024"},
                            {"ipcLoteDetalheArray", TJson::array({ALot})}};
        const TAnswer answer = Answer(
            Session->Client().Post(kRoot + "folha/", body.dump(), "application/json"));
        EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
        const TJson row = WaitProtocol(answer.Body["data"].value("id", ""));
        EXPECT_EQ(row.value("status", 0), 2) << row.dump() << Session->Server().Console();
        return row;
    }
    std::string LotId(int ACdlote) {
        return Value("SELECT ID FROM IPC_LOTE WHERE CDLOTE = " + std::to_string(ACdlote));
    }

    std::shared_ptr<IConnection> FDb;
};

// A 13th-salary payroll lot of one row with a consignment (audit-court code 5) and a deduction
// owed to the entity (revenue 700, two sources): every document with its values, the bank rows
// and the queue of the books.
TEST_F(IpcLoteFolhaTest, PayrollLotWithBothKindsOfDeduction) {
    FDb->ExecuteSql("INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, USAR_RESP_LIQUID_ASSINAT)"
                    " VALUES (1, 1, 'S')");
    Import(Lot(12, 1, 1000,
               TJson::array({Row(12, 501, 1000,
                                 {{"tipoFolha", 1}, {"folValorDescontos", 40.01},
                                  {"folValorLiquido", 959.99}})}),
               TJson::array({Desconto(12, 1, 5, 0, 30, 0), Desconto(12, 2, 0, 700, 10.01, 7)})));
    const std::string lot = LotId(12);
    const std::string emp = Value("SELECT ID FROM CON_EMPENHO");
    const std::string liq = Value("SELECT ID FROM CON_LIQUIDACAO");
    const std::string pag = Value("SELECT ID FROM CON_PAGAMENTO");
    const std::string lvr = Value("SELECT LVR_RAZAO_FINANCEIRO FROM CON_PAGAMENTO");
    ASSERT_NE(emp, "null");

    // The commitment as its liquidation left it (the liquidation takes its available value);
    // codes of 0 are written as none by the owners' data access.

    ExpectDocs("CON_EMPENHO", "1 = 1", "ID",
               {{{"EMP_N_EMPENHO", "1"}, {"EMP_DATA", "15/01/2024"}, {"EMP_DIA", "15"},
                 {"EXE_ANO", "2024"}, {"ENT_CODIGO", "1"}, {"MES_MES", "1"},
                 {"EMP_VALOR", "1000.00"}, {"EMP_DISPONIVEL", "0.00"},
                 {"EMP_LIQUIDADO", "1000.00"}, {"EMP_PAGO", "0.00"}, {"DES_CODREDUZIDO", "501"},
                 {"DES_SUBELEMENTO", "01"}, {"CRE_CODIGO", "9"}, {"TDESP_CODIGO", "4"},
                 {"EMP_TIPO_EMPENHO", "2"}, {"EMP_FUNDAMENTOCOMPRADIRETA", "2"},
                 {"EMP_MERC_SER", "1"}, {"PESS_MATRICULA", "555"}, {"CDLOTE", "12"},
                 {"ID_LOTE", lot}, {"ID_DESPESA", "1"}, {"EMP_HISTORICO", k13}}});
    ExpectDocs("CON_LIQUIDACAO", "1 = 1", "ID",
               {{{"LIQ_NUMERO", "1"}, {"EMP_N_EMPENHO", "1"}, {"ID_EMPENHO", emp},
                 {"EXE_ANO", "2024"}, {"ENT_CODIGO", "1"}, {"CDLOTE", "12"}, {"ID_LOTE", lot},
                 {"LIQ_DATA", "15/01/2024"}, {"LIQ_DATAATESTO", "15/01/2024"}, {"LIQ_DIA", "15"},
                 {"LIQ_MES", "1"}, {"LIQ_HISTORICO", k13}, {"LIQ_VALOR", "1000.00"},
                 {"LIQ_VALOR_LIQUIDO", "1000.00"}, {"LIQ_VALOR_ANULADO", "0.00"},
                 {"PESS_MATRICULA", "555"}, {"PESS_MATRICULAATESTO", "555"},
                 {"FONTE_IDUSO", "1"}, {"FONTE_RECURSOS", "500"}}});
    ExpectDocs("CON_EMPENHO_FONTE", "1 = 1", "ID",
               {{{"EMP_N_EMPENHO", "1"}, {"ID_EMPENHO", emp}, {"EXE_ANO", "2024"},
                 {"ENT_CODIGO", "1"}, {"VALOR", "1000.00"}, {"ANULADO", "0.00"}, {"IDUSO", "1"},
                 {"FONTE", "500"}, {"DESDOBRAMENTO", "0"}, {"DRGRP_CODIGO", "1"},
                 {"DRESP_CODIGO", "500"}, {"DESTREC_CODIGO", "0000000"}}});
    ExpectDocs("CON_LIQUIDACAO_FONTE", "1 = 1", "ID",
               {{{"LIQ_NUMERO", "1"}, {"ID_LIQUIDACAO", liq}, {"EMP_N_EMPENHO", "1"},
                 {"EXE_ANO", "2024"}, {"ENT_CODIGO", "1"}, {"VALOR", "1000.00"},
                 {"ANULADO", "0.00"}, {"PAGO", "0.00"}, {"IDUSO", "1"}, {"FONTE", "500"},
                 {"DESDOBRAMENTO", "0"}, {"DRGRP_CODIGO", "1"}, {"DRESP_CODIGO", "500"},
                 {"DESTREC_CODIGO", "0000000"}}});
    ExpectDocs("CON_FOLHA", "1 = 1", "ID",
               {{{"FOL_CODIGO", "1"}, {"EMP_N_EMPENHO", "1"}, {"ID_EMPENHO", emp},
                 {"LIQ_NUMERO", "1"}, {"ID_LIQUIDACAO", liq}, {"ENT_CODIGO", "1"},
                 {"EXE_ANO", "2024"}, {"FOL_MES", "1"}, {"FPGTO_NUMSEQUENCIAL", "3"},
                 {"FOL_DESCRICAO", "Folha mensal"}, {"FOL_QTD_FUNC", "12"},
                 {"FOL_VALOR_BRUTO", "1000.00"}, {"FPGTO_VALORDESCONTOS", "40.01"},
                 {"FOL_VALOR_LIQUIDO", "959.99"}, {"ORG_CODIGO", "02"}, {"UNI_CODIGO", "01"}}});
    EXPECT_EQ(Count("CON_RESCISAO"), 0);
    ExpectDocs("CON_PAGAMENTO", "1 = 1", "ID",
               {{{"PAG_NUMERO", "-1"}, {"LIQ_NUMERO", "1"}, {"ID_EMPENHO", emp},
                 {"ID_LIQUIDACAO", liq}, {"EMP_N_EMPENHO", "1"}, {"EXE_ANO", "2024"},
                 {"ENT_CODIGO", "1"}, {"PAG_VALOR", "40.01"}, {"PAG_DATA", "15/01/2024"},
                 {"PAG_MES", "1"}, {"PAG_DIA", "15"}, {"PAG_HISTORICO", k13}}});
    ExpectDocs("CON_OP", "1 = 1", "ID",
               {{{"OP_NUMERO", "1"}, {"LIQ_NUMERO", "1"}, {"PAG_NUMERO", "-1"},
                 {"EMP_N_NUMERO", "1"}, {"EXE_ANO", "2024"}, {"ENT_CODIGO", "1"},
                 {"EMP_ANO", "null"}, {"OP_TIPO", "0"}}});
    ExpectDocs("CON_PAGAMENTO_FONTE", "1 = 1", "ID",
               {{{"ID_PAGAMENTO", pag}, {"PAG_NUMERO", "-1"}, {"LIQ_NUMERO", "1"},
                 {"EMP_N_EMPENHO", "1"}, {"VALOR", "30.00"}, {"TIPO", "E"}, {"TCE_CODIGO", "5"},
                 {"COD_REDUZIDO", "null"}},
                {{"ID_PAGAMENTO", pag}, {"PAG_NUMERO", "-1"}, {"LIQ_NUMERO", "1"},
                 {"EMP_N_EMPENHO", "1"}, {"VALOR", "10.01"}, {"TIPO", "O"}, {"TCE_CODIGO", "null"},
                 {"COD_REDUZIDO", "700"}}});
    // The consignment's receipt takes the withholding source of 2024 (1.869.0).
    ExpectDocs("CON_LANC_MOV_EXTRA_RECEITA", "1 = 1", "ID",
               {{{"MOV_NLANC", "1"}, {"LIQ_NUMERO", "1"}, {"EMP_N_EMPENHO", "1"},
                 {"EMP_ANO", "2024"}, {"EXE_ANO", "2024"}, {"ENT_CODIGO", "1"}, {"MOV_MES", "1"},
                 {"OP_NUMERO", "1"}, {"TCE_CODIGO", "5"}, {"PNL_CODIGO", "5"},
                 {"MOV_DATA", "15/01/2024"}, {"MOV_DIA", "15"}, {"MOV_VALOR", "30.00"},
                 {"MOV_VALOR_ANULADO", "0.00"}, {"MOV_HISTORICO", k13}, {"MOV_TIPO", "C"},
                 {"OLD_LVR_RAZAO", lvr}, {"FONTE_IDUSO", "1"}, {"FONTE_RECURSOS", "869"},
                 {"DESDOBRAMENTO_FONTE", "0"}, {"ORGAO", "02"}, {"UNIDADE", "01"},
                 {"ORG_CODIGO", "2"}, {"ID_ORGAO", "21"}}});
    ExpectDocs("CON_LANC_RECEITA", "1 = 1", "ID",
               {{{"REC_NLANC", "1"}, {"REC_TIPO", "C"}, {"REC_ANTEC_RECEITA", "N"},
                 {"LIQ_NUMERO", "1"}, {"EMP_N_EMPENHO", "1"}, {"EMP_ANO", "2024"},
                 {"EXE_ANO", "2024"}, {"ENT_CODIGO", "1"}, {"MES_MES", "1"},
                 {"REC_DATA", "15/01/2024"}, {"REC_DIA", "15"}, {"OP_NUMERO", "1"},
                 {"REO_CODIGO", "700"}, {"REC_VALOR", "10.01"}, {"REC_VALOR_ANULADO", "null"},
                 {"REC_HISTORICO", k13}, {"OLD_LVR_RAZAO", lvr}, {"REC_USUARIO", "00"},
                 {"REC_PREV_UG", "null"}, {"REC_PREV_TIPO_UG", "null"}}});
    // The receipt's credit on its own source and debit on the appropriation's; the revenue's
    // cut shares (10.01 x 33.33 % = 3.33, the last source the rest) and one debit of the whole.
    const std::string receipt =
        Value("SELECT LVR_RAZAO_FINANCEIRO FROM CON_LANC_MOV_EXTRA_RECEITA");
    const std::string revenue = Value("SELECT LVR_RAZAO_FINANCEIRO FROM CON_LANC_RECEITA");
    const auto bank = [](const std::string& AOp, const std::string& AValor,
                         const std::string& AFonte, const std::string& ALvr) {
        return TDoc{{"CCL_OPERACAO", AOp},      {"CCL_VALOR", AValor},
                    {"COC_CODIGO", "7"},        {"FONTE_IDUSO", "1"},
                    {"FONTE_RECURSOS", AFonte}, {"DESDOBRAMENTO_FONTE", "0"},
                    {"LVR_LANC_RAZAO", ALvr},   {"DOC_CODIGO", "3"},
                    {"CCL_CHEQUE_TICADO", "1"}, {"CCL_LANC_MANUAL", "0"},
                    {"CCL_NUMERO_CHEQUE", "0"}, {"CCL_DATA", "15/01/2024"},
                    {"CCL_TICAGEM_DATA", "15/01/2024"}, {"CCL_DIA", "15"},
                    {"MES_MES", "1"},           {"CCL_HISTORICO", k13}};
    };
    ExpectDocs("CON_CC_LANCAMENTOS", "1 = 1", "ID",
               {bank("CD", "30.00", "869", receipt), bank("DB", "30.00", "500", receipt),
                bank("CD", "3.33", "501", revenue), bank("CD", "6.68", "502", revenue),
                bank("DB", "10.01", "500", revenue)});
    EXPECT_EQ(Count("CON_CC_LANCAMENTOS", "CCL_NLANC IS NULL"), 0);

    ExpectDocs("CON_NCLISTA_GERACAO", "ID_TABELA IN (8, 13, 15, 22)", "ID_TABELA",
               {{{"ID_TABELA", "8"},
                 {"DATA", "15/01/2024"},
                 {"MES", "1"},
                 {"EXE_ANO", "2024"},
                 {"ENT_CODIGO", "1"}},
                {{"ID_TABELA", "13"},
                 {"DATA", "15/01/2024"},
                 {"MES", "1"},
                 {"EXE_ANO", "2024"},
                 {"ENT_CODIGO", "1"}},
                {{"ID_TABELA", "15"},
                 {"DATA", "15/01/2024"},
                 {"MES", "1"},
                 {"EXE_ANO", "2024"},
                 {"ENT_CODIGO", "1"}},
                {{"ID_TABELA", "22"},
                 {"DATA", "15/01/2024"},
                 {"MES", "1"},
                 {"EXE_ANO", "2024"},
                 {"ENT_CODIGO", "1"}}});
    // Each row's document, by its keys.
    auto documents = FDb->GetDataSet(
        "SELECT LIST(D, ';') AS V FROM (SELECT ID_TABELA || ':' || " +
        std::string(book_queue_keys::kDocument) +
        " AS D FROM CON_NCLISTA_GERACAO WHERE ID_TABELA IN (8, 13, 15, 22) ORDER BY ID_TABELA)");
    documents->DataSet().First();
    EXPECT_EQ(documents->DataSet().ValueByName("V").AsString(),
              "8:rec_nlanc=1;13:emp_n_empenho=1 liq_numero=1;"
              "15:emp_n_empenho=1 liq_numero=1 pag_numero=-1;22:mov_nlanc=1");

    // The lot's rows and deductions are stored with their commitment; the consignment without
    // an account took the body's default one.
    ExpectDocs("IPC_ITEM_DOTACAO", "1 = 1", "ID",
               {{{"ID_LOTE", lot}, {"EMP_N_EMPENHO", "1"}, {"IDSISTEMA", "3"}, {"TPLOTE", "1"}}});
    ExpectDocs("IPC_ITEM_DOTACAO_DESCONTO", "1 = 1", "CODIGO",
               {{{"CODIGO", "1"}, {"ID_LOTE", lot}, {"EMP_N_EMPENHO", "1"}, {"COC_CODIGO", "7"}},
                {{"CODIGO", "2"}, {"ID_LOTE", lot}, {"EMP_N_EMPENHO", "1"},
                 {"COC_CODIGO", "7"}}});
}

// A month of the books never generated queues nothing; the postings are still written.
TEST_F(IpcLoteFolhaTest, AMonthNeverGeneratedQueuesNothing) {
    FDb->ExecuteSql("DELETE FROM CON_NCGERACAO_LIVROS");
    Import(Lot(14, 1, 100, TJson::array({Row(14, 501, 100, {{"folValorDescontos", 30}})}),
               TJson::array({Desconto(14, 1, 5, 0, 30, 7)})));
    EXPECT_EQ(Count("CON_LANC_MOV_EXTRA_RECEITA"), 1);
    EXPECT_EQ(Count("CON_NCLISTA_GERACAO", "ID_TABELA IN (8, 13, 15, 22)"), 0);
    // Without the signatories' setting the commitment has no signatory; an ordinary payroll
    // keeps its description.
    EXPECT_EQ(Value("SELECT PESS_MATRICULA FROM CON_EMPENHO"), "null");
    EXPECT_EQ(Value("SELECT EMP_HISTORICO FROM CON_EMPENHO"), "FOLHA DE PAGAMENTO DE JANEIRO");
}

// A rescission lot (type 3) gets a rescission record and no payroll record; the number and
// date a reversal kept for the lot's key and month come back, a kept number that a commitment
// took meanwhile is passed over; a row without deductions gets no payment.
TEST_F(IpcLoteFolhaTest, RescissionLotTakesTheKeptNumber) {
    FDb->ExecuteSql("INSERT INTO CON_EMPENHO (ID, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, EMP_DATA,"
                    " EMP_VALOR) VALUES (900, 39, 1, 2024, '2024-01-05', 1)");
    const std::string kept =
        "INSERT INTO IPC_LOTE_EMPENHO (CDLOTE, TPLOTE, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO,"
        " COMPETENCIA, DTEMPENHO, CHAVE) VALUES (13, 3, ?, 1, 2024, ?, ?, '133202431')";
    FDb->ExecuteSql(kept, {39, 1, "2024-01-08"});
    FDb->ExecuteSql(kept, {40, 1, "2024-01-10"});
    FDb->ExecuteSql(kept, {41, 2, "2024-02-10"});  // another month
    TJson row = Row(13, 501, 250,
                    {{"numSeq", 77}, {"dtlancamento", "20/01/2024"}, {"folValorBruto", 300},
                     {"folValorLiquido", 250}});
    row.erase("tplote");  // the row is of its lot's type
    Import(Lot(13, 3, 250, TJson::array({row})));
    const std::string emp = Value("SELECT ID FROM CON_EMPENHO WHERE ID <> 900");

    ExpectDocs("CON_EMPENHO", "ID <> 900", "ID",
               {{{"EMP_N_EMPENHO", "40"}, {"EMP_DATA", "10/01/2024"}, {"EMP_DIA", "10"},
                 {"EMP_VALOR", "250.00"}}});
    ExpectDocs("CON_LIQUIDACAO", "1 = 1", "ID",
               {{{"EMP_N_EMPENHO", "40"}, {"LIQ_NUMERO", "1"}, {"LIQ_DATA", "10/01/2024"},
                 {"LIQ_DIA", "10"}, {"LIQ_MES", "1"}}});
    ExpectDocs("CON_RESCISAO", "1 = 1", "ID",
               {{{"EMP_N_EMPENHO", "40"}, {"LIQ_NUMERO", "1"}, {"ENT_CODIGO", "1"},
                 {"EXE_ANO", "2024"}, {"RES_DT_PGTO", "20/01/2024"}, {"ID_EMPENHO", emp},
                 {"RES_VALOR_BRUTO", "300.00"}, {"RPESS_VALORDESCONTO", "0.00"},
                 {"RES_VALOR_LIQUIDO", "250.00"}, {"PESS_MATRICULA", "77"},
                 {"ORG_CODIGO", "02"}, {"UNI_CODIGO", "01"}}});
    EXPECT_EQ(Count("CON_FOLHA"), 0);
    EXPECT_EQ(Count("CON_PAGAMENTO"), 0);
    EXPECT_EQ(Count("CON_OP"), 0);
}

// Several appropriation rows: each commitment takes its row's value as the lot's sum check
// counts it; the deductions go with the last row. The revenue of the pension regime's own
// entity names its unit, and a revenue of one source gets one credit and no debit.
TEST_F(IpcLoteFolhaTest, SeveralRowsTakeTheirValues) {
    const auto entity = FDb->GetValueFromSql(
        "SELECT ENT_ABREV, ENT_ID_PESSOA_TCE, ENT_ORGAO_SICOM FROM CON_ENTIDADE WHERE ENT_CODIGO = 1");
    FDb->ExecuteSql("UPDATE CON_ENTIDADE SET ENT_ABREV = 'RPPS', ENT_ID_PESSOA_TCE = NULL,"
                    " ENT_ORGAO_SICOM = 77 WHERE ENT_CODIGO = 1");
    Import(Lot(15, 1, 300,
               TJson::array({Row(15, 501, 100, {{"cditem", 1}}),
                             Row(15, 502, 200, {{"cditem", 2}, {"folValorDescontos", 20}})}),
               TJson::array({Desconto(15, 1, 0, 701, 20, 7)})));
    FDb->ExecuteSql("UPDATE CON_ENTIDADE SET ENT_ABREV = ?, ENT_ID_PESSOA_TCE = ?,"
                    " ENT_ORGAO_SICOM = ? WHERE ENT_CODIGO = 1",
                    {entity.at("ENT_ABREV"), entity.at("ENT_ID_PESSOA_TCE"),
                     entity.at("ENT_ORGAO_SICOM")});

    ExpectDocs("CON_EMPENHO", "1 = 1", "EMP_N_EMPENHO",
               {{{"EMP_N_EMPENHO", "1"}, {"DES_CODREDUZIDO", "501"}, {"EMP_VALOR", "100.00"},
                 {"ID_DESPESA", "1"}},
                {{"EMP_N_EMPENHO", "2"}, {"DES_CODREDUZIDO", "502"}, {"EMP_VALOR", "200.00"},
                 {"ID_DESPESA", "2"}}});
    ExpectDocs("CON_LIQUIDACAO", "1 = 1", "EMP_N_EMPENHO",
               {{{"EMP_N_EMPENHO", "1"}, {"LIQ_VALOR", "100.00"}},
                {{"EMP_N_EMPENHO", "2"}, {"LIQ_VALOR", "200.00"}}});
    ExpectDocs("CON_PAGAMENTO", "1 = 1", "ID",
               {{{"EMP_N_EMPENHO", "2"}, {"PAG_NUMERO", "-1"}, {"PAG_VALOR", "20.00"}}});
    ExpectDocs("CON_LANC_RECEITA", "1 = 1", "ID",
               {{{"EMP_N_EMPENHO", "2"}, {"REO_CODIGO", "701"}, {"REC_VALOR", "20.00"},
                 {"REC_PREV_UG", "77"}, {"REC_PREV_TIPO_UG", "4"},
                 {"REC_PREV_ORIG_RECURSO", "7"}}});
    ExpectDocs("CON_CC_LANCAMENTOS", "1 = 1", "ID",
               {{{"CCL_OPERACAO", "CD"}, {"CCL_VALOR", "20.00"}, {"FONTE_RECURSOS", "540"}}});
    ExpectDocs("IPC_ITEM_DOTACAO_DESCONTO", "1 = 1", "ID", {{{"EMP_N_EMPENHO", "2"}}});
}

// A lot reversed by deletion and imported again gets its commitment's number and date back:
// the reversal keeps them under the lot's key and the month of the reversal.
TEST_F(IpcLoteFolhaTest, AReversedLotImportedAgainKeepsItsNumber) {
    FDb->ExecuteSql("INSERT INTO CON_EMPENHO (ID, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, EMP_DATA,"
                    " EMP_VALOR) VALUES (900, 1, 1, 2024, '2024-01-05', 1)");
    const TJson lot = Lot(16, 1, 100, TJson::array({Row(16, 501, 100)}));
    Import(lot);
    ASSERT_EQ(Value("SELECT EMP_N_EMPENHO FROM CON_EMPENHO WHERE CDLOTE = 16"), "2");
    const TJson entry = {{"id", std::stoi(LotId(16))}, {"cdlote", 16}, {"idsistema", 3},
                         {"tplote", 1}, {"entCodigo", 1}, {"ano", 2024}, {"codLancamento", 2},
                         {"dtlancamento", "15/01/2024"}, {"chave", "163202411"}};
    const TJson reversal = {{"ipcLoteDetalheArray", TJson::array({entry})},
                            {"dataAnulacao", "25/01/2024"}, {"anuHistorico", "Folha estornada"},
                            {"idMotivo", 2}};
    const TAnswer started = Answer(Session->Client().Post(kRoot + "folha/estornar/",
                                                          reversal.dump(), "application/json"));
    ASSERT_EQ(started.Status, 200) << started.Body.dump();
    const TJson reversed = WaitProtocol(started.Body["data"].value("id", ""));
    ASSERT_EQ(reversed.value("status", 0), 2) << reversed.dump();
    ASSERT_EQ(Count("CON_EMPENHO", "CDLOTE = 16"), 0);

    // Meanwhile number 3 went to another commitment; the lot takes its own number 2 again.
    FDb->ExecuteSql("INSERT INTO CON_EMPENHO (ID, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, EMP_DATA,"
                    " EMP_VALOR) VALUES (901, 3, 1, 2024, '2024-01-05', 1)");
    Import(lot);
    ExpectDocs("CON_EMPENHO", "CDLOTE = 16", "ID",
               {{{"EMP_N_EMPENHO", "2"}, {"EMP_DATA", "15/01/2024"}, {"EMP_VALOR", "100.00"}}});
}

// A payroll lot's job holds the bank accounts its payments of deductions write on, as a payment
// holds the accounts it debits: it adds the postings written on them since into their days, so
// after each lot only its own postings are left unadded, and the days are still the postings'.
TEST_F(IpcLoteFolhaTest, ALotAddsItsAccountsEarlierPostingsIntoTheirDays) {
    const std::string account = "COC_CODIGO = 7";
    for (const int cdlote : {31, 32}) {
        SCOPED_TRACE(cdlote);
        const std::string before = Value("SELECT COALESCE(MAX(ID), 0) FROM CON_CC_LANCAMENTOS");
        Import(Lot(cdlote, 1, 100,
                   TJson::array({Row(cdlote, 501, 100, {{"folValorDescontos", 20}})}),
                   TJson::array({Desconto(cdlote, 1, 0, 700, 20, 7)})));
        const int64_t own = Count("CON_CC_LANCAMENTOS", account + " AND ID > " + before);
        EXPECT_GT(own, 0);
        EXPECT_EQ(Count("TORVANE_SALDO_BANCO_MOV", account), own);
        EXPECT_EQ(test_support::BankDaysDifference(*FDb), "");
    }
}

// Lots sent at once that together need more than their appropriations have free: each lot's job
// holds the appropriations its rows commit, in one order whatever order its rows name them in,
// and checks their free amount again under that hold, so over every round one lot passes and
// the other is refused with the shortfall of the import's check; what was committed never
// exceeds what the appropriations had free, and no two lots wait for each other.
TEST_F(IpcLoteFolhaTest, ParallelLotsNeverCommitMoreThanTheirAppropriationsHaveFree) {
    struct TRace {
        const char* Name;
        // The rows of each of the two lots: their appropriations (offsets from the round's
        // first code), each committing 600.00 of an appropriation of 1,000.00.
        std::vector<std::vector<int>> Lots;
    };
    const TRace races[] = {
        {"dois lotes na mesma dotação", {{0}, {0}}},
        {"duas dotações em ordem inversa", {{0, 1}, {1, 0}}},
    };
    int round = 0;
    for (const TRace& race : races)
        for (int again = 0; again < 3; ++again, ++round) {
            SCOPED_TRACE(std::string(race.Name) + ", rodada " + std::to_string(again + 1));
            const int first = 610 + round * 2;
            const std::string codes = std::to_string(first) + ", " + std::to_string(first + 1);
            for (const int code : {first, first + 1})
                FDb->ExecuteSql(
                    "INSERT INTO TBO_DESPESA (ID, ENT_CODIGO, EXE_ANO, DES_CODREDUZIDO, DES_ORGAO,"
                    " DES_UNIDADE, DES_FUNCAO, DES_SUBFUNCAO, DES_PROGRAMA, DES_PROJAT, DES_C1,"
                    " DES_C2, DES_C3, DES_C4, DES_C5, DES_C6, FONTE_IDUSO, FONTE_RECURSOS,"
                    " DESDOBRAMENTO_FONTE, DRGRP_CODIGO, DRESP_CODIGO, DESTREC_CODIGO,"
                    " ORG_CODIGO, ID_ORGAO, DES_VALOR_FIXA) VALUES (?, 1, 2024, ?, '02', '01',"
                    " '04', '122', '0001', '2001', '3', '1', '90', '11', '00', '00', 1, '500', 0,"
                    " 1, 500, '0000000', 2, 21, 1000)",
                    {code, code});
            // The payroll system asks 600.00 of each: each lot alone fits.
            testing_support::TTynStandIn tyn(FDb);
            tyn.Reply(kLoteValor, 200,
                      TJson{{"data", TJson::array({{{"codReduzido", first}, {"valorTyn", 600},
                                                    {"LOTES", "x"}},
                                                   {{"codReduzido", first + 1}, {"valorTyn", 600},
                                                    {"LOTES", "x"}}})}}
                          .dump());
            const auto answers = AllAtOnce(2, [&](int i) {
                const int cdlote = 200 + round * 2 + i;
                TJson rows = TJson::array();
                int item = 0;
                for (const int offset : race.Lots[static_cast<size_t>(i)])
                    rows.push_back(Row(cdlote, first + offset, 600, {{"cditem", ++item}}));
                const TJson body = {
                    {"cocCodigoPadrao", 7},
                    {"empDataPadrao", "15/01/2024"},
                    {"ipcLoteDetalheArray",
                     TJson::array({Lot(cdlote, 1, 600.0 * item, rows)})}};
                return Answer(
                    Session->Client().Post(kRoot + "folha/", body.dump(), "application/json"));
            });
            int passed = 0;
            for (const TAnswer& answer : answers) {
                ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
                const TJson row = WaitProtocol(answer.Body["data"].value("id", ""));
                if (row.value("status", 0) == 2) {
                    ++passed;
                    continue;
                }
                EXPECT_EQ(row.value("status", 0), 4) << row.dump();
                EXPECT_NE(row.dump().find("não possuí saldo suficiente"), std::string::npos)
                    << row.dump();
            }
            EXPECT_EQ(passed, 1);
            for (const int code : {first, first + 1})
                EXPECT_LE(std::stod(Value("SELECT COALESCE(SUM(EMP_VALOR), 0) FROM CON_EMPENHO"
                                          " WHERE DES_CODREDUZIDO = " +
                                          std::to_string(code))),
                          1000.0)
                    << code;
            EXPECT_EQ(Count("CON_EMPENHO", "DES_CODREDUZIDO IN (" + codes + ")"),
                      static_cast<int64_t>(race.Lots[0].size()));
        }
}

}  // namespace ipc_lote_folha_tests
