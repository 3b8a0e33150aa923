/*
 * Lists, saves, deletes and looks up rows of ENTIDADE_TORVANE. The list and the server lookup
 * share one select: the first lets the request's query narrow it, the second wraps it as a
 * subquery and adds its own conditions. Saving matches on entity, server code and system, and the
 * database hands back the row's ID, which deletion takes as its key. The Fkv_ip and Fkv_porta
 * members are in the JSON table but not in the select or the upsert.
 */
#include "domain/entities/ConEntidadeTorvaneDAO.hpp"

#include <stdexcept>

#include "framework/Ascii.hpp"
#include "framework/LibRtti.hpp"
#include "server/core/KvServer.hpp"
#include "server/http/HorseRequest.hpp"

const TModelTable& TConEntidadeTorvane::ModelTable() {
    static const TModelTable table = MakeModelTable<TConEntidadeTorvane>(
        "TConEntidadeTorvane", std::nullopt, std::nullopt,
        {JsonField(&TConEntidadeTorvane::Fent_codigo, "ent_codigo", "entCodigo"),
         JsonField(&TConEntidadeTorvane::Fid, "id", "id"),
         JsonField(&TConEntidadeTorvane::Fid_sistema, "id_sistema", "idSistema"),
         JsonField(&TConEntidadeTorvane::Fip, "ip", "ip"),
         JsonField(&TConEntidadeTorvane::Fporta, "porta", "porta"),
         JsonField(&TConEntidadeTorvane::Fsrv_codigo, "srv_codigo", "srvCodigo"),
         JsonField(&TConEntidadeTorvane::Fkv_ip, "kv_ip", "kvIp"),
         JsonField(&TConEntidadeTorvane::Fkv_porta, "kv_porta", "kvPorta")});
    return table;
}

namespace ConEntidadeTorvaneDetail {

constexpr const char* kSelectTorvane =
    "SELECT CEH.ID, CEH.ENT_CODIGO, CEH.SRV_CODIGO, CEH.ID_SISTEMA, CEH.IP, CEH.PORTA"
    " FROM ENTIDADE_TORVANE CEH";

}  // namespace ConEntidadeTorvaneDetail

std::shared_ptr<TConEntidadeVuvivovaList> TConEntidadeTorvaneDAO::getConEntidadeTorvane(
    THorseRequest& Req) {
    return TLibFunctionsDatabase::OpenModelList<TConEntidadeTorvane>(
        Req, FConnection, ConEntidadeTorvaneDetail::kSelectTorvane, kConEntidadeVuvivovaMember,
        &Req.Query);
}

TConEntidadeTorvane& TConEntidadeTorvaneDAO::AppendEditRecord(
    TConEntidadeTorvane& AConEntidadeTorvane, TTipoAcaoGravar ATipoAcaoGravar) {
    const std::string ip = TAscii::Trim(AConEntidadeTorvane.Fip);
    // No address is stored as null. Blanks trim down to an empty text, and a text holding the
    // digits of kNullInt, a null number turned into text, counts as no address too.
    const bool noIp = ip.empty() || ip == std::to_string(kNullInt);
    // The record's own id plays no part in the match. Saving entity 5, server 2, system 3 twice
    // with different ports leaves one row with the second port, and both saves return the same ID.
    auto saved = FConnection.GetDataSet(
        "UPDATE OR INSERT INTO ENTIDADE_TORVANE (ENT_CODIGO, SRV_CODIGO, ID_SISTEMA, IP, PORTA)"
        " VALUES (:ENT_CODIGO, :SRV_CODIGO, :ID_SISTEMA, :IP, :PORTA)"
        " MATCHING (ENT_CODIGO, SRV_CODIGO, ID_SISTEMA) RETURNING ID",
        false);
    saved->addParameter("ENT_CODIGO", AConEntidadeTorvane.Fent_codigo)
        .addParameter("SRV_CODIGO", AConEntidadeTorvane.Fsrv_codigo)
        .addParameter("ID_SISTEMA", AConEntidadeTorvane.Fid_sistema)
        .addParameter("IP", noIp ? TFieldValue() : TFieldValue(ip))
        .addParameter("PORTA", AConEntidadeTorvane.Fporta)
        .open();
    TClientDataSet& row = saved->DataSet();
    // Without a returned row the record keeps the id it came with.
    if (!row.IsEmpty()) {
        row.First();
        AConEntidadeTorvane.Fid = static_cast<int>(row.ValueByName("ID").AsInteger());
    }
    return AConEntidadeTorvane;
}

bool TConEntidadeTorvaneDAO::DeleteRecordById(int Aid) {
    return FConnection.ExecuteSql("DELETE FROM ENTIDADE_TORVANE WHERE ID = ?", {Aid}) > 0;
}

std::shared_ptr<IDataSet> TConEntidadeTorvaneDAO::getInfoServidor(int AEntidade, int AidSistema) {
    return getInfoServidor(AEntidade, AidSistema, TKvServer::IsMaquinaBrisden());
}

std::shared_ptr<IDataSet> TConEntidadeTorvaneDAO::getInfoServidor(int AEntidade, int AidSistema,
                                                                  bool AMaquinaBrisden) {
    // On a maker's machine the caller's entity is ignored: 5 becomes -1. Elsewhere 5 stays 5, and
    // 0 or a negative value leaves the rows of every entity in the result.
    const int entity = AMaquinaBrisden ? -1 : AEntidade;
    std::string sql = std::string(" SELECT TMP.* FROM (") +
                      ConEntidadeTorvaneDetail::kSelectTorvane +
                      ") TMP WHERE TMP.ID_SISTEMA = :ID_SISTEMA";
    // The flag has to be tested as well, since -1 alone would fail the "above 0" test. The same
    // variable guards the condition in the text and its parameter below, so the two stay in step.
    const bool byEntity = AMaquinaBrisden || entity > 0;
    if (byEntity)
        sql += " AND TMP.ENT_CODIGO = :ENT_CODIGO";
    sql += " ORDER BY TMP.ID_SISTEMA";
    auto dataSet = FConnection.GetDataSet(sql, false);
    dataSet->addParameter("ID_SISTEMA", AidSistema);
    if (byEntity)
        dataSet->addParameter("ENT_CODIGO", entity);
    dataSet->open();
    return dataSet;
}
