#include <gtest/gtest.h>
#include <httplib.h>

#include <future>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "Session.hpp"

// The extra-budget account types ("api/v1/torvane/contabil/tipopatrimoniais/") with their
// yearly PCASP adjustments. The session works in exercise 2024 of entity 1, on an installation
// of no particular state (chart rows of an empty state version).
namespace tipo_conta_extra_tests {

using TJson = nlohmann::ordered_json;

const std::string kRoute = "/api/v1/torvane/contabil/tipopatrimoniais/";

struct TError {
    std::string Path;
    std::string Message;
};

class TipoContaExtraTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        StartSession("", {"EXECUTE BLOCK AS BEGIN DELETE FROM CON_EXERCICIO WHERE EXE_ANO = 2024;"
                          " INSERT INTO CON_EXERCICIO (EXE_ANO, CONVERGENCIA_PCASP) VALUES (2024, 0);"
                          " END"});
        auto db = Session->Database();
        db->ExecuteSql("INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME) VALUES (901, 'Instituto de Previdência')");
        db->ExecuteSql("INSERT INTO SICOM_SUBTIPO (CODIGO, TIPO_SICOM, COD_SICOM, DESCRICAO)"
                       " VALUES (7, 1, 1, 'Consignação INSS')");
        const char* chart =
            "INSERT INTO PLANO_CONTASPCASP (EXE_ANO, ETCE_CODIGO, VERSAO_ESTADO, EQUIVALENCIA, TIPO,"
            " ESPECIFICACAO) VALUES (?, ?, '', 'N', 'A', ?)";
        db->ExecuteSql(chart, {2024, "218810101", "INSS retido 2024"});
        db->ExecuteSql(chart, {2024, "218810199", "INSS retido outro"});
        db->ExecuteSql(chart, {9999, "218810000", "INSS retido (plano comum)"});
    }

    static TAnswer Send(const std::string& AMethod, const TJson& ABody) {
        auto client = Session->Client();
        const std::string body = ABody.dump();
        return Answer(AMethod == "POST" ? client.Post(kRoute, body, "application/json")
                                        : client.Put(kRoute, body, "application/json"));
    }
    static TAnswer Get(const std::string& APath, const httplib::Headers& AHeaders = {}) {
        return Answer(Session->Client().Get(kRoute + APath, AHeaders));
    }
    static TAnswer Delete(const std::string& APath) {
        return Answer(Session->Client().Delete(kRoute + APath));
    }
    static int Count(const std::string& ASql) {
        return static_cast<int>(Session->Database()->GetValueFromSql(ASql)["N"].AsInteger());
    }
    static void ExpectErrors(const TAnswer& AAnswer, const std::vector<TError>& AErrors) {
        EXPECT_EQ(AAnswer.Status, 400);
        EXPECT_EQ(AAnswer.Body["status"], false);
        const TJson& errors = AAnswer.Body["data"];
        ASSERT_TRUE(errors.is_array()) << AAnswer.Body.dump();
        ASSERT_EQ(errors.size(), AErrors.size()) << AAnswer.Body.dump();
        for (size_t i = 0; i < AErrors.size(); ++i) {
            EXPECT_EQ(errors[i]["path"], AErrors[i].Path);
            EXPECT_EQ(errors[i]["message"], AErrors[i].Message);
        }
    }
    // A retention type that passes every rule.
    static TJson Retention(const std::string& ADescription) {
        return {{"tceDescricao", ADescription}, {"pcaspCodigo", "218810199"}, {"tceConta", 0},
                {"tceTipoconta", 1}, {"area", "Previdência"}};
    }
    static int NewType(TJson ABody) {
        const TAnswer saved = Send("POST", ABody);
        EXPECT_EQ(saved.Status, 200) << saved.Body.dump();
        return saved.Body["data"]["tceCodigo"].get<int>();
    }
};

TEST_F(TipoContaExtraTest, ListShowsTheExerciseAdjustmentFiltersPagesAndSelectsPublicWorks) {
    TJson adjusted = Retention("Retenção ajustada");
    adjusted["ajustes"] = {{{"exeAno", 2024}, {"pcaspCodigo", "218810101"}},
                           {{"exeAno", 2023}, {"pcaspCodigo", "218810000"}}};
    const int withAdjustment = NewType(adjusted);
    const int plain = NewType(Retention("Retenção sem ajuste"));
    TJson work = {{"tceDescricao", "Obras em andamento"}, {"pcaspCodigo", "12321010300"},
                  {"tceConta", 3}, {"tceTipoconta", 1}, {"area", "Bens Imóveis"},
                  {"tceImobilizado", 1}, {"tceDuodecimo", 1}, {"interfinan", 1}};
    const int publicWork = NewType(work);
    work["tceImobilizado"] = 0;
    work["tceDescricao"] = "Imóvel não imobilizado";
    NewType(work);

    const TAnswer list = Get("?orderBy=tceCodigo&tceCodigo=" + std::to_string(withAdjustment) +
                             ";" + std::to_string(plain));
    ASSERT_EQ(list.Status, 200) << list.Body.dump();
    const TJson& rows = list.Body["data"]["conTipoContaExtras"];
    ASSERT_EQ(rows.size(), 2u) << list.Body.dump();
    EXPECT_EQ(rows[0]["pcaspCodigo"], "218810101");  // the adjustment of 2024
    EXPECT_EQ(rows[1]["pcaspCodigo"], "218810199");  // the type's own code
    EXPECT_EQ(rows[0]["tipoContaDescricao"], "Retenção");
    EXPECT_EQ(rows[0]["interferencia"], "N");
    EXPECT_EQ(Get("?tceDescricao=CONTAINING('nenhum')").Body["data"], TJson::object());

    const TAnswer page = Get("?orderBy=tceCodigo&tceCodigo=" + std::to_string(withAdjustment) +
                                 "-" + std::to_string(publicWork),
                             {{"KV-Paginate", "true"}, {"offset", "1"}, {"page", "2"}});
    ASSERT_EQ(page.Status, 200) << page.Body.dump();
    ASSERT_EQ(page.Body["data"]["conTipoContaExtras"].size(), 1u) << page.Body.dump();
    EXPECT_EQ(page.Body["data"]["conTipoContaExtras"][0]["tceCodigo"], plain);
    EXPECT_EQ(page.Body["data"]["paginacao"]["totalReg"], "3") << page.Body.dump();

    const TAnswer works = Get("obra");
    ASSERT_EQ(works.Status, 200) << works.Body.dump();
    ASSERT_EQ(works.Body["data"]["conTipoContaExtras"].size(), 1u) << works.Body.dump();
    EXPECT_EQ(works.Body["data"]["conTipoContaExtras"][0]["tceCodigo"], publicWork);
    EXPECT_EQ(works.Body["data"]["conTipoContaExtras"][0]["interferencia"], "S");
    EXPECT_EQ(works.Body["data"]["conTipoContaExtras"][0]["tipoContaDescricao"],
              "Imobilizado/Intangível");
}

TEST_F(TipoContaExtraTest, DetailNamesItsAccountUserCreditorSubtypeAndAdjustments) {
    TJson body = Retention("Retenção INSS");
    body["creCodigo"] = 901;
    body["tipoLancamentoSicom"] = 7;
    body["ajustes"] = {{{"exeAno", 2023}, {"pcaspCodigo", "218810000"}},
                       {{"exeAno", 2024}, {"pcaspCodigo", "218810101"}},
                       {{"exeAno", 2025}, {"pcaspCodigo", "218810000"}}};
    const TAnswer saved = Send("POST", body);
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    const int code = saved.Body["data"]["tceCodigo"];
    EXPECT_GT(saved.Body["data"]["ajustes"][0]["id"].get<int>(), 0) << saved.Body.dump();

    const TAnswer detail = Get("detalhe?tceCodigo=" + std::to_string(code));
    ASSERT_EQ(detail.Status, 200) << detail.Body.dump();
    const TJson& data = detail.Body["data"];
    const std::string user = Session->Database()
                                 ->GetValueFromSql("SELECT U.USER_NAME FROM CON_SYS_USERS U JOIN"
                                                   " CON_TIPO_CONTA_EXTRA T ON T.USUARIO = U.USER_ID"
                                                   " WHERE T.TCE_CODIGO = " + std::to_string(code))
                                 .at("USER_NAME")
                                 .AsString();
    EXPECT_EQ(data["pcaspCodigo"], "218810101");
    EXPECT_EQ(data["descricaoPcasp"], "INSS retido 2024");
    EXPECT_EQ(data["usuarioAlteracao"], user);
    EXPECT_EQ(data["creNome"], "Instituto de Previdência");
    EXPECT_EQ(data["descricaoSicom"], "Consignação INSS");
    // Up to the exercise, newest first; the 2023 account is named from the common chart (no
    // convergence row for 2023).
    ASSERT_EQ(data["ajustes"].size(), 2u) << detail.Body.dump();
    EXPECT_EQ(data["ajustes"][0]["exeAno"], 2024);
    EXPECT_EQ(data["ajustes"][0]["especificacao"], "INSS retido 2024");
    EXPECT_EQ(data["ajustes"][1]["exeAno"], 2023);
    EXPECT_EQ(data["ajustes"][1]["especificacao"], "INSS retido (plano comum)");
    EXPECT_EQ(Get("ajustes?tceCodigo=" + std::to_string(code)).Body["data"]
                  ["conTipoContaExtraAjustess"].size(),
              2u);

    // The detail's adjustments replace only the years it showed: 2025 survives the save, and a
    // body without adjustments keeps them all.
    body["tceCodigo"] = code;
    body["ajustes"] = {{{"exeAno", 2024}, {"pcaspCodigo", "218810199"}}};
    ASSERT_EQ(Send("PUT", body).Status, 200);
    const std::string stored = "SELECT COUNT(*) AS N FROM CON_TIPO_CONTA_EXTRA_AJUSTES WHERE TCE_CODIGO = " +
                               std::to_string(code);
    EXPECT_EQ(Count(stored), 2);
    EXPECT_EQ(Count(stored + " AND EXE_ANO = 2024 AND PCASP_CODIGO = '218810199'"), 1);
    EXPECT_EQ(Count(stored + " AND EXE_ANO = 2025 AND PCASP_CODIGO = '218810000'"), 1);
    body.erase("ajustes");
    ASSERT_EQ(Send("PUT", body).Status, 200);
    EXPECT_EQ(Count(stored), 2);

    const TAnswer missing = Get("detalhe?tceCodigo=999999");
    EXPECT_EQ(missing.Status, 400);
    EXPECT_EQ(missing.Body["data"], "Falha ao requisitar o tipo da conta extra detalhado.");
    EXPECT_EQ(missing.Body["error"], "PCASP - Tipo Contas Patrimoniais não localizado.");
}

TEST_F(TipoContaExtraTest, RulesNameEveryFieldAtOnce) {
    // A type whose accounts still hold a balance on the last day of the exercise: classified in
    // 2024, it receives 10,50 on 10/01/2024 into a bank account, and nothing takes it out.
    TJson classified = Retention("Retenção com saldo");
    classified["ajustes"] = {{{"exeAno", 2024}, {"pcaspCodigo", "218810199"}}};
    const int withBalance = NewType(classified);
    auto db = Session->Database();
    db->ExecuteSql("INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO,"
                   " PCASP_CODIGO) VALUES (91, 1, 'Movimento', '11111190000')");
    db->ExecuteSql("INSERT INTO TBO_ORGAO (ID, ORG_CODIGO, EXE_ANO, ENT_CODIGO, ORG_ORGAO,"
                   " ORG_UNIDADE, ORG_DESCRICAO) VALUES (91, 91, 2024, 1, '02', '001', 'Obras')");
    const TJson bank = {{"cocCodigo", 91},          {"cclValor", 10.5},     {"fonteIduso", 1},
                        {"fonteRecursos", 500},     {"desdobramentoFonte", 0},
                        {"drgrpCodigo", 1},         {"drespCodigo", 500},
                        {"destrecCodigo", "0000000"}, {"docCodigo", 1}};
    const TAnswer receipt = Answer(Session->Client().Post(
        "/api/v1/torvane/contabil/lancmovextrareceita/",
        TJson{{"movNlanc", 0},           {"movTipo", "N"},
              {"tceCodigo", withBalance}, {"tceDescricao", "Retenção com saldo"},
              {"orgCodigo", 91},         {"idOrgao", 91},
              {"movData", "10/01/2024"}, {"movMes", 1},
              {"movDia", 10},            {"movValor", 10.5},
              {"movHistorico", "Retenção"},
              {"fonteIduso", 1},         {"fonteRecursos", "500"},
              {"desdobramentoFonte", 0}, {"entInterferencia", 0},
              {"receitaFinanceiro", TJson::array({bank})}}
            .dump(),
        "application/json"));
    ASSERT_EQ(receipt.Status, 200) << receipt.Body.dump();
    TJson inactive = Retention("Retenção com saldo");
    inactive["tceCodigo"] = withBalance;
    inactive["dataInativacao"] = "31/12/2024";
    struct Case {
        const char* what;
        TJson body;
        std::vector<TError> errors;
    };
    const std::vector<Case> cases = {
        {"empty body",
         TJson::object(),
         {{"tceDescricao", "O campo Descrição está em branco. Favor preenchê-lo."},
          {"pcaspCodigo", "O campo Classificação PCASP não é válido. Favor preenchê-lo."}}},
        {"retention without subkind nor area",
         {{"tceDescricao", " "}, {"pcaspCodigo", "218810199"}, {"tceConta", 0}, {"tceTipoconta", 0}},
         {{"tceDescricao", "O campo Descrição está em branco. Favor preenchê-lo."},
          {"tceTipoconta",
           "Quando a opção retenção estiver marcada, é necessário informar o Tipo da Retenção."},
          {"area", "Foi Selecionado a opção retenção, portanto o campo Área é obrigatório."}}},
        {"transfer without subkind",
         {{"tceDescricao", "Repasse"}, {"pcaspCodigo", "35112010000"}, {"tceConta", 2}},
         {{"tceTipoconta",
           "Quando a opção repasse estiver marcada, é necessário informar o Tipo do Repasse."}}},
        {"realizable without subkind",
         {{"tceDescricao", "Realizável"}, {"pcaspCodigo", "11311010100"}, {"tceConta", 1}},
         {{"tceTipoconta",
           "Foi Selecionado a opção realizável, portanto o campo Tipo é obrigatório."}}},
        {"fixed asset without subkind nor area",
         {{"tceDescricao", "Imobilizado"}, {"pcaspCodigo", "12311010100"}, {"tceConta", 3}},
         {{"tceTipoconta", "Foi Selecionado a opção Imobilizado/Intangível, portanto o campo "
                           "Tipo é obrigatório."},
          {"area", "Foi Selecionado a opção Imobilizado/Intangível, portanto o campo Área de "
                   "Aplicação é obrigatório."}}},
        {"inactivating a type with a balance",
         inactive,
         {{"tceCodigo", "Esta conta não pode ser inativada pois possui saldo."}}},
    };
    const int before = Count("SELECT COUNT(*) AS N FROM CON_TIPO_CONTA_EXTRA");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectErrors(Send("PUT", c.body), c.errors);
    }
    EXPECT_EQ(Count("SELECT COUNT(*) AS N FROM CON_TIPO_CONTA_EXTRA"), before);
    EXPECT_EQ(Count("SELECT COUNT(*) AS N FROM CON_TIPO_CONTA_EXTRA WHERE DATA_INATIVACAO IS NOT NULL"), 0);

    // Without a balance, and for a new type, the inactivation is stored.
    const int noBalance = NewType(Retention("Retenção sem saldo"));
    inactive["tceCodigo"] = noBalance;
    ASSERT_EQ(Send("PUT", inactive).Status, 200);
    inactive["tceCodigo"] = 0;
    // A new type is not checked, even when receipts already name the code it takes.
    Session->Database()->ExecuteSql(
        "INSERT INTO CON_LANC_MOV_EXTRA_RECEITA (ID, ENT_CODIGO, EXE_ANO, TCE_CODIGO, MOV_NLANC,"
        " MOV_DATA, MOV_HISTORICO, MOV_VALOR, MOV_TIPO) SELECT 9102, 1, 2024,"
        " MAX(TCE_CODIGO) + 1, 9102, '2024-06-10', 'Retenção', 10.5, 'N'"
        " FROM CON_TIPO_CONTA_EXTRA");
    ASSERT_EQ(Send("POST", inactive).Status, 200);
    EXPECT_EQ(Count("SELECT COUNT(*) AS N FROM CON_TIPO_CONTA_EXTRA WHERE DATA_INATIVACAO = '2024-12-31'"), 2);

    TJson wrongDate = Retention("Data errada");
    wrongDate["dataInativacao"] = "31/02/2024";
    const TAnswer refused = Send("POST", wrongDate);
    EXPECT_EQ(refused.Status, 400);
    EXPECT_EQ(refused.Body["data"], "Não foi possível salvar o tipo contas patrimoniais");
    EXPECT_EQ(refused.Body["error"], "Data inválida '31/02/2024'") << refused.Body.dump();
}

TEST_F(TipoContaExtraTest, DeleteIsRefusedByEveryReferenceAndTakesTheAdjustments) {
    auto db = Session->Database();
    TJson body = Retention("Retenção referida");
    body["ajustes"] = {{{"exeAno", 2024}, {"pcaspCodigo", "218810101"}}};
    const int used = NewType(body);
    db->ExecuteSql("INSERT INTO CON_PLN_CONTAS (PNL_CODREDUZIDO, ENT_CODIGO, EXE_ANO, PNL_TIPO) VALUES (1, 1, 2024, ?)", {used});
    db->ExecuteSql("INSERT INTO CON_SALDO_INICIAL (ID, TCE_CODIGO) VALUES (1, ?)", {used});
    db->ExecuteSql("INSERT INTO CON_LANC_MOV_EXTRA_RECEITA (ID, TCE_CODIGO) VALUES (9001, ?)", {used});
    db->ExecuteSql("INSERT INTO CON_LANC_MOVIMENTO_EXTRA (ID, TCE_CODIGO) VALUES (1, ?)", {used});
    db->ExecuteSql("INSERT INTO CON_EMPENHO (EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, TCE_CODIGO) VALUES (1, 1, 2024, ?)", {used});
    const std::string prefix = "Não é possível a exclusão deste registro pois o mesmo ";
    ExpectErrors(Delete(std::to_string(used)),
                 {{"undefined", prefix + "está associado com uma ou mais conta extra."},
                  {"undefined", prefix + "possuí Saldo Inicial lançado."},
                  {"undefined", prefix + "está associado com uma ou mais Receita Extra."},
                  {"undefined", prefix + "está associado com uma ou mais Pagamento Extra."},
                  {"undefined", prefix + "está associado com uma ou mais Empenho."}});

    const int id = db->GetValueFromSql("SELECT ID FROM CON_TIPO_CONTA_EXTRA_AJUSTES WHERE TCE_CODIGO = " +
                                       std::to_string(used)).at("ID").AsInteger();
    const TAnswer adjustment = Delete("ajustes/" + std::to_string(id));
    EXPECT_EQ(adjustment.Status, 200);
    EXPECT_EQ(adjustment.Body["data"], "Classificação PCASP do tipo contas patrimonias excluído.");
    const TAnswer noAdjustment = Delete("ajustes/" + std::to_string(id));
    EXPECT_EQ(noAdjustment.Body["status"], false);
    EXPECT_EQ(noAdjustment.Body["error"], "Classificação PCASP do tipo contas patrimonias não encontrado.");

    const int free = NewType(body);
    const TAnswer deleted = Delete(std::to_string(free));
    EXPECT_EQ(deleted.Status, 200);
    EXPECT_EQ(deleted.Body["data"], "Tipo contas patrimoniais excluído.") << deleted.Body.dump();
    EXPECT_EQ(Count("SELECT COUNT(*) AS N FROM CON_TIPO_CONTA_EXTRA_AJUSTES WHERE TCE_CODIGO = " +
                    std::to_string(free)),
              0);
    const TAnswer missing = Delete(std::to_string(free));
    EXPECT_EQ(missing.Status, 200);
    EXPECT_EQ(missing.Body["status"], false);
    EXPECT_EQ(missing.Body["error"], "Tipo contas patrimoniais não encontrado.");
    const TAnswer malformed = Delete("abc");
    EXPECT_EQ(malformed.Status, 400);
    EXPECT_EQ(malformed.Body["data"], "Falha ao excluir o tipo contas patrimoniais.");
}

TEST_F(TipoContaExtraTest, ConcurrentInsertsTakeDistinctCodes) {
    constexpr int kSaves = 8;
    std::vector<std::future<int>> saves;
    for (int i = 0; i < kSaves; ++i)
        saves.push_back(std::async(std::launch::async, [i] {
            const TAnswer saved = Send("POST", Retention("Concorrente " + std::to_string(i)));
            return saved.Status == 200 ? saved.Body["data"]["tceCodigo"].get<int>() : -saved.Status;
        }));
    std::set<int> codes;
    for (auto& save : saves) codes.insert(save.get());
    EXPECT_EQ(codes.size(), static_cast<size_t>(kSaves));
    EXPECT_GT(*codes.begin(), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) AS N FROM CON_TIPO_CONTA_EXTRA WHERE TCE_DESCRICAO STARTING WITH 'Concorrente'"),
              kSaves);
}

}  // namespace tipo_conta_extra_tests
