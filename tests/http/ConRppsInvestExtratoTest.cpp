// The statement of the fund's investments (report tag 366) through the print job: one
// investment's movements of a period after its earlier balance, every investment when the
// filter names none, the range of funding sources, a date that does not read reaching the
// protocol; and, on the statement's query itself, its columns, the headers it needs and the
// selected entities of a print that is not consolidated.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "Session.hpp"
#include "domain/pension/ConRppsInvestMovimentacaoPrint.hpp"
#include "framework/LibRtti.hpp"
#include "reports/engine/filterReportClass.hpp"
#include "server/core/ReportParams.hpp"
#include "server/core/RequestContent.hpp"

namespace rpps_invest_extrato_tests {

using TJson = nlohmann::ordered_json;

constexpr int kFundo = 96111;  // the investment with movements before and in the period
constexpr int kCdb = 96113;    // a second investment

class ConRppsInvestExtratoTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        if (::testing::Test::HasFatalFailure())
            return;
        auto db = Session->Database();
        db->ExecuteSql(
            "UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, ESFINGE)"
            " VALUES (1, 1, 0) MATCHING (ENT_CODIGO)");
        const auto investment = [&](int ANumero, int ATipo, const char* ADescricao, int AConta) {
            db->ExecuteSql(
                "INSERT INTO CON_RPPS_INVESTIMENTO (ID, ENT_CODIGO, EXE_ANO, INVS_ANO,"
                " INVS_NUMINVESTIMENTO, TINV_CODIGO, DESCRICAO, COC_CODIGO)"
                " VALUES (?, 1, 2024, 2024, ?, ?, ?, ?)",
                {ANumero, ANumero, ATipo, std::string(ADescricao), AConta});
        };
        investment(kFundo, 7, "Fundo IMA-B", 9611);
        investment(kCdb, 8, "CDB Banco Público", 9613);
        // The fund: its balance in January, an application in February and, in March, a
        // redemption and a valuation; the CDB an application in March; entity 2 a movement of
        // the same number.
        const auto movement = [&](int AId, int AEntidade, int ANumero, int ATipoInv, int ATipo,
                                  const char* AData, const char* AValor) {
            db->ExecuteSql(
                "INSERT INTO CON_RPPS_INVEST_MOVIMENTACAO (ID, MOV_CODIGO, EXE_ANO, ENT_CODIGO,"
                " INVS_ANO, INVS_NUMINVESTIMENTO, TINV_CODIGO, INVAR_TIPOOPERACAO, INVAR_DATA,"
                " INVAR_VALORTOTAL, ID_INVESTIMENTO)"
                " VALUES (?, ?, 2024, ?, 2024, ?, ?, ?, ?, ?, ?)",
                {AId, AId, AEntidade, ANumero, ATipoInv, ATipo, std::string(AData),
                 std::string(AValor), ANumero});
        };
        movement(961101, 1, kFundo, 7, -1, "2024-01-02", "1000.00");
        movement(961102, 1, kFundo, 7, 2, "2024-02-10", "500.00");
        movement(961103, 1, kFundo, 7, 3, "2024-03-15", "200.00");
        movement(961104, 1, kFundo, 7, 4, "2024-03-31", "12.34");
        movement(961301, 1, kCdb, 8, 2, "2024-03-05", "300.00");
        movement(961901, 2, kFundo, 7, 2, "2024-03-06", "777.77");
        // The application's split: 400 from source 1800, 100 from 1500.
        db->ExecuteSql(
            "INSERT INTO CON_RPPS_INVEST_MOVIMENT_FONTE (MOV_CODIGO, EXE_ANO,"
            " ENT_CODIGO, ID, FONTE_RECURSOS, VALOR, ID_MOVIMENTACAO)"
            " VALUES (961102, 2024, 1, 1, '1800', 400, 961102)");
        db->ExecuteSql(
            "INSERT INTO CON_RPPS_INVEST_MOVIMENT_FONTE (MOV_CODIGO, EXE_ANO,"
            " ENT_CODIGO, ID, FONTE_RECURSOS, VALOR, ID_MOVIMENTACAO)"
            " VALUES (961102, 2024, 1, 2, '1500', 100, 961102)");
    }

    // The printed text of tag 366 with the filter's members; a failed print fails the test.
    static std::string Printed(const TJson& AFilter) {
        TJson body = {{"tagRelatorio", 366},
                      {"titleRelatorio", "Extrato de Investimentos"},
                      {"entidadeSelecionada", 1}};
        body.update(AFilter);
        const TPrinted printed = Print(body);
        EXPECT_EQ(printed.Protocol.value("status", -1), 2)
            << body.dump() << "\n"
            << printed.Protocol.dump() << Session->Server().Console();
        return printed.Text;
    }

    // The printed line that holds ANeedle (empty when none does).
    static std::string LineWith(const std::string& AText, const std::string& ANeedle) {
        std::istringstream lines(AText);
        for (std::string line; std::getline(lines, line);)
            if (line.find(ANeedle) != std::string::npos)
                return line;
        return {};
    }

    // Report parameters as the print job hands them over: the stored request's headers and the
    // bound filter.
    static TReportParams Params(const std::map<std::string, std::string>& AHeaders,
                                const TJson& AFilter) {
        TReportParams params;
        params.request = std::make_shared<TRequestContent>();
        for (const auto& [name, value] : AHeaders) params.request->header[name] = value;
        params.filter = JsonStringToModel<TFilterReport>(AFilter.dump());
        return params;
    }
};

TEST_F(ConRppsInvestExtratoTest, PrintsTheStatementThroughThePrintJob) {
    // One investment in February and March: its January balance first, then each movement
    // with the balance after it, redemptions below zero.
    const std::string fundo = Printed({{"dataInicial", "01/02/2024"},
                                       {"dataFinal", "31/03/2024"},
                                       {"investimento", kFundo},
                                       {"invsano", 2024},
                                       {"tinvcodigo", 7}});
    EXPECT_NE(fundo.find("Extrato de Investimentos"), std::string::npos) << fundo;
    EXPECT_NE(fundo.find("Fundo IMA-B"), std::string::npos) << fundo;
    EXPECT_NE(LineWith(fundo, "Saldo anterior").find("1.000,00"), std::string::npos) << fundo;
    EXPECT_NE(LineWith(fundo, "Aplicação").find("1.500,00"), std::string::npos) << fundo;
    const std::string resgate = LineWith(fundo, "Resgate");
    EXPECT_NE(resgate.find("-200,00"), std::string::npos) << fundo;
    EXPECT_NE(resgate.find("1.300,00"), std::string::npos) << fundo;
    EXPECT_NE(resgate.find("15/03/2024"), std::string::npos) << fundo;
    EXPECT_NE(LineWith(fundo, "Saldo do investimento").find("1.312,34"), std::string::npos)
        << fundo;
    for (const char* hidden : {"CDB Banco Público", "777,77", "IPC-14"})
        EXPECT_EQ(fundo.find(hidden), std::string::npos) << hidden << "\n" << fundo;

    // No filter members: the whole period, every investment of the entity from its first
    // movement (the IPC-14 balance included), and their balances together.
    const std::string all = Printed(TJson::object());
    EXPECT_NE(LineWith(all, "Saldo (IPC-14)").find("1.000,00"), std::string::npos) << all;
    EXPECT_NE(all.find("CDB Banco Público"), std::string::npos) << all;
    EXPECT_EQ(all.find("Saldo anterior"), std::string::npos) << all;
    EXPECT_EQ(all.find("777,77"), std::string::npos) << all;
    EXPECT_NE(LineWith(all, "Saldo dos investimentos").find("1.612,34"), std::string::npos) << all;

    // Sources 1800 to 1899: the application's share of them only.
    const std::string fonte = Printed({{"fonte1", "1800"}, {"fonte2", "1899"}});
    EXPECT_NE(LineWith(fonte, "Aplicação").find("400,00"), std::string::npos) << fonte;
    EXPECT_EQ(fonte.find("Resgate"), std::string::npos) << fonte;
    EXPECT_EQ(fonte.find("CDB Banco Público"), std::string::npos) << fonte;

    // Not consolidated, with a list of entities: printed for the request's entity.
    const std::string single = Printed(
        {{"consolidado", 0}, {"strentidadesselecionadas", "1,2"}, {"investimento", kFundo}});
    EXPECT_NE(single.find("Fundo IMA-B"), std::string::npos) << single;
    EXPECT_EQ(single.find("777,77"), std::string::npos) << single;

    // What fails in the statement reaches the protocol with its text.
    const TPrinted failed =
        Print({{"tagRelatorio", 366}, {"entidadeSelecionada", 1}, {"dataFinal", "31/13/2024"}});
    EXPECT_EQ(failed.Protocol.value("status", -1), 4) << failed.Protocol.dump();
    EXPECT_EQ(failed.Protocol.value("responseContent", ""), "Data inválida '31/13/2024'")
        << failed.Protocol.dump();
}

TEST_F(ConRppsInvestExtratoTest, StatementQueryColumnsHeadersAndSelectedEntities) {
    auto db = Session->Database();
    TConRppsInvestMovimentacaoPrint statement(*db);
    const std::map<std::string, std::string> headers = {{"exercicio", "2024"}, {"entidade", "1"}};

    TReportParams params = Params(headers, {{"tagRelatorio", 366}});
    auto data = statement.getNotaInvestimentoReport(params);
    std::vector<std::string> columns;
    for (const TFieldDef& field : data->DataSet().FieldDefs()) columns.push_back(field.Name);
    EXPECT_EQ(columns,
              (std::vector<std::string>{"ENT_CODIGO", "EXE_ANO", "INVS_ANO", "INVS_NUMINVESTIMENTO",
                                        "TINV_CODIGO", "INVESTIMENTO_CHAVE", "DESCRICAO",
                                        "COC_CODIGO", "MOV_CODIGO", "INVAR_DATA",
                                        "INVAR_TIPOOPERACAO", "OPERACAO", "VALOR", "SALDO"}));
    EXPECT_EQ(data->DataSet().RecordCount(), 5);

    // The headers are read before any query runs.
    const struct {
        const char* Missing;
        const char* Message;
    } missing[] = {{"exercicio", "exercicio não informado."},
                   {"entidade", "entidade não informada."}};
    for (const auto& m : missing) {
        SCOPED_TRACE(m.Missing);
        std::map<std::string, std::string> without = headers;
        without.erase(m.Missing);
        TReportParams p = Params(without, {{"tagRelatorio", 366}});
        try {
            statement.getNotaInvestimentoReport(p);
            ADD_FAILURE() << "no failure";
        } catch (const std::exception& e) {
            EXPECT_EQ(std::string(e.what()), m.Message);
        }
    }

    // Not consolidated, or with no list: the request's entity replaces the selection; a
    // consolidated print keeps its list.
    const struct {
        int Consolidado;
        const char* Selected;
        const char* Kept;
    } selections[] = {{0, "1,2,3", "1"}, {1, "  ", "1"}, {1, "1,2", "1,2"}};
    for (const auto& s : selections) {
        SCOPED_TRACE(s.Selected);
        TReportParams p = Params(headers, {{"tagRelatorio", 366},
                                           {"consolidado", s.Consolidado},
                                           {"strentidadesselecionadas", s.Selected}});
        statement.getNotaInvestimentoReport(p);
        EXPECT_EQ(p.filter->strentidadesselecionadas, s.Kept);
    }
}

}  // namespace rpps_invest_extrato_tests
