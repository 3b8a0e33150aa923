#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Session.hpp"

// The fiscal years ("exercicio/"), the PCASP chart ("planocontaspcasp/"), the associative plan
// ("plano/contas/associativa") and the book lines of a posting ("NcspDemonstraLivros/...").
// The session works in exercise 2024 of entity 1.
namespace account_plans_tests {

using TJson = nlohmann::ordered_json;

const std::string kBase = "/api/v1/torvane/contabil/";

struct TError {
    std::string Path;
    std::string Message;
};

class AccountPlansTest : public testing_support::TSessionSuite {
protected:
    static TAnswer Send(const std::string& AMethod, const std::string& ARoute,
                        const std::string& ABody) {
        auto client = Session->Client();
        return Answer(AMethod == "POST" ? client.Post(kBase + ARoute, ABody, "application/json")
                                        : client.Put(kBase + ARoute, ABody, "application/json"));
    }
    static TAnswer Get(const std::string& APath, const httplib::Headers& AHeaders = {}) {
        return Answer(Session->Client().Get(kBase + APath, AHeaders));
    }
    static TAnswer Delete(const std::string& APath) {
        return Answer(Session->Client().Delete(kBase + APath));
    }
    static int Count(const std::string& ASql) {
        return static_cast<int>(Session->Database()->GetValueFromSql(ASql)["N"].AsInteger());
    }
    static int Calls(const std::string& AName) {
        return Count("SELECT COUNT(*) AS N FROM TORVANE_CHAMADAS_SUBSTITUTAS WHERE NOME = '" +
                     AName + "'");
    }
    static void ExpectErrors(const TAnswer& AAnswer, const std::vector<TError>& AErrors,
                             const std::string& AWhat) {
        EXPECT_EQ(AAnswer.Status, 400) << AWhat;
        const TJson& errors = AAnswer.Body["data"];
        ASSERT_TRUE(errors.is_array()) << AWhat << ": " << AAnswer.Body.dump();
        ASSERT_EQ(errors.size(), AErrors.size()) << AWhat << ": " << AAnswer.Body.dump();
        for (size_t i = 0; i < AErrors.size(); ++i) {
            EXPECT_EQ(errors[i]["path"], AErrors[i].Path) << AWhat;
            EXPECT_EQ(errors[i]["message"], AErrors[i].Message) << AWhat;
        }
    }
};

// ---- fiscal years

TEST_F(AccountPlansTest, ExerciseSavesAGivenYearNumbersANewOneAndRefusesWhatDoesNotBind) {
    const TAnswer given = Send("PUT", "exercicio/",
                               R"({"exeAno": 2031, "exeDtInicio": "01/01/2031", "exeFechado": 0})");
    ASSERT_EQ(given.Status, 200) << given.Body.dump();
    EXPECT_EQ(given.Body["data"]["exeAno"], 2031);
    // A year of 0 is a new one: the highest stored plus one.
    const TAnswer fresh = Send("POST", "exercicio/", R"({"exeAno": 0, "exeFechado": 0})");
    ASSERT_EQ(fresh.Status, 200) << fresh.Body.dump();
    EXPECT_EQ(fresh.Body["data"]["exeAno"], 2032);
    EXPECT_EQ(Count("SELECT COUNT(*) AS N FROM CON_EXERCICIO WHERE EXE_ANO IN (2031, 2032)"), 2);

    const TAnswer list = Get("exercicio/?exeAno=2031");
    ASSERT_EQ(list.Status, 200) << list.Body.dump();
    ASSERT_EQ(list.Body["data"]["conExercicios"].size(), 1u) << list.Body.dump();
    EXPECT_EQ(list.Body["data"]["conExercicios"][0]["exeDtInicio"], "01/01/2031");

    struct Case {
        const char* body;
        const char* error;  // nullptr: no error member
    };
    const std::vector<Case> refused = {
        {"[1, 2]", nullptr},
        {R"({"exeAno": 2033, "exeDtInicio": "31/02/2033"})", "Data inválida '31/02/2033'"}};
    for (const Case& c : refused) {
        const TAnswer answer = Send("POST", "exercicio/", c.body);
        EXPECT_EQ(answer.Status, 400) << c.body;
        EXPECT_EQ(answer.Body["data"], "Não foi possível salvar o Exercício") << c.body;
        if (c.error)
            EXPECT_EQ(answer.Body["error"], c.error) << answer.Body.dump();
        else
            EXPECT_TRUE(!answer.Body.contains("error") || answer.Body["error"].is_null() ||
                        answer.Body["error"] == "")
                << answer.Body.dump();
    }
    EXPECT_EQ(Count("SELECT COUNT(*) AS N FROM CON_EXERCICIO WHERE EXE_ANO = 2033"), 0);
}

// ---- PCASP chart

TEST_F(AccountPlansTest, PcaspDetailChoosesTheCurrentAccountTypeByTheKindOfCalculation) {
    auto db = Session->Database();
    const char* account =
        "INSERT INTO PLANO_CONTASPCASP (EXE_ANO, ETCE_CODIGO, VERSAO_ESTADO, EQUIVALENCIA, TIPO,"
        " ESPECIFICACAO, TIPO_CALC_FINAN_MISTA, TIPO_COD_CONTACORRENTE, TIPO_COD_CONTACORRENTEP,"
        " TIPO_COD_CONTACORRENTEF) VALUES (2024, ?, '', 'N', 'A', ?, ?, ?, ?, ?)";
    db->ExecuteSql(account, {"821110101", "Mista", "X", 10, 11, 12});
    db->ExecuteSql(account, {"821110102", "Mista irmã", "X", 10, 11, 12});
    db->ExecuteSql(account, {"622130100", "Simples", "N", 20, 21, 22});
    for (int type : {10, 11, 12, 20, 21, 22})
        db->ExecuteSql("INSERT INTO TI_CONTA_CORRENTE (CODIGO, EXE_ANO, FONTE_RECURSOS)"
                       " VALUES (?, 2024, 'S')",
                       {type});

    struct Case {
        const char* query;
        int type;
    };
    const std::vector<Case> cases = {
        {"etceCodigo=821110101&tipoCalculoFinanceiro=P", 11},
        {"etceCodigo=821110101&tipoCalculoFinanceiro=F", 12},
        {"etceCodigo=821110101&tipoCalculoFinanceiro=Q", 12},
        {"etceCodigo=821110101", 12},
        {"etceCodigo=622130100&tipoCalculoFinanceiro=P", 20},
        {"etceCodigo=622130100", 20},
        // Several accounts match: the first of the list (ordered by code).
        {"etceCodigo=821110101;821110102&tipoCalculoFinanceiro=P", 11}};
    for (const Case& c : cases) {
        const TAnswer detail = Get("planocontaspcasp/detalhe/?" + std::string(c.query));
        ASSERT_EQ(detail.Status, 200) << c.query << ": " << detail.Body.dump();
        const TJson& data = detail.Body["data"];
        EXPECT_EQ(data["tipoCodContacorrente"], c.type) << c.query;
        ASSERT_EQ(data["contaCorrente"].size(), 1u) << c.query << ": " << detail.Body.dump();
        EXPECT_EQ(data["contaCorrente"][0]["codigo"], c.type) << c.query;
        EXPECT_EQ(data["contaCorrente"][0]["fonteRecursos"], "S") << c.query;
    }
    EXPECT_EQ(Get("planocontaspcasp/detalhe/?etceCodigo=821110101").Body["data"]["etceCodigo"],
              "821110101");
    // A type without attribute rows: the account with no entries.
    db->ExecuteSql(account, {"622130200", "Sem atributos", "N", 98, 0, 0});
    const TAnswer bare = Get("planocontaspcasp/detalhe/?etceCodigo=622130200");
    ASSERT_EQ(bare.Status, 200) << bare.Body.dump();
    EXPECT_EQ(bare.Body["data"]["tipoCodContacorrente"], 98);
    EXPECT_EQ(bare.Body["data"]["contaCorrente"], TJson::array()) << bare.Body.dump();

    const TAnswer missing = Get("planocontaspcasp/detalhe/?etceCodigo=999");
    EXPECT_EQ(missing.Status, 400);
    EXPECT_EQ(missing.Body["data"], "Falha ao requisitar o Plano de Contas PCASP");
    EXPECT_EQ(missing.Body["error"], "Plano de contas não localizado.");
}

TEST_F(AccountPlansTest, PcaspListSaveAndDelete) {
    TJson account = {{"exeAno", 2024},         {"etceCodigo", "111110199"},
                     {"versaoEstado", ""},     {"equivalencia", "N"},
                     {"especificacao", "Caixa"}, {"tipo", "A"},
                     {"id", 0}};
    const TAnswer inserted = Send("POST", "planocontaspcasp/", account.dump());
    ASSERT_EQ(inserted.Status, 200) << inserted.Body.dump();
    const int id = inserted.Body["data"]["id"];
    EXPECT_GT(id, 0);
    account["id"] = id;
    account["especificacao"] = "Caixa geral";
    ASSERT_EQ(Send("PUT", "planocontaspcasp/", account.dump()).Status, 200);

    const TAnswer list = Get("planocontaspcasp/?etceCodigo=111110199");
    ASSERT_EQ(list.Status, 200) << list.Body.dump();
    ASSERT_EQ(list.Body["data"]["planoContaspcasps"].size(), 1u) << list.Body.dump();
    EXPECT_EQ(list.Body["data"]["planoContaspcasps"][0]["especificacao"], "Caixa geral");
    EXPECT_EQ(list.Body["data"]["planoContaspcasps"][0]["id"], id);

    const TAnswer noObject = Send("POST", "planocontaspcasp/", "\"texto\"");
    EXPECT_EQ(noObject.Status, 400);
    EXPECT_EQ(noObject.Body["data"], "Não foi possível salvar o Plano de Contas PCASP");

    struct Case {
        std::string path;
        int status;
        bool ok;
        const char* text;  // data when ok, error otherwise
    };
    const std::vector<Case> deletes = {
        {std::to_string(id), 200, true, "Plano de Contas PCASP excluído."},
        {std::to_string(id), 200, false, "Plano de Contas PCASP não encontrado."}};
    for (const Case& c : deletes) {
        const TAnswer answer = Delete("planocontaspcasp/" + c.path);
        EXPECT_EQ(answer.Status, c.status) << answer.Body.dump();
        EXPECT_EQ(answer.Body["status"], c.ok) << answer.Body.dump();
        EXPECT_EQ(answer.Body[c.ok ? "data" : "error"], c.text) << answer.Body.dump();
    }
    const TAnswer bad = Delete("planocontaspcasp/abc");
    EXPECT_EQ(bad.Status, 400);
    EXPECT_EQ(bad.Body["data"], "Falha ao excluir o Plano de Contas PCASP.");
}

// ---- associative plan

TJson Associative(const std::string& ABudget, const std::string& ADebit,
                  const std::string& ACredit) {
    return {{"orcamentaria", ABudget}, {"debito", ADebit},     {"credito", ACredit},
            {"anoReferencia", 2024},   {"codEvento", 1},       {"tipoUnidadeg", 1},
            {"automatica", 0},         {"descricao", "Teste"}, {"reconhecidaLiquidacao", "S"}};
}

TEST_F(AccountPlansTest, AssociativePlanRulesNameEveryAccountFaultAtOnce) {
    struct Case {
        const char* what;
        std::string debit;
        std::string credit;
        std::vector<TError> errors;
    };
    const std::vector<Case> cases = {
        {"both empty",
         "",
         "  ",
         {{"credito", "É necessário informar uma conta de Crédito."},
          {"debito", "É necessário informar uma conta de Débito."}}},
        {"both short (blanks trimmed first)",
         " 1.1 ",
         "1.1.",
         {{"credito", "É necessário informar na conta de crédito ao menos até o quinto nível."},
          {"debito", "É necessário informar na conta de débito ao menos até o quinto nível."}}},
        {"equal after trimming",
         "1.1.1 ",
         " 1.1.1",
         {{"debito", "A conta de crédito não pode ser igual a conta de débito."}}},
        {"equal and short",
         "1.1",
         "1.1",
         {{"credito", "É necessário informar na conta de crédito ao menos até o quinto nível."},
          {"debito", "É necessário informar na conta de débito ao menos até o quinto nível."},
          {"debito", "A conta de crédito não pode ser igual a conta de débito."}}}};
    const int before = Count("SELECT COUNT(*) AS N FROM PLANO_CONTAS_ASSOCIATIVA");
    for (const Case& c : cases)
        ExpectErrors(Send("POST", "plano/contas/associativa/",
                          Associative("3.1.9.0.11", c.debit, c.credit).dump()),
                     c.errors, c.what);
    EXPECT_EQ(Count("SELECT COUNT(*) AS N FROM PLANO_CONTAS_ASSOCIATIVA"), before);

    const TAnswer noObject = Send("POST", "plano/contas/associativa/", "[]");
    EXPECT_EQ(noObject.Status, 400);
    EXPECT_EQ(noObject.Body["data"], "Não foi possível salvar o Plano de Contas Associativa.");
}

TEST_F(AccountPlansTest, AssociativePlanSavesByKeyMovesARowByItsIdAndListsTheExercise) {
    const std::string route = "plano/contas/associativa/";
    const int calls = Calls("NCSP_ATUALIZA_ASSOCIATIVA");
    const TAnswer first = Send("POST", route, Associative("3.3.9.0.30", "3.3.1.1.1", "2.1.3.1.1").dump());
    ASSERT_EQ(first.Status, 200) << first.Body.dump();
    const int id = first.Body["data"]["id"];
    EXPECT_GT(id, 0);
    EXPECT_EQ(Calls("NCSP_ATUALIZA_ASSOCIATIVA"), calls + 1);

    // The same natural key updates that row and answers its id.
    TJson same = Associative("3.3.9.0.30", "3.3.1.1.1", "2.1.3.1.1");
    same["descricao"] = "Material de consumo";
    const TAnswer again = Send("POST", route, same.dump());
    ASSERT_EQ(again.Status, 200) << again.Body.dump();
    EXPECT_EQ(again.Body["data"]["id"], id);
    const std::string ofId = "SELECT COUNT(*) AS N FROM PLANO_CONTAS_ASSOCIATIVA WHERE ID = " +
                             std::to_string(id);
    EXPECT_EQ(Count(ofId + " AND DESCRICAO = 'Material de consumo'"), 1);

    // A PUT that changes a key column changes the row of its id; no row is added.
    const int rows = Count("SELECT COUNT(*) AS N FROM PLANO_CONTAS_ASSOCIATIVA");
    TJson moved = same;
    moved["id"] = id;
    moved["credito"] = "2.1.3.1.2";
    const TAnswer put = Send("PUT", route, moved.dump());
    ASSERT_EQ(put.Status, 200) << put.Body.dump();
    EXPECT_EQ(put.Body["data"]["id"], id);
    EXPECT_EQ(Count("SELECT COUNT(*) AS N FROM PLANO_CONTAS_ASSOCIATIVA"), rows);
    EXPECT_EQ(Count(ofId + " AND CREDITO = '2.1.3.1.2' AND USUARIO IS NOT NULL"
                           " AND DATAMOD = CURRENT_DATE"),
              1);

    // Moving it onto the key of another row, or naming an id that is not there, writes nothing.
    const TAnswer other = Send("POST", route, Associative("3.3.9.0.39", "3.3.1.1.1", "2.1.3.1.1").dump());
    ASSERT_EQ(other.Status, 200) << other.Body.dump();
    TJson onto = Associative("3.3.9.0.39", "3.3.1.1.1", "2.1.3.1.1");
    onto["id"] = id;
    TJson gone = moved;
    gone["id"] = 987654;
    for (const TJson& body : {onto, gone}) {
        const TAnswer refused = Send("PUT", route, body.dump());
        EXPECT_EQ(refused.Status, 400) << refused.Body.dump();
        EXPECT_EQ(refused.Body["data"], "Não foi possível salvar o Plano de Contas Associativa.");
    }
    EXPECT_EQ(Count(ofId + " AND ORCAMENTARIA = '3.3.9.0.30' AND CREDITO = '2.1.3.1.2'"), 1);

    // A failing update procedure rolls the write back.
    auto db = Session->Database();
    db->ExecuteSql("INSERT INTO TORVANE_FALHAS_SUBSTITUTAS (NOME) VALUES ('NCSP_ATUALIZA_ASSOCIATIVA')");
    const TAnswer failed = Send("POST", route, Associative("3.3.9.0.99", "3.3.1.1.1", "2.1.3.1.1").dump());
    db->ExecuteSql("DELETE FROM TORVANE_FALHAS_SUBSTITUTAS WHERE NOME = 'NCSP_ATUALIZA_ASSOCIATIVA'");
    EXPECT_EQ(failed.Status, 400);
    EXPECT_EQ(failed.Body["data"], "Não foi possível salvar o Plano de Contas Associativa.");
    EXPECT_EQ(Count("SELECT COUNT(*) AS N FROM PLANO_CONTAS_ASSOCIATIVA WHERE ORCAMENTARIA = '3.3.9.0.99'"),
              0);

    // The list shows the request's exercise only.
    TJson older = Associative("3.3.9.0.30", "3.3.1.1.1", "2.1.3.1.1");
    older["anoReferencia"] = 2023;
    ASSERT_EQ(Send("POST", route, older.dump()).Status, 200);
    const TAnswer list = Get(route + "?orcamentaria=3.3.9.0.30;3.3.9.0.39&orderBy=orcamentaria");
    ASSERT_EQ(list.Status, 200) << list.Body.dump();
    const TJson& listed = list.Body["data"]["planoContasAssociativas"];
    ASSERT_EQ(listed.size(), 2u) << list.Body.dump();
    EXPECT_EQ(listed[0]["id"], id);
    EXPECT_EQ(listed[0]["credito"], "2.1.3.1.2");
    EXPECT_EQ(listed[1]["orcamentaria"], "3.3.9.0.39");
    for (const TJson& row : listed) EXPECT_EQ(row["anoReferencia"], 2024);
}

TEST_F(AccountPlansTest, AssociativePlanKeepsItsStandardRows) {
    TJson standard = Associative("4.1.1.1.1", "1.1.1.1.1", "4.1.1.1.2");
    standard["automatica"] = 1;
    const TAnswer saved = Send("POST", "plano/contas/associativa/", standard.dump());
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    const int fixed = saved.Body["data"]["id"];
    const TAnswer own = Send("POST", "plano/contas/associativa/",
                             Associative("4.1.1.1.3", "1.1.1.1.1", "4.1.1.1.2").dump());
    const int mine = own.Body["data"]["id"];

    const TAnswer refused = Delete("plano/contas/associativa/" + std::to_string(fixed));
    ExpectErrors(refused, {{"DELETE", "Este registro é padrão e não pode ser excluído."}},
                 "standard row");
    struct Case {
        int id;
        bool ok;
        const char* text;
    };
    for (const Case& c : std::vector<Case>{{mine, true, "Plano Contas Associativa excluído."},
                                           {mine, false, "Plano Contas Associativa não encontrado."}}) {
        const TAnswer answer = Delete("plano/contas/associativa/" + std::to_string(c.id));
        EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
        EXPECT_EQ(answer.Body["status"], c.ok);
        EXPECT_EQ(answer.Body[c.ok ? "data" : "error"], c.text) << answer.Body.dump();
    }
    EXPECT_EQ(Count("SELECT COUNT(*) AS N FROM PLANO_CONTAS_ASSOCIATIVA WHERE ID = " +
                    std::to_string(fixed)),
              1);
}

// ---- book lines of a posting

TEST_F(AccountPlansTest, PostingBookLinesPassTheirArgumentsFilterAndPage) {
    auto db = Session->Database();
    db->ExecuteSql("UPDATE OR INSERT INTO CON_ENTIDADE (ENT_CODIGO, ENT_NOME) VALUES (1,"
                   " 'Prefeitura') MATCHING (ENT_CODIGO)");
    db->ExecuteSql("UPDATE OR INSERT INTO CON_ENTIDADE (ENT_CODIGO, ENT_NOME) VALUES (2,"
                   " 'Câmara') MATCHING (ENT_CODIGO)");
    // The account lines of entries 70 (entity 1: a budgetary and a control line) and 71
    // (entity 2: a patrimonial line), and a line of entry 70 of entity 2, in their books.
    const auto line = [&](const char* ABook, int AId, int AEntry, int AEntity,
                          const char* AAccount, const char* ASaldo, double ADebit,
                          double ACredit) {
        db->ExecuteSql(std::string("INSERT INTO CON_NCLIVROS_DIARIO_CTAS_SALDO") + ABook +
                           " (ID_NCLIVROCONTA, ID_NCLIVRO, EXE_ANO, ENT_CODIGO, ECTCE_CODIGO,"
                           " TIPO_SALDO, DEBITO, CREDITO) VALUES (?, ?, 2024, ?, ?, ?, ?, ?)",
                       {AId, AEntry, AEntity, AAccount, ASaldo, ADebit, ACredit});
    };
    line("C", 2, 70, 1, "821110101", "O", 0, 150.25);
    line("O", 1, 70, 1, "622130101", "C", 150.25, 0);
    line("P", 3, 71, 2, "111110199", "P", 150.25, 0);
    line("P", 4, 70, 2, "999999999", "P", 1, 0);  // another entity
    db->ExecuteSql("UPDATE OR INSERT INTO PLANO_CONTASPCASP (EXE_ANO, ETCE_CODIGO, VERSAO_ESTADO,"
                   " ESPECIFICACAO) VALUES (2024, '622130101', '', 'Crédito empenhado a"
                   " liquidar') MATCHING (EXE_ANO, ETCE_CODIGO, VERSAO_ESTADO)");

    const std::string calls =
        "SELECT COUNT(*) AS N FROM TORVANE_CHAMADAS_SUBSTITUTAS WHERE NOME = 'NCSP_DEMONSTRA_LIVROS'"
        " AND ARGUMENTOS = ";
    struct Case {
        const char* path;
        std::vector<std::string> accounts;
        const char* arguments;
    };
    const std::vector<Case> cases = {
        {"70/0/0", {"622130101", "821110101"}, "'2024, 70, 1, 0, 0'"},
        {"70/71/2", {"622130101", "821110101", "111110199"}, "'2024, 70, 1, 71, 2'"},
        {"70/71/2?tipoSaldo=P", {"111110199"}, "'2024, 70, 1, 71, 2'"},
        {"70/71/2?orderBy=ectceCodigo", {"111110199", "622130101", "821110101"},
         "'2024, 70, 1, 71, 2'"}};
    for (const Case& c : cases) {
        const TAnswer answer = Get("NcspDemonstraLivros/" + std::string(c.path));
        ASSERT_EQ(answer.Status, 200) << c.path << ": " << answer.Body.dump();
        const TJson& rows = answer.Body["data"]["ncspDemonstraLivross"];
        ASSERT_EQ(rows.size(), c.accounts.size()) << c.path << ": " << answer.Body.dump();
        for (size_t i = 0; i < rows.size(); ++i)
            EXPECT_EQ(rows[i]["ectceCodigo"], c.accounts[i]) << c.path;
        EXPECT_GE(Count(calls + c.arguments), 1) << c.path;
    }
    const TAnswer first = Get("NcspDemonstraLivros/70/0/0");
    EXPECT_EQ(first.Body["data"]["ncspDemonstraLivross"][0]["debito"], 150.25);
    EXPECT_EQ(first.Body["data"]["ncspDemonstraLivross"][0]["entNome"], "Prefeitura");
    EXPECT_EQ(first.Body["data"]["ncspDemonstraLivross"][0]["especificacao"],
              "Crédito empenhado a liquidar");
    EXPECT_EQ(first.Body["data"]["ncspDemonstraLivross"][0]["tipo"], "O");

    const TAnswer page = Get("NcspDemonstraLivros/70/71/2",
                             {{"KV-Paginate", "true"}, {"offset", "2"}, {"page", "2"}});
    ASSERT_EQ(page.Status, 200) << page.Body.dump();
    ASSERT_EQ(page.Body["data"]["ncspDemonstraLivross"].size(), 1u) << page.Body.dump();
    EXPECT_EQ(page.Body["data"]["ncspDemonstraLivross"][0]["ectceCodigo"], "111110199");
    EXPECT_EQ(page.Body["data"]["paginacao"]["totalReg"], "3") << page.Body.dump();

    const TAnswer none = Get("NcspDemonstraLivros/5000/0/0");
    EXPECT_EQ(none.Status, 200);
    EXPECT_EQ(none.Body["status"], true);
    EXPECT_EQ(none.Body["data"], TJson::object());

    // A path value that is no integer fails before the procedure runs.
    const int before = Calls("NCSP_DEMONSTRA_LIVROS");
    const TAnswer bad = Get("NcspDemonstraLivros/abc/0/0");
    EXPECT_EQ(bad.Status, 400);
    EXPECT_EQ(bad.Body["data"], "Falha ao requisitar os dados financeiros");
    EXPECT_FALSE(bad.Body["error"].get<std::string>().empty()) << bad.Body.dump();
    EXPECT_EQ(Calls("NCSP_DEMONSTRA_LIVROS"), before);
}

}  // namespace account_plans_tests
