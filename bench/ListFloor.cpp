// torvane_bench_floor: the floor of the list benchmark. Runs the statement the generic list route
// builds for one shape, with its bound values, straight through IConnection (a pooled connection per run, as a request
// takes one), with no HTTP, no login and no JSON, and prints how long a run takes. Also seeds
// TBO_SUBFUNCAO for the benchmark.
//
//   torvane_bench_floor seed <banco> <senha> <linhas>
//   torvane_bench_floor run  <banco> <senha> <keyed|page7|containing> <segundos>
//   torvane_bench_floor state <banco> <senha> <MS|MT|->   (the installation's state; - none)
//
// <banco> is a file (embedded engine) or host[/porta]:/caminho (a Firebird server), as SYSDBA.
// The embedded engine runs from the program folder's Firebird root (TORVANE_HOME), so that it
// shares the database with a server running from the same folder.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "framework/Connection.hpp"
#include "framework/Filters.hpp"
#include "framework/LibFunctionsDatabase.hpp"
#include "framework/LibRtti.hpp"
#include "framework/Paginate.hpp"
#include "framework/StrictNumber.hpp"
#include "generic_api/TboSubfuncaoModel.hpp"

namespace ListFloorDetail {

TConnectionParams ParamsOf(const std::string& ADatabase, const std::string& APassword) {
    TConnectionParams params;
    params.UserName = "SYSDBA";
    params.Password = APassword;
    params.ServerVersion = 3;
    params.usePool = true;
    if (!ADatabase.empty() && ADatabase.front() == '/') {
        params.Protocol = TProtocolConnection::pcLocal;
        params.Database = ADatabase;
        return params;
    }
    using TLibFunctionsDatabase::ExtractCommandLineDatabase;
    params.Host = ExtractCommandLineDatabase(ADatabase, TCommandLineOptionsType::cloHost);
    params.Port = TStrictNumber::ToIntDef(
        ExtractCommandLineDatabase(ADatabase, TCommandLineOptionsType::cloPort), 3050);
    params.Database = ExtractCommandLineDatabase(ADatabase, TCommandLineOptionsType::cloPath);
    return params;
}

// The statement of the list route for AQuery, with "KV-Paginate: true", "offset: 50" and APage,
// as the generic data-access class writes it for Firebird 3, and the values it binds.
struct TListStatement {
    std::string Sql;
    TLibFunctionsDatabase::TBoundValues Values;
};

TListStatement ListSql(const TQueryDict& AQuery, int APage) {
    TTboSubfuncaoModelClass model;
    const TModelTable& table = model.Table();
    const TSQLData fields = TLibRtti::getFieldsToSQL(model, {}, kfAll, false);
    const std::string inner = " SELECT " + fields.Fields + " FROM " + fields.table;
    TListStatement statement;
    const std::string condition =
        TLibFunctionsDatabase::getFilter(table, &AQuery, false, statement.Values, 3);
    const std::string where = condition.empty() ? std::string() : " WHERE " + condition;
    auto order = AQuery.find("orderBy");
    const std::string orderBy = order == AQuery.end()
                                    ? std::string()
                                    : TLibFunctionsDatabase::MakeOrder(table, order->second, false, 3);
    TKvpaginate paging;
    paging.Fpaginate = true;
    paging.Foffset = 50;
    paging.Fpage = APage;
    const std::string header =
        TLibFunctionsDatabase::getpaginateHeader(paging, true, false, &statement.Values, 3);
    statement.Sql = " SELECT " + header + " TMP.* FROM (" + inner + ") TMP" + where + orderBy;
    return statement;
}

int Seed(const TConnectionParams& AParams, int ARows) {
    auto connection = TDatabase::Create(AParams);
    connection->ExecuteSql("DELETE FROM TBO_SUBFUNCAO");
    connection->ExecuteSql(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= " + std::to_string(ARows) +
        ") DO BEGIN INSERT INTO TBO_SUBFUNCAO (SUB_CODIGO, SUB_SUBFUNCAO, SUB_DESCRICAO, "
        "FUN_CODIGO, USUARIO, DATAMOD, MDE, TIPO_ENSINO, RELATORIO_GASTOS, DEMONSTRA_DEM_MDE) "
        "VALUES (:I, LPAD(:I, 6, '0'), 'Subfunção ' || :I || IIF(MOD(:I, 10) = 0, ' ensino "
        "fundamental', ' administração geral'), MOD(:I, 28) + 1, 1, CURRENT_DATE, 'N', 'EF', "
        "'S', 'N'); I = I + 1; END END");
    std::cout << "TBO_SUBFUNCAO: " << ARows << " linhas\n";
    return 0;
}

int Run(const TConnectionParams& AParams, const std::string& AShape, double ASeconds) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> key(1, 100000);
    auto sqlOf = [&](int& APage) -> TListStatement {
        APage = 1;
        if (AShape == "keyed")
            return ListSql({{"subCodigo", std::to_string(key(random))}}, 1);
        if (AShape == "page7") {
            APage = 7;
            return ListSql({}, 7);
        }
        return ListSql({{"subDescricao", "CONTAINING('ensino')"}, {"orderBy", "subDescricao"}}, 1);
    };
    std::vector<double> times;
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(ASeconds);
    while (std::chrono::steady_clock::now() < until) {
        int page = 1;
        const TListStatement statement = sqlOf(page);
        const auto start = std::chrono::steady_clock::now();
        auto connection = TDatabase::Create(AParams);
        auto dataSet = connection->GetDataSet(statement.Sql, false);
        statement.Values.BindTo(*dataSet);
        dataSet->open();
        if (dataSet->DataSet().IsEmpty() && AShape != "keyed")
            throw std::runtime_error("página vazia: " + statement.Sql);
        connection.reset();
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    std::sort(times.begin(), times.end());
    double total = 0;
    for (double t : times) total += t;
    auto at = [&](double q) { return times[std::min(times.size() - 1, size_t(q * times.size()))]; };
    std::printf("%s runs=%zu per_s=%.0f mean_ms=%.3f p50_ms=%.3f p99_ms=%.3f\n", AShape.c_str(),
                times.size(), times.size() / (total / 1000.0), total / times.size(), at(0.50),
                at(0.99));
    return 0;
}

// The installation's state (INFO_CLIENTE.VERSAO_ESTADO); "-" leaves it empty, as a fresh
// install has it.
int State(const TConnectionParams& AParams, const std::string& AState) {
    auto connection = TDatabase::Create(AParams);
    connection->ExecuteSql("UPDATE INFO_CLIENTE SET VERSAO_ESTADO = ? WHERE ID = 1",
                           {TFieldValue(AState == "-" ? std::string() : AState)});
    std::cout << "INFO_CLIENTE.VERSAO_ESTADO: '" << (AState == "-" ? "" : AState) << "'\n";
    return 0;
}

}  // namespace ListFloorDetail

int main(int argc, char** argv) {
    using namespace ListFloorDetail;
    if (argc < 5) {
        std::cerr << "uso: torvane_bench_floor seed <banco> <senha> <linhas>\n"
                     "     torvane_bench_floor run <banco> <senha> <keyed|page7|containing> "
                     "<segundos>\n"
                     "     torvane_bench_floor state <banco> <senha> <MS|MT|->\n";
        return 2;
    }
    const std::string mode = argv[1];
    const TConnectionParams params = ParamsOf(argv[2], argv[3]);
    try {
        if (mode == "seed")
            return Seed(params, TStrictNumber::ToIntDef(argv[4], 100000));
        if (mode == "state")
            return State(params, argv[4]);
        return Run(params, argv[4], argc > 5 ? std::stod(argv[5]) : 5.0);
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
}
