#pragma once
#include <memory>
#include <optional>
#include <string>

#include "framework/Connection.hpp"
#include "framework/ModelBase.hpp"

// The installation's client information (row 1 of INFO_CLIENTE), one per process. Members are
// named after their columns, as the start-up step reads them.
struct TInfoCliente : TModel<TInfoCliente> {
    int ano_leiaute = kNullInt;
    std::string cnpj;
    std::string datamod;
    std::string data_atual_banco;
    std::string data_ult_backup;
    int id = kNullInt;
    std::string nomeentidadeftp;
    int plano_contas = kNullInt;
    int script = 0;
    int usuario = kNullInt;
    int versao_banco_release = 0;
    std::string versao_estado;
    int versao_exe_build = kNullInt;
    std::string versao_exe_datahora;
    int versao_exe_major = kNullInt;
    std::string versao_exe_maquina;
    int versao_exe_minor = kNullInt;
    int versao_exe_release = kNullInt;
    int versao_leiaute = kNullInt;
    int ibge_estado = 0;  // 50 "MS", 51 "MT", 0 any other state
    std::string versao_exe_web;
    std::string dec_10540;
    int ent_codigo_sac = 0;  // the entity code the local agent gave at start-up
    bool is_maquina_brisden = false;

    static const TModelTable& ModelTable();

    // The process-wide instance once a row has been loaded into it; nullptr before that. Its
    // members change only under the lock of Refill, so readers that may meet a reload read a
    // copy (Current).
    static const TInfoCliente* Instance();
    // A copy of the loaded instance, taken under the lock; nullopt before the first load.
    static std::optional<TInfoCliente> Current();
    // Fills the process-wide instance from the current row of ARow, under the lock.
    static void Refill(const IDataSetCursor& ARow, bool AMaquinaBrisden);
    // Frees the instance: the next load starts from an empty one.
    static void Destroy();
};

class TInfoClienteDAO {
public:
    // The connection must outlive the object.
    explicit TInfoClienteDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // Row 1 of INFO_CLIENTE into the process-wide instance; without that row the instance keeps
    // what it held. Database failures reach the caller.
    const TInfoCliente* getInfoCliente();

    // The statement, with the agent's entity code as its ENT_CODIGO_SAC.
    static std::string SelectSql(int AEntCodigoSac);

private:
    IConnection& FConnection;
};
