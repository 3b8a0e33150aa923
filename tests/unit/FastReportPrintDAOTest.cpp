#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/Connection.hpp"
#include "reports/engine/FastReportPrintDAO.hpp"
#include "reports/engine/filterReportClass.hpp"
#include "server/core/RequestContent.hpp"
#include "support/SchemaDatabaseTest.hpp"

namespace fast_report_print_dao_tests {

using test_database::TEngine;

// A stored request of entity 1 in the given month of 2024.
std::shared_ptr<TRequestContent> Request(int AEntity, int ACompetencia, int AExercicio = 2024) {
    auto request = std::make_shared<TRequestContent>();
    request->header["entidade"] = std::to_string(AEntity);
    request->header["exercicio"] = std::to_string(AExercicio);
    request->header["competencia"] = std::to_string(ACompetencia);
    return request;
}

// One column of every row of an opened query, as text.
std::vector<std::string> Column(IDataSet& AQuery, const std::string& AColumn) {
    TClientDataSet& rows = AQuery.DataSet();
    std::vector<std::string> values;
    for (rows.First(); !rows.Eof(); rows.Next())
        values.push_back(rows.ValueByName(AColumn).AsString());
    return values;
}

using TTexts = std::vector<std::string>;

// Entities 0 (the consolidation), 1 to 3 with their kinds and states; signatories of entity 1
// (and one of entity 2) assigned to reports 100, 37 and 15 at entity level and to report 15 for
// organ 02, unit 001, with their validity; the notes of the annexes of 2024.
class FastReportPrintDb : public test_database::TSchemaDatabaseTest {
protected:
    void SetUp() override {
        TSchemaDatabaseTest::SetUp();
        if (IsSkipped())
            return;
        Sql("INSERT INTO CON_ENTIDADE (ENT_CODIGO, ENT_NOME, ENT_UF, ENT_TIPO_ENTIDADE, ENT_ABREV)"
            " VALUES (0, 'Consolidado', 'MT', 1, 'C0')");
        Sql("INSERT INTO CON_ENTIDADE (ENT_CODIGO, ENT_NOME, ENT_UF, ENT_TIPO_ENTIDADE, ENT_ABREV)"
            " VALUES (1, 'Prefeitura de Campo Alto', 'MS', 1, 'A1')");
        Sql("INSERT INTO CON_ENTIDADE (ENT_CODIGO, ENT_NOME, ENT_UF, ENT_TIPO_ENTIDADE, ENT_ABREV)"
            " VALUES (2, 'Câmara de Campo Alto', 'MT', 2, 'A2')");
        Sql("INSERT INTO CON_ENTIDADE (ENT_CODIGO, ENT_NOME, ENT_UF, ENT_TIPO_ENTIDADE, ENT_ABREV)"
            " VALUES (3, 'Fundo de Saúde', 'MT', 3, 'A3')");
        Sql("INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, UTILASSINORGUNI) VALUES (1, 1, 'N')");

        // code, name, position, validity
        Signatory(1, "Ana", "Prefeita", "2024-01-01", "2024-12-31", 1);
        Signatory(2, "Bruno", "Contador", "2024-01-01", "2024-02-29", 1);
        Signatory(3, "Carla", "Tesoureira", "2024-02-29", "2024-12-31", 1);
        Signatory(4, "Davi", "Secretário", "2024-01-01", "2024-12-31", 1);
        Signatory(5, "Eva", "Controladora", "2024-01-01", "2024-12-31", 1);
        Signatory(6, "Fábio", "Presidente", "2024-01-01", "2024-12-31", 2);
        // report, signatory, system, order
        Sql("INSERT INTO CON_RELAT_ASSIN (COD_RELATORIO, COD_ASSIN, SISTEMA, ORDEM) VALUES (100, "
            "1, 'C', 2)");
        Sql("INSERT INTO CON_RELAT_ASSIN (COD_RELATORIO, COD_ASSIN, SISTEMA, ORDEM) VALUES (100, "
            "2, 'C', 1)");
        Sql("INSERT INTO CON_RELAT_ASSIN (COD_RELATORIO, COD_ASSIN, SISTEMA, ORDEM) VALUES (100, "
            "3, 'C', 3)");
        Sql("INSERT INTO CON_RELAT_ASSIN (COD_RELATORIO, COD_ASSIN, SISTEMA, ORDEM) VALUES (100, "
            "5, 'O', 4)");
        Sql("INSERT INTO CON_RELAT_ASSIN (COD_RELATORIO, COD_ASSIN, SISTEMA, ORDEM) VALUES (100, "
            "6, 'C', 1)");
        Sql("INSERT INTO CON_RELAT_ASSIN (COD_RELATORIO, COD_ASSIN, SISTEMA, ORDEM) VALUES (37, 1, "
            "'C', 1)");
        Sql("INSERT INTO CON_RELAT_ASSIN (COD_RELATORIO, COD_ASSIN, SISTEMA, ORDEM) VALUES (15, 5, "
            "'C', 1)");
        Sql("INSERT INTO CON_UNI_ASSIN (ASS_CODIGO, COD_RELATORIO, SISTEMA, ORDEM, ORG_ORGAO, "
            "ORG_UNIDADE)"
            " VALUES (4, 15, 'C', 1, '02', '001')");
        Sql("INSERT INTO CON_UNI_ASSIN (ASS_CODIGO, COD_RELATORIO, SISTEMA, ORDEM, ORG_ORGAO, "
            "ORG_UNIDADE)"
            " VALUES (3, 15, 'C', 1, '03', '001')");
        Sql("INSERT INTO TBO_ORGAO (ORG_CODIGO, EXE_ANO, ENT_CODIGO, ORG_ORGAO, ORG_UNIDADE, "
            "ORG_DESCRICAO)"
            " VALUES (1, 2024, 1, '02', '000', 'Secretaria de Saúde')");
        Sql("INSERT INTO TBO_ORGAO (ORG_CODIGO, EXE_ANO, ENT_CODIGO, ORG_ORGAO, ORG_UNIDADE, "
            "ORG_DESCRICAO)"
            " VALUES (2, 2024, 1, '02', '001', 'Fundo Municipal de Saúde')");

        // id, entity, annex, type, period, note
        Note(1, 1, 3, 1, 6, "Primeira");
        Note(2, 1, 3, 1, 6, "Segunda");
        Note(3, 1, 3, 1, 6, "   ");
        Note(4, 2, 3, 1, 6, "Outra entidade");
        Note(5, 1, 9999, 23, 6, "Nota do anexo");
        Note(6, 1, 4, 1, 6, "Outro anexo");
        Sql("INSERT INTO CON_NOTAS_EXPLICATIVAS (CODIGO, EXE_ANO, ENT_CODIGO, DATA_INI, DATA_FIM,"
            " DESCRICAO, PCASP_CODIGO) VALUES (1, 2024, 1, '2024-05-01', '2024-07-31', 'Caixa', "
            "'1.1.1')");
        Sql("INSERT INTO CON_NOTAS_EXPLICATIVAS (CODIGO, EXE_ANO, ENT_CODIGO, DATA_INI, DATA_FIM,"
            " DESCRICAO, PCASP_CODIGO) VALUES (2, 2024, 1, '2024-01-01', '2024-03-31', "
            "'Fornecedores', '2.1.1')");
        Sql("INSERT INTO CON_NOTAS_EXPLICATIVAS (CODIGO, EXE_ANO, ENT_CODIGO, DATA_INI, DATA_FIM,"
            " DESCRICAO, PCASP_CODIGO) VALUES (1, 2024, 2, '2024-01-01', '2024-12-31', 'Câmara', "
            "'3.1')");
        Sql("INSERT INTO CON_NOTAS_EXPLICATIVAS (CODIGO, EXE_ANO, ENT_CODIGO, DATA_INI, DATA_FIM,"
            " DESCRICAO, PCASP_CODIGO) VALUES (1, 2023, 1, '2023-01-01', '2023-12-31', 'Ano "
            "anterior', '4.1')");
    }

    void Sql(const std::string& ASql) { Db().ExecuteSql(ASql); }
    void Signatory(int ACode, const std::string& AName, const std::string& APosition,
                   const std::string& AFrom, const std::string& ATo, int AEntity) {
        Db().ExecuteSql(
            "INSERT INTO CON_ASSINATURAS (CODIGO, NOME, CARGO, ASS_CPF, DT_INICIAL, DT_FINAL)"
            " VALUES (?, ?, ?, ?, ?, ?)",
            {ACode, AName, APosition, "0000000000" + std::to_string(ACode), AFrom, ATo});
        Db().ExecuteSql(
            "INSERT INTO CON_ASSINATURAS_ENTIDADE (CODIGO_ASSINATURA, ENT_CODIGO) VALUES (?, ?)",
            {ACode, AEntity});
    }
    void Note(int AId, int AEntity, int AAnnex, int AType, int APeriod, const std::string& AText) {
        Db().ExecuteSql(
            "INSERT INTO LRF_ANEXO_NOTA_EXPLICATIVA (ID, EXE_ANO, ENT_CODIGO, NUMERO, TIPO, "
            "PERIODO,"
            " NOTA_EXPLICATIVA) VALUES (?, 2024, ?, ?, ?, ?, ?)",
            {AId, AEntity, AAnnex, AType, APeriod, AText});
    }
    void OrganSignatures(const char* AValue) {
        Db().ExecuteSql("UPDATE CON_CONFIGURACOES SET UTILASSINORGUNI = ? WHERE ENT_CODIGO = 1",
                        {AValue});
    }
};

TEST_P(FastReportPrintDb, TheHeaderOfAnEntityCarriesItsCaptions) {
    TFastReportPrintDAO dao(Db());
    const struct {
        const char* Code;
        const char* Tipo;
        const char* Estado;
    } cases[] = {{"1", "Prefeitura", "ESTADO DE MATO GROSSO DO SUL"},
                 {"2", "Câmara", "ESTADO DE MATO GROSSO"},
                 {" 3 ", "Fundo", "ESTADO DE MATO GROSSO"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Code);
        auto query = dao.getEntidade(c.Code);
        EXPECT_EQ(query->DataSet().FieldCount(), 0) << "left closed";
        query->open();
        EXPECT_EQ(Column(*query, "ENT_TIPO"), TTexts{c.Tipo});
        EXPECT_EQ(Column(*query, "ESTADO"), TTexts{c.Estado});
    }
    auto query = dao.getEntidade("1");
    query->open();
    std::string names;
    for (const TFieldDef& field : query->DataSet().FieldDefs()) names += field.Name + " ";
    EXPECT_EQ(names,
              "ENT_CODIGO ENT_NOME ENT_ENDERECO ENT_NUMERO ENT_BAIRRO ENT_COMPLEMENTO ENT_CEP "
              "ENT_CIDADE ESTADO ENT_UF ENT_FONE ENT_FAX ENT_CNPJ ENT_INSC_ESTADUAL "
              "ENT_ID_PESSOA_TCE ENT_TIPOCOTAS ENT_BLOQUEIOBANCO ENT_EMAIL ENT_RESOLUCAO "
              "ENT_BRASAO ENT_TIPO ENT_TIPO_ENTIDADE ENT_WEB ENT_ABREV PNL_CODIGO PNL_CODIGO2 "
              "ENT_RECEITA ");
    EXPECT_THROW(dao.getEntidade("1 OR 1=1"), std::invalid_argument);
}

TEST_P(FastReportPrintDb, ListsOfEntities) {
    TFastReportPrintDAO dao(Db());
    EXPECT_EQ(Column(*dao.getEntidadelista("3,1"), "ENT_ABREV"), TTexts{"A1 / A3"});
    EXPECT_EQ(Column(*dao.getEntidadelista(" 2 , 3 ,1"), "ENT_ABREV"), TTexts{"A1 / A2 / A3"});

    const struct {
        const char* List;
        TTexts Codes;
    } consolidated[] = {{"2,1,3", {"1", "2", "3"}}, {"", {"0"}}, {"  ", {"0"}}, {"9", {}}};
    for (const auto& c : consolidated) {
        SCOPED_TRACE(c.List);
        auto query = dao.getListaEntidadesConsol(c.List);
        EXPECT_EQ(query->DataSet().FieldCount(), 0) << "left closed";
        query->open();
        EXPECT_EQ(Column(*query, "ENT_CODIGO"), c.Codes);
    }
    auto query = dao.getListaEntidadesConsol("2");
    query->open();
    EXPECT_EQ(Column(*query, "ENT_TIPO"), TTexts{"Câmara"});
}

TEST_P(FastReportPrintDb, AListThatIsNotOfIntegersIsRefused) {
    TFastReportPrintDAO dao(Db());
    for (const char* list : {"1;drop", "1,,3", "1,", "a", "1 2", "1) OR (1=1", "1,99999999999"}) {
        SCOPED_TRACE(list);
        const std::string message = std::string("Lista de entidades inválida: ") + list;
        for (int which = 0; which < 3; ++which) {
            try {
                if (which == 0)
                    dao.getEntidadelista(list);
                else if (which == 1)
                    dao.getListaEntidadesConsol(list);
                else
                    dao.getNotaExplicativa("", 3, 1, 6, "2024", list);
                ADD_FAILURE() << "accepted by " << which;
            } catch (const std::invalid_argument& e) {
                EXPECT_EQ(e.what(), message);
            }
        }
    }
    EXPECT_THROW(dao.getEntidadelista(""), std::invalid_argument);
}

// The signature block by tag, date and the entity's setting of organ signatures.
TEST_P(FastReportPrintDb, TheSignatoriesOfAReport) {
    const struct {
        const char* Tag;
        const char* Date;
        int Competencia;
        const char* OrganSetting;
        const char* Organ;
        const char* Unit;
        TTexts Names;
    } cases[] = {
        // Entity level, by validity at the date, in the block's order; another entity's and
        // another system's signatories never.
        {"100", "15/02/2024", 2, "N", "", "", {"Bruno", "Ana"}},
        {"100", "01/03/2024", 2, "N", "", "", {"Ana", "Carla"}},
        {"100", "'01/03/2024'", 2, "N", "", "", {"Ana", "Carla"}},
        {"100", "28/02/2024", 2, "N", "", "", {"Bruno", "Ana"}},
        // A blank date is the last day of the competência: 29/2/2024.
        {"100", "", 2, "N", "", "", {"Bruno", "Ana", "Carla"}},
        {"100", " ", 3, "N", "", "", {"Ana", "Carla"}},
        // Tag 37 and the other tags do not look at the organ setting.
        {"37", "15/02/2024", 2, "S", "02", "001", {"Ana"}},
        {"100", "15/02/2024", 2, "S", "02", "001", {"Bruno", "Ana"}},
        // A note of a single document: the organ's signatories when the setting says so.
        {"15", "15/02/2024", 2, "N", "02", "001", {"Eva"}},
        {"15", "15/02/2024", 2, "S", "02", "001", {"Davi"}},
        {"15", "15/02/2024", 2, "S", "03", "001", {}},
        {"15", "01/03/2024", 3, "s", "03", "001", {"Carla"}},
        {"15", "15/02/2024", 2, "S", "Secretaria de Saúde", "Fundo Municipal de Saúde", {"Davi"}},
        {"15", "15/02/2024", 2, "S", "", "", {}},
        {"15", "15/02/2024", 2, "S", "02' OR '1'='1", "001' OR '1'='1", {}},
    };
    TFastReportPrintDAO dao(Db());
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Tag) + " " + c.Date + " " + c.OrganSetting + " " + c.Organ);
        OrganSignatures(c.OrganSetting);
        auto query = dao.getAssinaturas(nullptr, "1", c.Tag, *Request(1, c.Competencia), c.Date,
                                        c.Organ, c.Unit);
        ASSERT_NE(query, nullptr);
        EXPECT_EQ(query->DataSet().FieldCount(), 0) << "left closed";
        query->open();
        EXPECT_EQ(Column(*query, "NOME"), c.Names);
        for (const char* column : {"CARGO", "ASS_CPF", "ORDEM", "ASS_DIGITALIZADA"})
            EXPECT_GE(query->DataSet().FieldIndex(column), 0) << column;
    }
}

TEST_P(FastReportPrintDb, TheSignatoriesGoIntoTheQueryGiven) {
    TFastReportPrintDAO dao(Db());
    auto given = Db().GetDataSet("SELECT 1 AS X FROM RDB$DATABASE WHERE 1 = :OLD", false);
    given->addParameter("OLD", 1);
    auto query = dao.getAssinaturas(given, "1", "100", *Request(1, 2), "15/02/2024", "", "");
    EXPECT_EQ(query.get(), given.get());
    query->open();
    EXPECT_EQ(Column(*query, "NOME"), (TTexts{"Bruno", "Ana"}));
}

TEST_P(FastReportPrintDb, SignatoriesOfValuesThatAreNoIntegerOrDateFail) {
    TFastReportPrintDAO dao(Db());
    const struct {
        const char* Entity;
        const char* Tag;
        const char* Date;
        int Competencia;
        const char* Message;
    } cases[] = {
        {"1;drop", "100", "15/02/2024", 2, "'1;drop' não é um valor inteiro válido."},
        {"1", "15a", "15/02/2024", 2, "'15a' não é um valor inteiro válido."},
        {"1", "100", "31/02/2024", 2, "Data inválida '31/02/2024'"},
        {"1", "100", "2024-02-15' OR 1=1", 2, "Data inválida '2024-02-15' OR 1=1'"},
        {"1", "100", "", 0, "competencia não informada."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Message);
        try {
            dao.getAssinaturas(nullptr, c.Entity, c.Tag, *Request(1, c.Competencia), c.Date, "",
                               "");
            ADD_FAILURE() << "no failure";
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()), c.Message);
        }
    }
}

TEST_P(FastReportPrintDb, TheExplanatoryNotesOfAnAnnex) {
    TFastReportPrintDAO dao(Db());
    const struct {
        int Annex;
        int Type;
        int Period;
        const char* Exercise;
        const char* Entities;
        TTexts Notes;
    } cases[] = {
        // The procedure's notes only, blank ones left out, in the order of their ID.
        {3, 1, 6, "2024", "1", {"Primeira", "Segunda"}},
        {3, 1, 6, "2024", "2,1", {"Primeira", "Segunda", "Outra entidade"}},
        {3, 1, 6, "2023", "1", {}},
        // Annex 9999 of type 23 adds the PCASP notes whose months cover the period.
        {9999, 23, 6, "2024", "1", {"Nota do anexo", "1.1.1 - Caixa"}},
        {9999, 23, 2, "2024", "1", {"Nota do anexo", "2.1.1 - Fornecedores"}},
        {9999, 23, 6, "2024", "1,2", {"Nota do anexo", "1.1.1 - Caixa", "3.1 - Câmara"}},
        {9999, 22, 6, "2024", "1", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Annex) + "/" + std::to_string(c.Type) + "/" +
                     std::to_string(c.Period) + " " + c.Entities);
        auto query = dao.getNotaExplicativa("", c.Annex, c.Type, c.Period, c.Exercise, c.Entities);
        EXPECT_EQ(Column(*query, "NOTA_EXPLICATIVA"), c.Notes);
        EXPECT_EQ(query->DataSet().FieldCount(), 1);
    }
    try {
        dao.getNotaExplicativa(" AND 1=1", 9999, 23, 6, "2024", "1");
        ADD_FAILURE() << "an extra condition was accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Condição adicional não aceita nas notas explicativas:  AND 1=1");
    }
    EXPECT_THROW(dao.getNotaExplicativa("", 3, 1, 6, "2024 OR 1=1", "1"), std::invalid_argument);
}

INSTANTIATE_TEST_SUITE_P(Reports, FastReportPrintDb,
                         ::testing::Values(TEngine::Embedded, TEngine::Server),
                         [](const auto& info) {
                             return std::string(test_database::EngineName(info.param));
                         });

// The publication folder needs no database: the agent's entity, the entity or "c", the
// exercise and the competência of the request.
TEST(FastReportPrintDAO, ThePublicationFolder) {
    TConnectionParams params;
    params.Protocol = TProtocolConnection::pcLocal;
    params.Database = "/nonexistent/never-attached.fdb";
    auto connection = TDatabase::Create(params);
    TFastReportPrintDAO dao(*connection);

    TReportParams report;
    report.request = Request(2, 3);
    EXPECT_EQ(dao.getCaminhoPublicacao(report, 12), "PUBLICACOES/1/12/2/2024/3");
    report.filter = JsonStringToModel<TFilterReport>(R"({"consolidado": 0})");
    EXPECT_EQ(dao.getCaminhoPublicacao(report, 12), "PUBLICACOES/1/12/2/2024/3");
    report.filter = JsonStringToModel<TFilterReport>(R"({"consolidado": 1})");
    EXPECT_EQ(dao.getCaminhoPublicacao(report, 12), "PUBLICACOES/1/12/c/2024/3");
    report.request = nullptr;
    EXPECT_THROW(dao.getCaminhoPublicacao(report, 12), std::invalid_argument);
}

}  // namespace fast_report_print_dao_tests
