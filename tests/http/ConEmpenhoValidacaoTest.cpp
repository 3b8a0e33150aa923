// The checks of a commitment before it is saved, through the save route on a real database:
// one table of bodies and the entries they give, by group of rules, and the rules of the
// appropriation's element ("referente", CON169) as tables of their own.
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "ProcurementStandIn.hpp"
#include "Session.hpp"
#include "domain/commitments/ConEmpenhoController.hpp"
#include "domain/commitments/ConEmpenhoValidacao.hpp"

namespace con_empenho_validacao_tests {

using TJson = nlohmann::ordered_json;
using TEntries = std::vector<std::pair<std::string, std::string>>;

// Ends in a slash, so the routes appended to it ("despesa/", "empenho/") start without one.
const std::string kRoot = "/api/v1/torvane/contabil/";

// Fixture of the tests that go through the routes. The rows below are inserted once for the suite
// and nothing here deletes a saved commitment, so a test must allow for what earlier ones stored.
// Settings, annulments and changes to shared rows are therefore undone at the end of the test that
// makes them. The saves rely on January 2024 being the session's month: January dates pass and
// February ones are refused.
class ConEmpenhoValidacaoTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        // The base goes first, since it provides the Session whose database is used below.
        TSessionSuite::SetUpTestSuite();
        // A fatal assertion in the base's set-up only returns from that function. Without this
        // test the lines below would go on with a session that may not exist.
        if (::testing::Test::HasFatalFailure())
            return;
        auto db = Session->Database();
        // The rows that Appropriation and Body refer to: project 2001, organ 02/01 under ID 10,
        // and creditor 10. That creditor is a company ('J') with its porte filled, so the rules on
        // the creditor stay silent until a case changes them. Its CNPJ is looked for again in the
        // query sent to procurement.
        for (const char* sql :
             {"INSERT INTO TBO_PROJAT (PRJ_CODIGO, EXE_ANO, PRJ_PROJAT, PRJ_DESCRICAO)"
              " VALUES (1, 2024, '2001', 'Manutenção')",
              "INSERT INTO TBO_ORGAO (ID, ORG_CODIGO, EXE_ANO, ENT_CODIGO, ORG_ORGAO, ORG_UNIDADE,"
              " ORG_DESCRICAO) VALUES (10, 1, 2024, 1, '02', '01', 'Secretaria')",
              "INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA, CRE_CNPJ, CRE_PORTECREDOR)"
              " VALUES (10, 'Papelaria', 'J', '11222333000181', 1)"})
            db->ExecuteSql(sql);
        // Owned by the suite and freed in TearDownTestSuite. It is given the session's database,
        // so it is built after the session.
        Procurement = new testing_support::TProcurementStandIn(db);
    }
    static void TearDownTestSuite() {
        // Deleted before the base's tear-down because it was built on the session's database. If
        // the set-up returned early the pointer is still null, and the delete does nothing.
        delete Procurement;
        Procurement = nullptr;
        TSessionSuite::TearDownTestSuite();
    }

    // An appropriation of 2024 and entity 1 (3.3.90.ANElement) under ACode, whose available
    // amount is AValue.
    static void Appropriation(int ACode, double AValue, const std::string& AElement = "30") {
        // Organ, unit, project and idOrgao repeat the rows of SetUpTestSuite, and the source (500,
        // iduso 1, desdobramento 0) is the one that Body's source line pays from. Change them
        // together. The fixed value, the total and reoEstmes1 all carry AValue.
        const TJson body = {{"exeAno", 2024}, {"entCodigo", 1}, {"desCodreduzido", ACode},
                            {"desOrgao", "02"}, {"desUnidade", "01"}, {"desFuncao", "04"},
                            {"desSubfuncao", "122"}, {"desPrograma", "0001"},
                            {"desProjat", "2001"}, {"desC1", "3"}, {"desC2", "3"},
                            {"desC3", "90"}, {"desC4", AElement}, {"desC5", "00"},
                            {"desC6", "00"}, {"desCaracterizacao", "Material"},
                            {"fonteIduso", 1}, {"fonteRecursos", "500"},
                            {"desdobramentoFonte", 0}, {"drgrpCodigo", 1},
                            {"drespCodigo", 500}, {"destrecCodigo", "0000"},
                            {"desValorFixa", AValue}, {"reoEstmesTotal", AValue},
                            {"reoEstmes1", AValue}, {"idOrgao", 10}};
        TAnswer answer =
            Answer(Session->Client().Put(kRoot + "despesa/", body.dump(), "application/json"));
        // ASSERT_EQ needs a function that returns void, and on failure it leaves this helper only,
        // not the test that called it.
        ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
    }

    // A commitment that passes every rule on the appropriation ACode, changed by AChanges
    // (a null member is removed).
    static TJson Body(int ACode, const TJson& AChanges = TJson::object()) {
        // Source 500 with its codes matches the appropriation, and its valor equals empValor. The
        // default date, 15/01/2024, lies in the session's year and month.
        TJson body = {{"empData", "15/01/2024"}, {"desCodreduzido", ACode},
                      {"desSubelemento", "01"}, {"creCodigo", 10}, {"tdespCodigo", 1},
                      {"empHistorico", "Material de expediente"}, {"empValor", 100.0},
                      {"empRef", 8}, {"empSupFundos", 0},
                      {"empenhoFonte", TJson::array({{{"fonte", 500}, {"iduso", 1},
                                                      {"desdobramento", 0},
                                                      {"destrecCodigo", "0000"},
                                                      {"drespCodigo", 500},
                                                      {"drgrpCodigo", 1},
                                                      {"valor", 100.0}}})}};
        // The changes are applied by top-level key: a value replaces the whole member, so a
        // changed empenhoFonte must bring complete lines. A key the body lacks, such as
        // empNEmpenho, is added.
        for (const auto& [key, value] : AChanges.items()) {
            // Null stands for "leave it out", so a case tests a missing member, and a member sent
            // as null can't be expressed this way.
            if (value.is_null())
                body.erase(key);
            else
                body[key] = value;
        }
        // The one source line pays the whole of a changed value.
        if (AChanges.contains("empValor") && AChanges["empValor"].is_number() &&
            !AChanges.contains("empenhoFonte"))
            body["empenhoFonte"][0]["valor"] = AChanges["empValor"];
        return body;
    }

    // Serves for new commitments and for changes alike: a body that carries empNEmpenho changes
    // that commitment. The status is left to the caller, since many cases expect a refusal.
    static TAnswer Save(const TJson& ABody) {
        return Answer(Session->Client().Post(kRoot + "empenho/", ABody.dump(), "application/json"));
    }

    // Reduces a refusal to (path, message) pairs in the order the server gave them, so a
    // comparison also checks the order of the rules. Expects an answer with a "data" member.
    static TEntries Entries(const TAnswer& AAnswer) {
        TEntries entries;
        const auto& data = AAnswer.Body["data"];
        // Only a refusal carries an array here. A saved commitment comes back as an object and
        // gives an empty list, so comparing it with expected entries fails as it should.
        if (data.is_array())
            for (const auto& entry : data)
                entries.emplace_back(entry.value("path", ""), entry.value("message", ""));
        return entries;
    }

    // One pointer for the whole suite. Tests that set replies call Reset before and after, so that
    // none leak into the next test.
    inline static testing_support::TProcurementStandIn* Procurement = nullptr;
};

// The month named is that of the refused date, not the selected one, so this text fits February
// dates only. With no date at all the name is empty, as the "nothing filled" case shows.
const std::string kMonth =
    "Você está tentando lançar um Empenho com a data no mês de Fevereiro. Não é permitido o "
    "lançamento de um Empenho fora do mês selecionado no momento";

// Bodies and the whole list of entries each gives (empty: the commitment is saved).
TEST_F(ConEmpenhoValidacaoTest, BodiesGiveTheEntriesOfTheRulesTheyBreak) {
    // 5000 is far above what the saved cases of 100 each take, so the rule on the available amount
    // can't add an entry.
    Appropriation(101, 5000);
    // One line with its codes blank: zero counts as not filled for fonte, iduso, drespCodigo and
    // drgrpCodigo, and destrecCodigo is absent. desdobramento needs -1, because 0 is a valid value
    // that Body itself uses. TJson::array is spelled out so that the braces give a list holding
    // one object.
    const TJson badSource = TJson::array({{{"fonte", 0}, {"iduso", 0}, {"desdobramento", -1},
                                           {"drespCodigo", 0}, {"drgrpCodigo", 0},
                                           {"valor", 100.0}}});
    // Changes goes to Body and Expected is the complete list, in order. A broken rule doesn't stop
    // the ones after it: without a date, empData is reported three times, as blank, as outside the
    // year and as outside the month. A date that can't exist, such as 31/02/2024, does stop them
    // and leaves a single entry without a path.
    struct TCase {
        const char* Name;
        TJson Changes;
        TEntries Expected;
    } cases[] = {
        {"passes", TJson::object(), {}},
        {"nothing filled",
         {{"empData", nullptr}, {"desCodreduzido", nullptr}, {"desSubelemento", nullptr},
          {"creCodigo", nullptr}, {"tdespCodigo", nullptr}, {"empHistorico", nullptr},
          {"empValor", nullptr}, {"empenhoFonte", nullptr}},
         {{"desCodreduzido", "O campo Dotação está em branco."},
          {"desSubelemento", "O campo SubElemento está em branco."},
          {"creCodigo", "O campo Credor está em branco."},
          {"tdespCodigo", "O campo Tipo de Despesa está em branco."},
          {"empHistorico", "O campo Histórico está em branco."},
          {"empValor", "O campo Valor do Empenho está em branco."},
          {"empData", "O campo Data está em branco."},
          {"empData", "Você está tentando lançar um Empenho com a data fora do exercício "
                      "selecionado. Não é permitido o lançamento de um Empenho fora do exercício "
                      "selecionado no momento"},
          {"empenhoFonte.fonte", "O campo Fonte do Empenho está em branco."},
          {"empData", "Você está tentando lançar um Empenho com a data no mês de . Não é "
                      "permitido o lançamento de um Empenho fora do mês selecionado no momento"}}},
        {"a date that is none stops the checks",
         {{"empData", "31/02/2024"}},
         {{"", "Data inválida '31/02/2024'"}}},
        {"funding-source line of 2024",
         {{"empenhoFonte", badSource}},
         {{"", "O campo Fonte de Recursos da Fonte está em branco."},
          {"", "O campo Iduso  da Fonte está em branco."},
          {"", "O campo destrec_codigo da Fonte de Recursos  está em branco."},
          {"", "O campo dresp_codigo da  Fonte de Recursos está em branco."},
          {"", "O campo drgrp_codigo da Fonte de Recursos  está em branco."},
          {"", "O campo Desdobramento da Fonte está em branco."}}},
        {"another month, no settings row", {{"empData", "10/02/2024"}}, {{"empData", kMonth}}},
        {"forecast before the commitment",
         {{"empenhoPrevPag", TJson::array({{{"prevData", "10/01/2024"}}})}},
         {{"", "A Data da Previsão de Pagamento não pode ser inferior a data do empenho."}}},
        {"forecast without date",
         {{"empenhoPrevPag", TJson::array({{{"prevData", ""}}})}},
         {{"", "O campo Data da Previsão de Pagamento está em branco."}}},
        {"referente on element 30", {{"empRef", 3}},
         {{"empRef", "De acordo com a Dotação escolhida  um Adiantamento, Bilhete de Passagem, "
                     "Nota Fiscal, Recibo  ou Comprovantes Diversos"}}},
        {"tender 10 without reason and ground", {{"empModLicitacao", 10}},
         {{"empLicitRazaoEscolha",
           "Quando a Modalidade da Licitação for 10 ou 11 a Razão deve ser informada."},
          {"empLicitFundamentolegal", "Quando a Modalidade da Licitação for 10 ou 11 a "
                                      "Fundamentação Legal deve ser informada"}}},
        {"inexigibility outside Art. 24", {{"empModLicitacao", 9}, {"empFundamentocompradireta", 2}},
         {{"empLicitFundamentolegal", "Quando a modalidade da licitação for Inexigibilidade de "
                                      "Licitação deve-se informar um inciso pertencente ao Art. "
                                      "24"}}},
        {"inexigibility on Art. 24", {{"empModLicitacao", 9}, {"empFundamentocompradireta", 24}}, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TAnswer answer = Save(Body(101, c.Changes));
        // The check for 200 ends the case here, since a saved commitment has no entries to
        // compare.
        if (c.Expected.empty()) {
            EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
            continue;
        }
        EXPECT_EQ(answer.Status, 400);
        EXPECT_EQ(Entries(answer), c.Expected) << answer.Body.dump();
    }
}

// With a settings row that does not waive the date order, a month mismatch is reported twice
// and an earlier date than a stored commitment is refused.
TEST_F(ConEmpenhoValidacaoTest, SettingsThatKeepTheDateOrderRepeatTheMonthAndCheckTheOrder) {
    // An amount large enough that only the date rules can speak in this test.
    Appropriation(102, 5000);
    // Saved before the settings row exists. It is the later date against which 05/01/2024 is
    // measured below.
    ASSERT_EQ(Save(Body(102, {{"empData", "20/01/2024"}})).Status, 200);
    // MATCHING (ENT_CODIGO) updates the entity's row if there is one and inserts it otherwise, so
    // the statement can be repeated. 'N' is the value that keeps the date order.
    Session->Database()->ExecuteSql(
        "UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, NCONTDATAEMPENHO) VALUES"
        " (1, 1, 'N') MATCHING (ENT_CODIGO)");
    // 10/02 is later than the stored 20/01, so the order itself is respected and both entries come
    // from the month.
    EXPECT_EQ(Entries(Save(Body(102, {{"empData", "10/02/2024"}}))),
              (TEntries{{"empData", kMonth}, {"empData", kMonth}}));
    // 05/01 is in the right month but before the stored 20/01, so the order alone refuses it.
    EXPECT_EQ(Entries(Save(Body(102, {{"empData", "05/01/2024"}}))),
              (TEntries{{"empData", "Você está tentando lançar um Empenho com a data inferior a "
                                    "outro empenho já cadastrado."}}));
    // 'S' waives the order: the month is then reported once, and the same 05/01 that was refused
    // above is saved.
    Session->Database()->ExecuteSql("UPDATE CON_CONFIGURACOES SET NCONTDATAEMPENHO = 'S'");
    EXPECT_EQ(Entries(Save(Body(102, {{"empData", "10/02/2024"}}))),
              (TEntries{{"empData", kMonth}}));
    EXPECT_EQ(Save(Body(102, {{"empData", "05/01/2024"}})).Status, 200);
    // Other tests count on there being no settings row, for instance the case "another month, no
    // settings row".
    Session->Database()->ExecuteSql("DELETE FROM CON_CONFIGURACOES");
}

// The order is kept against the year's latest commitment that has no annulment of kind 0: an
// annulment of another kind keeps it in force; one of kind 0 hands the order to the commitment
// before it.
TEST_F(ConEmpenhoValidacaoTest, TheDateOrderPassesOverACommitmentAnnulledWithKindZero) {
    Appropriation(106, 5000);
    // The 29th is later than any date saved by the tests above, which makes this the year's latest
    // commitment, whatever its appropriation.
    const TAnswer latest = Save(Body(106, {{"empData", "29/01/2024"}}));
    // Fatal, because the number and the id of this commitment are needed for its annulment below.
    ASSERT_EQ(latest.Status, 200) << latest.Body.dump();
    auto db = Session->Database();
    db->ExecuteSql(
        "UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, NCONTDATAEMPENHO) VALUES"
        " (1, 1, 'N') MATCHING (ENT_CODIGO)");
    const TEntries refused = {{"empData", "Você está tentando lançar um Empenho com a data "
                                          "inferior a outro empenho já cadastrado."}};
    // The cases are steps on one state and their order matters. The 28th is refused while the 29th
    // is in force, without an annulment or with one of kind 1. Once the kind is 0 the 28th is
    // saved, and from then on it is the date that refuses the 27th.
    const struct {
        int Kind;  // of the latest commitment's annulment; -1 none
        const char* Date;
        bool Refused;
    } cases[] = {{-1, "28/01/2024", true},
                 {1, "28/01/2024", true},
                 {0, "28/01/2024", false},
                 // The 28th now leads the order: an earlier day is refused again.
                 {0, "27/01/2024", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Kind) + " " + c.Date);
        // The fixed ID 9601 with MATCHING (ID) means one annulment row is rewritten from kind 1 to
        // kind 0, never a second one added. The step with -1 writes nothing.
        if (c.Kind >= 0)
            db->ExecuteSql(
                "UPDATE OR INSERT INTO CON_EMPENHO_ANULACAO (ID, ANU_CODIGO, EMP_N_EMPENHO,"
                " ENT_CODIGO, EXE_ANO, MES_MES, ANU_DATA, ANU_TIPO, ANU_VALOR, ID_EMPENHO)"
                " VALUES (9601, 9601, ?, 1, 2024, 1, '2024-01-29', ?, 100, ?) MATCHING (ID)",
                {TFieldValue(latest.Body["data"].value("empNEmpenho", 0)), TFieldValue(c.Kind),
                 TFieldValue(latest.Body["data"].value("id", 0))});
        const TAnswer answer = Save(Body(106, {{"empData", c.Date}}));
        if (c.Refused)
            EXPECT_EQ(Entries(answer), refused) << answer.Body.dump();
        else
            EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
    }
    // Without its annulment, the commitment of the 29th is in force again.
    db->ExecuteSql("DELETE FROM CON_EMPENHO_ANULACAO WHERE ID = 9601");
    // The commitments of the 28th and 29th stay stored. Later tests save on 15/01/2024, which the
    // order would refuse if this row remained.
    db->ExecuteSql("DELETE FROM CON_CONFIGURACOES");
}

// Commitments saved at once on one appropriation take the numbers after the greatest stored,
// each once and none skipped.
TEST_F(ConEmpenhoValidacaoTest, CommitmentsSavedAtOnceTakeTheNextNumbersWithoutGaps) {
    // 24 saves of 100 take 2400, so none can fail for lack of balance.
    Appropriation(107, 100000);
    constexpr int kSaves = 24;
    // Numbers run by year and entity, not by appropriation, hence the filter. COALESCE gives 0
    // when nothing is stored yet, which makes the first number 1.
    const auto greatest = [] {
        return static_cast<int>(Session->Database()
                                    ->GetValueFromSql("SELECT COALESCE(MAX(EMP_N_EMPENHO), 0) N"
                                                      " FROM CON_EMPENHO WHERE EXE_ANO = 2024"
                                                      " AND ENT_CODIGO = 1")["N"]
                                    .AsInteger());
    };
    // Read before the saves, as earlier tests may have left commitments: the expected numbers are
    // relative to it.
    const int before = greatest();
    // All the bodies are alike, so the saves compete for the same next number and the same
    // appropriation.
    const std::vector<TAnswer> answers =
        AllAtOnce(kSaves, [](int) { return Save(Body(107, {{"empData", "15/01/2024"}})); });
    std::vector<int> numbers;
    for (const TAnswer& answer : answers) {
        EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
        numbers.push_back(answer.Body["data"].value("empNEmpenho", 0));
    }
    // Which save gets which number is open, so only the sorted set can be compared.
    std::sort(numbers.begin(), numbers.end());
    std::vector<int> expected(kSaves);
    // With 7 as the greatest before, the list is 8 to 31. Equality with the sorted numbers rules
    // out a duplicate and a gap at once.
    for (int i = 0; i < kSaves; ++i) expected[static_cast<size_t>(i)] = before + 1 + i;
    EXPECT_EQ(numbers, expected);
    // Checks the table as well as the answers: no number beyond the last one handed out was
    // stored.
    EXPECT_EQ(greatest(), before + kSaves);
}

// The value against the available amount plus the reserves; a change is checked for what it
// adds to the stored value only.
TEST_F(ConEmpenhoValidacaoTest, TheValueMayNotPassTheAvailableAmountNorMayAChangeRaiseItPast) {
    // Of the 900 available, the steps below use 600, then 900, then 10, each measured against what
    // the step before left stored.
    Appropriation(103, 900);
    const std::string refused = "O valor da nota de empenho não pode ser maior que o valor disponível.";
    // Adds 100 to the 900 available, so the limit for this save is 1000 and 1000.01 is one cent
    // past it.
    const TJson reserve = TJson::array({{{"valor", 100.0}}});
    EXPECT_EQ(Entries(Save(Body(103, {{"empValor", 1000.01}, {"empenhoReserva", reserve}}))),
              (TEntries{{"empValor", refused}}));
    const TAnswer saved = Save(Body(103, {{"empValor", 600.0}}));
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    // Identifies the stored commitment; sent back in the body, it turns the save into a change.
    const int number = saved.Body["data"].value("empNEmpenho", 0);
    // A change carries its stored source line, with the new value.
    const auto change = [&](double AValue) {
        // A copy of the line as the server returned it, so whatever it added to the line when
        // storing it goes back unchanged.
        TJson source = saved.Body["data"]["empenhoFonte"];
        source[0]["valor"] = AValue;
        // Since empenhoFonte is among the changes, Body leaves the source line as given here, and
        // its valor has to be set by hand to agree with empValor.
        return Body(103, {{"empNEmpenho", number}, {"empValor", AValue}, {"empenhoFonte", source}});
    };
    // 300 left: a change to 900 adds exactly that, to 900.01 a cent more.
    EXPECT_EQ(Save(change(900.0)).Status, 200);
    // The change before stored 900 and left nothing, so what counts is the 0.02 added now, not the
    // full 900.02.
    EXPECT_EQ(Entries(Save(change(900.02))), (TEntries{{"empValor", refused}}));
    // Lowering the value is never refused.
    EXPECT_EQ(Save(change(10.0)).Status, 200);
}

// A minute (modality 99) whose validity ended before the commitment, and one without balance,
// as the procurement server tells them.
TEST_F(ConEmpenhoValidacaoTest, ThePriceRegistrationMinuteIsAskedOfProcurement) {
    Appropriation(104, 5000);
    // 'S' waives the date order, which matters because this test saves on 15/01/2024 whatever
    // later dates are stored.
    Session->Database()->ExecuteSql(
        "UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, NCONTDATAEMPENHO,"
        " DATA_VENC_CONTRATO_LIQ) VALUES (1, 1, 'S', 'N') MATCHING (ENT_CODIGO)");
    // Modality 99 is what sends the checks to procurement. Number and year are joined as '7/2023'
    // in the query, while the code 55 and the year go into the address of the validity request.
    const TJson minute = {{"empModLicitacao", 99}, {"empCdlicitacao", 55},
                          {"empAnoLicitacao", 2023}, {"empNumLicitacao", 7},
                          {"empTipoContrato", "Ata"}};
    Procurement->Reset();
    // Valid until 10/01, five days before the commitment's date of 15/01, so the minute counts as
    // expired.
    Procurement->Reply("/api/v1/torvane/integracao/share/contabil/spcontabillicmetodo", 200,
                       R"({"data":{"dtvalidade":"10/01/2024"}})");
    // A balance of 50.5 doesn't cover the commitment of 100. The amount arrives as text, not as a
    // number.
    Procurement->Reply("/api/v1/torvane/execute", 200, R"({"data":[{"valor_total":"50.5"}]})");
    // Both entries are expected: an expired minute doesn't keep the balance from being asked.
    EXPECT_EQ(Entries(Save(Body(104, minute))),
              (TEntries{{"", "A ata selecionada encontra-se vencida 10/01/2024"},
                        {"", "A Ata selecionada não possuí saldo disponível."}}));
    const auto calls = Procurement->Calls();
    // Fatal, since calls[0] and calls[1] are read next. The order is fixed too: validity first,
    // balance second.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].Method, "GET");
    EXPECT_EQ(calls[0].Path, "/api/v1/torvane/integracao/share/contabil/spcontabillicmetodo"
                             "?[r0]=dtvalidade&ano=2023&cdlicitacao=55&cdmetodo=99");
    EXPECT_EQ(calls[1].Type, "edtOpen");
    const TJson query = TJson::parse(calls[1].Body);
    EXPECT_TRUE(query.value("exportFieldsTypes", false));
    // The SQL travels in Base64 inside the JSON body, so it must be decoded before its text can be
    // searched.
    const std::string command = TLibFunctions::DecodeBase64(query.value("command", ""));
    EXPECT_NE(command.find("'7/2023'"), std::string::npos) << command;
    // The CNPJ of creditor 10: the balance is asked for the creditor of the commitment, not for
    // the minute alone.
    EXPECT_NE(command.find("'11222333000181'"), std::string::npos) << command;

    Procurement->Reply("/api/v1/torvane/integracao/share/contabil/spcontabillicmetodo", 200,
                       R"({"data":{"dtvalidade":"31/12/2024"}})");
    // A balance of exactly 100.00 is enough for a commitment of 100; only a smaller one is
    // refused.
    Procurement->Reply("/api/v1/torvane/execute", 200, R"({"data":[{"valor_total":"100.00"}]})");
    EXPECT_EQ(Save(Body(104, minute)).Status, 200);
    // A refusal of the server ends the checks with its answer.
    Procurement->Reply("/api/v1/torvane/execute", 500, "sem conexão");
    // The validity reply of 31/12/2024 still stands, so the failed balance query is the only
    // cause. The server's text becomes the message, without a path.
    EXPECT_EQ(Entries(Save(Body(104, minute))), (TEntries{{"", "sem conexão"}}));
    Session->Database()->ExecuteSql("DELETE FROM CON_CONFIGURACOES");
    Procurement->Reset();
}

// The creditor's rules: the person a class of expense asks for, an inactive creditor, the
// porte the audit court of MS asks for, and a bank account the settings make compulsory.
TEST_F(ConEmpenhoValidacaoTest, TheCreditorMustSuitTheExpenseAndBeActive) {
    // Element 39 asks for a company and element 36 for a natural person, so the two appropriations
    // try the rule from both sides.
    Appropriation(105, 5000, "39");
    Appropriation(106, 5000, "36");
    auto db = Session->Database();
    // Creditor 11 is a natural person. Creditor 12 is a company like creditor 10, but inactive for
    // the whole of January 2024, so only the date decides whether it may be used.
    for (const char* sql :
         {"INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA, CRE_CPF) VALUES"
          " (11, 'Ana', 'F', '12345678909')",
          "INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA, CRE_CNPJ, CRE_PORTECREDOR)"
          " VALUES (12, 'Gráfica', 'J', '99888777000166', 1)",
          "INSERT INTO CON_CREDOR_PERIODO_INATIVO (PER_CODIGO, PER_CRE_CODIGO, PER_DATAINICIAL,"
          " PER_DATAFINAL) VALUES (1, 12, '2024-01-01', '2024-01-31')"})
        db->ExecuteSql(sql);
    // Subelement 44 lifts the company rule of element 39 that refuses creditor 11 under Body's
    // default 01. In the last case 01/02/2024 is outside the session's month and can't be saved;
    // that the month is its only entry shows that creditor 12 is active again the day after its
    // period ends.
    struct TCase {
        const char* Name;
        int Appropriation;
        TJson Changes;
        TEntries Expected;
    } cases[] = {
        {"services of a natural person on 39", 105, {{"creCodigo", 11}},
         {{"creCodigo", "Para esta Dotação é necessário que o Credor seja uma Pessoa Jurídica."}}},
        {"39.44 may pay a natural person", 105, {{"creCodigo", 11}, {"desSubelemento", "44"}}, {}},
        {"material of a company on 36", 106, TJson::object(),
         {{"creCodigo", "Para esta Dotação é necessário que o Credor seja uma Pessoa Física."}}},
        {"inactive on the date", 105, {{"creCodigo", 12}},
         {{"creCodigo", "O credor selecionado encontra-se inativo."}}},
        {"active after the period", 105, {{"creCodigo", 12}, {"empData", "01/02/2024"}},
         {{"empData", kMonth}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TAnswer answer = Save(Body(c.Appropriation, c.Changes));
        if (c.Expected.empty()) {
            EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
            continue;
        }
        EXPECT_EQ(Entries(answer), c.Expected) << answer.Body.dump();
    }
    // OBRIGAR_CONTA_EMPENHO = 1 makes the bank account compulsory, and Body sends none. 'S' keeps
    // the date order out of the result.
    db->ExecuteSql(
        "UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, NCONTDATAEMPENHO,"
        " OBRIGAR_CONTA_EMPENHO) VALUES (1, 1, 'S', 1) MATCHING (ENT_CODIGO)");
    // The porte is asked for only with the state set to MS; the cases above ran without it.
    db->ExecuteSql("UPDATE OR INSERT INTO INFO_CLIENTE (ID, VERSAO_ESTADO) VALUES (1, 'MS') MATCHING (ID)");
    db->ExecuteSql("UPDATE CON_CREDOR SET CRE_PORTECREDOR = NULL WHERE CRE_CODIGO = 10");
    // Creditor 10 is a company on element 39, so the rule on the kind of person is met and only
    // the porte and the account remain, in that order.
    EXPECT_EQ(Entries(Save(Body(105))),
              (TEntries{{"creCodigo", "Favor preencher o campo PORTE DO CREDOR no Cadastro de "
                                      "Credor, conforme exigência do TCE-MS."},
                        {"", "A conta corrente é obrigatória."}}));
    // Creditor 10 is the default of every Body, so its porte, the state and the settings are put
    // back for whatever test runs next.
    db->ExecuteSql("UPDATE CON_CREDOR SET CRE_PORTECREDOR = 1 WHERE CRE_CODIGO = 10");
    db->ExecuteSql("UPDATE INFO_CLIENTE SET VERSAO_ESTADO = NULL WHERE ID = 1");
    db->ExecuteSql("DELETE FROM CON_CONFIGURACOES");
}

// What a commitment may pay for on each element ("referente"), the texts exactly.
TEST(ConEmpenhoReferente, TheElementDecidesWhatTheCommitmentMayPayFor) {
    // Compared character by character, so the double spaces, the missing space in "71,93" and the
    // trailing space belong to the expected text.
    const std::string various =
        "A dotação selecionada não pode ser usada como Comprovantes Diversos. Para esta opção "
        "somente será permitido Dotações com os Elementos 05, 09, 13, 18, 31, 43, 47, 48, 41, 61, "
        "71,93. Elemento 39 quando o sub-elemento for 50,69,96 ou 99. Elemento 36 quando o "
        "sub-elemento for 96, 99. ";
    const std::string personnel =
        "Para a dotação Vencimentos e Vantagens Fixas - Pessoal Civil o campo empenho referente "
        "tem que ser Folha de Pagamento ou Rescisão. ";
    // Each case varies the referente (Ref) together with what decides about it. Referente 9 passes
    // on 39.50 but not on 39.01; referente 4 passes on element 11 with Lote 12, where 8 is
    // refused. Referente 3 suits element 14 yet is refused on 39 and 52, each with a text of its
    // own. An empty Expected means the pairing is accepted, as with referente 0 on 39 and 40.
    struct TCase {
        int Ref, Lote;
        const char *El, *C2, *Sub, *Rpps;
        std::string Expected;
    } cases[] = {
        {9, 0, "39", "3", "50", "N", ""},
        {9, 0, "39", "3", "01", "N", various},
        {6, 0, "93", "3", "00", "N", personnel},
        {4, 12, "11", "1", "00", "N", ""},
        {8, 12, "11", "1", "00", "N", personnel},
        {8, 0, "03", "3", "00", "S", personnel},
        {3, 0, "14", "3", "00", "N", ""},
        {8, 0, "14", "3", "00", "N",
         "Para a dotação Diárias - Civil o campo empenho referente tem que ser Diária"},
        {0, 0, "39", "3", "00", "N", ""},
        {8, 0, "39", "3", "00", "N", ""},
        {3, 0, "39", "3", "00", "N",
         "De acordo com a Dotação escolhida  Tarifa Bancária um Adiantamento,Nota Fiscal, Recibo "
         "ou Comprovantes Diversos"},
        {3, 0, "52", "3", "00", "N",
         "De acordo com a Dotação escolhida  uma Nota Fiscal, Recibo ou Comprovantes Diversos"},
        {0, 0, "40", "3", "00", "N", ""},
        {2, 0, "40", "3", "00", "N",
         " De acordo com a Dotação escolhida deve selecionar Nota Fiscal ou  Recibo "},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.Ref) + " on " + c.El + "." + c.Sub);
        // A static function that needs no session or database, hence TEST without the fixture. The
        // literals "3", "90" and "PM" are the same in every case, so the table says nothing about
        // other values for them.
        EXPECT_EQ(TConEmpenhoValidacao::validaReferenteEmpenho(c.Ref, c.Lote, c.El, "3", c.C2,
                                                                "90", c.Sub, "PM", c.Rpps),
                  c.Expected);
    }
}

// The elements a creditor with the entity's own CNPJ may be committed on (e-Sfinge CON169).
TEST(ConEmpenhoCon169, OnlyTheListedElementsTakeTheEntityAsCreditor) {
    // The element alone may decide (01), or the element with its subelement (39.44 and 39.75 pass,
    // 39.01 doesn't), or the type of unit as well: 13.01 is refused for type 1 and allowed for
    // type 3. An element that isn't a number, "x", has to give false and not an exception.
    struct TCase {
        const char *El, *Sub;
        int TipoUnidade;
        bool Allowed;
    } cases[] = {{"13", "99", 1, true}, {"13", "01", 1, false}, {"13", "01", 3, true},
                 {"39", "44", 1, true}, {"39", "75", 1, true},  {"39", "01", 1, false},
                 {"36", "07", 1, true}, {"36", "45", 1, true},  {"30", "01", 1, false},
                 {"01", "00", 1, true}, {"x", "00", 1, false}};
    for (const TCase& c : cases)
        EXPECT_EQ(TConEmpenhoValidacao::ElementoPermitidoCon169(c.El, c.Sub, c.TipoUnidade),
                  c.Allowed)
            << c.El << "." << c.Sub;
}

}  // namespace con_empenho_validacao_tests
