// The statement of the instalment agreements (report tag 394) through the print job: one
// agreement's instalments paid or not, the paid instalments of every agreement, the attestation
// of Mato Grosso only for the latter and only there; and, on the statement's query itself, its
// columns and order, the attestation's exact text, the headers it needs and the selected
// entities of a print that is not consolidated.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "Session.hpp"
#include "domain/pension/ConRppsParcelamentoPrint.hpp"
#include "framework/LibRtti.hpp"
#include "framework/SystemConfig.hpp"
#include "reports/engine/filterReportClass.hpp"
#include "server/core/ReportParams.hpp"
#include "server/core/RequestContent.hpp"

namespace rpps_parcelamento_extrato_tests {

using TJson = nlohmann::ordered_json;

const char* const kAtestado =
    "Em atendimento às exigências de envio de documentos/informações ao  Sistema Aplic, atesto a "
    "veracidade das informações encaminhadas nas tabelas  RPPS_PARCELAMENTO e "
    "RPPS_PARCMOVIMENTACAO, as quais demonstram A  seguinte situação referente ao(s)parcelamento(s)"
    "de contribuição previdenciária dos  órgãos vinculados ao RPPS: ";

class ConRppsParcelamentoExtratoTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        if (::testing::Test::HasFatalFailure())
            return;
        auto db = Session->Database();
        // Every print reads the entity's settings.
        db->ExecuteSql(
            "UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, ESFINGE)"
            " VALUES (1, 1, 0) MATCHING (ENT_CODIGO)");
        const auto agreement = [&](int AId, int AEntidade, int AExercicio, int ACodigo,
                                   const char* AHistorico) {
            db->ExecuteSql(
                "INSERT INTO CON_RPPS_PARCELAMENTO (ID, PARC_CODIGO, EXE_ANO, ENT_CODIGO,"
                " UG_CODIGO, HISTORICO, PARC_INDICE, PARC_QTDEPARCELAS) VALUES"
                " (?, ?, ?, ?, '001', ?, 'IPCA', 3)",
                {AId, ACodigo, AExercicio, AEntidade, std::string(AHistorico)});
        };
        const auto instalment = [&](int AId, int AEntidade, int AExercicio, int ACodigo,
                                    int ANumero, const char* AData, const char* AValor,
                                    const char* APago) {
            db->ExecuteSql(
                "INSERT INTO CON_RPPS_PARCELAMENTO_MOV (PARC_CODIGO, ENT_CODIGO, EXE_ANO,"
                " PARCMOV_NUMPARCELA, PARCMOV_DATA, PARCMOV_VALORDEVIDO, PARCMOV_VALJUROS,"
                " PARCMOV_VALORPAGO, ID_PARCELAMENTO) VALUES (?, ?, ?, ?, ?, ?, 0, ?, ?)",
                {ACodigo, AEntidade, AExercicio, ANumero, std::string(AData), std::string(AValor),
                 std::string(APago), AId});
        };
        // Agreement 12 of 2023: its first instalment paid. Agreement 5 of 2024: its second paid.
        // Entity 2 has an agreement 12 of 2023 of its own, paid.
        agreement(39401, 1, 2023, 12, "Parcelamento patronal 2023");
        instalment(39401, 1, 2023, 12, 1, "2023-02-28", "111.11", "111.11");
        instalment(39401, 1, 2023, 12, 2, "2023-03-31", "222.22", "0");
        instalment(39401, 1, 2023, 12, 3, "2023-04-30", "333.33", "0");
        agreement(39402, 1, 2024, 5, "Parcelamento segurados 2024");
        instalment(39402, 1, 2024, 5, 1, "2024-02-29", "444.44", "0");
        instalment(39402, 1, 2024, 5, 2, "2024-03-31", "555.55", "555.55");
        agreement(39403, 2, 2023, 12, "Parcelamento de outra entidade");
        instalment(39403, 2, 2023, 12, 1, "2023-02-28", "777.77", "777.77");
    }

    static void UseState(const char* AState) {
        Session->Database()->ExecuteSql(
            "UPDATE OR INSERT INTO INFO_CLIENTE (ID, VERSAO_ESTADO) VALUES (1, ?) MATCHING (ID)",
            {TFieldValue(std::string(AState))});
    }

    // The printed text of tag 394 with the filter's members; a failed print fails the test.
    static std::string Printed(const TJson& AFilter) {
        TJson body = {{"tagRelatorio", 394},
                      {"titleRelatorio", "Extrato de Parcelamento"},
                      {"entidadeSelecionada", 1}};
        body.update(AFilter);
        const TPrinted printed = Print(body);
        EXPECT_EQ(printed.Protocol.value("status", -1), 2)
            << body.dump() << "\n"
            << printed.Protocol.dump() << Session->Server().Console();
        return printed.Text;
    }

    // The text with its runs of blanks and line breaks made one blank, as the attestation
    // flows over the page's lines.
    static std::string Flowed(const std::string& AText) {
        std::string out;
        for (const char c : AText) {
            const bool blank = c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f';
            if (blank && !out.empty() && out.back() == ' ')
                continue;
            out.push_back(blank ? ' ' : c);
        }
        return out;
    }

    static TReportParams Params(const std::map<std::string, std::string>& AHeaders,
                                const TJson& AFilter) {
        TReportParams params;
        params.request = std::make_shared<TRequestContent>();
        for (const auto& [name, value] : AHeaders) params.request->header[name] = value;
        params.filter = JsonStringToModel<TFilterReport>(AFilter.dump());
        return params;
    }

    // The rows of the statement's query as "year/number/instalment".
    static std::vector<std::string> Rows(IDataSet& AData) {
        std::vector<std::string> rows;
        TClientDataSet& data = AData.DataSet();
        for (data.First(); !data.Eof(); data.Next())
            rows.push_back(data.ValueByName("PARC_ANO").AsString() + "/" +
                           data.ValueByName("PARC_CODIGO").AsString() + "/" +
                           data.ValueByName("PARCMOV_NUMPARCELA").AsString());
        return rows;
    }

    // The installation's state code of this process for the life of the object.
    struct TStateCode {
        explicit TStateCode(int ACode) : FSaved(Settings().ClientStateCode.exchange(ACode)) {}
        ~TStateCode() { Settings().ClientStateCode = FSaved; }
        int FSaved;
    };
};

TEST_F(ConRppsParcelamentoExtratoTest, PrintsTheStatementThroughThePrintJob) {
    UseState("MT");
    // One agreement: its instalments, paid or not, and no attestation even in Mato Grosso.
    const std::string one = Printed({{"parcCodigo", 12}, {"parcAno", 2023}});
    EXPECT_NE(one.find("Extrato de Parcelamento"), std::string::npos) << one;
    EXPECT_NE(one.find("Parcelamento patronal 2023"), std::string::npos) << one;
    for (const char* shown : {"111,11", "222,22", "333,33", "28/02/2023", "30/04/2023"})
        EXPECT_NE(one.find(shown), std::string::npos) << shown << "\n" << one;
    for (const char* hidden : {"Sistema Aplic", "444,44", "555,55", "777,77", "outra entidade"})
        EXPECT_EQ(one.find(hidden), std::string::npos) << hidden << "\n" << one;

    // Every agreement in Mato Grosso: the paid instalments, after the attestation.
    const std::string all = Printed({{"parcCodigo", 0}});
    const std::string flowed = Flowed(all);
    const size_t attestation = flowed.find(
        "Em atendimento às exigências de envio de documentos/informações ao Sistema Aplic");
    EXPECT_NE(attestation, std::string::npos) << all;
    EXPECT_NE(flowed.find("RPPS_PARCELAMENTO e RPPS_PARCMOVIMENTACAO"), std::string::npos) << all;
    EXPECT_NE(flowed.find("órgãos vinculados ao RPPS:"), std::string::npos) << all;
    for (const char* shown : {"111,11", "555,55", "Parcelamento segurados 2024"})
        EXPECT_NE(all.find(shown), std::string::npos) << shown << "\n" << all;
    EXPECT_LT(attestation, flowed.find("111,11")) << all;
    for (const char* hidden : {"222,22", "333,33", "444,44", "777,77"})
        EXPECT_EQ(all.find(hidden), std::string::npos) << hidden << "\n" << all;

    // Mato Grosso do Sul: the same rows, without the attestation.
    UseState("MS");
    const std::string ms = Printed({{"parcCodigo", 0}});
    EXPECT_EQ(ms.find("Sistema Aplic"), std::string::npos) << ms;
    EXPECT_NE(ms.find("111,11"), std::string::npos) << ms;
    EXPECT_NE(ms.find("555,55"), std::string::npos) << ms;
    EXPECT_EQ(ms.find("222,22"), std::string::npos) << ms;
}

TEST_F(ConRppsParcelamentoExtratoTest, StatementQueryTextHeadersAndSelectedEntities) {
    auto db = Session->Database();
    TConRppsParcelamentoPrint statement(*db);
    const std::map<std::string, std::string> headers = {{"exercicio", "2024"}, {"entidade", "1"}};

    // Every agreement in Mato Grosso: the paid rows of the entity, the attestation with its
    // double blanks at the seams.
    {
        const TStateCode mt(51);
        TReportParams params = Params(headers, {{"tagRelatorio", 394}});
        std::string texto;
        auto data = statement.getNotaParcelamentoReport(params, texto);
        EXPECT_EQ(texto, kAtestado);
        EXPECT_EQ(Rows(*data), (std::vector<std::string>{"2023/12/1", "2024/5/2"}));
        std::vector<std::string> columns;
        for (const TFieldDef& field : data->DataSet().FieldDefs()) columns.push_back(field.Name);
        for (const char* needed : {"PARC_CODIGO", "PARC_ANO", "PARCMOV_VALORPAGO"})
            EXPECT_NE(std::find(columns.begin(), columns.end(), needed), columns.end()) << needed;

        // One agreement: its rows in number order, paid or not, and no attestation.
        TReportParams one = Params(headers, {{"parcCodigo", 12}, {"parcAno", 2023}});
        texto = "left over";
        auto rows = statement.getNotaParcelamentoReport(one, texto);
        EXPECT_EQ(texto, "");
        EXPECT_EQ(Rows(*rows), (std::vector<std::string>{"2023/12/1", "2023/12/2", "2023/12/3"}));
        TReportParams wrongYear = Params(headers, {{"parcCodigo", 12}, {"parcAno", 2024}});
        EXPECT_EQ(statement.getNotaParcelamentoReport(wrongYear, texto)->DataSet().RecordCount(),
                  0);
    }
    // Mato Grosso do Sul: no attestation; entity 2's statement is its own.
    {
        const TStateCode ms(50);
        TReportParams params = Params(headers, {{"tagRelatorio", 394}});
        std::string texto = "left over";
        auto data = statement.getNotaParcelamentoReport(params, texto);
        EXPECT_EQ(texto, "");
        EXPECT_EQ(Rows(*data), (std::vector<std::string>{"2023/12/1", "2024/5/2"}));
        TReportParams other = Params({{"exercicio", "2024"}, {"entidade", "2"}}, TJson::object());
        EXPECT_EQ(Rows(*statement.getNotaParcelamentoReport(other, texto)),
                  (std::vector<std::string>{"2023/12/1"}));
    }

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
        TReportParams p = Params(without, {{"tagRelatorio", 394}});
        std::string texto;
        try {
            statement.getNotaParcelamentoReport(p, texto);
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
    } selections[] = {{0, "1,2,3", "1"}, {1, "  ", "1"}, {0, "", "1"}, {1, "1,2", "1,2"}};
    for (const auto& s : selections) {
        SCOPED_TRACE(s.Selected);
        TReportParams p = Params(headers, {{"tagRelatorio", 394},
                                           {"consolidado", s.Consolidado},
                                           {"strentidadesselecionadas", s.Selected}});
        std::string texto;
        statement.getNotaParcelamentoReport(p, texto);
        EXPECT_EQ(p.filter->strentidadesselecionadas, s.Kept);
    }
}

}  // namespace rpps_parcelamento_extrato_tests
