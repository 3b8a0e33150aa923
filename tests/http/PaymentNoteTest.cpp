// The payment-order note (tag 17) and the payment receipt (tag 243) through the print job: the
// template the entity's setting, the order kind and the installation's state choose, each
// order's counterpart datasets, invoices, references and signatories, the order range of a
// payment lot's print request; and the counterpart route "validadespesa/".
#include <gtest/gtest.h>
#include <httplib.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <tuple>
#include <vector>

#include "Session.hpp"
#include "framework/Base64.hpp"

namespace payment_note_tests {

using TJson = nlohmann::ordered_json;

// Callers append six path values and, where wanted, a query: "1520/2024/1/37/N/0" is journal entry
// 1520, exercise 2024, entity 1 and order 37, then N/0 for a payment where an annulment has A/1.
constexpr const char* kValida = "/api/v1/torvane/contabil/validadespesa/";

// The tests share one seeded database, so the fixed ids and amounts below are a contract between
// them: changing a number here changes what several tests find. A test that prints calls Settings
// first, because the state and the setting keep whatever the test before it left.
class PaymentNoteTest : public testing_support::TSessionSuite {
protected:
    // GoogleTest calls this once before the first test of the suite. It hides the base class's
    // function of the same name, so the base must be called explicitly for Session to exist before
    // the inserts run.
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        // A fatal assertion inside the base call only leaves that function, not this one. Without
        // this check the seeding would go on with a session that may not have started.
        if (::testing::Test::HasFatalFailure())
            return;
        auto db = Session->Database();
        // Updates the entity's row if it is there and inserts it otherwise. Settings relies on
        // that row: its plain UPDATE of PAG_ORDEM would change nothing if entity 1 had none.
        db->ExecuteSql(
            "UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, ESFINGE, UTILASSINORGUNI,"
            " PAG_ORDEM) VALUES (1, 1, 0, 'S', 1) MATCHING (ENT_CODIGO)");
        // The signatory of organ 02 unit 001 for both prints.
        db->ExecuteSql(
            "INSERT INTO CON_ASSINATURAS (CODIGO, NOME, CARGO) VALUES (91, 'Tesoureira Paz',"
            " 'Tesoureira')");
        db->ExecuteSql(
            "INSERT INTO CON_ASSINATURAS_ENTIDADE (ID, CODIGO_ASSINATURA, ENT_CODIGO) VALUES (91,"
            " 91, 1)");
        // One row for each print, with ids 9017 and 9243, both leading to signatory 91. The organ
        // and unit must equal those of the appropriation inserted below, since that is how an
        // order finds its signatory.
        for (int tag : {17, 243})
            db->ExecuteSql(
                "INSERT INTO CON_UNI_ASSIN (ID, ASS_CODIGO, COD_RELATORIO, SISTEMA, ORDEM,"
                " ORG_ORGAO, ORG_UNIDADE) VALUES (?, 91, ?, 'C', 1, '02', '001')",
                {TFieldValue(tag + 9000), TFieldValue(tag)});
        // Six rows: each state that Settings is given, the empty one included, in both exercises.
        // Code 0 is the DESDOBRAMENTO_FONTE of 37's bank row, whose 1, 500 and 0 are printed as
        // "Fonte 1500.0" followed by this description.
        for (const char* version : {"", "MT", "MS"})
            for (int year : {2013, 2024})
                db->ExecuteSql(
                    "INSERT INTO TBO_DESDOBRAMENTO_FONTE (CODIGO, EXE_ANO, VERSAO_ESTADO,"
                    " DESCRICAO) VALUES (0, ?, ?, 'Recursos livres')",
                    {TFieldValue(year), TFieldValue(std::string(version))});

        // Orders 37 and 38 of February 2024, order 40 of March; order 37 of 2013: payments of
        // commitments of the creditor, on an appropriation of organ 02 unit 001 in each year.
        db->ExecuteSql(
            "INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA, CRE_CPF) VALUES (910,"
            " 'Ana Souza', 'F', '12345678909')");
        // The year serves as the appropriation's ID as well, which is why the commitments below
        // can bind their exercise as ID_DESPESA.
        for (int year : {2013, 2024})
            db->ExecuteSql(
                "INSERT INTO TBO_DESPESA (ID, ENT_CODIGO, EXE_ANO, DES_CODREDUZIDO, DES_ORGAO,"
                " DES_UNIDADE, DES_FUNCAO, DES_SUBFUNCAO, DES_PROGRAMA, DES_PROJAT, DES_C1,"
                " DES_C2, DES_C3, DES_C4, DES_C5, DES_C6, CAT_CODREDUZIDO) VALUES (?, 1, ?, 10,"
                " '02', '001', '10', '301', '0001', '2001', '3', '3', '90', '39', '00', '00', 3)",
                {TFieldValue(year), TFieldValue(year)});
        // One id serves an order's commitment, order and payment rows, so the links between them
        // are the same number. The 2013 row repeats order 37 and journal entry 1520 on purpose:
        // only the exercise tells it from the 2024 one, so a query that forgets the year mixes the
        // two.
        for (const auto& [id, exercicio, op, emp, lvr, data] :
             std::vector<std::tuple<int, int, int, int, int, const char*>>{
                 {8701, 2024, 37, 701, 1520, "2024-02-10"},
                 {8702, 2024, 38, 702, 1521, "2024-02-20"},
                 {8703, 2024, 40, 703, 1522, "2024-03-05"},
                 {8601, 2013, 37, 601, 1520, "2013-02-10"}}) {
            db->ExecuteSql(
                "INSERT INTO CON_EMPENHO (ID, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, EMP_DATA,"
                " CRE_CODIGO, ID_DESPESA, EMP_VALOR) VALUES (?, ?, 1, ?, ?, 910, ?, 250.5)",
                {TFieldValue(id), TFieldValue(emp), TFieldValue(exercicio),
                 TFieldValue(std::string(data)), TFieldValue(exercicio)});
            // OP_TIPO 0 marks an order of the exercise's own commitments. The restos test adds an
            // order of type 2 and expects each kind to leave the other out.
            db->ExecuteSql(
                "INSERT INTO CON_OP (ID, OP_NUMERO, ENT_CODIGO, EXE_ANO, OP_TIPO, EMP_N_NUMERO,"
                " LIQ_NUMERO, PAG_NUMERO) VALUES (?, ?, 1, ?, 0, ?, 1, 1)",
                {TFieldValue(id), TFieldValue(op), TFieldValue(exercicio), TFieldValue(emp)});
            // LVR_RAZAO_FINANCEIRO is what ties a payment to its bank rows and withholdings. Order
            // 37 has 1520, which the rows below use; order 38 has 1521, which none of them uses,
            // so its note must show no bank account. ID_LIQUIDACAO repeats the id, and only 8701
            // gets a liquidation row.
            db->ExecuteSql(
                "INSERT INTO CON_PAGAMENTO (ID, ID_OP, ID_LIQUIDACAO, EMP_N_EMPENHO, LIQ_NUMERO,"
                " PAG_NUMERO, ENT_CODIGO, EXE_ANO, PAG_DATA, PAG_VALOR, LVR_RAZAO_FINANCEIRO,"
                " PAG_HISTORICO) VALUES (?, ?, ?, ?, 1, 1, 1, ?, ?, 250.5, ?, ?)",
                {TFieldValue(id), TFieldValue(id), TFieldValue(id), TFieldValue(emp),
                 TFieldValue(exercicio), TFieldValue(std::string(data)), TFieldValue(lvr),
                 TFieldValue("Pagamento da OP " + std::to_string(op))});
        }

        // What the saves wrote under 37's journal entry 1520: the bank row, two withholdings
        // (one of an interference account, which the note does not count as one) and one of
        // another order of the same entry; in 2013, a bank row and a withholding of order 39.
        for (const std::string& sql : std::vector<std::string>{
                 "INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO,"
                 " COC_AGENCIA, PNL_CODREDUZIDO, PCASP_CODIGO) VALUES (77, 1, 'Banco do Brasil', '0123', 11, '11111190000')",
                 "INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO, PCASP_CODIGO)"
                 " VALUES (78, 1, 'Banco antigo', '11111190000')",
                 "INSERT INTO CON_DOCUMENTO (DOC_CODIGO, DOC_DOCUMENTO) VALUES (9701, 'Cheque')",
                 "INSERT INTO CON_CC_LANCAMENTOS (ID, EXE_ANO, ENT_CODIGO, LVR_LANC_RAZAO,"
                 " COC_CODIGO, CCL_VALOR, CCL_OPERACAO, DOC_CODIGO, CCL_NUMERO_DOC, FONTE_IDUSO,"
                 " FONTE_RECURSOS, DESDOBRAMENTO_FONTE) VALUES (97011, 2024, 1, 1520, 77, 250.5,"
                 " 'DB', 9701, '000451', 1, 500, 0)",
                 "INSERT INTO CON_CC_LANCAMENTOS (ID, EXE_ANO, ENT_CODIGO, LVR_LANC_RAZAO,"
                 " COC_CODIGO, CCL_VALOR, CCL_OPERACAO) VALUES (97012, 2013, 1, 1520, 78, 10,"
                 " 'DB')",
                 "INSERT INTO CON_TIPO_CONTA_EXTRA (TCE_CODIGO, INTERFINAN) VALUES (9703, 1)",
                 "INSERT INTO CON_PLN_CONTAS_EXTRA (PNL_CODREDUZIDO, ENT_CODIGO,"
                 " PNL_CODIGO_FORMATADO, PNL_DESCRICAO) VALUES (9702, 1, '2.1.8.8', 'ISS retido')",
                 "INSERT INTO CON_PLN_CONTAS_EXTRA (PNL_CODREDUZIDO, ENT_CODIGO,"
                 " PNL_CODIGO_FORMATADO, PNL_DESCRICAO, PNL_TIPO) VALUES (9703, 1, '4.5.1.1',"
                 " 'Conta de passagem', 9703)",
                 "INSERT INTO CON_PLN_CONTAS_EXTRA (PNL_CODREDUZIDO, ENT_CODIGO,"
                 " PNL_CODIGO_FORMATADO, PNL_DESCRICAO) VALUES (9704, 1, '2.1.8.9',"
                 " 'Conta da OP 39')",
                 "INSERT INTO CON_PLN_CONTAS_EXTRA (PNL_CODREDUZIDO, ENT_CODIGO,"
                 " PNL_CODIGO_FORMATADO, PNL_DESCRICAO) VALUES (9705, 1, '2.1.8.9',"
                 " 'Caixa da OP 39')"})
            db->ExecuteSql(sql);
        // All four carry entry 1520 and differ in order, account or exercise. Each has an amount
        // of its own, so the printed text shows which row was used: 12.25 is the ordinary
        // withholding of order 37, 99.01 the one on the interference account, 77.77 belongs to
        // order 39, and 11.00 to order 39 of 2013.
        for (const auto& [id, exercicio, op, conta, valor] :
             std::vector<std::tuple<int, int, int, int, const char*>>{{9702, 2024, 37, 9702, "12.25"},
                                                                      {9703, 2024, 37, 9703, "99.01"},
                                                                      {9704, 2024, 39, 9704, "77.77"},
                                                                      {9705, 2013, 39, 9705, "11.00"}})
            db->ExecuteSql(
                "INSERT INTO CON_LANC_MOV_EXTRA_RECEITA (ID, MOV_NLANC, ENT_CODIGO, EXE_ANO,"
                " PNL_CODIGO, OP_NUMERO, OLD_LVR_RAZAO, MOV_TIPO, MOV_VALOR) VALUES (?, ?, 1, ?,"
                " ?, ?, 1520, 'C', ?)",
                {TFieldValue(id), TFieldValue(id), TFieldValue(exercicio), TFieldValue(conta),
                 TFieldValue(op), TFieldValue(std::string(valor))});

        // The invoice of the liquidation order 37 pays, and the extra-budget receipt it
        // references.
        db->ExecuteSql(
            "INSERT INTO CON_LIQUIDACAO (ID, ID_EMPENHO, LIQ_NUMERO, EMP_N_EMPENHO, ENT_CODIGO,"
            " EXE_ANO, LIQ_DATA, LIQ_VALOR) VALUES (8701, 8701, 1, 701, 1, 2024, '2024-02-01',"
            " 250.5)");
        // Reaches order 37 through liquidation 8701, the ID_LIQUIDACAO of its payment. Order 38's
        // payment points to 8702, so NF-3701 must not appear on its note.
        db->ExecuteSql(
            "INSERT INTO CON_NOTA_FISCAL (ID, ID_LIQUIDACAO, ENT_CODIGO, EXE_ANO, EMP_N_EMPENHO,"
            " LIQ_NUMERO, NOT_SERIE, NOT_NUMERO, NOT_DATA, NOT_VALOR_NOTA) VALUES (8701, 8701,"
            " 1, 2024, 701, 1, 'A', 'NF-3701', '2024-02-01', 250.5)");
        // This row shares a table with the withholdings but has neither an order number nor a
        // journal entry, so it does not add to the rows the counterpart route lists for entry
        // 1520.
        db->ExecuteSql(
            "INSERT INTO CON_LANC_MOV_EXTRA_RECEITA (ID, MOV_NLANC, ENT_CODIGO, EXE_ANO,"
            " TCE_CODIGO, MOV_TIPO, MOV_VALOR, MOV_HISTORICO) VALUES (8701, 501, 1, 2024, 21,"
            " 'C', 40, 'Caução retida')");
        // Links order 37, as MOV_NLANC_EXT, to receipt 501. The linked 13.5 differs from the
        // receipt's own 40, so "13,50" in the print proves that the amount comes from the link.
        db->ExecuteSql(
            "INSERT INTO CON_LANC_MOV_EXTRA_VINC (MOV_NLANC_EXT, EXE_ANO_EXT, ENT_CODIGO_EXT,"
            " MOV_NLANC_REC, EXE_ANO_REC, ENT_CODIGO_REC, TCE_CODIGO, MOV_VALOR) VALUES (37,"
            " 2024, 1, 501, 2024, 1, 21, 13.5)");
    }

    // Both values are stored in the database and stay until the next call. The state is upserted
    // because INFO_CLIENTE may have no row yet, while the configuration row was made by the
    // suite's set-up.
    static void Settings(const char* AState, int APagOrdem) {
        auto db = Session->Database();
        db->ExecuteSql(
            "UPDATE OR INSERT INTO INFO_CLIENTE (ID, VERSAO_ESTADO) VALUES (1, ?) MATCHING (ID)",
            {TFieldValue(std::string(AState))});
        db->ExecuteSql("UPDATE CON_CONFIGURACOES SET PAG_ORDEM = ? WHERE ENT_CODIGO = 1",
                       {TFieldValue(APagOrdem)});
    }

    // A print of the exercise AExercicio through "print/": the ended protocol row and, when the
    // print wrote its file, the PDF's text as pdftotext lays it out.
    static TPrinted PrintIn(const TJson& ABody, int AExercicio = 2024) {
        // Builds its own client because the exercise travels in a header and has to follow
        // AExercicio; the 2013 test prints the same order number under another year this way.
        httplib::Client client("127.0.0.1", Session->Server().Port);
        client.set_read_timeout(10, 0);
        client.set_bearer_token_auth(Session->Token());
        client.set_default_headers({{"entidade", "1"},
                                    {"idusuario", "1"},
                                    {"exercicio", std::to_string(AExercicio)},
                                    {"competencia", "2"}});
        const TAnswer launched = Answer(
            client.Post("/api/v1/torvane/contabil/print/", ABody.dump(), "application/json"));
        // EXPECT rather than ASSERT, here and below: a fatal assertion returns without a value,
        // which does not compile in a function that returns TPrinted.
        EXPECT_EQ(launched.Status, 200) << launched.Body.dump();
        TPrinted printed;
        printed.Protocol = WaitProtocol(launched.Body["data"].value("id", ""));
        // Status 2 is a print that ended well. Any other leaves Text empty, and an empty text
        // would satisfy every check that something is hidden, so callers assert the status before
        // they look at the text.
        if (printed.Protocol.value("status", -1) != 2)
            return printed;
        std::string name;
        // Base64 can contain '+', '/' and '=', which have meanings of their own in a query; a bare
        // '+' may be read as a space. They are percent-encoded one by one, so "YQ==" is sent as
        // "YQ%3D%3D".
        for (char c : TLibFunctions::EncodeBase64(printed.Protocol.value("responseContent", "")))
            name += c == '+' ? "%2B" : c == '/' ? "%2F" : c == '=' ? "%3D" : std::string(1, c);
        const auto file =
            client.Get("/api/v1/torvane/getFile?token=" + Session->Token() + "&arquivo=" + name);
        EXPECT_TRUE(file && file->status == 200)
            << printed.Protocol.dump() << (file ? file->body : std::string());
        if (!file || file->status != 200)
            return printed;
        // The process id keeps test processes that run at the same time from overwriting each
        // other's file. Within one process the name is reused, which works because the prints run
        // one after another and each removes its file.
        const std::filesystem::path pdf = std::filesystem::temp_directory_path() /
                                          ("torvane-pag-" + std::to_string(getpid()) + ".pdf");
        // The stream is a temporary, so it is flushed and closed at the end of this statement. A
        // named stream would still be open when pdftotext starts, and the end of the file could be
        // missing.
        std::ofstream(pdf, std::ios::binary) << file->body;
        // The final "-" sends the text to standard output, which the pipe reads. With -layout the
        // values of a printed line stay on one line, and the tests search for whole lines such as
        // "Conta 11 0123-Banco do Brasil Cheque nº 000451".
        if (FILE* pipe = popen(("pdftotext -layout '" + pdf.string() + "' -").c_str(), "r")) {
            char buffer[4096];
            // The buffer is not null-terminated, so exactly the n bytes read are appended; a count
            // of 0 ends the loop.
            for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
                printed.Text.append(buffer, n);
            pclose(pipe);
        }
        std::filesystem::remove(pdf);
        return printed;
    }

    static size_t Occurrences(const std::string& AText, const std::string& AWhat) {
        size_t count = 0;
        for (size_t at = AText.find(AWhat); at != std::string::npos; at = AText.find(AWhat, at + 1))
            ++count;
        return count;
    }
    // The first list must be found and the second must not. The checks are not fatal, so one run
    // reports every string that fails, and an empty list checks nothing.
    static void ExpectShown(const std::string& AText, const std::vector<std::string>& AShown,
                            const std::vector<std::string>& AHidden) {
        for (const std::string& shown : AShown)
            EXPECT_NE(AText.find(shown), std::string::npos) << shown << "\n" << AText;
        for (const std::string& hidden : AHidden)
            EXPECT_EQ(AText.find(hidden), std::string::npos) << hidden << "\n" << AText;
    }
    // Returns the text from the first AFrom, included, up to the next AUntil, excluded: "A1B2"
    // from "A" until "B" gives "A1". Without AUntil, or when it is not found, the rest of the text
    // is returned. A missing AFrom gives an empty string, on which checks for hidden strings pass,
    // so pair them with at least one string that must be shown.
    static std::string Between(const std::string& AText, const std::string& AFrom,
                               const std::string& AUntil = {}) {
        const size_t from = AText.find(AFrom);
        if (from == std::string::npos)
            return {};
        const size_t until = AUntil.empty() ? std::string::npos : AText.find(AUntil, from + 1);
        return AText.substr(from, until == std::string::npos ? std::string::npos : until - from);
    }
};

TEST_F(PaymentNoteTest, TheSettingTheOrderKindAndTheStateChooseTheTemplate) {
    struct TCase {
        int Tag;
        const char* State;
        int PagOrdem, TipoOp;
        const char* Modelo;
    };
    // With tag 17, a PagOrdem of 0 adds "_sem_numero" to the name, and the MT and empty-state
    // cases take a second template. The endings "2Mt" and "2MT" differ in case, and the search in
    // the log is case-sensitive, so they must stay as written. The receipt keeps its one name even
    // with PagOrdem 0.
    for (const TCase& c :
         {TCase{17, "MS", 1, 0, "nota_op"}, TCase{17, "MS", 0, 0, "nota_op_sem_numero"},
          TCase{17, "MT", 1, 1, "nota_op2Mt"}, TCase{17, "", 0, 3, "nota_op_sem_numero2MT"},
          TCase{243, "MT", 0, 1, "recibo_op"}}) {
        SCOPED_TRACE(std::to_string(c.Tag) + " " + c.Modelo);
        Settings(c.State, c.PagOrdem);
        // Marks where the console stood before this print. Searching the whole console could find
        // the line of an earlier case and pass wrongly.
        const size_t logged = Session->Server().Console().size();
        // The body's pagOrdem is the entity's setting's, whatever the request says.
        const TPrinted printed = PrintIn({{"tagRelatorio", c.Tag},
                                          {"entidadeSelecionada", 1},
                                          {"tipoOp", c.TipoOp},
                                          {"pagOrdem", 1 - c.PagOrdem},
                                          {"op1", 37},
                                          {"op2", 37}});
        ASSERT_EQ(printed.Protocol.value("status", -1), 2)
            << printed.Protocol.dump() << Session->Server().Console();
        // The template the print logged (the note itself names none).
        const std::string log = Session->Server().Console().substr(logged);
        // The ".fr3" belongs to the search: without it, "nota_op" would also match
        // "nota_op_sem_numero" and "nota_op2Mt".
        EXPECT_NE(log.find("[TNotePrint.Template] " + std::string(c.Modelo) + ".fr3"),
                  std::string::npos)
            << log;
        EXPECT_EQ(printed.Text.find("Modelo"), std::string::npos) << printed.Text;
        // The receipt shows the order's number whatever the setting, as the last case checks with
        // PagOrdem 0; the note shows it only with 1. Comparing two booleans tests both presence
        // and absence.
        const bool numbered = c.Tag == 243 || c.PagOrdem == 1;
        EXPECT_EQ(printed.Text.find("Ordem de Pagamento nº 37") != std::string::npos, numbered)
            << printed.Text;
    }
}

TEST_F(PaymentNoteTest, ALotsPrintRequestPrintsEachOrderOfItsRangeWithItsOwnDetails) {
    Settings("MS", 1);
    // What the payment lot job hands the client for the orders 37 to 38 of February (but its
    // "path" "Despesa": the download route hands out files of the output folder itself only).
    const TJson lot = {{"tagRelatorio", 17},
                       {"titleRelatorio", "Nota de Pagamento"},
                       {"entidadeSelecionada", 1},
                       {"mesSelecionado", 2},
                       {"tipoOp", 0},
                       {"op1", 37},
                       {"op2", 38},
                       {"dataInicial", "01/02/2024"},
                       {"dataFinal", "29/02/2024"},
                       {"dataAssinatura", "29/02/2024"},
                       {"tipo_op", 0},
                       {"flagExtOrc", 0},
                       {"orgao1", "00"},
                       {"orgao2", "99"},
                       {"unidade1", "000"},
                       {"unidade2", "999"},
                       {"Natdesp1", 0},
                       {"Natdesp2", 999999}};
    // The first pass sends the lot's request as it stands, without the two optional keys; the
    // second adds both.
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown ? "com histórico e referências" : "sem");
        TJson body = lot;
        if (shown) {
            body["apresentaHistorico"] = true;
            body["abaReferencia"] = "S";
        }
        const TPrinted printed = PrintIn(body);
        ASSERT_EQ(printed.Protocol.value("status", -1), 2)
            << printed.Protocol.dump() << Session->Server().Console();
        const std::string& text = printed.Text;
        ExpectShown(text, {"Ordem de Pagamento nº 37", "Ordem de Pagamento nº 38"},
                    {"Ordem de Pagamento nº 40"});
        // Cutting the text at the order headings keeps a detail of one order from being credited
        // to the other. It depends on 37 being printed before 38.
        const std::string op37 =
            Between(text, "Ordem de Pagamento nº 37", "Ordem de Pagamento nº 38");
        const std::string op38 = Between(text, "Ordem de Pagamento nº 38");
        // 37: its bank account (agency before the description), the withholding of C4 '02' and
        // not the one of C4 '03', its source, its invoice, and no entry of order 39.
        ExpectShown(op37,
                    {"Conta 11 0123-Banco do Brasil Cheque nº 000451", "250,50",
                     "Retenção 2.1.8.8 ISS retido", "12,25", "Fonte 1500.0 Recursos livres",
                     "Nota fiscal NF-3701 série A", "Tesoureira Paz"},
                    {"Conta de passagem", "99,01", "Conta da OP 39"});
        // Order 38 shares the appropriation's organ and unit, hence the signatory, but has neither
        // a bank row under its entry 1521 nor an invoice.
        ExpectShown(op38, {"Tesoureira Paz"}, {"Banco do Brasil", "NF-3701"});
        // One signature for each order: two orders, two occurrences. A signatory printed twice on
        // one note would make it three.
        EXPECT_EQ(Occurrences(text, "Tesoureira Paz"), 2u) << text;
        // The history and the referenced receipt only when asked for.
        const std::vector<std::string> chosen = {"Histórico: Pagamento da OP 37",
                                                 "receita extraorçamentária nº 501 Caução retida",
                                                 "13,50"};
        // The same strings change sides between the passes, so they are required when asked for
        // and forbidden when not.
        ExpectShown(op37, shown ? chosen : std::vector<std::string>{},
                    shown ? std::vector<std::string>{} : chosen);
    }
}

// In 2013 a withholding of order 39 appears on order 37's note because both belong to entry 1520,
// whereas the 2024 note leaves order 39's row out. "Banco do Brasil" has the same entry number but
// is of 2024, so its absence shows that the exercise still limits the rows.
TEST_F(PaymentNoteTest, BeforeTwoThousandFourteenTheNoteShowsTheWholeJournalEntry) {
    Settings("MS", 1);
    const TPrinted printed =
        PrintIn({{"tagRelatorio", 17}, {"entidadeSelecionada", 1}, {"op1", 37}, {"op2", 37}}, 2013);
    ASSERT_EQ(printed.Protocol.value("status", -1), 2)
        << printed.Protocol.dump() << Session->Server().Console();
    ExpectShown(printed.Text, {"Ordem de Pagamento nº 37", "Banco antigo", "Caixa da OP 39"},
                {"Banco do Brasil"});
}

TEST_F(PaymentNoteTest, TheCounterpartRouteListsTheProceduresRowsForThePathValues) {
    auto client = Session->Client();
    const TAnswer all = Answer(client.Get(std::string(kValida) + "1520/2024/1/37/N/0"));
    ASSERT_EQ(all.Status, 200) << all.Body.dump();
    const auto& rows = all.Body["data"]["validaContrapartidaDespesas"];
    ASSERT_TRUE(rows.is_array()) << all.Body.dump();
    // The bank row and the two withholdings of order 37. Unlike the note, the route also lists the
    // one on the interference account; order 39's row and those of 2013 stay out.
    ASSERT_EQ(rows.size(), 3u) << all.Body.dump();
    const TJson& row = rows[0];
    EXPECT_EQ(row["descricao"], "Banco do Brasil") << row.dump();
    EXPECT_EQ(row["codConta"], 77) << row.dump();
    EXPECT_EQ(row["c1"], "1") << row.dump();
    EXPECT_EQ(row["valorLancamento"], 250.5) << row.dump();
    EXPECT_EQ(row["fonteRecursos"], 500) << row.dump();
    // Pins the number of members in a row, so adding or dropping one in the route's answer has to
    // be matched here.
    EXPECT_EQ(row.size(), 52u) << row.dump();

    // A filter on a member restricts the rows; a key that names none is ignored.
    const TAnswer filtered =
        Answer(client.Get(std::string(kValida) + "1520/2024/1/37/N/0?c2=02&semTal=1"));
    ASSERT_EQ(filtered.Status, 200) << filtered.Body.dump();
    // Two of the three rows have c2 "02". A filter that was not applied would leave three.
    EXPECT_EQ(filtered.Body["data"]["validaContrapartidaDespesas"].size(), 2u)
        << filtered.Body.dump();

    // A paged request gets its page and the paging block.
    const TAnswer paged =
        Answer(client.Get(std::string(kValida) + "1520/2024/1/37/N/0",
                          {{"KV-Paginate", "true"}, {"offset", "2"}, {"page", "1"}}));
    ASSERT_EQ(paged.Status, 200) << paged.Body.dump();
    // "offset" acts as the page size: page 1 holds two of the three rows. If it were a number of
    // rows to skip, one would remain.
    EXPECT_EQ(paged.Body["data"]["validaContrapartidaDespesas"].size(), 2u) << paged.Body.dump();
    // The total counts all rows, not those of the page, and is sent as a string. A number here
    // would make value() throw instead of failing the comparison.
    EXPECT_EQ(paged.Body["data"]["paginacao"].value("totalReg", ""), "3") << paged.Body.dump();

    // An annulment's counterpart, or another order's, is not the payment's.
    for (const char* path : {"1520/2024/1/37/A/1", "1520/2024/1/36/N/0", "1520/2023/1/37/N/0"}) {
        // Each path changes what the first request matched: the kind of entry, the order number or
        // the exercise. Finding nothing is still an answer with status 200 and empty data, not an
        // error.
        const TAnswer none = Answer(client.Get(std::string(kValida) + path));
        EXPECT_EQ(none.Status, 200) << path << none.Body.dump();
        EXPECT_TRUE(none.Body["data"].empty()) << path << none.Body.dump();
    }

    // A value that is no whole number fails before the database is asked.
    for (const char* path : {"1520/2024/1/abc/N/0", "1520/2024/1/37/N/0;1", "x/2024/1/37/N/0"}) {
        const TAnswer bad = Answer(client.Get(std::string(kValida) + path));
        EXPECT_EQ(bad.Status, 400) << path;
        // The default is true, so an answer without a status fails this check as well.
        EXPECT_EQ(bad.Body.value("status", true), false) << bad.Body.dump();
        EXPECT_EQ(bad.Body.value("data", ""),
                  "Falha ao requisitar os dados da validação do financeiro")
            << bad.Body.dump();
    }
}

TEST_F(PaymentNoteTest, TheRestosKindPrintsTheOrdersOfRestosPaymentsOnly) {
    Settings("MS", 1);
    // The rows share id 8705. EXE_ANO 2024 is the year of the payment and EMP_ANO 2022 that of the
    // commitment, and the print has to keep the two apart. Number 41 lies outside the ranges the
    // other tests print, so the rows do not disturb them.
    auto db = Session->Database();
    // Order 41 of February pays liquidation 2 of the restos commitment 705 of 2022.
    for (const char* sql :
         {"INSERT INTO CON_EMPENHO_RESTOS (ID, EXE_ANO, ENT_CODIGO, EMP_N_EMPENHO, EMP_ANO,"
          " CRE_CODIGO, DES_ORGAO, DES_UNIDADE, DES_FUNCAO, DES_SUBFUNCAO, DES_PROGRAMA,"
          " DES_PROJAT, DES_C1, DES_C2, DES_C3, DES_C4, DES_C5, DES_C6, EMP_SALDO_ANTERIOR)"
          " VALUES (8705, 2024, 1, 705, 2022, 910, '02', '001', '10', '301', '0001', '2001', '3',"
          " '3', '90', '39', '00', '00', 900)",
          "INSERT INTO CON_OP (ID, OP_NUMERO, ENT_CODIGO, EXE_ANO, OP_TIPO, EMP_N_NUMERO, EMP_ANO,"
          " LIQ_NUMERO, PAG_NUMERO) VALUES (8705, 41, 1, 2024, 2, 705, 2022, 2, 1)",
          "INSERT INTO CON_PAGAMENTO_RESTOS (ID, ID_EMPENHO, ID_OP, PAG_NUMERO, PAG_DATA,"
          " PAG_VALOR, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, EMP_ANO, PAG_HISTORICO) VALUES (8705,"
          " 8705, 8705, 1, '2024-02-12', 321.09, 705, 1, 2024, 2022, 'Restos de 2022')",
          "INSERT INTO CON_PAGAMENTO_RESTOS_LIQUIDACAO (ID, ID_PAGAMENTO, ID_EMPENHO, PAG_NUMERO,"
          " EMP_N_EMPENHO, EMP_ANO, EXE_ANO, ENT_CODIGO, SEQ, LIQ_NUMERO) VALUES (8705, 8705,"
          " 8705, 1, 705, 2022, 2024, 1, 1, 2)"})
        db->ExecuteSql(sql);
    // The range 37 to 41 covers the orders of both kinds and no dates are sent, so the kind alone
    // decides which are printed; that is also why order 40 of March is expected for type 0.
    for (const int tipoOp : {2, 0}) {
        SCOPED_TRACE(tipoOp);
        const TPrinted printed = PrintIn({{"tagRelatorio", 17},
                                          {"entidadeSelecionada", 1},
                                          {"tipoOp", tipoOp},
                                          {"op1", 37},
                                          {"op2", 41}});
        ASSERT_EQ(printed.Protocol.value("status", -1), 2)
            << printed.Protocol.dump() << Session->Server().Console();
        // Liquidation 2 tells this order from those of the exercise, which all have liquidation 1.
        // The amount is the payment's 321.09, not the commitment's balance of 900, and the date is
        // printed day first.
        const std::vector<std::string> restos = {
            "Ordem de Pagamento nº 41", "Empenho nº 705 Liquidação nº 2 Pagamento nº 1",
            "Credor: 910 - Ana Souza", "321,09", "12/02/2024"};
        const std::vector<std::string> exercise = {"Ordem de Pagamento nº 37",
                                                   "Ordem de Pagamento nº 40"};
        // (The creditor is the exercise's orders' too.)
        ExpectShown(printed.Text, tipoOp == 2 ? restos : exercise,
                    tipoOp == 2 ? exercise
                                : std::vector<std::string>{"Ordem de Pagamento nº 41", "321,09"});
    }
}

}  // namespace payment_note_tests
