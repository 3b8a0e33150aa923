// Postings and the month they fall in: once March is closed through its route, every kind of
// posting dated in March (saves, an annulment, a delete) is refused with "A competência de
// Março está fechada." and writes nothing; a change of a document stored in a closed month is
// refused even when its new date is open; after March is reopened with its counter-key the
// same postings go through.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Session.hpp"
#include "framework/ReopeningCode.hpp"

namespace closed_month_tests {

using TJson = nlohmann::ordered_json;

const std::string kV1 = "/api/v1/torvane/contabil/";
const std::string kMarchClosed = "A competência de Março está fechada.";
const std::string kFebruaryClosed = "A competência de Fevereiro está fechada.";

class ClosedMonthTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        if (::testing::Test::HasFatalFailure())
            return;
        // The entity's bank accounts its documents move money on.
        Session->Database()->ExecuteSql(
            "UPDATE OR INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO,"
            " PCASP_CODIGO) VALUES (0, 1, 'Conta 0', '11111190000') MATCHING (COC_CODIGO)");
        auto db = Session->Database();
        for (const std::string& sql : std::vector<std::string>{
                 "INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA, CRE_CNPJ,"
                 " CRE_PORTECREDOR) VALUES (10, 'Papelaria', 'J', '11222333000181', 1)",
                 "INSERT INTO CON_TIPO_DESPESA (TDES_CODIGO, TDES_DESCRICAO)"
                 " VALUES (1, 'Ordinário')",
                 "INSERT INTO TBO_PROJAT (PRJ_CODIGO, EXE_ANO, PRJ_PROJAT, PRJ_DESCRICAO)"
                 " VALUES (1, 2024, '2001', 'Manutenção')",
                 "INSERT INTO TBO_ORGAO (ID, ORG_CODIGO, EXE_ANO, ENT_CODIGO, ORG_ORGAO,"
                 " ORG_UNIDADE, ORG_DESCRICAO) VALUES (10, 1, 2024, 1, '02', '001', 'Secretaria')",
                 "INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO, PCASP_CODIGO)"
                 " VALUES (75, 1, 'Movimento', '11111190000')",
                 "INSERT INTO CON_CONTA_CORRENTE_FONTE (ID, EXE_ANO, ENT_CODIGO, COC_CODIGO,"
                 " FONTE_IDUSO, FONTE_RECURSOS, DESDOBRAMENTO_FONTE, DRGRP_CODIGO, DRESP_CODIGO,"
                 " DESTREC_CODIGO, SALDO_INICIAL) VALUES (76, 2024, 1, 75, 1, '500', 0, 1, 500,"
                 " '0000000', 100000)",
                 "UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, ESFINGE)"
                 " VALUES (1, 1, 0) MATCHING (ENT_CODIGO)",
                 // An appropriation for the commitments (the commitment of 2024 n. 71 with its
                 // liquidation 1 for the payments, n. 63 with liquidation 1 and payment 1 for
                 // the payment annulment, n. 43 for the liquidation, n. 31 for the annulment).
                 "INSERT INTO TBO_DESPESA (ID, ENT_CODIGO, EXE_ANO, DES_CODREDUZIDO, DES_ORGAO,"
                 " DES_UNIDADE, DES_FUNCAO, DES_SUBFUNCAO, DES_PROGRAMA, DES_PROJAT, DES_C1,"
                 " DES_C2, DES_C3, DES_C4, DES_C5, DES_C6, ID_ORGAO, FONTE_IDUSO, FONTE_RECURSOS,"
                 " DESP_TOTAL_DISP_OPERACOES) VALUES (972, 1, 2024, 972, '02', '001', '04', '122',"
                 " '0001', '2001', '3', '3', '90', '30', '00', '00', 10, 1, '500', 500)"})
            db->ExecuteSql(sql);
        for (const auto& [id, number] :
             std::vector<std::pair<int, int>>{{971, 71}, {963, 63}, {943, 43}, {931, 31}}) {
            db->ExecuteSql(
                "INSERT INTO CON_EMPENHO (ID, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, EMP_DATA,"
                " CRE_CODIGO, ID_DESPESA, EMP_VALOR, EMP_DISPONIVEL, EMP_DISP_LIQUIDADO,"
                " EMP_LIQUIDADO, EMP_PAGO, EMP_TIPO_EMPENHO, EMP_HISTORICO) VALUES (?, ?, 1, 2024,"
                " '2024-01-05', 10, 972, 5000, 5000, 5000, 0, 0, 1, 'Manutenção')",
                {TFieldValue(id), TFieldValue(number)});
            if (number == 71 || number == 63)
                db->ExecuteSql(
                    "INSERT INTO CON_EMPENHO_FONTE (ID, ID_EMPENHO, EMP_N_EMPENHO,"
                    " ENT_CODIGO, EXE_ANO, IDUSO, FONTE, DESDOBRAMENTO, DRGRP_CODIGO,"
                    " DRESP_CODIGO, DESTREC_CODIGO) VALUES (?, ?, ?, 1, 2024, 1, '500',"
                    " 0, 1, 500, '0000000')",
                    {TFieldValue(id), TFieldValue(id), TFieldValue(number)});
        }
        for (const auto& [id, commitment, number] :
             std::vector<std::tuple<int, int, int>>{{9711, 971, 71}, {9631, 963, 63}}) {
            db->ExecuteSql(
                "INSERT INTO CON_LIQUIDACAO (ID, ID_EMPENHO, LIQ_NUMERO, EMP_N_EMPENHO,"
                " ENT_CODIGO, EXE_ANO, LIQ_MES, LIQ_DIA, LIQ_DATA, LIQ_VALOR, LIQ_VALOR_LIQUIDO,"
                " LIQ_PAGO) VALUES (?, ?, 1, ?, 1, 2024, 3, 1, '2024-03-01', 1000, 1000, 0)",
                {TFieldValue(id), TFieldValue(commitment), TFieldValue(number)});
            db->ExecuteSql(
                "INSERT INTO CON_LIQUIDACAO_FONTE (ID, ID_LIQUIDACAO, LIQ_NUMERO, EMP_N_EMPENHO,"
                " ENT_CODIGO, EXE_ANO, IDUSO, FONTE, DESDOBRAMENTO, DRGRP_CODIGO, DRESP_CODIGO,"
                " DESTREC_CODIGO, VALOR) VALUES (?, ?, 1, ?, 1, 2024, 1, 500, 0, 1, 500,"
                " '0000000', 1000)",
                {TFieldValue(id), TFieldValue(id), TFieldValue(number)});
        }
        for (const std::string& sql : std::vector<std::string>{
                 "INSERT INTO CON_OP (ID, OP_NUMERO, EXE_ANO, ENT_CODIGO, OP_TIPO, EMP_N_NUMERO,"
                 " EMP_ANO, LIQ_NUMERO, PAG_NUMERO) VALUES (9641, 41, 2024, 1, 0, 63, 2024, 1, 1)",
                 "INSERT INTO CON_PAGAMENTO (ID, ID_LIQUIDACAO, ID_EMPENHO, PAG_NUMERO,"
                 " EMP_N_EMPENHO, LIQ_NUMERO, ENT_CODIGO, EXE_ANO, PAG_DATA, PAG_VALOR, PAG_MES,"
                 " PAG_DIA, ID_OP) VALUES (9641, 9631, 963, 1, 63, 1, 1, 2024, '2024-03-05', 900,"
                 " 3, 5, 9641)",
                 // The restos commitment 25 of 2023 carried into 2024.
                 "INSERT INTO TBO_DESPESA (ID, ENT_CODIGO, EXE_ANO, DES_CODREDUZIDO, DES_ORGAO,"
                 " DES_UNIDADE, DES_FUNCAO, DES_SUBFUNCAO, DES_PROGRAMA, DES_PROJAT, DES_C1,"
                 " DES_C2, DES_C3, DES_C4, DES_C5, DES_C6) VALUES (982, 1, 2023, 982, '02', '001',"
                 " '04', '122', '0001', '2001', '3', '3', '90', '30', '00', '00')",
                 "INSERT INTO CON_EMPENHO (ID, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, CRE_CODIGO)"
                 " VALUES (9810, 25, 1, 2023, 10)",
                 "INSERT INTO CON_EMPENHO_RESTOS (ID, EXE_ANO, ENT_CODIGO, EMP_N_EMPENHO, EMP_ANO,"
                 " CRE_CODIGO, ID_DESPESA, EMP_DATA, EMP_VALOR, EMP_DISPONIVEL, EMP_TIPO_EMPENHO)"
                 " VALUES (9801, 2024, 1, 25, 2023, 10, 982, '2023-05-10', 1300, 1300, 1)",
                 "INSERT INTO CON_EMPENHO_RESTOS_FONTE (ID, ID_EMPENHO, EMP_N_EMPENHO, EMP_ANO,"
                 " EXE_ANO, ENT_CODIGO, IDUSO, FONTE, DESDOBRAMENTO, VALOR, PROCESSADO,"
                 " DRGRP_CODIGO, DRESP_CODIGO, DESTREC_CODIGO) VALUES (9801, 9801, 25, 2023, 2024,"
                 " 1, 1, 500, 0, 1000, 300, 1, 500, '0000000')",
                 // The extra-budget account of the receipts.
                 "INSERT INTO CON_TIPO_CONTA_EXTRA (TCE_CODIGO, TCE_DESCRICAO) VALUES"
                 " (501, 'ISS de terceiros')",
                 "INSERT INTO CON_TIPO_CONTA_EXTRA_AJUSTES (ID, TCE_CODIGO, EXE_ANO, ENT_CODIGO,"
                 " PCASP_CODIGO) VALUES (2024, 501, 2024, 1, '218810101')",
                 // The months of 2024: January finalised, February closed, March open.
                 "INSERT INTO CON_COMPETENCIA (EXE_ANO, ENT_CODIGO, COM_CODIGO, COM_STATUS)"
                 " VALUES (2024, 1, 1, 2)",
                 "INSERT INTO CON_COMPETENCIA (EXE_ANO, ENT_CODIGO, COM_CODIGO, COM_STATUS)"
                 " VALUES (2024, 1, 2, 1)",
                 "INSERT INTO CON_COMPETENCIA (EXE_ANO, ENT_CODIGO, COM_CODIGO, COM_STATUS)"
                 " VALUES (2024, 1, 3, 0)"})
            db->ExecuteSql(sql);
        for (const std::string state : {"", "MS", "MT"}) {
            db->ExecuteSql(
                "INSERT INTO TBO_FONTE_RECURSOS (CODIGO, EXE_ANO, VERSAO_ESTADO,"
                " DESCRICAO) VALUES ('500', 2024, ?, 'Recursos livres')",
                {state});
            db->ExecuteSql(
                "INSERT INTO TBO_DESDOBRAMENTO_FONTE (CODIGO, EXE_ANO, VERSAO_ESTADO,"
                " DESCRICAO) VALUES (0, 2024, ?, 'Geral')",
                {state});
            db->ExecuteSql(
                "INSERT INTO PLANO_CONTASPCASP (EXE_ANO, ETCE_CODIGO, VERSAO_ESTADO,"
                " DESCRICAO) VALUES (2024, '218810101', ?, 'Consignações')",
                {state});
        }
        // The appropriation of the commitment saves, through its route.
        const TJson appropriation = TJson::parse(R"({"exeAno": 2024, "entCodigo": 1,
            "desCodreduzido": 201, "desOrgao": "02", "desUnidade": "001", "desFuncao": "04",
            "desSubfuncao": "122", "desPrograma": "0001", "desProjat": "2001", "desC1": "3",
            "desC2": "3", "desC3": "90", "desC4": "30", "desC5": "00", "desC6": "00",
            "desCaracterizacao": "Material", "fonteIduso": 1, "fonteRecursos": "500",
            "desdobramentoFonte": 0, "drgrpCodigo": 1, "drespCodigo": 500,
            "destrecCodigo": "0000", "desValorFixa": 1000000.0, "reoEstmesTotal": 1000000.0,
            "reoEstmes1": 1000000.0, "idOrgao": 10})");
        const TAnswer saved = Answer(
            Session->Client().Put(kV1 + "despesa/", appropriation.dump(), "application/json"));
        ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
        // A note stored in February (closed).
        db->ExecuteSql(
            "INSERT INTO CON_NOTAS_LANCAMENTOS_PCASP (CODIGO, EXE_ANO, ENT_CODIGO,"
            " DATA_LANCAMENTO, TIPO_PERIODO, TIPO_CAIXA, TMC_CODIGO, DESCRICAO,"
            " OBSERVACAO) VALUES (900, 2024, 1, '2024-02-10', 1, 0, 2, 'Ajuste',"
            " 'Obs')");
    }

    static httplib::Headers Month(int AMonth = 3) {
        return {{"exercicio", "2024"}, {"competencia", std::to_string(AMonth)}};
    }
    // A request of the month AMonth of 2024 (March unless said).
    static TAnswer Send(const std::string& AMethod, const std::string& APath,
                        const std::string& ABody = "{}", int AMonth = 3) {
        auto client = Session->Client();
        const httplib::Headers month = Month(AMonth);
        return Answer(AMethod == "DELETE" ? client.Delete(kV1 + APath, month)
                      : AMethod == "PUT"
                          ? client.Put(kV1 + APath, month, ABody, "application/json")
                          : client.Post(kV1 + APath, month, ABody, "application/json"));
    }
    static int64_t Count(const std::string& ATable) {
        return Session->Database()
            ->GetValueFromSql("SELECT COUNT(*) N FROM " + ATable)["N"]
            .AsInteger();
    }
    static int64_t MarchStatus() {
        return Session->Database()
            ->GetValueFromSql(
                "SELECT COM_STATUS N FROM CON_COMPETENCIA WHERE EXE_ANO = 2024 AND"
                " ENT_CODIGO = 1 AND COM_CODIGO = 3")["N"]
            .AsInteger();
    }
    // The counter-key that reopens March, as the maker's support makes it from the route's key.
    static std::string MarchKey() {
        const TAnswer key =
            Answer(Session->Client().Get(kV1 + "competencia/contrachave/3", Month()));
        const std::string hash = TLibFunctions::RC4Hash(
            TLibFunctions::destroca(key.Body["data"].value("ContraChave", "")),
            TLibFunctions::kReopeningCodePassword);
        return hash.substr(0, 15) + hash.substr(hash.size() - 16);
    }

    // A journal note of 100 between two accounts, on ADate.
    static TJson Note(const std::string& ADate, int ACodigo = 0) {
        const auto line = [](const char* ASide) {
            return TJson{{"etceCodigo", "36110010000"},
                         {"tipoLancamento", ASide},
                         {"tipoSaldo", ASide},
                         {"valor", 100},
                         {"tipoCodContacorrente", 8}};
        };
        return {{"codigo", ACodigo},   {"dataLancamento", ADate},
                {"tipoPeriodo", 1},    {"tipoCaixa", 0},
                {"tmcCodigo", 2},      {"descricao", "Ajuste"},
                {"observacao", "Obs"}, {"conNotasDet", TJson::array({line("D"), line("C")})}};
    }
};

// A posting route, its body (JSON text; empty for a delete) and the rows a refused posting must
// leave as they were.
struct TPosting {
    const char* Name;
    const char* Method;
    std::string Path;
    std::string Body;
    std::string Table;
};

TEST_F(ClosedMonthTest, PostingsOfAClosedMonthWaitForItsReopening) {
    // What the delete acts on, saved while March is open.
    const TAnswer stored = Send("POST", "notalancamento/", Note("12/03/2024").dump());
    ASSERT_EQ(stored.Status, 200) << stored.Body.dump();
    const std::string noteId = std::to_string(stored.Body["data"].value("id", 0));

    const std::vector<TPosting> postings = {
        {"commitment", "POST", "empenho/", R"({"empData": "15/03/2024", "desCodreduzido": 201,
            "desSubelemento": "01", "creCodigo": 10, "tdespCodigo": 1, "empValor": 100.0,
            "empHistorico": "Material de expediente", "empRef": 8,
            "empenhoFonte": [{"fonte": 500, "iduso": 1, "desdobramento": 0, "valor": 100.0,
                "destrecCodigo": "0000", "drespCodigo": 500, "drgrpCodigo": 1}]})",
         "CON_EMPENHO"},
        {"commitment annulment", "POST", "empenho/anulacao/", R"({"idEmpenho": 931,
            "anuData": "15/03/2024", "anuHistorico": "Anulação parcial", "anuValor": 40,
            "anuTipo": 1, "anulCodigomotivo": 5, "conEmpenhoAnulacaoFonteArray": [{"iduso": 1,
                "fonte": 500, "desdobramento": 0, "valorAnulacao": 40}]})",
         "CON_EMPENHO_ANULACAO"},
        {"liquidation", "POST", "liquidacao", R"({"liqNumero": 0, "empNEmpenho": 43,
            "idEmpenho": 943, "liqData": "10/03/2024", "liqDataatesto": "10/03/2024",
            "liqMes": 3, "liqDia": 10, "liqValor": 1000, "liqHistorico": "Medição de março",
            "empTipoEmpenho": 1, "empDispLiquidado": 5000, "liquidacaoFonte": [{"iduso": 1,
                "fonte": 500, "desdobramento": 0, "valor": 1000, "drgrpCodigo": 1,
                "drespCodigo": 0, "destrecCodigo": "1"}]})",
         "CON_LIQUIDACAO"},
        {"payment", "POST", "pagamento", R"({"id": 0, "empNEmpenho": 71, "idEmpenho": 971,
            "liqNumero": 1, "idLiquidacao": 9711, "pagData": "15/03/2024", "pagMes": 3,
            "pagDia": 15, "pagValor": 400, "pagHistorico": "Pagamento de março",
            "op": [{"empNNumero": 71, "exeAno": 2024, "opTipo": 0, "liqNumero": 1}],
            "fontePagamento": [{"tipo": "F", "iduso": 1, "fonte": 500, "desdobramento": 0,
                "cocCodigo": 75, "drgrpCodigo": 1, "drespCodigo": 500,
                "destrecCodigo": "0000000", "valor": 400}],
            "financeiro": [{"cocCodigo": 75, "cclValor": 400, "fonteIduso": 1,
                "fonteRecursos": 500, "desdobramentoFonte": 0, "mesMes": 3, "docCodigo": 1}]})",
         "CON_PAGAMENTO"},
        {"payment annulment", "POST", "pagamento/anulacao/", R"({"idPagamento": 9641,
            "empNEmpenho": 63, "pagNumero": 1, "liqNumero": 1, "dataAnulacao": "15/03/2024",
            "mesAnulacao": 3, "pagValorAnulado": 100, "panuMotivo": "Pagamento em duplicidade",
            "pagamentoFonteAnul": [{"tipo": "F", "cocCodigo": 0, "iduso": 1, "fonte": 500,
                "desdobramento": 0, "anulado": 100}]})",
         "CON_PAGAMENTO_ANUL"},
        {"journal note", "POST", "notalancamento/", Note("15/03/2024").dump(),
         "CON_NOTAS_LANCAMENTOS_PCASP"},
        {"journal note delete", "DELETE", "notalancamento/" + noteId, "",
         "CON_NOTAS_LANCAMENTOS_PCASP"},
        {"restos commitment annulment", "POST", "empenhorestos/anulacao/", R"({"idEmpenho": 9801,
            "anuData": "15/03/2024", "anuDia": 15, "mesMes": 3, "anuTipo": 1, "anuValor": 100,
            "obsCancelamento": "Cancelamento por decreto", "decNdecreto": 4, "decAno": 2024,
            "conEmpenhoRestosAnulacaoFonArray": [{"iduso": 1, "fonte": 500, "desdobramento": 0,
                "valorAnulacao": 100, "drgrpCodigo": 1, "drespCodigo": 500,
                "destrecCodigo": "0000000"}]})",
         "CON_EMPENHO_RESTOS_ANULACAO"},
        {"extra-budget receipt", "POST", "lancmovextrareceita/", R"({"movNlanc": 0,
            "movTipo": "N", "tceCodigo": 501, "tceDescricao": "ISS de terceiros", "orgCodigo": 1,
            "idOrgao": 10, "movData": "15/03/2024", "movMes": 3, "movDia": 15, "movValor": 50,
            "movHistorico": "ISS retido por terceiros", "fonteIduso": 1, "fonteRecursos": "500",
            "desdobramentoFonte": 0, "entInterferencia": 0, "receitaFinanceiro": [{
                "cocCodigo": 75, "cclValor": 50, "fonteIduso": 1, "fonteRecursos": 500,
                "desdobramentoFonte": 0, "docCodigo": 1}]})",
         "CON_LANC_MOV_EXTRA_RECEITA"}};
    // A change of the note stored in February to a date of March.
    const TPosting fromFebruary{"change of a February note", "PUT", "notalancamento/",
                                Note("16/03/2024", 900).dump(), "CON_NOTAS_LANCAMENTOS_PCASP"};

    // March is closed by its route.
    const TAnswer closed = Send("POST", "competencia/fechamento/n/3");
    ASSERT_EQ(closed.Status, 200) << closed.Body.dump();
    ASSERT_EQ(MarchStatus(), 1);

    for (const TPosting& p : postings) {
        SCOPED_TRACE(p.Name);
        const int64_t before = Count(p.Table);
        const TAnswer answer = Send(p.Method, p.Path, p.Body);
        EXPECT_EQ(answer.Status, 400) << answer.Body.dump();
        EXPECT_NE(answer.Body.dump().find(kMarchClosed), std::string::npos) << answer.Body.dump();
        EXPECT_EQ(Count(p.Table), before);
    }

    // A wrong counter-key leaves March closed; its own reopens it.
    const std::string key = MarchKey();
    const TAnswer wrong =
        Send("POST", "competencia/cancelarfechamento/n/3?contrachave=" + key.substr(1) +
                         (key[0] == '0' ? "1" : "0"));
    EXPECT_EQ(wrong.Status, 400) << wrong.Body.dump();
    EXPECT_EQ(MarchStatus(), 1);
    const TAnswer reopened = Send("POST", "competencia/cancelarfechamento/n/3?contrachave=" + key);
    ASSERT_EQ(reopened.Status, 200) << reopened.Body.dump();
    ASSERT_EQ(MarchStatus(), 0);

    for (const TPosting& p : postings) {
        SCOPED_TRACE(p.Name);
        const TAnswer answer = Send(p.Method, p.Path, p.Body);
        EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
        EXPECT_TRUE(answer.Body.value("status", false)) << answer.Body.dump();
    }
    // February stays closed: the note stored there is not moved into March.
    const TAnswer stillClosed = Send(fromFebruary.Method, fromFebruary.Path, fromFebruary.Body);
    EXPECT_EQ(stillClosed.Status, 400);
    EXPECT_EQ(Count(fromFebruary.Table + " WHERE CODIGO = 900 AND DATA_LANCAMENTO = '2024-02-10'"),
              1);
    EXPECT_NE(stillClosed.Body.dump().find(kFebruaryClosed), std::string::npos)
        << stillClosed.Body.dump();
    // A finalised month takes nothing either.
    const TAnswer finalised = Send("POST", "notalancamento/", Note("15/01/2024").dump(), 1);
    EXPECT_EQ(finalised.Status, 400);
    EXPECT_NE(finalised.Body.dump().find("A competência de Janeiro está fechada."),
              std::string::npos)
        << finalised.Body.dump();
}

}  // namespace closed_month_tests
