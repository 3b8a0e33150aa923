/*
 * Reads, saves and deletes the account-code items of lots in IPC_ITEM_PCASP_CODIGO on the caller's
 * connection. Reads are confined to the entity and exercise of the request before the query's own
 * filter applies. A save binds the model once and then takes one of two paths: tpPost inserts
 * under a number counted within the lot, and other actions upsert by the item's code. Both paths
 * share one column list and bring the row's ID back into the model.
 */
#include "domain/lots/IpcitemPcaspCodigoDAO.hpp"

#include <string>

#include "domain/creditors/CreditorValues.hpp"
#include "domain/creditors/RegisterListRead.hpp"
#include "domain/lots/IpcLoteStorage.hpp"
#include "framework/Filters.hpp"
#include "framework/Numbering.hpp"
#include "server/core/KvDadosCompetencia.hpp"

namespace IpcitemPcaspCodigoDAODetail {

// Shared by the upsert and the plain insert, which put their own verb before it and their own
// ending after it. Each named parameter needs an entry in the bound values of AppendEditRecord;
// DATAMOD has none because the database fills in its current date.
constexpr const char* kColumns =
    " (CDLOTE, IDSISTEMA, ANO, TPLOTE, CDITEM, ETCE_CODIGO, ESPECIFICACAO, TIPO_CONTA,"
    " TIPO_SALDO, TIPO_LANCAMENTO, VALOR, ENT_CODIGO, USUARIO, DATAMOD, TIPO_MOVIMENTO,"
    " MOVIMENTO, NMENTIDADE, EMP_NUMERO, EMP_ANO, DT_MOVIMENTO, BEM_CODIGO, BEM_PLAQUETA, ID_LOTE)"
    " VALUES (:CDLOTE, :IDSISTEMA, :ANO, :TPLOTE, :CDITEM, :ETCE_CODIGO, :ESPECIFICACAO,"
    " :TIPO_CONTA, :TIPO_SALDO, :TIPO_LANCAMENTO, :VALOR, :ENT_CODIGO, :USUARIO, CURRENT_DATE,"
    " :TIPO_MOVIMENTO, :MOVIMENTO, :NMENTIDADE, :EMP_NUMERO, :EMP_ANO, :DT_MOVIMENTO,"
    " :BEM_CODIGO, :BEM_PLAQUETA, :ID_LOTE)";

// The rows of the record's lot, by its code, system, exercise, type and entity: numbers the
// database read, or null.
std::string LotScope(const TIpcItemPcaspCodigo& AItem) {
    // The text goes straight into the SQL, which is possible because the values are integers and
    // cannot carry quotes or other SQL.
    const auto value = [](int AValue) {
        return AValue == kNullInt ? std::string("NULL") : std::to_string(AValue);
    };
    // IS NOT DISTINCT FROM is used because "= NULL" matches no row, which would hide the existing
    // items of a lot with a missing code from the numbering. Lot 15, system 0, year 2024, type 0,
    // entity 1 looks for IDSISTEMA NULL but TPLOTE 0: the type keeps its zero, while the other
    // codes must be above zero to count as given. These choices have to agree with how
    // AppendEditRecord binds the same columns.
    return "CDLOTE IS NOT DISTINCT FROM " + value(AItem.Fcdlote > 0 ? AItem.Fcdlote : kNullInt) +
           " AND IDSISTEMA IS NOT DISTINCT FROM " +
           value(AItem.Fidsistema > 0 ? AItem.Fidsistema : kNullInt) +
           " AND ANO IS NOT DISTINCT FROM " + value(AItem.Fano > 0 ? AItem.Fano : kNullInt) +
           " AND TPLOTE IS NOT DISTINCT FROM " + value(AItem.Ftplote) +
           " AND ENT_CODIGO IS NOT DISTINCT FROM " +
           value(AItem.Fent_codigo > 0 ? AItem.Fent_codigo : kNullInt);
}

}  // namespace IpcitemPcaspCodigoDAODetail

std::shared_ptr<TIpcItemPcaspCodigoArrayList> TIpcitemPcaspCodigoDAO::getIpcitemPcaspCodigo(
    TRequestRef Req) {
    return getIpcitemPcaspCodigo(Req, RequestQuery(Req));
}

std::shared_ptr<TIpcItemPcaspCodigoArrayList> TIpcitemPcaspCodigoDAO::getIpcitemPcaspCodigo(
    TRequestRef Req, const TQueryDict& AFilter) {
    TKvDadosCompetencia dados = ContextOf(Req);
    // Entity and exercise come from the request's context as bound values, so a filter in the
    // query can narrow this scope but not widen it.
    TLibFunctionsDatabase::TBoundValues scope;
    scope.Set("PCS_ENT", dados.entidade);
    scope.Set("PCS_EXE", dados.exercicio);
    return TRegisterListRead::Read<TIpcItemPcaspCodigo>(
        Req, AFilter, FConnection,
        "SELECT P.* FROM IPC_ITEM_PCASP_CODIGO P WHERE P.ENT_CODIGO = :PCS_ENT"
        " AND P.ANO = :PCS_EXE",
        kIpcItemPcaspCodigoArrayMember, TRegisterListRead::TListPaging::UnpagedOnDetail,
        std::move(scope), " ORDER BY TMP.CDITEM, TMP.ID");
}

bool TIpcitemPcaspCodigoDAO::DeleteRecordByIdMaster(int Aid) {
    return TIpcStorage::Delete(FConnection, "DELETE FROM IPC_ITEM_PCASP_CODIGO WHERE ID_LOTE = ?",
                               Aid);
}

TIpcItemPcaspCodigo& TIpcitemPcaspCodigoDAO::AppendEditRecord(
    TIpcItemPcaspCodigo& AIpcItemPcaspCodigo, TTipoAcaoGravar ATipoAcaoGravar, TRequestRef Req) {
    using namespace IpcitemPcaspCodigoDAODetail;
    namespace values = TCreditorValues;
    // The context supplies just the user here; entity, exercise and lot codes are taken from the
    // model, so the caller must have set them.
    TKvDadosCompetencia dados = ContextOf(Req);
    TIpcItemPcaspCodigo& m = AIpcItemPcaspCodigo;
    // Not const, because the numbering below rewrites CDITEM in place before an insert.
    TIpcStorage::TValues bound = {
        {"CDLOTE", values::Positive(m.Fcdlote)},
        {"IDSISTEMA", values::Positive(m.Fidsistema)},
        {"ANO", values::Positive(m.Fano)},
        {"TPLOTE", values::Integer(m.Ftplote)},
        {"CDITEM", values::Integer(m.Fcditem)},
        {"ETCE_CODIGO", values::Text(m.Fetce_codigo)},
        {"ESPECIFICACAO", values::Text(m.Fespecificacao)},
        {"TIPO_CONTA", values::Text(m.Ftipo_conta)},
        {"TIPO_SALDO", values::Text(m.Ftipo_saldo)},
        {"TIPO_LANCAMENTO", values::Text(m.Ftipo_lancamento)},
        {"VALOR", m.Fvalor},
        {"ENT_CODIGO", values::Positive(m.Fent_codigo)},
        {"USUARIO", values::Positive(dados.idusuario)},
        {"TIPO_MOVIMENTO", values::Positive(m.Ftipo_movimento)},
        {"MOVIMENTO", values::Text(m.Fmovimento)},
        {"NMENTIDADE", values::Text(m.Fnmentidade)},
        {"EMP_NUMERO", values::Positive(m.Femp_numero)},
        {"EMP_ANO", values::Positive(m.Femp_ano)},
        {"DT_MOVIMENTO", values::PtBrDate(m.Fdt_movimento)},
        {"BEM_CODIGO", values::Positive(m.Fbem_codigo)},
        {"BEM_PLAQUETA", values::Positive(m.Fbem_plaqueta)},
        {"ID_LOTE", values::Positive(m.Fid_lote)}};
    // The matching key holds the lot's codes, the item code and the entity, but not ID_LOTE. An
    // item found by that key therefore has its ID_LOTE overwritten with the model's, along with
    // its user and modification date.
    if (ATipoAcaoGravar != TTipoAcaoGravar::tpPost) {
        const auto row = TIpcStorage::Returning(
            FConnection,
            std::string("UPDATE OR INSERT INTO IPC_ITEM_PCASP_CODIGO") + kColumns +
                " MATCHING (CDLOTE, IDSISTEMA, ANO, TPLOTE, CDITEM, ENT_CODIGO) RETURNING ID",
            bound);
        m.Fid = TIpcStorage::IntOf(row, "ID");
        return m;
    }
    // A new item takes the next number of its lot with a plain insert: the lot's unique key
    // refuses a number another save took meanwhile, and the next one is tried.
    TNumbering::InsertWithNextNumber(
        FConnection, "IPC_ITEM_PCASP_CODIGO", "CDITEM",
        [&](int ANumber) {
            // Runs again for another number when the previous one was refused, so it replaces the
            // CDITEM already bound instead of adding a second entry. The item code the model came
            // with is thus not used on this path.
            for (auto& [name, value] : bound)
                if (name == "CDITEM")
                    value = ANumber;
            const auto row = TIpcStorage::Returning(
                FConnection,
                std::string("INSERT INTO IPC_ITEM_PCASP_CODIGO") + kColumns + " RETURNING ID",
                bound);
            // Set after the insert has returned, so a refused attempt leaves the model's ID as it
            // was.
            m.Fid = TIpcStorage::IntOf(row, "ID");
        },
        LotScope(m));
    return m;
}
