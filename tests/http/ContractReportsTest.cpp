// The contract reports through the print job: the commitments by contract, the contract
// queries and the requisitions to liquidate, from contracts, amendments, appropriations,
// commitments, liquidations and payments saved in the domain tables (the stand-ins compute
// from them), and the internal-control system as a loopback stand-in.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ProcurementStandIn.hpp"
#include "Session.hpp"
#include "framework/Base64.hpp"

namespace contract_reports_tests {

using TJson = nlohmann::ordered_json;

class ContractReportsTest : public testing_support::TSessionSuite {
protected:
    static void Sql(const std::string& AText, std::vector<TFieldValue> AValues = {}) {
        Session->Database()->ExecuteSql(AText, AValues);
    }

    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        if (::testing::Test::HasFatalFailure())
            return;
        Sql("UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, ESFINGE) VALUES (1, 1, 0)"
            " MATCHING (ENT_CODIGO)");
        Sql("UPDATE OR INSERT INTO CON_ENTIDADE (ENT_CODIGO, ENT_NOME) VALUES (2, 'Câmara de Teste')"
            " MATCHING (ENT_CODIGO)");
        Sql("INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA, CRE_CNPJ, CRE_ATIVO)"
            " VALUES (15, 'Alfa Construções', 'J', '11111111000111', 'S')");
        Sql("INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA, CRE_CPF, CRE_ATIVO)"
            " VALUES (16, 'Beto Pereira', 'F', '22222222222', 'S')");
        const auto dotacao = [&](int AId, int AEntidade, int AAno, int ACodigo, const char* AOrgao) {
            Sql("INSERT INTO TBO_DESPESA (ID, ENT_CODIGO, EXE_ANO, DES_CODREDUZIDO, DES_ORGAO,"
                " DES_UNIDADE, DES_FUNCAO, DES_SUBFUNCAO, DES_PROGRAMA, DES_PROJAT, DES_C1, DES_C2,"
                " DES_C3, DES_C4, DES_C5, DES_C6, FONTE_IDUSO, FONTE_RECURSOS, DES_CARACTERIZACAO)"
                " VALUES (?, ?, ?, ?, ?, '001', '04', '122', '0001', '2001', '3', '3', '90',"
                " '30', '00', '00', 1, '500', 'Material de consumo')",
                {AId, AEntidade, AAno, ACodigo, std::string(AOrgao)});
        };
        dotacao(501, 1, 2024, 10, "02");
        dotacao(502, 1, 2024, 11, "05");
        dotacao(503, 2, 2024, 10, "02");
        // Contract 1 (12/2024) of Alfa, contract 2 (7/2022) of Beto valued by its opening
        // balance, contract 3 (9/2024) of entity 2.
        const auto contrato = [&](int AId, const char* ANumero, int AAno, int AEntidade,
                                  int ACredor, const char* AData, const char* AVenc,
                                  const char* AValor, const char* ASaldo) {
            Sql("INSERT INTO CON_CONTRATO (ID, CONT_NUMERO, EXE_ANO, CONT_TIPO, ENT_CODIGO,"
                " CRED_CODIGO, CONT_DATA, CONT_DATA_VENC, CONT_VALOR, SALDO_INICIAL,"
                " CONT_OBJ_CONTRATO) VALUES (?, ?, ?, 1, ?, ?, ?, ?, ?, ?, 'Obra da escola')",
                {AId, std::string(ANumero), AAno, AEntidade, ACredor, std::string(AData),
                 std::string(AVenc), std::string(AValor), std::string(ASaldo)});
        };
        contrato(1, "12", 2024, 1, 15, "2024-01-05", "2024-06-30", "100000", "0");
        contrato(2, "7", 2022, 1, 16, "2022-02-01", "2023-12-31", "0", "1000");
        contrato(3, "9", 2024, 2, 16, "2024-01-02", "2024-12-31", "5000", "0");
        const auto empenho = [&](int AId, int ANumero, int AEntidade, int ACredor, int AContrato,
                                 const char* AValor, const char* AData, int ACodigo, int ADespesa) {
            Sql("INSERT INTO CON_EMPENHO (ID, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, CRE_CODIGO,"
                " DES_CODREDUZIDO, ID_DESPESA, EMP_DATA, EMP_VALOR, TDESP_CODIGO, EMP_TIPO_EMPENHO,"
                " EMP_HISTORICO, ID_CONTRATO) VALUES (?, ?, ?, 2024, ?, ?, ?, ?, ?, 1, 1,"
                " 'Execução do contrato', ?)",
                {AId, ANumero, AEntidade, ACredor, ACodigo, ADespesa, std::string(AData),
                 std::string(AValor), AContrato ? TFieldValue(AContrato) : TFieldValue()});
        };
        const auto fonte = [&](int AId, int AEmpenho, int ANumero, int AEntidade, int ADesdobra,
                               const char* AValor) {
            Sql("INSERT INTO CON_EMPENHO_FONTE (ID, ID_EMPENHO, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO,"
                " IDUSO, FONTE, DESDOBRAMENTO, VALOR) VALUES (?, ?, ?, ?, 2024, 1, '500', ?, ?)",
                {AId, AEmpenho, ANumero, AEntidade, ADesdobra, std::string(AValor)});
        };
        // Commitment 1 on contract 1 in two splits; 2 on contract 1 after its due date; 3
        // without contract; 1 of entity 2 on contract 3.
        empenho(1001, 1, 1, 15, 1, "1000", "2024-01-10", 10, 501);
        fonte(1101, 1001, 1, 1, 1, "600");
        fonte(1102, 1001, 1, 1, 2, "400");
        empenho(1002, 2, 1, 15, 1, "500", "2024-07-01", 10, 501);
        fonte(1103, 1002, 2, 1, 1, "500");
        empenho(1003, 3, 1, 16, 0, "333", "2024-02-01", 10, 501);
        fonte(1104, 1003, 3, 1, 1, "333");
        empenho(1005, 1, 2, 16, 3, "200", "2024-01-14", 10, 503);
        fonte(1105, 1005, 1, 2, 1, "200");
        // Contract 1's latest due date is 30/06/2024: 4 on that day, 5 before the signature,
        // 6 annulled in full.
        empenho(1006, 4, 1, 15, 1, "10", "2024-06-30", 10, 501);
        fonte(1106, 1006, 4, 1, 1, "10");
        empenho(1007, 5, 1, 15, 1, "20", "2024-01-02", 10, 501);
        fonte(1107, 1007, 5, 1, 1, "20");
        empenho(1008, 6, 1, 15, 1, "70.07", "2024-03-01", 10, 501);
        fonte(1108, 1008, 6, 1, 1, "70.07");
        Sql("INSERT INTO CON_EMPENHO_ANULACAO (ID, ID_EMPENHO, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO,"
            " ANU_CODIGO, ANU_DATA, ANU_VALOR) VALUES (3002, 1008, 6, 1, 2024, 2, '2024-03-02', 70.07)");
        Sql("INSERT INTO CON_EMPENHO_ANULACAO_FONTE (ID, ID_EMPENHO_ANUL, EXE_ANO, IDUSO, FONTE,"
            " DESDOBRAMENTO, ANU_CODIGO, EMP_N_EMPENHO, ENT_CODIGO, VALOR_ANULACAO)"
            " VALUES (3102, 3002, 2024, 1, '500', 1, 2, 6, 1, 70.07)");
        // Amendments: of contract 1 by value, term, suppression and other clauses; of contract 2
        // a suppression and one without nature.
        const auto aditivo = [&](int AId, int AContrato, const char* ANumero, int AAno, int ANum,
                                 const char* ANatureza, const char* AValor, const char* AVenc) {
            Sql("INSERT INTO CON_CONTRATO_ADITIVO (ID, ID_CONTRATO, CONT_NUMERO, EXE_CONTRATO,"
                " CONT_TIPO, NUM_ADITIVO, EXE_ADITIVO, NATUREZA, VALOR, DATA_ADITIVO,"
                " DATA_VENCIMENTO) VALUES (?, ?, ?, ?, 1, ?, 2024, ?, ?, '2024-02-01', ?)",
                {AId, AContrato, std::string(ANumero), AAno, ANum,
                 ANatureza ? TFieldValue(std::string(ANatureza)) : TFieldValue(),
                 std::string(AValor), AVenc ? TFieldValue(std::string(AVenc)) : TFieldValue()});
        };
        aditivo(201, 1, "12", 2024, 1, "V+", "5000", nullptr);
        aditivo(202, 1, "12", 2024, 2, "P+", "700", "2024-06-30");
        aditivo(203, 1, "12", 2024, 3, "V-", "2000", nullptr);
        aditivo(204, 1, "12", 2024, 4, "OC", "100", nullptr);
        aditivo(205, 2, "7", 2022, 1, "X-", "200", nullptr);
        aditivo(206, 2, "7", 2022, 2, nullptr, "50", nullptr);
        // Appropriations: contract 1 in 2024 and 2023, contract 3 of entity 2; contract 2 has
        // none in 2024. Contract 4 is closed.
        const auto reserva = [&](int AId, int AContrato, int AAno, int AEntidade, int ACodigo,
                                 const char* AContratado, const char* AUtilizado) {
            Sql("INSERT INTO CON_CONTRATO_DOTACAO (ID, ID_CONTRATO, EXE_ANO_DOTACAO, ENT_DOTACAO,"
                " DES_CODREDUZIDO, VALOR_CONTRATADO, VALOR_UTILIZADO) VALUES (?, ?, ?, ?, ?, ?, ?)",
                {AId, AContrato, AAno, AEntidade, ACodigo, std::string(AContratado),
                 std::string(AUtilizado)});
        };
        reserva(301, 1, 2024, 1, 10, "80000", "1500");
        reserva(302, 1, 2023, 1, 10, "9999", "0");
        reserva(303, 3, 2024, 2, 10, "5000", "200");
        contrato(4, "15", 2024, 1, 16, "2024-01-03", "2024-06-15", "300", "0");
        contrato(5, "70", 2024, 1, 15, "2024-01-04", "2025-12-31", "70000", "0");
        Sql("UPDATE CON_CONTRATO SET DATA_ENCERRAMENTO = '2024-03-01' WHERE ID = 4");
        // The commitments tied to their contracts: 1 of both entities and the restos 123/2022
        // (2 names a contract but has no link).
        const auto vinculo = [&](int AId, int AEmpenho, int ANumero, int AEntidade, int AAno) {
            Sql("INSERT INTO CON_EMPENHO_CONTRATO (ID, ID_EMPENHO, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO,"
                " ID_CONTRATO) VALUES (?, ?, ?, ?, ?, 1)",
                {AId, AEmpenho ? TFieldValue(AEmpenho) : TFieldValue(), ANumero, AEntidade, AAno});
        };
        vinculo(401, 1001, 1, 1, 2024);
        vinculo(402, 1005, 1, 2, 2024);
        vinculo(403, 0, 123, 1, 2022);
        ControleInterno = new testing_support::TProcurementStandIn(Session->Database());
        // Biddings: commitment 1 under record 15/2024 (modality 99), 2 under 16/2023 (modality 5).
        Sql("UPDATE CON_EMPENHO SET EMP_NUM_LICITACAO = 15, EMP_ANO_LICITACAO = 2024,"
            " EMP_MOD_LICITACAO = 99, EMP_CDLICITACAO = 501, EMP_DATA_LICITACAO = '2024-01-03'"
            " WHERE ID = 1001");
        Sql("UPDATE CON_EMPENHO SET EMP_NUM_LICITACAO = 16, EMP_ANO_LICITACAO = 2023,"
            " EMP_MOD_LICITACAO = 5, EMP_CDLICITACAO = 502, EMP_DATA_LICITACAO = '2023-11-20'"
            " WHERE ID = 1002");
        Sql("UPDATE OR INSERT INTO INFO_CLIENTE (ID, VERSAO_ESTADO) VALUES (1, 'MT') MATCHING (ID)");
        Sql("INSERT INTO TI_MODALIDADE_LICITACAO (MLIC_CODIGO, MLIC_DESCRICAO, VERSAO_ESTADO)"
            " VALUES (99, 'Registro de preço', 'MT')");
        Sql("INSERT INTO CON_LIQUIDACAO (ID, ID_EMPENHO, LIQ_NUMERO, EMP_N_EMPENHO, ENT_CODIGO,"
            " EXE_ANO, LIQ_DATA, LIQ_VALOR) VALUES (5001, 1001, 1, 1, 1, 2024, '2024-01-15', 400)");
        Sql("INSERT INTO CON_LIQUIDACAO_FONTE (ID, ID_LIQUIDACAO, EXE_ANO, IDUSO, FONTE,"
            " DESDOBRAMENTO, LIQ_NUMERO, EMP_N_EMPENHO, ENT_CODIGO, VALOR)"
            " VALUES (5101, 5001, 2024, 1, '500', 1, 1, 1, 1, 400)");
        Sql("INSERT INTO CON_PAGAMENTO (ID, ID_EMPENHO, PAG_NUMERO, EMP_N_EMPENHO, LIQ_NUMERO,"
            " ENT_CODIGO, EXE_ANO, PAG_DATA, PAG_VALOR)"
            " VALUES (6001, 1001, 41, 1, 1, 1, 2024, '2024-01-20', 250)");
        Sql("INSERT INTO CON_PAGAMENTO_FONTE (ID, ID_PAGAMENTO, PAG_NUMERO, EMP_N_EMPENHO,"
            " EXE_ANO, ENT_CODIGO, LIQ_NUMERO, SEQ, TIPO, COC_CODIGO, IDUSO, FONTE,"
            " DESDOBRAMENTO, VALOR) VALUES (6101, 6001, 41, 1, 2024, 1, 1, 1, 'F', 11, 1, 500, 1, 250)");
        // An annulment of 100,00 of commitment 1's first split.
        Sql("INSERT INTO CON_EMPENHO_ANULACAO (ID, ID_EMPENHO, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO,"
            " ANU_CODIGO, ANU_DATA, ANU_VALOR) VALUES (3001, 1001, 1, 1, 2024, 1, '2024-01-18', 100)");
        Sql("INSERT INTO CON_EMPENHO_ANULACAO_FONTE (ID, ID_EMPENHO_ANUL, EXE_ANO, IDUSO, FONTE,"
            " DESDOBRAMENTO, ANU_CODIGO, EMP_N_EMPENHO, ENT_CODIGO, VALOR_ANULACAO)"
            " VALUES (3101, 3001, 2024, 1, '500', 1, 1, 1, 1, 100)");
        // Restos 123/2022 on contract 2, processed, with a payment of 60,00 in the exercise.
        Sql("INSERT INTO CON_EMPENHO_RESTOS (ID, EXE_ANO, ENT_CODIGO, EMP_N_EMPENHO, EMP_ANO,"
            " CRE_CODIGO, DES_CODREDUZIDO, DES_ORGAO, DES_UNIDADE, DES_FUNCAO, DES_SUBFUNCAO,"
            " DES_PROGRAMA, DES_PROJAT, DES_C1, DES_C2, DES_C3, DES_C4, DES_C5, DES_C6,"
            " FONTE_IDUSO, FONTE_RECURSOS, EMP_DATA, EMP_VALOR, TDESP_CODIGO, EMP_TIPO_EMPENHO,"
            " ID_CONTRATO, RES_PROCESSADO) VALUES (4001, 2024, 1, 123, 2022, 16, 10, '02', '001',"
            " '04', '122', '0001', '2001', '3', '3', '90', '30', '00', '00', 1, '500', '2022-05-05',"
            " 300, 1, 1, 2, 1)");
        Sql("INSERT INTO CON_EMPENHO_RESTOS_FONTE (ID, ID_EMPENHO, EMP_N_EMPENHO, EMP_ANO, EXE_ANO,"
            " ENT_CODIGO, IDUSO, FONTE, DESDOBRAMENTO, VALOR, PROCESSADO) VALUES (4101, 4001, 123,"
            " 2022, 2024, 1, 1, '500', 1, 0, 300)");
        Sql("INSERT INTO CON_PAGAMENTO_RESTOS (ID, ID_EMPENHO, PAG_NUMERO, PAG_DATA, PAG_VALOR,"
            " EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, EMP_ANO) VALUES (4401, 4001, 77, '2024-01-26', 60,"
            " 123, 1, 2024, 2022)");
        Sql("INSERT INTO CON_PAGAMENTO_RESTOS_FONTE (ID, ID_PAGAMENTO, PAG_NUMERO, EMP_N_EMPENHO,"
            " EXE_ANO, EMP_ANO, ENT_CODIGO, SEQ, TIPO, COC_CODIGO, IDUSO, FONTE, DESDOBRAMENTO, VALOR)"
            " VALUES (4501, 4401, 77, 123, 2024, 2022, 1, 1, 'F', 11, 1, 500, 1, 60)");
        // What the payment paid of the processed share (liquidation 0).
        Sql("INSERT INTO CON_PAGAMENTO_RESTOS_LIQUIDACAO (ID, ID_PAGAMENTO, ID_EMPENHO, PAG_NUMERO,"
            " EMP_N_EMPENHO, EMP_ANO, EXE_ANO, ENT_CODIGO, SEQ, LIQ_NUMERO, IDUSO, FONTE,"
            " DESDOBRAMENTO, LIQ_VALOR) VALUES (4601, 4401, 4001, 77, 123, 2022, 2024, 1, 1, 0, 1,"
            " 500, 1, 60)");
        // The sources' STN group and item codes (DRGRP, DRESP).
        Sql("UPDATE CON_EMPENHO_FONTE SET DRGRP_CODIGO = 1, DRESP_CODIGO = 500, DESTREC_CODIGO = '0000'");
        Sql("UPDATE CON_EMPENHO_RESTOS_FONTE SET DRGRP_CODIGO = 1, DRESP_CODIGO = 500,"
            " DESTREC_CODIGO = '0000'");
    }

    static void TearDownTestSuite() {
        delete ControleInterno;
        ControleInterno = nullptr;
        TSessionSuite::TearDownTestSuite();
    }

    // The internal-control system's authorised requisitions, in the execute route's shape.
    static std::string Requisicoes() {
        const TJson rows = {
            {{"fieldTypes", {{{"field", "EMP_N_EMPENHO"}, {"type", "ftInteger"}},
                             {{"field", "ENT_CODIGO"}, {"type", "ftInteger"}},
                             {{"field", "EXE_ANO"}, {"type", "ftInteger"}},
                             {{"field", "EMP_ANO"}, {"type", "ftInteger"}},
                             {{"field", "NRREQUISICAO"}, {"type", "ftString"}},
                             {{"field", "DTREQUISICAO"}, {"type", "ftDate"}},
                             {{"field", "UTILIZACAO"}, {"type", "ftString"}},
                             {{"field", "VALOR"}, {"type", "ftFloat"}}}}},
            {{"EMP_N_EMPENHO", 1}, {"ENT_CODIGO", 1}, {"EXE_ANO", 2024}, {"EMP_ANO", 2024},
             {"NRREQUISICAO", "R-1 Prefeitura"}, {"DTREQUISICAO", "2024-01-12"},
             {"UTILIZACAO", "Cimento"}, {"VALOR", 123.45}},
            {{"EMP_N_EMPENHO", 1}, {"ENT_CODIGO", 2}, {"EXE_ANO", 2024}, {"EMP_ANO", 2024},
             {"NRREQUISICAO", "R-2 Câmara"}, {"DTREQUISICAO", "2024-01-15"},
             {"UTILIZACAO", "Papel"}, {"VALOR", 55.55}},
            {{"EMP_N_EMPENHO", 123}, {"ENT_CODIGO", 1}, {"EXE_ANO", 2024}, {"EMP_ANO", 2022},
             {"NRREQUISICAO", "R-3 Restos"}, {"DTREQUISICAO", "2024-02-01"},
             {"UTILIZACAO", "Brita"}, {"VALOR", 66.66}}};
        return TJson{{"data", rows}}.dump();
    }

    // The internal-control system's biddings and records, in the execute route's shape.
    static std::string Licitacoes(bool ACom2023 = true) {
        TJson types = TJson::array();
        for (const char* f : {"NRCONTRATO", "NRLICITACAO", "CNPJCPF", "NMMETODO", "NMCRITERIO",
                              "TIPO", "NRPROCESSO", "TIPO_CONTRATO", "OBJETO"})
            types.push_back({{"field", f}, {"type", "ftString"}});
        types.push_back({{"field", "CDMETODO"}, {"type", "ftInteger"}});
        types.push_back({{"field", "DTHOMOLOGACAO"}, {"type", "ftDate"}});
        types.push_back({{"field", "DTVALIDADE"}, {"type", "ftDate"}});
        types.push_back({{"field", "VLCONTRATO"}, {"type", "ftFloat"}});
        const auto row = [](const char* AContrato, const char* ALicitacao, const char* ADoc,
                            const char* AMetodo, const char* AProcesso, const char* ATipo,
                            TJson AHomologacao) {
            return TJson{{"NRCONTRATO", AContrato}, {"NRLICITACAO", ALicitacao}, {"CNPJCPF", ADoc},
                         {"NMMETODO", AMetodo}, {"NMCRITERIO", "Menor preço"}, {"TIPO", "GLOBAL"},
                         {"NRPROCESSO", AProcesso}, {"TIPO_CONTRATO", ATipo},
                         {"OBJETO", "Material de limpeza"}, {"CDMETODO", 99},
                         {"DTHOMOLOGACAO", AHomologacao}, {"DTVALIDADE", "2024-12-31"},
                         {"VLCONTRATO", 5000.5}};
        };
        const TJson rows = {
            {{"fieldTypes", types}},
            row("15/2024", "7/2024", "11111111000111", "Pregão Eletrônico", "PROC-77",
                "Ata de Registro de Preço", "2021-03-05"),
            row("16/2023", "16/2023", "11111111000111", "Tomada de Preços", "PROC-88", "Contrato",
                nullptr),
            row("99/2024", "15/2024", "11111111000111", "Concorrência", "PROC-335", "Contrato",
                "2024-01-03")};
        TJson answer = {{"data", rows}};
        if (!ACom2023)
            answer["data"].erase(2);
        return answer.dump();
    }

    // The text with every run of blanks and line ends as one blank (a paragraph read whole).
    static std::string Flat(const std::string& AText) {
        std::string out;
        for (const char c : AText) {
            const bool blank = c == ' ' || c == '\n' || c == '\f' || c == '\r';
            if (blank && (out.empty() || out.back() == ' '))
                continue;
            out += blank ? ' ' : c;
        }
        return out;
    }

    // The statement the last exchange sent, decoded.
    static std::string SentCommand() {
        const auto calls = ControleInterno->Calls();
        if (calls.empty())
            return {};
        const std::string& body = calls.back().Body;
        const std::string prefix = "{\"command\":\"";
        const size_t end = body.find('"', prefix.size());
        return body.rfind(prefix, 0) == 0 && end != std::string::npos
                   ? TLibFunctions::DecodeBase64(body.substr(prefix.size(), end - prefix.size()))
                   : std::string();
    }

    static std::string Text(const TJson& ABody) {
        const TPrinted printed = Print(ABody);
        EXPECT_EQ(printed.Protocol.value("status", -1), 2)
            << ABody.dump() << "\n" << printed.Protocol.dump() << Session->Server().Console();
        return printed.Text;
    }

    static std::string Failure(const TJson& ABody) {
        const TPrinted printed = Print(ABody);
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

    static bool Has(const std::string& AText, const std::string& AWhat) {
        return AText.find(AWhat) != std::string::npos;
    }

    inline static testing_support::TProcurementStandIn* ControleInterno = nullptr;

    // The printed line that holds AKey (empty when none).
    static std::string Line(const std::string& AText, const std::string& AKey) {
        const size_t at = AText.find(AKey);
        if (at == std::string::npos)
            return {};
        const size_t start = AText.rfind('\n', at);
        const size_t end = AText.find('\n', at);
        return AText.substr(start == std::string::npos ? 0 : start + 1,
                            end == std::string::npos ? std::string::npos
                                                     : end - (start == std::string::npos ? 0 : start + 1));
    }
};

TEST_F(ContractReportsTest, CommitmentsByContractFollowOriginSplitAndEntities) {
    struct TCase {
        const char* Name;
        TJson Filter;
        std::vector<const char*> Listed, Left;
    };
    const std::vector<TCase> cases = {
        // Commitments of the exercise only: 1 and 2 of contract 12/2024, each payment read from
        // the exercise's payments; the commitment without contract and the restos left out.
        {"empenhos", {{"tEmpRelatorio", 0}},
         {"(Somente Empenhos)", "Contrato 12/2024 - Alfa Construções", " 1/2024 Ord", " 2/2024 Ord",
          "1.000,00", "100,00", "400,00", "250,00", "650,00", "41"},
         {"123/2022", "333,00", "Câmara", "Contrato 7/2022"}},
        // Restos only: 123/2022 of contract 7/2022, valued by its opening balance, paid from the
        // restos payments.
        {"restos", {{"tEmpRelatorio", 1}},
         {"(Somente Restos)", "Contrato 7/2022 - Beto Pereira", "1.000,00", "123/2022", "300,00",
          "60,00", "240,00", "77"},
         {" 1/2024 Ord", "Contrato 12/2024"}},
        // Both, no caption.
        {"ambos", {{"tEmpRelatorio", 2}}, {"123/2022", " 1/2024 Ord", " 2/2024 Ord"}, {"(Somente"}},
        // The split breaks commitment 1 into its two sources only for exactly "S".
        {"desdobrado", {{"tEmpRelatorio", 0}, {"separarfonterecursos", "S"}},
         {"600,00", "400,00"}, {"1.000,00 "}},
        {"s minúsculo", {{"tEmpRelatorio", 0}, {"separarfonterecursos", "s"}}, {"1.000,00"}, {"600,00"}},
        // Consolidated with both entities: entity 2's commitment on contract 9/2024.
        {"consolidado", {{"tEmpRelatorio", 0}, {"consolidado", 1}, {"strentidadesselecionadas", "1, 2"}},
         {"Contrato 9/2024", "200,00", "Contrato 12/2024"}, {}},
        // Consolidado 2 keeps the working entity for the range.
        {"consolidado 2", {{"tEmpRelatorio", 0}, {"consolidado", 2}, {"strentidadesselecionadas", "1,2"}},
         {"Contrato 12/2024"}, {"Contrato 9/2024"}},
        // A contract range of contract 3 alone, not consolidated: nothing of entity 1.
        {"faixa de contrato", {{"tEmpRelatorio", 2}, {"contrato1", "2"}, {"contrato2", "2"}},
         {"123/2022"}, {" 1/2024 Ord"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TJson body = {{"tagRelatorio", 157}, {"sintetico", 1}};
        body.update(c.Filter);
        const std::string text = Text(body);
        for (const char* what : c.Listed) EXPECT_TRUE(Has(text, what)) << what << "\n" << text;
        for (const char* what : c.Left) EXPECT_FALSE(Has(text, what)) << what << "\n" << text;
    }
    EXPECT_EQ(LastCall("SP_EMPENHO_CONTRATO"),
              "1,1,2024,00,99,000,999,0,999999999,0,999999999,0,1,99,2,2,,1,");
    // The synthetic list prints no payment line.
    const std::string sintetico = Text({{"tagRelatorio", 157}, {"sintetico", 0}});
    EXPECT_TRUE(Has(sintetico, " 1/2024 Ord")) << sintetico;
    EXPECT_FALSE(Has(sintetico, "Valor pago")) << sintetico;
}

TEST_F(ContractReportsTest, AmendmentsCarryTheRunningValue) {
    // Amendment line -> value before, this amendment, value after (base 100.000,00; 'P+' and a
    // blank nature change nothing, 'OC' adds).
    struct TCase {
        const char* Key;
        const char* Antes;
        const char* Depois;
    };
    const std::string text = Text({{"tagRelatorio", 274}});
    for (const TCase& c : std::vector<TCase>{
             {"Por Valor (Acréscimo)", "100.000,00", "105.000,00"},
             {"Por Prazo (Acréscimo)", "105.000,00", "105.000,00"},
             {"Por Valor (Supressão)", "105.000,00", "103.000,00"},
             {"Alterações de Outras Cláusulas", "103.000,00", "103.100,00"},
             {"Por Prazo e Valor (Supressão)", "1.000,00", "800,00"},
             {"50,00", "800,00", "800,00"}}) {
        const std::string line = Line(text, c.Key);
        EXPECT_TRUE(Has(line, std::string(c.Antes) + " ")) << c.Key << ": " << line << "\n" << text;
        EXPECT_TRUE(Has(line, c.Depois)) << c.Key << ": " << line;
    }
    // The base value of contract 2 is its opening balance.
    EXPECT_TRUE(Has(text, "Contrato 7/2022 - Beto Pereira")) << text;
    EXPECT_TRUE(Has(text, "Valor do contrato 1.000,00")) << text;
    // The nature narrows only when it has more than blanks; a quote is a value like any other.
    const std::string prazo = Text({{"tagRelatorio", 274}, {"tipoAditivo", "P+"}});
    EXPECT_TRUE(Has(prazo, "Por Prazo (Acréscimo)")) << prazo;
    EXPECT_FALSE(Has(prazo, "Por Valor (Acréscimo)")) << prazo;
    const std::string brancos = Text({{"tagRelatorio", 274}, {"tipoAditivo", "  "}});
    EXPECT_TRUE(Has(brancos, "Por Valor (Acréscimo)")) << brancos;
    const std::string aspas = Text({{"tagRelatorio", 274}, {"tipoAditivo", "V+' OR '1'='1"}});
    EXPECT_FALSE(Has(aspas, "Acréscimo")) << aspas;
}

TEST_F(ContractReportsTest, ContractQueriesKeepTheirPeriodsAndEntities) {
    struct TCase {
        const char* Name;
        TJson Body;
        std::vector<const char*> Listed, Left;
    };
    const std::vector<TCase> cases = {
        // 340: contract 12 by its appropriation, contract 7 (no appropriation in 2024, due in
        // 2023) only while the period starts before its due date; entity 2's not listed.
        {"340 vigentes", {{"tagRelatorio", 340}, {"dataInicial", "01/01/2024"}},
         {"Contrato: 12/2024 - Credor: Alfa Construções", "80.000,00", "1.500,00", "78.500,00",
          "Data Assinatura: 05/01/2024 - Data Vencimento: 30/06/2024", "1 - ENTIDADE"},
         {"Contrato: 7/2022", "9.999,00", "Contrato: 9/2024"}},
        {"340 sem dotação", {{"tagRelatorio", 340}},
         {"Contrato: 7/2022 - Credor: Beto Pereira", "Contrato Sem Dotação No Exercício"}, {}},
        {"340 órgão 01 a 05", {{"tagRelatorio", 340}, {"orgao1", "1"}, {"orgao2", "5"}},
         {"Contrato: 12/2024"}, {"Contrato Sem Dotação No Exercício"}},
        {"340 consolidado", {{"tagRelatorio", 340}, {"consolidado", 1}, {"strentidadesselecionadas", "1,2"}},
         {"Contrato: 9/2024", "2 - Câmara de Teste"}, {}},
        // 345: after the latest due date (2/2024) or before the signature (5/2024); the one of
        // the due day itself (4/2024) and those inside are not.
        {"345 fora da vigência", {{"tagRelatorio", 345}},
         {"01/07/2024", "02/01/2024", "Contrato 12/2024"}, {"30/06/2024  ", "10/01/2024", "123/2022"}},
        // 346: open contracts due in the period, of the listed entities only; the closed one never.
        {"346 período", {{"tagRelatorio", 346}, {"dataInicial", "01/06/2024"}, {"dataFinal", "31/07/2024"}},
         {"12/2024", "30/06/2024"}, {"9/2024", "15/2024"}},
        {"346 ano", {{"tagRelatorio", 346}, {"dataInicial", "01/01/2024"}, {"dataFinal", "31/12/2024"}},
         {"12/2024"}, {"9/2024", "15/2024"}},
        {"346 consolidado", {{"tagRelatorio", 346}, {"dataInicial", "01/01/2024"}, {"dataFinal", "31/12/2024"},
                             {"consolidado", 1}, {"strentidadesselecionadas", "1,2"}},
         {"12/2024", "9/2024"}, {"15/2024"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string text = Text(c.Body);
        for (const char* what : c.Listed) EXPECT_TRUE(Has(text, what)) << what << "\n" << text;
        for (const char* what : c.Left) EXPECT_FALSE(Has(text, what)) << what << "\n" << text;
    }
}

TEST_F(ContractReportsTest, CommitmentsPerAppropriationAreNetOfAnnulments) {
    const std::string text = Text({{"tagRelatorio", 377}});
    // Commitment 1's first split, less its annulment; the fully annulled 6 sums to 0.
    EXPECT_TRUE(Has(Line(text, "1500.1"), "1/2024") && Has(Line(text, "1500.1"), " 500,00")) << text;
    EXPECT_TRUE(Has(Line(text, "1500.2"), " 400,00")) << text;
    EXPECT_TRUE(Has(Line(text, "01/03/2024"), " 0,00")) << text;
    EXPECT_FALSE(Has(text, "70,07")) << text;
    EXPECT_TRUE(Has(text, "Dotação 10 - 02.001.04.122.0001.2001.3.3.90.30")) << text;
    EXPECT_TRUE(Has(text, "Saldo a empenhar 78.500,00")) << text;
    // A period without the commitments, or a source range without theirs: no rows.
    const std::string vazio = Text({{"tagRelatorio", 377}, {"fonte1", "2000"}, {"fonte2", "2999"}});
    EXPECT_FALSE(Has(vazio, "1/2024")) << vazio;
}

TEST_F(ContractReportsTest, RequisitionsToLiquidateAskTheInternalControlSystem) {
    struct TCase {
        int Origem;
        const char* Condicao;  // what the statement sent adds for the origin
        std::vector<const char*> Listed, Left;
    };
    const std::vector<TCase> cases = {
        {0, "", {"1/2024", "123/2022", "R-1 Prefeitura", "R-2 Câmara", "R-3 Restos", "Entidade 2"},
         {"  2/2024", "  3/2024"}},
        {1, " AND LR.ANO = LR.EMP_ANO", {"1/2024", "R-1 Prefeitura"}, {"123/2022", "R-3 Restos"}},
        {2, " AND LR.ANO <> LR.EMP_ANO", {"123/2022", "R-3 Restos"}, {" 1/2024", "R-1 Prefeitura"}},
        {3, "", {}, {"1/2024", "123/2022", "R-1"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Origem);
        ControleInterno->Reset();
        ControleInterno->Reply("/api/v1/torvane/execute", 200, Requisicoes());
        const std::string text = Text({{"tagRelatorio", 426}, {"tipoCredor1", c.Origem},
                                       {"entidadeSelecionada", 1},
                                       {"strentidadesselecionadas", "1,2"}});
        for (const char* what : c.Listed) EXPECT_TRUE(Has(text, what)) << what << "\n" << text;
        for (const char* what : c.Left) EXPECT_FALSE(Has(text, what)) << what << "\n" << text;
        const auto calls = ControleInterno->Calls();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].Method, "POST");
        EXPECT_EQ(calls[0].Path, "/api/v1/torvane/execute");
        EXPECT_EQ(calls[0].Type, "edtOpen");
        const std::string prefix = "{\"command\":\"";
        const std::string suffix = "\", \"exportFieldsTypes\":true}";
        ASSERT_EQ(calls[0].Body.rfind(prefix, 0), 0u) << calls[0].Body;
        ASSERT_GT(calls[0].Body.size(), prefix.size() + suffix.size());
        EXPECT_EQ(calls[0].Body.substr(calls[0].Body.size() - suffix.size()), suffix) << calls[0].Body;
        const std::string command = TLibFunctions::DecodeBase64(calls[0].Body.substr(
            prefix.size(), calls[0].Body.size() - prefix.size() - suffix.size()));
        EXPECT_TRUE(Has(command, "FROM SISREQUISICAO LR WHERE COALESCE(LR.REQ_AUT_EMP_STATUS, 'W') = 'A'"
                                 " AND LR.LIQ_NUMERO IS NULL AND LR.EMP_NUM IS NOT NULL AND LR.ANO >= 2024" +
                                 std::string(c.Condicao)))
            << command;
        if (c.Origem == 0) {
            // Each commitment shows its own entity's requisitions: the same number 1 of both.
            const size_t camara = text.find("Entidade 2");
            ASSERT_NE(camara, std::string::npos);
            EXPECT_FALSE(Has(text.substr(0, camara), "R-2 Câmara")) << text;
            EXPECT_FALSE(Has(text.substr(camara), "R-1 Prefeitura")) << text;
            EXPECT_TRUE(Has(Line(text, "R-1 Prefeitura"), "123,45")) << text;
        }
    }
    // The default empty entity list is the working entity.
    ControleInterno->Reply("/api/v1/torvane/execute", 200, Requisicoes());
    const std::string plain = Text({{"tagRelatorio", 426}, {"entidadeSelecionada", 1}});
    EXPECT_TRUE(Has(plain, "R-1 Prefeitura")) << plain;
    EXPECT_FALSE(Has(plain, "Entidade 2")) << plain;
    // An answer without "data": the commitments print without requisitions.
    ControleInterno->Reply("/api/v1/torvane/execute", 200, "{}");
    const std::string semDados = Text({{"tagRelatorio", 426}, {"entidadeSelecionada", 1}});
    EXPECT_TRUE(Has(semDados, "1/2024")) << semDados;
    EXPECT_FALSE(Has(semDados, "R-1")) << semDados;
}

TEST_F(ContractReportsTest, AFailingInternalControlSystemEndsThePrint) {
    ControleInterno->Reply("/api/v1/torvane/execute", 500, "{\"error\":\"banco indisponível\"}");
    const std::string refused = Failure({{"tagRelatorio", 426}, {"entidadeSelecionada", 1}});
    EXPECT_TRUE(Has(refused, "banco indisponível")) << refused;
    // A server out of reach: a port nothing listens on.
    const auto port = Session->Database()->GetValueFromSql(
        "SELECT PORTA FROM ENTIDADE_TORVANE WHERE ID = 801");
    Sql("UPDATE ENTIDADE_TORVANE SET PORTA = 9 WHERE ID = 801");
    const std::string unreachable = Failure({{"tagRelatorio", 426}, {"entidadeSelecionada", 1}});
    Sql("UPDATE ENTIDADE_TORVANE SET PORTA = ? WHERE ID = 801", {port.at("PORTA")});
    EXPECT_FALSE(unreachable.empty());
    ControleInterno->Reply("/api/v1/torvane/execute", 200, Requisicoes());
}

TEST_F(ContractReportsTest, ContractStatementsAndClosingTerms) {
    // 253: each contract with its commitments, committed less annulled, the amendments' value.
    const std::string extrato = Text({{"tagRelatorio", 253}, {"dataFinal", ""}});
    EXPECT_TRUE(Has(extrato, "Contrato 12/2024 - Alfa Construções")) << extrato;
    EXPECT_TRUE(Has(extrato, "Aditivos 3.100,00 Valor atualizado 103.100,00")) << extrato;
    EXPECT_TRUE(Has(Line(extrato, " 1/2024"), "900,00") && Has(Line(extrato, " 1/2024"), "250,00"))
        << extrato;
    EXPECT_TRUE(Has(extrato, "Contrato 7/2022 - Beto Pereira")) << extrato;
    EXPECT_FALSE(Has(extrato, "Contrato 9/2024")) << extrato;
    EXPECT_EQ(LastCall("SP_REL_CONTRATOS"), "1,2024,0,999999999,1,0,,1,,N,");
    // In force on 01/03/2024: 12 (15 closed that day, 7 due in 2023).
    const std::string vigentes = Text({{"tagRelatorio", 253}, {"contratosVigente", "S"},
                                       {"dataFinal", "01/03/2024"}});
    EXPECT_TRUE(Has(vigentes, "Contrato 12/2024")) << vigentes;
    EXPECT_FALSE(Has(vigentes, "Contrato 7/2022")) << vigentes;
    EXPECT_FALSE(Has(vigentes, "Contrato 15/2024")) << vigentes;

    // 273: variables by the body (QUEBRA_POR_ANO only for exactly "S", DEMONSTRAR_LIQUIDACAO
    // from apresentaHistorico whatever the body sent), movements up to the final date.
    struct TCase {
        TJson Filter;
        bool Quebra, Historico;
    };
    for (const TCase& c : std::vector<TCase>{
             {{{"quebraRelatorio", "S"}, {"apresentaHistorico", true}, {"demonstrarLiquidacao", 0}}, true, true},
             {{{"quebraRelatorio", "s"}, {"apresentaHistorico", false}, {"demonstrarLiquidacao", 1}}, false, false}}) {
        TJson body = {{"tagRelatorio", 273}, {"dataFinal", "31/12/2024"}};
        body.update(c.Filter);
        const std::string text = Text(body);
        EXPECT_EQ(Has(text, "quebra por ano"), c.Quebra) << body.dump() << text;
        EXPECT_EQ(Has(text, "com histórico das liquidações"), c.Historico) << body.dump() << text;
        EXPECT_TRUE(Has(text, "Movimento até 31/12/2024")) << text;
        const std::string pago = Line(text, "20/01/2024");
        EXPECT_TRUE(Has(pago, "400,00") && Has(pago, "250,00") && Has(pago, " 41 ")) << text;
    }
    const std::string janeiro = Text({{"tagRelatorio", 273}, {"dataFinal", "16/01/2024"}});
    EXPECT_FALSE(Has(janeiro, "20/01/2024")) << janeiro;
    EXPECT_TRUE(Has(janeiro, "400,00")) << janeiro;

    // 409 and 420: contracts above 70.000,00 only (70/2024 of exactly 70.000,00 left out); 420
    // sends 99 as the procurement modality whatever the body held.
    const std::string grandes = Text({{"tagRelatorio", 409}, {"dataInicial", "31/12/2024"}});
    EXPECT_TRUE(Has(grandes, "Contrato 12/2024")) << grandes;
    EXPECT_FALSE(Has(grandes, "70/2024")) << grandes;
    EXPECT_FALSE(Has(grandes, "Contrato 7/2022")) << grandes;
    EXPECT_EQ(LastCall("SP_REL_CONTRATOS_EXTRATO"),
              "1900,2500,0,999999999,0,2024-12-31,,1,,,A,0,999999999,99,0,999999999");
    const std::string notas =
        Text({{"tagRelatorio", 420}, {"tipolicitacao", 5}, {"dataInicial", "31/12/2024"}});
    EXPECT_TRUE(Has(LastCall("SP_REL_CONTRATOS_EXTRATO"), ",999999999,99,0,")) << LastCall("SP_REL_CONTRATOS_EXTRATO");
    EXPECT_TRUE(Has(notas, "TERMO DE ENCERRAMENTO DAS NOTAS DE EMPENHO DO CONTRATO Nº 12/2024")) << notas;
    EXPECT_TRUE(Has(notas, "Alfa Construções")) << notas;
    EXPECT_FALSE(Has(notas, "70/2024")) << notas;
    EXPECT_TRUE(Has(Line(notas, " 1/2024"), "900,00") && Has(Line(notas, " 1/2024"), "250,00")) << notas;

    // 385: a letter per contract with the entity, the supplier and the signatures; the pension
    // regime's entity prints its own template.
    Sql("UPDATE CON_CREDOR SET CRE_RUA = 'das Flores, 10', CRE_BAIRRO = 'Centro', CRE_CEP = '78000000',"
        " CRE_CIDADE = 'Cuiabá', CRE_ESTADO = 'MT' WHERE CRE_CODIGO = 15");
    Sql("INSERT INTO CON_SOCIO (ID, SOC_CODIGO, SOC_NOME, SOC_CPF, CRE_CODIGO) VALUES (1, 1, 'Sócia Um', '33333333333', 15)");
    Sql("UPDATE CON_ENTIDADE SET ENT_RESPONSAVEL = 'Prefeita Teste', ENT_CPF_RESP = '44444444444',"
        " ENT_CIDADE = 'Cuiabá', ENT_UF = 'MT' WHERE ENT_CODIGO = 1");
    const std::string termo = Text({{"tagRelatorio", 385}, {"contrato1", "1"}, {"contrato2", "1"}});
    for (const char* what : {"TERMO DE ENCERRAMENTO DO CONTRATO Nº 12/2024", "Alfa Construções",
                             "Rua das Flores, 10", "Prefeita Teste", "dão por encerrado", "Obra da escola"})
        EXPECT_TRUE(Has(termo, what)) << what << "\n" << termo;
    EXPECT_FALSE(Has(termo, "REGIME PRÓPRIO")) << termo;
    EXPECT_EQ(LastCall("SP_TERMO_ENCERRA_CONTRATO"), "1900,2500,1,1,C,0,,1,");
    Sql("UPDATE OR INSERT INTO TI_TIPO_UNIDADE_ORCAMENTARIA (CODIGO, ABREVIACAO) VALUES (77, 'RPPS')"
        " MATCHING (CODIGO)");
    Sql("UPDATE CON_ENTIDADE SET TIPO_UNIDADEG = 77 WHERE ENT_CODIGO = 1");
    const std::string rpps = Text({{"tagRelatorio", 385}, {"contrato1", "1"}, {"contrato2", "1"}});
    Sql("UPDATE CON_ENTIDADE SET TIPO_UNIDADEG = NULL WHERE ENT_CODIGO = 1");
    EXPECT_TRUE(Has(rpps, "REGIME PRÓPRIO DE") && Has(rpps, "PREVIDÊNCIA SOCIAL")) << rpps;
    EXPECT_TRUE(Has(rpps, "Prefeita Teste")) << rpps;
}

TEST_F(ContractReportsTest, PriceRegistrationStatementsCarryTheirLegalBasis) {
    ControleInterno->Reset();
    ControleInterno->Reply("/api/v1/torvane/execute", 200, Licitacoes());
    // 403: record 15/2024 located by its number and the supplier's document, homologated on
    // 5/3/2021; 16/2023 has a row of another number: the defaults, not the previous row's.
    const std::string extrato = Flat(Text({{"tagRelatorio", 403}, {"entidadeSelecionada", 1},
                                                 {"dataInicial", "31/12/2024"}}));
    EXPECT_TRUE(Has(extrato, "FUNDAMENTAÇÃO LEGAL: Licitação Pública Processo nº PROC-77, na modalidade"
                             " de Pregão Eletrônico nº 7/2024 devidamente homologada pelo ordenador de"
                             " despesa aos 5 dias do mês Março de 2021, com arrimo na Lei n.º 8.666, de 21"
                             " de junho de 1993; Lei n.º 10.520, de 17 de julho de 2002. Este(s) Empenho(s)"
                             " vincula-se às cláusulas e condições estabelecidas na referida Ata de Registro"
                             " de Preço"))
        << extrato;
    EXPECT_FALSE(Has(extrato, "<b>")) << extrato;
    EXPECT_TRUE(Has(extrato, "Processo PROC-77")) << extrato;
    // 16/2023 is located but has no homologation date: the fixed words, no date.
    EXPECT_TRUE(Has(extrato, "Processo nº PROC-88, na modalidade de Tomada de Preços nº 16/2023 devidamente"
                             " homologada pelo ordenador de despesa aos 0 dias do mês de , com arrimo"))
        << extrato;
    EXPECT_TRUE(Has(extrato, "Homologação Empenho")) << extrato;
    const std::string command = SentCommand();
    EXPECT_TRUE(Has(command, "'Ata de Registro de Preço'")) << command;
    EXPECT_TRUE(Has(command, "CC.ANO BETWEEN 1950 AND 2024) CC WHERE") && Has(command, "BETWEEN 0 AND 999999999 AND 99 = 99"))
        << command;

    // Without a row for 16/2023 its group prints the defaults, never the 15/2024 row's before it.
    ControleInterno->Reply("/api/v1/torvane/execute", 200, Licitacoes(false));
    const std::string execucao = Flat(Text({{"tagRelatorio", 348}, {"entidadeSelecionada", 1},
                                            {"dataInicial", "31/12/2024"}}));
    const size_t segunda = execucao.find("Ata / Licitação 16/2023");
    ASSERT_NE(segunda, std::string::npos) << execucao;
    EXPECT_TRUE(Has(execucao.substr(0, segunda), "PROC-77")) << execucao;
    EXPECT_FALSE(Has(execucao.substr(segunda), "PROC-77")) << execucao;
    EXPECT_TRUE(Has(execucao.substr(segunda),
                    "Licitação Pública Processo nº , na modalidade de nº devidamente homologada"
                    " pelo ordenador de despesa aos 0 dias do mês de , com arrimo"))
        << execucao;
    const std::string ano = Flat(Text({{"tagRelatorio", 348}, {"entidadeSelecionada", 1},
                                       {"anoLicitacao", 2023}, {"dataInicial", "31/12/2024"}}));
    EXPECT_FALSE(Has(ano, "15/2024")) << ano;
    EXPECT_TRUE(Has(SentCommand(), "CC.ANO BETWEEN 2023 AND 2023")) << SentCommand();
    ControleInterno->Reply("/api/v1/torvane/execute", 200, Licitacoes());

    // 335: the record of the bidding number with a homologation date; a null date's fixed words.
    const std::string licitacao = Flat(Text({{"tagRelatorio", 335}, {"entidadeSelecionada", 1}}));
    EXPECT_TRUE(Has(licitacao, "Processo nº PROC-335, na modalidade de Concorrência nº 15/2024 devidamente"
                               " homologada pelo ordenador de despesa aos 3 dias do mês Janeiro de 2024"))
        << licitacao;
    EXPECT_TRUE(Has(licitacao, "Processo nº PROC-88, na modalidade de Tomada de Preços nº 16/2023"
                               " devidamente homologada pelo ordenador de despesa aos 0 dias do mês de ,"))
        << licitacao;
    EXPECT_TRUE(Has(licitacao, "REGISTRO DE PREÇO")) << licitacao;
}

TEST_F(ContractReportsTest, PriceRegistrationArgumentsByTag) {
    ControleInterno->Reply("/api/v1/torvane/execute", 200, Licitacoes());
    struct TCase {
        int Tag;
        TJson Filter;
        const char* Chamada;   // the procedure's arguments ("" for 335)
        const char* Consulta;  // a part of the internal-control statement
        std::vector<const char*> Listed, Left;
    };
    const std::vector<TCase> cases = {
        {348, {{"emp1", 7}}, "1950,2024,0,999999999,0,1900-01-01,,1,,0,null", "AND 99 = 99", {}, {}},
        {403, {{"emp1", 7}, {"tipolicitacao", 5}}, "1950,2024,0,999999999,0,1900-01-01,,1,,7,5",
         "AND 99 = 5", {}, {"Ata / Licitação"}},
        {403, {{"nlicitacao", 15}, {"anoLicitacao", 2024}, {"dataInicial", "31/12/2024"}},
         "2024,2024,15,15,0,2024-12-31,,1,,0,null",
         "CC.ANO BETWEEN 2024 AND 2024) CC WHERE", {"Ata / Licitação 15/2024"}, {}},
        {386, {}, "1950,2024,0,999999999,0,2024-01-31,,1,,0,null", "CC.DTVALIDADE, CC.VLCONTRATO",
         {"TERMO DE ENCERRAMENTO DA ATA DE REGISTRO DE PREÇO Nº 15/2024", "válida até 31/12/2024"}, {}},
        {408, {}, "1950,2024,0,999999999,0,2500-12-31,,1,,0,0", "SP.CDTIPO = 6",
         {"TERMO DE ENCERRAMENTO DO CREDENCIAMENTO Nº 15/2024", "PROC-77"}, {}},
        {413, {{"cdlicitacao", 502}}, "1950,2024,0,999999999,0,2500-12-31,,1,,0,0", "SP.CDMETODO = 10",
         {"Ata / Licitação 16/2023"}, {"15/2024"}},
        {414, {}, "1950,2024,0,999999999,0,2500-12-31,,1,,0,0", "SP.CDMETODO = 10",
         {"TERMO DE ENCERRAMENTO DA DISPENSA Nº 15/2024"}, {}},
        // 335 with 99: records only (the second branch), the master of modality 99 only.
        {335, {{"tipolicitacao", 99}}, "", "WHERE 99 = 99", {"15/2024"}, {"16/2023"}},
        {335, {}, "", "WHERE 99 <> 0", {"15/2024", "16/2023"}, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.Tag) + " " + c.Filter.dump());
        TJson body = {{"tagRelatorio", c.Tag}, {"entidadeSelecionada", 1}};
        if (c.Filter.is_object())
            body.update(c.Filter);
        const std::string text = Flat(Text(body));
        if (*c.Chamada)
            EXPECT_EQ(LastCall("SP_REL_ATA_EXTRATO"), c.Chamada);
        EXPECT_TRUE(Has(SentCommand(), c.Consulta)) << SentCommand();
        for (const char* what : c.Listed) EXPECT_TRUE(Has(text, what)) << what << "\n" << text;
        for (const char* what : c.Left) EXPECT_FALSE(Has(text, what)) << what << "\n" << text;
    }
    const std::string refused =
        Failure({{"tagRelatorio", 335}, {"entidadeSelecionada", 1}, {"dataHomologacao", "31/02/2024"}});
    EXPECT_TRUE(Has(refused, "Data inválida '31/02/2024'")) << refused;
    const std::string homologada = Text({{"tagRelatorio", 335}, {"entidadeSelecionada", 1},
                                         {"dataHomologacao", "20/11/2023"}});
    EXPECT_TRUE(Has(homologada, "16/2023")) << homologada;
    EXPECT_FALSE(Has(homologada, "15/2024")) << homologada;
}

TEST_F(ContractReportsTest, RangesTakeIntegersOnly) {
    struct TCase {
        int Tag;
        const char* Field;
        const char* Sent;
    };
    const std::vector<TCase> cases = {
        {157, "contrato1", "1 OR 1=1"},
        {157, "contrato2", "9)--"},
        {157, "ano1", "2024'"},
        {157, "desdobramento1", "1; DROP"},
        {157, "desdobramento2", "x"},
        {274, "contrato1", "0) OR (1=1"},
        {345, "contrato2", "9 9"},
        {377, "contrato1", "-1"},
        {426, "contrato1", "1,2"},
        {253, "contrato2", "9x"},
        {273, "ano2", "2024 OR 1=1"},
        {385, "contrato1", "'1'"},
        {409, "contrato2", "1e3"},
        {420, "ano1", "19 00"},
        {426, "desdobramento1", "0 OR 1=1"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.Tag) + " " + c.Field);
        const std::string refusal = Failure({{"tagRelatorio", c.Tag}, {c.Field, c.Sent}});
        EXPECT_TRUE(Has(refusal, std::string("Valor inválido para ") + c.Field + ": '" + c.Sent + "'"))
            << refusal;
    }
}

}  // namespace contract_reports_tests
