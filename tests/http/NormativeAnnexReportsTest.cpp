// The audit court's normative-instruction annexes through the print job: each tag's call as its
// stand-in logged it, the annexes written here (extra-budget movements, contract and agreement
// amendments, the pension fund's expense types) over saved rows, and the computed bank-accounts
// statement and contract extracts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "LegalPrint.hpp"
#include "framework/ClientData.hpp"

namespace normative_annex_tests {

class NormativeAnnexReportsTest : public legal_print::TLegalSuite {
protected:
    static void SetUpTestSuite() {
        TLegalSuite::SetUpTestSuite();
        if (::testing::Test::HasFatalFailure())
            return;
        auto db = Session->Database();
        db->ExecuteSql("UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, ESFINGE)"
                       " VALUES (1, 1, 0) MATCHING (ENT_CODIGO)");
        db->ExecuteSql("UPDATE OR INSERT INTO CON_ENTIDADE (ENT_CODIGO, ENT_NOME) VALUES (2, 'Câmara')"
                       " MATCHING (ENT_CODIGO)");
        db->ExecuteSql("UPDATE OR INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME) VALUES (7401, 'Construtora Alfa')"
                       " MATCHING (CRE_CODIGO)");
    }
    static void Clear() { Session->Database()->ExecuteSql("DELETE FROM TORVANE_CHAMADAS_SUBSTITUTAS"); }
};

// Every annex's first call: the month from the competência, the list (never the entities'
// title), the entity range, the constants of each annex, the contract bounds by procurement.
TEST_F(NormativeAnnexReportsTest, EveryTagCallsItsSource) {
    struct TCase {
        int Tag;
        TJson Options;
        std::string Call;
        std::vector<std::string> Texts;
    };
    const std::string consol = R"({"consolidado": 1, "strentidadesselecionadas": "1,2"})";
    const std::vector<TCase> cases = {
        {110, {}, "CON_BF_ANEXO_IV(1, 2024, 12, 12, 0, ,1,)", {"ANEXO IV", "mês de Dezembro"}},
        {111, {{"mes2", 0}}, "CON_BF_ANEXO_V(1, 2024, 6, 6, 0, ,1,)", {"ANEXO V", "mês de Junho"}},
        {113, {}, "CON_BF_ANEXO_IX(1, 2024, 2024-06-01, 2024-06-30, 0, ,1,)", {"ANEXO IX"}},
        {115, {{"strTituloEntidadesSelecionadas", "PREFEITURA MUNICIPAL"}, {"consolidado", 1},
               {"strentidadesselecionadas", "1,2"}},
         "CON_BF_ANEXO_XXII(1, 2024, 12, 12, 1, ,1,2,)", {"ANEXO XXII"}},
        {117, {}, "CON_BF_ANEXO_XX(1, 2024, 12, 12, 0, ,1,)", {"ANEXO XX"}},
        {120, {{"mes1", 3}, {"mes2", 5}}, "CON_BF_ANEXO_VII(1, 2024, 3, 5, 0, ,1,)", {"ANEXO VII"}},
        {121, {}, "CON_BF_ANEXO_VIII(1, 2024, 1, 12, 0, ,1,)", {"ANEXO VIII"}},
        {122, {}, "CON_BF_ANEXO_XVIII(1, 2024, 12, 12, 0, ,1,)", {"ANEXO XVIII"}},
        {150, {}, "SP_RELANEXOXXXII(1, 1, 2024, 2024-06-01, 2024-06-30, ,1,)", {"ANEXO XXXII"}},
        {150, TJson::parse(consol), "SP_RELANEXOXXXII(1, 9999, 2024, 2024-06-01, 2024-06-30, ,1,2,)", {}},
        {222, {}, "SP_REL_TCE_ANEXO_XXXIII_XL(2024, 12, 40, ,1,)", {"ANEXO XL"}},
        {223, {{"mes2", 4}}, "SP_REL_TCE_ANEXO_XXXIII_XL(2024, 4, 33, ,1,)", {"ANEXO XXXIII", "Abril"}},
        {224, {}, "SP_REL_TCE_ANEXO_XXXI(2024, 12, 31, ,1,, N)", {"ANEXO XXXI"}},
        {225, {}, "SP_REL_TCE_ANEXO_XVI(2024, 12, ,1,)", {"ANEXO XVI - CONTRATOS"}},
        {336, {}, "SP_REL_CONTRATOS_EXTRATO(1900, 2500, 0, 999999999, 0, 12/31/2024, ,1,, null, C, 0, 999999999,"
                  " 0, null, null, 0, null)", {"SUBANEXO I - EXTRATO DE CONTRATOS"}},
        // By procurement: the contract bounds are its number, the years its year.
        {336, {{"tipoContrato", "A"}, {"nlicitacao", 7}, {"anoLicitacao", 2023}, {"cdlicitacao", 4}},
         "SP_REL_CONTRATOS_EXTRATO(2023, 2023, 7, 7, 0, 12/31/2024, ,1,, null, A, 0, 999999999, 0, null, null, 4,"
         " null)", {}},
        // Not by procurement: its fields go as 0.
        {336, {{"tipolicitacao", 3}, {"cdlicitacao", 4}},
         "SP_REL_CONTRATOS_EXTRATO(1900, 2500, 0, 999999999, 0, 12/31/2024, ,1,, null, C, 0, 999999999, 0, null,"
         " null, 0, null)", {}},
        {392, {}, "SP_REL_CONTRATOS_EXTRATO_OBRA(1900, 2500, 0, 999999999, 0, 12/31/2024, ,1,)",
         {"EXTRATO DE CONTRATOS DE OBRAS"}},
        {393, {{"tipoContrato", "A"}, {"nlicitacao", 9}, {"anoLicitacao", 2022}, {"cdlicitacao", 5}},
         "SP_REL_CONTRATOS_EXTRATO(2022, 2022, 9, 9, 0, 30-JUN-2024, ,1,, S, A, 0, 999999999, 0, 0, 9999999, 5,"
         " 01-JUN-2024)", {"SUBANEXO IX"}},
        {119, {}, "CON_BF_ANEXO_XXVIII(1, 2024, 6, 0, 999999999, 0, 999999999, 2024-06-30, 0, 3, ,1,)",
         {"DEMONSTRATIVO DAS CONTAS BANCÁRIAS", "Saldos em 30 de Junho de 2024"}},
        {119, {{"comvalor", "1"}}, "CON_BF_ANEXO_XXVIII(1, 2024, 6, 0, 999999999, 0, 999999999, 2024-06-30, 0, 1, ,1,)",
         {}},
        {232, {}, "CON_SEL_DECRETO(1, 2024, 1, 999999, 2024-06-01, 2024-06-30, 10, 0, 99, ,1,, 0, N, 00, 99, 000,"
                  " 999, 0000, 9999)",
         {"ANEXO LVI - QUADRO DEMONSTRATIVOS DE ABERTURA DE CRÉDITOS ADICIONAIS"}},
        {234, {{"mes1", 1}, {"mes2", 6}}, "SP_REL_TCE_ANEXO_XLVI(2024, 1, 6, ,1,)",
         {"ANEXO XLVI - QUADRO DEMONSTRATIVO DA APLICAÇÃO DOS RECURSOS DO FUNDEB"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE("tag " + std::to_string(c.Tag) + " " + c.Options.dump());
        Clear();
        const TResult printed = Printed(Body(c.Tag, c.Options));
        ASSERT_EQ(printed.Status, 2) << printed.Message;
        const auto calls = Calls();
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls.front(), c.Call);
        for (const std::string& text : c.Texts) At(printed.Text, text);
    }
}

// Annex VI: the opening part runs from January to the end of the month before (29 February in a
// leap year) and takes the balance, January takes the opening balance; December ends on the
// 31st. The rows are the account types' movements, computed from the extra-budget receipts and
// payments and the types' opening balances.
TEST_F(NormativeAnnexReportsTest, ExtraBudgetMovementsOfTheCompetenciasMonth) {
    auto db = Session->Database();
    // Type 11 (a liability: class 2) opens 2024 with 40,00; it receives 30,00 on 10/01 and
    // 500,00 on 29/02, pays 25,00 and receives 5,00 on 10/03. Type 12 receives 9,00 on 31/12.
    // The registers are the customer's rows; the receipts and the payment go through their
    // routes, each in its own month.
    const TFieldValue uf(TLibFunctions::getVersaoEstado());
    for (const char* sql :
         {"INSERT INTO CON_TIPO_CONTA_EXTRA (TCE_CODIGO, TCE_DESCRICAO, PCASP_CODIGO)"
          " VALUES (11, 'Consignacoes INSS', '218810101')",
          "INSERT INTO CON_TIPO_CONTA_EXTRA (TCE_CODIGO, TCE_DESCRICAO, PCASP_CODIGO)"
          " VALUES (12, 'Caucoes', '218810401')",
          "INSERT INTO CON_TIPO_CONTA_EXTRA_AJUSTES (TCE_CODIGO, EXE_ANO, ENT_CODIGO,"
          " PCASP_CODIGO) VALUES (11, 2024, 1, '218810101')",
          "INSERT INTO CON_TIPO_CONTA_EXTRA_AJUSTES (TCE_CODIGO, EXE_ANO, ENT_CODIGO,"
          " PCASP_CODIGO) VALUES (12, 2024, 1, '218810401')",
          "INSERT INTO CON_SALDO_INICIAL (ID, ENT_CODIGO, EXE_ANO, TCE_CODIGO, VALOR)"
          " VALUES (11, 1, 2024, 11, 40)",
          "INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO, PCASP_CODIGO)"
          " VALUES (85, 1, 'Movimento', '11111190000')",
          "INSERT INTO TBO_ORGAO (ID, ORG_CODIGO, EXE_ANO, ENT_CODIGO, ORG_ORGAO, ORG_UNIDADE,"
          " ORG_DESCRICAO) VALUES (981, 981, 2024, 1, '02', '001', 'Obras')",
          "INSERT INTO CON_CONTA_CORRENTE_FONTE (ID, EXE_ANO, ENT_CODIGO, COC_CODIGO, FONTE_IDUSO,"
          " FONTE_RECURSOS, DESDOBRAMENTO_FONTE, DRGRP_CODIGO, DRESP_CODIGO, DESTREC_CODIGO,"
          " SALDO_INICIAL) VALUES (9860, 2024, 1, 85, 1, '500', 0, 1, 500, '0000000', 1000)"})
        db->ExecuteSql(sql);
    for (const char* code : {"218810101", "218810401"})
        db->ExecuteSql("UPDATE OR INSERT INTO PLANO_CONTASPCASP (EXE_ANO, ETCE_CODIGO, VERSAO_ESTADO,"
                       " DESCRICAO) VALUES (2024, ?, ?, 'Consignações') MATCHING (EXE_ANO,"
                       " ETCE_CODIGO, VERSAO_ESTADO)",
                       {TFieldValue(std::string(code)), uf});
    db->ExecuteSql("UPDATE OR INSERT INTO TBO_FONTE_RECURSOS (CODIGO, EXE_ANO, VERSAO_ESTADO,"
                   " DESCRICAO) VALUES ('500', 2024, ?, 'Recursos livres') MATCHING (CODIGO,"
                   " EXE_ANO, VERSAO_ESTADO)",
                   {uf});
    db->ExecuteSql("UPDATE OR INSERT INTO TBO_DESDOBRAMENTO_FONTE (CODIGO, EXE_ANO, VERSAO_ESTADO,"
                   " DESCRICAO) VALUES (0, 2024, ?, 'Sem desdobramento') MATCHING (CODIGO,"
                   " EXE_ANO, VERSAO_ESTADO)",
                   {uf});
    const auto bank = [](double AValue) {
        return TJson{{"cocCodigo", 85},            {"cclValor", AValue},   {"fonteIduso", 1},
                     {"fonteRecursos", 500},       {"desdobramentoFonte", 0},
                     {"drgrpCodigo", 1},           {"drespCodigo", 500},
                     {"destrecCodigo", "0000000"}, {"docCodigo", 1}};
    };
    // A document of the month of ADate ("dd/mm/2024"), sent in that month's competência.
    const auto post = [&](const std::string& ARoute, const std::string& ADate, TJson ABody) {
        const int month = std::stoi(ADate.substr(3, 2));
        ABody["movData"] = ADate;
        ABody["movMes"] = month;
        ABody["movDia"] = std::stoi(ADate.substr(0, 2));
        const httplib::Headers headers = {{"exercicio", "2024"},
                                          {"competencia", std::to_string(month)}};
        const auto answer = Session->Client().Post("/api/v1/torvane/contabil/" + ARoute, headers,
                                                   ABody.dump(), "application/json");
        ASSERT_TRUE(answer);
        ASSERT_EQ(answer->status, 200) << ARoute << " " << ADate << ": " << answer->body;
    };
    const auto receipt = [&](int ATipo, const char* ADate, double AValue) {
        post("lancmovextrareceita/", ADate,
             {{"movNlanc", 0}, {"movTipo", "N"}, {"tceCodigo", ATipo}, {"orgCodigo", 981},
              {"idOrgao", 981}, {"movValor", AValue}, {"movHistorico", "Retenção"},
              {"fonteIduso", 1}, {"fonteRecursos", "500"}, {"desdobramentoFonte", 0},
              {"entInterferencia", 0}, {"receitaFinanceiro", TJson::array({bank(AValue)})}});
    };
    receipt(11, "10/01/2024", 30);
    receipt(11, "29/02/2024", 500);
    receipt(11, "10/03/2024", 5);
    receipt(12, "31/12/2024", 9);
    post("movimentoextra", "10/03/2024",
         {{"movNlanc", 0}, {"movValor", 25}, {"movHistorico", "Recolhimento"}, {"tceCodigo", 11},
          {"orgCodigo", 981}, {"idOrgao", 981}, {"orgao", "02"}, {"unidade", "001"},
          {"codCredor", 7401}, {"fonteIduso", 1}, {"fonteRecursos", "500"},
          {"desdobramentoFonte", 0}, {"conOp", TJson::array({{{"id", 0}}})},
          {"conCcLancamentos", TJson::array({bank(25)})}});
    struct TCase {
        int Competencia;
        std::vector<std::string> Texts;
    };
    // Opening, debit, credit and balance of type 11 (and of type 12 in December), by hand.
    for (const TCase& c :
         {TCase{1, {"01/01/2024 a 31/01/2024", "40,00", "30,00", "70,00"}},
          TCase{3, {"01/03/2024 a 31/03/2024", "570,00", "25,00", "5,00", "550,00"}},
          TCase{12, {"01/12/2024 a 31/12/2024", "Caucoes", "550,00", "9,00"}}}) {
        SCOPED_TRACE(c.Competencia);
        const TResult printed = Printed(Body(112), 2024, c.Competencia);
        ASSERT_EQ(printed.Status, 2) << printed.Message;
        At(printed.Text, "ANEXO VI - MOVIMENTAÇÃO EXTRAORÇAMENTÁRIA");
        for (const std::string& text : c.Texts) At(printed.Text, text);
    }
    // An account without opening, debit or credit is left out.
    const TResult june = Printed(Body(112), 2024, 6);
    ASSERT_EQ(june.Status, 2) << june.Message;
    EXPECT_EQ(june.Text.find("Caucoes"), std::string::npos) << june.Text;
}

// Annex XLI lists every expense type with its position; the types outside the named ones add
// into the one row of position 5.
TEST_F(NormativeAnnexReportsTest, PensionExpensesByTypeListEveryType) {
    auto db = Session->Database();
    db->ExecuteSql("DELETE FROM TI_TIPO_DESP_PREV_REALIZADA");
    for (int code : {6, 4, 8, 10, 9, 3, 7})
        db->ExecuteSql("INSERT INTO TI_TIPO_DESP_PREV_REALIZADA (CDTIPODESPESA, NMTIPODESPESA) VALUES (?, ?)",
                       {code, "Tipo " + std::to_string(code)});
    const TResult empty = Printed(Body(220, {{"mes2", 6}}));
    ASSERT_EQ(empty.Status, 2) << empty.Message;
    const size_t atuarial = At(empty.Text, "Cálculo atuarial");
    EXPECT_LT(atuarial, At(empty.Text, "Locação de programas"));
    EXPECT_LT(At(empty.Text, "Outras despesas"), At(empty.Text, "Constituição de reservas"));
    const auto empenho = [&](int ANumero, int ATipo, int AMes, const char* AValor) {
        db->ExecuteSql("INSERT INTO CON_EMPENHO (EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, MES_MES, EMP_DATA, EMP_VALOR,"
                       " TIPO_DESP_REAL_PREVIDENCIA) VALUES (?, 1, 2024, ?, '2024-06-10', ?, ?)",
                       {ANumero, AMes, std::string(AValor), ATipo});
    };
    empenho(74001, 3, 6, "100");
    empenho(74002, 7, 6, "50");
    empenho(74003, 6, 6, "12");
    empenho(74004, 6, 5, "1000");  // another month
    const TResult printed = Printed(Body(220, {{"mes2", 6}}));
    ASSERT_EQ(printed.Status, 2) << printed.Message;
    At(printed.Text, "150,00");
    At(printed.Text, "12,00");
    EXPECT_EQ(printed.Text.find("1.000,00"), std::string::npos) << printed.Text;
    const std::string outras = "Outras despesas (Proventos";
    const size_t first = At(printed.Text, outras);
    EXPECT_EQ(printed.Text.find(outras, first + 1), std::string::npos) << printed.Text;
}

// The amendments of the month: contracts' with their latest commitment, agreements' of the
// exercise only.
TEST_F(NormativeAnnexReportsTest, AmendmentsOfTheMonth) {
    auto db = Session->Database();
    db->ExecuteSql("INSERT INTO CON_CONTRATO (ID, ENT_CODIGO, EXE_ANO, CONT_NUMERO, CONT_TIPO, CONT_DATA, CONT_VALOR,"
                   " CRED_CODIGO, CONT_OBJ_CONTRATO) VALUES (7410, 1, 2024, '15', 1, '2024-02-01', 1000, 7401,"
                   " 'Reforma da escola')");
    db->ExecuteSql("INSERT INTO CON_CONTRATO_ADITIVO (ID, ID_CONTRATO, CONT_NUMERO, CONT_TIPO, EXE_CONTRATO,"
                   " DATA_ADITIVO, EXE_ADITIVO, NUM_ADITIVO, NATUREZA, VALOR, TEXTO_TERMO) VALUES"
                   " (7411, 7410, '15', 1, 2024, '2024-06-15', 2024, 1, 'V+', 200, 'Acrescimo de servicos')");
    db->ExecuteSql("INSERT INTO CON_EMPENHO (EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, MES_MES, EMP_DATA, EMP_VALOR,"
                   " ID_CONTRATO, COD_CONT_ADITIVO, ANO_CONT_ADITIVO) VALUES (74101, 1, 2024, 6, '2024-06-14', 200,"
                   " 7410, 1, 2024)");
    const TResult contratos = Printed(Body(123, {{"mes2", 6}}));
    ASSERT_EQ(contratos.Status, 2) << contratos.Message;
    At(contratos.Text, "Aditivo por valor (Acréscimo)");
    At(contratos.Text, "Acrescimo de servicos");
    At(contratos.Text, "74101/2024");
    const TResult julho = Printed(Body(123, {{"mes2", 7}}));
    ASSERT_EQ(julho.Status, 2) << julho.Message;
    EXPECT_EQ(julho.Text.find("Acrescimo de servicos"), std::string::npos);

    // The extract of the contract: its value, the amendment and what was committed.
    Clear();
    const TResult extrato = Printed(Body(336));
    ASSERT_EQ(extrato.Status, 2) << extrato.Message;
    At(extrato.Text, "Construtora Alfa");
    At(extrato.Text, "Reforma da escola");
    const size_t aditivo = At(extrato.Text, "200,00");
    EXPECT_NE(extrato.Text.find("1.000,00", aditivo), std::string::npos) << extrato.Text;  // 1.000 + 200 - 200

    for (const auto& [id, ano] : {std::pair{7420, 2024}, std::pair{7421, 2023}}) {
        db->ExecuteSql("INSERT INTO CON_CONVENIO (ID, CONV_NUMERO, CONV_ANO, ENT_CODIGO, CONV_OBJETIVO) VALUES"
                       " (?, ?, ?, 1, ?)", {id, id, ano, "Convenio de " + std::to_string(ano)});
        db->ExecuteSql("INSERT INTO CON_CONVENIO_ADITIVO (ID, CONV_NUMERO, EXE_CONVENIO, NUM_ADITIVO, EXE_ADITIVO,"
                       " DATA_ADITIVO, VALOR, NATUREZA) VALUES (?, ?, ?, 1, ?, ?, 10, 'P+')",
                       {id, id, ano, ano, std::to_string(ano) + "-06-20"});
    }
    const TResult convenios = Printed(Body(221, {{"mes2", 6}}));
    ASSERT_EQ(convenios.Status, 2) << convenios.Message;
    At(convenios.Text, "Convenio de 2024");
    At(convenios.Text, "Por Prazo (Acréscimo)");
    EXPECT_EQ(convenios.Text.find("Convenio de 2023"), std::string::npos) << convenios.Text;
}

// Annex IX: the advances saved in the period with their servant, within the creditor, organ
// and unit bounds, by the accountability option; the beneficiary of each row.
TEST_F(NormativeAnnexReportsTest, AnnexIXByAccountability) {
    auto db = Session->Database();
    for (const auto& [codigo, nome] : {std::pair{7810, "Servidor Prestou"}, std::pair{7811, "Servidor Pendente"},
                                       std::pair{7812, "Servidor Outro Orgao"}, std::pair{7813, "Servidor de Julho"}})
        db->ExecuteSql("UPDATE OR INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME) VALUES (?, ?) MATCHING (CRE_CODIGO)",
                       {codigo, std::string(nome)});
    const auto adiantamento = [&](int AId, int ACredor, const char* AOrgao, const char* AData, TFieldValue APrestacao) {
        db->ExecuteSql("INSERT INTO CON_ADIANTAMENTO (ID, SOL_NUMERO, EXE_ANO, ENT_CODIGO, ORG_CODIGO, UNI_CODIGO,"
                       " EMP_N_EMPENHO, ADT_DATA, ADT_VALOR, ADT_OBJETIVO, CRE_CODIGO, DATA_PRESTACAO_CONTAS)"
                       " VALUES (?, ?, 2024, 1, ?, '001', ?, ?, 10, 'Viagem', ?, ?)",
                       {AId, AId, std::string(AOrgao), AId, std::string(AData), ACredor, APrestacao});
    };
    adiantamento(78101, 7810, "02", "2024-06-05", std::string("2024-06-20"));
    adiantamento(78102, 7811, "02", "2024-06-06", TFieldValue());
    adiantamento(78103, 7812, "05", "2024-06-07", TFieldValue());
    adiantamento(78104, 7813, "02", "2024-07-01", TFieldValue());  // after the period
    struct TCase {
        TJson Options;
        std::vector<std::string> In, Out;
    };
    const std::vector<TCase> cases = {
        {{{"orgao1", "2"}, {"orgao2", "2"}}, {"Servidor Prestou", "Servidor Pendente"}, {"Outro Orgao", "Julho"}},
        {{{"prestacao", 1}}, {"Servidor Prestou"}, {"Pendente", "Outro Orgao"}},
        {{{"prestacao", 2}, {"cred1", 7812}}, {"Servidor Outro Orgao"}, {"Prestou", "Pendente", "Julho"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Options.dump());
        const TResult printed = Printed(Body(113, c.Options));
        ASSERT_EQ(printed.Status, 2) << printed.Message;
        for (const std::string& text : c.In) At(printed.Text, text);
        for (const std::string& text : c.Out) EXPECT_EQ(printed.Text.find(text), std::string::npos) << text;
    }
}

class NormativeAnnexReportsMsTest : public NormativeAnnexReportsTest {
protected:
    static void SetUpTestSuite() {
        NormativeAnnexReportsTest::SetUpTestSuite();
        UseState("MS");
    }
};

// In Mato Grosso do Sul the credits and FUNDEB annexes are sub-annexes.
TEST_F(NormativeAnnexReportsMsTest, TitlesAreSubAnnexes) {
    for (const auto& [tag, title] :
         {std::pair{232, "SUBANEXO LVI - QUADRO DEMONSTRATIVOS DE ABERTURA DE CRÉDITOS ADICIONAIS"},
          std::pair{234, "SUBANEXO XLVI - QUADRO DEMONSTRATIVO DA APLICAÇÃO DOS RECURSOS DO FUNDEB"}}) {
        SCOPED_TRACE(tag);
        const TResult printed = Printed(Body(tag));
        ASSERT_EQ(printed.Status, 2) << printed.Message;
        At(printed.Text, title);
    }
}

}  // namespace normative_annex_tests
