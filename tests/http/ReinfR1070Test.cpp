// The R-1070 processes ("api/v1/torvane/contabil/reinfr1070/"): a process saved with its
// entries and read back, saves by natural key and by id with the entries replaced, every rule of
// the validation, a failed save leaving nothing, the lookup of the processes valid at a date for
// one tax, and the deletion check against receipts, protocols and the service invoices' process
// rows.
#include <gtest/gtest.h>
#include <httplib.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Session.hpp"

namespace reinf_r1070_tests {

using TJson = nlohmann::ordered_json;

const std::string kRoot = "/api/v1/torvane/contabil/reinfr1070/";
const char* const kListFailure = "Falha ao requisitar os processos do Reinf";
const char* const kSaveFailure = "Não foi possível salvar o processo R1070";
const char* const kJudicialNumber = "50012345620248240001";  // 20 characters
const char* const kAdminNumber = "12345678901234567";        // 17 characters

class ReinfR1070Test : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        if (HasFatalFailure())
            return;
        auto db = Session->Database();
        db->ExecuteSql("DELETE FROM SRV_CIDADES WHERE ID = 4205407");
        db->ExecuteSql(
            "INSERT INTO SRV_CIDADES (ID, DESCRICAO, LDESCRICAO)"
            " VALUES (4205407, 'FLORIANOPOLIS', 'Florianópolis')");
        db->ExecuteSql("DELETE FROM CON_CREDOR WHERE CRE_CODIGO IN (91070, 91071)");
        db->ExecuteSql(
            "INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME)"
            " VALUES (91070, 'Prestadora d''Ilha Ltda')");
        db->ExecuteSql("INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME) VALUES (91071, 'Outra')");
    }
    void SetUp() override {
        auto db = Session->Database();
        db->ExecuteSql("DELETE FROM REINF_R1070");
        for (const char* table : {"CON_NOTA_FISCAL_SERVICO", "CON_NOTA_FISCAL_SERV_PROC_PR",
                                  "CON_NOTA_FISCAL_SERV_PROC_AD", "CON_NOTA_FISCAL_RESTOS_SERVICO",
                                  "CON_NOTA_RESTOS_SERV_PROC_AD", "CON_NOTA_RESTOS_SERV_PROC_PR"})
            db->ExecuteSql(std::string("DELETE FROM ") + table + " WHERE ID >= 910700");
    }

    static TJson Entry(const std::string& AIndicator = "01", const std::string& ADeposit = "N") {
        return TJson{{"id", 0},
                     {"infCodsusp", "S1"},
                     {"infDtdecisao", "10/01/2024"},
                     {"infInddeposito", ADeposit},
                     {"infIndsusp", AIndicator},
                     {"pis", 1},
                     {"cofins", 0},
                     {"csll", 0},
                     {"irpj", 0},
                     {"inss", 0},
                     {"cprb", 0},
                     {"gilrat", 0},
                     {"senar", 0}};
    }
    // A judicial process that passes every rule.
    static TJson Judicial(const std::string& ANumber = kJudicialNumber) {
        return TJson{{"id", 0},
                     {"empNrinsc", "12345678"},
                     {"empTpinsc", 1},
                     {"entCodigo", 1},
                     {"eveProcemi", 1},
                     {"eveTpamb", 2},
                     {"eveVerproc", "1.0"},
                     {"creCodigo", 91070},
                     {"prcTpproc", 2},
                     {"prcNrproc", ANumber},
                     {"prcIndautoria", 1},
                     {"perInivalid", "2024-01"},
                     {"perFimvalid", ""},
                     {"judUfvara", "SC"},
                     {"judCodmunic", 4205407},
                     {"judIdvara", "12"},
                     {"nvaInivalid", "01/02/2024"},
                     {"nvaFimvalid", ""},
                     {"prcObservacao", "Liminar"},
                     {"reinfId", "ID1"},
                     {"wsEventoId", 0},
                     {"suspensaoR1070", TJson::array({Entry()})}};
    }
    static TJson Administrative() {
        TJson body = Judicial(kAdminNumber);
        body["prcTpproc"] = 1;
        body["suspensaoR1070"] = TJson::array({Entry("03", "S")});
        return body;
    }

    static TAnswer Save(const TJson& ABody, bool APut = false) {
        auto client = Session->Client();
        return Answer(APut ? client.Put(kRoot, ABody.dump(), "application/json")
                           : client.Post(kRoot, ABody.dump(), "application/json"));
    }
    static TJson Saved(const TJson& ABody, bool APut = false) {
        const TAnswer answer = Save(ABody, APut);
        EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
        EXPECT_EQ(answer.Body.value("status", false), true) << answer.Body.dump();
        return answer.Body.value("data", TJson::object());
    }
    static TAnswer Get(const std::string& APath, const httplib::Headers& AHeaders = {}) {
        return Answer(Session->Client().Get(kRoot + APath, AHeaders));
    }
    static TAnswer Delete(const std::string& AId) {
        return Answer(Session->Client().Delete(kRoot + AId));
    }
    static std::string Value(const std::string& ASql) {
        const auto row = Session->Database()->GetValueFromSql(ASql);
        return row.begin()->second.IsNull() ? "null" : row.begin()->second.AsString();
    }
    static int Count(const std::string& AFrom) {
        return std::stoi(Value("SELECT COUNT(*) N FROM " + AFrom));
    }
    static std::set<int> EntryIds(int AProcess) {
        std::set<int> ids;
        auto rows = Session->Database()->GetDataSet(
            "SELECT ID FROM REINF_R1070_SUSP WHERE REINF_R1070_ID = " + std::to_string(AProcess),
            true);
        TClientDataSet& set = rows->DataSet();
        for (set.First(); !set.Eof(); set.Next())
            ids.insert(static_cast<int>(set.ValueByName("ID").AsInteger()));
        return ids;
    }
};

TEST_F(ReinfR1070Test, SavesANewProcessAndReadsItBackWithEveryEntry) {
    TJson body = Judicial();
    TJson second = Entry("90", "N");
    second["infCodsusp"] = "S2";
    second["cofins"] = 1;
    body["suspensaoR1070"].push_back(second);
    body["suspensaoR1070"].push_back(Entry("02", "S"));
    const TJson saved = Saved(body);
    const int id = saved.value("id", 0);
    ASSERT_GT(id, 0);
    ASSERT_EQ(saved["suspensaoR1070"].size(), 3u);
    std::set<int> answered;
    for (const auto& entry : saved["suspensaoR1070"]) answered.insert(entry.value("id", 0));
    EXPECT_EQ(EntryIds(id), answered);

    // Stored as not sent, with the request's user and the database's time.
    const std::string where = " FROM REINF_R1070 WHERE ID = " + std::to_string(id);
    EXPECT_EQ(Value("SELECT STATUS" + where), "1101");
    EXPECT_NE(Value("SELECT CAD_USUARIO_ID" + where), "null");
    EXPECT_EQ(Value("SELECT CAD_USUARIO_ID" + where), Value("SELECT MOD_USUARIO_ID" + where));
    EXPECT_NE(Value("SELECT CAD_DATA" + where), "null");
    EXPECT_EQ(Value("SELECT PER_FIMVALID" + where), "null");
    EXPECT_EQ(Value("SELECT WS_EVENTO_ID" + where), "null");
    EXPECT_EQ(Value("SELECT EXTRACT(MONTH FROM NVA_INIVALID)" + where), "2");

    // The detail carries every entry even when the request pages by one row.
    const TAnswer detail = Get("detalhe/?id=" + std::to_string(id),
                               {{"KV-Paginate", "true"}, {"offset", "1"}, {"page", "1"}});
    ASSERT_EQ(detail.Status, 200) << detail.Body.dump();
    const TJson& d = detail.Body["data"];
    EXPECT_EQ(d["prcNrproc"], kJudicialNumber);
    EXPECT_EQ(d["prcTpprocDesc"], "2 - Judicial");
    EXPECT_EQ(d["prcIndautoriaDesc"], "1 - Próprio contribuinte");
    EXPECT_EQ(d["nvaInivalid"], "01/02/2024");
    EXPECT_EQ(d["cidade"], "Florianópolis");
    EXPECT_EQ(d["creNome"], "Prestadora d'Ilha Ltda");
    EXPECT_EQ(d["status"], 1101);
    ASSERT_EQ(d["suspensaoR1070"].size(), 3u);
    EXPECT_EQ(d["suspensaoR1070"][0]["infIndsuspDescricao"],
              "01 - Liminar em Mandado de Segurança");
    EXPECT_EQ(d["suspensaoR1070"][1]["infIndsuspDescricao"],
              "90 - Decisão Definitiva a favor do contribuinte");
    EXPECT_EQ(d["suspensaoR1070"][2]["infIndsuspDescricao"],
              "02 - Depósito Judicial do Montante Integral ");
    EXPECT_EQ(d["suspensaoR1070"][1]["cofins"], 1);
    EXPECT_EQ(d["suspensaoR1070"][1]["infDtdecisao"], "10/01/2024");
    EXPECT_EQ(d["suspensaoR1070"][1]["reinfR1070Id"], id);

    // The list: every entity's processes, "id" narrowing it.
    const TAnswer list = Get("?id=" + std::to_string(id));
    ASSERT_EQ(list.Status, 200) << list.Body.dump();
    ASSERT_EQ(list.Body["data"]["reinfR1070Array"].size(), 1u);
    EXPECT_EQ(list.Body["data"]["reinfR1070Array"][0]["creNome"], "Prestadora d'Ilha Ltda");
    EXPECT_EQ(Get("?id=" + std::to_string(id + 1000)).Body["data"], TJson::object());

    const TAnswer none = Get("detalhe/?id=" + std::to_string(id + 1000));
    EXPECT_EQ(none.Status, 400);
    EXPECT_EQ(none.Body["data"], kListFailure);
    EXPECT_EQ(none.Body["error"], "Processo do Reinf não localizado.");
}

TEST_F(ReinfR1070Test, SavesByNaturalKeyAndByIdReplacingTheEntries) {
    TJson body = Judicial();
    body["suspensaoR1070"] = TJson::array({Entry(), Entry(), Entry()});
    const int id = Saved(body).value("id", 0);
    ASSERT_GT(id, 0);
    const std::set<int> first = EntryIds(id);
    ASSERT_EQ(first.size(), 3u);

    // Without an id, the same registration, kind and number is the same process.
    body["suspensaoR1070"] = TJson::array({Entry(), Entry("04")});
    body["prcObservacao"] = "Segunda gravação";
    body["status"] = 1209;
    const TJson again = Saved(body);
    EXPECT_EQ(again.value("id", 0), id);
    EXPECT_EQ(again["status"], 1101) << "the answer carries the status stored";
    EXPECT_EQ(Count("REINF_R1070"), 1);
    const std::set<int> second = EntryIds(id);
    ASSERT_EQ(second.size(), 2u);
    for (int entry : second) EXPECT_EQ(first.count(entry), 0u) << entry;
    EXPECT_EQ(Value("SELECT PRC_OBSERVACAO FROM REINF_R1070"), "Segunda gravação");
    EXPECT_EQ(Value("SELECT STATUS FROM REINF_R1070"), "1101") << "an insert-or-update by key";

    // With the id, whatever the method, a POST updates, writing the status received...
    body["id"] = id;
    body["status"] = 1209;
    EXPECT_EQ(Saved(body).value("id", 0), id);
    EXPECT_EQ(Value("SELECT STATUS FROM REINF_R1070"), "1209");
    // ...and a status of 0 as null.
    body["status"] = 0;
    Saved(body, true);
    EXPECT_EQ(Value("SELECT STATUS FROM REINF_R1070"), "null");
    EXPECT_EQ(Count("REINF_R1070"), 1);

    // The id decides which process is updated, even with another number; the creation columns
    // stay as the insert wrote them.
    Session->Database()->ExecuteSql("UPDATE REINF_R1070 SET CAD_DATA = '2020-01-02 03:04:05',"
                                    " CAD_USUARIO_ID = 77");
    TJson moved = body;
    moved["prcNrproc"] = "50012345620248249999";
    EXPECT_EQ(Saved(moved, true).value("id", 0), id);
    EXPECT_EQ(Count("REINF_R1070"), 1);
    EXPECT_EQ(Value("SELECT PRC_NRPROC FROM REINF_R1070"), "50012345620248249999");
    EXPECT_EQ(Value("SELECT CAST(CAD_DATA AS VARCHAR(24)) || '/' || CAD_USUARIO_ID FROM"
                    " REINF_R1070"),
              "2020-01-02 03:04:05.0000/77");
    EXPECT_NE(Value("SELECT CAST(MOD_DATA AS DATE) FROM REINF_R1070"), "2020-01-02");
    moved["prcNrproc"] = kJudicialNumber;
    EXPECT_EQ(Saved(moved, true).value("id", 0), id);
    EXPECT_EQ(EntryIds(id).size(), 2u);

    // A PUT without an id of another number inserts.
    TJson other = Judicial("50012345620248240002");
    const int otherId = Saved(other, true).value("id", 0);
    EXPECT_GT(otherId, 0);
    EXPECT_NE(otherId, id);
    EXPECT_EQ(Count("REINF_R1070"), 2);
    EXPECT_EQ(EntryIds(id).size(), 2u) << "another process's entries stay";

    // Moving a process onto the number another one holds is refused, nothing written.
    moved["prcNrproc"] = "50012345620248240002";
    const TAnswer refused = Save(moved, true);
    EXPECT_EQ(refused.Status, 400);
    EXPECT_EQ(refused.Body["data"], kSaveFailure);
    EXPECT_EQ(Value("SELECT PRC_NRPROC FROM REINF_R1070 WHERE ID = " + std::to_string(id)),
              kJudicialNumber);
    EXPECT_EQ(EntryIds(id).size(), 2u);
}

TEST_F(ReinfR1070Test, AFailedSaveLeavesNothingWritten) {
    TJson body = Judicial();
    body["suspensaoR1070"].push_back(Entry());
    body["suspensaoR1070"][1]["infDtdecisao"] = "31/02/2024";
    const TAnswer answer = Save(body);
    EXPECT_EQ(answer.Status, 400);
    EXPECT_EQ(answer.Body["data"], kSaveFailure);
    EXPECT_EQ(answer.Body["error"], "Data inválida '31/02/2024'");
    EXPECT_EQ(Count("REINF_R1070"), 0) << "the process goes back with its entries";
    EXPECT_EQ(Count("REINF_R1070_SUSP"), 0);

    const TAnswer notObject = Answer(Session->Client().Post(kRoot, "[1]", "application/json"));
    EXPECT_EQ(notObject.Status, 400);
    EXPECT_EQ(notObject.Body["data"], kSaveFailure);
}

TEST_F(ReinfR1070Test, AnswersEveryRuleWithItsPathAndMessage) {
    const std::string deposit = "Quando o campo Indicativo de suspensão da exigibilidade for \"";
    const std::string dmi = "\", o campo DMI - Depósito do Montante Integral deve ser \"";
    const char* const rule16 =
        "O indicativo de suspensão da exigibilidade deve ser igual a 3, 90 ou 92 quando o tipo "
        "do processo informado for igual a 1.";
    const char* const rule17 =
        "O indicativo de suspensão da exigibilidade deve ser igual a 01, 02, 04, 05, 08, 09, 10, "
        "11, 12, 13, 90, ou 92 quando o tipo do processo informado for igual a 2.";
    const char* const rule9 =
        "Quando o processo for Judicial o número do processo deve possuir 20 caracteres.";
    using TEntries = std::vector<std::pair<std::string, std::string>>;
    struct Case {
        const char* name;
        std::function<void(TJson&)> change;
        TEntries expected;
    };
    const auto entry = [](TJson& ABody) -> TJson& { return ABody["suspensaoR1070"][0]; };
    const Case cases[] = {
        {"tipo",
         [](TJson& b) { b["prcTpproc"] = 0; },
         {{"prcTpproc", "O campo Tipo Processo é obrigatório."}}},
        {"numero",
         [](TJson& b) { b["prcNrproc"] = "  "; },
         {{"prcNrproc", "O campo Número do processo/benefício é obrigatório."},
          {"prcNrproc", rule9}}},
        {"autoria",
         [](TJson& b) { b["prcIndautoria"] = nullptr; },
         {{"prcIndautoria", "O campo Autoria da ação judicial é obrigatório."}}},
        {"inicio",
         [](TJson& b) { b["perInivalid"] = ""; },
         {{"perInivalid", "O campo Data inicial é obrigatório."}}},
        {"administrativo 20",
         [](TJson& b) {
             b = Administrative();
             b["prcNrproc"] = kJudicialNumber;
         },
         {{"prcNrproc",
           "Quando o processo for Administrativo o número do processo deve possuir "
           "17 ou 21 caracteres."}}},
        {"uf",
         [](TJson& b) { b["judUfvara"] = ""; },
         {{"judUfvara", "O campo UF da vara de justiça é obrigatório."}}},
        {"municipio",
         [](TJson& b) { b["judCodmunic"] = 0; },
         {{"judCodmunic", "O campo Código e nome do munícipio da vara de justiça é obrigatório."}}},
        {"vara",
         [](TJson& b) { b["judIdvara"] = " "; },
         {{"judIdvara", "O campo ID da vara de justiça é obrigatório."}}},
        {"judicial 19",
         [](TJson& b) { b["prcNrproc"] = "5001234562024824000"; },
         {{"prcNrproc", rule9}}},
        {"observacao",
         [](TJson& b) { b["prcObservacao"] = ""; },
         {{"prcObservacao", "O campo Observação é obrigatório."}}},
        {"sem suspensao",
         [](TJson& b) { b.erase("suspensaoR1070"); },
         {{"suspensaoR1070",
           "Você deve adicionar pelo menos uma informação de suspensão de "
           "exigibilidade de tributos."}}},
        {"codigo",
         [&](TJson& b) { entry(b)["infCodsusp"] = ""; },
         {{"infCodsusp", "O campo Código (atribuído pelo contribuinte) é obrigatório."}}},
        {"decisao",
         [&](TJson& b) { entry(b)["infDtdecisao"] = ""; },
         {{"infDtdecisao", "Informe a data da decisão, sentença ou despacho administrativo."}}},
        {"deposito",
         [&](TJson& b) { entry(b)["infInddeposito"] = ""; },
         {{"infInddeposito", "Informe o Indicativo de depósito do montante integral."}}},
        {"indicativo",
         [&](TJson& b) { entry(b)["infIndsusp"] = ""; },
         {{"infIndsusp", "Informe o Indicativo de suspensão da exigibilidade."},
          {"infIndsusp", rule17}}},
        {"administrativo 01",
         [&](TJson& b) {
             b = Administrative();
             entry(b)["infIndsusp"] = "01";
         },
         {{"infIndsusp", rule16}}},
        {"judicial 03",
         [&](TJson& b) {
             entry(b)["infIndsusp"] = "03";
             entry(b)["infInddeposito"] = "S";
         },
         {{"infIndsusp", rule17}}},
        {"90 com deposito",
         [&](TJson& b) {
             entry(b)["infIndsusp"] = "90";
             entry(b)["infInddeposito"] = " s";
         },
         {{"infInddeposito",
           deposit + "90 - Decisão definitiva a favor do contribuinte" + dmi + "N - Não\"."}}},
        {"02 sem deposito",
         [&](TJson& b) { entry(b)["infIndsusp"] = "02"; },
         {{"infInddeposito",
           deposit + "02 - Depósito judicial do montante integral" + dmi + "S - Sim\"."}}},
        {"03 sem deposito",
         [&](TJson& b) {
             b = Administrative();
             entry(b)["infInddeposito"] = "n";
         },
         {{"infInddeposito",
           deposit + "03 - Depósito administrativo do montante integral" + dmi + "S - Sim\"."}}},
        {"tributos",
         [&](TJson& b) { entry(b)["pis"] = 0; },
         {{"inss", "Por favor, selecione ao menos uma das opções referente a Tributos."}}},
        {"tributos ausentes",
         [&](TJson& b) {
             for (const char* tax :
                  {"pis", "cofins", "csll", "irpj", "inss", "cprb", "gilrat", "senar"})
                 entry(b).erase(tax);
         },
         {{"inss", "Por favor, selecione ao menos uma das opções referente a Tributos."}}},
        // "2" is an allowed indicator of a judicial process but not the text "02".
        {"2 sem deposito", [&](TJson& b) { entry(b)["infIndsusp"] = "2"; }, {}},
        {"tipo 3",
         [](TJson& b) {
             b["prcTpproc"] = 3;
             b["prcNrproc"] = "1";
         },
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TJson body = Judicial();
        c.change(body);
        const TAnswer answer = Save(body);
        if (c.expected.empty()) {
            EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
            Session->Database()->ExecuteSql("DELETE FROM REINF_R1070");
            continue;
        }
        EXPECT_EQ(answer.Status, 400);
        EXPECT_EQ(answer.Body["status"], false);
        TEntries got;
        for (const auto& e : answer.Body["data"]) got.emplace_back(e["path"], e["message"]);
        EXPECT_EQ(got, c.expected) << answer.Body.dump();
        EXPECT_EQ(Count("REINF_R1070"), 0);
    }

    // A body failing several rules gets every message, in the rules' order, each entry's too.
    TJson many = TJson::object();
    many["prcTpproc"] = 1;
    many["prcNrproc"] = "123";
    many["suspensaoR1070"] = TJson::array({Entry("01", "N"), nullptr, Entry("90", "S")});
    const TAnswer answer = Save(many);
    ASSERT_EQ(answer.Status, 400);
    TEntries got;
    for (const auto& e : answer.Body["data"]) got.emplace_back(e["path"], e["message"]);
    const TEntries expected = {
        {"prcIndautoria", "O campo Autoria da ação judicial é obrigatório."},
        {"perInivalid", "O campo Data inicial é obrigatório."},
        {"prcNrproc",
         "Quando o processo for Administrativo o número do processo deve possuir 17 "
         "ou 21 caracteres."},
        {"prcObservacao", "O campo Observação é obrigatório."},
        {"infIndsusp", rule16},
        {"infInddeposito",
         deposit + "90 - Decisão definitiva a favor do contribuinte" + dmi + "N - Não\"."}};
    EXPECT_EQ(got, expected) << answer.Body.dump();
    EXPECT_EQ(Count("REINF_R1070"), 0);
}

TEST_F(ReinfR1070Test, LooksUpTheProcessesValidAtADateForOneTax) {
    // From May 2024 on, PIS.
    TJson fromMay = Judicial("50000000000000000001");
    fromMay["perInivalid"] = "2024-05";
    const int mayId = Saved(fromMay).value("id", 0);
    // Up to May 2024, PIS, another creditor.
    TJson untilMay = Judicial("50000000000000000002");
    untilMay["perInivalid"] = "2023-01";
    untilMay["perFimvalid"] = "2024-05";
    untilMay["creCodigo"] = 91071;
    const int untilId = Saved(untilMay).value("id", 0);
    // No suspension: never offered.
    TJson none = Judicial("50000000000000000003");
    none["suspensaoR1070"] = TJson::array({Entry("92")});
    Saved(none);
    // Two COFINS entries: offered twice.
    TJson twice = Judicial("50000000000000000004");
    TJson a = Entry("01"), b = Entry("04");
    a["pis"] = 0;
    a["cofins"] = 1;
    a["infCodsusp"] = "A";
    b["pis"] = 0;
    b["cofins"] = 1;
    b["infCodsusp"] = "B";
    twice["suspensaoR1070"] = TJson::array({a, b});
    twice["creCodigo"] = 91071;
    const int twiceId = Saved(twice).value("id", 0);

    const auto ids = [](const std::string& AQuery) {
        const TAnswer answer = Get("processos/?" + AQuery);
        EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
        std::vector<int> found;
        const TJson& data = answer.Body["data"];
        if (data.contains("reinfR1070Array"))
            for (const auto& row : data["reinfR1070Array"]) found.push_back(row["id"]);
        return found;
    };
    struct Case {
        const char* query;
        std::vector<int> expected;
    };
    const Case cases[] = {
        // A process valid through May is valid all of May, and no longer in June.
        {"Anoemissao=2024&MesEmissao=5&DiaEmissao=15&tipoImposto=0", {mayId, untilId}},
        {"Anoemissao=2024&MesEmissao=5&DiaEmissao=31&tipoImposto=0", {mayId, untilId}},
        {"Anoemissao=2024&MesEmissao=6&DiaEmissao=1&tipoImposto=0", {mayId}},
        {"Anoemissao=2024&MesEmissao=5&DiaEmissao=1&tipoImposto=0", {mayId, untilId}},
        {"Anoemissao=2024&MesEmissao=4&DiaEmissao=30&tipoImposto=0", {untilId}},
        {"Anoemissao=2024&MesEmissao=5&DiaEmissao=1&tipoImposto=1", {twiceId, twiceId}},
        {"Anoemissao=2024&MesEmissao=5&DiaEmissao=1&tipoImposto=8",
         {mayId, untilId, twiceId, twiceId}},
        {"Anoemissao=2024&MesEmissao=5&DiaEmissao=1&tipoImposto=4", {}},
        {"Anoemissao=2024&MesEmissao=5&DiaEmissao=1&tipoImposto=8&crecodigo=91071",
         {untilId, twiceId, twiceId}},
        {"Anoemissao=2023&MesEmissao=12&DiaEmissao=31&tipoImposto=0", {untilId}},
    };
    for (const auto& c : cases) EXPECT_EQ(ids(c.query), c.expected) << c.query;

    // The row carries the entry's code and the process's descriptions.
    const TAnswer rows = Get("processos/?Anoemissao=2024&MesEmissao=5&DiaEmissao=1&tipoImposto=1");
    ASSERT_EQ(rows.Body["data"]["reinfR1070Array"].size(), 2u);
    EXPECT_EQ(rows.Body["data"]["reinfR1070Array"][0]["infCodsusp"], "A");
    EXPECT_EQ(rows.Body["data"]["reinfR1070Array"][1]["infCodsusp"], "B");
    EXPECT_EQ(rows.Body["data"]["reinfR1070Array"][0]["prcTpprocDesc"], "2 - Judicial");
    EXPECT_EQ(rows.Body["data"]["reinfR1070Array"][0]["cidade"], "Florianópolis");

    // A date that does not exist is today: still an answer.
    EXPECT_EQ(Get("processos/?Anoemissao=2024&MesEmissao=2&DiaEmissao=31&tipoImposto=0").Status,
              200);

    struct Failure {
        const char* query;
        const char* error;
    };
    const Failure failures[] = {
        {"MesEmissao=5&DiaEmissao=1&tipoImposto=0", "O QueryParams Anoemissao é obrigatório"},
        {"Anoemissao=2024&DiaEmissao=1&tipoImposto=0", "O QueryParams MesEmissao é obrigatório"},
        {"Anoemissao=2024&MesEmissao=5&tipoImposto=0", "O QueryParams DiaEmissao é obrigatório"},
        {"Anoemissao=2024&MesEmissao=5&DiaEmissao=1", "O QueryParams tipoImposto é obrigatório"},
        {"Anoemissao=2024&MesEmissao=13&DiaEmissao=1&tipoImposto=0",
         "O valor informado para o QueryParams MesEmissao é inválido"},
        {"Anoemissao=2024&MesEmissao=x&DiaEmissao=1&tipoImposto=0",
         "O valor informado para o QueryParams MesEmissao é inválido"},
        {"Anoemissao=2024&MesEmissao=5&DiaEmissao=32&tipoImposto=0",
         "O valor informado para o QueryParams DiaEmissao é inválido"},
    };
    for (const auto& f : failures) {
        const TAnswer answer = Get(std::string("processos/?") + f.query);
        EXPECT_EQ(answer.Status, 400) << f.query;
        EXPECT_EQ(answer.Body["data"], kListFailure) << f.query;
        EXPECT_EQ(answer.Body["error"], f.error) << f.query;
    }
}

TEST_F(ReinfR1070Test, RefusesToDeleteASentProcess) {
    const int id = Saved(Judicial()).value("id", 0);
    Session->Database()->ExecuteSql(
        "UPDATE REINF_R1070 SET WS_RECIBO = '1.2.3', WS_PROTOCOLO = 'P1' WHERE ID = " +
        std::to_string(id));
    const TAnswer answer = Delete(std::to_string(id));
    EXPECT_EQ(answer.Status, 400);
    const TJson entry = {{"path", "DELETE"},
                         {"message", std::string("O processo ") + kJudicialNumber +
                                         " já foi enviado para a EFD Reinf e não pode ser "
                                         "excluído."}};
    EXPECT_EQ(answer.Body["data"], TJson::array({entry, entry}));
    EXPECT_EQ(Count("REINF_R1070"), 1);

    // Only the protocol: one message.
    Session->Database()->ExecuteSql("UPDATE REINF_R1070 SET WS_RECIBO = ' ' WHERE ID = " +
                                    std::to_string(id));
    EXPECT_EQ(Delete(std::to_string(id)).Body["data"], TJson::array({entry}));
}

TEST_F(ReinfR1070Test, RefusesToDeleteAProcessAnInvoiceUses) {
    struct Case {
        const char* invoices;
        const char* processes;
    };
    const Case cases[] = {
        {"CON_NOTA_FISCAL_SERVICO", "CON_NOTA_FISCAL_SERV_PROC_PR"},
        {"CON_NOTA_FISCAL_SERVICO", "CON_NOTA_FISCAL_SERV_PROC_AD"},
        {"CON_NOTA_FISCAL_RESTOS_SERVICO", "CON_NOTA_RESTOS_SERV_PROC_AD"},
        {"CON_NOTA_FISCAL_RESTOS_SERVICO", "CON_NOTA_RESTOS_SERV_PROC_PR"},
    };
    // The number is searched as the text it is: an apostrophe in it is no SQL.
    TJson body = Judicial();
    body["prcTpproc"] = 3;
    body["prcNrproc"] = "  77'0 OR ''='";
    auto db = Session->Database();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.processes);
        const int id = Saved(body).value("id", 0);
        db->ExecuteSql(std::string("INSERT INTO ") + c.invoices +
                       " (ID, ENT_CODIGO, EXE_ANO, EMP_N_EMPENHO, LIQ_NUMERO, NOT_SERIE,"
                       " NOT_NUMERO) VALUES (910700, 3, 2023, 12, 77, '1', '55')");
        db->ExecuteSql(std::string("INSERT INTO ") + c.processes +
                       " (ID, ID_SERVICO_NF, PRC_TPPROC, PRC_NRPROC)"
                       " VALUES (910701, 910700, 3, '77''0 OR ''''=''')");
        // Another number (and a row of no invoice) does not refuse.
        db->ExecuteSql(std::string("INSERT INTO ") + c.processes +
                       " (ID, ID_SERVICO_NF, PRC_TPPROC, PRC_NRPROC)"
                       " VALUES (910702, 910799, 3, '77''0')");
        const TAnswer answer = Delete(std::to_string(id));
        EXPECT_EQ(answer.Status, 400);
        EXPECT_EQ(answer.Body["data"],
                  TJson::array({{{"path", "DELETE"},
                                 {"message",
                                  "O Processo Administrativo/Judicial não pode ser excluído. O "
                                  "processo 77'0 OR ''=' encontra-se vinculado na liquidação 77 "
                                  "do empenho 12"}}}));
        EXPECT_EQ(Count("REINF_R1070"), 1);
        db->ExecuteSql(std::string("DELETE FROM ") + c.processes + " WHERE ID = 910701");
        const TAnswer deleted = Delete(std::to_string(id));
        EXPECT_EQ(deleted.Status, 200) << deleted.Body.dump();
        EXPECT_EQ(deleted.Body["data"], "Processo Reinf R1070 excluído.");
        EXPECT_EQ(Count("REINF_R1070"), 0);
        EXPECT_EQ(Count("REINF_R1070_SUSP"), 0) << "the entries go with their process";
        SetUp();
    }
}

// Entity 2's process is neither rewritten by entity 1's request (by its id, nor by its natural
// key) nor deleted by it: it is not there for entity 1; entity 2 deletes it.
TEST_F(ReinfR1070Test, AnotherEntitysProcessIsNeitherRewrittenNorDeleted) {
    const auto clientOf = [](const char* AEntity) {
        auto client = Session->Client();
        client.set_default_headers(
            {{"entidade", AEntity}, {"idusuario", "1"}, {"exercicio", "2024"}, {"competencia", "1"}});
        return client;
    };
    TJson theirs = Judicial();
    theirs["entCodigo"] = 2;
    auto second = clientOf("2");
    const TAnswer saved = Answer(second.Post(kRoot, theirs.dump(), "application/json"));
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    const std::string id = std::to_string(saved.Body["data"].value("id", 0));
    const auto stored = [&] {
        return Value("SELECT ENT_CODIGO || '/' || PRC_OBSERVACAO FROM REINF_R1070 WHERE ID = " + id);
    };
    ASSERT_EQ(stored(), "2/Liminar");

    TJson byKey = Judicial();
    byKey["prcObservacao"] = "Tomado";
    TJson byId = byKey;
    byId["id"] = std::stoi(id);
    auto first = clientOf("1");
    const std::vector<std::pair<std::string, TAnswer>> refused = {
        {"by key", Answer(first.Post(kRoot, byKey.dump(), "application/json"))},
        {"by id", Answer(first.Put(kRoot, byId.dump(), "application/json"))}};
    for (const auto& [name, answer] : refused) {
        EXPECT_EQ(answer.Status, 400) << name << " " << answer.Body.dump();
        EXPECT_EQ(answer.Body.value("error", ""), "Processo do Reinf não localizado.")
            << name << " " << answer.Body.dump();
    }
    const TAnswer deleted = Answer(first.Delete(kRoot + id));
    EXPECT_EQ(deleted.Status, 200) << deleted.Body.dump();
    EXPECT_EQ(deleted.Body["status"], false) << deleted.Body.dump();
    EXPECT_EQ(deleted.Body["error"], "Processo Reinf R1070 não encontrado.");
    EXPECT_EQ(stored(), "2/Liminar");
    EXPECT_EQ(Count("REINF_R1070"), 1);

    const TAnswer own = Answer(second.Delete(kRoot + id));
    EXPECT_EQ(own.Body["status"], true) << own.Body.dump();
    EXPECT_EQ(Count("REINF_R1070"), 0);
}

TEST_F(ReinfR1070Test, AnswersTheDeleteOfNoProcessAndOfNoNumber) {
    const TAnswer missing = Delete("987654");
    EXPECT_EQ(missing.Status, 200);
    EXPECT_EQ(missing.Body["status"], false);
    EXPECT_EQ(missing.Body["error"], "Processo Reinf R1070 não encontrado.");

    const TAnswer letters = Delete("abc");
    EXPECT_EQ(letters.Status, 400);
    EXPECT_EQ(letters.Body["data"], "Falha ao excluir o Processo Reinf R1070.");
    EXPECT_NE(letters.Body.value("error", "").find("abc"), std::string::npos)
        << letters.Body.dump();
}

}  // namespace reinf_r1070_tests
