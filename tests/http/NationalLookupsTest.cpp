// The national lookups a front-end fills its pickers from, on a fresh install whose exercise was
// opened through the exercise route: the national lists answer their rows (checked against the
// published lists), and rows the installation held before keep their codes and titles.
#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>
#include <string>

#include "Session.hpp"

namespace national_lookups_tests {

using TJson = nlohmann::ordered_json;

const std::string kSearch = "/api/v1/torvane/contabil/pesquisas/";

class NationalLookupsTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        if (HasFatalFailure())
            return;
        ASSERT_NO_FATAL_FAILURE(OpenExercise(2025));
    }

    // The test servers start with their years opened bare: AYear is opened anew through the
    // route, as a new installation opens its first exercise.
    static void OpenExercise(int AYear) {
        Session->Database()->ExecuteSql("DELETE FROM CON_EXERCICIO WHERE EXE_ANO = ?", {AYear});
        const TJson body = {{"exeAno", AYear}, {"exeFechado", 0}, {"exeOrcAtivo", 0}};
        const TAnswer saved = Answer(Session->Client().Post(
            "/api/v1/torvane/contabil/exercicio", body.dump(), "application/json"));
        ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    }

    static TAnswer Search(const std::string& APath, const std::string& AQuery = "",
                          int AYear = 2025) {
        const httplib::Headers context = {{"entidade", "1"}, {"idusuario", "1"},
                                          {"exercicio", std::to_string(AYear)},
                                          {"competencia", "1"}};
        return Answer(Session->Client().Get(kSearch + APath + AQuery, context));
    }

    // The rows of the array AMember of a search's answer (none when there is no such array).
    static TJson Rows(const TAnswer& AAnswer, const std::string& AMember) {
        const TJson& body = AAnswer.Body;
        if (!body.is_object() || !body.contains("data") || !body.at("data").is_object() ||
            !body.at("data").contains(AMember))
            return TJson::array();
        return body.at("data").at(AMember);
    }

    // The first row of a search's answer (null when it found none).
    static TJson First(const TAnswer& AAnswer, const std::string& AMember) {
        const TJson rows = Rows(AAnswer, AMember);
        return rows.empty() ? TJson() : rows[0];
    }

    static void ExpectRow(const TJson& ARow, const TJson& AExpected, const std::string& ALabel) {
        ASSERT_TRUE(ARow.is_object()) << ALabel << " found no row";
        for (auto it = AExpected.begin(); it != AExpected.end(); ++it)
            EXPECT_EQ(ARow.value(it.key(), TJson()), it.value())
                << ALabel << " " << it.key() << " " << ARow.dump();
    }
};

TEST_F(NationalLookupsTest, EveryNationalListAnswersItsRows) {
    struct TCase {
        const char* Path;
        const char* Member;
        size_t Rows;  // the published list's size
    };
    const TCase cases[] = {
        {"cidade/", "srvCidadess", 5571},  // 5,569 municipalities, Brasília, Fernando de Noronha
        {"escolaridade/", "tiTipoEscolaridades", 12},
        {"reinftitiposervico/", "reinfTiTipoServicos", 31},
        {"reinf/tributacao/", "reinfTiClassTributArray", 11},
        // Lei 14.133/2021, art. 28, I to V, dispensa and inexigibilidade; Lei 8.666/1993,
        // art. 22, I to V, and the pregão of Lei 10.520/2002.
        {"modalidade", "tiModalidadeLicitacaos", 13},
        // Lei 14.133/2021, art. 75, I to XVIII, and art. 74, I to V.
        {"fundamentacaolegal", "tiFundamentacaoLegals", 23},
        {"tipoensino/", "tiTipoEnsinos", 2},  // Lei 9.394/1996, art. 30, I and II
        {"tipologradouro/", "srvTipoLogradouros", 179},
        {"reinf/pais/", "reinfTiPaisArray", 244},
        {"reinfnatureza/", "reinfTiNaturezaArray", 234},
        {"reinf/fontepagadora/", "reinfTiRendimentosExtArray", 9},
    };
    for (const TCase& c : cases) {
        const TAnswer answer = Search(c.Path);
        ASSERT_EQ(answer.Status, 200) << c.Path << " " << answer.Body.dump().substr(0, 300);
        EXPECT_EQ(Rows(answer, c.Member).size(), c.Rows) << c.Path;
    }
}

TEST_F(NationalLookupsTest, NamedRowsMatchThePublishedLists) {
    struct TCase {
        const char* Path;
        const char* Query;
        const char* Member;
        TJson Row;
    };
    const TCase cases[] = {
        {"cidade/", "?id=5002704", "srvCidadess",
         {{"id", 5002704}, {"descricao", "Campo Grande"}, {"ldescricao", "CAMPO GRANDE"},
          {"estado", 50}, {"descricaoEstado", "Mato Grosso do Sul"}, {"uf", "MS"}}},
        {"cidade/", "?id=5103403", "srvCidadess",
         {{"descricao", "Cuiabá"}, {"ldescricao", "CUIABA"}, {"uf", "MT"}}},
        {"cidade/", "?id=5300108", "srvCidadess",
         {{"descricao", "Brasília"}, {"estado", 53}, {"uf", "DF"}}},
        {"escolaridade/", "?id=12", "tiTipoEscolaridades", {{"descricao", "Doutorado completo"}}},
        {"reinftitiposervico/", "?codigo=100000031", "reinfTiTipoServicos",
         {{"descricao", "Trabalho temporário na forma da Lei nº 6.019/1974"}}},
        {"reinf/tributacao/", "?codigo=42", "reinfTiClassTributArray",
         {{"descricao",
           "Não retenção do IRRF - alíquota de 0% (zero por cento) prevista em lei interna"}}},
        {"modalidade", "?mlicCodigo=5", "tiModalidadeLicitacaos",
         {{"mlicDescricao", "Diálogo competitivo"}, {"versaoEstado", ""}}},
        // The modalities the legal grounds name, and one of a contract made under Lei 8.666.
        {"modalidade", "?mlicCodigo=10", "tiModalidadeLicitacaos",
         {{"mlicDescricao", "Dispensa de licitação"}, {"versaoEstado", ""}}},
        {"modalidade", "?mlicCodigo=11", "tiModalidadeLicitacaos",
         {{"mlicDescricao", "Inexigibilidade de licitação"}}},
        {"modalidade", "?mlicCodigo=22", "tiModalidadeLicitacaos",
         {{"mlicDescricao", "Tomada de preços (Lei 8.666/1993)"}, {"versaoEstado", ""}}},
        {"modalidade", "?mlicCodigo=26", "tiModalidadeLicitacaos",
         {{"mlicDescricao", "Pregão (Lei 10.520/2002)"}}},
        // The last item of art. 75 is a dispensa ("10"), the first of art. 74 an
        // inexigibilidade ("11"), each of the exercise.
        {"fundamentacaolegal", "?codigo=18", "tiFundamentacaoLegals",
         {{"descricao", "Art. 75, XVIII - Entidades privadas sem fins lucrativos para o "
                        "Programa Cozinha Solidária"},
          {"modalidade", "10"}, {"exeAno", 2025}}},
        {"fundamentacaolegal", "?codigo=70", "tiFundamentacaoLegals",
         {{"descricao",
           "Art. 74, I - Fornecedor exclusivo (produtor, empresa ou representante comercial "
           "exclusivos)"},
          {"modalidade", "11"}}},
        // The contract detail's read: the legal grounds of a dispensa.
        {"fundamentacaolegal", "?codigo=8&modalidade=10", "tiFundamentacaoLegals",
         {{"descricao", "Art. 75, VIII - Emergência ou calamidade pública"}}},
        {"tipoensino/", "?codigo=2", "tiTipoEnsinos", {{"descricao", "Pré-Escola"}}},
        {"tipologradouro/", "?id=129", "srvTipoLogradouros", {{"descricao", "Rua"}}},
        {"tipologradouro/", "?id=179", "srvTipoLogradouros", {{"descricao", "Zigue-Zague"}}},
        {"reinf/pais/", "?codigo=249", "reinfTiPaisArray",
         {{"id", 249}, {"nome", "Estados Unidos"}, {"dtInicial", ""}, {"dtFinal", ""}}},
        {"reinf/pais/", "?codigo=013", "reinfTiPaisArray", {{"id", 13}, {"nome", "Afeganistão"}}},
        // A nature of both declarants that admits a natural person's country abroad: its
        // person kind is "F"; one of legal persons only is "J". Both withhold income tax.
        {"reinfnatureza/", "?natureza=10001", "reinfTiNaturezaArray",
         {{"id", 10001}, {"idGrupo", 10},
          {"descricao", "Rendimento decorrente do trabalho com vínculo empregatício"},
          {"fci", "N"}, {"decTerceiro", "S"}, {"rra", "S"}, {"deducao", "S"}, {"isento", "S"},
          {"extPf", "F"}, {"extPj", "N/A"}, {"tipoPessoa", "PJ/PF"}, {"tributo", "IR"},
          {"crePessoa", "F"}, {"irReinf", 1}}},
        {"reinfnatureza/", "?natureza=17001", "reinfTiNaturezaArray",
         {{"descricao", "Alimentação"}, {"extPf", "N/A"}, {"extPj", "N"}, {"tipoPessoa", "PJ"},
          {"tributo", "IR, CSLL, COFINS, PP, Agreg"}, {"crePessoa", "J"}, {"irReinf", 1}}},
        // Of both kinds with either country: the person kind asked for.
        {"reinfnatureza/", "?natureza=11001&crePessoa=J", "reinfTiNaturezaArray",
         {{"extPf", "F"}, {"extPj", "F"}, {"tipoPessoa", "PJ/PF"}, {"crePessoa", "J"}}},
        // No tax withheld.
        {"reinfnatureza/", "?natureza=12001", "reinfTiNaturezaArray",
         {{"descricao", "Lucro e Dividendo"}, {"tributo", ""}, {"irReinf", 0}}},
        {"reinf/fontepagadora/", "?codigo=900", "reinfTiRendimentosExtArray",
         {{"id", 900},
          {"descricao", "Não há relação entre a fonte pagadora e a beneficiária no exterior."}}},
    };
    for (const TCase& c : cases) {
        const TAnswer answer = Search(c.Path, c.Query);
        ASSERT_EQ(answer.Status, 200) << c.Path << c.Query << " " << answer.Body.dump();
        const TJson rows = Rows(answer, c.Member);
        ASSERT_EQ(rows.size(), 1u) << c.Path << c.Query << " " << answer.Body.dump();
        ExpectRow(rows[0], c.Row, std::string(c.Path) + c.Query);
    }
}

// The registers the audit courts and the entity keep are not shipped: their lookups answer
// nothing found with their own texts on a fresh install.
TEST_F(NationalLookupsTest, TheCourtsRegistersAnswerNothingFound) {
    struct TCase {
        const char* Path;
        int Status;
        const char* Message;  // none where the route answers an empty "data"
    };
    const TCase cases[] = {
        {"operacaoreceita/", 400, "Não foi encontrado nenhum registro de operação da receita."},
        {"tipomovimentacaofinanceira/", 400,
         "Não foi encontrado nenhum registro do tipo de movimentação financeira."},
        {"tipodividapublica/", 200, nullptr},
    };
    for (const TCase& c : cases) {
        const TAnswer answer = Search(c.Path);
        EXPECT_EQ(answer.Status, c.Status) << c.Path << " " << answer.Body.dump();
        if (c.Message) {
            EXPECT_EQ(answer.Body.value("status", true), false) << c.Path;
            EXPECT_EQ(answer.Body.value("message", ""), c.Message) << c.Path;
        } else {
            EXPECT_EQ(answer.Body.value("data", TJson()), TJson::object()) << c.Path;
        }
    }
}

// The legal grounds are those of Lei 14.133/2021: an exercise before its year gets none, and
// the route answers an empty "data".
TEST_F(NationalLookupsTest, LegalGroundsStartWithTheLawsYear) {
    ASSERT_NO_FATAL_FAILURE(OpenExercise(2020));
    const TAnswer before = Search("fundamentacaolegal", "", 2020);
    EXPECT_EQ(before.Status, 200) << before.Body.dump();
    EXPECT_EQ(before.Body.value("data", TJson()), TJson::object()) << before.Body.dump();
    ASSERT_NO_FATAL_FAILURE(OpenExercise(2021));
    EXPECT_EQ(Rows(Search("fundamentacaolegal", "", 2021), "tiFundamentacaoLegals").size(), 23u);
}

// The courts of MS and MT number the legal grounds their own way: an exercise of an installation
// whose client information names one of them gets none of the national ones.
TEST_F(NationalLookupsTest, AnInstallationOfMsOrMtKeepsItsCourtsLegalGrounds) {
    auto db = Session->Database();
    const std::string state =
        db->GetValueFromSql("SELECT COALESCE(VERSAO_ESTADO, '') V FROM INFO_CLIENTE WHERE ID = 1")
            .at("V")
            .AsString();
    for (const char* court : {"MS", "MT"}) {
        db->ExecuteSql("UPDATE INFO_CLIENTE SET VERSAO_ESTADO = ? WHERE ID = 1", {court});
        db->ExecuteSql("DELETE FROM TI_FUNDAMENTACAO_LEGAL WHERE EXE_ANO = 2022");
        ASSERT_NO_FATAL_FAILURE(OpenExercise(2022));
        EXPECT_EQ(db->GetValueFromSql("SELECT COUNT(*) N FROM TI_FUNDAMENTACAO_LEGAL"
                                      " WHERE EXE_ANO = 2022")
                      .at("N")
                      .AsInteger(),
                  0)
            << court;
    }
    db->ExecuteSql("UPDATE INFO_CLIENTE SET VERSAO_ESTADO = ? WHERE ID = 1",
                   {state.empty() ? TFieldValue() : TFieldValue(state)});
}

// An installation that held rows of its own before its exercise was opened keeps them: the
// lists add only the codes and names it lacks.
class NationalLookupsOverOwnRowsTest : public NationalLookupsTest {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        if (HasFatalFailure())
            return;
        const char* const own[] = {
            // Mato Grosso do Sul under a code of its own, with Campo Grande under another.
            "INSERT INTO SRV_ESTADOS (ID, DESCRICAO, UF) VALUES (7, 'MS (próprio)', 'MS')",
            "INSERT INTO SRV_CIDADES (ID, DESCRICAO, LDESCRICAO, ESTADO)"
            " VALUES (1, 'CAMPO GRANDE', 'CAMPO GRANDE', 7)",
            "INSERT INTO TI_TIPO_ESCOLARIDADE (ID, DESCRICAO) VALUES (12, 'Doutorado')",
            "INSERT INTO REINF_TI_TIPO_SERVICO (ID, CODIGO, DESCRICAO)"
            " VALUES (40, 100000001, 'Limpeza')",
            // "Rua" under the number the list gives "Área"; a nature of the list's code 17001
            // under the ID the list's 10001 would take.
            "INSERT INTO SRV_TIPO_LOGRADOURO (ID, DESCRICAO) VALUES (1, 'RUA ')",
            "INSERT INTO REINF_TI_NATUREZA (ID, ID_GRUPO, NATUREZA, DESCRICAO)"
            " VALUES (10001, 17, '17001', 'Alimentação (própria)')",
            // A dispensa of its own under the blank state version, and a modality of the MS
            // court under a code the lists give the blank version.
            "INSERT INTO TI_MODALIDADE_LICITACAO (MLIC_CODIGO, MLIC_DESCRICAO, VERSAO_ESTADO)"
            " VALUES (10, 'Dispensa (própria)', '')",
            "INSERT INTO TI_MODALIDADE_LICITACAO (MLIC_CODIGO, MLIC_DESCRICAO, VERSAO_ESTADO)"
            " VALUES (21, 'Pregão presencial', 'MS')",
            "INSERT INTO TI_FUNDAMENTACAO_LEGAL (CODIGO, EXE_ANO, DESCRICAO)"
            " VALUES (70, 2025, 'Exclusividade (própria)')",
            "INSERT INTO TI_TIPO_ENSINO (CODIGO, DESCRICAO) VALUES (1, 'Creche municipal')",
        };
        for (const char* sql : own)
            Session->Database()->ExecuteSql(sql);
        ASSERT_NO_FATAL_FAILURE(OpenExercise(2025));
        // A second exercise adds nothing more.
        ASSERT_NO_FATAL_FAILURE(OpenExercise(2026));
    }
};

TEST_F(NationalLookupsOverOwnRowsTest, OwnRowsStayAndTheListsFillTheRest) {
    // The state is the installation's own row; its other municipalities go under it, and
    // Campo Grande is not entered twice.
    const TAnswer ms = Search("cidade/", "?uf=MS");
    ASSERT_EQ(ms.Status, 200) << ms.Body.dump().substr(0, 300);
    const TJson cities = Rows(ms, "srvCidadess");
    EXPECT_EQ(cities.size(), 79u);  // the state's 79 municipalities, its own Campo Grande among them
    for (const TJson& city : cities)
        EXPECT_EQ(city["estado"], 7) << city.dump();
    EXPECT_EQ(Rows(Search("cidade/", "?id=5002704"), "srvCidadess").size(), 0u);
    EXPECT_EQ(Rows(Search("cidade/"), "srvCidadess").size(), 5571u);

    // Code 12 keeps its own title; the other eleven levels come from the list.
    const TJson levels = Rows(Search("escolaridade/"), "tiTipoEscolaridades");
    EXPECT_EQ(levels.size(), 12u);
    ExpectRow(First(Search("escolaridade/", "?id=12"), "tiTipoEscolaridades"),
              {{"descricao", "Doutorado"}}, "escolaridade 12");

    // Service type 100000001 keeps its row; the thirty others follow the table's largest ID.
    const TJson services = Rows(Search("reinftitiposervico/"), "reinfTiTipoServicos");
    EXPECT_EQ(services.size(), 31u);
    ExpectRow(First(Search("reinftitiposervico/", "?codigo=100000001"), "reinfTiTipoServicos"),
              {{"id", 40}, {"descricao", "Limpeza"}}, "serviço 100000001");
    ExpectRow(First(Search("reinftitiposervico/", "?codigo=100000002"), "reinfTiTipoServicos"),
              {{"id", 41}}, "serviço 100000002");

    // "Rua" is not entered twice. "Área" (1) and the types after it, their numbers taken, follow
    // the table's largest number each; from "Rua Integração" (130) on the list's numbers are
    // free again.
    struct TStreet {
        const char* Id;
        const char* Title;
    };
    const TStreet streets[] = {{"1", "RUA "}, {"2", "Área"}, {"129", "Quintas"},
                               {"130", "Rua Integração"}, {"179", "Zigue-Zague"}};
    for (const TStreet& street : streets)
        ExpectRow(First(Search("tipologradouro/", std::string("?id=") + street.Id),
                        "srvTipoLogradouros"),
                  {{"descricao", street.Title}}, std::string("logradouro ") + street.Id);
    EXPECT_EQ(Rows(Search("tipologradouro/"), "srvTipoLogradouros").size(), 179u);

    // Nature 17001 keeps its own row; 10001 takes the ID after the table's largest.
    EXPECT_EQ(Rows(Search("reinfnatureza/"), "reinfTiNaturezaArray").size(), 234u);
    const TJson own = Rows(Search("reinfnatureza/", "?natureza=17001"), "reinfTiNaturezaArray");
    ASSERT_EQ(own.size(), 1u) << own.dump();
    ExpectRow(own[0], {{"id", 10001}, {"descricao", "Alimentação (própria)"}}, "natureza 17001");
    ExpectRow(First(Search("reinfnatureza/", "?natureza=10001"), "reinfTiNaturezaArray"),
              {{"id", 10002}, {"idGrupo", 10}}, "natureza 10001");

    // The installation's modality 10 keeps its title; the MS court's 21 does not keep the list's
    // 21 out of the blank version, and stays the court's.
    struct TOwn {
        const char* Path;
        const char* Query;
        const char* Member;
        size_t Rows;  // of the whole lookup
        TJson Row;    // of the query's one row
    };
    const TOwn kept[] = {
        {"modalidade", "?mlicCodigo=10", "tiModalidadeLicitacaos", 13,
         {{"mlicDescricao", "Dispensa (própria)"}}},
        {"modalidade", "?mlicCodigo=21", "tiModalidadeLicitacaos", 13,
         {{"mlicDescricao", "Concorrência (Lei 8.666/1993)"}, {"versaoEstado", ""}}},
        {"fundamentacaolegal", "?codigo=70", "tiFundamentacaoLegals", 23,
         {{"descricao", "Exclusividade (própria)"}, {"modalidade", "11"}}},
        {"tipoensino/", "?codigo=1", "tiTipoEnsinos", 2, {{"descricao", "Creche municipal"}}},
    };
    for (const TOwn& c : kept) {
        EXPECT_EQ(Rows(Search(c.Path), c.Member).size(), c.Rows) << c.Path;
        const TJson rows = Rows(Search(c.Path, c.Query), c.Member);
        ASSERT_EQ(rows.size(), 1u) << c.Path << c.Query << " " << rows.dump();
        ExpectRow(rows[0], c.Row, std::string(c.Path) + c.Query);
    }
    auto court = Session->Database()->GetDataSet(
        "SELECT MLIC_DESCRICAO FROM TI_MODALIDADE_LICITACAO WHERE MLIC_CODIGO = 21"
        " AND VERSAO_ESTADO = 'MS'");
    auto& courtRows = court->DataSet();
    ASSERT_FALSE(courtRows.Eof());
    EXPECT_EQ(courtRows.ValueByName("MLIC_DESCRICAO").AsString(), "Pregão presencial");
}

}  // namespace national_lookups_tests
