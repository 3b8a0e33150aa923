#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Session.hpp"
#include "support/BookQueueKeys.hpp"

// The transfers between bank accounts ("transferencia/"): both types with their bank postings,
// the save's rules (balance on insert and update, the exercise), changes and deletes that
// replace or remove the postings, the book-generation queues 21 and 33 with the control notes,
// the switch of the control notes, and the printed note (tag 37).
namespace con_transferencia_tests {

using TJson = nlohmann::ordered_json;

const std::string kRoot = "/api/v1/torvane/contabil/transferencia/";

class ConTransferenciaTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        if (::testing::Test::HasFatalFailure())
            return;
        auto db = Session->Database();
        for (const char* sql :
             {"UPDATE OR INSERT INTO CON_ENTIDADE (ENT_CODIGO, ENT_NOME, PNL_CODIGO, PNL_CODIGO2)"
              " VALUES (1, 'Prefeitura', 1101, 1102) MATCHING (ENT_CODIGO)",
              "UPDATE OR INSERT INTO CON_ENTIDADE (ENT_CODIGO, ENT_NOME, PNL_CODIGO, PNL_CODIGO2)"
              " VALUES (2, 'Fundo', 2201, 2202) MATCHING (ENT_CODIGO)",
              "INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO,"
              " PNL_CODREDUZIDO, COC_CONTROLA_SALDO, PCASP_CODIGO) VALUES (31, 1, 'Movimento', 501, 1, '11111190000')",
              "INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO,"
              " PNL_CODREDUZIDO, COC_CONTROLA_SALDO, PCASP_CODIGO) VALUES (32, 1, 'Aplicação', 502, 0, '11111190000')",
              "INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO,"
              " PNL_CODREDUZIDO, COC_CONTROLA_SALDO, PCASP_CODIGO) VALUES (33, 2, 'Fundo movimento', 503, 0, '11111190000')",
              "INSERT INTO CON_CONTA_CORRENTE_FONTE (EXE_ANO, ENT_CODIGO, COC_CODIGO, FONTE_IDUSO,"
              " FONTE_RECURSOS, DESDOBRAMENTO_FONTE, SALDO_INICIAL) VALUES (2024, 1, 31, 1, 500, 1,"
              " 1000)",
              "UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO,"
              " CONTROLAR_SALDO_FONTE_TRANSF) VALUES (1, 1, 0) MATCHING (ID)",
              "UPDATE OR INSERT INTO CON_DOCUMENTO (DOC_CODIGO, DOC_DOCUMENTO, DOC_TIPO,"
              " DOC_TIPODOCUMENTO) VALUES (4, 'Transferência', 2, 4) MATCHING (DOC_CODIGO)"})
            db->ExecuteSql(sql);
    }
    void SetUp() override {
        auto db = Session->Database();
        for (const char* table :
             {"CON_TRANSFERENCIA", "CON_CC_LANCAMENTOS", "CON_NCLISTA_GERACAO",
              "CON_NCGERACAO_LIVROS", "CON_NOTAS_LANCAMENTOS_PCASP_DET",
              "CON_NOTAS_LANCAMENTOS_PCASP"})
            db->ExecuteSql(std::string("DELETE FROM ") + table);
        db->ExecuteSql("DELETE FROM TORVANE_EVENTO_CONTABIL WHERE ENT_CODIGO = 1");
    }

    static TJson Leg(const char* AOp, int ACoc, int ADesd = 1) {
        return {{"cclOperacao", AOp}, {"cocCodigo", ACoc},          {"fonteIduso", 1},
                {"fonteRecursos", 500}, {"desdobramentoFonte", ADesd}};
    }
    // A transfer of AValor from account 31 to ADebito (entity 2 for type 1), dated in January.
    static TJson Transfer(int ATipo, int ADebito, double AValor,
                          const std::string& AHistorico = "Aporte") {
        TJson body = {{"transTipo", ATipo},       {"docCodigo", 4},
                      {"entCodigo", 1},           {"exeAno", 2024},
                      {"transData", "15/01/2024"}, {"transDia", 15},
                      {"transMes", 1},            {"transHistorico", AHistorico},
                      {"transValor", AValor},     {"transDocumento", "TED 9"},
                      {"usuario", 1},             {"cocCodigoCredito", 31},
                      {"cocCodigoDebito", ADebito},
                      {"financeiro", TJson::array({Leg("DB", 31), Leg("CD", ADebito)})}};
        if (ATipo == 1)
            body["entCodigoTrans"] = 2;
        return body;
    }
    static TAnswer Post(const TJson& ABody, const std::string& APath = "") {
        return Answer(Session->Client().Post(kRoot + APath, ABody.dump(), "application/json"));
    }
    static TAnswer Put(const TJson& ABody) {
        return Answer(Session->Client().Put(kRoot, ABody.dump(), "application/json"));
    }
    static std::vector<std::string> Messages(const TAnswer& AAnswer) {
        std::vector<std::string> messages;
        if (AAnswer.Body["data"].is_array())
            for (const TJson& entry : AAnswer.Body["data"])
                messages.push_back(entry.value("path", "") + ": " + entry.value("message", ""));
        return messages;
    }
    static std::string Text(const std::string& ASql) {
        const TFieldValue value = Session->Database()->GetValueFromSql(ASql)["V"];
        return value.IsNull() ? "null" : value.AsString();
    }
    // "<entity>:<account>:<operation>:<amount>:<ticked>" of every posting, by ID.
    static std::string Postings() {
        return Text("SELECT LIST(ENT_CODIGO || ':' || COC_CODIGO || ':' || CCL_OPERACAO || ':' ||"
                    " CAST(CCL_VALOR AS INTEGER) || ':' || CCL_CHEQUE_TICADO, ',') V FROM (SELECT *"
                    " FROM CON_CC_LANCAMENTOS ORDER BY ID)");
    }
    static std::string Queue() {
        return Text("SELECT LIST(ENT_CODIGO || ':' || ID_TABELA || ':' || " +
                    std::string(book_queue_keys::kDocument) +
                    ", ',') V"
                    " FROM (SELECT * FROM CON_NCLISTA_GERACAO ORDER BY ENT_CODIGO, ID_TABELA)");
    }
    static void Generated(int AEnt) {
        Session->Database()->ExecuteSql(
            "INSERT INTO CON_NCGERACAO_LIVROS (EXE_ANO, ENT_CODIGO, MES) VALUES (2024, ?, 1)",
            {AEnt});
    }
};

// Both types: a withdrawal on the account the money leaves and a deposit on the one that
// receives it (in the receiving entity for type 1), ticked on the date, with the transfer's
// links; numbers run per type; the list and the detail read them back.
TEST_F(ConTransferenciaTest, BothTypesWritePostingsAndNumberPerType) {
    const std::string longText(150, 'h');
    const TAnswer own = Post(Transfer(0, 32, 100, longText));
    ASSERT_EQ(own.Status, 200) << own.Body.dump();
    EXPECT_EQ(own.Body["data"]["transCodigo"], 1);
    EXPECT_EQ(own.Body["data"]["transContaCredito"], 501);
    EXPECT_EQ(own.Body["data"]["transContaDebito"], 502);
    const TAnswer other = Post(Transfer(1, 33, 50));
    ASSERT_EQ(other.Status, 200) << other.Body.dump();
    EXPECT_EQ(other.Body["data"]["transCodigo"], 1);  // the first of type 1
    EXPECT_EQ(other.Body["data"]["pnlRecebida"], 1102);
    EXPECT_EQ(other.Body["data"]["pnlConcedida"], 2201);
    TJson negative = Transfer(0, 32, 10);
    negative["transCodigo"] = -3;
    negative["entCodigo"] = 2;  // the request's entity makes the transfer
    const TAnswer second = Post(negative);
    EXPECT_EQ(second.Body["data"]["transCodigo"], 2);
    EXPECT_EQ(second.Body["data"]["entCodigo"], 1);
    EXPECT_EQ(Postings(), "1:31:DB:100:1,1:32:CD:100:1,1:31:DB:50:1,2:33:CD:50:1,1:31:DB:10:1,"
                          "1:32:CD:10:1");
    EXPECT_EQ(Text("SELECT CCL_HISTORICO V FROM CON_CC_LANCAMENTOS WHERE COC_CODIGO = 32 AND"
                   " CCL_VALOR = 100"),
              std::string(100, 'h') + " nº 1 - da conta 31 para a conta 32");
    EXPECT_EQ(Text("SELECT COUNT(*) V FROM CON_CC_LANCAMENTOS L JOIN CON_TRANSFERENCIA T ON"
                   " L.ID_LVRDIARIO = IIF(T.TRANS_TIPO = 1 AND L.CCL_OPERACAO = 'CD',"
                   " T.ID_LVRDIARIO2, T.ID_LVRDIARIO) AND L.LVR_LANC_RAZAO = IIF(T.TRANS_TIPO = 1"
                   " AND L.CCL_OPERACAO = 'CD', T.LVR_RAZAO_FIN2, T.LVR_RAZAO_FIN)"
                   " AND L.CCL_TICAGEM_DATA = T.TRANS_DATA"),
              "6");
    const TAnswer list = Answer(Session->Client().Get(kRoot));
    ASSERT_EQ(list.Status, 200) << list.Body.dump();
    EXPECT_EQ(list.Body["data"]["conTransferencias"].size(), 3u) << list.Body.dump();
    const int id = other.Body["data"].value("id", 0);
    const TAnswer detail = Answer(Session->Client().Get(kRoot + "detalhe/?id=" + std::to_string(id)));
    ASSERT_EQ(detail.Status, 200) << detail.Body.dump();
    const TJson& d = detail.Body["data"];
    EXPECT_EQ(d["entidadeTrans"], "Fundo");
    EXPECT_EQ(d["fonteCd"], "1500.0000001");  // from 2023 on, the STN destination after the dot
    ASSERT_EQ(d["financeiro"].size(), 2u) << d.dump();
    EXPECT_EQ(d["financeiro"][0]["cclOperacao"], "DB");
    EXPECT_EQ(d["financeiro"][1]["entCodigo"], 2);
    EXPECT_EQ(d["docDocumento"], "Transferência");
    // Balances before and after it: account 31 had 1000 less the 100 of transfer 1 that day;
    // the receiving account had nothing before its own deposit.
    EXPECT_EQ(d["saldoanteriorcd"], 900);
    EXPECT_EQ(d["saldoatualcd"], 850);
    EXPECT_EQ(d["saldoanteriordb"], 0);
    EXPECT_EQ(d["saldoatualdb"], 50);
}

TEST_F(ConTransferenciaTest, SaveRefusals) {
    const std::string month =
        "transData: Você está tentando lançar um Registro com a data no mês de ";
    const std::string outside = " Não é permitido o lançamento de um registro fora do mês "
                                "selecionado no momento";
    const std::string year =
        "transData: Você está tentando lançar uma Transferência com a data fora do exercício "
        "selecionado. Não é permitido o lançamento de uma Transferência fora do exercício "
        "selecionado no momento";
    const std::string sources = "undefined: Para Realizar tranferências entre contas correntes "
                                "diferentes, a fontes de recursos devem ser iguais.";
    const std::string balance =
        "transValor: Valor informado é maior que o valor disponível da Conta.";
    TJson blank = Transfer(0, 32, 0);
    for (const char* member : {"transTipo", "docCodigo", "transHistorico", "transValor"})
        blank.erase(member);
    blank["transData"] = "15/03/2024";
    TJson lastYear = Transfer(0, 32, 10);
    lastYear["transData"] = "15/01/2023";
    TJson sameAccount = Transfer(0, 31, 10);
    sameAccount["financeiro"] = TJson::array({Leg("DB", 31), Leg("CD", 31)});
    TJson breakdowns = Transfer(0, 32, 10);
    breakdowns["financeiro"][1]["desdobramentoFonte"] = 2;
    TJson noLegs = Transfer(0, 32, 10);
    noLegs["financeiro"] = TJson::array();
    TJson sentCode = Transfer(0, 32, 1000.01);
    sentCode["transContaCredito"] = 999;  // the account's own flag and code count all the same
    struct TCase {
        const char* Name;
        TJson Body;
        std::vector<std::string> Messages;
    };
    const std::vector<TCase> cases = {
        {"nothing given",
         blank,
         {"transTipo: O campo Tipo da Transferência está em branco.",
          "docCodigo: O campo tipo de documento está em branco.",
          month + "Março." + outside,
          "entCodigoTrans: O Campo entidade não pode ficar em branco.",
          "transHistorico: O campo histórico está em branco.",
          "transValor: O campo valor da transferência está em branco."}},
        {"another year", lastYear, {year}},
        {"same account and source", sameAccount,
         {"undefined:  As contas de crédito e débito e as suas fontes de recursos são iguais."}},
        {"different breakdowns", breakdowns, {sources}},
        {"no postings", noLegs,
         {"undefined: Os dados do financeiro estão em branco.", balance}},
        {"above the balance", sentCode, {balance}},
    };
    for (const TCase& c : cases) {
        const TAnswer answer = Post(c.Body);
        EXPECT_EQ(answer.Status, 400) << c.Name << answer.Body.dump();
        EXPECT_EQ(Messages(answer), c.Messages) << c.Name;
    }
    EXPECT_EQ(Text("SELECT COUNT(*) V FROM CON_TRANSFERENCIA"), "0");
    // The setting adds its own refusal to the account's.
    Session->Database()->ExecuteSql("UPDATE CON_CONFIGURACOES SET CONTROLAR_SALDO_FONTE_TRANSF = 1");
    EXPECT_EQ(Messages(Post(Transfer(0, 32, 1200))), (std::vector<std::string>{balance, balance}));
    Session->Database()->ExecuteSql("UPDATE CON_CONFIGURACOES SET CONTROLAR_SALDO_FONTE_TRANSF = 0");
}

// A leg on a bank account the entity does not have (none stored under the code, or another
// entity's) is refused at the save, naming the account, and nothing is written.
TEST_F(ConTransferenciaTest, RefusesAnAccountTheEntityDoesNotHave) {
    TJson cash = Transfer(0, 0, 10);
    TJson other = Transfer(0, 33, 10);
    const std::vector<std::pair<TJson, std::string>> cases = {
        {cash, "A conta bancária 0 não está cadastrada: a entidade 1 não tem essa conta."},
        {other, "A conta bancária 33 (Fundo movimento) não pertence à entidade 1."},
    };
    for (const auto& [body, text] : cases) {
        const TAnswer answer = Post(body);
        EXPECT_EQ(answer.Status, 400) << text;
        EXPECT_NE(answer.Body.dump().find(text), std::string::npos) << answer.Body.dump();
        EXPECT_EQ(Text("SELECT COUNT(*) V FROM CON_TRANSFERENCIA"), "0") << text;
        EXPECT_EQ(Postings(), "null") << text;
    }
    // Between entities the receiving leg is on the receiving entity's account.
    const TAnswer between = Post(Transfer(1, 33, 10));
    EXPECT_EQ(between.Status, 200) << between.Body.dump();
}

// A change is checked against the balance with its own stored amount counted back, rewrites
// the transfer of its id (even when the type changes) and replaces its postings; a delete
// takes the postings and the control notes with it, a protocolled month keeps everything.
TEST_F(ConTransferenciaTest, ChangesReplaceAndDeletesRemoveThePostings) {
    const TAnswer saved = Post(Transfer(0, 32, 600));
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    TJson change = saved.Body["data"];
    change["transValor"] = 900;  // 1000 available once its own 600 is given back
    change["financeiro"] = TJson::array({Leg("DB", 31), Leg("CD", 32)});
    const TAnswer raised = Put(change);
    ASSERT_EQ(raised.Status, 200) << raised.Body.dump();
    EXPECT_EQ(Postings(), "1:31:DB:900:1,1:32:CD:900:1");
    change["transValor"] = 1000.01;
    EXPECT_EQ(Messages(Put(change)),
              (std::vector<std::string>{
                  "transValor: Valor informado é maior que o valor disponível da Conta."}));
    // Another entity's transfer is not reached through its id.
    Session->Database()->ExecuteSql(
        "INSERT INTO CON_TRANSFERENCIA (ID, TRANS_CODIGO, TRANS_TIPO, ENT_CODIGO, EXE_ANO,"
        " TRANS_VALOR) VALUES (9001, 1, 0, 2, 2024, 7)");
    TJson foreign = raised.Body["data"];
    foreign["id"] = 9001;
    foreign["transValor"] = 8;
    EXPECT_EQ(Put(foreign).Status, 400);
    EXPECT_EQ(Text("SELECT CAST(TRANS_VALOR AS INTEGER) || ':' || ENT_CODIGO V FROM"
                   " CON_TRANSFERENCIA WHERE ID = 9001"),
              "7:2");
    EXPECT_EQ(Postings(), "1:31:DB:900:1,1:32:CD:900:1");
    Session->Database()->ExecuteSql("DELETE FROM CON_TRANSFERENCIA WHERE ID = 9001");
    // Moved to type 1, where number 1 is taken: the row of its id takes type 1's next number.
    Session->Database()->ExecuteSql(
        "INSERT INTO CON_TRANSFERENCIA (TRANS_CODIGO, TRANS_TIPO, ENT_CODIGO, EXE_ANO, TRANS_VALOR)"
        " VALUES (1, 1, 1, 2024, 5)");
    TJson retyped = raised.Body["data"];
    retyped.update(Transfer(1, 33, 40));
    retyped["id"] = saved.Body["data"]["id"];
    retyped["transCodigo"] = 1;
    const TAnswer moved = Put(retyped);
    ASSERT_EQ(moved.Status, 200) << moved.Body.dump();
    EXPECT_EQ(moved.Body["data"]["transCodigo"], 2);
    Session->Database()->ExecuteSql("DELETE FROM CON_TRANSFERENCIA WHERE TRANS_VALOR = 5");
    EXPECT_EQ(Text("SELECT LIST(TRANS_TIPO || ':' || TRANS_CODIGO || ':' ||"
                   " CAST(TRANS_VALOR AS INTEGER)) V FROM CON_TRANSFERENCIA"),
              "1:2:40");
    EXPECT_EQ(Postings(), "1:31:DB:40:1,2:33:CD:40:1");
    const std::string id = std::to_string(saved.Body["data"].value("id", 0));
    Session->Database()->ExecuteSql("UPDATE CON_TRANSFERENCIA SET PROTOCOLO2 = 'TCE-1'");
    const TAnswer refused = Answer(Session->Client().Delete(kRoot + id));
    EXPECT_EQ(refused.Status, 200);
    EXPECT_EQ(refused.Body["status"], false);
    EXPECT_EQ(refused.Body["error"], "Transferência não encontrada.");
    EXPECT_EQ(Postings(), "1:31:DB:40:1,2:33:CD:40:1");
    Session->Database()->ExecuteSql("UPDATE CON_TRANSFERENCIA SET PROTOCOLO2 = NULL");
    EXPECT_EQ(Answer(Session->Client().Delete(kRoot + id)).Body["data"], "Transferência excluída.");
    EXPECT_EQ(Text("SELECT COUNT(*) V FROM CON_TRANSFERENCIA"), "0");
    EXPECT_EQ(Postings(), "null");
}

// A generated month queues the transfer (21, both entities for type 1) and, with the control
// apart, its control note (33); the switch works on the stored transfer of that number and
// type and removes or rebuilds the notes.
TEST_F(ConTransferenciaTest, QueuesControlNotesAndTheSwitch) {
    Generated(1);
    Generated(2);
    auto db = Session->Database();
    // The entity's own events of a transfer post its control accounts too: the control note
    // takes that entry, in the source the money leaves (its 'DB' leg: 1 / 500).
    db->ExecuteSql(
        "INSERT INTO TORVANE_EVENTO_CONTABIL (ENT_CODIGO, ID_TABELA, LANCAMENTO, CDEVENTOCONTABIL,"
        " DESCRICAO, TIPO_LIVRO, CONTA_DEBITO, CONTA_CREDITO) VALUES (1, 21, 1, 9921,"
        " 'Transferência: disponibilidade por destinação', 'C', '72111000000', '82111010000')");
    const TAnswer other = Post(Transfer(1, 33, 25));
    ASSERT_EQ(other.Status, 200) << other.Body.dump();
    EXPECT_TRUE(other.Body["data"].contains("processoContabilizacao")) << other.Body.dump();
    EXPECT_EQ(Queue(),
              "1:21:trans_tipo=1 trans_codigo=1,"
              "2:21:trans_tipo=1 trans_codigo=1");
    db->ExecuteSql("DELETE FROM CON_NCLISTA_GERACAO");
    TJson apart = Transfer(0, 32, 25);
    apart["separarControle"] = 1;
    const TAnswer own = Post(apart);
    ASSERT_EQ(own.Status, 200) << own.Body.dump();
    EXPECT_EQ(own.Body["data"]["separarControle"], 1);
    EXPECT_EQ(Text("SELECT SEPARAR_CONTROLE V FROM CON_TRANSFERENCIA WHERE TRANS_TIPO = 0"), "1");
    const std::string note = Text("SELECT CODIGO V FROM CON_NOTAS_LANCAMENTOS_PCASP");
    EXPECT_EQ(Text("SELECT OBSERVACAO V FROM CON_NOTAS_LANCAMENTOS_PCASP"),
              "Transferência Bancária 1 - Lançamento das contas de controle na fonte 1500");
    EXPECT_EQ(Queue(), "1:21:trans_tipo=0 trans_codigo=1,1:33:codigo=" + note);
    // The switch names number 1 of type 0 (type 1 has a number 1 too) and sends other values:
    // the stored transfer decides.
    TJson off = {{"transCodigo", 1}, {"transTipo", 0}, {"separarControle", 0},
                 {"transValor", 999}, {"transData", "20/01/2024"}};
    const TAnswer switched = Post(off, "separaControle");
    ASSERT_EQ(switched.Status, 200) << switched.Body.dump();
    EXPECT_EQ(Text("SELECT COUNT(*) V FROM CON_NOTAS_LANCAMENTOS_PCASP"), "0");
    EXPECT_EQ(Text("SELECT LIST(TRANS_TIPO || ':' || SEPARAR_CONTROLE) V FROM (SELECT * FROM"
                   " CON_TRANSFERENCIA ORDER BY TRANS_TIPO)"),
              "0:0,1:0");
    off["separarControle"] = 1;
    ASSERT_EQ(Post(off, "separaControle").Status, 200);
    EXPECT_EQ(Text("SELECT CAST(VALOR_TOTAL_NOTA AS INTEGER) || ' ' || DATA_LANCAMENTO V FROM"
                   " CON_NOTAS_LANCAMENTOS_PCASP"),
              "25 2024-01-15");
    off["transCodigo"] = 7;
    const TAnswer unknown = Post(off, "separaControle");
    EXPECT_EQ(unknown.Status, 400);
    EXPECT_EQ(unknown.Body["data"], "Não foi possível salvar a nota de estorno");
    // Deleting the transfer removes its notes.
    const std::string id = std::to_string(own.Body["data"].value("id", 0));
    EXPECT_EQ(Answer(Session->Client().Delete(kRoot + id)).Body["data"], "Transferência excluída.");
    EXPECT_EQ(Text("SELECT COUNT(*) V FROM CON_NOTAS_LANCAMENTOS_PCASP"), "0");
}

// Once committed the transfer is stored: a queue that refuses its row is logged and the save
// still answers 200 (a retry would move the money twice).
TEST_F(ConTransferenciaTest, AQueueFailureAfterTheCommitKeepsTheSave) {
    Generated(1);
    auto db = Session->Database();
    db->ExecuteSql("ALTER TABLE CON_NCLISTA_GERACAO ADD CONSTRAINT CHK_TRANSF_FILA CHECK"
                   " (ID_TABELA <> 21)");
    struct TDrop {
        ~TDrop() {
            Session->Database()->ExecuteSql(
                "ALTER TABLE CON_NCLISTA_GERACAO DROP CONSTRAINT CHK_TRANSF_FILA");
        }
    } drop;
    const TAnswer saved = Post(Transfer(0, 32, 30));
    EXPECT_EQ(saved.Status, 200) << saved.Body.dump();
    EXPECT_EQ(saved.Body["data"]["transCodigo"], 1);
    EXPECT_EQ(Text("SELECT COUNT(*) V FROM CON_TRANSFERENCIA"), "1");
    EXPECT_EQ(Postings(), "1:31:DB:30:1,1:32:CD:30:1");
    EXPECT_EQ(Queue(), "null");
}

// The printed note (tag 37): tipoLancamento 0 lists the transfers, any other prints the note
// of each; the filter's accounts select the rows.
TEST_F(ConTransferenciaTest, PrintsTheNoteOfTransfers) {
    ASSERT_EQ(Post(Transfer(0, 32, 100, "Aporte de janeiro")).Status, 200);
    ASSERT_EQ(Post(Transfer(1, 33, 50, "Repasse ao fundo")).Status, 200);
    struct TCase {
        const char* Name;
        TJson Filter;
        std::vector<std::string> Shown;
        std::vector<std::string> Hidden;
    };
    const std::vector<TCase> cases = {
        {"list of type 0", {{"tipoLancamento", 0}}, {"Aporte de janeiro", "100,00"},
         {"Repasse ao fundo", "Transferência nº"}},
        {"notes of both types", {{"tipoLancamento", 2}},
         {"Transferência nº 1", "Aporte de janeiro", "Repasse ao fundo", "Fundo movimento"},
         {}},
        {"accounts out of range", {{"tipoLancamento", 2}, {"coc1", "40"}, {"coc2", "50"}},
         {},
         {"Aporte de janeiro", "Repasse ao fundo"}},
    };
    for (const TCase& c : cases) {
        TJson body = {{"tagRelatorio", 37},
                      {"titleRelatorio", "Transferências"},
                      {"entidadeSelecionada", 1},
                      {"dataInicial", "01/01/2024"},
                      {"dataFinal", "31/01/2024"}};
        body.update(c.Filter);
        const TPrinted printed = Print(body);
        ASSERT_EQ(printed.Protocol.value("status", -1), 2)
            << c.Name << "\n" << printed.Protocol.dump() << Session->Server().Console();
        for (const std::string& shown : c.Shown)
            EXPECT_NE(printed.Text.find(shown), std::string::npos)
                << c.Name << ": " << shown << "\n" << printed.Text;
        for (const std::string& hidden : c.Hidden)
            EXPECT_EQ(printed.Text.find(hidden), std::string::npos)
                << c.Name << ": " << hidden << "\n" << printed.Text;
    }
}

}  // namespace con_transferencia_tests
