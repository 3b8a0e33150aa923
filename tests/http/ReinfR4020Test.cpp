// The R-4020 events ("api/v1/torvane/contabil/reinf/evt4020/"): a whole tree saved and read
// back level by level and member by member, the detail saved again as answered, a nature left
// out taking its subtree with it, each rule of the check and their order, the natures' list and
// its parameter, the deletion checks by status, and the storage rules of the tables (natural
// keys, given ids, null thresholds, blanks, digits, apostrophes, dates).
#include <gtest/gtest.h>
#include <httplib.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "Session.hpp"
#include "domain/reinf/ReinfR4020.hpp"
#include "server/http/HorseRequest.hpp"

namespace reinf_r4020_tests {

using TJson = nlohmann::ordered_json;

const std::string kRoot = "/api/v1/torvane/contabil/reinf/evt4020/";
const char* const kSaveFailure = "Não foi possível salvar o Evento R4020.";
const char* const kTributo =
    "Informação permitida apenas se, para a natureza do rendimento, houver \"IR\" na coluna "
    "\"Tributo\".";

// The tables of the tree, top down.
const std::vector<std::string> kTables = {
    "REINF_R4020",           "REINF_R4020_RENDIMENTO",    "REINF_R4020_REND_PGTO",
    "REINF_R4020_PGTO_PROC_RET", "REINF_R4020_PGTO_PROC_JUD", "REINF_R4020_PGTO_PROC_JUD_ADV",
    "REINF_R4020_REND_PGTO_EXT"};

class ReinfR4020Test : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        if (HasFatalFailure())
            return;
        auto db = Session->Database();
        db->ExecuteSql("DELETE FROM REINF_TI_NATUREZA WHERE NATUREZA IN ('15001', '17001')");
        db->ExecuteSql("INSERT INTO REINF_TI_NATUREZA (ID, NATUREZA, DESCRICAO, TRIBUTO)"
                       " VALUES (915001, '15001', 'Serviços prestados', 'IR/CSLL')");
        db->ExecuteSql("INSERT INTO REINF_TI_NATUREZA (ID, NATUREZA, DESCRICAO, TRIBUTO)"
                       " VALUES (917001, '17001', 'Aluguéis', 'CSLL')");
    }
    void SetUp() override { Session->Database()->ExecuteSql("DELETE FROM REINF_R4020"); }

    // A valid event: two natures, the first with a payment carrying every kind of child.
    static TJson Event() {
        return TJson::parse(R"({
          "benCnpjbenef": "11222333000181", "benIdeevtadic": "A1", "benIsenimun": 2,
          "benNmbenef": "Fornecedor d'Oeste Ltda", "cadData": "05/03/2024", "cadUsuarioId": 7,
          "creCodigo": 77, "empNatjur": "1244", "empNrinsc": "12345678000195", "empTpinsc": 1,
          "entCodigo": 1, "estNrinscestab": "12345678000195", "estTpinscestab": 1,
          "eveIndretif": 1, "eveNrrecibo": "", "evePerapur": "2024-03", "eveProcemi": 1,
          "eveTpamb": 2, "eveVerproc": "1.0", "id": 0, "modData": "06/03/2024",
          "modUsuarioId": 8, "reinfId": "ID1", "status": 1101,
          "rendimentoArray": [
            {"natrend": "15001", "observ": "primeira", "rendPgtoArray": [
              {"dtfg": "10/03/2024 14:30:00", "dtescrcont": "11/03/2024", "entCodigo": 1,
               "exeAno": 2024, "idOp": 99, "indfciscp": 1, "indjud": "N",
               "nrinscfciscp": "11222333000181", "observe": "pagamento", "opNumero": 5,
               "opTipo": 1, "paisresidext": "105", "percscp": 12.5, "vlragreg": 1.1,
               "vlrbaseagreg": 2.2, "vlrbasecofins": 3.3, "vlrbasecsll": 4.4,
               "vlrbaseir": 1000.5, "vlrbasepp": 5.5, "vlrbruto": 1000.5, "vlrcofins": 6.6,
               "vlrcsll": 7.7, "vlrir": 15.01, "vlrpp": 8.8, "empNEmpenho": 12,
               "liqNumero": 3, "pagNumero": 4,
               "pgtoProcRetArray": [
                 {"codsusp": "01", "nrprocret": "1234567", "tpprocret": 1,
                  "vlrbasesuspcofins": 1, "vlrbasesuspcsll": 2, "vlrbasesuspir": 3,
                  "vlrbasesusppp": 4, "vlrdepcofins": 5, "vlrdepcsll": 6, "vlrdepir": 7,
                  "vlrdeppp": 8, "vlrncofins": 9, "vlrncsll": 10, "vlrnir": 11, "vlrnpp": 12}],
               "pgtoProcJudArray": [
                 {"cnpjorigrecurso": "11222333000181", "descricao": "ação", "indorigrec": 2,
                  "nrproc": "50001", "vlrdespadvogados": 2.5, "vlrdespcustas": 1.5,
                  "pgtoProcJudAdvArray": [
                    {"nomeadv": "Advogada", "nrinscadv": "52998224725", "tpinscadv": 2,
                     "vlradv": 3.25}]}],
               "rendPgtoExtArray": [
                 {"bairro": "Alfama", "cidade": "Lisboa", "codpostal": "1100", "complem": "2",
                  "dsclograd": "Rua A", "estado": "LX", "frmtribut": "10", "indnif": 1,
                  "nifbenef": "PT123", "nrlograd": "7", "relfontpg": 500,
                  "telef": "(48) 3222-1234"}]}]},
            {"natrend": "17001", "observ": "segunda", "rendPgtoArray": [
              {"dtfg": "12/03/2024", "opNumero": 6, "vlrbruto": 50}]}]
        })");
    }

    static TAnswer Save(const TJson& ABody, bool APut = false) {
        auto client = Session->Client();
        return Answer(APut ? client.Put(kRoot, ABody.dump(), "application/json")
                           : client.Post(kRoot, ABody.dump(), "application/json"));
    }
    static TJson Saved(const TJson& ABody, bool APut = false) {
        const TAnswer answer = Save(ABody, APut);
        EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
        return answer.Body.value("data", TJson::object());
    }
    static TAnswer Get(const std::string& APath, const httplib::Headers& AHeaders = {}) {
        return Answer(Session->Client().Get(kRoot + APath, AHeaders));
    }
    static TJson Detail(int AId) {
        const TAnswer answer = Get("detalhe/?id=" + std::to_string(AId));
        EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
        return answer.Body.value("data", TJson::object());
    }
    static int Count(const std::string& ATable) {
        return static_cast<int>(Session->Database()
                                    ->GetValueFromSql("SELECT COUNT(*) N FROM " + ATable)["N"]
                                    .AsInteger());
    }
    static std::vector<int> Counts() {
        std::vector<int> counts;
        for (const auto& table : kTables) counts.push_back(Count(table));
        return counts;
    }
    static std::string Value(const std::string& ASql) {
        const auto row = Session->Database()->GetValueFromSql(ASql);
        return row.begin()->second.IsNull() ? "null" : row.begin()->second.AsString();
    }

    // AExpected's members found in AActual with equal values, arrays element by element,
    // except the members named in ASkip.
    static void ExpectTree(const TJson& AExpected, const TJson& AActual,
                           const std::set<std::string>& ASkip, const std::string& APath = "") {
        ASSERT_TRUE(AActual.is_object()) << APath;
        for (const auto& [key, value] : AExpected.items()) {
            if (ASkip.count(key))
                continue;
            const std::string path = APath + "/" + key;
            ASSERT_TRUE(AActual.contains(key)) << path;
            if (value.is_array()) {
                ASSERT_EQ(value.size(), AActual[key].size()) << path;
                for (size_t i = 0; i < value.size(); ++i)
                    ExpectTree(value[i], AActual[key][i], ASkip, path + "/" + std::to_string(i));
            } else if (value.is_number() && AActual[key].is_number()) {
                EXPECT_DOUBLE_EQ(value.get<double>(), AActual[key].get<double>()) << path;
            } else {
                EXPECT_EQ(value, AActual[key]) << path;
            }
        }
    }
};

// Every level and member comes back as saved: the stored forms where storage changes them
// (digits of the telephone, the natures' joined texts, the order kind's label), every parent key
// the id of its parent. Saved again exactly as answered, the tree keeps its rows: the natures
// are written anew and their payments follow them with their own ids.
TEST_F(ReinfR4020Test, AWholeTreeIsReadBackAsSavedAndSavesAgainAsAnswered) {
    const TJson saved = Saved(Event());
    const int id = saved.value("id", 0);
    ASSERT_GT(id, 0);
    const TJson& nature = saved["rendimentoArray"][0];
    const TJson& payment = nature["rendPgtoArray"][0];
    EXPECT_EQ(nature["reinfR4020Id"], id);
    EXPECT_EQ(payment["reinfR4020IdRend"], nature["id"]);
    EXPECT_EQ(payment["pgtoProcRetArray"][0]["reinfR2040IdPgto"], payment["id"]);
    EXPECT_EQ(payment["pgtoProcJudArray"][0]["reinfR2040IdPgto"], payment["id"]);
    EXPECT_EQ(payment["pgtoProcJudArray"][0]["pgtoProcJudAdvArray"][0]["reinfR2040IdPgtoProcJud"],
              payment["pgtoProcJudArray"][0]["id"]);
    EXPECT_EQ(payment["rendPgtoExtArray"][0]["reinfR4020IdRendPgto"], payment["id"]);
    EXPECT_EQ(Counts(), (std::vector<int>{1, 2, 2, 1, 1, 1, 1}));

    TJson expected = saved;
    expected["rendimentoArray"][0]["descricao"] = "Serviços prestados";
    expected["rendimentoArray"][0]["tributo"] = "IR/CSLL";
    expected["rendimentoArray"][1]["descricao"] = "Aluguéis";
    expected["rendimentoArray"][1]["tributo"] = "CSLL";
    expected["rendimentoArray"][0]["rendPgtoArray"][0]["opTipoDesc"] = "Extra";
    expected["rendimentoArray"][1]["rendPgtoArray"][0]["opTipoDesc"] = "Empenho";
    expected["rendimentoArray"][0]["rendPgtoArray"][0]["rendPgtoExtArray"][0]["telef"] =
        "4832221234";
    expected["rendimentoArray"][1]["rendPgtoArray"][0]["dtfg"] = "12/03/2024 00:00:00";
    const TJson read = Detail(id);
    ExpectTree(expected, read, {});
    // Members the second payment's body left out: integers null, amounts zero.
    const TJson& second = read["rendimentoArray"][1]["rendPgtoArray"][0];
    EXPECT_TRUE(second["empNEmpenho"].is_null());
    EXPECT_TRUE(second["opTipo"].is_null());
    EXPECT_EQ(second["vlrir"], 0);
    EXPECT_TRUE(read["rendimentoArray"][1]["rendPgtoArray"][0]["pgtoProcRetArray"].empty());
    EXPECT_EQ(read.count("idx"), 0u);

    const TJson again = Saved(read, true);
    EXPECT_EQ(again["id"], id);
    EXPECT_EQ(Counts(), (std::vector<int>{1, 2, 2, 1, 1, 1, 1}));
    const TJson reread = Detail(id);
    ExpectTree(read, reread, {"id", "reinfR4020Id", "reinfR4020IdRend"});
    EXPECT_EQ(reread["rendimentoArray"][0]["rendPgtoArray"][0]["id"],
              read["rendimentoArray"][0]["rendPgtoArray"][0]["id"]);
}

// A nature the body leaves out goes with its payments and everything below them; a payment
// left out of a nature's body goes too, since the natures are written anew.
TEST_F(ReinfR4020Test, ANatureLeftOutTakesItsSubtreeWithIt) {
    const TJson saved = Saved(Event());
    TJson body = Detail(saved["id"]);
    body["rendimentoArray"].erase(0);
    Saved(body, true);
    EXPECT_EQ(Counts(), (std::vector<int>{1, 1, 1, 0, 0, 0, 0}));
    EXPECT_EQ(Value("SELECT NATREND FROM REINF_R4020_RENDIMENTO"), "17001");
}

// One body per rule: the entries it gives, path and message. Nothing is written.
TEST_F(ReinfR4020Test, EachRuleOfTheCheckAnswersItsEntry) {
    using TMutation = std::function<void(TJson&)>;
    const auto payment = [](TJson& e) -> TJson& { return e["rendimentoArray"][0]["rendPgtoArray"][0]; };
    const auto jud = [&](TJson& e) -> TJson& { return payment(e)["pgtoProcJudArray"][0]; };
    const auto adv = [&](TJson& e) -> TJson& { return jud(e)["pgtoProcJudAdvArray"][0]; };
    const auto ext = [&](TJson& e) -> TJson& { return payment(e)["rendPgtoExtArray"][0]; };
    const auto ret = [&](TJson& e) -> TJson& { return payment(e)["pgtoProcRetArray"][0]; };
    struct TCase {
        const char* Name;
        TMutation Change;
        TJson Entries;
    };
    const auto entry = [](const char* APath, const std::string& AMessage) {
        return TJson{{"path", APath}, {"message", AMessage}};
    };
    const std::vector<TCase> cases = {
        {"no creditor", [](TJson& e) { e["creCodigo"] = 0; },
         {entry("creCodigo", "O campo Beneficiário está em branco.")}},
        {"blank name", [](TJson& e) { e["benNmbenef"] = " \t"; },
         {entry("creCodigo", "O campo Beneficiário está em branco.")}},
        {"no nature", [](TJson& e) { e["rendimentoArray"] = TJson::array(); },
         {entry("", "Informe pelo menos uma Natureza do Rendimento.")}},
        {"blank nature", [](TJson& e) { e["rendimentoArray"][1]["natrend"] = " "; },
         {entry("", "Informe a Natureza do Rendimento.")}},
        {"no payment", [](TJson& e) { e["rendimentoArray"][1]["rendPgtoArray"] = TJson::array(); },
         {entry("", "Informe pelo menos um pagamento para o evento.")}},
        {"no order", [&](TJson& e) { payment(e)["opNumero"] = nullptr; },
         {entry("opNumero", "Informe os Pagamentos da Natureteza 15001.")}},
        {"no date", [&](TJson& e) { payment(e)["dtfg"] = ""; },
         {entry("dtfg", "Informe a Data do Pagamento.")}},
        {"income tax without IR",
         [](TJson& e) { e["rendimentoArray"][0]["tributo"] = "CSLL"; },
         {entry("vlrbaseir", kTributo), entry("vlrir", kTributo)}},
        {"process type", [&](TJson& e) { ret(e)["tpprocret"] = 3; },
         {entry("tpprocret", "Informe o tipo do processo administrativo/judicial")}},
        {"process number", [&](TJson& e) { ret(e)["nrprocret"] = ""; },
         {entry("nrprocret", "Informe o número do processo administrativo/judicial.")}},
        {"judicial number", [&](TJson& e) { jud(e)["nrproc"] = " "; },
         {entry("nrproc", "Informe o número do processo judicial.")}},
        {"origin", [&](TJson& e) { jud(e)["indorigrec"] = 3; },
         {entry("indorigrec", "Informe o indicativo da origem dos recursos do processo judicial.")}},
        {"origin's CNPJ", [&](TJson& e) { jud(e)["cnpjorigrecurso"] = ""; },
         {entry("cnpjorigrecurso", "Quando o campo Origem dos Recuros for 2, o campo CNPJ da "
                                   "empresa deve ser informado.")}},
        {"lawyer's kind", [&](TJson& e) { adv(e)["tpinscadv"] = 3; },
         {entry("tpinscadv", "Informe o tipo de inscrição do advogado.")}},
        {"lawyer's number", [&](TJson& e) { adv(e)["nrinscadv"] = ""; },
         {entry("nrinscadv", "Informe o número de inscrição do advogado.")}},
        {"lawyer's CNPJ", [&](TJson& e) { adv(e)["tpinscadv"] = 1; },
         {entry("nrinscadv", "O CNPJ informado não é válido.")}},
        {"lawyer's CPF", [&](TJson& e) { adv(e)["nrinscadv"] = "529.982.247-24"; },
         {entry("nrinscadv", "O CPF informado não é válido.")}},
        {"NIF kind", [&](TJson& e) { ext(e)["indnif"] = 4; },
         {entry("indnif", "Informe o Indicativo do Número de Identificação Fiscal - NIF.")}},
        {"NIF", [&](TJson& e) { ext(e)["nifbenef"] = ""; },
         {entry("nifbenef", "Informe o Número de Identificação Fiscal - NIF.")}},
        {"relation", [&](TJson& e) { ext(e)["relfontpg"] = 0; },
         {entry("relfontpg", "Informe a relação da fonte pagadora com o beneficiário.")}},
        {"taxation", [&](TJson& e) { ext(e)["frmtribut"] = ""; },
         {entry("frmtribut", "Informe a forma de tributação.")}},
    };
    for (const TCase& c : cases) {
        TJson body = Event();
        c.Change(body);
        const TAnswer answer = Save(body);
        EXPECT_EQ(answer.Status, 400) << c.Name;
        EXPECT_EQ(answer.Body["data"], TJson(c.Entries)) << c.Name << ": " << answer.Body.dump();
    }
    EXPECT_EQ(Count("REINF_R4020"), 0);

    // Several at once, in the order of the tree; a nature with IR in its taxes takes income
    // tax, a blank one is not checked.
    TJson body = Event();
    body["creCodigo"] = nullptr;
    body["rendimentoArray"][0]["tributo"] = "IR";
    body["rendimentoArray"][1]["natrend"] = "";
    body["rendimentoArray"][1]["rendPgtoArray"][0]["opNumero"] = 0;
    body["rendimentoArray"][1]["rendPgtoArray"][0]["vlrir"] = 5;
    const TAnswer answer = Save(body);
    EXPECT_EQ(answer.Body["data"],
              (TJson{entry("creCodigo", "O campo Beneficiário está em branco."),
                     entry("", "Informe a Natureza do Rendimento."),
                     entry("opNumero", "Informe os Pagamentos da Natureteza .")}))
        << answer.Body.dump();
}

// The natures of one event with their joined texts; the event's parameter is required and an
// integer, and a nature missing from the table of natures is still listed.
TEST_F(ReinfR4020Test, TheNaturesListNamesItsEventByAnIntegerParameter) {
    TJson body = Event();
    body["rendimentoArray"][1]["natrend"] = "99999";
    const int id = Saved(body)["id"];
    const TAnswer listed = Get("rendimento/?reinfR4020Id=" + std::to_string(id));
    ASSERT_EQ(listed.Status, 200);
    const TJson& rows = listed.Body["data"]["reinfR4020RendimentoArray"];
    ASSERT_EQ(rows.size(), 2u) << listed.Body.dump();
    EXPECT_EQ(rows[0]["tributo"], "IR/CSLL");
    EXPECT_EQ(rows[1]["natrend"], "99999");
    EXPECT_EQ(rows[1]["descricao"], "");

    const char* failure = "Falha ao requisitar a Natureza do Rendimento do Evento R4020";
    const TAnswer missing = Get("rendimento/");
    EXPECT_EQ(missing.Status, 400);
    EXPECT_EQ(missing.Body["data"], failure);
    EXPECT_EQ(missing.Body["error"], "O query params reinfR4020Id é obrigatório");
    const TAnswer letters = Get("rendimento/?reinfR4020Id=abc");
    EXPECT_EQ(letters.Status, 400);
    EXPECT_EQ(letters.Body["error"], "The query param 'reinfR4020Id' is not valid a integer type.");
    const TAnswer empty = Get("rendimento/?reinfR4020Id=");
    EXPECT_EQ(empty.Status, 200);
    EXPECT_EQ(empty.Body["data"], TJson::object());

    // The payments' table reads its parameter by lookup: anything but an integer reads 0.
    THorseRequest request;
    auto db = Session->Database();
    TReinfR4020RendPgtoDAO payments(*db);
    request.Query = {{"reinfR4020IdRend", "abc"}};
    EXPECT_EQ(payments.List(request), nullptr);
    request.Query = {};
    try {
        payments.List(request);
        ADD_FAILURE() << "a list without its parent";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "O query params reinfR4020IdRend é obrigatório.");
    }
}

// A child list read by its parent's id answers only the rows of a parent whose event is the
// request's entity's: entity 2's natures, and its payments two levels down, are nothing to a
// request of entity 1, though entity 2 reads them.
TEST_F(ReinfR4020Test, AChildListOfAnotherEntitysEventIsEmpty) {
    const auto clientOf = [](const char* AEntity) {
        auto client = Session->Client();
        client.set_default_headers(
            {{"entidade", AEntity}, {"idusuario", "1"}, {"exercicio", "2024"}, {"competencia", "3"}});
        return client;
    };
    TJson body = Event();
    body["entCodigo"] = 2;
    auto second = clientOf("2");
    const TAnswer saved = Answer(second.Post(kRoot, body.dump(), "application/json"));
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    const std::string event = std::to_string(saved.Body["data"].value("id", 0));
    const std::string natures = kRoot + "rendimento/?reinfR4020Id=" + event;

    const TAnswer theirs = Answer(second.Get(natures));
    ASSERT_EQ(theirs.Status, 200) << theirs.Body.dump();
    EXPECT_EQ(theirs.Body["data"]["reinfR4020RendimentoArray"].size(), 2u) << theirs.Body.dump();
    auto first = clientOf("1");
    const TAnswer ours = Answer(first.Get(natures));
    EXPECT_EQ(ours.Status, 200) << ours.Body.dump();
    EXPECT_EQ(ours.Body["data"], TJson::object()) << ours.Body.dump();
    // The detail of the event is not entity 1's either.
    const TAnswer detail = Answer(first.Get(kRoot + "detalhe/?id=" + event));
    EXPECT_EQ(detail.Status, 400) << detail.Body.dump();
    EXPECT_EQ(detail.Body["error"], "Evento R4020 não localizado.") << detail.Body.dump();

    // The payments' list names its nature: the chain up to the event decides, for each entity.
    const std::string nature = Value(
        "SELECT MIN(ID) FROM REINF_R4020_RENDIMENTO WHERE REINF_R4020_ID = " + event);
    auto db = Session->Database();
    TReinfR4020RendPgtoDAO payments(*db);
    for (const auto& [entity, rows] : {std::pair{"2", size_t{1}}, std::pair{"1", size_t{0}}}) {
        SCOPED_TRACE(entity);
        THorseRequest request;
        request.SetHeader("entidade", entity);
        request.SetHeader("exercicio", "2024");
        request.Query = {{"reinfR4020IdRend", nature}};
        const auto list = payments.List(request);
        EXPECT_EQ(list ? list->Items.size() : 0u, rows);
    }
}

// Entity 2's event is neither rewritten nor deleted by a request of entity 1 (it is not found
// there, as its detail is not), and its tree stays; entity 2 deletes it.
TEST_F(ReinfR4020Test, AnotherEntitysEventIsNeitherChangedNorDeleted) {
    const auto clientOf = [](const char* AEntity) {
        auto client = Session->Client();
        client.set_default_headers(
            {{"entidade", AEntity}, {"idusuario", "1"}, {"exercicio", "2024"}, {"competencia", "3"}});
        return client;
    };
    TJson body = Event();
    body["entCodigo"] = 2;
    auto second = clientOf("2");
    const TAnswer saved = Answer(second.Post(kRoot, body.dump(), "application/json"));
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    const int id = saved.Body["data"].value("id", 0);
    const std::vector<int> counts = Counts();

    TJson takeover = Event();
    takeover["id"] = id;
    takeover["benNmbenef"] = "Tomado";
    auto first = clientOf("1");
    for (const bool put : {false, true}) {
        const TAnswer changed =
            Answer(put ? first.Put(kRoot, takeover.dump(), "application/json")
                       : first.Post(kRoot, takeover.dump(), "application/json"));
        EXPECT_EQ(changed.Status, 400) << changed.Body.dump();
        EXPECT_EQ(changed.Body.value("error", ""), "Evento R4020 não localizado.")
            << changed.Body.dump();
    }
    const TAnswer deleted = Answer(first.Delete(kRoot + std::to_string(id)));
    EXPECT_EQ(deleted.Status, 200) << deleted.Body.dump();
    EXPECT_FALSE(deleted.Body.value("status", true)) << deleted.Body.dump();
    EXPECT_EQ(deleted.Body.value("error", ""), "Evento R4020 não encontrado.") << deleted.Body.dump();
    EXPECT_EQ(Counts(), counts);
    EXPECT_EQ(Value("SELECT BEN_NMBENEF || '/' || ENT_CODIGO FROM REINF_R4020 WHERE ID = " +
                    std::to_string(id)),
              "Fornecedor d'Oeste Ltda/2");

    const TAnswer own = Answer(second.Delete(kRoot + std::to_string(id)));
    EXPECT_EQ(own.Status, 200) << own.Body.dump();
    EXPECT_TRUE(own.Body.value("status", false)) << own.Body.dump();
    EXPECT_EQ(Count("REINF_R4020"), 0);
}

// The detail reads each child list whole, whatever the paging headers say, and names the first
// event its query selects; no event is a failure.
TEST_F(ReinfR4020Test, TheDetailIsWholeUnderPagingHeadersAndNeedsAnEvent) {
    const int id = Saved(Event())["id"];
    const TAnswer paged = Get("detalhe/?id=" + std::to_string(id),
                              {{"KV-Paginate", "true"}, {"offset", "1"}, {"page", "1"}});
    ASSERT_EQ(paged.Status, 200);
    EXPECT_EQ(paged.Body["data"]["rendimentoArray"].size(), 2u);

    const TAnswer none = Get("detalhe/?id=" + std::to_string(id + 1000));
    EXPECT_EQ(none.Status, 400);
    EXPECT_EQ(none.Body["data"], "Falha ao requisitar o Evento R4020 detalhado");
    EXPECT_EQ(none.Body["error"], "Evento R4020 não localizado.");

    const TAnswer listed = Get("?creCodigo=77");
    EXPECT_EQ(listed.Body["data"]["reinfR4020"].size(), 1u) << listed.Body.dump();
    EXPECT_EQ(Get("?creCodigo=78").Body["data"], TJson::object());
}

// An event goes with its tree unless its status counts as sent; the checks of the child tables
// want exactly 1101 and no receipt.
TEST_F(ReinfR4020Test, DeletesFollowTheStatusOfTheEvent) {
    struct TCase {
        const char* Status;
        bool Deletes;
    };
    const std::vector<TCase> cases = {{"1101", true},  {"NULL", true},  {"1100", true},
                                      {"1109", false}, {"1170", false}, {"1190", false},
                                      {"1191", false}, {"1192", false}};
    for (const TCase& c : cases) {
        const int id = Saved(Event())["id"];
        Session->Database()->ExecuteSql(std::string("UPDATE REINF_R4020 SET STATUS = ") +
                                        c.Status + " WHERE ID = " + std::to_string(id));
        const TAnswer answer = Answer(Session->Client().Delete(kRoot + std::to_string(id)));
        if (c.Deletes) {
            EXPECT_EQ(answer.Status, 200) << c.Status;
            EXPECT_EQ(answer.Body["data"], "Evento R4020 excluído.") << c.Status;
            EXPECT_EQ(Counts(), (std::vector<int>{0, 0, 0, 0, 0, 0, 0})) << c.Status;
        } else {
            EXPECT_EQ(answer.Status, 400) << c.Status;
            EXPECT_EQ(answer.Body["data"],
                      (TJson{{{"path", "DELETE"},
                              {"message", "Este Evento não pode ser excluído pois já foi enviado "
                                          "para a EFD REINF."}}}))
                << c.Status;
            Session->Database()->ExecuteSql("DELETE FROM REINF_R4020");
        }
    }
    const TAnswer missing = Answer(Session->Client().Delete(kRoot + "987654"));
    EXPECT_EQ(missing.Status, 200);
    EXPECT_EQ(missing.Body["status"], false);
    EXPECT_EQ(missing.Body["error"], "Evento R4020 não encontrado.");
    const TAnswer letters = Answer(Session->Client().Delete(kRoot + "abc"));
    EXPECT_EQ(letters.Status, 400);
    EXPECT_EQ(letters.Body["data"], "Falha ao excluir o Evento R4020.");

    const int id = Saved(Event())["id"];
    auto db = Session->Database();
    const TReinfR4020RendimentoDAO natures(*db);
    const auto entries = [&](const char* ASet) {
        Session->Database()->ExecuteSql(std::string("UPDATE REINF_R4020 SET ") + ASet +
                                        " WHERE ID = " + std::to_string(id));
        return natures.VerificaExclusao(id).errorCount();
    };
    EXPECT_EQ(entries("STATUS = 1101, WS_RECIBO = '  '"), 0);
    EXPECT_EQ(entries("STATUS = 1101, WS_RECIBO = '1.2.3'"), 1);
    EXPECT_EQ(entries("STATUS = 1109, WS_RECIBO = '1.2.3'"), 2);
    EXPECT_EQ(entries("STATUS = NULL, WS_RECIBO = NULL"), 1);
    EXPECT_TRUE(natures.VerificaExclusao(id + 1000).status);
}

// How the tables store what they are given.
TEST_F(ReinfR4020Test, TheTablesStoreByTheirKeysAndRules) {
    auto db = Session->Database();
    const TReinfR4020DAO events(*db);
    TReinfR4020 event;
    event.Fstatus = 1101;
    event.Feve_perapur = "2024-03";
    event.Fben_cnpjbenef = "11222333000181";
    event.Fben_nmbenef = "  ";
    event.Feve_verproc = "d'Água";
    events.AppendEditRecord(event, TTipoAcaoGravar::tpPost);
    const int first = event.Fid;
    ASSERT_GT(first, 0);
    EXPECT_EQ(Value("SELECT BEN_NMBENEF FROM REINF_R4020"), "null");
    EXPECT_EQ(Value("SELECT EVE_VERPROC FROM REINF_R4020"), "d'Água");
    // The natural key finds the stored event; another status is another event.
    TReinfR4020 same = event;
    same.Fid = 0;
    events.AppendEditRecord(same, TTipoAcaoGravar::tpPost);
    EXPECT_EQ(same.Fid, first);
    same.Fid = 0;
    same.Fstatus = 1109;
    events.AppendEditRecord(same, TTipoAcaoGravar::tpPost);
    EXPECT_NE(same.Fid, first);
    // A given id that names no row is the new row's.
    TReinfR4020 given = event;
    given.Fid = first + 500;
    events.AppendEditRecord(given, TTipoAcaoGravar::tpPut);
    EXPECT_EQ(given.Fid, first + 500);
    EXPECT_EQ(Count("REINF_R4020"), 3);

    // A nature matched by its event and code keeps its row, whatever id it carries.
    const TReinfR4020RendimentoDAO natures(*db);
    TReinfR4020Rendimento nature;
    nature.Freinf_r4020_id = first;
    nature.Fnatrend = "15001";
    natures.AppendEditRecord(nature, TTipoAcaoGravar::tpPost);
    TReinfR4020Rendimento again = nature;
    again.Fid = 424242;
    again.Fobserv = "nova";
    natures.AppendEditRecord(again, TTipoAcaoGravar::tpPut);
    EXPECT_EQ(again.Fid, nature.Fid);
    EXPECT_EQ(Value("SELECT OBSERV FROM REINF_R4020_RENDIMENTO"), "nova");

    // Payments: numbers below their thresholds are null; tpPut carries the id.
    const TReinfR4020RendPgtoDAO payments(*db);
    TReinfR4020RendPgto payment;
    payment.Freinf_r4020_id_rend = nature.Fid;
    payment.Fdtfg = "10/03/2024 14:30:00";
    payment.Femp_n_empenho = 0;
    payment.Findfciscp = 0;
    payments.AppendEditRecord(payment, TTipoAcaoGravar::tpPost);
    EXPECT_EQ(Value("SELECT COALESCE(EMP_N_EMPENHO, -1) || '/' || INDFCISCP || '/' ||"
                    " COALESCE(OP_TIPO, -1) FROM REINF_R4020_REND_PGTO"),
              "-1/0/-1");
    TReinfR4020RendPgto other = payment;
    other.Fid = first + 900;
    other.Fliq_numero = 8;
    other.Findfciscp = -1;
    payments.AppendEditRecord(other, TTipoAcaoGravar::tpPut);
    EXPECT_EQ(other.Fid, first + 900);
    EXPECT_EQ(Value("SELECT COALESCE(INDFCISCP, -1) FROM REINF_R4020_REND_PGTO WHERE ID = " +
                    std::to_string(first + 900)),
              "-1");

    const TReinfR4020RendPgtoExtDAO abroad(*db);
    TReinfR4020RendPgtoExt ext;
    ext.Freinf_r4020_id_rend_pgto = payment.Fid;
    ext.Findnif = 1;
    ext.Ftelef = "+55 (48) 3222-1234";
    abroad.AppendEditRecord(ext, TTipoAcaoGravar::tpPost);
    EXPECT_EQ(Value("SELECT TELEF FROM REINF_R4020_REND_PGTO_EXT"), "554832221234");

    // Deletes by parent remove the subtree; an id without a row deletes nothing.
    EXPECT_FALSE(natures.DeleteRecordById(987654));
    EXPECT_TRUE(natures.DeleteRecordByParent(first));
    EXPECT_EQ(Count("REINF_R4020_REND_PGTO_EXT"), 0);
    EXPECT_FALSE(natures.DeleteRecordByParent(first));
}

// A date that is no date deep in the tree stops the save: nothing stays written.
TEST_F(ReinfR4020Test, ABadDateDeepInTheTreeWritesNothing) {
    TJson body = Event();
    body["rendimentoArray"][1]["rendPgtoArray"][0]["dtescrcont"] = "31/02/2024";
    const TAnswer answer = Save(body);
    EXPECT_EQ(answer.Status, 400);
    EXPECT_EQ(answer.Body["data"], kSaveFailure);
    EXPECT_EQ(answer.Body["error"], "Data inválida '31/02/2024'");
    EXPECT_EQ(Counts(), (std::vector<int>{0, 0, 0, 0, 0, 0, 0}));

    const TAnswer notObject = Answer(Session->Client().Post(kRoot, "[1]", "application/json"));
    EXPECT_EQ(notObject.Status, 400);
    EXPECT_EQ(notObject.Body["data"], kSaveFailure);
}

}  // namespace reinf_r4020_tests
