// The internal controller's queries "controlador/:ano/:mes/:consulta": each code over its
// fixtures, the legislative codes over the legislative entities only, filters on the lines,
// unknown codes and path parameters that are no numbers.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Session.hpp"

namespace controlador_consultas_tests {

using TJson = nlohmann::ordered_json;

const std::string kRoute = "/api/v1/torvane/contabil/controlador/";

class ControladorConsultasTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        if (::testing::Test::HasFatalFailure())
            return;
        auto db = Session->Database();
        db->ExecuteSql("UPDATE CON_ENTIDADE SET ENT_TIPO_ENTIDADE = 1 WHERE ENT_CODIGO = 1");
        db->ExecuteSql(
            "UPDATE OR INSERT INTO CON_ENTIDADE (ENT_CODIGO, ENT_NOME, ENT_TIPO_ENTIDADE)"
            " VALUES (2, 'Câmara Municipal', 2) MATCHING (ENT_CODIGO)");
        const auto line = [&](int AId, int AEnt, int AMes, const char* ACodigo,
                              const char* ADescricao, const char* AValor) {
            db->ExecuteSql(
                "INSERT INTO TORVANE_GASTOS_RECEITA (ID, ENT_CODIGO, EXE_ANO, MES, REO_CODIGO,"
                " REO_DESCRICAO, VALOR) VALUES (?, ?, 2024, ?, ?, ?, ?)",
                {AId, AEnt, AMes, std::string(ACodigo), std::string(ADescricao),
                 std::string(AValor)});
        };
        line(1, 1, 1, "1.1", "Impostos", "100");
        line(2, 1, 2, "1.1", "Impostos", "50");
        line(3, 2, 2, "1.1", "Impostos", "7");
        line(4, 1, 2, "9.9", "", "1");
        const auto summary = [&](int AId, const char* AProc, const char* ACamara,
                                 const char* ACodigo, const char* ADescricao, int AGrupo,
                                 const char* AMes, const char* AAte) {
            db->ExecuteSql(
                "INSERT INTO TORVANE_RESUMO_FUNDEB (ID, PROCEDIMENTO, CAMARA, EXE_ANO, MES,"
                " CODIGO, DESCRICAO, GRUPO, LIQUIDADO_MES, LIQUIDADO_ATE_MES) VALUES"
                " (?, ?, ?, 2024, 2, ?, ?, ?, ?, ?)",
                {AId, std::string(AProc), std::string(ACamara), std::string(ACodigo),
                 std::string(ADescricao), AGrupo, std::string(AMes), std::string(AAte)});
        };
        summary(1, "DESP", "N", "1", "Pessoal", 1, "10", "20");
        summary(2, "DESP", "N", "2", "Outras despesas", 2, "5", "6");
        summary(3, "DESP", "S", "1", "Despesa da câmara", 1, "1", "1");
        summary(4, "APLIC", "N", "A", "Aplicação", 1, "3", "4");
        summary(5, "GERAL", "N", "G", "Resumo geral", 1, "8", "9");
        summary(6, "GERAL", "S", "G", "Resumo da câmara", 1, "2", "2");

        // Revenue lines: two top categories (one a deduction), a lower synthetic line and an
        // analytic line subject to the PASEP deduction, each with its collected amount.
        const auto revenue = [&](int AId, const char* ACat, const char* AFonte,
                                 const char* ASubfonte, const char* ARubrica, const char* AAlinea,
                                 const char* AAnal, int ADeducaoPasep, const char* ADescricao) {
            db->ExecuteSql(
                "INSERT INTO TBO_RECEITA (REO_CODREDUZIDO, ENT_CODIGO, EXE_ANO, ID, REO_ANAL,"
                " REO_CATECONOMICA, REO_FONTE, REO_SUBFONTE, REO_RUBRICA, REO_ALINEA,"
                " REO_SUBALINEA, REO_SUBALINEA1, REO_DEDUCAO_PASEP, REO_PASEP, REO_DESCRICAO)"
                " VALUES (?, 1, 2024, ?, ?, ?, ?, ?, ?, ?, '00', '00', ?, 'N', ?)",
                {AId, AId, std::string(AAnal), std::string(ACat), std::string(AFonte),
                 std::string(ASubfonte), std::string(ARubrica), std::string(AAlinea),
                 ADeducaoPasep, std::string(ADescricao)});
        };
        revenue(48101, "1", "1", "0", "00", "00", "N", 0, "Receita Tributária");
        revenue(48102, "9", "1", "0", "00", "00", "N", 0, "Deduções da Receita");
        revenue(48103, "1", "1", "2", "50", "00", "N", 0, "Impostos sobre o Patrimônio");
        revenue(48104, "1", "7", "1", "01", "01", "S", 2, "Cota-parte do FPM");
        const auto entry = [&](int AId, int AReceita, int AMes, const char* AValor) {
            db->ExecuteSql(
                "INSERT INTO CON_LANC_RECEITA (ID, EXE_ANO, ENT_CODIGO, ID_RECEITA, MES_MES,"
                " REC_DATA, REC_VALOR, REC_NLANC) VALUES (?, 2024, 1, ?, ?, ?, ?, ?)",
                {AId, AReceita, AMes, std::string(AMes == 1 ? "2024-01-10" : "2024-02-10"),
                 std::string(AValor), AId});
        };
        entry(48201, 48101, 1, "1000");
        entry(48202, 48102, 2, "200");
        entry(48203, 48103, 2, "300");
        entry(48204, 48104, 2, "400");
    }

    static TAnswer Get(const std::string& APath) {
        return Answer(Session->Client().Get(kRoute + APath));
    }
};

TEST_F(ControladorConsultasTest, EachQueryCode) {
    struct TCase {
        const char* Path;
        const char* Member;
        TJson Rows;
    };
    const std::vector<TCase> cases = {
        {"2024/2/474", "controladorConsultasArray",
         TJson::parse(R"([{"codigo":"1.1","descricao":"Impostos","grupo":1,
                           "liquidadoAteMes":150.0,"liquidadoMes":50.0,"id":1}])")},
        {"2024/2/490", "controladorConsultasArray",
         TJson::parse(R"([{"codigo":"1.1","descricao":"Impostos","grupo":1,
                           "liquidadoAteMes":7.0,"liquidadoMes":7.0,"id":3}])")},
        {"2024/2/475", "controladorConsultasArray",
         TJson::parse(R"([{"codigo":"1","descricao":"Pessoal","grupo":1,
                           "liquidadoAteMes":20.0,"liquidadoMes":10.0,"id":1},
                          {"codigo":"2","descricao":"Outras despesas","grupo":2,
                           "liquidadoAteMes":6.0,"liquidadoMes":5.0,"id":2}])")},
        {"2024/2/475?grupo=2", "controladorConsultasArray",
         TJson::parse(R"([{"codigo":"2","descricao":"Outras despesas","grupo":2,
                           "liquidadoAteMes":6.0,"liquidadoMes":5.0,"id":2}])")},
        {"2024/2/491", "controladorConsultasArray",
         TJson::parse(R"([{"codigo":"1","descricao":"Despesa da câmara","grupo":1,
                           "liquidadoAteMes":1.0,"liquidadoMes":1.0,"id":3}])")},
        {"2024/2/476", "controladorConsultasArray",
         TJson::parse(R"([{"codigo":"A","descricao":"Aplicação","grupo":1,
                           "liquidadoAteMes":4.0,"liquidadoMes":3.0,"id":4}])")},
        {"2024/2/475476", "controladorConsultasArray",
         TJson::parse(R"([{"codigo":"G","descricao":"Resumo geral","grupo":1,
                           "liquidadoAteMes":9.0,"liquidadoMes":8.0,"id":5}])")},
        {"2024/2/491492", "controladorConsultasArray",
         TJson::parse(R"([{"codigo":"G","descricao":"Resumo da câmara","grupo":1,
                           "liquidadoAteMes":2.0,"liquidadoMes":2.0,"id":6}])")},
        {"2024/2/180", "controladorConsultasRecArray",
         TJson::parse(R"([{"codigoFormatado":"1.1.0.00.00.00","reoDescricao":"Receita Tributária",
                           "valor":1000.0},
                          {"codigoFormatado":"9.1.0.00.00.00","reoDescricao":"Deduções da Receita",
                           "valor":200.0}])")},
        {"2024/2/253", "controladorConsultasRecArray",
         TJson::parse(R"([{"codigoFormatado":"1.7.1.01.01.00.00","reoDescricao":"Cota-parte do FPM",
                           "valor":400.0}])")},
        {"2024/2/465", "controladorConsultasRecArray",
         TJson::parse(R"([{"codigoFormatado":"","reoDescricao":"","valor":7.0}])")},
    };
    for (const TCase& c : cases) {
        const TAnswer answer = Get(c.Path);
        EXPECT_EQ(answer.Status, 200) << c.Path << answer.Body.dump();
        EXPECT_EQ(answer.Body["data"][c.Member], c.Rows) << c.Path << "\n" << answer.Body.dump();
    }
}

TEST_F(ControladorConsultasTest, UnknownCodesAndPathsThatAreNoNumbers) {
    for (const char* path : {"2024/2/999", "abc/2/474", "2024/x/475", "2024/2/abc"}) {
        const TAnswer answer = Get(path);
        EXPECT_EQ(answer.Status, 200) << path;
        EXPECT_EQ(answer.Body["data"], TJson::object()) << path << answer.Body.dump();
    }
}

}  // namespace controlador_consultas_tests
