// The builders of the management reports of commitments on a database with the program's
// schema, on both engines: the prologue of each (its messages in their order) and every
// statement opening against the stand-ins and domain tables it reads.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "framework/DataSet.hpp"
#include "reports/engine/ReportValue.hpp"
#include "reports/execution/GerenciaisEmpenho.hpp"
#include "server/core/RequestContent.hpp"
#include "support/SchemaDatabaseTest.hpp"

namespace management_reports_dao_tests {

using test_database::TEngine;
using TBuilder = TExecFrame::TStatement (TRelGerenciaisEmpenhoDAO::*)(TReportParams&) const;
using D = TRelGerenciaisEmpenhoDAO;

struct TBuilderCase {
    const char* Nome;
    TBuilder Builder;
    bool Competencia;  // the prologue reads "competencia"
};

const std::vector<TBuilderCase>& Builders() {
    static const std::vector<TBuilderCase> builders = {
        {"246", &D::getDatasetMaster246, false},
        {"247", &D::getDatasetMaster247, false},
        {"248", &D::getDatasetMaster248, false},
        {"275", &D::getDatasetMaster275, true},
        {"277", &D::getDatasetMaster277, true},
        {"282", &D::getDatasetMaster282, true},
        {"284", &D::getDatasetMaster284, true},
        {"331", &D::getDatasetMaster331, true},
        {"342", &D::getDatasetMaster342, true},
        {"344", &D::getDatasetMaster344, true},
        {"356", &D::getDatasetMaster356, true},
        {"397", &D::getDatasetMaster397, true},
        {"397Auxiliar", &D::getDatasetMaster397Auxiliar, true},
        {"399", &D::getDatasetMaster399, true},
        {"419", &D::getDatasetMaster419, true},
        {"423", &D::getDatasetMaster423, true},
        {"427", &D::getDatasetMaster427, true},
        {"430", &D::getDatasetMaster430, true},
    };
    return builders;
}

// Parameters whose request holds AHeaders (an empty value: the header is absent).
TReportParams Params(std::map<std::string, std::string> AHeaders) {
    std::map<std::string, std::string> headers = {
        {"exercicio", "2024"}, {"competencia", "3"}, {"entidade", "1"}};
    for (const auto& [name, value] : AHeaders) headers[name] = value;
    TReportParams params;
    params.request = std::make_shared<TRequestContent>();
    for (const auto& [name, value] : headers)
        if (!value.empty())
            params.request->header[name] = value;
    params.filter = std::make_shared<TFilterReport>();
    return params;
}

class ManagementReportsDao : public test_database::TSchemaDatabaseTest {
protected:
    // The refusal of the builder for these headers; empty when it builds.
    std::string Refusal(const TBuilderCase& ACase, std::map<std::string, std::string> AHeaders) {
        TReportParams params = Params(std::move(AHeaders));
        try {
            (TRelGerenciaisEmpenhoDAO(Db()).*ACase.Builder)(params);
        } catch (const TReportError& e) {
            return e.what();
        }
        return {};
    }
};

TEST_P(ManagementReportsDao, PrologueMessagesInTheirOrder) {
    for (const TBuilderCase& c : Builders()) {
        SCOPED_TRACE(c.Nome);
        EXPECT_EQ(Refusal(c, {{"exercicio", ""}, {"entidade", ""}, {"competencia", ""}}),
                  "exercicio não informado.");
        EXPECT_EQ(Refusal(c, {{"entidade", ""}, {"competencia", ""}}), "entidade não informada.");
        EXPECT_EQ(Refusal(c, {{"competencia", ""}}),
                  c.Competencia ? "competencia não informada." : "");
        EXPECT_EQ(Refusal(c, {{"entidade", "1 OR 1=1"}}),
                  "Valor inválido para entidade: '1 OR 1=1'");
        EXPECT_EQ(Refusal(c, {}), "");
    }
}

// Every statement, with the filter's defaults and with a consolidated list, opens on the
// schema's stand-ins and tables.
TEST_P(ManagementReportsDao, EveryStatementOpens) {
    for (const int consolidado : {0, 1}) {
        for (const TBuilderCase& c : Builders()) {
            SCOPED_TRACE(std::string(c.Nome) + " consolidado " + std::to_string(consolidado));
            TReportParams params = Params({});
            params.filter->consolidado = consolidado;
            params.filter->strentidadesselecionadas = "1, 2";
            params.filter->quebra = consolidado;
            params.filter->sintetico = consolidado;
            const TExecFrame::TStatement s = (TRelGerenciaisEmpenhoDAO(Db()).*c.Builder)(params);
            EXPECT_NO_THROW(s.Query(Db())->open()) << s.Text();
        }
    }
}

// The commitments selection: a row per source with the 16th input 'S', one row per commitment
// (its sources summed) with any other value; the TOTAL_ columns are the commitment's either way.
TEST_P(ManagementReportsDao, CommitmentsSelectionBySourceOrByCommitment) {
    IConnection& db = Db();
    db.ExecuteSql(
        "INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA, CRE_ATIVO)"
        " VALUES (22, 'Beta Serviços', 'J', 'S')");
    db.ExecuteSql(
        "INSERT INTO CON_EMPENHO (ID, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, CRE_CODIGO,"
        " DES_CODREDUZIDO, EMP_DATA, EMP_VALOR, TDESP_CODIGO) VALUES (2001, 11, 1, 2024,"
        " 22, 20, '2024-03-10', 1000, 1)");
    for (const auto& [id, fonte, valor] : std::vector<std::tuple<int, const char*, const char*>>{
             {1, "500", "600"}, {2, "540", "400"}})
        db.ExecuteSql(
            "INSERT INTO CON_EMPENHO_FONTE (ID, ID_EMPENHO, EMP_N_EMPENHO, ENT_CODIGO,"
            " EXE_ANO, IDUSO, FONTE, DESDOBRAMENTO, VALOR) VALUES (?, 2001, 11, 1, 2024, 1,"
            " ?, 0, ?)",
            {id, std::string(fonte), std::string(valor)});
    const auto rows = [&](const char* ASeparar) {
        auto q = db.GetDataSet(
            "SELECT EMP, TOTAL_EMP, FONTE_RECURSOS FROM CON_SEL_EMP(1, 2024, '00', '99', '000',"
            " '999', 0, 999999999, 0, 999999999, '2024-01-01', '2024-12-31', 0, 0, ',1,', :P1, 'N')"
            " ORDER BY FONTE_RECURSOS",
            false);
        q->addParameter("P1", TFieldValue(std::string(ASeparar)));
        std::vector<std::string> out;
        TClientDataSet& d = q->open().DataSet();
        for (d.First(); !d.Eof(); d.Next())
            out.push_back(d.ValueByName("FONTE_RECURSOS").AsString() + " " +
                          d.ValueByName("EMP").AsString() + "/" +
                          d.ValueByName("TOTAL_EMP").AsString());
        return out;
    };
    EXPECT_EQ(rows("S"), (std::vector<std::string>{"1500 600/1000", "1540 400/1000"}));
    EXPECT_EQ(rows("N"), (std::vector<std::string>{"1500 1000/1000"}));
}

// The beneficiary's name of a per-diem row, by what its "beneficiario" holds.
TEST(ManagementReportsBeneficiary, NameByContractCode) {
    const std::map<int64_t, std::string> contratos = {{77, "Maria Servidora"}};
    struct TCase {
        TFieldValue Beneficiario;
        const char* Nome;
    };
    const std::vector<TCase> cases = {
        {TFieldValue(std::string("77")), "Maria Servidora"},  // a contract of the payroll
        {TFieldValue(std::string(" 77 ")), "Maria Servidora"},
        {TFieldValue(int64_t{77}), "Maria Servidora"},  // typed as a number by the answer
        {TFieldValue(std::string("88")), ""},           // no such contract
        {TFieldValue(std::string("7x")), ""},           // not a whole number: no error
        {TFieldValue(std::string("7.5")), ""},
        {TFieldValue(std::string("")), "Ana Diarista"},  // no beneficiary: the creditor
        {TFieldValue(), "Ana Diarista"},
    };
    for (const TCase& c : cases) {
        TClientDataSet row;
        row.SetFieldDefs(
            {{"BENEFICIARIO", TFieldType::ftString, 20}, {"CRE_NOME", TFieldType::ftString, 150}});
        row.Append({c.Beneficiario, TFieldValue(std::string("Ana Diarista"))});
        EXPECT_EQ(TReportRelGerenciaisEmpenhoController::NomeBeneficiario(contratos, row), c.Nome)
            << (c.Beneficiario.IsNull() ? "null" : c.Beneficiario.AsString());
    }
}

INSTANTIATE_TEST_SUITE_P(ManagementReports, ManagementReportsDao,
                         ::testing::Values(TEngine::Embedded, TEngine::Server),
                         [](const auto& info) {
                             return std::string(test_database::EngineName(info.param));
                         });

}  // namespace management_reports_dao_tests
