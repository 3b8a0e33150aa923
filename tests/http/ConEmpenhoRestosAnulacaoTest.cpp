// The annulments of restos commitments over HTTP: the balance that can still be cancelled
// (unprocessed first, then processed) and how each save takes from it; the rules of the save as
// a table; the contract lines of each annulment, the posting under code 19 and the requisitions
// of the original commitment; the delete's checks and what a delete removes.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "Session.hpp"
#include "support/BookQueueKeys.hpp"

namespace con_empenho_restos_anulacao_tests {

using TJson = nlohmann::ordered_json;

const std::string kRoot = "/api/v1/torvane/contabil/empenhorestos/anulacao";
const std::string kSaldo = "Este empenho não possui saldo disponivel para anulação.";
// Restos commitment 25 of 2023 carried into 2024: 1,000.00 unprocessed and 300.00 processed.
constexpr int kEmpenho = 9801;
// The ordinary commitment 25 of 2023 it came from, and an unrelated one whose id is the restos
// commitment's.
constexpr int kOriginal = 9810;

class ConEmpenhoRestosAnulacaoTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        if (::testing::Test::HasFatalFailure())
            return;
        auto db = Session->Database();
        for (const std::string& sql : std::vector<std::string>{
                 "INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA, CRE_CNPJ)"
                 " VALUES (980, 'Obras Leste', 'J', '11222333000181')",
                 "INSERT INTO TBO_DESPESA (ID, ENT_CODIGO, EXE_ANO, DES_CODREDUZIDO, DES_ORGAO,"
                 " DES_UNIDADE, DES_FUNCAO, DES_SUBFUNCAO, DES_PROGRAMA, DES_PROJAT, DES_C1,"
                 " DES_C2, DES_C3, DES_C4, DES_C5, DES_C6) VALUES (982, 1, 2023, 982, '02', '001',"
                 " '04', '122', '0001', '2001', '3', '3', '90', '30', '00', '00')",
                 "INSERT INTO CON_EMPENHO (ID, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, CRE_CODIGO)"
                 " VALUES (9810, 25, 1, 2023, 980)",
                 "INSERT INTO CON_EMPENHO (ID, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, CRE_CODIGO)"
                 " VALUES (9801, 77, 1, 2024, 980)",
                 "INSERT INTO CON_NCGERACAO_LIVROS (EXE_ANO, ENT_CODIGO, MES) VALUES (2024, 1, 1)",
                 "UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, ESFINGE) VALUES (1, 1, 0)"
                 " MATCHING (ENT_CODIGO)"})
            db->ExecuteSql(sql);
    }
    void SetUp() override {
        auto db = Session->Database();
        for (const char* table :
             {"CON_EMPENHO_RESTOS", "CON_EMPENHO_RESTOS_FONTE", "CON_EMPENHO_RESTOS_ANULACAO",
              "CON_EMPENHO_RESTOS_ANULACAO_FON", "CON_EMP_RESTOS_CONTRATO_ANUL",
              "CON_EMP_RESTOS_CONT_ANUL_ITENS", "CON_LIQUIDACAO_RESTOS_FONTE",
              "CON_LIQUIDACAO_RES_ANUL_FONTE", "CON_PAGAMENTO_RESTOS_LIQUIDACAO",
              "CON_NCLISTA_GERACAO", "CON_REQUISICAO"})
            db->ExecuteSql(std::string("DELETE FROM ") + table);
        for (const std::string& sql : std::vector<std::string>{
                 "INSERT INTO CON_EMPENHO_RESTOS (ID, EXE_ANO, ENT_CODIGO, EMP_N_EMPENHO, EMP_ANO,"
                 " CRE_CODIGO, ID_DESPESA, EMP_DATA, EMP_VALOR, EMP_DISPONIVEL, EMP_TIPO_EMPENHO)"
                 " VALUES (9801, 2024, 1, 25, 2023, 980, 982, '2023-05-10', 1300, 1300, 1)",
                 "INSERT INTO CON_EMPENHO_RESTOS_FONTE (ID, ID_EMPENHO, EMP_N_EMPENHO, EMP_ANO,"
                 " EXE_ANO, ENT_CODIGO, IDUSO, FONTE, DESDOBRAMENTO, VALOR, PROCESSADO,"
                 " DRGRP_CODIGO, DRESP_CODIGO, DESTREC_CODIGO) VALUES (9801, 9801, 25, 2023, 2024,"
                 " 1, 1, 500, 0, 1000, 300, 1, 500, '0000000')",
                 "INSERT INTO CON_REQUISICAO (CODIGO, ID_EMPENHO, EMP_N_EMPENHO, EXE_ANO,"
                 " ENT_CODIGO) VALUES (9811, 9810, 25, 2023, 1)",
                 "INSERT INTO CON_REQUISICAO (CODIGO, ID_EMPENHO, EMP_N_EMPENHO, EXE_ANO,"
                 " ENT_CODIGO) VALUES (9812, 9801, 77, 2024, 1)"})
            db->ExecuteSql(sql);
    }

    // An annulment on 15/01/2024 of AValue of the restos commitment, from its funding source,
    // giving back one line of contract 12/2023 with one item.
    static TJson Body(double AValue) {
        return TJson{
            {"idEmpenho", kEmpenho},
            {"empNEmpenho", 99},  // the commitment's own number and year are written
            {"anuData", "15/01/2024"},
            {"anuDia", 15},
            {"mesMes", 1},
            {"anuTipo", 1},
            {"anuValor", AValue},
            {"obsCancelamento", "Cancelamento por decreto"},
            {"decNdecreto", 4},
            {"decAno", 2024},
            {"conEmpenhoRestosAnulacaoFonArray",
             TJson::array({{{"iduso", 1}, {"fonte", 500}, {"desdobramento", 0},
                            {"valorAnulacao", AValue}, {"drgrpCodigo", 1}, {"drespCodigo", 500},
                            {"destrecCodigo", "0000000"}}})},
            {"conEmpRestosContratoAnulacaoDetalheArray",
             TJson::array({{{"idContrato", 31},
                            {"contNumero", "12"},
                            {"contAno", 2023},
                            {"linha", 1},
                            {"valor", AValue},
                            {"conEmpRestosContAnulItensArray",
                             TJson::array({{{"cditem", 1}, {"cdproduto", 7}, {"cdunidade", 1},
                                            {"descricao", "Cimento"}, {"quantidade", 2},
                                            {"vlTotal", AValue}}})}}})}};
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
    static TJson Saldo() { return Get("/saldodisponivel/25/2023").Body["data"]; }
    static TJson SaldoOf(double AValue, const char* AKind) {
        return TJson{{"saldodisponivel", AValue}, {"tipoResto", AKind}};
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

TEST_F(ConEmpenhoRestosAnulacaoTest, EachSaveTakesFromTheUnprocessedBalanceFirstThenTheProcessed) {
    EXPECT_EQ(Saldo(), SaldoOf(1000, "não processado"));
    TAnswer first = Save(Body(400));
    ASSERT_EQ(first.Status, 200) << first.Body.dump() << Session->Server().Console();
    const TJson& data = first.Body["data"];
    EXPECT_EQ(data["empNEmpenho"], 25);
    EXPECT_EQ(data["empAno"], 2023);
    EXPECT_EQ(data["anuCodigo"], 1);
    EXPECT_TRUE(data["processoContabilizacao"].is_object()) << data.dump();
    const int id = data["id"];
    // The row's value is unprocessed restos: the balance falls by it.
    EXPECT_EQ(Text("SELECT VALOR_ANULNPROC || '/' || VALOR_ANULPROC || '/' || ANU_CODIGO FROM"
                   " CON_EMPENHO_RESTOS_ANULACAO_FON WHERE ID_EMPENHOANUL = " + std::to_string(id)),
              "400.00/0.00/1");
    // A liquidation of 200.00 takes from the unprocessed restos too: 400.00 are left.
    Session->Database()->ExecuteSql(
        "INSERT INTO CON_LIQUIDACAO_RESTOS_FONTE (ID, EMP_N_EMPENHO, EMP_ANO, EXE_ANO, ENT_CODIGO,"
        " IDUSO, FONTE, DESDOBRAMENTO, VALOR) VALUES (9801, 25, 2023, 2024, 1, 1, 500, 0, 200)");
    EXPECT_EQ(Saldo(), SaldoOf(400, "não processado"));
    EXPECT_EQ(Entries(Save(Body(400.01))), (TEntries{{"anuValor", kSaldo}}));
    TAnswer second = Save(Body(400));
    ASSERT_EQ(second.Status, 200) << second.Body.dump();
    EXPECT_EQ(second.Body["data"]["anuCodigo"], 2);
    // Nothing unprocessed is left: the processed 300.00 are offered, and taken as processed.
    EXPECT_EQ(Saldo(), SaldoOf(300, "processado"));
    TAnswer third = Save(Body(300));
    ASSERT_EQ(third.Status, 200) << third.Body.dump();
    EXPECT_EQ(Text("SELECT VALOR_ANULNPROC || '/' || VALOR_ANULPROC FROM"
                   " CON_EMPENHO_RESTOS_ANULACAO_FON WHERE ID_EMPENHOANUL = " +
                   std::to_string(int(third.Body["data"]["id"]))),
              "0.00/300.00");
    EXPECT_EQ(Saldo(), SaldoOf(0, "não processado"));
    EXPECT_EQ(Entries(Save(Body(0.01))), (TEntries{{"anuValor", kSaldo}}));

    // A change counts its own value back and keeps its number; an id the entity has not is
    // refused.
    TJson change = Body(400.01);
    change["id"] = id;
    change["anuCodigo"] = 77;
    EXPECT_EQ(Entries(Save(change, true)), (TEntries{{"anuValor", kSaldo}}));
    change = Body(350);
    change["id"] = id;
    change["anuCodigo"] = 77;
    TAnswer changed = Save(change, true);
    ASSERT_EQ(changed.Status, 200) << changed.Body.dump();
    EXPECT_EQ(changed.Body["data"]["anuCodigo"], 1);
    EXPECT_EQ(Text("SELECT LIST(ANU_CODIGO || ':' || ANU_VALOR) FROM (SELECT * FROM"
                   " CON_EMPENHO_RESTOS_ANULACAO ORDER BY ANU_CODIGO)"),
              "1:350.00,2:400.00,3:300.00");
    change["id"] = 999999;
    TAnswer unknown = Save(change, true);
    EXPECT_EQ(unknown.Status, 400);
    EXPECT_EQ(unknown.Body["error"], "Anulação de Empenho não encontrado.");
    EXPECT_EQ(Count("CON_EMPENHO_RESTOS_ANULACAO"), "3");
}

// Annulments sent at once that together exceed what the commitment can cancel run one after the
// other: those that fit pass, the others get the balance message, and the balance read back is
// what the stored annulments left.
TEST_F(ConEmpenhoRestosAnulacaoTest, ParallelAnnulmentsNeverCancelMoreThanTheCommitmentHas) {
    const auto answers = AllAtOnce(6, [](int) { return Save(Body(300)); });
    EXPECT_EQ(Passed(answers, kSaldo), 3);
    double answered = 0;
    for (const TAnswer& answer : answers)
        if (answer.Status == 200)
            answered += answer.Body["data"]["anuValor"].get<double>();
    EXPECT_EQ(answered, 900);
    EXPECT_EQ(Text("SELECT COUNT(*) || '|' || SUM(ANU_VALOR) || '|' || SUM(F.VALOR_ANULNPROC) FROM"
                   " CON_EMPENHO_RESTOS_ANULACAO A JOIN CON_EMPENHO_RESTOS_ANULACAO_FON F ON"
                   " F.ID_EMPENHOANUL = A.ID"),
              "3|900.00|900.00");
    EXPECT_EQ(Saldo(), SaldoOf(100, "não processado"));
}

TEST_F(ConEmpenhoRestosAnulacaoTest, NumbersSpanTheTableAndEachAnnulmentKeepsItsContractLine) {
    // An annulment of another entity holds number 5: the next one is 6.
    Session->Database()->ExecuteSql(
        "INSERT INTO CON_EMPENHO_RESTOS_ANULACAO (ID, ANU_CODIGO, ENT_CODIGO, EXE_ANO,"
        " ANU_VALOR) VALUES (9899, 5, 2, 2024, 1)");
    TAnswer first = Save(Body(100));
    ASSERT_EQ(first.Status, 200) << first.Body.dump() << Session->Server().Console();
    EXPECT_EQ(first.Body["data"]["anuCodigo"], 6);
    TAnswer second = Save(Body(100));
    ASSERT_EQ(second.Status, 200) << second.Body.dump();
    EXPECT_EQ(second.Body["data"]["anuCodigo"], 7);
    const int id = second.Body["data"]["id"];
    // The same contract line in both: one row each, with its item.
    EXPECT_EQ(Text("SELECT LIST(LANU_CODIGO || '/' || EMP_ANO || '/' || VALOR) FROM (SELECT * FROM"
                   " CON_EMP_RESTOS_CONTRATO_ANUL ORDER BY LANU_CODIGO)"),
              "6/2023/100.00,7/2023/100.00");
    EXPECT_EQ(Count("CON_EMP_RESTOS_CONT_ANUL_ITENS"), "2");
    // Posted under code 19, once each.
    EXPECT_EQ(Text("SELECT LIST(ID_TABELA || ':' || " + std::string(book_queue_keys::kDocument) +
                   ") FROM (SELECT * FROM"
                   " CON_NCLISTA_GERACAO ORDER BY CHAVE_VALOR_1)"),
              "19:anu_codigo=6 emp_n_empenho=25 emp_ano=2023 exe_ano=2024,"
              "19:anu_codigo=7 emp_n_empenho=25 emp_ano=2023 exe_ano=2024");
    // The requisitions of the original commitment are annulled, not those of the ordinary
    // commitment that carries the restos commitment's id.
    EXPECT_EQ(Text("SELECT LIST(CODIGO || ':' || COALESCE(STATUS, '-')) FROM (SELECT * FROM"
                   " CON_REQUISICAO ORDER BY CODIGO)"),
              "9811:A,9812:-");

    // The detail: the annulment with its source row and its contract line with its item.
    TAnswer detail = Get("/detalhe/?id=" + std::to_string(id));
    ASSERT_EQ(detail.Status, 200) << detail.Body.dump();
    EXPECT_EQ(detail.Body["data"]["creNome"], "Obras Leste");
    EXPECT_EQ(detail.Body["data"]["tipoEmpenho"], "Ordinário");
    ASSERT_EQ(detail.Body["data"]["conEmpenhoRestosAnulacaoFonArray"].size(), 1u);
    ASSERT_EQ(detail.Body["data"]["conEmpRestosContratoAnulacaoDetalheArray"].size(), 1u);
    EXPECT_EQ(detail.Body["data"]["conEmpRestosContratoAnulacaoDetalheArray"][0]
                         ["conEmpRestosContAnulItensArray"][0]["descricao"],
              "Cimento");
    EXPECT_EQ(Get("/detalhe/?id=999999").Body.value("error", ""),
              "Anulação do empenho não localizado.");

    // The delete removes its source rows, contract line and item; the requisitions stay
    // annulled while the other annulment is left, and are given back with the last.
    TAnswer deleted = Delete(id);
    ASSERT_EQ(deleted.Status, 200) << deleted.Body.dump();
    EXPECT_EQ(deleted.Body["data"], "Anulação de Empenho excluído.");
    EXPECT_EQ(Count("CON_EMPENHO_RESTOS_ANULACAO_FON", "ID_EMPENHOANUL = " + std::to_string(id)),
              "0");
    EXPECT_EQ(Count("CON_EMP_RESTOS_CONTRATO_ANUL"), "1");
    EXPECT_EQ(Count("CON_EMP_RESTOS_CONT_ANUL_ITENS"), "1");
    EXPECT_EQ(Text("SELECT STATUS FROM CON_REQUISICAO WHERE CODIGO = 9811"), "A");
    ASSERT_EQ(Delete(first.Body["data"]["id"]).Status, 200);
    EXPECT_EQ(Text("SELECT STATUS FROM CON_REQUISICAO WHERE CODIGO = 9811"), "null");
    TAnswer missing = Delete(id);
    EXPECT_EQ(missing.Status, 200);
    EXPECT_EQ(missing.Body["status"], false);
    EXPECT_EQ(missing.Body["error"], "Anulação de Empenho não encontrado.");
}

TEST_F(ConEmpenhoRestosAnulacaoTest, TheRulesOfTheSaveGiveEveryMessageAtOnce) {
    const std::string mes =
        "Você está tentando lançar uma anulação de empenho com a data fora da competência "
        "selecionada. Não é permitido o lançamento de uma anulação fora da competência.";
    const std::string exercicio =
        "Você está tentando lançar uma anulação de empenho com a data fora do exercício "
        "selecionado. Não é permitido o lançamento de um Empenho fora do exercício selecionado no "
        "momento";
    struct TCase {
        const char* Name;
        TJson Changes;
        TEntries Expected;
    };
    const std::vector<TCase> cases = {
        {"sem data", {{"anuData", ""}}, {{"anuData", "O campo Data está em branco."}}},
        {"sem histórico",
         {{"obsCancelamento", " "}},
         {{"obsCancelamento", "O campo Histórico está em branco."}}},
        {"sem decreto", {{"decNdecreto", 0}}, {{"decNdecreto", "O campo Decreto está em branco."}}},
        {"sem ano do decreto",
         {{"decAno", 0}},
         {{"decNdecreto", "O campo Ano do Decreto está em branco."}}},
        {"sem valor", {{"anuValor", 0}}, {{"anuValor", "O campo Valor da Anulação está em branco."}}},
        {"outro mês", {{"anuData", "15/02/2024"}}, {{"anuData", mes}}},
        {"outro ano, antes do empenho",
         {{"anuData", "15/01/2023"}},
         {{"anuData", exercicio},
          {"anuData", "A data da Anulação não poder ser inferior a data do Empenho."}}},
        {"sem fontes",
         {{"conEmpenhoRestosAnulacaoFonArray", TJson::array()}},
         {{"conEmpenhoRestosAnulacaoFonArray.fonte", "O campo Fonte do Empenho está em branco."}}},
        {"desdobramento negativo",
         {{"conEmpenhoRestosAnulacaoFonArray",
           TJson::array({{{"iduso", 1}, {"fonte", 500}, {"desdobramento", -1},
                          {"valorAnulacao", 10}}})}},
         {{"", "O campo Desdobramento da Fonte está em branco."}}},
        {"acima do saldo", {{"anuValor", 1000.01}}, {{"anuValor", kSaldo}}},
        {"sem empenho",
         {{"idEmpenho", nullptr}},
         {{"idEmpenho", "O campo Empenho está em branco."}, {"anuValor", kSaldo}}},
        {"data inexistente", {{"anuData", "31/02/2024"}}, {{"undefined", "Data inválida '31/02/2024'"}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TJson body = Body(10);
        for (const auto& [key, value] : c.Changes.items()) body[key] = value;
        const TAnswer answer = Save(body);
        EXPECT_EQ(answer.Status, 400);
        EXPECT_EQ(Entries(answer), c.Expected) << answer.Body.dump();
    }
    EXPECT_EQ(Count("CON_EMPENHO_RESTOS_ANULACAO"), "0");
    // A commitment with nothing available is annulled totally already.
    Session->Database()->ExecuteSql("UPDATE CON_EMPENHO_RESTOS SET EMP_DISPONIVEL = 0");
    EXPECT_EQ(Entries(Save(Body(10))), (TEntries{{"", "Esse empenho já foi anulado totalmente."}}));
}

TEST_F(ConEmpenhoRestosAnulacaoTest, ADeleteIsRefusedForAStampedOrProcurementAnnulment) {
    TAnswer saved = Save(Body(100));
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    const int id = saved.Body["data"]["id"];
    auto db = Session->Database();
    db->ExecuteSql("UPDATE CON_EMPENHO_RESTOS_ANULACAO SET PROTOCOLO = 'TCE-1'");
    db->ExecuteSql("UPDATE CON_EMP_RESTOS_CONTRATO_ANUL SET VALOR_ANULADO = 5");
    TAnswer refused = Delete(id);
    EXPECT_EQ(refused.Status, 400);
    EXPECT_EQ(Entries(refused),
              (TEntries{{"protocolo", "Esta liquidação não pode ser excluída, pois a competência "
                                      "já foi protocolada."},
                        {"DELETE", "Esta anulação refere-se a uma solicitação de anulação no "
                                   "sistema do Licitação e não pode ser excluída."}}))
        << refused.Body.dump();
    EXPECT_EQ(Count("CON_EMPENHO_RESTOS_ANULACAO"), "1");
    EXPECT_EQ(Count("CON_EMPENHO_RESTOS_ANULACAO_FON"), "1");
}

}  // namespace con_empenho_restos_anulacao_tests
