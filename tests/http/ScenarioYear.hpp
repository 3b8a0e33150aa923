#pragma once
// A small municipal year entered through the API, as an accountant enters it, for the tests that
// check that every report, balance and book built from it agrees with the documents.
//
// Registers (the projects, the organ, the creditor, the banks, the extra-budget account, the
// authorising law) are rows of the customer's registers; every document is posted through its
// route. January 2024, entity 1:
//   appropriations 11 (3.3.90.30, 100.000,00) and 12 (3.3.90.39, 50.000,00), each under the
//   reduced code the nature search gives its nature; a decree on 10/01
//   supplements 11 by 20.000,00 by reducing 12;
//   revenue item "Imposto sobre serviços" forecast at 340.000,00; 40.000,00 realised on 16/01 into
//   account 3 and 1.000,00 restituted on 17/01;
//   commitments A (11, 30.000,00), B (11, 5.000,00, of which 1.245,79 annulled on 18/01) and
//   C (12, 8.000,00), all on 15/01;
//   A liquidates 12.000,00 on 20/01 withholding 234,57 for INSS into account 3; C liquidates
//   8.000,00;
//   A is paid 10.000,00 and C 5.678,90 on 22/01 from account 3; C's payment is annulled on 24/01;
//   the INSS withheld is paid over on 25/01 (extra-budget movement from account 3);
//   5.000,00 moves from account 3 to account 4 on 26/01;
//   restos of 2023: 151 processed (2.222,22) and 152 unprocessed (3.000,00); 500,00 of 152 is
//   cancelled on 12/01, 1.000,00 of it liquidated on 15/01; both are paid on 19/01 from account 3.
// Accounts 3 and 4 open the year with 10.000,00 each, on source 1.500.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <algorithm>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "LegalPrint.hpp"
#include "framework/Ascii.hpp"
#include "framework/ClientData.hpp"

namespace scenario_year {

using TJson = nlohmann::ordered_json;

const std::string kApi = "/api/v1/torvane/contabil/";

// What the year's documents add up to.
namespace figures {
// Appropriation 11: 100.000,00 + 20.000,00; committed 35.000,00 less 1.245,79; liquidated
// 12.000,00; paid 10.000,00 and the withholding's own payment of 234,57.
constexpr double kCommitted11 = 35000, kAnnulled11 = 1245.79, kLiquidated11 = 12000,
                 kPaid11 = 10234.57, kCurrent11 = 120000, kFree11 = 86245.79;
// Appropriation 12: 50.000,00 - 20.000,00; committed and liquidated 8.000,00, paid nothing (its
// payment is annulled).
constexpr double kCommitted12 = 8000, kLiquidated12 = 8000, kPaid12 = 0, kCurrent12 = 30000,
                 kFree12 = 22000;
}  // namespace figures

class TScenarioYearSuite : public legal_print::TLegalSuite {
protected:
    static void SetUpTestSuite() {
        StartSession("", {testing_support::OpenedExercise(2024)});
        if (HasFatalFailure())
            return;
        Registers();
        for (void (*step)() : {Budget, Revenue, Expense, Treasury, CarriedRestos})
            if (!HasFailure())
                step();
        WaitJobsEnded();
    }

    static TAnswer Send(const std::string& AMethod, const std::string& APath,
                        const TJson& ABody = TJson::object()) {
        auto client = Session->Client();
        const std::string body = ABody.dump();
        if (AMethod == "PUT")
            return Answer(client.Put(kApi + APath, body, "application/json"));
        if (AMethod == "GET")
            return Answer(client.Get(kApi + APath));
        return Answer(client.Post(kApi + APath, body, "application/json"));
    }
    // The document the route saved, failing the suite when it refused.
    static TJson Saved(const std::string& AWhat, const TAnswer& AAnswer) {
        EXPECT_EQ(AAnswer.Status, 200) << AWhat << ": " << AAnswer.Body.dump()
                                       << Session->Server().Console();
        return AAnswer.Body.is_object() && AAnswer.Body["data"].is_object() ? AAnswer.Body["data"]
                                                                             : TJson::object();
    }
    static int Int(const std::string& ASql) {
        const auto row = Session->Database()->GetValueFromSql(ASql);
        return row.empty() || row.begin()->second.IsNull()
                   ? 0
                   : static_cast<int>(row.begin()->second.AsInteger());
    }
    static double Number(const std::string& ASql) {
        const auto row = Session->Database()->GetValueFromSql(ASql);
        return row.empty() || row.begin()->second.IsNull() ? 0 : row.begin()->second.AsFloat();
    }

    // The year's journal lines that AWhere selects (alias L, each book's line table), sorted, one
    // "book account debit credit" each followed by the columns of AColumns ("-" for none).
    static std::multiset<std::string> JournalLines(
        const std::string& AWhere,
        const std::vector<std::string>& AColumns = {"FONTERECURSOS", "COC_CODIGO"}) {
        std::string columns;
        for (const std::string& column : AColumns) columns += ", L." + column;
        std::string sql;
        for (const char* book : {"O", "C", "P"})
            sql += std::string(sql.empty() ? "" : " UNION ALL ") + "SELECT '" + book +
                   "' AS LIVRO, L.ECTCE_CODIGO, CAST(L.DEBITO AS VARCHAR(20)) AS DEBITO,"
                   " CAST(L.CREDITO AS VARCHAR(20)) AS CREDITO" + columns +
                   " FROM CON_NCLIVROS_DIARIO_CTAS_SALDO" + book + " L WHERE L.EXE_ANO = 2024 AND"
                   " L.ENT_CODIGO = 1 AND (" + AWhere + ")";
        std::multiset<std::string> lines;
        auto data = Session->Database()->GetDataSet(sql);
        for (TClientDataSet& d = data->DataSet(); !d.Eof(); d.Next()) {
            const auto text = [&](const std::string& AColumn) {
                return d.ValueByName(AColumn).IsNull()
                           ? std::string("-")
                           : TAscii::Trim(d.ValueByName(AColumn).AsString());
            };
            std::string line = text("LIVRO") + " " + text("ECTCE_CODIGO") + " " + text("DEBITO") +
                               " " + text("CREDITO");
            for (const std::string& column : AColumns) line += " " + text(column);
            lines.insert(line);
        }
        return lines;
    }
    // The condition of the lines of the entry recorded for document AId under posting code
    // ATabela.
    static std::string EntryOf(int ATabela, int AId) {
        return "EXISTS (SELECT 1 FROM TORVANE_LIVRO_DOCUMENTO T WHERE T.ID_NCLIVRO = L.ID_NCLIVRO"
               " AND T.EXE_ANO = L.EXE_ANO AND T.ENT_CODIGO = L.ENT_CODIGO AND T.ID_TABELA = " +
               std::to_string(ATabela) + " AND T.ID_DOCUMENTO = " + std::to_string(AId) + ")";
    }
    // The condition that leaves the year-end closing's lines out.
    static std::string NotTheClosing() {
        return "EXISTS (SELECT 1 FROM CON_NCLIVROS_DIARIO J WHERE J.ID_NCLIVRO = L.ID_NCLIVRO"
               " AND J.MES <> 98)";
    }

    // Extra-budget type 6, deposits and guarantees received, on the chart's account of deposits
    // (2.1.8.8.1.04.01) by its adjustment of 2024; ARegisterCode is the code its register keeps.
    static void DepositType(const std::string& ARegisterCode) {
        auto db = Session->Database();
        db->ExecuteSql("INSERT INTO CON_TIPO_CONTA_EXTRA (TCE_CODIGO, TCE_DESCRICAO, PCASP_CODIGO)"
                       " VALUES (6, 'Cauções recebidas', ?)",
                       {TFieldValue(ARegisterCode)});
        db->ExecuteSql("UPDATE OR INSERT INTO PLANO_CONTASPCASP (EXE_ANO, ETCE_CODIGO,"
                       " VERSAO_ESTADO, DESCRICAO) VALUES (2024, '218810401', ?, 'Depósitos e"
                       " cauções') MATCHING (EXE_ANO, ETCE_CODIGO, VERSAO_ESTADO)",
                       {TFieldValue(TLibFunctions::getVersaoEstado())});
        db->ExecuteSql("INSERT INTO CON_TIPO_CONTA_EXTRA_AJUSTES (TCE_CODIGO, EXE_ANO,"
                       " ENT_CODIGO, PCASP_CODIGO) VALUES (6, 2024, 1, '218810401')");
    }

    // The entity's type saved through the entity route.
    static void SetKind(int AKind) {
        const TAnswer read = Send("GET", "entidade/1");
        ASSERT_EQ(read.Status, 200) << read.Body.dump();
        TJson entity = read.Body["data"].is_array() ? read.Body["data"][0] : read.Body["data"];
        // The fields the entity's save asks for, where the suite's entity has none.
        const TJson required = {{"entNome", "Município de Teste"},
                                {"entNumero", 100},
                                {"entCnpj", "11.222.333/0001-81"},
                                {"entEndereco", "Rua Sete"},
                                {"entCidade", "Campo Grande"},
                                {"entUf", "MS"},
                                {"entAbrev", "PM"},
                                {"dataFundacao", "01/01/1990"},
                                {"entResponsavel", "Maria"},
                                {"entCpfResp", "52998224725"}};
        for (const auto& [key, value] : required.items())
            if (!entity.contains(key) || entity[key].is_null() || entity[key] == "" ||
                entity[key] == 0)
                entity[key] = value;
        entity["entTipoEntidade"] = AKind;
        const TAnswer saved = Send("PUT", "entidade/", entity);
        ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
        ASSERT_EQ(Int("SELECT ENT_TIPO_ENTIDADE FROM CON_ENTIDADE WHERE ENT_CODIGO = 1"), AKind);
    }

    // A print of January 2024 (competência 1).
    static TResult PrintOf(int ATag, const TJson& AOptions = TJson::object()) {
        TJson body = {{"tagRelatorio", ATag},        {"titleRelatorio", "Relatório"},
                      {"dataInicial", "01/01/2024"}, {"dataFinal", "31/01/2024"},
                      {"entidadeSelecionada", 1},    {"exportType", "etPDF"}};
        body.update(AOptions);
        return Printed(body, 2024, 1);
    }

    // Book generation of AMonths (month codes; the last one the run's last month, the
    // competência closed when AClosing) through its route; fails the suite unless it ends done.
    static void GenerateBooks(const std::vector<int>& AMonths, bool AClosing = true) {
        TJson months = TJson::array();
        for (int month : AMonths) months.push_back({{"mes", month}});
        const TAnswer started = Send(
            "POST", "contabilizar/?entidade=1&exercicio=2024&idusuario=1&imprimerelatorio=n",
            {{"entidade", 1}, {"exercicio", 2024}, {"mesSelecionado", AMonths.back()},
             {"ultimoMes", AMonths.back()}, {"Geracao", 0}, {"usuario", "ana"},
             {"encerrarCompetencia", AClosing}, {"meses", months}});
        ASSERT_EQ(started.Status, 200) << started.Body.dump();
        const TJson protocol = WaitProtocol(started.Body["data"].value("id", ""));
        ASSERT_EQ(protocol.value("status", -1), 2) << protocol.dump();
    }

    // The figures ("1.234,56", "-5,00") printed after ACaption on its line (failing the test
    // when no line has it). A run of blanks inside the caption, between a code and its title,
    // stands for any run: the print's column widths set how many there are.
    static std::vector<double> Figures(const std::string& AText, const std::string& ACaption) {
        std::vector<double> figures;
        const size_t lead = std::min(ACaption.find_first_not_of(' '), ACaption.size());
        std::string pattern = ACaption.substr(0, lead);
        for (size_t i = lead; i < ACaption.size(); ++i) {
            if (ACaption.compare(i, 2, "  ") == 0) {
                pattern += " +";
                while (i + 1 < ACaption.size() && ACaption[i + 1] == ' ') ++i;
            } else if (std::string("\\^$.|?*+()[]{}").find(ACaption[i]) != std::string::npos) {
                pattern += std::string("\\") + ACaption[i];
            } else {
                pattern += ACaption[i];
            }
        }
        std::smatch found;
        const bool matched = std::regex_search(AText, found, std::regex(pattern));
        EXPECT_TRUE(matched) << ACaption << "\n" << AText;
        if (!matched)
            return figures;
        const size_t from = static_cast<size_t>(found.position(0) + found.length(0));
        const std::string line = AText.substr(from, AText.find('\n', from) - from);
        static const std::regex number(R"((-?[\d.]+,\d\d)(?![\d]))");
        for (std::sregex_iterator it(line.begin(), line.end(), number), end; it != end; ++it) {
            std::string digits;
            for (char c : (*it)[1].str())
                if (c != '.') digits += c == ',' ? '.' : c;
            figures.push_back(std::stod(digits));
        }
        return figures;
    }

    // Expects the figures printed after ACaption on its line to be AExpected, in order.
    static void ExpectFigures(const std::string& AText, const std::string& ACaption,
                              const std::vector<double>& AExpected) {
        SCOPED_TRACE(ACaption);
        const std::vector<double> got = Figures(AText, ACaption);
        ASSERT_EQ(got.size(), AExpected.size()) << AText;
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i], AExpected[i], 0.001) << "figure " << i;
    }

    // The source 1.500 as each kind of document's source rows name it.
    static TJson Source(const char* AValueKey, double AValue) {
        return TJson{{"fonte", 500},      {"iduso", 1},           {"desdobramento", 0},
                     {"destrecCodigo", "0000000"}, {"drespCodigo", 500}, {"drgrpCodigo", 1},
                     {AValueKey, AValue}};
    }
    static TJson Bank(int AAccount, double AValue) {
        return TJson{{"cocCodigo", AAccount},      {"cclValor", AValue},   {"fonteIduso", 1},
                     {"fonteRecursos", 500},       {"desdobramentoFonte", 0},
                     {"drgrpCodigo", 1},           {"drespCodigo", 500},
                     {"destrecCodigo", "0000000"}, {"docCodigo", 1}};
    }

    inline static TJson Commitment[3];   // A, B, C
    inline static TJson Liquidation[2];  // of A and of C
    inline static TJson Payment[2];      // of A and of C
    inline static int RevenueItem = 0;

    // The reduced code of nature 3.3.90.<element>.00 as the nature search gives it to the client
    // (0 when the search has none).
    static int Category(const std::string& AElement) {
        return NatureCode("3.3.90." + AElement + ".00");
    }
    // The same for any nature ("3.1.90.11.00").
    static int NatureCode(const std::string& ADotted) {
        const TAnswer found =
            Send("GET", "pesquisas/naturezadespesa/?codigoFormatado=" + ADotted);
        EXPECT_EQ(found.Status, 200) << found.Body.dump();
        const TJson rows = found.Body.is_object() && found.Body.contains("data") &&
                                   found.Body["data"].is_object()
                               ? found.Body["data"].value("tiCategoriaViewArray", TJson::array())
                               : TJson::array();
        EXPECT_TRUE(rows.is_array() && rows.size() == 1) << ADotted << " " << found.Body.dump();
        return rows.is_array() && !rows.empty() ? rows[0].value("catCodreduzido", 0) : 0;
    }

private:
    static void Registers() {
        auto db = Session->Database();
        for (const char* sql :
             {"UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, ESFINGE) VALUES (1, 1, 0)"
              " MATCHING (ENT_CODIGO)",
              "INSERT INTO TBO_PROJAT (PRJ_CODIGO, EXE_ANO, PRJ_PROJAT, PRJ_DESCRICAO)"
              " VALUES (1, 2024, '2001', 'Manutenção')",
              "INSERT INTO TBO_ORGAO (ID, ORG_CODIGO, EXE_ANO, ENT_CODIGO, ORG_ORGAO, ORG_UNIDADE,"
              " ORG_DESCRICAO) VALUES (10, 1, 2024, 1, '02', '01', 'Secretaria')",
              "INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA, CRE_CNPJ, CRE_PORTECREDOR)"
              " VALUES (10, 'Papelaria', 'J', '11222333000181', 1)",
              "INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA)"
              " VALUES (20, 'Instituto de Previdência', 'J')",
              "INSERT INTO CON_TIPO_DESPESA (TDES_CODIGO, TDES_DESCRICAO) VALUES (1, 'Ordinário')",
              "INSERT INTO CON_BANCO (BAN_CODIGO, BAN_NOME, FEBRABAN) VALUES (7, 'Banco Sete',"
              " '001')",
              "INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO, BAN_CODIGO,"
              " CONTA_UNIDADEGESTORA, COC_CONTROLA_SALDO, PCASP_CODIGO) VALUES (3, 1, 'Movimento', 7, 'S', 0, '11111190000')",
              "INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO, BAN_CODIGO,"
              " CONTA_UNIDADEGESTORA, COC_CONTROLA_SALDO, PCASP_CODIGO) VALUES (4, 1, 'Aplicação', 7, 'S', 0, '11111500000')",
              "INSERT INTO CON_CONTA_CORRENTE_FONTE (ID, EXE_ANO, ENT_CODIGO, COC_CODIGO,"
              " FONTE_IDUSO, FONTE_RECURSOS, DESDOBRAMENTO_FONTE, DRGRP_CODIGO, DRESP_CODIGO,"
              " DESTREC_CODIGO, SALDO_INICIAL) VALUES (3, 2024, 1, 3, 1, '500', 0, 1, 500,"
              " '0000000', 10000)",
              "INSERT INTO CON_CONTA_CORRENTE_FONTE (ID, EXE_ANO, ENT_CODIGO, COC_CODIGO,"
              " FONTE_IDUSO, FONTE_RECURSOS, DESDOBRAMENTO_FONTE, DRGRP_CODIGO, DRESP_CODIGO,"
              " DESTREC_CODIGO, SALDO_INICIAL) VALUES (4, 2024, 1, 4, 1, '500', 0, 1, 500,"
              " '0000000', 10000)",
              "INSERT INTO CON_TIPO_CONTA_EXTRA (TCE_CODIGO, TCE_DESCRICAO, TCE_CONTA, TCE_RETENCAO)"
              " VALUES (5, 'INSS', 1, 1)",
              "UPDATE OR INSERT INTO CON_DOCUMENTO (DOC_CODIGO, DOC_DOCUMENTO, DOC_TIPO,"
              " DOC_TIPODOCUMENTO) VALUES (4, 'Transferência', 2, 4) MATCHING (DOC_CODIGO)",
              "INSERT INTO CON_LEIS_AUTORIZATIVAS (LEI_NLEI, LEI_ANO, LEI_TIPO_DECRETO, LEI_DATA,"
              " LEI_TOTAL_LIBERADO) VALUES (10, 2024, 1, '2024-01-02', 1000000)"})
            db->ExecuteSql(sql);
    }

protected:
    // Appropriation ACode of nature 3.3.90.<AElement>, fixed at AValue, under function and
    // sub-function AFunction.ASubfunction.
    static void Appropriation(int ACode, const char* AElement, double AValue,
                              const char* AFunction = "04", const char* ASubfunction = "122") {
        const TJson body = {{"exeAno", 2024}, {"entCodigo", 1}, {"desCodreduzido", ACode},
                            {"catCodreduzido", Category(AElement)},
                            {"desOrgao", "02"}, {"desUnidade", "01"}, {"desFuncao", AFunction},
                            {"desSubfuncao", ASubfunction}, {"desPrograma", "0001"},
                            {"desProjat", "2001"}, {"desC1", "3"}, {"desC2", "3"},
                            {"desC3", "90"}, {"desC4", AElement}, {"desC5", "00"},
                            {"desC6", "00"}, {"desCaracterizacao", "Dotação " + std::to_string(ACode)},
                            {"fonteIduso", 1}, {"fonteRecursos", "500"},
                            {"desdobramentoFonte", 0}, {"drgrpCodigo", 1},
                            {"drespCodigo", 500}, {"destrecCodigo", "0000"},
                            {"desValorFixa", AValue}, {"reoEstmesTotal", AValue},
                            {"reoEstmes1", AValue}, {"idOrgao", 10}};
        Saved("dotação " + std::to_string(ACode), Send("PUT", "despesa/", body));
    }

private:
    static void Budget() {
        Appropriation(11, "30", 100000);
        Appropriation(12, "39", 50000);
        Saved("decreto",
              Send("POST", "condecretos/",
                   {{"id", 0}, {"exeAno", 2024}, {"entCodigo", 1}, {"entCodigo2", 1},
                    {"ndecreto2", 1}, {"decNlei", 10}, {"decTipo", 1}, {"decData", "10/01/2024"},
                    {"mesMes", 1}, {"decDia", 10}, {"justificativa", "Remanejamento"},
                    {"conDecretoSup",
                     {{{"id", 0}, {"supCodred", 11}, {"supValor", 20000}, {"consomeMargem", 1}}}},
                    {"conDecretoRed", {{{"id", 0}, {"supCodred", 12}, {"supValor", 20000}}}}}));
        const TJson forecast = Saved(
            "previsão da receita",
            Send("POST", "receita/",
                 {{"reoCateconomica", "1"}, {"reoFonte", "1"}, {"reoSubfonte", "1"},
                  {"reoRubrica", "2"}, {"reoAlinea", "5"}, {"reoSubalinea", "0"},
                  {"reoSubalinea1", "1"}, {"reoSubalinea2", "0"},
                  {"reoDescricao", "Imposto sobre serviços"}, {"reoAnal", "S"}, {"reoNivel", 7},
                  {"reoValorPrev", 340000},
                  {"fontes", TJson::array({{{"fonteIduso", 1}, {"fonteRecursos", 500},
                                            {"desdobramentoFonte", 0}, {"percFonte", 100}}})}}));
        RevenueItem = forecast.value("reoCodreduzido", 0);
        RevenueId = forecast.value("id", 0);
    }

    static void Revenue() {
        const TJson entry = Saved(
            "lançamento da receita",
            Send("POST", "lancreceita/",
                 {{"recNlanc", 0}, {"idReceita", RevenueId}, {"reoCodigo", RevenueItem},
                  {"recData", "16/01/2024"}, {"mesMes", 1}, {"recDia", 16}, {"recValor", 40000},
                  {"recHistorico", "Arrecadação de ISS"}, {"recTipo", "N"},
                  {"receitaFinanceiro", TJson::array({Bank(3, 40000)})}}));
        Saved("restituição da receita",
              Send("POST", "lancreceitaanulacao/",
                   {{"ranuCodigo", 0}, {"idLancreceita", entry["id"]},
                    {"recNlanc", entry["recNlanc"]}, {"ranuData", "17/01/2024"}, {"mesMes", 1},
                    {"ranuDia", 17}, {"ranuValor", 1000},
                    {"ranuHistorico", "Restituição ao contribuinte"},
                    {"receitaFinanceiro",
                     TJson::array({{{"seq", 0}, {"cocCodigo", 3}, {"fonteIduso", 1},
                                    {"fonteRecursos", 500}, {"desdobramentoFonte", 0},
                                    {"drgrpCodigo", 1}, {"drespCodigo", 500},
                                    {"destrecCodigo", "0000000"}, {"valorAnulado", 1000}}})}}));
    }

protected:
    // Commitment AName of AValue on appropriation AAppropriation, on 15/01/2024, with the
    // members of AMore besides.
    static TJson Commit(const char* AName, int AAppropriation, double AValue,
                        const TJson& AMore = TJson::object()) {
        TJson body = {{"empData", "15/01/2024"}, {"desCodreduzido", AAppropriation},
                      {"desSubelemento", "01"}, {"creCodigo", 10}, {"tdespCodigo", 1},
                      {"empHistorico", std::string("Empenho ") + AName}, {"empValor", AValue},
                      {"empRef", 5}, {"empSupFundos", 0},
                      {"empenhoFonte", TJson::array({Source("valor", AValue)})},
                      {"empenhoContaFonteArray", TJson::array({{{"cocCodigo", 3}}})}};
        body.update(AMore);
        return Saved(std::string("empenho ") + AName, Send("POST", "empenho/", body));
    }

    // The liquidation of ACommitment for AValue on 20/01/2024, with its withholdings and
    // invoices.
    static TJson Liquidate(const TJson& ACommitment, double AValue, const TJson& AWithholdings,
                           const TJson& AInvoices = TJson::array()) {
        TJson body = {{"liqNumero", 0}, {"empNEmpenho", ACommitment["empNEmpenho"]},
                      {"idEmpenho", ACommitment["id"]}, {"liqData", "20/01/2024"},
                      {"liqDataatesto", "20/01/2024"}, {"liqMes", 1}, {"liqDia", 20},
                      {"liqValor", AValue}, {"liqHistorico", "Entrega de janeiro"},
                      {"empTipoEmpenho", 1}, {"empDispLiquidado", ACommitment["empValor"]},
                      {"liquidacaoFonte", TJson::array({Source("valor", AValue)})}};
        if (!AWithholdings.empty())
            body["receita_extra"] = AWithholdings;
        if (!AInvoices.empty())
            body["notaFiscal"] = AInvoices;
        return Saved("liquidação", Send("POST", "liquidacao", body));
    }

protected:
    // The payment of AValue of ALiquidation (of ACommitment) on 22/01/2024 from account 3.
    static TJson Pay(const TJson& ACommitment, const TJson& ALiquidation, double AValue) {
        TJson paying = Source("valor", AValue);
        paying["tipo"] = "F";
        paying["cocCodigo"] = 3;
        const TJson financeiro = {{"cocCodigo", 3},          {"cclValor", AValue},
                                  {"fonteIduso", 1},         {"fonteRecursos", 500},
                                  {"desdobramentoFonte", 0}, {"mesMes", 1},
                                  {"docCodigo", 1}};
        return Saved(
            "pagamento",
            Send("POST", "pagamento",
                 {{"id", 0}, {"empNEmpenho", ACommitment["empNEmpenho"]},
                  {"idEmpenho", ACommitment["id"]}, {"liqNumero", ALiquidation["liqNumero"]},
                  {"idLiquidacao", ALiquidation["id"]}, {"pagData", "22/01/2024"}, {"pagMes", 1},
                  {"pagDia", 22}, {"pagValor", AValue}, {"pagHistorico", "Pagamento de janeiro"},
                  {"op", TJson::array({{{"empNNumero", ACommitment["empNEmpenho"]},
                                        {"exeAno", 2024}, {"opTipo", 0},
                                        {"liqNumero", ALiquidation["liqNumero"]}}})},
                  {"fontePagamento", TJson::array({paying})},
                  {"financeiro", TJson::array({financeiro})}}));
    }

private:
    static void Expense() {
        Commitment[0] = Commit("A", 11, 30000);
        Commitment[1] = Commit("B", 11, 5000);
        Commitment[2] = Commit("C", 12, 8000);
        Saved("anulação do empenho B",
              Send("POST", "empenho/anulacao/",
                   {{"idEmpenho", Commitment[1]["id"]}, {"anuData", "18/01/2024"},
                    {"anuHistorico", "Anulação parcial"}, {"anuValor", 1245.79}, {"anuTipo", 1},
                    {"anulCodigomotivo", 5},
                    {"conEmpenhoAnulacaoFonteArray",
                     {{{"iduso", 1}, {"fonte", 500}, {"desdobramento", 0},
                       {"valorAnulacao", 1245.79}}}}}));
        const TJson inss = {
            {"tceCodigo", 5}, {"tceDescricao", "INSS"}, {"movValor", 234.57},
            {"movNumDam", "DAM-1"}, {"cocCodigo", 3}, {"fonteIduso", 1},
            {"fonteRecursos", "500"}, {"desdobramentoFonte", 0},
            {"receitaFinanceiro",
             TJson::array({{{"cclOperacao", "CD"}, {"cocCodigo", 3}, {"cclValor", 234.57},
                            {"fonteIduso", 1}, {"fonteRecursos", 500},
                            {"desdobramentoFonte", 0}}})}};
        Liquidation[0] = Liquidate(Commitment[0], 12000, TJson::array({inss}));
        Liquidation[1] = Liquidate(Commitment[2], 8000, TJson::array());
        WaitJobsEnded();
        Payment[0] = Pay(Commitment[0], Liquidation[0], 10000);
        Payment[1] = Pay(Commitment[2], Liquidation[1], 5678.90);
        WaitJobsEnded();
        Saved("anulação do pagamento de C",
              Send("POST", "pagamento/anulacao/",
                   {{"idPagamento", Payment[1]["id"]},
                    {"empNEmpenho", Commitment[2]["empNEmpenho"]},
                    {"pagNumero", Payment[1]["pagNumero"]},
                    {"liqNumero", Payment[1]["liqNumero"]}, {"dataAnulacao", "24/01/2024"},
                    {"mesAnulacao", 1}, {"pagValorAnulado", 5678.90},
                    {"panuMotivo", "Pagamento em duplicidade"},
                    {"pagamentoFonteAnul",
                     TJson::array({{{"tipo", "F"}, {"cocCodigo", 3}, {"iduso", 1}, {"fonte", 500},
                                    {"desdobramento", 0}, {"drgrpCodigo", 1},
                                    {"drespCodigo", 500}, {"destrecCodigo", "0000000"},
                                    {"anulado", 5678.90}}})}}));
    }

    static void Treasury() {
        Saved("pagamento extra do INSS",
              Send("POST", "movimentoextra",
                   {{"movNlanc", 0}, {"movData", "25/01/2024"}, {"movMes", 1}, {"movDia", 25},
                    {"movValor", 234.57}, {"movHistorico", "Repasse do INSS retido"},
                    {"tceCodigo", 5}, {"orgCodigo", 1}, {"idOrgao", 10}, {"orgao", "02"},
                    {"unidade", "01"}, {"codCredor", 20}, {"fonteIduso", 1},
                    {"fonteRecursos", "500"}, {"desdobramentoFonte", 0},
                    {"conOp", TJson::array({{{"id", 0}}})},
                    {"conCcLancamentos", TJson::array({Bank(3, 234.57)})}}));
        const auto leg = [](const char* AOperation, int AAccount) {
            return TJson{{"cclOperacao", AOperation}, {"cocCodigo", AAccount}, {"fonteIduso", 1},
                         {"fonteRecursos", 500},      {"desdobramentoFonte", 0}};
        };
        Saved("transferência",
              Send("POST", "transferencia/",
                   {{"transTipo", 0}, {"docCodigo", 4}, {"entCodigo", 1}, {"exeAno", 2024},
                    {"transData", "26/01/2024"}, {"transHistorico", "Transferência"},
                    {"transValor", 5000}, {"transDocumento", "TED 1"},
                    {"cocCodigoCredito", 3}, {"cocCodigoDebito", 4},
                    {"financeiro", TJson::array({leg("DB", 3), leg("CD", 4)})}}));
    }

    static TJson Inscribed(int ANumero, double AValue, bool AProcessed) {
        return Saved(
            "restos " + std::to_string(ANumero),
            Send("POST", "empenhorestos/",
                 {{"empNEmpenho", ANumero}, {"empAno", 2023}, {"empData", "10/05/2023"},
                  {"empDia", 10}, {"mesMes", 5}, {"empTipoEmpenho", 1}, {"creCodigo", 10},
                  {"tdespCodigo", 1}, {"empHistorico", "Obra da escola"}, {"desOrgao", "02"},
                  {"desUnidade", "001"}, {"desFuncao", "12"}, {"desSubfuncao", "361"},
                  {"desPrograma", "0001"}, {"desProjat", "2001"}, {"desC1", "3"}, {"desC2", "3"},
                  {"desC3", "90"}, {"desC4", "39"}, {"desC5", "00"}, {"desC6", "00"},
                  {"desSubelemento", "01"}, {"desCodreduzido", 61}, {"empValor", AValue},
                  {"empDisponivel", AValue}, {"empLiquidado", AProcessed ? AValue : 0},
                  {"empPago", 0}, {"empRef", 8}, {"empSupFundos", 0},
                  {"resProcessado", AProcessed ? 1 : 0}, {"fonteIduso", 1},
                  {"fonteRecursos", "500"},
                  {"empenhoRestosFonte",
                   TJson::array({{{"iduso", 1}, {"fonte", 500}, {"desdobramento", 0},
                                  {"valor", AProcessed ? 0 : AValue},
                                  {"processado", AProcessed ? AValue : 0},
                                  {"drgrpCodigo", 1}}})}}));
    }

    static void PayRestos(const TJson& ARestos, int ALiquidation, double AValue) {
        Saved("pagamento de restos " + std::to_string(ARestos.value("empNEmpenho", 0)),
              Send("POST", "pagamentorestos/",
                   {{"id", 0}, {"idEmpenho", ARestos["id"]},
                    {"empNEmpenho", ARestos["empNEmpenho"]}, {"empAno", 2023}, {"pagNumero", 0},
                    {"pagData", "19/01/2024"}, {"pagMes", 1}, {"pagDia", 19},
                    {"pagValor", AValue}, {"pagHistorico", "Pagamento da medição"},
                    {"op", TJson::array({TJson::object()})},
                    {"fontePagamento",
                     TJson::array({{{"tipo", "F"}, {"iduso", 1}, {"fonte", 500},
                                    {"desdobramento", 0}, {"cocCodigo", 3}, {"valor", AValue}}})},
                    {"pagamentoLiquidacao",
                     TJson::array({{{"liqNumero", ALiquidation}, {"iduso", 1}, {"fonte", 500},
                                    {"liqValor", AValue}}})},
                    {"financeiro", TJson::array({Bank(3, AValue)})}}));
    }

    static void CarriedRestos() {
        const TJson processed = Inscribed(151, 2222.22, true);
        const TJson unprocessed = Inscribed(152, 3000, false);
        Saved("cancelamento de restos",
              Send("POST", "empenhorestos/anulacao/",
                   {{"idEmpenho", unprocessed["id"]}, {"empNEmpenho", 152},
                    {"anuData", "12/01/2024"}, {"anuDia", 12}, {"mesMes", 1}, {"anuTipo", 1},
                    {"anuValor", 500}, {"obsCancelamento", "Cancelamento por decreto"},
                    {"decNdecreto", 4}, {"decAno", 2024},
                    {"conEmpenhoRestosAnulacaoFonArray",
                     TJson::array({{{"iduso", 1}, {"fonte", 500}, {"desdobramento", 0},
                                    {"valorAnulacao", 500}, {"drgrpCodigo", 1},
                                    {"drespCodigo", 500}, {"destrecCodigo", "0000000"}}})}}));
        Saved("liquidação de restos",
              Send("POST", "liquidacaorestos/",
                   {{"liqNumero", 0}, {"idEmpenho", unprocessed["id"]}, {"empNEmpenho", 152},
                    {"empAno", 2023}, {"liqData", "15/01/2024"}, {"liqMes", 1}, {"liqDia", 15},
                    {"liqHistorico", "Medição da obra"}, {"liqValor", 1000}, {"liqTipo", 1},
                    {"pessMatricula", 77},
                    {"liquidacaoRestosFonte",
                     TJson::array({{{"iduso", 1}, {"fonte", 500}, {"desdobramento", 0},
                                    {"valor", 1000}}})}}));
        PayRestos(processed, 0, 2222.22);
        PayRestos(unprocessed, 1, 1000);
    }

    inline static int RevenueId = 0;
};

}  // namespace scenario_year
