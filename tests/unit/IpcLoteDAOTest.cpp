// The lots of the sibling systems on a real database: a lot's identity with its entity, the
// children kept within their lot, the value rules of the writes, the numbering of account-code
// items (also under concurrent saves), the credit months of tax items, the delete of a lot with
// its rows, and the lot bodies bound from JSON with their children.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "TestRequests.hpp"
#include "domain/lots/IpcItemDAO.hpp"
#include "domain/lots/IpcItemDotacaoDAO.hpp"
#include "domain/lots/IpcItemDotacaoDescontoDAO.hpp"
#include "domain/lots/IpcLoteDAO.hpp"
#include "domain/lots/IpcLoteItemReceitaDAO.hpp"
#include "domain/lots/IpcLoteValidaDAO.hpp"
#include "domain/lots/IpcitemDetalheDAO.hpp"
#include "domain/lots/IpcitemPcaspCodigoDAO.hpp"
#include "framework/Json.hpp"
#include "support/SchemaDatabaseTest.hpp"

namespace ipc_lote_dao_tests {

using test_database::TEngine;

class IpcLoteDb : public test_database::TSchemaDatabaseTest {
protected:
    static THorseRequest Request(int AEntidade = 1, const std::string& APath = "/ipc/lote/x/") {
        return test_requests::LiveRequest({{"exercicio", "2024"},
                                           {"entidade", std::to_string(AEntidade)},
                                           {"competencia", "3"},
                                           {"idusuario", "7"}},
                                          APath);
    }
    static TIpcLote Lot(int ACode, int ASystem = 4, int AType = 3) {
        TIpcLote lot;
        lot.Fcdlote = ACode;
        lot.Fidsistema = ASystem;
        lot.Ftplote = AType;
        lot.Fdtinicio = "01/03/2024";
        lot.Fdtfim = "31/03/2024";
        lot.Fvltotal = 150.5;
        return lot;
    }
    int SaveLot(TIpcLote ALot, int AEntidade = 1) {
        THorseRequest request = Request(AEntidade);
        return TIpcLoteDAO(Db()).AppendEditRecord(ALot, TTipoAcaoGravar::tpPost, request).Fid;
    }
    TClientDataSet Rows(const std::string& ASql) {
        auto data = Db().GetDataSet(ASql, true);
        TClientDataSet rows = data->DataSet();
        rows.First();
        return rows;
    }
    int Count(const std::string& ATable, const std::string& ACondition) {
        return static_cast<int>(
            Db().GetValueFromSql("SELECT COUNT(*) AS N FROM " + ATable + " WHERE " + ACondition)["N"]
                .AsInteger());
    }
};

// The same code, system, exercise and type under two entities are two lots; a second write of
// one entity's lot keeps its row and ID. The request gives exercise, entity and user; a body
// without situation or count stores them empty, while a 0 stays 0.
TEST_P(IpcLoteDb, LotIdentityHoldsTheEntity) {
    TIpcLote lot = Lot(7, 3, 1);
    const int first = SaveLot(lot, 1);
    const int other = SaveLot(lot, 2);
    EXPECT_NE(first, other);
    lot.Fvltotal = 99.9;
    lot.Fsituacao = 0;
    lot.Fqtdtotal = 2;
    EXPECT_EQ(SaveLot(lot, 1), first);

    TClientDataSet rows = Rows(
        "SELECT ID, ENT_CODIGO, ANO, USUARIO, VLTOTAL, SITUACAO, QTDTOTAL, DATAMOD FROM IPC_LOTE"
        " ORDER BY ENT_CODIGO");
    ASSERT_EQ(rows.RecordCount(), 2);
    EXPECT_EQ(rows.ValueByName("ID").AsInteger(), first);
    EXPECT_EQ(rows.ValueByName("ANO").AsInteger(), 2024);
    EXPECT_EQ(rows.ValueByName("USUARIO").AsInteger(), 7);
    EXPECT_DOUBLE_EQ(rows.ValueByName("VLTOTAL").AsFloat(), 99.9);
    EXPECT_EQ(rows.ValueByName("SITUACAO").AsInteger(), 0);
    EXPECT_EQ(rows.ValueByName("QTDTOTAL").AsInteger(), 2);
    EXPECT_FALSE(rows.ValueByName("DATAMOD").IsNull());
    rows.Next();
    EXPECT_EQ(rows.ValueByName("ENT_CODIGO").AsInteger(), 2);
    EXPECT_DOUBLE_EQ(rows.ValueByName("VLTOTAL").AsFloat(), 150.5);
    EXPECT_TRUE(rows.ValueByName("SITUACAO").IsNull());
    EXPECT_TRUE(rows.ValueByName("QTDTOTAL").IsNull());

    // The list shows the entity's lot alone, with its identity text and type letter.
    THorseRequest request = Request(2);
    auto list = TIpcLoteDAO(Db()).getIpcLote(request, "tributos");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->Count(), 1);
    EXPECT_EQ(list->Items[0]->Fchave, "73202412");
    EXPECT_EQ(list->Items[0]->Ftipolote, "L");
    EXPECT_EQ(list->Items[0]->Fsituacao, kNullInt);
    THorseRequest third = Request(3);
    EXPECT_EQ(TIpcLoteDAO(Db()).getIpcLote(third, "tributos"), nullptr);
}

// A lot of another entity with the same codes has items, rows and breakdowns of its own: saving
// them touches nothing of the first lot's.
TEST_P(IpcLoteDb, ChildrenMatchWithinTheirLot) {
    const int mine = SaveLot(Lot(20), 1);
    const int theirs = SaveLot(Lot(20), 2);
    for (const auto& [lot, value] : {std::pair{mine, 10.0}, std::pair{theirs, 20.0}}) {
        TIpcItem item;
        item.Fid_lote = lot;
        item.Fcdlote = 20;
        item.Fidsistema = 4;
        item.Fano = 2024;
        item.Ftplote = 3;
        item.Fcditem = 1;
        item.Fvalorparcela = value;
        TIpcItemDAO(Db()).AppendEditRecord(item, TTipoAcaoGravar::tpPost);
        TIpcItemDotacao row;
        row.Fid_lote = lot;
        row.Fcdlote = 20;
        row.Fidsistema = 3;
        row.Fano = 2024;
        row.Ftplote = 1;
        row.Fcditem = 1;
        row.Fcompetencia = 3;
        row.Fvalor = value;
        THorseRequest request = Request();
        TIpcItemDotacaoDAO(Db()).AppendEditRecord(row, TTipoAcaoGravar::tpPost, request);
    }
    EXPECT_EQ(Count("IPC_ITEM", "ID_LOTE = " + std::to_string(mine) + " AND VALORPARCELA = 10"), 1);
    EXPECT_EQ(Count("IPC_ITEM", "ID_LOTE = " + std::to_string(theirs) + " AND VALORPARCELA = 20"),
              1);
    EXPECT_EQ(Count("IPC_ITEM_DOTACAO", "ID_LOTE = " + std::to_string(mine) + " AND VALOR = 10"), 1);
    EXPECT_EQ(Count("IPC_ITEM_DOTACAO", "1 = 1"), 2);
}

// The value rules of the item writes: tax kind 0 is a kind (named in the list), an item
// without account or revenue heading stores -9999 and 0, an account the sibling marks as not
// posted keeps its negative code, a one-digit sub-element gets its leading zero, a bad date
// is refused with its text.
TEST_P(IpcLoteDb, ItemValueRules) {
    const int lot = SaveLot(Lot(30));
    TIpcItem item;
    item.Fid_lote = lot;
    item.Fcdlote = 30;
    item.Fidsistema = 4;
    item.Fano = 2024;
    item.Ftplote = 3;
    item.Fcditem = 1;
    item.Fcompetencia = 3;
    item.Fcdentidadecontabil = 1;
    item.Fcipimposto = 0;
    item.Fdtcredito = "05/03/2024";
    TIpcItemDAO dao(Db());
    dao.AppendEditRecord(item, TTipoAcaoGravar::tpPost);
    EXPECT_GT(item.Fid, 0);
    EXPECT_EQ(item.Fcditem, 1);
    TIpcItem unposted = item;
    unposted.Fid = kNullInt;
    unposted.Fcditem = 2;
    unposted.Fcdcontacorrente = -2;
    unposted.Fcdrubrica = 510;
    unposted.Fcipimpostoorigem = 3;
    dao.AppendEditRecord(unposted, TTipoAcaoGravar::tpPost);

    TClientDataSet rows = Rows(
        "SELECT CDITEM, CIPIMPOSTO, CDCONTACORRENTE, CDRUBRICA FROM IPC_ITEM ORDER BY CDITEM");
    EXPECT_EQ(rows.ValueByName("CIPIMPOSTO").AsInteger(), 0);
    EXPECT_EQ(rows.ValueByName("CDCONTACORRENTE").AsInteger(), -9999);
    EXPECT_EQ(rows.ValueByName("CDRUBRICA").AsInteger(), 0);
    rows.Next();
    EXPECT_EQ(rows.ValueByName("CDCONTACORRENTE").AsInteger(), -2);
    EXPECT_EQ(rows.ValueByName("CDRUBRICA").AsInteger(), 510);

    THorseRequest request = Request(1, "/ipc/lote/tributos/detalhe/");
    auto items = dao.getIpcItem(request);
    ASSERT_NE(items, nullptr);
    ASSERT_EQ(items->Count(), 2);
    EXPECT_EQ(items->Items[0]->Fimposto, "Contribuição de Melhoria");
    EXPECT_EQ(items->Items[1]->Fimposto, "ISS");  // the kind of origin names it

    TIpcItemDetalhe part;
    part.Fid_item = item.Fid;
    part.Fcditemdetalhe = 1;
    part.Fcipimpostodetalhe = 0;
    part.Fvalorparceladetalhe = 4;
    TIpcitemDetalheDAO(Db()).AppendEditRecord(part, TTipoAcaoGravar::tpPost);
    request.Query = {{"idItem", std::to_string(item.Fid)}};
    auto parts = TIpcitemDetalheDAO(Db()).getIpcitemDetalhe(request);
    ASSERT_NE(parts, nullptr);
    EXPECT_EQ(parts->Items[0]->Fimpostodetalhe, "Contribuição de Melhoria");

    for (const auto& [given, stored] : {std::pair{"5", "05"}, std::pair{"12", "12"}}) {
        TIpcItemDotacao row;
        row.Fid_lote = lot;
        row.Fcditem = std::stoi(stored);
        row.Fcompetencia = 3;
        row.Fcdlote = 30;
        row.Fidsistema = 3;
        row.Fano = 2024;
        row.Ftplote = 1;
        row.Fsub_elemento = given;
        TIpcItemDotacaoDAO(Db()).AppendEditRecord(row, TTipoAcaoGravar::tpPost, request);
        EXPECT_EQ(Db().GetValueFromSql("SELECT SUB_ELEMENTO, TIPO_FOLHA, DESDOBRAMENTO_FONTE FROM"
                                       " IPC_ITEM_DOTACAO WHERE ID = " +
                                       std::to_string(row.Fid))["SUB_ELEMENTO"]
                      .AsString(),
                  stored);
    }
    EXPECT_EQ(Count("IPC_ITEM_DOTACAO", "TIPO_FOLHA = 0 AND DESDOBRAMENTO_FONTE = 0"), 2);

    TIpcLote bad = Lot(31);
    bad.Fdtinicio = "31/02/2024";
    try {
        SaveLot(bad);
        ADD_FAILURE() << "a data inválida foi gravada";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("Data inválida"), std::string::npos) << e.what();
    }
}

// New account-code items of a lot take 1, 2, ... in their lot alone, also when saves run at the
// same moment on their own connections; an update keeps the item's number.
TEST_P(IpcLoteDb, AccountCodeItemsAreNumberedWithinTheirLot) {
    const int lot = SaveLot(Lot(40, 7, 1));
    SaveLot(Lot(40, 7, 1), 2);
    constexpr int kThreads = 4, kEach = 3;
    std::vector<std::thread> threads;
    std::vector<std::string> failures(kThreads);
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&, i] {
            try {
                auto connection = FDb->Connect();
                THorseRequest request = Request();
                connection->Starttransaction();
                for (int n = 0; n < kEach; ++n) {
                    TIpcItemPcaspCodigo item;
                    item.Fid_lote = lot;
                    item.Fcdlote = 40;
                    item.Fidsistema = 7;
                    item.Fano = 2024;
                    item.Ftplote = 1;
                    item.Fent_codigo = 1;
                    item.Fvalor = 1;
                    TIpcitemPcaspCodigoDAO(*connection)
                        .AppendEditRecord(item, TTipoAcaoGravar::tpPost, request);
                }
                connection->CommitTransaction();
            } catch (const std::exception& e) {
                failures[i] = e.what();
            }
        });
    }
    for (auto& thread : threads) thread.join();
    for (const auto& failure : failures) EXPECT_EQ(failure, "");
    auto row = Db().GetValueFromSql(
        "SELECT COUNT(*) AS N, COUNT(DISTINCT CDITEM) AS D, MAX(CDITEM) AS M, MAX(USUARIO) AS U"
        " FROM IPC_ITEM_PCASP_CODIGO");
    EXPECT_EQ(row["N"].AsInteger(), kThreads * kEach);
    EXPECT_EQ(row["D"].AsInteger(), kThreads * kEach);
    EXPECT_EQ(row["M"].AsInteger(), kThreads * kEach);
    EXPECT_EQ(row["U"].AsInteger(), 7);

    // The same lot code of the other entity starts at 1; an update writes the number given.
    THorseRequest other = Request(2);
    TIpcItemPcaspCodigo item;
    item.Fcdlote = 40;
    item.Fidsistema = 7;
    item.Fano = 2024;
    item.Ftplote = 1;
    item.Fent_codigo = 2;
    TIpcitemPcaspCodigoDAO(Db()).AppendEditRecord(item, TTipoAcaoGravar::tpPost, other);
    EXPECT_EQ(Count("IPC_ITEM_PCASP_CODIGO", "ENT_CODIGO = 2 AND CDITEM = 1"), 1);
    item.Fcditem = 1;
    item.Fvalor = 55;
    TIpcitemPcaspCodigoDAO(Db()).AppendEditRecord(item, TTipoAcaoGravar::tpPut, other);
    EXPECT_EQ(Count("IPC_ITEM_PCASP_CODIGO", "ENT_CODIGO = 2"), 1);
    EXPECT_EQ(Count("IPC_ITEM_PCASP_CODIGO", "ENT_CODIGO = 2 AND VALOR = 55"), 1);
}

// The credit months of the tax items of some lots, joined by commas; empty when none matches.
TEST_P(IpcLoteDb, CreditMonthsOfTaxItems) {
    const int lot = SaveLot(Lot(50));
    int code = 0;
    for (const char* date : {"10/03/2024", "20/03/2024", "02/04/2024"}) {
        TIpcItem item;
        item.Fid_lote = lot;
        item.Fcdlote = 50;
        item.Fidsistema = 4;
        item.Fano = 2024;
        item.Ftplote = 3;
        item.Fcditem = ++code;
        item.Fdtcredito = date;
        TIpcItemDAO(Db()).AppendEditRecord(item, TTipoAcaoGravar::tpPost);
    }
    THorseRequest request = Request();
    TIpcItemDAO dao(Db());
    const std::string months = dao.getIpcItemCompetencia(request, "50, 51", 4);
    EXPECT_TRUE(months == "3,4" || months == "4,3") << months;
    EXPECT_EQ(dao.getIpcItemCompetencia(request, "51", 4), "");
    EXPECT_EQ(dao.getIpcItemCompetencia(request, "50", 3), "");
    EXPECT_THROW(dao.getIpcItemCompetencia(request, "50;1=1", 4), std::invalid_argument);
}

// The delete of a lot takes its own rows of every kind and the lot row; another lot keeps
// everything, and the documents generated from the lot stay.
TEST_P(IpcLoteDb, LotDeleteTakesItsRows) {
    const int lot = SaveLot(Lot(60));
    const int kept = SaveLot(Lot(60), 2);
    for (const int owner : {lot, kept}) {
        TIpcItem item;
        item.Fid_lote = owner;
        item.Fcditem = 1;
        TIpcItemDAO(Db()).AppendEditRecord(item, TTipoAcaoGravar::tpPost);
        TIpcItemDetalhe part;
        part.Fid_item = item.Fid;
        part.Fcditemdetalhe = 1;
        TIpcitemDetalheDAO(Db()).AppendEditRecord(part, TTipoAcaoGravar::tpPost);
        THorseRequest request = Request();
        TIpcLoteItemReceita link;
        link.Fid_item = item.Fid;
        link.Fcdlote = 60;
        link.Fcditem = 1;
        link.Frec_nlanc = owner;
        link.Fexe_ano = 2024;
        link.Fent_codigo = owner == lot ? 1 : 2;
        TIpcLoteItemReceitaDAO(Db()).AppendEditRecord(link, TTipoAcaoGravar::tpPost, request);
        TIpcItemDotacao row;
        row.Fid_lote = owner;
        row.Fcdlote = 60;
        row.Fidsistema = 3;
        row.Fano = 2024;
        row.Ftplote = 1;
        row.Fcditem = 1;
        TIpcItemDotacaoDAO(Db()).AppendEditRecord(row, TTipoAcaoGravar::tpPost, request);
        TIpcItemDotacaoDesconto deduction;
        deduction.Fid_lote = owner;
        deduction.Fcodigo = 1;
        TIpcItemDotacaoDescontoDAO(Db()).AppendEditRecord(deduction, TTipoAcaoGravar::tpPost,
                                                          request);
        TIpcItemPcaspCodigo code;
        code.Fid_lote = owner;
        code.Fcditem = 1;
        TIpcitemPcaspCodigoDAO(Db()).AppendEditRecord(code, TTipoAcaoGravar::tpPut, request);
    }
    Db().ExecuteSql("INSERT INTO CON_LANC_RECEITA (ID, EXE_ANO, ENT_CODIGO, REC_NLANC, ID_LOTE)"
                    " VALUES (900, 2024, 1, 1, " + std::to_string(lot) + ")");

    TIpcLoteDAO dao(Db());
    EXPECT_TRUE(dao.DeleteRecordWithChildren(lot));
    EXPECT_FALSE(dao.DeleteRecordWithChildren(lot));
    const std::string mine = std::to_string(lot);
    const std::string theirs = std::to_string(kept);
    for (const char* table :
         {"IPC_ITEM", "IPC_ITEM_DOTACAO", "IPC_ITEM_DOTACAO_DESCONTO", "IPC_ITEM_PCASP_CODIGO"}) {
        EXPECT_EQ(Count(table, "ID_LOTE = " + mine), 0) << table;
        EXPECT_EQ(Count(table, "ID_LOTE = " + theirs), 1) << table;
    }
    EXPECT_EQ(Count("IPC_ITEM_DETALHE", "1 = 1"), 1);
    EXPECT_EQ(Count("IPC_LOTE_ITEM_RECEITA", "ENT_CODIGO = 2"), 1);
    EXPECT_EQ(Count("IPC_LOTE_ITEM_RECEITA", "1 = 1"), 1);
    EXPECT_EQ(Count("IPC_LOTE", "1 = 1"), 1);
    EXPECT_EQ(Count("CON_LANC_RECEITA", "ID = 900"), 1);
}

// The shortfalls of a month are replaced as a whole: the delete takes every user's of that
// entity, exercise and month.
TEST_P(IpcLoteDb, ShortfallsOfAMonth) {
    TIpcLoteValidaDAO dao(Db());
    THorseRequest request = Request();
    for (const auto& [user, month] : {std::pair{7, 3}, std::pair{8, 3}, std::pair{7, 4}}) {
        TIpcLoteValida row;
        row.Fent_codigo = 1;
        row.Fexe_ano = 2024;
        row.Fdes_codreduzido = 100 + user;
        row.Fcompetencia = month;
        row.Fusuario = user;
        row.Fvlr_tyn = 10;
        dao.AppendEditRecord(row, TTipoAcaoGravar::tpPost, request);
        EXPECT_GT(row.Fid, 0);
    }
    auto list = dao.getIpcLote(request);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Count(), 2);
    EXPECT_TRUE(dao.DeleteRecordById(1, 2024, 3));
    EXPECT_EQ(dao.getIpcLote(request), nullptr);
    EXPECT_EQ(Count("IPC_LOTE_VALIDA_SALDO_TEMP", "COMPETENCIA = 4"), 1);
}

INSTANTIATE_TEST_SUITE_P(IpcLote, IpcLoteDb,
                         ::testing::Values(TEngine::Embedded, TEngine::Server),
                         [](const auto& info) {
                             return std::string(test_database::EngineName(info.param));
                         });

// A lot body binds with its lots and their children; a deduction never shows the import's own
// members, and values that do not convert are refused.
TEST(IpcLoteBody, BindsWithChildren) {
    const TJson body = TJsonText::Parse(R"({
        "cocCodigoPadrao": 12, "empDataPadrao": "10/03/2024", "idMotivo": null,
        "ipcLoteDetalheArray": [
          {"cdlote": 5, "idsistema": 3, "vltotal": 10.5,
           "ipcItemDotacaoArray": [{"cdlote": 5, "provCodigo": 9001, "valor": 1}],
           "ipcItemDotacaoDescontoArray": [{"codigo": 2, "codContaCorrente": 4}]},
          null,
          {"cdlote": 6, "idsistema": 4,
           "ipcItemDetalheClassArray": [{"cditem": 1, "ipcItemDetalheArray": [{"cditemdetalhe": 1}]}]}
        ]})");
    auto model = JsonToModel<TIpcLoteDetalheClass>(body);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->FcocCodigoPadrao, 12);
    EXPECT_EQ(model->FempDataPadrao, "10/03/2024");
    EXPECT_EQ(model->FidMotivo, kNullInt);
    ASSERT_EQ(model->Count(), 2);
    const auto& payroll = *model->FipcLoteDetalheArray[0];
    EXPECT_EQ(payroll.Fsituacao, kNullInt);
    ASSERT_EQ(payroll.FipcItemDotacaoArray.size(), 1u);
    EXPECT_EQ(payroll.FipcItemDotacaoArray[0]->Fprov_codigo, 9001);
    ASSERT_EQ(payroll.FipcItemDotacaoDescontoArray.size(), 1u);
    EXPECT_EQ(payroll.FipcItemDotacaoDescontoArray[0]->Fcod_conta_corrente, 4);
    const auto& tax = *model->FipcLoteDetalheArray[1];
    ASSERT_EQ(tax.FipcItemDetalheClassArray.size(), 1u);
    EXPECT_EQ(tax.FipcItemDetalheClassArray[0]->FipcItemDetalheArray.size(), 1u);

    const TJson json = model->Marshal();
    const TJson& deduction = json["ipcLoteDetalheArray"][0]["ipcItemDotacaoDescontoArray"][0];
    EXPECT_EQ(deduction["codContaCorrente"], 4);
    for (const char* hidden : {"historico", "idDespesa", "id_despesa", "oldLvrRazao", "old_lvr_razao"})
        EXPECT_FALSE(deduction.contains(hidden)) << hidden;
    EXPECT_EQ(json["ipcLoteDetalheArray"][1]["ipcItemDetalheClassArray"][0]["ipcItemDetalheArray"]
                  .size(),
              1u);

    EXPECT_THROW(JsonToModel<TIpcLoteDetalheClass>(
                     TJsonText::Parse(R"({"ipcLoteDetalheArray": {"cdlote": 1}})")),
                 std::invalid_argument);
    EXPECT_THROW(JsonToModel<TIpcLoteDetalheClass>(
                     TJsonText::Parse(R"({"ipcLoteDetalheArray": [{"cdlote": "cinco"}]})")),
                 std::invalid_argument);
}

}  // namespace ipc_lote_dao_tests
