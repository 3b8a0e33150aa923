#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Session.hpp"

// The recipients of the notifications of federal resources
// ("api/v1/torvane/contabil/recursos/federais/destinatario/").
namespace recursos_federais_dest_tests {

using TJson = nlohmann::ordered_json;

const std::string kDest = "/api/v1/torvane/contabil/recursos/federais/destinatario/";

class RecursosFederaisDestTest : public testing_support::TSessionSuite {
protected:
    static TAnswer Send(const std::string& AMethod, const TJson& ABody) {
        auto client = Session->Client();
        const std::string body = ABody.dump();
        return Answer(AMethod == "POST" ? client.Post(kDest, body, "application/json")
                                        : client.Put(kDest, body, "application/json"));
    }
    static TAnswer Get(const std::string& AQuery, const httplib::Headers& AHeaders = {}) {
        return Answer(Session->Client().Get(kDest + AQuery, AHeaders));
    }
    static int64_t Count(const std::string& AWhere) {
        return Session->Database()
            ->GetValueFromSql("SELECT COUNT(*) N FROM TBO_RECURSOS_FEDERAIS_DEST" + AWhere)["N"]
            .AsInteger();
    }
    static TJson Recipient(int AKind, int AAddress, const std::string& AName) {
        return {{"tipoEntidade", AKind},    {"pronome", AAddress},
                {"destinatario", AName},    {"destinado", "Notificação de recursos"},
                {"endereco", "Rua Um, 10"}, {"email", "contato@exemplo.org"}};
    }
    static std::vector<int> Codes(const TAnswer& AAnswer) {
        std::vector<int> codes;
        if (AAnswer.Body["data"].contains("tboRecursosFederaisDests"))
            for (const TJson& row : AAnswer.Body["data"]["tboRecursosFederaisDests"])
                codes.push_back(row["codigo"]);
        return codes;
    }
};

TEST_F(RecursosFederaisDestTest, InsertUpdateListAndDelete) {
    // Saved without "inativo", stored active and trimmed; the answer gives the texts of the
    // stored codes, not those the body claimed.
    TJson body = Recipient(1, 1, "  Câmara de Vereadores  ");
    body["entidade"] = "outra coisa";
    const TAnswer first = Send("POST", body);
    ASSERT_EQ(first.Status, 200) << first.Body.dump();
    EXPECT_EQ(first.Body["data"]["codigo"], 1);
    EXPECT_EQ(first.Body["data"]["inativo"], "N");
    EXPECT_EQ(first.Body["data"]["entidade"], "Câmara Municipal");
    EXPECT_EQ(first.Body["data"]["tratamento"], "Presidente da Câmara Municipal");
    EXPECT_EQ(Count(" WHERE CODIGO = 1 AND INATIVO = 'N' AND DESTINATARIO = 'Câmara de Vereadores'"
                    " AND TIPO_ENTIDADE = 1 AND PRONOME = 1"),
              1);

    // A code given is written as it is (created when missing); 0 or none takes the next one,
    // by PUT as by POST. Codes outside the lists are taken and list without a text.
    TJson seven = Recipient(5, 3, "Sindicato Rural");
    seven["codigo"] = 7;
    seven["inativo"] = "S";
    ASSERT_EQ(Send("PUT", seven).Status, 200);
    TJson zero = Recipient(2, 2, "Partido A");
    zero["codigo"] = 0;
    EXPECT_EQ(Send("PUT", zero).Body["data"]["codigo"], 8);
    seven["destinatario"] = "Sindicato dos Trabalhadores Rurais";
    ASSERT_EQ(Send("POST", seven).Status, 200);
    EXPECT_EQ(Count(""), 3);

    const TAnswer all = Get("?orderBy=codigo");
    ASSERT_EQ(all.Status, 200) << all.Body.dump();
    const TJson& rows = all.Body["data"]["tboRecursosFederaisDests"];
    ASSERT_EQ(rows.size(), 3u) << all.Body.dump();
    EXPECT_EQ(rows[1]["codigo"], 7);
    EXPECT_EQ(rows[1]["destinatario"], "Sindicato dos Trabalhadores Rurais");
    EXPECT_EQ(rows[1]["entidade"], "");  // no text for kind 5
    EXPECT_EQ(rows[1]["tratamento"], "Presidente do Sindicato Rural");
    EXPECT_EQ(rows[2]["entidade"], "Partido politico");

    // Filters (the computed texts too), paging, no match.
    EXPECT_EQ(Codes(Get("?inativo=N&orderBy=codigo%20desc")), (std::vector<int>{8, 1}));
    EXPECT_EQ(Codes(Get("?tratamento=CONTAINING('partido')")), (std::vector<int>{8}));
    const TAnswer page =
        Get("?orderBy=codigo", {{"KV-Paginate", "true"}, {"offset", "2"}, {"page", "2"}});
    ASSERT_EQ(page.Status, 200) << page.Body.dump();
    EXPECT_EQ(Codes(page), (std::vector<int>{8}));
    EXPECT_EQ(page.Body["data"]["paginacao"]["totalReg"], "3") << page.Body.dump();
    EXPECT_EQ(Get("?codigo=99").Body["data"], TJson::object());

    struct TCase {
        std::string Id;
        int Status;
        bool Ok;
        const char* Member;
        const char* Text;
    };
    const TCase deletes[] = {
        {"7", 200, true, "data", "Destinatário para notificação excluído."},
        {"7", 200, false, "error", "Destinatário para notificação não encontrado."},
        {"sete", 400, false, "data", "Falha ao excluir o Destinatário para notificação."},
    };
    for (const TCase& c : deletes) {
        const TAnswer answer = Answer(Session->Client().Delete(kDest + c.Id));
        EXPECT_EQ(answer.Status, c.Status) << c.Id << answer.Body.dump();
        EXPECT_EQ(answer.Body["status"], c.Ok) << c.Id;
        EXPECT_EQ(answer.Body[c.Member], c.Text) << answer.Body.dump();
    }
    EXPECT_EQ(Count(""), 2);

    // A text longer than its column fails the save with the database's reason; nothing stays.
    const TAnswer tooLong = Send("POST", Recipient(1, 1, std::string(200, 'x')));
    EXPECT_EQ(tooLong.Status, 400);
    EXPECT_EQ(tooLong.Body["data"], "Não foi possível salvar o Destinatário para Notificação.");
    EXPECT_FALSE(tooLong.Body["error"].get<std::string>().empty()) << tooLong.Body.dump();
    EXPECT_EQ(Count(""), 2);
}

TEST_F(RecursosFederaisDestTest, EveryRuleAnsweredAtOnce) {
    const std::pair<const char*, const char*> kKind = {"tipoEntidade",
                                                       "Informe o Tipo de Entidade de Destinação."};
    const std::pair<const char*, const char*> kAddress = {"pronome",
                                                          "Informe o Pronome de Tratamento."};
    const std::pair<const char*, const char*> kName = {"destinatario",
                                                       "Informe o Nome do Destinatário."};
    const std::pair<const char*, const char*> kFor = {"destinado", "Informe o campo Destinado."};
    const std::pair<const char*, const char*> kStreet = {"endereco",
                                                         "Informe o Endereço do Destinatário."};
    const std::pair<const char*, const char*> kMail = {"email",
                                                       "Informe o E-mail do Destinatário."};
    const int64_t stored = Count("");
    TJson blanks = Recipient(0, 4, " ");
    blanks["email"] = "   ";
    TJson nulls = Recipient(3, 0, "Nome");
    nulls["tipoEntidade"] = nullptr;
    nulls["destinado"] = nullptr;
    struct TCase {
        const char* What;
        TJson Body;
        std::vector<std::pair<const char*, const char*>> Errors;
    };
    const std::vector<TCase> cases = {
        {"empty body", TJson::object(), {kKind, kAddress, kName, kFor, kStreet, kMail}},
        {"zero kind and blanks", blanks, {kKind, kName, kMail}},
        {"nulls and zero address", nulls, {kKind, kAddress, kFor}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        const TAnswer answer = Send("POST", c.Body);
        EXPECT_EQ(answer.Status, 400);
        EXPECT_EQ(answer.Body["status"], false);
        ASSERT_TRUE(answer.Body["data"].is_array()) << answer.Body.dump();
        ASSERT_EQ(answer.Body["data"].size(), c.Errors.size()) << answer.Body.dump();
        for (size_t i = 0; i < c.Errors.size(); ++i) {
            EXPECT_EQ(answer.Body["data"][i]["path"], c.Errors[i].first);
            EXPECT_EQ(answer.Body["data"][i]["message"], c.Errors[i].second);
        }
    }
    const TAnswer noObject = Answer(Session->Client().Post(kDest, "[1]", "application/json"));
    EXPECT_EQ(noObject.Status, 400);
    EXPECT_EQ(noObject.Body["data"], "Não foi possível salvar o Destinatário para Notificação.");
    EXPECT_EQ(Count(""), stored);
}

}  // namespace recursos_federais_dest_tests
