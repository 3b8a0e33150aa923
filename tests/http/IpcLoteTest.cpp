/*
 * Sends HTTP requests to the lot routes of a running server and compares the answers, and the rows
 * left in the database, with literal expected values. A test first stores lots, commitments and
 * their children through the DAOs or plain SQL, then calls a route, then reads the answer or
 * counts rows. Routes that start a job answer with a protocol id, and a test that cares about the
 * job's result waits on that id before it looks at tables. Rows left by one test would change what
 * the lists and counts of the next one see, so the fixture empties its tables before a test
 * starts. The last suite repeats part of the work with a database flag switched on, for which it
 * has to restart the server.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>

#include <algorithm>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "Session.hpp"
#include "TynStandIn.hpp"
#include "domain/lots/IpcItemDAO.hpp"
#include "domain/lots/IpcItemDotacaoDAO.hpp"
#include "domain/lots/IpcItemDotacaoDescontoDAO.hpp"
#include "domain/lots/IpcLoteDAO.hpp"
#include "domain/lots/IpcLoteItemReceitaDAO.hpp"
#include "domain/lots/IpcLoteValidaDAO.hpp"
#include "domain/lots/IpcitemDetalheDAO.hpp"
#include "domain/lots/IpcitemPcaspCodigoDAO.hpp"
#include "server/core/RequestContent.hpp"

// The lots of the sibling systems ("ipc/lote/"): the checks of an import (with the payroll
// system's values per appropriation) and of a reversal, the starts of both jobs, the lists and
// the detail with each lot's children, and the delete of a lot with its own rows.
namespace ipc_lote_tests {

using TJson = nlohmann::ordered_json;

// Send appends the route to this text as it stands, so the paths in the tests start without a
// slash.
const std::string kRoot = "/api/v1/torvane/contabil/ipc/lote/";
const std::string kNoTyn = "undefined: Não foi encontrado o Lote no TYN";
const std::string kLoteValor = "/api/v1/torvane/tyn/ipc/lote/valor";

// Fixture that stores lots and their surroundings, sends requests and reads refusals back as text.
// Helpers that touch the database go through FDb and so need SetUp to have run; the static ones
// build JSON or use Session directly.
class IpcLoteTest : public testing_support::TSessionSuite {
protected:
    // Must stay repeatable in the middle of a test: DeleteRefusals calls it by hand before each of
    // its cases to get empty tables again.
    void SetUp() override {
        FDb = Session->Database();
        // The tables are emptied whole, whatever the entity or year. A test that writes to a table
        // missing from this list leaves its rows to the tests after it. INFO_CLIENTE is left out,
        // so the flag that IpcLoteAnnulTest stores there outlives this step.
        for (const char* table :
             {"IPC_LOTE", "IPC_ITEM", "IPC_ITEM_DETALHE", "IPC_ITEM_DOTACAO",
              "IPC_ITEM_DOTACAO_DESCONTO", "IPC_ITEM_PCASP_CODIGO", "IPC_LOTE_ITEM_RECEITA",
              "IPC_LOTE_VALIDA_SALDO_TEMP", "CON_EMPENHO", "CON_EMPENHO_RESTOS", "CON_LIQUIDACAO",
              "CON_LIQUIDACAO_ANULACAO", "CON_EMPENHO_ANULACAO", "CON_PAGAMENTO", "CON_OP",
              "CON_LANC_MOV_EXTRA_RECEITA", "CON_LANC_MOV_EXTRA_VINC", "CON_LANC_RECEITA",
              "CON_LANC_RECEITA_ANULACAO", "CON_NCGERACAO_LIVROS", "CON_CONFIGURACOES",
              "CON_CONTA_CORRENTE", "TBO_DESPESA", "ENTIDADE_TORVANE"})
            FDb->ExecuteSql(std::string("DELETE FROM ") + table);
    }

    // AValues fill the question marks of the statement in order; without values the statement runs
    // as written.
    void Sql(const std::string& AStatement, const std::vector<TFieldValue>& AValues = {}) {
        FDb->ExecuteSql(AStatement, AValues);
    }
    // AWhere is pasted into the statement unbound, so text values in it need their own quotes. A
    // condition such as 1=1 counts the whole table.
    int64_t Count(const std::string& ATable, const std::string& AWhere) {
        return FDb->GetValueFromSql("SELECT COUNT(*) N FROM " + ATable + " WHERE " + AWhere)["N"]
            .AsInteger();
    }

    // The request context of the rows a test stores: exercise 2024, month 1.
    static TRequestContent Context(int AEntity = 1) {
        // The values are text even where they are numbers. The entity is the one part a caller can
        // vary, which is how tests store rows that must stay out of entity 1's answers.
        TRequestContent context;
        context.header["entidade"] = std::to_string(AEntity);
        context.header["exercicio"] = "2024";
        context.header["competencia"] = "1";
        context.header["idusuario"] = "1";
        return context;
    }

    // A lot stored by its data access; its ID.
    int Lot(int ACdlote, int ASistema, int ATplote = 1, int AEntity = 1, int ASituacao = 1) {
        // The optional arguments come in the order type, entity, situation: Lot(32, 4, 1, 1, 2) is
        // lot 32 of system 4, type 1, entity 1, situation 2. The code ACdlote may repeat across
        // systems and entities, so tests tell lots apart by the returned ID.
        TIpcLote lot;
        lot.Fcdlote = ACdlote;
        lot.Fidsistema = ASistema;
        lot.Ftplote = ATplote;
        lot.Fsituacao = ASituacao;
        lot.Fqtdtotal = 1;
        lot.Fvltotal = 100;
        // The data access objects are given dates as day/month/year, while the plain SQL of this
        // fixture writes year-month-day.
        lot.Fdtinicio = "01/01/2024";
        lot.Fdtfim = "31/01/2024";
        TRequestContent context = Context(AEntity);
        // The insert fills in lot.Fid, which the caller gets back; before this call the lot has no
        // ID that children or commitments could point to.
        TIpcLoteDAO(*FDb).AppendEditRecord(lot, TTipoAcaoGravar::tpPost, TRequestRef(context));
        return lot.Fid;
    }
    // An appropriation row of a payroll lot for commitment AEmpenho.
    int Dotacao(int AIdLote, int ACdlote, int ACditem, int AEmpenho, int AEntity = 1) {
        // The row names its lot twice, by the generated ID and by the code with system, year and
        // type. Both must come from the same lot, or the row would match one kind of lookup and
        // not the other.
        TIpcItemDotacao row;
        row.Fid_lote = AIdLote;
        row.Fcdlote = ACdlote;
        row.Fidsistema = 3;
        row.Fano = 2024;
        row.Ftplote = 1;
        row.Fcditem = ACditem;
        row.Fcompetencia = 1;
        row.Fent_codigo = AEntity;
        row.Fcod_reduzido = 501;
        row.Fvalor = 50;
        // The payroll list is split by this number: two rows of one lot with commitments 63 and 64
        // come back as two list entries.
        row.Femp_n_empenho = AEmpenho;
        row.Fdtlancamento = "10/01/2024";
        // Distinct within a lot as long as the item codes are: items 1 and 2 give K1 and K2. Item
        // 1 of another lot gives K1 again.
        row.Fchave = "K" + std::to_string(ACditem);
        TRequestContent context = Context(AEntity);
        TIpcItemDotacaoDAO(*FDb).AppendEditRecord(row, TTipoAcaoGravar::tpPost,
                                                  TRequestRef(context));
        return row.Fid;
    }
    void Desconto(int AIdLote, int ACdlote, int ACodigo, int AEntity = 1) {
        // The commitment is fixed at 63 whatever the lot's appropriation rows carry, so a test
        // that hangs this on a lot of commitment 65 ties it to that lot by the lot keys alone.
        TIpcItemDotacaoDesconto row;
        row.Fid_lote = AIdLote;
        row.Fcdlote = ACdlote;
        row.Fcodigo = ACodigo;
        row.Fano = 2024;
        row.Fmes = 1;
        row.Fent_codigo = AEntity;
        row.Ftce_codigo = 11;
        row.Fcodreduzido = 601;
        row.Femp_n_empenho = 63;
        row.Fvalor = 5;
        TRequestContent context = Context(AEntity);
        TIpcItemDotacaoDescontoDAO(*FDb).AppendEditRecord(row, TTipoAcaoGravar::tpPost,
                                                          TRequestRef(context));
    }
    // A tax item with one breakdown row and a revenue link; the item's ID.
    int TaxItem(int AIdLote, int ACdlote, int ACditem, int AEntity = 1) {
        // The three inserts go from parent to child: the breakdown and the revenue link both store
        // item.Fid, which exists once the item itself has been written.
        TIpcItem item;
        item.Fid_lote = AIdLote;
        item.Fcdlote = ACdlote;
        item.Fidsistema = 4;
        item.Fano = 2024;
        item.Ftplote = 1;
        item.Fcditem = ACditem;
        item.Fcompetencia = 1;
        item.Fcdentidadecontabil = AEntity;
        item.Fcipimposto = 1;
        item.Fvalorparcela = 30;
        TIpcItemDAO(*FDb).AppendEditRecord(item, TTipoAcaoGravar::tpPost);
        TIpcItemDetalhe part;
        // The breakdown and the revenue link are given the item's ID but no lot ID, so whoever
        // looks for what is left of them after a delete has to search by ID_ITEM.
        part.Fid_item = item.Fid;
        part.Fcdlote = ACdlote;
        part.Fcditem = ACditem;
        part.Fcditemdetalhe = 1;
        part.Fcipimpostodetalhe = 1;
        part.Fidsistema = 4;
        part.Fano = 2024;
        part.Ftplote = 1;
        part.Fvalorparceladetalhe = 30;
        TIpcitemDetalheDAO(*FDb).AppendEditRecord(part, TTipoAcaoGravar::tpPost);
        TIpcLoteItemReceita link;
        link.Fid_item = item.Fid;
        link.Fcdlote = ACdlote;
        link.Fcditem = ACditem;
        // Derived from the item code, so item 1 is linked to revenue entry 901. Two entities using
        // the same item code share that number and differ by Fent_codigo.
        link.Frec_nlanc = 900 + ACditem;
        link.Fexe_ano = 2024;
        link.Fent_codigo = AEntity;
        TRequestContent context = Context(AEntity);
        TIpcLoteItemReceitaDAO(*FDb).AppendEditRecord(link, TTipoAcaoGravar::tpPost,
                                                      TRequestRef(context));
        return item.Fid;
    }
    void Pcasp(int AIdLote, int ACdlote, int AEntity = 1) {
        // The system is fixed at 7 even when the row is hung on a lot of another system, as the
        // delete test does with a payroll lot.
        TIpcItemPcaspCodigo row;
        row.Fid_lote = AIdLote;
        row.Fcdlote = ACdlote;
        row.Fidsistema = 7;
        row.Fano = 2024;
        row.Ftplote = 1;
        row.Fent_codigo = AEntity;
        row.Fetce_codigo = "1.1.1.1.1.01.00";
        row.Fvalor = 12;
        TRequestContent context = Context(AEntity);
        TIpcitemPcaspCodigoDAO(*FDb).AppendEditRecord(row, TTipoAcaoGravar::tpPost,
                                                      TRequestRef(context));
    }
    // A commitment of entity 1 and 2024 generated by the lot AIdLote.
    void Empenho(int AId, int ANumero, int AIdLote, const std::string& AData = "2024-01-10") {
        // A lot ID of zero or less is stored as null, which gives a commitment that belongs to no
        // lot. ImportChecks uses that for a commitment whose date is all that matters.
        Sql("INSERT INTO CON_EMPENHO (ID, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, EMP_DATA, EMP_VALOR,"
            " ID_LOTE) VALUES (?, ?, 1, 2024, ?, 100, ?)",
            {AId, ANumero, AData, AIdLote > 0 ? TFieldValue(AIdLote) : TFieldValue()});
    }
    void Pagamento(int AId, int AIdEmpenho, int ANumero, int AEmpenho,
                   TFieldValue AMesAnulacao = TFieldValue()) {
        // Left at its default, AMesAnulacao is stored as null and the payment stands; a month in
        // it marks the payment as annulled. Liquidation 1, entity 1, the date and the value 10 are
        // fixed.
        Sql("INSERT INTO CON_PAGAMENTO (ID, ID_EMPENHO, PAG_NUMERO, EMP_N_EMPENHO, LIQ_NUMERO,"
            " ENT_CODIGO, EXE_ANO, PAG_DATA, PAG_VALOR, MES_ANULACAO) VALUES (?, ?, ?, ?, 1, 1,"
            " 2024, '2024-01-15', 10, ?)",
            {AId, AIdEmpenho, ANumero, AEmpenho, AMesAnulacao});
    }
    // The consignment of commitment AEmpenho's payment order: extra-budget receipt 70 of account
    // 321 linked to extra-budget payment 80 with AValor, of which AAnulado annulled.
    void Consignacao(int AEmpenho, double AValor, double AAnulado) {
        // The three rows form a chain: order 5 names the commitment, receipt 70 names order 5 and
        // the commitment, and the link joins receipt 70 to payment 80. The IDs are fixed, so a
        // second call needs the three tables cleared first.
        Sql("INSERT INTO CON_OP (ID, OP_NUMERO, EXE_ANO, ENT_CODIGO, OP_TIPO, EMP_N_NUMERO,"
            " EMP_ANO, LIQ_NUMERO, PAG_NUMERO) VALUES (5, 5, 2024, 1, 0, ?, 2024, 1, -1)",
            {AEmpenho});
        Sql("INSERT INTO CON_LANC_MOV_EXTRA_RECEITA (ID, ENT_CODIGO, EXE_ANO, MOV_NLANC, PNL_CODIGO,"
            " OP_NUMERO, EMP_N_EMPENHO, LIQ_NUMERO, EMP_ANO, MOV_VALOR) VALUES (70, 1, 2024, 70,"
            " 321, 5, ?, 1, 2024, 10)",
            {AEmpenho});
        // Payment 80 exists just as a number in this link; no row is stored for it here. The
        // refusal quotes the number from the link. With AValor 10, an annulled value of 0 leaves
        // the consignment open and 10 closes it.
        Sql("INSERT INTO CON_LANC_MOV_EXTRA_VINC (MOV_NLANC_EXT, EXE_ANO_EXT, ENT_CODIGO_EXT,"
            " MOV_NLANC_REC, EXE_ANO_REC, ENT_CODIGO_REC, MOV_VALOR, MOV_VALOR_ANULADO) VALUES"
            " (80, 2024, 1, 70, 2024, 1, ?, ?)",
            {AValor, AAnulado});
    }
    // An appropriation of entity AEntity and 2024 with AValor available: its fixed value, with
    // no commitment yet.
    void Despesa(int AId, int ACodigo, double AValor, int AEntity = 1) {
        // The fixed codes are what the shortfall report spells out: 02 and 01, then 04, 122, 0001
        // and 2001, then the six expense parts give 02.01-04.122.0001.2001-3.3.90.30.00.00. The
        // source 1 followed by 500 gives 1500. A change here has to be carried over to those
        // expected texts.
        Sql("INSERT INTO TBO_DESPESA (ID, ENT_CODIGO, EXE_ANO, DES_CODREDUZIDO, DES_ORGAO,"
            " DES_UNIDADE, DES_FUNCAO, DES_SUBFUNCAO, DES_PROGRAMA, DES_PROJAT, DES_C1, DES_C2,"
            " DES_C3, DES_C4, DES_C5, DES_C6, FONTE_IDUSO, FONTE_RECURSOS, DESDOBRAMENTO_FONTE,"
            " DES_VALOR_FIXA) VALUES (?, ?, 2024, ?, '02', '01', '04', '122', '0001',"
            " '2001', '3', '3', '90', '30', '00', '00', 1, '500', 0, ?)",
            {AId, AEntity, ACodigo, AValor});
    }

    // A method other than POST, PUT or DELETE is sent as GET. ABody goes out with POST and PUT and
    // is dropped otherwise.
    static TAnswer Send(const std::string& AMethod, const std::string& APath,
                        const std::string& ABody = "") {
        httplib::Client client = Session->Client();
        if (AMethod == "POST")
            return Answer(client.Post(kRoot + APath, ABody, "application/json"));
        if (AMethod == "PUT")
            return Answer(client.Put(kRoot + APath, ABody, "application/json"));
        if (AMethod == "DELETE")
            return Answer(client.Delete(kRoot + APath));
        return Answer(client.Get(kRoot + APath));
    }
    // Turns the entries of a refusal into "path: message" lines, in the order of the answer, so
    // that a comparison also fixes that order. If data is a text or an object the result is empty,
    // and comparing it with expected messages fails. A message that is not text is given as its
    // JSON.
    static std::vector<std::string> Messages(const TAnswer& AAnswer) {
        std::vector<std::string> messages;
        if (AAnswer.Body["data"].is_array())
            for (const TJson& entry : AAnswer.Body["data"])
                messages.push_back(entry.value("path", "") + ": " +
                                   (entry["message"].is_string() ? entry.value("message", "")
                                                                 : entry["message"].dump()));
        return messages;
    }

    // A payroll lot of entity 1 with its appropriation rows.
    static TJson PayrollLot(int ACdlote, double AVltotal, const TJson& AItems, int AQtd) {
        // Total and quantity are passed apart from the items instead of being computed from them,
        // so a case can make them disagree on purpose.
        return {{"cdlote", ACdlote},        {"idsistema", 3}, {"tplote", 1},
                {"entCodigo", 1},           {"vltotal", AVltotal}, {"qtdtotal", AQtd},
                {"ipcItemDotacaoArray", AItems}};
    }
    static TJson Item(int ACdlote, double AValor, int AProvisao = 10) {
        return {{"cdlote", ACdlote}, {"valor", AValor}, {"provCodigo", AProvisao}};
    }
    static TJson ValidPayroll(int ACdlote = 12) {
        // One item of 100 under a total of 100 and a quantity of 1, so the sum and count checks
        // both pass. TJson::array is spelled out because a brace list with a single JSON value can
        // be read as a copy of that value instead of a list around it.
        return PayrollLot(ACdlote, 100, TJson::array({Item(ACdlote, 100)}), 1);
    }
    static TJson ImportBody(const TJson& ALots, const std::string& AData = "15/01/2024",
                            int AConta = 7) {
        // The defaults fit the context of the tests: 15 January lies in exercise 2024, month 1,
        // and account 7 is the one the payroll tests store as open for entity 1.
        return {{"cocCodigoPadrao", AConta}, {"empDataPadrao", AData}, {"ipcLoteDetalheArray", ALots}};
    }
    static int AdminId() {
        // Looked up by name because the same ID has to appear both in the stored shortfall rows
        // and after -u on the child's command line.
        return static_cast<int>(Session->Database()
                                    ->GetValueFromSql("SELECT USER_ID FROM CON_SYS_USERS WHERE "
                                                      "USER_NOME = 'admin'")["USER_ID"]
                                    .AsInteger());
    }

    std::shared_ptr<IConnection> FDb;
};

// The import body's own checks, each case alone; a body that passes them reaches the payroll
// system, whose stand-in knows no lot, and a tax body starts the job.
TEST_F(IpcLoteTest, ImportChecks) {
    testing_support::TTynStandIn tyn(FDb);
    // With an empty list a payroll body that passes its own checks still ends in a refusal, the
    // one in kNoTyn. No payroll case therefore starts a job, and "passed" can be told from
    // "refused by a check" by the text.
    tyn.Reply(kLoteValor, 200, R"({"data":[]})");
    // Three accounts for three outcomes: 7 is open and belongs to entity 1, 8 was closed on 31
    // December 2023, before the commitment date, and 9 belongs to entity 2. The last two must give
    // the same refusal.
    Sql("INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO, PCASP_CODIGO) VALUES (7, 1, 'A', '11111190000')");
    Sql("INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO,"
        " COC_DTENCERRAMENTO, PCASP_CODIGO) VALUES (8, 1, 'Encerrada', '2023-12-31', '11111190000')");
    Sql("INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO, PCASP_CODIGO) VALUES (9, 2, 'B', '11111190000')");
    // The percent sign holds the place of the month's name; inMonth puts the name in.
    const std::string month = "empDataPadrao: Você está tentando lançar um Empenho com a data no "
                              "mês de %. Não é permitido o lançamento de um Empenho fora do mês "
                              "selecionado no momento";
    // Works on a copy, since replace changes the string it is called on and the pattern serves
    // several cases. The lambda's deduced return type is a plain string, so the result does not
    // refer to the local copy.
    const auto inMonth = [&](const std::string& AName) {
        std::string text = month;
        return text.replace(text.find('%'), 1, AName);
    };
    // Type 3 with contabilizado "N" is the combination whose items are checked. The last two cases
    // change one of the two, to type 1 or to "S", and the same lot without items is then accepted.
    const TJson tax = {{"cdlote", 30}, {"idsistema", 4}, {"tplote", 3}, {"entCodigo", 1},
                       {"contabilizado", "N"}};
    // Merges the changes into a copy of the tax lot, key by key at the top level. An empty pair of
    // braces arrives as JSON null, not as an empty object, and update would throw on it, hence the
    // test for an object.
    const auto taxWith = [&](const TJson& AChanges) {
        TJson lot = tax;
        if (AChanges.is_object())
            lot.update(AChanges);
        return TJson{{"ipcLoteDetalheArray", TJson::array({lot})}};
    };
    // The sum cases show that amounts are cut to cents, not rounded: a total of 100.009 and an
    // item of 100.001 both become 100.00 and agree, while an item of 99.999 becomes 99.99 and does
    // not. With rounding the second pair would differ by one cent as well, but the first would no
    // longer agree.
    struct TCase {
        std::string Name;
        // Items of another lot are counted but not added up: lot 12 with its own item of 100 and
        // one of 50 for lot 99 passes with total 100 and quantity 2. An item of provision 9001
        // makes the sum check accept the lot's total, here 500 against an item value of 1.
        TJson Body;
        std::string Latest;    // the date of the entity's latest commitment, when it has one
        std::string Settings;  // ncontdataempenho of the entity's settings row, when it has one
        std::vector<std::string> Expected;  // empty: the job starts
    } cases[] = {
        {"conta e data em branco", ImportBody(TJson::array({ValidPayroll()}), "", 0),
         "2024-01-20", "",
         {"cocCodigoPadrao: O campo Conta Corrente é obrigatório.",
          "empDataPadrao: O campo Data é obrigatório."}},
        {"fevereiro", ImportBody(TJson::array({ValidPayroll()}), "15/02/2024"), "", "",
         {inMonth("Fevereiro")}},
        {"março", ImportBody(TJson::array({ValidPayroll()}), "10/03/2024"), "", "",
         {inMonth("Março")}},
        {"dezembro", ImportBody(TJson::array({ValidPayroll()}), "01/12/2024"), "", "",
         {inMonth("Dezembro")}},
        {"outro ano", ImportBody(TJson::array({ValidPayroll()}), "15/01/2023"), "", "",
         {"empDataPadrao: Você está tentando lançar um Empenho com a data no ano de 2023. Não é "
          "permitido o lançamento de um Empenho fora do ano selecionado no momento"}},
        {"antes do último empenho", ImportBody(TJson::array({ValidPayroll()})), "2024-01-20", "",
         {"empDataPadrao: Você está tentando lançar um Empenho com a data inferior a outro "
          "empenho já cadastrado."}},
        {"último empenho, configuração N", ImportBody(TJson::array({ValidPayroll()})),
         "2024-01-20", "N",
         {"empDataPadrao: Você está tentando lançar um Empenho com a data inferior a outro "
          "empenho já cadastrado."}},
        {"último empenho, configuração S", ImportBody(TJson::array({ValidPayroll()})),
         "2024-01-20", "S", {kNoTyn}},
        {"mesmo dia do último empenho", ImportBody(TJson::array({ValidPayroll()})), "2024-01-15",
         "", {kNoTyn}},
        {"conta encerrada", ImportBody(TJson::array({ValidPayroll()}), "15/01/2024", 8), "", "",
         {"cocCodigoPadrao: A Conta Corrente informada não é válida para a entidade."}},
        {"conta de outra entidade", ImportBody(TJson::array({ValidPayroll()}), "15/01/2024", 9),
         "", "", {"cocCodigoPadrao: A Conta Corrente informada não é válida para a entidade."}},
        {"data inválida", ImportBody(TJson::array({ValidPayroll()}), "31/02/2024"), "", "",
         {"undefined: Data inválida '31/02/2024'"}},
        {"lote sem entidade e sistema",
         ImportBody(TJson::array({ValidPayroll(), {{"cdlote", 5}}})), "", "",
         {"entCodigo: O campo Entidade está em branco. Favor preenchê-lo.",
          "idsistema: O campo idsistema está em branco. Favor preenchê-lo."}},
        {"soma cortada igual",
         ImportBody(TJson::array({PayrollLot(12, 100.009, TJson::array({Item(12, 100.001)}), 1)})),
         "", "", {kNoTyn}},
        {"soma menor",
         ImportBody(TJson::array({PayrollLot(12, 100.009, TJson::array({Item(12, 99.999)}), 1)})),
         "", "",
         {"vltotal: A soma do Lote 12 está inconsistente com a soma dos itens. Por favor "
          "verifique."}},
        {"provisão 9001 conta o total do lote",
         ImportBody(TJson::array({PayrollLot(12, 500, TJson::array({Item(12, 1, 9001)}), 1)})),
         "", "", {kNoTyn}},
        {"quantidade",
         ImportBody(TJson::array({PayrollLot(12, 100, TJson::array({Item(12, 100)}), 2)})), "", "",
         {"qtdtotal: A quantidade total de itens informada no Lote 12 está inconsistente com a "
          "quantidade dos itens. Por favor verifique."}},
        {"item de outro lote conta só na quantidade",
         ImportBody(TJson::array(
             {PayrollLot(12, 100, TJson::array({Item(12, 100), Item(99, 50)}), 2)})),
         "", "", {kNoTyn}},
        {"lote sem itens", ImportBody(TJson::array({PayrollLot(12, 100, TJson::array(), 0)})), "",
         "", {": Selecione os itens/dotações do empenho."}},
        {"baixa sem itens", taxWith({}), "", "", {": Selecione os itens/rubricas da receita."}},
        {"crédito em outro mês",
         taxWith({{"ipcItemDetalheClassArray",
                   TJson::array({{{"dtcredito", "10/02/2024"}},
                                 {{"dtcredito", "10/01/2024"}},
                                 {{"dtcredito", ""}}})}}),
         "", "",
         {": O Lote 30 possui lançamentos com data de crédito em mais de uma competência gerada "
          "no sistema do Tributos. Por favor verifique."}},
        {"lançamento não confere itens", taxWith({{"tplote", 1}}), "", "", {}},
        {"baixa já contabilizada", taxWith({{"contabilizado", "S"}}), "", "", {}},
    };
    for (const TCase& c : cases) {
        // Both tables are cleared before a case because the date check reads them: a commitment or
        // setting left by the case before would decide this one.
        Sql("DELETE FROM CON_EMPENHO");
        Sql("DELETE FROM CON_CONFIGURACOES");
        // The body's date is 15/01/2024. A latest commitment of 2024-01-20 refuses it, one of
        // 2024-01-15 lets it through, since the same day is allowed. With a blank date the later
        // commitment adds no message of its own.
        if (!c.Latest.empty())
            Empenho(1, 1, 0, c.Latest);
        // "S" in this column lifts the comparison with the latest commitment. "N" and a missing
        // row both keep it.
        if (!c.Settings.empty())
            Sql("INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, NCONTDATAEMPENHO) VALUES (1, 1, ?)",
                {c.Settings});
        const TAnswer answer = Send("POST", "folha/", c.Body.dump());
        if (c.Expected.empty()) {
            EXPECT_EQ(answer.Status, 200) << c.Name << " " << answer.Body.dump();
            EXPECT_EQ(answer.Body["status"], true) << c.Name;
            // An accepted body has started a job, which is not followed here;
            // ImportJobWritesLotByLot looks at what such a job stores.
            continue;
        }
        EXPECT_EQ(answer.Status, 400) << c.Name << " " << answer.Body.dump();
        EXPECT_EQ(answer.Body["status"], false) << c.Name;
        // Refusals by the checks travel in data as a list, with no text in error. Failures of the
        // request itself, as in RefusedRequests, use error and put one sentence in data.
        EXPECT_EQ(answer.Body.value("error", ""), "") << c.Name << " " << answer.Body.dump();
        EXPECT_EQ(Messages(answer), c.Expected) << c.Name;
    }
}

// The payroll system is asked what lots 12 and 13 need of each appropriation; a balance that
// does not cover it (after cutting both to cents) is stored for the report and refused, the
// shortfalls of the month stored before going.
TEST_F(IpcLoteTest, ImportAsksThePayrollSystem) {
    testing_support::TTynStandIn tyn(FDb);
    // Three appropriations, three situations: 501 needs one cent more than it has, 502 is enough
    // after the cut to cents, and 503 has no row in TBO_DESPESA and is expected to bring no
    // message.
    tyn.Reply(kLoteValor, 200,
              TJson{{"data",
                     TJson::array({{{"codReduzido", 501}, {"valorTyn", 100}, {"LOTES", "12;13"}},
                                   {{"codReduzido", 502}, {"valorTyn", 50.009}, {"LOTES", "12"}},
                                   {{"codReduzido", 503}, {"valorTyn", 9}, {"LOTES", "13"}}})}}
                  .dump());
    Sql("INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO, PCASP_CODIGO) VALUES (7, 1, 'A', '11111190000')");
    Despesa(1, 501, 99.99);
    // The need for 502 is 50.009, which is cut to 50.00 and is covered by exactly 50. Compared
    // uncut it would count as a shortfall.
    Despesa(2, 502, 50);
    // The same code with plenty of balance, but in entity 2. If the balance were read without the
    // entity, the shortfall of 501 in entity 1 would disappear.
    Despesa(3, 501, 1000, 2);
    // Old shortfalls of two months, under codes that the new check does not report: 777 in month 1
    // has to make way for the new result, 778 in month 2 has to survive it.
    for (const auto& [month, code] : {std::pair{1, 777}, std::pair{2, 778}}) {
        TIpcLoteValida stale;
        stale.Fent_codigo = 1;
        stale.Fexe_ano = 2024;
        stale.Fcompetencia = month;
        stale.Fdes_codreduzido = code;
        TRequestContent context = Context();
        TIpcLoteValidaDAO(*FDb).AppendEditRecord(stale, TTipoAcaoGravar::tpPost,
                                                 TRequestRef(context));
    }

    const TAnswer answer =
        Send("POST", "folha/", ImportBody(TJson::array({ValidPayroll(12), ValidPayroll(13)})).dump());
    EXPECT_EQ(answer.Status, 400) << answer.Body.dump();
    EXPECT_EQ(Messages(answer),
              std::vector<std::string>{"relatorio: A dotação cód. 501 não possuí saldo suficiente"});

    const auto calls = tyn.Calls();
    // Both lots are asked for in one request, not one request per lot. ASSERT is needed because
    // the next lines index the first call.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].Method, "GET");
    // The list of lots starts with a 0 ahead of the real codes and is separated by semicolons.
    EXPECT_EQ(calls[0].Path, kLoteValor + "?cdLote=0;12;13");
    // Gives a visible word for a header that did not arrive, so the comparison fails with a
    // readable value instead of reading past the end of the map.
    const auto header = [&](const char* AName) {
        const auto found = calls[0].Headers.find(AName);
        return found == calls[0].Headers.end() ? std::string("(ausente)") : found->second;
    };
    EXPECT_EQ(header("exercicio"), "2024");
    EXPECT_EQ(header("entidade"), "1");
    EXPECT_EQ(header("competencia"), "1");

    // The order by month and code is what lets the checks below step through the rows: first 501
    // of month 1, then 778 of month 2.
    auto rows = FDb->GetDataSet(
        "SELECT COMPETENCIA, DES_CODREDUZIDO, DOTACAO, FONTE, DESDOBRAMENTO, VLR_DOTACAO, VLR_TYN,"
        " VLR_DIFERENCA, LOTES, USUARIO FROM IPC_LOTE_VALIDA_SALDO_TEMP WHERE ENT_CODIGO = 1"
        " AND EXE_ANO = 2024 ORDER BY COMPETENCIA, DES_CODREDUZIDO");
    // A reference into the result that rows owns, so rows has to stay alive while set is in use.
    TClientDataSet& set = rows->DataSet();
    ASSERT_EQ(set.RecordCount(), 2) << "a falta do mês substitui as anteriores; a do mês 2 fica";
    set.First();
    EXPECT_EQ(set.ValueByName("DES_CODREDUZIDO").AsInteger(), 501);
    EXPECT_EQ(set.ValueByName("DOTACAO").AsString(), "02.01-04.122.0001.2001-3.3.90.30.00.00");
    EXPECT_EQ(set.ValueByName("FONTE").AsString(), "1500");
    EXPECT_EQ(set.ValueByName("DESDOBRAMENTO").AsString(), "0");
    EXPECT_DOUBLE_EQ(set.ValueByName("VLR_DOTACAO").AsFloat(), 99.99);
    EXPECT_DOUBLE_EQ(set.ValueByName("VLR_TYN").AsFloat(), 100);
    // The difference between 100 and 99.99 has no exact binary value, so it is compared with a
    // tolerance, unlike the two amounts it comes from.
    EXPECT_NEAR(set.ValueByName("VLR_DIFERENCA").AsFloat(), 0.01, 1e-9);
    EXPECT_EQ(set.ValueByName("LOTES").AsString(), "12;13");
    EXPECT_EQ(set.ValueByName("USUARIO").AsInteger(), AdminId());
    set.Next();
    EXPECT_EQ(set.ValueByName("COMPETENCIA").AsInteger(), 2);
    EXPECT_EQ(set.ValueByName("DES_CODREDUZIDO").AsInteger(), 778);

    // A sibling that fails is a failure of the check, with its answer.
    tyn.Reply(kLoteValor, 500, R"({"erro":"fora do ar"})");
    // The second Reply for the same path takes the place of the first, so this request meets the
    // failing sibling although the earlier answer was a good one.
    const TAnswer failed =
        Send("POST", "folha/", ImportBody(TJson::array({ValidPayroll(12)})).dump());
    EXPECT_EQ(failed.Status, 400) << failed.Body.dump();
    const auto messages = Messages(failed);
    ASSERT_EQ(messages.size(), 1u) << failed.Body.dump();
    // Looks at the start of the text and below for the sibling's own words. The wording between
    // the two is left open.
    EXPECT_EQ(messages[0].rfind("undefined: ", 0), 0u) << messages[0];
    EXPECT_NE(messages[0].find("fora do ar"), std::string::npos) << messages[0];
}

// Import and reversal answer their protocol at once and the child runs with the body the route
// got; the import logs the child's command line.
TEST_F(IpcLoteTest, StartsTheJobs) {
    const TJson lot = {{"cdlote", 30}, {"idsistema", 7}, {"tplote", 1}, {"entCodigo", 1}};
    // POST and PUT send the same lot one after the other. The count after the loop then shows that
    // the second run found the lot of the first instead of storing another.
    for (const char* method : {"POST", "PUT"}) {
        const TAnswer answer =
            Send(method, "licitacao/", TJson{{"ipcLoteDetalheArray", TJson::array({lot})}}.dump());
        ASSERT_EQ(answer.Status, 200) << method << " " << answer.Body.dump();
        const std::string id = answer.Body["data"].value("id", "");
        const TJson row = WaitProtocol(id);
        // In these tests 2 is the status of a job that went through and 4 that of one that failed.
        EXPECT_EQ(row.value("status", 0), 2) << row.dump();
        // The child's arguments repeat the request's context: protocol id, entity 1, month 1,
        // exercise 2024 and the user. This text is matched as written, so a new or reordered
        // argument has to be changed here too.
        const std::string line = "-ipclotes " + id + " -s 0 -e 1 -c 1 -y 2024 -u " +
                                 std::to_string(AdminId());
        EXPECT_TRUE(Session->Server().WaitConsole(line)) << Session->Server().Console();
        // The session token must not show up in the console output, which includes the logged
        // command line.
        EXPECT_EQ(Session->Server().Console().find(Session->Token()), std::string::npos);
    }
    EXPECT_NE(Session->Server().Console().find("chamou a função"), std::string::npos);
    EXPECT_EQ(Count("IPC_LOTE", "CDLOTE = 30 AND IDSISTEMA = 7"), 1) << "o lote reenviado é o mesmo";

    TJson stored = {{"cdlote", 30}, {"idsistema", 4}, {"tplote", 1}, {"entCodigo", 1}, {"ano", 2024}};
    // A reversal names a stored lot by its ID, so the lot is written first. It shares code 30 with
    // the lot imported above but belongs to system 4, and the reversal goes through the route of
    // that system.
    stored["id"] = Lot(30, 4);
    const TAnswer reversal = Send(
        "POST", "tributos/estornar/", TJson{{"ipcLoteDetalheArray", TJson::array({stored})}}.dump());
    ASSERT_EQ(reversal.Status, 200) << reversal.Body.dump();
    const TJson row = WaitProtocol(reversal.Body["data"].value("id", ""));
    EXPECT_EQ(row.value("status", 0), 2) << row.dump();
    // In this suite a reversal deletes. Because both lots have code 30, the count has to include
    // the system.
    EXPECT_EQ(Count("IPC_LOTE", "CDLOTE = 30 AND IDSISTEMA = 4"), 0) << "o estorno exclui o lote";
}

// The import child stores each lot in a transaction of its own: the lot whose write fails is
// rolled back alone, the lots before it stay and those after it are not processed.
TEST_F(IpcLoteTest, ImportJobWritesLotByLot) {
    // Builds a lot with a single account row. The account code is the part that varies, which lets
    // one lot of three fail in the database while the bodies look alike.
    const auto lot = [](int ACdlote, const std::string& AConta) {
        return TJson{{"cdlote", ACdlote},
                     {"idsistema", 7},
                     {"tplote", 1},
                     {"entCodigo", 1},
                     {"tipolote", "L"},
                     {"ipcItemPcaspCodigoArray",
                      TJson::array({{{"etceCodigo", AConta}, {"valor", 12.5}}})}};
    };
    const std::string tooLong(40, '9');  // more than the column takes: the insert fails
    // ImportBody also adds account 7 and a date. This test stores no such account, and the request
    // is still accepted on this route.
    const TAnswer answer = Send(
        "POST", "licitacao/",
        ImportBody(TJson::array({lot(41, "1.1.1"), lot(42, tooLong), lot(43, "1.1.2")})).dump());
    ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
    const TJson row = WaitProtocol(answer.Body["data"].value("id", ""));
    // The job as a whole counts as failed although its first lot was stored; the status alone does
    // not tell which lots went in.
    EXPECT_EQ(row.value("status", 0), 4) << row.dump();
    EXPECT_NE(row.value("responseContent", "").find("erro"), std::string::npos) << row.dump();

    EXPECT_EQ(Count("IPC_LOTE", "CDLOTE = 41"), 1);
    // Finds the row by its content and also requires its ID_LOTE to be the ID of the new lot 41,
    // so a row stored under another lot would not count. The inner select relies on there being
    // one lot 41, which was checked just before.
    EXPECT_EQ(Count("IPC_ITEM_PCASP_CODIGO", "CDLOTE = 41 AND ETCE_CODIGO = '1.1.1' AND VALOR = 12.5"
                                             " AND ID_LOTE = (SELECT ID FROM IPC_LOTE WHERE CDLOTE = 41)"),
              1);
    // Lot 42 must leave no trace: its own row was to be written as well as the account row that
    // fails, and both have to be gone. Lot 43 has valid data and is absent because the run
    // stopped.
    EXPECT_EQ(Count("IPC_LOTE", "CDLOTE IN (42, 43)"), 0);
    EXPECT_EQ(Count("IPC_ITEM_PCASP_CODIGO", "CDLOTE IN (42, 43)"), 0);

    // A body without lots reaches the child, which refuses it.
    for (const char* lots : {"[]", "[null]"}) {
        // The body is put together as text because lots already is JSON. A list holding just null
        // has an entry but no lot, and has to be treated like the empty list. The route accepts
        // both, and the refusal comes from the job.
        const TAnswer empty = Send("POST", "licitacao/",
                                   std::string(R"({"ipcLoteDetalheArray":)") + lots + "}");
        ASSERT_EQ(empty.Status, 200) << lots << " " << empty.Body.dump();
        const TJson failed = WaitProtocol(empty.Body["data"].value("id", ""));
        EXPECT_EQ(failed.value("status", 0), 4) << failed.dump();
        EXPECT_NE(failed.value("responseContent", "")
                      .find("Não foi enviado os itens para a importação do lote."),
                  std::string::npos)
            << lots << " " << failed.dump();
    }
}

// A payroll lot whose commitments of a first import are still stored is refused (posting it
// again would post its money twice); every refused lot is reported, each with its own entry.
// Once its commitment is annulled the lot passes this check.
TEST_F(IpcLoteTest, ImportJobRefusesLotsImportedBefore) {
    testing_support::TTynStandIn tyn(FDb);
    tyn.Reply(kLoteValor, 200,
              TJson{{"data", TJson::array({{{"codReduzido", 501}, {"valorTyn", 100},
                                            {"LOTES", "12;13"}}})}}
                  .dump());
    Sql("INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO, PCASP_CODIGO) VALUES (7, 1, 'A', '11111190000')");
    // A balance of 1000 against a need of 100, so the check before the job passes and the refusal
    // under test is the one made by the job.
    Despesa(1, 501, 1000);
    // The commitment is what makes the lot count as imported. Lot runs first, as its return value
    // is the ID that the commitment stores.
    Empenho(1, 5, Lot(12, 3));
    Empenho(2, 6, Lot(13, 3));
    // Sends a payroll import and waits for its protocol row. EXPECT is used rather than ASSERT
    // because ASSERT returns without a value, which does not compile in a function that returns
    // one.
    const auto import = [&](const TJson& ALots) {
        const TAnswer answer = Send("POST", "folha/", ImportBody(ALots).dump());
        EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
        return WaitProtocol(answer.Body["data"].value("id", ""));
    };
    const TJson row = import(TJson::array({ValidPayroll(12), ValidPayroll(13)}));
    EXPECT_EQ(row.value("status", 0), 4) << row.dump();
    // Exceptions are turned off: text that is not JSON gives a discarded value, which fails the
    // list check below with the row printed instead of ending the test with a throw.
    const TJson errors = TJson::parse(row.value("responseContent", "[]"), nullptr, false);
    ASSERT_TRUE(errors.is_array()) << row.dump();
    std::vector<std::string> refused;
    // The report may hold other entries, so those with path "erro" and a text beginning "O Lote "
    // are picked out. The type of message is tested before it is read as text, since value would
    // throw on another type.
    for (const TJson& entry : errors)
        if (entry.value("path", "") == "erro" && entry["message"].is_string() &&
            entry.value("message", "").rfind("O Lote ", 0) == 0)
            refused.push_back(entry.value("message", ""));
    EXPECT_EQ(refused, (std::vector<std::string>{
                           "O Lote 12 já foi importado. Estorne o lote antes de importá-lo novamente.",
                           "O Lote 13 já foi importado. Estorne o lote antes de importá-lo novamente."}))
        << row.dump();
    // The two commitments are the ones inserted above; a third would mean that the refused import
    // had posted something.
    EXPECT_EQ(Count("CON_EMPENHO", "1=1"), 2) << "nada foi lançado de novo";

    // The annulled commitment no longer stands for the lot.
    Sql("INSERT INTO CON_EMPENHO_ANULACAO (ID, ID_EMPENHO, ANU_CODIGO, EMP_N_EMPENHO, ENT_CODIGO,"
        " EXE_ANO, ANU_VALOR) VALUES (1, 1, 1, 5, 1, 2024, 100)");
    // Lot 12 is sent alone because the commitment of lot 13 still stands. The check is limited to
    // the refusal being gone; whether the rest of the import succeeds is left open.
    const TJson again = import(TJson::array({ValidPayroll(12)}));
    EXPECT_EQ(again.value("responseContent", "").find("já foi importado"), std::string::npos)
        << again.dump();
}

// Bodies that give no lot, route words that name no lot family and ids that are no number.
TEST_F(IpcLoteTest, RefusedRequests) {
    // One text for the list, delete and reversal routes when the word in the path names no lot
    // family.
    const std::string kTipo = "O valor informado no tipo não é válido.";
    // Data is the general sentence of the operation and Error the particular reason. The two
    // differ by route: importing, reversing, listing and deleting have a sentence of their own.
    struct TCase {
        std::string Method, Path, Body;
        std::string Data, Error;  // Error "*": some message of the failure
    } cases[] = {
        {"POST", "folha/", "[1]", "Não foi possível salvar o Lote", ""},
        {"PUT", "folha/", "\"x\"", "Não foi possível salvar o Lote", ""},
        {"POST", "folha/", R"({"cocCodigoPadrao":"abc"})", "Não foi possível salvar o Lote", "*"},
        {"POST", "folha/", R"({"ipcLoteDetalheArray":5})", "Não foi possível salvar o Lote",
         "O campo ipcLoteDetalheArray deve ser uma lista."},
        {"POST", "folha/estornar/", "[1]", "Não foi possível estornar o Lote", ""},
        {"POST", "folha/estornar/", R"({"idMotivo":[1]})", "Não foi possível estornar o Lote",
         "*"},
        {"POST", "compras/estornar/", R"({"ipcLoteDetalheArray":[]})",
         "Não foi possível estornar o Lote", kTipo},
        {"GET", "compras/", "", "Falha ao requisitar o Lote.", kTipo},
        {"GET", "compras/estornar/", "", "Falha ao requisitar o Lote.", kTipo},
        {"GET", "compras/detalhe/", "", "Falha ao requisitar o Lote.", kTipo},
        {"DELETE", "compras/1", "", "Falha ao excluir o Lote.", kTipo},
        {"DELETE", "folha/abc", "", "Falha ao excluir o Lote.", "Código de lote inválido: 'abc'"},
    };
    for (const TCase& c : cases) {
        const TAnswer answer = Send(c.Method, c.Path, c.Body);
        const std::string name = c.Method + " " + c.Path + " " + c.Body;
        EXPECT_EQ(answer.Status, 400) << name << " " << answer.Body.dump();
        EXPECT_EQ(answer.Body["status"], false) << name;
        EXPECT_EQ(answer.Body["data"], c.Data) << name << " " << answer.Body.dump();
        // Three ways to compare: an empty Error demands no error text, a star demands some text
        // without fixing it, and other values must match exactly. A missing error field is read as
        // empty text.
        if (c.Error.empty())
            EXPECT_EQ(answer.Body.value("error", ""), "") << name << " " << answer.Body.dump();
        else if (c.Error == "*")
            EXPECT_FALSE(answer.Body.value("error", "").empty()) << name;
        else
            EXPECT_EQ(answer.Body["error"], c.Error) << name;
    }
    // Words that contain a family's word pass, whatever their letter case.
    for (const char* path : {"FOLHA/", "folhas/", "Tributos/", "licitacao/"})
        EXPECT_EQ(Send("GET", path).Status, 200) << path;
}

// The reversal body's checks in the deleting mode (DEC_10540 not "S"): the date, each lot's
// keys and what keeps its commitment or its revenue entries from going.
TEST_F(IpcLoteTest, ReversalChecks) {
    // Both lots are stored once for all cases. The payroll lot carries commitment 63 and needs a
    // date; the tax lot has neither, and its last case shows that it passes like that.
    const int payroll = Lot(12, 3);
    const int tax = Lot(30, 4);
    const TJson payrollLot = {{"id", payroll}, {"cdlote", 12}, {"idsistema", 3}, {"tplote", 1},
                              {"entCodigo", 1}, {"ano", 2024}, {"codLancamento", 63}};
    const TJson taxLot = {{"id", tax}, {"cdlote", 30}, {"idsistema", 4}, {"tplote", 1},
                          {"entCodigo", 1}, {"ano", 2024}};
    // With an empty date the field is left out of the body altogether instead of being sent as
    // empty text.
    const auto body = [](const TJson& ALot, const std::string& ADate) {
        TJson result = {{"ipcLoteDetalheArray", TJson::array({ALot})}};
        if (!ADate.empty())
            result["dataAnulacao"] = ADate;
        return result;
    };
    // The case without idsistema expects that one message, although the date and codLancamento are
    // missing too. With the system known, the blank keys are reported together, in the order id,
    // entity, commitment.
    struct TCase {
        std::string Name;
        TJson Body;
        std::string Fixture;  // a statement run before the case, undone after it
        std::vector<std::string> Expected;
    } cases[] = {
        {"sem data", body(payrollLot, ""), "",
         {"dataAnulacao: O campo Data é obrigatório."}},
        {"outro mês", body(payrollLot, "10/03/2024"), "",
         {"dataAnulacao: Você está tentando lançar uma anulação com a data no mês de Março. Não é "
          "permitido o lançamento de uma anulação fora do mês selecionado no momento"}},
        {"outro ano", body(payrollLot, "10/01/2023"), "",
         {"dataAnulacao: Você está tentando lançar uma Anulação com a data fora do exercício "
          "selecionado. Não é permitido o lançamento de uma Anulação fora do exercício selecionado "
          "no momento"}},
        {"lote sem chaves",
         body({{"idsistema", 3}, {"cdlote", 12}, {"ano", 2024}}, "10/01/2024"), "",
         {"id: O campo id está em branco. Favor preenchê-lo.",
          "entCodigo: O campo Entidade está em branco. Favor preenchê-lo.",
          "codLancamento: O campo Empenho está em branco. Favor preenchê-lo."}},
        {"sem sistema", body({{"id", 5}, {"entCodigo", 1}}, ""), "",
         {"idsistema: O campo idsistema está em branco. Favor preenchê-lo."}},
        {"empenho transportado", body(payrollLot, "10/01/2024"),
         "INSERT INTO CON_EMPENHO_RESTOS (ID, EXE_ANO, ENT_CODIGO, EMP_N_EMPENHO, EMP_ANO) VALUES"
         " (1, 2025, 1, 63, 2024)",
         {"undefined: Este empenho já foi Transportado. Empenho n.º 63/2024Não é possível efetuar "
          "a Exlusão do registro, devido que ele já foi importado para anos posteriores, para "
          "efetuar a  tarefa, exclua o resto transportado, realize a operação e transporte o resto "
          "novamente."}},
        {"empenho pago", body(payrollLot, "10/01/2024"),
         "INSERT INTO CON_PAGAMENTO (ID, ID_EMPENHO, PAG_NUMERO, EMP_N_EMPENHO, LIQ_NUMERO,"
         " ENT_CODIGO, EXE_ANO, PAG_VALOR) VALUES (1, 63, 1, 63, 1, 1, 2024, 10)",
         {"DELETE: Atenção existe 1 pagamento vinculado(s) a esse empenho."}},
        {"receita anulada", body(taxLot, ""),
         "INSERT INTO CON_LANC_RECEITA_ANULACAO (ID, RANU_CODIGO, ID_LANCRECEITA) VALUES (1, 5, 1)",
         {"DELETE: Existe lançamento de Anulação de Receita para o Lote. Lançamento(s).: 5."}},
        {"lote de tributos livre", body(taxLot, ""), "", {}},
    };
    // ID and number are both 63, so the fixtures can refer to the commitment by either column. It
    // stays in place for the whole loop, and a case adds what blocks it.
    Empenho(63, 63, payroll);
    // Revenue entry 1 belongs to the tax lot; the annulment fixture points to it through
    // ID_LANCRECEITA.
    Sql("INSERT INTO CON_LANC_RECEITA (ID, EXE_ANO, ENT_CODIGO, ID_LOTE) VALUES (1, 2024, 1, ?)",
        {tax});
    for (const TCase& c : cases) {
        // Takes away what the case before inserted. Without it the transported or paid commitment
        // would go on blocking the payroll cases after it, and the fixed ID 1 would be inserted
        // again.
        for (const char* table : {"CON_EMPENHO_RESTOS", "CON_PAGAMENTO", "CON_LANC_RECEITA_ANULACAO"})
            Sql(std::string("DELETE FROM ") + table);
        if (!c.Fixture.empty())
            Sql(c.Fixture);
        // The route follows the system in the body: 4 goes to the tax route, anything else to the
        // payroll route. A lot without a system reads as 0 and so takes the payroll route.
        const std::string route = c.Body["ipcLoteDetalheArray"][0].value("idsistema", 0) == 4
                                      ? "tributos/estornar/"
                                      : "folha/estornar/";
        const TAnswer answer = Send("POST", route, c.Body.dump());
        if (c.Expected.empty()) {
            // The one accepted case stands last for a reason: it starts a reversal, which deletes
            // the tax lot, so cases that need the lot have to come before it.
            EXPECT_EQ(answer.Status, 200) << c.Name << " " << answer.Body.dump();
            continue;
        }
        EXPECT_EQ(answer.Status, 400) << c.Name << " " << answer.Body.dump();
        EXPECT_EQ(Messages(answer), c.Expected) << c.Name;
    }
}

// Covers the import list, the reversal list and the form of an empty answer.
TEST_F(IpcLoteTest, Lists) {
    // A payroll lot with rows of two commitments is listed once per commitment.
    const int payroll = Lot(12, 3);
    Dotacao(payroll, 12, 1, 63);
    Dotacao(payroll, 12, 2, 64);
    TAnswer answer = Send("GET", "folha/");
    ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
    std::vector<int> commitments;
    for (const TJson& row : answer.Body["data"]["ipcLoteArray"])
        commitments.push_back(row.value("codLancamento", 0));
    // Sorted because the order of the list is not part of what is checked.
    std::sort(commitments.begin(), commitments.end());
    EXPECT_EQ(commitments, (std::vector<int>{63, 64})) << answer.Body.dump();

    // Only the latest tax lot in situation 1 can be reversed.
    Lot(30, 4);
    Lot(31, 4);
    // Situation 2 makes this newest lot unfit for reversal, so lot 31 is expected. Lot 30 is in
    // the right situation but older than 31.
    Lot(32, 4, 1, 1, 2);
    answer = Send("GET", "tributos/estornar/");
    ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
    const TJson& lots = answer.Body["data"]["ipcLoteDetalheArray"];
    ASSERT_EQ(lots.size(), 1u) << answer.Body.dump();
    EXPECT_EQ(lots[0]["cdlote"], 31);
    EXPECT_TRUE(lots[0]["ipcItemDotacaoArray"].empty());

    // No rows: no list.
    for (const char* path : {"tributos/?cdlote=999", "tributos/estornar/?cdlote=30",
                             "licitacao/detalhe/?cdlote=999", "receitatributos"}) {
        // An empty result is an object without the list's key, not an empty list. The reversal
        // list with cdlote=30 belongs here as well: the filter is applied to the latest lot, which
        // is 31, and does not make 30 the latest of a smaller selection.
        answer = Send("GET", path);
        EXPECT_EQ(answer.Status, 200) << path << " " << answer.Body.dump();
        EXPECT_EQ(answer.Body["data"], TJson::object()) << path << " " << answer.Body.dump();
    }
}

// Each lot of the detail carries the children of its system, selected by the lot's own keys:
// the client's filters narrow the lots, never their children, and another entity's lot of the
// same code keeps its own.
TEST_F(IpcLoteTest, DetailCarriesEachLotsChildren) {
    const int payroll = Lot(12, 3);
    Dotacao(payroll, 12, 1, 63);
    Dotacao(payroll, 12, 2, 63);
    Desconto(payroll, 12, 1);
    // A second payroll lot whose code is not asked for. Its discount has code 2, the very code the
    // request filters by, so it would show up if that filter chose the children.
    const int other = Lot(13, 3);
    Dotacao(other, 13, 1, 65);
    Desconto(other, 13, 2);
    const int tax = Lot(30, 4);
    const int item = TaxItem(tax, 30, 1);
    const int pcasp = Lot(40, 7);
    Pcasp(pcasp, 40);
    // Code 12 again, but for entity 2 and with an item 3. If children were matched by code alone,
    // that item would appear under entity 1's lot 12.
    const int foreign = Lot(12, 3, 1, 2);
    Dotacao(foreign, 12, 3, 66, 2);

    // The filters cditem=1 and codigo=2 would drop item 2 and the discount of code 1 if they
    // reached the children, yet both are expected below. The route says licitacao, while the lots
    // asked for belong to systems 3, 4 and 7.
    const TAnswer answer = Send("GET", "licitacao/detalhe/?cdlote=12;30;40&cditem=1&codigo=2");
    ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
    const TJson& lots = answer.Body["data"]["ipcLoteDetalheArray"];
    // Lots 12, 30 and 40 of entity 1. A fourth would be the lot 12 of entity 2, which the map
    // below would hide by storing it under the same code.
    ASSERT_EQ(lots.size(), 3u) << answer.Body.dump();
    // Indexed by code so that the checks do not depend on the order of the answer.
    std::map<int, TJson> byLot;
    for (const TJson& lot : lots)
        byLot[lot.value("cdlote", 0)] = lot;

    std::vector<int> rows;
    for (const TJson& row : byLot[12]["ipcItemDotacaoArray"])
        rows.push_back(row.value("cditem", 0));
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, (std::vector<int>{1, 2})) << byLot[12].dump();
    ASSERT_EQ(byLot[12]["ipcItemDotacaoDescontoArray"].size(), 1u) << byLot[12].dump();
    EXPECT_EQ(byLot[12]["ipcItemDotacaoDescontoArray"][0]["codigo"], 1);
    EXPECT_TRUE(byLot[12]["ipcItemDetalheClassArray"].empty());

    ASSERT_EQ(byLot[30]["ipcItemDetalheClassArray"].size(), 1u) << byLot[30].dump();
    const TJson& taxItem = byLot[30]["ipcItemDetalheClassArray"][0];
    // The item's own ID and the idItem of its breakdown must be the same value, which shows that
    // the breakdown hangs under its own item.
    EXPECT_EQ(taxItem["id"], item);
    ASSERT_EQ(taxItem["ipcItemDetalheArray"].size(), 1u) << taxItem.dump();
    EXPECT_EQ(taxItem["ipcItemDetalheArray"][0]["idItem"], item);
    EXPECT_TRUE(byLot[30]["ipcItemDotacaoArray"].empty());

    ASSERT_EQ(byLot[40]["ipcItemPcaspCodigoArray"].size(), 1u) << byLot[40].dump();
    EXPECT_EQ(byLot[40]["ipcItemPcaspCodigoArray"][0]["etceCodigo"], "1.1.1.1.1.01.00");
}

// What keeps a lot from being deleted, each reason alone (DEC_10540 "N").
TEST_F(IpcLoteTest, DeleteRefusals) {
    struct TCase {
        std::string Name;
        // Decides both the system of the stored lot and the route of the delete: 4 goes to the tax
        // route, the rest to the payroll route.
        int Sistema;
        // The lot's ID is generated when the case runs, so fixed text cannot hold it. Statements
        // that need it select ID_LOTE from commitment 63, which is why the tax cases get that
        // commitment too.
        std::vector<std::string> Fixture;  // after commitment 63 (ID 63) of the lot
        // The messages count what blocks the delete: two payments give 2, and a payment with an
        // annulment month is reported as an annulment instead. The case with commitment 64 shows
        // that a payment on another commitment of the lot blocks it just as well.
        std::vector<std::string> Expected;
    } cases[] = {
        {"pagamento anulado", 3,
         {"INSERT INTO CON_PAGAMENTO (ID, ID_EMPENHO, PAG_NUMERO, EMP_N_EMPENHO, LIQ_NUMERO,"
          " ENT_CODIGO, EXE_ANO, PAG_VALOR, MES_ANULACAO) VALUES (1, 63, -1, 63, 1, 1, 2024, 10,"
          " 1)"},
         {"DELETE: Atenção existe 1 Anulação de Pagamento vinculado(s) a esse empenho"}},
        {"dois pagamentos", 3,
         {"INSERT INTO CON_PAGAMENTO (ID, ID_EMPENHO, PAG_NUMERO, EMP_N_EMPENHO, LIQ_NUMERO,"
          " ENT_CODIGO, EXE_ANO, PAG_VALOR) VALUES (1, 63, 1, 63, 1, 1, 2024, 10)",
          "INSERT INTO CON_PAGAMENTO (ID, ID_EMPENHO, PAG_NUMERO, EMP_N_EMPENHO, LIQ_NUMERO,"
          " ENT_CODIGO, EXE_ANO, PAG_VALOR) VALUES (2, 63, 2, 63, 1, 1, 2024, 10)"},
         {"DELETE: Atenção existe 2 pagamento vinculado(s) a esse empenho."}},
        {"anulação de liquidação", 3,
         {"INSERT INTO CON_LIQUIDACAO_ANULACAO (ID, LANU_CODIGO, LIQ_NUMERO, EMP_N_EMPENHO,"
          " ENT_CODIGO, EXE_ANO, ID_EMPENHO) VALUES (1, 1, 1, 63, 1, 2024, 63)"},
         {"DELETE: Atenção existe 1 anulação de liquidação vinculada(s) a esse empenho."}},
        {"anulação de empenho", 3,
         {"INSERT INTO CON_EMPENHO_ANULACAO (ID, ANU_CODIGO, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO,"
          " ID_EMPENHO) VALUES (1, 1, 63, 1, 2024, 63)"},
         {"DELETE: Atenção existe 1 anulação de empenho vinculada(s) a esse empenho."}},
        {"consignação paga", 3,
         {"INSERT INTO CON_LIQUIDACAO (ID, ID_EMPENHO, LIQ_NUMERO, EMP_N_EMPENHO, ENT_CODIGO,"
          " EXE_ANO) VALUES (1, 63, 1, 63, 1, 2024)",
          "INSERT INTO CON_LANC_MOV_EXTRA_RECEITA (ID, ENT_CODIGO, EXE_ANO, MOV_NLANC, PNL_CODIGO,"
          " EMP_N_EMPENHO, LIQ_NUMERO, EMP_ANO) VALUES (70, 1, 2024, 70, 321, 63, 1, 2024)",
          "INSERT INTO CON_LANC_MOV_EXTRA_VINC (MOV_NLANC_EXT, EXE_ANO_EXT, ENT_CODIGO_EXT,"
          " MOV_NLANC_REC, EXE_ANO_REC, ENT_CODIGO_REC, MOV_VALOR) VALUES (80, 2024, 1, 70, 2024,"
          " 1, 10)"},
         {"DELETE: Não é possível excluir este lote, pois existe pagamento extra-orçamentário para "
          "as consignações.\rPara excluir este lote terá que excluir o pagamento n° 80."}},
        {"segundo empenho pago", 3,
         {"INSERT INTO CON_EMPENHO (ID, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, EMP_DATA, ID_LOTE)"
          " SELECT 64, 64, 1, 2024, '2024-01-10', ID_LOTE FROM CON_EMPENHO WHERE ID = 63",
          "INSERT INTO CON_PAGAMENTO (ID, ID_EMPENHO, PAG_NUMERO, EMP_N_EMPENHO, LIQ_NUMERO,"
          " ENT_CODIGO, EXE_ANO, PAG_VALOR) VALUES (1, 64, 1, 64, 1, 1, 2024, 10)"},
         {"DELETE: Atenção existe 1 pagamento vinculado(s) a esse empenho."}},
        {"mês protocolado", 4,
         {"INSERT INTO CON_LANC_RECEITA (ID, EXE_ANO, ENT_CODIGO, MES_MES, ID_LOTE) SELECT 1, 2024,"
          " 1, 1, ID_LOTE FROM CON_EMPENHO WHERE ID = 63",
          "INSERT INTO CON_NCGERACAO_LIVROS (EXE_ANO, ENT_CODIGO, MES, PROTOCOLO) VALUES (2024, 1,"
          " 1, 'TCE-1')"},
         {"protocolo: Não é possível realizar esta operação, pois o registro já foi protocolado "
          "no TCE. "}},
        {"receita anulada", 4,
         {"INSERT INTO CON_LANC_RECEITA (ID, EXE_ANO, ENT_CODIGO, MES_MES, ID_LOTE) SELECT 1, 2024,"
          " 1, 1, ID_LOTE FROM CON_EMPENHO WHERE ID = 63",
          "INSERT INTO CON_LANC_RECEITA_ANULACAO (ID, RANU_CODIGO, ID_LANCRECEITA) VALUES (1, 5, 1)",
          "INSERT INTO CON_LANC_RECEITA_ANULACAO (ID, RANU_CODIGO, ID_LANCRECEITA) VALUES (2, 6, 1)"},
         {"DELETE: Existe lançamento de Anulação de Receita para o Lote. Lançamento(s).: 5,6."}},
    };
    for (const TCase& c : cases) {
        // Called again for each case because the fixtures reuse the IDs 1, 63 and 70, and a
        // leftover reason would be reported in place of the one under test.
        SetUp();
        const int id = Lot(12, c.Sistema);
        // Has to come between the lot and the fixture: it stores the lot's ID, which the fixture
        // statements read back.
        Empenho(63, 63, id);
        for (const std::string& statement : c.Fixture)
            Sql(statement);
        const TAnswer answer =
            Send("DELETE", (c.Sistema == 4 ? "tributos/" : "folha/") + std::to_string(id));
        EXPECT_EQ(answer.Status, 400) << c.Name << " " << answer.Body.dump();
        EXPECT_EQ(Messages(answer), c.Expected) << c.Name;
        // A refused delete must leave the lot where it was.
        EXPECT_EQ(Count("IPC_LOTE", "ID = " + std::to_string(id)), 1) << c.Name;
    }
}

// The delete takes the lot with its own rows; another entity's lot of the same code and its
// rows stay, and a second delete finds nothing.
TEST_F(IpcLoteTest, DeleteTakesTheLotsOwnRows) {
    const int tax = Lot(30, 4);
    const int item = TaxItem(tax, 30, 1);
    const int foreign = Lot(30, 4, 1, 2);
    // The same lot code and the same item code as the tax lot of entity 1. A delete that searched
    // by codes would take these rows too, so the counts below use IDs.
    const int foreignItem = TaxItem(foreign, 30, 1, 2);
    const int payroll = Lot(12, 3);
    Dotacao(payroll, 12, 1, 63);
    Desconto(payroll, 12, 1);
    // Children of three kinds hang on one payroll lot, among them an account row stored with
    // system 7. The delete is expected to clear them by ID_LOTE, whatever system the row names.
    Pcasp(payroll, 12);

    TAnswer answer = Send("DELETE", "tributos/" + std::to_string(tax));
    ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
    EXPECT_EQ(answer.Body["status"], true);
    EXPECT_EQ(answer.Body["data"], "Lote excluído.");
    EXPECT_EQ(Count("IPC_LOTE", "ID = " + std::to_string(tax)), 0);
    EXPECT_EQ(Count("IPC_ITEM", "ID_LOTE = " + std::to_string(tax)), 0);
    // The breakdown and the revenue link are looked up by the item's ID, kept from before the
    // delete, since the item that would lead to them is gone by now.
    EXPECT_EQ(Count("IPC_ITEM_DETALHE", "ID_ITEM = " + std::to_string(item)), 0);
    EXPECT_EQ(Count("IPC_LOTE_ITEM_RECEITA", "ID_ITEM = " + std::to_string(item)), 0);
    EXPECT_EQ(Count("IPC_LOTE", "ID = " + std::to_string(foreign)), 1);
    EXPECT_EQ(Count("IPC_ITEM", "ID_LOTE = " + std::to_string(foreign)), 1);
    EXPECT_EQ(Count("IPC_ITEM_DETALHE", "ID_ITEM = " + std::to_string(foreignItem)), 1);
    EXPECT_EQ(Count("IPC_LOTE_ITEM_RECEITA", "ID_ITEM = " + std::to_string(foreignItem)), 1);

    answer = Send("DELETE", "folha/" + std::to_string(payroll));
    ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
    EXPECT_EQ(answer.Body["data"], "Lote excluído.");
    for (const char* table : {"IPC_ITEM_DOTACAO", "IPC_ITEM_DOTACAO_DESCONTO", "IPC_ITEM_PCASP_CODIGO"})
        EXPECT_EQ(Count(table, "ID_LOTE = " + std::to_string(payroll)), 0) << table;

    answer = Send("DELETE", "folha/" + std::to_string(payroll));
    // Deleting a lot that is gone is answered with 200, a false status and an error text, unlike
    // the refusals, which come with 400.
    EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
    EXPECT_EQ(answer.Body["status"], false);
    EXPECT_EQ(answer.Body["error"], "Lote não encontrado.");
}

// The same with DEC_10540 "S": reversals annul, so they need their reason, motive and the
// audit-court protocol, and the commitment may not be dated after the reversal nor have an open
// consignment; the reversal list leaves out commitments already annulled or paid, and a paid
// lot may be deleted. The server reads the flag when it starts.
class IpcLoteAnnulTest : public IpcLoteTest {
protected:
    // Runs once, before the tests of this suite. The order matters: start the session, store the
    // flag, stop the server, start it again. A flag stored after the restart would not be seen.
    static void SetUpTestSuite() {
        IpcLoteTest::SetUpTestSuite();
        // A fatal failure in the inherited setup returns from that function alone, so it has to be
        // asked about here before Session is used.
        if (Session == nullptr || ::testing::Test::HasFatalFailure())
            return;
        // Updates row 1 or inserts it if it is missing, so it works whether or not the database
        // already has that row.
        Session->Database()->ExecuteSql(
            "UPDATE OR INSERT INTO INFO_CLIENTE (ID, DEC_10540) VALUES (1, 'S') MATCHING (ID)");
        testing_support::TServerProcess& server = Session->Server();
        server.Signal(SIGTERM);
        // The old process must have ended, with exit code 0, before the server is started again;
        // otherwise the setup stops here and prints the console.
        ASSERT_EQ(server.WaitExit(), 0) << server.Console();
        ASSERT_TRUE(server.StartListening()) << server.Console();
    }
};

// Starts from a complete request that passes and spoils or completes one part per case. Unlike the
// deleting mode, the bodies carry a reason text and a motive number besides the date.
TEST_F(IpcLoteAnnulTest, ReversalChecks) {
    const int payroll = Lot(12, 3);
    // Dated 20 January so that both sides can be tried within the same month: a reversal on 10
    // January is too early, and the 25 January of the default body is fine.
    Empenho(63, 63, payroll, "2024-01-20");
    const TJson lot = {{"id", payroll}, {"cdlote", 12}, {"idsistema", 3}, {"tplote", 1},
                       {"entCodigo", 1}, {"ano", 2024}, {"codLancamento", 63}};
    const auto body = [&](const TJson& AChanges) {
        TJson result = {{"ipcLoteDetalheArray", TJson::array({lot})},
                        {"dataAnulacao", "25/01/2024"},
                        {"anuHistorico", "Folha estornada"},
                        {"idMotivo", 2}};
        // The changes replace whole values. A nullptr in a case sends the field as JSON null,
        // which the server has to treat as not filled in; empty braces arrive as null here and
        // leave the body as it is.
        if (AChanges.is_object())
            result.update(AChanges);
        return result;
    };
    // The common start of two messages, one for the number and one for the year of the protocol.
    // It ends in a carriage return that is part of the text being compared. Both come with motive
    // 1; motive 2 passes without a protocol.
    const std::string motive = "protocoloTCE: Quando o Motivo for \"1 - Ressarcimento de recursos "
                               "aos cofres públicos (determinação do TCE-MT)\"\r";
    struct TCase {
        std::string Name;
        TJson Body;
        // When false, no consignment is stored and Annulled has no effect.
        bool Consignment;
        // The link is worth 10. With 0 annulled the whole 10 still ties the consignment to payment
        // 80 and the reversal is refused; with 10 annulled nothing is left open and it is
        // accepted.
        double Annulled;  // of the consignment's link
        std::vector<std::string> Expected;
    } cases[] = {
        {"motivo 1 sem data nem protocolo",
         body({{"dataAnulacao", nullptr}, {"anuHistorico", " "}, {"idMotivo", 1}}), false, 0,
         {"anuHistorico: O campo motivo da anulação é obrigatório.",
          "dataAnulacao: O campo Data é obrigatório.",
          motive + "O Número do Protocolo deve ser informado.",
          motive + "O Ano do Protocolo deve ser informado."}},
        {"sem motivo", body({{"idMotivo", nullptr}}), false, 0,
         {"idMotivo: O campo Motivo é obrigatório."}},
        {"motivo 1 com protocolo", body({{"idMotivo", 1}, {"protocoloTCE", 7}, {"anoTCE", 2024}}),
         false, 0, {}},
        {"antes do empenho", body({{"dataAnulacao", "10/01/2024"}}), false, 0,
         {"dataAnulacao: A data informada não pode ser menor que a data do empenho."}},
        {"consignação vinculada", body({}), true, 0,
         {": A consignação extra orçamentária da conta nº 321 do empenho 63 está vinculada ao "
          "pagamento extra orçamentário nº 80."}},
        {"consignação desvinculada", body({}), true, 10, {}},
    };
    for (const TCase& c : cases) {
        // Consignacao writes fixed IDs, and a link left from the case before would block the next
        // one, so its three tables are emptied first.
        for (const char* table : {"CON_OP", "CON_LANC_MOV_EXTRA_RECEITA", "CON_LANC_MOV_EXTRA_VINC"})
            Sql(std::string("DELETE FROM ") + table);
        if (c.Consignment)
            Consignacao(63, 10, c.Annulled);
        const TAnswer answer = Send("POST", "folha/estornar/", c.Body.dump());
        if (c.Expected.empty()) {
            EXPECT_EQ(answer.Status, 200) << c.Name << " " << answer.Body.dump();
            continue;
        }
        EXPECT_EQ(answer.Status, 400) << c.Name << " " << answer.Body.dump();
        EXPECT_EQ(Messages(answer), c.Expected) << c.Name;
    }
}

// One lot with three commitments in three states: 63 is untouched, 64 is annulled and 65 is paid.
// The list should keep the first alone.
TEST_F(IpcLoteAnnulTest, ReversalListAndDelete) {
    const int payroll = Lot(12, 3);
    Dotacao(payroll, 12, 1, 63);
    Dotacao(payroll, 12, 2, 64);
    Dotacao(payroll, 12, 3, 65);
    // The commitments use the numbers already given to the appropriation rows. That match is what
    // relates a row of the lot to the annulment or payment of its commitment.
    Empenho(63, 63, payroll);
    Empenho(64, 64, payroll);
    Empenho(65, 65, payroll);
    Sql("INSERT INTO CON_EMPENHO_ANULACAO (ID, ANU_CODIGO, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO,"
        " ID_EMPENHO) VALUES (1, 1, 64, 1, 2024, 64)");
    // Stored without an annulment month, so the payment counts as standing.
    Pagamento(1, 65, 1, 65);

    const TAnswer answer = Send("GET", "folha/estornar/");
    ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
    const TJson& lots = answer.Body["data"]["ipcLoteDetalheArray"];
    ASSERT_EQ(lots.size(), 1u) << answer.Body.dump();
    // One entry is left although the lot has three rows: leaving out happens per commitment, not
    // for the lot as a whole.
    EXPECT_EQ(lots[0]["codLancamento"], 63);

    // The same lot has an annulled and a paid commitment, two states that DeleteRefusals expects
    // to block the delete when the flag is "N".
    const TAnswer deleted = Send("DELETE", "folha/" + std::to_string(payroll));
    EXPECT_EQ(deleted.Status, 200) << deleted.Body.dump();
    EXPECT_EQ(deleted.Body["data"], "Lote excluído.");
}

}  // namespace ipc_lote_tests
