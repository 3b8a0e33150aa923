#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Session.hpp"

// The manual PCASP journal notes ("notalancamento/"): every rule of a save answered at once,
// the lines, control-account lines and bank posting a cash note writes, the reversal with its
// balance, and the delete of a reversal that frees its origin.
namespace nota_lancamento_tests {

using TJson = nlohmann::ordered_json;

const std::string kRoot = "/api/v1/torvane/contabil/notalancamento/";

class NotaLancamentoTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        if (::testing::Test::HasFatalFailure())
            return;
        auto db = Session->Database();
        for (const char* sql : {
                 // The cash account (type 5: bank account and source required), a plain one
                 // (type 7: work, fiscal year of inscription), the instalment group's one.
                 "INSERT INTO PLANO_CONTASPCASP (EXE_ANO, ETCE_CODIGO, VERSAO_ESTADO, DESCRICAO,"
                 " TIPO_COD_CONTACORRENTE) VALUES (2024, '11111010100', 'MT', 'Banco', 5)",
                 "INSERT INTO PLANO_CONTASPCASP (EXE_ANO, ETCE_CODIGO, VERSAO_ESTADO, DESCRICAO,"
                 " TIPO_COD_CONTACORRENTE) VALUES (2024, '36110010000', 'MT', 'Variação', 8)",
                 "INSERT INTO PLANO_CONTASPCASP (EXE_ANO, ETCE_CODIGO, VERSAO_ESTADO, DESCRICAO,"
                 " TIPO_COD_CONTACORRENTE) VALUES (2024, '36120010000', 'MT', 'Obras', 7)",
                 "INSERT INTO PLANO_CONTASPCASP (EXE_ANO, ETCE_CODIGO, VERSAO_ESTADO, DESCRICAO,"
                 " TIPO_COD_CONTACORRENTE) VALUES (2024, '11362020100', 'MT', 'Parcelamento', 9)",
                 "INSERT INTO TI_CONTA_CORRENTE (CODIGO, EXE_ANO, COC_CODIGO, FONTE_RECURSOS)"
                 " VALUES (5, 2024, 'S', 'S')",
                 "INSERT INTO TI_CONTA_CORRENTE (CODIGO, EXE_ANO, OBRA, ANO_INSCRICAO)"
                 " VALUES (7, 2024, 'S', 'S')",
                 "INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO, PCASP_CODIGO)"
                 " VALUES (4, 1, 'Conta movimento', '11111190000')",
                 // Another entity's bank account, and a synthetic account of the chart (of the
                 // state version the server read at its start: none).
                 "INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO, PCASP_CODIGO)"
                 " VALUES (5, 2, 'Conta da Câmara', '11111190000')",
                 "INSERT INTO PLANO_CONTASPCASP (EXE_ANO, ETCE_CODIGO, VERSAO_ESTADO, DESCRICAO,"
                 " TIPO_COD_CONTACORRENTE, TIPO) VALUES (2024, '21310000000', '', 'Fornecedores',"
                 " 8, 'S')",
                 "UPDATE INFO_CLIENTE SET VERSAO_ESTADO = 'MT' WHERE ID = 1",
                 // What a restos commitment of 2023 carried into 2024 needs.
                 "INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA, CRE_CNPJ)"
                 " VALUES (970, 'Comercial Norte', 'J', '11222333000181')",
                 "INSERT INTO TBO_DESPESA (ID, ENT_CODIGO, EXE_ANO, DES_CODREDUZIDO, DES_ORGAO,"
                 " DES_UNIDADE, DES_FUNCAO, DES_SUBFUNCAO, DES_PROGRAMA, DES_PROJAT, DES_C1,"
                 " DES_C2, DES_C3, DES_C4, DES_C5, DES_C6, DES_CARACTERIZACAO) VALUES (972, 1,"
                 " 2023, 972, '02', '001', '04', '122', '0001', '2001', '3', '3', '90', '30',"
                 " '00', '00', 'Material de consumo')"})
            db->ExecuteSql(sql);
    }
    void SetUp() override {
        auto db = Session->Database();
        for (const char* table : {"CON_NOTAS_LANCAMENTOS_PCASP_DET", "CON_NOTAS_LANCAMENTOS_PCASP",
                                  "CON_CC_LANCAMENTOS"})
            db->ExecuteSql(std::string("DELETE FROM ") + table);
    }

    // A line on AEtce with the current-account type of the chart's account (none for another
    // account: the chart is then asked).
    static TJson Line(const std::string& AEtce, const std::string& ASide, double AValor) {
        TJson line = {{"etceCodigo", AEtce}, {"tipoLancamento", ASide}, {"tipoSaldo", ASide},
                      {"valor", AValor}};
        const int type = AEtce == "11111010100" ? 5 : AEtce == "36120010000" ? 7
                         : AEtce == "36110010000" ? 8 : AEtce == "11362020100" ? 9 : 0;
        if (type > 0)
            line["tipoCodContacorrente"] = type;
        return line;
    }
    // A cash debit of 100 on the bank account against a credit of 100.
    static TJson CashLine(const std::string& ASide, double AValor) {
        TJson line = Line("11111010100", ASide, AValor);
        line["cocCodigo"] = 4;
        line["desobrigaCocconta"] = 0;  // as the front-end sends it: no exemption
        line["fonteRecursos"] = "1500000";
        line["desdobramentoFonte"] = 0;
        line["tipoCalcFinanceiro"] = "F";
        line["tceCodigo"] = 3;
        return line;
    }
    static TJson Note(TJson ALines, const std::string& AData = "15/01/2024") {
        return {{"codigo", 0},          {"dataLancamento", AData}, {"tipoPeriodo", 1},
                {"tipoCaixa", 0},       {"tmcCodigo", 2},          {"descricao", "Ajuste"},
                {"observacao", "Obs"},  {"conNotasDet", std::move(ALines)}};
    }
    static TAnswer Post(const std::string& ARoute, const TJson& ABody) {
        return Answer(Session->Client().Post(kRoot + ARoute, ABody.dump(), "application/json"));
    }
    static std::vector<std::string> Messages(const TAnswer& AAnswer) {
        std::vector<std::string> messages;
        if (AAnswer.Body["data"].is_array())
            for (const TJson& entry : AAnswer.Body["data"])
                messages.push_back(entry.value("path", "") + ": " + entry.value("message", ""));
        return messages;
    }
    static int64_t Value(const std::string& ASql) {
        return Session->Database()->GetValueFromSql(ASql)["N"].AsInteger();
    }
};

TEST_F(NotaLancamentoTest, SaveAnswersEveryRuleAtOnce) {
    const std::string outsideYear =
        "dataLancamento: Você está tentando lançar um registro com a data fora do exercício "
        "selecionado. Não é permitido o lançamento de um registro fora do exercício selecionado "
        "no momento";
    const auto month = [](const std::string& AName) {
        return "dataLancamento: Você está tentando lançar um registro com a data no mês de " +
               AName + ". Não é permitido o lançamento de um registro fora do mês selecionado no "
               "momento";
    };
    const TJson balanced = TJson::array({Line("36110010000", "D", 100), Line("36110010000", "C", 100)});
    TJson empty = {{"codigo", 0}};
    TJson opening = Note(balanced, "10/02/2024");
    opening["tipoPeriodo"] = 0;
    TJson monthlyOpening = Note(balanced);
    monthlyOpening["tmcCodigo"] = 1;
    TJson closing = Note(balanced);
    closing["tmcCodigo"] = 3;
    const auto workLine = [](TJson AExtra) {
        TJson line = Line("36120010000", "D", 100);
        line.update(AExtra);
        return TJson::array({line, Line("36110010000", "C", 100)});
    };
    TJson parcel = Line("11362020100", "D", 10);
    TJson parcelFree = parcel;
    parcelFree["desobrigaparc"] = 1;
    struct TCase {
        const char* Name;
        TJson Body;
        std::vector<std::string> Messages;  // empty: saved
    };
    const std::vector<TCase> cases = {
        {"nothing given",
         empty,
         {"tipoPeriodo: Por favor informe se o lançamento é Inicia/Mensal.",
          "tipoCaixa: Por favor informe se o lançamento é Caixa/Extra caixa.",
          "dataLancamento: Por favor informe a data do lançamento.",
          "descricao: Por favor informe a descrição do lançamento.",
          "observacao: Por favor informe a observacao do lançamento.",
          "conNotasLancamentosPcasp.conNotasLancamentosPcaspDet: Informe as contas para o "
          "lançamento.",
          outsideYear, month("")}},
        {"opening in February",
         opening,
         {"dataLancamento: Quando o tipo período for Inicial a data do lançamento deve ser em "
          "janeiro.",
          "dataLancamento: Quando o tipo período for Inicial o tipo do movimento deve ser "
          "Abertura.",
          month("Fevereiro")}},
        {"monthly opening",
         monthlyOpening,
         {"dataLancamento: Quando o tipo período for  Mensal o tipo do movimento não deve ser "
          "Abertura."}},
        {"closing outside December",
         closing,
         {"dataLancamento: Quando o tipo do movimento Encerramento a data do lançamento deve ser "
          "em dezembro."}},
        {"blank line",
         Note(TJson::array({TJson{{"etceCodigo", "36120010000"}, {"tipoCodContacorrente", 7}}})),
         {"tipoLancamento: O campo tipo_lancamento da Conta está em branco.",
          "tipoSaldo: Informe se o Tipo Saldo é Débito ou Crédito.",
          "valor: Informe o valor da classificação PCASP.",
          "obraNumero: O campo número/ano da obra é obrigatório.",
          "anoInscricao: O campo ano da inscrição é obrigatório."}},
        {"cut to cents balances",
         Note(TJson::array({Line("36110010000", "D", 100), Line("36110010000", "C", 100.004)})),
         {}},
        {"a cent apart",
         Note(TJson::array({Line("36110010000", "D", 100), Line("36110010000", "C", 100.01)})),
         {"valor:  Os lançamentos de Débito/Crédito estão divergentes."}},
        {"work and inscription given",
         Note(workLine({{"obraNumero", 3}, {"obraAno", 2024}, {"anoInscricao", 2023}})),
         {}},
        {"work year missing",
         Note(workLine({{"obraNumero", 3}, {"anoInscricao", 2023}})),
         {"obraNumero: O campo número/ano da obra é obrigatório."}},
        {"bank account 0 passes, none fails",
         Note(TJson::array({CashLine("D", 100), [] {
                                TJson l = CashLine("C", 100);
                                l.erase("cocCodigo");
                                return l;
                            }()})),
         {"cocCodigo: O campo da conta bancária é obrigatório."}},
        {"instalment rules",
         Note(TJson::array({parcel, Line("36110010000", "C", 10)})),
         {"parcCodigo: O campo número/ano do parcelamento  é obrigatório.",
          "parcmovNumparcela: O campo número da parcela  é obrigatório.",
          "parcmovTipo: O campo tipo da movimentação  é obrigatório."}},
        {"instalments waived",
         Note(TJson::array({parcelFree, Line("36110010000", "C", 10)})),
         {}},
        // The front-end sends the account's current-account type with the line.
        {"synthetic account",
         Note(TJson::array({[] {
                                TJson l = Line("21310000000", "D", 1);
                                l["tipoCodContacorrente"] = 8;
                                return l;
                            }(),
                            Line("36110010000", "C", 1)})),
         {"etceCodigo: A conta PCASP 21310000000 é sintética: lance a nota numa conta analítica "
          "do plano de contas do exercício."}},
        {"another entity's bank account",
         Note(TJson::array({[] {
                                TJson l = CashLine("D", 100);
                                l["cocCodigo"] = 5;
                                return l;
                            }(),
                            Line("36110010000", "C", 100)})),
         {"cocCodigo: A conta bancária 5 não é da entidade 1 da nota."}},
        {"unknown bank account",
         Note(TJson::array({[] {
                                TJson l = CashLine("D", 100);
                                l["cocCodigo"] = 77;
                                return l;
                            }(),
                            Line("36110010000", "C", 100)})),
         {"cocCodigo: A conta bancária 77 não está cadastrada."}},
        {"account not in the chart",
         Note(TJson::array({Line("99999999999", "D", 1), Line("36110010000", "C", 1)})),
         {": A conta PCASP 99999999999 não foi encontrada no plano de contas do exercício."}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TAnswer answer = Post("", c.Body);
        if (c.Messages.empty()) {
            EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
            continue;
        }
        EXPECT_EQ(answer.Status, 400) << answer.Body.dump();
        EXPECT_EQ(answer.Body.value("status", true), false);
        EXPECT_EQ(Messages(answer), c.Messages) << answer.Body.dump();
    }
    // An amount beyond what a column keeps is refused naming its field.
    const TAnswer huge = Post(
        "", Note(TJson::array({Line("36110010000", "D", 1e15), Line("36110010000", "C", 1e15)})));
    EXPECT_EQ(huge.Status, 400) << huge.Body.dump();
    EXPECT_EQ(huge.Body.value("error", ""),
              "Valor inválido para o campo valor: 1e+15 está fora dos valores que o campo guarda "
              "(de -9.999.999.999.999,99 a 9.999.999.999.999,99).")
        << huge.Body.dump();
    EXPECT_EQ(Value("SELECT COUNT(*) N FROM CON_NOTAS_LANCAMENTOS_PCASP"), 3)
        << "only the three valid notes were written";
}

// A new note may not take a stored note's number: a POST naming it is refused unless it names
// that note by its id too (an edit), and the stored note and its lines stay as they were.
TEST_F(NotaLancamentoTest, ANewNoteDoesNotTakeAStoredNotesNumber) {
    const TAnswer saved = Post("", Note(TJson::array({Line("36110010000", "D", 100),
                                                      Line("36110010000", "C", 100)})));
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    const int codigo = saved.Body["data"].value("codigo", 0);
    const int id = saved.Body["data"].value("id", 0);
    ASSERT_GT(codigo, 0);
    const auto with = [&](int AId, const std::string& ADescricao) {
        TJson note = Note(TJson::array({Line("36110010000", "D", 7), Line("36110010000", "C", 7)}));
        note["codigo"] = codigo;
        if (AId != 0)
            note["id"] = AId;
        note["descricao"] = ADescricao;
        return note;
    };
    const std::string taken = "codigo: Já existe a nota de lançamento " + std::to_string(codigo) +
                              " neste exercício: uma nota nova não pode tomar o seu número.";
    struct TCase {
        const char* Name;
        TJson Body;
        std::vector<std::string> Messages;  // empty: saved
        std::string Stored;                 // the stored note's description after it
        int64_t Total;                      // and its lines' total
    };
    const std::vector<TCase> cases = {
        {"a new note with the number", with(0, "Outra"), {taken}, "Ajuste", 200},
        {"another note's id with the number", with(id + 1000, "Outra"), {taken}, "Ajuste", 200},
        {"the note itself", with(id, "Corrigida"), {}, "Corrigida", 14},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TAnswer answer = Post("", c.Body);
        if (c.Messages.empty()) {
            EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
        } else {
            EXPECT_EQ(answer.Status, 400) << answer.Body.dump();
            EXPECT_EQ(Messages(answer), c.Messages) << answer.Body.dump();
        }
        EXPECT_EQ(Value("SELECT COUNT(*) N FROM CON_NOTAS_LANCAMENTOS_PCASP"), 1);
        EXPECT_EQ(Session->Database()
                      ->GetValueFromSql("SELECT DESCRICAO N FROM CON_NOTAS_LANCAMENTOS_PCASP")["N"]
                      .AsString(),
                  c.Stored);
        EXPECT_EQ(Value("SELECT CAST(SUM(VALOR) AS INTEGER) N FROM CON_NOTAS_LANCAMENTOS_PCASP_DET"),
                  c.Total);
    }
}

TEST_F(NotaLancamentoTest, CashNoteReversalAndDelete) {
    TJson debit = CashLine("D", 100);
    debit["lancaContascontrole"] = 1;
    const TAnswer saved = Post("", Note(TJson::array({debit, Line("36110010000", "C", 100)})));
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    const TJson note = saved.Body["data"];
    const int codigo = note.value("codigo", 0);
    ASSERT_GT(codigo, 0);
    EXPECT_DOUBLE_EQ(note.value("valorTotalNota", 0.0), 100.0);

    // The lines: the two of the body and the debit's two control lines, each under its own
    // number.
    auto db = Session->Database();
    auto lines = db->GetDataSet(
        "SELECT CODIGO, ETCE_CODIGO, TIPO_LANCAMENTO FROM CON_NOTAS_LANCAMENTOS_PCASP_DET"
        " WHERE ID_NOTA = " + std::to_string(codigo) + " ORDER BY CODIGO");
    std::vector<std::string> stored;
    for (lines->DataSet().First(); !lines->DataSet().Eof(); lines->DataSet().Next())
        stored.push_back(lines->DataSet().ValueByName("CODIGO").AsString() + " " +
                         lines->DataSet().ValueByName("ETCE_CODIGO").AsString() + " " +
                         lines->DataSet().ValueByName("TIPO_LANCAMENTO").AsString());
    EXPECT_EQ(stored, (std::vector<std::string>{"1 11111010100 D", "2 82111010000 D",
                                                "3 82114990000 C", "4 36110010000 C"}));
    // The bank posting of the cash line: a debit line credits the account.
    auto posting = db->GetValueFromSql(
        "SELECT CCL_OPERACAO, CCL_VALOR, FONTE_IDUSO, FONTE_RECURSOS, COC_CODIGO, CCL_DIA,"
        " MES_MES, CCL_HISTORICO FROM CON_CC_LANCAMENTOS");
    EXPECT_EQ(posting["CCL_OPERACAO"].AsString(), "CD");
    EXPECT_DOUBLE_EQ(posting["CCL_VALOR"].AsFloat(), 100.0);
    EXPECT_EQ(posting["FONTE_IDUSO"].AsInteger(), 1);
    EXPECT_EQ(posting["FONTE_RECURSOS"].AsInteger(), 500);
    EXPECT_EQ(posting["COC_CODIGO"].AsInteger(), 4);
    EXPECT_EQ(posting["CCL_DIA"].AsInteger(), 15);
    EXPECT_EQ(posting["MES_MES"].AsInteger(), 1);
    EXPECT_EQ(posting["CCL_HISTORICO"].AsString(),
              "Nota de Lançamento PCASP - Lanc. nº " + std::to_string(codigo) +
                  " Conta PCASP 11111010100");

    // Saved again, the note keeps one bank posting.
    TJson again = note;
    again["conNotasDet"] = TJson::array({CashLine("D", 100), Line("36110010000", "C", 100)});
    again["financeiro"] = TJson::array();
    ASSERT_EQ(Answer(Session->Client().Put(kRoot, again.dump(), "application/json")).Status, 200);
    EXPECT_EQ(Value("SELECT COUNT(*) N FROM CON_CC_LANCAMENTOS"), 1);

    const auto balance = [&] {
        return Answer(Session->Client().Get(kRoot + "saldoestornodisponivel/" +
                                            std::to_string(codigo)))
            .Body["data"]
            .value("saldoestornodisponivel", -1.0);
    };
    EXPECT_DOUBLE_EQ(balance(), 100.0);
    const auto reverse = [&](const std::string& AValor) {
        return Answer(Session->Client().Post(kRoot + "estorno?codigoestorno=" +
                                                  std::to_string(codigo) +
                                                  "&dataestorno=20/01/2024&valorestorno=" + AValor,
                                              "", "application/json"));
    };
    const TAnswer above = reverse("100.01");
    EXPECT_EQ(Messages(above), (std::vector<std::string>{
                                   "undefined: O valor de estorno não pode ser maior que o saldo "
                                   "disponível para o estorno."}));
    const TAnswer partial = reverse("40.5");
    ASSERT_EQ(partial.Status, 200) << partial.Body.dump();
    EXPECT_EQ(partial.Body.value("data", ""), "Nota de lançamento estornada.");
    auto reversal = db->GetValueFromSql(
        "SELECT ID, CODIGO, VALOR_TOTAL_NOTA, TMC_CODIGO, CODIGO_NOTA_ORIGEM FROM"
        " CON_NOTAS_LANCAMENTOS_PCASP WHERE CODIGO_NOTA_ORIGEM = " + std::to_string(codigo));
    EXPECT_DOUBLE_EQ(reversal["VALOR_TOTAL_NOTA"].AsFloat(), 40.5);
    EXPECT_EQ(reversal["TMC_CODIGO"].AsInteger(), 6);
    const std::string reversalId = reversal["ID"].AsString();
    // Its lines are the note's, sides exchanged, and balance.
    EXPECT_EQ(Value("SELECT CAST(SUM(CASE WHEN TIPO_LANCAMENTO = 'D' THEN VALOR * 100 ELSE"
                    " -VALOR * 100 END) AS INTEGER) N FROM CON_NOTAS_LANCAMENTOS_PCASP_DET"
                    " WHERE ID_NOTALANC = " + reversalId),
              0);
    EXPECT_DOUBLE_EQ(balance(), 0.0);
    EXPECT_EQ(Messages(reverse("1")),
              (std::vector<std::string>{"undefined: Esta nota não possui saldo disponível para o "
                                        "estorno ou já foi estornada."}));

    // Deleting the reversal frees the origin.
    const TAnswer deleted = Answer(Session->Client().Delete(kRoot + reversalId));
    ASSERT_EQ(deleted.Status, 200) << deleted.Body.dump();
    EXPECT_EQ(deleted.Body.value("data", ""), "Nota de lançamento excluída.");
    EXPECT_EQ(Value("SELECT COUNT(*) N FROM CON_NOTAS_LANCAMENTOS_PCASP WHERE CODIGO = " +
                    std::to_string(codigo) + " AND CODIGO_NOTA_ESTORNO IS NULL"),
              1);
    EXPECT_DOUBLE_EQ(balance(), 100.0);
    const TAnswer missing = Answer(Session->Client().Delete(kRoot + reversalId));
    EXPECT_EQ(missing.Status, 200);
    EXPECT_EQ(missing.Body.value("status", true), false);
    EXPECT_EQ(missing.Body.value("error", ""), "Nota de lançamento não encontrada.");
}

TEST_F(NotaLancamentoTest, DetailDescribesTheLines) {
    const TAnswer saved =
        Post("", Note(TJson::array({CashLine("D", 100), CashLine("C", 100)})));
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    const int codigo = saved.Body["data"].value("codigo", 0);
    const TAnswer detail =
        Answer(Session->Client().Get(kRoot + "detalhe/?codigo=" + std::to_string(codigo)));
    ASSERT_EQ(detail.Status, 200) << detail.Body.dump();
    const TJson lines = detail.Body["data"]["conNotasDet"];
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].value("cocDescricao", ""), "Conta movimento");
    EXPECT_FALSE(lines[0]["contaCorrente"].empty());
    const TAnswer none = Answer(Session->Client().Get(kRoot + "detalhe/?codigo=999"));
    EXPECT_EQ(none.Status, 400);
    EXPECT_EQ(none.Body.value("data", ""), "Falha ao requisitar a nota de lançamento detalhada");
    EXPECT_EQ(none.Body.value("error", ""), "Nota de lançamento não localizada.");
}

// A line naming a restos commitment is described from it (its history, and the creditor it
// gives the line); a line naming one that was never carried says so and keeps its own codes.
TEST_F(NotaLancamentoTest, DetailDescribesTheRestosCommitmentOfALine) {
    const TJson restos = {
        {"empNEmpenho", 15}, {"empAno", 2023}, {"empData", "10/05/2023"}, {"empDia", 10},
        {"mesMes", 5}, {"empTipoEmpenho", 1}, {"creCodigo", 970}, {"tdespCodigo", 1},
        {"empHistorico", "Material de expediente"}, {"desOrgao", "02"}, {"desUnidade", "001"},
        {"desFuncao", "04"}, {"desSubfuncao", "122"}, {"desPrograma", "0001"},
        {"desProjat", "2001"}, {"desC1", "3"}, {"desC2", "3"}, {"desC3", "90"}, {"desC4", "30"},
        {"desC5", "00"}, {"desC6", "00"}, {"desSubelemento", "01"}, {"desCodreduzido", 972},
        {"idDespesa", 972}, {"empValor", 1000}, {"empRef", 8}, {"empSupFundos", 0},
        {"resProcessado", 0}, {"fonteIduso", 1}, {"fonteRecursos", "500"},
        {"empenhoRestosFonte", TJson::array({{{"iduso", 1}, {"fonte", 500}, {"desdobramento", 0},
                                              {"valor", 1000}, {"drgrpCodigo", 9}}})}};
    const TAnswer carried = Answer(Session->Client().Post(
        "/api/v1/torvane/contabil/empenhorestos/", restos.dump(), "application/json"));
    ASSERT_EQ(carried.Status, 200) << carried.Body.dump();

    TJson known = Line("36110010000", "D", 100);
    known["empNEmpenhoResto"] = 15;
    known["empAno"] = 2023;
    TJson unknown = Line("36110010000", "C", 100);
    unknown["empNEmpenhoResto"] = 99;
    unknown["empAno"] = 2023;
    const TAnswer saved = Post("", Note(TJson::array({known, unknown})));
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    const TAnswer detail = Answer(Session->Client().Get(
        kRoot + "detalhe/?codigo=" + std::to_string(saved.Body["data"].value("codigo", 0))));
    ASSERT_EQ(detail.Status, 200) << detail.Body.dump();
    const TJson lines = detail.Body["data"]["conNotasDet"];
    ASSERT_EQ(lines.size(), 2u) << detail.Body.dump();
    const TJson& first = lines[0].value("empNEmpenhoResto", 0) == 15 ? lines[0] : lines[1];
    const TJson& second = &first == &lines[0] ? lines[1] : lines[0];
    EXPECT_EQ(first.value("empHistoricoRestos", ""), "Material de expediente") << first.dump();
    EXPECT_EQ(first.value("creCodigo", 0), 970);
    EXPECT_EQ(first.value("creNome", ""), "Comercial Norte");
    EXPECT_EQ(second.value("empHistorico", ""), "EMPENHO INEXISTENTE NA INSCRIÇÃO DE RESTOS");
    EXPECT_EQ(second.value("empHistoricoRestos", ""), "");
}

// A line's breakdown gives its seven-digit detail code; a line without one (-1, or none sent)
// stores no detail code, not "-0000001". The line is on an account that asks for no source.
TEST_F(NotaLancamentoTest, ALineWithoutBreakdownStoresNoDetailCode) {
    struct TCase {
        const char* Name;
        TJson Breakdown;
        std::string Stored;  // DESTREC_CODIGO, "null" when none
    };
    const std::vector<TCase> cases = {
        {"breakdown 0", 0, "0000000"}, {"breakdown -1", -1, "null"}, {"none sent", nullptr, "null"}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        SetUp();
        TJson debit = Line("36110010000", "D", 100);
        debit["fonteRecursos"] = "1500000";
        if (!c.Breakdown.is_null())
            debit["desdobramentoFonte"] = c.Breakdown;
        const TAnswer saved =
            Post("", Note(TJson::array({std::move(debit), Line("36110010000", "C", 100)})));
        ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
        EXPECT_EQ(Session->Database()
                      ->GetValueFromSql("SELECT COALESCE(DESTREC_CODIGO, 'null') N FROM"
                                        " CON_NOTAS_LANCAMENTOS_PCASP_DET WHERE TIPO_LANCAMENTO ="
                                        " 'D'")["N"]
                      .AsString(),
                  c.Stored);
    }
}

}  // namespace nota_lancamento_tests
