#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestRequests.hpp"
#include "domain/entities/ConEntidadeDAO.hpp"
#include "domain/entities/InfoCliente.hpp"
#include "framework/SystemConfig.hpp"
#include "server/core/RequestContent.hpp"
#include "support/TestDatabase.hpp"

namespace con_entidade_tests {

using test_database::TEngine;
using test_database::TTestDatabase;

// The state code decides state rules; a value other than 0 also keeps the request context from
// loading the client information of a server database the tests do not have.
class StateCode {
public:
    explicit StateCode(int ACode) : FSaved(Settings().ClientStateCode.exchange(ACode)) {}
    ~StateCode() { Settings().ClientStateCode = FSaved; }

private:
    int FSaved;
};

THorseRequest Request(const std::string& APath, TValueMap AQuery = {}) {
    THorseRequest request = test_requests::LiveRequest(
        {{"entidade", "1"}, {"exercicio", "2024"}, {"competencia", "3"}}, APath);
    request.Query = std::move(AQuery);
    return request;
}

TEST(ConEntidadeSql, IntegrationSelectNeedsItsKeysInOrderAndQuotesItsTexts) {
    StateCode state(1);
    struct TCase {
        TValueMap Query;
        std::string Error;
    };
    const TCase missing[] = {
        {{{"orgao", "1"}, {"unidade", "1"}}, "O Query Params elemento é Obrigatório"},
        {{{"elemento", "39"}}, "O Query Params orgao é Obrigatório"},
        {{{"elemento", "39"}, {"orgao", "1"}}, "O Query Params unidade é Obrigatório"},
    };
    for (const TCase& c : missing) {
        try {
            TConEntidadeDAO::getSelectEntidades(Request("/entidade/integracao", c.Query));
            ADD_FAILURE() << c.Error;
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(e.what(), c.Error);
        }
    }

    const std::string sql = TConEntidadeDAO::getSelectEntidades(
        Request("/entidade/integracao", {{"elemento", "39"}, {"orgao", "0'2"}, {"unidade", "01"}}));
    EXPECT_EQ(sql.rfind("SELECT DISTINCT ENT.ENT_CODIGO,", 0), 0u) << sql;
    EXPECT_NE(sql.find("ENT.ENT_BRASAO"), std::string::npos);
    EXPECT_NE(sql.find("D.DES_ORGAO = '0''2' AND D.DES_UNIDADE = '01' AND D.EXE_ANO = 2024"),
              std::string::npos)
        << sql;
    EXPECT_NE(sql.find(" WHERE "), std::string::npos);
    EXPECT_NE(sql.find("D.DES_C4"), std::string::npos);

    const std::string noElement = TConEntidadeDAO::getSelectEntidades(
        Request("/entidade/integracao", {{"elemento", ""}, {"orgao", "02"}, {"unidade", "01"}}));
    EXPECT_EQ(noElement.find(" WHERE "), std::string::npos) << noElement;

    const std::string plain = TConEntidadeDAO::getSelectEntidades(Request("/entidade/"));
    EXPECT_NE(plain.find(", T.IDENTIFICADOR_LRF FROM CON_ENTIDADE ENT LEFT JOIN TI_ORGAO_SICOM T"),
              std::string::npos)
        << plain;
    EXPECT_EQ(plain.find("ENT_BRASAO"), std::string::npos);
}

// A fresh database with the schema, for the queries other subsystems rely on.
class ConEntidadeDb : public ::testing::Test {
protected:
    void SetUp() override {
        FDatabase = TTestDatabase::CreateWithSchema(TEngine::Embedded, "entidades");
        ASSERT_TRUE(FDatabase);
        FConnection = FDatabase->Connect();
    }
    void Sql(const std::string& ASql) { FConnection->ExecuteSql(ASql); }
    void Entity(int ACode, const std::string& AColumns, const std::string& AValues) {
        Sql("INSERT INTO CON_ENTIDADE (ENT_CODIGO, ENT_NOME" + AColumns + ") VALUES (" +
            std::to_string(ACode) + ", 'E" + std::to_string(ACode) + "'" + AValues + ")");
    }
    static std::vector<int> Codes(const std::shared_ptr<TConEntidadesList>& AList) {
        std::vector<int> codes;
        if (AList)
            for (const auto& item : AList->Items) codes.push_back(item->Fent_codigo);
        return codes;
    }

    std::unique_ptr<TTestDatabase> FDatabase;
    std::shared_ptr<IConnection> FConnection;
};

TEST_F(ConEntidadeDb, ClientInformationOfRowOne) {
    struct TCase {
        const char* Estado;
        const char* Dec;
        int Ibge;
        const char* DecText;
    };
    TInfoCliente::Destroy();
    TInfoClienteDAO dao(*FConnection);
    EXPECT_EQ(dao.getInfoCliente(), nullptr) << "no row 1: nothing loaded";
    Sql("INSERT INTO INFO_CLIENTE (ID, SCRIPT, VERSAO_BANCO_RELEASE) VALUES (1, 812, 7)");
    for (const TCase& c : {TCase{"'MS'", "'S'", 50, "S"}, TCase{"'MT'", "NULL", 51, "N"},
                           TCase{"'SP'", "'N'", 0, "N"}, TCase{"NULL", "NULL", 0, "N"}}) {
        Sql(std::string("UPDATE INFO_CLIENTE SET VERSAO_ESTADO = ") + c.Estado +
            ", DEC_10540 = " + c.Dec + " WHERE ID = 1");
        const TInfoCliente* info = dao.getInfoCliente();
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->ibge_estado, c.Ibge) << c.Estado;
        EXPECT_EQ(info->dec_10540, c.DecText) << c.Estado;
        EXPECT_EQ(info->script, 812);
        EXPECT_EQ(info->versao_banco_release, 7);
        EXPECT_EQ(info, TInfoCliente::Instance()) << "one instance, refilled";
    }
    TInfoCliente::Destroy();
    EXPECT_FALSE(TInfoCliente::Current());
}

TEST_F(ConEntidadeDb, ConsolidableEntitiesFollowUnitTypeProtocolsAndTheMsState) {
    Entity(1, ", TIPO_UNIDADEG", ", 1");
    Entity(2, ", TIPO_UNIDADEG", ", 7");
    Entity(3, ", TIPO_UNIDADEG", ", 1");  // month 0 protocolled
    Entity(4, ", TIPO_UNIDADEG", ", 1");  // month 1 protocolled: left out only under MS
    Sql("INSERT INTO CON_NCGERACAO_LIVROS (EXE_ANO, ENT_CODIGO, MES, PROTOCOLO)"
        " VALUES (2024, 3, 0, 'P-1')");
    Sql("INSERT INTO CON_NCGERACAO_LIVROS (EXE_ANO, ENT_CODIGO, MES, PROTOCOLO)"
        " VALUES (2024, 4, 1, 'P-2')");
    Sql("INSERT INTO CON_NCGERACAO_LIVROS (EXE_ANO, ENT_CODIGO, MES, PROTOCOLO)"
        " VALUES (2023, 1, 0, 'P-3')");
    THorseRequest live = Request("/entidade/");
    TRequestContent snapshot(&live);
    TConEntidadeDAO dao(*FConnection);
    {
        StateCode state(51);
        EXPECT_EQ(Codes(dao.getEntidadesByConsolidacao(snapshot, "S")), (std::vector<int>{1, 4}));
        EXPECT_EQ(Codes(dao.getEntidadesByConsolidacao(snapshot, "N")), (std::vector<int>{1}));
    }
    StateCode state(50);
    EXPECT_EQ(Codes(dao.getEntidadesByConsolidacao(snapshot, "S")), (std::vector<int>{1}));
}

TEST_F(ConEntidadeDb, EntitiesOfTheMonthAndReinfGroups) {
    StateCode state(1);
    Entity(1, ", DATA_FUNDACAO", ", '03/01/2024'");    // founded on 01/03/2024: kept
    Entity(2, ", DATA_INATIVACAO", ", '03/01/2024'");  // inactivated on 01/03/2024: dropped
    Entity(3, ", ES_NAT_JURIDICA_RESP", ", 12");
    Entity(12, "", "");
    Entity(112, "", "");
    TConEntidadeDAO dao(*FConnection);
    THorseRequest month = Request("/entidadeConsolidacao/");
    EXPECT_EQ(Codes(dao.getEntidadesConsolidacao(month)), (std::vector<int>{1, 3, 12, 112}));

    THorseRequest live = Request("/reinf", {{"entCodigo", "12"}});
    TRequestContent snapshot(&live);
    auto groups = dao.getEntidadesReinf(snapshot);
    TClientDataSet& rows = groups->DataSet();
    ASSERT_EQ(rows.RecordCount(), 1);
    EXPECT_EQ(rows.ValueByName("ENT_CODIGO").AsInteger(), 12);
    const std::string members = rows.ValueByName("ENTIDADES").AsString();
    EXPECT_TRUE(members == ",3,12," || members == ",12,3,") << members;

    Sql("INSERT INTO TI_ORGAO_SICOM (CODIGO, IDENTIFICADOR_LRF) VALUES (9, 4321)");
    Sql("UPDATE CON_ENTIDADE SET ENT_ORGAO_SICOM = 9 WHERE ENT_CODIGO = 1");
    THorseRequest noKey = Request("/esfinge");
    TRequestContent own(&noKey);
    EXPECT_EQ(dao.getIdentificadorLRF(own), 4321) << "the context's entity";
    EXPECT_EQ(dao.getIdentificadorLRF(snapshot), 0);
}

}  // namespace con_entidade_tests
