// The R-4010 events ("api/v1/torvane/contabil/reinf/evt4010/"): a tree with every level saved
// and read back member by member, then saved again as answered; an income left out taking its
// subtree; health plans kept when absent and removed by an empty array, dependants always
// replaced; the 38 checks of a save, one body each and several in one; the parent parameter of
// the child lists; the upserts of the tables; the deletion checks and the delete; a body that does
// not bind, or a bad date deep in the tree, writing nothing.
#include <gtest/gtest.h>
#include <httplib.h>

#include <cctype>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Session.hpp"
#include "domain/reinf/ReinfR4010.hpp"

namespace reinf_r4010_tests {

using TJson = nlohmann::ordered_json;

// Ends in a slash because the tests append the rest straight to it: "?id=5" for the list,
// "detalhe/?id=5" for the whole tree, or a bare id for a delete.
const std::string kRoot = "/api/v1/torvane/contabil/reinf/evt4010/";
// Answered as a plain string in "data" when a save fails as a whole, such as a body that does not
// bind or a date that cannot be read. A broken rule answers a list of path and message entries
// there instead.
const char* const kSaveFailure = "Não foi possível salvar o Evento R4010.";
// Differs from the child tables' text only in its last words, "EFD REINF" against "REINF". The
// tests compare whole messages, so the two constants cannot be merged.
const char* const kSentEvent =
    "Este Evento não pode ser excluído pois já foi enviado para a EFD REINF.";
const char* const kSentChild =
    "Este Evento não pode ser excluído pois já foi enviado para o REINF.";

// Valid documents, masked as a user types them, and their digits.
const char* const kCpfMasked = "529.982.247-25";
// The masked and the digit form of each number must stay the same number: levels sent masked are
// expected back as these digits.
const char* const kCpf = "52998224725";
const char* const kCpf2Masked = "111.444.777-35";
const char* const kCpf2 = "11144477735";
const char* const kCnpjMasked = "11.222.333/0001-81";
const char* const kCnpj = "11222333000181";
// Valid too, so that a case can change a document number without also breaking a check on it.
const char* const kCnpj2 = "11444777000161";

// The tables below the event, parents before children.
const std::vector<std::string> kChildTables = {
    "REINF_R4010_DEP",
    "REINF_R4010_REND",
    "REINF_R4010_REND_PGTO",
    "REINF_R4010_REND_PGTO_DED",
    "REINF_R4010_BENEF_PEN",
    "REINF_R4010_REND_PGTO_ISENTO",
    "REINF_R4010_REND_PGTO_PROC_RET",
    "REINF_R4010_REND_PROC_RET_SUSP",
    "REINF_R4010_PROC_SUSP_BENEF_PEN",
    "REINF_R4010_REND_PGTO_RRA",
    "REINF_R4010_REND_PGTO_RRA_ADV",
    "REINF_R4010_REND_PGTO_PROC_JUD",
    "REINF_R4010_REND_P_PROC_JUD_ADV",
    "REINF_R4010_REND_PGTO_EXT",
    "REINF_R4010_OP_SAUDE",
    "REINF_R4010_OP_SAUDE_REEMB",
    "REINF_R4010_OP_DEPENDPL",
    "REINF_R4010_OP_DEPENDPL_DEP",
};

// One payment with one record of each of its levels, every member given. AKey tells the
// payments of one tree apart.
TJson Payment(int AKey) {
    // The key reaches two members, "observ" and "empNEmpenho". Payment(1) gets commitment 11 and
    // Payment(2) gets 12, and the subtree test later looks for those numbers to learn which
    // payment survived.
    const std::string key = std::to_string(AKey);
    return {
        {"id", 0},
        {"idR4010Rend", 999999},  // replaced by the income's stored id
        {"dtfg", "31/01/2024 10:20:30"},
        {"compfp", "2024-01"},
        {"inddecterc", "N"},
        {"vlrrendbruto", 1000.5},
        {"vlrrendtrib", 800.25},
        {"vlrir", 100.1},
        {"indrra", "S"},
        {"indfciscp", 1},
        {"nrinscfciscp", kCnpj2},
        {"percscp", 12.5},
        {"indjud", "N"},
        {"paisresidext", "105"},
        {"dtescrcont", "05/02/2024"},
        {"observ", "Pagamento d'abril " + key},
        {"empNEmpenho", 10 + AKey},
        {"liqNumero", 20},
        {"pagNumero", 30},
        {"opNumero", 40},
        {"entCodigo", 1},
        {"exeAno", 2024},
        {"opTipo", 1},
        {"idOP", 50},
        {"rendPgtoDedDetalheArray",
         {{{"id", 0},
           {"indtpdeducao", 1},
           {"vlrdeducao", 50.75},
           {"infoentid", "S"},
           {"nrinscprevcomp", kCnpj},
           {"vlrpatrocfunp", 5.5},
           {"benefPenArray", {{{"id", 0}, {"cpfdep", kCpfMasked}, {"vlrdepen", 25.25}}}}}}},
        {"rendPgtoIsentoArray",
         {{{"id", 0},
           {"tpisencao", 6},
           {"vlrisento", 10.5},
           {"descrendimento", "Moléstia grave"},
           {"dtlaudo", "15/01/2024 08:00:00"}}}},
        {"rendPgtoProcRetDetalheArray",
         {{{"id", 0},
           {"tpprocret", 2},
           {"nrprocret", "0001234-56.2024"},
           {"codsusp", "77"},
           {"vlrnretido", 11.5},
           {"vlrdepjud", 12.5},
           {"vlrcmpanocal", 13.5},
           {"vlrcmpanoant", 14.5},
           {"vlrrendsusp", 15.5},
           {"rendProcRetSuspDetalheArray",
            {{{"id", 0},
              {"indtpdeducao", 2},
              {"vlrdedsusp", 16.5},
              {"procSuspBenefPenArray",
               {{{"id", 0}, {"cpfdep", kCpf2Masked}, {"vlrdepensusp", 17.5}}}}}}}}}},
        {"rendPgtoRraDetalheArray",
         {{{"id", 0},
           {"tpprocrra", 1},
           {"nrprocrra", "RRA-1"},
           {"indorigrec", 2},
           {"descrra", "Diferenças salariais"},
           {"qtdmesesrra", 14},
           {"cnpjorigrecurso", kCnpjMasked},
           {"vlrdespcustas", 18.5},
           {"vlrdespadvogados", 19.5},
           {"rendPgtoRraAdvArray",
            {{{"id", 0},
              {"tpinscadv", 2},
              {"nrinscadv", kCpfMasked},
              {"nomeadv", "Advogado d'RRA"},
              {"vlradv", 20.5}}}}}}},
        {"rendPgtoProcJudDetalheArray",
         {{{"id", 0},
           {"nrproc", "JUD-1"},
           {"indorigrec", 1},
           {"cnpjorigrecurso", kCnpjMasked},
           {"descjud", "Ação ordinária"},
           {"vlrdespcustas", 21.5},
           {"vlrdespadvogados", 22.5},
           {"rendPProcJudAdvArray",
            {{{"id", 0},
              {"tpinscadv", 1},
              {"nrinscadv", kCnpjMasked},
              {"nomeadv", "Escritório"},
              {"vlradv", 23.5}}}}}}},
        {"rendPgtoExtArray",
         {{{"id", 0},
           {"indnif", 1},
           {"nifbenef", "NIF-9"},
           {"frmtribut", "10"},
           {"dsclograd", "Rua Augusta"},
           {"nrlograd", "12"},
           {"complem", "Apto 3"},
           {"bairro", "Centro"},
           {"cidade", "Lisboa"},
           {"estado", "Lisboa"},
           {"codpostal", "1100-001"},
           {"telef", "351 21 000"}}}},
    };
}

// The nature is what tells the incomes of one event apart. The parent id 999999 matches no stored
// event, so a read that gives the real id proves the save filled it in.
TJson Income(const std::string& ANature, int AKey) {
    return {{"id", 0},
            {"idR4010", 999999},
            {"natrend", ANature},
            {"observ", "Natureza " + ANature},
            {"rendPgtoDetalheArray", TJson::array({Payment(AKey)})}};
}

// Document numbers go in masked here, at the plan and at its three kinds of child, and are
// expected as digits when read. The type beside each number fits it: 2 goes with a CPF, 1 with a
// CNPJ, and the rules on the provider's number depend on that pairing.
TJson HealthPlan() {
    return {{"id", 0},
            {"nrinsc", kCnpjMasked},
            {"regans", 123456},
            {"vlrsaude", 300.5},
            {"opSaudeReembArray",
             {{{"id", 0},
               {"tpinsc", 2},
               {"nrinsc", kCpfMasked},
               {"nomeinsc", "Clínica d'Olhos"},
               {"vlrreemb", 40.5},
               {"vlrreembant", 41.5}}}},
            {"opDependplDetalheArray",
             {{{"id", 0},
               {"cpfdep", kCpf2Masked},
               {"nomedep", "Filho"},
               {"vlrsaude", 60.5},
               {"opDependplDepArray",
                {{{"id", 0},
                  {"tpinsc", 1},
                  {"nrinsc", kCnpjMasked},
                  {"nomedep", "Filho"},
                  {"vlrreemb", 42.5},
                  {"vlrreembant", 43.5}}}}}}}};
}

// A valid event with every level and every member.
TJson FullEvent() {
    // Passes all the checks of a save, so a test can break one thing and know where the answer
    // comes from. Every array holds exactly one item, which is why one save is expected to put one
    // row in each child table. Adding a second item anywhere changes the counts asserted across
    // the tests.
    return {
        {"id", 0},
        {"reinfId", "ID1234"},
        {"entCodigo", 1},
        {"status", 1101},
        {"cadUsuarioId", 1},
        {"cadData", "31/01/2024"},
        {"modUsuarioId", 2},
        {"modData", "01/02/2024"},
        {"eveIndretif", 1},
        {"eveNrrecibo", "REC-0"},
        {"evePerapur", "2024-01"},
        {"eveTpamb", 2},
        {"eveProcemi", 1},
        {"eveVerproc", "1.0"},
        {"empTpinsc", 1},
        {"empNrinsc", kCnpj},
        {"empNatjur", "1031"},
        {"estTpinscestab", 1},
        {"estNrinscestab", kCnpj},
        {"benCpfbenef", kCpf},
        {"benNmbenef", "Maria d'Ávila"},
        {"benIsenimun", 0},
        {"benIdeevtadic", "AD1"},
        {"creCodigo", 77},
        {"wsDataRecepcao", "06/02/2024"},
        {"wsProtocolo", "PROT-1"},
        {"wsRecibo", ""},
        {"wsEventoId", 9},
        {"depArray",
         {{{"id", 0},
           {"cpfdep", kCpfMasked},
           {"reldep", 3},
           {"nomedep", "Filha d'Ávila"},
           {"descrdep", "Filha"}}}},
        {"rendDetalheArray", TJson::array({Income("13002", 1)})},
        {"opSaudeDetalheArray", TJson::array({HealthPlan()})},
    };
}

// Gives each test an empty event table and short ways to save, read and count. The helpers are
// static and go through the shared Session, so they keep no state of their own between calls; what
// one test stores is cleared by the SetUp of the next.
class ReinfR4010Test : public testing_support::TSessionSuite {
protected:
    // Deletes only the event rows, while the tests count child rows from zero. They therefore
    // depend on this delete taking the rows of all the child tables along.
    void SetUp() override {
        auto db = Session->Database();
        db->ExecuteSql("DELETE FROM REINF_R4010");
        // The detail is expected to show this description and tax beside nature 13002, so the row
        // must exist with these exact texts. Matching on ID lets the statement run before every
        // test without adding duplicates.
        db->ExecuteSql(
            "UPDATE OR INSERT INTO REINF_TI_NATUREZA (ID, NATUREZA, DESCRICAO, TRIBUTO)"
            " VALUES (913002, '13002', 'Rendimento do trabalho', 'IR') MATCHING (ID)");
        // Type 6 is the one Payment sends, and its description comes back as "tpisencaoDesc".
        db->ExecuteSql("UPDATE OR INSERT INTO REINF_TI_TIPO_ISENCAO (TPISENCAO, DESCRICAO)"
                       " VALUES (6, 'Moléstia grave') MATCHING (TPISENCAO)");
    }

    // Returns the answer unchecked, for the tests that expect a refusal. Saved is the variant for
    // saves that must succeed.
    static TAnswer Save(const TJson& ABody, bool APut = false) {
        auto client = Session->Client();
        return Answer(APut ? client.Put(kRoot, ABody.dump(), "application/json")
                           : client.Post(kRoot, ABody.dump(), "application/json"));
    }
    // A save that must pass: its "data".
    static TJson Saved(const TJson& ABody, bool APut = false) {
        // Uses EXPECT because the ASSERT macros return without a value and cannot stand in a
        // function that gives one back. A failed save therefore does not stop the test here, and
        // callers check that the id they got is above zero.
        const TAnswer answer = Save(ABody, APut);
        EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
        return answer.Body.value("data", TJson::object());
    }
    // APath is everything after the root, query string included, and is sent as given without any
    // escaping.
    static TAnswer Get(const std::string& APath) {
        return Answer(Session->Client().Get(kRoot + APath));
    }
    // Reads the whole tree of one event, while the "?id=" list answers events under
    // "reinfR4010Array".
    static TJson Detail(int AId) {
        const TAnswer answer = Get("detalhe/?id=" + std::to_string(AId));
        EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
        return answer.Body.value("data", TJson::object());
    }
    // ATable and AWhere are joined into the SQL as they are, so a text value must bring its own
    // quotes, as in "NATREND = '13003'".
    static int Count(const std::string& ATable, const std::string& AWhere = "") {
        const auto row = Session->Database()->GetValueFromSql(
            "SELECT COUNT(*) AS N FROM " + ATable + (AWhere.empty() ? "" : " WHERE " + AWhere));
        // The query has one column, so the first entry of the row is the count. Without a row the
        // result is -1, which no expected count equals, so a query that gave nothing cannot pass
        // for an empty table.
        return row.empty() ? -1 : static_cast<int>(row.begin()->second.AsInteger());
    }
    // Takes the first column of the row. A missing row and a null value both give "null", so a
    // test that must tell them apart needs a Count beside it.
    static std::string Text(const std::string& ASql) {
        const auto row = Session->Database()->GetValueFromSql(ASql);
        const auto it = row.begin();
        return it == row.end() || it->second.IsNull() ? "null" : it->second.AsString();
    }
    // The rows of every child table, in the order of kChildTables.
    static std::vector<int> Counts() {
        // One vector lets a single comparison cover all 18 child tables. A failure prints the
        // numbers in table order, so the position of the odd one names the table.
        std::vector<int> counts;
        for (const std::string& table : kChildTables)
            counts.push_back(Count(table));
        return counts;
    }
    // An event row written straight into the table.
    static void InsertEvent(int AId, const TFieldValue& AStatus, const std::string& AReceipt) {
        // Skips the save and its rules, so states a client could not send can be set up. An empty
        // receipt is stored as null, while one of blanks, "  ", is stored as blanks; the deletion
        // checks are tried with both.
        Session->Database()->ExecuteSql(
            "INSERT INTO REINF_R4010 (ID, STATUS, WS_RECIBO, CRE_CODIGO) VALUES (?, ?, ?, 1)",
            {TFieldValue(AId), AStatus,
             AReceipt.empty() ? TFieldValue() : TFieldValue(AReceipt)});
    }
    // A tree without ids and parent keys, which new rows renumber.
    static TJson WithoutKeys(TJson ATree) {
        // ATree is a copy, so the caller's tree stays as it was. Arrays and objects are walked to
        // the bottom, and plain values are returned unchanged.
        if (ATree.is_array()) {
            for (auto& item : ATree)
                item = WithoutKeys(item);
            return ATree;
        }
        if (!ATree.is_object())
            return ATree;
        // Built anew instead of erasing from ATree, because erasing members while iterating over
        // them would invalidate the loop.
        TJson result = TJson::object();
        for (auto& [key, value] : ATree.items()) {
            // A parent key is "id" followed by an upper-case letter: "idR4010Rend" is dropped.
            // "idOP" has the same shape but is data of the payment, value 50 in the sample, so it
            // is named as the exception and stays in the comparison. The cast keeps std::isupper
            // defined for bytes above 127.
            const bool parentKey = key.size() > 2 && key.rfind("id", 0) == 0 &&
                                   std::isupper(static_cast<unsigned char>(key[2])) &&
                                   key != "idOP";
            // The plain "id" has only two characters and so is no parent key by the test above; it
            // has to be excluded by name.
            if (key != "id" && !parentKey)
                result[key] = WithoutKeys(value);
        }
        return result;
    }
};

// Every level of the tree: where it lies, its parent key and what the detail reads otherwise
// than the body gave (document numbers as digits, descriptions from the lookups).
struct TLevelCase {
    // Used as the trace label, so a failed comparison says at which level it happened.
    std::string Name;
    // A JSON pointer that is applied alike to the body sent, the answer of the save and the
    // detail. The empty one points at the whole event.
    std::string Path;
    std::string ParentKey;  // empty for the event
    // Holds two kinds of members: those sent in another form, such as a masked "cpfdep", and those
    // never sent, such as "tributo". Left empty, it means the level reads back exactly as sent.
    TJson Read = TJson::object();
};

// These two prefixes must stand above kLevels, since globals of one source file are initialised in
// the order they are written and kLevels builds its paths from them.
const std::string kPgto = "/rendDetalheArray/0/rendPgtoDetalheArray/0";
const std::string kPlan = "/opSaudeDetalheArray/0";

// One entry for the event and one for each of the 18 child tables. A new level in FullEvent is
// compared member by member only once it has an entry here; without one, only the size of its
// array is checked.
const std::vector<TLevelCase> kLevels = {
    {"event", "", ""},
    {"dependant", "/depArray/0", "idR4010", {{"cpfdep", kCpf}}},
    {"income",
     "/rendDetalheArray/0",
     "idR4010",
     {{"descricao", "Rendimento do trabalho"}, {"tributo", "IR"}}},
    {"payment", kPgto, "idR4010Rend", {{"opTipoDesc", "Extra"}}},
    {"deduction", kPgto + "/rendPgtoDedDetalheArray/0", "idR4010RendPgto"},
    {"deduction beneficiary", kPgto + "/rendPgtoDedDetalheArray/0/benefPenArray/0",
     "idR4010PgtoDed", {{"cpfdep", kCpf}}},
    {"exempt part", kPgto + "/rendPgtoIsentoArray/0", "idR4010RendPgto",
     {{"tpisencaoDesc", "Moléstia grave"}}},
    {"retention process", kPgto + "/rendPgtoProcRetDetalheArray/0", "idR4010RendPgto"},
    {"suspended deduction",
     kPgto + "/rendPgtoProcRetDetalheArray/0/rendProcRetSuspDetalheArray/0", "idR4010ProcRet"},
    {"suspension beneficiary",
     kPgto + "/rendPgtoProcRetDetalheArray/0/rendProcRetSuspDetalheArray/0/"
             "procSuspBenefPenArray/0",
     "idR4010ProcSusp", {{"cpfdep", kCpf2}}},
    {"accumulated income", kPgto + "/rendPgtoRraDetalheArray/0", "idR4010RendPgto",
     {{"cnpjorigrecurso", kCnpj}}},
    {"accumulated income lawyer", kPgto + "/rendPgtoRraDetalheArray/0/rendPgtoRraAdvArray/0",
     "idR4010PgtoRra", {{"nrinscadv", kCpf}}},
    {"judicial process", kPgto + "/rendPgtoProcJudDetalheArray/0", "idR4010RendPgto",
     {{"cnpjorigrecurso", kCnpj}}},
    {"judicial process lawyer", kPgto + "/rendPgtoProcJudDetalheArray/0/rendPProcJudAdvArray/0",
     "idR4010ProcJud", {{"nrinscadv", kCnpj}}},
    {"payment abroad", kPgto + "/rendPgtoExtArray/0", "idR4010RendPgto"},
    {"health plan", kPlan, "idR4010", {{"nrinsc", kCnpj}}},
    {"plan reimbursement", kPlan + "/opSaudeReembArray/0", "idR4010OpSaude",
     {{"nrinsc", kCpf}}},
    {"plan dependant", kPlan + "/opDependplDetalheArray/0", "idR4010OpSaude",
     {{"cpfdep", kCpf2}}},
    {"plan dependant reimbursement",
     kPlan + "/opDependplDetalheArray/0/opDependplDepArray/0", "idR4010Dependpl",
     {{"nrinsc", kCnpj}}},
};

// Called only for levels with a parent key, so the event's empty path never gets here. For a
// first-level path such as "/depArray/0" the result is "", which points at the event itself.
std::string ParentOf(const std::string& APath) {
    // "/a/0/b/0" -> "/a/0"
    const size_t index = APath.rfind('/');
    // Starts one character before the last slash; starting at it would find the same slash again.
    // In "/depArray/0" the last slash is at 9, and the search from 8 ends at 0.
    const size_t array = APath.rfind('/', index - 1);
    return APath.substr(0, array);
}

// The tree makes two round trips: the sample is saved and read, then what was read is saved and
// read once more. The first shows that each member is stored and answered, the second that a
// client may send an answer back as it came.
TEST_F(ReinfR4010Test, AFullTreeIsReadBackMemberByMemberAndSavedAgainAsAnswered) {
    const TJson body = FullEvent();
    const TJson saved = Saved(body);
    const int id = saved.value("id", 0);
    ASSERT_GT(id, 0) << saved.dump();
    // With one item per array in the body, a 0 here is a level that was not written and a 2 is one
    // written twice.
    EXPECT_EQ(Counts(), std::vector<int>(kChildTables.size(), 1));

    const TJson detail = Detail(id);
    for (const TLevelCase& level : kLevels) {
        SCOPED_TRACE(level.Name);
        // Looked up in three documents below. The assertion on the next line must come first,
        // because reading a missing member of a const document is not allowed.
        const TJson::json_pointer at(level.Path);
        ASSERT_TRUE(detail.contains(at)) << detail.dump();
        const TJson& sent = body[at];
        const TJson& read = detail[at];
        // The answer of the save carries the stored keys the detail reads.
        EXPECT_GT(read.value("id", 0), 0);
        // The save answers the same tree with its new ids filled in, so a client can go on editing
        // without reading the detail first.
        EXPECT_EQ(read["id"], saved[at]["id"]);
        if (!level.ParentKey.empty()) {
            // Compares with the id of the item one level up in the same answer. This shows each
            // row hangs below the right parent, which the row counts cannot show.
            const TJson& parent = detail[TJson::json_pointer(ParentOf(level.Path))];
            EXPECT_EQ(read[level.ParentKey], parent["id"]);
            EXPECT_EQ(saved[at][level.ParentKey], parent["id"]);
        }
        for (const auto& [key, value] : sent.items()) {
            // Both keys were sent as placeholders, 0 and in two places 999999, and are replaced by
            // stored ids. They were compared above against the answer of the save and the parent.
            if (key == "id" || key == level.ParentKey)
                continue;
            if (value.is_array()) {
                // Only the length, as each item has its own entry in kLevels and is compared
                // there.
                EXPECT_EQ(read[key].size(), value.size()) << key;
                continue;
            }
            // Expects the value in Read when there is one and otherwise the value sent. For the
            // dependant, "cpfdep" must be "52998224725" although "529.982.247-25" was sent, while
            // "nomedep" must come back unchanged.
            EXPECT_EQ(read[key], level.Read.value(key, value)) << key;
        }
        // The loop above walks only the members sent, so looked-up ones such as "descricao" would
        // go unchecked without this one.
        for (const auto& [key, value] : level.Read.items()) {
            EXPECT_EQ(read[key], value) << key;
        }
        // Nothing else is answered but the parent key and the looked-up members.
        for (const auto& [key, value] : read.items()) {
            // A new member in the answer fails here, with its name and value, until it is sent by
            // FullEvent or listed in Read.
            if (!sent.contains(key) && key != level.ParentKey) {
                EXPECT_TRUE(level.Read.contains(key)) << key << " = " << value.dump();
            }
        }
    }
    // The apostrophe in the name has to survive both the write and the list's query.
    const TAnswer list = Get("?id=" + std::to_string(id));
    EXPECT_EQ(list.Body["data"]["reinfR4010Array"][0]["benNmbenef"], "Maria d'Ávila")
        << list.Body.dump();

    // The detail as answered saves again into the same rows and reads back the same.
    const TJson again = Saved(detail, true);
    EXPECT_EQ(again.value("id", 0), id);
    EXPECT_EQ(Counts(), std::vector<int>(kChildTables.size(), 1));
    const TJson reread = Detail(id);
    // Keys are left out since replaced rows, such as the dependants, may come back with new ids.
    // That also removes the event's own id, which is why it is compared separately afterwards.
    EXPECT_EQ(WithoutKeys(reread), WithoutKeys(detail));
    EXPECT_EQ(reread.value("id", 0), id);

    // An id far above the one just stored finds nothing. The list takes that as a normal result,
    // 200 with an empty object, whereas the detail treats it as a failure and answers 400.
    const TAnswer none = Get("?id=" + std::to_string(id + 100000));
    EXPECT_EQ(none.Status, 200);
    EXPECT_EQ(none.Body["data"], TJson::object()) << none.Body.dump();
    const TAnswer missing = Get("detalhe/?id=" + std::to_string(id + 100000));
    EXPECT_EQ(missing.Status, 400);
    EXPECT_EQ(missing.Body["data"], "Falha ao requisitar o Evento R4010 detalhado");
    EXPECT_EQ(missing.Body["error"], "Evento R4010 não localizado.");
}

// An update stores the incomes as the body lists them: one that is missing is deleted, and the
// rows of every level below it have to go too.
TEST_F(ReinfR4010Test, AnIncomeLeftOutOfAnUpdateTakesItsWholeSubtree) {
    TJson body = FullEvent();
    // The second income differs in nature and payment key, so its payment carries commitment 12
    // against 11 for the first.
    body["rendDetalheArray"].push_back(Income("13003", 2));
    const int id = Saved(body).value("id", 0);
    ASSERT_GT(id, 0);
    // Entries 1 to 13 of kChildTables, from the incomes to the payments abroad. Entry 0 is the
    // dependants and 14 onwards are the health plans, neither of which lies below an income. A
    // table added or moved in that list shifts this range.
    const std::vector<std::string> below(kChildTables.begin() + 1, kChildTables.begin() + 14);
    for (const std::string& table : below)
        EXPECT_EQ(Count(table), 2) << table;

    TJson detail = Detail(id);
    // Must stop the test when it fails, as erasing index 1 of a shorter array throws.
    ASSERT_EQ(detail["rendDetalheArray"].size(), 2u);
    // The detail lists "13003", absent from the natures, as well.
    detail["rendDetalheArray"].erase(1);
    Saved(detail, true);
    for (const std::string& table : below)
        EXPECT_EQ(Count(table), 1) << table;
    // A count of 1 does not tell which income is left. The nature and the two commitment numbers
    // show that it is the first with its own payment, not a mixture of both.
    EXPECT_EQ(Count("REINF_R4010_REND", "NATREND = '13003'"), 0);
    EXPECT_EQ(Count("REINF_R4010_REND_PGTO", "EMP_N_EMPENHO = 12"), 0);
    EXPECT_EQ(Count("REINF_R4010_REND_PGTO", "EMP_N_EMPENHO = 11"), 1);
    // The plans went untouched.
    EXPECT_EQ(Count("REINF_R4010_OP_DEPENDPL_DEP"), 1);
}

// Goes through four saves of one event: the full tree, both lists missing, plans empty with a new
// dependant, and a plan sent anew. Each step builds on the rows the one before it left.
TEST_F(ReinfR4010Test, HealthPlansStayWhenAbsentOrEmptyDependantsAlwaysReplaced) {
    const int id = Saved(FullEvent()).value("id", 0);
    ASSERT_GT(id, 0);
    const std::vector<std::string> plans = {"REINF_R4010_OP_SAUDE", "REINF_R4010_OP_SAUDE_REEMB",
                                            "REINF_R4010_OP_DEPENDPL",
                                            "REINF_R4010_OP_DEPENDPL_DEP"};

    // Starts from the detail, so the event and its incomes carry their stored ids and only the two
    // lists under test differ from what is in the tables.
    TJson body = Detail(id);
    body.erase("opSaudeDetalheArray");
    body.erase("depArray");
    Saved(body, true);
    for (const std::string& table : plans)
        EXPECT_EQ(Count(table), 1) << table;
    // The same missing list means two things: a missing "depArray" deletes the stored dependants,
    // whereas missing plans leave the stored ones alone, reimbursements and plan dependants
    // included.
    EXPECT_EQ(Count("REINF_R4010_DEP"), 0);

    // An empty list of plans is treated like a missing one, so the four plan tables keep their
    // rows. A client cannot clear the plans this way.
    body["opSaudeDetalheArray"] = TJson::array();
    body["depArray"] = {{{"cpfdep", kCpf2Masked}, {"reldep", 1}, {"nomedep", "Outro"}}};
    Saved(body, true);
    for (const std::string& table : plans)
        EXPECT_EQ(Count(table), 1) << table;
    EXPECT_EQ(Count("REINF_R4010_DEP"), 1);
    // The new dependant was sent masked and without an id. Finding it by its digits shows that it
    // was inserted and that its mask was removed.
    EXPECT_EQ(Count("REINF_R4010_DEP", std::string("CPFDEP = '") + kCpf2 + "'"), 1);
    EXPECT_EQ(Detail(id)["opSaudeDetalheArray"].size(), 1u);

    // A body that carries plans replaces the stored ones.
    body = Detail(id);
    body["opSaudeDetalheArray"] = TJson::array({HealthPlan()});
    // Without an id, nothing in the plan points at the stored row. The count must still be 1, so
    // the plan was not simply added beside the old one.
    body["opSaudeDetalheArray"][0].erase("id");
    Saved(body, true);
    EXPECT_EQ(Count("REINF_R4010_OP_SAUDE"), 1);
}

// One broken rule: the change that breaks it, the path and the message of its entry.
struct TRuleCase {
    // Only a label for the trace; the checks themselves are told apart by path and message.
    int Rule;
    // Gets a fresh FullEvent and changes it in place. It must break this one rule and no other,
    // since the answer is compared with a list of exactly one entry.
    std::function<void(TJson&)> Break;
    // The name of the member at fault, without its place in the tree. It is empty for the entries
    // on a missing income, nature or payment.
    std::string Path;
    std::string Message;
};

// Returns a reference into the event, so an assignment through it changes the body. It holds only
// while the arrays on the way are not changed, as inserting an income may move the payments.
TJson& Pgto(TJson& AEvent) {
    return AEvent["rendDetalheArray"][0]["rendPgtoDetalheArray"][0];
}
TJson& Plan(TJson& AEvent) {
    return AEvent["opSaudeDetalheArray"][0];
}
// The sample reimbursement is of type 2 with a CPF, which is where the rules on the provider's
// number start from.
TJson& PlanReemb(TJson& AEvent) {
    return Plan(AEvent)["opSaudeReembArray"][0];
}
TJson& PlanDep(TJson& AEvent) {
    return Plan(AEvent)["opDependplDetalheArray"][0];
}

// Shared by the rules on taxable income and on withheld tax, whose entries differ only in their
// path.
const char* const kTributo =
    "Informação permitida apenas se, para a natureza do rendimento, houver \"IR\" na coluna "
    "\"Tributo\".";

// Values lie close to the limit where there is one: a gross income of 800.24 fails against a
// taxable 800.25, and -0.01 is already too low for an amount not withheld. A blank and an empty
// text both count as missing, and so does "__/__/____" for a date.
const std::vector<TRuleCase> kRules = {
    {1, [](TJson& e) { e["creCodigo"] = 0; }, "creCodigo", "O campo Beneficiário está em branco."},
    {2, [](TJson& e) { e["rendDetalheArray"] = TJson::array(); }, "",
     "Informe pelo menos uma Natureza do Rendimento."},
    {3, [](TJson& e) { e["rendDetalheArray"][0]["natrend"] = " \t"; }, "",
     "Informe a Natureza do Rendimento."},
    {4, [](TJson& e) { e["rendDetalheArray"][0]["rendPgtoDetalheArray"] = TJson::array(); }, "",
     "Informe pelo menos um pagamento para o evento."},
    {5,
     [](TJson& e) {
         // The trailing space shows that the message quotes the nature as it was sent, ending in
         // "13002 ." with the space before the full stop.
         e["rendDetalheArray"][0]["natrend"] = "13002 ";
         Pgto(e)["opNumero"] = 0;
     },
     "opNumero", "Informe os Pagamentos da Natureteza 13002 ."},
    {6, [](TJson& e) { Pgto(e)["dtfg"] = ""; }, "dtfg", "Informe a Data do Pagamento."},
    {7, [](TJson& e) { Pgto(e)["vlrrendbruto"] = 800.24; }, "vlrrendbruto",
     "O valor do rendimento bruto deve ser maior ou igual ao valor do rendimento tributável."},
    {8,
     [](TJson& e) {
         // The tax is taken from the body here, although the stored nature 13002 has "IR".
         // FullEvent sends no "tributo" at all and passes, so only a given one without "IR" breaks
         // the rule.
         e["rendDetalheArray"][0]["tributo"] = "CSLL";
         // With both amounts left in place, this rule and the next would each add an entry.
         // Zeroing the tax leaves only the taxable income at fault.
         Pgto(e)["vlrir"] = 0;
     },
     "vlrrendtrib", kTributo},
    {9,
     [](TJson& e) {
         // The mirror of the case before: the taxable income is zeroed, and the tax of 100.1 alone
         // breaks the rule.
         e["rendDetalheArray"][0]["tributo"] = "CSLL";
         Pgto(e)["vlrrendtrib"] = 0;
     },
     "vlrir", kTributo},
    {10,
     [](TJson& e) {
         // The blanks around the code show that the rule compares the nature trimmed. The sample's
         // own nature is not among the three, so blanking "indjud" alone would not break this
         // rule.
         e["rendDetalheArray"][0]["natrend"] = " 11002 ";
         Pgto(e)["indjud"] = " ";
     },
     "indjud",
     "O campo decisão judicial deve ser informado quando a natureza for 11001, 11002, 11003."},
    {11, [](TJson& e) { Pgto(e)["rendPgtoDedDetalheArray"][0]["indtpdeducao"] = nullptr; },
     "indtpdeducao",
     "O campo Indicativo do tipo de dedução é obrigatório quando houver Informações relativas "
     "às deduções do rendimento tributável."},
    {12, [](TJson& e) { Pgto(e)["rendPgtoDedDetalheArray"][0]["vlrdeducao"] = 0; },
     "vlrdeducao", "O campo Valor da dedução do rendimento tributável."},
    {13,
     [](TJson& e) { Pgto(e)["rendPgtoDedDetalheArray"][0]["benefPenArray"][0]["cpfdep"] = ""; },
     "cpfdep",
     "O número do CPF do dependente/beneficiário da pensão alimentícia é obrigatório."},
    {14,
     [](TJson& e) {
         // One off in the last check digit, 24 for 25. The number is filled in, so it answers as
         // invalid and not as missing.
         Pgto(e)["rendPgtoDedDetalheArray"][0]["benefPenArray"][0]["cpfdep"] = "529.982.247-24";
     },
     "cpfdep", "O número do CPF do dependente/beneficiário está inválido."},
    {15,
     [](TJson& e) { Pgto(e)["rendPgtoDedDetalheArray"][0]["benefPenArray"][0]["vlrdepen"] = 0; },
     "vlrdepen",
     "O Valor da dedução relativa a dependentes ou a pensão alimentícia deve ser maior que zero."},
    {16, [](TJson& e) { Pgto(e)["rendPgtoIsentoArray"][0]["tpisencao"] = 10; }, "tpisencao",
     "Quando houver Rendimentos isentos ou não tributáveis o Tipo de Isenção é obrigatório."},
    {17, [](TJson& e) { Pgto(e)["rendPgtoIsentoArray"][0]["vlrisento"] = -1; }, "vlrisento",
     "O Valor da parcela isenta deve ser maior que zero."},
    {18,
     [](TJson& e) {
         // Type 99 is used with a blank description, and the date of the report stays filled so
         // that the next rule has nothing to add.
         Pgto(e)["rendPgtoIsentoArray"][0]["tpisencao"] = 99;
         Pgto(e)["rendPgtoIsentoArray"][0]["descrendimento"] = " ";
     },
     "descrendimento", "A Descrição do rendimento isento/não tributável é obrigatória."},
    {19, [](TJson& e) { Pgto(e)["rendPgtoIsentoArray"][0]["dtlaudo"] = "__/__/____"; },
     "dtlaudo", "A Data da moléstia grave é obrigatória."},
    {20, [](TJson& e) { Pgto(e)["rendPgtoProcRetDetalheArray"][0]["tpprocret"] = 3; },
     "tpprocret", "O campo Tipo de Processo é obrigatório."},
    {21, [](TJson& e) { Pgto(e)["rendPgtoProcRetDetalheArray"][0]["nrprocret"] = ""; },
     "nrprocret", "O número do processo Administrativo/Judicial."},
    {22, [](TJson& e) { Pgto(e)["rendPgtoProcRetDetalheArray"][0]["vlrnretido"] = -0.01; },
     "vlrnretido",
     "O Valor da retenção que deixou de ser efetuada em função de processo administrativo ou "
     "judicial deve ser maior que zero."},
    {23, [](TJson& e) { Pgto(e)["rendPgtoProcRetDetalheArray"][0]["vlrdepjud"] = -1; },
     "vlrdepjud",
     "O Valor do depósito judicial em função de processo administrativo ou judicial deve ser "
     "maior que zero."},
    {24, [](TJson& e) { Pgto(e)["rendPgtoExtArray"][0]["indnif"] = 4; }, "indnif",
     "O Indicativo do Número de Identificação Fiscal - NIF é obrigatório."},
    {25, [](TJson& e) { Pgto(e)["rendPgtoExtArray"][0]["nifbenef"] = ""; }, "nifbenef",
     "O Número de Identificação Fiscal - NIF é obrigatório."},
    {26, [](TJson& e) { Pgto(e)["rendPgtoExtArray"][0]["frmtribut"] = "  "; }, "frmtribut",
     "O campo Forma de tributação é obrigatório."},
    {27, [](TJson& e) { Plan(e)["nrinsc"] = ""; }, "nrinsc",
     "O Número do CNPJ da operadora de plano privado é obrigatório."},
    {28, [](TJson& e) { Plan(e)["nrinsc"] = "11.222.333/0001-80"; }, "nrinsc",
     "O Número do CNPJ da operadora de plano privado é inválido."},
    {29, [](TJson& e) { Plan(e)["vlrsaude"] = -1; }, "vlrsaude",
     "O Valor relativo a dedução do plano não pode ser menor que zero."},
    {30,
     [](TJson& e) {
         // Zero is allowed as long as the plan has reimbursements or dependants, so both lists
         // must be emptied to break the rule. A negative amount is refused by the rule before this
         // one whatever the lists hold.
         Plan(e)["vlrsaude"] = 0;
         Plan(e)["opSaudeReembArray"] = TJson::array();
         Plan(e)["opDependplDetalheArray"] = TJson::array();
     },
     "vlrsaude",
     "Quando o Valor for zero, deve haver informações em registro(s) filho(s), relativas a "
     "dependentes ou reembolso"},
    {31, [](TJson& e) { PlanReemb(e)["tpinsc"] = 3; }, "tpinsc",
     "O campo tipo de inscrição do prestador de serviços de assistência médica é obrigatório"},
    {32, [](TJson& e) { PlanReemb(e)["nrinsc"] = ""; }, "nrinsc",
     "O campo número de inscrição do prestador de serviços de assistência médica é "
     "obrigatório"},
    {33,
     [](TJson& e) {
         // A CPF is a valid number of the wrong kind here: its 11 digits fail once the type says
         // CNPJ. The next rule does the opposite, leaving type 2 and giving a CNPJ.
         PlanReemb(e)["tpinsc"] = 1;
         PlanReemb(e)["nrinsc"] = kCpf;
     },
     "nrinsc", "O CNPJ informado para o prestador de serviços não é válido."},
    {34, [](TJson& e) { PlanReemb(e)["nrinsc"] = kCnpj; }, "nrinsc",
     "O CPF informado para o prestador de serviços não é válido."},
    {35, [](TJson& e) { PlanDep(e)["cpfdep"] = ""; }, "cpfdep",
     "O CPF do dependente do plano de saúde é obrigatório."},
    {36, [](TJson& e) { PlanDep(e)["cpfdep"] = "529.982.247-26"; }, "cpfdep",
     "O CPF informado para o dependente do plano de saúde não é válido."},
    {37, [](TJson& e) { PlanDep(e)["vlrsaude"] = -5; }, "vlrsaude",
     "O valor relativo para pagamento a plano de saúde não pode ser menor que zero."},
    {38,
     [](TJson& e) {
         // The same condition as for the plan, one level down, where the dependant's own
         // reimbursements are the only list that can justify a zero.
         PlanDep(e)["vlrsaude"] = 0;
         PlanDep(e)["opDependplDepArray"] = TJson::array();
     },
     "vlrsaude", "Se o valor for zero, deve haver informações de reembolso do dependente."},
};

// Takes every case through the real request, so it covers the status, the "status" member and the
// exact entry, not only the rule itself.
TEST_F(ReinfR4010Test, EachRuleOfTheSaveAnswersItsPathAndMessage) {
    // A case lost from the table would otherwise go unnoticed, since the loop passes over whatever
    // it finds.
    ASSERT_EQ(kRules.size(), 38u);
    for (const TRuleCase& rule : kRules) {
        SCOPED_TRACE("rule " + std::to_string(rule.Rule));
        // Built anew in each round; otherwise the changes would pile up and later answers would
        // carry the entries of earlier rules.
        TJson body = FullEvent();
        rule.Break(body);
        const TAnswer answer = Save(body);
        EXPECT_EQ(answer.Status, 400);
        EXPECT_EQ(answer.Body["status"], false);
        // Compares the whole list, so an extra entry fails the case just as a missing or different
        // one does.
        EXPECT_EQ(answer.Body["data"],
                  TJson::array({{{"path", rule.Path}, {"message", rule.Message}}}))
            << answer.Body.dump();
    }
    // Checked once after all the refused saves. A single row left by any of them, in the event
    // table or below it, fails here.
    EXPECT_EQ(Count("REINF_R4010"), 0);
    EXPECT_EQ(Counts(), std::vector<int>(kChildTables.size(), 0));
}

// Breaks rules at several levels in one body. The save must collect them all instead of stopping
// at the first, and list them in a fixed order.
TEST_F(ReinfR4010Test, SeveralBrokenRulesAnswerInTheOrderOfTheTree) {
    TJson body = FullEvent();
    // The code is still 77, yet the entry expected below is the one for "creCodigo". A blank name
    // and a code of zero break the same rule.
    body["benNmbenef"] = "";
    // A blank nature and no payments in one income give two entries, both with an empty path.
    TJson empty = Income(" ", 2);
    empty["rendPgtoDetalheArray"] = TJson::array();
    // Put in front, so the broken income is reported before the entries of the valid one, which
    // moves to index 1.
    body["rendDetalheArray"].insert(body["rendDetalheArray"].begin(), empty);
    // Taken only after the insert, which may move the incomes in memory and leave an earlier
    // reference dangling.
    TJson& pgto = body["rendDetalheArray"][1]["rendPgtoDetalheArray"][0];
    // A negative number fails like the zero of the single case. The nature has no trailing space
    // this time, so the message ends in "13002.".
    pgto["opNumero"] = -1;
    pgto["dtfg"] = "";
    pgto["rendPgtoDedDetalheArray"][0]["vlrdeducao"] = 0;
    pgto["rendPgtoDedDetalheArray"][0]["benefPenArray"][0]["cpfdep"] = "";
    pgto["rendPgtoExtArray"][0]["frmtribut"] = "";
    // A null item in a list is passed over: the expected entries hold one for "frmtribut" and none
    // for this item.
    pgto["rendPgtoExtArray"].push_back(nullptr);
    // Too short for a CNPJ but not empty, so it answers as invalid and not as missing.
    Plan(body)["nrinsc"] = "123";
    PlanDep(body)["vlrsaude"] = -1;
    const TAnswer answer = Save(body);
    EXPECT_EQ(answer.Status, 400);
    // Each entry becomes one line of "path: message", so a mismatch prints readably. An entry
    // without a path starts with ": ".
    std::vector<std::string> entries;
    for (const TJson& entry : answer.Body["data"])
        entries.push_back(entry["path"].get<std::string>() + ": " +
                          entry["message"].get<std::string>());
    // Ten entries, walked from the top: the event, then each income with its payments, then the
    // plans. A deduction comes before its beneficiary. Within the payment "opNumero" comes before
    // "dtfg", though the body holds them the other way round, so the order is that of the checks.
    EXPECT_EQ(entries,
              (std::vector<std::string>{
                  "creCodigo: O campo Beneficiário está em branco.",
                  ": Informe a Natureza do Rendimento.",
                  ": Informe pelo menos um pagamento para o evento.",
                  "opNumero: Informe os Pagamentos da Natureteza 13002.",
                  "dtfg: Informe a Data do Pagamento.",
                  "vlrdeducao: O campo Valor da dedução do rendimento tributável.",
                  "cpfdep: O número do CPF do dependente/beneficiário da pensão alimentícia é "
                  "obrigatório.",
                  "frmtribut: O campo Forma de tributação é obrigatório.",
                  "nrinsc: O Número do CNPJ da operadora de plano privado é inválido.",
                  "vlrsaude: O valor relativo para pagamento a plano de saúde não pode ser menor "
                  "que zero."}))
        << answer.Body.dump();
    EXPECT_EQ(Count("REINF_R4010"), 0);
}

// Calls the tables directly instead of the routes, and judges a refusal by the text of the
// exception.
TEST_F(ReinfR4010Test, TheChildListsNeedTheirParentAsAnInteger) {
    auto db = Session->Database();
    struct TParamCase {
        // The description of the table whose rows are listed. The cases pick tables at different
        // depths of the tree.
        const TReinfTable& Table;
        // The name in the query, which need not be the member's name: the lawyers of an
        // accumulated income are listed by "idR4010RendPgtoRra" but answer "idR4010PgtoRra".
        std::string Param;
        std::string Message;
    };
    const std::vector<TParamCase> cases = {
        {TReinfR4010Dep::Storage(), "idR4010", "O query params idR4010 é obrigatório"},
        {TReinfR4010RendPgto::Storage(), "idR4010Rend", "O query params idR4010Rend é obrigatório"},
        {TReinfR4010BenefPen::Storage(), "idR4010PgtoDed",
         "O query params idR4010PgtoDed é obrigatório"},
        {TReinfR4010RendPgtoRraAdv::Storage(), "idR4010RendPgtoRra",
         "O query params idR4010RendPgtoRra é obrigatório"},
        {TReinfR4010OpDependplDep::Storage(), "idR4010Dependpl",
         "O query params idR4010Dependpl é obrigatório"},
    };
    for (const TParamCase& c : cases) {
        SCOPED_TRACE(c.Table.Name);
        const TReinfEventTable table(*db, c.Table);
        // Turns the outcome into text that can be compared: the message of the exception, or ""
        // when the call went through.
        const auto failure = [&](const TQueryDict& AQuery) -> std::string {
            try {
                table.Rows(TRequestRef(), AQuery, false);
            } catch (const std::exception& e) {
                return e.what();
            }
            return "";
        };
        // A row's own id does not replace the parent. The query is refused although it names a
        // row.
        EXPECT_EQ(failure({{"id", "1"}}), c.Message);
        EXPECT_EQ(failure({{c.Param, "abc"}}),
                  "The query param '" + c.Param + "' is not valid a integer type.");
        // A parameter that is present but empty is accepted, unlike a missing one, and the next
        // line shows that it then finds no rows instead of listing them all.
        EXPECT_EQ(failure({{c.Param, ""}}), "");
        EXPECT_TRUE(table.Rows(TRequestRef(), {{c.Param, ""}}, false).empty());
    }

    // The lawyers of an accumulated income are its own, their parameter being no member.
    const int id = Saved(FullEvent()).value("id", 0);
    // One tree is stored, so the table holds a single row and the query needs no condition.
    const std::string rra = Text("SELECT ID FROM REINF_R4010_REND_PGTO_RRA");
    const TReinfEventTable lawyers(*db, TReinfR4010RendPgtoRraAdv::Storage());
    EXPECT_EQ(lawyers.Rows(TRequestRef(), {{"idR4010RendPgtoRra", rra}}, false).size(), 1u);
    // The same parameter given the event's id finds nothing, which shows that the value is really
    // compared with the direct parent.
    EXPECT_TRUE(lawyers.Rows(TRequestRef(), {{"idR4010RendPgtoRra", std::to_string(id)}}, false)
                    .empty());
}

// Works on the table classes without a request, so none of the rules of the save apply. The blocks
// build on each other: the income hangs below event 12, the payment below that income, and the
// processes and retentions below that payment.
TEST_F(ReinfR4010Test, UpsertsMatchTheNaturalKeysAndStoreCleanValues) {
    auto db = Session->Database();
    // An event by id 12, absent, is inserted as row 12; by id again it is updated whatever its
    // key columns; without id the natural key finds it.
    TReinfR4010 event;
    // A given id that is not stored yet is kept, so the first save inserts under 12 instead of
    // drawing a new number.
    event.Fid = 12;
    event.Fstatus = 1101;
    event.Feve_perapur = "2024-03";
    event.Fben_cpfbenef = std::string(" ") + kCpfMasked + " ";
    event.Fben_nmbenef = "  ";
    event.Fcre_codigo = 5;
    const TReinfR4010DAO events(*db);
    events.AppendEditRecord(event, TTipoAcaoGravar::tpPut);
    EXPECT_EQ(event.Fid, 12);
    // The event's own document loses the blanks around it but keeps its mask. The child tables
    // further down store digits instead.
    EXPECT_EQ(Text("SELECT BEN_CPFBENEF FROM REINF_R4010 WHERE ID = 12"), kCpfMasked);
    EXPECT_EQ(Text("SELECT BEN_NMBENEF FROM REINF_R4010 WHERE ID = 12"), "null");
    // Never set on the record, and stored as null, not as a number standing for "no value".
    EXPECT_EQ(Text("SELECT WS_EVENTO_ID FROM REINF_R4010 WHERE ID = 12"), "null");
    event.Feve_perapur = "2024-04";
    events.AppendEditRecord(event, TTipoAcaoGravar::tpPut);
    EXPECT_EQ(Count("REINF_R4010"), 1);
    EXPECT_EQ(Text("SELECT EVE_PERAPUR FROM REINF_R4010 WHERE ID = 12"), "2024-04");
    // The period now stored is "2024-04" and the record still carries it, so the search by natural
    // key finds row 12 and writes that id back into the record.
    event.Fid = 0;
    event.Fben_nmbenef = "João d'Ávila";
    events.AppendEditRecord(event, TTipoAcaoGravar::tpPost);
    EXPECT_EQ(event.Fid, 12);
    EXPECT_EQ(Text("SELECT BEN_NMBENEF FROM REINF_R4010 WHERE ID = 12"), "João d'Ávila");
    event.Fid = 0;
    // The same person's number as before, but the stored text is masked and this one is not. Since
    // the event table does not reduce documents to digits, the two do not match and a second row
    // is added.
    event.Fben_cpfbenef = kCpf;  // another key: another event
    events.AppendEditRecord(event, TTipoAcaoGravar::tpPost);
    EXPECT_NE(event.Fid, 12);
    EXPECT_EQ(Count("REINF_R4010"), 2);

    // An income's nature finds its row; the id it carries plays no part.
    const TReinfR4010RendDAO incomes(*db);
    TReinfR4010Rend income;
    income.Fid_r4010 = 12;
    income.Fnatrend = "13002";
    income.Fobserv = "primeira";
    incomes.AppendEditRecord(income, TTipoAcaoGravar::tpPost);
    const int incomeId = income.Fid;
    // An id that belongs to no income. The save must find the row by event and nature, then
    // correct the id in the record, as the next comparisons show.
    income.Fid = incomeId + 500;
    income.Fobserv = "   ";
    incomes.AppendEditRecord(income, TTipoAcaoGravar::tpPut);
    EXPECT_EQ(income.Fid, incomeId);
    EXPECT_EQ(Count("REINF_R4010_REND"), 1);
    EXPECT_EQ(Text("SELECT COALESCE(OBSERV, 'null') FROM REINF_R4010_REND"), "null");

    // A payment: document numbers below 1 and integers without a value stored as null, and
    // matched as such.
    const TReinfR4010RendPgtoDAO payments(*db);
    TReinfR4010RendPgto payment;
    payment.Fid_r4010_rend = incomeId;
    payment.Fdtfg = "31/01/2024";
    // Zero is stored as null, and the second save gives kNullInt for the same column. Both must
    // lead to one row, so the search has to treat null as equal to null, which a plain SQL
    // comparison does not.
    payment.Femp_n_empenho = 0;
    payment.Fop_numero = 7;
    payment.Fvlrrendbruto = 10;
    payments.AppendEditRecord(payment, TTipoAcaoGravar::tpPost);
    const int paymentId = payment.Fid;
    // Not part of what identifies a payment: the amount changes and the row stays the same.
    payment.Fvlrrendbruto = 20;
    payment.Femp_n_empenho = kNullInt;
    payments.AppendEditRecord(payment, TTipoAcaoGravar::tpPost);
    EXPECT_EQ(payment.Fid, paymentId);
    // Null joined to text gives null in SQL, so each column that may be null is turned into -1
    // first. The result reads as no commitment, no entity (it was never set) and the amount of the
    // second save.
    EXPECT_EQ(Text("SELECT COALESCE(EMP_N_EMPENHO, -1) || '/' || COALESCE(ENT_CODIGO, -1) || '/'"
                   " || CAST(VLRRENDBRUTO AS VARCHAR(20)) FROM REINF_R4010_REND_PGTO"),
              "-1/-1/20.00");
    // A payment order of no kind lists as a commitment's.
    const TReinfEventTable paymentList(*db, TReinfR4010RendPgto::Storage());
    const auto listed =
        paymentList.Rows(TRequestRef(), {{"idR4010Rend", std::to_string(incomeId)}}, false);
    // Stops the test on failure, because the next line reads the first item.
    ASSERT_EQ(listed.size(), 1u);
    // No kind was set on this payment. The full tree sends kind 1 and reads "Extra", so the two
    // tests cover both descriptions.
    EXPECT_EQ(listed[0]->Marshal()["opTipoDesc"], "Empenho");

    // Documents as digits: a masked one and the digits are the same row.
    const TReinfR4010RendPgtoProcJudDAO processes(*db);
    TReinfR4010RendPgtoProcJud process;
    process.Fid_r4010_rend_pgto = paymentId;
    process.Fnrproc = "JUD-1";
    process.Findorigrec = 2;
    process.Fcnpjorigrecurso = kCnpjMasked;
    processes.AppendEditRecord(process, TTipoAcaoGravar::tpPost);
    const int processId = process.Fid;
    // The stored value was reduced to digits by the first save, so this form and the masked one
    // lead to the same row. The new description then lands in it.
    process.Fcnpjorigrecurso = kCnpj;
    process.Fdescjud = "Ação d'alimentos";
    processes.AppendEditRecord(process, TTipoAcaoGravar::tpPost);
    EXPECT_EQ(process.Fid, processId);
    EXPECT_EQ(Text("SELECT CNPJORIGRECURSO || ' ' || DESCJUD FROM REINF_R4010_REND_PGTO_PROC_JUD"),
              std::string(kCnpj) + " Ação d'alimentos");
    // The record still carries the id of the first process. A new row is added all the same, so
    // the document is part of the key and the id does not take part in the search.
    process.Fcnpjorigrecurso = kCnpj2;
    processes.AppendEditRecord(process, TTipoAcaoGravar::tpPost);
    EXPECT_NE(process.Fid, processId);
    EXPECT_EQ(Count("REINF_R4010_REND_PGTO_PROC_JUD"), 2);

    // A blank suspension code is null and matches the stored null.
    const TReinfR4010RendPgtoProcRetDAO retentions(*db);
    TReinfR4010RendPgtoProcRet retention;
    retention.Fid_r4010_rend_pgto = paymentId;
    retention.Ftpprocret = 1;
    retention.Fnrprocret = "R-1";
    // One blank on the first save and an empty text on the second: both become null and must match
    // each other, or each save would add a retention.
    retention.Fcodsusp = " ";
    retentions.AppendEditRecord(retention, TTipoAcaoGravar::tpPost);
    const int retentionId = retention.Fid;
    retention.Fcodsusp = "";
    retention.Fvlrnretido = 3;
    retentions.AppendEditRecord(retention, TTipoAcaoGravar::tpPost);
    EXPECT_EQ(retention.Fid, retentionId);
    EXPECT_EQ(Count("REINF_R4010_REND_PGTO_PROC_RET", "CODSUSP IS NULL"), 1);

    // A dependant's and a plan's documents as digits, matched masked or not.
    const TReinfR4010DepDAO dependants(*db);
    TReinfR4010Dep dependant;
    dependant.Fid_r4010 = 12;
    dependant.Fcpfdep = kCpfMasked;
    dependant.Fnomedep = "Ana d'Ávila";
    dependants.AppendEditRecord(dependant, TTipoAcaoGravar::tpPost);
    const int dependantId = dependant.Fid;
    // Digits against a row first saved masked. The id must stay the same, as for the processes.
    dependant.Fcpfdep = kCpf;
    dependants.AppendEditRecord(dependant, TTipoAcaoGravar::tpPost);
    EXPECT_EQ(dependant.Fid, dependantId);
    EXPECT_EQ(Text("SELECT CPFDEP || ' ' || NOMEDEP FROM REINF_R4010_DEP"),
              std::string(kCpf) + " Ana d'Ávila");
    const TReinfR4010OpSaudeDAO plans(*db);
    TReinfR4010OpSaude plan;
    plan.Fid_r4010 = 12;
    plan.Fnrinsc = kCnpjMasked;
    plan.Fregans = 1;
    plans.AppendEditRecord(plan, TTipoAcaoGravar::tpPost);
    EXPECT_EQ(Text("SELECT NRINSC FROM REINF_R4010_OP_SAUDE"), kCnpj);
}

// Two checks guard a deletion, and they differ in strictness. The event's own looks at the status
// alone in these cases, while a child table's also counts a stored receipt and gives one entry for
// each reason it finds.
TEST_F(ReinfR4010Test, DeletionChecksReadTheEventsStatusAndReceipt) {
    auto db = Session->Database();
    const TReinfR4010DAO events(*db);
    const TReinfR4010RendPgtoDAO payments(*db);
    struct TStatusCase {
        TFieldValue Status;
        std::string Receipt;
        // 0 or 1. The last two cases have a receipt and still expect 0, so a receipt alone does
        // not stop the event's deletion.
        int EventEntries;  // the event's own check
        // One entry for a status other than 1101, null included, and one more for a receipt that
        // is not blank. So 1101 with "R-1" gives 1, and 1100 with "R-1" gives 2.
        int ChildEntries;  // a child table's
    };
    // Two blanks as the receipt count as none, which the second case fixes. Both checks let an
    // event through only in the first two cases.
    const std::vector<TStatusCase> cases = {
        {TFieldValue(1101), "", 0, 0},  {TFieldValue(1101), "  ", 0, 0},
        {TFieldValue(), "", 0, 1},      {TFieldValue(1100), "", 0, 1},
        {TFieldValue(1109), "", 1, 1},  {TFieldValue(1170), "", 1, 1},
        {TFieldValue(1190), "", 1, 1},  {TFieldValue(1191), "", 1, 1},
        {TFieldValue(1192), "R-1", 1, 2}, {TFieldValue(1101), "R-1", 0, 1},
        {TFieldValue(1100), "R-1", 0, 2},
    };
    // Each case gets a row of its own, from 501 upwards, so no case sees the status left by
    // another.
    int id = 500;
    for (const TStatusCase& c : cases) {
        ++id;
        SCOPED_TRACE((c.Status.IsNull() ? std::string("null") : c.Status.AsString()) + " '" +
                     c.Receipt + "'");
        InsertEvent(id, c.Status, c.Receipt);
        const TReturnError event = events.VerificaExclusao(id);
        EXPECT_EQ(event.status, c.EventEntries == 0);
        // The error is a JSON text even when nothing is wrong, an empty array then, so it can be
        // parsed without a test for empty text.
        EXPECT_EQ(TJson::parse(event.error()),
                  c.EventEntries == 0
                      ? TJson::array()
                      : TJson::array({{{"path", "DELETE"}, {"message", kSentEvent}}}));
        // Takes the id of the event and not of a payment: the child's check reads the status and
        // receipt of the event above it.
        const TReturnError child = payments.VerificaExclusao(id);
        EXPECT_EQ(child.status, c.ChildEntries == 0);
        TJson entries = TJson::array();
        // Both reasons use the same message, so two reasons show as the same entry twice.
        for (int i = 0; i < c.ChildEntries; ++i)
            entries.push_back({{"path", "DELETE"}, {"message", kSentChild}});
        EXPECT_EQ(TJson::parse(child.error()), entries);
    }
    // An event that does not exist has nothing against its deletion. It is the delete itself that
    // reports it as not found.
    EXPECT_TRUE(events.VerificaExclusao(99999).status);
    EXPECT_TRUE(payments.VerificaExclusao(99999).status);
}

// Keeps two full trees side by side, so that a delete reaching too far would show in the rows of
// the other.
TEST_F(ReinfR4010Test, DeleteRefusesASentEventAndTakesAnUnsentOnesTree) {
    TJson sent = FullEvent();
    sent["status"] = 1190;
    sent["wsRecibo"] = "1.2.3";
    const int sentId = Saved(sent).value("id", 0);
    TJson unsent = FullEvent();
    // Another establishment makes this an event of its own. The counts of 2 below confirm that the
    // second save did not update the first event.
    unsent["estNrinscestab"] = kCnpj2;
    const int unsentId = Saved(unsent).value("id", 0);
    ASSERT_GT(sentId, 0);
    ASSERT_GT(unsentId, 0);
    EXPECT_EQ(Counts(), std::vector<int>(kChildTables.size(), 2));

    auto client = Session->Client();
    // A refusal has the shape of a failed save, 400 with a list of entries, and the path is the
    // word "DELETE" instead of a member.
    const TAnswer refused = Answer(client.Delete(kRoot + std::to_string(sentId)));
    EXPECT_EQ(refused.Status, 400);
    EXPECT_EQ(refused.Body["data"],
              TJson::array({{{"path", "DELETE"}, {"message", kSentEvent}}}))
        << refused.Body.dump();

    const TAnswer deleted = Answer(client.Delete(kRoot + std::to_string(unsentId)));
    EXPECT_EQ(deleted.Status, 200);
    EXPECT_EQ(deleted.Body["status"], true);
    EXPECT_EQ(deleted.Body["data"], "Evento R4010 excluído.") << deleted.Body.dump();
    // One row left in each table means the whole tree of the unsent event is gone. The next line
    // makes sure the remaining event is the sent one.
    EXPECT_EQ(Counts(), std::vector<int>(kChildTables.size(), 1));
    EXPECT_EQ(Count("REINF_R4010", "ID = " + std::to_string(sentId)), 1);

    // Deleting the same id again is answered with 200, so a client has to read "status" to learn
    // that nothing was deleted.
    const TAnswer missing = Answer(client.Delete(kRoot + std::to_string(unsentId)));
    EXPECT_EQ(missing.Status, 200);
    EXPECT_EQ(missing.Body["status"], false);
    EXPECT_EQ(missing.Body["error"], "Evento R4010 não encontrado.") << missing.Body.dump();

    // An id that is no integer fails before any event is looked for, and this time the answer is
    // 400.
    const TAnswer notNumber = Answer(client.Delete(kRoot + "abc"));
    EXPECT_EQ(notNumber.Status, 400);
    EXPECT_EQ(notNumber.Body["data"], "Falha ao excluir o Evento R4010.");
}

// Covers failures that are not broken rules. The answer then has a plain text in "data", and the
// cause, where there is one to give, in "error".
TEST_F(ReinfR4010Test, ABodyThatDoesNotBindOrABadDateDeepInTheTreeWritesNothing) {
    auto client = Session->Client();
    // Valid JSON, but an array where an object is needed.
    const TAnswer list = Answer(client.Post(kRoot, "[1]", "application/json"));
    EXPECT_EQ(list.Status, 400);
    EXPECT_EQ(list.Body["data"], kSaveFailure);
    TJson notList = FullEvent();
    // A text in place of a list makes the whole body fail. It is not taken for a missing list,
    // which would delete the dependants of a stored event.
    notList["depArray"] = "none";
    EXPECT_EQ(Save(notList).Body["data"], kSaveFailure);

    TJson body = FullEvent();
    // The text is filled in, so the rule that asks for this date is met, and only reading it as a
    // date fails. It lies in the exempt part, below the event, the income and the payment.
    Pgto(body)["rendPgtoIsentoArray"][0]["dtlaudo"] = "31/02/2024";
    const TAnswer answer = Save(body);
    EXPECT_EQ(answer.Status, 400);
    EXPECT_EQ(answer.Body["data"], kSaveFailure);
    EXPECT_EQ(answer.Body["error"], "Data inválida '31/02/2024'") << answer.Body.dump();
    // Neither the event nor the levels above the bad date may remain, so a save has to be all or
    // nothing.
    EXPECT_EQ(Count("REINF_R4010"), 0);
    EXPECT_EQ(Counts(), std::vector<int>(kChildTables.size(), 0));
}

}  // namespace reinf_r4010_tests
