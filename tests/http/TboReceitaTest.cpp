#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Session.hpp"

// The revenue forecast and its sources ("api/v1/torvane/contabil/receita").
namespace tbo_receita_tests {

using TJson = nlohmann::ordered_json;

const std::string kReceita = "/api/v1/torvane/contabil/receita/";

class TboReceitaTest : public testing_support::TSessionSuite {
protected:
    static TAnswer Send(const std::string& AMethod, const TJson& ABody) {
        auto client = Session->Client();
        const std::string body = ABody.dump();
        return Answer(AMethod == "POST" ? client.Post(kReceita, body, "application/json")
                                        : client.Put(kReceita, body, "application/json"));
    }
    static TAnswer Get(const std::string& APath) {
        return Answer(Session->Client().Get(kReceita + APath));
    }
    static TAnswer Delete(const std::string& APath) {
        return Answer(Session->Client().Delete(kReceita + APath));
    }
    static void Sql(const std::string& AStatement) { Session->Database()->ExecuteSql(AStatement); }
    static int64_t Count(const std::string& ATable, const std::string& AWhere) {
        return Session->Database()
            ->GetValueFromSql("SELECT COUNT(*) N FROM " + ATable + " WHERE " + AWhere)["N"]
            .AsInteger();
    }
    static TJson Revenue(const std::string& ADescription, const std::vector<TJson>& ASources) {
        TJson body = Revenue(ADescription);
        body["fontes"] = ASources;
        return body;
    }
    static TJson Revenue(const std::string& ADescription) {
        TJson body = {
            {"reoCateconomica", "1"}, {"reoFonte", "1"},      {"reoSubfonte", "1"},
            {"reoRubrica", "2"},      {"reoAlinea", "5"},     {"reoSubalinea", "0"},
            {"reoSubalinea1", "1"},   {"reoSubalinea2", "0"}, {"reoDescricao", ADescription},
            {"reoValorPrev", 1000.1}, {"cipImposto", 0}};
        return body;
    }
    static TJson Source(int AUse, int ASource, int ABreakdown, double APercent) {
        return {{"fonteIduso", AUse},
                {"fonteRecursos", ASource},
                {"desdobramentoFonte", ABreakdown},
                {"percFonte", APercent}};
    }
    static std::vector<int> SourceCodes(int ACode) {
        std::vector<int> codes;
        const TAnswer answer =
            Get("fontes/?reoCodreduzido=" + std::to_string(ACode) + "&orderBy=fonteRecursos");
        if (answer.Body["data"].contains("tboReceitaFontes"))
            for (const TJson& row : answer.Body["data"]["tboReceitaFontes"])
                codes.push_back(row["fonteRecursos"]);
        return codes;
    }
};

TEST_F(TboReceitaTest, SaveListAndDeleteWithSources) {
    // A new revenue takes the next reduced code of its exercise and entity; its sources are
    // stored under that code and the revenue's exercise and entity, whatever they named.
    TJson foreign = Source(1, 501, 0, 40);
    foreign["reoCodreduzido"] = 77;
    foreign["exeAno"] = 2020;
    foreign["entCodigo"] = 5;
    const TAnswer first = Send("POST", Revenue("IPTU", {Source(1, 500, 0, 60), foreign}));
    ASSERT_EQ(first.Status, 200) << first.Body.dump();
    EXPECT_EQ(first.Body["data"]["reoCodreduzido"], 1);
    EXPECT_GT(first.Body["data"]["id"].get<int>(), 0);
    EXPECT_EQ(first.Body["data"]["fontes"][1]["reoCodreduzido"], 1);
    EXPECT_EQ(first.Body["data"]["fontes"][1]["exeAno"], 2024);
    EXPECT_EQ(first.Body["data"]["fontes"][1]["entCodigo"], 1);
    EXPECT_EQ(Count("TBO_RECEITA_FONTE",
                    "REO_CODREDUZIDO = 1 AND EXE_ANO = 2024 AND"
                    " ENT_CODIGO = 1 AND ID_RECEITA IS NOT NULL"),
              2);
    // Empty marks are stored as 'N', the last code parts as '00', a tax code 0 as none.
    EXPECT_EQ(Count("TBO_RECEITA",
                    "REO_CODREDUZIDO = 1 AND REO_EDUCACAO = 'N' AND"
                    " REO_REDUTOR = 'N' AND REO_DET5 = '00' AND"
                    " CIP_IMPOSTO IS NULL AND REO_VALOR_PREV = 1000.10 AND"
                    " USUARIO = 1 AND DATAMOD = CURRENT_DATE"),
              1);

    TJson deduction = Revenue("Dedução do FUNDEB", {Source(1, 540, 0, 100)});
    deduction["reoCateconomica"] = "9";
    deduction["reoDeducao"] = "95";
    deduction["reoCodreduzido"] = 0;
    const TAnswer second = Send("POST", deduction);
    ASSERT_EQ(second.Body["data"]["reoCodreduzido"], 2) << second.Body.dump();

    // PUT replaces the sources with the body's; without "fontes" it keeps them.
    TJson update = Revenue("IPTU urbano", {Source(1, 502, 0, 100)});
    update["reoCodreduzido"] = 1;
    ASSERT_EQ(Send("PUT", update).Status, 200);
    EXPECT_EQ(SourceCodes(1), (std::vector<int>{502}));
    TJson noSources = Revenue("IPTU predial");
    noSources["reoCodreduzido"] = 1;
    ASSERT_EQ(Send("PUT", noSources).Status, 200);
    EXPECT_EQ(SourceCodes(1), (std::vector<int>{502}));
    EXPECT_EQ(Count("TBO_RECEITA", "REO_CODREDUZIDO = 1 AND REO_DESCRICAO = 'IPTU predial'"), 1);

    // The list: the formatted code (the deduction only for category 9), filters, no match.
    const TAnswer all = Get("?orderBy=reoCodreduzido");
    ASSERT_EQ(all.Status, 200) << all.Body.dump();
    const TJson& rows = all.Body["data"]["tboReceitas"];
    ASSERT_EQ(rows.size(), 2u) << all.Body.dump();
    EXPECT_EQ(rows[0]["rubrica"], "1.1.1.2.5.0.1.0.00.00");
    EXPECT_EQ(rows[0]["receitaDivida"], "N");
    EXPECT_EQ(rows[1]["rubrica"], "9.95.1.1.2.5.0.1.0.00.00");
    EXPECT_EQ(Get("?reoDescricao=CONTAINING('dedu')").Body["data"]["tboReceitas"].size(), 1u);
    EXPECT_EQ(Get("?reoCodreduzido=99").Body["data"], TJson::object());

    // Deleting a revenue takes its sources along: the next revenue under the same reduced
    // code starts without them.
    const int secondId = second.Body["data"]["id"];
    struct TCase {
        std::string Path;
        int Status;
        bool Ok;
        const char* Member;
        const char* Text;
    };
    const TCase deletes[] = {
        {std::to_string(secondId), 200, true, "data", "Previsão da receita excluída."},
        {std::to_string(secondId), 200, false, "error", "Previsão da receita não encontrada."},
        {"dois", 400, false, "data", "Falha ao excluir a previsão da receita."},
    };
    for (const TCase& c : deletes) {
        const TAnswer answer = Delete(c.Path);
        EXPECT_EQ(answer.Status, c.Status) << c.Path << answer.Body.dump();
        EXPECT_EQ(answer.Body["status"], c.Ok) << c.Path;
        EXPECT_EQ(answer.Body[c.Member], c.Text) << answer.Body.dump();
    }
    EXPECT_EQ(Count("TBO_RECEITA_FONTE", "REO_CODREDUZIDO = 2"), 0);
    const TAnswer again = Send("POST", Revenue("Taxas"));
    ASSERT_EQ(again.Body["data"]["reoCodreduzido"], 2) << again.Body.dump();
    EXPECT_TRUE(SourceCodes(2).empty());

    // A source by its own ID.
    const int sourceId = Get("fontes/?reoCodreduzido=1").Body["data"]["tboReceitaFontes"][0]["id"];
    const TCase sourceDeletes[] = {
        {"fontes/" + std::to_string(sourceId), 200, true, "data",
         "Fonte da previsão da receita excluída."},
        {"fontes/" + std::to_string(sourceId), 200, false, "error",
         "Fonte da previsão da receita não encontrada."},
    };
    for (const TCase& c : sourceDeletes) {
        const TAnswer answer = Delete(c.Path);
        EXPECT_EQ(answer.Status, c.Status) << c.Path << answer.Body.dump();
        EXPECT_EQ(answer.Body[c.Member], c.Text) << answer.Body.dump();
    }
    EXPECT_TRUE(SourceCodes(1).empty());

    const TAnswer noObject = Answer(Session->Client().Post(kReceita, "[1]", "application/json"));
    EXPECT_EQ(noObject.Status, 400);
    EXPECT_EQ(noObject.Body["data"], "Não foi possível salvar a previsão da receita");
}

TEST_F(TboReceitaTest, SourcesOfAnAccountShareTheValueExactly) {
    // Revenue 10: three sources of 33.33 %, one at 0 %; revenue 11: 50 % and 50 %. The account
    // 5 moves source 501 only (and 502 through an inactive link).
    Sql("INSERT INTO TBO_RECEITA (REO_CODREDUZIDO, ENT_CODIGO, EXE_ANO, REO_DESCRICAO)"
        " VALUES (10, 1, 2024, 'Três fontes')");
    Sql("INSERT INTO TBO_RECEITA (REO_CODREDUZIDO, ENT_CODIGO, EXE_ANO, REO_DESCRICAO)"
        " VALUES (11, 1, 2024, 'Duas fontes')");
    const std::pair<int, std::string> sources[] = {{10, "'503', 33.33"}, {10, "'501', 33.33"},
                                                   {10, "'502', 33.33"}, {10, "'509', 0"},
                                                   {11, "'501', 50"},    {11, "'502', 50"}};
    for (const auto& [code, values] : sources)
        Sql("INSERT INTO TBO_RECEITA_FONTE (REO_CODREDUZIDO, ENT_CODIGO, EXE_ANO, FONTE_IDUSO,"
            " DESDOBRAMENTO_FONTE, FONTE_RECURSOS, PERC_FONTE) VALUES (" +
            std::to_string(code) + ", 1, 2024, 1, 0, " + values + ")");
    Sql("INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO, PNL_CODREDUZIDO, PCASP_CODIGO)"
        " VALUES (5, 1, 'Conta movimento', 321, '11111190000')");
    Sql("INSERT INTO CON_CONTA_CORRENTE_FONTE (COC_CODIGO, ENT_CODIGO, EXE_ANO, FONTE_IDUSO,"
        " FONTE_RECURSOS, DESDOBRAMENTO_FONTE, ATIVO) VALUES (5, 1, 2024, 1, '501', 0, 'S')");
    Sql("INSERT INTO CON_CONTA_CORRENTE_FONTE (COC_CODIGO, ENT_CODIGO, EXE_ANO, FONTE_IDUSO,"
        " FONTE_RECURSOS, DESDOBRAMENTO_FONTE, ATIVO) VALUES (5, 1, 2024, 1, '502', 0, 'N')");
    Sql("INSERT INTO TBO_FONTERECURSOS (ID, EXE_ANO, IDUSO, COD_FONTE, COD_DESDOBRAMENTO,"
        " DESCRICAO) VALUES (1, 2024, 1, '501', 0, 'Outros recursos')");

    struct TCase {
        const char* Query;
        std::vector<int> Sources;
        std::vector<double> Shares;
    };
    const TCase cases[] = {
        {"10/5/?valor=100&rateia=1", {501, 502, 503}, {33.33, 33.33, 33.34}},
        {"11/5/?valor=0.01&rateia=1", {501, 502}, {0.00, 0.01}},
        {"10/5/?valor=100&rateia=0&orderBy=fonteRecursos",
         {501, 502, 503, 509},
         {100, 100, 100, 100}},
        {"10/5/?valor=0&rateia=1", {501, 502, 503}, {0, 0, 0}},
        {"10/5/?valor=0&rateia=0&orderBy=fonteRecursos", {501, 502, 503, 509}, {0, 0, 0, 0}},
        {"12/5/?valor=100&rateia=1", {}, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Query);
        const TAnswer answer = Get(std::string("fontesconta/") + c.Query);
        ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
        const TJson& rows = answer.Body["data"]["tboReceitaFontes"];
        ASSERT_EQ(rows.size(), c.Sources.size()) << answer.Body.dump();
        int64_t cents = 0;
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i]["fonteRecursos"], c.Sources[i]);
            EXPECT_EQ(rows[i]["valorFonte"].get<double>(), c.Shares[i]) << rows[i].dump();
            cents += std::llround(rows[i]["valorFonte"].get<double>() * 100);
        }
        if (std::string(c.Query).find("rateia=1") != std::string::npos && !rows.empty()) {
            EXPECT_EQ(cents, std::string(c.Query).find("valor=100") != std::string::npos    ? 10000
                             : std::string(c.Query).find("valor=0.01") != std::string::npos ? 1
                                                                                            : 0);
        }
    }
    // The account's view of each source: its link, description and account data.
    const TJson rows = Get("fontesconta/10/5/?valor=1&rateia=1").Body["data"]["tboReceitaFontes"];
    EXPECT_EQ(rows[0]["cocCodigo"], 5);
    EXPECT_EQ(rows[0]["cocDescricao"], "Conta movimento");
    EXPECT_EQ(rows[0]["pnlCodreduzido"], 321);
    EXPECT_EQ(rows[0]["descricao"], "Outros recursos");
    EXPECT_EQ(rows[0]["codigo"], "1501");
    EXPECT_EQ(rows[1]["cocCodigo"], -1);  // inactive link
    EXPECT_EQ(rows[2]["cocCodigo"], -1);  // no link

    const char* const kFailure = "Falha ao requisitar as fontes da receita por conta corrente ";
    const std::pair<const char*, const char*> refusals[] = {
        {"10/0/?valor=100&rateia=1", "O Params coccodigo é obrigatório."},
        {"dez/5/?valor=100&rateia=1", "O Params reocodreduzido é obrigatório."},
        {"10/5/?rateia=1", "Filtro Valor é obrigatório"},
        {"10/5/?valor=cem&rateia=1", "Filtro Valor é obrigatório"},
        {"10/5/?valor=100", "Filtro Rateio é obrigatório"},
    };
    for (const auto& [query, error] : refusals) {
        const TAnswer answer = Get(std::string("fontesconta/") + query);
        EXPECT_EQ(answer.Status, 400) << query;
        EXPECT_EQ(answer.Body["data"], kFailure) << query;
        EXPECT_EQ(answer.Body["error"], error) << answer.Body.dump();
    }
}

TEST_F(TboReceitaTest, NationalCodeDerivedFromTheSourceFrom2023) {
    // From 2023 the national code comes from the source (the body's is replaced); before,
    // the body's stays.
    TJson source = Source(1, 500, 7000, 100);
    source["drgrpCodigo"] = 9;
    source["drespCodigo"] = 9;
    source["destrecCodigo"] = "x";
    struct TCase {
        int Year;
        int Group;
        int Item;  // DRESP_CODIGO
        const char* Complement;
    };
    const TCase cases[] = {{2023, 1, 500, "0007000"}, {2022, 9, 9, "x"}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Year);
        TJson body = Revenue("Receita " + std::to_string(c.Year), {source});
        body["exeAno"] = c.Year;
        const TAnswer answer = Send("POST", body);
        ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
        const TJson& stored = answer.Body["data"]["fontes"][0];
        EXPECT_EQ(stored["drgrpCodigo"], c.Group);
        EXPECT_EQ(stored["drespCodigo"], c.Item);
        EXPECT_EQ(stored["destrecCodigo"], c.Complement);
        EXPECT_EQ(Count("TBO_RECEITA_FONTE", "EXE_ANO = " + std::to_string(c.Year) +
                                                 " AND DRGRP_CODIGO = " + std::to_string(c.Group) +
                                                 " AND DESTREC_CODIGO = '" + c.Complement + "'"),
                  1);
    }
}

TEST_F(TboReceitaTest, FederalResourcesAndWithholdings) {
    Sql("INSERT INTO TBO_RECEITA (REO_CODREDUZIDO, ENT_CODIGO, EXE_ANO, REO_CATECONOMICA,"
        " REO_FONTE, REO_SUBFONTE, REO_RUBRICA, REO_ALINEA, REO_SUBALINEA, REO_SUBALINEA1,"
        " REO_SUBALINEA2, REO_DET5, REO_DET6, REO_DESCRICAO) VALUES (30, 1, 2024, '1', '7', '1',"
        " '1', '5', '0', '1', '0', '00', '00', 'FPM')");
    Sql("INSERT INTO TBO_RECEITA (REO_CODREDUZIDO, ENT_CODIGO, EXE_ANO, REO_CATECONOMICA,"
        " REO_FONTE, REO_DESCRICAO) VALUES (30, 2, 2024, '1', '7', 'FPM da outra')");
    Sql("INSERT INTO TBO_RECEITA (REO_CODREDUZIDO, ENT_CODIGO, EXE_ANO, REO_CATECONOMICA,"
        " REO_FONTE, REO_DESCRICAO) VALUES (31, 1, 2024, '1', '1', 'IPTU')");
    const char* const entries[] = {"30, 1, '2024-02-10', 100.25, 'C'",
                                   "30, 1, '2024-02-20', 50.50, 'N'",
                                   "30, 1, '2024-05-01', 999, 'N'", "30, 2, '2024-02-11', 10, 'N'",
                                   "31, 1, '2024-02-12', 70, 'N'"};
    for (const char* entry : entries)
        Sql(std::string("INSERT INTO CON_LANC_RECEITA (REO_CODIGO, ENT_CODIGO, REC_DATA,"
                        " REC_VALOR, REC_TIPO, EXE_ANO, ID_RECEITA) SELECT X.*, 2024, (SELECT R.ID"
                        " FROM TBO_RECEITA R WHERE R.REO_CODREDUZIDO = X.C AND R.ENT_CODIGO ="
                        " X.E AND R.EXE_ANO = 2024) FROM (SELECT ") +
            entry + " FROM RDB$DATABASE) X (C, E, D, V, T)");

    struct TCase {
        const char* Query;
        std::vector<double> Sums;
    };
    const TCase cases[] = {
        {"consolidado=0&dataInicial=01/02/2024&dataFinal=28/02/2024", {150.75}},
        {"consolidado=1&dataInicial=01/02/2024&dataFinal=28/02/2024&orderBy=entCodigo",
         {150.75, 10}},
        {"consolidado=2&dataInicial=01/02/2024&dataFinal=28/02/2024", {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Query);
        const TAnswer answer = Get(std::string("recursosFederais?") + c.Query);
        ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
        std::vector<double> sums;
        if (answer.Body["data"].contains("tboReceitas"))
            for (const TJson& row : answer.Body["data"]["tboReceitas"])
                sums.push_back(row["reoValorArrec"]);
        EXPECT_EQ(sums, c.Sums) << answer.Body.dump();
    }
    const TJson row = Get("recursosFederais?consolidado=0&dataInicial=01/01/2024&"
                          "dataFinal=31/12/2024")
                          .Body["data"]["tboReceitas"][0];
    EXPECT_EQ(row["rubrica"], "1.7.1.1.5.0.1.0.00.00");
    EXPECT_EQ(row["reoValorArrec"], 1149.75);

    const char* const kFailure = "Falha ao requisitar as receita para a destinação de recursos ";
    const std::pair<const char*, const char*> refusals[] = {
        {"dataInicial=01/02/2024&dataFinal=28/02/2024", "O Query Params consolidado é obrigatório"},
        {"consolidado=0&dataFinal=28/02/2024", "O Query Params dataInicial é obrigatório"},
        {"consolidado=0&dataInicial=01/02/2024", "O Query Params dataFinal é obrigatório"},
        {"consolidado=0&dataInicial=31/02/2024&dataFinal=28/02/2024", "Data inválida '31/02/2024'"},
    };
    for (const auto& [query, error] : refusals) {
        const TAnswer answer = Get(std::string("recursosFederais?") + query);
        EXPECT_EQ(answer.Status, 400) << query;
        EXPECT_EQ(answer.Body["data"], kFailure) << query;
        EXPECT_EQ(answer.Body["error"], error) << answer.Body.dump();
    }

    // Withholdings: the revenues with entries of kind 'C' in the request's exercise and entity.
    const TAnswer withheld = Get("retencaoorcamentaria");
    ASSERT_EQ(withheld.Status, 200) << withheld.Body.dump();
    ASSERT_EQ(withheld.Body["data"]["tboReceitas"].size(), 1u) << withheld.Body.dump();
    EXPECT_EQ(withheld.Body["data"]["tboReceitas"][0]["reoCodreduzido"], 30);
    EXPECT_EQ(withheld.Body["data"]["tboReceitas"][0]["rubrica"], "1.7.1.1.5.0.1.0.00.00");
}

}  // namespace tbo_receita_tests
