// The management reports of commitments through the print job: the tag table, the value forms
// and the prologue, the payroll contract list of the per-diem reports (against the payroll
// stand-in), and the rows each report computes from commitments, liquidations, payments,
// annulments, restos, per-diems and requisitions saved in the domain tables.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Session.hpp"
#include "TynStandIn.hpp"
#include "framework/Base64.hpp"

namespace management_reports_tests {

namespace fs = std::filesystem;
using TJson = nlohmann::ordered_json;

constexpr const char* kExecute = "/api/v1/torvane/execute";
constexpr const char* kComando =
    "select CONT_COD_FUNCIONARIO, CONT_CODIGO, FUN_NOME,CONT_DT_ADMISSAO from TBL_CONTRATO, "
    "TBL_FUNCIONARIO  where CONT_COD_FUNCIONARIO=FUN_CODIGO ";
constexpr const char* kContratos =
    R"({"data":[{"CONT_COD_FUNCIONARIO":5,"CONT_CODIGO":77,"FUN_NOME":"Maria Servidora","CONT_DT_ADMISSAO":"2020-01-02"}]})";

class ManagementReportsTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        if (::testing::Test::HasFatalFailure())
            return;
        Fixture();
        Extras();
    }
    static void TearDownTestSuite() {
        delete Tyn;
        Tyn = nullptr;
        TSessionSuite::TearDownTestSuite();
    }
    void SetUp() override {
        Tyn->Reset();
        Tyn->Reply(kExecute, 200, kContratos);
    }

    static void Sql(const std::string& AText, std::vector<TFieldValue> AValues = {}) {
        Session->Database()->ExecuteSql(AText, AValues);
    }

    static void Fixture() {
        Tyn = new testing_support::TTynStandIn(Session->Database());
        Sql("UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, ESFINGE) VALUES (1, 1, 0)"
            " MATCHING (ENT_CODIGO)");
        Sql("INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA, CRE_CPF, CRE_ATIVO)"
            " VALUES (21, 'Ana Diarista', 'F', '22222222222', 'S')");
        Sql("INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA, CRE_CNPJ, CRE_ATIVO)"
            " VALUES (22, 'Beta Serviços', 'J', '11111111000111', 'S')");
        Sql("INSERT INTO TBO_ORGAO (ID, ORG_CODIGO, ENT_CODIGO, EXE_ANO, ORG_ORGAO, ORG_DESCRICAO)"
            " VALUES (701, 2, 1, 2024, '02', 'Secretaria de Administração')");
        for (const auto& [codigo, nome] : std::vector<std::pair<int, const char*>>{
                 {1, "Material de consumo"}, {2, "Pessoal"}, {3, "Diárias"}})
            Sql("INSERT INTO CON_TIPO_DESPESA (TDES_CODIGO, TDES_DESCRICAO) VALUES (?, ?)",
                {codigo, std::string(nome)});
        Sql("UPDATE OR INSERT INTO TI_CATEGORIA (CAT_CODREDUZIDO, CAT_DESCRICAO, CAT_ANALITICA,"
            " CAT_CATECONOMICA, CAT_SUBCATECONOMICA, CAT_ELEMENTO, CAT_SUBELEMENTO, CAT_ITEM,"
            " CAT_SUBITEM) VALUES (7, 'Material de Consumo', 'S', '3', '3', '90', '30', '00', "
            "'00') MATCHING (CAT_CODREDUZIDO)");
        Sql("UPDATE OR INSERT INTO TBO_FUNCAO (FUN_CODIGO, FUN_FUNCAO, FUN_DESCRICAO) VALUES (4,"
            " '04', 'Administração') MATCHING (FUN_CODIGO)");
        Sql("UPDATE OR INSERT INTO TBO_SUBFUNCAO (SUB_CODIGO, SUB_SUBFUNCAO, SUB_DESCRICAO)"
            " VALUES (122, '122', 'Administração Geral') MATCHING (SUB_CODIGO)");
        // Appropriations: material (601), payroll (602), per-diems (603), material of 2022 (604).
        const auto dotacao = [](int AId, int AAno, int ARed, const char* AC2, const char* AC4,
                                const char* AFixa) {
            Sql("INSERT INTO TBO_DESPESA (ID, ENT_CODIGO, EXE_ANO, DES_CODREDUZIDO, DES_ORGAO,"
                " DES_UNIDADE, DES_FUNCAO, DES_SUBFUNCAO, DES_PROGRAMA, DES_PROJAT, DES_C1, DES_C2,"
                " DES_C3, DES_C4, DES_C5, DES_C6, FONTE_IDUSO, FONTE_RECURSOS, CAT_CODREDUZIDO,"
                " ID_ORGAO, DES_VALOR_FIXA) VALUES (?, 1, ?, ?, '02', '001', '04', '122', '0001',"
                " '2001', '3', ?, '90', ?, '00', '00', 1, '500', 7, 701, ?)",
                {AId, AAno, ARed, std::string(AC2), std::string(AC4), std::string(AFixa)});
        };
        dotacao(601, 2024, 20, "3", "30", "10000");
        dotacao(602, 2024, 21, "1", "11", "12000");
        dotacao(603, 2024, 22, "3", "14", "5000");
        dotacao(604, 2022, 20, "3", "30", "9000");
        dotacao(605, 2024, 23, "3", "30", "3000");
        Sql("UPDATE TBO_DESPESA SET FONTE_RECURSOS = '700' WHERE ID = 605");
        const auto empenho = [](int AId, int ANumero, int AAno, int ACredor, int ADespesa,
                                const char* AData, int AMes, const char* AValor, int ATipo) {
            Sql("INSERT INTO CON_EMPENHO (ID, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, CRE_CODIGO,"
                " DES_CODREDUZIDO, ID_DESPESA, EMP_DATA, MES_MES, EMP_VALOR, TDESP_CODIGO,"
                " EMP_TIPO_EMPENHO, EMP_HISTORICO) VALUES (?, ?, 1, ?, ?, ?, ?, ?, ?, ?, ?, 1,"
                " 'Histórico do empenho')",
                {AId, ANumero, AAno, ACredor, ADespesa == 605 ? 23 : 20 + (ADespesa - 601) % 3,
                 ADespesa, std::string(AData), AMes, std::string(AValor), ATipo});
            Sql("INSERT INTO CON_EMPENHO_FONTE (ID, ID_EMPENHO, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO,"
                " IDUSO, FONTE, DESDOBRAMENTO, DRGRP_CODIGO, DRESP_CODIGO, DESTREC_CODIGO, VALOR)"
                " VALUES (?, ?, ?, 1, ?, 1, '500', 0, 1, 500, '1', ?)",
                {AId + 1000, AId, ANumero, AAno, std::string(AValor)});
        };
        empenho(2001, 11, 2024, 22, 601, "2024-03-10", 3, "1000", 1);
        empenho(2002, 12, 2024, 22, 601, "2024-04-15", 4, "500", 1);
        empenho(2003, 13, 2024, 22, 601, "2024-06-05", 6, "800", 1);
        empenho(2004, 14, 2024, 21, 601, "2024-07-01", 7, "200", 1);
        empenho(2005, 15, 2024, 22, 601, "2024-05-20", 5, "100", 1);
        empenho(2006, 16, 2024, 21, 603, "2024-01-10", 1, "600", 3);
        empenho(2007, 17, 2024, 22, 602, "2024-01-05", 1, "4000", 2);
        empenho(2008, 18, 2024, 22, 602, "2024-02-05", 2, "4000", 2);
        empenho(2009, 1, 2022, 22, 604, "2022-03-01", 3, "111.11", 1);
        empenho(2010, 19, 2024, 22, 605, "2024-08-01", 8, "260", 1);
        // Annulments: 100,00 of 12 (partial), all of 14.
        const auto anulacao = [](int AId, int AEmpenho, int ANumero, const char* AData, int AMes,
                                 const char* AValor) {
            Sql("INSERT INTO CON_EMPENHO_ANULACAO (ID, ID_EMPENHO, EMP_N_EMPENHO, ENT_CODIGO,"
                " EXE_ANO, ANU_CODIGO, ANU_DATA, MES_MES, ANU_VALOR) VALUES (?, ?, ?, 1, 2024, 1, "
                "?,"
                " ?, ?)",
                {AId, AEmpenho, ANumero, std::string(AData), AMes, std::string(AValor)});
            Sql("INSERT INTO CON_EMPENHO_ANULACAO_FONTE (ID, ID_EMPENHO_ANUL, EXE_ANO, IDUSO, "
                "FONTE,"
                " DESDOBRAMENTO, DRGRP_CODIGO, DRESP_CODIGO, DESTREC_CODIGO, ANU_CODIGO,"
                " EMP_N_EMPENHO, ENT_CODIGO, VALOR_ANULACAO) VALUES (?, ?, 2024, 1, '500', 0, 1, "
                "500,"
                " '1', 1, ?, 1, ?)",
                {AId + 100, AId, ANumero, std::string(AValor)});
        };
        anulacao(3101, 2002, 12, "2024-04-20", 4, "100");
        anulacao(3102, 2004, 14, "2024-07-02", 7, "200");
        // Liquidations: 400 of 11 (March), 300 of 13 (June), 150 of 15 (over-liquidated, May),
        // 600 of the per-diems 16 (January), the payroll of 17.
        const auto liquidacao = [](int AId, int AEmpenho, int ANumero, int AAno, const char* AData,
                                   int AMes, const char* AValor) {
            Sql("INSERT INTO CON_LIQUIDACAO (ID, ID_EMPENHO, LIQ_NUMERO, EMP_N_EMPENHO, ENT_CODIGO,"
                " EXE_ANO, LIQ_DATA, LIQ_MES, LIQ_VALOR, LIQ_HISTORICO) VALUES (?, ?, 1, ?, 1, ?, "
                "?,"
                " ?, ?, 'Liquidação do empenho')",
                {AId, AEmpenho, ANumero, AAno, std::string(AData), AMes, std::string(AValor)});
            Sql("INSERT INTO CON_LIQUIDACAO_FONTE (ID, ID_LIQUIDACAO, EXE_ANO, IDUSO, FONTE,"
                " DESDOBRAMENTO, DRGRP_CODIGO, DRESP_CODIGO, DESTREC_CODIGO, LIQ_NUMERO,"
                " EMP_N_EMPENHO, ENT_CODIGO, VALOR) VALUES (?, ?, ?, 1, '500', 0, 1, 500, '1', 1, "
                "?,"
                " 1, ?)",
                {AId + 100, AId, AAno, ANumero, std::string(AValor)});
        };
        liquidacao(3001, 2001, 11, 2024, "2024-03-15", 3, "400");
        liquidacao(3003, 2003, 13, 2024, "2024-06-10", 6, "300");
        liquidacao(3005, 2005, 15, 2024, "2024-05-25", 5, "150");
        liquidacao(3006, 2006, 16, 2024, "2024-01-12", 1, "600");
        liquidacao(3007, 2007, 17, 2024, "2024-01-20", 1, "4000");
        liquidacao(3009, 2009, 1, 2022, "2022-03-05", 3, "111.11");
        // Payments: 300 of 13 in July (later annulled by 50,00 and 30,00), the per-diems, the
        // payroll of January, the commitment of 2022.
        const auto pagamento = [](int AId, int AEmpenho, int ALiq, int ANumero, int AAno,
                                  const char* AData, int AMes, const char* AValor,
                                  const char* AAnulado, int AOp) {
            Sql("INSERT INTO CON_PAGAMENTO (ID, ID_EMPENHO, ID_LIQUIDACAO, PAG_NUMERO, "
                "EMP_N_EMPENHO,"
                " LIQ_NUMERO, ENT_CODIGO, EXE_ANO, PAG_DATA, PAG_MES, PAG_VALOR, PAG_VALOR_ANULADO)"
                " VALUES (?, ?, ?, 1, ?, 1, 1, ?, ?, ?, ?, ?)",
                {AId, AEmpenho, ALiq, ANumero, AAno, std::string(AData), AMes, std::string(AValor),
                 std::string(AAnulado)});
            Sql("INSERT INTO CON_PAGAMENTO_FONTE (ID, ID_PAGAMENTO, PAG_NUMERO, EMP_N_EMPENHO,"
                " EXE_ANO, ENT_CODIGO, LIQ_NUMERO, SEQ, TIPO, COC_CODIGO, IDUSO, FONTE,"
                " DESDOBRAMENTO, VALOR) VALUES (?, ?, 1, ?, ?, 1, 1, 1, 'F', 11, 1, 500, 0, ?)",
                {AId + 100, AId, ANumero, AAno, std::string(AValor)});
            Sql("INSERT INTO CON_OP (ID, OP_NUMERO, EXE_ANO, ENT_CODIGO, OP_TIPO, EMP_N_NUMERO,"
                " LIQ_NUMERO, PAG_NUMERO) VALUES (?, ?, ?, 1, 0, ?, 1, 1)",
                {AId + 200, AOp, AAno, ANumero});
        };
        pagamento(4003, 2003, 3003, 13, 2024, "2024-07-05", 7, "300", "80", 902);
        pagamento(4006, 2006, 3006, 16, 2024, "2024-01-15", 1, "600", "0", 903);
        pagamento(4007, 2007, 3007, 17, 2024, "2024-01-25", 1, "4000", "0", 904);
        pagamento(4009, 2009, 3009, 1, 2022, "2022-03-10", 3, "111.11", "0", 905);
        pagamento(4010, 2010, 0, 19, 2024, "2024-08-05", 8, "260", "30", 907);
        for (const auto& [id, numero, data, valor] :
             std::vector<std::tuple<int, int, const char*, const char*>>{
                 {4101, 1, "2024-07-20", "50"},
                 {4102, 2, "2024-07-25", "30"},
                 {4103, 3, "2024-08-10", "20"},
                 {4104, 4, "2024-08-12", "10"}})
            Sql("INSERT INTO CON_PAGAMENTO_ANUL (ID, ID_PAGAMENTO, PANU_NUMERO, PAG_NUMERO,"
                " EMP_N_EMPENHO, LIQ_NUMERO, ENT_CODIGO, EXE_ANO, MES_ANULACAO, DATA_ANULACAO,"
                " PAG_VALOR_ANULADO) VALUES (?, ?, ?, 1, ?, 1, 1, 2024, 7, ?, ?)",
                {id, id < 4103 ? 4003 : 4010, numero, id < 4103 ? 13 : 19, std::string(data),
                 std::string(valor)});
        // The per-diems of liquidation 1 of 16: an employee (contract 77), a contract the
        // payroll does not know (88) and a traveller who is no employee.
        for (const auto& [id, contrato, destino] : std::vector<std::tuple<int, int, const char*>>{
                 {5001, 77, "Campo Grande"}, {5002, 88, "Dourados"}, {5003, 0, "Corumbá"}})
            Sql("INSERT INTO CON_DIARIA (ID, SOL_CODIGO, EXE_ANO, ENT_CODIGO, EMP_N_EMPENHO,"
                " LIQ_NUMERO, ID_LIQUIDACAO, CONT_CODIGO_TYN, DIA_DESTINO, DIA_OBJETIVO,"
                " DIA_DT_SAIDA, DIA_DT_RETORNO, DIA_QTD, DIA_VALOR) VALUES (?, ?, 2024, 1, 16, 1,"
                " 3006, ?, ?, 'Reunião técnica', '2024-01-08', '2024-01-09', 2, 100)",
                {id, id, contrato == 0 ? TFieldValue() : TFieldValue(contrato),
                 std::string(destino)});
        // A restos commitment 123/2022 whose payment of 500,00 was annulled by 120,00.
        Sql("INSERT INTO CON_EMPENHO_RESTOS (ID, EXE_ANO, ENT_CODIGO, EMP_N_EMPENHO, EMP_ANO,"
            " CRE_CODIGO, DES_CODREDUZIDO, ID_DESPESA, DES_ORGAO, DES_UNIDADE, DES_FUNCAO,"
            " DES_SUBFUNCAO, DES_PROGRAMA, DES_PROJAT, DES_C1, DES_C2, DES_C3, DES_C4, DES_C5,"
            " DES_C6, FONTE_IDUSO, FONTE_RECURSOS, EMP_DATA, EMP_VALOR, TDESP_CODIGO, "
            "RES_PROCESSADO)"
            " VALUES (6001, 2024, 1, 123, 2022, 21, 20, 601, '02', '001', '04', '122', '0001',"
            " '2001', '3', '3', '90', '30', '00', '00', 1, '500', '2022-05-05', 900, 1, 1)");
        Sql("INSERT INTO CON_EMPENHO_RESTOS_FONTE (ID, ID_EMPENHO, EMP_N_EMPENHO, EMP_ANO, EXE_ANO,"
            " ENT_CODIGO, IDUSO, FONTE, DESDOBRAMENTO, DRGRP_CODIGO, DRESP_CODIGO, DESTREC_CODIGO,"
            " VALOR) VALUES (6101, 6001, 123, 2022, 2024, 1, 1, '500', 0, 1, 500, '1', 900)");
        Sql("INSERT INTO CON_PAGAMENTO_RESTOS (ID, ID_EMPENHO, PAG_NUMERO, PAG_DATA, PAG_VALOR,"
            " EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, EMP_ANO, DATA_ANULACAO, MES_ANULACAO,"
            " VALOR_ANULACAO) VALUES (6201, 6001, 1, '2024-03-01', 500, 123, 1, 2024, 2022,"
            " '2024-03-03', 3, 120)");
        Sql("INSERT INTO CON_PAGAMENTO_RESTOS_FONTE (ID, ID_PAGAMENTO, PAG_NUMERO, EMP_N_EMPENHO,"
            " EMP_ANO, EXE_ANO, ENT_CODIGO, SEQ, TIPO, IDUSO, FONTE, DESDOBRAMENTO, VALOR)"
            " VALUES (6301, 6201, 1, 123, 2022, 2024, 1, 1, 'F', 1, 500, 0, 500)");
        Sql("INSERT INTO CON_OP (ID, OP_NUMERO, EXE_ANO, ENT_CODIGO, OP_TIPO, EMP_N_NUMERO,"
            " EMP_ANO, PAG_NUMERO) VALUES (6401, 906, 2024, 1, 2, 123, 2022, 1)");
        // The requisition of liquidation 1 of 11 (commitment without a contract), 50,00 of it
        // annulled, and the commitment's requisition.
        Sql("INSERT INTO CON_LIQUIDACAO_REQUISICAO (ID, ID_LIQUIDACAO, LIQ_NUMERO, EMP_N_EMPENHO,"
            " ENT_CODIGO, EXE_ANO, CDREQUISICAO, NRREQUISICAO, UTILIZACAO, DTREQUISICAO,"
            " VALOR_TOTAL) VALUES (7001, 3001, 1, 11, 1, 2024, 41, 'REQ-41', 'Papel e toner',"
            " '2024-03-01', 400)");
        Sql("INSERT INTO CON_LIQUIDACAO_ANUL_REQUISICAO (ID, LIQ_NUMERO, EMP_N_EMPENHO, ENT_CODIGO,"
            " EXE_ANO, CDREQUISICAO, NRREQUISICAO, UTILIZACAO, DTREQUISICAO, VALOR_TOTAL) VALUES"
            " (7101, 1, 11, 1, 2024, 41, 'REQ-41', 'Papel e toner', '2024-03-01', 50)");
        Sql("INSERT INTO CON_REQUISICAO (CODIGO, ID_EMPENHO, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO,"
            " CDREQUISICAO, NRREQUISICAO, DATA, VALOR_TOTAL) VALUES (7201, 2001, 11, 1, 2024, 41,"
            " 'REQ-41', '2024-03-01', 1000)");
        for (const auto& [id, uf, descricao] :
             std::vector<std::tuple<int, const char*, const char*>>{
                 {7301, "MS", "Recursos livres MS"}, {7302, "MT", "Recursos livres MT"}})
            Sql("INSERT INTO TBO_FONTERECURSOS_STN (ID, EXE_ANO, DRGRP_CODIGO, DRESP_CODIGO,"
                " FONTE_RECURSOS, DESDOBRAMENTO_FONTE, DESTREC_CODIGO, DESTREC_DESCRICAO,"
                " VERSAO_ESTADO) VALUES (?, 2024, 1, 500, '1500', 0, '1', ?, ?)",
                {id, std::string(descricao), std::string(uf)});
    }

    // The benefit of commitment 12 and the income tax declared for liquidation 1 of 11, which
    // no payment withheld.
    static void Extras() {
        Sql("INSERT INTO CON_BENEFICIOS (CODIGO, ID_EMPENHO, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO,"
            " CDPESSOA, DATA_PRESTACAO_CONTAS, VALOR_PRESTACAO_CONTAS) VALUES (1, 2002, 12, 1, "
            "2024,"
            " 22, '2024-05-02', 480)");
        Sql("INSERT INTO REINF_TI_NATUREZA (ID, NATUREZA, DESCRICAO) VALUES (1, '17001',"
            " 'Serviços de limpeza')");
        Sql("INSERT INTO CON_LIQUIDACAO_REINF (ID, ID_LIQUIDACAO, EXE_ANO, ENT_CODIGO,"
            " EMP_N_EMPENHO, LIQ_NUMERO, CRE_CODIGO, ID_NATUREZA, VLRBASEIR, VLRIR) VALUES (1, "
            "3001,"
            " 2024, 1, 11, 1, 22, 1, 400, 6)");
    }

    struct TPrinted {
        TJson Protocol;
        std::string Text;
    };

    // A print with the request context AHeaders (entity 1, exercise 2024, competência 1 unless
    // given; an empty value leaves the header out).
    static TPrinted PrintWith(const TJson& ABody,
                              std::map<std::string, std::string> AHeaders = {}) {
        std::map<std::string, std::string> headers = {
            {"entidade", "1"}, {"idusuario", "1"}, {"exercicio", "2024"}, {"competencia", "1"}};
        for (const auto& [name, value] : AHeaders) headers[name] = value;
        httplib::Headers sent;
        for (const auto& [name, value] : headers)
            if (!value.empty())
                sent.emplace(name, value);
        httplib::Client client("127.0.0.1", Session->Server().Port);
        client.set_read_timeout(20, 0);
        client.set_bearer_token_auth(Session->Token());
        client.set_default_headers(sent);
        const TAnswer launched = Answer(
            client.Post("/api/v1/torvane/contabil/print/", ABody.dump(), "application/json"));
        TPrinted printed;
        if (launched.Status != 200) {
            // Refused before the print job: the route's own answer.
            printed.Protocol = {{"status", -2},
                                {"responseContent", launched.Body.value("message", "")}};
            return printed;
        }
        printed.Protocol = WaitProtocol(launched.Body["data"].value("id", ""));
        if (printed.Protocol.value("status", -1) != 2)
            return printed;
        httplib::Client files("127.0.0.1", Session->Server().Port);
        const auto file =
            files.Get("/api/v1/torvane/getFile?token=" + Session->Token() + "&arquivo=" +
                      TLibFunctions::EncodeBase64(printed.Protocol.value("responseContent", "")));
        EXPECT_TRUE(file && file->status == 200);
        if (!file)
            return printed;
        static int count = 0;
        const fs::path pdf =
            fs::temp_directory_path() /
            ("torvane-mgmt-" + std::to_string(getpid()) + "-" + std::to_string(++count) + ".pdf");
        std::ofstream(pdf, std::ios::binary) << file->body;
        if (FILE* pipe = popen(("pdftotext -layout '" + pdf.string() + "' -").c_str(), "r")) {
            char buffer[4096];
            for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
                printed.Text.append(buffer, n);
            pclose(pipe);
        }
        if (!std::getenv("TORVANE_TEST_KEEP_PDF"))
            fs::remove(pdf);
        return printed;
    }

    static std::string Text(const TJson& ABody, std::map<std::string, std::string> AHeaders = {}) {
        const TPrinted printed = PrintWith(ABody, std::move(AHeaders));
        EXPECT_EQ(printed.Protocol.value("status", -1), 2)
            << ABody.dump() << "\n"
            << printed.Protocol.dump() << Session->Server().Console();
        return printed.Text;
    }

    static std::string Failure(const TJson& ABody,
                               std::map<std::string, std::string> AHeaders = {}) {
        const TPrinted printed = PrintWith(ABody, std::move(AHeaders));
        EXPECT_EQ(printed.Protocol.value("status", -1), 4) << ABody.dump() << printed.Text;
        return printed.Protocol.value("responseContent", "");
    }

    // The arguments of the last call of the stand-in ANome.
    static std::string LastCall(const std::string& ANome) {
        const auto row = Session->Database()->GetValueFromSql(
            "SELECT FIRST 1 ARGUMENTOS FROM TORVANE_CHAMADAS_SUBSTITUTAS WHERE NOME = '" + ANome +
            "' ORDER BY ID DESC");
        return row.count("ARGUMENTOS") ? row.at("ARGUMENTOS").AsString() : std::string();
    }

    static size_t Count(const std::string& AText, const std::string& AWhat) {
        size_t n = 0;
        for (size_t at = AText.find(AWhat); at != std::string::npos; at = AText.find(AWhat, at + 1))
            ++n;
        return n;
    }

    static bool Has(const std::string& AText, const std::string& AWhat) {
        return AText.find(AWhat) != std::string::npos;
    }

    static testing_support::TTynStandIn* Tyn;
};

testing_support::TTynStandIn* ManagementReportsTest::Tyn = nullptr;

// Every tag prints its own template (its title), on the rows of its builder.
TEST_F(ManagementReportsTest, EveryTagPrintsItsTemplate) {
    struct TCase {
        int Tag;
        const char* Titulo;
        const char* Linha;  // a text of the fixture's rows, or empty
    };
    const std::vector<TCase> cases = {
        {114, "ANEXO X - RELAÇÃO DE DIÁRIAS CONCEDIDAS", "Campo Grande"},
        {246, "Empenhos de Benefícios e Assistências", "480,00"},
        {247, "Empenhos por Gênero, Elemento e Subelemento", "Beta Serviços"},
        {248, "Demonstrativo Quadrimestral da Despesa", "Beta Serviços"},
        {275, "Restos a Pagar por Função e Subfunção", "Administração Geral"},
        {277, "Pagamentos Anulados no Período", "Beta Serviços"},
        {282, "Comparativo da Despesa com e sem Licitação", "Material de Consumo"},
        {284, "Empenhos a Liquidar", "Beta Serviços"},
        {331, "Relação de Anulações", "Ana Diarista"},
        {342, "Liquidações de Diárias", "Dourados"},
        {344, "Empenhos por Requisição", "REQ-41"},
        {356, "Gênero de Despesa Mensal", "Material de consumo"},
        {397, "Extrato de Empenhos da Folha", "8.000,00"},
        {399, "Empenhos por Requisição com Saldo a Liquidar", "REQ-41"},
        {419, "Liquidações sem Retenção da EFD-Reinf", "Serviços de limpeza"},
        {423, "Liquidações por Requisição", "Papel e toner"},
        {427, "Pagamentos de Diárias", "Ana Diarista"},
        {430, "Extrato do Credor por Origem de Recursos", "Beta Serviços"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Tag);
        const std::string text = Text({{"tagRelatorio", c.Tag}}, {{"competencia", "12"}});
        EXPECT_TRUE(Has(text, c.Titulo)) << text;
        EXPECT_FALSE(Has(text, "ainda não está disponível")) << text;
        if (*c.Linha) {
            EXPECT_TRUE(Has(text, c.Linha)) << text;
        }
    }
}

// The report variables each tag hands its template, as the template prints them.
TEST_F(ManagementReportsTest, VariablesByTag) {
    struct TCase {
        const char* Nome;
        TJson Body;
        std::vector<const char*> Textos;
        std::vector<const char*> Ausentes;
    };
    const std::vector<TCase> cases = {
        {"246 data de pagamento",
         {{"tagRelatorio", 246}, {"demonstrarDatapag", "S"}},
         {"Demonstrar data de pagamento: Sim"},
         {}},
        {"247 sem data de pagamento",
         {{"tagRelatorio", 247}},
         {"Demonstrar data de pagamento: Não"},
         {}},
        {"275 separa fontes",
         {{"tagRelatorio", 275}, {"separarfonterecursos", "S"}},
         {"Separar por fonte de recursos: Sim", "1500"},
         {}},
        {"275 sem separar",
         {{"tagRelatorio", 275}},
         {"Separar por fonte de recursos: Não"},
         {"1500"}},
        // 282 always starts on 1 January, whatever the request sent.
        {"282 sintetico 0",
         {{"tagRelatorio", 282}, {"dataInicial", "01/06/2024"}, {"sintetico", 0}},
         {"A partir de 01/01/2024", "Sintético"},
         {"Beta Serviços"}},
        {"282 sintetico 1",
         {{"tagRelatorio", 282}, {"sintetico", 1}},
         {"Analítico", "22 - Beta Serviços"},
         {}},
        {"282 sintetico 2",
         {{"tagRelatorio", 282}, {"sintetico", 2}},
         {"Sintético"},
         {"Analítico"}},
        {"284 gênero padrão",
         {{"tagRelatorio", 284}},
         {"Quebra por órgão: Não", "Quebra por gênero: Não", "Sintético"},
         {}},
        {"284 gênero estreito",
         {{"tagRelatorio", 284}, {"tdesp2", 5}, {"quebra", 1}, {"sintetico", 1}},
         {"Quebra por órgão: Sim", "Quebra por gênero: Sim", "Analítico",
          "Secretaria de Administração"},
         {}},
        {"356 quebra",
         {{"tagRelatorio", 356}, {"quebra", 1}},
         {"Quebra por órgão: Sim", "Órgão/Unidade 02.001 - Secretaria de Administração"},
         {}},
        {"397 quebra",
         {{"tagRelatorio", 397}, {"quebraRelatorio", "DES_UNIDADE"}},
         {"Quebra: DES_UNIDADE"},
         {}},
        {"430 ausente", {{"tagRelatorio", 430}}, {"Período: No Exercício"}, {}},
        {"430 S",
         {{"tagRelatorio", 430}, {"somentenoexercicio", "S"}},
         {"Período: No Exercício"},
         {}},
        {"430 N",
         {{"tagRelatorio", 430}, {"somentenoexercicio", "N"}},
         {"Período: Nos Últimos Quatro Anos"},
         {}},
        {"430 vazio",
         {{"tagRelatorio", 430}, {"somentenoexercicio", ""}},
         {"Período: Nos Últimos Quatro Anos"},
         {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Nome);
        const std::string text = Text(c.Body, {{"competencia", "12"}});
        for (const char* t : c.Textos) EXPECT_TRUE(Has(text, t)) << t << "\n" << text;
        for (const char* t : c.Ausentes) EXPECT_FALSE(Has(text, t)) << t << "\n" << text;
    }
}

// Sixty entity codes: a list longer than the 150 characters of the creditor statement's list.
std::string Longa() {
    std::string list;
    for (int i = 1; i <= 60; ++i) list += (i > 1 ? "," : "") + std::to_string(i);
    return list;
}

// The forms the values take in the procedure calls, as the stand-ins logged them, and the
// refusals of values that are not what a form needs.
TEST_F(ManagementReportsTest, ValueFormsAndRefusals) {
    // lpad2 and lpad3, the quoted source bounds and the wrapped list.
    Text({{"tagRelatorio", 247}, {"orgao1", "2"}, {"unidade1", "1"}, {"demonstrarDatapag", "S"}});
    EXPECT_EQ(LastCall("CON_SEL_EMP"),
              "1,2024,02,99,001,999,0,999999999,0,999999999,1900-01-01,2500-12-31,0,0,,1,,S,S");
    // 282: elem2 and subelem2 are not padded; k from t_emp_relatorio 0, 1, 2.
    struct TK {
        int TEmp;
        const char* K;
    };
    for (const TK& k : std::vector<TK>{{0, "1"}, {1, "2"}, {2, "0"}}) {
        Text({{"tagRelatorio", 282}, {"elem1", "3"}, {"elem2", "3"}, {"tEmpRelatorio", k.TEmp}},
             {{"competencia", "12"}});
        EXPECT_EQ(LastCall("SP_REL_COMPARATIVO_DESPESA_LIC"),
                  std::string("2024,2024-01-01,2500-12-31,03,3,00,99,,1,,") + k.K)
            << k.TEmp;
    }
    // 275: the months from the competência, the last day of the last month.
    Text({{"tagRelatorio", 275}, {"mes1", 0}, {"mes2", 2}}, {{"competencia", "3"}});
    EXPECT_EQ(LastCall("CON_SEL_RESTOS_EMP"),
              "1,2024,1900,2024,0,99999999,2024-03-01,2024-02-29,0,1,,1,,S");
    // The consolidated list: the working entity unless consolidated with a list.
    Text({{"tagRelatorio", 331}, {"consolidado", 0}, {"strentidadesselecionadas", "1,2"}});
    EXPECT_EQ(LastCall("SP_REL_ANULACAO"), "2024,0,1900-01-01,2500-12-31,,1,");
    Text({{"tagRelatorio", 331}, {"consolidado", 1}, {"strentidadesselecionadas", " 1, 2 "}});
    EXPECT_EQ(LastCall("SP_REL_ANULACAO"), "2024,0,1900-01-01,2500-12-31,,1,2,");
    // A quote in a bound text is a value like any other: no rows, no database error.
    const std::string quoted = Text({{"tagRelatorio", 247}, {"orgao1", "0'2"}, {"orgao2", "0'2"}});
    EXPECT_FALSE(Has(quoted, "Beta Serviços")) << quoted;
    struct TCase {
        const char* Nome;
        TJson Body;
        const char* Refusal;
    };
    const std::vector<TCase> cases = {
        {"lista com ponto e vírgula",
         {{"tagRelatorio", 344}, {"consolidado", 1}, {"strentidadesselecionadas", "1;2"}},
         "Lista de entidades inválida: 1;2"},
        {"data inválida",
         {{"tagRelatorio", 246}, {"dataInicial", "31/02/2024"}},
         "Data inválida '31/02/2024'"},
        {"número em texto",
         {{"tagRelatorio", 423}, {"desdobramento1", "1a"}},
         "Valor inválido para desdobramento1: '1a'"},
        {"contrato em texto",
         {{"tagRelatorio", 423}, {"contrato2", "9 OR 1=1"}},
         "Valor inválido para contrato2: '9 OR 1=1'"},
        {"mês fora do ano", {{"tagRelatorio", 275}, {"mes2", 13}}, "Mês final inválido: 13"},
        {"lista longa demais para 430",
         {{"tagRelatorio", 430}, {"consolidado", 1}, {"strentidadesselecionadas", Longa()}},
         "excede o tamanho permitido: o limite é de 150 caracteres"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Nome);
        const std::string refusal = Failure(c.Body);
        EXPECT_TRUE(Has(refusal, c.Refusal)) << refusal;
    }
}

// Tags 114 and 342 read the payroll server's contracts: the call, and the beneficiary's name
// of each per-diem row.
TEST_F(ManagementReportsTest, PayrollContractList) {
    const std::string text = Text({{"tagRelatorio", 342}});
    // A matched contract, an unmatched one (no name, not the creditor's), a row without one
    // (the creditor's name).
    EXPECT_EQ(Count(text, "Maria Servidora"), 1u) << text;
    EXPECT_EQ(Count(text, "Ana Diarista"), 1u) << text;
    auto calls = Tyn->Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].Method, "POST");
    EXPECT_EQ(calls[0].Path, kExecute);
    EXPECT_EQ(calls[0].Type, "edtOpen");
    EXPECT_EQ(calls[0].Body, std::string("{\"command\":\"") +
                                 TLibFunctions::EncodeBase64(kComando) +
                                 "\", \"exportFieldsTypes\":true}");
    const TJson sent = TJson::parse(calls[0].Body);
    EXPECT_EQ(TLibFunctions::DecodeBase64(sent.value("command", "")), kComando);
    // Annex X: the same rows on the court's form; the entity named in the filter is asked.
    Tyn->Reset();
    Tyn->Reply(kExecute, 200, kContratos);
    const std::string anexo = Text({{"tagRelatorio", 114}, {"entidadeSelecionada", 1}});
    EXPECT_TRUE(Has(anexo, "ANEXO X - RELAÇÃO DE DIÁRIAS CONCEDIDAS")) << anexo;
    EXPECT_TRUE(Has(anexo, "Maria Servidora")) << anexo;
    EXPECT_EQ(Tyn->Calls().size(), 1u);
    // A refusal of the payroll server fails the print with its text.
    Tyn->Reset();
    Tyn->Reply(kExecute, 400, "Comando recusado pelo servidor da folha");
    EXPECT_TRUE(Has(Failure({{"tagRelatorio", 342}}), "Comando recusado pelo servidor da folha"));
    // The other tags ask nothing of it.
    Tyn->Reset();
    for (const int tag : {427, 246, 397}) Text({{"tagRelatorio", tag}});
    EXPECT_TRUE(Tyn->Calls().empty());
}

// Tag 356 with mes2 0 at competência 5: months 1 to 5 only, the gross values by stage.
TEST_F(ManagementReportsTest, GenreByMonthUpToTheCompetencia) {
    const std::string text = Text({{"tagRelatorio", 356}, {"mes2", 0}}, {{"competencia", "5"}});
    // Material: 11 (March, 1.000,00), 12 (April, 500,00, its annulment not subtracted),
    // 15 (May, 100,00); 13 (June) and 14 (July) do not count.
    EXPECT_TRUE(Has(text, "1.600,00")) << text;
    EXPECT_FALSE(Has(text, "2.400,00")) << text;
    EXPECT_FALSE(Has(text, " 800,00")) << text;
    // Liquidated: 400,00 (March) and 150,00 (May); the June liquidation is out.
    EXPECT_TRUE(Has(text, "550,00")) << text;
    for (const char* stage : {"EMPENHADO", "LIQUIDADO", "PAGO"})
        EXPECT_TRUE(Has(text, stage)) << stage;
    // Only the paid stage.
    const std::string pago =
        Text({{"tagRelatorio", 356}, {"tipoPagEmpenho", 1}}, {{"competencia", "12"}});
    EXPECT_TRUE(Has(pago, "PAGO")) << pago;
    EXPECT_FALSE(Has(pago, "EMPENHADO")) << pago;
}

// Tag 248: the commitments of May to December, by status; April's and a fully annulled one are
// not listed.
TEST_F(ManagementReportsTest, QuadrimestralStatement) {
    const std::string text = Text({{"tagRelatorio", 248}});
    EXPECT_TRUE(Has(text, "DESPESA À LIQUIDAR")) << text;
    EXPECT_TRUE(Has(text, "DESPESA LIQUIDADA")) << text;
    // 13 (June, 800,00 committed, 300,00 liquidated) is to liquidate; 15 (May, 100,00 committed,
    // 150,00 liquidated) is liquidated. 12 (April) and 14 (annulled in whole) are absent; so is
    // 11 (March).
    const size_t aLiquidar = text.find("DESPESA À LIQUIDAR");
    const size_t liquidada = text.find("DESPESA LIQUIDADA");
    const size_t treze = text.find("800,00");
    ASSERT_NE(treze, std::string::npos) << text;
    EXPECT_LT(aLiquidar, treze);
    EXPECT_LT(liquidada, text.find("150,00"));
    EXPECT_FALSE(Has(text, "Ana Diarista")) << text;  // 14 is 14's creditor's only commitment
    EXPECT_FALSE(Has(text, "1.000,00")) << text;
    EXPECT_FALSE(Has(text, "500,00")) << text;
    // tipo_cons 1: only those with a payment (13).
    const std::string pagos = Text({{"tagRelatorio", 248}, {"tipoCons", 1}});
    EXPECT_TRUE(Has(pagos, "800,00")) << pagos;
    EXPECT_FALSE(Has(pagos, "150,00")) << pagos;
}

// Tag 284: an over-liquidated commitment is kept; anuTipo "1" drops every commitment with an
// annulment, even a partial one.
TEST_F(ManagementReportsTest, CommitmentsToLiquidate) {
    const std::string text = Text({{"tagRelatorio", 284}}, {{"competencia", "12"}});
    EXPECT_TRUE(Has(text, "-50,00")) << text;         // 15: 100,00 committed, 150,00 liquidated
    EXPECT_TRUE(Has(text, "600,00")) << text;         // 11: 1.000,00 less 400,00
    EXPECT_TRUE(Has(text, "400,00")) << text;         // 12: 500,00 less 100,00 annulled
    EXPECT_TRUE(Has(text, "1500.0000001")) << text;   // the source with its detail left-filled
    EXPECT_FALSE(Has(text, "Ana Diarista")) << text;  // 14 annulled, 16 liquidated in whole
    const std::string semAnulacao =
        Text({{"tagRelatorio", 284}, {"anuTipo", "1"}}, {{"competencia", "12"}});
    EXPECT_TRUE(Has(semAnulacao, "-50,00")) << semAnulacao;
    EXPECT_FALSE(Has(semAnulacao, "15/04/2024")) << semAnulacao;  // 12 has an annulment
    EXPECT_TRUE(Has(text, "15/04/2024")) << text;
}

// Tag 430: two partial annulments of one payment subtract 50,00 and 30,00 once each; the
// period is the exercise, or the four exercises up to it.
TEST_F(ManagementReportsTest, CreditorStatementByOrigin) {
    const std::string exercicio = Text({{"tagRelatorio", 430}}, {{"competencia", "12"}});
    // Creditor 22 in 2024: payments 300,00 (13) and 4.000,00 (17, payroll group 31: left out),
    // less the annulments 50,00 and 30,00: 220,00 earmarked (source 500).
    EXPECT_TRUE(Has(exercicio, "220,00")) << exercicio;
    EXPECT_FALSE(Has(exercicio, "-160,00")) << exercicio;
    EXPECT_FALSE(Has(exercicio, "4.000,00")) << exercicio;
    EXPECT_FALSE(Has(exercicio, "111,11")) << exercicio;
    // The restos payment of creditor 21: 500,00 less 120,00; per-diems (339014) left out.
    EXPECT_TRUE(Has(exercicio, "380,00")) << exercicio;
    EXPECT_FALSE(Has(exercicio, "3.3.90.14")) << exercicio;
    // 19, from a source that is not earmarked: 260,00 less its annulments of 20,00 and 10,00.
    EXPECT_TRUE(Has(exercicio, "230,00")) << exercicio;
    EXPECT_FALSE(Has(exercicio, "200,00")) << exercicio;
    EXPECT_TRUE(Has(exercicio, "450,00")) << exercicio;
    const std::string quatro =
        Text({{"tagRelatorio", 430}, {"somentenoexercicio", "N"}}, {{"competencia", "12"}});
    EXPECT_TRUE(Has(quatro, "111,11")) << quatro;
    EXPECT_TRUE(Has(quatro, "220,00")) << quatro;
}

// Tag 277: budget annulments (k 1), restos (k 2) or both; a restos payment shows what was
// annulled of it beside its full value.
TEST_F(ManagementReportsTest, PaymentsAnnulledInAPeriod) {
    struct TCase {
        int TEmp;
        bool Orcamento;
        bool Restos;
    };
    for (const TCase& c : std::vector<TCase>{{0, true, false}, {1, false, true}, {2, true, true}}) {
        SCOPED_TRACE(c.TEmp);
        const std::string text =
            Text({{"tagRelatorio", 277}, {"tEmpRelatorio", c.TEmp}}, {{"competencia", "12"}});
        EXPECT_EQ(Has(text, "Empenhos do exercício"), c.Orcamento) << text;
        EXPECT_EQ(Has(text, "Restos a pagar"), c.Restos) << text;
        if (c.Restos) {
            EXPECT_TRUE(Has(text, "123/2022")) << text;
            EXPECT_TRUE(Has(text, "120,00")) << text;
            EXPECT_TRUE(Has(text, "500,00")) << text;
        }
        if (c.Orcamento) {
            EXPECT_TRUE(Has(text, "50,00")) << text;
            EXPECT_TRUE(Has(text, "30,00")) << text;
        }
    }
}

// Tag 423: a commitment without a contract is listed under the default contract range, with
// the STN source description of the server's state ('MS' when it has none).
TEST_F(ManagementReportsTest, LiquidationsByRequisition) {
    const std::string text = Text({{"tagRelatorio", 423}}, {{"competencia", "12"}});
    EXPECT_TRUE(Has(text, "REQ-41")) << text;
    EXPECT_TRUE(Has(text, "Recursos livres MS")) << text;
    EXPECT_FALSE(Has(text, "Recursos livres MT")) << text;
    EXPECT_TRUE(Has(text, "400,00")) << text;
    EXPECT_TRUE(Has(text, "50,00")) << text;
    // A range that leaves contract 0 out drops it.
    const std::string contrato =
        Text({{"tagRelatorio", 423}, {"contrato1", "1"}}, {{"competencia", "12"}});
    EXPECT_FALSE(Has(contrato, "REQ-41")) << contrato;
}

// Tag 397: the payroll appropriations month by month, and the totals by entity and source.
TEST_F(ManagementReportsTest, PayrollStatementTotals) {
    const std::string text = Text({{"tagRelatorio", 397}}, {{"competencia", "12"}});
    EXPECT_TRUE(Has(text, "Totais por entidade e fonte")) << text;
    EXPECT_TRUE(Has(text, "Fonte 1500")) << text;
    EXPECT_GE(Count(text, "8.000,00"), 2u) << text;  // the row and the totals
    EXPECT_GE(Count(text, "12.000,00"), 2u) << text;
    EXPECT_TRUE(Has(text, "4.000,00")) << text;  // paid
    // A reduced-code list that leaves 21 out leaves no row.
    const std::string fora = Text({{"tagRelatorio", 397}, {"strIntervaloFiltro", "30-40"}});
    EXPECT_FALSE(Has(fora, "8.000,00")) << fora;
}

// On a Mato Grosso server both parts of tag 423 read the Mato Grosso descriptions.
class ManagementReportsMtTest : public ManagementReportsTest {
protected:
    static void SetUpTestSuite() {
        ManagementReportsTest::SetUpTestSuite();
        if (::testing::Test::HasFatalFailure() || Session == nullptr)
            return;
        Sql("UPDATE OR INSERT INTO INFO_CLIENTE (ID, VERSAO_ESTADO) VALUES (1, 'MT') MATCHING "
            "(ID)");
        testing_support::TServerProcess& server = Session->Server();
        server.Signal(SIGTERM);
        ASSERT_EQ(server.WaitExit(), 0) << server.Console();
        ASSERT_TRUE(server.StartListening()) << server.Console();
    }
};

TEST_F(ManagementReportsMtTest, LiquidationsByRequisitionOnMatoGrosso) {
    const std::string text = Text({{"tagRelatorio", 423}}, {{"competencia", "12"}});
    EXPECT_TRUE(Has(text, "Recursos livres MT")) << text;
    EXPECT_FALSE(Has(text, "Recursos livres MS")) << text;
}

}  // namespace management_reports_tests
