// The municipal councils over HTTP: "api/v1/torvane/contabil/conselho/" and its members and
// meetings, with their documents in a temporary repository named by the agent's configuration.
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

namespace conselho_tests {

namespace fs = std::filesystem;
using TJson = nlohmann::ordered_json;
using TEntries = std::vector<std::pair<std::string, std::string>>;

const std::string kRoot = "/api/v1/torvane/contabil/conselho/";

// Runs the session with a repository directory of its own. The tests share the stored rows, so
// they compare a table's count with an earlier one or filter by the code or id they have just
// received. ListedSavedAndDeleted, the first test, is the exception: it counts on finding just its
// own two councils.
class ConselhoTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        // The process id in the name keeps runs at the same time apart, and remove_all clears what
        // an earlier process with the same id may have left.
        Root() = fs::temp_directory_path() / ("torvane-conselho-" + std::to_string(getpid()));
        fs::remove_all(Root());
        fs::create_directories(Root() / "agent");
        fs::create_directories(Repository());
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete on disk before the server starts.
        std::ofstream(Root() / "agent" / "ZoZUredidu.ini")
            << "[SERVIDOR]\nREPOSITORIO=" << Repository().string() << "\n";
        // Only the server reads it, at its start.
        setenv("TORVANE_AGENT_DIR", (Root() / "agent").c_str(), 1);
        // The variable must be set before this call and is removed after it, so a suite started
        // later in the same process does not inherit this directory.
        TSessionSuite::SetUpTestSuite();
        unsetenv("TORVANE_AGENT_DIR");
    }
    static void TearDownTestSuite() {
        // The session ends before its files go. The error code makes remove_all report a failure
        // there instead of throwing out of the tear-down.
        TSessionSuite::TearDownTestSuite();
        std::error_code ec;
        fs::remove_all(Root(), ec);
    }
    // Gives a reference to one static path, which the set-up fills in. It is empty until then, and
    // Repository derives its path from it at each call, so neither is of use earlier.
    static fs::path& Root() {
        static fs::path root;
        return root;
    }
    static fs::path Repository() { return Root() / "repositorio"; }

    // APath is relative to the root of the councils: empty for a council itself, "membro/" or
    // "reuniao/" for its members and meetings. The body goes by POST unless APut is set, which
    // lets a test send the same body by both methods.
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
    // Sends the folder and the wanted file name as plain form fields, and AContent as the one part
    // with a file name. The folder is written with backslashes; on disk it is
    // ARQUIVOS/S1/2024/CONSELHO below the repository.
    static TAnswer Upload(const std::string& APath, const std::string& AFileName,
                          const std::string& AContent) {
        httplib::MultipartFormDataItems items = {
            {"internalPath", "ARQUIVOS\\S1\\2024\\CONSELHO", "", ""},
            {"FileNames", AFileName, "", ""},
            {"arquivos", AContent, "documento.pdf", "application/pdf"}};
        return Answer(Session->Client().Post(kRoot + APath, items));
    }
    // Asks the database directly, so a test sees what was stored and not what an answer claims.
    // ACondition is pasted into the statement as it is; "1=1" counts the whole table.
    static int Count(const std::string& ATable, const std::string& ACondition) {
        return static_cast<int>(
            Session->Database()
                ->GetValueFromSql("SELECT COUNT(*) AS N FROM " + ATable + " WHERE " + ACondition)["N"]
                .AsInteger());
    }
    // Expects a refusal with exactly these entries in exactly this order. The sizes are compared
    // with ASSERT before the loop indexes the list. A failed ASSERT leaves this helper only, and
    // the calling test goes on.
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

    // A body that passes the checks of a save, so a test can spoil one field and know the cause of
    // the refusal. The code 0 asks for a new council, whose real code comes back in the answer.
    static TJson Conselho(const std::string& ATipo) {
        return {{"cmCodigo", 0},         {"cmTipo", ATipo},     {"cmDatainicio", "01/02/2020"},
                {"leiNumero", 1234},     {"leiAno", 2019},      {"respNome", "Ana Souza"},
                {"conselhoEndereco", "Rua A"}, {"inativar", 0}};
    }
    static int NewConselho(const std::string& ATipo) {
        const TAnswer answer = Save("", Conselho(ATipo));
        EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
        return answer.Body["data"]["cmCodigo"].get<int>();
    }
    // A complete member with id 0. Kind 2 needs no registration, unlike kind 1. The document has
    // blanks around it, small letters and accents, to be stored as "PORT 12/AÇÃO", and its date in
    // March 2024 decides the month in the uploaded file's name.
    static TJson Membro(int AConselho, const std::string& ACpf) {
        return {{"id", 0},
                {"cmCodigo", AConselho},
                {"cpf", ACpf},
                {"nome", "Carlos Lima"},
                {"tipo", "Titular"},
                {"mcmunicIdentifictipo", 2},
                {"represent", "Sociedade civil"},
                {"dataInicio", "01/03/2024"},
                {"datavigencia", "31/12/2025"},
                {"tipodocumento", "Portaria"},
                {"documento", "  port 12/ação "},
                {"datadocumento", "15/03/2024"}};
    }
    // The start date stays in May 2024 while the tests pass meeting dates in June, so the month in
    // a file name tells which of the two dates was used.
    static TJson Reuniao(int AConselho, const std::string& ATipo, const std::string& AData) {
        return {{"id", 0},
                {"cmCodigo", AConselho},
                {"tipo", ATipo},
                {"data", AData},
                {"datainicio", "10/05/2024"}};
    }
};

TEST_F(ConselhoTest, CouncilsAreListedSavedAndDeletedOnlyWithoutMembersAndMeetings) {
    const int saude = NewConselho("04");
    const int rpps = NewConselho("32");
    ASSERT_GT(saude, 0);
    // Codes are handed out one after the other, so nothing may save a council between these two
    // calls.
    EXPECT_EQ(rpps, saude + 1);

    // The list filters by the model's names, pages, and names the type.
    const TAnswer list = Get("?cmTipo=04");
    ASSERT_EQ(list.Status, 200) << list.Body.dump();
    const TJson& rows = list.Body["data"]["conselhoMunicipals"];
    ASSERT_EQ(rows.size(), 1u) << list.Body.dump();
    EXPECT_EQ(rows[0]["cmCodigo"], saude);
    EXPECT_EQ(rows[0]["cmTipoDescricao"], "04 - Saúde");
    EXPECT_EQ(rows[0]["cmDatainicio"], "01/02/2020");
    EXPECT_EQ(rows[0]["leiNumero"], 1234);
    // "offset" is the size of a page here: with one row to a page and the order by code, page 2
    // holds the second council, rpps. This works because the table has no council older than
    // saude.
    const TAnswer paged = Get("?orderBy=cmCodigo", {{"KV-Paginate", "true"}, {"offset", "1"},
                                                     {"page", "2"}});
    ASSERT_EQ(paged.Status, 200) << paged.Body.dump();
    ASSERT_EQ(paged.Body["data"]["conselhoMunicipals"].size(), 1u) << paged.Body.dump();
    EXPECT_EQ(paged.Body["data"]["conselhoMunicipals"][0]["cmCodigo"], rpps);
    // Without a match the data is an empty object; the list's key is left out rather than holding
    // an empty array.
    EXPECT_EQ(Get("?cmTipo=99").Body["data"], TJson::object());

    // The code decides, not the method: an update by PUT and by POST.
    TJson changed = Conselho("32");
    changed["cmCodigo"] = rpps;
    changed["respNome"] = "Bruno Dias";
    ASSERT_EQ(Save("", changed, true).Status, 200);
    // Setting inativar to 1 makes the three fields below obligatory; without them the save would
    // be refused.
    changed["inativar"] = 1;
    changed["datavigencia"] = "30/06/2024";
    changed["tipodocumento"] = "Decreto";
    changed["documento"] = "77";
    ASSERT_EQ(Save("", changed).Status, 200);
    // One row must show both updates: the name first sent by PUT and the extinction sent by POST,
    // with 30/06/2024 stored as the date 2024-06-30.
    EXPECT_EQ(Count("CONSELHO_MUNICIPAL", "CM_CODIGO = " + std::to_string(rpps) +
                                              " AND RESP_NOME = 'Bruno Dias' AND INATIVAR = 1"
                                              " AND DATAVIGENCIA = '2024-06-30'"),
              1);

    // A council with a member and a meeting is refused with both entries.
    const TAnswer membro = Save("membro/", Membro(saude, "529.982.247-25"));
    ASSERT_EQ(membro.Status, 200) << membro.Body.dump();
    ASSERT_EQ(Save("reuniao/", Reuniao(saude, "2", "02/06/2024")).Status, 200);
    // Both reasons come back together, the member's first with its CPF in the text, so the check
    // for meetings must still run once a member has been found.
    ExpectEntries(Delete(std::to_string(saude)),
                  {{"DELETE",
                    "Este Conselho não pode ser excluído, pois o lnaçamento possui vinculos com o "
                    "membro 529.982.247-25."},
                   {"DELETE", "Este Conselho não pode ser excluído, pois o lançamento possui "
                              "vinculos dependentes."}});
    EXPECT_EQ(Count("CONSELHO_MUNICIPAL", "CM_CODIGO = " + std::to_string(saude)), 1);

    // Deleted, then missing; a code that is no integer fails.
    const TAnswer deleted = Delete(std::to_string(rpps));
    EXPECT_EQ(deleted.Status, 200);
    EXPECT_EQ(deleted.Body["data"], "Conselho municipal excluído.") << deleted.Body.dump();
    // A code that is not found also answers 200, so only the status and the error in the body tell
    // it from a real deletion.
    const TAnswer missing = Delete(std::to_string(rpps));
    EXPECT_EQ(missing.Status, 200);
    EXPECT_EQ(missing.Body["status"], false);
    EXPECT_EQ(missing.Body["error"], "Conselho municipal não encontrado.");
    const TAnswer malformed = Delete("abc");
    EXPECT_EQ(malformed.Status, 400);
    EXPECT_EQ(malformed.Body["data"], "Falha ao excluir o conselho municipal.");
}

TEST_F(ConselhoTest, ACouncilSaveNamesEveryMissingFieldAndWritesNothing) {
    const std::string lei = "O campo Número da Lei está em branco. Favor preenchê-lo.";
    const std::string ano = "O campo Ano da Lei está em branco. Favor preenchê-lo.";
    TJson nulls = Conselho("01");
    nulls["leiNumero"] = nullptr;
    nulls["leiAno"] = nullptr;
    TJson extinto = Conselho("01");
    extinto["inativar"] = 1;
    // The entries must come in the order given. A type of one blank counts as missing, and so does
    // a law number sent as null or as 0. With inativar 1 the date, document type and document of
    // the extinction join the list, giving seven entries in the first case.
    const struct {
        const char* What;
        TJson Body;
        TEntries Entries;
    } cases[] = {
        {"everything missing of an extinguished council",
         {{"inativar", 1}, {"cmTipo", " "}},
         {{"cmTipo", "O campo Tipo Conselho está em branco. Favor preenchê-lo."},
          {"cmDatainicio", "O campo Data de Início está em branco. Favor preenchê-lo."},
          {"leiNumero", lei},
          {"leiAno", ano},
          {"datavigencia", "A Data de Extinção do Conselho torna-se obrigatória quando for "
                           "desabilitá-lo. Favor preenchê-la."},
          {"tipodocumento", "O Tipo do documento da Extinção do Conselho torna-se obrigatório "
                            "quando o Conselho for Extinto. Favor preenchê-lo."},
          {"documento", "O N° do Documento da Extinção do Conselho torna-se obrigatório quando "
                        "o Conselho for Extinto. Favor preenchê-lo."}}},
        {"the law's number and year sent as null", nulls, {{"leiNumero", lei}, {"leiAno", ano}}},
        {"the law's number 0", {{"cmTipo", "01"}, {"cmDatainicio", "01/01/2024"},
                                {"leiNumero", 0}, {"leiAno", 2024}}, {{"leiNumero", lei}}},
    };
    // Other tests leave councils behind, so the count is compared with this one and not with zero.
    const int before = Count("CONSELHO_MUNICIPAL", "1=1");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        ExpectEntries(Save("", c.Body), c.Entries);
    }
    // The date has the right form but no such day exists. It is refused in another shape than a
    // missing field: data holds a general text and error the reason, instead of a list of entries.
    TJson wrongDate = Conselho("01");
    wrongDate["cmDatainicio"] = "31/02/2024";
    const TAnswer answer = Save("", wrongDate);
    EXPECT_EQ(answer.Status, 400);
    EXPECT_EQ(answer.Body["data"], "Não foi possível salvar o conselho municipal");
    EXPECT_EQ(answer.Body["error"], "Data inválida '31/02/2024'") << answer.Body.dump();
    EXPECT_EQ(Count("CONSELHO_MUNICIPAL", "1=1"), before);
}

TEST_F(ConselhoTest, AMemberSaveNamesEveryFailingRule) {
    // The empty body yields ten entries. The start date and the registration are not among them:
    // the first is not demanded, and the second only when the member's kind is 1, as in the second
    // case. There the CPF consists of equal digits; its check digits do work out to 1 and 1, so
    // arithmetic alone would let it pass and a rule of its own has to refuse it.
    const struct {
        const char* What;
        TJson Body;
        TEntries Entries;
    } cases[] = {
        {"an empty body",
         TJson::object(),
         {{"cmCodigo", "O campo Conselho está em branco."},
          {"tipo", "O campo Tipo está em branco."},
          {"cpf", "O campo CPF está em branco."},
          {"mcmunicIdentifictipo", "O campo tipo do membro é obrigatório."},
          {"nome", "O campo Nome está em branco."},
          {"represent", "O campo Representatividade está em branco."},
          {"datavigencia", "O campo Data de Vigência está em branco."},
          {"tipodocumento", "O campo Tipo Documento está em branco."},
          {"documento", "O campo Documento está em branco."},
          {"datadocumento", "O campo Data do Documento está em branco."}}},
        {"a public servant without registration, an invalid CPF, a null council",
         {{"cmCodigo", nullptr}, {"mcmunicIdentifictipo", 1}, {"cpf", "111.111.111-11"},
          {"tipo", "Titular"}, {"nome", "Rita"}, {"represent", "Governo"},
          {"datavigencia", "31/12/2025"}, {"tipodocumento", "Portaria"}, {"documento", "1"},
          {"datadocumento", "01/01/2024"}},
         {{"cmCodigo", "O campo Conselho está em branco."},
          {"pessMatricula",
           "Quando o tipo do membro for servidor é obrigatório informar a matrícula."},
          {"cpf", "O CPF do membro não é válido"}}},
    };
    const int before = Count("CONSELHO_MEMBROS", "1=1");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        ExpectEntries(Save("membro/", c.Body), c.Entries);
    }
    EXPECT_EQ(Count("CONSELHO_MEMBROS", "1=1"), before);
}

// The row a save writes: the body's id when it exists, else the one that matches the council,
// CPF, document and dates; a stored row keeps its document number.
TEST_F(ConselhoTest, MemberSavesUpdateTheirRowAndKeepItsDocumentNumber) {
    const int conselho = NewConselho("06");
    const TAnswer first = Save("membro/", Membro(conselho, "390.533.447-05"));
    ASSERT_EQ(first.Status, 200) << first.Body.dump();
    const int id = first.Body["data"]["id"].get<int>();
    const int seq = first.Body["data"]["seqArquivo"].get<int>();
    EXPECT_GT(seq, 0);
    // The blanks at the ends are gone and "ação" has become "AÇÃO", so the conversion to capitals
    // must cover accented letters and not just ASCII. The stored row is checked too, as the answer
    // alone could differ from it.
    EXPECT_EQ(first.Body["data"]["documento"], "PORT 12/AÇÃO");
    const std::string byId = "ID = " + std::to_string(id);
    EXPECT_EQ(Count("CONSELHO_MEMBROS", byId + " AND DOCUMENTO = 'PORT 12/AÇÃO'"), 1);

    // A new save matching the stored row: the same row, its number kept.
    TJson again = Membro(conselho, "390.533.447-05");
    again["nome"] = "Carlos Lima Filho";
    const TAnswer matched = Save("membro/", again);
    ASSERT_EQ(matched.Status, 200) << matched.Body.dump();
    EXPECT_EQ(matched.Body["data"]["id"], id);
    EXPECT_EQ(matched.Body["data"]["seqArquivo"], seq);

    // An edit that changes a matching column writes its own row, not a second one.
    TJson edit = again;
    edit["id"] = id;
    edit["cpf"] = "529.982.247-25";
    edit["datavigencia"] = "31/12/2026";
    edit["seqArquivo"] = seq;
    const TAnswer edited = Save("membro/", edit, true);
    ASSERT_EQ(edited.Status, 200) << edited.Body.dump();
    EXPECT_EQ(edited.Body["data"]["id"], id);
    EXPECT_EQ(Count("CONSELHO_MEMBROS", "CM_CODIGO = " + std::to_string(conselho)), 1);
    EXPECT_EQ(Count("CONSELHO_MEMBROS", byId + " AND CPF = '529.982.247-25' AND SEQ_ARQUIVO = " +
                                            std::to_string(seq) +
                                            " AND DATAVIGENCIA = '2026-12-31'"),
              1);

    // A different member takes the next number; the list names the council's type.
    const TAnswer other = Save("membro/", Membro(conselho, "111.444.777-35"));
    ASSERT_EQ(other.Status, 200) << other.Body.dump();
    EXPECT_EQ(other.Body["data"]["seqArquivo"], seq + 1);
    const TAnswer list = Get("membro/?cmCodigo=" + std::to_string(conselho) + "&orderBy=id");
    ASSERT_EQ(list.Status, 200) << list.Body.dump();
    const TJson& rows = list.Body["data"]["conselhoMembross"];
    ASSERT_EQ(rows.size(), 2u) << list.Body.dump();
    // Ordered by id, the older row comes first. It still has the name from the matched save, since
    // the edit was copied from that body.
    EXPECT_EQ(rows[0]["cmTipoDescricao"], "06 - Assistência Social");
    EXPECT_EQ(rows[0]["nome"], "Carlos Lima Filho");

    const TAnswer deleted = Delete("membro/" + std::to_string(id));
    EXPECT_EQ(deleted.Body["data"], "Membro do conselho municipal excluído.") << deleted.Body.dump();
    const TAnswer missing = Delete("membro/" + std::to_string(id));
    EXPECT_EQ(missing.Status, 200);
    EXPECT_EQ(missing.Body["error"], "Membro do conselho municipal não encontrado.");
}

TEST_F(ConselhoTest, MeetingsNameTheirKindAndEditsKeepTheirRow) {
    const int conselho = NewConselho("16");
    // Of these three, "1" alone is extraordinary; the unknown "X" is shown as ordinary like "2".
    // The dates differ so that each save makes a row of its own, which the count of 3 further down
    // relies on.
    const struct {
        const char* Tipo;
        const char* Data;
        const char* Kind;
    } kinds[] = {{"1", "02/06/2024", "1 - Extraordinária"},
                 {"2", "03/06/2024", "2 - Ordinária"},
                 {"X", "04/06/2024", "2 - Ordinária"}};
    // Zero stands for not yet set; the id of the first meeting is kept for the edit below.
    int first = 0;
    for (const auto& k : kinds) {
        const TAnswer saved = Save("reuniao/", Reuniao(conselho, k.Tipo, k.Data));
        ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
        if (first == 0)
            first = saved.Body["data"]["id"].get<int>();
        const TAnswer row =
            Get("reuniao/?id=" + std::to_string(saved.Body["data"]["id"].get<int>()));
        ASSERT_EQ(row.Body["data"]["conselhoReuniaos"].size(), 1u) << row.Body.dump();
        EXPECT_EQ(row.Body["data"]["conselhoReuniaos"][0]["tipoReuniao"], std::string(k.Kind)) << k.Tipo;
        EXPECT_EQ(row.Body["data"]["conselhoReuniaos"][0]["cmTipoDescricao"], "16 - FUNDEB");
    }
    // The start date is missing as well but is not reported: only the meeting's own date is
    // obligatory here.
    ExpectEntries(Save("reuniao/", {{"cmCodigo", conselho}, {"tipo", "1"}}),
                  {{"data", "O campo Data da Reunião do Conselho está em branco. Favor "
                            "preenchê-lo."}});

    // An edit moving the meeting to another date stays one row with its document number.
    const int number = Get("reuniao/?id=" + std::to_string(first))
                           .Body["data"]["conselhoReuniaos"][0]["idDocumento"]
                           .get<int>();
    TJson moved = Reuniao(conselho, "1", "20/06/2024");
    moved["id"] = first;
    const TAnswer edited = Save("reuniao/", moved, true);
    ASSERT_EQ(edited.Status, 200) << edited.Body.dump();
    EXPECT_EQ(edited.Body["data"]["id"], first);
    EXPECT_EQ(edited.Body["data"]["idDocumento"], number);
    // The three meetings from the loop are still all there is: the refused save wrote nothing and
    // the edit moved a row instead of adding one.
    EXPECT_EQ(Count("CONSELHO_REUNIAO", "CM_CODIGO = " + std::to_string(conselho)), 3);
    EXPECT_EQ(Count("CONSELHO_REUNIAO", "ID = " + std::to_string(first) +
                                            " AND DATA = '2024-06-20'"),
              1);
}

// Upload then preview, for a member (month of its document's date) and a meeting (month of its
// start date); the flag "N", a missing file, unknown and malformed ids.
TEST_F(ConselhoTest, DocumentsAreUploadedToTheirRecordAndShownFromTheRepository) {
    const int conselho = NewConselho("04");
    const TAnswer membro = Save("membro/", Membro(conselho, "987.654.321-00"));
    ASSERT_EQ(membro.Status, 200) << membro.Body.dump();
    const TAnswer reuniao = Save("reuniao/", Reuniao(conselho, "1", "02/06/2024"));
    ASSERT_EQ(reuniao.Status, 200) << reuniao.Body.dump();
    // Pads with zeros to five digits: 42 has two, so three zeros go in front and give "00042". The
    // min stops the subtraction from wrapping around for longer numbers: 123456 gets no zeros and
    // stays as it is.
    const auto fiveDigits = [](int ANumber) {
        std::string text = std::to_string(ANumber);
        return std::string(5 - std::min<size_t>(5, text.size()), '0') + text;
    };
    // The expected name is a prefix, the year and month, the padded number and ".PDF". A member's
    // document of 15/03/2024 with number 7 gives MCMUNIC_202403_00007.PDF. A meeting takes May
    // from its start date, not June from the date of the meeting.
    const struct {
        const char* Resource;
        const char* Table;
        int Id;
        std::string FileName;
    } records[] = {
        {"membro/", "CONSELHO_MEMBROS", membro.Body["data"]["id"].get<int>(),
         "MCMUNIC_202403_" + fiveDigits(membro.Body["data"]["seqArquivo"].get<int>()) + ".PDF"},
        {"reuniao/", "CONSELHO_REUNIAO", reuniao.Body["data"]["id"].get<int>(),
         "RCMUNIC_202405_" + fiveDigits(reuniao.Body["data"]["idDocumento"].get<int>()) +
             ".PDF"},
    };
    // The same folder that Upload names in its form, here with the separators of the file system.
    const fs::path folder = Repository() / "ARQUIVOS" / "S1" / "2024" / "CONSELHO";
    for (const auto& r : records) {
        SCOPED_TRACE(r.Resource);
        const std::string id = std::to_string(r.Id);
        // The content names its resource, so a preview that served the other record's file would
        // be noticed.
        const std::string content = std::string("%PDF-1.4 ") + r.Resource;

        // Before the upload there is no file.
        const TAnswer before = Get(std::string(r.Resource) + "preview/" + id);
        EXPECT_EQ(before.Status, 400);
        EXPECT_EQ(before.Body["data"], "Falha ao requisitar o pdf da reunião do conselho municipal.");
        EXPECT_EQ(before.Body["error"], "Não existe arquivo vinculado.");

        const TAnswer uploaded = Upload(std::string(r.Resource) + "upload/" + id, r.FileName,
                                        content);
        ASSERT_EQ(uploaded.Status, 200) << uploaded.Body.dump();
        EXPECT_EQ(uploaded.Body["status"], true);
        EXPECT_EQ(uploaded.Body["items"][0]["fileName"], r.FileName);
        EXPECT_EQ(testing_support::ReadFile(folder / r.FileName), content);
        // The upload also sets the flag on the record's row; the preview depends on it as well as
        // on the file.
        EXPECT_EQ(Count(r.Table, "ID = " + id + " AND ARQ_REPOSITORIO = 'S'"), 1);

        // Asks through the client and not through Get, because a successful preview answers with
        // the bytes of the PDF and not with JSON.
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

        // No record for the id, or no id at all: 200 and nothing.
        for (const char* none : {"0", "987654"}) {
            const auto empty = Session->Client().Get(kRoot + r.Resource + "preview/" + none);
            ASSERT_TRUE(empty);
            EXPECT_EQ(empty->status, 200) << none;
            EXPECT_EQ(empty->body, "") << none;
        }
    }

    // An upload to an unknown or malformed id writes no file and answers the not-found text.
    const struct {
        const char* Path;
        const char* Error;
    } refused[] = {
        {"membro/upload/987654", "Membro do conselho municipal não encontrado."},
        {"membro/upload/abc", "Membro do conselho municipal não encontrado."},
        {"reuniao/upload/987654", "Reunião do conselho municipal não encontrado."},
        {"reuniao/upload/1x", "Reunião do conselho municipal não encontrado."},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.Path);
        const TAnswer answer = Upload(r.Path, "RECUSADO.PDF", "%PDF-1.4 recusado");
        EXPECT_EQ(answer.Status, 400);
        EXPECT_EQ(answer.Body["status"], false);
        EXPECT_EQ(answer.Body["error"], r.Error) << answer.Body.dump();
        // The uploads above have already created this folder, so the file is missing because it
        // was refused and not for want of a directory.
        EXPECT_FALSE(fs::exists(folder / "RECUSADO.PDF"));
    }

    // An empty file is reported under the record's file name (the server names it, whatever
    // the form says) and writes nothing under the form's name.
    const TJson emptyFile = Upload("membro/upload/" + std::to_string(records[0].Id), "VAZIO.PDF", "")
                                .Body;
    ASSERT_TRUE(emptyFile["data"].is_array()) << emptyFile.dump();
    EXPECT_EQ(emptyFile["data"][0]["path"], records[0].FileName);
    EXPECT_EQ(emptyFile["data"][0]["message"], "arquivo com tamnaho zero.");
    EXPECT_FALSE(fs::exists(folder / "VAZIO.PDF"));
}

// Another transaction holds the members' numbering and has stored the next number without
// committing: the save waits for it and takes the following number, so two documents never
// share a file name.
TEST_F(ConselhoTest, ANewDocumentNumberWaitsForAConcurrentSave) {
    const int conselho = NewConselho("08");
    auto other = Session->Database();
    // Works out the number a save would take at this moment. COALESCE turns the null maximum of an
    // empty table into 0, so the first number is 1.
    const int next = static_cast<int>(
        other
            ->GetValueFromSql(
                "SELECT COALESCE(MAX(SEQ_ARQUIVO), 0) + 1 AS N FROM CONSELHO_MEMBROS")["N"]
            .AsInteger());
    ASSERT_TRUE(other->Starttransaction());
    // Writes the numbering row whether or not it exists yet, and so holds it until the commit. The
    // save has to wait on this row before it looks for the highest number.
    other->ExecuteSql("UPDATE OR INSERT INTO TORVANE_NUMERACAO (CHAVE) VALUES"
                      " ('CONSELHO_MEMBROS') MATCHING (CHAVE)");
    // Not yet committed, this row is invisible to the save. A save that did not wait would read
    // the old maximum and take the same number.
    other->ExecuteSql("INSERT INTO CONSELHO_MEMBROS (CM_CODIGO, CPF, SEQ_ARQUIVO) VALUES (?, ?, ?)",
                      {conselho, "Concorrente", next});
    // The save blocks until the commit, which this thread still has to make, so it needs a thread
    // of its own. With launch::async it really starts now; a deferred call would not run before
    // get and wait_for would not report a timeout.
    auto saved = std::async(std::launch::async,
                            [&] { return Save("membro/", Membro(conselho, "390.533.447-05")); });
    ASSERT_EQ(saved.wait_for(std::chrono::milliseconds(400)), std::future_status::timeout)
        << "the save must wait for the numbering";
    // The commit releases the numbering and makes the inserted row visible, so the waiting save
    // can go on.
    ASSERT_TRUE(other->CommitTransaction());
    const TAnswer answer = saved.get();
    ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
    // If the highest stored number was 4, next is 5 and belongs to the other transaction, and the
    // save must read again after its wait and take 6. The count then confirms that 5 was used
    // once.
    EXPECT_EQ(answer.Body["data"]["seqArquivo"], next + 1);
    EXPECT_EQ(Count("CONSELHO_MEMBROS", "SEQ_ARQUIVO = " + std::to_string(next)), 1);
}

}  // namespace conselho_tests
