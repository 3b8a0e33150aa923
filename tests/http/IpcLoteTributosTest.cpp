#include <gtest/gtest.h>
#include <httplib.h>

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Session.hpp"
#include "SiblingStandIn.hpp"
#include "framework/Base64.hpp"
#include "framework/ClientData.hpp"

// The tax lots (system 4): what the tax system is asked for a lot import, the items stored from
// its answer, the checks of a receipt lot against the revenue headings, bank accounts and
// funding sources, and the revenue entries, bank rows and item links of a receipt lot.
namespace ipc_lote_tributos_tests {

using TJson = nlohmann::ordered_json;

const std::string kExecute = "/api/v1/torvane/execute";
const std::string kItemDetalhe = "/api/v1/torvane/vexor/ipc/lote/itemdetalhe";
const std::string kItemCompetencia = "/api/v1/torvane/vexor/ipc/lote/itemcompetencia";
constexpr int kConta = 55;

class IpcLoteTributosTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        if (HasFatalFailure())
            return;
        auto db = Session->Database();
        db->ExecuteSql("INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO, PCASP_CODIGO)"
                       " VALUES (55, 1, 'Arrecadação', '11111190000')");
        // ISS (51) and its deduction (52, category 9); 53 has a source the account lacks.
        Receita(2024, 51, "1");
        Receita(2024, 52, "9");
        Receita(2024, 53, "1");
        for (const char* breakdown : {"0", "1001000", "1002000"})
            Fonte(2024, 51, "500", breakdown, true);
        Fonte(2024, 52, "500", "0", true);
        Fonte(2024, 53, "500", "0", true);
        Fonte(2024, 53, "500", "1002000", false);
        // Account 56 moves only source 500/0.
        db->ExecuteSql("INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO, PCASP_CODIGO)"
                       " VALUES (56, 1, 'Movimento', '11111190000')");
        db->ExecuteSql("INSERT INTO CON_CONTA_CORRENTE_FONTE (COC_CODIGO, ENT_CODIGO, EXE_ANO,"
                       " FONTE_IDUSO, FONTE_RECURSOS, DESDOBRAMENTO_FONTE, ATIVO) VALUES"
                       " (56, 1, 2024, 1, '500', 0, 'S')");
        // Before 2023 the standard sources are 100, 101 and 102; later 500 with breakdowns,
        // the first of them 0 until 2024 and 7000 from 2025.
        Receita(2022, 51, "1");
        Fonte(2022, 51, "100", "0", true);
        Fonte(2022, 51, "101", "0", true);
        Receita(2023, 51, "1");
        Fonte(2023, 51, "500", "0", true);
        Receita(2025, 51, "1");
        Fonte(2025, 51, "500", "0", true);
    }

    static void Receita(int AAno, int ACodigo, const std::string& ACategoria) {
        Session->Database()->ExecuteSql(
            "INSERT INTO TBO_RECEITA (ID, REO_CODREDUZIDO, ENT_CODIGO, EXE_ANO, REO_CATECONOMICA,"
            " REO_ANAL, REO_DESCRICAO) VALUES (?, ?, 1, ?, ?, 'S', 'Receita')",
            {AAno * 100 + ACodigo, ACodigo, AAno, ACategoria});
    }
    // A source of the heading at 100 % (the lot gives its own split), linked to account 55
    // when ALinked (the link is the account's, for every heading).
    static void Fonte(int AAno, int ACodigo, const std::string& AFonte,
                      const std::string& ADesdobramento, bool ALinked) {
        auto db = Session->Database();
        const int breakdown = std::stoi(ADesdobramento);
        db->ExecuteSql(
            "INSERT INTO TBO_RECEITA_FONTE (ID_RECEITA, REO_CODREDUZIDO, ENT_CODIGO, EXE_ANO,"
            " FONTE_IDUSO, FONTE_RECURSOS, DESDOBRAMENTO_FONTE, PERC_FONTE) VALUES"
            " (?, ?, 1, ?, 1, ?, ?, 100)",
            {AAno * 100 + ACodigo, ACodigo, AAno, AFonte, breakdown});
        if (ALinked)
            db->ExecuteSql(
                "INSERT INTO CON_CONTA_CORRENTE_FONTE (COC_CODIGO, ENT_CODIGO, EXE_ANO,"
                " FONTE_IDUSO, FONTE_RECURSOS, DESDOBRAMENTO_FONTE, ATIVO) VALUES"
                " (55, 1, ?, 1, ?, ?, 'S')",
                {AAno, AFonte, breakdown});
    }

    void SetUp() override {
        FDb = Session->Database();
        Clean();
    }
    void Clean() {
        for (const char* table : {"IPC_LOTE", "IPC_ITEM", "IPC_ITEM_DETALHE",
                                  "IPC_LOTE_ITEM_RECEITA", "CON_LANC_RECEITA",
                                  "CON_CC_LANCAMENTOS"})
            FDb->ExecuteSql(std::string("DELETE FROM ") + table);
    }
    int Count(const std::string& ATable) {
        return static_cast<int>(
            FDb->GetValueFromSql("SELECT COUNT(*) N FROM " + ATable)["N"].AsInteger());
    }

    // A row of the tax system's items of lot 12 (type 3).
    static TJson TaxRow(int ACditem, int ARubrica, int AConta, const std::string& ACredito,
                        double AValor, int AEntidade = 1, int ACdlote = 12) {
        return {{"IDSISTEMA", 4},       {"ANO", 2024},
                {"TPLOTE", 3},          {"CDLOTE", ACdlote},
                {"CDITEM", ACditem},    {"COMPETENCIA", 1},
                {"CIPIMPOSTO", 3},      {"CDIMPOSTO", 700 + ACditem},
                {"VALORBASE", AValor},  {"VALORPARCELA", AValor},
                {"NUMEROPARCELA", 1},   {"TOTALPARCELA", 1},
                {"DTLANCAMENTO", "05/01/2024"},
                {"CONTRIBUINTE", "Contribuinte " + std::to_string(ACditem)},
                {"CPFCNPJ", "11122233344"},
                {"CDRUBRICA", ARubrica}, {"CDCONTACORRENTE", AConta},
                {"CDENTIDADECONTABIL", AEntidade},
                {"DTCREDITO", ACredito}, {"OBSERVACAO", "Guia " + std::to_string(ACditem)},
                {"ANOIMPOSTO", 2024},   {"CIPIMPOSTOORIGEM", nullptr},
                {"CDIMPOSTOORIGEM", ""}, {"CDOUTROS", nullptr},
                {"PRINCIPAL", 1},       {"IDCANCELAMENTO", nullptr},
                {"IMPOSTO", "ISS"}};
    }
    // The receipts of lot 12: ISS on two credit days (6 + 4 on the 10th, 7 on the 11th), its
    // deduction of 50 on the 10th, an ISS receipt without bank account and one of entity 2;
    // and a receipt of lot 13.
    static TJson TaxRows() {
        return TJson::array({TaxRow(1, 51, kConta, "10/01/2024", 6),
                             TaxRow(2, 51, kConta, "10/01/2024", 4),
                             TaxRow(3, 51, kConta, "11/01/2024", 7),
                             TaxRow(4, 52, kConta, "10/01/2024", 50),
                             TaxRow(5, 51, -9999, "10/01/2024", 3),
                             TaxRow(6, 51, kConta, "10/01/2024", 8, 2),
                             TaxRow(7, 51, kConta, "10/01/2024", 9, 1, 13)});
    }
    static TJson Breakdowns() {
        return TJson::array(
            {{{"CDITEM", 1}, {"CDLOTE", 12}, {"TPLOTE", 3}, {"ano", 2024},
              {"anoimpostodetalhe", 2023}, {"cditemdetalhe", 1}, {"valorparceladetalhe", 5},
              {"impostodetalhe", "ISS"}, {"cipimpostodetalhe", 3}},
             {{"CDITEM", 1}, {"CDLOTE", 12}, {"TPLOTE", 3}, {"ano", 2024},
              {"anoimpostodetalhe", 2024}, {"cditemdetalhe", 2}, {"valorparceladetalhe", 1},
              {"impostodetalhe", "Outros"}, {"cipimpostodetalhe", 5}},
             {{"CDITEM", 7}, {"CDLOTE", 13}, {"TPLOTE", 3}, {"ano", 2024},
              {"anoimpostodetalhe", 2024}, {"cditemdetalhe", 1}, {"valorparceladetalhe", 9},
              {"impostodetalhe", "ISS"}, {"cipimpostodetalhe", 3}}});
    }
    static void ReplyWith(testing_support::TSiblingStandIn& AVexor, const TJson& ARows) {
        AVexor.Reply(kExecute, 200, TJson{{"data", ARows}}.dump());
        AVexor.Reply(kItemDetalhe, 200, TJson{{"data", Breakdowns()}}.dump());
        AVexor.Reply(kItemCompetencia, 200,
                     TJson{{"data", TJson::array({{{"CDLOTE", 12}, {"COMPETENCIA", 1}}})}}.dump());
    }

    // A received item of a heading (ISS, type 3) with its split; without ACdlote it names no
    // lot and takes the lot's.
    static TJson Item(int ARubrica, double APerc, double APerc1, double APerc2,
                      const std::string& AFonte100 = "", int ACdlote = 0) {
        TJson item = {{"ano", 2024},          {"tplote", 3},          {"cdrubrica", ARubrica},
                      {"cipimposto", 3},      {"percFonte", APerc},   {"percFonte1", APerc1},
                      {"percFonte2", APerc2}, {"dtcredito", "10/01/2024"}};
        if (!AFonte100.empty())
            item["fonte100"] = AFonte100;
        if (ACdlote)
            item["cdlote"] = ACdlote;
        return item;
    }
    // A lot of the tax system; posted ("S") lots only store their items.
    static TJson Lot(int ACdlote, const std::string& AContabilizado, const TJson& AItems,
                     int ATplote = 3) {
        return TJson{{"cdlote", ACdlote},         {"idsistema", 4},      {"tplote", ATplote},
                     {"tipolote", "B"},           {"entCodigo", 1},      {"vltotal", 87},
                     {"contabilizado", AContabilizado}, {"ipcItemDetalheClassArray", AItems}};
    }
    // The import of the lots through the job in the request context of AExercicio: its
    // protocol row once it ended.
    static TJson Import(const TJson& ALots, int AExercicio = 2024) {
        httplib::Client client("127.0.0.1", Session->Server().Port);
        client.set_read_timeout(10, 0);
        client.set_bearer_token_auth(Session->Token());
        const httplib::Headers context = {{"entidade", "1"},
                                          {"idusuario", "1"},
                                          {"exercicio", std::to_string(AExercicio)},
                                          {"competencia", "1"}};
        const TAnswer answer =
            Answer(client.Post("/api/v1/torvane/contabil/ipc/lote/tributos/", context,
                               TJson{{"ipcLoteDetalheArray", ALots}}.dump(), "application/json"));
        EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
        if (answer.Status != 200)
            return {};
        return WaitProtocol(answer.Body["data"].value("id", ""));
    }
    // The entries a failed import reports ("path: message"), without its "erro" summaries.
    static std::vector<std::string> Reported(const TJson& ARow) {
        const TJson entries = TJson::parse(ARow.value("responseContent", "[]"), nullptr, false);
        std::vector<std::string> messages;
        if (!entries.is_array())
            return {"não é uma lista: " + ARow.value("responseContent", "")};
        for (const TJson& entry : entries)
            if (entry.value("path", "") != "erro")
                messages.push_back(entry.value("path", "") + ": " +
                                   (entry["message"].is_string() ? entry.value("message", "")
                                                                 : entry["message"].dump()));
        return messages;
    }

    // The entries, one line each: day, heading, account, value, tax kind, lowest item, the
    // bank rows ("CD 3.33") in value order and the linked items.
    std::vector<std::string> Entries() {
        std::vector<std::string> lines;
        auto entries = FDb->GetDataSet(
            "SELECT R.REC_NLANC, R.REC_DIA, R.REO_CODIGO, R.REC_VALOR, R.CIP_IMPOSTO, R.CDITENS_LOTE,"
            " R.ID_LVRDIARIO, (SELECT MIN(B.COC_CODIGO) FROM CON_CC_LANCAMENTOS B WHERE"
            " B.ID_LVRDIARIO = R.ID_LVRDIARIO) AS COC_CODIGO FROM CON_LANC_RECEITA R"
            " ORDER BY R.REC_DIA, R.REO_CODIGO");
        TClientDataSet& e = entries->DataSet();
        for (e.First(); !e.Eof(); e.Next()) {
            char head[160];
            std::snprintf(head, sizeof head, "%d/%d conta %d valor %.2f imposto %d item %s:",
                          static_cast<int>(e.ValueByName("REC_DIA").AsInteger()),
                          static_cast<int>(e.ValueByName("REO_CODIGO").AsInteger()),
                          static_cast<int>(e.ValueByName("COC_CODIGO").AsInteger()),
                          e.ValueByName("REC_VALOR").AsFloat(),
                          static_cast<int>(e.ValueByName("CIP_IMPOSTO").AsInteger()),
                          e.ValueByName("CDITENS_LOTE").AsString().c_str());
            std::string line = head;
            auto rows = FDb->GetDataSet(
                "SELECT CCL_OPERACAO, CCL_VALOR FROM CON_CC_LANCAMENTOS WHERE ID_LVRDIARIO = :ID"
                " ORDER BY CCL_VALOR",
                false);
            rows->addParameter("ID", e.ValueByName("ID_LVRDIARIO")).open();
            TClientDataSet& r = rows->DataSet();
            for (r.First(); !r.Eof(); r.Next()) {
                char row[40];
                std::snprintf(row, sizeof row, " %s %.2f",
                              r.ValueByName("CCL_OPERACAO").AsString().c_str(),
                              r.ValueByName("CCL_VALOR").AsFloat());
                line += row;
            }
            line += " itens";
            auto links = FDb->GetDataSet(
                "SELECT L.CDITEM FROM IPC_LOTE_ITEM_RECEITA L JOIN IPC_ITEM I ON I.ID = L.ID_ITEM"
                " AND I.CDITEM = L.CDITEM WHERE L.REC_NLANC = :NLANC AND L.CDLOTE = 12"
                " AND L.EXE_ANO = 2024 AND L.ENT_CODIGO = 1 ORDER BY L.CDITEM",
                false);
            links->addParameter("NLANC", e.ValueByName("REC_NLANC")).open();
            TClientDataSet& l = links->DataSet();
            for (l.First(); !l.Eof(); l.Next())
                line += " " + l.ValueByName("CDITEM").AsString();
            lines.push_back(line);
        }
        return lines;
    }

    std::shared_ptr<IConnection> FDb;
};

// One import of lots 12 and 13 through the job. The tax system is asked once: the remote query
// of the items (its command names the lots' comma list), then the breakdowns and the
// competências of the semicolon list, with the request's exercise, month and entity.
// Lot 12's rows replace the items stored before under the same lot, each with its breakdowns;
// rows of lot 13 go to lot 13, a row without bank account keeps -9999. Lot 12, a receipt lot
// not yet posted, posts one entry per heading, account, credit day and tax kind, its bank rows
// split by the sources (10.00 at 33.33/33.33/33.34 %), the deduction (category 9) negative
// with debit rows, each entry linked to its items; heading 51 named twice among the received
// items posts once; receipts without bank account or of another entity take part in none.
// Lot 13, already posted, only stores its items.
TEST_F(IpcLoteTributosTest, ImportJobPostsAReceiptLot) {
    testing_support::TSiblingStandIn vexor(FDb, 4);
    ReplyWith(vexor, TaxRows());
    FDb->ExecuteSql("INSERT INTO IPC_LOTE (ID, CDLOTE, IDSISTEMA, ANO, TPLOTE, ENT_CODIGO,"
                    " SITUACAO) VALUES (900, 12, 4, 2024, 3, 1, 1)");
    FDb->ExecuteSql("INSERT INTO IPC_ITEM (ID, ID_LOTE, CDLOTE, CDITEM) VALUES (990, 900, 12, 99)");
    const TJson row = Import(TJson::array(
        {Lot(12, "N",
             TJson::array({Item(51, 33.33, 33.33, 33.34, "", 12), Item(52, 100, 0, 0, "", 12),
                           Item(51, 33.33, 33.33, 33.34, "", 12)})),
         Lot(13, "S", TJson::array({Item(51, 33.33, 33.33, 33.34, "", 13)}))}));
    ASSERT_EQ(row.value("status", 0), 2) << row.dump();

    const auto calls = vexor.Calls();
    ASSERT_EQ(calls.size(), 3u) << "os dados do tributos são pedidos uma vez";
    EXPECT_EQ(calls[0].Method, "POST");
    EXPECT_EQ(calls[0].Path, kExecute);
    EXPECT_EQ(calls[0].Type, "edtOpen");
    const TJson body = TJson::parse(calls[0].Body);
    EXPECT_EQ(body["exportFieldsTypes"], true);
    const std::string query = TLibFunctions::DecodeBase64(body.value("command", ""));
    for (const char* part : {"FROM IPC_LOTE IL", "JOIN IPC_ITEM II", "II.CDLOTE IN (0,12,13)",
                             "II.IDSISTEMA = 4", "II.ANO = 2024", "IL.SITUACAO = 1",
                             "AS CPFCNPJ", "AS IMPOSTO", "-9999"})
        EXPECT_NE(query.find(part), std::string::npos) << part << "\n" << query;
    const std::string gets[] = {kItemDetalhe, kItemCompetencia};
    for (size_t i = 1; i < 3; ++i) {
        EXPECT_EQ(calls[i].Method, "GET");
        EXPECT_EQ(calls[i].Path, gets[i - 1] + "?cdlote=12;13;");
        for (const auto& [name, value] :
             std::map<std::string, std::string>{{"exercicio", "2024"},
                                                {"competencia", "1"},
                                                {"entidade", "1"}})
            EXPECT_EQ(calls[i].Headers.count(name) ? calls[i].Headers.find(name)->second : "-",
                      value)
                << gets[i - 1] << " " << name;
    }

    // The stored items.
    auto stored = FDb->GetDataSet(
        "SELECT L.CDLOTE, COUNT(I.ID) N FROM IPC_LOTE L LEFT JOIN IPC_ITEM I ON I.ID_LOTE = L.ID"
        " GROUP BY L.CDLOTE ORDER BY L.CDLOTE");
    TClientDataSet& s = stored->DataSet();
    std::vector<std::string> counts;
    for (s.First(); !s.Eof(); s.Next())
        counts.push_back(s.ValueByName("CDLOTE").AsString() + ":" +
                         s.ValueByName("N").AsString());
    EXPECT_EQ(counts, (std::vector<std::string>{"12:6", "13:1"}));
    auto items = FDb->GetDataSet(
        "SELECT CDITEM, CDLOTE, IDSISTEMA, ANO, TPLOTE, CIPIMPOSTO, CDIMPOSTO, CDIMPOSTOORIGEM,"
        " CIPIMPOSTOORIGEM, VALORBASE, VALORPARCELA, CDRUBRICA, CDCONTACORRENTE,"
        " CDENTIDADECONTABIL, DTCREDITO, DTLANCAMENTO, CONTRIBUINTE, CPF_CNPJ, OBSERVACAO,"
        " ANOIMPOSTO, NUMEROPARCELA, TOTALPARCELA, PRINCIPAL FROM IPC_ITEM WHERE ID_LOTE = 900"
        " ORDER BY CDITEM");
    TClientDataSet& set = items->DataSet();
    std::vector<int> codes;
    for (set.First(); !set.Eof(); set.Next())
        codes.push_back(static_cast<int>(set.ValueByName("CDITEM").AsInteger()));
    EXPECT_EQ(codes, (std::vector<int>{1, 2, 3, 4, 5, 6}))
        << "o lote guardado fica com o seu ID e o item 99 guardado antes sai";
    set.First();
    EXPECT_EQ(set.ValueByName("CDLOTE").AsInteger(), 12);
    EXPECT_EQ(set.ValueByName("IDSISTEMA").AsInteger(), 4);
    EXPECT_EQ(set.ValueByName("ANO").AsInteger(), 2024);
    EXPECT_EQ(set.ValueByName("TPLOTE").AsInteger(), 3);
    EXPECT_EQ(set.ValueByName("CIPIMPOSTO").AsInteger(), 3);
    EXPECT_EQ(set.ValueByName("CDIMPOSTO").AsInteger(), 701);
    EXPECT_TRUE(set.ValueByName("CDIMPOSTOORIGEM").IsNull());
    EXPECT_TRUE(set.ValueByName("CIPIMPOSTOORIGEM").IsNull());
    EXPECT_DOUBLE_EQ(set.ValueByName("VALORPARCELA").AsFloat(), 6);
    EXPECT_EQ(set.ValueByName("CDRUBRICA").AsInteger(), 51);
    EXPECT_EQ(set.ValueByName("CDCONTACORRENTE").AsInteger(), kConta);
    EXPECT_EQ(set.ValueByName("CDENTIDADECONTABIL").AsInteger(), 1);
    EXPECT_EQ(set.ValueByName("DTCREDITO").AsString(), "10/01/2024 00:00:00");
    EXPECT_EQ(set.ValueByName("DTLANCAMENTO").AsString(), "05/01/2024 00:00:00");
    EXPECT_EQ(set.ValueByName("CONTRIBUINTE").AsString(), "Contribuinte 1");
    EXPECT_EQ(set.ValueByName("CPF_CNPJ").AsString(), "11122233344");
    EXPECT_EQ(set.ValueByName("OBSERVACAO").AsString(), "Guia 1");
    EXPECT_EQ(set.ValueByName("ANOIMPOSTO").AsInteger(), 2024);
    EXPECT_EQ(set.ValueByName("PRINCIPAL").AsInteger(), 1);
    set.MoveTo(4);
    EXPECT_EQ(set.ValueByName("CDCONTACORRENTE").AsInteger(), -9999);

    auto parts = FDb->GetDataSet(
        "SELECT D.CDITEM, D.CDLOTE, D.IDSISTEMA, D.ANO, D.TPLOTE, D.CDITEMDETALHE,"
        " D.CIPIMPOSTODETALHE, D.ANOIMPOSTODETALHE, D.VALORPARCELADETALHE, I.CDITEM AS DO_ITEM,"
        " I.CDLOTE AS DO_LOTE FROM IPC_ITEM_DETALHE D JOIN IPC_ITEM I ON I.ID = D.ID_ITEM"
        " ORDER BY D.CDLOTE, D.CDITEMDETALHE");
    TClientDataSet& p = parts->DataSet();
    ASSERT_EQ(p.RecordCount(), 3) << "cada item com as suas partes";
    p.First();
    EXPECT_EQ(p.ValueByName("DO_ITEM").AsInteger(), 1);
    EXPECT_EQ(p.ValueByName("CDITEM").AsInteger(), 1);
    EXPECT_EQ(p.ValueByName("CDLOTE").AsInteger(), 12);
    EXPECT_EQ(p.ValueByName("IDSISTEMA").AsInteger(), 4);
    EXPECT_EQ(p.ValueByName("ANO").AsInteger(), 2024);
    EXPECT_EQ(p.ValueByName("TPLOTE").AsInteger(), 3);
    EXPECT_EQ(p.ValueByName("CIPIMPOSTODETALHE").AsInteger(), 3);
    EXPECT_EQ(p.ValueByName("ANOIMPOSTODETALHE").AsInteger(), 2023);
    EXPECT_DOUBLE_EQ(p.ValueByName("VALORPARCELADETALHE").AsFloat(), 5);
    p.Next();
    EXPECT_EQ(p.ValueByName("DO_ITEM").AsInteger(), 1);
    EXPECT_EQ(p.ValueByName("CIPIMPOSTODETALHE").AsInteger(), 5);
    EXPECT_DOUBLE_EQ(p.ValueByName("VALORPARCELADETALHE").AsFloat(), 1);
    p.Next();
    EXPECT_EQ(p.ValueByName("DO_ITEM").AsInteger(), 7);
    EXPECT_EQ(p.ValueByName("DO_LOTE").AsInteger(), 13);
    EXPECT_DOUBLE_EQ(p.ValueByName("VALORPARCELADETALHE").AsFloat(), 9);

    // Lot 12's entries, bank rows and item links; lot 13 posts nothing.
    EXPECT_EQ(Entries(), (std::vector<std::string>{
                             "10/51 conta 55 valor 10.00 imposto 3 item 1: CD 3.33 CD 3.33 CD "
                             "3.34 itens 1 2",
                             "10/52 conta 55 valor -50.00 imposto 3 item 4: DB 50.00 itens 4",
                             "11/51 conta 55 valor 7.00 imposto 3 item 3: CD 2.33 CD 2.33 CD "
                             "2.34 itens 3"}));
    EXPECT_EQ(Count("IPC_LOTE_ITEM_RECEITA"), 4);

    auto entry = FDb->GetDataSet(
        "SELECT EXE_ANO, ENT_CODIGO, REC_DATA, MES_MES, REC_TIPO, REC_ANTEC_RECEITA,"
        " REC_USUARIO, REC_HISTORICO, CDLOTE, ID_LOTE FROM CON_LANC_RECEITA WHERE REC_VALOR = 10");
    TClientDataSet& e = entry->DataSet();
    ASSERT_EQ(e.RecordCount(), 1);
    e.First();
    EXPECT_EQ(e.ValueByName("EXE_ANO").AsInteger(), 2024);
    EXPECT_EQ(e.ValueByName("ENT_CODIGO").AsInteger(), 1);
    EXPECT_EQ(e.ValueByName("REC_DATA").AsString(), "10/01/2024 00:00:00");
    EXPECT_EQ(e.ValueByName("MES_MES").AsInteger(), 1);
    EXPECT_EQ(e.ValueByName("REC_TIPO").AsString(), "N");
    EXPECT_EQ(e.ValueByName("REC_ANTEC_RECEITA").AsString(), "N");
    EXPECT_EQ(e.ValueByName("REC_USUARIO").AsString(), "00");
    EXPECT_EQ(e.ValueByName("REC_HISTORICO").AsString(),
              "Lançamento efetuado pela importação de Lote do Tributos - Lote.: 12 - Guia 2");
    EXPECT_EQ(e.ValueByName("CDLOTE").AsInteger(), 12);
    EXPECT_EQ(e.ValueByName("ID_LOTE").AsInteger(), 900);

    auto bank = FDb->GetDataSet(
        "SELECT DISTINCT B.EXE_ANO, B.ENT_CODIGO, B.COC_CODIGO, B.CCL_DATA, B.CCL_TICAGEM_DATA,"
        " B.CCL_DIA, B.MES_MES, B.CCL_CHEQUE_TICADO, B.DOC_CODIGO,"
        " B.CCL_HISTORICO = R.REC_HISTORICO AS MESMO_HISTORICO, B.LVR_LANC_RAZAO ="
        " R.LVR_RAZAO_FINANCEIRO AS MESMA_RAZAO FROM CON_CC_LANCAMENTOS B"
        " JOIN CON_LANC_RECEITA R ON R.ID_LVRDIARIO = B.ID_LVRDIARIO WHERE R.REC_VALOR = 10");
    TClientDataSet& b = bank->DataSet();
    ASSERT_EQ(b.RecordCount(), 1) << "as três linhas só diferem na fonte e no valor";
    b.First();
    EXPECT_EQ(b.ValueByName("COC_CODIGO").AsInteger(), kConta);
    EXPECT_EQ(b.ValueByName("CCL_DATA").AsString(), "10/01/2024 00:00:00");
    EXPECT_EQ(b.ValueByName("CCL_TICAGEM_DATA").AsString(), "10/01/2024 00:00:00");
    EXPECT_EQ(b.ValueByName("CCL_DIA").AsInteger(), 10);
    EXPECT_EQ(b.ValueByName("CCL_CHEQUE_TICADO").AsInteger(), 1);
    EXPECT_EQ(b.ValueByName("DOC_CODIGO").AsInteger(), 3);
    EXPECT_TRUE(b.ValueByName("MESMO_HISTORICO").AsBoolean());
    EXPECT_TRUE(b.ValueByName("MESMA_RAZAO").AsBoolean());
}

// A receipt lot whose entries of a first import still stand is refused, as is a lot whose
// credit dates fall in more than one competência of the tax system; each refused lot is
// reported and the other lots of the body are still imported.
TEST_F(IpcLoteTributosTest, ImportJobRefusesReceiptLots) {
    testing_support::TSiblingStandIn vexor(FDb, 4);
    ReplyWith(vexor, TaxRows());
    const TJson lots =
        TJson::array({Lot(12, "N", TJson::array({Item(51, 33.33, 33.33, 33.34, "", 12)})),
                      Lot(13, "S", TJson::array({Item(51, 33.33, 33.33, 33.34, "", 13)}))});
    ASSERT_EQ(Import(lots).value("status", 0), 2);
    const int entries = Count("CON_LANC_RECEITA");
    ASSERT_GT(entries, 0);

    const TJson again = Import(lots);
    EXPECT_EQ(again.value("status", 0), 4) << again.dump();
    EXPECT_NE(again.value("responseContent", "")
                  .find("O Lote 12 já foi importado. Estorne o lote antes de importá-lo novamente."),
              std::string::npos)
        << again.dump();
    EXPECT_EQ(again.value("responseContent", "").find("O Lote 13"), std::string::npos)
        << "o lote já contabilizado só guarda os itens de novo";
    EXPECT_EQ(Count("CON_LANC_RECEITA"), entries) << "nada foi lançado duas vezes";

    Clean();
    vexor.Reply(kItemCompetencia, 200,
                TJson{{"data", TJson::array({{{"CDLOTE", 12}, {"COMPETENCIA", 1}},
                                             {{"CDLOTE", 13}, {"COMPETENCIA", 2}}})}}
                    .dump());
    const TJson split = Import(
        TJson::array({Lot(13, "N", TJson::array({Item(51, 33.33, 33.33, 33.34, "", 13)})),
                      Lot(12, "N", TJson::array({Item(51, 33.33, 33.33, 33.34, "", 12)}))}));
    EXPECT_EQ(split.value("status", 0), 4) << split.dump();
    EXPECT_NE(split.value("responseContent", "")
                  .find("O Lote 13 possui lançamentos com data de crédito em mais de uma "
                        "competência gerada no sistema do Tributos."),
              std::string::npos)
        << split.dump();
    EXPECT_EQ(FDb->GetValueFromSql("SELECT COUNT(*) N FROM IPC_LOTE WHERE CDLOTE = 13")["N"]
                  .AsInteger(),
              0);
    EXPECT_EQ(Count("CON_LANC_RECEITA"), entries) << "o lote 12 é importado";
}

// A call the tax system refuses fails the import with its answer; nothing is stored.
TEST_F(IpcLoteTributosTest, ImportJobFailsWhenTheTaxSystemRefuses) {
    testing_support::TSiblingStandIn vexor(FDb, 4);
    ReplyWith(vexor, TaxRows());
    vexor.Reply(kItemDetalhe, 500, R"({"erro":"fora do ar"})");
    const TJson row =
        Import(TJson::array({Lot(12, "N", TJson::array({Item(51, 33.33, 33.33, 33.34)}))}));
    EXPECT_EQ(row.value("status", 0), 4) << row.dump();
    EXPECT_NE(row.value("responseContent", "").find("fora do ar"), std::string::npos)
        << row.dump();
    EXPECT_EQ(Count("IPC_LOTE"), 0);
    EXPECT_EQ(Count("CON_LANC_RECEITA"), 0);
}

// The checks of a receipt lot's items (which name no lot and take the lot's): the heading,
// the bank account the tax system gives, the split's percentages and the sources the heading
// has for that account, by exercise. A lot that fails is reported and not stored; only tax
// receipt lots are examined.
TEST_F(IpcLoteTributosTest, ChecksReceiptLots) {
    const std::string name2025 =
        TLibFunctions::getVersaoEstado() == "MS" ? "1500.0007000" : "1500.0000000";
    const std::string kPerc =
        "percFonte: A soma do percentual das fontes de recursos da Rubrica do Imposto não pode "
        "ser diferente de 100%. Por favor verifique.";
    struct TCase {
        std::string Name;
        int Exercicio;
        TJson Item;
        int Conta;  // the bank account of the tax system's row
        std::vector<std::string> Expected;
        int Tplote = 3;
    } cases[] = {
        {"válido", 2024, Item(51, 33.33, 33.33, 33.34), kConta, {}},
        {"rubrica inexistente", 2024, Item(99, 100, 0, 0), kConta,
         {"cdrubrica: A rubrica de receita 99 não foi encontrada no sistema contábil. Por favor "
          "verifique.",
          "undefined: A fonte 1500.0000000 da rubrica código 99 não está vinculadas."}},
        {"sem conta no tributos", 2024, Item(99, 10, 0, 0), -9999, {}},
        {"soma 90", 2024, Item(51, 45, 45, 0), kConta, {kPerc}},
        {"soma 90 com fonte100", 2024, Item(51, 45, 45, 0, "1500"), kConta, {}},
        {"soma 0", 2024, Item(51, 0, 0, 0), kConta,
         {kPerc, "fonte100: Quando não há percentual das fontes padrão, deve ser informada a "
                 "fonte que receberá 100%."}},
        {"fonte100 sem fonte", 2024, Item(51, 0, 0, 0, "1759"), kConta,
         {"undefined: A fonte 1759 da rubrica código 51 não está vinculadas."}},
        {"fonte sem vínculo com a conta", 2024, Item(53, 50, 0, 50), 56,
         {"undefined: A fonte 1500.1002000 não está vinculada a conta corrente56"}},
        {"2022: 100 e 101", 2022, Item(51, 50, 50, 0), kConta, {}},
        {"2022: 102", 2022, Item(51, 50, 0, 50), kConta,
         {"undefined: A fonte 102 da rubrica código 51 não está vinculadas."}},
        {"2023: desdobramento 0", 2023, Item(51, 100, 0, 0), kConta, {}},
        {"2023: 1001000", 2023, Item(51, 50, 50, 0), kConta,
         {"undefined: A fonte 1500.1001000 da rubrica código 51 não está vinculadas."}},
        {"2025: desdobramento 7000", 2025, Item(51, 100, 0, 0), kConta,
         {"undefined: A fonte " + name2025 + " da rubrica código 51 não está vinculadas."}},
        {"lote que não é de baixa", 2024, Item(99, 0, 0, 0), kConta, {}, 1},
    };
    testing_support::TSiblingStandIn vexor(FDb, 4);
    for (const TCase& c : cases) {
        Clean();
        // Another heading's row first; the item's heading with the case's account.
        ReplyWith(vexor, TJson::array({TaxRow(1, 7, kConta, "10/01/2024", 1),
                                       TaxRow(2, c.Item["cdrubrica"], c.Conta, "10/01/2024", 5)}));
        // Posted lots ("S"): a lot that passes only stores its items.
        const TJson row =
            Import(TJson::array({Lot(12, "S", TJson::array({c.Item}), c.Tplote)}), c.Exercicio);
        EXPECT_EQ(row.value("status", 0), c.Expected.empty() ? 2 : 4) << c.Name << row.dump();
        if (!c.Expected.empty()) {
            EXPECT_EQ(Reported(row), c.Expected) << c.Name;
        }
        EXPECT_EQ(Count("IPC_LOTE"), c.Expected.empty() ? 1 : 0) << c.Name;
    }
}

}  // namespace ipc_lote_tributos_tests
