// The laws and decrees over HTTP: "api/v1/torvane/contabil/lei/" and ".../decretos/", with their
// documents in a temporary repository named by the agent's configuration.
#include <gtest/gtest.h>
#include <httplib.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "Session.hpp"

namespace lei_decretos_tests {

namespace fs = std::filesystem;
using TJson = nlohmann::ordered_json;
using TEntries = std::vector<std::pair<std::string, std::string>>;

const std::string kRoot = "/api/v1/torvane/contabil/";

class LeiDecretosTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        Root() = fs::temp_directory_path() / ("torvane-leis-" + std::to_string(getpid()));
        fs::remove_all(Root());
        fs::create_directories(Root() / "agent");
        fs::create_directories(Repository());
        std::ofstream(Root() / "agent" / "ZoZUredidu.ini")
            << "[SERVIDOR]\nREPOSITORIO=" << Repository().string() << "\n";
        // Only the server reads it, at its start.
        setenv("TORVANE_AGENT_DIR", (Root() / "agent").c_str(), 1);
        TSessionSuite::SetUpTestSuite();
        unsetenv("TORVANE_AGENT_DIR");
        Session->Database()->ExecuteSql(
            "UPDATE OR INSERT INTO TI_NATUREZA_LEI (CODIGO, DESCRICAO) VALUES (901, 'Ordinária')"
            " MATCHING (CODIGO)");
    }
    static void TearDownTestSuite() {
        TSessionSuite::TearDownTestSuite();
        std::error_code ec;
        fs::remove_all(Root(), ec);
    }
    static fs::path& Root() {
        static fs::path root;
        return root;
    }
    static fs::path Repository() { return Root() / "repositorio"; }

    static TAnswer Save(const std::string& APath, const TJson& ABody, bool APut = false) {
        auto client = Session->Client();
        const std::string body = ABody.dump();
        return Answer(APut ? client.Put(kRoot + APath, body, "application/json")
                           : client.Post(kRoot + APath, body, "application/json"));
    }
    static TAnswer Get(const std::string& APath, const httplib::Headers& AHeaders = {}) {
        return Answer(Session->Client().Get(kRoot + APath, AHeaders));
    }
    static TAnswer Delete(const std::string& APath) {
        return Answer(Session->Client().Delete(kRoot + APath));
    }
    static TAnswer Upload(const std::string& APath, const std::string& AFolder,
                          const std::string& AFileName, const std::string& AContent) {
        httplib::MultipartFormDataItems items = {
            {"internalPath", AFolder, "", ""},
            {"FileNames", AFileName, "", ""},
            {"arquivos", AContent, "documento.pdf", "application/pdf"}};
        return Answer(Session->Client().Post(kRoot + APath, items));
    }
    static int Count(const std::string& ATable, const std::string& ACondition) {
        return static_cast<int>(
            Session->Database()
                ->GetValueFromSql("SELECT COUNT(*) AS N FROM " + ATable + " WHERE " + ACondition)["N"]
                .AsInteger());
    }
    static void ExpectEntries(const TAnswer& AAnswer, const TEntries& AEntries) {
        EXPECT_EQ(AAnswer.Status, 400);
        EXPECT_EQ(AAnswer.Body["status"], false);
        const TJson& data = AAnswer.Body["data"];
        ASSERT_TRUE(data.is_array()) << AAnswer.Body.dump();
        ASSERT_EQ(data.size(), AEntries.size()) << AAnswer.Body.dump();
        for (size_t i = 0; i < AEntries.size(); ++i) {
            EXPECT_EQ(data[i]["path"], AEntries[i].first) << i;
            EXPECT_EQ(data[i]["message"], AEntries[i].second) << i;
        }
    }

    static TJson Lei(int ANumero, int AAno, const std::string& AData) {
        return {{"id", 0},           {"leiNumero", ANumero}, {"leiAno", AAno},
                {"leiData", AData},  {"leiFinalidade", 0},   {"leiOrigem", 3},
                {"leiTipo", 0},      {"leiNatureza", 901},   {"leiDescricao", "  Orçamento "},
                {"leiDatapublicacao", "__/__/____"}};
    }
    static TJson NewLei(int ANumero, int AAno, const std::string& AData = "15/03/2024") {
        const TAnswer answer = Save("lei/", Lei(ANumero, AAno, AData));
        EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
        return answer.Body["data"];
    }
    static TJson Decreto(int ANumero, int AAno, int ALeiNumero, int ALeiAno) {
        return {{"id", 0},           {"decrNumero", ANumero},   {"decrAno", AAno},
                {"leiNumero", ALeiNumero}, {"leiAno", ALeiAno}, {"idLei", 0},
                {"decrData", "02/08/2024"}, {"decrTipo", 0},     {"veicComunicacao", "Diário"}};
    }
};

// The law's id chooses the row: an edit of number and year moves its own row and never takes
// the pair of another law; the planning tables' columns survive an edit.
TEST_F(LeiDecretosTest, LawsAreListedAndEditedByTheirId) {
    const TJson first = NewLei(10, 2024);
    const TJson second = NewLei(11, 2024);
    const int id = first["id"].get<int>();
    ASSERT_GT(id, 0);
    EXPECT_EQ(second["seqArquivo"], first["seqArquivo"].get<int>() + 1);
    EXPECT_EQ(Count("LEI", "ID = " + std::to_string(id) +
                               " AND LEI_DESCRICAO = 'Orçamento' AND LEI_DATAPUBLICACAO IS NULL"),
              1);

    const TAnswer list = Get("lei/?leiNumero=10&leiAno=2024");
    ASSERT_EQ(list.Status, 200) << list.Body.dump();
    const TJson& rows = list.Body["data"]["leis"];
    ASSERT_EQ(rows.size(), 1u) << list.Body.dump();
    EXPECT_EQ(rows[0]["id"], id);
    EXPECT_EQ(rows[0]["descricao"], "Ordinária");
    EXPECT_EQ(rows[0]["leiOrigemDescricao"], "Municipal");
    EXPECT_EQ(rows[0]["leiData"], "15/03/2024");
    const TAnswer paged = Get("lei/?leiAno=2024&orderBy=id",
                              {{"KV-Paginate", "true"}, {"offset", "1"}, {"page", "2"}});
    ASSERT_EQ(paged.Status, 200) << paged.Body.dump();
    ASSERT_EQ(paged.Body["data"]["leis"].size(), 1u) << paged.Body.dump();
    EXPECT_EQ(paged.Body["data"]["leis"][0]["id"], second["id"]);
    EXPECT_EQ(Get("lei/?leiNumero=99999").Body["data"], TJson::object());

    // An edit of number and year by POST: the same row, no copy; its document number kept.
    Session->Database()->ExecuteSql(
        "UPDATE LEI SET ENVIO_LEGISLATIVO = '2024-04-01', PROTOCOLO_LEGISLATIVO = 'P-7'"
        " WHERE ID = ?", {id});
    TJson edit = Lei(12, 2025, "20/01/2025");
    edit["id"] = id;
    edit["seqArquivo"] = first["seqArquivo"];
    const TAnswer edited = Save("lei/", edit);
    ASSERT_EQ(edited.Status, 200) << edited.Body.dump();
    EXPECT_EQ(edited.Body["data"]["id"], id);
    EXPECT_EQ(Count("LEI", "LEI_NUMERO = 10 AND LEI_ANO = 2024"), 0);
    EXPECT_EQ(Count("LEI", "ID = " + std::to_string(id) +
                               " AND LEI_NUMERO = 12 AND LEI_ANO = 2025 AND SEQ_ARQUIVO = " +
                               first["seqArquivo"].dump() +
                               " AND ENVIO_LEGISLATIVO = '2024-04-01' AND"
                               " PROTOCOLO_LEGISLATIVO = 'P-7'"),
              1);

    // The pair of another law is refused on an edit and on an insert alike; an edit of an id
    // that names no law writes nothing.
    const std::string taken = "Este Nº/Ano de Lei já foi cadastrado.";
    TJson onOther = Lei(11, 2024, "15/03/2024");
    onOther["id"] = id;
    ExpectEntries(Save("lei/", onOther, true), {{"leiNumero", taken}});
    ExpectEntries(Save("lei/", Lei(11, 2024, "15/03/2024")), {{"leiNumero", taken}});
    TJson unknown = Lei(13, 2024, "15/03/2024");
    unknown["id"] = 987654;
    const TAnswer missing = Save("lei/", unknown, true);
    EXPECT_EQ(missing.Status, 400);
    EXPECT_EQ(missing.Body["data"], "Não foi possível salvar a Lei");
    EXPECT_EQ(missing.Body["error"], "Lei não encontrada.") << missing.Body.dump();
    EXPECT_EQ(Count("LEI", "LEI_NUMERO = 13"), 0);
}

TEST_F(LeiDecretosTest, ALawNamedByAContractOrADecreeIsNotDeleted) {
    const int held = NewLei(30, 2023)["id"].get<int>();
    const int loose = NewLei(31, 2023)["id"].get<int>();
    Session->Database()->ExecuteSql(
        "INSERT INTO CON_CONTRATO (ID, CONT_NUMERO, ID_LEI, EXE_ANO) VALUES (?, '12', ?, 2023)",
        {900001, held});
    // The decree names its law by number and year only: the save finds its id.
    const TAnswer decree = Save("decretos/", Decreto(5, 2024, 30, 2023));
    ASSERT_EQ(decree.Status, 200) << decree.Body.dump();
    EXPECT_EQ(decree.Body["data"]["idLei"], held);

    ExpectEntries(Delete("lei/" + std::to_string(held)),
                  {{"undefined", "Não é possível excluir esta lei, pois está vinculada ao "
                                 "contrato n° 12/2023."},
                   {"undefined", "Não é possível excluir esta lei, pois está vinculada ao "
                                 "decreto n° 5/2024."}});
    EXPECT_EQ(Count("LEI", "ID = " + std::to_string(held)), 1);

    // A decree stored without the law's id still names it by number and year.
    const int older = NewLei(32, 2023)["id"].get<int>();
    Session->Database()->ExecuteSql("INSERT INTO DECRETOS (DECR_NUMERO, DECR_ANO, LEI_NUMERO,"
                                    " LEI_ANO, ID_LEI) VALUES (6, 2024, 32, 2023, NULL)");
    ExpectEntries(Delete("lei/" + std::to_string(older)),
                  {{"undefined", "Não é possível excluir esta lei, pois está vinculada ao "
                                 "decreto n° 6/2024."}});

    const TAnswer deleted = Delete("lei/" + std::to_string(loose));
    EXPECT_EQ(deleted.Status, 200);
    EXPECT_EQ(deleted.Body["data"], "Lei excluída.") << deleted.Body.dump();
    const TAnswer missing = Delete("lei/" + std::to_string(loose));
    EXPECT_EQ(missing.Status, 200);
    EXPECT_EQ(missing.Body["status"], false);
    EXPECT_EQ(missing.Body["error"], "Lei não encontrada.");
    const TAnswer malformed = Delete("lei/abc");
    EXPECT_EQ(malformed.Status, 400);
    EXPECT_EQ(malformed.Body["data"], "Falha ao excluir a Lei.");
}

TEST_F(LeiDecretosTest, SavesNameEveryFailingRuleAndWriteNothing) {
    const std::string alteredLaw = "O campo Número da Lei Alterada torna-se obrigatório quando o "
                                   "campo Tipo da Lei estiver Preenchido. Favor preenchê-lo.";
    const std::string alteredYear = "O campo Ano da Lei Alterada torna-se obrigatório quando o "
                                    "campo Tipo da Lei estiver Preenchido. Favor preenchê-lo.";
    const std::string unknownLaw =
        "A Lei informada no campo Lei Nº/Ano Alterada/Revogada não foi cadastrada.";
    const std::string fourDigits = "O Ano do Decreto deve possuir 4 dígitos.";
    const std::string alteredDecree =
        "O Campo Decreto Nº/Ano Alterado/Revogado torna-se obrigatório quando o campo Tipo do "
        "Decreto estiver Preenchido. Favor preenchê-lo.";
    TJson alters = Lei(40, 2024, "01/04/2024");
    alters["leiTipo"] = 1;
    alters["leiFinalidade"] = -1;
    alters["leiOrigem"] = -1;
    TJson altersUnknown = Lei(41, 2024, "01/04/2024");
    altersUnknown["leiTipo"] = 2;
    altersUnknown["leiNumeroAlterada"] = 999;
    altersUnknown["leiAnoAlterada"] = 1990;
    TJson decreeAlters = Decreto(7, 20234, 1, 2024);
    decreeAlters["decrTipo"] = 2;
    const struct {
        const char* What;
        const char* Resource;
        TJson Body;
        TEntries Entries;
    } cases[] = {
        {"an empty law", "lei/", TJson::object(),
         {{"leiNumero", "O campo Número da Lei está em branco. Favor preenchê-lo."},
          {"leiAno", "O campo Ano está em branco. Favor preenchê-lo."},
          {"leiFinalidade", "O campo Finalidade da Lei está em branco. Favor preenchê-lo."},
          {"leiOrigem", "O campo Origem da Lei está em branco. Favor preenchê-lo."},
          {"leiData", "O campo Data é obrigatório. Favor preenchê-lo."},
          {"leiNatureza", "O campo Natureza da Lei é obrigatorio. Favor preenchê-lo."}}},
        {"a law that alters none, no purpose and no origin", "lei/", alters,
         {{"leiFinalidade", "O campo Finalidade da Lei está em branco. Favor preenchê-lo."},
          {"leiOrigem", "O campo Origem da Lei está em branco. Favor preenchê-lo."},
          {"leiTipo", alteredLaw},
          {"leiAnoAlterada", alteredYear},
          {"leiNumeroAlterada", unknownLaw}}},
        {"a law that alters one not stored", "lei/", altersUnknown,
         {{"leiNumeroAlterada", unknownLaw}}},
        {"an empty decree", "decretos/", TJson::object(),
         {{"decrNumero", "O campo Número do Decreto está em branco. Favor preenchê-lo."},
          {"decrAno", "O Campo Ano do Decreto está em branco. Favor preenchê-lo."},
          {"decrAno", fourDigits},
          {"leiNumero", "O campo Número da Lei está em branco. Favor preenchê-lo."},
          {"leiAno", "O campo Ano da Lei está em branco. Favor preenchê-lo."},
          {"decrData", "O campo Data do Decreto está em branco. Favor preenchê-lo."}}},
        {"a decree of five-digit year that alters none", "decretos/", decreeAlters,
         {{"decrAno", fourDigits}, {"decrNumeroalt", alteredDecree}, {"", alteredDecree}}},
    };
    const int laws = Count("LEI", "1=1");
    const int decrees = Count("DECRETOS", "1=1");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        ExpectEntries(Save(c.Resource, c.Body), c.Entries);
    }
    TJson wrongDate = Lei(42, 2024, "31/02/2024");
    const TAnswer answer = Save("lei/", wrongDate);
    EXPECT_EQ(answer.Status, 400);
    EXPECT_EQ(answer.Body["data"], "Não foi possível salvar a Lei");
    EXPECT_EQ(answer.Body["error"], "Data inválida '31/02/2024'") << answer.Body.dump();
    EXPECT_EQ(Count("LEI", "1=1"), laws);
    EXPECT_EQ(Count("DECRETOS", "1=1"), decrees);
}

// The decree's id chooses the row; its law's id is listed and, when the body lacks it, found
// by the law's number and year.
TEST_F(LeiDecretosTest, DecreesListTheirLawAndAreEditedByTheirId) {
    const int lei = NewLei(50, 2024)["id"].get<int>();
    const TAnswer first = Save("decretos/", Decreto(60, 2024, 50, 2024));
    ASSERT_EQ(first.Status, 200) << first.Body.dump();
    const TAnswer second = Save("decretos/", Decreto(61, 2024, 50, 2024));
    ASSERT_EQ(second.Status, 200) << second.Body.dump();
    const int id = first.Body["data"]["id"].get<int>();
    EXPECT_EQ(first.Body["data"]["idLei"], lei);

    const TAnswer list = Get("decretos/?decrNumero=60&decrAno=2024");
    ASSERT_EQ(list.Status, 200) << list.Body.dump();
    const TJson& rows = list.Body["data"]["decretoss"];
    ASSERT_EQ(rows.size(), 1u) << list.Body.dump();
    EXPECT_EQ(rows[0]["id"], id);
    EXPECT_EQ(rows[0]["idLei"], lei);
    EXPECT_EQ(rows[0]["decrData"], "02/08/2024");
    const TAnswer paged = Get("decretos/?leiNumero=50&orderBy=id",
                              {{"KV-Paginate", "true"}, {"offset", "1"}, {"page", "2"}});
    ASSERT_EQ(paged.Status, 200) << paged.Body.dump();
    ASSERT_EQ(paged.Body["data"]["decretoss"].size(), 1u) << paged.Body.dump();
    EXPECT_EQ(paged.Body["data"]["decretoss"][0]["id"], second.Body["data"]["id"]);

    // An edit from the listed row changes number and year in place and keeps the law's id; a
    // document number 0 takes the next one, any other is kept.
    TJson edit = rows[0];
    edit["decrNumero"] = 62;
    edit["seqArquivo"] = 0;
    const TAnswer edited = Save("decretos/", edit, true);
    ASSERT_EQ(edited.Status, 200) << edited.Body.dump();
    EXPECT_EQ(edited.Body["data"]["id"], id);
    EXPECT_EQ(edited.Body["data"]["seqArquivo"],
              second.Body["data"]["seqArquivo"].get<int>() + 1);
    edit["seqArquivo"] = 9;
    ASSERT_EQ(Save("decretos/", edit, true).Body["data"]["seqArquivo"], 9);
    EXPECT_EQ(Count("DECRETOS", "DECR_NUMERO = 60"), 0);
    EXPECT_EQ(Count("DECRETOS", "ID = " + std::to_string(id) + " AND DECR_NUMERO = 62 AND"
                                " SEQ_ARQUIVO = 9 AND ID_LEI = " + std::to_string(lei)),
              1);
    edit["id"] = 987654;
    const TAnswer unknown = Save("decretos/", edit, true);
    EXPECT_EQ(unknown.Status, 400);
    EXPECT_EQ(unknown.Body["error"], "Decreto não encontrado.") << unknown.Body.dump();

    const TAnswer deleted = Delete("decretos/" + std::to_string(id));
    EXPECT_EQ(deleted.Body["data"], "Decreto excluído.") << deleted.Body.dump();
    const TAnswer missing = Delete("decretos/" + std::to_string(id));
    EXPECT_EQ(missing.Status, 200);
    EXPECT_EQ(missing.Body["status"], false);
    EXPECT_EQ(missing.Body["error"], "Decreto não encontrado.");
}

// Laws share their document numbers with the authorising laws of the year, decrees with the
// budget decrees; another save holding the sequence makes the new one wait and take the next.
TEST_F(LeiDecretosTest, DocumentNumbersAreSharedAndTakenOneAfterTheOther) {
    const struct {
        const char* What;
        const char* Key;
        const char* Stored;     // a row of the other table holding number 7
        const char* Racing;     // another save's row, not committed, holding number 8
        const char* Resource;
        TJson Body;
    } sequences[] = {
        {"laws", "LEI_DOCUMENTO",
         "INSERT INTO CON_LEIS_AUTORIZATIVAS (LEI_NLEI, LEI_ANO, LEI_TIPO_DECRETO, SEQ_ARQUIVO)"
         " VALUES (1, 2030, 1, 7)",
         "INSERT INTO CON_LEIS_AUTORIZATIVAS (LEI_NLEI, LEI_ANO, LEI_TIPO_DECRETO, SEQ_ARQUIVO)"
         " VALUES (2, 2030, 1, 8)",
         "lei/", Lei(70, 2030, "10/01/2030")},
        {"decrees", "DECRETO_DOCUMENTO",
         "INSERT INTO CON_DECRETOS (DEC_NDECRETO, EXE_ANO, SEQ_ARQUIVO) VALUES (1, 2030, 7)",
         "INSERT INTO CON_DECRETOS (DEC_NDECRETO, EXE_ANO, SEQ_ARQUIVO) VALUES (2, 2030, 8)",
         "decretos/", Decreto(70, 2030, 70, 2030)},
    };
    for (const auto& s : sequences) {
        SCOPED_TRACE(s.What);
        auto other = Session->Database();
        other->ExecuteSql(s.Stored);
        const TAnswer first = Save(s.Resource, s.Body);
        ASSERT_EQ(first.Status, 200) << first.Body.dump();
        EXPECT_EQ(first.Body["data"]["seqArquivo"], 8);
        Session->Database()->ExecuteSql(std::string("DELETE FROM ") +
                                        (s.Resource == std::string("lei/") ? "LEI" : "DECRETOS") +
                                        " WHERE ID = ?",
                                        {first.Body["data"]["id"].get<int>()});

        ASSERT_TRUE(other->Starttransaction());
        other->ExecuteSql("UPDATE OR INSERT INTO TORVANE_NUMERACAO (CHAVE) VALUES (?)"
                          " MATCHING (CHAVE)", {std::string(s.Key)});
        other->ExecuteSql(s.Racing);
        auto saved = std::async(std::launch::async, [&] { return Save(s.Resource, s.Body); });
        ASSERT_EQ(saved.wait_for(std::chrono::milliseconds(400)), std::future_status::timeout)
            << "the save must wait for the numbering";
        ASSERT_TRUE(other->CommitTransaction());
        const TAnswer answer = saved.get();
        ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
        EXPECT_EQ(answer.Body["data"]["seqArquivo"], 9);
    }
}

// Upload then preview: the file goes where the form says, the record is flagged, and the
// preview finds it by the year and month of the record's date and its document number.
TEST_F(LeiDecretosTest, DocumentsAreUploadedToTheirRecordAndShownFromTheRepository) {
    const TJson lei = NewLei(80, 2024, "15/03/2024");
    const TAnswer decreto = Save("decretos/", Decreto(80, 2024, 80, 2024));
    ASSERT_EQ(decreto.Status, 200) << decreto.Body.dump();
    const auto fiveDigits = [](int ANumber) {
        std::string text = std::to_string(ANumber);
        return std::string(5 - std::min<size_t>(5, text.size()), '0') + text;
    };
    const struct {
        const char* Resource;
        const char* Table;
        const char* Folder;
        int Id;
        std::string FileName;
        const char* NotFound;
        const char* PreviewFailure;
    } records[] = {
        {"lei/", "LEI", "LEIS", lei["id"].get<int>(),
         "LEI_202403_" + fiveDigits(lei["seqArquivo"].get<int>()) + ".PDF", "Lei não encontrada.",
         "Falha ao requisitar o pdf da Lei."},
        {"decretos/", "DECRETOS", "DECRETOS", decreto.Body["data"]["id"].get<int>(),
         "DECR_202408_" + fiveDigits(decreto.Body["data"]["seqArquivo"].get<int>()) + ".PDF",
         "Decreto não encontrado.", "Falha ao requisitar o pdf do Decreto."},
    };
    for (const auto& r : records) {
        SCOPED_TRACE(r.Resource);
        const std::string id = std::to_string(r.Id);
        const std::string folder = std::string("ARQUIVOS\\S1\\2024\\") + r.Folder;
        const fs::path directory = Repository() / "ARQUIVOS" / "S1" / "2024" / r.Folder;
        const std::string content = std::string("%PDF-1.4 ") + r.Resource;

        const TAnswer before = Get(std::string(r.Resource) + "preview/" + id);
        EXPECT_EQ(before.Status, 400);
        // The failure names the register's own document.
        EXPECT_EQ(before.Body["data"], r.PreviewFailure);
        EXPECT_EQ(before.Body["error"], "Não existe arquivo vinculado.");

        const TAnswer uploaded =
            Upload(std::string(r.Resource) + "upload/" + id, folder, r.FileName, content);
        ASSERT_EQ(uploaded.Status, 200) << uploaded.Body.dump();
        EXPECT_EQ(uploaded.Body["items"][0]["fileName"], r.FileName);
        EXPECT_EQ(testing_support::ReadFile(directory / r.FileName), content);
        EXPECT_EQ(Count(r.Table, "ID = " + id + " AND ARQ_REPOSITORIO = 'S'"), 1);

        const auto shown = Session->Client().Get(kRoot + r.Resource + "preview/" + id);
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->status, 200);
        EXPECT_EQ(shown->get_header_value("Content-Type"), "application/pdf");
        EXPECT_EQ(shown->body, content);

        // The flag "N" refuses the preview although the file is there.
        Session->Database()->ExecuteSql(
            std::string("UPDATE ") + r.Table + " SET ARQ_REPOSITORIO = 'N' WHERE ID = ?", {r.Id});
        EXPECT_EQ(Get(std::string(r.Resource) + "preview/" + id).Body["error"],
                  "Não existe arquivo vinculado.");
        const auto none = Session->Client().Get(kRoot + r.Resource + "preview/987654");
        ASSERT_TRUE(none);
        EXPECT_EQ(none->status, 200);
        EXPECT_EQ(none->body, "");

        // An upload to an unknown or malformed id writes no file and answers the not-found text.
        for (const char* wrong : {"987654", "abc"}) {
            const TAnswer refused = Upload(std::string(r.Resource) + "upload/" + wrong, folder,
                                           "RECUSADO.PDF", "%PDF-1.4 recusado");
            EXPECT_EQ(refused.Status, 400) << wrong;
            EXPECT_EQ(refused.Body["status"], false) << wrong;
            EXPECT_EQ(refused.Body["error"], r.NotFound) << refused.Body.dump();
            EXPECT_FALSE(fs::exists(directory / "RECUSADO.PDF")) << wrong;
        }
    }
}

}  // namespace lei_decretos_tests
