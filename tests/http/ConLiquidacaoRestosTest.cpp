// The restos liquidations over HTTP: the save with its parts, its number within the commitment
// (also under concurrent inserts) and its queue rows; the update; the rules of the save as a
// table; the requisitions the procurement server hears of, and its refusal; the delete with its
// checks and every part it removes; the list and the detail; another entity's liquidation.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "ProcurementStandIn.hpp"
#include "Session.hpp"
#include "support/BookQueueKeys.hpp"

namespace con_liquidacao_restos_tests {

using TJson = nlohmann::ordered_json;

// A new liquidation is posted to this path, a change is put to it with a slash added. An update
// finds its row through the body and a delete through the path.
const std::string kRoot = "/api/v1/torvane/contabil/liquidacaorestos";
// The server under test calls this path on Stand when requisitions are taken by a liquidation and
// again when a delete frees them.
const std::string kRequisitionPush =
    "/api/v1/torvane/integracao/share/contabil/requisicao/liquidacao";

// Commitments, their sources and the register rows live as long as the suite; liquidations with
// all their parts live for one test. Stand takes the place of the procurement server and records
// what it is sent.
class ConLiquidacaoRestosTest : public testing_support::TSessionSuite {
protected:
    // The base class comes first because everything here is written through Session. The two bank
    // accounts are updated or inserted, so it does not matter whether they exist, and the suite's
    // end leaves them in place.
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        // The entity's bank accounts its documents move money on.
        Session->Database()->ExecuteSql(
            "UPDATE OR INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO,"
            " PCASP_CODIGO) VALUES (3, 1, 'Conta 3', '11111190000') MATCHING (COC_CODIGO)");
        Session->Database()->ExecuteSql(
            "UPDATE OR INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO,"
            " PCASP_CODIGO) VALUES (4, 1, 'Conta 4', '11111190000') MATCHING (COC_CODIGO)");
        // The two budget rows 969 and 970 share all their codes but DES_C4, 39 against 30. The
        // commitments point to 970, so a lookup that mixed them up would show "Outra dotação" in
        // the detail.
        auto db = Session->Database();
        for (const std::string& sql : std::vector<std::string>{
                 "INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA, CRE_CNPJ, IRPJ)"
                 " VALUES (970, 'Construtora Gama', 'J', '11222333000181', 1)",
                 "INSERT INTO TBO_ORGAO (ID, ORG_CODIGO, EXE_ANO, ENT_CODIGO, ORG_ORGAO,"
                 " ORG_UNIDADE, ORG_DESCRICAO) VALUES (970, 970, 2024, 1, '02', '001', 'Obras')",
                 "INSERT INTO TBO_DESPESA (ID, ENT_CODIGO, EXE_ANO, DES_CODREDUZIDO, DES_ORGAO,"
                 " DES_UNIDADE, DES_FUNCAO, DES_SUBFUNCAO, DES_PROGRAMA, DES_PROJAT, DES_C1,"
                 " DES_C2, DES_C3, DES_C4, DES_C5, DES_C6, ID_ORGAO, DES_CARACTERIZACAO) VALUES"
                 " (970, 1, 2024, 970, '02', '001', '04', '122', '0001', '2001', '3', '3', '90',"
                 " '30', '00', '00', 970, 'Material de consumo')",
                 "INSERT INTO TBO_DESPESA (ID, ENT_CODIGO, EXE_ANO, DES_CODREDUZIDO, DES_ORGAO,"
                 " DES_UNIDADE, DES_FUNCAO, DES_SUBFUNCAO, DES_PROGRAMA, DES_PROJAT, DES_C1,"
                 " DES_C2, DES_C3, DES_C4, DES_C5, DES_C6, ID_ORGAO, DES_CARACTERIZACAO) VALUES"
                 " (969, 1, 2024, 969, '02', '001', '04', '122', '0001', '2001', '3', '3', '90',"
                 " '39', '00', '00', 970, 'Outra dotação')",
                 "INSERT INTO TBO_PROJAT (ID, PRJ_CODIGO, EXE_ANO, PRJ_PROJAT, PRJ_DESCRICAO)"
                 " VALUES (970, 970, 2024, '2001', 'Manutenção')"})
            db->ExecuteSql(sql);
        // Restos commitments 71 and 72 of 2022 carried into 2024 in entity 1, 71 of entity 2.
        Commitment(971, 1, 71);
        Commitment(972, 1, 72);
        // Commitment 973 has the same number and year as 971 and differs by its entity alone, so a
        // query that forgot the entity would meet both.
        Commitment(973, 2, 71);
        // Each commitment carries 5,000.00 unprocessed of one source, for its liquidations.
        for (int id : {971, 972, 973})
            db->ExecuteSql(
                "INSERT INTO CON_EMPENHO_RESTOS_FONTE (ID, ID_EMPENHO, EXE_ANO, ENT_CODIGO,"
                " EMP_N_EMPENHO, EMP_ANO, IDUSO, FONTE, DESDOBRAMENTO, VALOR, PROCESSADO)"
                " SELECT ID, ID, EXE_ANO, ENT_CODIGO, EMP_N_EMPENHO, EMP_ANO, 1, 500, 0, 5000, 0"
                " FROM CON_EMPENHO_RESTOS WHERE ID = ?",
                {TFieldValue(id)});
        // The suite owns this object through a plain pointer. It is built with the database of the
        // session, so it has to be deleted before the session ends.
        Stand = new testing_support::TProcurementStandIn(db);
    }
    // Stand goes first and the base class last. In between, the sources are deleted before the
    // commitments they belong to, and those before the register rows they name.
    static void TearDownTestSuite() {
        delete Stand;
        Stand = nullptr;
        auto db = Session->Database();
        db->ExecuteSql("DELETE FROM CON_EMPENHO_RESTOS_FONTE WHERE ID IN (971, 972, 973)");
        db->ExecuteSql("DELETE FROM CON_EMPENHO_RESTOS WHERE ID IN (971, 972, 973)");
        db->ExecuteSql("DELETE FROM TBO_DESPESA WHERE ID IN (969, 970)");
        db->ExecuteSql("DELETE FROM TBO_PROJAT WHERE ID = 970");
        db->ExecuteSql("DELETE FROM TBO_ORGAO WHERE ID = 970");
        db->ExecuteSql("DELETE FROM CON_CREDOR WHERE CRE_CODIGO = 970");
        TSessionSuite::TearDownTestSuite();
    }
    // Empty tables give each test numbers that start at 1 and a commitment with its full 5,000.00.
    // The sources of the commitments are not touched, so a test that changes them has to put them
    // back itself.
    void SetUp() override {
        auto db = Session->Database();
        for (const char* table :
             {"CON_LIQUIDACAO_RESTOS", "CON_LIQUIDACAO_RESTOS_FONTE", "CON_NOTA_FISCAL_RESTOS",
              "CON_LIQUIDACAO_RESTOS_ITENS", "CON_LIQUIDACAO_RESTOS_MEDICAO",
              "CON_LIQUIDACAO_RESTOS_REINF", "CON_LIQUIDACAO_RESTOS_FATURA",
              "CON_LIQUIDACAO_RESTOS_REQ", "CON_LIQUIDACAO_RESTOS_REQ_ITEM",
              "CON_LIQUIDACAO_RESTOS_ANUL", "CON_PAGAMENTO_RESTOS_LIQUIDACAO",
              "CON_NOTA_FISCAL_RESTOS_SERVICO", "CON_NOTA_RESTOS_SERV_PROC_PR",
              "CON_NOTA_RESTOS_SERV_PROC_AD", "CON_NCLISTA_GERACAO", "CON_NCGERACAO_LIVROS"})
            db->ExecuteSql(std::string("DELETE FROM ") + table);
        // March of 2024 has books, so that the saves queue their rows.
        db->ExecuteSql(
            "INSERT INTO CON_NCGERACAO_LIVROS (EXE_ANO, ENT_CODIGO, MES) VALUES (2024, 1, 3)");
        // This forgets the recorded calls and any reply set by a test, so PushCount starts at 0
        // and requisitions are accepted again.
        Stand->Reset();
    }

    // The codes repeat those of budget row 970. EMP_DISPONIVEL is 5000 here, but the balance the
    // save checks follows the rows of CON_EMPENHO_RESTOS_FONTE: with those at 0 a commitment has
    // nothing left, whatever this column says.
    static void Commitment(int AId, int AEntity, int ANumber) {
        Session->Database()->ExecuteSql(
            "INSERT INTO CON_EMPENHO_RESTOS (ID, EXE_ANO, ENT_CODIGO, EMP_N_EMPENHO, EMP_ANO,"
            " CRE_CODIGO, DES_CODREDUZIDO, DES_ORGAO, DES_UNIDADE, DES_FUNCAO, DES_SUBFUNCAO,"
            " DES_PROGRAMA, DES_PROJAT, DES_C1, DES_C2, DES_C3, DES_C4, DES_C5, DES_C6,"
            " DES_SUBELEMENTO, EMP_TIPO_EMPENHO, EMP_REF, ID_ORGAO, ID_DESPESA, EMP_DISPONIVEL)"
            " VALUES (?, 2024, ?, ?, 2022, 970, 970, '02', '001', '04', '122', '0001', '2001',"
            " '3', '3', '90', '30', '00', '00', '01', 1, 8, 970, 970, 5000)",
            {TFieldValue(AId), TFieldValue(AEntity), TFieldValue(ANumber)});
    }

    // A new liquidation of 1000.00 of commitment 71 on 15/03/2024 with one source of its value.
    static TJson Body(int AIdEmpenho = 971, int AEmpenho = 71, double AValue = 1000) {
        // AIdEmpenho and AEmpenho have to name the same commitment: 971 with 71, 972 with 72, 973
        // with 71 of entity 2. AValue fills the liquidation and its one source, which must be
        // equal for the save to pass.
        return TJson{{"liqNumero", 0},
                     {"idEmpenho", AIdEmpenho},
                     {"empNEmpenho", AEmpenho},
                     {"empAno", 2022},
                     {"liqData", "15/03/2024"},
                     {"liqMes", 3},
                     {"liqDia", 15},
                     {"liqHistorico", "Entrega da obra"},
                     {"liqValor", AValue},
                     {"liqTipo", 1},
                     {"pessMatricula", 77},
                     {"liquidacaoRestosFonte", TJson::array({Source(AValue)})}};
    }
    // The key of the source is that of the commitment's own source rows; only the amount differs.
    static TJson Source(double AValue) {
        return TJson{{"iduso", 1}, {"fonte", 500}, {"desdobramento", 0}, {"valor", AValue}};
    }
    // The rule that invoices add up to the liquidation reads notValorLiquido: an invoice with 0 in
    // notValorNota and 1000 there does not break it. Here both get the same value.
    static TJson Invoice(const std::string& ANumber, double AValue) {
        return TJson{{"notNumero", ANumber},      {"notSerie", "A"},
                     {"notData", "15/03/2024"},   {"notValorNota", AValue},
                     {"notValorLiquido", AValue}, {"retencaoInssReinf", 0}};
    }
    // An invoice with an INSS withholding reported to EFD-Reinf: one service row with a process
    // of each kind behind what was not withheld.
    static TJson ReinfInvoice(const std::string& ANumber, double AValue) {
        // The invoice's number and series are repeated in the service row. The member names
        // "dadosSevicosPr" and "dadosSevicosAd" are spelled as the route reads them. The withheld
        // amounts are fixed, whatever AValue is.
        TJson invoice = Invoice(ANumber, AValue);
        invoice["retencaoInssReinf"] = 1;
        invoice["notaServico"] = TJson::array(
            {{{"notNumero", ANumber},
              {"notSerie", "A"},
              {"tpsTpservico", 100000001},
              {"tpsVlrbaseret", AValue},
              {"tpsVlrretencao", 11},
              {"dadosSevicosPr",
               TJson::array({{{"prcTpproc", 1}, {"prcNrproc", "0001"}, {"valorNretido", 10}}})},
              {"dadosSevicosAd",
               TJson::array({{{"prcTpproc", 2}, {"prcNrproc", "0002"}, {"valorNretido", 5}}})}}});
        return invoice;
    }
    // Without "iliqCodigo" the item is a new one; a test that means a stored item adds its number.
    static TJson Item(double AValue) {
        return TJson{{"desdElemento", "30"}, {"desdSubelemento", "01"}, {"desdDesdobramento", "00"},
                     {"iliqUniMedida", 1},   {"iliqQuantidade", 1},     {"iliqValor", AValue}};
    }
    // One item carries the whole value. The save compares the sum of valorTotal over the
    // requisitions with the liquidation's value and does not look at the items for it.
    static TJson Requisition(int ACode, double AValue) {
        return TJson{{"cdrequisicao", ACode},
                     {"nrrequisicao", std::to_string(ACode) + "/2024"},
                     {"valorTotal", AValue},
                     {"conLiquidacaoRestosReqItemArray", TJson::array({{{"cditemrequisicao", 1},
                                                                        {"cdproduto", 31},
                                                                        {"nmproduto", "Cimento"},
                                                                        {"quantidade", 1},
                                                                        {"vunitario", AValue},
                                                                        {"vtotal", AValue}}})}};
    }
    // Month and entity travel as headers, so the same body can be sent in the name of another
    // entity, or with another month selected, without a change to it.
    static httplib::Headers Context(int AMonth, int AEntity = 1) {
        return {{"competencia", std::to_string(AMonth)}, {"entidade", std::to_string(AEntity)}};
    }
    // The verb decides between insert and update; the "id" in a posted body does not turn it into
    // an update.
    static TAnswer Save(const TJson& ABody, bool APut = false, int AMonth = 3, int AEntity = 1) {
        auto client = Session->Client();
        return Answer(
            APut ? client.Put(kRoot + "/", Context(AMonth, AEntity), ABody.dump(),
                              "application/json")
                 : client.Post(kRoot, Context(AMonth, AEntity), ABody.dump(), "application/json"));
    }
    static TAnswer Delete(const std::string& AId, int AMonth = 3, int AEntity = 1) {
        return Answer(Session->Client().Delete(kRoot + "/" + AId, Context(AMonth, AEntity)));
    }
    // The query string is part of APath, so a caller writes it with the path.
    static TAnswer Get(const std::string& APath, int AMonth = 3, int AEntity = 1) {
        return Answer(Session->Client().Get(kRoot + APath, Context(AMonth, AEntity)));
    }
    // No row and a NULL both give "null". A test that has to tell them apart uses COALESCE in its
    // query, so that only an absent row gives "null".
    static std::string Text(const std::string& ASql) {
        const auto row = Session->Database()->GetValueFromSql(ASql);
        const auto it = row.begin();
        return it == row.end() || it->second.IsNull() ? "null" : it->second.AsString();
    }
    // The result is text and is compared with text; AWhere goes into the statement as it is.
    static std::string Count(const std::string& ATable, const std::string& AWhere = "") {
        return Text("SELECT COUNT(*) FROM " + ATable + (AWhere.empty() ? "" : " WHERE " + AWhere));
    }
    // The pairs keep the order of the answer. A "data" that is a text or an object gives an empty
    // list, so status and text have to be checked beside it.
    static std::vector<std::pair<std::string, std::string>> Entries(const TAnswer& AAnswer) {
        std::vector<std::pair<std::string, std::string>> entries;
        if (AAnswer.Body.is_object() && AAnswer.Body["data"].is_array())
            for (const auto& entry : AAnswer.Body["data"])
                entries.emplace_back(entry.value("path", ""), entry.value("message", ""));
        return entries;
    }
    // Only calls to the requisition path count, so other traffic to Stand does not disturb the
    // figure. Both a save and a delete use that path, which is why tests call Reset between the
    // two.
    static int PushCount() {
        int count = 0;
        for (const auto& call : Stand->Calls()) count += call.Path == kRequisitionPush ? 1 : 0;
        return count;
    }
    // A stored liquidation, as an earlier save (or another entity's) wrote it.
    static void Stored(int AId, int AIdEmpenho, int AEntity, int ANumber,
                       const std::string& AData = "2024-03-15",
                       const std::string& AProtocolo = "") {
        // This goes round the save, so it writes no parts, no queue rows and no call to Stand. The
        // commitment number is 71 in every row, so AIdEmpenho has to be 971 or 973. LIQ_MES is 3
        // even when AData is in another month, and an empty protocol is stored as NULL.
        Session->Database()->ExecuteSql(
            "INSERT INTO CON_LIQUIDACAO_RESTOS (ID, ID_EMPENHO, LIQ_NUMERO, EMP_N_EMPENHO,"
            " ENT_CODIGO, EXE_ANO, EMP_ANO, LIQ_DATA, LIQ_MES, LIQ_VALOR, LIQ_LIQUIDO,"
            " LIQ_HISTORICO, PROTOCOLO) VALUES (?, ?, ?, 71, ?, 2024, 2022, ?, 3, 400, 400,"
            " 'Anterior', NULLIF(CAST(? AS VARCHAR(60)), ''))",
            {TFieldValue(AId), TFieldValue(AIdEmpenho), TFieldValue(ANumber), TFieldValue(AEntity),
             TFieldValue(AData), TFieldValue(AProtocolo)});
    }

    // Static, because SetUpTestSuite and the helpers are static and one object serves the whole
    // suite.
    static testing_support::TProcurementStandIn* Stand;
};

testing_support::TProcurementStandIn* ConLiquidacaoRestosTest::Stand = nullptr;

// One body carries all the parts but requisitions; the test then reads back what the save derived
// by itself: numbers, keys, the attesting person, the trimmed texts and the queue rows.
TEST_F(ConLiquidacaoRestosTest, AnInsertIsNumberedWithinItsCommitmentWithItsPartsAndQueueRows) {
    TJson body = Body();
    // The 0 counts as not given: the answer and the row show 77, the number in pessMatricula.
    body["pessMatriculaatesto"] = 0;
    body["notaFiscalRestos"] = TJson::array({Invoice("101", 1000)});
    // 600 and 400 make the 1000 of the liquidation.
    body["liquidacaoRestosItens"] = TJson::array({Item(600), Item(400)});
    body["medicao"] = TJson::array({{{"obraNumero", 5},
                                     {"obraAno", 2022},
                                     {"obraMedicaoNumero", 2},
                                     {"obraMedicaoAno", 2024},
                                     {"obraMedicaoTipo", "P"}}});
    // The two zeros at the end are stored as NULL, which the -1 of the COALESCE below brings to
    // light.
    body["liquidacaoRestosReinf"] = TJson::array({{{"idNatureza", 17001},
                                                   {"creCodigo", 970},
                                                   {"vlrbaseir", 1000},
                                                   {"vlrir", 15},
                                                   {"idReinf4000", 0},
                                                   {"status", 0}}});
    body["boletoFaturas"] =
        TJson::array({{{"beneficiario", "  Construtora Gama Engenharia e Obras Ltda  "},
                       {"codigoBarras", "34191790010104351004791020150008291070026000"},
                       {"dataVencimento", "20/03/2024"},
                       {"valorTitulo", 1000},
                       {"tipo", 0}}});
    TAnswer saved = Save(body);
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    const TJson& data = saved.Body["data"];
    EXPECT_EQ(data["liqNumero"], 1);
    EXPECT_EQ(data["pessMatriculaatesto"], 77);
    // The body has no such members at its top: the save takes them from the liquidation's source,
    // the number 500 turning into the text "500".
    EXPECT_EQ(data["fonteIduso"], 1);
    EXPECT_EQ(data["fonteRecursos"], "500");
    EXPECT_TRUE(data["processoContabilizacao"].is_object()) << data.dump();
    // The retention payment's values never travel.
    for (const char* member :
         {"IdPagamentoRetencao", "idPagamentoRetencao", "pagNumero", "pagValorRetencao"})
        EXPECT_FALSE(data.contains(member)) << member;
    // The rows are found by id from here on, since the number 1 exists once for each commitment.
    const std::string id = std::to_string(data["id"].get<int>());
    // On an insert the net value starts equal to the value. USUARIO is not in the body; the save
    // fills it.
    EXPECT_EQ(Text("SELECT LIQ_NUMERO || '/' || LIQ_VALOR || '/' || LIQ_LIQUIDO || '/' ||"
                   " PESS_MATRICULAATESTO || '/' || FONTE_RECURSOS || '/' || USUARIO"
                   " FROM CON_LIQUIDACAO_RESTOS WHERE ID = " +
                   id),
              "1/1000.00/1000.00/77/500/1");
    // None of these parts was sent with the liquidation's keys. The save hands its id, number and
    // commitment year down to each row, and the delete later relies on the id.
    for (const char* table :
         {"CON_LIQUIDACAO_RESTOS_FONTE", "CON_NOTA_FISCAL_RESTOS", "CON_LIQUIDACAO_RESTOS_MEDICAO",
          "CON_LIQUIDACAO_RESTOS_REINF", "CON_LIQUIDACAO_RESTOS_FATURA"})
        EXPECT_EQ(Count(table, "ID_LIQUIDACAO = " + id + " AND LIQ_NUMERO = 1 AND EMP_ANO = 2022"),
                  "1")
            << table;
    // Items are numbered within the entity and exercise.
    EXPECT_EQ(Text("SELECT LIST(ILIQ_CODIGO, ',') FROM (SELECT ILIQ_CODIGO FROM"
                   " CON_LIQUIDACAO_RESTOS_ITENS WHERE ID_LIQUIDACAO = " +
                   id + " ORDER BY ILIQ_CODIGO)"),
              "1,2");
    // The spaces in front go before the text is cut. With them still counted, the final "e" would
    // not have fitted.
    EXPECT_EQ(Text("SELECT TRIM(BENEFICIARIO) FROM CON_LIQUIDACAO_RESTOS_FATURA"),
              "Construtora Gama Engenharia e");
    EXPECT_EQ(Text("SELECT COALESCE(ID_REINF4000, -1) || '/' || COALESCE(STATUS, -1) FROM"
                   " CON_LIQUIDACAO_RESTOS_REINF"),
              "-1/-1");
    // The queue: the retention payments of the commitment (code 18) and the liquidation (17).
    EXPECT_EQ(Text("SELECT " + std::string(book_queue_keys::kDocument) +
                   " FROM CON_NCLISTA_GERACAO WHERE ID_TABELA = 17"),
              "emp_n_empenho=71 liq_numero=1 emp_ano=2022");
    // This row names the commitment and no liquidation, because the queue entry covers the
    // commitment's retention payments together.
    EXPECT_EQ(Text("SELECT " + std::string(book_queue_keys::kDocument) +
                   " FROM CON_NCLISTA_GERACAO WHERE ID_TABELA = 18"),
              "emp_n_empenho=71 emp_ano=2022 retencao=S");
    // No requisition: the procurement server hears nothing.
    EXPECT_EQ(PushCount(), 0);

    // The next one of the same commitment is 2; the first of another commitment is 1; "id"
    // does not make a body an update.
    TJson next = Body();
    // If the id were taken as a sign of an update, this would look for row 17 and find none.
    next["id"] = 17;
    saved = Save(next);
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    EXPECT_EQ(saved.Body["data"]["liqNumero"], 2);
    // The count starts again for commitment 72, so the number alone does not identify a
    // liquidation within an entity.
    saved = Save(Body(972, 72));
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    EXPECT_EQ(saved.Body["data"]["liqNumero"], 1);
    EXPECT_EQ(Count("CON_LIQUIDACAO_RESTOS"), "3");
}

// The amounts are small, 100 to 103, so the balance cannot be what stops one of them; the numbers
// are all that the inserts compete for.
TEST_F(ConLiquidacaoRestosTest, ParallelInsertsOfOneCommitmentTakeDistinctNumbers) {
    constexpr int kSaves = 4;
    // The vector has its full size before the first thread starts. Each thread writes its own
    // element and nothing moves in memory, so no lock is needed.
    std::vector<int> status(kSaves, 0);
    std::vector<std::thread> threads;
    // i is captured by value because the loop goes on while the threads run.
    for (int i = 0; i < kSaves; ++i)
        threads.emplace_back([&status, i] { status[i] = Save(Body(971, 71, 100 + i)).Status; });
    // The results may only be read once all the threads have ended.
    for (auto& thread : threads) thread.join();
    for (int i = 0; i < kSaves; ++i) EXPECT_EQ(status[i], 200) << i;
    // If two inserts read the same highest number, one value would appear twice or one save would
    // fail; the list shows neither a double nor a gap.
    EXPECT_EQ(Text("SELECT LIST(LIQ_NUMERO, ',') FROM (SELECT LIQ_NUMERO FROM"
                   " CON_LIQUIDACAO_RESTOS ORDER BY LIQ_NUMERO)"),
              "1,2,3,4");
    // One source for each liquidation.
    EXPECT_EQ(Count("CON_LIQUIDACAO_RESTOS_FONTE"), "4");
}

// Liquidations sent at once that together exceed what the restos commitment has left run one
// after the other: those that fit pass, the others get the balance message, and what the
// commitment has left, read back, is what the stored liquidations left.
TEST_F(ConLiquidacaoRestosTest, ParallelLiquidationsNeverTakeMoreThanTheCommitmentHas) {
    // Five times 1500 is 7500 against 5000. Three fit, 4500, and leave 500, too little for a
    // fourth, so three pass whatever the order.
    const auto answers = AllAtOnce(5, [](int) { return Save(Body(971, 71, 1500)); });
    // The refused ones name 500 as what is left, which is only so once three have been stored. A
    // refusal that had read an earlier balance would carry another figure.
    EXPECT_EQ(Passed(answers, "O Valor disponível para este empenho é de 500."), 3);
    // What the answers claim is added up and compared with the rows in the table, so that neither
    // side can hold a liquidation the other does not know.
    double answered = 0;
    for (const TAnswer& answer : answers)
        if (answer.Status == 200)
            answered += answer.Body["data"]["liqValor"].get<double>();
    EXPECT_EQ(answered, 4500);
    EXPECT_EQ(Text("SELECT COUNT(*) || '|' || SUM(LIQ_VALOR) || '|' || LIST(DISTINCT EMP_N_EMPENHO)"
                   " FROM CON_LIQUIDACAO_RESTOS"),
              "3|4500.00|71");
    // The balance is read through the lookup's own route and not from the tables. EXPECT is used
    // for the status because an ASSERT can only stand in a function that returns nothing.
    const auto left = [] {
        const TAnswer answer = Answer(Session->Client().Get(
            "/api/v1/torvane/contabil/pesquisas/restos/saldoliquidacao?idempenho=971&liqNumero=0"));
        EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
        return answer.Body["data"]["spConLiquidacaorestoss"][0]["aliquidar"].get<double>();
    };
    EXPECT_EQ(left(), 500);
    // An annulment of one of them gives back to the commitment; an unprocessed annulment of
    // the commitment takes from it.
    auto db = Session->Database();
    // The row is written without ID_LIQUIDACAO, so the balance finds it by its keys: 500 + 100 =
    // 600.
    db->ExecuteSql(
        "INSERT INTO CON_LIQUIDACAO_RESTOS_ANUL (ID, LANU_CODIGO, LIQ_NUMERO, EMP_N_EMPENHO,"
        " EMP_ANO, ENT_CODIGO, EXE_ANO, LANU_VALOR) VALUES (9790, 1, 1, 71, 2022, 1, 2024, 100)");
    EXPECT_EQ(left(), 600);
    // Only the unprocessed part, VALOR_ANULNPROC, is filled: 600 - 250 = 350.
    db->ExecuteSql(
        "INSERT INTO CON_EMPENHO_RESTOS_ANULACAO_FON (ID, EMP_N_EMPENHO, EMP_ANO, EXE_ANO,"
        " ENT_CODIGO, VALOR_ANULNPROC, VALOR_ANULPROC) VALUES (9790, 71, 2022, 2024, 1, 250, 0)");
    EXPECT_EQ(left(), 350);
    // SetUp does not empty this table. Left behind, the row would take 250 from commitment 71 in
    // the tests that follow.
    db->ExecuteSql("DELETE FROM CON_EMPENHO_RESTOS_ANULACAO_FON WHERE ID = 9790");
}

// The first save leaves a liquidation with three invoices, three items and a requisition. The
// change then shows that each kind of part follows its own rule: invoices are replaced, items are
// added or updated, requisitions are ignored.
TEST_F(ConLiquidacaoRestosTest, AnUpdateChangesItsOwnRowAndKeepsWhatOnlyTheInsertWrites) {
    TJson body = Body();
    // An insert does store this amount, which gives the change below something to leave alone.
    body["liqPago"] = 50;
    body["notaFiscalRestos"] =
        TJson::array({Invoice("1", 500), Invoice("2", 300), Invoice("3", 200)});
    body["liquidacaoRestosItens"] = TJson::array({Item(500), Item(300), Item(200)});
    body["requisicaoDetalheArray"] = TJson::array({Requisition(701, 1000)});
    TAnswer saved = Save(body);
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    const std::string id = std::to_string(saved.Body["data"]["id"].get<int>());
    ASSERT_EQ(PushCount(), 1);
    // The insert's call is forgotten, so the count further down belongs to the update alone.
    Stand->Reset();

    // The change by number (its id 0): history and amount change; LIQ_LIQUIDO and LIQ_PAGO stay;
    // two of three invoices replace the stored three; the dropped item stays stored.
    TJson change = Body(971, 71, 900);
    // Together with the commitment this number names the row; the body carries no id.
    change["liqNumero"] = 1;
    change["liqHistorico"] = "Entrega revista";
    // If the update wrote this value, the row would no longer read 50.00 below.
    change["liqPago"] = 999;
    // 600 and 300 make the new value of 900, as the rule on invoices asks. Invoice 3 is not sent
    // and disappears.
    change["notaFiscalRestos"] = TJson::array({Invoice("1", 600), Invoice("2", 300)});
    TJson item = Item(500);
    // With its number the item updates the stored one; the Item(400) beside it has none and is
    // added. Three stored and one new make the four counted below.
    item["iliqCodigo"] = 1;
    change["liquidacaoRestosItens"] = TJson::array({item, Item(400)});
    // It adds up to the new value, so no rule stands against it; it is simply not written.
    change["requisicaoDetalheArray"] = TJson::array({Requisition(702, 900)});
    saved = Save(change, true);
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    // The answer carries the id found through the number, although the body sent none.
    EXPECT_EQ(saved.Body["data"]["id"], std::stoi(id));
    EXPECT_EQ(Count("CON_LIQUIDACAO_RESTOS"), "1");
    // History and value are new; the net value is still the 1000.00 and the paid amount the 50.00
    // of the insert.
    EXPECT_EQ(Text("SELECT LIQ_HISTORICO || '/' || LIQ_VALOR || '/' || LIQ_LIQUIDO || '/' ||"
                   " LIQ_PAGO FROM CON_LIQUIDACAO_RESTOS WHERE ID = " +
                   id),
              "Entrega revista/900.00/1000.00/50.00");
    EXPECT_EQ(Text("SELECT LIST(NOT_NUMERO, ',') FROM (SELECT NOT_NUMERO FROM"
                   " CON_NOTA_FISCAL_RESTOS ORDER BY NOT_NUMERO)"),
              "1,2");
    EXPECT_EQ(Count("CON_LIQUIDACAO_RESTOS_ITENS"), "4");
    EXPECT_EQ(
        Text("SELECT ILIQ_VALOR || '' FROM CON_LIQUIDACAO_RESTOS_ITENS WHERE ILIQ_CODIGO = 1"),
        "500.00");
    // Requisitions are the insert's: an update neither writes them nor tells the server.
    EXPECT_EQ(Text("SELECT LIST(CDREQUISICAO) FROM CON_LIQUIDACAO_RESTOS_REQ"), "701");
    EXPECT_EQ(PushCount(), 0);
    EXPECT_NE(Count("CON_NCLISTA_GERACAO", "ID_TABELA = 17"), "0");

    // A number no liquidation of the entity has is no insert.
    change["liqNumero"] = 2;
    // Only number 1 exists. The update answers that it found nothing and does not insert under the
    // number sent.
    saved = Save(change, true);
    EXPECT_EQ(saved.Status, 400) << saved.Body.dump();
    EXPECT_EQ(saved.Body.value("error", ""), "Liquidação de restos não encontrada.");
    EXPECT_EQ(Count("CON_LIQUIDACAO_RESTOS"), "1");
}

// One rule broken per row (the others kept), with the month selected: the entries expected.
struct TRuleCase {
    const char* Name;
    // This is a plain function pointer, so the lambdas of the table cannot capture anything.
    // Values they need have to be written inside them.
    void (*Change)(TJson&);
    // Sent as the selected month. Only the first case differs from March, where the body's date
    // lies.
    int Month;
    // An empty list means that the body has to be saved. Otherwise the whole list is compared, in
    // the server's order.
    std::vector<std::pair<std::string, std::string>> Expected;
};

// The cases share one database state. Those that pass store a liquidation and take from the
// balance of their commitment, so their place in the table matters.
TEST_F(ConLiquidacaoRestosTest, TheRulesOfTheSaveAnswerEveryEntryWithItsPath) {
    const std::string outOfYear =
        "Você está tentando lançar uma liquidação com a data fora do exercício selecionado. Não "
        "é permitido o lançamento de uma liquidação fora do exercício selecionado no momento";
    // The text is kept in two halves with the month's name between them. With no date the name is
    // empty and the halves meet directly.
    const std::string outOfMonth = "Você está tentando lançar um Liquidação com a data no mês de ";
    const std::string monthTail =
        ". Não é permitido o lançamento fora do mês selecionado no momento";
    const std::string sources =
        "O valor da liquidação deve ser igual ao valor das Fontes vinculadas.";
    // "exactly what the commitment has" uses up commitment 72, so it has to come after the case
    // that is refused with 5000 still left. A new case on 72 placed behind it would find a balance
    // of 0.
    const std::vector<TRuleCase> cases = {
        {"a date of March while April is selected",
         [](TJson&) {},
         4,
         {{"liqData", outOfMonth + "Março" + monthTail}}},
        {"no date",
         [](TJson& B) { B["liqData"] = "  /  /    "; },
         3,
         {{"liqData", "O campo Data está em branco."},
          {"liqData", outOfYear},
          {"liqData", outOfMonth + monthTail}}},
        {"a date of another year",
         [](TJson& B) { B["liqData"] = "15/03/2023"; },
         3,
         {{"liqData", outOfYear}}},
        {"sources that do not add up",
         [](TJson& B) { B["liquidacaoRestosFonte"][0]["valor"] = 999.99; },
         3,
         {{"", sources}}},
        {"no source",
         [](TJson& B) { B["liquidacaoRestosFonte"] = TJson::array(); },
         3,
         {{"liquidacaoFonte.valor", sources}}},
        // Without its number the commitment has no balance either.
        {"no commitment number",
         [](TJson& B) { B["empNEmpenho"] = nullptr; },
         3,
         {{"empNEmpenho", "O campo Empenho está em branco."},
          {"liqValor", " Este empenho já foi liquidado totalmente."},
          {"liqValor", "O Valor disponível para este empenho é de 0."}}},
        {"a blank history",
         [](TJson& B) { B["liqHistorico"] = "   "; },
         3,
         {{"liqHistorico", "O campo Histórico está em branco."}}},
        {"a protocolled month",
         [](TJson& B) { B["protocolo"] = "TCE-2024-03"; },
         3,
         {{"protocolo",
           "Este lançamento não pode ser alterado, pois a competência já foi protocolada."}}},
        {"invoices that do not add up",
         [](TJson& B) { B["notaFiscalRestos"] = TJson::array({Invoice("7", 800)}); },
         3,
         {{"",
           "O valor da liquidação deve ser igual ao valor total das notas fiscais "
           "vinculadas."}}},
        {"a first invoice without number, series and value",
         [](TJson& B) {
             // A number of one space counts as blank, like the empty series in the next line.
             TJson first = Invoice(" ", 0);
             first["notSerie"] = "";
             // The net value keeps the sum of the invoices at 1000, so only the three blank fields
             // are reported and not the sum as well.
             first["notValorLiquido"] = 1000;
             B["notaFiscalRestos"] = TJson::array({first});
         },
         3,
         {{"", "O campo Número da Nota Fiscal está em branco."},
          {"", "O Campo Série da Nota Fiscal está em branco."},
          {"", "O Campo Valor da Nota Fiscal está em branco."}}},
        {"a second invoice without number",
         [](TJson& B) {
             // Only the first invoice is asked for its number: this body has a second one without
             // and is saved. 600 and 400 keep the sum right.
             B["notaFiscalRestos"] = TJson::array({Invoice("8", 600), Invoice("", 400)});
         },
         3,
         {}},
        {"a source split left null",
         [](TJson& B) { B["liquidacaoRestosFonte"][0]["desdobramento"] = nullptr; },
         3,
         {{"", "O campo Desdobramento da Fonte está em branco."}}},
        // Commitment 72, which the cases above leave untouched: a liquidation of 71 above
        // takes from what 71 has left.
        {"more than the commitment has",
         [](TJson& B) {
             // Id and number are changed together, since they have to name the same commitment.
             B["idEmpenho"] = 972;
             B["empNEmpenho"] = 72;
             // A cent above the balance. The source is raised with it, so the sources still agree
             // and the balance is the only rule broken.
             B["liqValor"] = 5000.01;
             B["liquidacaoRestosFonte"][0]["valor"] = 5000.01;
         },
         3,
         {{"liqValor", "O Valor disponível para este empenho é de 5000."}}},
        {"exactly what the commitment has",
         [](TJson& B) {
             B["idEmpenho"] = 972;
             B["empNEmpenho"] = 72;
             // The limit itself is allowed: the whole 5000 may be liquidated at once.
             B["liqValor"] = 5000;
             B["liquidacaoRestosFonte"][0]["valor"] = 5000;
         },
         3,
         {}},
        {"no value",
         [](TJson& B) {
             // With the source at 0 too, both sides agree and the only entry left is the one about
             // the blank value.
             B["liqValor"] = 0;
             B["liquidacaoRestosFonte"][0]["valor"] = 0;
         },
         3,
         {{"liqValor", "O campo Valor da Liquidação está em branco."}}}};
    for (const TRuleCase& c : cases) {
        // A fresh body for each case, so that one change does not reach the next.
        TJson body = Body();
        c.Change(body);
        const TAnswer saved = Save(body, false, c.Month);
        // The case's name goes into each message, because the same line checks all of them.
        if (c.Expected.empty()) {
            EXPECT_EQ(saved.Status, 200) << c.Name << ": " << saved.Body.dump();
        } else {
            EXPECT_EQ(saved.Status, 400) << c.Name;
            EXPECT_EQ(Entries(saved), c.Expected) << c.Name << ": " << saved.Body.dump();
        }
    }
    // Only the bodies that kept every rule were saved.
    EXPECT_EQ(Count("CON_LIQUIDACAO_RESTOS"), "2");
    // Values that agree once cut to cents keep the rules, but a fraction of a cent is no amount
    // a column keeps: refused, naming the field, and nothing written.
    TJson fraction = Body();
    // Cut to cents both read 1000.00, so the rule on sources is content; the refusal comes from
    // the amount itself.
    fraction["liqValor"] = 1000.009;
    fraction["liquidacaoRestosFonte"][0]["valor"] = 1000.001;
    const TAnswer refused = Save(fraction, false, 3);
    EXPECT_EQ(refused.Status, 400);
    // The text is looked for anywhere in the answer, so the test does not depend on which member
    // carries it.
    EXPECT_NE(refused.Body.dump().find("campo liqValor"), std::string::npos) << refused.Body.dump();
    EXPECT_EQ(Count("CON_LIQUIDACAO_RESTOS"), "2");
}

// With nothing left two rules speak up, one for a commitment fully liquidated and one that names
// the balance.
TEST_F(ConLiquidacaoRestosTest, ACommitmentWithNothingLeftFailsBothBalanceRules) {
    auto db = Session->Database();
    // Only the source row is set to 0 while EMP_DISPONIVEL stays at 5000. The balance of 0
    // expected below therefore comes from the sources.
    db->ExecuteSql(
        "UPDATE CON_EMPENHO_RESTOS_FONTE SET VALOR = 0 WHERE ID_EMPENHO = 972");
    // The source row belongs to the suite and SetUp does not renew it. The destructor puts the
    // 5000 back even when an assertion leaves the test early.
    struct TRestore {
        ~TRestore() {
            Session->Database()->ExecuteSql(
                "UPDATE CON_EMPENHO_RESTOS_FONTE SET VALOR = 5000 WHERE ID_EMPENHO = 972");
        }
    } restore;
    const TAnswer saved = Save(Body(972, 72));
    EXPECT_EQ(saved.Status, 400);
    // The first message begins with a space, which is part of the text compared.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"liqValor", " Este empenho já foi liquidado totalmente."},
        {"liqValor", "O Valor disponível para este empenho é de 0."}};
    EXPECT_EQ(Entries(saved), expected) << saved.Body.dump();
}

// Two things together ask for requisitions: the entity's setting ITENS_CONTRATO and a contract row
// for the commitment in its own year, 2022, not in the exercise 2024.
TEST_F(ConLiquidacaoRestosTest, ContractItemsAskForRequisitionsThatAddUpOnInsertOnly) {
    auto db = Session->Database();
    db->ExecuteSql(
        "UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, ITENS_CONTRATO)"
        " VALUES (1, 1, 1) MATCHING (ID)");
    // Commitment 71 of 2022 comes from contract items (its own year's contract rows).
    db->ExecuteSql(
        "INSERT INTO CON_EMPENHO_CONTRATO (ID, ENT_CODIGO, EXE_ANO, EMP_N_EMPENHO,"
        " ID_CONTRATO) VALUES (9771, 1, 2022, 71, 55)");
    // Neither table is in SetUp's list. With the setting and the row left in place, the tests
    // after this one would be asked for requisitions on commitment 71.
    struct TRestore {
        ~TRestore() {
            auto db = Session->Database();
            db->ExecuteSql("DELETE FROM CON_EMPENHO_CONTRATO WHERE ID = 9771");
            db->ExecuteSql("UPDATE CON_CONFIGURACOES SET ITENS_CONTRATO = 0 WHERE ID = 1");
        }
    } restore;
    // The same body is saved in other tests; here it lacks the requisition that a commitment from
    // contract items needs.
    TAnswer saved = Save(Body());
    EXPECT_EQ(saved.Status, 400);
    std::vector<std::pair<std::string, std::string>> expected = {
        {"",
         "Quando o empenho for proveniente de itens do contrato é necessário selecionar uma "
         "requisição."}};
    EXPECT_EQ(Entries(saved), expected) << saved.Body.dump();
    TJson body = Body();
    // 600 + 399.99 = 999.99, a cent short of the 1000. Having requisitions satisfies the first
    // rule and brings in the second.
    body["requisicaoDetalheArray"] =
        TJson::array({Requisition(701, 600), Requisition(702, 399.99)});
    saved = Save(body);
    expected = {{"liqValor",
                 "Quando houver requisições para a liquidação, o total das "
                 "requisições deve ser igual ao valor da liquidação."}};
    EXPECT_EQ(Entries(saved), expected) << saved.Body.dump();
    // Only the requisition's total is raised. Its item still says 399.99, and the save passes, so
    // the sum is taken over valorTotal.
    body["requisicaoDetalheArray"][1]["valorTotal"] = 400.00;
    saved = Save(body);
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    // A change asks for neither.
    TJson change = Body();
    // The two refused saves took no number, so the one that passed is liquidation 1.
    change["liqNumero"] = 1;
    // The setting and the contract row are still there and the body has no requisition, so the
    // pass shows that an update skips both rules.
    saved = Save(change, true);
    EXPECT_EQ(saved.Status, 200) << saved.Body.dump();
}

// Three bodies at the edges of the rules: one that breaks none yet cannot be stored, one that is
// no object, and one with a huge amount.
TEST_F(ConLiquidacaoRestosTest, ABodyWithoutSourcesThatPassesTheRulesIsStillNotSaved) {
    TJson body = Body();
    // Half a cent is not 0, so the value does not count as blank, and cut to cents it equals the
    // 0.00 of no sources. No rule reports it, and the save itself has to turn it down.
    body["liqValor"] = 0.005;
    body["liquidacaoRestosFonte"] = TJson::array();
    const TAnswer saved = Save(body);
    EXPECT_EQ(saved.Status, 400) << saved.Body.dump();
    // The text is that of a save that failed on its way. The one for a body that is no object,
    // below, ends in "de restos"; the two must not be mixed up.
    EXPECT_EQ(saved.Body["data"], "Não foi possível salvar a liquidação");
    EXPECT_EQ(Count("CON_LIQUIDACAO_RESTOS"), "0");
    // A body that is no object gives no liquidation at all.
    for (const char* text : {"[]", "42"}) {
        const TAnswer refused =
            Answer(Session->Client().Post(kRoot, Context(3), text, "application/json"));
        EXPECT_EQ(refused.Status, 400) << text;
        // The test stops here if the answer is no object, because reading a member by name from
        // another kind of JSON value throws.
        ASSERT_TRUE(refused.Body.is_object()) << text;
        EXPECT_EQ(refused.Body["data"], "Não foi possível salvar a liquidação de restos")
            << text << refused.Body.dump();
    }
    // An amount far beyond any balance (near the most a column holds) is one broken rule.
    TJson huge = Body();
    // The number has fifteen significant digits, which a double still keeps to the cent, so value
    // and source compare as equal.
    huge["liqValor"] = 9999999999999.99;
    huge["liquidacaoRestosFonte"][0]["valor"] = 9999999999999.99;
    const TAnswer refused = Save(huge);
    EXPECT_EQ(refused.Status, 400);
    // One entry only: the amount neither overflows into a wrong comparison nor sets off another
    // rule.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"liqValor", "O Valor disponível para este empenho é de 5000."}};
    EXPECT_EQ(Entries(refused), expected) << refused.Body.dump();
}

// The same broken withholding is sent twice, first with an insert, which writes withholdings and
// so fails, then with an update, which does not write them and so passes.
TEST_F(ConLiquidacaoRestosTest, WithholdingsThatCannotBeWrittenLeaveNoLiquidation) {
    // A withholding whose bank row has a date that is none: whatever writes the withholdings
    // refuses it, and the liquidation never stays without them.
    TJson body = Body();
    // The date 31/02/2024 does not exist. The rules of the save do not report it; it fails when
    // the withholding is written, by which time the liquidation is already under way.
    body["receita_orcamentaria"] =
        TJson::array({{{"recValor", 150},
                       {"receitaFinanceiro", TJson::array({{{"cocCodigo", 1},
                                                            {"cclOperacao", "CD"},
                                                            {"cclValor", 150},
                                                            {"cclData", "31/02/2024"}}})}}});
    // With a requisition in the body the server would have something to tell Stand, which gives
    // the count of 0 below its meaning.
    body["requisicaoDetalheArray"] = TJson::array({Requisition(701, 1000)});
    const TAnswer saved = Save(body);
    EXPECT_EQ(saved.Status, 400) << saved.Body.dump();
    EXPECT_EQ(saved.Body["data"], "Não foi possível salvar a liquidação");
    // Parts, requisitions and queue rows go back with the liquidation, since the save keeps all of
    // it or nothing.
    for (const char* table : {"CON_LIQUIDACAO_RESTOS", "CON_LIQUIDACAO_RESTOS_FONTE",
                              "CON_LIQUIDACAO_RESTOS_REQ", "CON_NCLISTA_GERACAO"})
        EXPECT_EQ(Count(table), "0") << table;
    EXPECT_EQ(PushCount(), 0);
    // An update carries its withholdings only to the queue: none is written, nothing fails.
    ASSERT_EQ(Save(Body()).Status, 200);
    // The failed insert used up no number, so the liquidation saved just above is number 1. The
    // body still has the impossible date.
    body["liqNumero"] = 1;
    // The receipt is named as one that already exists. Its number is what the queue row of code 8
    // is expected to carry.
    body["receita_orcamentaria"][0]["recNlanc"] = 41;
    body["receita_orcamentaria"][0]["mesMes"] = 3;
    body["receita_orcamentaria"][0]["recData"] = "15/03/2024";
    body["receita_orcamentaria"][0]["entCodigo"] = 1;
    const TAnswer changed = Save(body, true);
    ASSERT_EQ(changed.Status, 200) << changed.Body.dump();
    EXPECT_EQ(Text("SELECT " + std::string(book_queue_keys::kDocument) +
                   " FROM CON_NCLISTA_GERACAO WHERE ID_TABELA = 8"),
              "rec_nlanc=41");
}

// One insert books both kinds of withholding, and the retention payment that pays them, then one
// delete has to find and remove all of it.
TEST_F(ConLiquidacaoRestosTest,
       AnInsertWithWithholdingsBooksItsRetentionPaymentAndTheDeleteRemovesIt) {
    auto db = Session->Database();
    // The types and the revenue are the registers that the withholdings below refer to: 5 by
    // tceCodigo, 9870 and 70 by idReceita and reoCodigo.
    db->ExecuteSql(
        "UPDATE OR INSERT INTO CON_TIPO_CONTA_EXTRA (TCE_CODIGO, TCE_DESCRICAO)"
        " VALUES (5, 'INSS') MATCHING (TCE_CODIGO)");
    db->ExecuteSql(
        "UPDATE OR INSERT INTO TBO_RECEITA (ID, REO_CODREDUZIDO, ENT_CODIGO, EXE_ANO,"
        " REO_CATECONOMICA, REO_FONTE, REO_SUBFONTE, REO_RUBRICA, REO_ALINEA, REO_SUBALINEA,"
        " REO_SUBALINEA1, REO_SUBALINEA2, REO_DET5, REO_DET6, REO_DESCRICAO, REO_ANAL) VALUES (9870, 70, 1,"
        " 2024, '1', '1', '1', '2', '5', '0', '1', '0', '00', '00', 'ISS retido', 'S') MATCHING (ID)");
    // These tables are not in SetUp's list, and the checks below count them whole, so they have to
    // be empty before the save.
    for (const char* table :
         {"CON_PAGAMENTO_RESTOS", "CON_OP", "CON_PAGAMENTO_RESTOS_FONTE",
          "CON_LANC_MOV_EXTRA_RECEITA", "CON_LANC_RECEITA", "CON_CC_LANCAMENTOS"})
        db->ExecuteSql(std::string("DELETE FROM ") + table);
    // 1000.00 liquidated, 150.00 withheld as budget revenue and 50.00 extra-budget.
    TJson body = Body();
    // The extra-budget receipt has its own account 3 and its own source 2/700, different from the
    // liquidation's 1/500, so a mix-up of the two withholdings would show.
    body["receita_extra"] =
        TJson::array({{{"tceCodigo", 5},
                       {"tceDescricao", "INSS"},
                       {"orgCodigo", 1},
                       {"movValor", 50},
                       {"cocCodigo", 3},
                       {"fonteIduso", 2},
                       {"fonteRecursos", "700"},
                       {"desdobramentoFonte", 0},
                       {"receitaFinanceiro", TJson::array({{{"cclOperacao", "CD"},
                                                            {"cocCodigo", 3},
                                                            {"cclValor", 50},
                                                            {"fonteIduso", 2},
                                                            {"fonteRecursos", 700},
                                                            {"desdobramentoFonte", 0}}})}}});
    // The budget receipt goes to account 4 on the liquidation's own source. In both kinds the bank
    // row repeats the receipt's amount.
    body["receita_orcamentaria"] =
        TJson::array({{{"reoCodigo", 70},
                       {"idReceita", 9870},
                       {"recValor", 150},
                       {"cocCodigo", 4},
                       {"receitaFinanceiro", TJson::array({{{"cclOperacao", "CD"},
                                                            {"cocCodigo", 4},
                                                            {"cclValor", 150},
                                                            {"cclData", "15/03/2024"},
                                                            {"fonteIduso", 1},
                                                            {"fonteRecursos", 500},
                                                            {"desdobramentoFonte", 0}}})}}});
    const TAnswer saved = Save(body);
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    const std::string id = std::to_string(saved.Body["data"]["id"].get<int>());
    // 150 and 50 become one payment of 200. Its number is below zero, which is how a retention
    // payment is told from a user's payment, here and in the checks of the delete.
    EXPECT_EQ(Text("SELECT PAG_NUMERO || '/' || PAG_VALOR FROM CON_PAGAMENTO_RESTOS"), "-1/200.00");
    EXPECT_EQ(Count("CON_OP", "OP_TIPO = 2"), "1");
    EXPECT_EQ(Text("SELECT LIQ_VALOR || '' FROM CON_PAGAMENTO_RESTOS_LIQUIDACAO WHERE"
                   " PAG_NUMERO = -1"),
              "200.00");
    // The payment keeps one source row for each withholding, marked E for the extra-budget and O
    // for the budget one, and not one row with the sum.
    EXPECT_EQ(Text("SELECT LIST(TIPO || VALOR, ',') FROM (SELECT TIPO, VALOR FROM"
                   " CON_PAGAMENTO_RESTOS_FONTE ORDER BY ID)"),
              "E50.00,O150.00");
    // The receipts carry the liquidation's number and the commitment's year, the link by which
    // they can be found again.
    EXPECT_EQ(Count("CON_LANC_MOV_EXTRA_RECEITA", "LIQ_NUMERO = 1 AND EMP_ANO = 2022"), "1");
    EXPECT_EQ(Count("CON_LANC_RECEITA", "LIQ_NUMERO = 1 AND EMP_ANO = 2022"), "1");
    // The receipts' credits and the retention payment's debits.
    EXPECT_EQ(Count("CON_CC_LANCAMENTOS"), "4");
    // One row for each receipt, under two codes.
    EXPECT_EQ(Count("CON_NCLISTA_GERACAO", "ID_TABELA IN (8, 22)"), "2");

    // The delete takes the withholdings and the retention payment with the liquidation.
    const TAnswer deleted = Delete(id);
    // The retention payment does not block the delete, as a user's payment would; it goes with the
    // liquidation.
    ASSERT_EQ(deleted.Status, 200) << deleted.Body.dump();
    for (const char* table :
         {"CON_LIQUIDACAO_RESTOS", "CON_PAGAMENTO_RESTOS", "CON_LANC_MOV_EXTRA_RECEITA",
          "CON_LANC_RECEITA", "CON_CC_LANCAMENTOS"})
        EXPECT_EQ(Count(table), "0") << table;
}

// The same body is sent three times: refused by the procurement server, stopped at the queue, and
// accepted. After each of the first two nothing may be left, or the third would not get number 1.
TEST_F(ConLiquidacaoRestosTest, TheProcurementServerHearsOfRequisitionsLastAndMayRefuse) {
    TJson body = Body();
    body["requisicaoDetalheArray"] = TJson::array({Requisition(701, 600), Requisition(702, 400)});
    // Refused (202): nothing of the save stays.
    Stand->Reply(kRequisitionPush, 202, "{\"message\":\"requisição em uso\"}");
    TAnswer saved = Save(body);
    EXPECT_EQ(saved.Status, 400);
    EXPECT_EQ(saved.Body["data"], "Não foi possível salvar a liquidação");
    // The server's own message reaches the caller, somewhere in the answer beside the general
    // text. A 202 counts as a refusal although it lies among HTTP's success codes.
    EXPECT_NE(saved.Body.dump().find("requisição em uso"), std::string::npos) << saved.Body.dump();
    // The server is asked while the save can still be undone, so its refusal takes back the rows
    // already written, queue included.
    for (const char* table :
         {"CON_LIQUIDACAO_RESTOS", "CON_LIQUIDACAO_RESTOS_FONTE", "CON_LIQUIDACAO_RESTOS_REQ",
          "CON_LIQUIDACAO_RESTOS_REQ_ITEM", "CON_NCLISTA_GERACAO"})
        EXPECT_EQ(Count(table), "0") << table;

    // A step after the requisitions fails (the queue refuses code 17): the server is not told
    // of requisitions the liquidation does not keep.
    Stand->Reset();
    auto db = Session->Database();
    // The constraint makes the queue's insert of code 17 fail inside the save, after the
    // requisitions have been written.
    db->ExecuteSql(
        "ALTER TABLE CON_NCLISTA_GERACAO ADD CONSTRAINT CHK_LIQ_RESTOS_FILA CHECK"
        " (ID_TABELA <> 17)");
    {
        // The constraint belongs to the table and would stop each later save. It goes at the end
        // of this block, before the accepted save that follows.
        struct TDrop {
            ~TDrop() {
                Session->Database()->ExecuteSql(
                    "ALTER TABLE CON_NCLISTA_GERACAO DROP CONSTRAINT CHK_LIQ_RESTOS_FILA");
            }
        } drop;
        saved = Save(body);
        EXPECT_EQ(saved.Status, 400) << saved.Body.dump();
        EXPECT_EQ(Count("CON_LIQUIDACAO_RESTOS"), "0");
        EXPECT_EQ(Count("CON_LIQUIDACAO_RESTOS_REQ"), "0");
        // The call comes after the queue rows. Made earlier, it would have tied requisitions to a
        // liquidation that was then undone.
        EXPECT_EQ(PushCount(), 0);
    }

    // Accepted: one POST with both requisitions in the body's order, the new number and date.
    saved = Save(body);
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    // The test stops here without a call, since the next line takes the last one recorded.
    ASSERT_EQ(PushCount(), 1);
    // The member is copied into `sent`, because the parsed document it comes from ends with this
    // statement.
    const TJson sent = TJson::parse(Stand->Calls().back().Body)["requisicaoContabils"];
    // Each entry joins the requisition's code to the keys of the liquidation. With ordered_json
    // the order of the members counts in the comparison as well as that of the entries.
    const TJson expected = TJson::array({{{"cdrequisicao", 701},
                                          {"ano", 2024},
                                          {"empNum", 71},
                                          {"empAno", 2022},
                                          {"empEnt", 1},
                                          {"liqNumero", 1},
                                          {"liqData", "15/03/2024"}},
                                         {{"cdrequisicao", 702},
                                          {"ano", 2024},
                                          {"empNum", 71},
                                          {"empAno", 2022},
                                          {"empEnt", 1},
                                          {"liqNumero", 1},
                                          {"liqData", "15/03/2024"}}});
    EXPECT_EQ(sent, expected);
    EXPECT_EQ(Count("CON_LIQUIDACAO_RESTOS_REQ_ITEM"), "2");
}

// Four rows are written directly, each with another reason to be kept or let go, and all are still
// there after the refused deletes.
TEST_F(ConLiquidacaoRestosTest, TheChecksBeforeADeleteAnswerEveryReason) {
    auto db = Session->Database();
    // 9701: protocolled; 9702: paid by a restos payment and annulled; 9703: of February; 9704:
    // only its withholding payment (number below 1), which does not block.
    Stored(9701, 971, 1, 1, "2024-03-15", "TCE-03");
    Stored(9702, 971, 1, 2);
    // LIQ_MES says 3 in this row too; the refusal as Fevereiro shows that the date decides.
    Stored(9703, 971, 1, 3, "2024-02-10");
    Stored(9704, 971, 1, 4);
    // Payment number 1 is a user's payment and blocks the liquidation it belongs to.
    db->ExecuteSql(
        "INSERT INTO CON_PAGAMENTO_RESTOS_LIQUIDACAO (EXE_ANO, ENT_CODIGO, EMP_ANO,"
        " EMP_N_EMPENHO, LIQ_NUMERO, PAG_NUMERO, LIQ_VALOR) VALUES (2024, 1, 2022, 71,"
        " 2, 1, 100)");
    // The same kind of row with number -1 is a withholding's and does not block liquidation 4.
    db->ExecuteSql(
        "INSERT INTO CON_PAGAMENTO_RESTOS_LIQUIDACAO (EXE_ANO, ENT_CODIGO, EMP_ANO,"
        " EMP_N_EMPENHO, LIQ_NUMERO, PAG_NUMERO, LIQ_VALOR) VALUES (2024, 1, 2022, 71,"
        " 4, -1, 100)");
    // A second reason for 9702, so that one delete has to answer with both.
    db->ExecuteSql(
        "INSERT INTO CON_LIQUIDACAO_RESTOS_ANUL (ID, LANU_CODIGO, LIQ_NUMERO,"
        " EMP_N_EMPENHO, EMP_ANO, ENT_CODIGO, EXE_ANO, LANU_DATA, LANU_VALOR,"
        " ID_LIQUIDACAO) VALUES (9790, 1, 2, 71, 2022, 1, 2024, '2024-03-20', 50, 9702)");
    const std::string outOfYear =
        "Você está tentando excluir um registro com a data fora do exercício selecionado. Não é "
        "permitido excluir um registro fora do exercício selecionado no momento.";
    // Unlike the save's text, this one has no full stop after the month's name. With an empty name
    // two spaces stand side by side.
    const auto outOfMonth = [](const std::string& AMonth) {
        return "Atenção! você está tentando excluir um registro com a data no mês de " + AMonth +
               " Não é permitido excluir um registro fora do mês selecionado no momento.";
    };
    // The id is text, as it goes into the path.
    struct TCase {
        const char* Id;
        std::vector<std::pair<std::string, std::string>> Expected;
    };
    // The path "undefined" is a literal word in the answer. For 9702 the payment is named before
    // the annulment.
    const std::vector<TCase> cases = {
        {"9701",
         {{"protocolo",
           "Esta liquidação não pode ser excluída, pois a competência já foi protocolada."}}},
        {"9702",
         {{"undefined",
           "Não é possível excluir esta liquidação, pois existe pagamento para a mesma."},
          {"undefined",
           "Não é possível excluir esta liquidação, pois existe anulação para a mesma."}}},
        {"9703", {{"LIQ_MES", outOfMonth("Fevereiro")}}},
        // No such liquidation: no date, so neither year nor month match.
        {"9799", {{"exe_ano", outOfYear}, {"LIQ_MES", outOfMonth("")}}}};
    for (const TCase& c : cases) {
        const TAnswer refused = Delete(c.Id);
        EXPECT_EQ(refused.Status, 400) << c.Id;
        EXPECT_EQ(Entries(refused), c.Expected) << c.Id << ": " << refused.Body.dump();
    }
    // No refused delete took a row with it, not even in part.
    EXPECT_EQ(Count("CON_LIQUIDACAO_RESTOS"), "4");
    // The checks pass it (what removes its withholding payment then decides the delete).
    const TAnswer passed = Delete("9704");
    EXPECT_TRUE(Entries(passed).empty()) << passed.Body.dump();

    // This fails before the checks, so the answer is a text and not a list. The two spaces in it
    // belong to the text.
    const TAnswer notANumber = Delete("abc");
    EXPECT_EQ(notANumber.Status, 400);
    EXPECT_EQ(notANumber.Body["data"], "Falha ao excluir a  Liquidação de Restos.");
}

// The liquidation is given each kind of part, down to the processes behind an invoice's service
// row, so that a table forgotten by the delete would keep a row.
TEST_F(ConLiquidacaoRestosTest, ADeleteRemovesEveryPartAndFreesItsRequisitions) {
    TJson body = Body();
    body["notaFiscalRestos"] = TJson::array({ReinfInvoice("101", 1000)});
    body["liquidacaoRestosItens"] = TJson::array({Item(1000)});
    body["medicao"] = TJson::array({{{"obraNumero", 5}, {"obraMedicaoNumero", 1}}});
    body["liquidacaoRestosReinf"] = TJson::array({{{"idNatureza", 17001}, {"creCodigo", 970}}});
    body["boletoFaturas"] = TJson::array({{{"beneficiario", "Gama"}, {"codigoBarras", "1"}}});
    body["requisicaoDetalheArray"] = TJson::array({Requisition(701, 1000)});
    const TAnswer saved = Save(body);
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    const std::string id = std::to_string(saved.Body["data"]["id"].get<int>());
    // Another liquidation's parts stay.
    ASSERT_EQ(Save(Body(972, 72)).Status, 200);
    // The insert already made a call; after this only the delete's is counted.
    Stand->Reset();

    const TAnswer deleted = Delete(id);
    ASSERT_EQ(deleted.Status, 200) << deleted.Body.dump();
    EXPECT_EQ(deleted.Body["data"], "Liquidação de restos excluída.");
    // These tables keep the liquidation's id and can be asked for it. The item and service tables
    // below are counted whole, because the other liquidation has no requisitions and no invoices.
    for (const char* table :
         {"CON_LIQUIDACAO_RESTOS_FONTE", "CON_NOTA_FISCAL_RESTOS", "CON_LIQUIDACAO_RESTOS_ITENS",
          "CON_LIQUIDACAO_RESTOS_MEDICAO", "CON_LIQUIDACAO_RESTOS_REINF",
          "CON_LIQUIDACAO_RESTOS_FATURA", "CON_LIQUIDACAO_RESTOS_REQ"})
        EXPECT_EQ(Count(table, "ID_LIQUIDACAO = " + id), "0") << table;
    EXPECT_EQ(Count("CON_LIQUIDACAO_RESTOS_REQ_ITEM"), "0");
    for (const char* table : {"CON_NOTA_FISCAL_RESTOS_SERVICO", "CON_NOTA_RESTOS_SERV_PROC_PR",
                              "CON_NOTA_RESTOS_SERV_PROC_AD"})
        EXPECT_EQ(Count(table), "0") << table;
    EXPECT_EQ(Count("CON_LIQUIDACAO_RESTOS"), "1");
    EXPECT_EQ(Count("CON_LIQUIDACAO_RESTOS_FONTE"), "1");
    ASSERT_EQ(PushCount(), 1);
    // Freeing uses the same path and form as taking. Here liqData is empty, where the save sent
    // its date.
    const TJson released = TJson::parse(Stand->Calls().back().Body)["requisicaoContabils"];
    ASSERT_EQ(released.size(), 1u);
    EXPECT_EQ(released[0]["cdrequisicao"], 701);
    EXPECT_EQ(released[0]["empAno"], 2022);
    EXPECT_EQ(released[0]["liqData"], "");
}

// The row is protocolled while its delete is running. The delete has to notice that its last step
// hit nothing and to take back the parts already removed.
TEST_F(ConLiquidacaoRestosTest, ADeleteWhoseRowDidNotGoKeepsEveryPartAndTellsNoOne) {
    TJson body = Body();
    body["liquidacaoRestosItens"] = TJson::array({Item(1000)});
    body["requisicaoDetalheArray"] = TJson::array({Requisition(701, 1000)});
    const TAnswer saved = Save(body);
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    const std::string id = std::to_string(saved.Body["data"]["id"].get<int>());
    Stand->Reset();
    // Between the checks and the final delete the month is protocolled (here by the delete of
    // the sources): the liquidation's row does not go.
    auto db = Session->Database();
    // The trigger fires when the sources go, within the delete's own transaction. By the time the
    // liquidation's row is to go it has a protocol, and the final delete leaves such a row alone.
    db->ExecuteSql(
        "CREATE TRIGGER TRG_TEST_LIQ_RESTOS_PROTOCOLO FOR CON_LIQUIDACAO_RESTOS_FONTE"
        " AFTER DELETE AS BEGIN UPDATE CON_LIQUIDACAO_RESTOS SET PROTOCOLO = 'TCE'"
        " WHERE ID = OLD.ID_LIQUIDACAO; END");
    {
        // The trigger is dropped at the end of the block, also after a failed assertion; left in
        // place it would change liquidations in the tests that follow.
        struct TDrop {
            ~TDrop() {
                Session->Database()->ExecuteSql("DROP TRIGGER TRG_TEST_LIQ_RESTOS_PROTOCOLO");
            }
        } drop;
        const TAnswer deleted = Delete(id);
        // This outcome is answered with 200 and a false "status", unlike the refusals by the
        // checks, which are 400.
        EXPECT_EQ(deleted.Status, 200) << deleted.Body.dump();
        EXPECT_EQ(deleted.Body["status"], false);
        EXPECT_EQ(deleted.Body.value("error", ""), "Liquidação de restos não encontrada.");
    }
    // The dash shows two things: the row exists, since no row would give "null", and the protocol
    // set by the trigger was undone with the rest of the delete.
    EXPECT_EQ(Text("SELECT COALESCE(PROTOCOLO, '-') FROM CON_LIQUIDACAO_RESTOS WHERE ID = " + id),
              "-");
    EXPECT_EQ(Count("CON_LIQUIDACAO_RESTOS_FONTE", "ID_LIQUIDACAO = " + id), "1");
    EXPECT_EQ(Count("CON_LIQUIDACAO_RESTOS_ITENS", "ID_LIQUIDACAO = " + id), "1");
    EXPECT_EQ(Count("CON_LIQUIDACAO_RESTOS_REQ", "ID_LIQUIDACAO = " + id), "1");
    // The requisitions are still the liquidation's, so the procurement server must not hear that
    // they are free.
    EXPECT_EQ(PushCount(), 0);
}

// Two liquidations are saved: the one of commitment 71 has parts for the detail, the one of 72 is
// what the filtered list has to pick out.
TEST_F(ConLiquidacaoRestosTest, TheListAndTheDetailReadTheLiquidationWithItsParts) {
    TJson body = Body();
    // The second invoice's service row is stored, but without its flag it has none to show.
    TJson plain = ReinfInvoice("102", 400);
    // The flag alone differs from the first invoice; the service rows are still in the body.
    plain["retencaoInssReinf"] = 0;
    // 600 and 400 add up to the 1000 of the liquidation, as the items do.
    body["notaFiscalRestos"] = TJson::array({ReinfInvoice("101", 600), plain});
    body["liquidacaoRestosItens"] = TJson::array({Item(600), Item(400)});
    body["requisicaoDetalheArray"] = TJson::array({Requisition(701, 1000)});
    body["boletoFaturas"] = TJson::array({{{"beneficiario", "Gama"}, {"codigoBarras", "1"}}});
    const TAnswer saved = Save(body);
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    const int id = saved.Body["data"]["id"];
    ASSERT_EQ(Save(Body(972, 72)).Status, 200);

    TAnswer list = Get("/?empNEmpenho=72");
    ASSERT_EQ(list.Status, 200) << list.Body.dump();
    // This refers into the body of `list`, which is assigned again below; `rows` is used only
    // before that.
    const TJson& rows = list.Body["data"]["conLiquidacaoRestoss"];
    // The test stops here without a row, because the next lines read the first one.
    ASSERT_EQ(rows.size(), 1u) << list.Body.dump();
    EXPECT_EQ(rows[0]["creNome"], "Construtora Gama");
    // The description comes from the unit's register and the type from the commitment's
    // EMP_TIPO_EMPENHO, where 1 reads "Ordinário".
    EXPECT_EQ(rows[0]["orgDescricao"], "Obras");
    EXPECT_EQ(rows[0]["tipoEmpenho"], "Ordinário");
    // The columns of the commitment are joined in three groups: unit, then function to project,
    // then the six DES_C codes. The subelement stands apart in its own member.
    EXPECT_EQ(rows[0]["dotacao"], "02.001-04.122.0001.2001-3.3.90.30.00.00");
    EXPECT_EQ(rows[0]["orgUnidade"], "02.001");
    EXPECT_EQ(rows[0]["cfgNotafiscal"], true);
    EXPECT_EQ(rows[0]["cfgIr"], 1);
    EXPECT_EQ(rows[0]["nclvrLctopag"], 0);
    EXPECT_EQ(rows[0]["desSubelemento"], "01");
    // Nothing matches: no list.
    list = Get("/?empNEmpenho=99");
    ASSERT_EQ(list.Status, 200);
    // With no match "data" is an empty object, without an empty list inside it, so a client has to
    // expect the member to be absent.
    EXPECT_EQ(list.Body["data"], TJson::object());

    TAnswer detail = Get("/detalhe/?id=" + std::to_string(id));
    ASSERT_EQ(detail.Status, 200) << detail.Body.dump();
    const TJson& d = detail.Body["data"];
    EXPECT_EQ(d["id"], id);
    // The text of budget row 970, to which the commitment points, and not that of 969.
    EXPECT_EQ(d["desCaracterizacao"], "Material de consumo");
    EXPECT_EQ(d["liquidacaoRestosFonte"].size(), 1u);
    EXPECT_EQ(d["liquidacaoRestosItens"].size(), 2u);
    ASSERT_EQ(d["notaFiscalRestos"].size(), 2u);
    // Both service rows are in the table, so the empty list expected for the second invoice is a
    // choice of the reading and not of the save.
    EXPECT_EQ(Count("CON_NOTA_FISCAL_RESTOS_SERVICO"), "2");
    const TJson& services = d["notaFiscalRestos"][0]["notaServico"];
    ASSERT_EQ(services.size(), 1u) << d["notaFiscalRestos"].dump();
    // Each service row is tied to its invoice by the invoice's id, which the save had to fill in
    // after storing the invoice.
    EXPECT_EQ(services[0]["idNotafiscal"], d["notaFiscalRestos"][0]["id"]);
    ASSERT_EQ(services[0]["dadosSevicosPr"].size(), 1u);
    EXPECT_EQ(services[0]["dadosSevicosPr"][0]["prcNrproc"], "0001");
    ASSERT_EQ(services[0]["dadosSevicosAd"].size(), 1u);
    EXPECT_EQ(services[0]["dadosSevicosAd"][0]["prcNrproc"], "0002");
    EXPECT_EQ(d["notaFiscalRestos"][1]["notaServico"], TJson::array());
    ASSERT_EQ(d["requisicaoDetalheArray"].size(), 1u);
    EXPECT_EQ(d["requisicaoDetalheArray"][0]["conLiquidacaoRestosReqItemArray"].size(), 1u);
    EXPECT_EQ(d["boletoFaturas"].size(), 1u);
    // Parts the liquidation does not have come as empty arrays and are not left out, so a client
    // can go through them without asking.
    for (const char* empty :
         {"medicao", "liquidacaoRestosReinf", "receita_orcamentaria", "receita_extra"})
        EXPECT_EQ(d[empty], TJson::array()) << empty;

    detail = Get("/detalhe/?id=999999");
    // An unknown id is an error here, unlike the list, which answers 200 when it finds nothing.
    EXPECT_EQ(detail.Status, 400);
    EXPECT_EQ(detail.Body["data"], "Falha ao requisitar a liquidação de restos detalhada");
    EXPECT_EQ(detail.Body.value("error", ""), "Liquidação de Restos não localizada.");
}

// Entity 2's liquidation has the same commitment number, year and liquidation number that entity 1
// could use, so nothing but the entity keeps the two apart.
TEST_F(ConLiquidacaoRestosTest, AnotherEntitysLiquidationIsNeitherReadNorChangedNorDeleted) {
    Stored(9801, 973, 2, 1);
    // The source gives the last check something to read and shows that the refused delete removed
    // no part.
    Session->Database()->ExecuteSql(
        "INSERT INTO CON_LIQUIDACAO_RESTOS_FONTE (ID, ID_LIQUIDACAO, LIQ_NUMERO, EMP_N_EMPENHO,"
        " ENT_CODIGO, EXE_ANO, EMP_ANO, VALOR) VALUES (9801, 9801, 1, 71, 2, 2024, 2022, 400)");
    // Its number and its id, from entity 1.
    TJson change = Body();
    change["liqNumero"] = 1;
    // Number and id both point to entity 2's row, so neither way of finding it may succeed from
    // entity 1.
    change["id"] = 9801;
    TAnswer answer = Save(change, true);
    EXPECT_EQ(answer.Status, 400) << answer.Body.dump();
    // Its commitment, from entity 1.
    answer = Save(Body(973, 71));
    EXPECT_EQ(answer.Status, 400) << answer.Body.dump();
    // The id 973 is entity 2's, while number 71 also exists in entity 1. The save does not fall
    // back to the number.
    EXPECT_EQ(answer.Body.value("error", ""), "Empenho de restos não localizado.");
    answer = Delete("9801");
    EXPECT_EQ(answer.Status, 400) << answer.Body.dump();
    answer = Get("/detalhe/?id=9801");
    EXPECT_EQ(answer.Status, 400);
    // The stored text and amount differ from those in the body sent, so an update that got through
    // would show.
    EXPECT_EQ(Text("SELECT LIQ_HISTORICO || '/' || LIQ_VALOR FROM CON_LIQUIDACAO_RESTOS WHERE"
                   " ID = 9801"),
              "Anterior/400.00");
    EXPECT_EQ(Count("CON_LIQUIDACAO_RESTOS_FONTE", "ID_LIQUIDACAO = 9801"), "1");
    // Nothing was inserted for entity 1 either.
    EXPECT_EQ(Count("CON_LIQUIDACAO_RESTOS"), "1");
    // Entity 2 itself reads it.
    answer = Get("/detalhe/?id=9801", 3, 2);
    // The same path that was refused above answers once the entity header says 2, so the entity
    // was what decided.
    ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
    EXPECT_EQ(answer.Body["data"]["liquidacaoRestosFonte"].size(), 1u);
}

// A liquidation saved through the route is what a restos payment of its commitment may pick:
// the payment's lookup lists it, per source, with its value to pay; another entity's
// commitment of the same number does not see it.
TEST_F(ConLiquidacaoRestosTest, ASavedLiquidationIsOfferedToTheCommitmentsPayment) {
    TJson body = Body(971, 71, 700);
    // 400 and 300 make the 700 of the liquidation. The second source gets another number in the
    // next line, so that the two are separate sources.
    body["liquidacaoRestosFonte"] = TJson::array({Source(400), Source(300)});
    body["liquidacaoRestosFonte"][1]["fonte"] = 501;
    ASSERT_EQ(Save(body).Status, 200);
    // A second liquidation of the same commitment, with one source, to show that the lookup lists
    // all of them.
    ASSERT_EQ(Save(Body(971, 71, 250)).Status, 200);
    // The entity goes both into the path and into the header, so that the request is consistent
    // for either one.
    const auto lookup = [](int AEntity) {
        return Answer(Session->Client().Get(
            "/api/v1/torvane/contabil/conPagamentoResLiquidacao/2024/" +
                std::to_string(AEntity) + "/71/2022/0",
            Context(3, AEntity)));
    };
    const TAnswer answer = lookup(1);
    ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
    std::vector<std::string> rows;
    // The numbers are taken as JSON text, so their kind counts too: 400.0 is a decimal, and a
    // whole number would read 400.
    for (const TJson& row : answer.Body["data"]["spConPagamentoResLiquidacaos"])
        rows.push_back(row["liqNumero"].dump() + ":" + row["fonte"].dump() + ":" +
                       row["liqValor"].dump() + ":" + row["liqData"].get<std::string>() + ":" +
                       row["liqHistorico"].get<std::string>());
    // Three rows for two liquidations: the first appears once for each of its sources with that
    // source's share, never with the full 700.
    EXPECT_EQ(rows, (std::vector<std::string>{"1:500:400.0:15/03/2024:Entrega da obra",
                                              "1:501:300.0:15/03/2024:Entrega da obra",
                                              "2:500:250.0:15/03/2024:Entrega da obra"}))
        << answer.Body.dump();
    const TAnswer other = lookup(2);
    // Entity 2 has a commitment 71 of 2022 as well, with no liquidation. The answer is an empty
    // object, not an error.
    ASSERT_EQ(other.Status, 200) << other.Body.dump();
    EXPECT_EQ(other.Body["data"], TJson::object());
}

}  // namespace con_liquidacao_restos_tests
