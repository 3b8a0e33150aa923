// The commitment routes on a real database with the procurement server's stand-in: the save
// with every kind of child, its pushes and its numbering, the re-save, a push the server
// refuses, the deletes with their refusals and withdrawals, the spending flags, the detail and
// the lookups of the commitment form.
#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "AmountCases.hpp"
#include "ProcurementStandIn.hpp"
#include "Session.hpp"
#include "TynStandIn.hpp"
#include "support/BookQueueKeys.hpp"

namespace con_empenho_tests {

using TJson = nlohmann::ordered_json;

const std::string kRoot = "/api/v1/torvane/contabil/";
const std::string kContract = "/api/v1/torvane/integracao/share/contabil/contrato";
const std::string kRequisition = "/api/v1/torvane/integracao/share/contabil/requisicao";

class ConEmpenhoTest : public testing_support::TSessionSuite {
protected:
    // gtest calls the static SetUpTestSuite of the class named in TEST_F, so a derived suite can
    // hide this one and start its server with other settings through the same SetUpWith.
    static void SetUpTestSuite() { SetUpWith(""); }
    // The suite's server (with AIniLines among its settings) and the rows every test reads.
    static void SetUpWith(const std::string& AIniLines) {
        StartSession(AIniLines);
        // A fatal assertion inside StartSession returns from that function alone, so the failure
        // is asked for here; without this stop the inserts below would run on a session that did
        // not start.
        if (::testing::Test::HasFatalFailure())
            return;
        auto db = Session->Database();
        // The codes here are the ones the request bodies use: project 2001 and office 10 ('02',
        // '01') by PutAppropriation, creditor 10 and expense type 1 by Body, account 3 by Children
        // and the payroll lot, accounts 4 and 5 by the re-save. Changing one means changing it
        // there too.
        for (const char* sql :
             {"INSERT INTO TBO_PROJAT (PRJ_CODIGO, EXE_ANO, PRJ_PROJAT, PRJ_DESCRICAO)"
              " VALUES (1, 2024, '2001', 'Manutenção')",
              "INSERT INTO TBO_ORGAO (ID, ORG_CODIGO, EXE_ANO, ENT_CODIGO, ORG_ORGAO, ORG_UNIDADE,"
              " ORG_DESCRICAO) VALUES (10, 1, 2024, 1, '02', '01', 'Secretaria')",
              "INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA, CRE_CNPJ, CRE_PORTECREDOR)"
              " VALUES (10, 'Papelaria', 'J', '11222333000181', 1)",
              "INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO, PCASP_CODIGO) VALUES"
              " (3, 1, 'Movimento', '11111190000')",
              "INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO, PCASP_CODIGO) VALUES"
              " (4, 1, 'Aplicação', '11111190000')",
              "INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO, PCASP_CODIGO) VALUES"
              " (5, 1, 'Vinculada', '11111190000')",
              "INSERT INTO CON_TIPO_DESPESA (TDES_CODIGO, TDES_DESCRICAO) VALUES (1, 'Ordinário')"})
            db->ExecuteSql(sql);
        // Appropriation 201 is shared by the tests that do not care about balance. Its million is
        // large enough for their commitments of around 100 to add up over the suite without
        // meeting the balance check; a test about free balance makes a small appropriation
        // instead.
        const TAnswer answer = PutAppropriation(201, 1000000.0);
        ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
        Procurement = new testing_support::TProcurementStandIn(db);
    }
    static void TearDownTestSuite() {
        delete Procurement;
        Procurement = nullptr;
        TSessionSuite::TearDownTestSuite();
    }
    // Drops both the recorded calls and the replies set with Reply, so a refusal arranged in one
    // test cannot reach the next. Tests also call Reset halfway when they want to count the calls
    // of a single request.
    void SetUp() override { Procurement->Reset(); }

    // Appropriation ACode of 2024 with AValue fixed, saved through its route.
    static TAnswer PutAppropriation(int ACode, double AValue) {
        // AValue goes into desValorFixa, reoEstmesTotal and reoEstmes1 alike, so the total and its
        // one monthly figure agree: 900.0 is sent as 900 in all three. The source members (1,
        // "500", 0, "0000", 500, 1) match the source line in Body, and idOrgao 10 is the office
        // row inserted by SetUpWith.
        const TJson appropriation = {
            {"exeAno", 2024}, {"entCodigo", 1}, {"desCodreduzido", ACode}, {"desOrgao", "02"},
            {"desUnidade", "01"}, {"desFuncao", "04"}, {"desSubfuncao", "122"},
            {"desPrograma", "0001"}, {"desProjat", "2001"}, {"desC1", "3"}, {"desC2", "3"},
            {"desC3", "90"}, {"desC4", "30"}, {"desC5", "00"}, {"desC6", "00"},
            {"desCaracterizacao", "Material"}, {"fonteIduso", 1}, {"fonteRecursos", "500"},
            {"desdobramentoFonte", 0}, {"drgrpCodigo", 1}, {"drespCodigo", 500},
            {"destrecCodigo", "0000"}, {"desValorFixa", AValue}, {"reoEstmesTotal", AValue},
            {"reoEstmes1", AValue}, {"idOrgao", 10}};
        return Answer(Session->Client().Put(kRoot + "despesa/", appropriation.dump(),
                                            "application/json"));
    }

    static TJson Body(const TJson& AChanges = TJson::object()) {
        // The smallest commitment the tests save: 100 in value with one source line of 100. The
        // two amounts are tied, since the server refuses lines that do not add up to empValor, so
        // a test that changes one has to change the other. The date puts it in January 2024, the
        // month the book queue and closed month tests work on.
        TJson body = {{"empData", "15/01/2024"}, {"desCodreduzido", 201},
                      {"desSubelemento", "01"}, {"creCodigo", 10}, {"tdespCodigo", 1},
                      {"empHistorico", "Material de expediente"}, {"empValor", 100.0},
                      {"empRef", 8},
                      {"empenhoFonte", TJson::array({{{"fonte", 500}, {"iduso", 1},
                                                      {"desdobramento", 0},
                                                      {"destrecCodigo", "0000"},
                                                      {"drespCodigo", 500},
                                                      {"drgrpCodigo", 1},
                                                      {"valor", 100.0}}})}};
        // Changes replace whole top-level members and are not merged into nested ones: passing
        // empenhoFonte swaps the entire array. That is why tests that want another amount in the
        // line set body["empenhoFonte"][0]["valor"] afterwards. The loop walks a named reference,
        // because items() of a temporary could outlive the object it refers to.
        for (const auto& [key, value] : AChanges.items()) body[key] = value;
        return body;
    }
    // Every kind of child a commitment carries.
    static TJson Children() {
        return {{"empenhoPrevPag", TJson::array({{{"prevData", "20/01/2024"}, {"prevValor", 40.0}},
                                                 {{"prevData", "25/01/2024"}, {"prevValor", 60.0}}})},
                {"empenhoReserva", TJson::array({{{"valor", 30.0}}})},
                {"empenhoLiberacao", TJson::array({{{"sblValor", 10.0}}, {{"sblValor", 20.0}}})},
                {"empenhoRequisicao",
                 TJson::array({{{"cdrequisicao", 77},
                                {"nrrequisicao", "R-1"},
                                {"valor", 100.0},
                                {"requisicaoItens", TJson::array({{{"descItem", "Caneta"},
                                                                   {"quantidade", 10.0},
                                                                   {"vUnitario", 10.0},
                                                                   {"valorTotal", 100.0}}})}}})},
                {"empenhoContrato",
                 TJson::array({{{"cdcontratoLicit", 31},
                                {"linha", 2},
                                {"contAno", 2023},
                                {"valor", 100.0},
                                {"empContratoItens", TJson::array({{{"cditem", 5},
                                                                    {"descricao", "Papel"},
                                                                    {"quantidade", 1.0},
                                                                    {"vlUnitario", 100.0},
                                                                    {"vlTotal", 100.0}}})}}})},
                {"empenhoContaFonteArray", TJson::array({{{"cocCodigo", 3}}})}};
    }
    // Any method other than "PUT" is sent as a POST. The client is taken inside the call, so
    // several threads can send at the same time without sharing one variable.
    static TAnswer Send(const std::string& AMethod, const TJson& ABody) {
        auto client = Session->Client();
        return Answer(AMethod == "PUT"
                          ? client.Put(kRoot + "empenho/", ABody.dump(), "application/json")
                          : client.Post(kRoot + "empenho/", ABody.dump(), "application/json"));
    }
    // AFrom is everything that follows FROM, joins and WHERE included. The count is read back by
    // its alias N, so the two names have to stay the same.
    static long long Count(const std::string& AFrom) {
        return Session->Database()
            ->GetValueFromSql("SELECT COUNT(*) N FROM " + AFrom)["N"]
            .AsInteger();
    }
    // Takes the body by value and returns the changed copy, leaving the caller's object alone. As
    // in Body, a member present in both is replaced whole, not merged.
    static TJson Merged(TJson ABody, const TJson& AMore) {
        for (const auto& [key, value] : AMore.items()) ABody[key] = value;
        return ABody;
    }

    inline static testing_support::TProcurementStandIn* Procurement = nullptr;
};

TEST_F(ConEmpenhoTest, ASaveStoresEveryChildPostsAndTellsProcurementLast) {
    const TAnswer saved = Send("POST", Merged(Body(), Children()));
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    const TJson& data = saved.Body["data"];
    // A member missing from the answer reads as 0, which the two checks below then refuse, so the
    // queries further down cannot run on an ID or number that was not given.
    const int id = data.value("id", 0), number = data.value("empNEmpenho", 0);
    ASSERT_GT(id, 0);
    ASSERT_GT(number, 0);
    const std::string of = " WHERE ID_EMPENHO = " + std::to_string(id);
    EXPECT_EQ(Count("CON_EMPENHO_FONTE" + of), 1);
    // Every forecast keeps its own value.
    EXPECT_EQ(Count("CON_PREVPAG" + of + " AND PREV_VALOR IN (40, 60) AND PREV_EMP = " +
                    std::to_string(number)), 2);
    // A child of two levels is counted through a join with its items, so the count of 1 needs both
    // the parent row and an item pointing to it; a requisition or contract stored without its item
    // would give 0.
    EXPECT_EQ(Count("CON_EMPENHO_RESERVA" + of), 1);
    EXPECT_EQ(Count("CON_REQUISICAO R JOIN CON_REQUISICAO_ITEM I ON I.COD_REQUISICAO = R.CODIGO"
                    " WHERE R.ID_EMPENHO = " + std::to_string(id)), 1);
    EXPECT_EQ(Count("CON_EMPENHO_CONTRATO C JOIN CON_EMPENHO_CONTRATO_ITENS I ON"
                    " I.ID_CONTRATO_EMPENHO = C.ID WHERE C.ID_EMPENHO = " + std::to_string(id)), 1);
    EXPECT_EQ(Count("CON_EMPENHO_CONTA_FONTE" + of + " AND COC_CODIGO = 3"), 1);
    // Each release line carries the number the save gave, not only the last one.
    EXPECT_EQ(Count("CON_SALDO_BLOQUEADO" + of + " AND SBL_BLOQUIADO = 'L' AND EMP_N_EMPENHO = " +
                    std::to_string(number) + " AND SBL_HISTORICO = 'LIBERAÇÃO DE RECURSOS PARA O"
                    " EMPENHO N.º " + std::to_string(number) + "/2024 - Entidade: 1'"),
              2);
    // A copy of the calls made so far, so the Reset further down does not touch it. The size is
    // asserted before the elements are read by index, and the order matters: contract first,
    // requisition second.
    const auto calls = Procurement->Calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].Path, kContract);
    // Bodies are compared as text, so the order of the members counts as well; TJson is the
    // ordered kind and keeps them as written here. empNum can only be known after the save gave
    // the number, empAno is the exercise, while ano and linha are those of the contract child.
    EXPECT_EQ(calls[0].Body, TJson({{"empContratoItens",
                                     TJson::array({{{"cdcontrato", 31}, {"empNum", number},
                                                    {"empAno", 2024}, {"linha", 2},
                                                    {"ano", 2023}, {"entidade", 1},
                                                    {"empData", "15/01/2024"}}})}})
                                 .dump());
    EXPECT_EQ(calls[1].Path, kRequisition);
    // The requisition push names the entity empEnt where the contract push says entidade, and it
    // carries no line or contract year. The two shapes are checked apart for that reason.
    EXPECT_EQ(calls[1].Body, TJson({{"requisicaoContabils",
                                     TJson::array({{{"cdrequisicao", 77}, {"empNum", number},
                                                    {"empAno", 2024}, {"empEnt", 1},
                                                    {"empData", "15/01/2024"}}})}})
                                 .dump());

    // A re-save keeps the children it does not carry and replaces the bank-account lines.
    Procurement->Reset();
    // The nonzero number makes this a change of the stored commitment. The source lines go back
    // with the IDs the first answer gave them, and the bank accounts change from 3 to 4 and 5, so
    // the table must end with two rows and none for account 3.
    const TAnswer again = Send("PUT", Body({{"empNEmpenho", number},
                                            {"empenhoFonte", data["empenhoFonte"]},
                                            {"empenhoContaFonteArray",
                                             TJson::array({{{"cocCodigo", 4}}, {{"cocCodigo", 5}}})}}));
    ASSERT_EQ(again.Status, 200) << again.Body.dump();
    // The same ID shows that the row was updated and not inserted a second time under the same
    // number.
    EXPECT_EQ(again.Body["data"].value("id", 0), id);
    EXPECT_EQ(Count("CON_EMPENHO_FONTE" + of), 1);
    EXPECT_EQ(Count("CON_PREVPAG" + of), 2);
    EXPECT_EQ(Count("CON_EMPENHO_CONTRATO" + of), 1);
    EXPECT_EQ(Count("CON_EMPENHO_CONTA_FONTE" + of), 2);
    EXPECT_EQ(Count("CON_EMPENHO_CONTA_FONTE" + of + " AND COC_CODIGO = 3"), 0);
    // No contract or requisition in the body: procurement is not called.
    EXPECT_TRUE(Procurement->Calls().empty());

    // The detail gives the commitment back with its children.
    const TAnswer detail =
        Answer(Session->Client().Get(kRoot + "empenho/detalhe/?id=" + std::to_string(id)));
    ASSERT_EQ(detail.Status, 200) << detail.Body.dump();
    const TJson& d = detail.Body["data"];
    EXPECT_EQ(d.value("empNEmpenho", 0), number);
    EXPECT_EQ(d["empenhoPrevPag"].size(), 2u);
    ASSERT_EQ(d["empenhoContrato"].size(), 1u);
    EXPECT_EQ(d["empenhoContrato"][0]["empContratoItens"].size(), 1u);
    ASSERT_EQ(d["empenhoRequisicao"].size(), 1u);
    EXPECT_EQ(d["empenhoRequisicao"][0]["requisicaoItens"].size(), 1u);
    EXPECT_EQ(d["empenhoContaFonteArray"].size(), 2u);
    // These three were not in the body that was sent: "30" is desC4 of the appropriation,
    // "Material" its description, and "Ordinário" the text of expense type 1. The detail has to
    // look them up from the rows the commitment refers to.
    EXPECT_EQ(d.value("elemento", ""), "30");
    EXPECT_EQ(d.value("desCaracterizacao", ""), "Material");
    EXPECT_EQ(d.value("tdesDescricao", ""), "Ordinário");
}

// A commitment saved in liquidation posts twice (11, then 43) once its month has books, and
// answers the book-generation request.
// Payroll and termination documents of the body are written with the commitment's keys, and
// a document sent again with its id is changed, not repeated.
// A saved commitment goes to the audit court's export in a job of its own; on an entity whose
// sends are off (a fresh install's) its protocol ends saying so.
TEST_F(ConEmpenhoTest, ASavedCommitmentStartsItsSendToTheAuditCourtOnlyWhenTheEntitySends) {
    // The switch is set by both halves of the test and not assumed, because it belongs to the
    // entity and outlives a single request.
    SendsToEsfinge(false);
    const TAnswer quiet = Send("POST", Body());
    ASSERT_EQ(quiet.Status, 200) << quiet.Body.dump();
    EXPECT_FALSE(SendStarted(kRoot + "empenho/", quiet.Body["data"].value("id", 0)));

    SendsToEsfinge(true);
    const TAnswer saved = Send("POST", Body());
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    // The test server names no address of the service: the send ends with that failure.
    const TJson row = SendProtocolOf(kRoot + "empenho/", saved.Body["data"].value("id", 0));
    // Turned off again as soon as the protocol has been read and before the checks, so that the
    // saves of later tests do not start a send.
    SendsToEsfinge(false);
    // The default of -1 makes a missing status fail. Status 4 alone would not say why the send
    // ended, so the next check rules out the text of a switched-off entity: the job must have
    // really tried to send.
    EXPECT_EQ(row.value("status", -1), 4) << row.dump();
    EXPECT_EQ(row.value("responseContent", "").find("desativado"), std::string::npos)
        << row.dump();
}

TEST_F(ConEmpenhoTest, PayrollAndTerminationDocumentsTakeTheCommitmentsKeys) {
    // The payroll document arrives with entity 9, unlike the request's entity 1. The count below
    // asks for ENT_CODIGO = 1, so it finds the row only if the commitment's keys took the place of
    // those in the body.
    TJson body = Body({{"empenhoFolha", TJson::array({{{"folMes", 1}, {"folValorBruto", 90.0},
                                                       {"entCodigo", 9}}})},
                       {"empenhoRescisao", TJson::array({{{"pessMatricula", 15},
                                                          {"resValorBruto", 10.0}}})}});
    TAnswer saved = Send("POST", body);
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    const TJson& data = saved.Body["data"];
    // dump() of a number gives its bare digits, ready to be put into the SQL text. Both documents
    // are searched with the same four keys: ID, number, exercise and entity.
    const std::string keys = " WHERE ID_EMPENHO = " + data["id"].dump() +
                             " AND EMP_N_EMPENHO = " + data["empNEmpenho"].dump() +
                             " AND EXE_ANO = 2024 AND ENT_CODIGO = 1";
    EXPECT_EQ(Count("CON_FOLHA" + keys + " AND FOL_VALOR_BRUTO = 90"), 1);
    EXPECT_EQ(Count("CON_RESCISAO" + keys + " AND PESS_MATRICULA = 15"), 1);
    const int folha = data["empenhoFolha"][0].value("id", 0);
    ASSERT_GT(folha, 0);
    // The whole answer is sent back with one amount changed, so the commitment carries its number
    // and the documents their IDs. Sending the document without its ID would not test the change
    // of an existing row.
    TJson change = data;
    change["empenhoFolha"][0]["folValorBruto"] = 95.0;
    saved = Send("PUT", change);
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    // Counts the whole table, so it holds only while no earlier test of the suite leaves a payroll
    // row. The next line then checks that the single row is the first one, by ID, with 95 in place
    // of 90.
    EXPECT_EQ(Count("CON_FOLHA"), 1);
    EXPECT_EQ(Count("CON_FOLHA WHERE FOL_VALOR_BRUTO = 95 AND ID = " + std::to_string(folha)), 1);
}

TEST_F(ConEmpenhoTest, ACommitmentInLiquidationIsQueuedUnderBothPostings) {
    // Gives month 1 its books, which the commitment of 15/01/2024 falls into. UPDATE OR INSERT
    // with MATCHING lets the statement run whether or not the row is already there.
    Session->Database()->ExecuteSql(
        "UPDATE OR INSERT INTO CON_NCGERACAO_LIVROS (EXE_ANO, ENT_CODIGO, MES) VALUES (2024, 1, 1)"
        " MATCHING (EXE_ANO, ENT_CODIGO, MES)");
    const TAnswer saved = Send("POST", Body({{"emLiquidacao", 1}}));
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    EXPECT_TRUE(saved.Body["data"]["processoContabilizacao"].is_object()) << saved.Body.dump();
    // The queue keeps the document as text in the form emp_n_empenho=number, so the value is
    // quoted for SQL. For number 7 the search is for 'emp_n_empenho=7'.
    const std::string document =
        "'emp_n_empenho=" + std::to_string(saved.Body["data"].value("empNEmpenho", 0)) + "'";
    // The two postings differ by ID_TABELA, and each must be queued exactly once; a count of 2
    // would mean a repeated row. The column's name comes from book_queue_keys, so the test follows
    // the key that header defines.
    for (const int table : {11, 43})
        EXPECT_EQ(Count("CON_NCLISTA_GERACAO WHERE ID_TABELA = " + std::to_string(table) +
                        " AND EXE_ANO = 2024 AND ENT_CODIGO = 1 AND MES = 1 AND " +
                        book_queue_keys::kDocument + " = " + document),
                  1)
            << table;
}

TEST_F(ConEmpenhoTest, AContractPushProcurementRefusesLeavesNothing) {
    // Taken before the request because other tests leave rows in the same tables; what matters is
    // that the counts do not move, not what they are.
    const long long commitments = Count("CON_EMPENHO");
    const long long links = Count("CON_EMPENHO_CONTRATO");
    const long long sources = Count("CON_EMPENHO_FONTE");
    // 202 is a success code in HTTP, yet here it has to count as a refusal. The text given with it
    // must come back to the caller as the error, while data holds the general message of the save.
    Procurement->Reply(kContract, 202, "contrato em revisão");
    const TAnswer answer = Send("POST", Merged(Body(), Children()));
    EXPECT_EQ(answer.Status, 400);
    EXPECT_EQ(answer.Body.value("data", TJson()).dump(), "\"Não foi possível salvar o empenho\"");
    EXPECT_EQ(answer.Body.value("error", ""), "contrato em revisão");
    // The push carries the number the save has just given, so the refusal comes when the
    // commitment is already being written. Equal counts show that the commitment, its contract
    // link and its source line were all undone together.
    EXPECT_EQ(Count("CON_EMPENHO"), commitments);
    EXPECT_EQ(Count("CON_EMPENHO_CONTRATO"), links);
    EXPECT_EQ(Count("CON_EMPENHO_FONTE"), sources);
    // The requisition push, after the refused one, was not made.
    EXPECT_EQ(Procurement->Calls().size(), 1u);
}

// Commitments that race for one appropriation's free balance run one after the other: the one
// that fits passes, the other gets the balance message.
TEST_F(ConEmpenhoTest, ParallelCommitmentsNeverTakeMoreThanTheAppropriationHasFree) {
    // Each commitment of 500 fits into 900 by itself, but the two make 1000. After one has passed
    // 400 is left, less than the other needs, so exactly one may succeed.
    const TAnswer created = PutAppropriation(202, 900.0);
    ASSERT_EQ(created.Status, 200) << created.Body.dump();
    TJson body = Body({{"desCodreduzido", 202}, {"empValor", 500.0}});
    body["empenhoFonte"][0]["valor"] = 500.0;
    // The test holds the appropriation's row while both start, so that both reach their check
    // before either writes.
    auto holder = Session->Database();
    // WITH LOCK keeps the row locked until the transaction ends, so the transaction has to be open
    // before the SELECT. Without one held open, the lock would not last until the commitments
    // arrive.
    ASSERT_TRUE(holder->Starttransaction());
    holder->GetDataSet("SELECT ID FROM TBO_DESPESA WHERE DES_CODREDUZIDO = 202 WITH LOCK");
    // The commit has to come from another thread, because the main one is blocked in AllAtOnce
    // until both answers are there. The second of waiting gives both requests time to reach the
    // server while the row is still held.
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        holder->CommitTransaction();
    });
    const auto answers = AllAtOnce(2, [&](int) { return Send("POST", body); });
    release.join();
    EXPECT_EQ(
        Passed(answers, "O valor da nota de empenho não pode ser maior que o valor disponível."),
        1);
    // The answers are checked against the table as well: one row for the appropriation, so the
    // refused commitment did not leave one behind.
    EXPECT_EQ(Count("CON_EMPENHO E JOIN TBO_DESPESA D ON D.ID = E.ID_DESPESA"
                    " WHERE D.DES_CODREDUZIDO = 202"),
              1);
}

// A payroll lot and a commitment of one appropriation sent at once, over every round: the lot's
// job holds the appropriation as the commitment's save does and checks its free amount again
// under that hold, so one of them commits and the other is refused (the lot at its import or in
// its job, with the shortfall of its check; the commitment with the balance message), and what
// was committed never exceeds what the appropriation had free.
TEST_F(ConEmpenhoTest, ParallelPayrollLotAndCommitmentNeverCommitMoreThanIsFree) {
    const std::string lack = "não possuí saldo suficiente";
    // Which of the two wins depends on timing, so the race is run three times. Each round has its
    // own appropriation (231, 232, 233) and lot (301, 302, 303), so nothing committed in one round
    // reduces what is free in the next.
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE("rodada " + std::to_string(round));
        const int code = 230 + round;
        const TAnswer created = PutAppropriation(code, 1000.0);
        ASSERT_EQ(created.Status, 200) << created.Body.dump();
        // Made anew for each round and destroyed at its end, as its reply has to name that round's
        // appropriation code with the 600 the lot will ask for.
        testing_support::TTynStandIn tyn(Session->Database());
        tyn.Reply("/api/v1/torvane/tyn/ipc/lote/valor", 200,
                  TJson{{"data", TJson::array({{{"codReduzido", code}, {"valorTyn", 600},
                                                {"LOTES", "x"}}})}}
                      .dump());
        const int cdlote = 300 + round;
        // The one item of the lot: 600 gross less 0 of deductions gives 600 net. The lot below
        // repeats these figures in vltotal 600 and qtdtotal 1, so the totals agree with the items
        // and the only thing left to refuse it is the balance.
        const TJson row = {{"cdlote", cdlote},    {"cditem", 1},        {"ano", 2024},
                           {"entCodigo", 1},      {"tplote", 1},        {"competencia", 1},
                           {"tipoFolha", 0},      {"numFolha", 3},      {"numSeq", 44},
                           {"codReduzido", code}, {"subElemento", "1"}, {"fonteRecurso", "1500"},
                           {"credor", 10},        {"codGeneroDesp", 1}, {"historico", "FOLHA"},
                           {"valor", 600},        {"provCodigo", 10},   {"folValorBruto", 600},
                           {"folValorDescontos", 0}, {"folValorLiquido", 600}};
        const TJson lot = {
            {"cocCodigoPadrao", 3},
            {"empDataPadrao", "15/01/2024"},
            {"ipcLoteDetalheArray",
             TJson::array({{{"cdlote", cdlote}, {"idsistema", 3}, {"tplote", 1},
                            {"tipolote", "L"}, {"entCodigo", 1}, {"vltotal", 600},
                            {"qtdtotal", 1}, {"ipcItemDotacaoArray", TJson::array({row})},
                            {"ipcItemDotacaoDescontoArray", TJson::array()}}})}};
        // The commitment asks for 600 as the lot does. Either fits into the 1000 of the
        // appropriation, while both would take 1200.
        TJson commitment = Body({{"desCodreduzido", code}, {"empValor", 600.0}});
        commitment["empenhoFonte"][0]["valor"] = 600.0;
        // The index decides who sends what, so answers[0] is the lot's and answers[1] the
        // commitment's, whichever of them finishes first.
        const auto answers = AllAtOnce(2, [&](int i) {
            return i == 0 ? Answer(Session->Client().Post(kRoot + "ipc/lote/folha/", lot.dump(),
                                                          "application/json"))
                          : Send("POST", commitment);
        });
        bool lotPassed = false;
        // A 200 to the lot means only that its job was started, so the result is read from the
        // job's protocol, where status 2 stands for a job that passed. A lot refused later in its
        // job and one refused at import must both mention the missing balance.
        if (answers[0].Status == 200) {
            const TJson job = WaitProtocol(answers[0].Body["data"].value("id", ""));
            lotPassed = job.value("status", 0) == 2;
            if (!lotPassed)
                EXPECT_NE(job.dump().find(lack), std::string::npos) << job.dump();
        } else {
            EXPECT_NE(answers[0].Body.dump().find(lack), std::string::npos)
                << answers[0].Body.dump();
        }
        // Adds the winners of both kinds: 0 would mean that each blocked the other, 2 that 1200
        // was taken from 1000.
        const int committed =
            (lotPassed ? 1 : 0) +
            Passed({answers[1]}, "O valor da nota de empenho não pode ser maior que o valor "
                                 "disponível.");
        EXPECT_EQ(committed, 1);
        // The lot's job writes its commitment into the same table, so one row is expected
        // whichever side won.
        EXPECT_EQ(Count("CON_EMPENHO WHERE DES_CODREDUZIDO = " + std::to_string(code)), 1);
    }
}

// A server of two database slots.
class ConEmpenhoTwoSlotsTest : public ConEmpenhoTest {
protected:
    // Hides the SetUpTestSuite of the base class, so this suite has a server of its own with the
    // setting added and the same starting rows.
    static void SetUpTestSuite() { SetUpWith("DatabaseSlots=2\n"); }
};

// The commitments of one appropriation wait for their turn without a database slot: while the
// first waits on the appropriation's row (held here), the two behind it hold none, so a request
// of another kind still finds the second slot and is answered at once. Once the row is let go
// all three save, one after the other.
TEST_F(ConEmpenhoTwoSlotsTest, CommitmentsWaitingForTheirAppropriationHoldNoDatabaseSlot) {
    const TAnswer created = PutAppropriation(203, 900.0);
    ASSERT_EQ(created.Status, 200) << created.Body.dump();
    // Three times 300 takes exactly the 900 there are, so the last save also shows that a
    // commitment equal to the remaining balance is accepted.
    TJson body = Body({{"desCodreduzido", 203}, {"empValor", 300.0}});
    body["empenhoFonte"][0]["valor"] = 300.0;
    auto holder = Session->Database();
    ASSERT_TRUE(holder->Starttransaction());
    holder->GetDataSet("SELECT ID FROM TBO_DESPESA WHERE DES_CODREDUZIDO = 203 WITH LOCK");
    // Sized before the threads start, so no element moves while they write; each thread fills its
    // own place and no lock is needed. The index is captured by value because the loop goes on
    // changing it.
    std::vector<TAnswer> saves(3);
    std::vector<std::thread> clients;
    for (int i = 0; i < 3; ++i)
        clients.emplace_back([&, i] { saves[i] = Send("POST", body); });
    // Time for all three saves to reach the server and settle: one waiting on the locked row, the
    // others behind it. Asking earlier could find a free slot merely because they had not arrived.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    const auto asked = std::chrono::steady_clock::now();
    // Reads appropriation 201, not the locked 203, so the row lock cannot delay it. What could
    // hold it up is the lack of a free database slot, which is what the measured time is about.
    const TAnswer other = Answer(Session->Client().Get(kRoot + "despesa/extrato?desCodreduzido=201"));
    const auto waited = std::chrono::steady_clock::now() - asked;
    // Let go only after the other request was answered and timed; committing earlier would free
    // the saves and prove nothing. The checks wait until after the joins, since leaving the
    // function with a running std::thread would end the program.
    holder->CommitTransaction();
    for (std::thread& client : clients) client.join();
    EXPECT_EQ(other.Status, 200) << other.Body.dump();
    EXPECT_LT(waited, std::chrono::seconds(3));
    for (const TAnswer& save : saves) EXPECT_EQ(save.Status, 200) << save.Body.dump();
    EXPECT_EQ(Count("CON_EMPENHO E JOIN TBO_DESPESA D ON D.ID = E.ID_DESPESA"
                    " WHERE D.DES_CODREDUZIDO = 203"),
              3);
}

// Another transaction holds one appropriation's row (a slow save elsewhere, a long transaction)
// while 16 commitments of it and 8 of two other appropriations are sent: the ones of the held
// appropriation wait for it, holding no place the others need, so those of the other two are
// each answered within seconds. Once the row is let go the held ones save too.
TEST_F(ConEmpenhoTest, ParallelCommitmentsOfOtherAppropriationsPassWhileOneIsHeld) {
    const int held = 251;
    const std::vector<int> others = {252, 253};
    for (int code : {held, others[0], others[1]}) {
        const TAnswer created = PutAppropriation(code, 100000.0);
        ASSERT_EQ(created.Status, 200) << created.Body.dump();
    }
    // A value of 1 against appropriations of 100000 keeps the balance out of the test: a save that
    // fails here fails because of waiting, not for lack of money.
    const auto body = [&](int ACode) {
        TJson one = Body({{"desCodreduzido", ACode}, {"empValor", 1.0}});
        one["empenhoFonte"][0]["valor"] = 1.0;
        return one;
    };
    Session->Token();  // logged in before the threads share it
    auto holder = Session->Database();
    ASSERT_TRUE(holder->Starttransaction());
    holder->GetDataSet("SELECT ID FROM TBO_DESPESA WHERE DES_CODREDUZIDO = " +
                       std::to_string(held) + " WITH LOCK");
    // More saves than a handful, so that if each waiting one kept a server thread or a database
    // slot, the requests for the other appropriations would soon find none left.
    std::vector<TAnswer> heldSaves(16);
    std::vector<std::thread> heldClients;
    for (size_t i = 0; i < heldSaves.size(); ++i)
        heldClients.emplace_back([&, i] { heldSaves[i] = Send("POST", body(held)); });
    // The held appropriation's commitments reach the server first.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    std::vector<TAnswer> otherSaves(8);
    std::vector<std::chrono::steady_clock::duration> took(otherSaves.size());
    std::vector<std::thread> otherClients;
    for (size_t i = 0; i < otherSaves.size(); ++i)
        otherClients.emplace_back([&, i] {
            const auto sent = std::chrono::steady_clock::now();
            // The remainder deals the eight saves out in turn to 252 and 253, four to each, which
            // is the count expected at the end.
            otherSaves[i] = Send("POST", body(others[i % others.size()]));
            // Measured inside the thread around its own request, so the time taken includes any
            // wait in the server but not the wait for the other clients to be joined.
            took[i] = std::chrono::steady_clock::now() - sent;
        });
    // The clients of the other appropriations are joined while the row is still locked. Their
    // answers therefore cannot depend on the commit that follows; with the two steps swapped the
    // test would no longer show that.
    for (std::thread& client : otherClients) client.join();
    holder->CommitTransaction();
    for (std::thread& client : heldClients) client.join();
    for (size_t i = 0; i < otherSaves.size(); ++i) {
        EXPECT_EQ(otherSaves[i].Status, 200) << otherSaves[i].Body.dump();
        EXPECT_LT(took[i], std::chrono::seconds(10)) << "empenho " << i;
    }
    for (const TAnswer& save : heldSaves) EXPECT_EQ(save.Status, 200) << save.Body.dump();
    for (int code : {held, others[0], others[1]})
        EXPECT_EQ(Count("CON_EMPENHO WHERE DES_CODREDUZIDO = " + std::to_string(code)),
                  code == held ? 16 : 4);
}

// A commitment keeps its cents: stored and answered as sent.
TEST_F(ConEmpenhoTest, ACommitmentKeepsItsCents) {
    // None of these amounts has an exact binary form, so a conversion that cuts instead of
    // rounding would lose a cent. The comparison allows the few last-bit differences of a double,
    // far less than one cent.
    for (double value : {123.45, 0.30, 1999.99}) {
        SCOPED_TRACE(value);
        TJson body = Body({{"empValor", value}});
        body["empenhoFonte"][0]["valor"] = value;
        const TAnswer saved = Send("POST", body);
        ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
        EXPECT_DOUBLE_EQ(saved.Body["data"]["empValor"].get<double>(), value);
        const int id = saved.Body["data"]["id"].get<int>();
        const auto row = Session->Database()->GetValueFromSql(
            "SELECT EMP_VALOR, EMP_DISPONIVEL FROM CON_EMPENHO WHERE ID = " + std::to_string(id));
        // Besides the value, the available amount is checked: on a new commitment nothing has been
        // used yet, so it starts equal to the value.
        EXPECT_DOUBLE_EQ(row.at("EMP_VALOR").AsFloat(), value);
        EXPECT_DOUBLE_EQ(row.at("EMP_DISPONIVEL").AsFloat(), value);
    }
}

// The amounts of the case table through the commitment's value and its one source line.
TEST_F(ConEmpenhoTest, AmountsAreKeptToTheCentOrRefusedNamingTheirField) {
    // The shared case table drives the test through four parts: the members a refusal may name,
    // the sender, the counter that shows whether a row was written, and the reader that returns
    // the answered and the stored amount of a save.
    testing_support::CheckAmounts<TAnswer>(
        {{"empValor", "valor"},
         [](const TJson& AValue) {
             // The amount is put into the commitment and its line alike, so the rule about the sum
             // stays satisfied and a refusal can only concern the amount itself. It stays a JSON
             // value, so the table decides how it is written in the body.
             TJson body = Body({{"empValor", AValue}});
             body["empenhoFonte"][0]["valor"] = AValue;
             return Send("POST", body);
         },
         [] { return Count("CON_EMPENHO"); },
         [](const TAnswer& AAnswer) {
             const TJson& data = AAnswer.Body["data"];
             const auto row = Session->Database()->GetValueFromSql(
                 "SELECT E.EMP_VALOR, F.VALOR FROM CON_EMPENHO E JOIN CON_EMPENHO_FONTE F ON"
                 " F.ID_EMPENHO = E.ID WHERE E.ID = " + data["id"].dump());
             EXPECT_DOUBLE_EQ(row.at("VALOR").AsFloat(), row.at("EMP_VALOR").AsFloat());
             return std::pair{data["empValor"].get<double>(), row.at("EMP_VALOR").AsFloat()};
         }});
}

// A commitment keeps every source line it is given; the lines add up to its value and none is
// negative or zero. A change's lines replace the stored ones.
// An amount no column holds in a source line alone, or one no number holds, is refused; the
// server goes on answering.
TEST_F(ConEmpenhoTest, AnAmountPastEveryColumnIsRefusedAndTheServerLives) {
    const long long before = Count("CON_EMPENHO");
    // The commitment keeps its 100 and only the line gets the amount, so the refusal has to name
    // valor. All three are finite doubles, of both signs; 1e308 is close to the largest one.
    for (const double value : {1e17, -1e17, 1e308}) {
        SCOPED_TRACE(value);
        TJson body = Body();
        body["empenhoFonte"][0]["valor"] = value;
        const TAnswer refused = Send("POST", body);
        EXPECT_EQ(refused.Status, 400) << refused.Body.dump();
        EXPECT_TRUE(testing_support::NamesField(refused.Body, "valor")) << refused.Body.dump();
    }
    // Past every double the reader keeps an infinity: refused as 1e308 is, naming its member.
    const TAnswer largest = Send("POST", Body({{"empValor", 1e308}}));
    for (const char* written : {"1e999", "-1e999"}) {
        SCOPED_TRACE(written);
        // The number has to be written into the text by hand, because the JSON library writes an
        // infinite double as null. A marker string is dumped first and then replaced together with
        // its quotes, nine characters in all, leaving a bare 1e999 in the body.
        TJson body = Body({{"empValor", "<valor>"}});
        std::string text = body.dump();
        text.replace(text.find("\"<valor>\""), 9, written);
        const TAnswer overflow =
            Answer(Session->Client().Post(kRoot + "empenho/", text, "application/json"));
        EXPECT_EQ(overflow.Status, 400) << overflow.Body.dump();
        EXPECT_TRUE(testing_support::NamesField(overflow.Body, "empValor")) << overflow.Body.dump();
        // The expected error is built from the one for 1e308: where that one quotes "1e+308", this
        // must say "o número enviado", as an infinity has no digits to show. The rest of the
        // wording has to be the same in both.
        std::string error = largest.Body.value("error", "");
        error.replace(error.find("1e+308"), 6, "o número enviado");
        EXPECT_EQ(overflow.Body.value("error", ""), error);
        EXPECT_EQ(overflow.Body.value("data", TJson()), largest.Body.value("data", TJson()));
    }
    EXPECT_EQ(Count("CON_EMPENHO"), before);
    // An ordinary commitment after all the refusals, to show that the server still answers and
    // saves.
    EXPECT_EQ(Send("POST", Body()).Status, 200);
}

// A history is kept as written, the typographic marks of a pasted text included; one with a
// character the database cannot keep is refused, naming the field and the characters, instead
// of being stored with "?" in their place.
TEST_F(ConEmpenhoTest, AHistoryIsKeptAsWrittenOrRefused) {
    const std::string kept = "Compra – “ção” de 1½ caixa… €";
    const long long before = Count("CON_EMPENHO");
    const TAnswer saved = Send("POST", Body({{"empHistorico", kept}}));
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    const auto row = Session->Database()->GetValueFromSql(
        "SELECT EMP_HISTORICO FROM CON_EMPENHO WHERE ID = " + saved.Body["data"]["id"].dump());
    EXPECT_EQ(row.at("EMP_HISTORICO").AsString(), kept);

    // The snowman comes twice in the text but once in the expected message, and the accented
    // letters are not listed: the refusal names each unkept character a single time, in the order
    // they appear.
    const TAnswer refused = Send("POST", Body({{"empHistorico", "Compra ☃ 😀 ção ☃"}}));
    EXPECT_EQ(refused.Status, 400) << refused.Body.dump();
    EXPECT_NE(refused.Body.dump().find("campo empHistorico: o texto tem caracteres que não podem "
                                       "ser gravados (☃ 😀)"),
              std::string::npos)
        << refused.Body.dump();
    // A history longer than its column names the member it came in.
    const TAnswer tooLong = Send("POST", Body({{"empHistorico", std::string(4001, 'h')}}));
    // 4001 characters, one over the limit. The message has to speak of empHistorico, the member
    // the client knows, and the check further down makes sure that the column's name does not
    // appear in it.
    EXPECT_EQ(tooLong.Status, 400) << tooLong.Body.dump();
    EXPECT_NE(tooLong.Body.dump().find("O campo empHistorico excede o tamanho permitido: o limite "
                                       "é de 4000 caracteres."),
              std::string::npos)
        << tooLong.Body.dump();
    EXPECT_EQ(tooLong.Body.dump().find("EMP_HISTORICO"), std::string::npos) << tooLong.Body.dump();
    // Of the three requests only the first may have added a commitment.
    EXPECT_EQ(Count("CON_EMPENHO"), before + 1);
}

TEST_F(ConEmpenhoTest, EverySourceLineIsKeptAndTheLinesAddUpToTheValue) {
    // Builds an array of source lines from the one in Body, changing nothing but the amount. The
    // lines carry no ID, so to the server they are new ones.
    const auto lines = [](std::initializer_list<double> AValues) {
        TJson array = TJson::array();
        for (double value : AValues) {
            TJson line = Body()["empenhoFonte"][0];
            line["valor"] = value;
            array.push_back(line);
        }
        return array;
    };
    // Turns the list of validation entries into "path: message" strings. When data is not a list
    // the result is empty, so a refusal of another kind shows up as a difference and not as an
    // exception.
    const auto messages = [](const TAnswer& AAnswer) {
        std::vector<std::string> texts;
        if (AAnswer.Body["data"].is_array())
            for (const TJson& entry : AAnswer.Body["data"])
                texts.push_back(entry.value("path", "") + ": " + entry.value("message", ""));
        return texts;
    };
    const std::string sum = "empenhoFonte.valor: A soma dos valores das Fontes do Empenho (";
    // The first two cases add up to their value (150 - 50 = 100 and 150 + 0 = 150), so only the
    // rules on sign and zero can refuse them. The third has acceptable lines, but 100 + 40 = 140
    // is not 150. Lines are counted from 1 in the messages, and amounts are written with a decimal
    // comma.
    struct TCase {
        const char* Name;
        double Value;
        TJson Lines;
        std::vector<std::string> Messages;
    } refused[] = {
        {"150 and -50 for 100", 100, lines({150, -50}),
         {"empenhoFonte.valor: O valor da Fonte do Empenho não pode ser negativo (linha 2: "
          "-50,00)."}},
        {"a line of zero", 150, lines({150, 0}),
         {"empenhoFonte.valor: O campo valor da Fonte do Empenho não pode ser zero (linha 2: "
          "0,00)."}},
        {"100 and 40 for 150", 150, lines({100, 40}),
         {sum + "140,00) deve ser igual ao valor do empenho (150,00)."}},
    };
    const long long commitments = Count("CON_EMPENHO"), sources = Count("CON_EMPENHO_FONTE");
    for (const TCase& c : refused) {
        SCOPED_TRACE(c.Name);
        const TAnswer answer = Send("POST", Body({{"empValor", c.Value}, {"empenhoFonte", c.Lines}}));
        EXPECT_EQ(answer.Status, 400);
        // Whole lists are compared, so an additional message fails the case too: a negative line
        // must not also be reported for its sum, for instance.
        EXPECT_EQ(messages(answer), c.Messages) << answer.Body.dump();
    }
    EXPECT_EQ(Count("CON_EMPENHO"), commitments);
    EXPECT_EQ(Count("CON_EMPENHO_FONTE"), sources);

    const TAnswer saved = Send("POST", Body({{"empValor", 150.0}, {"empenhoFonte", lines({100, 50})}}));
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    const TJson data = saved.Body["data"];
    const std::string of = "CON_EMPENHO_FONTE WHERE ID_EMPENHO = " + data["id"].dump();
    EXPECT_EQ(Count(of), 2);
    EXPECT_EQ(Count(of + " AND VALOR = 100"), 1);
    EXPECT_EQ(Count(of + " AND VALOR = 50"), 1);
    ASSERT_EQ(data["empenhoFonte"].size(), 2u);
    // The list shows the commitment once.
    const TAnswer listed = Answer(
        Session->Client().Get(kRoot + "empenho/?id=" + data["id"].dump()));
    ASSERT_EQ(listed.Status, 200) << listed.Body.dump();
    // The commitment has two source lines, so a list that joined them without grouping would show
    // it twice.
    EXPECT_EQ(listed.Body["data"].at("conEmpenhos").size(), 1u) << listed.Body.dump();

    // Sent again with their ids the lines are changed, not repeated.
    TJson change = Body({{"empNEmpenho", data["empNEmpenho"]}, {"empValor", 160.0},
                         {"empenhoFonte", data["empenhoFonte"]}});
    // Raising the second line from 50 to 60 gives 100 + 60 = 160, the new value sent with it.
    change["empenhoFonte"][1]["valor"] = 60.0;
    const TAnswer changed = Send("PUT", change);
    ASSERT_EQ(changed.Status, 200) << changed.Body.dump();
    EXPECT_EQ(Count(of), 2);
    EXPECT_EQ(Count(of + " AND VALOR = 60"), 1);
    // The lines of the body replace the stored ones, whatever their ids.
    const TAnswer replaced = Send("PUT", Body({{"empNEmpenho", data["empNEmpenho"]},
                                               {"empValor", 160.0}, {"empenhoFonte", lines({160})}}));
    ASSERT_EQ(replaced.Status, 200) << replaced.Body.dump();
    // The line sent last had no ID, so both stored lines were dropped and one of 160 took their
    // place, instead of a third being added to them.
    EXPECT_EQ(Count(of), 1);
    EXPECT_EQ(Count(of + " AND VALOR = 160"), 1);
}

TEST_F(ConEmpenhoTest, CommitmentsAreNumberedWithinTheRequestsEntityAndExercise) {
    // The body claims entity 2 and exercise 2023, while the request itself is for entity 1 and
    // 2024; the count below shows which of them were stored.
    const TAnswer first = Send("POST", Body({{"entCodigo", 2}, {"exeAno", 2023}}));
    ASSERT_EQ(first.Status, 200) << first.Body.dump();
    const int number = first.Body["data"].value("empNEmpenho", 0);
    const int id = first.Body["data"].value("id", 0);
    // The request's entity and exercise, not the body's.
    EXPECT_EQ(Count("CON_EMPENHO WHERE ENT_CODIGO = 1 AND EXE_ANO = 2024 AND ID = " +
                    std::to_string(id)), 1);
    // A PUT without a number inserts too: it is the number that decides.
    const TAnswer second = Send("PUT", Body({{"empNEmpenho", 0}}));
    ASSERT_EQ(second.Status, 200) << second.Body.dump();
    // Numbers follow one another within the entity and exercise. No commitment is saved between
    // the two requests, so the second gets exactly the next one.
    EXPECT_EQ(second.Body["data"].value("empNEmpenho", 0), number + 1);
    // A change of a number no commitment has is refused, nothing inserted.
    const long long before = Count("CON_EMPENHO");
    // Sent as a POST, and still treated as a change because its number is not 0. The number here
    // only has to be one that the suite does not reach.
    const TAnswer unknown = Send("POST", Body({{"empNEmpenho", 99999}}));
    EXPECT_EQ(unknown.Status, 400);
    EXPECT_EQ(unknown.Body.value("error", ""), "Empenho não localizado.");
    EXPECT_EQ(Count("CON_EMPENHO"), before);
}

TEST_F(ConEmpenhoTest, DeletesRefuseBatchCommitmentsAndWithdrawTheLinksOfOthers) {
    const TAnswer saved = Send("POST", Merged(Body(), Children()));
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    const int id = saved.Body["data"].value("id", 0);
    const int number = saved.Body["data"].value("empNEmpenho", 0);
    const std::string path = kRoot + "empenho/" + std::to_string(id);
    auto db = Session->Database();

    // The lot is written straight into the row, since a commitment saved through this route does
    // not come from one. The refusal must then name lot 42.
    db->ExecuteSql("UPDATE CON_EMPENHO SET CDLOTE = 42 WHERE ID = " + std::to_string(id));
    TAnswer refused = Answer(Session->Client().Delete(path));
    EXPECT_EQ(refused.Status, 400);
    ASSERT_TRUE(refused.Body["data"].is_array()) << refused.Body.dump();
    ASSERT_EQ(refused.Body["data"].size(), 1u);
    EXPECT_EQ(refused.Body["data"][0].value("path", ""), "DELETE");
    EXPECT_EQ(refused.Body["data"][0].value("message", ""),
              "Este Empenho não pode ser excluído, pois o lançamento foi feito via importação de "
              "Lotes do TYN. Primeiro você deve exluir o Lote 42.");

    // A withdrawal procurement refuses keeps everything.
    db->ExecuteSql("UPDATE CON_EMPENHO SET CDLOTE = NULL, ID_CONTRATO = 5, EMP_CDLICITACAO = 9"
                   " WHERE ID = " + std::to_string(id));
    Procurement->Reset();
    // The requisition is the second of the two withdrawals, so by the time it fails the contract's
    // has already been made. The delete has to fail as a whole, with the commitment and its source
    // line still there.
    Procurement->Reply(kRequisition, 500, "fora do ar");
    TAnswer failed = Answer(Session->Client().Delete(path));
    EXPECT_EQ(failed.Status, 400);
    EXPECT_EQ(failed.Body.value("error", ""), "fora do ar");
    EXPECT_EQ(Count("CON_EMPENHO WHERE ID = " + std::to_string(id)), 1);
    EXPECT_EQ(Count("CON_EMPENHO_FONTE WHERE ID_EMPENHO = " + std::to_string(id)), 1);

    // Clears the arranged refusal along with the recorded calls, so the same delete now goes
    // through and the calls counted below are its own.
    Procurement->Reset();
    TAnswer deleted = Answer(Session->Client().Delete(path));
    EXPECT_EQ(deleted.Status, 200) << deleted.Body.dump();
    EXPECT_EQ(deleted.Body.value("data", TJson()).dump(), "\"Empenho excluído.\"");
    const std::string of = " WHERE ID_EMPENHO = " + std::to_string(id);
    for (const std::string table :
         {"CON_EMPENHO_FONTE", "CON_PREVPAG", "CON_EMPENHO_RESERVA", "CON_REQUISICAO",
          "CON_EMPENHO_CONTRATO", "CON_EMPENHO_CONTA_FONTE"})
        EXPECT_EQ(Count(table + of), 0) << table;
    // Items point to their contract or requisition and not to the commitment, so once the parents
    // are gone they cannot be found by its ID. The search is for items without a parent instead,
    // over the whole table.
    EXPECT_EQ(Count("CON_EMPENHO_CONTRATO_ITENS I WHERE NOT EXISTS (SELECT 1 FROM"
                    " CON_EMPENHO_CONTRATO C WHERE C.ID = I.ID_CONTRATO_EMPENHO)"), 0);
    EXPECT_EQ(Count("CON_REQUISICAO_ITEM I WHERE NOT EXISTS (SELECT 1 FROM CON_REQUISICAO R"
                    " WHERE R.CODIGO = I.COD_REQUISICAO)"), 0);
    const auto calls = Procurement->Calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].Path, kContract);
    // A withdrawal uses the shape of the save's push with the link emptied: no contract, line or
    // year, and a blank date. The number, exercise and entity stay, because they tell procurement
    // which commitment to release.
    EXPECT_EQ(calls[0].Body,
              TJson({{"empContratoItens",
                      TJson::array({{{"cdcontrato", nullptr}, {"empNum", number}, {"empAno", 2024},
                                     {"linha", nullptr}, {"ano", nullptr}, {"entidade", 1},
                                     {"empData", ""}}})}})
                  .dump());
    EXPECT_EQ(calls[1].Path, kRequisition);

    TAnswer missing = Answer(Session->Client().Delete(path));
    // Deleting what is no longer there answers 200 with status false, not 400, so a client has to
    // look at status. The default of true makes an answer without that member fail.
    EXPECT_EQ(missing.Status, 200);
    EXPECT_FALSE(missing.Body.value("status", true));
    EXPECT_EQ(missing.Body.value("error", ""), "Empenho não encontrado.");
}

// The single-line deletes, and a line of another entity that is not the request's to delete.
TEST_F(ConEmpenhoTest, SingleLinesAreDeletedOnlyInTheRequestsEntity) {
    const TAnswer saved = Send("POST", Merged(Body(), Children()));
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    const TJson& data = saved.Body["data"];
    const std::string source = std::to_string(data["empenhoFonte"][0].value("id", 0));
    const std::string forecast = std::to_string(data["empenhoPrevPag"][0].value("id", 0));
    const std::string reserve = std::to_string(data["empenhoReserva"][0].value("id", 0));
    auto db = Session->Database();
    // Moves the line to entity 2 behind the server's back, while the request goes on being for
    // entity 1. To that request the line must look as if it did not exist.
    db->ExecuteSql("UPDATE CON_EMPENHO_FONTE SET ENT_CODIGO = 2 WHERE ID = " + source);
    // The cases run in this order on purpose: the forecast is deleted first and then asked for
    // again, so the second attempt meets a line that is gone.
    struct TCase {
        std::string Path;
        bool Status;
        std::string Text;  // data when deleted, error otherwise
    } cases[] = {
        {"fonte/" + source, false, "Fonte do empenho não encontrado."},
        {"prevpag/" + forecast, true, "Previsão de pagamento do empenho excluído."},
        {"prevpag/" + forecast, false, "Previsão de pagamento do empenho não encontrado."},
        {"reserva/" + reserve, true, "Reserva de dotação do empenho excluído."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Path);
        const TAnswer answer = Answer(Session->Client().Delete(kRoot + "empenho/" + c.Path));
        EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
        // The default is the opposite of what is expected, so an answer without status fails in
        // both kinds of case.
        EXPECT_EQ(answer.Body.value("status", !c.Status), c.Status);
        EXPECT_EQ(c.Status ? answer.Body.value("data", TJson()).dump() : answer.Body.value("error", ""),
                  c.Status ? TJson(c.Text).dump() : c.Text);
    }
    // The refused line must still be stored; it is then given back to entity 1, so the commitment
    // is left whole.
    EXPECT_EQ(Count("CON_EMPENHO_FONTE WHERE ID = " + source), 1);
    db->ExecuteSql("UPDATE CON_EMPENHO_FONTE SET ENT_CODIGO = 1 WHERE ID = " + source);
}

// A funding-source line goes only as its commitment could: not of a lot's commitment, nor of one
// with a liquidation or an annulment, nor in a closed month; the line stays. Otherwise it goes.
TEST_F(ConEmpenhoTest, ASourceLineIsDeletedOnlyAsItsCommitmentCouldBe) {
    // The start shared by three of the refusals. The closed month has a message of its own,
    // without this opening.
    const std::string subject = "A fonte deste empenho não pode ser excluída, pois ";
    // Each case puts one obstacle in the way with Change and takes it away with Undo. In the
    // inserts the ID is built from the commitment's: for commitment 12, (90000%, %) becomes
    // (9000012, 12).
    const struct {
        std::string Name;
        std::string Change;  // "%" is the commitment's ID
        std::string Undo;
        std::string Text;
    } cases[] = {
        {"a lot's commitment", "UPDATE CON_EMPENHO SET CDLOTE = 42 WHERE ID = %",
         "UPDATE CON_EMPENHO SET CDLOTE = NULL WHERE ID = %",
         subject + "o lançamento foi feito via importação de Lotes do TYN. Primeiro você deve "
                   "exluir o Lote 42."},
        {"a liquidation", "INSERT INTO CON_LIQUIDACAO (ID, ID_EMPENHO) VALUES (90000%, %)",
         "DELETE FROM CON_LIQUIDACAO WHERE ID_EMPENHO = %",
         subject + "existe liquidação vinculada a esse empenho."},
        {"an annulment", "INSERT INTO CON_EMPENHO_ANULACAO (ID, ID_EMPENHO) VALUES (90000%, %)",
         "DELETE FROM CON_EMPENHO_ANULACAO WHERE ID_EMPENHO = %",
         subject + "existe anulação vinculada a esse empenho."},
        {"a closed month",
         "UPDATE OR INSERT INTO CON_COMPETENCIA (EXE_ANO, ENT_CODIGO, COM_CODIGO, COM_STATUS)"
         " VALUES (2024, 1, 1, 1) MATCHING (EXE_ANO, ENT_CODIGO, COM_CODIGO)",
         "#JANUARY", "A competência de Janeiro está fechada."},
    };
    auto db = Session->Database();
    // January as it was, to be put back: no row is an open month.
    const std::string where = " WHERE ENT_CODIGO = 1 AND EXE_ANO = 2024 AND COM_CODIGO = 1";
    // The aggregates return one row even when the month has none, so N tells the two situations
    // apart. A stored status without a value comes back as the word NULL, which can go straight
    // into the UPDATE that restores it.
    auto january = db->GetValueFromSql(
        "SELECT COUNT(*) AS N, COALESCE(CAST(MAX(COM_STATUS) AS VARCHAR(11)), 'NULL') AS V"
        " FROM CON_COMPETENCIA" + where);
    const std::string reopen =
        january["N"].AsInteger() == 0
            ? "DELETE FROM CON_COMPETENCIA" + where
            : "UPDATE CON_COMPETENCIA SET COM_STATUS = " + january["V"].AsString() + where;
    // Puts the commitment's ID in place of every "%". The marker #JANUARY is swapped for the
    // statement prepared above, because how January is put back depends on what was found there
    // and not on the commitment.
    const auto with = [&reopen](std::string ASql, const std::string& AId) {
        if (ASql == "#JANUARY")
            return reopen;
        for (size_t at; (at = ASql.find('%')) != std::string::npos;) ASql.replace(at, 1, AId);
        return ASql;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const TAnswer saved = Send("POST", Body());
        ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
        const std::string id = std::to_string(saved.Body["data"].value("id", 0));
        const std::string line = std::to_string(saved.Body["data"]["empenhoFonte"][0].value("id", 0));
        db->ExecuteSql(with(c.Change, id));
        const TAnswer refused = Answer(Session->Client().Delete(kRoot + "empenho/fonte/" + line));
        // The obstacle is removed before the answer is checked, so a failed check does not leave
        // January closed for the tests that follow.
        db->ExecuteSql(with(c.Undo, id));
        EXPECT_EQ(refused.Status, 400) << refused.Body.dump();
        // The replacing error handler keeps dump() from throwing when the text holds invalid
        // UTF-8; a wrong answer then fails the check with its content shown.
        EXPECT_NE(refused.Body.dump(-1, ' ', false, TJson::error_handler_t::replace).find(c.Text),
                  std::string::npos)
            << refused.Body.dump();
        EXPECT_EQ(Count("CON_EMPENHO_FONTE WHERE ID = " + line), 1);
        // The same request once more, now without the obstacle. Its success shows that the refusal
        // came from the changed state alone and that the refusal itself altered nothing.
        const TAnswer deleted = Answer(Session->Client().Delete(kRoot + "empenho/fonte/" + line));
        EXPECT_EQ(deleted.Status, 200) << deleted.Body.dump();
        EXPECT_EQ(deleted.Body.value("data", TJson()).dump(), "\"Fonte do empenho excluído.\"");
        EXPECT_EQ(Count("CON_EMPENHO_FONTE WHERE ID = " + line), 0);
    }
}

TEST_F(ConEmpenhoTest, SpendingFlagsAreSetOneAtATime) {
    const TAnswer saved = Send("POST", Body());
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    const std::string id = std::to_string(saved.Body["data"].value("id", 0));
    // The refusals follow the accepted changes and reuse the same commitment, so the final count
    // also proves they wrote nothing: agente stays 1 after the attempts with 2 and x. "Pessoal"
    // with a capital is refused, as the kind is matched by case, and pessoal keeps its 0.
    struct TCase {
        std::string Path;
        int Status;
        std::string Text;  // data on success, error on failure
    } cases[] = {
        {"agente/" + id + "/1", 200, "Agente de endemias Alterado."},
        {"pessoal/" + id + "/0", 200, "Gastos com pessoal Alterado."},
        {"consumo/" + id + "/1", 200, "Consumo Imediato Alterado."},
        {"publicidade/" + id + "/1", 200, "Gastos com publicidade Alterado."},
        {"agente/0/1", 400, "O id do empenho deve ser informado."},
        {"agente/" + id + "/2", 400, "O campo para alteração deve ser informado como 0 ou 1."},
        {"agente/" + id + "/x", 400, "O campo para alteração deve ser informado como 0 ou 1."},
        {"Pessoal/" + id + "/1", 400,
         "O campo tipo deve ser informado como pessoal, publicade, consumo ou agente."},
        {"agente/999999/1", 400, "Empenho não localizado."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Path);
        // The body is empty: the kind, the commitment and the new value are all taken from the
        // path.
        const TAnswer answer =
            Answer(Session->Client().Post(kRoot + "empenho/" + c.Path, "", "application/json"));
        EXPECT_EQ(answer.Status, c.Status) << answer.Body.dump();
        if (c.Status == 200)
            EXPECT_EQ(answer.Body.value("data", TJson()).dump(), TJson(c.Text).dump());
        else
            EXPECT_EQ(answer.Body.value("error", ""), c.Text);
    }
    // All four flags are read in one row, so a change of one that reset another would bring the
    // count to 0.
    EXPECT_EQ(Count("CON_EMPENHO WHERE ID = " + id +
                    " AND EMP_AGENTE_ENDEMIAS = 1 AND EMP_CONSUMO_IMEDIATO = 1"
                    " AND EMP_GASTO_PESSOAL = 0 AND EMP_GASTO_PUBLICIDADE = 1"),
              1);
}

TEST_F(ConEmpenhoTest, TheFormsLookupsAndAMissingDetail) {
    const TAnswer referente = Answer(Session->Client().Get(kRoot + "empenho/itens/referente"));
    ASSERT_EQ(referente.Status, 200);
    const TJson& items = referente.Body["data"]["referente"];
    // Asserted because the entries are then read by position, 6 and 9 being counted from 0.
    ASSERT_EQ(items.size(), 10u);
    EXPECT_EQ(items[6].value("descricao", ""), "Recibo");
    EXPECT_EQ(items[9].value("descricao", ""), "Comprovantes Diversos");
    // An element without kinds of goods, 53, and one that is not a number, x, both give an empty
    // list instead of an error.
    for (const auto& [element, count] : std::vector<std::pair<std::string, size_t>>{
             {"52", 9}, {"51", 7}, {"61", 7}, {"53", 0}, {"x", 0}}) {
        const TAnswer kinds =
            Answer(Session->Client().Get(kRoot + "empenho/itens/tipobens/" + element));
        EXPECT_EQ(kinds.Body["data"]["referente"].size(), count) << element;
    }
    const TAnswer kinds = Answer(Session->Client().Get(kRoot + "empenho/itens/tipobens/52"));
    // The entry is compared as text, member order included. Its id equals its position in the
    // list, 7 for the eighth entry.
    EXPECT_EQ(kinds.Body["data"]["referente"][7].dump(),
              TJson({{"id", 7}, {"descricao", "BENS MÓVEIS EM ALMOXARIFADO"}, {"tipoBem", 192}})
                  .dump());
    const TAnswer missing = Answer(Session->Client().Get(kRoot + "empenho/detalhe/?id=987654"));
    // Unlike the delete of a missing commitment, which answers 200 with status false, a missing
    // detail is a 400 with a general text in data and the reason in error.
    EXPECT_EQ(missing.Status, 400);
    EXPECT_EQ(missing.Body.value("data", TJson()).dump(),
              "\"Falha ao requisitar o empenho detalhado\"");
    EXPECT_EQ(missing.Body.value("error", ""), "Empenho não localizado.");
}

}  // namespace con_empenho_tests
