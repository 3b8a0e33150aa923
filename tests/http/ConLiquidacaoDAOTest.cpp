// The liquidations through their data access, on the server's database: numbering within the
// commitment, the update of a stored liquidation only, the columns an update leaves alone, the
// list with its commitment's values, the checks the validation uses and the e-Sfinge reads.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "Session.hpp"
#include "domain/liquidation/ConLiquidacaoDAO.hpp"
#include "unit/TestRequests.hpp"

namespace con_liquidacao_dao_tests {

class ConLiquidacaoDAOTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        auto db = Session->Database();
        db->ExecuteSql(
            "INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA, CRE_CNPJ) VALUES"
            " (930, 'Fornecedor Beta', 'J', '11222333000181')");
        db->ExecuteSql(
            "INSERT INTO TBO_ORGAO (ID, ORG_CODIGO, EXE_ANO, ENT_CODIGO, ORG_ORGAO, ORG_UNIDADE,"
            " ORG_DESCRICAO) VALUES (931, 931, 2024, 1, '02', '001', 'Secretaria de Obras')");
        db->ExecuteSql(
            "INSERT INTO TBO_DESPESA (ID, ENT_CODIGO, EXE_ANO, DES_CODREDUZIDO, DES_ORGAO,"
            " DES_UNIDADE, DES_FUNCAO, DES_SUBFUNCAO, DES_PROGRAMA, DES_PROJAT, DES_C1, DES_C2,"
            " DES_C3, DES_C4, DES_C5, DES_C6, ID_ORGAO) VALUES (932, 1, 2024, 932, '02', '001',"
            " '04', '122', '0001', '2001', '3', '3', '90', '30', '07', '00', 931)");
        for (int commitment : {41, 42})
            db->ExecuteSql(
                "INSERT INTO CON_EMPENHO (ID, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, EMP_DATA,"
                " CRE_CODIGO, ID_DESPESA, EMP_VALOR, EMP_DISPONIVEL, EMP_DISP_LIQUIDADO,"
                " EMP_TIPO_EMPENHO, EMP_REF) VALUES (?, ?, 1, 2024, '2024-01-05', 930, 932, 1000,"
                " 1000, 1000, 2, 8)",
                {TFieldValue(900 + commitment), TFieldValue(commitment)});
    }

    static THorseRequest Request(const TQueryDict& AQuery = {}, int AEntity = 1) {
        THorseRequest request = test_requests::LiveRequest(
            {{"exercicio", "2024"}, {"entidade", std::to_string(AEntity)}, {"competencia", "3"},
             {"idusuario", "1"}},
            "/api/v1/torvane/contabil/liquidacao/");
        request.Query = AQuery;
        return request;
    }
    static TConLiquidacao Liquidation(int ACommitment, double AValue, int AEntity = 1) {
        TConLiquidacao l;
        l.Femp_n_empenho = ACommitment;
        l.Fid_empenho = 900 + ACommitment;
        l.Fent_codigo = AEntity;
        l.Fexe_ano = 2024;
        l.Fliq_data = "10/03/2024";
        l.Fliq_mes = 3;
        l.Fliq_dia = 10;
        l.Fliq_valor = AValue;
        l.Fliq_historico = "Entrega";
        return l;
    }
    static TConLiquidacao Saved(TConLiquidacao AModel,
                                TTipoAcaoGravar AAction = TTipoAcaoGravar::tpPost) {
        auto db = Session->Database();
        THorseRequest request = Request({}, AModel.Fent_codigo);
        TConLiquidacaoDAO(*db).AppendEditRecord(AModel, AAction, request);
        return AModel;
    }
    static std::string Value(const std::string& ASql) {
        const auto row = Session->Database()->GetValueFromSql(ASql);
        const auto it = row.begin();
        return it == row.end() || it->second.IsNull() ? "null" : it->second.AsString();
    }
    void SetUp() override {
        for (const char* table : {"CON_LIQUIDACAO", "CON_LIQUIDACAO_ANULACAO", "CON_NOTA_FISCAL",
                                  "CON_PAGAMENTO", "REINF_R2010", "REINF_R2055", "REINF_R9000"})
            Session->Database()->ExecuteSql(std::string("DELETE FROM ") + table);
    }
};

TEST_F(ConLiquidacaoDAOTest, NumbersWithinTheCommitmentEntityAndExercise) {
    EXPECT_EQ(Saved(Liquidation(41, 100)).Fliq_numero, 1);
    EXPECT_EQ(Saved(Liquidation(41, 100)).Fliq_numero, 2);
    EXPECT_EQ(Saved(Liquidation(42, 100)).Fliq_numero, 1);
    EXPECT_EQ(Saved(Liquidation(41, 100, 2)).Fliq_numero, 1);
    // A number in the body of a new liquidation is not used.
    TConLiquidacao numbered = Liquidation(41, 100);
    numbered.Fliq_numero = 1;
    const TConLiquidacao third = Saved(numbered);
    EXPECT_EQ(third.Fliq_numero, 3);
    EXPECT_GT(third.Fid, 0);
    EXPECT_EQ(third.Fid_empenho, 941);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM CON_LIQUIDACAO WHERE EMP_N_EMPENHO = 41"
                    " AND ENT_CODIGO = 1"),
              "3");
}

TEST_F(ConLiquidacaoDAOTest, ConcurrentNewLiquidationsOfOneCommitmentGetDistinctNumbers) {
    constexpr int kSaves = 6;
    std::vector<int> numbers(kSaves, 0);
    std::vector<std::thread> threads;
    for (int i = 0; i < kSaves; ++i)
        threads.emplace_back([&, i] {
            auto db = Session->Database();
            THorseRequest request = Request();
            TConLiquidacao model = Liquidation(41, 10 + i);
            db->StartIsolationtransaction();
            TConLiquidacaoDAO(*db).AppendEditRecord(model, TTipoAcaoGravar::tpPost, request);
            db->CommitIsolationTransaction();
            numbers[i] = model.Fliq_numero;
        });
    for (auto& thread : threads) thread.join();
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(Value("SELECT COUNT(DISTINCT LIQ_VALOR) FROM CON_LIQUIDACAO"), "6");
}

TEST_F(ConLiquidacaoDAOTest, AnUpdateChangesTheStoredRowOnlyAndKeepsWhatOthersMaintain) {
    TConLiquidacao first = Liquidation(41, 300);
    first.Fliq_pago = 40;
    first.Fliq_valor_liquido = 999;  // a new liquidation's net value is its value
    first.Fliq_historico = std::string(600, 'h');
    first = Saved(first);
    EXPECT_EQ(Value("SELECT LIQ_VALOR_LIQUIDO FROM CON_LIQUIDACAO WHERE ID = " +
                    std::to_string(first.Fid)),
              "300");
    EXPECT_EQ(Value("SELECT CHAR_LENGTH(LIQ_HISTORICO) FROM CON_LIQUIDACAO WHERE ID = " +
                    std::to_string(first.Fid)),
              "500");
    Session->Database()->ExecuteSql("UPDATE CON_LIQUIDACAO SET LIQ_PAGO = 75, NCLVR_LCTO = 12");

    TConLiquidacao change = first;
    change.Fliq_valor = 250;
    change.Fliq_valor_liquido = 0;  // zero takes the value
    change.Fliq_pago = 0;
    Saved(change, TTipoAcaoGravar::tpPut);
    const std::string id = std::to_string(first.Fid);
    EXPECT_EQ(Value("SELECT LIQ_VALOR || '/' || LIQ_VALOR_LIQUIDO || '/' || LIQ_PAGO || '/' ||"
                    " NCLVR_LCTO FROM CON_LIQUIDACAO WHERE ID = " + id),
              "250.00/250.00/75.00/12");

    // A number no liquidation of the commitment has is refused, and nothing is inserted.
    TConLiquidacao missing = Liquidation(41, 10);
    missing.Fliq_numero = 7;
    try {
        Saved(missing, TTipoAcaoGravar::tpPut);
        ADD_FAILURE() << "an update of a missing liquidation was accepted";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Liquidação não encontrada.");
    }
    EXPECT_EQ(Value("SELECT COUNT(*) FROM CON_LIQUIDACAO"), "1");

    // A bad date fails before anything is written.
    TConLiquidacao badDate = Liquidation(42, 10);
    badDate.Fliq_dataatesto = "31/02/2024";
    EXPECT_THROW(Saved(badDate), std::exception);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM CON_LIQUIDACAO"), "1");
}

TEST_F(ConLiquidacaoDAOTest, TheAccountantIsTheUsersOwnUnlessTheEntityKeepsTheChosenOne) {
    auto db = Session->Database();
    db->ExecuteSql("UPDATE CON_SYS_USERS SET USER_CRC = 'CRC-MS 123' WHERE USER_ID = 1");
    TConLiquidacao model = Liquidation(41, 10);
    model.Fpess_crc_contador = "CRC do corpo";
    const std::string own = std::to_string(Saved(model).Fid);
    EXPECT_EQ(Value("SELECT PESS_CRC_CONTADOR FROM CON_LIQUIDACAO WHERE ID = " + own),
              "CRC-MS 123");
    db->ExecuteSql("UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, USAR_RESP_LIQUID_ASSINAT)"
                   " VALUES (1, 1, 'S') MATCHING (ENT_CODIGO)");
    const std::string chosen = std::to_string(Saved(model).Fid);
    db->ExecuteSql("UPDATE CON_CONFIGURACOES SET USAR_RESP_LIQUID_ASSINAT = NULL");
    EXPECT_EQ(Value("SELECT PESS_CRC_CONTADOR FROM CON_LIQUIDACAO WHERE ID = " + chosen),
              "CRC do corpo");
}

TEST_F(ConLiquidacaoDAOTest, TheListCarriesTheCommitmentsValuesAndADeleteSparesAProtocolledOne) {
    auto db = Session->Database();
    const TConLiquidacao saved = Saved(Liquidation(41, 120));
    Saved(Liquidation(41, 130, 2));
    db->ExecuteSql("INSERT INTO CON_PAGAMENTO (ID, ID_LIQUIDACAO, PAG_NUMERO, NCLVR_LCTO)"
                   " VALUES (951, ?, -1, 77)",
                   {TFieldValue(saved.Fid)});
    THorseRequest request = Request({{"empNEmpenho", "41"}});
    const auto list = TConLiquidacaoDAO(*db).getConLiquidacao(request);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Items.size(), 1u);
    const TConLiquidacao& row = *list->Items.front();
    EXPECT_EQ(row.Fcre_nome, "Fornecedor Beta");
    EXPECT_EQ(row.Fdotacao, "02.001-04.122.0001.2001-3.3.90.30.07.00");
    EXPECT_EQ(row.Forg_unidade, "02.001");
    EXPECT_EQ(row.Forg_descricao, "Secretaria de Obras");
    EXPECT_EQ(row.Ftipo_empenho, "Global");
    EXPECT_EQ(row.Fdes_subelemento, "07");
    EXPECT_TRUE(row.Fcfg_notafiscal);
    EXPECT_FALSE(row.Fcfg_folha);
    EXPECT_TRUE(row.Fcfg_possui_retencao);
    EXPECT_EQ(row.Fnclvr_lctopag, 77);
    // The database keeps the commitment's balance: 1000 less the two liquidations.
    EXPECT_EQ(row.Femp_disp_liquidado, 750);

    THorseRequest none = Request({{"empNEmpenho", "42"}});
    EXPECT_FALSE(TConLiquidacaoDAO(*db).getConLiquidacao(none));

    db->ExecuteSql("UPDATE CON_LIQUIDACAO SET PROTOCOLO = 'TCE-1' WHERE ID = ?",
                   {TFieldValue(saved.Fid)});
    EXPECT_FALSE(TConLiquidacaoDAO(*db).DeleteRecordById(saved.Fid));
    db->ExecuteSql("UPDATE CON_LIQUIDACAO SET PROTOCOLO = NULL");
    EXPECT_TRUE(TConLiquidacaoDAO(*db).DeleteRecordById(saved.Fid));
}

TEST_F(ConLiquidacaoDAOTest, ChecksOfTheValidation) {
    auto db = Session->Database();
    THorseRequest request = Request();
    TConLiquidacaoDAO dao(*db);
    // The latest date of liquidations not annulled whole by one annulment.
    TConLiquidacao early = Liquidation(41, 100);
    early.Fliq_data = "05/02/2024";
    early = Saved(early);
    TConLiquidacao late = Liquidation(41, 100);
    late.Fliq_data = "20/03/2024";
    late = Saved(late);
    EXPECT_EQ(dao.RetornaDataLiquidacaoValida(41, request), TDateTime::Encode(2024, 3, 20));
    db->ExecuteSql("INSERT INTO CON_LIQUIDACAO_ANULACAO (LANU_CODIGO, LIQ_NUMERO, EMP_N_EMPENHO,"
                   " ENT_CODIGO, EXE_ANO, LANU_VALOR, LANU_DATA) VALUES (1, 2, 41, 1, 2024, 100,"
                   " '2024-03-25')");
    EXPECT_EQ(dao.RetornaDataLiquidacaoValida(41, request), TDateTime::Encode(2024, 2, 5));
    EXPECT_EQ(dao.RetornaDataLiquidacaoValida(42, request), TDateTime());
    EXPECT_FALSE(dao.RetornaDataLiquidacaoAnulacao(41, TDateTime::Encode(2024, 3, 1), request));
    EXPECT_TRUE(dao.RetornaDataLiquidacaoAnulacao(41, TDateTime::Encode(2024, 4, 1), request));
    EXPECT_TRUE(dao.RetornaDataLiquidacaoAnulacao(42, TDateTime::Encode(2024, 1, 1), request));

    // An invoice of the creditor's document on a live liquidation is taken; the series is
    // compared without regard to case and blanks; annulled liquidations do not count.
    db->ExecuteSql("INSERT INTO CON_NOTA_FISCAL (ID, ID_LIQUIDACAO, LIQ_NUMERO, EMP_N_EMPENHO,"
                   " ENT_CODIGO, EXE_ANO, NOT_NUMERO, NOT_SERIE) VALUES (961, ?, 1, 41, 1, 2024,"
                   " '1234', 'a1')",
                   {TFieldValue(early.Fid)});
    db->ExecuteSql("INSERT INTO CON_NOTA_FISCAL (ID, ID_LIQUIDACAO, LIQ_NUMERO, EMP_N_EMPENHO,"
                   " ENT_CODIGO, EXE_ANO, NOT_NUMERO, NOT_SERIE) VALUES (962, ?, 2, 41, 1, 2024,"
                   " '5678', 'B')",
                   {TFieldValue(late.Fid)});
    EXPECT_FALSE(dao.verificaNotaUtilizada(42, 930, 0, "1234", " A1 ", request));
    EXPECT_TRUE(dao.verificaNotaUtilizada(41, 930, 1, "1234", "A1", request));  // its own
    EXPECT_TRUE(dao.verificaNotaUtilizada(42, 930, 0, "1234", "A2", request));
    EXPECT_TRUE(dao.verificaNotaUtilizada(42, 930, 0, "5678", "B", request));  // annulled
    EXPECT_TRUE(dao.verificaNotaUtilizada(42, 930, 0, "x' OR '1'='1", "A1", request));

    // The latest Reinf receipt of the provider that was not excluded.
    db->ExecuteSql("INSERT INTO REINF_R2010 (ID, EVE_PERAPUR, IPS_CNPJPRESTADOR, EST_NRINSCESTAB,"
                   " STATUS, WS_RECIBO) VALUES (1, '2024-03', '11222333000181', '999', 0, 'R-1')");
    db->ExecuteSql("INSERT INTO REINF_R2010 (ID, EVE_PERAPUR, IPS_CNPJPRESTADOR, EST_NRINSCESTAB,"
                   " STATUS, WS_RECIBO) VALUES (2, '2024-03', '11222333000181', '999', 0, 'R-2')");
    EXPECT_EQ(dao.VerificaEventoAberturaRetificacaoCredor("11222333000181 ", "2024-03", "999",
                                                          request),
              "R-2");
    db->ExecuteSql("INSERT INTO REINF_R9000 (ID, INF_TPEVENTO, REINF_EVT_ID) VALUES (1, 'R-2010', 2)");
    db->ExecuteSql("UPDATE REINF_R2010 SET STATUS = 3391 WHERE ID = 1");
    EXPECT_EQ(dao.VerificaEventoAberturaRetificacaoCredor("11222333000181", "2024-03", "999",
                                                          request),
              "");
    db->ExecuteSql("INSERT INTO REINF_R2055 (ID, EVE_PERAPUR, EMP_NRINSC, PRD_NRINSCPROD, STATUS,"
                   " WS_RECIBO) VALUES (1, '2024-03', '999', '11222333000181', 0, 'P-1')");
    EXPECT_EQ(dao.VerificaEventoAberturaRetificacaoCredor("11222333000181", "2024-03", "999",
                                                          request),
              "P-1");
}

TEST_F(ConLiquidacaoDAOTest, TheExportReadsOnlyUnsentRowsAndTheStampIsWrittenOnce) {
    auto db = Session->Database();
    const TConLiquidacao saved = Saved(Liquidation(41, 100));
    TConLiquidacaoDAO dao(*db);
    THorseRequest missing = Request({{"id", std::to_string(saved.Fid)}});
    try {
        dao.getLiquidacaoDTO(missing);
        ADD_FAILURE() << "no year was refused";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "O query params empano é obrigatório");
    }
    THorseRequest request = Request({{"id", std::to_string(saved.Fid)}, {"empano", "2024"}});
    auto rows = dao.getLiquidacaoDTO(request);
    ASSERT_FALSE(rows->DataSet().IsEmpty());
    rows->DataSet().First();
    EXPECT_EQ(rows->DataSet().ValueByName("ORGAO_UNIDADE").AsString(), "02001");
    auto documents = dao.getDocumentosComprobatoriosDTO(request);
    ASSERT_FALSE(documents->DataSet().IsEmpty());
    documents->DataSet().First();
    // No invoice: the entity code before the commitment number, the year's last two digits,
    // "/" and the liquidation number padded to 10 (the commitment has a reference), then the
    // series 'U'; reference 8 takes type '01'.
    EXPECT_EQ(documents->DataSet().ValueByName("NUMERO_DOCUMENTO").AsString(), "100004124/1U");
    EXPECT_EQ(documents->DataSet().ValueByName("TIPO_DOCUMENTO").AsString(), "01");

    dao.setIdRemessa(55, saved.Fid, 2024, 1, 2024);
    dao.setIdRemessa(56, saved.Fid, 2024, 1, 2024);
    EXPECT_EQ(Value("SELECT ID_REMESSA FROM CON_LIQUIDACAO WHERE ID = " + std::to_string(saved.Fid)),
              "55");
    EXPECT_TRUE(dao.getLiquidacaoDTO(request)->DataSet().IsEmpty());
}

}  // namespace con_liquidacao_dao_tests
