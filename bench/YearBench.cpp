// torvane_year_bench: the year benchmark's driver (bench/run-year-bench.sh starts the server and
// gives it the port, the token and the database). Builds a year of commitment -> liquidation ->
// payment chains through the API, dated over the twelve months and spread over appropriations,
// bank accounts and creditors (BENCH_APPROPRIATIONS, BENCH_ACCOUNTS, BENCH_CREDITORS), makes it
// larger by SQL copies of those chains, and times what the year's volume weighs on: saves at
// several client counts, the appropriation's statement ("despesa/extrato"), the year's book
// generation beside its floor, the year's end (the closing, the restos list, the carry-over, the
// opening-balance import of the next exercise), and the prints of the budget balance (63), the
// RREO annex 1 (24), the trial balance by the audit court's accounts (213) and 256.
//
//   torvane_year_bench setup  <port> <token> <database>
//   torvane_year_bench saves  <port> <token> <database> <clients> <seconds> <year-chains>
//   torvane_year_bench fill   <port> <token> <database> <documents> <clients> <year-chains>
//   torvane_year_bench copy   <port> <token> <database> <documents> [<copies a transaction>]
//   torvane_year_bench statistics <port> <token> <database>
//   torvane_year_bench extrato <port> <token> <runs> [<appropriation>]
//   torvane_year_bench idle   <port> <token> <database>
//   torvane_year_bench books  <port> <token> <database>
//   torvane_year_bench requeue <port> <token> <database>
//   torvane_year_bench months <port> <token> <database>
//   torvane_year_bench read   <port> <token> <database>
//   torvane_year_bench yearend <port> <token> <database> [<books seconds>]
//   torvane_year_bench print  <port> <token> <tag>
//
// A document is one commitment, liquidation or payment: a chain is three. <year-chains> is how
// many chains the whole run will save: the months fill in turn over them. "copy" copies the
// year's chains by SQL until it holds <documents> (see Copy), "statistics" computes the index
// statistics as the server does after a bulk change. Every step prints one line "name value..."
// that the script gathers into its table.
#include <httplib.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "framework/Connection.hpp"
#include "framework/IndexStatistics.hpp"

namespace YearBenchDetail {

using TJson = nlohmann::ordered_json;
using TClock = std::chrono::steady_clock;

const std::string kRoot = "/api/v1/torvane/contabil/";
// The exercise the chains are saved in: BENCH_YEAR, 2024 when unset (the script saves the
// empty year's chains in an exercise of their own, so that the measured year holds its size).
const int kYear = [] {
    const char* year = std::getenv("BENCH_YEAR");
    return year != nullptr && *year != '\0' ? std::atoi(year) : 2024;
}();
const std::string kYearText = std::to_string(kYear);
constexpr double kFixed = 1.0e9;

// How the year's chains spread: over BENCH_APPROPRIATIONS appropriations (reduced codes 201
// on), BENCH_ACCOUNTS bank accounts (3 on) and BENCH_CREDITORS creditors (10 on); 200, 20 and
// 50 when unset, 1, 1 and 1 for a year on one appropriation, one account and one creditor.
int Setting(const char* AName, int ADefault) {
    const char* value = std::getenv(AName);
    return value != nullptr && *value != '\0' ? std::max(1, std::atoi(value)) : ADefault;
}
const int kAppropriations = Setting("BENCH_APPROPRIATIONS", 200);
const int kAccounts = Setting("BENCH_ACCOUNTS", 20);
const int kCreditors = Setting("BENCH_CREDITORS", 50);

// The appropriation, bank account and creditor of the year's chain AIndex: the appropriations
// in turn, the accounts and creditors in turns of their own, so that an appropriation's chains
// are paid from several accounts to several creditors.
int AppropriationOf(long long AIndex) { return 201 + static_cast<int>(AIndex % kAppropriations); }
int AccountOf(long long AIndex) { return 3 + static_cast<int>((AIndex / 3) % kAccounts); }
int CreditorOf(long long AIndex) { return 10 + static_cast<int>((AIndex / 7) % kCreditors); }

// A valid CNPJ of root 11222333 and branch ABranch (1 to 9999).
std::string Cnpj(int ABranch) {
    char digits[15];
    std::snprintf(digits, sizeof digits, "11222333%04d", ABranch);
    std::string text(digits);
    for (const int length : {12, 13}) {
        int sum = 0;
        for (int i = 0; i < length; ++i) {
            const int weight = (length - 1 - i) % 8 + 2;
            sum += (text[static_cast<size_t>(i)] - '0') * weight;
        }
        const int rest = sum % 11;
        text.push_back(static_cast<char>('0' + (rest < 2 ? 0 : 11 - rest)));
    }
    return text;
}

struct TTarget {
    int Port = 0;
    std::string Token;
};

httplib::Client ClientOf(const TTarget& ATarget, int AMonth) {
    httplib::Client client("127.0.0.1", ATarget.Port);
    client.set_read_timeout(600, 0);
    client.set_bearer_token_auth(ATarget.Token);
    client.set_default_headers({{"entidade", "1"},
                                {"idusuario", "1"},
                                {"exercicio", std::to_string(kYear)},
                                {"competencia", std::to_string(AMonth)}});
    return client;
}

std::shared_ptr<IConnection> DatabaseOf(const std::string& APath) {
    TConnectionParams params;
    params.Protocol = TProtocolConnection::pcLocal;
    params.Database = APath;
    params.UserName = "SYSDBA";
    params.charSet = "ISO8859_1";
    params.usePool = true;
    return TDatabase::Create(params);
}

double Number(IConnection& ADb, const std::string& ASql) {
    return ADb.GetValueFromSql(ASql).begin()->second.AsFloat();
}

std::string Two(int A) { return (A < 10 ? "0" : "") + std::to_string(A); }
std::string Date(int ADay, int AMonth) {
    return Two(ADay) + "/" + Two(AMonth) + "/" + std::to_string(kYear);
}

// The exercise opened through its route, and the registers the chains use: a project, an
// organ, the creditors, the bank accounts (each with a large opening balance on source 500), a
// kind of expense, the entity's settings, and the appropriations 201 on through their route.
void Setup(const TTarget& ATarget, IConnection& ADb) {
    auto client = ClientOf(ATarget, 1);
    auto opened = client.Post(kRoot + "exercicio/",
                              TJson{{"exeAno", kYear}, {"exeFechado", 0}}.dump(), "application/json");
    if (!opened || opened->status != 200)
        throw std::runtime_error("exercício não aberto: " +
                                 (opened ? opened->body : std::string("sem resposta")));
    // The registers of no exercise are written once; those of an exercise once per exercise,
    // under keys of its own.
    const std::string y = kYearText, k = std::to_string(kYear - 2023);
    for (const std::string& sql :
         {"INSERT INTO TBO_PROJAT (PRJ_CODIGO, EXE_ANO, PRJ_PROJAT, PRJ_DESCRICAO)"
          " VALUES (" + k + ", " + y + ", '2001', 'Manutenção')",
          "INSERT INTO TBO_ORGAO (ID, ORG_CODIGO, EXE_ANO, ENT_CODIGO, ORG_ORGAO, ORG_UNIDADE,"
          " ORG_DESCRICAO) VALUES (" + std::to_string(9 + kYear - 2023) + ", 1, " + y +
              ", 1, '02', '01', 'Secretaria')",
          std::string("UPDATE OR INSERT INTO CON_TIPO_DESPESA (TDES_CODIGO, TDES_DESCRICAO)"
                      " VALUES (1, 'Ordinário') MATCHING (TDES_CODIGO)"),
          std::string("UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, ESFINGE)"
                      " VALUES (1, 1, 0)")})
        ADb.ExecuteSql(sql);
    for (int c = 0; c < kCreditors; ++c)
        ADb.ExecuteSql("UPDATE OR INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA,"
                       " CRE_CNPJ, CRE_PORTECREDOR) VALUES (?, ?, 'J', ?, 1) MATCHING (CRE_CODIGO)",
                       {TFieldValue(10 + c), TFieldValue("Fornecedor " + std::to_string(c + 1)),
                        TFieldValue(Cnpj(c + 1))});
    for (int a = 0; a < kAccounts; ++a) {
        ADb.ExecuteSql("UPDATE OR INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO,"
                       " COC_DESCRICAO, PCASP_CODIGO) VALUES (?, 1, ?, '11111190000')"
                       " MATCHING (COC_CODIGO)",
                       {TFieldValue(3 + a), TFieldValue("Movimento " + std::to_string(a + 1))});
        ADb.ExecuteSql("INSERT INTO CON_CONTA_CORRENTE_FONTE (ID, EXE_ANO, ENT_CODIGO, COC_CODIGO,"
                       " FONTE_IDUSO, FONTE_RECURSOS, DESDOBRAMENTO_FONTE, DRGRP_CODIGO,"
                       " DRESP_CODIGO, DESTREC_CODIGO, SALDO_INICIAL)"
                       " VALUES (?, ?, 1, ?, 1, '500', 0, 1, 500, '0000', 1000000000)",
                       {TFieldValue(1000 * (kYear - 2023) + a), TFieldValue(kYear),
                        TFieldValue(3 + a)});
    }
    for (int d = 0; d < kAppropriations; ++d) {
        TJson appropriation = {
            {"exeAno", kYear}, {"entCodigo", 1}, {"desCodreduzido", 201 + d}, {"desOrgao", "02"},
            {"desUnidade", "01"}, {"desFuncao", "04"}, {"desSubfuncao", "122"},
            {"desPrograma", "0001"}, {"desProjat", "2001"}, {"desC1", "3"}, {"desC2", "3"},
            {"desC3", "90"}, {"desC4", "30"}, {"desC5", "00"}, {"desC6", "00"},
            {"desCaracterizacao", "Material"}, {"fonteIduso", 1}, {"fonteRecursos", "500"},
            {"desdobramentoFonte", 0}, {"drgrpCodigo", 1}, {"drespCodigo", 500},
            {"destrecCodigo", "0000"}, {"desValorFixa", kFixed}, {"reoEstmesTotal", kFixed},
            {"idOrgao", 9 + kYear - 2023}};
        for (int month = 1; month <= 12; ++month)
            appropriation["reoEstmes" + std::to_string(month)] = kFixed / 12;
        auto res = client.Put(kRoot + "despesa/", appropriation.dump(), "application/json");
        if (!res || res->status != 200)
            throw std::runtime_error("dotação recusada: " +
                                     (res ? res->body : std::string("sem resposta")));
    }
}

TJson Source(double AValue) {
    return TJson{{"fonte", 500},  {"iduso", 1},         {"desdobramento", 0},
                 {"destrecCodigo", "0000"}, {"drespCodigo", 500}, {"drgrpCodigo", 1},
                 {"valor", AValue}};
}

TJson DataOf(const httplib::Result& ARes) {
    if (!ARes || ARes->status != 200)
        return TJson();
    const TJson body = TJson::parse(ARes->body, nullptr, false);
    return body.is_object() ? body.value("data", TJson()) : TJson();
}

// What a run of chains saw: each chain's and each save's time, and the refusals.
struct TTally {
    std::mutex Lock;
    std::vector<double> ChainMs;
    std::vector<double> SaveMs[3];  // commitment, liquidation, payment
    int Documents = 0;
    int Refused = 0;
    std::string FirstRefusal;
    void Refuse(const httplib::Result& ARes, const char* AWhat) {
        std::lock_guard<std::mutex> guard(Lock);
        ++Refused;
        if (FirstRefusal.empty())
            FirstRefusal = std::string(AWhat) + " " +
                           (ARes ? std::to_string(ARes->status) + " " + ARes->body.substr(0, 400)
                                 : httplib::to_string(ARes.error()));
    }
};

double MsSince(TClock::time_point AStarted) {
    return std::chrono::duration<double, std::milli>(TClock::now() - AStarted).count();
}

// One chain: a commitment, its liquidation and its payment, on day ADay of AMonth.
void Chain(httplib::Client& AClient, long long AIndex, int AMonth, int ADay,
           const std::string& AInvoice, TTally& ATally) {
    const double value = 10.0 + AInvoice.size() % 7;
    const int appropriation = AppropriationOf(AIndex), account = AccountOf(AIndex),
              creditor = CreditorOf(AIndex);
    const auto started = TClock::now();
    double ms[3] = {};
    TJson commitment = {{"empData", Date(ADay, AMonth)}, {"desCodreduzido", appropriation},
                        {"desSubelemento", "01"},        {"creCodigo", creditor},
                        {"tdespCodigo", 1},              {"empHistorico", "Material"},
                        {"empValor", value},             {"empRef", 8},
                        {"empenhoFonte", TJson::array({Source(value)})}};
    auto res = AClient.Post(kRoot + "empenho/", commitment.dump(), "application/json");
    ms[0] = MsSince(started);
    const TJson saved = DataOf(res);
    if (saved.is_null())
        return ATally.Refuse(res, "empenho");
    const TJson invoice = {{"notNumero", AInvoice},  {"notSerie", "A"},
                           {"notObjeto", "Papel"},   {"notData", Date(ADay, AMonth)},
                           {"notValorNota", value},  {"notValorLiquido", value},
                           {"notValorDesconto", 0},  {"creCodigo", creditor}};
    const TJson liquidation = {{"liqNumero", 0},
                               {"notaFiscal", TJson::array({invoice})},
                               {"empNEmpenho", saved.value("empNEmpenho", 0)},
                               {"idEmpenho", saved.value("id", 0)},
                               {"liqData", Date(ADay, AMonth)},
                               {"liqDataatesto", Date(ADay, AMonth)},
                               {"liqMes", AMonth},
                               {"liqDia", ADay},
                               {"liqValor", value},
                               {"liqHistorico", "Entrega"},
                               {"empTipoEmpenho", 1},
                               {"liquidacaoFonte", TJson::array({Source(value)})}};
    auto at = TClock::now();
    res = AClient.Post(kRoot + "liquidacao", liquidation.dump(), "application/json");
    ms[1] = MsSince(at);
    const TJson liquidated = DataOf(res);
    if (liquidated.is_null())
        return ATally.Refuse(res, "liquidacao");
    const int number = saved.value("empNEmpenho", 0);
    const int liqNumber = liquidated.value("liqNumero", 0);
    TJson source = Source(value);
    source["tipo"] = "F";
    source["cocCodigo"] = account;
    const TJson payment = {
        {"id", 0},
        {"empNEmpenho", number},
        {"idEmpenho", saved.value("id", 0)},
        {"liqNumero", liqNumber},
        {"idLiquidacao", liquidated.value("id", 0)},
        {"pagData", Date(ADay, AMonth)},
        {"pagMes", AMonth},
        {"pagDia", ADay},
        {"pagValor", value},
        {"pagHistorico", "Pagamento"},
        {"op", TJson::array({{{"empNNumero", number}, {"exeAno", kYear}, {"opTipo", 0},
                              {"liqNumero", liqNumber}}})},
        {"fontePagamento", TJson::array({source})},
        {"financeiro", TJson::array({{{"cocCodigo", account}, {"cclValor", value}, {"fonteIduso", 1},
                                      {"fonteRecursos", 500}, {"desdobramentoFonte", 0},
                                      {"mesMes", AMonth}, {"docCodigo", 1}}})}};
    at = TClock::now();
    res = AClient.Post(kRoot + "pagamento", payment.dump(), "application/json");
    ms[2] = MsSince(at);
    if (DataOf(res).is_null())
        return ATally.Refuse(res, "pagamento");
    std::lock_guard<std::mutex> guard(ATally.Lock);
    ATally.ChainMs.push_back(MsSince(started));
    for (int kind = 0; kind < 3; ++kind) ATally.SaveMs[kind].push_back(ms[kind]);
    ATally.Documents += 3;
}

double Percentile(std::vector<double> AValues, double AAt) {
    if (AValues.empty())
        return 0;
    std::sort(AValues.begin(), AValues.end());
    const size_t at = std::min(AValues.size() - 1, static_cast<size_t>(AAt * AValues.size()));
    return AValues[at];
}

// The month of the year's chain AIndex when the year will hold AYearChains chains: the months
// fill one after the other, and every chain of a month is dated on its 10th, since a
// commitment may not be dated before one stored earlier.
int MonthOf(long long AIndex, long long AYearChains) {
    return 1 + static_cast<int>(std::min<long long>(11, AIndex * 12 / std::max(1LL, AYearChains)));
}

// AClients clients saving chains until ADocuments documents were saved (ADocuments > 0) or for
// ASeconds. A chain of a later month starts only once every chain of the earlier one ended, so
// that no commitment is dated before one saved before it.
void Drive(const TTarget& ATarget, IConnection& ADb, int AClients, int ADocuments,
           double ASeconds, long long AYearChains, TTally& tally, double& AElapsed) {
    const long long base = static_cast<long long>(
        Number(ADb, "SELECT COUNT(*) FROM CON_EMPENHO WHERE EXE_ANO = " + kYearText));
    const int chains = ADocuments > 0 ? (ADocuments + 2) / 3 : 1 << 30;
    // Chains take their index under AssignLock, which a chain of a later month keeps while it
    // waits for the chains in flight to end: no chain after it starts before it.
    std::mutex assignLock, gate;
    std::condition_variable turned;
    int next = 0, inFlight = 0;
    int current = MonthOf(base, AYearChains);
    const auto started = TClock::now();
    const auto until = started + std::chrono::duration<double>(ASeconds);
    std::vector<std::thread> clients;
    static std::atomic<int> invoices{0};
    for (int c = 0; c < AClients; ++c)
        clients.emplace_back([&] {
            std::vector<httplib::Client> byMonth;
            for (int month = 1; month <= 12; ++month) byMonth.push_back(ClientOf(ATarget, month));
            for (;;) {
                int month = 0;
                long long index = 0;
                {
                    std::lock_guard<std::mutex> assign(assignLock);
                    const int i = next++;
                    if (i >= chains || (ADocuments <= 0 && TClock::now() >= until))
                        return;
                    index = base + i;
                    month = MonthOf(index, AYearChains);
                    std::unique_lock<std::mutex> hold(gate);
                    if (month > current) {
                        turned.wait(hold, [&] { return inFlight == 0; });
                        current = month;
                    }
                    ++inFlight;
                }
                Chain(byMonth[static_cast<size_t>(month - 1)], index, month, 10,
                      "B" + std::to_string(getpid()) + "-" + std::to_string(invoices++), tally);
                std::lock_guard<std::mutex> hold(gate);
                --inFlight;
                turned.notify_all();
            }
        });
    for (auto& client : clients) client.join();
    AElapsed = std::chrono::duration<double>(TClock::now() - started).count();
}

void PrintRefusal(const TTally& ATally) {
    if (!ATally.FirstRefusal.empty())
        std::fprintf(stderr, "primeira recusa: %s\n", ATally.FirstRefusal.c_str());
}

int Saves(const TTarget& ATarget, IConnection& ADb, int AClients, double ASeconds,
          long long AYearChains) {
    const double before = Number(ADb, "SELECT COUNT(*) FROM CON_EMPENHO WHERE EXE_ANO = " + kYearText);
    double elapsed = 0;
    TTally tally;
    Drive(ATarget, ADb, AClients, 0, ASeconds, AYearChains, tally, elapsed);
    std::printf("saves clients=%d documents_before=%.0f chains_per_s=%.2f p50_ms=%.0f p99_ms=%.0f"
                " p50_ms_emp_liq_pag=%.0f/%.0f/%.0f refused=%d\n",
                AClients, before * 3, tally.ChainMs.size() / elapsed,
                Percentile(tally.ChainMs, 0.5), Percentile(tally.ChainMs, 0.99),
                Percentile(tally.SaveMs[0], 0.5), Percentile(tally.SaveMs[1], 0.5),
                Percentile(tally.SaveMs[2], 0.5), tally.Refused);
    PrintRefusal(tally);
    return tally.Refused == 0 ? 0 : 1;
}

int Fill(const TTarget& ATarget, IConnection& ADb, int ADocuments, int AClients,
         long long AYearChains) {
    const int have = static_cast<int>(
        3 * Number(ADb, "SELECT COUNT(*) FROM CON_PAGAMENTO WHERE EXE_ANO = " + kYearText + " AND PAG_NUMERO > 0"));
    double elapsed = 0;
    TTally tally;
    Drive(ATarget, ADb, AClients, std::max(0, ADocuments - have), 0, AYearChains, tally, elapsed);
    std::printf("fill documents=%d added=%d seconds=%.1f refused=%d\n", have + tally.Documents,
                tally.Documents, elapsed, tally.Refused);
    PrintRefusal(tally);
    return tally.Refused == 0 ? 0 : 1;
}

// The columns of ATable that are stored (not computed), in their order, and their types.
struct TColumn {
    std::string Name;
    bool Date = false;
    bool Scaled = false;  // NUMERIC or DECIMAL with decimals
};
std::vector<TColumn> ColumnsOf(IConnection& ADb, const std::string& ATable) {
    auto rows = ADb.GetDataSet(
        "SELECT TRIM(RF.RDB$FIELD_NAME) AS NAME, F.RDB$FIELD_TYPE AS KIND,"
        " COALESCE(F.RDB$FIELD_SCALE, 0) AS SCALE"
        " FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE"
        " WHERE RF.RDB$RELATION_NAME = '" + ATable + "' AND F.RDB$COMPUTED_BLR IS NULL"
        " ORDER BY RF.RDB$FIELD_POSITION");
    std::vector<TColumn> columns;
    for (TClientDataSet& data = rows->DataSet(); !data.Eof(); data.Next())
        columns.push_back({data.ValueByName("NAME").AsString(),
                           data.ValueByName("KIND").AsInteger() == 12,
                           data.ValueByName("SCALE").AsInteger() < 0});
    return columns;
}

// "INSERT INTO ATable (...) SELECT ... FROM ATable S WHERE S.ID = :ASource": a copy of the row
// ASource with the columns of AOwn given by the block; its dates (but the date of the change)
// become the copy's date D and its month and day columns that date's, where the row had one.
std::string CopyRow(IConnection& ADb, const std::string& ATable, const std::string& ASource,
                    const std::vector<std::pair<std::string, std::string>>& AOwn) {
    std::string names, values;
    for (const TColumn& column : ColumnsOf(ADb, ATable)) {
        std::string value = "S." + column.Name;
        const auto own = std::find_if(AOwn.begin(), AOwn.end(),
                                      [&](const auto& AEntry) { return AEntry.first == column.Name; });
        const auto kept = [&](const char* AVariable) {
            return "IIF(S." + column.Name + " IS NULL, NULL, " + AVariable + ")";
        };
        if (own != AOwn.end())
            value = own->second;
        else if (column.Date && column.Name != "DATAMOD")
            value = kept(":D");
        else if (column.Name == "MES_MES" || column.Name == "LIQ_MES" || column.Name == "PAG_MES")
            value = kept(":M");
        else if (column.Name == "EMP_DIA" || column.Name == "LIQ_DIA" || column.Name == "PAG_DIA" ||
                 column.Name == "CCL_DIA")
            value = kept(":DIA");
        names += (names.empty() ? "" : ", ") + column.Name;
        values += (values.empty() ? "" : ", ") + value;
    }
    return "INSERT INTO " + ATable + " (" + names + ") SELECT " + values + " FROM " + ATable +
           " S WHERE S.ID = :" + ASource + ";\n";
}

// The block that copies one chain: the source's nine rows (commitment, its source, liquidation,
// its source, invoice, payment, its source, payment order, bank posting) under new ids from the
// generators the tables' triggers use, new numbers as the routes take them (the greatest of the
// scope plus one: commitment and payment order of the exercise, bank posting of its account;
// the liquidation and payment keep theirs, the first of their commitment), new journal links
// from the payment's generator, and the dates of day OFFS of the exercise. The liquidation's
// trigger adds its value to the new commitment as it did to the source; the commitment's
// amounts are then set to the source's, as the chain left them.
std::string CopyBlock(IConnection& ADb) {
    std::string restore;
    for (const TColumn& column : ColumnsOf(ADb, "CON_EMPENHO"))
        if (column.Scaled)
            restore += std::string(restore.empty() ? "" : ", ") + column.Name +
                       " = (SELECT S." + column.Name + " FROM CON_EMPENHO S WHERE S.ID = :SE)";
    return "EXECUTE BLOCK (Y INTEGER = :Y, OFFS INTEGER = :OFFS, SE INTEGER = :SE,"
           " SEF INTEGER = :SEF, SL INTEGER = :SL, SLF INTEGER = :SLF, SN INTEGER = :SN,"
           " SP INTEGER = :SP, SPF INTEGER = :SPF, SO INTEGER = :SO, SC INTEGER = :SC)\n"
           "AS\n"
           "DECLARE VARIABLE NUM INTEGER; DECLARE VARIABLE D DATE; DECLARE VARIABLE M INTEGER; DECLARE VARIABLE DIA INTEGER;\n"
           "DECLARE VARIABLE ENT INTEGER; DECLARE VARIABLE COC INTEGER;\n"
           "DECLARE VARIABLE NE INTEGER; DECLARE VARIABLE NEF INTEGER; DECLARE VARIABLE NL INTEGER;\n"
           "DECLARE VARIABLE NLF INTEGER; DECLARE VARIABLE NN INTEGER; DECLARE VARIABLE NP INTEGER;\n"
           "DECLARE VARIABLE NPF INTEGER; DECLARE VARIABLE NOP INTEGER; DECLARE VARIABLE NC INTEGER;\n"
           "DECLARE VARIABLE LVR INTEGER; DECLARE VARIABLE RAZ INTEGER; DECLARE VARIABLE OPN INTEGER;\n"
           "DECLARE VARIABLE NLANC INTEGER;\n"
           "BEGIN\n"
           "  D = DATEADD(OFFS DAY TO CAST(Y || '-01-01' AS DATE));\n"
           "  M = EXTRACT(MONTH FROM D); DIA = EXTRACT(DAY FROM D);\n"
           "  SELECT ENT_CODIGO FROM CON_EMPENHO WHERE ID = :SE INTO :ENT;\n"
           "  SELECT COC_CODIGO FROM CON_CC_LANCAMENTOS WHERE ID = :SC INTO :COC;\n"
           "  SELECT COALESCE(MAX(EMP_N_EMPENHO), 0) + 1 FROM CON_EMPENHO"
           " WHERE EXE_ANO = :Y AND ENT_CODIGO = :ENT INTO :NUM;\n"
           "  SELECT COALESCE(MAX(OP_NUMERO), 0) + 1 FROM CON_OP"
           " WHERE EXE_ANO = :Y AND ENT_CODIGO = :ENT INTO :OPN;\n"
           "  SELECT COALESCE(MAX(CCL_NLANC), 0) + 1 FROM CON_CC_LANCAMENTOS"
           " WHERE EXE_ANO = :Y AND ENT_CODIGO = :ENT AND COC_CODIGO = :COC INTO :NLANC;\n"
           "  NE = GEN_ID(GEN_CON_EMPENHO_ID, 1); NEF = GEN_ID(GEN_CON_EMPENHO_FONTE_ID, 1);\n"
           "  NL = GEN_ID(GEN_CON_LIQUIDACAO_ID, 1); NLF = GEN_ID(GEN_CON_LIQUIDACAO_FONTE_ID, 1);\n"
           "  NN = GEN_ID(GEN_CON_NOTA_FISCAL_ID, 1); NP = GEN_ID(GEN_CON_PAGAMENTO_ID, 1);\n"
           "  NPF = GEN_ID(GEN_CON_PAGAMENTO_FONTE_ID, 1); NOP = GEN_ID(GEN_CON_OP_ID, 1);\n"
           "  NC = GEN_ID(GEN_CON_CC_LANCAMENTOS_ID, 1);\n"
           "  LVR = GEN_ID(GEN_CON_NOTAS_LANC_PCASP_LVR, 1); RAZ = GEN_ID(GEN_CON_NOTAS_LANC_PCASP_LVR, 1);\n" +
           CopyRow(ADb, "CON_EMPENHO", "SE", {{"ID", ":NE"}, {"EMP_N_EMPENHO", ":NUM"}}) +
           CopyRow(ADb, "CON_EMPENHO_FONTE", "SEF",
                   {{"ID", ":NEF"}, {"EMP_N_EMPENHO", ":NUM"}, {"ID_EMPENHO", ":NE"}}) +
           CopyRow(ADb, "CON_LIQUIDACAO", "SL",
                   {{"ID", ":NL"}, {"EMP_N_EMPENHO", ":NUM"}, {"ID_EMPENHO", ":NE"}}) +
           CopyRow(ADb, "CON_LIQUIDACAO_FONTE", "SLF",
                   {{"ID", ":NLF"}, {"EMP_N_EMPENHO", ":NUM"}, {"ID_LIQUIDACAO", ":NL"}}) +
           CopyRow(ADb, "CON_NOTA_FISCAL", "SN",
                   {{"ID", ":NN"}, {"EMP_N_EMPENHO", ":NUM"}, {"ID_LIQUIDACAO", ":NL"},
                    {"NOT_NUMERO", "'C' || :Y || '-' || :NUM"}}) +
           CopyRow(ADb, "CON_PAGAMENTO", "SP",
                   {{"ID", ":NP"}, {"EMP_N_EMPENHO", ":NUM"}, {"ID_EMPENHO", ":NE"},
                    {"ID_LIQUIDACAO", ":NL"}, {"ID_OP", ":NOP"}, {"ID_LVRDIARIO", ":LVR"},
                    {"LVR_RAZAO_FINANCEIRO", ":RAZ"}}) +
           CopyRow(ADb, "CON_PAGAMENTO_FONTE", "SPF",
                   {{"ID", ":NPF"}, {"EMP_N_EMPENHO", ":NUM"}, {"ID_PAGAMENTO", ":NP"}}) +
           CopyRow(ADb, "CON_OP", "SO",
                   {{"ID", ":NOP"}, {"OP_NUMERO", ":OPN"}, {"EMP_N_NUMERO", ":NUM"}}) +
           CopyRow(ADb, "CON_CC_LANCAMENTOS", "SC",
                   {{"ID", ":NC"}, {"CCL_NLANC", ":NLANC"}, {"ID_LVRDIARIO", ":LVR"},
                    {"LVR_LANC_RAZAO", ":RAZ"}}) +
           "  UPDATE CON_EMPENHO SET " + restore + " WHERE ID = :NE;\n"
           "END";
}

// Copies the year's chains (those written through the API) by SQL until it holds ADocuments
// documents, the copies dated from 1 January to the first week of December in the order they are
// made (the timed saves that follow are dated 10 December), each on its source's appropriation,
// creditor and bank account; ABatch copies a transaction.
int Copy(IConnection& ADb, long long ADocuments, int ABatch) {
    const long long have = static_cast<long long>(
        3 * Number(ADb, "SELECT COUNT(*) FROM CON_PAGAMENTO WHERE EXE_ANO = " + kYearText +
                            " AND PAG_NUMERO > 0"));
    const long long copies = std::max(0LL, (ADocuments - have + 2) / 3);
    auto sources = ADb.GetDataSet(
        "SELECT E.ID AS SE, EF.ID AS SEF, L.ID AS SL, LF.ID AS SLF, N.ID AS SN, P.ID AS SP,"
        " PF.ID AS SPF, O.ID AS SO, C.ID AS SC"
        " FROM CON_EMPENHO E"
        " JOIN CON_EMPENHO_FONTE EF ON EF.ID_EMPENHO = E.ID"
        " JOIN CON_LIQUIDACAO L ON L.ID_EMPENHO = E.ID"
        " JOIN CON_LIQUIDACAO_FONTE LF ON LF.ID_LIQUIDACAO = L.ID"
        " JOIN CON_NOTA_FISCAL N ON N.ID_LIQUIDACAO = L.ID"
        " JOIN CON_PAGAMENTO P ON P.ID_LIQUIDACAO = L.ID"
        " JOIN CON_PAGAMENTO_FONTE PF ON PF.ID_PAGAMENTO = P.ID"
        " JOIN CON_OP O ON O.ID = P.ID_OP"
        " JOIN CON_CC_LANCAMENTOS C ON C.LVR_LANC_RAZAO = P.LVR_RAZAO_FINANCEIRO"
        "  AND C.ENT_CODIGO = P.ENT_CODIGO AND C.EXE_ANO = P.EXE_ANO"
        " WHERE E.EXE_ANO = " + kYearText + " ORDER BY E.EMP_N_EMPENHO");
    std::vector<std::vector<TFieldValue>> chains;
    for (TClientDataSet& data = sources->DataSet(); !data.Eof(); data.Next()) {
        std::vector<TFieldValue> ids;
        for (const char* name : {"SE", "SEF", "SL", "SLF", "SN", "SP", "SPF", "SO", "SC"})
            ids.push_back(data.ValueByName(name));
        chains.push_back(std::move(ids));
    }
    if (copies > 0 && 3 * static_cast<long long>(chains.size()) != have)
        throw std::runtime_error("as cadeias do ano não são uma de cada documento: " +
                                 std::to_string(chains.size()) + " cadeias, " +
                                 std::to_string(have) + " documentos");
    const std::string block = CopyBlock(ADb);
    const auto started = TClock::now();
    ADb.Starttransaction();
    for (long long c = 0; c < copies; ++c) {
        std::vector<TFieldValue> values = {TFieldValue(kYear),
                                           TFieldValue(static_cast<int>(c * 342 / copies))};
        const auto& source = chains[static_cast<size_t>(c % static_cast<long long>(chains.size()))];
        values.insert(values.end(), source.begin(), source.end());
        ADb.ExecuteSql(block, values);
        if ((c + 1) % ABatch == 0)
            ADb.CommitTransaction();
    }
    ADb.CommitTransaction();
    // The copies' commitments and bank postings left their moves for the kept days; a save
    // that holds the appropriation or the account adds them in, one save after each API
    // document: here they are added once, as that many saves would have.
    ADb.Starttransaction();
    auto moved = ADb.GetDataSet(
        "SELECT DISTINCT EXE_ANO, ENT_CODIGO, DES_CODREDUZIDO FROM TORVANE_DOTACAO_EMPENHADO_MOV"
        " WHERE EXE_ANO = " + kYearText);
    for (TClientDataSet& data = moved->DataSet(); !data.Eof(); data.Next())
        ADb.ExecuteSql("EXECUTE PROCEDURE TORVANE_DOTACAO_EMPENHADO_JUNTA(?, ?, ?)",
                       {data.ValueByName("EXE_ANO"), data.ValueByName("ENT_CODIGO"),
                        data.ValueByName("DES_CODREDUZIDO")});
    auto accounts = ADb.GetDataSet("SELECT DISTINCT COC_CODIGO FROM TORVANE_SALDO_BANCO_MOV");
    for (TClientDataSet& data = accounts->DataSet(); !data.Eof(); data.Next())
        ADb.ExecuteSql("EXECUTE PROCEDURE TORVANE_SALDO_BANCO_JUNTA(?)",
                       {data.ValueByName("COC_CODIGO")});
    ADb.CommitTransaction();
    const double seconds = std::chrono::duration<double>(TClock::now() - started).count();
    std::printf("copy documents=%lld added=%lld seconds=%.1f sources=%zu\n", have + 3 * copies,
                3 * copies, seconds, chains.size());
    return 0;
}

// The index statistics computed as the server computes them after a bulk change (the tables
// with none and those whose count drifted, counted now).
int Statistics(IConnection& ADb) {
    const auto started = TClock::now();
    TIndexStatistics::SetCheckInterval(std::chrono::seconds(0));
    const std::vector<std::string> computed = TIndexStatistics::AfterChange(ADb);
    std::printf("statistics indexes=%zu seconds=%.1f\n", computed.size(),
                std::chrono::duration<double>(TClock::now() - started).count());
    return 0;
}

int Extrato(const TTarget& ATarget, int ARuns, int AAppropriation) {
    auto client = ClientOf(ATarget, 12);
    std::vector<double> ms;
    for (int i = 0; i < ARuns; ++i) {
        const auto started = TClock::now();
        auto res = client.Get(kRoot + "despesa/extrato?desCodreduzido=" +
                              std::to_string(AAppropriation));
        if (!res || res->status != 200) {
            std::fprintf(stderr, "extrato recusado: %s\n", res ? res->body.c_str() : "sem resposta");
            return 1;
        }
        ms.push_back(std::chrono::duration<double, std::milli>(TClock::now() - started).count());
    }
    std::printf("extrato appropriation=%d runs=%d p50_ms=%.1f p99_ms=%.1f\n", AAppropriation,
                ARuns, Percentile(ms, 0.5), Percentile(ms, 0.99));
    return 0;
}

// Waits for the protocol AId to end; its status (2 done, 4 failed) and the answer's text.
std::pair<int, std::string> WaitProtocol(const TTarget& ATarget, const std::string& AId) {
    auto client = ClientOf(ATarget, 12);
    for (;;) {
        auto res = client.Get("/api/v1/torvane/statusprotocol/" + AId);
        const TJson body = res ? TJson::parse(res->body, nullptr, false) : TJson();
        const TJson& list = body.is_object() ? body["data"]["protocoloRequisicoes"] : TJson();
        if (list.is_array() && !list.empty()) {
            const int status = list[0].value("status", -1);
            if (status == 2 || status == 4)
                return {status, list[0].value("responseContent", "")};
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

long long JournalLines(IConnection& ADb) {
    long long lines = 0;
    for (const char* table : {"CON_NCLIVROS_DIARIO_CTAS_SALDOP", "CON_NCLIVROS_DIARIO_CTAS_SALDOO",
                              "CON_NCLIVROS_DIARIO_CTAS_SALDOC"})
        lines += static_cast<long long>(
            Number(ADb, std::string("SELECT COUNT(*) FROM ") + table + " WHERE EXE_ANO = " + kYearText));
    return lines;
}

// The floor of ALines journal lines: for each line table, its share of them written by one
// INSERT prepared once in a block of the engine's own and run share times (a copy of one stored
// line of the year each time, read by its record key), all in one transaction, rolled back.
double Floor(IConnection& ADb, long long ALines) {
    const auto started = TClock::now();
    ADb.Starttransaction();
    long long written = 0;
    for (const char* table : {"CON_NCLIVROS_DIARIO_CTAS_SALDOP", "CON_NCLIVROS_DIARIO_CTAS_SALDOO",
                              "CON_NCLIVROS_DIARIO_CTAS_SALDOC"}) {
        const std::string where = std::string(" WHERE EXE_ANO = ") + kYearText;
        const long long share = static_cast<long long>(
            Number(ADb, std::string("SELECT COUNT(*) FROM ") + table + where));
        auto row = ADb.GetDataSet(std::string("SELECT FIRST 1 * FROM ") + table + where);
        TClientDataSet& data = row->DataSet();
        if (data.IsEmpty())
            continue;
        std::string columns;
        for (int i = 0; i < data.FieldCount(); ++i)
            columns += (i ? ", " : "") + data.FieldDefs()[static_cast<size_t>(i)].Name;
        // The stored line is found once, by the year's first row, and read again by its record
        // key: the year's rows need not come first in the table (an earlier size's year), and a
        // search for them per insert would be the floor's own cost.
        ADb.ExecuteSql(std::string("EXECUTE BLOCK AS DECLARE I BIGINT = 0; DECLARE K CHAR(8)"
                                   " CHARACTER SET OCTETS; BEGIN SELECT FIRST 1 RDB$DB_KEY FROM ") +
                       table + where +
                       " INTO :K; WHILE (I < " + std::to_string(share) + ") DO BEGIN INSERT INTO " +
                       table + " (" + columns + ") SELECT " + columns + " FROM " + table +
                       " WHERE RDB$DB_KEY = :K; I = I + 1; END END");
        written += share;
    }
    const double seconds = std::chrono::duration<double>(TClock::now() - started).count();
    ADb.RollBackTransaction();
    // The rolled-back lines stay in the tables as dead versions until a reader collects them: a
    // full reading of each table does it here, so that the prints that follow do not.
    for (const char* table : {"CON_NCLIVROS_DIARIO_CTAS_SALDOP", "CON_NCLIVROS_DIARIO_CTAS_SALDOO",
                              "CON_NCLIVROS_DIARIO_CTAS_SALDOC"})
        Number(ADb, std::string("SELECT COUNT(*) FROM ") + table);
    if (written != ALines)
        std::fprintf(stderr, "o piso escreveu %lld linhas de %lld\n", written, ALines);
    return seconds;
}

// A generation of the months AFirst to ALast of the year (AGeracao 1: the queue's; AClosing: the
// last month with the year-end closing, month 98), from the request to the end of its protocol: its status (2 done, 4 failed), its seconds and its answer;
// status -1 when the request was refused.
struct TGeneration {
    int Status = -1;
    double Seconds = 0;
    std::string Answer;
};
TGeneration Generate(const TTarget& ATarget, int AFirst, int ALast, int AGeracao,
                     bool AClosing = false) {
    TJson months = TJson::array();
    for (int month = AFirst; month <= ALast; ++month) months.push_back({{"mes", month}});
    TJson body = {{"entidade", 1},      {"exercicio", kYear}, {"mesSelecionado", AFirst},
                  {"ultimoMes", ALast}, {"Geracao", AGeracao}, {"usuario", "bench"},
                  {"meses", months}};
    if (AClosing)
        body["encerrarCompetencia"] = true;
    auto client = ClientOf(ATarget, ALast);
    const auto started = TClock::now();
    auto res = client.Post(kRoot + "contabilizar/?entidade=1&exercicio=" + kYearText + "&idusuario=1",
                           body.dump(), "application/json");
    const TJson data = DataOf(res);
    if (data.is_null())
        return {-1, 0, res ? res->body : "sem resposta"};
    auto [status, answer] = WaitProtocol(ATarget, data.value("id", ""));
    return {status, std::chrono::duration<double>(TClock::now() - started).count(), answer};
}

long long MonthLines(IConnection& ADb, int AMonth) {
    long long lines = 0;
    for (const char* table : {"CON_NCLIVROS_DIARIO_CTAS_SALDOP", "CON_NCLIVROS_DIARIO_CTAS_SALDOO",
                              "CON_NCLIVROS_DIARIO_CTAS_SALDOC"})
        lines += static_cast<long long>(Number(
            ADb, std::string("SELECT COUNT(*) FROM ") + table + " WHERE EXE_ANO = " + kYearText +
                     " AND ENT_CODIGO = 1 AND MES = " + std::to_string(AMonth)));
    return lines;
}

int Books(const TTarget& ATarget, IConnection& ADb) {
    const TGeneration run = Generate(ATarget, 1, 12, 0);
    if (run.Status == -1) {
        std::fprintf(stderr, "geração recusada: %s\n", run.Answer.c_str());
        return 1;
    }
    const long long lines = JournalLines(ADb);
    const double floor = Floor(ADb, lines);
    std::printf("books status=%d seconds=%.1f journal_lines=%lld floor_s=%.2f ratio=%.1f\n",
                run.Status, run.Seconds, lines, floor, floor > 0 ? run.Seconds / floor : 0.0);
    if (run.Status != 2)
        std::fprintf(stderr, "a geração terminou com %d: %s\n", run.Status, run.Answer.c_str());
    return run.Status == 2 ? 0 : 1;
}

// January, November and December of the generated year generated again, each alone (a run of
// the whole month): the seconds and journal lines of each and the microseconds a line, so that
// a month's cost can be set beside its position in the year (the copies end in the first week
// of December, so December holds fewer documents than the other months).
int Months(const TTarget& ATarget, IConnection& ADb) {
    std::string out = "months";
    for (int month : {1, 11, 12}) {
        const TGeneration run = Generate(ATarget, month, month, 0);
        if (run.Status != 2) {
            std::fprintf(stderr, "a geração do mês %d terminou com %d: %s\n", month, run.Status,
                         run.Answer.c_str());
            return 1;
        }
        const long long lines = MonthLines(ADb, month);
        char figure[128];
        std::snprintf(figure, sizeof figure, " month%d_s=%.2f month%d_lines=%lld month%d_us_per_line=%.1f",
                      month, run.Seconds, month, lines, month,
                      lines > 0 ? 1e6 * run.Seconds / static_cast<double>(lines) : 0.0);
        out += figure;
    }
    std::printf("%s\n", out.c_str());
    return 0;
}

// The regeneration of one queued commitment in January, June and December of the generated
// year: a queue row with the filter the commitment's save writes (the month's last-numbered
// commitment), run as the queue's generation (Geracao 1) of its month; the seconds of each.
int Requeue(const TTarget& ATarget, IConnection& ADb) {
    std::string out = "requeue";
    for (int month : {1, 6, 12}) {
        const std::string from = kYearText + "-" + Two(month) + "-01";
        const int queued = ADb.ExecuteSql(
            "INSERT INTO CON_NCLISTA_GERACAO (EXE_ANO, ENT_CODIGO, ID_TABELA, FILTRO, DATA, MES,"
            " USUARIO) SELECT FIRST 1 EXE_ANO, 1, 11, ' and a.emp_n_empenho = ' || EMP_N_EMPENHO,"
            " EMP_DATA, ?, 1 FROM CON_EMPENHO WHERE EXE_ANO = ? AND ENT_CODIGO = 1 AND EMP_DATA"
            " BETWEEN CAST(? AS DATE) AND DATEADD(-1 DAY TO DATEADD(1 MONTH TO CAST(? AS DATE)))"
            " ORDER BY EMP_N_EMPENHO DESC",
            {month, kYear, from, from});
        if (queued == 0)
            continue;
        const TJson body = {{"entidade", 1},      {"exercicio", kYear}, {"mesSelecionado", month},
                            {"ultimoMes", month}, {"Geracao", 1},       {"usuario", "bench"},
                            {"meses", TJson::array({{{"mes", month}}})}};
        auto client = ClientOf(ATarget, month);
        const auto started = TClock::now();
        auto res = client.Post(kRoot + "contabilizar/?entidade=1&exercicio=" + kYearText + "&idusuario=1",
                               body.dump(), "application/json");
        const TJson data = DataOf(res);
        if (data.is_null()) {
            std::fprintf(stderr, "regeneração recusada: %s\n", res ? res->body.c_str() : "sem resposta");
            return 1;
        }
        const auto [status, answer] = WaitProtocol(ATarget, data.value("id", ""));
        const double seconds = std::chrono::duration<double>(TClock::now() - started).count();
        if (status != 2) {
            std::fprintf(stderr, "a regeneração de %d terminou com %d: %s\n", month, status, answer.c_str());
            return 1;
        }
        char figure[64];
        std::snprintf(figure, sizeof figure, " month%d_s=%.2f", month, seconds);
        out += figure;
    }
    std::printf("%s\n", out.c_str());
    return 0;
}

// The book rows of months 1, 6 and 11 read as a run of the month reads them (one count through
// NCSP_LIVROS_DIARIO): the seconds of each, so that the reading can be set beside the month's
// whole generation.
int Read(IConnection& ADb) {
    std::string out = "read";
    for (int month : {1, 6, 11}) {
        const std::string from = kYearText + "-" + Two(month) + "-01";
        const auto started = TClock::now();
        const double rows = Number(
            ADb, "SELECT COUNT(*) FROM NCSP_LIVROS_DIARIO(CAST('" + from + "' AS DATE),"
                 " DATEADD(-1 DAY TO DATEADD(1 MONTH TO CAST('" + from + "' AS DATE))), " +
                 kYearText + ", 0, ',1,', 1, 0, '0', 0)");
        char figure[96];
        std::snprintf(figure, sizeof figure, " month%d_s=%.2f month%d_rows=%.0f", month,
                      std::chrono::duration<double>(TClock::now() - started).count(), month, rows);
        out += figure;
    }
    std::printf("%s\n", out.c_str());
    return 0;
}

// The year's end as the README runs it, each step from its request to the end of its protocol
// (the list, synchronous, to its answer), after 1 % of the year's commitments are left to carry:
// the closing (December generated again with the
// year-end closing, month 98, its seconds beside ABooksSeconds, the year's books of the same
// run), the next exercise opened with its January, the restos list of the next exercise
// ("importacaorestos/", its rows), the carry-over of the listed commitments up to 1 % of the
// year's commitments, and the opening-balance import. The next exercise is the year after the
// bench's: the script leaves it to the year end.
int YearEnd(const TTarget& ATarget, IConnection& ADb, double ABooksSeconds) {
    // The year's chains are paid whole: 1 % of its commitments more, saved through the API on
    // 31 December without liquidation, leave the year something to carry (not timed).
    const long long commitments = static_cast<long long>(
        Number(ADb, "SELECT COUNT(*) FROM CON_EMPENHO WHERE ENT_CODIGO = 1 AND EXE_ANO = " +
                        kYearText));
    const long long wanted = std::max(1LL, commitments / 100);
    auto december = ClientOf(ATarget, 12);
    for (long long i = 0; i < wanted; ++i) {
        const double value = 100.0 + static_cast<double>(i % 7);
        const TJson commitment = {
            {"empData", Date(31, 12)},        {"desCodreduzido", AppropriationOf(i)},
            {"desSubelemento", "01"},         {"creCodigo", CreditorOf(i)},
            {"tdespCodigo", 1},               {"empHistorico", "Material a entregar"},
            {"empValor", value},              {"empRef", 8},
            {"empenhoFonte", TJson::array({Source(value)})}};
        auto res = december.Post(kRoot + "empenho/", commitment.dump(), "application/json");
        if (DataOf(res).is_null()) {
            std::fprintf(stderr, "empenho a transportar recusado: %s\n",
                         res ? res->body.c_str() : "sem resposta");
            return 1;
        }
    }
    const TGeneration closing = Generate(ATarget, 12, 12, 0, true);
    if (closing.Status != 2) {
        std::fprintf(stderr, "o encerramento terminou com %d: %s\n", closing.Status,
                     closing.Answer.c_str());
        return 1;
    }
    const int next = kYear + 1;
    httplib::Client client("127.0.0.1", ATarget.Port);
    client.set_read_timeout(1200, 0);
    client.set_bearer_token_auth(ATarget.Token);
    client.set_default_headers({{"entidade", "1"},
                                {"idusuario", "1"},
                                {"exercicio", std::to_string(next)},
                                {"competencia", "1"}});
    const auto refused = [](const char* AWhat, const httplib::Result& ARes) {
        std::fprintf(stderr, "%s recusado: %s\n", AWhat,
                     ARes ? (std::to_string(ARes->status) + " " + ARes->body).c_str()
                          : "sem resposta");
        return 1;
    };
    auto opened = client.Put(kRoot + "exercicio/",
                             TJson{{"exeAno", next}, {"exeFechado", 0}, {"exeOrcAtivo", 0},
                                   {"exeDtInicio", "01/01/" + std::to_string(next)}}
                                 .dump(),
                             "application/json");
    if (!opened || opened->status != 200)
        return refused("exercício seguinte", opened);
    auto january = client.Post(kRoot + "competencia/abertura/n/1", "{}", "application/json");
    if (!january || january->status != 200)
        return refused("janeiro do exercício seguinte", january);

    auto started = TClock::now();
    auto list = client.Get(kRoot + "importacaorestos/?consolidado=N");
    const double listSeconds = std::chrono::duration<double>(TClock::now() - started).count();
    const TJson listed = DataOf(list);
    if (listed.is_null())
        return refused("lista de restos", list);
    const TJson rows = listed.is_object()
                           ? listed.value("transportaRestosselArray", TJson::array())
                           : TJson::array();
    // The listed commitments, up to 1 % of the year's, each with all its rows.
    TJson chosen = TJson::array();
    std::vector<std::pair<int, int>> taken;
    for (const TJson& row : rows) {
        const std::pair<int, int> key{row.value("empNEmpenho", 0), row.value("empAno", 0)};
        if (std::find(taken.begin(), taken.end(), key) == taken.end()) {
            if (static_cast<long long>(taken.size()) == wanted)
                continue;
            taken.push_back(key);
        }
        chosen.push_back(row);
    }
    double carrySeconds = 0;
    int carryStatus = 0;
    if (!chosen.empty()) {
        started = TClock::now();
        auto carry = client.Post(kRoot + "importacaorestos/?consolidado=N",
                                 TJson{{"transportaRestosselImportacao", chosen}}.dump(),
                                 "application/json");
        const TJson job = DataOf(carry);
        if (job.is_null())
            return refused("transporte de restos", carry);
        const auto [status, answer] = WaitProtocol(ATarget, job.value("id", ""));
        carrySeconds = std::chrono::duration<double>(TClock::now() - started).count();
        carryStatus = status;
        if (status != 2)
            std::fprintf(stderr, "o transporte terminou com %d: %s\n", status, answer.c_str());
    }
    const long long carried = static_cast<long long>(Number(
        ADb, "SELECT COUNT(*) FROM CON_EMPENHO_RESTOS WHERE ENT_CODIGO = 1 AND EXE_ANO = " +
                 std::to_string(next)));

    started = TClock::now();
    auto import = client.Post(kRoot + "importacaosaldosiniciais/?consolidado=N",
                              TJson{{"exeAno", next}}.dump(), "application/json");
    const TJson importJob = DataOf(import);
    if (importJob.is_null())
        return refused("importação de saldos iniciais", import);
    const auto [importStatus, importAnswer] = WaitProtocol(ATarget, importJob.value("id", ""));
    const double importSeconds = std::chrono::duration<double>(TClock::now() - started).count();
    if (importStatus != 2)
        std::fprintf(stderr, "a importação terminou com %d: %s\n", importStatus,
                     importAnswer.c_str());

    std::printf("yearend closing_s=%.1f books_s=%.1f closing_ratio=%.2f list_s=%.2f"
                " list_rows=%zu carry_status=%d carry_s=%.2f carried=%lld of_commitments=%lld"
                " import_status=%d import_s=%.2f\n",
                closing.Seconds, ABooksSeconds,
                ABooksSeconds > 0 ? closing.Seconds / ABooksSeconds : 0.0, listSeconds,
                rows.size(), carryStatus, carrySeconds, carried, commitments, importStatus,
                importSeconds);
    return carryStatus == 2 || chosen.empty() ? (importStatus == 2 ? 0 : 1) : 1;
}

int Print(const TTarget& ATarget, int ATag) {
    TJson body = {{"tagRelatorio", ATag},         {"titleRelatorio", "Relatório"},
                  {"dataInicial", "01/01/" + kYearText},  {"dataFinal", "31/12/" + kYearText},
                  {"entidadeSelecionada", 1},     {"exportType", "etPDF"},
                  {"mes1", 1},                    {"mes2", 12}};
    if (ATag == 213)
        body["tipoBalancete"] = 0;
    auto client = ClientOf(ATarget, 12);
    const auto started = TClock::now();
    auto res = client.Post(kRoot + "print/", body.dump(), "application/json");
    const TJson data = DataOf(res);
    if (data.is_null()) {
        std::fprintf(stderr, "impressão recusada: %s\n", res ? res->body.c_str() : "sem resposta");
        return 1;
    }
    const auto [status, answer] = WaitProtocol(ATarget, data.value("id", ""));
    const double seconds = std::chrono::duration<double>(TClock::now() - started).count();
    std::printf("print tag=%d status=%d seconds=%.2f\n", ATag, status, seconds);
    if (status != 2)
        std::fprintf(stderr, "a impressão %d terminou com %d: %s\n", ATag, status, answer.c_str());
    return status == 2 ? 0 : 1;
}

}  // namespace YearBenchDetail

int main(int argc, char** argv) {
    using namespace YearBenchDetail;
    try {
        const std::vector<std::string> args(argv + 1, argv + argc);
        if (args.size() < 3)
            throw std::invalid_argument("uso: torvane_year_bench <passo> <porta> <token> ...");
        const std::string& step = args[0];
        const TTarget target{std::stoi(args[1]), args[2]};
        const auto arg = [&](size_t AAt) {
            if (AAt >= args.size())
                throw std::invalid_argument("faltam argumentos ao passo " + step);
            return args[AAt];
        };
        if (step == "extrato")
            return Extrato(target, std::stoi(arg(3)), args.size() > 4 ? std::stoi(args[4]) : 201);
        if (step == "print")
            return Print(target, std::stoi(arg(3)));
        auto db = DatabaseOf(arg(3));
        if (step == "setup")
            return Setup(target, *db), 0;
        if (step == "saves")
            return Saves(target, *db, std::stoi(arg(4)), std::stod(arg(5)), std::stoll(arg(6)));
        if (step == "fill")
            return Fill(target, *db, std::stoi(arg(4)), std::stoi(arg(5)), std::stoll(arg(6)));
        if (step == "idle") {
            // Until no job of the saves (their months' queued postings) is still open.
            while (Number(*db, "SELECT COUNT(*) FROM TBL_PROTOCOLO_REQUISICOES"
                               " WHERE COALESCE(STATUS, 0) NOT IN (2, 4)") > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
            return 0;
        }
        if (step == "copy")
            return Copy(*db, std::stoll(arg(4)), args.size() > 5 ? std::stoi(args[5]) : 500);
        if (step == "statistics")
            return Statistics(*db);
        if (step == "books")
            return Books(target, *db);
        if (step == "requeue")
            return Requeue(target, *db);
        if (step == "months")
            return Months(target, *db);
        if (step == "read")
            return Read(*db);
        if (step == "yearend")
            return YearEnd(target, *db, args.size() > 4 ? std::stod(args[4]) : 0);
        if (step == "time") {
            // One statement's first column and seconds (a look at the database of a kept run).
            const auto started = TClock::now();
            const double value = Number(*db, arg(4));
            std::printf("time value=%.0f seconds=%.2f\n", value,
                        std::chrono::duration<double>(TClock::now() - started).count());
            return 0;
        }
        throw std::invalid_argument("passo desconhecido: " + step);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 2;
    }
}
