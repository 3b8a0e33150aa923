/*
 * Fills the tables directly by SQL, starts reversals through the API, waits for their protocols to
 * end and compares the rows, the book queue and the stored answer with what is expected. Ids and
 * journal numbers are computed from the entity number, so several entities can hold the same lot
 * side by side and be counted apart. The first suite deletes lots; the one derived from it sets a
 * flag, restarts the server and expects annulments, whose order triggers write to a log table.
 * Tables are emptied before each test, while the registers and the server are shared by the suite.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Session.hpp"
#include "support/BookQueueKeys.hpp"

// The reversal of imported lots ("ipc/lote/:tipo/estornar/", run by the "-estornarlote" child):
// deleting what a payroll or tax lot generated, in the lot's entity only, with the commitment's
// number kept and the months queued; annulling it instead when DEC_10540 is "S"; and a failure
// anywhere leaving every lot of the body as it was.
namespace ipc_lote_estorno_tests {

using TJson = nlohmann::ordered_json;

const std::string kRoot = "/api/v1/torvane/contabil/ipc/lote/";

// The rows an imported lot left: payroll lot 12 (commitment 63 with liquidation 1, payroll and
// rescission records, withholding payment -1 with its order, extra-budget receipt and revenue
// entry C with their bank rows) and tax lot 30 (item with breakdown and revenue link, revenue
// entry with its bank row). Each entity's rows have ids of their own (entity * 100 + n).
class IpcLoteEstornoTest : public testing_support::TSessionSuite {
protected:
    // Writes once what the lots refer to: creditor 960, organ 961 and expense 962. The exception
    // is created here for the triggers that refuse a row, and granted to PUBLIC so that they can
    // raise it whichever database user runs the statement.
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        // A failed ASSERT in the base method only leaves that method, so its outcome is checked
        // here before Session is used.
        if (Session == nullptr || ::testing::Test::HasFatalFailure())
            return;
        auto db = Session->Database();
        for (const std::string& sql : std::vector<std::string>{
                 "INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA, CRE_CNPJ)"
                 " VALUES (960, 'Servidores', 'J', '11222333000181')",
                 "INSERT INTO TBO_ORGAO (ID, ORG_CODIGO, EXE_ANO, ENT_CODIGO, ORG_ORGAO,"
                 " ORG_UNIDADE, ORG_DESCRICAO) VALUES (961, 961, 2024, 1, '02', '001', 'Pessoal')",
                 "INSERT INTO TBO_DESPESA (ID, ENT_CODIGO, EXE_ANO, DES_CODREDUZIDO, DES_ORGAO,"
                 " DES_UNIDADE, DES_FUNCAO, DES_SUBFUNCAO, DES_PROGRAMA, DES_PROJAT, DES_C1,"
                 " DES_C2, DES_C3, DES_C4, DES_C5, DES_C6, ID_ORGAO, FONTE_IDUSO, FONTE_RECURSOS)"
                 " VALUES (962, 1, 2024, 962, '02', '001', '04', '122', '0001', '2001', '3', '1',"
                 " '90', '11', '00', '00', 961, '1', '500')",
                 "CREATE EXCEPTION IPC_TESTE_RECUSA 'registro em uso'",
                 "GRANT USAGE ON EXCEPTION IPC_TESTE_RECUSA TO PUBLIC"})
            db->ExecuteSql(sql);
        // Source 500 and breakdown 0 are registered once per state version listed, because the
        // version is part of their key.
        for (const std::string state : {"", "MS", "MT"}) {
            db->ExecuteSql("INSERT INTO TBO_FONTE_RECURSOS (CODIGO, EXE_ANO, VERSAO_ESTADO,"
                           " DESCRICAO) VALUES ('500', 2024, ?, 'Recursos livres')",
                           {state});
            // Breakdown 0 may already be registered; matching on the key leaves one row either
            // way, where a plain insert could fail on a duplicate.
            db->ExecuteSql("UPDATE OR INSERT INTO TBO_DESDOBRAMENTO_FONTE (CODIGO, EXE_ANO,"
                           " VERSAO_ESTADO, DESCRICAO) VALUES (0, 2024, ?, 'Geral')"
                           " MATCHING (CODIGO, EXE_ANO, VERSAO_ESTADO)",
                           {state});
        }
    }
    // Empties the tables before each test instead of after it, so a test that stopped halfway
    // leaves nothing for the next one. The second group holds what a reversal writes: kept
    // commitment numbers, queue, generated months and annulments.
    void SetUp() override {
        FDb = Session->Database();
        for (const char* table : kGenerated)
            FDb->ExecuteSql(std::string("DELETE FROM ") + table);
        for (const char* table :
             {"IPC_LOTE_EMPENHO", "CON_NCLISTA_GERACAO", "CON_NCGERACAO_LIVROS",
              "CON_PAGAMENTO_ANUL", "CON_PAGAMENTO_ANUL_FONTE", "CON_LIQUIDACAO_ANULACAO",
              "CON_LIQUIDACAO_ANULACAO_FONTE", "CON_EMPENHO_ANULACAO",
              "CON_EMPENHO_ANULACAO_FONTE"})
            FDb->ExecuteSql(std::string("DELETE FROM ") + table);
    }

    // The tables an import fills. Rows, Full and None all walk this list, so a table added here
    // needs one row per entity from PayrollLot or TaxLot, or a count of its own in Full.
    static constexpr const char* kGenerated[] = {
        "IPC_LOTE", "IPC_ITEM", "IPC_ITEM_DETALHE", "IPC_LOTE_ITEM_RECEITA", "IPC_ITEM_DOTACAO",
        "IPC_ITEM_DOTACAO_DESCONTO", "CON_EMPENHO", "CON_EMPENHO_FONTE", "CON_LIQUIDACAO",
        "CON_LIQUIDACAO_FONTE", "CON_LIQUIDACAO_ITENS", "CON_FOLHA", "CON_RESCISAO", "CON_OP",
        "CON_PAGAMENTO", "CON_PAGAMENTO_FONTE", "CON_LANC_MOV_EXTRA_RECEITA", "CON_LANC_RECEITA",
        "CON_CC_LANCAMENTOS"};

    void Sql(const std::string& AStatement, const std::vector<TFieldValue>& AValues = {}) {
        FDb->ExecuteSql(AStatement, AValues);
    }
    // The condition is pasted into the statement as it stands, so callers pass only text built
    // from constants and numbers.
    int64_t Count(const std::string& ATable, const std::string& AWhere) {
        return FDb->GetValueFromSql("SELECT COUNT(*) N FROM " + ATable + " WHERE " + AWhere)["N"]
            .AsInteger();
    }
    // The rows of the fixture of entity AEntity, per table.
    std::map<std::string, int64_t> Rows(int AEntity) {
        std::map<std::string, int64_t> rows;
        const std::string e = std::to_string(AEntity);
        // IPC_ITEM and IPC_ITEM_DETALHE are counted by id because their rows are written without
        // an ENT_CODIGO: for entity 2 that is id 202, the one TaxLot gives them. The other tables
        // are counted by entity, which also catches a row too many.
        for (const std::string table : kGenerated)
            rows[table] = table == "IPC_ITEM" || table == "IPC_ITEM_DETALHE"
                              ? Count(table, "ID = " + std::to_string(AEntity * 100 + 2))
                              : Count(table, "ENT_CODIGO = " + e);
        return rows;
    }
    // What Rows gives after PayrollLot and TaxLot for one entity. Two lots (12 and 30), two
    // revenue entries (types C and O) and three bank rows (60, 40 and 30); every other table has
    // one row.
    static std::map<std::string, int64_t> Full() {
        std::map<std::string, int64_t> rows;
        for (const std::string table : kGenerated) rows[table] = 1;
        rows["IPC_LOTE"] = 2;
        rows["CON_LANC_RECEITA"] = 2;
        rows["CON_CC_LANCAMENTOS"] = 3;
        return rows;
    }
    // Zeros for each table instead of an empty map, because the maps are compared key by key and
    // Rows fills in every table.
    static std::map<std::string, int64_t> None() {
        std::map<std::string, int64_t> rows;
        for (const std::string table : kGenerated) rows[table] = 0;
        return rows;
    }

    // The month of the books of entity AEntity was generated: its changes are queued.
    void MonthGenerated(int AEntity) {
        // One row for January 2024, the month in which the fixture's liquidations and payments
        // fall.
        Sql("INSERT INTO CON_NCGERACAO_LIVROS (EXE_ANO, ENT_CODIGO, MES) VALUES (2024, ?, 1)",
            {AEntity});
    }

    // Payroll lot 12 of entity AEntity and commitment 63 with what its import generated.
    void PayrollLot(int AEntity) {
        // For entity 3 the rows of the payroll lot get id 301 (the second bank row 302) and the
        // journal numbers 3001 to 3004; the tax lot goes on with 302 and 303 in its own tables and
        // with 3005. No two entities share a number.
        const int b = AEntity * 100;
        const int lvr = AEntity * 1000;
        // The two values bound to each statement below, the id first and the entity second; a
        // statement added to the list must keep exactly these two open placeholders in this order.
        const std::vector<TFieldValue> v = {b + 1, AEntity};
        // All these rows carry the same id, so a reference to the lot, commitment, liquidation,
        // order or payment is that one number again. For entity 1 the payment 101 belongs to
        // liquidation 101, commitment 101 and order 101.
        for (const char* sql : {
                 "INSERT INTO IPC_LOTE (ID, CDLOTE, IDSISTEMA, ANO, TPLOTE, ENT_CODIGO, SITUACAO)"
                 " VALUES (?, 12, 3, 2024, 1, ?, 1)",
                 "INSERT INTO IPC_ITEM_DOTACAO (ID, ID_LOTE, CDLOTE, IDSISTEMA, ANO, TPLOTE,"
                 " CDITEM, COMPETENCIA, ENT_CODIGO, EMP_N_EMPENHO, VALOR, CHAVE) VALUES (?, ?1, 12,"
                 " 3, 2024, 1, 1, 1, ?, 63, 1000, 'K1')",
                 "INSERT INTO IPC_ITEM_DOTACAO_DESCONTO (ID, ID_LOTE, CDLOTE, CODIGO, ANO, MES,"
                 " ENT_CODIGO, EMP_N_EMPENHO, VALOR) VALUES (?, ?1, 12, 1, 2024, 1, ?, 63, 5)",
                 "INSERT INTO CON_EMPENHO (ID, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, EMP_DATA,"
                 " CRE_CODIGO, ID_DESPESA, EMP_VALOR, ID_LOTE, CDLOTE) VALUES (?, 63, ?, 2024,"
                 " '2024-01-05', 960, 962, 1000, ?1, 12)",
                 "INSERT INTO CON_EMPENHO_FONTE (ID, ID_EMPENHO, EMP_N_EMPENHO, ENT_CODIGO,"
                 " EXE_ANO, IDUSO, FONTE, DESDOBRAMENTO, DRGRP_CODIGO, DRESP_CODIGO,"
                 " DESTREC_CODIGO, VALOR) VALUES (?, ?1, 63, ?, 2024, 1, 500, 0, 1, 500,"
                 " '0000000', 1000)",
                 "INSERT INTO CON_LIQUIDACAO (ID, ID_EMPENHO, LIQ_NUMERO, EMP_N_EMPENHO,"
                 " ENT_CODIGO, EXE_ANO, LIQ_MES, LIQ_DIA, LIQ_DATA, LIQ_VALOR, LIQ_VALOR_LIQUIDO)"
                 " VALUES (?, ?1, 1, 63, ?, 2024, 1, 10, '2024-01-10', 1000, 1000)",
                 "INSERT INTO CON_LIQUIDACAO_FONTE (ID, ID_LIQUIDACAO, LIQ_NUMERO, EMP_N_EMPENHO,"
                 " ENT_CODIGO, EXE_ANO, IDUSO, FONTE, DESDOBRAMENTO, VALOR) VALUES (?, ?1, 1, 63, ?,"
                 " 2024, 1, 500, 0, 1000)",
                 "INSERT INTO CON_LIQUIDACAO_ITENS (ID, ID_LIQUIDACAO, LIQ_NUMERO, EMP_N_EMPENHO,"
                 " ENT_CODIGO, EXE_ANO, ILIQ_VALOR) VALUES (?, ?1, 1, 63, ?, 2024, 1000)",
                 "INSERT INTO CON_FOLHA (ID, ID_EMPENHO, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO,"
                 " FOL_MES) VALUES (?, ?1, 63, ?, 2024, 1)",
                 "INSERT INTO CON_RESCISAO (ID, ID_EMPENHO, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO)"
                 " VALUES (?, ?1, 63, ?, 2024)",
                 "INSERT INTO CON_OP (ID, OP_NUMERO, EXE_ANO, ENT_CODIGO, OP_TIPO, EMP_N_NUMERO,"
                 " EMP_ANO, LIQ_NUMERO, PAG_NUMERO) VALUES (?, ?1, 2024, ?, 0, 63, 2024, 1, -1)",
                 "INSERT INTO CON_PAGAMENTO (ID, ID_LIQUIDACAO, ID_EMPENHO, PAG_NUMERO,"
                 " EMP_N_EMPENHO, LIQ_NUMERO, ENT_CODIGO, EXE_ANO, PAG_DATA, PAG_VALOR, PAG_MES,"
                 " PAG_DIA, ID_OP) VALUES (?, ?1, ?1, -1, 63, 1, ?, 2024, '2024-01-10', 100, 1,"
                 " 10, ?1)",
                 "INSERT INTO CON_PAGAMENTO_FONTE (ID, ID_PAGAMENTO, PAG_NUMERO, EMP_N_EMPENHO,"
                 " EXE_ANO, ENT_CODIGO, LIQ_NUMERO, SEQ, TIPO, IDUSO, FONTE, DESDOBRAMENTO, VALOR)"
                 " VALUES (?, ?1, -1, 63, 2024, ?, 1, 1, 'F', 1, 500, 0, 100)"})
            Sql(Numbered(sql, b + 1), v);
        // The withholdings of liquidation 1: an extra-budget receipt whose bank row carries its
        // journal entry and a revenue entry whose bank row carries its ledger posting.
        Sql("INSERT INTO CON_LANC_MOV_EXTRA_RECEITA (ID, ENT_CODIGO, EXE_ANO, MOV_NLANC,"
            " PNL_CODIGO, OP_NUMERO, EMP_N_EMPENHO, LIQ_NUMERO, EMP_ANO, MOV_VALOR, ID_LVRDIARIO,"
            " LVR_RAZAO_FINANCEIRO) VALUES (?, ?, 2024, ?, 321, ?, 63, 1, 2024, 60, ?, ?)",
            {b + 1, AEntity, b + 1, b + 1, lvr + 1, lvr + 2});
        // Type C marks the withholding; TaxLot writes its own revenue entry with type O. The tests
        // that refuse a deletion tell the two entries apart by this type.
        Sql("INSERT INTO CON_LANC_RECEITA (ID, EXE_ANO, ENT_CODIGO, REC_TIPO, LIQ_NUMERO,"
            " EMP_N_EMPENHO, EMP_ANO, REC_VALOR, ID_LVRDIARIO, LVR_RAZAO_FINANCEIRO) VALUES (?,"
            " 2024, ?, 'C', 1, 63, 2024, 40, ?, ?)",
            {b + 1, AEntity, lvr + 3, lvr + 4});
        // For entity 1 this row has journal entry 1001, the one of the extra-budget receipt. The
        // receipt's ledger number 1002 stands on no bank row.
        Sql("INSERT INTO CON_CC_LANCAMENTOS (ID, EXE_ANO, ENT_CODIGO, CCL_VALOR, ID_LVRDIARIO)"
            " VALUES (?, 2024, ?, 60, ?)",
            {b + 1, AEntity, lvr + 1});
        // For entity 1 this row has only ledger posting 1004, that of the revenue entry, whose
        // journal entry 1003 stands on no bank row. A reversal that looked for journal entries
        // alone would leave the 40 behind, and the count of bank rows would show it.
        Sql("INSERT INTO CON_CC_LANCAMENTOS (ID, EXE_ANO, ENT_CODIGO, CCL_VALOR, LVR_LANC_RAZAO)"
            " VALUES (?, 2024, ?, 40, ?)",
            {b + 2, AEntity, lvr + 4});
    }
    // Tax lot 30 of entity AEntity with its item, breakdown, revenue link and entry.
    void TaxLot(int AEntity) {
        // Ends in 2 where the payroll lot ends in 1, since both lots put rows into IPC_LOTE and
        // CON_LANC_RECEITA.
        const int b = AEntity * 100 + 2;
        const int lvr = AEntity * 1000 + 5;
        Sql("INSERT INTO IPC_LOTE (ID, CDLOTE, IDSISTEMA, ANO, TPLOTE, ENT_CODIGO, SITUACAO)"
            " VALUES (?, 30, 4, 2024, 1, ?, 1)",
            {b, AEntity});
        // The entity is stored only as CDENTIDADECONTABIL here, which is why Rows finds the item
        // by its id.
        Sql("INSERT INTO IPC_ITEM (ID, ID_LOTE, CDLOTE, IDSISTEMA, ANO, TPLOTE, CDITEM,"
            " COMPETENCIA, CDENTIDADECONTABIL, VALORPARCELA) VALUES (?, ?, 30, 4, 2024, 1, 1, 1, ?,"
            " 30)",
            {b, b, AEntity});
        Sql("INSERT INTO IPC_ITEM_DETALHE (ID, ID_ITEM, CDLOTE, CDITEM, CDITEMDETALHE, IDSISTEMA,"
            " ANO, TPLOTE, VALORPARCELADETALHE) VALUES (?, ?, 30, 1, 1, 4, 2024, 1, 30)",
            {b, b});
        Sql("INSERT INTO IPC_LOTE_ITEM_RECEITA (ID, ID_ITEM, CDLOTE, CDITEM, REC_NLANC, EXE_ANO,"
            " ENT_CODIGO) VALUES (?, ?, 30, 1, ?, 2024, ?)",
            {b, b, b, AEntity});
        // REC_NLANC repeats the number in IPC_LOTE_ITEM_RECEITA, and ID_LOTE and CDLOTE name the
        // lot, so the entry can be reached from the item as well as from the lot.
        Sql("INSERT INTO CON_LANC_RECEITA (ID, EXE_ANO, ENT_CODIGO, REC_TIPO, CDLOTE, ID_LOTE,"
            " REC_NLANC, REC_VALOR, ID_LVRDIARIO) VALUES (?, 2024, ?, 'O', 30, ?, ?, 30, ?)",
            {b, AEntity, b, b, lvr});
        // Ends in 3 because the payroll lot already uses the endings 1 and 2 in this table.
        Sql("INSERT INTO CON_CC_LANCAMENTOS (ID, EXE_ANO, ENT_CODIGO, CCL_VALOR, ID_LVRDIARIO)"
            " VALUES (?, 2024, ?, 30, ?)",
            {AEntity * 100 + 3, AEntity, lvr});
    }
    // "?1" stands for the row's id where a statement repeats it; the others are bound.
    static std::string Numbered(std::string ASql, int AId) {
        // Has to run before the values are bound, as the driver would take the question mark of
        // "?1" for one more placeholder. With id 101, "VALUES (?, ?1, 12" becomes "VALUES (?, 101,
        // 12". The text put in holds no question mark, so each pass removes one and the loop ends.
        // A "?1" followed directly by another digit would be cut in the middle.
        for (size_t at; (at = ASql.find("?1")) != std::string::npos;)
            ASql.replace(at, 2, std::to_string(AId));
        return ASql;
    }

    // The payroll lot as the client sends it back: id, codes and key "K1" repeat what PayrollLot
    // wrote, and codLancamento is the commitment's number. The date is a parameter so that a test
    // can send one that does not exist.
    static TJson PayrollEntry(int AEntity, int ANumero = 63,
                              const std::string& ADtLancamento = "10/01/2024") {
        return {{"id", AEntity * 100 + 1}, {"cdlote", 12},           {"idsistema", 3},
                {"tplote", 1},             {"entCodigo", AEntity},   {"ano", 2024},
                {"codLancamento", ANumero}, {"dtlancamento", ADtLancamento}, {"chave", "K1"}};
    }
    // A tax lot has no commitment, so the entry carries no number, date or key.
    static TJson TaxEntry(int AEntity) {
        return {{"id", AEntity * 100 + 2}, {"cdlote", 30},         {"idsistema", 4},
                {"tplote", 1},             {"entCodigo", AEntity}, {"ano", 2024}};
    }
    // The date, reason and protocol numbers belong to the whole body and not to a lot; the
    // annulment tests look for them again in the rows written, while the deletion tests check none
    // of them.
    static TJson Body(const TJson& ALots) {
        return {{"ipcLoteDetalheArray", ALots}, {"dataAnulacao", "25/01/2024"},
                {"anuHistorico", "Folha estornada"}, {"idMotivo", 1},
                {"protocoloTCE", 7}, {"anoTCE", 2024}};
    }
    // Starts the reversal; the protocol's id.
    static std::string Start(const TJson& ABody, const std::string& ATipo = "folha") {
        const TAnswer answer = Answer(Session->Client().Post(
            kRoot + ATipo + "/estornar/", ABody.dump(), "application/json"));
        // ASSERT_EQ cannot be used in a function that returns a value, so a refused start is
        // recorded here and the caller goes on with the id it gets.
        EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
        return answer.Body["data"].value("id", "");
    }
    // Comes back only when the reversal has ended, so the tables can be read straight after it.
    // Tests that want several running at once call Start and wait later.
    static TJson Reverse(const TJson& ABody, const std::string& ATipo = "folha") {
        return WaitProtocol(Start(ABody, ATipo));
    }

    // The queue rows of an entity, in the order they were written.
    std::vector<std::string> Queue(int AEntity) {
        // Each row becomes its table number, a colon and the document's key, for example
        // "12:emp_n_empenho=63". Sorting by ID keeps the order of writing, so comparing the list
        // checks order and duplicates too.
        auto data = FDb->GetDataSet("SELECT ID_TABELA, " + std::string(book_queue_keys::kDocument) +
                                    " AS DOCUMENTO FROM CON_NCLISTA_GERACAO WHERE ENT_CODIGO = " +
                                    std::to_string(AEntity) + " ORDER BY ID");
        std::vector<std::string> rows;
        TClientDataSet& set = data->DataSet();
        for (set.First(); !set.Eof(); set.Next())
            rows.push_back(set.ValueByName("ID_TABELA").AsString() + ":" +
                           set.ValueByName("DOCUMENTO").AsString());
        return rows;
    }
    // The five rows expected for one payroll entry of a body, from the withholdings and the
    // liquidation to the commitment. They depend on the commitment's number alone, so the same
    // list serves deleting and annulling.
    static std::vector<std::string> LotQueue(const std::string& ANumero) {
        return {"16:emp_n_empenho=" + ANumero + " liq_numero=1 retencao=S",
                "14:emp_n_empenho=" + ANumero + " liq_numero=1", "12:emp_n_empenho=" + ANumero,
                "9:emp_n_empenho=" + ANumero, "29:emp_n_empenho=" + ANumero};
    }

    // Set in SetUp before each test, so the methods that use it are not static, while those that
    // only build or send a body are.
    std::shared_ptr<IConnection> FDb;
};

// Deleting: every row the lots generated goes, the bank rows found by journal entry or ledger
// posting; another entity's lots of the same codes stay; the commitment's number is kept once
// even when the lot is reversed twice; the payroll lot's months are queued.
TEST_F(IpcLoteEstornoTest, DeletesWhatTheLotsGenerated) {
    // Both entities get the same lot codes and the same commitment number, so only the entity
    // tells their rows apart.
    for (const int entity : {1, 2}) {
        PayrollLot(entity);
        TaxLot(entity);
    }
    // Only entity 1 has a generated month, and only its lots are in the body.
    MonthGenerated(1);
    const TJson row = Reverse(Body(TJson::array({PayrollEntry(1), TaxEntry(1)})));
    // In these tests a protocol ends with status 2 when the reversal succeeded and with 4 when it
    // failed.
    ASSERT_EQ(row.value("status", 0), 2) << row.dump();
    EXPECT_EQ(Rows(1), None());
    EXPECT_EQ(Rows(2), Full());
    // The date kept is the one sent with the entry, 10/01/2024, not the commitment's own
    // 2024-01-05; the competence 1 and the key are those of the lot's item.
    EXPECT_EQ(Count("IPC_LOTE_EMPENHO", "CDLOTE = 12 AND TPLOTE = 1 AND EMP_N_EMPENHO = 63 AND"
                                        " ENT_CODIGO = 1 AND EXE_ANO = 2024 AND COMPETENCIA = 1"
                                        " AND DTEMPENHO = '2024-01-10' AND CHAVE = 'K1'"),
              1);
    // The list holds the payroll lot's rows and nothing more: the tax lot in the same body adds
    // none.
    EXPECT_EQ(Queue(1), LotQueue("63"));
    EXPECT_TRUE(Queue(2).empty());

    // The lot's rows are gone by now, yet the reversal still succeeds, and the kept number must
    // not be entered a second time.
    const TJson again = Reverse(Body(TJson::array({PayrollEntry(1)})));
    ASSERT_EQ(again.value("status", 0), 2) << again.dump();
    EXPECT_EQ(Count("IPC_LOTE_EMPENHO", "1=1"), 1);
    EXPECT_EQ(Rows(2), Full());
}

// A step that fails (a row the database refuses to let go, or a commitment date that is none)
// stops the reversal with its text, and nothing of the body stays done: the lot reversed before
// it in the same body is back as well.
TEST_F(IpcLoteEstornoTest, AFailingStepUndoesEverything) {
    // Ends in a blank on purpose: a message that ends so gets the case's entity appended before it
    // is compared, so the first case expects "63 Entidade 3".
    const std::string c = "63 Entidade ";
    struct TCase {
        const char* Table;    // refuses deleting; none: the commitment's date is none
        std::string Refused;  // the refused rows, of the case's entity
        std::string Message;  // followed by the case's entity, or by nothing for the lot's rows
        bool Tax = false;
    } cases[] = {
        {"CON_PAGAMENTO_FONTE", "", " Erro ao tentar excluir o Pagamento das Retenções do Empenho " + c},
        {"CON_PAGAMENTO", "", "Erro ao tentar excluir o Pagamento das Retenções do Empenho  " + c},
        {"CON_OP", "", "Erro ao tentar excluir a Ordem de Pagamento das Retenções do Empenho  " + c},
        {"CON_CC_LANCAMENTOS", "OLD.CCL_VALOR = 40",
         "Erro ao tentar excluir a movimentação bancária das Retenções Orçamentárias do Empenho  " + c},
        {"CON_LANC_RECEITA", "OLD.REC_TIPO = 'C'",
         "Erro ao tentar excluir as Retenções Orçamentárias do Empenho  " + c},
        {"CON_CC_LANCAMENTOS", "OLD.CCL_VALOR = 60",
         "Erro ao tentar excluir a movimentação bancária das Retenções Extra Orçamentárias do "
         "Empenho  " + c},
        {"CON_LANC_MOV_EXTRA_RECEITA", "",
         "Erro ao tentar excluir as Retenções Extra Orçamentárias do Empenho  " + c},
        {"CON_FOLHA", "", "Erro ao tentar excluir a folha do Empenho  " + c},
        {"CON_RESCISAO", "", "Erro ao tentar excluir a rescisão do Empenho  " + c},
        {"CON_LIQUIDACAO_FONTE", "",
         "Erro ao tentar excluir o desdobramento da fonte da liquidação Empenho  " + c},
        {"CON_LIQUIDACAO_ITENS", "", "Erro ao tentar excluir os itens da liquidação Empenho  " + c},
        {"CON_LIQUIDACAO", "", "Erro ao tentar excluir a liquidação Empenho  " + c},
        {"CON_EMPENHO_FONTE", "",
         "Erro ao tentar excluir o desdobramento da fonte do Empenho  " + c},
        {nullptr, "", "Erro ao tentar fazer backup do Empenho do Lote do Empenho  " + c},
        {"CON_EMPENHO", "", "Erro ao tentar excluir o  Empenho  " + c},
        {"IPC_ITEM_DOTACAO_DESCONTO", "", "Erro ao tentar excluir o desconto do lote 12"},
        {"IPC_ITEM_DOTACAO", "", "Erro ao tentar excluir excluir os Itens do Lote  12"},
        {"IPC_LOTE", "OLD.IDSISTEMA = 3", "Erro ao tentar excluir excluir o registro do Lote  12"},
        {"IPC_LOTE_ITEM_RECEITA", "", " Erro ao tentar excluir as Baixas do Lote 30 Entidade ", true},
        {"CON_CC_LANCAMENTOS", "OLD.CCL_VALOR = 30",
         " Erro ao tentar excluir a movimentação bancária das Receitas do Lote 30 Entidade ", true},
        {"CON_LANC_RECEITA", "OLD.REC_TIPO = 'O'",
         " Erro ao tentar excluir as Receitas do Lote 30 Entidade ", true},
        {"IPC_ITEM_DETALHE", "", " Erro ao tentar excluir o detalhamento dos Itens do Lote 30 Entidade ",
         true},
        {"IPC_ITEM", "", " Erro ao tentar excluir os Itens do Lote 30 Entidade ", true},
        {"IPC_LOTE", "OLD.IDSISTEMA = 4", "Erro ao tentar excluir excluir o registro do Lote  30",
         true},
    };
    // Every case has an entity of its own, so that the reversals run side by side; the
    // refusing triggers all stand before the first starts.
    const int first = 3;
    std::vector<TJson> bodies;
    int entity = first;
    // The entity is counted along with the cases, so the first case works on entity 3, the second
    // on 4 and so on. The loop that reads the results relies on the same order.
    for (const TCase& k : cases) {
        PayrollLot(entity);
        TaxLot(entity);
        // With the month generated a successful reversal would queue rows, so the empty queue
        // checked at the end means something.
        MonthGenerated(entity);
        // The case without a table gets no trigger; the date of its payroll entry makes it fail
        // instead.
        if (k.Table != nullptr) {
            // IPC_ITEM and its breakdown know their lot by id only.
            const std::string table = k.Table;
            const std::string own =
                table == "IPC_ITEM" || table == "IPC_ITEM_DETALHE"
                    ? "OLD.ID = " + std::to_string(entity * 100 + 2)
                    : "OLD.ENT_CODIGO = " + std::to_string(entity);
            // Refuses only the rows of this case's entity, so several cases can use one table
            // without disturbing each other. The extra condition picks the step: for the fourth
            // case it reads "OLD.ENT_CODIGO = 6 AND OLD.CCL_VALOR = 40", which lets the bank rows
            // of 60 and 30 go and holds back the one of the revenue entry.
            Sql("CREATE TRIGGER IPC_TESTE_RECUSA_" + std::to_string(entity) + " FOR " + table +
                " ACTIVE BEFORE DELETE POSITION 0 AS BEGIN IF (" + own +
                (k.Refused.empty() ? "" : " AND " + k.Refused) +
                ") THEN EXCEPTION IPC_TESTE_RECUSA; END");
        }
        // 31/02/2024 has the form of a date but is no day of the calendar.
        const TJson payroll = PayrollEntry(entity, 63, k.Table ? "10/01/2024" : "31/02/2024");
        // The lot that fails always comes second, so the other one has already been worked through
        // when the failure comes, and its rows have to return too.
        bodies.push_back(Body(k.Tax ? TJson::array({payroll, TaxEntry(entity)})
                                    : TJson::array({TaxEntry(entity), payroll})));
        ++entity;
    }
    // All reversals are started before the first wait, so the total time is not the sum of the
    // single ones.
    std::vector<std::string> protocols;
    for (const TJson& body : bodies) protocols.push_back(Start(body));
    entity = first;
    for (const TCase& k : cases) {
        // Protocols and bodies were added in the order of the cases, so the entity less the first
        // one is the index: entity 5 has protocol 2.
        const TJson row = WaitProtocol(protocols[static_cast<size_t>(entity - first)]);
        std::string expected = k.Message;
        // The messages about a payroll lot's own rows end in the lot's number and stay as they
        // are.
        if (expected.back() == ' ')
            expected += std::to_string(entity);
        EXPECT_EQ(row.value("status", 0), 4) << expected << " " << row.dump();
        // The answer is stored as JSON text inside the protocol's row. Parsing without exceptions
        // turns a malformed text into a value equal to nothing, so the case fails with the row
        // printed instead of ending the whole test. The text must match to the character, blanks
        // included.
        EXPECT_EQ(TJson::parse(row.value("responseContent", "[]"), nullptr, false),
                  TJson::array({{{"path", "erro"}, {"message", expected}}}))
            << row.dump();
        // Counts the rows of both lots, the one that failed and the one before it.
        EXPECT_EQ(Rows(entity), Full()) << expected;
        EXPECT_EQ(Count("IPC_LOTE_EMPENHO", "ENT_CODIGO = " + std::to_string(entity)), 0)
            << expected;
        EXPECT_TRUE(Queue(entity).empty()) << expected;
        ++entity;
    }
    // Runs only after every protocol has ended, since a trigger dropped earlier might let a
    // pending deletion pass. The case without a table has none to drop.
    for (entity = first; entity < first + static_cast<int>(std::size(cases)); ++entity)
        if (cases[entity - first].Table != nullptr)
            Sql("DROP TRIGGER IPC_TESTE_RECUSA_" + std::to_string(entity));
}

// With DEC_10540 "S" a payroll lot is annulled: within each commitment every liquidation after
// its payments, then the commitment, each followed by its sources; a commitment without
// liquidations gets only its own annulment. The server reads the flag when it starts.
class IpcLoteEstornoAnnulTest : public IpcLoteEstornoTest {
protected:
    // Hides the method of the same name in the base, so it has to call that one itself to get the
    // server and the registers.
    static void SetUpTestSuite() {
        IpcLoteEstornoTest::SetUpTestSuite();
        // As in the base suite, a fatal failure in the call above does not end this method by
        // itself.
        if (Session == nullptr || ::testing::Test::HasFatalFailure())
            return;
        auto db = Session->Database();
        // Must be written before the restart at the end of this method.
        db->ExecuteSql(
            "UPDATE OR INSERT INTO INFO_CLIENTE (ID, DEC_10540) VALUES (1, 'S') MATCHING (ID)");
        // The order in which the annulments and their sources are written.
        db->ExecuteSql("CREATE TABLE IPC_TESTE_ORDEM (SEQ INTEGER, LINHA VARCHAR(60))");
        // The annulments go to six tables whose own ids cannot be compared with one another, so
        // one shared sequence numbers the log's rows across all of them.
        db->ExecuteSql("CREATE SEQUENCE IPC_TESTE_ORDEM_SEQ");
        // The triggers run with the rights of whoever inserts the annulment, so that user needs
        // the table and the sequence as well.
        db->ExecuteSql("GRANT ALL ON IPC_TESTE_ORDEM TO PUBLIC");
        db->ExecuteSql("GRANT USAGE ON SEQUENCE IPC_TESTE_ORDEM_SEQ TO PUBLIC");
        // Each text is an SQL expression over the inserted row. The blanks before "fonte" mark a
        // source line, which belongs to the document logged above it. A null column would make the
        // whole text null, so a missing value shows up as a wrong line.
        const struct {
            const char* Table;
            const char* Line;
        } logged[] = {
            {"CON_PAGAMENTO_ANUL", "'pagamento ' || NEW.PAG_NUMERO || ' ' || NEW.PAG_VALOR_ANULADO"},
            {"CON_PAGAMENTO_ANUL_FONTE", "'  fonte ' || NEW.PAG_NUMERO || ' ' || NEW.ANULADO"},
            {"CON_LIQUIDACAO_ANULACAO",
             "'liquidação ' || NEW.LIQ_NUMERO || ' ' || NEW.LANU_VALOR || ' ' ||"
             " NEW.ANULACAO_AUTOMATICA"},
            {"CON_LIQUIDACAO_ANULACAO_FONTE", "'  fonte ' || NEW.LIQ_NUMERO || ' ' || NEW.VALOR_ANULACAO"},
            {"CON_EMPENHO_ANULACAO",
             "'empenho ' || NEW.EMP_N_EMPENHO || ' ' || NEW.ANU_VALOR || ' ' ||"
             " NEW.ANUL_CODIGOMOTIVO || ' ' || NEW.ANUL_NUMPROCESSOTCE || '/' ||"
             " NEW.ANUL_ANOPROCESSOTCE"},
            {"CON_EMPENHO_ANULACAO_FONTE", "'  fonte ' || NEW.EMP_N_EMPENHO || ' ' || NEW.VALOR_ANULACAO"},
        };
        int n = 0;
        // Running after the insert at a late position shows the row as it was finally stored. The
        // log is written in the transaction of the annulment, so undoing that removes its lines
        // too.
        for (const auto& log : logged)
            db->ExecuteSql("CREATE TRIGGER IPC_TESTE_ORDEM_" + std::to_string(++n) + " FOR " +
                           log.Table +
                           " ACTIVE AFTER INSERT POSITION 99 AS BEGIN INSERT INTO IPC_TESTE_ORDEM"
                           " VALUES (NEXT VALUE FOR IPC_TESTE_ORDEM_SEQ, " +
                           log.Line + "); END");
        testing_support::TServerProcess& server = Session->Server();
        // The old process has to be gone, with exit code 0, before the new one starts and reads
        // the flag.
        server.Signal(SIGTERM);
        ASSERT_EQ(server.WaitExit(), 0) << server.Console();
        ASSERT_TRUE(server.StartListening()) << server.Console();
    }
    // The base method comes first because it sets the connection that Sql uses.
    void SetUp() override {
        IpcLoteEstornoTest::SetUp();
        Sql("DELETE FROM IPC_TESTE_ORDEM");
    }

    // Lot 12 of entity 1 with commitment 63 (liquidations 1 and 2 of 600 and 400, paid 1 and
    // 2 in full) and commitment 64 (500) without liquidations.
    void AnnulledLot() {
        // Id 101 is the one PayrollEntry computes for entity 1.
        Sql("INSERT INTO IPC_LOTE (ID, CDLOTE, IDSISTEMA, ANO, TPLOTE, ENT_CODIGO, SITUACAO)"
            " VALUES (101, 12, 3, 2024, 1, 1, 1)");
        // The commitments use their number as id, so 63 can be written straight into the
        // liquidations and payments below.
        for (const int number : {63, 64}) {
            Sql("INSERT INTO CON_EMPENHO (ID, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, EMP_DATA,"
                " CRE_CODIGO, ID_DESPESA, EMP_VALOR, ID_LOTE, CDLOTE) VALUES (?, ?, 1, 2024,"
                " '2024-01-05', 960, 962, ?, 101, 12)",
                {number, number, number == 63 ? 1000.0 : 500.0});
            Sql("INSERT INTO CON_EMPENHO_FONTE (ID, ID_EMPENHO, EMP_N_EMPENHO, ENT_CODIGO,"
                " EXE_ANO, IDUSO, FONTE, DESDOBRAMENTO, DRGRP_CODIGO, DRESP_CODIGO,"
                " DESTREC_CODIGO, VALOR) VALUES (?, ?, ?, 1, 2024, 1, 500, 0, 1, 500, '0000000',"
                " ?)",
                {number, number, number, number == 63 ? 1000.0 : 500.0});
        }
        // Liquidation, order, payment and their sources all take the liquidation's number as id.
        // The values 600 and 400 add up to the 1000 of commitment 63, so nothing of it is left
        // unliquidated or unpaid.
        for (const int liq : {1, 2}) {
            const double value = liq == 1 ? 600 : 400;
            Sql("INSERT INTO CON_LIQUIDACAO (ID, ID_EMPENHO, LIQ_NUMERO, EMP_N_EMPENHO,"
                " ENT_CODIGO, EXE_ANO, LIQ_MES, LIQ_DIA, LIQ_DATA, LIQ_VALOR, LIQ_VALOR_LIQUIDO)"
                " VALUES (?, 63, ?, 63, 1, 2024, 1, 10, '2024-01-10', ?, ?)",
                {liq, liq, value, value});
            Sql("INSERT INTO CON_LIQUIDACAO_FONTE (ID, ID_LIQUIDACAO, LIQ_NUMERO, EMP_N_EMPENHO,"
                " ENT_CODIGO, EXE_ANO, IDUSO, FONTE, DESDOBRAMENTO, DRGRP_CODIGO, DRESP_CODIGO,"
                " DESTREC_CODIGO, VALOR) VALUES (?, ?, ?, 63, 1, 2024, 1, 500, 0, 1, 500,"
                " '0000000', ?)",
                {liq, liq, liq, value});
            Sql("INSERT INTO CON_OP (ID, OP_NUMERO, EXE_ANO, ENT_CODIGO, OP_TIPO, EMP_N_NUMERO,"
                " EMP_ANO, LIQ_NUMERO, PAG_NUMERO) VALUES (?, ?, 2024, 1, 0, 63, 2024, ?, ?)",
                {liq, liq, liq, liq});
            Sql("INSERT INTO CON_PAGAMENTO (ID, ID_LIQUIDACAO, ID_EMPENHO, PAG_NUMERO,"
                " EMP_N_EMPENHO, LIQ_NUMERO, ENT_CODIGO, EXE_ANO, PAG_DATA, PAG_VALOR, PAG_MES,"
                " PAG_DIA, ID_OP) VALUES (?, ?, 63, ?, 63, ?, 1, 2024, '2024-01-12', ?, 1, 12, ?)",
                {liq, liq, liq, liq, value, liq});
            Sql("INSERT INTO CON_PAGAMENTO_FONTE (ID, ID_PAGAMENTO, PAG_NUMERO, EMP_N_EMPENHO,"
                " EXE_ANO, ENT_CODIGO, LIQ_NUMERO, SEQ, TIPO, IDUSO, FONTE, DESDOBRAMENTO,"
                " DRGRP_CODIGO, DRESP_CODIGO, DESTREC_CODIGO, VALOR) VALUES (?, ?, ?, 63, 2024, 1,"
                " ?, 1, 'F', 1, 500, 0, 1, 500, '0000000', ?)",
                {liq, liq, liq, liq, value});
        }
    }
    // The log's lines as the server wrote them, over all documents and sources.
    std::vector<std::string> Order() {
        auto data = FDb->GetDataSet("SELECT LINHA FROM IPC_TESTE_ORDEM ORDER BY SEQ");
        std::vector<std::string> lines;
        TClientDataSet& set = data->DataSet();
        for (set.First(); !set.Eof(); set.Next())
            lines.push_back(set.ValueByName("LINHA").AsString());
        return lines;
    }
    // Each commitment has an entry of its own in the body, both with the lot's id 101;
    // codLancamento tells which one is meant.
    static TJson Entry(int ANumero) {
        TJson entry = PayrollEntry(1, ANumero);
        entry["id"] = 101;
        return entry;
    }
};

TEST_F(IpcLoteEstornoAnnulTest, AnnulsInOrderWithTheirSources) {
    AnnulledLot();
    MonthGenerated(1);
    const TJson row = Reverse(Body(TJson::array({Entry(63), Entry(64)})));
    ASSERT_EQ(row.value("status", 0), 2) << row.dump();
    // Payment 1 goes before liquidation 1, and only then does payment 2 follow; the order is per
    // liquidation, not all payments first. Commitment 63 comes after both, with its full 1000. In
    // "1 7/2024" the 1 is the body's idMotivo, and 7 and 2024 are its protocoloTCE and anoTCE.
    EXPECT_EQ(Order(), (std::vector<std::string>{
                           "pagamento 1 600.00", "  fonte 1 600.00", "liquidação 1 600.00 N",
                           "  fonte 1 600.00", "pagamento 2 400.00", "  fonte 2 400.00",
                           "liquidação 2 400.00 N", "  fonte 2 400.00", "empenho 63 1000.00 1 7/2024",
                           "  fonte 63 1000.00", "empenho 64 500.00 1 7/2024", "  fonte 64 500.00"}));
    // The annulments carry the reversal's date, month and reason; the documents stay.
    EXPECT_EQ(Count("CON_PAGAMENTO_ANUL", "DATA_ANULACAO = '2024-01-25' AND MES_ANULACAO = 1"
                                          " AND PANU_MOTIVO = 'Folha estornada'"),
              2);
    EXPECT_EQ(Count("CON_LIQUIDACAO_ANULACAO", "LANU_DATA = '2024-01-25' AND LANU_MES = 1"
                                               " AND LANU_DIA = 25"),
              2);
    EXPECT_EQ(Count("CON_EMPENHO_ANULACAO", "ANU_DATA = '2024-01-25' AND MES_MES = 1 AND"
                                            " ANU_HISTORICO = 'Folha estornada'"),
              2);
    // Unlike a deletion, this keeps the commitments and the lot's own row.
    EXPECT_EQ(Count("CON_EMPENHO", "ID_LOTE = 101"), 2);
    EXPECT_EQ(Count("IPC_LOTE", "ID = 101"), 1);

    // Each payment annulment (18) and the liquidations' annulments (14, one row for both) are
    // queued as written, then the rows of each commitment of the body.
    const auto numbers = FDb->GetDataSet(
        "SELECT PANU_NUMERO FROM CON_PAGAMENTO_ANUL ORDER BY PAG_NUMERO");
    // The numbers of the payment annulments are given during the reversal, so they are read back
    // instead of being fixed here.
    std::vector<std::string> expected;
    TClientDataSet& set = numbers->DataSet();
    set.First();
    const std::string n1 = set.ValueByName("PANU_NUMERO").AsString();
    set.Next();
    const std::string n2 = set.ValueByName("PANU_NUMERO").AsString();
    const std::string liq = "14:emp_n_empenho=63 anulacoes=N";
    // The row of the liquidations stands after the first payment's because it was queued with
    // liquidation 1; liquidation 2 would give the same row and adds none.
    expected = {"18:emp_n_empenho=63 panu_numero=" + n1, liq,
                "18:emp_n_empenho=63 panu_numero=" + n2};
    // Five rows for each commitment, thirteen in all with the three above. Commitment 64 gets the
    // liquidation's rows as well, although it has no liquidation.
    for (const std::string number : {"63", "64"})
        for (const std::string& line : LotQueue(number)) expected.push_back(line);
    EXPECT_EQ(Queue(1), expected);
}

// A failure while annulling leaves the body's lots as they were and says why.
TEST_F(IpcLoteEstornoAnnulTest, AFailureUndoesTheAnnulments) {
    AnnulledLot();
    // The tax lot has id 102 next to the payroll lot's 101 and comes first in the body, so it has
    // been worked through when the failure happens.
    TaxLot(1);
    MonthGenerated(1);
    // Only commitment 64 is refused, the last one in the body. By then commitment 63 has been
    // annulled with its liquidations and payments, and all of that has to be undone.
    Sql("CREATE TRIGGER IPC_TESTE_RECUSA_ANUL FOR CON_EMPENHO_ANULACAO ACTIVE BEFORE INSERT"
        " POSITION 0 AS BEGIN IF (NEW.EMP_N_EMPENHO = 64) THEN EXCEPTION IPC_TESTE_RECUSA; END");
    const TJson row = Reverse(Body(TJson::array({TaxEntry(1), Entry(63), Entry(64)})));
    // Dropped before the checks, because the ASSERT below may end the test and the trigger would
    // stay in the shared database.
    Sql("DROP TRIGGER IPC_TESTE_RECUSA_ANUL");
    EXPECT_EQ(row.value("status", 0), 4) << row.dump();
    const TJson entries = TJson::parse(row.value("responseContent", "[]"), nullptr, false);
    // The first entry is read without a further check, so the array's size is settled here.
    ASSERT_TRUE(entries.is_array() && entries.size() == 1) << row.dump();
    EXPECT_EQ(entries[0].value("path", ""), "erro");
    // The text of the database exception must reach the user; here only its presence is checked,
    // not the words around it.
    EXPECT_NE(entries[0].value("message", "").find("registro em uso"), std::string::npos)
        << row.dump();
    // The queue is in this list too: the month was generated, so rows left there would come from
    // the failed reversal.
    for (const char* table : {"CON_PAGAMENTO_ANUL", "CON_PAGAMENTO_ANUL_FONTE",
                              "CON_LIQUIDACAO_ANULACAO", "CON_LIQUIDACAO_ANULACAO_FONTE",
                              "CON_EMPENHO_ANULACAO", "CON_EMPENHO_ANULACAO_FONTE",
                              "CON_NCLISTA_GERACAO"})
        EXPECT_EQ(Count(table, "1=1"), 0) << table;
    // The tax lot and its revenue entry stand for the lot that was reversed before the failure.
    EXPECT_EQ(Count("IPC_LOTE", "ID = 102"), 1);
    EXPECT_EQ(Count("CON_LANC_RECEITA", "ID = 102"), 1);
    // The triggers' lines vanish with the transaction that wrote them; a line left here would mean
    // that part of the reversal was committed on its own.
    EXPECT_TRUE(Order().empty());
}

}  // namespace ipc_lote_estorno_tests
