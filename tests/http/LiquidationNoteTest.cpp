// The liquidation note (tag 47) and the note of a liquidation annulment (tag 151) through the
// print job: the template of the installation's state, the liquidations of restos a pagar read
// from the restos tables, the withholdings of each exercise and the signatures.
#include <gtest/gtest.h>
#include <httplib.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Session.hpp"
#include "framework/Base64.hpp"

namespace liquidation_note_tests {

using TJson = nlohmann::ordered_json;

// The rows are inserted once for the whole suite and shared by its tests, which mostly vary the
// state, the filter and the exercise of the print. A row added to the fixture can therefore show
// up in the expected and hidden texts of several tests.
class LiquidationNoteTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        // A fatal failure in the base set-up only ends that function, not this one. Without the
        // check, the inserts below would run on a session that may not have been started.
        if (::testing::Test::HasFatalFailure())
            return;
        auto db = Session->Database();
        // The description set here is the sentence that the creditor's declaration prints when the
        // footer is asked for.
        db->ExecuteSql(
            "UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, ESFINGE, UTILASSINORGUNI,"
            " DESC_CREDOR_NF_LIQUIDACAO) VALUES (1, 1, 0, 'S', 'Recebi os bens descritos')"
            " MATCHING (ENT_CODIGO)");
        // The signatory of organ 02 unit 001 for both notes.
        db->ExecuteSql(
            "INSERT INTO CON_ASSINATURAS (CODIGO, NOME, CARGO) VALUES (81, 'Ordenadora Lima', "
            "'Ordenador')");
        db->ExecuteSql(
            "INSERT INTO CON_ASSINATURAS_ENTIDADE (ID, CODIGO_ASSINATURA, ENT_CODIGO) VALUES (81, "
            "81, 1)");
        // The signatory is tied to both report tags for organ 02 unit 001 only. A note of another
        // unit prints no such signature, which the annulment test uses.
        for (int tag : {47, 151})
            db->ExecuteSql(
                "INSERT INTO CON_UNI_ASSIN (ID, ASS_CODIGO, COD_RELATORIO, SISTEMA, ORDEM,"
                " ORG_ORGAO, ORG_UNIDADE) VALUES (?, 81, ?, 'C', 1, '02', '001')",
                {TFieldValue(tag), TFieldValue(tag)});
        // The descriptions are stored once per state version, including the empty one, because the
        // tests switch the state of the installation. Two codes in three versions make six rows.
        for (const char* version : {"", "MT", "MS"})
            for (const auto& [code, name] :
                 {std::pair{0, "Recursos livres"}, std::pair{1, "Recursos vinculados"}})
                db->ExecuteSql(
                    "INSERT INTO TBO_DESDOBRAMENTO_FONTE (CODIGO, EXE_ANO, VERSAO_ESTADO,"
                    " DESCRICAO) VALUES (?, 2024, ?, ?)",
                    {TFieldValue(code), TFieldValue(std::string(version)),
                     TFieldValue(std::string(name))});

        // Liquidations 1 and 2 (no documents) of commitment 701 (sub-element 96: no purchase),
        // the restos liquidations 1 of commitments 702 and 704 (of 2022, sub-element 01), a restos
        // liquidation of 2018 and one of the exercise 2018.
        struct TNote {
            // Ano2 decides between the tables: 0 marks a liquidation of an ordinary commitment,
            // any other value is the year of the restos commitment it belongs to.
            int Exercicio, Empenho, Liquidacao, Ano2;
            const char *Tipo, *Subelemento;
        };
        db->ExecuteSql(
            "INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA, CRE_CPF) VALUES (910,"
            " 'Ana Souza', 'F', '12345678909')");
        // The ID of each budget line equals its exercise, so the commitments below can pass their
        // exercise as ID_DESPESA.
        for (int year : {2018, 2024})
            db->ExecuteSql(
                "INSERT INTO TBO_DESPESA (ID, ENT_CODIGO, EXE_ANO, DES_CODREDUZIDO, DES_ORGAO,"
                " DES_UNIDADE, DES_FUNCAO, DES_SUBFUNCAO, DES_PROGRAMA, DES_PROJAT, DES_C1,"
                " DES_C2, DES_C3, DES_C4, DES_C5, DES_C6) VALUES (?, 1, ?, 10, '02', '001', '10',"
                " '301', '0001', '2001', '3', '3', '90', '30', '00', '00')",
                {TFieldValue(year), TFieldValue(year)});
        // IDs are derived from this counter. The first note becomes commitment 7501 with
        // liquidation 7601, the last one 7506 with 7606. A liquidation's posting number is its
        // commitment number times ten, so 801 gets 8010, which the rows of 2018 further down refer
        // to.
        int id = 7500;
        for (const TNote& n : {TNote{2024, 701, 1, 0, "Liquidação Normal", "96"},
                               TNote{2024, 701, 2, 0, "Liquidação Normal", "96"},
                               TNote{2024, 702, 1, 2022, "Liquidação de Restos a Pagar", "01"},
                               TNote{2024, 703, 1, 2018, "Liquidação de Restos a Pagar", "01"},
                               TNote{2024, 704, 1, 2022, "Liquidação de Restos a Pagar", "01"},
                               TNote{2018, 801, 1, 0, "Liquidação Normal", "01"}}) {
            // The counter also advances for the second liquidation of 701, although that one
            // inserts no commitment.
            ++id;
            const bool restos = n.Ano2 != 0;
            // The commitment: of the exercise once, or the restos one of its year.
            if (restos)
                db->ExecuteSql(
                    "INSERT INTO CON_EMPENHO_RESTOS (ID, EXE_ANO, ENT_CODIGO, EMP_N_EMPENHO,"
                    " EMP_ANO, CRE_CODIGO, DES_CODREDUZIDO, DES_ORGAO, DES_UNIDADE, DES_FUNCAO,"
                    " DES_SUBFUNCAO, DES_PROGRAMA, DES_PROJAT, DES_C1, DES_C2, DES_C3, DES_C4,"
                    " DES_C5, DES_C6, DES_SUBELEMENTO, EMP_SALDO_ANTERIOR) VALUES (?, ?, 1, ?, ?,"
                    " 910, 10, '02', '001', '10', '301', '0001', '2001', '3', '3', '90', '30',"
                    " '00', '00', ?, 1000)",
                    {TFieldValue(id), TFieldValue(n.Exercicio), TFieldValue(n.Empenho),
                     TFieldValue(n.Ano2), TFieldValue(std::string(n.Subelemento))});
            else if (n.Liquidacao == 1)
                db->ExecuteSql(
                    "INSERT INTO CON_EMPENHO (ID, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, EMP_DATA,"
                    " CRE_CODIGO, ID_DESPESA, EMP_VALOR, DES_SUBELEMENTO) VALUES (?, ?, 1, ?,"
                    " '2024-01-10', 910, ?, 1000, ?)",
                    {TFieldValue(id), TFieldValue(n.Empenho), TFieldValue(n.Exercicio),
                     TFieldValue(n.Exercicio), TFieldValue(std::string(n.Subelemento))});
            // The statement is put together from pieces because the restos table has the extra
            // column EMP_ANO. Its year goes into the text as a number, so one list of bound values
            // fits both tables. A second liquidation points to the commitment of the entry just
            // before it: 7502 refers to 7501, so the two entries have to stay next to each other.
            db->ExecuteSql(
                std::string("INSERT INTO ") +
                    (restos ? "CON_LIQUIDACAO_RESTOS (ID, ID_EMPENHO, EMP_ANO,"
                            : "CON_LIQUIDACAO (ID, ID_EMPENHO,") +
                    " LIQ_NUMERO, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, LIQ_DATA, LIQ_VALOR,"
                    " LIQ_HISTORICO, LVR_RAZAO_FINANCEIRO) VALUES (?, ?, " +
                    (restos ? std::to_string(n.Ano2) + ", " : std::string()) +
                    "?, ?, 1, ?, '2024-02-10', 300.25, ?, ?)",
                {TFieldValue(id + 100), TFieldValue(n.Liquidacao == 1 ? id : id - 1),
                 TFieldValue(n.Liquidacao), TFieldValue(n.Empenho), TFieldValue(n.Exercicio),
                 TFieldValue("Historico " + std::to_string(n.Empenho)),
                 TFieldValue(n.Empenho * 10)});
        }

        // The ordinary documents of exercise 2024: 701's, and 702's that its restos rows replace
        // (sources, requisitions, invoices) or keep (advances).
        for (int emp : {701, 702}) {
            // Documents get an O before the commitment number, as in NF-O702, while those from the
            // restos tables get an R, as in NF-R2022. The printed text thus shows which table a
            // row was read from.
            const std::string tag = std::to_string(emp);
            // Use 1, source 500 and split 0 are printed together as "1500.0", with the description
            // of split 0.
            db->ExecuteSql(
                "INSERT INTO CON_LIQUIDACAO_FONTE (ID, LIQ_NUMERO, EMP_N_EMPENHO, ENT_CODIGO,"
                " EXE_ANO, IDUSO, FONTE, DESDOBRAMENTO, VALOR) VALUES (?, 1, ?, 1, 2024, 1,"
                " '500', 0, 300.25)",
                {TFieldValue(emp), TFieldValue(emp)});
            db->ExecuteSql(
                "INSERT INTO CON_NOTA_FISCAL (ID, ENT_CODIGO, EXE_ANO, EMP_N_EMPENHO,"
                " LIQ_NUMERO, NOT_SERIE, NOT_NUMERO, NOT_DATA, NOT_VALOR_NOTA,"
                " NOT_VALOR_LIQUIDO, NOT_VALOR_DESCONTO) VALUES (?, 1, 2024, ?, 1, 'A', ?,"
                " '2024-02-09', 310.25, 300.25, 10)",
                {TFieldValue(emp), TFieldValue(emp), TFieldValue("NF-O" + tag)});
            db->ExecuteSql(
                "INSERT INTO CON_LIQUIDACAO_REQUISICAO (ID, LIQ_NUMERO, EMP_N_EMPENHO,"
                " ENT_CODIGO, EXE_ANO, NRREQUISICAO, DTREQUISICAO, VALOR, VALOR_DESCONTO,"
                " VALOR_TOTAL) VALUES (?, 1, ?, 1, 2024, ?, '2024-02-01', 300, 0, 300)",
                {TFieldValue(emp), TFieldValue(emp), TFieldValue("REQ-O" + tag)});
            // Advances have no restos counterpart in this fixture, so 702 is expected to print
            // this one even though its other documents come from the restos tables.
            db->ExecuteSql(
                "INSERT INTO CON_ADIANTAMENTO (ID, SOL_NUMERO, EXE_ANO, ENT_CODIGO,"
                " EMP_N_EMPENHO, LIQ_NUMERO, ADT_DATA, ADT_VALOR, ADT_OBJETIVO) VALUES"
                " (?, ?, 2024, 1, ?, 1, '2024-02-02', 50, ?)",
                {TFieldValue(emp), TFieldValue(emp), TFieldValue(emp),
                 TFieldValue("Viagem " + tag)});
        }
        // The discount the invoice of 701 gave back, and an annulment by hand that is none.
        db->ExecuteSql(
            "INSERT INTO CON_LIQUIDACAO_ANULACAO (ID, LANU_CODIGO, LIQ_NUMERO, EMP_N_EMPENHO,"
            " ENT_CODIGO, EXE_ANO, LANU_VALOR, ANULACAO_AUTOMATICA) VALUES"
            " (7001, 1, 1, 701, 1, 2024, 7.5, 'L')");
        // ANULACAO_AUTOMATICA is left out here, and that is the difference from the row above. The
        // detailed note must show 7,50 as the discount and not print 90,00.
        db->ExecuteSql(
            "INSERT INTO CON_LIQUIDACAO_ANULACAO (ID, LANU_CODIGO, LIQ_NUMERO, EMP_N_EMPENHO,"
            " ENT_CODIGO, EXE_ANO, LANU_VALOR) VALUES (7002, 2, 1, 701, 1, 2024, 90)");
        // Both per-diems are alike except for the kind, so only the label printed for each can
        // differ.
        for (const auto& [id, kind] : {std::pair{7101, "4"}, std::pair{7102, "7"}})
            db->ExecuteSql(
                "INSERT INTO CON_DIARIA (ID, SOL_CODIGO, EXE_ANO, ENT_CODIGO, EMP_N_EMPENHO,"
                " LIQ_NUMERO, DIA_VALOR, DIA_DESTINO, CFPESS_TIPODIARIA) VALUES (?, ?, 2024, 1,"
                " 701, 1, 80, 'Campo Grande', ?)",
                {TFieldValue(id), TFieldValue(id), TFieldValue(std::string(kind))});

        // The restos documents of 702 (commitment of 2022), and one of another year.
        for (const auto& [id, year] : {std::pair{7201, 2022}, std::pair{7202, 2021}}) {
            // The two rounds differ only in the commitment year and the tags made from it. If the
            // note failed to compare the year, the documents of 2021 would appear beside those of
            // 2022.
            db->ExecuteSql(
                "INSERT INTO CON_LIQUIDACAO_RESTOS_FONTE (ID, LIQ_NUMERO, EMP_N_EMPENHO,"
                " ENT_CODIGO, EXE_ANO, EMP_ANO, IDUSO, FONTE, DESDOBRAMENTO, VALOR) VALUES"
                " (?, 1, 702, 1, 2024, ?, 2, 501, 1, 300.25)",
                {TFieldValue(id), TFieldValue(year)});
            db->ExecuteSql(
                "INSERT INTO CON_NOTA_FISCAL_RESTOS (ID, LIQ_NUMERO, EMP_N_EMPENHO,"
                " ENT_CODIGO, EXE_ANO, EMP_ANO, NOT_NUMERO, NOT_SERIE, NOT_DATA,"
                " NOT_VALOR_NOTA, NOT_VALOR_LIQUIDO, NOT_VALOR_DESCONTO) VALUES (?, 1,"
                " 702, 1, 2024, ?, ?, 'B', '2024-02-08', 300.25, 300.25, 0)",
                {TFieldValue(id), TFieldValue(year), TFieldValue("NF-R" + std::to_string(year))});
            db->ExecuteSql(
                "INSERT INTO CON_LIQUIDACAO_RESTOS_REQ (ID, LIQ_NUMERO, EMP_N_EMPENHO,"
                " ENT_CODIGO, EXE_ANO, EMP_ANO, NRREQUISICAO, DTREQUISICAO, VALOR,"
                " VALOR_DESCONTO, VALOR_TOTAL) VALUES (?, 1, 702, 1, 2024, ?, ?,"
                " '2024-02-01', 300, 0, 300)",
                {TFieldValue(id), TFieldValue(year), TFieldValue("REQ-R" + std::to_string(year))});
        }

        // The fiscal signatories: one of every note, one of purchases and works only.
        db->ExecuteSql(
            "INSERT INTO CON_RELAT_FISCAL_ASSIN_S_DADOS (ENT_CODIGO, COD_ASSIN, NOME, CARGO,"
            " ORDEM) VALUES (1, NULL, 'Fiscal Geral', 'Contratos', 1)");
        // This signatory has a code, 5, where the one above has null. It is expected on notes of
        // sub-element 01 and not on those of 96.
        db->ExecuteSql(
            "INSERT INTO CON_RELAT_FISCAL_ASSIN_S_DADOS (ENT_CODIGO, COD_ASSIN, NOME, CARGO,"
            " ORDEM) VALUES (1, 5, 'Fiscal de Compras', 'Almoxarifado', 2)");

        // The withholdings of 701 in 2024: revenue and extra-budget receipts of type C, with the
        // bank account of their financial posting; rows of another type or liquidation are none.
        db->ExecuteSql(
            "INSERT INTO TBO_RECEITA (REO_CODREDUZIDO, ENT_CODIGO, EXE_ANO, REO_DESCRICAO)"
            " VALUES (1113, 1, 2024, 'ISS retido')");
        db->ExecuteSql(
            "INSERT INTO CON_TIPO_CONTA_EXTRA (TCE_CODIGO, TCE_DESCRICAO) VALUES (21, 'INSS "
            "retido')");
        // The posting number 555 is the link: the revenue receipts below carry the same number,
        // and through it the note finds account 77. The extra-budget receipts carry no posting, so
        // their printed line ends after the DAM number.
        db->ExecuteSql(
            "INSERT INTO CON_CC_LANCAMENTOS (ID, EXE_ANO, ENT_CODIGO, COC_CODIGO, LVR_LANC_RAZAO)"
            " VALUES (7301, 2024, 1, 77, 555)");
        // Only the first entry qualifies. The second has another type, and the third belongs to
        // liquidation 3, which 701 does not have. Their amounts 99.01 and 99.02 share the
        // beginning "99,0" in print, so one hidden text catches both.
        for (const auto& [id, kind, liq, value] :
             std::vector<std::tuple<int, const char*, int, const char*>>{
                 {7401, "C", 1, "11.11"}, {7402, "N", 1, "99.01"}, {7403, "C", 3, "99.02"}}) {
            db->ExecuteSql(
                "INSERT INTO CON_LANC_RECEITA (ID, REC_NLANC, EXE_ANO, ENT_CODIGO, REO_CODIGO,"
                " REC_VALOR, REC_TIPO, EMP_N_EMPENHO, LIQ_NUMERO, REC_NUM_DAM, "
                "LVR_RAZAO_FINANCEIRO)"
                " VALUES (?, ?, 2024, 1, 1113, ?, ?, 701, ?, 'DAM-1', 555)",
                {TFieldValue(id), TFieldValue(id), TFieldValue(std::string(value)),
                 TFieldValue(std::string(kind)), TFieldValue(liq)});
            // All three receipts have the same amount, so a wrongly included one is not visible by
            // its value. It would show in the total of the detailed note, which is 11.11 + 22.22 =
            // 33.33 when exactly one receipt of each table is counted.
            db->ExecuteSql(
                "INSERT INTO CON_LANC_MOV_EXTRA_RECEITA (ID, MOV_NLANC, ENT_CODIGO, EXE_ANO,"
                " TCE_CODIGO, EMP_N_EMPENHO, LIQ_NUMERO, MOV_TIPO, MOV_VALOR, MOV_NUM_DAM) VALUES"
                " (?, ?, 1, 2024, 21, 701, ?, ?, 22.22, 'DAM-2')",
                {TFieldValue(id), TFieldValue(id), TFieldValue(liq),
                 TFieldValue(std::string(kind))});
        }
        // Exercise 2018: what was written under 801's posting, its bank row (the expense's own,
        // left out) and a withholding.
        for (const std::string& sql : std::vector<std::string>{
                 "INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO, PCASP_CODIGO) VALUES"
                 " (8011, 1, 'Despesa principal', '11111190000')",
                 "INSERT INTO CON_CC_LANCAMENTOS (ID, EXE_ANO, ENT_CODIGO, LVR_LANC_RAZAO,"
                 " COC_CODIGO, CCL_VALOR, CCL_OPERACAO) VALUES (8011, 2018, 1, 8010, 8011, 33.33,"
                 " 'DB')",
                 "INSERT INTO CON_PLN_CONTAS_EXTRA (PNL_CODREDUZIDO, ENT_CODIGO,"
                 " PNL_CODIGO_FORMATADO, PNL_DESCRICAO) VALUES (8012, 1, 'C02', 'IRRF antigo')",
                 "INSERT INTO CON_LANC_MOV_EXTRA_RECEITA (ID, MOV_NLANC, ENT_CODIGO, EXE_ANO,"
                 " PNL_CODIGO, OLD_LVR_RAZAO, MOV_TIPO, MOV_VALOR) VALUES (8012, 8012, 1, 2018,"
                 " 8012, 8010, 'C', 33.33)"})
            db->ExecuteSql(sql);
    }

    // The state is kept in one row with ID 1 and stays set until the next call, so each test
    // chooses its own before printing. The choice affects the template as well as the version
    // under which descriptions are looked up.
    static void UseState(const char* AState) {
        Session->Database()->ExecuteSql(
            "UPDATE OR INSERT INTO INFO_CLIENTE (ID, VERSAO_ESTADO) VALUES (1, ?) MATCHING (ID)",
            {TFieldValue(std::string(AState))});
    }

    // A print of the exercise AExercicio through "print/", as Print does for 2024.
    static TPrinted PrintIn(const TJson& ABody, int AExercicio) {
        // The inherited Print already serves this exercise. The code below repeats its way through
        // the server with another exercise in the headers.
        if (AExercicio == 2024)
            return Print(ABody);
        httplib::Client client("127.0.0.1", Session->Server().Port);
        client.set_read_timeout(10, 0);
        client.set_bearer_token_auth(Session->Token());
        client.set_default_headers({{"entidade", "1"},
                                    {"idusuario", "1"},
                                    {"exercicio", std::to_string(AExercicio)},
                                    {"competencia", "2"}});
        const TAnswer launched = Answer(
            client.Post("/api/v1/torvane/contabil/print/", ABody.dump(), "application/json"));
        // This has to be a non-fatal check, because the fatal assertions of GoogleTest can only be
        // used in functions that return void.
        EXPECT_EQ(launched.Status, 200) << launched.Body.dump();
        TPrinted printed;
        printed.Protocol = WaitProtocol(launched.Body["data"].value("id", ""));
        // Status 2 is the finished job, and only then does responseContent name a file. On failure
        // it holds the error message, so the protocol is returned without text and the caller can
        // check it.
        if (printed.Protocol.value("status", -1) != 2)
            return printed;
        const auto file =
            client.Get("/api/v1/torvane/getFile?token=" + Session->Token() + "&arquivo=" +
                       TLibFunctions::EncodeBase64(printed.Protocol.value("responseContent", "")));
        EXPECT_TRUE(file && file->status == 200);
        // The result of a request that got no answer is empty, and its body must not be read. The
        // check above records the failure but does not leave the function.
        if (!file)
            return printed;
        // The process ID in the name keeps test processes running side by side from overwriting
        // each other's file.
        const std::filesystem::path pdf = std::filesystem::temp_directory_path() /
                                          ("torvane-liq-" + std::to_string(getpid()) + ".pdf");
        // The stream is a temporary, so it is flushed and closed at the end of this statement.
        // That matters because pdftotext opens the file on the next line.
        std::ofstream(pdf, std::ios::binary) << file->body;
        // The final dash sends the text to standard output, where the pipe reads it. The layout
        // option keeps texts of one printed line together, which the expected phrases that span
        // several columns need.
        if (FILE* pipe = popen(("pdftotext -layout '" + pdf.string() + "' -").c_str(), "r")) {
            char buffer[4096];
            // Reading goes on until fread returns 0. The buffer has no terminating zero, so
            // exactly n bytes are appended.
            for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
                printed.Text.append(buffer, n);
            pclose(pipe);
        }
        std::filesystem::remove(pdf);
        return printed;
    }

    // The search resumes one character after each hit, so overlapping matches count as well: "aa"
    // occurs twice in "aaa".
    static size_t Occurrences(const std::string& AText, const std::string& AWhat) {
        size_t count = 0;
        for (size_t at = AText.find(AWhat); at != std::string::npos; at = AText.find(AWhat, at + 1))
            ++count;
        return count;
    }
    // The comparison is by plain substring, so a hidden "90,00" would also be found within
    // "190,00". The checks are non-fatal, and one run reports each missing or unexpected text
    // together with the whole printout.
    static void ExpectShown(const std::string& AText, const std::vector<std::string>& AShown,
                            const std::vector<std::string>& AHidden) {
        for (const std::string& shown : AShown)
            EXPECT_NE(AText.find(shown), std::string::npos) << shown << "\n" << AText;
        for (const std::string& hidden : AHidden)
            EXPECT_EQ(AText.find(hidden), std::string::npos) << hidden << "\n" << AText;
    }
    // AText from the first AFrom on, up to the first AUntil after it (to the end without one).
    static std::string Between(const std::string& AText, const std::string& AFrom,
                               const std::string& AUntil = {}) {
        const size_t from = AText.find(AFrom);
        // A missing start gives an empty text. The expected phrases then fail, but hidden ones
        // pass on it, so a slice should be checked for at least one shown phrase, as the callers
        // do.
        if (from == std::string::npos)
            return {};
        // The search starts one character after AFrom, so both marks may be the same text. With
        // "a1b1c" and "1" for both, the result is "1b"; the closing mark is left out.
        const size_t until = AUntil.empty() ? std::string::npos : AText.find(AUntil, from + 1);
        return AText.substr(from, until == std::string::npos ? std::string::npos : until - from);
    }
};

TEST_F(LiquidationNoteTest, EachStatePrintsItsTemplateWithTheLiquidationsAndTheirOwnDetails) {
    struct TCase {
        const char* State;
        bool RodapeCredor;
        std::vector<std::string> Shown;
        std::vector<std::string> Hidden;
    };
    // The title of the MS note is also the beginning of the MT title, so finding it proves nothing
    // by itself; hiding "DETALHADA" is what tells the templates apart. The two MS cases differ
    // only in the footer flag. The MT case sets that flag too and must still print no declaration.
    const std::vector<TCase> cases = {
        {"MS", false, {"NOTA DE LIQUIDAÇÃO"}, {"DETALHADA", "Declaração do credor", "Desconto:"}},
        {"MS",
         true,
         {"NOTA DE LIQUIDAÇÃO", "Declaração do credor", "Recebi os bens descritos"},
         {"DETALHADA", "Desconto:"}},
        // The detailed note shows the discount the automatic annulment ('L') gave back.
        {"MT",
         true,
         {"NOTA DE LIQUIDAÇÃO DETALHADA", "Desconto:", "7,50", "Total retido:", "33,33"},
         {"Declaração do credor", "90,00"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.State) + (c.RodapeCredor ? " com rodapé" : ""));
        UseState(c.State);
        const TPrinted printed = Print({{"tagRelatorio", 47},
                                        {"entidadeSelecionada", 1},
                                        {"exibeNotaRodapeCredor", c.RodapeCredor}});
        // The check is fatal because without a finished job there is no text to cut up below. The
        // server console is added to the message to show why the job failed.
        ASSERT_EQ(printed.Protocol.value("status", -1), 2)
            << printed.Protocol.dump() << Session->Server().Console();
        const std::string& text = printed.Text;
        ExpectShown(text, c.Shown, c.Hidden);
        // Restos of 2019 to 2023 by default: 702 (2022) but not 703 (2018).
        ExpectShown(text,
                    {"Liquidação nº 1 do Empenho nº 701", "Liquidação nº 1 do Empenho nº 702",
                     "Historico 702", "empenho de 2022"},
                    {"Empenho nº 703", "Empenho nº 801"});
        // Each slice runs from one heading to the next, so the cuts rely on the print order 701,
        // 702, 704. Checking per slice shows that a document stands under its own liquidation and
        // not merely somewhere in the printout.
        const std::string n701 =
            Between(text, "Liquidação nº 1 do Empenho nº 701", "Liquidação nº 2 do Empenho nº 701");
        const std::string n701b =
            Between(text, "Liquidação nº 2 do Empenho nº 701", "Empenho nº 702");
        const std::string n702 = Between(text, "Empenho nº 702", "Empenho nº 704");
        // There is no closing mark here, so the slice for 704 reaches the end of the printout.
        const std::string n704 = Between(text, "Empenho nº 704");
        // 701: its own sources, invoices, requisitions, advances, per-diem (kind 4 "Único",
        // kind 7 without a label), withholdings of type C in order, and only the signatory
        // of every note (sub-element 96 is no purchase).
        ExpectShown(
            n701,
            {"Fonte 1500.0 Recursos livres", "NF-O701", "REQ-O701", "Viagem 701", "Único",
             "Retenção 1113 ISS retido DAM DAM-1 Conta 77", "11,11",
             "Retenção 21 INSS retido DAM DAM-2", "22,22", "Fiscal Geral", "Ordenadora Lima"},
            {"99,0", "Fiscal de Compras", "Recursos vinculados"});
        // The revenue receipt has to come before the extra-budget one.
        EXPECT_LT(n701.find("ISS retido"), n701.find("INSS retido")) << n701;
        // 701's second liquidation, whose fiscal statement is the first one's: the same
        // signatories again, and none of the first one's documents.
        ExpectShown(n701b, {"Fiscal Geral", "Ordenadora Lima"},
                    {"Fiscal de Compras", "Retenção", "NF-O701", "Viagem 701"});
        // 702, restos of 2022: sources, invoices and requisitions of the restos tables of its
        // year; the advances of the exercise; every fiscal signatory (sub-element 01).
        ExpectShown(
            n702,
            {"Fonte 2501.1 Recursos vinculados", "NF-R2022", "REQ-R2022", "Viagem 702",
             "Fiscal Geral", "Fiscal de Compras", "Ordenadora Lima"},
            {"NF-O702", "REQ-O702", "NF-R2021", "REQ-R2021", "Recursos livres", "Retenção"});
        // 704 after 702, with the same fiscal statement: both signatories again.
        ExpectShown(n704, {"Fiscal Geral", "Fiscal de Compras", "Ordenadora Lima"}, {"NF-R2022"});
        // Four notes are printed: two for 701, one for 702 and one for 704. Exact counts catch a
        // signature repeated within one note, which the substring checks above would miss.
        EXPECT_EQ(Occurrences(text, "Ordenadora Lima"), 4u) << text;
        EXPECT_EQ(Occurrences(text, "Fiscal Geral"), 4u) << text;
    }

    // An installation of another state has no liquidation note.
    UseState("");
    // Only the protocol is kept, as a failed job produces no text. Status 4 marks the failure, and
    // responseContent then carries the message for the user.
    const TJson failed = Print({{"tagRelatorio", 47}, {"entidadeSelecionada", 1}}).Protocol;
    EXPECT_EQ(failed.value("status", -1), 4) << failed.dump();
    EXPECT_EQ(failed.value("responseContent", ""),
              "Não existe modelo de nota de liquidação para o estado da instalação: há modelos "
              "apenas para MS e MT.")
        << failed.dump();
}

TEST_F(LiquidationNoteTest, TheFilterChoosesTheRestosYearsCommitmentsAndExerciseOfTheWithholdings) {
    UseState("MT");
    struct TCase {
        TJson Filter;
        int Exercicio;
        std::vector<std::string> Shown;
        std::vector<std::string> Hidden;
    };
    // In the second case 702 is a commitment of 2022 and lies inside the year range, so only the
    // interval text can leave it out. There the semicolon separates entries and the dash forms a
    // range: "701;703-703" selects 701 and 703. In the third case both the withholding and the
    // expense's bank row amount to 33.33, so the hidden description is what tells them apart.
    const std::vector<TCase> cases = {
        // Only the liquidations of the exercise.
        {{{"tipoLiquidacao", 1}}, 2024, {"Empenho nº 701"}, {"Empenho nº 702", "Empenho nº 703"}},
        // Restos from 2018, commitments 701 and 703 only.
        {{{"empAno", 2018}, {"empAno2", 2023}, {"strIntervaloFiltro", "701;703-703"}},
         2024,
         {"Empenho nº 701", "Empenho nº 703", "empenho de 2018"},
         {"Empenho nº 702"}},
        // Up to 2018 the withholdings are the posting's counterpart entries but the expense's.
        {TJson::object(),
         2018,
         {"Empenho nº 801", "Retenção C02 IRRF antigo", "33,33"},
         {"Despesa principal", "Empenho nº 701"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Filter.dump() + " " + std::to_string(c.Exercicio));
        // The common fields come first and update then adds those of the case. An empty object
        // adds nothing, which leaves the filter at its defaults.
        TJson filter = {{"tagRelatorio", 47}, {"entidadeSelecionada", 1}};
        filter.update(c.Filter);
        const TPrinted printed = PrintIn(filter, c.Exercicio);
        ASSERT_EQ(printed.Protocol.value("status", -1), 2)
            << printed.Protocol.dump() << Session->Server().Console();
        ExpectShown(printed.Text, c.Shown, c.Hidden);
    }
    // The invalid date is reported through the job's protocol as status 4. The message is searched
    // for and not compared whole, so it may have other text around it.
    const TJson badDate = Print({{"tagRelatorio", 47}, {"dataInicial", "31/02/2024"}}).Protocol;
    EXPECT_EQ(badDate.value("status", -1), 4) << badDate.dump();
    EXPECT_NE(badDate.value("responseContent", "").find("Data inválida '31/02/2024'"),
              std::string::npos)
        << badDate.dump();
}

TEST_F(LiquidationNoteTest, TheAnnulmentNotePrintsTheSourcesOfItsCommitmentYear) {
    UseState("MS");
    auto db = Session->Database();
    // Annulment 5 of the exercise (organ 02 unit 001) and annulment 6 of a restos liquidation
    // of 2023 (organ 03 unit 002, whose signatories are none).
    // (701's liquidation 1 is the fixture's; the restos commitment 702 of 2023 with its
    // liquidation 1 is this test's.)
    db->ExecuteSql(
        "INSERT INTO CON_LIQUIDACAO_ANULACAO (ID, LANU_CODIGO, LIQ_NUMERO, EMP_N_EMPENHO,"
        " ENT_CODIGO, EXE_ANO, LANU_DATA, LANU_VALOR, LIQ_MOTIVO) VALUES (7005, 5, 1, 701, 1,"
        " 2024, '2024-03-01', 41, 'Devolução parcial')");
    // This commitment shares the number 702 with the one in the fixture and differs by its year,
    // 2023 against 2022. Only the year keeps the two apart in the note.
    db->ExecuteSql(
        "INSERT INTO CON_EMPENHO_RESTOS (ID, EXE_ANO, ENT_CODIGO, EMP_N_EMPENHO, EMP_ANO,"
        " CRE_CODIGO, DES_ORGAO, DES_UNIDADE, DES_FUNCAO, DES_SUBFUNCAO, DES_PROGRAMA,"
        " DES_PROJAT, DES_C1, DES_C2, DES_C3, DES_C4, DES_C5, DES_C6) VALUES (7702, 2024, 1,"
        " 702, 2023, 910, '03', '002', '10', '301', '0001', '2001', '3', '3', '90', '30', '00',"
        " '00')");
    db->ExecuteSql(
        "INSERT INTO CON_LIQUIDACAO_RESTOS (ID, ID_EMPENHO, EMP_ANO, LIQ_NUMERO, EMP_N_EMPENHO,"
        " ENT_CODIGO, EXE_ANO, LIQ_DATA, LIQ_VALOR) VALUES (7703, 7702, 2023, 1, 702, 1, 2024,"
        " '2024-02-10', 300.25)");
    // The annulment is tied to its liquidation both by the ID 7703 and by number, commitment and
    // year.
    db->ExecuteSql(
        "INSERT INTO CON_LIQUIDACAO_RESTOS_ANUL (ID, LANU_CODIGO, LIQ_NUMERO, EMP_N_EMPENHO,"
        " ENT_CODIGO, EXE_ANO, EMP_ANO, ID_LIQUIDACAO, LANU_DATA, LANU_VALOR, LIQ_MOTIVO) VALUES"
        " (7704, 6, 1, 702, 1, 2024, 2023, 7703, '2024-03-02', 12, 'Restos cancelados')");
    // Two rows of one source of annulment 5 print as one line with their sum.
    for (const auto& [id, value] : {std::pair{7501, "15.10"}, std::pair{7502, "24.90"}})
        db->ExecuteSql(
            "INSERT INTO CON_LIQUIDACAO_ANULACAO_FONTE (ID, LANU_CODIGO, LIQ_NUMERO,"
            " EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, IDUSO, FONTE, DESDOBRAMENTO,"
            " VALOR_ANULACAO) VALUES (?, 5, 1, 701, 1, 2024, 1, 500, 0, ?)",
            {TFieldValue(id), TFieldValue(std::string(value))});
    // The second row has the annulment number and commitment of the first but the year 2022.
    // Should the year be ignored, the note would show 88,00 or the sum 100,00, and both are among
    // the hidden texts below.
    for (const auto& [id, year, value] : std::vector<std::tuple<int, int, const char*>>{
             {7601, 2023, "12.00"}, {7602, 2022, "88.00"}})
        db->ExecuteSql(
            "INSERT INTO CON_LIQUIDACAO_RES_ANUL_FONTE (ID, LANU_CODIGO, EMP_N_EMPENHO,"
            " ENT_CODIGO, EXE_ANO, EMP_ANO, IDUSO, FONTE, DESDOBRAMENTO, VALOR_ANULACAO)"
            " VALUES (?, 6, 702, 1, 2024, ?, 2, 501, 1, ?)",
            {TFieldValue(id), TFieldValue(year), TFieldValue(std::string(value))});

    // With no commitment year in the filter, the ordinary annulments are printed, here limited to
    // number 5.
    const TPrinted ordinary =
        Print({{"tagRelatorio", 151}, {"entidadeSelecionada", 1}, {"nanulacao1", 5}});
    ASSERT_EQ(ordinary.Protocol.value("status", -1), 2)
        << ordinary.Protocol.dump() << Session->Server().Console();
    // The sources add up to 15.10 + 24.90 = 40.00 while the annulment itself is 41.00. The
    // differing amounts show that both figures are printed, each from its own table. "RESTOS A
    // PAGAR" is hidden because the ordinary title is the beginning of the restos title.
    ExpectShown(
        ordinary.Text,
        {"NOTA DE ANULAÇÃO DE LIQUIDAÇÃO", "Anulação nº 5 da Liquidação nº 1 do Empenho nº 701",
         "Fonte 1500.0 Recursos livres", "40,00", "41,00", "Devolução parcial", "Ordenadora Lima"},
        {"RESTOS A PAGAR", "Anulação nº 6", "15,10", "24,90"});

    // Giving the commitment year switches the note to annulments of restos. No annulment number is
    // passed, so the year alone has to select number 6 and leave out number 5.
    const TPrinted restos =
        Print({{"tagRelatorio", 151}, {"entidadeSelecionada", 1}, {"empAno", 2023}});
    ASSERT_EQ(restos.Protocol.value("status", -1), 2)
        << restos.Protocol.dump() << Session->Server().Console();
    ExpectShown(restos.Text,
                {"NOTA DE ANULAÇÃO DE LIQUIDAÇÃO DE RESTOS A PAGAR",
                 "Anulação nº 6 da Liquidação nº 1 do Empenho nº 702/2023",
                 "Fonte 2501.1 Recursos vinculados", "12,00", "Restos cancelados"},
                {"Anulação nº 5", "88,00", "100,00", "Ordenadora Lima"});
}

}  // namespace liquidation_note_tests
