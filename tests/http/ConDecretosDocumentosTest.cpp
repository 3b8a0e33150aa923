// The publication data, documents and print of decrees of additional credit over HTTP:
// "condecretos/publicacao/:id", the batch "condecretos/decretolote" (a real "-decretolotes"
// child), "condecretos/upload/:id" and "condecretos/preview/:id" in a temporary repository, and
// the print of tag 45 through "print/".
#include <gtest/gtest.h>
#include <httplib.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "Session.hpp"
#include "framework/Base64.hpp"

namespace con_decretos_documentos_tests {

namespace fs = std::filesystem;
using TJson = nlohmann::ordered_json;
using namespace std::chrono_literals;

const std::string kRoot = "/api/v1/torvane/contabil/";

class ConDecretosDocumentosTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        Root() = fs::temp_directory_path() / ("torvane-decretos-" + std::to_string(getpid()));
        fs::remove_all(Root());
        fs::create_directories(Root() / "agent");
        fs::create_directories(Repository());
        std::ofstream(Root() / "agent" / "ZoZUredidu.ini")
            << "[SERVIDOR]\nREPOSITORIO=" << Repository().string() << "\n";
        setenv("TORVANE_AGENT_DIR", (Root() / "agent").c_str(), 1);
        TSessionSuite::SetUpTestSuite();
        unsetenv("TORVANE_AGENT_DIR");
        if (!Session)
            return;
        auto db = Session->Database();
        db->ExecuteSql(
            "UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, ESFINGE) VALUES (1, 1, 0) "
            "MATCHING (ID)");
        db->ExecuteSql(
            "UPDATE CON_ENTIDADE SET ENT_NOME = 'Prefeitura Municipal de Teste' WHERE ENT_CODIGO = "
            "1");
        // Two appropriations of units of organ 02: one supplemented, one reduced (its unit's
        // code holds an apostrophe).
        db->ExecuteSql(
            "INSERT INTO TBO_ORGAO (ID, ORG_CODIGO, EXE_ANO, ENT_CODIGO, ORG_ORGAO, ORG_UNIDADE,"
            " ORG_DESCRICAO) VALUES (9101, 9101, 2024, 1, '02', '001', 'Secretaria de Obras')");
        db->ExecuteSql(
            "INSERT INTO TBO_ORGAO (ID, ORG_CODIGO, EXE_ANO, ENT_CODIGO, ORG_ORGAO, ORG_UNIDADE,"
            " ORG_DESCRICAO) VALUES (9102, 9102, 2024, 1, '02', '0''2', 'Departamento d''Agua')");
        for (const char* row :
             {"(9201, 1, 2024, '02', '001', 701, '04', '122', '0002', '2001', '3', '3', '90', "
              "'39', '00', 'Servicos de terceiros', 1, '500')",
              "(9202, 1, 2024, '02', '0''2', 702, '17', '512', '0003', '2002', '4', '4', '90', "
              "'51', '00', 'Obras e instalacoes', 2, '700')"})
            db->ExecuteSql(
                std::string("INSERT INTO TBO_DESPESA (ID, ENT_CODIGO, EXE_ANO, DES_ORGAO, "
                            "DES_UNIDADE, DES_CODREDUZIDO, DES_FUNCAO, DES_SUBFUNCAO, "
                            "DES_PROGRAMA, DES_PROJAT, DES_C1, DES_C2, DES_C3, DES_C4, DES_C5, "
                            "DES_CARACTERIZACAO, FONTE_IDUSO, FONTE_RECURSOS) VALUES ") +
                row);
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

    // A decree of entity 1 in 2024 with one supplement (appropriation 701) and one reduction
    // (702) of 1.500,00; a decree of another entity goes without them (its document only).
    static void Decreto(int AId, int ANumero, int ATipo, int AMes, int ASeq,
                        const std::string& ARepositorio = "", int AEntidade = 1) {
        auto db = Session->Database();
        db->ExecuteSql(
            "INSERT INTO CON_DECRETOS (ID, DEC_NDECRETO, EXE_ANO, ENT_CODIGO, NDECRETO2, DEC_NLEI,"
            " DEC_TIPO, DEC_DATA, DEC_VALOR, MES_MES, SEQ_ARQUIVO, ARQ_REPOSITORIO,"
            " VEIC_COMUNICACAO, DATA_PUBLICACAO, JUSTIFICATIVA, USUARIO)"
            " VALUES (?, ?, 2024, ?, ?, '1200', ?, '2024-03-10', 1500, ?, ?, ?, 'Diario Oficial',"
            " '2024-03-12', 'Reforco de dotacao', 77)",
            {AId, ANumero, AEntidade, std::to_string(8000 + ANumero), ATipo, AMes, ASeq,
             ARepositorio.empty() ? TFieldValue() : TFieldValue(ARepositorio)});
        if (AEntidade != 1)
            return;
        db->ExecuteSql(
            "INSERT INTO CON_DECRETO_SUP (ID, ID_DECRETO, DEC_NDECRETO, EXE_ANO, ENT_CODIGO,"
            " SUP_NLANC, SUP_CODRED, SUP_VALOR) VALUES (?, ?, ?, 2024, 1, ?, 701, 1500)",
            {AId, AId, ANumero, ANumero});
        db->ExecuteSql(
            "INSERT INTO CON_DECRETO_RED (ID, ID_DECRETO, DEC_NDECRETO, EXE_ANO, ENT_CODIGO,"
            " SUP_NLANC, SUP_CODRED, SUP_VALOR) VALUES (?, ?, ?, 2024, 1, ?, 702, 1500)",
            {AId, AId, ANumero, ANumero});
    }

    static TJson Row(int AId) {
        auto row = Session->Database()->GetValueFromSql(
            "SELECT DATA_PUBLICACAO, VEIC_COMUNICACAO, USUARIO, SEQ_ARQUIVO, URL,"
            " ID_TIPO_COMUNICACAO, ARQ_REPOSITORIO FROM CON_DECRETOS WHERE ID = " +
            std::to_string(AId));
        TJson json;
        for (const auto& [name, value] : row)
            json[name] = value.IsNull() ? TJson() : TJson(value.AsString());
        // The date without its time of day.
        if (json["DATA_PUBLICACAO"].is_string())
            json["DATA_PUBLICACAO"] = json["DATA_PUBLICACAO"].get<std::string>().substr(0, 10);
        return json;
    }

    static int AdminId() {
        return static_cast<int>(Session->Database()
                                    ->GetValueFromSql("SELECT USER_ID FROM CON_SYS_USERS WHERE "
                                                      "USER_NOME = 'admin'")["USER_ID"]
                                    .AsInteger());
    }

    static TAnswer Post(const std::string& APath, const std::string& ABody = "") {
        return Answer(Session->Client().Post(kRoot + APath, ABody, "application/json"));
    }

    // The batch's protocol once it ended.
    static TJson Lote(const TJson& ABody) {
        const TAnswer launched = Post("condecretos/decretolote", ABody.dump());
        EXPECT_EQ(launched.Status, 200) << launched.Body.dump();
        EXPECT_EQ(launched.Body["status"], true) << launched.Body.dump();
        return WaitProtocol(launched.Body["data"].value("id", ""));
    }
};

// One decree at a time: both query parameters are required, an unknown id changes nothing and
// answers status false with 200, and a change is stamped with the requesting user.
TEST_F(ConDecretosDocumentosTest, PublicationOfOneDecree) {
    Decreto(5101, 101, 1, 3, 0);
    Decreto(5102, 102, 1, 3, 0, "", 2);
    struct TCase {
        std::string Query;
        int Status;
        bool Ok;
        std::string Text;  // the error, or the message of a change
    } cases[] = {
        {"5101?veiculocomunicacao=Jornal", 400, false,
         "É necessário informar o query params dataPublicacao."},
        {"5101?dataPublicacao=20/03/2024", 400, false,
         "É necessário informar o query params veiculocomunicacao."},
        {"5101?dataPublicacao=%20&veiculocomunicacao=Jornal", 400, false,
         "É necessário informar o query params dataPublicacao."},
        {"5101?dataPublicacao=31/02/2024&veiculocomunicacao=Jornal", 400, false, ""},
        {"987654?dataPublicacao=20/03/2024&veiculocomunicacao=Jornal", 200, false,
         "lançamento não encontrado."},
        // Entity 2's decree is not entity 1's to publish.
        {"5102?dataPublicacao=20/03/2024&veiculocomunicacao=Jornal", 200, false,
         "lançamento não encontrado."},
        {"5101?dataPublicacao=20/03/2024&veiculocomunicacao=Jornal%20da%20Cidade", 200, true,
         "Decreto alterado os dados da publicação."},
    };
    for (const TCase& c : cases) {
        const TAnswer answer = Post("condecretos/publicacao/" + c.Query);
        EXPECT_EQ(answer.Status, c.Status) << c.Query << " " << answer.Body.dump();
        EXPECT_EQ(answer.Body["status"], c.Ok) << c.Query;
        if (c.Status == 400) {
            EXPECT_EQ(answer.Body["data"], "Falha ao realizar a alteração da publicação.")
                << c.Query;
        }
        if (!c.Text.empty()) {
            EXPECT_EQ(c.Ok ? answer.Body["data"] : answer.Body["error"], c.Text)
                << c.Query << " " << answer.Body.dump();
        }
    }
    const TJson row = Row(5101);
    EXPECT_EQ(row["DATA_PUBLICACAO"], "20/03/2024") << row.dump();
    EXPECT_EQ(row["VEIC_COMUNICACAO"], "Jornal da Cidade");
    EXPECT_EQ(row["USUARIO"], std::to_string(AdminId()));
    const TJson other = Row(5102);
    EXPECT_EQ(other["DATA_PUBLICACAO"], "12/03/2024") << other.dump();
    EXPECT_EQ(other["VEIC_COMUNICACAO"], "Diario Oficial");
}

// The batch runs in its child and is all or nothing: an empty batch, a batch with one blank
// date and a batch that names a decree of another entity (or none) end at 4 with their messages
// and write nothing; a valid batch ends at 2 and stamps the requesting user, whatever user the
// body names.
TEST_F(ConDecretosDocumentosTest, BatchOfPublicationData) {
    Decreto(5201, 201, 1, 3, 4);
    Decreto(5202, 202, 1, 3, 5);
    Decreto(5203, 203, 1, 3, 6, "", 2);
    const auto item = [](int AId, const std::string& AData, int ASeq) {
        return TJson{{"id", AId},
                     {"dataPublicacao", AData},
                     {"veicComunicacao", "Diario Oficial do Municipio"},
                     {"idTipoComunicacao", 1},
                     {"url", "https://diario.example/ed/7"},
                     {"usuario", 999},
                     {"seqArquivo", ASeq}};
    };
    struct TCase {
        const char* Name;
        TJson Body;
        int Status;
        std::string Message;  // part of the protocol's answer
    } cases[] = {
        {"vazio",
         {{"condecretosLote", TJson::array()}},
         4,
         "É necessário os itens da alteração em lote dos decretos."},
        {"sem lista", TJson::object(), 4,
         "É necessário os itens da alteração em lote dos decretos."},
        {"uma data em branco",
         {{"condecretosLote", {item(5201, "25/04/2024", 0), item(5202, "  ", 0)}}},
         4,
         "O campo Data de publicação está em branco."},
        {"sem id",
         {{"condecretosLote", {item(0, "25/04/2024", 0)}}},
         4,
         "O campo id está em branco."},
        {"um decreto da entidade 2",
         {{"condecretosLote", {item(5201, "25/04/2024", 0), item(5203, "25/04/2024", 9)}}},
         4,
         "Decreto não localizado."},
        {"um decreto que não existe",
         {{"condecretosLote", {item(5201, "25/04/2024", 0), item(987654, "25/04/2024", 0)}}},
         4,
         "Decreto não localizado."},
    };
    for (const TCase& c : cases) {
        const TJson row = Lote(c.Body);
        EXPECT_EQ(row.value("status", -1), c.Status) << c.Name << " " << row.dump();
        EXPECT_NE(row.value("responseContent", "").find(c.Message), std::string::npos)
            << c.Name << " " << row.dump();
    }
    for (const int id : {5201, 5202, 5203}) {
        EXPECT_EQ(Row(id)["DATA_PUBLICACAO"], "12/03/2024") << id;
        EXPECT_EQ(Row(id)["USUARIO"], "77") << id;
    }
    EXPECT_EQ(Row(5203)["SEQ_ARQUIVO"], "6");

    const TJson done =
        Lote({{"condecretosLote", {item(5201, "25/04/2024", 0), item(5202, "26/04/2024", 9)}}});
    ASSERT_EQ(done.value("status", -1), 2) << done.dump() << Session->Server().Console();
    const TJson first = Row(5201);
    const TJson second = Row(5202);
    EXPECT_EQ(first["DATA_PUBLICACAO"], "25/04/2024");
    EXPECT_EQ(second["DATA_PUBLICACAO"], "26/04/2024");
    EXPECT_EQ(first["VEIC_COMUNICACAO"], "Diario Oficial do Municipio");
    EXPECT_EQ(first["URL"], "https://diario.example/ed/7");
    EXPECT_EQ(first["ID_TIPO_COMUNICACAO"], "1");
    // A sequence of 0 leaves the stored one; one above 0 replaces it.
    EXPECT_EQ(first["SEQ_ARQUIVO"], "4");
    EXPECT_EQ(second["SEQ_ARQUIVO"], "9");
    for (const TJson& row : {first, second})
        EXPECT_EQ(row["USUARIO"], std::to_string(AdminId())) << row.dump();
}

// The document of a decree lies under its exercise, month and file sequence; the upload flags
// the decrees of "ids", and the preview finds the file by the decree's own values.
TEST_F(ConDecretosDocumentosTest, UploadAndPreviewOfTheDecreeDocument) {
    Decreto(5301, 301, 1, 11, 7);
    Decreto(5302, 302, 1, 11, 8);
    const std::string folder = "ARQUIVOS\\S1\\2024\\DECRETOS\\";
    const std::string content = "%PDF-1.4 decreto 301";
    const auto upload = [&](const std::string& AQuery, const std::string& AContent) {
        httplib::MultipartFormDataItems items = {
            {"internalPath", folder, "", ""},
            {"FileNames", "DECR_202411_00007.pdf", "", ""},
            {"arquivos", AContent, "documento.pdf", "application/pdf"}};
        return Answer(Session->Client().Post(kRoot + "condecretos/upload/0" + AQuery, items));
    };
    const auto preview = [](const std::string& AId) {
        return Session->Client().Get(kRoot + "condecretos/preview/" + AId);
    };

    const TAnswer before = Answer(preview("5301"));
    EXPECT_EQ(before.Status, 400);
    EXPECT_EQ(before.Body["data"], "Falha ao requisitar o pdf do documento da dívida.");
    EXPECT_EQ(before.Body["error"], "Não existe arquivo vinculado.");

    const TAnswer noIds = upload("", content);
    EXPECT_EQ(noIds.Status, 400) << noIds.Body.dump();
    EXPECT_EQ(noIds.Body["error"], "O Query Parmas ids é obrigatório");

    // A file that cannot be saved (empty) is reported by its name and flags nothing.
    const TAnswer empty = upload("?ids=5301", "");
    EXPECT_EQ(empty.Status, 400) << empty.Body.dump();
    ASSERT_TRUE(empty.Body["data"].is_array()) << empty.Body.dump();
    EXPECT_EQ(empty.Body["data"][0]["path"], "DECR_202411_00007.pdf") << empty.Body.dump();
    EXPECT_EQ(empty.Body["data"][0]["message"], "arquivo com tamnaho zero.") << empty.Body.dump();
    EXPECT_TRUE(Row(5301)["ARQ_REPOSITORIO"].is_null());

    const TAnswer uploaded = upload("?ids=5301;5302", content);
    ASSERT_EQ(uploaded.Status, 200) << uploaded.Body.dump();
    EXPECT_EQ(uploaded.Body["items"][0]["fileName"], "DECR_202411_00007.pdf");
    EXPECT_TRUE(fs::exists(Repository() / "ARQUIVOS" / "S1" / "2024" / "DECRETOS" / "ENT_1" /
                           "DECR_202411_00007.pdf"));
    EXPECT_EQ(Row(5301)["ARQ_REPOSITORIO"], "S");
    EXPECT_EQ(Row(5302)["ARQ_REPOSITORIO"], "S");

    const auto shown = preview("5301");
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->status, 200);
    EXPECT_EQ(shown->body, content);
    EXPECT_NE(shown->get_header_value("Content-Type").find("application/pdf"), std::string::npos);

    // Flagged but without its own file (sequence 8), flagged "N", id 0 and an unknown id.
    EXPECT_EQ(Answer(preview("5302")).Body["error"], "Não existe arquivo vinculado.");
    Session->Database()->ExecuteSql(
        "UPDATE CON_DECRETOS SET ARQ_REPOSITORIO = 'N' WHERE ID = 5301");
    EXPECT_EQ(Answer(preview("5301")).Body["error"], "Não existe arquivo vinculado.");
    for (const char* nothing : {"0", "987654"}) {
        const auto res = preview(nothing);
        ASSERT_TRUE(res) << nothing;
        EXPECT_EQ(res->status, 200) << nothing;
        EXPECT_EQ(res->body.find("%PDF"), std::string::npos) << nothing;
    }
}

// Decrees of two entities with the same month and file sequence keep a file each, in their
// entity's folder; a file of the shared decrees' folder (stored before those folders) is sent
// only to a decree whose name no other entity's decree bears.
TEST_F(ConDecretosDocumentosTest, EntitiesDecreesOfTheSameSequenceKeepTheirOwnFiles) {
    Decreto(5501, 501, 1, 6, 9, "S", 1);
    Decreto(5502, 502, 1, 6, 9, "S", 2);
    Decreto(5503, 503, 1, 6, 10, "S", 1);
    const auto entity = [](int AEntity) {
        return httplib::Headers{{"entidade", std::to_string(AEntity)}};
    };
    const auto preview = [&](const std::string& AId, int AEntity) {
        return Session->Client().Get(kRoot + "condecretos/preview/" + AId, entity(AEntity));
    };
    const fs::path shared = Repository() / "ARQUIVOS" / "S1" / "2024" / "DECRETOS";
    fs::create_directories(shared);
    std::ofstream(shared / "DECR_202406_00009.pdf") << "%PDF-1.4 antigo 9";
    std::ofstream(shared / "DECR_202406_00010.pdf") << "%PDF-1.4 antigo 10";

    const struct {
        const char* Id;
        int Entity;
        const char* Sent;  // nullptr: refused as no file
    } before[] = {{"5501", 1, nullptr}, {"5502", 2, nullptr}, {"5503", 1, "%PDF-1.4 antigo 10"}};
    for (const auto& b : before) {
        SCOPED_TRACE(b.Id);
        const auto res = preview(b.Id, b.Entity);
        ASSERT_TRUE(res);
        if (b.Sent) {
            EXPECT_EQ(res->status, 200);
            EXPECT_EQ(res->body, b.Sent);
        } else {
            EXPECT_EQ(Answer(res).Body["error"], "Não existe arquivo vinculado.");
        }
    }

    const struct {
        const char* Id;
        int Entity;
        const char* Content;
    } uploads[] = {{"5502", 2, "%PDF-1.4 decreto da 2"}, {"5501", 1, "%PDF-1.4 decreto da 1"}};
    for (const auto& u : uploads) {
        httplib::MultipartFormDataItems items = {
            {"internalPath", "ARQUIVOS\\S1\\2024\\DECRETOS\\", "", ""},
            {"FileNames", "DECR_202406_00009.pdf", "", ""},
            {"arquivos", u.Content, "documento.pdf", "application/pdf"}};
        const TAnswer uploaded = Answer(Session->Client().Post(
            kRoot + "condecretos/upload/" + u.Id + "?ids=" + u.Id, entity(u.Entity), items));
        ASSERT_EQ(uploaded.Status, 200) << uploaded.Body.dump();
    }
    for (const auto& u : uploads) {
        SCOPED_TRACE(u.Id);
        const auto res = preview(u.Id, u.Entity);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 200);
        EXPECT_EQ(res->body, u.Content);
        EXPECT_EQ(testing_support::ReadFile(shared / ("ENT_" + std::to_string(u.Entity)) /
                                            "DECR_202406_00009.pdf"),
                  u.Content);
    }
    EXPECT_EQ(testing_support::ReadFile(shared / "DECR_202406_00009.pdf"), "%PDF-1.4 antigo 9");
}

// Tag 45 prints the decree on the template of its kind of credit, with the datasets that
// template reads: by appropriation and source for the supplementary kinds, by unit with the
// unit's lines for the special and extraordinary ones.
TEST_F(ConDecretosDocumentosTest, ThePrintFollowsTheKindOfCredit) {
    Decreto(5401, 401, 5, 3, 0);
    Decreto(5402, 402, 6, 3, 0);
    Decreto(5403, 403, 3, 3, 0);
    struct TCase {
        int Ndecreto;
        int DecTipo;
        const char* Separar;
        const char* Veiculo;
        const char* Tela;  // TipoDecretoTela; with "R" the reducing entity is entity 1 itself
        std::vector<std::string> Shown;
        std::vector<std::string> Hidden;
    } cases[] = {
        {401,
         5,
         "S",
         "S",
         "",
         {"DECRETO Nº 8401", "CRÉDITO ADICIONAL SUPLEMENTAR", "crédito adicional Suplementar",
          "Suplementação por fonte de recursos", "Fonte 1500", "Fonte 2700", "1.500,00", "02.001",
          "04.122.0002.2001", "Diario Oficial"},
         {"Credito Especial", "Suplementação por unidade"}},
        {401,
         5,
         "N",
         "N",
         "T",
         {"CRÉDITO ADICIONAL SUPLEMENTAR", "04.122.0002.2001"},
         {"Fonte 1500", "Diario Oficial"}},
        // Supplements only, then reductions only.
        {401,
         5,
         "S",
         "",
         "S",
         {"04.122.0002.2001", "Fonte 1500"},
         {"17.512.0003.2002", "Fonte 2700"}},
        {401,
         5,
         "S",
         "",
         "R",
         {"17.512.0003.2002", "Fonte 2700"},
         {"04.122.0002.2001", "Fonte 1500"}},
        {402,
         6,
         "",
         "",
         "",
         {"DECRETO Nº 8402", "Credito Especial - CRÉDITO ADICIONAL ESPECIAL",
          "crédito adicional Especial", "Suplementação por unidade", "02.001 - Secretaria de Obras",
          "Redução por unidade", "02.0'2 - Departamento d'Agua", "04.122.0002.2001",
          "17.512.0003.2002", "1.500,00"},
         {"CRÉDITO ADICIONAL SUPLEMENTAR", "Fonte 1500"}},
        {403,
         0,
         "",
         "",
         "",
         {"DECRETO Nº 8403", "CRÉDITO EXTRAORDINÁRIO", "crédito adicional Especial",
          "02.0'2 - Departamento d'Agua", "17.512.0003.2002"},
         {"Credito Especial", "SUPLEMENTAR"}},
    };
    for (const TCase& c : cases) {
        const TJson body{{"tagRelatorio", 45},
                         {"titleRelatorio", "Decreto"},
                         {"entidadeSelecionada", 1},
                         {"strentidadesselecionadas", "1"},
                         {"ndecreto", c.Ndecreto},
                         {"decTipo", c.DecTipo},
                         {"separarfonterecursos", c.Separar},
                         {"imprimirVeiculo", c.Veiculo},
                         {"TipoDecretoTela", c.Tela},
                         {"entCodigo2", 1},
                         {"decNdecreto", c.Ndecreto},
                         {"dataInicial", "01/01/2024"},
                         {"dataFinal", "31/12/2024"}};
        const TPrinted printed = Print(body);
        ASSERT_EQ(printed.Protocol.value("status", -1), 2)
            << c.Ndecreto << " " << printed.Protocol.dump() << Session->Server().Console();
        const std::string& text = printed.Text;
        for (const std::string& shown : c.Shown)
            EXPECT_NE(text.find(shown), std::string::npos)
                << c.Ndecreto << " " << c.DecTipo << ": " << shown << "\n"
                << text;
        for (const std::string& hidden : c.Hidden)
            EXPECT_EQ(text.find(hidden), std::string::npos)
                << c.Ndecreto << " " << c.DecTipo << ": " << hidden << "\n"
                << text;
    }

    // A date of the filter that does not read fails the print with its message.
    const TJson failed = Print(TJson{{"tagRelatorio", 45},
                                     {"ndecreto", 401},
                                     {"decTipo", 5},
                                     {"dataInicial", "31/02/2024"}})
                             .Protocol;
    EXPECT_EQ(failed.value("status", -1), 4) << failed.dump();
    EXPECT_NE(failed.value("responseContent", "").find("31/02/2024"), std::string::npos)
        << failed.dump();
}

}  // namespace con_decretos_documentos_tests
