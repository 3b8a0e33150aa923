// The commitment record and its children on a real database: numbering, the write rules of
// their field tables, the list with its computed columns, the checks before a delete.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "domain/commitments/ConEmpenhoContratoDAO.hpp"
#include "domain/commitments/ConEmpenhoDAO.hpp"
#include "domain/commitments/ConEmpenhoFonteDAO.hpp"
#include "domain/commitments/ConPrevPagDAO.hpp"
#include "server/http/HorseRequest.hpp"
#include "support/SchemaDatabaseTest.hpp"

namespace con_empenho_records_tests {

using test_database::TEngine;

// Entity and exercise travel as text headers, so a test picks its scope through the first two
// arguments. The user id is fixed at 7, the value the USUARIO case below expects to find stored.
THorseRequest Request(int AEntity = 1, int AYear = 2024,
                      std::map<std::string, std::string> AQuery = {}) {
    THorseRequest request;
    request.Method = "GET";
    request.PathInfo = "/api/v1/torvane/contabil/empenho";
    request.Headers["exercicio"] = std::to_string(AYear);
    request.Headers["entidade"] = std::to_string(AEntity);
    request.Headers["idusuario"] = "7";
    for (auto& [key, value] : AQuery) request.Query[key] = value;
    return request;
}

// Builds a valid commitment that each test then alters in one or two fields. A number of 0 asks
// the DAO to assign one. Creditor 10 and expense 20 are the rows SetUp inserts, and the value of
// 1000 is relied on later as the opening balance.
TConEmpenho Commitment(int ANumber = 0, int AEntity = 1, int AYear = 2024) {
    TConEmpenho e;
    e.Femp_n_empenho = ANumber;
    e.Fent_codigo = AEntity;
    e.Fexe_ano = AYear;
    e.Fmes_mes = 3;
    e.Femp_dia = 15;
    e.Femp_data = "15/03/2024";
    e.Fcre_codigo = 10;
    e.Fid_despesa = 20;
    e.Fdes_codreduzido = 5;
    e.Femp_valor = 1000;
    e.Femp_historico = "Aquisição";
    return e;
}

// Fixture for the tests below, run once per database engine. Its helpers go through the real DAO
// to write and through plain SQL to read, so a check doesn't depend on the DAO's own reading code.
class ConEmpenhoRecordsDb : public test_database::TSchemaDatabaseTest {
protected:
    void SetUp() override {
        TSchemaDatabaseTest::SetUp();
        // A skip raised in the base SetUp only leaves that function, so it has to be tested here
        // before the database is touched.
        if (IsSkipped())
            return;
        OpenExercise(2024);
        Db().ExecuteSql("INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA) VALUES (10, 'Ana', 'F')");
        // The codes of this row come back joined in the list test as
        // 02.001-04.122.0001.2001-3.3.90.30.00.00. Changing one here changes that expectation.
        Db().ExecuteSql(
            "INSERT INTO TBO_DESPESA (ID, ENT_CODIGO, EXE_ANO, DES_ORGAO, DES_UNIDADE, DES_FUNCAO,"
            " DES_SUBFUNCAO, DES_PROGRAMA, DES_PROJAT, DES_C1, DES_C2, DES_C3, DES_C4, DES_C5,"
            " DES_C6) VALUES (20, 1, 2024, '02', '001', '04', '122', '0001', '2001', '3', '3',"
            " '90', '30', '00', '00')");
    }
    // The model is taken by value: the DAO fills in its id and number, and the caller gets that
    // copy back while its own stays as it was. The request is for entity 1 even when the model
    // says entity 2, so the numbering checks below show that the model's entity counts.
    TConEmpenho Saved(TConEmpenho AModel, TTipoAcaoGravar AAction = TTipoAcaoGravar::tpPost) {
        THorseRequest request = Request();
        TConEmpenhoDAO(Db()).AppendEditRecord(AModel, AAction, request);
        return AModel;
    }
    // AColumn is pasted into the SELECT, so it may be a whole expression such as a CAST or a
    // concatenation. The alias V gives the result one name whatever the expression is.
    TFieldValue Stored(int AId, const std::string& AColumn) {
        return Db().GetValueFromSql("SELECT " + AColumn + " AS V FROM CON_EMPENHO WHERE ID = " +
                                    std::to_string(AId))["V"];
    }
    // ASql is whatever follows FROM: a table name, with a WHERE clause if wanted.
    long long Count(const std::string& ASql) {
        return Db().GetValueFromSql("SELECT COUNT(*) N FROM " + ASql)["N"].AsInteger();
    }
};

TEST_P(ConEmpenhoRecordsDb, NewCommitmentsAndForecastsTakeTheNextNumberOfTheirScope) {
    std::vector<int> numbers;
    // Pairs of number given and entity. The first two zeros get 1 and 2, the given 7 is kept, the
    // next zero gets 8 and leaves the gap at 3 unfilled, and entity 2 starts again at 1.
    for (const auto& [given, entity] : std::vector<std::pair<int, int>>{{0, 1}, {0, 1}, {7, 1}, {0, 1}, {0, 2}}) {
        const TConEmpenho e = Saved(Commitment(given, entity));
        EXPECT_GT(e.Fid, 0);
        numbers.push_back(e.Femp_n_empenho);
    }
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 7, 8, 1}));
    EXPECT_EQ(Count("CON_EMPENHO"), 5);

    // Forecasts number from 1 within their commitment; a number given writes over that one.
    THorseRequest request = Request();
    TConPrevPagDAO dao(Db());
    // Code 0 is posted as a new forecast and comes back with the code assigned to it. A positive
    // code is sent as a change and must come back unchanged.
    const auto forecast = [&](int AEmp, int ACodigo, double AValue) {
        TConPrevpag p;
        p.Fprev_ano = 2024;
        p.Fprev_ent = 1;
        p.Fprev_emp = AEmp;
        p.Fprev_codigo = ACodigo;
        p.Fprev_data = "30/04/2024";
        p.Fprev_valor = AValue;
        dao.AppendEditRecord(p, ACodigo > 0 ? TTipoAcaoGravar::tpPut : TTipoAcaoGravar::tpPost, request);
        return p.Fprev_codigo;
    };
    EXPECT_EQ(forecast(1, 0, 10), 1);
    EXPECT_EQ(forecast(1, 0, 20), 2);
    EXPECT_EQ(forecast(2, 0, 30), 1);
    // Code 2 of commitment 1 exists with the value 20, so this replaces it by 25. The count after
    // it stays at 2, which shows that no third row was added.
    EXPECT_EQ(forecast(1, 2, 25), 2);
    EXPECT_EQ(Count("CON_PREVPAG WHERE PREV_EMP = 1"), 2);
    EXPECT_EQ(Db().GetValueFromSql("SELECT PREV_VALOR, USUARIO FROM CON_PREVPAG WHERE PREV_EMP = 1"
                                   " AND PREV_CODIGO = 2")["PREV_VALOR"].AsFloat(), 25.0);

    TConPrevpag bad;
    bad.Fprev_ano = 2024;
    bad.Fprev_ent = 1;
    bad.Fprev_emp = 1;
    // The date starts like a real one but has a day February lacks and a trailing letter. It must
    // be refused outright, leaving the three forecasts already stored.
    bad.Fprev_data = "31/02/2024x";
    EXPECT_THROW(dao.AppendEditRecord(bad, TTipoAcaoGravar::tpPost, request), std::exception);
    EXPECT_EQ(Count("CON_PREVPAG"), 3);
}

TEST_P(ConEmpenhoRecordsDb, EachColumnIsWrittenByItsRule) {
    // One rule per row: a change to the standard commitment, the column or expression to read
    // back, and the text expected. The setter is a plain function pointer, so the lambdas in the
    // table can't capture anything.
    struct Case {
        const char* what;
        void (*set)(TConEmpenho&);
        const char* column;
        const char* expected;  // the stored value's text; "null" for null
    };
    // Related rows show where a rule turns: referente 0 is stored but -1 becomes null, and a
    // personnel type of 0 takes the referente 2 while 4 is kept. Brackets around the contract
    // number make its blanks visible. Balances are cast to INTEGER so that the text compared is
    // 1000, without decimals.
    const Case cases[] = {
        {"referente 0 is stored", [](TConEmpenho& e) { e.Femp_ref = 0; }, "EMP_REF", "0"},
        {"referente -1 is null", [](TConEmpenho& e) { e.Femp_ref = -1; }, "EMP_REF", "null"},
        {"personnel type takes the referente", [](TConEmpenho& e) { e.Femp_ref = 2; e.Femp_tipo_pessoal = 0; },
         "EMP_TIPO_PESSOAL", "2"},
        {"personnel type given", [](TConEmpenho& e) { e.Femp_ref = 2; e.Femp_tipo_pessoal = 4; },
         "EMP_TIPO_PESSOAL", "4"},
        {"contract category absent is 0", [](TConEmpenho&) {}, "ID_CATEGORIA_CONTRATO", "0"},
        {"without-contract flag absent is 0", [](TConEmpenho&) {}, "EMP_SEM_CONTRATO", "0"},
        {"contract year 0 is null", [](TConEmpenho& e) { e.Fano_contrato = 0; }, "ANO_CONTRATO", "null"},
        {"kind of goods absent is null", [](TConEmpenho&) {}, "TIPO_BENS", "null"},
        {"kind of goods 0 is stored", [](TConEmpenho& e) { e.Ftipo_bens = 0; }, "TIPO_BENS", "0"},
        {"contract number keeps its blanks", [](TConEmpenho& e) { e.Fcod_contrato = " 12 "; },
         "'[' || COD_CONTRATO || ']'", "[ 12 ]"},
        {"description trimmed", [](TConEmpenho& e) { e.Femp_historico = "  Compra  "; },
         "EMP_HISTORICO", "Compra"},
        {"empty description is null", [](TConEmpenho& e) { e.Femp_historico = ""; },
         "EMP_HISTORICO", "null"},
        {"ledger link always null", [](TConEmpenho& e) { e.Flvr_razao_orc = 5; }, "LVR_RAZAO_ORC", "null"},
        {"user is the request's", [](TConEmpenho& e) { e.Fusuario = 99; }, "USUARIO", "7"},
        {"available balance is the value", [](TConEmpenho& e) { e.Femp_disponivel = 3; },
         "CAST(EMP_DISPONIVEL AS INTEGER)", "1000"},
        {"date stored", [](TConEmpenho&) {}, "EXTRACT(MONTH FROM EMP_DATA)", "3"},
        {"blank date is null", [](TConEmpenho& e) { e.Femp_data_conv = ""; }, "EMP_DATA_CONV", "null"},
        {"today", [](TConEmpenho&) {}, "IIF(DATAMOD = CURRENT_DATE, 'S', 'N')", "S"},
        {"remittance never written", [](TConEmpenho& e) { e.Fid_remessa = 4; }, "ID_REMESSA", "null"},
    };
    // Every case saves a new commitment, so no setting carries over to the next one.
    for (const Case& c : cases) {
        TConEmpenho e = Commitment();
        c.set(e);
        const TConEmpenho saved = Saved(e);
        const TFieldValue value = Stored(saved.Fid, c.column);
        // Null is tested before the text is read, so that a null column can't pass for an empty
        // text.
        EXPECT_EQ(value.IsNull() ? std::string("null") : value.AsString(), c.expected) << c.what;
    }

    // A change keeps the balances as stored; a bad date fails before anything is written.
    TConEmpenho change = Commitment(1);
    // No id is set here: number 1, taken by the first case above, identifies the row to change.
    // The value sent becomes 400, but the available balance stays at the 1000 written on insert,
    // neither the 1 sent nor a figure recomputed from 400, and the paid amount of 300 is ignored.
    change.Femp_valor = 400;
    change.Femp_disponivel = 1;
    change.Femp_pago = 300;
    const TConEmpenho changed = Saved(change, TTipoAcaoGravar::tpPut);
    EXPECT_EQ(Stored(changed.Fid, "CAST(EMP_VALOR AS INTEGER)").AsInteger(), 400);
    EXPECT_EQ(Stored(changed.Fid, "CAST(EMP_DISPONIVEL AS INTEGER)").AsInteger(), 1000);
    EXPECT_EQ(Stored(changed.Fid, "CAST(EMP_PAGO AS INTEGER)").AsInteger(), 0);

    // Taken once before both refused writes and compared after them, so a row left behind by
    // either one shows.
    const long long before = Count("CON_EMPENHO");
    TConEmpenho bad = Commitment();
    bad.Femp_data = "32/13/2024";
    THorseRequest request = Request();
    try {
        TConEmpenhoDAO(Db()).AppendEditRecord(bad, TTipoAcaoGravar::tpPost, request);
        // This records the failure without ending the test, so the next check still runs.
        ADD_FAILURE() << "a bad date was written";
    } catch (const std::exception& ex) {
        // Only part of the message is fixed here, whereas the unknown number below must give its
        // text exactly.
        EXPECT_NE(std::string(ex.what()).find("Data inválida"), std::string::npos) << ex.what();
    }
    // A change of a number no commitment has inserts nothing.
    try {
        // The DAO fills in the model it is given and so needs an object it can modify.
        // Dereferencing the temporary pointer supplies one that lives until the call ends.
        TConEmpenhoDAO(Db()).AppendEditRecord(*std::make_unique<TConEmpenho>(Commitment(555)),
                                              TTipoAcaoGravar::tpPut, request);
        ADD_FAILURE() << "a change of an unknown number was written";
    } catch (const std::exception& ex) {
        EXPECT_STREQ(ex.what(), "Empenho não localizado.");
    }
    EXPECT_EQ(Count("CON_EMPENHO"), before);
}

TEST_P(ConEmpenhoRecordsDb, ChildrenFollowTheirRulesAndMatchTheirNaturalKeys) {
    const TConEmpenho e = Saved(Commitment());
    TConEmpenhoFonteDAO fontes(Db());
    // Saves one source line and returns its codes as stored. For 2022 the group, 77 and 88 are
    // kept, with group 0 stored as null. For 2023 the codes sent are replaced: iduso 1, fonte 500
    // and desdobramento 12 padded to seven digits give "1 500 0000012".
    const auto line = [&](int AYear, int AGroup, double AValue, int AId = kNullInt) {
        TConEmpenhoFonte f;
        f.Fid = AId;
        f.Fid_empenho = e.Fid;
        f.Femp_n_empenho = e.Femp_n_empenho;
        f.Fent_codigo = 1;
        f.Fexe_ano = AYear;
        f.Fiduso = 1;
        f.Ffonte = 500;
        f.Fdesdobramento = 12;
        f.Fdrgrp_codigo = AGroup;
        f.Fdresp_codigo = 77;
        f.Fdestrec_codigo = "88";
        f.Fvalor = AValue;
        fontes.AppendEditRecord(f, TTipoAcaoGravar::tpPost);
        // Joining a null to a text gives null in SQL, so the group is read as -1 when absent.
        // Otherwise the whole result would be lost.
        return Db().GetValueFromSql("SELECT COALESCE(DRGRP_CODIGO, -1) || ' ' || DRESP_CODIGO ||"
                                    " ' ' || DESTREC_CODIGO || ' ' || CAST(VALOR AS INTEGER) AS V"
                                    " FROM CON_EMPENHO_FONTE WHERE ID = " + std::to_string(f.Fid))["V"]
            .AsString();
    };
    EXPECT_EQ(line(2022, 0, 10), "-1 77 88 10");
    EXPECT_EQ(line(2023, 5, 20), "1 500 0000012 20");
    EXPECT_EQ(line(2023, 5, 30), "1 500 0000012 30");
    // Every line is kept; a line sent with its id is changed, not repeated.
    EXPECT_EQ(Count("CON_EMPENHO_FONTE WHERE EXE_ANO = 2023"), 2);
    // The lowest id is the line saved with 20. It is sent again below under tpPost, so it is the
    // id, not the action, that turns the write into a change.
    const int stored = static_cast<int>(
        Db().GetValueFromSql("SELECT MIN(ID) AS ID FROM CON_EMPENHO_FONTE WHERE EXE_ANO = 2023")["ID"]
            .AsInteger());
    EXPECT_EQ(line(2023, 5, 25, stored), "1 500 0000012 25");
    EXPECT_EQ(Count("CON_EMPENHO_FONTE WHERE EXE_ANO = 2023"), 2);

    TConEmpenhoContaFonte account;
    account.Fid_empenho = e.Fid;
    // Account code 0 stands for no account and must reach the table as null.
    account.Fcoc_codigo = 0;
    account.Fent_codigo = 1;
    TConEmpenhoContaFonteDAO(Db()).AppendEditRecord(account, TTipoAcaoGravar::tpPost);
    EXPECT_TRUE(Db().GetValueFromSql("SELECT COC_CODIGO FROM CON_EMPENHO_CONTA_FONTE WHERE ID = " +
                                     std::to_string(account.Fid))["COC_CODIGO"].IsNull());

    TConEmpenhoContratoDAO links(Db());
    // Only the line number and the value vary between calls, so the id returned tells whether an
    // existing link was matched or a new one made.
    const auto link = [&](int ALine, double AValue) {
        TConEmpenhoContrato c;
        c.Fent_codigo = 1;
        c.Fexe_ano = 2024;
        c.Femp_n_empenho = e.Femp_n_empenho;
        c.Fid_empenho = e.Fid;
        c.Fid_contrato = 3;
        c.Fcont_numero = "";
        c.Fcont_ano = 2024;
        c.Fcdmemorando = 9;
        c.Fdotacao = "   ";
        c.Flinha = ALine;
        c.Fvalor = AValue;
        links.AppendEditRecord(c, TTipoAcaoGravar::tpPost);
        return c.Fid;
    };
    const int first = link(1, 10);
    EXPECT_EQ(link(1, 15), first);
    EXPECT_NE(link(2, 5), first);
    const auto row = Db().GetValueFromSql(
        "SELECT '[' || CONT_NUMERO || ']' AS N, DOTACAO, CAST(VALOR AS INTEGER) AS V"
        " FROM CON_EMPENHO_CONTRATO WHERE ID = " + std::to_string(first));
    // The brackets tell an empty number from a null one, since a null would make the joined text
    // null. The blank dotacao, by contrast, is stored as null.
    EXPECT_EQ(row.at("N").AsString(), "[]");
    EXPECT_TRUE(row.at("DOTACAO").IsNull());
    EXPECT_EQ(row.at("V").AsInteger(), 15);

    TConEmpenhoContratoItensDAO items(Db());
    // The same item is sent twice for one link without an id. The second write must find the first
    // by its key, leaving a single row.
    for (int link_id : {first, first}) {
        TConEmpenhoContratoItens i;
        i.Fid_contrato_empenho = link_id;
        i.Fcditem = 1;
        i.Fcdproduto = 2;
        i.Fcdunidade = 3;
        i.Fquantidade = 1.5;
        items.AppendEditRecord(i, TTipoAcaoGravar::tpPost);
    }
    EXPECT_EQ(Count("CON_EMPENHO_CONTRATO_ITENS"), 1);
    // The links of a commitment go with their items.
    EXPECT_TRUE(links.DeleteRecordByEmpenho(e.Fid));
    // An item refers to its contract link and not to the commitment, so deleting by commitment has
    // to reach it through the link.
    EXPECT_EQ(Count("CON_EMPENHO_CONTRATO_ITENS"), 0);
}

TEST_P(ConEmpenhoRecordsDb, TheListHasItsComputedColumnsAndTheChildListsTheirEntity) {
    // Two commitments are set apart for the list: this one gets an annulment, the other a
    // contract, a source line and a requisition.
    const TConEmpenho first = Saved(Commitment());
    TConEmpenho other = Commitment();
    other.Fcod_contrato = "15";
    other.Fano_contrato = 2023;
    const TConEmpenho second = Saved(other);
    TConEmpenhoFonte f;
    f.Fid_empenho = second.Fid;
    f.Femp_n_empenho = second.Femp_n_empenho;
    f.Fent_codigo = 1;
    f.Fexe_ano = 2024;
    f.Fiduso = 1;
    f.Ffonte = 500;
    f.Fdesdobramento = 12;
    TConEmpenhoFonteDAO(Db()).AppendEditRecord(f, TTipoAcaoGravar::tpPost);
    // CODIGO and CDREQUISICAO differ on purpose: the list must show 44, not 1.
    Db().ExecuteSql("INSERT INTO CON_REQUISICAO (CODIGO, ID_EMPENHO, EXE_ANO, ENT_CODIGO, CDREQUISICAO)"
                    " VALUES (1, " + std::to_string(second.Fid) + ", 2024, 1, 44)");
    Db().ExecuteSql("INSERT INTO CON_EMPENHO_ANULACAO (ID, ID_EMPENHO, EMP_N_EMPENHO, ENT_CODIGO,"
                    " EXE_ANO, ANU_TIPO, ANU_VALOR) VALUES (1, " + std::to_string(first.Fid) +
                    ", 1, 1, 2024, 1, 10)");

    THorseRequest all = Request();
    auto list = TConEmpenhoDAO(Db()).getConEmpenho(all);
    // The DAO returns a null pointer when nothing matches, so the pointer and the size are
    // asserted before an item is read.
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Items.size(), 2u);
    const TConEmpenho& listed = *list->Items[1];
    EXPECT_EQ(listed.Fcontrato, "15/2023");
    // Iduso 1 and fonte 500 are joined as 1500, then a dot and desdobramento 12 padded to seven
    // digits.
    EXPECT_EQ(listed.Ffonte, "1500.0000012");
    EXPECT_EQ(listed.Fdotacao, "02.001-04.122.0001.2001-3.3.90.30.00.00");
    EXPECT_EQ(listed.Forgao_unidade, "02.001");
    EXPECT_EQ(listed.Fcre_nome, "Ana");
    EXPECT_EQ(listed.Fcre_portecredor, 0);
    EXPECT_EQ(listed.Ftem_requisicao, "44");

    // The first commitment had only 10 of its 1000 annulled, yet that is enough to drop it from
    // this list.
    THorseRequest open = Request(1, 2024, {{"semanular", ""}});
    list = TConEmpenhoDAO(Db()).getConEmpenho(open);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Items.size(), 1u);
    EXPECT_EQ(list->Items[0]->Fid, second.Fid);

    THorseRequest none = Request(1, 2024, {{"empNEmpenho", "99"}});
    EXPECT_EQ(TConEmpenhoDAO(Db()).getConEmpenho(none), nullptr);

    // A forecast, reserve or contract link of another entity is not the request's.
    Db().ExecuteSql("INSERT INTO CON_PREVPAG (PREV_CODIGO, PREV_ANO, PREV_ENT, PREV_EMP, ID_EMPENHO)"
                    " VALUES (1, 2024, 2, 1, " + std::to_string(first.Fid) + ")");
    Db().ExecuteSql("INSERT INTO CON_EMPENHO_CONTRATO (ENT_CODIGO, EXE_ANO, ID_EMPENHO) VALUES (2, 2024, " +
                    std::to_string(first.Fid) + ")");
    // Both rows above point at the first commitment but belong to entity 2. The id alone matches,
    // so entity 1 must get nothing.
    THorseRequest byCommitment = Request(1, 2024, {{"idEmpenho", std::to_string(first.Fid)}});
    EXPECT_EQ(TConPrevPagDAO(Db()).getConPrevPag(byCommitment), nullptr);
    EXPECT_EQ(TConEmpenhoContratoDAO(Db()).getConEmpenhoContrato(byCommitment), nullptr);
    // The same id asked for by entity 2 finds the forecast, which proves that the null result
    // above came from the entity and not from a missing row.
    THorseRequest theirs = Request(2, 2024, {{"idEmpenho", std::to_string(first.Fid)}});
    EXPECT_NE(TConPrevPagDAO(Db()).getConPrevPag(theirs), nullptr);
}

TEST_P(ConEmpenhoRecordsDb, DeleteChecksAndTheMinutesCommittedAmount) {
    TConEmpenho imported = Commitment();
    // The lot number makes the commitment count as imported, and it is repeated in the first
    // message below.
    imported.Fcdlote = 31;
    const TConEmpenho e = Saved(imported);
    const std::string id = std::to_string(e.Fid);
    // The counterpart to the checks below: a commitment with no lot, liquidation or annulment may
    // be deleted, and status is then true.
    EXPECT_TRUE(TConEmpenhoDAO(Db()).VerificaExclusaoEmpenho(Saved(Commitment()).Fid).status);
    Db().ExecuteSql("INSERT INTO CON_LIQUIDACAO (ID, ID_EMPENHO) VALUES (1, " + id + ")");
    Db().ExecuteSql("INSERT INTO CON_EMPENHO_ANULACAO (ID, ID_EMPENHO, EMP_N_EMPENHO, ENT_CODIGO,"
                    " EXE_ANO, ANU_TIPO, ANU_VALOR) VALUES (1, " + id + ", 1, 1, 2024, 0, 10)");
    // All three obstacles exist at once, and each must be reported, in the order lot, liquidation,
    // annulment, instead of stopping at the first.
    const TReturnError checks = TConEmpenhoDAO(Db()).VerificaExclusaoEmpenho(e.Fid);
    EXPECT_FALSE(checks.status);
    // Asserted, not merely expected, because the lines below index the three errors.
    ASSERT_EQ(checks.errorCount(), 3);
    EXPECT_EQ(checks.Ferror[0]["message"],
              "Este Empenho não pode ser excluído, pois o lançamento foi feito via importação de"
              " Lotes do TYN. Primeiro você deve exluir o Lote 31.");
    EXPECT_EQ(checks.Ferror[1]["message"],
              "Este Empenho não pode ser excluído, pois existe liquidação vinculada a esse empenho.");
    EXPECT_EQ(checks.Ferror[2]["message"],
              "Este Empenho não pode ser excluído, pois existe anulação vinculada a esse empenho.");
    EXPECT_EQ(checks.Ferror[0]["path"], "DELETE");

    // The minute's amount in use: other commitments of the creditor, less what their
    // annulments gave back (not their whole value).
    for (int n : {10, 11, 12}) {
        TConEmpenho m = Commitment(n);
        m.Femp_mod_licitacao = 99;
        m.Femp_cdlicitacao = 500;
        m.Femp_valor = 100.0 * n;
        Saved(m);
    }
    Db().ExecuteSql("INSERT INTO CON_EMPENHO_ANULACAO (ID, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO,"
                    " ANU_TIPO, ANU_VALOR) VALUES (2, 11, 1, 2024, 1, 150)");
    // The arguments are creditor 10, minute 500 and commitment 12, which is left out of its own
    // sum. That leaves 1000 + 1100 - 150 = 1950. The two commitments saved earlier have the same
    // creditor but no minute, so they add nothing.
    EXPECT_DOUBLE_EQ(TConEmpenhoDAO(Db()).getValorEmpenhadoAta(10, 500, 12, 1, 2024), 1000 + 1100 - 150);
}

const auto kEngines = ::testing::Values(TEngine::Embedded, TEngine::Server);
// Supplies the suffix of each test's name, so that a failure shows which engine it came from.
const auto kEngineName = [](const auto& info) {
    return std::string(test_database::EngineName(info.param));
};

// An amount is checked against its column as the database declares it: its scale (2 for money,
// 4 for quantities, 0 for an integer column), its precision, and nothing for a column of
// floating point. What passes is the exact decimal the number stands for.
TEST_P(ConEmpenhoRecordsDb, AnAmountIsCheckedAgainstItsColumnAsTheDatabaseDeclaresIt) {
    // Kept matters only where Refusal is empty. The rows separate noise from real digits: 0.1 +
    // 0.2 is kept as 0.3, but 100.005 has a true third decimal and is refused. An amount that
    // would round away to zero, such as -0.004, has its own message. The floating point column
    // takes 1.23456, which the four-decimal quantity refuses.
    struct TCase {
        const char* Table;
        const char* Column;
        double Value;
        const char* Refusal;  // empty: kept, as Kept
        double Kept = 0;
    } cases[] = {
        {"CON_EMPENHO", "EMP_VALOR", 9999999999999.99, "", 9999999999999.99},
        {"CON_EMPENHO", "EMP_VALOR", 10000000000000.0,
         "O valor 10.000.000.000.000 do campo amount excede o maior valor que o campo guarda "
         "(9.999.999.999.999,99)."},
        {"CON_EMPENHO", "EMP_VALOR", 0.1 + 0.2, "", 0.3},
        // What is left of a balance, as the server's own arithmetic leaves it.
        {"CON_EMPENHO", "EMP_VALOR", 1000 - 3 * 333.33, "", 0.01},
        {"CON_EMPENHO", "EMP_VALOR", 100.005,
         "O valor 100,005 do campo amount tem mais casas decimais do que o campo guarda (2 casas "
         "decimais)."},
        {"CON_EMPENHO", "EMP_VALOR", -0.004,
         "O valor -0,004 do campo amount seria gravado como zero: o campo guarda 2 casas "
         "decimais."},
        {"CON_EMPENHO_CONTRATO_ITENS", "QUANTIDADE", 1.2345, "", 1.2345},
        {"CON_EMPENHO_CONTRATO_ITENS", "QUANTIDADE", 1.23456,
         "O valor 1,23456 do campo amount tem mais casas decimais do que o campo guarda (4 casas "
         "decimais)."},
        {"CON_EMPENHO", "EMP_DIA", 1.5,
         "O valor 1,5 do campo amount tem mais casas decimais do que o campo guarda (0 casas "
         "decimais)."},
        {"CON_DIARIA", "DIA_QTD", 1.23456, "", 1.23456},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Table) + "." + c.Column);
        try {
            // The second name, "amount", is the one the messages show to the user in place of the
            // column's.
            const TFieldValue kept =
                TEmpRecords::CheckAmount(Db(), c.Table, {c.Column, "amount"}, TFieldValue(c.Value));
            // Reached only when nothing was thrown, so a row that expected a refusal fails here.
            // In the catch, a row that expected to be kept fails because its Refusal is empty.
            EXPECT_STREQ(c.Refusal, "");
            // The comparison is exact on purpose. A tolerant one would accept 0.1 + 0.2 itself as
            // 0.3 and miss that the value was never brought to its decimal.
            EXPECT_EQ(kept.AsFloat(), c.Kept);
        } catch (const std::exception& e) {
            EXPECT_EQ(std::string(e.what()), c.Refusal);
        }
    }
}

// Without this line the parameterized tests above would have no engine to run on.
INSTANTIATE_TEST_SUITE_P(Records, ConEmpenhoRecordsDb, kEngines, kEngineName);

}  // namespace con_empenho_records_tests
