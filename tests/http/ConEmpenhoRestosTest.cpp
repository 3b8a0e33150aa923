// The restos commitments entered directly over HTTP: the save with its sources and forecast, a
// number already carried refused, an update written to the row of its id; the rules of the save
// and of the kind of expense document as tables; the lookups; the delete's checks and what a
// delete removes; the commitment note (tag 19).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "AmountCases.hpp"
#include "Session.hpp"

namespace con_empenho_restos_tests {

using TJson = nlohmann::ordered_json;

const std::string kRoot = "/api/v1/torvane/contabil/empenhorestos";
const std::string kExiste = "Já existe um empenho de restos com este número e ano neste exercício.";

class ConEmpenhoRestosTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        if (::testing::Test::HasFatalFailure())
            return;
        auto db = Session->Database();
        for (const std::string& sql : std::vector<std::string>{
                 "INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA, CRE_CNPJ)"
                 " VALUES (970, 'Comercial Norte', 'J', '11222333000181')",
                 "INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA, CRE_CPF)"
                 " VALUES (971, 'Rui Prado', 'F', '12345678909')",
                 "INSERT INTO TBO_DESPESA (ID, ENT_CODIGO, EXE_ANO, DES_CODREDUZIDO, DES_ORGAO,"
                 " DES_UNIDADE, DES_FUNCAO, DES_SUBFUNCAO, DES_PROGRAMA, DES_PROJAT, DES_C1,"
                 " DES_C2, DES_C3, DES_C4, DES_C5, DES_C6, DES_CARACTERIZACAO) VALUES (972, 1,"
                 " 2023, 972, '02', '001', '04', '122', '0001', '2001', '3', '3', '90', '30',"
                 " '00', '00', 'Material de consumo')",
                 "UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, ESFINGE) VALUES (1, 1, 0)"
                 " MATCHING (ENT_CODIGO)"})
            db->ExecuteSql(sql);
    }
    void SetUp() override {
        auto db = Session->Database();
        for (const char* table :
             {"CON_EMPENHO_RESTOS", "CON_EMPENHO_RESTOS_FONTE", "CON_PREVPAG_RESTOS",
              "CON_LIQUIDACAO_RESTOS", "CON_PAGAMENTO_RESTOS", "CON_EMPENHO_RESTOS_ANULACAO"})
            db->ExecuteSql(std::string("DELETE FROM ") + table);
    }

    // Restos commitment ANumero of 2023 carried into 2024: 1,000.00 of material (3.3.90.30)
    // bought on invoice, from one funding source, with its payment forecast.
    static TJson Body(int ANumero = 15) {
        return TJson{{"empNEmpenho", ANumero},
                     {"empAno", 2023},
                     {"empData", "10/05/2023"},
                     {"empDia", 10},
                     {"mesMes", 5},
                     {"empTipoEmpenho", 1},
                     {"creCodigo", 970},
                     {"tdespCodigo", 1},
                     {"empHistorico", "Material de expediente"},
                     {"desOrgao", "02"},
                     {"desUnidade", "001"},
                     {"desFuncao", "04"},
                     {"desSubfuncao", "122"},
                     {"desPrograma", "0001"},
                     {"desProjat", "2001"},
                     {"desC1", "3"},
                     {"desC2", "3"},
                     {"desC3", "90"},
                     {"desC4", "30"},
                     {"desC5", "00"},
                     {"desC6", "00"},
                     {"desSubelemento", "01"},
                     {"desCodreduzido", 972},
                     {"idDespesa", 972},
                     {"empValor", 1000},
                     {"empRef", 8},
                     {"empSupFundos", 0},
                     {"resProcessado", 0},
                     {"fonteIduso", 1},
                     {"fonteRecursos", "500"},
                     {"empenhoRestosFonte",
                      TJson::array({{{"iduso", 1}, {"fonte", 500}, {"desdobramento", 0},
                                     {"valor", 1000}, {"drgrpCodigo", 9}}})},
                     {"empenhoPrevPag", TJson::array({{{"prevData", "30/06/2024"}}})}};
    }
    static TAnswer Save(const TJson& ABody, bool APut = false) {
        auto client = Session->Client();
        return Answer(APut ? client.Put(kRoot + "/", ABody.dump(), "application/json")
                           : client.Post(kRoot + "/", ABody.dump(), "application/json"));
    }
    static TAnswer Get(const std::string& APath) {
        return Answer(Session->Client().Get(kRoot + APath));
    }
    static TAnswer Delete(int AId) {
        return Answer(Session->Client().Delete(kRoot + "/" + std::to_string(AId)));
    }
    static std::string Text(const std::string& ASql) {
        const auto row = Session->Database()->GetValueFromSql(ASql);
        const auto it = row.begin();
        return it == row.end() || it->second.IsNull() ? "null" : it->second.AsString();
    }
    static std::string Count(const std::string& ATable, const std::string& AWhere = "") {
        return Text("SELECT COUNT(*) FROM " + ATable + (AWhere.empty() ? "" : " WHERE " + AWhere));
    }
    using TEntries = std::vector<std::pair<std::string, std::string>>;
    static TEntries Entries(const TAnswer& AAnswer) {
        TEntries entries;
        if (AAnswer.Body.is_object() && AAnswer.Body["data"].is_array())
            for (const auto& entry : AAnswer.Body["data"])
                entries.emplace_back(entry.value("path", ""), entry.value("message", ""));
        return entries;
    }
};

TEST_F(ConEmpenhoRestosTest, ASaveStoresTheCommitmentItsSourceAndItsForecast) {
    TJson body = Body();
    body["entCodigo"] = 7;  // the request's entity and exercise hold
    body["exeAno"] = 2030;
    TAnswer saved = Save(body);
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump() << Session->Server().Console();
    const int id = saved.Body["data"]["id"];
    ASSERT_GT(id, 0);
    EXPECT_EQ(saved.Body["data"]["empNEmpenho"], 15);
    EXPECT_FALSE(saved.Body["data"].contains("processoContabilizacao"));
    const std::string mine = std::to_string(id);
    EXPECT_EQ(Text("SELECT EMP_N_EMPENHO || '/' || EMP_ANO || '/' || EXE_ANO || '/' || ENT_CODIGO"
                   " || '/' || EMP_VALOR || '/' || USUARIO || '/' || EMP_HISTORICO"
                   " FROM CON_EMPENHO_RESTOS WHERE ID = " + mine),
              "15/2023/2024/1/1000.00/1/Material de expediente");
    // From 2023 on the source's classification is its use, source and breakdown.
    EXPECT_EQ(Text("SELECT EMP_N_EMPENHO || '/' || EMP_ANO || '/' || DRGRP_CODIGO || '/' ||"
                   " DRESP_CODIGO || '/' || DESTREC_CODIGO || '/' || VALOR"
                   " FROM CON_EMPENHO_RESTOS_FONTE WHERE ID_EMPENHO = " + mine),
              "15/2023/1/500/0000000/1000.00");
    // The forecast is numbered 1 and carries the commitment's whole value.
    EXPECT_EQ(Text("SELECT PREV_CODIGO || '/' || PREV_EMP || '/' || PREV_EMPANO || '/' ||"
                   " PREV_ANO || '/' || PREV_ENT || '/' || PREV_VALOR || '/' || PREV_DATA"
                   " FROM CON_PREVPAG_RESTOS WHERE ID_EMPENHO = " + mine),
              "1/15/2023/2024/1/1000.00/2024-06-30");

    // The same number and year again as an insert is refused: the stored one stays.
    TJson again = Body();
    again["empValor"] = 5;
    TAnswer refused = Save(again);
    EXPECT_EQ(refused.Status, 400);
    EXPECT_EQ(Entries(refused), (TEntries{{"empNEmpenho", kExiste}})) << refused.Body.dump();
    EXPECT_EQ(Text("SELECT LIST(EMP_VALOR) FROM CON_EMPENHO_RESTOS"), "1000.00");

    // A second commitment, 16, and an update of 15 to 17: the row of its id changes, with its
    // source and forecast; an update to 16 is refused.
    ASSERT_EQ(Save(Body(16)).Status, 200);
    TJson change = Body(17);
    change["id"] = id;
    change["empValor"] = 1200;
    change["empenhoRestosFonte"] = TJson::array(
        {{{"iduso", 1}, {"fonte", 501}, {"desdobramento", 0}, {"valor", 1200}}});
    change["empenhoPrevPag"] = TJson::array({{{"prevCodigo", 1}, {"prevData", "31/07/2024"}}});
    saved = Save(change, true);
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    EXPECT_EQ(saved.Body["data"]["id"], id);
    EXPECT_EQ(Text("SELECT LIST(EMP_N_EMPENHO || ':' || EMP_VALOR) FROM (SELECT * FROM"
                   " CON_EMPENHO_RESTOS ORDER BY EMP_N_EMPENHO)"),
              "16:1000.00,17:1200.00");
    // The source the body left out stays, under the new number.
    EXPECT_EQ(Text("SELECT LIST(EMP_N_EMPENHO || '/' || FONTE || '/' || VALOR) FROM (SELECT *"
                   " FROM CON_EMPENHO_RESTOS_FONTE WHERE ID_EMPENHO = " + mine + " ORDER BY FONTE)"),
              "17/500/1000.00,17/501/1200.00");
    EXPECT_EQ(Text("SELECT LIST(PREV_CODIGO || '/' || PREV_EMP || '/' || PREV_VALOR || '/' ||"
                   " PREV_DATA) FROM CON_PREVPAG_RESTOS WHERE ID_EMPENHO = " + mine),
              "1/17/1200.00/2024-07-31");
    change["empNEmpenho"] = 16;
    refused = Save(change, true);
    EXPECT_EQ(Entries(refused), (TEntries{{"empNEmpenho", kExiste}})) << refused.Body.dump();
    // An id no commitment of the entity has is not found.
    change["empNEmpenho"] = 18;
    change["id"] = 999999;
    refused = Save(change, true);
    EXPECT_EQ(refused.Status, 400);
    EXPECT_EQ(refused.Body["error"], "Empenho não encontrado.");
    EXPECT_EQ(Count("CON_EMPENHO_RESTOS"), "2");
    // No body object.
    EXPECT_EQ(Answer(Session->Client().Post(kRoot + "/", "[1]", "application/json")).Body["data"],
              "Não foi possível salvar o empenho");

    // The list, one row per source; the detail with its source and names.
    TAnswer list = Get("/?empNEmpenho=17");
    ASSERT_EQ(list.Status, 200) << list.Body.dump();
    // One row per source.
    ASSERT_EQ(list.Body["data"]["conEmpenhoRestoss"].size(), 2u) << list.Body.dump();
    const TJson& row = list.Body["data"]["conEmpenhoRestoss"][0];
    EXPECT_EQ(row["creNome"], "Comercial Norte");
    EXPECT_EQ(row["cpfCnpj"], "11222333000181");
    EXPECT_EQ(row["dotacao"], "02.001-04.122.0001.2001-3.3.90.30.00.00");
    EXPECT_EQ(row["destrecCodigo"], "0000000");
    EXPECT_TRUE(row["nclvrLcto"].is_null()) << row.dump();
    TAnswer detail = Get("/detalhe/?id=" + mine);
    ASSERT_EQ(detail.Status, 200) << detail.Body.dump();
    EXPECT_EQ(detail.Body["data"]["empNEmpenho"], 17);
    ASSERT_EQ(detail.Body["data"]["empenhoRestosFonte"].size(), 2u) << detail.Body.dump();
    EXPECT_EQ(detail.Body["data"]["empenhoRestosFonte"][0]["fonte"], 500);
    EXPECT_EQ(Get("/detalhe/?id=999999").Body.value("error", ""),
              "Empenho de Restos não localizado.");
}

TEST_F(ConEmpenhoRestosTest, TheLookupsOfTheForm) {
    ASSERT_EQ(Save(Body(15)).Status, 200);
    // The exercise is the path's third value: commitment 15 of 2023 is carried into 2024 only.
    EXPECT_EQ(Get("/empenhorestosano/15/2023/2024").Body["data"], (TJson{{"empenhorestos", 15}}));
    EXPECT_EQ(Get("/empenhorestosano/15/2023/2023").Body["data"], (TJson{{"empenhorestos", 0}}));
    EXPECT_EQ(Get("/empenhorestosano/15/2022/2024").Body["data"], (TJson{{"empenhorestos", 0}}));
    EXPECT_EQ(Get("/empenhorestosano/x/2023/2024").Status, 400);
    EXPECT_EQ(Get("/empenhorestosano/15/2023/x").Status, 400);
    for (const auto& [element, kinds, first] :
         {std::tuple{"52", 9u, 101}, std::tuple{"51", 7u, 202}, std::tuple{"61", 7u, 202},
          std::tuple{"30", 0u, 0}, std::tuple{"abc", 0u, 0}}) {
        SCOPED_TRACE(element);
        const TAnswer answer = Get(std::string("/itens/tipobens/") + element);
        ASSERT_EQ(answer.Status, 200);
        const TJson& list = answer.Body["data"]["referente"];
        ASSERT_EQ(list.size(), kinds);
        if (kinds > 0) {
            EXPECT_EQ(list[0]["tipoBem"], first);
            EXPECT_EQ(list[0]["id"], 0);
        }
    }
    EXPECT_EQ(Get("/itens/tipobens/52").Body["data"]["referente"][8]["descricao"],
              "OUTROS BENS MÓVEIS");
}

TEST_F(ConEmpenhoRestosTest, TheRulesOfTheSaveGiveEveryMessageAtOnce) {
    const std::string diversos =
        "A dotação selecionada não pode ser usada como Comprovantes Diversos. Para esta opção "
        "somente será permitido Dotações com os Elementos 05, 09, 13, 18, 31, 43, 47, 48, 41, 61, "
        "71,93. Elemento 39 quando o sub-elemento for 50,69,96 ou 99. Elemento 36 quando o "
        "sub-elemento for 96, 99. ";
    const std::string diarias =
        "Para a dotação Diárias - Civil o campo empenho referente tem que ser Diária";
    const std::string vencimentos =
        "Para a dotação Vencimentos e Vantagens Fixas - Pessoal Civil o campo empenho referente "
        "tem que ser Folha de Pagamento ou Rescisão. ";
    struct TCase {
        const char* Name;
        TJson Changes;
        TEntries Expected;  // none: the save passes
    };
    const std::vector<TCase> cases = {
        {"sem credor",
         {{"creCodigo", nullptr}},
         {{"creCodigo", "O campo Credor está em branco."},
          {"creCodigo", "O campo Credor está em branco. Por favor, preencha."}}},
        {"sem data", {{"empData", ""}}, {{"empData", "O campo Data está em branco."}}},
        {"data inexistente", {{"empData", "31/02/2023"}}, {{"", "Data inválida '31/02/2023'"}}},
        {"ano do exercício",
         {{"empAno", 2024}},
         {{"empAno", "O ano do Restos a Pagar deve ser inferior ao Exercício atual."},
          {"empData", "Está tentando lançar um resto em uma data fora do ano do empenho."}}},
        {"órgão de um dígito",
         {{"desOrgao", "1"}},
         {{"desOrgao", "O campo Órgão deve possuir 2 dígitos. Por favor, preencha."}}},
        {"órgão zero",
         {{"desOrgao", "00"}},
         {{"desOrgao", "O campo Dotação não foi preenchido corretamente. Por favor, preencha."}}},
        {"sem subelemento",
         {{"desSubelemento", " "}},
         {{"desSubelemento", "O campo SubElemento está em branco."}}},
        {"processado igual ao valor", {{"resProcessado", 1}, {"empValor", 100}, {"empLiquidado", 100}}, {}},
        {"processado acima",
         {{"resProcessado", 1}, {"empValor", 100}, {"empLiquidado", 100.01}},
         {{"empLiquidado", "O campo Valor Processado não pode ser maior que o valor processado. "
                           "Por favor, entre com um valor válido."}}},
        {"processado sem valor",
         {{"resProcessado", 1}, {"empLiquidado", 0}},
         {{"empLiquidado", "O campo Valor Processado está em branco. Por favor, preencha."}}},
        {"sem valor",
         {{"empValor", 0}},
         {{"empValor", "O campo Valor do Empenho está em branco. Por favor, preencha."}}},
        {"sem fontes",
         {{"empenhoRestosFonte", TJson::array()}},
         {{"empenhoFonte.fonte", "O campo Fonte do Empenho está em branco."}}},
        {"desdobramento negativo",
         {{"empenhoRestosFonte", TJson::array({{{"iduso", 1}, {"fonte", 500},
                                                {"desdobramento", -1}, {"valor", 1000}}})}},
         {{"empenhoFonte.desdobramento", "O campo Desdobramento da Fonte está em branco."}}},
        {"contrato do elemento 71",
         {{"desC4", "71"}},
         {{"idContrato", "O Contrato torna-se obrigatório quando o Elemento de Despesa é igual a "
                         "71 ou 72."}}},
        {"pessoa física no 339039",
         {{"desC4", "39"}, {"creCodigo", 971}},
         {{"creCodigo", "Para esta Dotação é necessário que o Credor seja uma Pessoa Jurídica."}}},
        // The kind of expense document for the element.
        {"diversos no 39 subelemento 96", {{"empRef", 9}, {"desC4", "39"}, {"desSubelemento", "96"}}, {}},
        {"diversos no 39 subelemento 01",
         {{"empRef", 9}, {"desC4", "39"}, {"desSubelemento", "01"}},
         {{"empRef", diversos}}},
        {"diversos no 93 de 3.3.90", {{"empRef", 9}, {"desC4", "93"}}, {}},
        {"diversos no 93 de 3.1.90", {{"empRef", 9}, {"desC2", "1"}, {"desC4", "93"}}, {{"empRef", diversos}}},
        {"tarifa no 3.3.90.39", {{"empRef", 0}, {"desC4", "39"}}, {}},
        {"folha no 3.3.90.39",
         {{"empRef", 4}, {"desC4", "39"}},
         {{"empRef", "De acordo com a Dotação escolhida  Tarifa Bancária um Adiantamento,Nota "
                     "Fiscal, Recibo ou Comprovantes Diversos"}}},
        {"bilhete no 30", {{"empRef", 2}}, {}},
        {"diária no 30",
         {{"empRef", 3}},
         {{"empRef", "De acordo com a Dotação escolhida  um Adiantamento, Bilhete de Passagem, "
                     "Nota Fiscal, Recibo ou Comprovantes Diversos"}}},
        {"diária no 52",
         {{"empRef", 3}, {"desC4", "52"}},
         {{"empRef", "De acordo com a Dotação escolhida  uma Nota Fiscal, Recibo ou Comprovantes "
                     "Diversos"}}},
        {"diária no 14", {{"empRef", 3}, {"desC4", "14"}}, {}},
        {"recibo no 14", {{"empRef", 5}, {"desC4", "14"}}, {{"empRef", diarias}}},
        {"diversos no 14", {{"empRef", 9}, {"desC4", "14"}}, {{"empRef", diversos}}},
        {"rescisão no 11", {{"empRef", 7}, {"desC4", "11"}}, {}},
        {"nota no 11", {{"empRef", 8}, {"desC4", "11"}}, {{"empRef", vencimentos}}},
        {"outro elemento", {{"empRef", 0}, {"desC4", "92"}}, {}},
    };
    int numero = 100;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TJson body = Body(++numero);
        for (const auto& [key, value] : c.Changes.items()) body[key] = value;
        const TAnswer answer = Save(body);
        if (c.Expected.empty()) {
            EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
            continue;
        }
        EXPECT_EQ(answer.Status, 400);
        EXPECT_EQ(Entries(answer), c.Expected) << answer.Body.dump();
        EXPECT_EQ(Count("CON_EMPENHO_RESTOS", "EMP_N_EMPENHO = " + std::to_string(numero)), "0");
    }
}

TEST_F(ConEmpenhoRestosTest, ADeleteIsRefusedWhileOthersUseTheCommitmentAndRemovesItsRows) {
    TAnswer saved = Save(Body());
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    const int id = saved.Body["data"]["id"];
    const std::string mine = std::to_string(id);
    auto db = Session->Database();
    db->ExecuteSql("INSERT INTO CON_LIQUIDACAO_RESTOS (ID, ID_EMPENHO) VALUES (9701, ?)", {id});
    db->ExecuteSql("INSERT INTO CON_PAGAMENTO_RESTOS (ID, ID_EMPENHO) VALUES (9701, ?)", {id});
    db->ExecuteSql("INSERT INTO CON_EMPENHO_RESTOS_ANULACAO (ID, ID_EMPENHO) VALUES (9701, ?)",
                   {id});
    TAnswer refused = Delete(id);
    EXPECT_EQ(refused.Status, 400);
    EXPECT_EQ(Entries(refused),
              (TEntries{{"DELETE", "Este Empenho não pode ser excluído, pois existe liquidação "
                                   "vinculada a esse empenho."},
                        {"DELETE", "Este Empenho não pode ser excluído, pois existe pagamento "
                                   "vinculada a esse empenho."},
                        {"DELETE", "Este Empenho não pode ser excluído, pois existe anulação "
                                   "vinculada a esse empenho."}}))
        << refused.Body.dump();
    EXPECT_EQ(Count("CON_EMPENHO_RESTOS"), "1");

    for (const char* table :
         {"CON_LIQUIDACAO_RESTOS", "CON_PAGAMENTO_RESTOS", "CON_EMPENHO_RESTOS_ANULACAO"})
        db->ExecuteSql(std::string("DELETE FROM ") + table);
    TAnswer deleted = Delete(id);
    ASSERT_EQ(deleted.Status, 200) << deleted.Body.dump();
    EXPECT_EQ(deleted.Body["status"], true);
    EXPECT_EQ(deleted.Body["data"], "Empenho excluído.");
    // The sources and the forecast go with it.
    EXPECT_EQ(Count("CON_EMPENHO_RESTOS"), "0");
    EXPECT_EQ(Count("CON_EMPENHO_RESTOS_FONTE", "ID_EMPENHO = " + mine), "0");
    EXPECT_EQ(Count("CON_PREVPAG_RESTOS", "ID_EMPENHO = " + mine), "0");
    TAnswer missing = Delete(id);
    EXPECT_EQ(missing.Status, 200);
    EXPECT_EQ(missing.Body["status"], false);
    EXPECT_EQ(missing.Body["error"], "Empenho não encontrado.");
}

// The amounts of the case table through a restos commitment's value and its one source, each
// case under a number of its own.
TEST_F(ConEmpenhoRestosTest, AmountsAreKeptToTheCentOrRefusedNamingTheirField) {
    static int number = 700;
    testing_support::CheckAmounts<TAnswer>(
        {{"empValor", "valor"},
         [](const TJson& AValue) {
             TJson body = Body(++number);
             body["empValor"] = AValue;
             body["empenhoRestosFonte"][0]["valor"] = AValue;
             return Save(body);
         },
         [] { return std::stoll(Count("CON_EMPENHO_RESTOS")); },
         [](const TAnswer& AAnswer) {
             const TJson& data = AAnswer.Body["data"];
             return std::pair{data["empValor"].get<double>(), Session->Database()
                                  ->GetValueFromSql("SELECT EMP_VALOR FROM CON_EMPENHO_RESTOS WHERE ID = " +
                                                    data["id"].dump())["EMP_VALOR"]
                                  .AsFloat()};
         }});
}

}  // namespace con_empenho_restos_tests
