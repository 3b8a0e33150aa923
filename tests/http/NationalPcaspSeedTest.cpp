#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Session.hpp"
#include "support/BuildPaths.hpp"
#include "framework/SchemaUpdater.hpp"
#include "support/SchemaDatabaseTest.hpp"

// The federal chart a fresh install ships: an exercise opened through the API lists it through
// "planocontaspcasp/", and a database that already holds an exercise's own accounts keeps them
// when the schema adds the accounts it lacks.
namespace national_pcasp_seed_tests {

using TJson = nlohmann::ordered_json;

const std::string kBase = "/api/v1/torvane/contabil/";

class NationalPcaspSeedTest : public testing_support::TSessionSuite {
protected:
    static TAnswer Get(const std::string& APath) {
        return Answer(Session->Client().Get(kBase + APath));
    }
    // A member of a row as the answer gives it; null when the answer leaves it out.
    static TJson Member(const TJson& ARow, const char* AName) {
        return ARow.contains(AName) ? ARow.at(AName) : TJson();
    }
    static std::string Text(const TJson& ARow, const char* AName) {
        const TJson value = Member(ARow, AName);
        return value.is_string() ? value.get<std::string>() : std::string();
    }
};

TEST_F(NationalPcaspSeedTest, AnExerciseOpenedThroughTheApiListsTheFederalChart) {
    // Nothing before the exercise exists.
    Session->Database()->ExecuteSql("DELETE FROM CON_EXERCICIO WHERE EXE_ANO = 2024");
    EXPECT_EQ(Get("planocontaspcasp/?etceCodigo=62213010000").Status, 200);
    const TAnswer opened = Answer(Session->Client().Put(
        kBase + "exercicio/", R"({"exeAno": 2024, "exeFechado": 0})", "application/json"));
    ASSERT_EQ(opened.Status, 200) << opened.Body.dump();

    struct Case {
        const char* code;
        const char* title;
        const char* kind;     // 'S' synthetic, 'A' analytic
        const char* balance;  // nature
        const char* book;
        const char* financial;  // "" when none
        int level;
        const char* parent;
    };
    const std::vector<Case> cases = {
        {"52110000000", "PREVISÃO INICIAL DA RECEITA", "S", "D", "O", "", 4, "52100000000"},
        {"52111000000", "PREVISAO INICIAL DA RECEITA BRUTA", "A", "D", "O", "", 5, "52110000000"},
        {"52211000000", "DOTAÇÃO INICIAL", "S", "D", "O", "", 5, "52210000000"},
        {"52211010000", "CREDITO INICIAL", "A", "D", "O", "", 6, "52211000000"},
        {"52212010000", "CREDITO ADICIONAL - SUPLEMENTAR", "A", "D", "O", "", 6, "52212000000"},
        {"52219040000", "(-) CANCELAMENTO DE DOTAÇÕES", "A", "C", "O", "", 6, "52219000000"},
        {"62120000000", "RECEITA REALIZADA", "A", "C", "O", "", 4, "62100000000"},
        {"62213010000", "CREDITO EMPENHADO A LIQUIDAR", "A", "C", "O", "", 6, "62213000000"},
        {"62213040000", "CREDITO EMPENHADO LIQUIDADO PAGO", "A", "C", "O", "", 6, "62213000000"},
        {"63110000000", "RP NÃO PROCESSADOS A LIQUIDAR", "A", "C", "O", "", 4, "63100000000"},
        {"72111000000", "RECURSOS ORDINÁRIOS", "A", "D", "C", "", 5, "72110000000"},
        {"82111010000", "RECURSOS DISPONÍVEIS PARA O EXERCÍCIO", "A", "C", "C", "", 6,
         "82111000000"},
        {"82114000000", "DISPONIBILIDADE POR DESTINAÇÃO DE RECURSOS UTILIZADA", "S", "C", "C", "",
         5, "82110000000"},
        {"82114010000", "UTILIZADA COM EXECUÇÃO ORÇAMENTÁRIA", "A", "C", "C", "", 6,
         "82114000000"},
        {"11111010000", "CAIXA", "A", "D", "P", "F", 6, "11111000000"},
        {"21881000000", "VALORES RESTITUÍVEIS - CONSOLIDAÇÃO", "S", "C", "P", "", 5,
         "21880000000"},
        {"21881019900", "OUTROS CONSIGNATARIOS", "A", "C", "P", "F", 7, "21881010000"},
        {"23711010000", "SUPERÁVITS OU DÉFICITS DO EXERCÍCIO", "A", "C", "P", "", 6,
         "23711000000"},
        {"10000000000", "ATIVO", "S", "D", "P", "", 1, ""}};
    for (const Case& c : cases) {
        const TAnswer list = Get("planocontaspcasp/?etceCodigo=" + std::string(c.code));
        ASSERT_EQ(list.Status, 200) << c.code << ": " << list.Body.dump();
        const TJson rows = Member(Member(list.Body, "data"), "planoContaspcasps");
        ASSERT_EQ(rows.size(), 1u) << c.code << ": " << list.Body.dump();
        const TJson& row = rows[0];
        EXPECT_EQ(Member(row, "exeAno"), 2024) << c.code;
        EXPECT_EQ(Text(row, "especificacao"), c.title) << c.code;
        EXPECT_EQ(Text(row, "tipo"), c.kind) << c.code;
        EXPECT_EQ(Text(row, "tipoSaldo"), c.balance) << c.code;
        EXPECT_EQ(Text(row, "tipoConta"), c.book) << c.code;
        EXPECT_EQ(Text(row, "tipoCalculoFinanc"), c.financial) << c.code;
        EXPECT_EQ(Member(row, "nivel"), c.level) << c.code;
        EXPECT_EQ(Text(row, "ectcePai"), c.parent) << c.code;
        EXPECT_EQ(Text(row, "classe"), std::string(c.code).substr(0, 1)) << c.code;
        EXPECT_EQ(Text(row, "item"), std::string(c.code).substr(5, 2)) << c.code;
        EXPECT_EQ(Text(row, "subitem"), std::string(c.code).substr(7, 2)) << c.code;
    }
    // A liability whose attribute depends on the posting is mixed; the detail answers it.
    const TAnswer mixed = Get("planocontaspcasp/detalhe/?etceCodigo=21311010100");
    ASSERT_EQ(mixed.Status, 200) << mixed.Body.dump();
    EXPECT_EQ(Text(Member(mixed.Body, "data"), "tipoCalcFinanMista"), "X");
    // The selections of the extra-budget account types find the seeded accounts.
    const TAnswer restitutable = Get("planocontaspcasp/?indextceconta=0");
    ASSERT_EQ(restitutable.Status, 200) << restitutable.Body.dump();
    const TJson selected = Member(Member(restitutable.Body, "data"), "planoContaspcasps");
    ASSERT_FALSE(selected.empty()) << restitutable.Body.dump();
    EXPECT_EQ(Text(selected[0], "etceCodigo"), "21880000000");
    // Every entry of the chart balances its nature with its book.
    EXPECT_EQ(Session->Database()
                  ->GetValueFromSql("SELECT COUNT(*) AS N FROM PLANO_CONTASPCASP WHERE EXE_ANO ="
                                    " 2024 AND (TIPO_SALDO IS NULL OR TIPO_CONTA IS NULL)")["N"]
                  .AsInteger(),
              0);
}

// One account of the national list as the chart stores it.
struct TListed {
    std::string Title, Kind, Balance, Inverts, Book, Reducing, Financial, Mixed;
};

// The ";"-separated lines of a file of data/pcasp/, its comments and header left out.
std::vector<std::vector<std::string>> PcaspLines(const char* AFile, const char* AHeader) {
    std::ifstream in(std::filesystem::path(test_build::SourceFolder()) / "data" / "pcasp" / AFile);
    std::vector<std::vector<std::string>> out;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#' || line.rfind(AHeader, 0) == 0)
            continue;
        std::vector<std::string> f;
        std::stringstream fields(line);
        for (std::string field; std::getline(fields, field, ';');)
            f.push_back(field);
        out.push_back(f);
    }
    return out;
}

// The national list by book code (the nine digits and a last level "00"): the attributes of
// the 2026 list, each titled account with its title; an account no copy titles is left out.
std::map<std::string, TListed> ReadList() {
    std::map<std::string, std::string> titles;
    for (const auto& f : PcaspLines("pcasp_estendido_2025_titulos.csv", "conta;"))
        titles[f.at(0)] = f.at(2);
    const std::map<std::string, std::string> natures = {
        {"Devedora", "D"}, {"Credora", "C"}, {"Credora/Devedora", "M"}};
    const std::map<std::string, std::string> financial = {
        {"Financeiro", "F"}, {"Permanente", "P"}, {"Financeiro/Permanente", "X"}, {"-", ""}};
    std::map<std::string, TListed> list;
    for (const auto& f : PcaspLines("pcasp_estendido_2026_atributos.csv", "conta_contabil;")) {
        const auto title = titles.find(f.at(0));
        if (title == titles.end())
            continue;
        const std::string code = f.at(0) + "00";
        const std::string nature = natures.at(f.at(2));
        const std::string fin = financial.at(f.at(5));
        const bool reducing = title->second.rfind("(-)", 0) == 0;
        const bool mixed = nature == "M";
        // A mixed nature keeps the class's side, the other one for a reducing account.
        const bool debit = (std::string("1357").find(code[0]) != std::string::npos) != reducing;
        const std::string side = debit ? "D" : "C";
        const std::string book = code[0] <= '4' ? "P" : code[0] <= '6' ? "O" : "C";
        list[code] = {title->second, f.at(4) == "Último" ? "A" : "S", mixed ? side : nature,
                      mixed ? "S" : "", book, reducing ? "S" : "N", fin == "X" ? "" : fin,
                      fin == "X" ? "X" : ""};
    }
    return list;
}

// The level of a book code: its last segment that is not zero (five of one digit, three of two).
int LevelOf(const std::string& ACode) {
    const int bounds[][2] = {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 2}, {7, 2}, {9, 2}};
    int level = 0;
    for (int i = 0; i < 8; ++i)
        if (ACode.substr(bounds[i][0], bounds[i][1]).find_first_not_of('0') != std::string::npos)
            level = i + 1;
    return level;
}

std::string ParentOf(const std::string& ACode) {
    const int bounds[][2] = {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 2}, {7, 2}, {9, 2}};
    const int level = LevelOf(ACode);
    if (level <= 1)
        return "";
    std::string parent = ACode;
    parent.replace(bounds[level - 1][0], bounds[level - 1][1],
                   std::string(bounds[level - 1][1], '0'));
    return parent;
}

TEST_F(NationalPcaspSeedTest, AnOpenedExerciseHoldsTheShippedListAsAConsistentTree) {
    const std::map<std::string, TListed> list = ReadList();
    // Every titled account of the list; the ones no public copy titles stay out.
    ASSERT_EQ(list.size(), 7859u);
    std::set<std::string> untitled;
    for (const auto& f : PcaspLines("pcasp_2026_sem_titulo.csv", "conta_contabil;"))
        untitled.insert(f.at(0) + "00");
    ASSERT_EQ(untitled.size(), 59u);
    auto db = Session->Database();
    db->ExecuteSql("DELETE FROM CON_EXERCICIO WHERE EXE_ANO = 2026");
    db->ExecuteSql("DELETE FROM PLANO_CONTASPCASP WHERE EXE_ANO = 2026");
    const TAnswer opened = Answer(Session->Client().Put(
        kBase + "exercicio/", R"({"exeAno": 2026, "exeFechado": 0})", "application/json"));
    ASSERT_EQ(opened.Status, 200) << opened.Body.dump();

    for (const char* version : {"", "MS", "MT"}) {
        struct TStored {
            TListed Account;
            std::string Parent;
            int64_t Level;
        };
        std::map<std::string, TStored> chart;
        auto rows = db->GetDataSet(
            std::string("SELECT ETCE_CODIGO, ESPECIFICACAO, TIPO, TIPO_SALDO,"
                        " COALESCE(TIPO_INVERSAO_SALDO, '') INV, TIPO_CONTA, TIPO_REDUTORA,"
                        " COALESCE(TIPO_CALCULO_FINANC, '') FIN,"
                        " COALESCE(TIPO_CALC_FINAN_MISTA, '') MISTA, COALESCE(ECTCE_PAI, '') PAI,"
                        " NIVEL FROM PLANO_CONTASPCASP WHERE EXE_ANO = 2026 AND VERSAO_ESTADO = '") +
            version + "'");
        for (auto& r = rows->DataSet(); !r.Eof(); r.Next())
            chart[r.ValueByName("ETCE_CODIGO").AsString()] = {
                {r.ValueByName("ESPECIFICACAO").AsString(), r.ValueByName("TIPO").AsString(),
                 r.ValueByName("TIPO_SALDO").AsString(), r.ValueByName("INV").AsString(),
                 r.ValueByName("TIPO_CONTA").AsString(), r.ValueByName("TIPO_REDUTORA").AsString(),
                 r.ValueByName("FIN").AsString(), r.ValueByName("MISTA").AsString()},
                r.ValueByName("PAI").AsString(),
                r.ValueByName("NIVEL").AsInteger()};
        // Every listed account, with the list's attributes, and nothing the list leaves out.
        for (const std::string& code : untitled)
            EXPECT_FALSE(chart.count(code)) << version << " " << code;
        EXPECT_EQ(chart.size(), list.size()) << version;
        for (const auto& [code, want] : list) {
            const auto found = chart.find(code);
            ASSERT_NE(found, chart.end()) << version << " " << code;
            const TListed& got = found->second.Account;
            EXPECT_EQ(got.Title, want.Title) << version << " " << code;
            EXPECT_EQ(got.Kind, want.Kind) << version << " " << code;
            EXPECT_EQ(got.Balance, want.Balance) << version << " " << code;
            EXPECT_EQ(got.Inverts, want.Inverts) << version << " " << code;
            EXPECT_EQ(got.Book, want.Book) << version << " " << code;
            EXPECT_EQ(got.Reducing, want.Reducing) << version << " " << code;
            EXPECT_EQ(got.Financial, want.Financial) << version << " " << code;
            EXPECT_EQ(got.Mixed, want.Mixed) << version << " " << code;
        }
        // The whole chart is one tree: each account under its parent, at the level its code
        // gives, and no analytic account above another.
        std::set<std::string> parents;
        for (const auto& [code, stored] : chart) {
            EXPECT_EQ(stored.Level, LevelOf(code)) << version << " " << code;
            EXPECT_EQ(stored.Parent, ParentOf(code)) << version << " " << code;
            if (!stored.Parent.empty()) {
                EXPECT_TRUE(chart.count(stored.Parent)) << version << " " << code;
            }
            parents.insert(stored.Parent);
        }
        for (const auto& [code, stored] : chart) {
            if (stored.Account.Kind == "A") {
                EXPECT_FALSE(parents.count(code)) << version << " analytic with a child: " << code;
            }
        }
    }
}

// The accounts an entity made in its chart go on into the next exercise with what it set on them,
// beside the national accounts; a national account it retitled keeps its title there too.
TEST_F(NationalPcaspSeedTest, ANewExerciseCarriesTheYearBeforesOwnAccounts) {
    auto db = Session->Database();
    for (int year : {2027, 2028}) {
        db->ExecuteSql("DELETE FROM CON_EXERCICIO WHERE EXE_ANO = ?", {year});
        db->ExecuteSql("DELETE FROM PLANO_CONTASPCASP WHERE EXE_ANO = ?", {year});
    }
    const auto open = [&](int AYear) {
        const TAnswer opened = Answer(Session->Client().Put(
            kBase + "exercicio/", R"({"exeAno": )" + std::to_string(AYear) + R"(, "exeFechado": 0})",
            "application/json"));
        ASSERT_EQ(opened.Status, 200) << opened.Body.dump();
    };
    ASSERT_NO_FATAL_FAILURE(open(2027));
    // An eighth-level detail of the extra-budget consignations, as the chart route saves it.
    const TJson own = {{"exeAno", 2027},           {"etceCodigo", "21881019901"},
                       {"versaoEstado", ""},       {"equivalencia", "N"},
                       {"especificacao", "INSS RETIDO DE PRESTADORES"},
                       {"ectcePai", "21881019900"}, {"tipo", "A"},
                       {"tipoSaldo", "C"},         {"tipoConta", "P"},
                       {"tipoCalculoFinanc", "F"}, {"nivel", 8},
                       {"id", 0}};
    const TAnswer saved = Answer(Session->Client().Post(kBase + "planocontaspcasp/", own.dump(),
                                                        "application/json"));
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    db->ExecuteSql("UPDATE PLANO_CONTASPCASP SET ESPECIFICACAO = 'CAIXA DA PREFEITURA'"
                   " WHERE EXE_ANO = 2027 AND ETCE_CODIGO = '11111010000' AND VERSAO_ESTADO = ''");
    ASSERT_NO_FATAL_FAILURE(open(2028));

    const auto row = [&](const char* ACode) {
        const TAnswer list = Answer(Session->Client().Get(
            kBase + "planocontaspcasp/?etceCodigo=" + std::string(ACode),
            {{"exercicio", "2028"}}));
        const TJson rows = Member(Member(list.Body, "data"), "planoContaspcasps");
        return rows.size() == 1 ? rows[0] : TJson();
    };
    const TJson carried = row("21881019901");
    ASSERT_TRUE(carried.is_object()) << "the own account did not reach 2028";
    EXPECT_EQ(Member(carried, "exeAno"), 2028);
    EXPECT_EQ(Text(carried, "especificacao"), "INSS RETIDO DE PRESTADORES");
    EXPECT_EQ(Text(carried, "tipoCalculoFinanc"), "F");
    EXPECT_EQ(Text(carried, "ectcePai"), "21881019900");
    EXPECT_EQ(Text(row("11111010000"), "especificacao"), "CAIXA DA PREFEITURA");
    // The national accounts are all there, once.
    EXPECT_EQ(db->GetValueFromSql("SELECT COUNT(*) N FROM PLANO_CONTASPCASP P JOIN"
                                  " PLANO_CONTASPCASP_PADRAO S ON S.ETCE_CODIGO = P.ETCE_CODIGO"
                                  " WHERE P.EXE_ANO = 2028 AND P.VERSAO_ESTADO = ''")
                  .at("N")
                  .AsInteger(),
              db->GetValueFromSql("SELECT COUNT(*) N FROM PLANO_CONTASPCASP_PADRAO").at("N").AsInteger());
}

// A database from before the seed: its exercise's own accounts, one of them under a code the
// seed also has, stay as they are; the accounts the exercise lacks are added.
class NationalPcaspUpgradeTest : public test_database::TSchemaDatabaseTest {};

TEST_P(NationalPcaspUpgradeTest, TheSchemaAddsMissingAccountsAndKeepsTheExercisesOwn) {
    Db().ExecuteSql("DELETE FROM PLANO_CONTASPCASP");
    Db().ExecuteSql("DELETE FROM PLANO_CONTASPCASP_PADRAO");
    Db().ExecuteSql("INSERT INTO CON_EXERCICIO (EXE_ANO) VALUES (2023)");
    const char* own =
        "INSERT INTO PLANO_CONTASPCASP (EXE_ANO, ETCE_CODIGO, VERSAO_ESTADO, EQUIVALENCIA,"
        " ESPECIFICACAO, TIPO_SALDO) VALUES (2023, ?, ?, 'N', ?, 'C')";
    Db().ExecuteSql(own, {"62213010000", "", "Empenhado a liquidar da entidade"});
    Db().ExecuteSql(own, {"62213019900", "", "Conta própria"});
    Db().ExecuteSql(own, {"62213010000", "MS", "Conta do estado"});

    TSchemaUpdater::Apply(Db());
    TSchemaUpdater::Apply(Db());

    const auto text = [&](const std::string& ASql) {
        return Db().GetValueFromSql(ASql).at("V").AsString();
    };
    const auto number = [&](const std::string& ASql) {
        return Db().GetValueFromSql(ASql).at("V").AsInteger();
    };
    EXPECT_EQ(text("SELECT ESPECIFICACAO V FROM PLANO_CONTASPCASP WHERE EXE_ANO = 2023"
                   " AND ETCE_CODIGO = '62213010000' AND VERSAO_ESTADO = ''"),
              "Empenhado a liquidar da entidade");
    EXPECT_EQ(text("SELECT ESPECIFICACAO V FROM PLANO_CONTASPCASP WHERE EXE_ANO = 2023"
                   " AND ETCE_CODIGO = '62213010000' AND VERSAO_ESTADO = 'MS'"),
              "Conta do estado");
    EXPECT_EQ(number("SELECT COUNT(*) V FROM PLANO_CONTASPCASP WHERE EXE_ANO = 2023"
                     " AND ETCE_CODIGO = '62213019900'"),
              1);
    // The year's federal chart: every seeded account once, the edited one among them.
    const int64_t seeded = number("SELECT COUNT(*) V FROM PLANO_CONTASPCASP_PADRAO");
    EXPECT_GT(seeded, 100);
    // ... under each state version the chart route reads.
    for (const char* version : {"", "MS", "MT"})
        EXPECT_EQ(number(std::string("SELECT COUNT(*) V FROM PLANO_CONTASPCASP P JOIN"
                                     " PLANO_CONTASPCASP_PADRAO S ON S.ETCE_CODIGO = P.ETCE_CODIGO"
                                     " WHERE P.EXE_ANO = 2023 AND P.VERSAO_ESTADO = '") +
                         version + "'"),
                  seeded)
            << version;
    EXPECT_EQ(text("SELECT ESPECIFICACAO V FROM PLANO_CONTASPCASP WHERE EXE_ANO = 2023"
                   " AND ETCE_CODIGO = '52211000000' AND VERSAO_ESTADO = ''"),
              "DOTAÇÃO INICIAL");
    // An edited seed row is not put back.
    Db().ExecuteSql("UPDATE PLANO_CONTASPCASP_PADRAO SET ESPECIFICACAO = 'Editada'"
                    " WHERE ETCE_CODIGO = '52211000000'");
    TSchemaUpdater::Apply(Db());
    EXPECT_EQ(text("SELECT ESPECIFICACAO V FROM PLANO_CONTASPCASP_PADRAO"
                   " WHERE ETCE_CODIGO = '52211000000'"),
              "Editada");
}

// An older install shipped 5.2.1.1 and 5.2.1.1.1 with each other's titles, groups the national
// list details as analytic accounts, no mark on the accounts of mixed nature, and titles of its
// own spelling: the schema mends them where they are still as shipped (the national list's
// titles and attributes) and leaves the ones the customer edited.
TEST_P(NationalPcaspUpgradeTest, AnOlderInstallsAccountsAreMendedWhereStillAsShipped) {
    const char* kLosses = "DESVALORIZAÇÃO E PERDA DE ATIVOS E INCORPORAÇÃO DE PASSIVOS";
    Db().ExecuteSql("DELETE FROM PLANO_CONTASPCASP");
    Db().ExecuteSql("DELETE FROM PLANO_CONTASPCASP_PADRAO");
    // An install from before the list applied kept no copy of it.
    Db().ExecuteSql("DELETE FROM PLANO_CONTASPCASP_APLICADA");
    Db().ExecuteSql("INSERT INTO CON_EXERCICIO (EXE_ANO) VALUES (2023)");
    const char* shipped =
        "INSERT INTO PLANO_CONTASPCASP_PADRAO (ETCE_CODIGO, ESPECIFICACAO, TIPO, TIPO_SALDO,"
        " TIPO_CONTA, NIVEL) VALUES (?, ?, ?, ?, 'O', 4)";
    Db().ExecuteSql(shipped, {"52110000000", "PREVISÃO INICIAL DA RECEITA BRUTA", "S", "D"});
    Db().ExecuteSql(shipped, {"52111000000", "PREVISÃO INICIAL DA RECEITA", "A", "D"});
    Db().ExecuteSql(shipped, {"36000000000", kLosses, "A", "D"});
    Db().ExecuteSql(shipped, {"32000000000", "BENEFÍCIOS PREVIDENCIÁRIOS E ASSISTENCIAIS", "A", "D"});
    Db().ExecuteSql(shipped, {"52120000000", "ALTERAÇÃO DA PREVISÃO DA RECEITA", "S", "D"});
    Db().ExecuteSql(shipped, {"72111000000", "RECURSOS DISPONÍVEIS PARA O EXERCÍCIO", "S", "D"});
    Db().ExecuteSql(shipped, {"72111010000", "RECURSOS LIVRES", "A", "D"});
    Db().ExecuteSql(shipped, {"72111020000", "RECURSOS VINCULADOS", "A", "D"});
    Db().ExecuteSql(shipped, {"52121000000", "PREVISÃO ADICIONAL DA RECEITA", "A", "D"});
    // A group the books posted to while the chart had no titled children.
    const char* kSuppliers = "FORNECEDORES E CONTAS A PAGAR NACIONAIS A CURTO PRAZO - CONSOLIDAÇÃO";
    Db().ExecuteSql(shipped, {"21311000000", kSuppliers, "A", "C"});
    Db().ExecuteSql("UPDATE PLANO_CONTASPCASP_PADRAO SET ECTCE_PAI = '72111000000'"
                    " WHERE ETCE_CODIGO IN ('72111010000', '72111020000')");
    const char* chart =
        "INSERT INTO PLANO_CONTASPCASP (EXE_ANO, ETCE_CODIGO, VERSAO_ESTADO, EQUIVALENCIA,"
        " ESPECIFICACAO, TIPO, TIPO_SALDO) VALUES (2023, ?, '', 'N', ?, ?, 'D')";
    Db().ExecuteSql(chart, {"52110000000", "PREVISÃO INICIAL DA RECEITA BRUTA", "S"});
    Db().ExecuteSql(chart, {"52111000000", "Previsão da entidade", "A"});
    Db().ExecuteSql(chart, {"36000000000", kLosses, "A"});
    Db().ExecuteSql(chart, {"32000000000", "Benefícios da entidade", "A"});
    Db().ExecuteSql(chart, {"72111000000", "RECURSOS DISPONÍVEIS PARA O EXERCÍCIO", "S"});
    Db().ExecuteSql(chart, {"72111010000", "RECURSOS LIVRES", "A"});
    Db().ExecuteSql(chart, {"52121000000", "Previsão adicional da entidade", "A"});
    Db().ExecuteSql(chart, {"21311000000", kSuppliers, "A"});
    // An eighth-level detail the entity made under a national analytic account.
    Db().ExecuteSql(chart, {"21311010101", "Fornecedores da entidade", "A"});

    TSchemaUpdater::Apply(Db());

    const auto row = [&](const std::string& ATable, const std::string& ACode) {
        const auto r = Db().GetValueFromSql(
            "SELECT ESPECIFICACAO, TIPO, COALESCE(TIPO_INVERSAO_SALDO, '') INV FROM " + ATable +
            " WHERE ETCE_CODIGO = '" + ACode + "'" +
            (ATable == "PLANO_CONTASPCASP" ? " AND EXE_ANO = 2023 AND VERSAO_ESTADO = ''" : ""));
        return r.at("ESPECIFICACAO").AsString() + "|" + r.at("TIPO").AsString() + "|" +
               r.at("INV").AsString();
    };
    struct Case {
        const char* table;
        const char* code;
        std::string expected;
    };
    for (const Case& c : std::vector<Case>{
             {"PLANO_CONTASPCASP_PADRAO", "52110000000", "PREVISÃO INICIAL DA RECEITA|S|"},
             {"PLANO_CONTASPCASP_PADRAO", "52111000000", "PREVISAO INICIAL DA RECEITA BRUTA|A|"},
             {"PLANO_CONTASPCASP_PADRAO", "36000000000", std::string(kLosses) + "|S|"},
             {"PLANO_CONTASPCASP_PADRAO", "52120000000", "ALTERAÇÃO DA PREVISÃO DA RECEITA|S|S"},
             {"PLANO_CONTASPCASP", "52110000000", "PREVISÃO INICIAL DA RECEITA|S|"},
             {"PLANO_CONTASPCASP", "52111000000", "Previsão da entidade|A|"},
             {"PLANO_CONTASPCASP", "36000000000", std::string(kLosses) + "|S|"},
             {"PLANO_CONTASPCASP", "32000000000", "Benefícios da entidade|A|"},
             {"PLANO_CONTASPCASP", "52120000000", "ALTERAÇÃO DA PREVISÃO DA RECEITA|S|S"},
             // The resources available are the list's analytic account; the old split under it
             // leaves the installation's list and stays in the exercise that has it.
             {"PLANO_CONTASPCASP_PADRAO", "72111000000", "RECURSOS ORDINÁRIOS|A|"},
             {"PLANO_CONTASPCASP", "72111000000", "RECURSOS ORDINÁRIOS|A|"},
             {"PLANO_CONTASPCASP", "72111010000", "RECURSOS LIVRES|A|"},
             {"PLANO_CONTASPCASP_PADRAO", "52121000000", "PREVISÃO ADICIONAL DA RECEITA|S|"},
             {"PLANO_CONTASPCASP", "52121000000", "Previsão adicional da entidade|A|"},
             {"PLANO_CONTASPCASP_PADRAO", "21311000000", std::string(kSuppliers) + "|S|"},
             {"PLANO_CONTASPCASP", "21311000000", std::string(kSuppliers) + "|S|"},
             {"PLANO_CONTASPCASP", "21311010100", "FORNECEDORES NÃO PARCELADOS A PAGAR|A|"},
             {"PLANO_CONTASPCASP", "21311010101", "Fornecedores da entidade|A|"}})
        EXPECT_EQ(row(c.table, c.code), c.expected) << c.table << " " << c.code;
    EXPECT_EQ(Db().GetValueFromSql("SELECT COUNT(*) AS N FROM PLANO_CONTASPCASP_PADRAO"
                                   " WHERE ETCE_CODIGO IN ('72111010000', '72111020000')")
                  .at("N")
                  .AsInteger(),
              0);
}

INSTANTIATE_TEST_SUITE_P(Engines, NationalPcaspUpgradeTest,
                         ::testing::Values(test_database::TEngine::Embedded,
                                           test_database::TEngine::Server),
                         [](const auto& info) { return test_database::EngineName(info.param); });

}  // namespace national_pcasp_seed_tests
