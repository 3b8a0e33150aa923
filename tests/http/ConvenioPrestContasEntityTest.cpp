// The accountability instalments of agreements ("convenio/prestcontas"), and with them every
// record of an agreement (amendments, publications, rescissions), belong to the entity of their
// agreement: a request lists, saves, rewrites and deletes only those of its own entity's
// agreements. Entity 2 is made through the entity route; the administrator enters the agreements
// and instalments of both entities, and CAROL, an ordinary user, is linked to entity 1 only.
#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>
#include <cstdint>
#include <set>
#include <utility>
#include <string>
#include <vector>

#include "Session.hpp"

namespace convenio_prest_contas_entity_tests {

using TJson = nlohmann::ordered_json;

const std::string kV1 = "/api/v1/torvane/contabil/";
const std::string kRoute = kV1 + "convenio/prestcontas/";
const char* const kNotFound = "Prestação de contas do convênio não encontrado.";
const char* const kSaveFailure = "Não foi possível salvar a Prestação de Contas do Convênio";

// A kind of record of an agreement: its route, its list's member, its texts, its table and a body
// its rules accept but for the agreement. Amendments name the agreement's year "exeConvenio".
struct TSatellite {
    const char* Name;
    std::string Route;
    std::string Member;
    std::string Table;
    std::string YearMember;
    std::string NotFound;
    std::string SaveFailure;
    std::string Deleted;
    TJson Fields;

    TJson Body(const TJson& AAgreement) const {
        TJson body = Fields;
        body.update(AAgreement);
        return body;
    }
};

const std::vector<TSatellite>& Satellites() {
    static const std::vector<TSatellite> satellites = {
        {"amendments", kV1 + "convenio/aditivo/", "conConvenioAditivos", "CON_CONVENIO_ADITIVO",
         "exeConvenio", "Aditivo do convênio não encontrado.",
         "Não foi possível salvar o Aditivo do Convênio", "Aditivo do convênio excluído.",
         {{"numAditivo", 1}, {"exeAditivo", 2024}, {"dataAditivo", "10/01/2024"},
          {"dataVencimento", "05/03/2024"}, {"valor", 150.25}, {"natureza", "X+"}}},
        {"publications", kV1 + "convenio/publicacao/", "conConvenioPublicacaos",
         "CON_CONVENIO_PUBLICACAO", "convAno", "Publicação do convênio não encontrado.",
         "Não foi possível salvar a Publicação do Convênio",
         "Publicação do convênio excluído.",
         {{"pconvData", "12/01/2024"}, {"pconvTipo", 1},
          {"pconvVeiccomunicacao", "Diário Oficial"}}},
        {"instalments", kRoute, "conConvenioPrestContass", "CON_CONVENIO_PREST_CONTAS", "convAno",
         kNotFound, kSaveFailure, "Prestação de contas do convênio excluído.",
         {{"data", "15/01/2024"}, {"origemRecurso", 1}, {"numProtocolo", 10},
          {"anoProtocolo", 2024}, {"valor", 300}, {"aprovacaoPrestacaoContas", "S"}}},
        {"rescissions", kV1 + "convenio/rescisao/", "conRescisaoConvenios",
         "CON_RESCISAO_CONVENIO", "convAno", "Rescisão do convênio não encontrado.",
         "Não foi possível salvar a Rescisão do Convênio", "Rescisão do convênio excluído.",
         {{"resData", "20/01/2024"}, {"resDataPublicacao", "21/01/2024"},
          {"resMotivo", "Inexecução"}}},
    };
    return satellites;
}

class ConvenioPrestContasEntityTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        if (HasFatalFailure())
            return;
        const TJson entity = {{"entCodigo", 0},           {"entNome", "Câmara Municipal"},
                              {"entEndereco", "Rua Sete"}, {"entNumero", 100},
                              {"entCidade", "Dourados"},   {"entUf", "MS"},
                              {"entCnpj", "11.222.333/0001-81"}, {"entAbrev", "CM"},
                              {"entTipoEntidade", 2},      {"dataFundacao", "01/01/1990"},
                              {"entResponsavel", "Ana"},   {"entCpfResp", "52998224725"}};
        const TAnswer made = Send(Admin(), "POST", kV1 + "entidade/", entity, 1);
        ASSERT_EQ(made.Status, 200) << made.Body.dump();
        Other = made.Body["data"]["entCodigo"];
        ASSERT_GT(Other, 1);

        ASSERT_EQ(Send(Admin(), "PUT", kV1 + "grupo/usuario/",
                       {{"gruCodigo", 2}, {"gruNome", "USUÁRIOS"}}, 1)
                      .Status,
                  200);
        const TAnswer carol =
            Send(Admin(), "POST", kV1 + "user/",
                 {{"userName", "CAROL"},
                  {"userNome", "CAROL"},
                  {"userPwshash", testing_support::PasswordHash("senha da carol")},
                  {"gruCodigo", 2},
                  {"userGrupo", 2},
                  {"userDesabilitado", 0},
                  {"entidades", TJson::array({{{"entCodigo", 1}}})}},
                 1);
        ASSERT_EQ(carol.Status, 200) << carol.Body.dump();
        httplib::Client login("127.0.0.1", Session->Server().Port);
        const auto logged = login.Get(
            "/api/v1/torvane/auth",
            {{"Authorization", testing_support::BasicHeader("CAROL", "senha da carol")}});
        ASSERT_TRUE(logged && logged->status == 201) << (logged ? logged->body : "");
        Carol = TJson::parse(logged->body)["data"]["token"].get<std::string>();

        Own = Agreement(960, 1);
        Foreign = Agreement(961, Other);
    }

    static std::string Admin() { return Session->Token(); }

    static TAnswer Send(const std::string& AToken, const std::string& AMethod,
                        const std::string& APath, const TJson& ABody, int AEntity) {
        httplib::Client client("127.0.0.1", Session->Server().Port);
        client.set_read_timeout(30, 0);
        client.set_bearer_token_auth(AToken);
        const httplib::Headers headers = {
            {"entidade", std::to_string(AEntity)}, {"exercicio", "2024"}, {"competencia", "1"}};
        const std::string body = ABody.is_null() ? std::string() : ABody.dump();
        return Answer(AMethod == "GET"      ? client.Get(APath, headers)
                      : AMethod == "DELETE" ? client.Delete(APath, headers)
                      : AMethod == "PUT"    ? client.Put(APath, headers, body, "application/json")
                                            : client.Post(APath, headers, body, "application/json"));
    }

    // An agreement ANumber/2024 of AEntity, entered by the administrator; its row's ID.
    static int Agreement(int ANumber, int AEntity) {
        const TAnswer saved = Send(Admin(), "POST", kV1 + "convenio/",
                                   {{"convNumero", ANumber},
                                    {"convAno", 2024},
                                    {"convDataassinatura", "10/01/2024"},
                                    {"convDatapublicacao", "11/01/2024"},
                                    {"convDatavencimento", "31/12/2024"},
                                    {"convObjetivo", "Reforma"},
                                    {"convTipo", 1},
                                    {"convObra", "N"},
                                    {"convModalidade", 1},
                                    {"convEsferagoverno", 2},
                                    {"convValor", 1000},
                                    {"convTipoprestacaocontas", 1}},
                                   AEntity);
        EXPECT_EQ(saved.Status, 200) << saved.Body.dump();
        return saved.Body["data"].value("id", 0);
    }

    static TJson Instalment(const TJson& AAgreement) {
        TJson body = {{"data", "15/01/2024"},     {"origemRecurso", 1},
                      {"numProtocolo", 10},       {"anoProtocolo", 2024},
                      {"valor", 300},             {"aprovacaoPrestacaoContas", "S"}};
        body.update(AAgreement);
        return body;
    }
    // A record the administrator saves under AEntity on ARoute (the instalments by default); its
    // ID.
    static int Saved(const TJson& ABody, int AEntity, const std::string& ARoute = kRoute) {
        const TAnswer saved = Send(Admin(), "POST", ARoute, ABody, AEntity);
        EXPECT_EQ(saved.Status, 200) << saved.Body.dump();
        return saved.Body["data"].value("id", 0);
    }
    // The IDs that the list of ARoute (the instalments by default) shows AToken under AEntity.
    static std::set<int> Listed(const std::string& AToken, int AEntity,
                                const std::string& ARoute = kRoute,
                                const std::string& AMember = "conConvenioPrestContass") {
        const TAnswer list = Send(AToken, "GET", ARoute, nullptr, AEntity);
        EXPECT_EQ(list.Status, 200) << list.Body.dump();
        std::set<int> ids;
        for (const TJson& row : list.Body["data"].value(AMember, TJson::array()))
            ids.insert(row["id"].get<int>());
        return ids;
    }
    // The agreement row and number of record AId of ATable; "none" when there is no such row.
    static std::string Owner(const std::string& ATable, int AId) {
        const auto row = Session->Database()->GetValueFromSql(
            "SELECT CONV_NUMERO || '/' || ID_CONVENIO AS V FROM " + ATable +
            " WHERE ID = " + std::to_string(AId));
        return row.count("V") == 0 || row.at("V").IsNull() ? "none" : row.at("V").AsString();
    }
    static int64_t Count() {
        return Session->Database()
            ->GetValueFromSql("SELECT COUNT(*) AS N FROM CON_CONVENIO_PREST_CONTAS")
            .at("N")
            .AsInteger();
    }
    static std::string Stored(int AId) {
        const auto row = Session->Database()->GetValueFromSql(
            "SELECT CONV_NUMERO || '/' || ID_CONVENIO || '/' || VALOR AS V"
            " FROM CON_CONVENIO_PREST_CONTAS WHERE ID = " + std::to_string(AId));
        return row.count("V") == 0 || row.at("V").IsNull() ? "none" : row.at("V").AsString();
    }

    inline static int Other = 0;
    inline static int Own = 0;
    inline static int Foreign = 0;
    inline static std::string Carol;
};

TEST_F(ConvenioPrestContasEntityTest, AnInstalmentNamesAnAgreementOfTheRequestsEntity) {
    // Named by its row alone, an agreement gives the instalment its number and year.
    const TAnswer byRow = Send(Admin(), "POST", kRoute, Instalment({{"idConvenio", Own}}), 1);
    ASSERT_EQ(byRow.Status, 200) << byRow.Body.dump();
    EXPECT_EQ(byRow.Body["data"]["convNumero"], 960);
    EXPECT_EQ(byRow.Body["data"]["convAno"], 2024);
    EXPECT_EQ(byRow.Body["data"]["numParcela"], 1);
    const TAnswer byNumber =
        Send(Carol, "POST", kRoute, Instalment({{"convNumero", 960}, {"convAno", 2024}}), 1);
    ASSERT_EQ(byNumber.Status, 200) << byNumber.Body.dump();
    EXPECT_EQ(byNumber.Body["data"]["idConvenio"], Own);
    EXPECT_EQ(byNumber.Body["data"]["numParcela"], 2);

    const struct {
        const char* Name;
        TJson Agreement;
    } refused[] = {
        {"no agreement at all", {{"convNumero", 5}, {"convAno", 2024}}},
        {"nothing named", TJson::object()},
        {"another entity's by its row", {{"idConvenio", Foreign}}},
        {"another entity's by number", {{"convNumero", 961}, {"convAno", 2024}}},
        {"own row, another entity's number", {{"idConvenio", Own}, {"convNumero", 961}}},
        {"own number, another year", {{"convNumero", 960}, {"convAno", 2023}}},
    };
    const TJson entries = TJson::array({{{"path", "convNumero"},
                                         {"message", "Convênio não encontrado."}}});
    const int64_t before = Count();
    for (const auto& c : refused) {
        SCOPED_TRACE(c.Name);
        const TAnswer answer = Send(Admin(), "POST", kRoute, Instalment(c.Agreement), 1);
        EXPECT_EQ(answer.Status, 400) << answer.Body.dump();
        EXPECT_EQ(answer.Body["data"], entries) << answer.Body.dump();
    }
    EXPECT_EQ(Count(), before);
}

TEST_F(ConvenioPrestContasEntityTest, AnotherEntitysInstalmentsAreNeitherListedChangedNorDeleted) {
    const int own = Saved(Instalment({{"idConvenio", Own}}), 1);
    const int foreign = Saved(Instalment({{"idConvenio", Foreign}}), Other);
    const std::string ownRow = Stored(own);
    const std::string foreignRow = Stored(foreign);

    EXPECT_EQ(Listed(Admin(), 1), std::set<int>{own});
    EXPECT_EQ(Listed(Carol, 1), std::set<int>{own});
    EXPECT_EQ(Listed(Admin(), Other), std::set<int>{foreign});
    EXPECT_EQ(Listed(Admin(), Other + 1), std::set<int>{});  // an entity without agreements

    const std::string denied =
        "Acesso negado: o usuário não está vinculado à entidade " + std::to_string(Other) + ".";
    TJson intoOwn = Instalment({{"idConvenio", Own}, {"valor", 999}});
    intoOwn["id"] = foreign;
    TJson intoForeign = Instalment({{"idConvenio", Foreign}, {"valor", 999}});
    intoForeign["id"] = own;
    const struct {
        const char* Name;
        std::string Token;
        std::string Method;
        std::string Path;
        TJson Body;
        int Entity;
        int Status;
        std::string Data;   // the answer's data, when it is a text
        std::string Error;
    } cases[] = {
        // The administrator is linked to every entity: another entity's row is not there for it.
        {"entity 2 rewrites entity 1's", Admin(), "PUT", kRoute, intoForeign, Other, 400,
         kSaveFailure, kNotFound},
        {"entity 1 moves entity 2's into its own agreement", Admin(), "PUT", kRoute, intoOwn, 1,
         400, kSaveFailure, kNotFound},
        {"entity 2 deletes entity 1's", Admin(), "DELETE", kRoute + std::to_string(own), nullptr,
         Other, 200, "", kNotFound},
        // CAROL is not linked to entity 2: its rows are refused to her by their entity.
        {"CAROL moves entity 2's into entity 1", Carol, "PUT", kRoute, intoOwn, 1, 403, "",
         denied},
        {"CAROL deletes entity 2's", Carol, "DELETE", kRoute + std::to_string(foreign), nullptr,
         1, 403, "", denied},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const TAnswer answer = Send(c.Token, c.Method, c.Path, c.Body, c.Entity);
        EXPECT_EQ(answer.Status, c.Status) << answer.Body.dump();
        EXPECT_EQ(answer.Body["status"], false) << answer.Body.dump();
        EXPECT_EQ(answer.Body.value("error", std::string()), c.Error) << answer.Body.dump();
        if (!c.Data.empty())
            EXPECT_EQ(answer.Body["data"], c.Data) << answer.Body.dump();
    }
    EXPECT_EQ(Stored(own), ownRow);
    EXPECT_EQ(Stored(foreign), foreignRow);

    // Each entity's own request changes and deletes its own.
    TJson changed = Instalment({{"idConvenio", Own}, {"valor", 45.5}});
    changed["id"] = own;
    const TAnswer rewritten = Send(Carol, "PUT", kRoute, changed, 1);
    ASSERT_EQ(rewritten.Status, 200) << rewritten.Body.dump();
    EXPECT_EQ(Stored(own), "960/" + std::to_string(Own) + "/45.50");
    for (const auto& [id, entity] : {std::pair{own, 1}, std::pair{foreign, Other}}) {
        const TAnswer deleted =
            Send(Admin(), "DELETE", kRoute + std::to_string(id), nullptr, entity);
        EXPECT_EQ(deleted.Status, 200) << deleted.Body.dump();
        EXPECT_EQ(deleted.Body["data"], "Prestação de contas do convênio excluído.");
        EXPECT_EQ(Stored(id), "none");
    }
}

// Every record of an agreement, the instalments among them, is its agreement's entity's.
TEST_F(ConvenioPrestContasEntityTest, EveryRecordOfAnAgreementIsItsAgreementsEntitys) {
    const std::string denied =
        "Acesso negado: o usuário não está vinculado à entidade " + std::to_string(Other) + ".";
    const TJson notFound = TJson::array({{{"path", "convNumero"},
                                          {"message", "Convênio não encontrado."}}});
    for (const TSatellite& sat : Satellites()) {
        SCOPED_TRACE(sat.Name);
        // Named by its row alone, the agreement gives the record its number and year.
        const TAnswer byRow = Send(Admin(), "POST", sat.Route, sat.Body({{"idConvenio", Own}}), 1);
        ASSERT_EQ(byRow.Status, 200) << byRow.Body.dump();
        EXPECT_EQ(byRow.Body["data"]["convNumero"], 960);
        EXPECT_EQ(byRow.Body["data"][sat.YearMember], 2024);
        const int own = byRow.Body["data"]["id"];
        const int foreign = Saved(sat.Body({{"idConvenio", Foreign}}), Other, sat.Route);

        EXPECT_EQ(Listed(Admin(), 1, sat.Route, sat.Member), std::set<int>{own});
        EXPECT_EQ(Listed(Carol, 1, sat.Route, sat.Member), std::set<int>{own});
        EXPECT_EQ(Listed(Admin(), Other, sat.Route, sat.Member), std::set<int>{foreign});

        // Another entity's agreement is no agreement for a save, by its row or by its number.
        // (Its number and year go with the row: the rules of a rescission or an amendment ask
        // for them before the agreement is answered.)
        for (const TJson& agreement :
             {TJson{{"idConvenio", Foreign}, {"convNumero", 961}, {sat.YearMember, 2024}},
              TJson{{"convNumero", 961}, {sat.YearMember, 2024}}}) {
            const TAnswer answer = Send(Admin(), "POST", sat.Route, sat.Body(agreement), 1);
            EXPECT_EQ(answer.Status, 400) << answer.Body.dump();
            EXPECT_EQ(answer.Body["data"], notFound) << answer.Body.dump();
        }

        TJson intoOwn = sat.Body({{"idConvenio", Own}});
        intoOwn["id"] = foreign;
        TJson intoForeign = sat.Body({{"idConvenio", Foreign}});
        intoForeign["id"] = own;
        const std::string ownRow = Owner(sat.Table, own);
        const std::string foreignRow = Owner(sat.Table, foreign);
        const struct {
            const char* Name;
            std::string Token;
            std::string Method;
            std::string Path;
            TJson Body;
            int Entity;
            int Status;
            std::string Data;  // the answer's data, when it is a text
            std::string Error;
        } cases[] = {
            {"entity 2 rewrites entity 1's", Admin(), "PUT", sat.Route, intoForeign, Other, 400,
             sat.SaveFailure, sat.NotFound},
            {"entity 2 deletes entity 1's", Admin(), "DELETE", sat.Route + std::to_string(own),
             nullptr, Other, 200, "", sat.NotFound},
            {"CAROL moves entity 2's into entity 1", Carol, "PUT", sat.Route, intoOwn, 1, 403, "",
             denied},
            {"CAROL deletes entity 2's", Carol, "DELETE", sat.Route + std::to_string(foreign),
             nullptr, 1, 403, "", denied},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.Name);
            const TAnswer answer = Send(c.Token, c.Method, c.Path, c.Body, c.Entity);
            EXPECT_EQ(answer.Status, c.Status) << answer.Body.dump();
            EXPECT_EQ(answer.Body["status"], false) << answer.Body.dump();
            EXPECT_EQ(answer.Body.value("error", std::string()), c.Error) << answer.Body.dump();
            if (!c.Data.empty())
                EXPECT_EQ(answer.Body["data"], c.Data) << answer.Body.dump();
        }
        EXPECT_EQ(Owner(sat.Table, own), ownRow);
        EXPECT_EQ(Owner(sat.Table, foreign), foreignRow);

        // The amendment in force is read among the request's entity's amendments alone.
        if (sat.Table == "CON_CONVENIO_ADITIVO") {
            const std::string inForce = sat.Route + "vigente/?convNumero=961";
            EXPECT_EQ(Send(Admin(), "GET", inForce, nullptr, 1).Body["data"], TJson::object());
            const TAnswer theirs = Send(Admin(), "GET", inForce, nullptr, Other);
            EXPECT_EQ(theirs.Body["data"][sat.Member][0]["id"], foreign) << theirs.Body.dump();
        }

        for (const auto& [id, entity] : {std::pair{own, 1}, std::pair{foreign, Other}}) {
            const TAnswer deleted =
                Send(Admin(), "DELETE", sat.Route + std::to_string(id), nullptr, entity);
            EXPECT_EQ(deleted.Status, 200) << deleted.Body.dump();
            EXPECT_EQ(deleted.Body["data"], sat.Deleted) << deleted.Body.dump();
            EXPECT_EQ(Owner(sat.Table, id), "none");
        }
    }
}

}  // namespace convenio_prest_contas_entity_tests
