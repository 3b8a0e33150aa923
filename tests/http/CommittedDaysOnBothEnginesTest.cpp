// What each appropriation committed net of annulments is kept by day as the documents are
// written (TORVANE_DOTACAO_EMPENHADO and its moves): after every kind of write entered through
// the API (a commitment, its change of value, date or appropriation, its delete, an annulment,
// its change and removal, a block, a decree) the kept days are the documents' own sums, a save
// that holds the appropriation leaves no more than its own move unadded, and the free amount
// reads the same. A reduction decree and a commitment sent at once on one free amount never
// both spend it.
#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>
#include <functional>
#include <string>
#include <vector>

#include "ProcurementStandIn.hpp"
#include "Session.hpp"

namespace committed_days_tests {

using TJson = nlohmann::ordered_json;

const std::string kRoot = "/api/v1/torvane/contabil/";
const char* const kNoBalance = "O valor da nota de empenho não pode ser maior que o valor disponível.";
const char* const kNoReduction = "O valor da redução não pode ser maior que o valor disponível.";

class CommittedDaysOnBothEnginesTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        StartSession("", {testing_support::OpenedExercise(2024)});
        if (::testing::Test::HasFatalFailure())
            return;
        auto db = Session->Database();
        for (const char* sql :
             {"UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, ESFINGE) VALUES (1, 1, 0)"
              " MATCHING (ENT_CODIGO)",
              "INSERT INTO TBO_PROJAT (PRJ_CODIGO, EXE_ANO, PRJ_PROJAT, PRJ_DESCRICAO)"
              " VALUES (1, 2024, '2001', 'Manutenção')",
              "INSERT INTO TBO_ORGAO (ID, ORG_CODIGO, EXE_ANO, ENT_CODIGO, ORG_ORGAO, ORG_UNIDADE,"
              " ORG_DESCRICAO) VALUES (10, 1, 2024, 1, '02', '01', 'Secretaria')",
              "INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA, CRE_CNPJ, CRE_PORTECREDOR)"
              " VALUES (10, 'Papelaria', 'J', '11222333000181', 1)",
              // The law that authorises the decrees by annulment of 2024.
              "INSERT INTO CON_LEIS_AUTORIZATIVAS (LEI_NLEI, LEI_ANO, LEI_TIPO_DECRETO, LEI_DATA,"
              " LEI_TOTAL_LIBERADO) VALUES (10, 2024, 1, '2024-01-02', 1000000)"})
            db->ExecuteSql(sql);
        Procurement = new testing_support::TProcurementStandIn(db);
    }
    static void TearDownTestSuite() {
        delete Procurement;
        Procurement = nullptr;
        TSessionSuite::TearDownTestSuite();
    }

    static httplib::Client Client() {
        auto client = Session->Client();
        client.set_default_headers({{"entidade", "1"}, {"idusuario", "1"}, {"exercicio", "2024"},
                                    {"competencia", "2"}});
        return client;
    }
    static TAnswer Send(const std::string& AMethod, const std::string& ARoute, const TJson& ABody) {
        auto client = Client();
        const std::string body = ABody.dump();
        return Answer(AMethod == "PUT" ? client.Put(kRoot + ARoute, body, "application/json")
                                       : client.Post(kRoot + ARoute, body, "application/json"));
    }
    static TAnswer Delete(const std::string& ARoute) {
        return Answer(Client().Delete(kRoot + ARoute));
    }
    static std::string Exact(const std::string& ASql) {
        const auto row = Session->Database()->GetValueFromSql(
            "SELECT CAST(T.V AS VARCHAR(2000)) AS V FROM (" + ASql + ") AS T (V)");
        return row.empty() || row.begin()->second.IsNull() ? "" : row.begin()->second.AsString();
    }

    // An appropriation of group 3.3 with its fixed value.
    static void Appropriation(int ACode, double AValue) {
        const TJson body = {{"exeAno", 2024}, {"entCodigo", 1}, {"desCodreduzido", ACode},
                            {"desOrgao", "02"}, {"desUnidade", "01"}, {"desFuncao", "04"},
                            {"desSubfuncao", "122"}, {"desPrograma", "0001"},
                            {"desProjat", "2001"}, {"desC1", "3"}, {"desC2", "3"},
                            {"desC3", "90"}, {"desC4", "30"}, {"desC5", "00"},
                            {"desC6", "00"}, {"desCaracterizacao", "Dotação " + std::to_string(ACode)},
                            {"fonteIduso", 1}, {"fonteRecursos", "500"},
                            {"desdobramentoFonte", 0}, {"drgrpCodigo", 1},
                            {"drespCodigo", 500}, {"destrecCodigo", "0000"},
                            {"desValorFixa", AValue}, {"reoEstmesTotal", AValue},
                            {"reoEstmes1", AValue}, {"idOrgao", 10}};
        const TAnswer answer = Send("PUT", "despesa/", body);
        ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
    }
    static TJson CommitmentBody(int ACode, double AValue, const char* ADate) {
        return {{"empData", ADate}, {"desCodreduzido", ACode},
                {"desSubelemento", "01"}, {"creCodigo", 10}, {"tdespCodigo", 1},
                {"empHistorico", "Material de expediente"}, {"empValor", AValue},
                {"empRef", 5}, {"empSupFundos", 0},
                {"empenhoFonte", TJson::array({{{"fonte", 500}, {"iduso", 1},
                                                {"desdobramento", 0},
                                                {"destrecCodigo", "0000"},
                                                {"drespCodigo", 500}, {"drgrpCodigo", 1},
                                                {"valor", AValue}}})}};
    }
    static TJson AnnulmentBody(int ACommitment, double AValue, const char* ADate) {
        return {{"idEmpenho", ACommitment}, {"anuData", ADate},
                {"anuHistorico", "Anulação parcial"}, {"anuValor", AValue}, {"anuTipo", 1},
                {"anulCodigomotivo", 5},
                {"conEmpenhoAnulacaoFonteArray",
                 {{{"iduso", 1}, {"fonte", 500}, {"desdobramento", 0},
                   {"valorAnulacao", AValue}}}}};
    }
    // A decree by annulment on 10/02/2024 raising ARaised and lowering ALowered by AValue.
    static TAnswer Decree(int ANumber, int ARaised, int ALowered, double AValue) {
        const TJson body = {
            {"id", 0}, {"exeAno", 2024}, {"entCodigo", 1}, {"entCodigo2", 1},
            {"ndecreto2", ANumber}, {"decNlei", 10}, {"decTipo", 1}, {"decData", "10/02/2024"},
            {"mesMes", 2}, {"decDia", 10}, {"justificativa", "Remanejamento"},
            {"conDecretoSup",
             {{{"id", 0}, {"supCodred", ARaised}, {"supValor", AValue}, {"consomeMargem", 1}}}},
            {"conDecretoRed", {{{"id", 0}, {"supCodred", ALowered}, {"supValor", AValue}}}}};
        return Send("POST", "condecretos/", body);
    }

    // The days where the kept amounts (the day rows and the moves not yet added into them)
    // differ from the documents' sums (each commitment on its date, less each annulment on its
    // own, under the commitment's appropriation), as "code day kept/documents"; empty when
    // they all agree.
    static std::string Mismatches() {
        const std::string kept =
            "SELECT M.DES_CODREDUZIDO C, M.DIA, SUM(M.VALOR) V FROM ("
            " SELECT DES_CODREDUZIDO, DIA, VALOR FROM TORVANE_DOTACAO_EMPENHADO"
            "  WHERE EXE_ANO = 2024 AND ENT_CODIGO = 1"
            " UNION ALL SELECT DES_CODREDUZIDO, DIA, VALOR FROM TORVANE_DOTACAO_EMPENHADO_MOV"
            "  WHERE EXE_ANO = 2024 AND ENT_CODIGO = 1) M"
            " GROUP BY 1, 2 HAVING SUM(M.VALOR) <> 0";
        const std::string documents =
            "SELECT M.C, M.DIA, SUM(M.V) V FROM ("
            " SELECT E.DES_CODREDUZIDO C, E.EMP_DATA DIA, E.EMP_VALOR V FROM CON_EMPENHO E"
            "  WHERE E.EXE_ANO = 2024 AND E.ENT_CODIGO = 1"
            " UNION ALL SELECT E.DES_CODREDUZIDO, A.ANU_DATA, -A.ANU_VALOR"
            "  FROM CON_EMPENHO_ANULACAO A JOIN CON_EMPENHO E ON (E.ID = A.ID_EMPENHO)"
            "  WHERE E.EXE_ANO = 2024 AND E.ENT_CODIGO = 1) M"
            " GROUP BY 1, 2 HAVING SUM(M.V) <> 0";
        return Exact("SELECT LIST(COALESCE(K.C, D.C) || ' ' || COALESCE(K.DIA, D.DIA) || ' ' ||"
                     " COALESCE(K.V, 0) || '/' || COALESCE(D.V, 0), '; ')"
                     " FROM (" + kept + ") K FULL JOIN (" + documents + ") D"
                     " ON (K.C = D.C AND K.DIA = D.DIA)"
                     " WHERE COALESCE(K.V, 0) <> COALESCE(D.V, 0)");
    }
    // The moves of appropriation ACode not yet added into its days.
    static std::string Unadded(int ACode) {
        return Exact("SELECT COUNT(*) FROM TORVANE_DOTACAO_EMPENHADO_MOV WHERE EXE_ANO = 2024"
                     " AND ENT_CODIGO = 1 AND DES_CODREDUZIDO = " + std::to_string(ACode));
    }

    inline static testing_support::TProcurementStandIn* Procurement = nullptr;
};

TEST_F(CommittedDaysOnBothEnginesTest, TheKeptDaysAreTheDocumentsAfterEveryKindOfWrite) {
    Appropriation(31, 50000);
    Appropriation(32, 50000);
    ASSERT_FALSE(HasFailure());
    std::vector<int> commitments;  // IDs, in the order saved
    std::vector<int> numbers;
    std::vector<int> annulments;
    const auto commit = [&](int ACode, double AValue, const char* ADate) {
        const TAnswer saved = Send("POST", "empenho/", CommitmentBody(ACode, AValue, ADate));
        commitments.push_back(saved.Body["data"].value("id", 0));
        numbers.push_back(saved.Body["data"].value("empNEmpenho", 0));
        return saved;
    };
    const auto change = [&](size_t AIndex, int ACode, double AValue, const char* ADate) {
        TJson body = CommitmentBody(ACode, AValue, ADate);
        body["empNEmpenho"] = numbers.at(AIndex);
        body["id"] = commitments.at(AIndex);
        return Send("PUT", "empenho/", body);
    };
    const auto annul = [&](size_t ACommitment, double AValue, const char* ADate) {
        const TAnswer saved =
            Send("POST", "empenho/anulacao/", AnnulmentBody(commitments.at(ACommitment), AValue, ADate));
        annulments.push_back(saved.Body["data"].value("id", 0));
        return saved;
    };
    struct TCase {
        const char* Write;
        std::function<TAnswer()> Send;
    };
    const std::vector<TCase> cases = {
        {"empenho", [&] { return commit(31, 1000, "05/02/2024"); }},
        {"segundo empenho do mesmo dia", [&] { return commit(31, 250.5, "05/02/2024"); }},
        {"empenho de outra dotação", [&] { return commit(32, 300, "06/02/2024"); }},
        {"anulação", [&] { return annul(0, 100.25, "07/02/2024"); }},
        {"segunda anulação", [&] { return annul(0, 50, "08/02/2024"); }},
        {"alteração do valor da anulação",
         [&] {
             TJson body = AnnulmentBody(commitments.at(0), 80, "07/02/2024");
             body["id"] = annulments.at(0);
             return Send("PUT", "empenho/anulacao/", body);
         }},
        {"alteração da data da anulação",
         [&] {
             TJson body = AnnulmentBody(commitments.at(0), 80, "09/02/2024");
             body["id"] = annulments.at(0);
             return Send("PUT", "empenho/anulacao/", body);
         }},
        {"exclusão de uma anulação",
         [&] { return Delete("empenho/anulacao/" + std::to_string(annulments.at(1))); }},
        {"alteração do valor e da data do empenho",
         [&] { return change(0, 31, 1200, "06/02/2024"); }},
        {"empenho levado a outra dotação com a sua anulação",
         [&] { return change(0, 32, 1200, "06/02/2024"); }},
        {"empenho de valor com centavos", [&] { return commit(32, 0.01, "10/02/2024"); }},
        {"exclusão de um empenho",
         [&] { return Delete("empenho/" + std::to_string(commitments.at(1))); }},
        {"bloqueio",
         [&] {
             return Send("POST", "bloqueiodotacao/",
                         {{"exeAno", 2024}, {"entCodigo", 1}, {"sblBloquiado", "B"},
                          {"sblData", "11/02/2024"}, {"sblValor", 10}, {"sblHistorico", "Reserva"},
                          {"desCodigo", 32}, {"desdobramento", 0}, {"desSubelemento", "01"}});
         }},
        {"decreto que reduz a dotação", [&] { return Decree(501, 31, 32, 100); }},
        {"empenho depois do decreto", [&] { return commit(32, 700, "12/02/2024"); }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Write);
        const TAnswer answer = c.Send();
        ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
        EXPECT_EQ(Mismatches(), "");
        // The free amount counts the kept days as it counted the documents.
        for (int code : {31, 32})
            EXPECT_EQ(Exact("SELECT L.EMPENHADO - (M.EMP - M.ANULADO)"
                            " FROM TORVANE_DOTACAO_LIVRE(2024, 1, " + std::to_string(code) +
                            ", NULL) L, TORVANE_DOTACAO_MOVIMENTO(2024, 1, " +
                            std::to_string(code) + ", '2024-01-01', NULL) M"),
                      "0.00")
                << code;
    }
    // The last save held appropriation 32 and added what was moved before it: only its own
    // move is left to add.
    EXPECT_EQ(Unadded(32), "1");
    // The figures, to the cent: 31 keeps the second commitment's day deleted, 32 the first one
    // moved there less its remaining annulment of 80,00 and the rest.
    EXPECT_EQ(Exact("SELECT EMPENHADO FROM TORVANE_DOTACAO_LIVRE(2024, 1, 31, NULL)"), "0.00");
    EXPECT_EQ(Exact("SELECT EMPENHADO FROM TORVANE_DOTACAO_LIVRE(2024, 1, 32, NULL)"), "2120.01");
    EXPECT_EQ(Exact("SELECT EMPENHADO FROM TORVANE_DOTACAO_LIVRE(2024, 1, 32, '2024-02-08')"),
              "1500.00");
    EXPECT_EQ(Exact("SELECT EMPENHADO FROM TORVANE_DOTACAO_LIVRE(2024, 1, 32, '2024-02-09')"),
              "1420.00");
}

// A reduction decree and a commitment sent at once, each asking for all that the appropriation
// has free: whichever comes first takes it and the other is refused with its own message, round
// after round; the free amount never goes below zero.
TEST_F(CommittedDaysOnBothEnginesTest, AReductionAndACommitmentAtOnceNeverBothSpendTheFreeAmount) {
    Appropriation(41, 1000);
    Appropriation(42, 100000);
    Appropriation(43, 1000);
    ASSERT_FALSE(HasFailure());
    const std::string free = "SELECT A_EMP FROM TORVANE_DOTACAO_LIVRE(2024, 1, 41, NULL)";
    int commitments = 0, reductions = 0;
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        if (round > 0) {
            // Appropriation 41 gets back 1.000,00 from 42.
            const TAnswer topped = Decree(600 + round, 41, 42, 1000);
            ASSERT_EQ(topped.Status, 200) << topped.Body.dump();
        }
        ASSERT_EQ(Exact(free), "1000.00");
        const auto answers = AllAtOnce(2, [&](int AIndex) {
            return AIndex == 0 ? Send("POST", "empenho/", CommitmentBody(41, 1000, "15/02/2024"))
                               : Decree(700 + round, 43, 41, 1000);
        });
        int passed = 0;
        for (size_t i = 0; i < answers.size(); ++i) {
            if (answers[i].Status == 200) {
                ++passed;
                (i == 0 ? commitments : reductions) += 1;
                continue;
            }
            EXPECT_EQ(answers[i].Status, 400) << answers[i].Body.dump();
            EXPECT_NE(answers[i].Body.dump().find(i == 0 ? kNoBalance : kNoReduction),
                      std::string::npos)
                << answers[i].Body.dump();
        }
        EXPECT_EQ(passed, 1);
        EXPECT_EQ(Exact(free), "0.00");
        EXPECT_EQ(Mismatches(), "");
    }
    EXPECT_EQ(commitments + reductions, 5);
}

}  // namespace committed_days_tests
