// The rules of a liquidation over HTTP: bodies that break rules and the exact entries each one
// answers (status 400, every entry's path and message, in order), one body that breaks many at
// once, a date that is none ending the rules, cents added as fixed-point values, the rules the
// entity's settings turn on, the commitment's balance of a new liquidation whatever its "id"
// says, and the protocol of the stored row on a change.
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Session.hpp"

namespace liquidation_validation_tests {

using TJson = nlohmann::ordered_json;

// POST goes to this path as it stands; Save adds a trailing slash for PUT.
const std::string kRoot = "/api/v1/torvane/contabil/liquidacao";

// Messages the cases below meet more than once.
const std::string kFontes = "O valor da liquidação deve ser igual ao valor das Fontes vinculadas.";
// The trailing space belongs to the message. Entries are compared for exact equality, so trimming
// it here would fail the cases that expect it.
const std::string kAtestoMes = "Data do Atesto não pode ser diferente do mês selecionado. ";
const std::string kCodigoBarras = "O Código de Barras do Título não é válido.";
const std::string kDisponivel =
    "A soma do valor líquido da liquidação mais as consignações não pode ultrapassar o valor "
    "disponível do Empenho.";

// Two ordered_json objects are equal only when their keys come in the same order, so "path" has to
// stay before "message".
TJson Entry(const std::string& APath, const std::string& AMessage) {
    return TJson{{"path", APath}, {"message", AMessage}};
}

// Holds one server session and one set of registers for the whole suite. SetUpTestSuite inserts
// creditors, expense and commitments once; SetUp empties the tables the tests write to before each
// test. The commitments are not put back between tests, so whatever a test changes in them stays
// for the tests after it.
class LiquidationValidationTest : public testing_support::TSessionSuite {
protected:
    // The base call comes first because everything after it goes through Session. The rows follow
    // their references: creditor and organ, then the expense that names organ 961, then the
    // commitments that name creditor 960 and expense 962. In each commitment the ID is 900 plus
    // its number (51 is row 951), which WithInvoice relies on.
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        auto db = Session->Database();
        db->ExecuteSql("INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA, CRE_CNPJ)"
                       " VALUES (960, 'Serviços Delta', 'J', '11222333000181')");
        db->ExecuteSql("INSERT INTO TBO_ORGAO (ID, ORG_CODIGO, EXE_ANO, ENT_CODIGO, ORG_ORGAO,"
                       " ORG_UNIDADE, ORG_DESCRICAO) VALUES (961, 961, 2024, 1, '02', '001', 'Obras')");
        db->ExecuteSql(
            "INSERT INTO TBO_DESPESA (ID, ENT_CODIGO, EXE_ANO, DES_CODREDUZIDO, DES_ORGAO,"
            " DES_UNIDADE, DES_FUNCAO, DES_SUBFUNCAO, DES_PROGRAMA, DES_PROJAT, DES_C1, DES_C2,"
            " DES_C3, DES_C4, DES_C5, DES_C6, ID_ORGAO) VALUES (962, 1, 2024, 962, '02', '001',"
            " '04', '122', '0001', '2001', '3', '3', '90', '39', '00', '00', 961)");
        // 51: plenty of balance; 52: 150.00 left to liquidate; 53 refers to an advance and 54
        // to an invoice.
        for (const char* values :
             {"951, 51, 5000, 5000, NULL", "952, 52, 5000, 150, NULL", "953, 53, 5000, 5000, 1",
              "954, 54, 5000, 5000, 8"})
            db->ExecuteSql(std::string("INSERT INTO CON_EMPENHO (ID, EMP_N_EMPENHO, EMP_VALOR,"
                                       " EMP_DISP_LIQUIDADO, EMP_REF, ENT_CODIGO, EXE_ANO,"
                                       " EMP_DATA, CRE_CODIGO, ID_DESPESA, EMP_TIPO_EMPENHO)"
                                       " VALUES (") +
                           values + ", 1, 2024, '2024-03-01', 960, 962, 1)");
        // 966 another creditor; 967 a second register of 960's CNPJ; 56 and 57 their
        // commitments.
        db->ExecuteSql("INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA, CRE_CNPJ)"
                       " VALUES (966, 'Comércio Zeta', 'J', '11444777000161')");
        // The CNPJ is the same as creditor 960's under another code. The invoice tests need that
        // pair to show that the document decides, not the register.
        db->ExecuteSql("INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA, CRE_CNPJ)"
                       " VALUES (967, 'Serviços Delta Filial', 'J', '11222333000181')");
        // These strings carry more columns than the ones of the loop above because the creditor
        // differs from row to row; only the expense and the commitment type are left for the fixed
        // tail.
        for (const char* values : {"956, 56, 5000, 5000, NULL, 1, 2024, '2024-03-01', 966",
                                   "957, 57, 5000, 5000, NULL, 1, 2024, '2024-03-01', 967"})
            db->ExecuteSql(std::string("INSERT INTO CON_EMPENHO (ID, EMP_N_EMPENHO, EMP_VALOR,"
                                       " EMP_DISP_LIQUIDADO, EMP_REF, ENT_CODIGO, EXE_ANO,"
                                       " EMP_DATA, CRE_CODIGO, ID_DESPESA, EMP_TIPO_EMPENHO)"
                                       " VALUES (") +
                           values + ", 962, 1)");
    }
    // Runs before each test, so the tests can expect absolute row counts and need not clean up
    // after themselves. The jobs have to end before the deletes, or one left from the previous
    // test could still be writing to rows of these tables.
    void SetUp() override {
        // A saved liquidation or annulment starts its e-Sfinge export, which stamps its rows.
        WaitJobsEnded();
        // The settings and signatures are emptied along with the liquidations, so the rules that
        // TheEntitysSettingsTurnTheirRulesOn switches on are off again in the next test. A test
        // that writes to another table must add it here or restore it itself.
        for (const char* table :
             {"CON_LIQUIDACAO_ANULACAO", "CON_LIQUIDACAO_ANULACAO_FONTE", "CON_LIQUIDACAO", "CON_LIQUIDACAO_FONTE", "CON_NOTA_FISCAL", "CON_ADIANTAMENTO",
              "CON_DIARIA", "CON_BILHETE", "CON_LIQUIDACAO_FATURA", "CON_LIQUIDACAO_REINF",
              "CON_CONFIGURACOES", "CON_ASSINATURAS", "CON_EMPENHO_CONTRATO",
              "CON_EMPENHO_CONTRATO_ITENS"})
            Session->Database()->ExecuteSql(std::string("DELETE FROM ") + table);
    }

    // A source of AValue; a liquidation names each source (AFonte) once.
    static TJson Source(double AValue, int AFonte = 500) {
        // The defaults form one complete source, so a case that changes only the value or AFonte
        // meets no blank-field entry. Two sources in one body need different AFonte values, such
        // as 500 and 501.
        return TJson{{"iduso", 1},       {"fonte", AFonte},   {"desdobramento", 0},
                     {"valor", AValue},  {"drgrpCodigo", 1},  {"drespCodigo", 0},
                     {"destrecCodigo", "1"}};
    }
    // A liquidation of commitment 51 that keeps every rule.
    static TJson Body(double AValue = 100) {
        // AValue goes both to the liquidation and to its single source, so the two agree for any
        // amount. The date lies in month 3, the month Save sends in its header. Cases that move
        // liqData leave liqMes and liqDia as they are here.
        return TJson{{"liqNumero", 0},
                     {"empNEmpenho", 51},
                     {"idEmpenho", 951},
                     {"liqData", "10/03/2024"},
                     {"liqDataatesto", "10/03/2024"},
                     {"liqMes", 3},
                     {"liqDia", 10},
                     {"liqValor", AValue},
                     {"liqHistorico", "Serviços de março"},
                     {"liquidacaoFonte", TJson::array({Source(AValue)})}};
    }
    // Only the advance's own date varies, since that is what the rules compare with the
    // liquidation's 10/03/2024. The value of 100 matches the default Body.
    static TJson Advance(const std::string& ADate) {
        return TJson{{"adtData", ADate},   {"adtDatalimite", "20/03/2024"}, {"orgCodigo", "02"},
                     {"uniCodigo", "001"}, {"adtTipo", 0},                  {"adtObjetivo", "Viagem"},
                     {"adtValor", 100}};
    }
    // The default value equals the default Body's, as a per diem of another value is reported. The
    // departure is measured against 10/03/2024: in the leap year 2024, 09/02 is 20 days before
    // 29/02 and so 30 days before 10/03, the last day accepted, while 08/02 is 31 days before and
    // refused.
    static TJson PerDiem(const std::string& ADeparture, double AValue = 100) {
        return TJson{{"diaDestino", "Cuiabá"},
                     {"diaOrigem", "Campo Grande"},
                     {"diaDtSaida", ADeparture},
                     {"diaDtRetorno", "05/03/2024"},
                     {"diaValor", AValue},
                     {"diaQtd", 1},
                     {"cfpessdDatadocumentodiaria", "10/03/2024"},
                     {"diaObjetivo", "Curso"},
                     {"diaNatureza", "1"},
                     {"ufOrigem", "MS"},
                     {"munIbgeOrigem", 5002704},
                     {"cfpessTipodiaria", "1"},
                     {"munIbgeDestino", 5103403},
                     {"ufDestino", "MT"}};
    }
    // Value, due date and type pass the rules, which leaves the bar code as the only thing a case
    // can break.
    static TJson Bill(const std::string& ABarCode) {
        return TJson{{"codigoBarras", ABarCode},
                     {"dataVencimento", "20/03/2024"},
                     {"valorPagamento", 100},
                     {"tipo", 1}};
    }
    // Posts a new liquidation or, with APut, sends a change. The PUT's URL names no row, so its
    // body should be built from the "data" of an earlier answer, which carries the id. The
    // "competencia" header is fixed at month 3; a body dated in another month therefore meets the
    // month rules.
    static TAnswer Save(const TJson& ABody, bool APut = false) {
        auto client = Session->Client();
        const httplib::Headers headers{{"competencia", "3"}};
        return Answer(APut ? client.Put(kRoot + "/", headers, ABody.dump(), "application/json")
                           : client.Post(kRoot, headers, ABody.dump(), "application/json"));
    }
    // ATable is pasted into the statement, so a caller may add a WHERE clause after the table
    // name, as the parallel test does. The count comes back as text and is compared with text; an
    // empty result gives "", which equals no number and fails the expectation.
    static std::string Count(const std::string& ATable) {
        const auto row = Session->Database()->GetValueFromSql("SELECT COUNT(*) FROM " + ATable);
        return row.empty() ? "" : row.begin()->second.AsString();
    }
    // The invoice check is Mato Grosso do Sul's: the server takes the state at its start. A test
    // restarts it in MS and, when it ends, back in no state.
    static void RestartIn(const std::string& AState) {
        // The state is written before the server is stopped, because a running server keeps the
        // one it read at its start. MATCHING (ID) updates row 1 or creates it, so the call can be
        // repeated.
        Session->Database()->ExecuteSql(
            "UPDATE OR INSERT INTO INFO_CLIENTE (ID, VERSAO_ESTADO) VALUES (1, ?) MATCHING (ID)",
            {AState});
        // The order is stop, wait for the exit, start: the new process is started only once the
        // old one has ended with code 0. An ASSERT macro returns from the function it stands in,
        // so a failure here ends RestartIn and is recorded against the running test.
        Session->Server().Signal(SIGTERM);
        ASSERT_EQ(Session->Server().WaitExit(), 0);
        ASSERT_TRUE(Session->Server().StartListening()) << Session->Server().Console();
    }
    // Restores the state from a destructor, so it also happens when an ASSERT leaves the test
    // early. Declare it right after RestartIn("MS"), in the scope of the test body.
    struct TNoState {
        ~TNoState() { RestartIn(""); }
    };
    // A liquidation of ACommitment with one invoice.
    static TJson WithInvoice(int ACommitment, const std::string& ANumber,
                             const std::string& ASeries) {
        // The invoice is consistent with the rest: 90 net plus 10 discount is its value of 100,
        // which is also the liquidation's. No other invoice rule is broken, so a refusal can only
        // speak of the number and series.
        TJson body = Body();
        body["empNEmpenho"] = ACommitment;
        // Relies on the numbering of SetUpTestSuite: commitment 51 is row 951, commitment 57 is
        // row 957.
        body["idEmpenho"] = 900 + ACommitment;
        body["notaFiscal"] = TJson::array(
            {{{"notNumero", ANumber}, {"notSerie", ASeries}, {"notObjeto", "Peças"},
              {"notData", "09/03/2024"}, {"notValorNota", 100}, {"notValorLiquido", 90},
              {"notValorDesconto", 10}}});
        return body;
    }

    // Change receives a fresh Body and breaks it; Entries is the whole answer expected, in order,
    // not a part of it. Name appears in the failure messages to tell the cases apart.
    struct TCase {
        const char* Name;
        // A std::function rather than a plain pointer, since some cases capture helpers of their
        // test by reference.
        std::function<void(TJson&)> Change;
        TJson Entries;
    };
    // Each case's body refused with exactly its entries, and nothing stored.
    static void ExpectRefused(const std::vector<TCase>& ACases) {
        // Each case starts from its own Body, so nothing carries over from one to the next. The
        // count is taken once at the end and compared with zero, so this helper fits only tests
        // that have stored no liquidation before calling it.
        for (const TCase& c : ACases) {
            TJson body = Body();
            c.Change(body);
            const TAnswer answer = Save(body);
            EXPECT_EQ(answer.Status, 400) << c.Name << ": " << answer.Body.dump();
            EXPECT_EQ(answer.Body["status"], false) << c.Name;
            EXPECT_EQ(answer.Body["data"], c.Entries) << c.Name << "\n"
                                                      << answer.Body["data"].dump(1);
        }
        EXPECT_EQ(Count("CON_LIQUIDACAO"), "0");
    }
};

// Each body breaks one rule, or the few that its change cannot avoid breaking together. The
// entries are compared as a whole, so a rule that starts to report something extra fails the case
// just as one that goes silent.
TEST_F(LiquidationValidationTest, EachBrokenRuleAnswersItsPathAndMessage) {
    // In the first case the sources add up to 33.333 + 66.666 = 99.999. Rounded to cents that
    // total would be 100.00 and pass, so the refusal shows that the sum is compared with its
    // fractions.
    ExpectRefused({
        {"fontes que somam 99,999 contra 100,00",
         [](TJson& b) { b["liquidacaoFonte"] = TJson::array({Source(33.333), Source(66.666, 501)}); },
         TJson::array({Entry("liquidacaoFonte.valor", kFontes)})},
        // Without a funding source the rules end before the sources: no month rule either.
        {"sem fonte, em fevereiro",
         [](TJson& b) {
             b.erase("liquidacaoFonte");
             // Both dates move together. Moving liqData alone would leave the attest date after it
             // and add the entry of the case "atesto depois da liquidação".
             b["liqData"] = b["liqDataatesto"] = "10/02/2024";
         },
         TJson::array({Entry("liquidacaoFonte.valor", kFontes), Entry("liqDataatesto", kAtestoMes)})},
        {"em fevereiro, competência de março",
         [](TJson& b) { b["liqData"] = b["liqDataatesto"] = "10/02/2024"; },
         TJson::array({Entry("liqDataatesto", kAtestoMes),
                       Entry("liqData", "Você está tentando lançar um Liquidação com a data no mês "
                                        "de Fevereiro. Não é permitido o lançamento fora do mês "
                                        "selecionado no momento")})},
        {"atesto depois da liquidação",
         [](TJson& b) { b["liqDataatesto"] = "11/03/2024"; },
         TJson::array({Entry("liqDataatesto",
                             "Data do Atesto não pode ser maior que a data da liquidação.")})},
        {"adiantamento um dia depois da liquidação",
         [](TJson& b) { b["adiantamento"] = TJson::array({Advance("11/03/2024")}); },
         TJson::array({Entry("adtData", "O campo data do  Adiantamento de Pessoal não pode ser "
                                        "inferior a data da liquidação.")})},
        {"diária saída 31 dias antes",
         [](TJson& b) { b["diaria"] = TJson::array({PerDiem("08/02/2024")}); },
         TJson::array({Entry("diaDtSaida", " A Data de Saída não pode ultrapassar 30 dias da data "
                                           "de liquidação.")})},
        {"código de barras de 43",
         [](TJson& b) { b["boletoFaturas"] = TJson::array({Bill(std::string(43, '8'))}); },
         TJson::array({Entry("codigoBarras", kCodigoBarras)})},
        {"código de barras de 45",
         [](TJson& b) { b["boletoFaturas"] = TJson::array({Bill(std::string(45, '8'))}); },
         TJson::array({Entry("codigoBarras", kCodigoBarras)})},
        {"código de barras em branco",
         [](TJson& b) { b["boletoFaturas"] = TJson::array({Bill("   ")}); },
         TJson::array({Entry("codigoBarras", "Informe o Código de Barras do Título.")})},
        {"empenho de nota fiscal sem nota",
         [](TJson& b) {
             // Row 954 is the commitment that refers to an invoice, and Body carries none, which
             // is all this case needs.
             b["idEmpenho"] = 954;
             b["empNEmpenho"] = 54;
         },
         TJson::array({Entry("not_numero", "Quando o empenho for referente a nota fiscal deve "
                                           "preencher os dados da nota fiscal.")})},
        {"consignações acima do valor",
         [](TJson& b) {
             // The second row spells its keys with underscores, and it has to be counted too:
             // 60.004 alone is below 100, and only with 40.006 does the sum reach 100.01 and go
             // over.
             b["receita_extra"] = TJson::array(
                 {{{"tceCodigo", 3}, {"cocCodigo", 4}, {"movValor", 60.004}},
                  {{"tce_codigo", 3}, {"coc_codigo", 4}, {"mov_valor", 40.006}}});
         },
         TJson::array({Entry("liq_valor",
                             "A soma das Consignações não pode ser superior ao valor liquidado.")})},
        {"nota com valor diferente de líquido mais desconto",
         [](TJson& b) {
             // Net plus discount is 90.004 + 10.004 = 100.008, which rounded as a total would
             // equal the invoice's 100.01. The case is refused all the same, so the total must not
             // be rounded into agreement.
             b["notaFiscal"] = TJson::array(
                 {{{"notNumero", "9"}, {"notSerie", "A"}, {"notObjeto", "Peças"},
                   {"notData", "09/03/2024"}, {"notValorNota", 100.01},
                   {"notValorLiquido", 90.004}, {"notValorDesconto", 10.004}}});
         },
         TJson::array({Entry("notValorNota",
                             "O valor total da nota não é igual ao valor liquido mais desconto.")})},
    });
}

// Shows that an ordinary broken rule does not stop the ones after it, and fixes the order in which
// they answer. Every date here can be read as a date, because one that cannot would end the list
// early.
TEST_F(LiquidationValidationTest, OneBodyBreakingManyRulesGetsEveryEntryInOrder) {
    TJson body = Body();
    body["idEmpenho"] = 953;  // refers to an advance; its number comes from it
    // Zero adds no entry of its own: the number is taken from idEmpenho, here row 953.
    body["empNEmpenho"] = 0;
    body["liqDataatesto"] = "11/03/2024";
    body["liqHistorico"] = "  ";
    // One row feeds two places of the answer. Its value of 50 against 100 gives the very first
    // entry, while the blank source and the three absent codes are reported near the end.
    body["liquidacaoFonte"] = TJson::array({{{"iduso", 1}, {"fonte", 0}, {"desdobramento", 0},
                                            {"valor", 50}}});
    body["receita_orcamentaria"] = TJson::array({{{"recValor", 0}}});
    // The 10 stays below the liquidation's 100, so the rule on the sum of the withholdings is
    // silent and only the two absent codes are reported.
    body["receita_extra"] = TJson::array({{{"movValor", 10}}});
    // Net 90 plus discount 0 is not 100, so the invoice's own total is reported. The total of the
    // linked invoices is reported as well, although notValorNota equals the liquidation's 100, so
    // that total does not rest on notValorNota alone. Blank series and object are answered twice
    // each, with different messages.
    body["notaFiscal"] = TJson::array({{{"notNumero", "77"}, {"notSerie", " "}, {"notObjeto", ""},
                                        {"notData", "09/03/2024"}, {"notValorNota", 100},
                                        {"notValorLiquido", 90}, {"notValorDesconto", 0}}});
    // The arrival on 11/03 lies one day before the departure on 12/03. An hour of ":" counts as
    // blank, just like the empty one.
    body["bilhete"] = TJson::array({{{"bilDestino", ""}, {"bilNumero", nullptr},
                                     {"bilDtChegada", "11/03/2024"}, {"bilDtEmisssao", "05/03/2024"},
                                     {"bilDtSaida", "12/03/2024"}, {"bilTipoTransporte", 0},
                                     {"bilMotivo", ""}, {"bilHorasaida", ":"},
                                     {"bilHorachegada", ""}}});
    // The 80 differs from the liquidation's 100, which gives the diaValor entry.
    TJson perDiem = PerDiem("01/03/2024", 80);
    // The entry for a quantity of zero has an empty path; it is told apart by its message.
    perDiem["diaQtd"] = 0;
    body["diaria"] = TJson::array({perDiem});
    // A base of 5 below a tax of 10 breaks the income tax rule, and the nature of 0 is reported as
    // not given.
    body["liquidacaoReinf"] = TJson::array({{{"idNatureza", 0}, {"creCodigo", 960},
                                             {"vlrbaseir", 5}, {"vlrir", 10}}});
    // Four fields, four entries: a code of 3 characters, no due date, a payment of zero and no
    // type.
    body["boletoFaturas"] = TJson::array({{{"codigoBarras", "123"}, {"dataVencimento", ""},
                                           {"valorPagamento", 0}, {"tipo", nullptr}}});
    const TAnswer answer = Save(body);
    EXPECT_EQ(answer.Status, 400);
    // The order is that of the rules, not of the body's fields: the history is a field of the
    // liquidation itself, yet its entry comes after those of the per diem. Paths mix camel case
    // and underscores (recValor, coc_codigo) and messages hold irregular spaces; both are compared
    // literally, so don't tidy them.
    const TJson expected = TJson::array({
        Entry("liquidacaoFonte.valor", kFontes),
        Entry("liqDataatesto", "Data do Atesto não pode ser maior que a data da liquidação."),
        Entry("adt_tipo", "Quando o empenho for referente a  adiantamento deve preencher os dados "
                          "do adiantamento."),
        Entry("reoCodigo", "O campo Código da receita orçamentária está em branco."),
        Entry("recValor", "O campo Valor da receita orçamentária está em branco."),
        Entry("coc_codigo", "O campo Conta Corrente da receita orçamentária está em branco."),
        Entry("tceCodigo", "O campo Código da receita extra-orçamentária está em branco."),
        Entry("cocCodigo", "O campo Conta Corrente da receita extra-orçamentária está em branco."),
        Entry("notSerie", "O Campo Série da Nota Fiscal está em branco."),
        Entry("notObjeto", "O Campo Objetivo da Nota Fiscal está em branco."),
        Entry("notValorNota", "O valor total da nota não é igual ao valor liquido mais desconto."),
        Entry("notSerie", "O campo série da nota em branco. "),
        Entry("notObjeto", "O campo histórico da nota fiscal está em branco."),
        Entry("liqValor",
              "O valor da liquidação deve ser igual ao valor total das notas fiscais vinculadas."),
        Entry("bilDestino", "O campo Destino do Bilhete está em branco."),
        Entry("bilNumero", "O campo número do Bilhete está em branco."),
        Entry("bilTipoTransporte", " campo Tipo de Transporte do Bilhete está em branco."),
        Entry("bilMotivo", "O campo motivo do Bilhete está em branco."),
        Entry("bil_dt_chegada", "O campo Data de Chegada não pode ser inferior a Data de Saída."),
        Entry("bilHorasaida", "O campo Hora de saída do bilhete está em branco."),
        Entry("bilHorachegada", "O campo Hora de Chegada do bilhete está em branco."),
        Entry("diaValor", " Valor da Liquidação é diferente do valor da diária ."),
        Entry("", "O campo Quantidade da Diária  não pode ser zero."),
        Entry("liqHistorico", "O campo Histórico está em branco."),
        Entry("fonte", "O campo Fonte da Liquidação está em branco."),
        Entry("drgrpCodigo", "O campo drgrp_codigo da Fonte da  Liquidação está em branco."),
        Entry("drespCodigo", "O campo dresp_codigo da  Fonte da Liquidação está em branco."),
        Entry("destrecCodigo", "O campo Desdobramento da Fonte da Liquidação está em branco."),
        Entry("idNatureza", "O campo Id da natureza é obrigatório."),
        Entry("vlrbaseir", "O Valor Base do IR não pode ser menor que Valor IR."),
        Entry("codigoBarras", kCodigoBarras),
        Entry("dataVencimento", "Informe a Data de Vencimento do Título."),
        Entry("valorPagamento", "O Valor do Pagamento não pode ser menor ou igual a \"zero\"."),
        Entry("tipo", "Informe o Tipo do Título."),
    });
    EXPECT_EQ(answer.Body["data"], expected) << answer.Body["data"].dump(1);
    EXPECT_EQ(Count("CON_LIQUIDACAO"), "0");
}

// A date that cannot be read differs from a broken rule: it adds one last entry, with an empty
// path and the text as it was sent, and nothing after it is checked. Entries found before it stay
// in the answer.
TEST_F(LiquidationValidationTest, ADateThatIsNoneEndsTheRulesKeepingWhatTheyFound) {
    ExpectRefused({
        // The blank advance date is reported, then read as a date: the rules end there, so
        // neither the blank history nor the month is reported.
        {"data do adiantamento em branco",
         [](TJson& b) {
             // Source 90 against value 100 breaks a rule that runs before the advance's, to show
             // that its entry is kept.
             b["liquidacaoFonte"][0]["valor"] = 90;
             b["adiantamento"] = TJson::array({Advance("")});
             b["liqHistorico"] = "";
             // Only liqData moves, so the attest date of 10/03 is now later than the liquidation
             // and is reported before the advance is reached.
             b["liqData"] = "10/02/2024";
         },
         TJson::array({Entry("liquidacaoFonte.valor", kFontes), Entry("liqDataatesto",
                            "Data do Atesto não pode ser maior que a data da liquidação."),
                       Entry("adtData", "O campo Data do Adiantamento está em branco."),
                       Entry("", "Data inválida ''")})},
        {"data da liquidação que não existe",
         [](TJson& b) {
             // The blank history below would be reported if the rules went on; its absence from
             // the expected entries shows that they ended at the date.
             b["liqData"] = "31/02/2024";
             b["liqHistorico"] = "";
         },
         TJson::array({Entry("", "Data inválida '31/02/2024'")})},
        {"data de saída do bilhete que não existe",
         [](TJson& b) {
             // The bill of passage is complete apart from its departure, so the entry for
             // 32/03/2024 is the only one to expect.
             b["bilhete"] = TJson::array({{{"bilDestino", "Cuiabá"}, {"bilNumero", 4},
                                           {"bilDtChegada", "12/03/2024"},
                                           {"bilDtEmisssao", "05/03/2024"},
                                           {"bilDtSaida", "32/03/2024"}, {"bilTipoTransporte", 0},
                                           {"bilMotivo", "Curso"}, {"bilHorasaida", "08:00"},
                                           {"bilHorachegada", "10:00"}}});
         },
         TJson::array({Entry("", "Data inválida '32/03/2024'")})},
    });
}

// The accepted side of the limits the tests above cross: the same day, exactly 30 days, exactly 44
// characters, sums that are exactly equal. A comparison changed from "greater" to "greater or
// equal" fails here.
TEST_F(LiquidationValidationTest, TheBoundariesOfTheRulesPass) {
    const std::vector<std::pair<const char*, std::function<void(TJson&)>>> cases = {
        {"sem partes", [](TJson&) {}},
        {"fontes de 33,33 e 66,67",
         [](TJson& b) { b["liquidacaoFonte"] = TJson::array({Source(33.33), Source(66.67, 501)}); }},
        {"adiantamento no dia da liquidação",
         [](TJson& b) { b["adiantamento"] = TJson::array({Advance("10/03/2024")}); }},
        {"diária saída 30 dias antes",
         [](TJson& b) { b["diaria"] = TJson::array({PerDiem("09/02/2024")}); }},
        {"boleto de 44 com vencimento no dia",
         [](TJson& b) {
             // With a space on each side the code has 46 characters, so it passes only if it is
             // trimmed before its length is checked.
             TJson bill = Bill(" " + std::string(44, '8') + " ");
             // The liquidation is of the same day, 10/03/2024, and a due date equal to it is
             // accepted.
             bill["dataVencimento"] = "10/03/2024";
             b["boletoFaturas"] = TJson::array({bill});
         }},
        {"empenho sem número, tomado do idEmpenho",
         [](TJson& b) { b["empNEmpenho"] = 0; }},
        {"consignações e notas que somam o valor em centavos exatos",
         [](TJson& b) {
             // 60.004 + 39.996 is exactly 100, and a sum equal to the liquidation's value is not
             // above it. The refused counterpart adds up to 100.01.
             b["receita_extra"] = TJson::array(
                 {{{"tceCodigo", 3}, {"cocCodigo", 4}, {"movValor", 60.004}},
                  {{"tceCodigo", 3}, {"cocCodigo", 4}, {"movValor", 39.996}}});
             b["notaFiscal"] = TJson::array(
                 {{{"notNumero", "9"}, {"notSerie", "A"}, {"notObjeto", "Peças"},
                   {"notData", "09/03/2024"}, {"notValorNota", 100},
                   {"notValorLiquido", 90}, {"notValorDesconto", 10}}});
         }},
    };
    // Counts the bodies really stored, so the row count below can be checked without assuming how
    // the body with withholdings ends.
    int saved = 0;
    for (const auto& [name, change] : cases) {
        TJson body = Body();
        change(body);
        // The withholdings need the automatic payment: those bodies pass the rules and stop
        // at the save, which tells so.
        const bool withholds = body.contains("receita_extra");
        const TAnswer answer = Save(body);
        // Broken rules answer with an array of entries in "data". Anything but an array means that
        // the rules passed, whatever status the save then gave.
        if (withholds)
            EXPECT_FALSE(answer.Body["data"].is_array()) << name << ": " << answer.Body.dump();
        else
            EXPECT_EQ(answer.Status, 200) << name << ": " << answer.Body.dump();
        saved += answer.Status == 200 ? 1 : 0;
        // The case is picked by the start of its name, so renaming it means changing this line
        // too. Its body was sent with number 0, and the answer must carry 51, the number of row
        // 951.
        if (std::string(name).starts_with("empenho sem")) {
            EXPECT_EQ(answer.Body["data"]["empNEmpenho"], 51);
        }
    }
    EXPECT_EQ(Count("CON_LIQUIDACAO"), std::to_string(saved));
    // Sources of fractions of a cent pass the rules (they add up to the value) but are not
    // written: their column keeps cents.
    TJson fractions = Body();
    // 33.3333 + 66.6667 is exactly 100, so the rule on the sources is content and the refusal
    // comes from the value itself.
    fractions["liquidacaoFonte"] = TJson::array({Source(33.3333), Source(66.6667, 501)});
    const TAnswer refused = Save(fractions);
    EXPECT_EQ(refused.Status, 400);
    // The text is looked for in the whole body instead of comparing entries, and the value is
    // written with a decimal comma.
    EXPECT_NE(refused.Body.dump().find("O valor 33,3333 do campo valor tem mais casas decimais"),
              std::string::npos)
        << refused.Body.dump();
    // The count is the same as before the attempt: a refusal at the time of writing leaves no
    // liquidation behind.
    EXPECT_EQ(Count("CON_LIQUIDACAO"), std::to_string(saved));
}

// With a settings row for entity 1, bodies that would pass elsewhere in this suite are refused.
// The data is prepared so that each case meets just the rules it names: two officers, one stored
// liquidation, and contract items for commitment 52 only.
TEST_F(LiquidationValidationTest, TheEntitysSettingsTurnTheirRulesOn) {
    auto db = Session->Database();
    db->ExecuteSql("INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, USAR_RESP_LIQUID_ASSINAT,"
                   " HABILITADTLANCLIQRET, ITENS_CONTRATO, EXIGE_CONTRATO_TYN,"
                   " DATA_VENC_CONTRATO_LIQ) VALUES (1, 1, 'S', 'N', 1, 1, 'S')");
    db->ExecuteSql("INSERT INTO CON_ASSINATURAS (CODIGO, NOME, ASS_CONTRATO_TYN, ASS_CRC)"
                   " VALUES (1, 'Ana', 77, NULL)");
    db->ExecuteSql("INSERT INTO CON_ASSINATURAS (CODIGO, NOME, ASS_CONTRATO_TYN, ASS_CRC)"
                   " VALUES (2, 'Bia', 78, 'CRC-MS 1')");
    // The officer of contract 78, for the bodies that are not about the officer.
    const auto officer = [](TJson& b) {
        // Number and CRC are those of the second signature row, so bodies completed here meet no
        // officer entry. Contract 77, the other row, has no CRC and serves the case that needs one
        // without.
        b["pessMatricula"] = 78;
        b["pessCrcContador"] = "CRC-MS 1";
        b["pessMatriculaatesto"] = 5;
    };
    // A liquidation of the 15th is stored: later ones may not lie before it.
    TJson first = Body();
    officer(first);
    // On commitment 51 and dated the 15th. The case "antes da liquidação do dia 15" stays on the
    // 10th with the same commitment and is refused for it, while cases that are about something
    // else move to the 15th.
    first["liqData"] = first["liqDataatesto"] = "15/03/2024";
    // The contract is tied to commitment number 52 and holds a single item, product 5 with 50.00,
    // which is the balance the last case exceeds.
    db->ExecuteSql("INSERT INTO CON_EMPENHO_CONTRATO (ID, ENT_CODIGO, EXE_ANO, EMP_N_EMPENHO)"
                   " VALUES (971, 1, 2024, 52)");
    db->ExecuteSql("INSERT INTO CON_EMPENHO_CONTRATO_ITENS (ID, ID_CONTRATO_EMPENHO, CDPRODUTO,"
                   " VL_TOTAL) VALUES (972, 971, 5, 50)");
    // An ASSERT, since the date case and the final count of 1 both depend on this row being
    // stored.
    ASSERT_EQ(Save(first).Status, 200);

    // ATotal is what the requisition adds to the total compared with the liquidation, and AItem is
    // what it takes of product 5. Product 6 is not an item of the contract; its 1000 appears in no
    // expected entry, neither as a missing balance nor in the total.
    const auto requisition = [](double ATotal, double AItem) {
        return TJson{{"cdrequisicao", 31},
                     {"valorTotal", ATotal},
                     {"conLiquidacaoRequisicaoItemArray",
                      TJson::array({{{"cdproduto", 5}, {"vtotal", AItem}},
                                    {{"cdproduto", 6}, {"vtotal", 1000}}})}};
    };
    // Commitment 52 has 150.00 left, enough for the body's 100. These bodies keep the date of the
    // 10th, but the liquidation stored on the 15th belongs to commitment 51, and no date entry is
    // expected.
    const auto ofContract = [](TJson& b) {
        b["idEmpenho"] = 952;
        b["empNEmpenho"] = 52;
    };
    std::vector<TCase> cases = {
        {"sem responsável",
         [](TJson& b) { b["liqData"] = b["liqDataatesto"] = "15/03/2024"; },
         TJson::array({Entry("pessMatricula", "É necessário preencher um responsável pela "
                                              "liquidação."),
                       Entry("pessMatriculaatesto", "Responsável pelo Atesto Inválido.")})},
        {"responsável sem registro, contrato sem CRC",
         [](TJson& b) {
             b["liqData"] = b["liqDataatesto"] = "15/03/2024";
             // Signature 77 has a NULL CRC and the body sends a blank one, which gives two entries
             // with the same path, one for each side.
             b["pessMatricula"] = 77;
             b["pessCrcContador"] = " ";
             b["pessMatriculaatesto"] = 5;
         },
         TJson::array({Entry("pessCrcContador", "O contrato do reponsável pela liquidação é "
                                                "requerido."),
                       Entry("pessCrcContador", "O Contrato não está mais válido do TYN para esse "
                                                "orgão.")})},
        {"antes da liquidação do dia 15",
         [&](TJson& b) { officer(b); },
         TJson::array({Entry("liqData", "Você está tentando lançar uma Liquidação com a data "
                                        "inferior a outra Liquidação já cadastrada.")})},
        {"diária sem contrato TYN",
         [&](TJson& b) {
             officer(b);
             b["liqData"] = b["liqDataatesto"] = "15/03/2024";
             // A per diem without the two contract fields passes in TheBoundariesOfTheRulesPass,
             // where there is no settings row; here both are required.
             b["diaria"] = TJson::array({PerDiem("01/03/2024")});
         },
         TJson::array({Entry("contCodigoTyn", "O campo Contrato TYN está em branco."),
                       Entry("contNomeTyn", "O campo Nome Contrato TYN está em branco.")})},
        {"empenho de itens do contrato sem requisição",
         [&](TJson& b) {
             officer(b);
             ofContract(b);
         },
         TJson::array({Entry("", "Quando o empenho for proveniente de itens do contrato é "
                                 "necessário selecionar uma requisição.")})},
        {"requisições que não somam o valor",
         [&](TJson& b) {
             officer(b);
             ofContract(b);
             // The total of 90 misses the liquidation's 100, while the item takes exactly the
             // 50.00 available, so the balance adds no entry.
             b["requisicaoDetalheArray"] = TJson::array({requisition(90, 50)});
         },
         TJson::array({Entry("liqValor", "Quando houver requisições para a liquidação, o total das "
                                         "requisições deve ser igual ao valor da liquidação.")})},
        {"produto sem saldo por um centavo",
         [&](TJson& b) {
             officer(b);
             ofContract(b);
             // The total now agrees with the liquidation, and the item goes one cent over: 50.01
             // requested against 50.00 available.
             b["requisicaoDetalheArray"] = TJson::array({requisition(100, 50.01)});
         },
         TJson::array({Entry("saldo", "O produto 5 da requisição não possuí saldo disponível.\r"
                                      "Valor requisitado.:    50,01\rValor disponível.:    50,00")})},
    };
    // Does not use ExpectRefused, whose count expects an empty table; here one liquidation is
    // stored beforehand and must be the only one at the end.
    for (const TCase& c : cases) {
        TJson body = Body();
        c.Change(body);
        const TAnswer answer = Save(body);
        EXPECT_EQ(answer.Status, 400) << c.Name << ": " << answer.Body.dump();
        EXPECT_EQ(answer.Body["data"], c.Entries) << c.Name << "\n" << answer.Body["data"].dump(1);
    }
    EXPECT_EQ(Count("CON_LIQUIDACAO"), "1");
}

// What the entity and the registers say of a row: an own pension regime's withholdings need
// their origin data; a Reinf nature may need a court decision and a foreign residence.
TEST_F(LiquidationValidationTest, TheEntityAndTheRegistersTurnRowRulesOn) {
    auto db = Session->Database();
    // SetUp does not touch CON_ENTIDADE, so this change would reach the tests that follow if the
    // struct below did not undo it.
    db->ExecuteSql("UPDATE CON_ENTIDADE SET ENT_ABREV = 'RPPS' WHERE ENT_CODIGO = 1");
    // Works in its destructor so that the entity is restored however the test ends. It goes
    // through Session because a local class cannot use the function's variable db.
    struct TRestore {
        ~TRestore() {
            Session->Database()->ExecuteSql(
                "UPDATE CON_ENTIDADE SET ENT_ABREV = NULL WHERE ENT_CODIGO = 1");
        }
    } restore;
    // This creditor and the nature below are not removed between tests, so their ids, 965 and 801,
    // must not be used again elsewhere in the suite. The explicit 0 for the foreign residence is
    // what sets this creditor apart from 960, where the column is not filled in.
    db->ExecuteSql("INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA, CRE_CNPJ,"
                   " RESIDENTE_EXTERIOR) VALUES (965, 'Exportadora Épsilon', 'J',"
                   " '11444777000161', 0)");
    db->ExecuteSql("INSERT INTO REINF_TI_NATUREZA (ID, NATUREZA, DESCRICAO, EXT_PF, EXT_PJ,"
                   " TIPO_PESSOA, TRIBUTO) VALUES (801, '11001', 'Decisão judicial', 'N/A', 'O',"
                   " 'PJ', 'IR')");
    ExpectRefused({
        {"consignação de regime próprio sem origem",
         [](TJson& b) {
             // The value of 10 is well below the liquidation's 100 and its codes are filled in, so
             // only the three origin fields are left to report: one blank and two absent.
             b["receita_orcamentaria"] = TJson::array(
                 {{{"reoCodigo", 7}, {"recValor", 10}, {"cocCodigo", 4}, {"recPrevUg", " "}}});
         },
         TJson::array({Entry("recPrevUg", "O camp REC_PREV_UG  não é uma entidade válida."),
                       Entry("recPrevTipoUg", "O campo tipo de entidade não é um tipo válido."),
                       Entry("recPrevOrigRecurso",
                             "Atenção. O tipo de recurso selecionado não é um tipo válido.\rPor "
                             "Favor Verifique a guia CONSIGNAÇÕES ORÇAMENTÁRIAS.")})},
        {"natureza 11001 sem decisão, credor sem residência no exterior",
         [](TJson& b) {
             // The tax of 1 is below its base of 10, which keeps the income tax rule out of the
             // answer. The two entries come from the nature and from the creditor's register.
             b["liquidacaoReinf"] = TJson::array(
                 {{{"idNatureza", 801}, {"creCodigo", 965}, {"vlrbaseir", 10}, {"vlrir", 1}}});
         },
         TJson::array({Entry("judicial", "Quando a Natureza do Rendimento for 11001, 11002 e "
                                         "11003, o campo Decisão Judicial torna-se obrigatório."),
                       Entry("undefined",
                             "Para a Natureza do Rendimento selecionada o País Exterior é "
                             "Obrigatório, as informações do Residente ou Domiciliado no exterior "
                             "devem ser informadas no cadastro do credor.")})},
        // An unknown creditor leaves the nature's rules out; 960 has no foreign residence
        // recorded as 0, and its row carries a decision. Only the tax above its base is left,
        // in cents: 1,001 against 1,00 is no more.
        {"credor desconhecido: a natureza não se aplica",
         [](TJson& b) {
             b["liquidacaoReinf"] = TJson::array(
                 {{{"idNatureza", 801}, {"creCodigo", 999}, {"vlrbaseir", 1}, {"vlrir", 1.001}},
                  {{"idNatureza", 801}, {"creCodigo", 960}, {"judicial", "0001234"},
                   {"vlrbaseir", 1}, {"vlrir", 1.01}}});
         },
         TJson::array({Entry("vlrbaseir", "O Valor Base do IR não pode ser menor que Valor IR.")})},
    });
}

// An invoice is used already when a standing liquidation of the exercise holds its number and
// series (trimmed, the series in any case) for a creditor of the same CPF/CNPJ: another series,
// number or document passes, the liquidation's own change passes, and an annulment frees it.
TEST_F(LiquidationValidationTest, AnInvoiceIsUsedOncePerCreditorsDocument) {
    // The restart comes before the guard, so that the guard's destructor, at the end of the test,
    // is what takes the server out of MS.
    RestartIn("MS");
    const TNoState back;
    const auto withInvoice = WithInvoice;
    TAnswer first = Save(withInvoice(51, "321", "a"));
    ASSERT_EQ(first.Status, 200) << first.Body.dump();
    // Every refused case expects the same entry, as each of them sends number 321. The space at
    // the end is part of the message.
    const TJson used = TJson::array(
        {Entry("notNumero", "A nota fiscal/recibo 321 já foi utilizada para este credor. ")});
    struct TInvoiceCase {
        const char* Name;
        int Commitment;
        const char* Number;
        const char* Series;
        bool Refused;
    };
    // The cases run in order against what is already stored, and each accepted one adds its own
    // invoice. Those differ from 321/A of the shared CNPJ in series, number or creditor, so they
    // don't affect the later cases or the reuse after the annulment.
    const TInvoiceCase cases[] = {
        {"mesma nota, mesmo credor", 51, "321", "a", true},
        {"série em maiúscula e com brancos", 51, "321", " A ", true},
        {"outro cadastro do mesmo CNPJ", 57, "321", "A", true},
        {"outra série", 51, "321", "B", false},
        {"outro número", 51, "3210", "A", false},
        {"outro credor", 56, "321", "A", false},
    };
    // Starts at one for the liquidation saved before the loop.
    int saved = 1;
    for (const TInvoiceCase& c : cases) {
        const TAnswer answer = Save(withInvoice(c.Commitment, c.Number, c.Series));
        if (c.Refused) {
            EXPECT_EQ(answer.Status, 400) << c.Name << ": " << answer.Body.dump();
            EXPECT_EQ(answer.Body["data"], used) << c.Name << ": " << answer.Body.dump();
        } else {
            EXPECT_EQ(answer.Status, 200) << c.Name << ": " << answer.Body.dump();
            saved += answer.Status == 200 ? 1 : 0;
        }
    }
    EXPECT_EQ(Count("CON_LIQUIDACAO"), std::to_string(saved));

    // The liquidation's own change keeps its invoice.
    TJson change = first.Body["data"];
    change["liqHistorico"] = "Serviços de março, peças";
    // The change sends invoice 321 again while its own stored row holds it. If the check didn't
    // leave out the liquidation being changed, no liquidation with an invoice could be edited.
    const TAnswer changed = Save(change, true);
    EXPECT_EQ(changed.Status, 200) << changed.Body.dump();

    // Annulled, its invoice is free again.
    const TJson annulment{
        {"lanuCodigo", 0},
        {"liqNumero", first.Body["data"]["liqNumero"]},
        {"empNEmpenho", 51},
        {"idLiquidacao", first.Body["data"]["id"]},
        {"idEmpenho", 951},
        {"lanuData", "15/03/2024"},
        {"lanuMes", 3},
        {"lanuDia", 15},
        {"lanuValor", 100},
        {"liqMotivo", "Nota emitida em duplicidade"},
        {"liquidacaoAnulacaoFonte",
         TJson::array({{{"iduso", 1}, {"fonte", 500}, {"desdobramento", 0}, {"drgrpCodigo", 1},
                        {"drespCodigo", 0}, {"destrecCodigo", "1"}, {"valorAnulacao", 100}}})}};
    // Sent without Save because the annulment has its own address. It takes back the full value of
    // 100 on the same source the liquidation used, so nothing of it stands.
    const TAnswer annulled =
        Answer(Session->Client().Post("/api/v1/torvane/contabil/liquidacaoanul",
                                      httplib::Headers{{"competencia", "3"}}, annulment.dump(),
                                      "application/json"));
    ASSERT_EQ(annulled.Status, 200) << annulled.Body.dump();
    // Sent through commitment 57, the other register of the same CNPJ, which was refused in the
    // loop above. Accepting it shows that the invoice is free for the document and not only for
    // the register it was first used with.
    const TAnswer again = Save(withInvoice(57, "321", "A"));
    EXPECT_EQ(again.Status, 200) << again.Body.dump();
}

// Two liquidations of commitments of one creditor's CNPJ (two registers of it) with the same
// invoice, sent at once: the check that the invoice is not used runs for one after the other
// has committed, so over every round one is saved and the other refused with the check's entry.
TEST_F(LiquidationValidationTest, ParallelLiquidationsWithOneInvoiceSaveOnlyOne) {
    RestartIn("MS");
    const TNoState back;
    // Several rounds give the two requests more chances to overlap. Each round has its own number,
    // 771 to 775, so an invoice saved in one round cannot cause a refusal in the next.
    for (int round = 1; round <= 5; ++round) {
        SCOPED_TRACE("rodada " + std::to_string(round));
        const std::string number = "77" + std::to_string(round);
        // The two requests use different commitments, so putting requests on one commitment in
        // line would not be enough to order them; what they share is the creditor's CNPJ. Each
        // call to Save asks the session for its own client.
        const auto answers = AllAtOnce(
            2, [&](int i) { return Save(WithInvoice(i == 0 ? 51 : 57, number, "A")); });
        // Either request may win, so the answers are counted and not expected by position.
        int saved = 0;
        for (const TAnswer& answer : answers) {
            if (answer.Status == 200) {
                ++saved;
                continue;
            }
            EXPECT_EQ(answer.Status, 400) << answer.Body.dump();
            EXPECT_EQ(answer.Body["data"],
                      TJson::array({Entry("notNumero", "A nota fiscal/recibo " + number +
                                                           " já foi utilizada para este credor. ")}))
                << answer.Body.dump();
        }
        EXPECT_EQ(saved, 1);
        // The statuses alone could hide a row written by the refused request, so the invoice
        // itself is counted too.
        EXPECT_EQ(Count("CON_NOTA_FISCAL WHERE NOT_NUMERO = '" + number + "'"), "1");
    }
}

// A new liquidation is checked against its commitment's balance whatever its "id" says; a
// change is not.
TEST_F(LiquidationValidationTest, ANewLiquidationMeetsTheBalanceWhateverItsId) {
    const TJson balance = TJson::array({Entry("liq_valor", kDisponivel)});
    // The table is empty, so 12 belongs to no stored liquidation. An id in the body of a POST must
    // not make it pass for a change and skip the balance.
    for (const TJson& id : {TJson(nullptr), TJson(0), TJson(12)}) {
        // 200 against the 150.00 that commitment 52 has left. Body sets the source to 200 as well,
        // so the balance is the only rule broken.
        TJson body = Body(200);
        body["idEmpenho"] = 952;
        body["empNEmpenho"] = 52;
        body["id"] = id;
        const TAnswer answer = Save(body);
        EXPECT_EQ(answer.Status, 400) << id.dump();
        EXPECT_EQ(answer.Body["data"], balance) << id.dump() << ": " << answer.Body.dump();
    }
    EXPECT_EQ(Count("CON_LIQUIDACAO"), "0");
    // Within the balance it is saved; raised above it afterwards, the change is no new one.
    TJson body = Body(150);
    // 150 uses up the balance exactly, and being equal to it is accepted. This is the only test
    // that saves on commitment 52; one that did so earlier could leave less than the 150 needed
    // here.
    body["idEmpenho"] = 952;
    body["empNEmpenho"] = 52;
    TAnswer answer = Save(body);
    ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
    TJson change = answer.Body["data"];
    // The value and its source rise together, or the rule on the sum of the sources would refuse
    // the change and hide what is being checked.
    change["liqValor"] = 200;
    change["liquidacaoFonte"][0]["valor"] = 200;
    answer = Save(change, true);
    EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
}

// A change is refused when the stored row was protocolled, whatever the body's "protocolo".
TEST_F(LiquidationValidationTest, AChangeMeetsTheStoredRowsProtocol) {
    TAnswer answer = Save(Body());
    ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
    TJson change = answer.Body["data"];
    // The id is taken as JSON text and pasted into the statements below.
    const std::string id = change["id"].dump();
    auto db = Session->Database();
    // The protocol is written straight into the stored row while the body in hand keeps its own,
    // so the two disagree on purpose.
    db->ExecuteSql("UPDATE CON_LIQUIDACAO SET PROTOCOLO = '2024/03' WHERE ID = " + id);
    change["protocolo"] = "";
    // A new history makes the change visible: if the refused PUT had written anything, the stored
    // text read below would be this one.
    change["liqHistorico"] = "Alterada";
    answer = Save(change, true);
    EXPECT_EQ(answer.Status, 400);
    EXPECT_EQ(answer.Body["data"],
              TJson::array({Entry("protocolo", "Este lançamento não pode ser alterado, pois a "
                                               "competência já foi protocolada.")}))
        << answer.Body.dump();
    // The row is read from the database because a refusal in the answer does not prove that
    // nothing was written.
    const auto stored = db->GetValueFromSql("SELECT LIQ_HISTORICO FROM CON_LIQUIDACAO WHERE ID = " + id);
    EXPECT_EQ(stored.begin()->second.AsString(), "Serviços de março");
    // Without a stored protocol, one in the body refuses nothing.
    db->ExecuteSql("UPDATE CON_LIQUIDACAO SET PROTOCOLO = NULL WHERE ID = " + id);
    // The opposite disagreement: the body claims a protocol that the stored row no longer has, and
    // the change goes through.
    change["protocolo"] = "2024/03";
    answer = Save(change, true);
    EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
    // Nor on a new liquidation.
    TJson fresh = Body();
    // A new liquidation has no stored row to look at, so the protocol in its body must not refuse
    // it either.
    fresh["protocolo"] = "2024/03";
    EXPECT_EQ(Save(fresh).Status, 200);
}

}  // namespace liquidation_validation_tests
