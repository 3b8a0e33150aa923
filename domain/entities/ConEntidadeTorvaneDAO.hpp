#pragma once
#include <memory>
#include <string>

#include "framework/Connection.hpp"
#include "framework/ModelBase.hpp"
#include "framework/ModelList.hpp"
#include "server/core/AccessTypes.hpp"

class THorseRequest;

// Where a sibling server of the installation answers for an entity (ENTIDADE_TORVANE): one row
// per entity and system code. Entity -1 marks the rows the maker's own machines use.
struct TConEntidadeTorvane : TModel<TConEntidadeTorvane> {
    int Fent_codigo = kNullInt;
    int Fid = kNullInt;
    int Fid_sistema = kNullInt;
    std::string Fip;  // one address or several separated by ";"
    int Fporta = kNullInt;
    int Fsrv_codigo = kNullInt;
    // The address under the maker's prefix: no column holds it.
    std::string Fkv_ip;
    int Fkv_porta = kNullInt;

    static const TModelTable& ModelTable();
};

using TConEntidadeVuvivovaList = TModelListOf<TConEntidadeTorvane>;
inline constexpr const char* kConEntidadeVuvivovaMember = "conEntidadeVuvivova";

class TConEntidadeTorvaneDAO {
public:
    // The connection must outlive the object.
    explicit TConEntidadeTorvaneDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The rows, filtered, ordered and paged by the request's query; nullptr for none.
    std::shared_ptr<TConEntidadeVuvivovaList> getConEntidadeTorvane(THorseRequest& Req);
    // Upsert on (ENT_CODIGO, SRV_CODIGO, ID_SISTEMA); the stored ID is written back.
    // ATipoAcaoGravar is not used.
    TConEntidadeTorvane& AppendEditRecord(TConEntidadeTorvane& AConEntidadeTorvane,
                                          TTipoAcaoGravar ATipoAcaoGravar);
    // True when a row was deleted.
    bool DeleteRecordById(int Aid);
    // The rows of system AidSistema (ID, ENT_CODIGO, SRV_CODIGO, ID_SISTEMA, IP, PORTA), in
    // ID_SISTEMA order: on one of the maker's machines those of entity -1, elsewhere those of
    // AEntidade when it is above 0, or of every entity.
    std::shared_ptr<IDataSet> getInfoServidor(int AEntidade, int AidSistema);
    // The same with the maker's-machine answer given.
    std::shared_ptr<IDataSet> getInfoServidor(int AEntidade, int AidSistema, bool AMaquinaBrisden);

private:
    IConnection& FConnection;
};
