/*
 * Keeps one copy of the client information row for the whole process. TInfoClienteDAO reads the
 * row and hands it to Refill, which converts it and then replaces the shared instance under a
 * lock; readers get a pointer from Instance or a copy from Current. The lock and the instance are
 * function-local statics, so they exist from their first use. The lock is a plain mutex, so code
 * that already holds it must not call Instance, Current, Refill or Destroy.
 */
#include "domain/entities/InfoCliente.hpp"

#include <mutex>

#include "framework/LibRtti.hpp"
#include "framework/SystemConfig.hpp"
#include "server/core/KvServer.hpp"

const TModelTable& TInfoCliente::ModelTable() {
    static const TModelTable table = MakeModelTable<TInfoCliente>(
        "TInfoCliente", std::nullopt, std::nullopt,
        {JsonField(&TInfoCliente::ano_leiaute, "ano_leiaute", "anoLeiaute"),
         JsonField(&TInfoCliente::cnpj, "cnpj", "cnpj"),
         JsonField(&TInfoCliente::datamod, "datamod", "datamod"),
         JsonField(&TInfoCliente::data_atual_banco, "data_atual_banco", "dataAtualBanco"),
         JsonField(&TInfoCliente::data_ult_backup, "data_ult_backup", "dataUltBackup"),
         JsonField(&TInfoCliente::id, "id", "id"),
         JsonField(&TInfoCliente::nomeentidadeftp, "nomeentidadeftp", "nomeentidadeftp"),
         JsonField(&TInfoCliente::plano_contas, "plano_contas", "planoContas"),
         JsonField(&TInfoCliente::script, "script", "script"),
         JsonField(&TInfoCliente::usuario, "usuario", "usuario"),
         JsonField(&TInfoCliente::versao_banco_release, "versao_banco_release",
                   "versaoBancoRelease"),
         JsonField(&TInfoCliente::versao_estado, "versao_estado", "versaoEstado"),
         JsonField(&TInfoCliente::versao_exe_build, "versao_exe_build", "versaoExeBuild"),
         JsonField(&TInfoCliente::versao_exe_datahora, "versao_exe_datahora", "versaoExeDatahora"),
         JsonField(&TInfoCliente::versao_exe_major, "versao_exe_major", "versaoExeMajor"),
         JsonField(&TInfoCliente::versao_exe_maquina, "versao_exe_maquina", "versaoExeMaquina"),
         JsonField(&TInfoCliente::versao_exe_minor, "versao_exe_minor", "versaoExeMinor"),
         JsonField(&TInfoCliente::versao_exe_release, "versao_exe_release", "versaoExeRelease"),
         JsonField(&TInfoCliente::versao_leiaute, "versao_leiaute", "versaoLeiaute"),
         JsonField(&TInfoCliente::ibge_estado, "ibge_estado", "ibgeEstado"),
         JsonField(&TInfoCliente::versao_exe_web, "versao_exe_web", "versaoExeWeb"),
         JsonField(&TInfoCliente::dec_10540, "dec_10540", "dec10540"),
         JsonField(&TInfoCliente::ent_codigo_sac, "ent_codigo_sac", "entCodigoSac"),
         JsonField(&TInfoCliente::is_maquina_brisden, "is_maquina_brisden", "isMaquinaBrisden")});
    return table;
}

namespace InfoClienteDetail {

std::mutex& Lock() {
    static std::mutex lock;
    return lock;
}

// Created on the first load, freed by Destroy; guarded by Lock().
std::unique_ptr<TInfoCliente>& Singleton() {
    static std::unique_ptr<TInfoCliente> instance;
    return instance;
}

}  // namespace InfoClienteDetail

// The lock covers fetching the pointer, not what the caller reads through it afterwards.
const TInfoCliente* TInfoCliente::Instance() {
    std::lock_guard guard(InfoClienteDetail::Lock());
    return InfoClienteDetail::Singleton().get();
}

std::optional<TInfoCliente> TInfoCliente::Current() {
    std::lock_guard guard(InfoClienteDetail::Lock());
    const auto& instance = InfoClienteDetail::Singleton();
    if (!instance)
        return std::nullopt;
    // The copy is made before the guard is released, so its members all come from the same load.
    return *instance;
}

// The row is converted into a local object first. If the conversion throws, the shared instance
// still holds the previous load in full.
void TInfoCliente::Refill(const IDataSetCursor& ARow, bool AMaquinaBrisden) {
    TInfoCliente fresh;
    fresh.is_maquina_brisden = AMaquinaBrisden;
    TDAOFunctions::FillRecord(fresh, ARow);
    // The values the process copies are numbers even when their columns are null.
    for (int* copied : {&fresh.script, &fresh.versao_banco_release})
        if (*copied == kNullInt)
            *copied = 0;
    // Taken only now, so readers wait for one assignment and not for the conversion of the row.
    std::lock_guard guard(InfoClienteDetail::Lock());
    auto& instance = InfoClienteDetail::Singleton();
    if (!instance)
        instance = std::make_unique<TInfoCliente>();
    // Assigned in place: a pointer from Instance() stays valid across reloads.
    *instance = fresh;
}

// Pointers handed out by Instance dangle after this call, while copies from Current stay usable.
void TInfoCliente::Destroy() {
    std::lock_guard guard(InfoClienteDetail::Lock());
    InfoClienteDetail::Singleton().reset();
}

std::string TInfoClienteDAO::SelectSql(int AEntCodigoSac) {
    // The entity code is an int turned into digits, so no quoting is needed: 7 gives CAST(7 AS
    // INTEGER) AS ENT_CODIGO_SAC. The state code is worked out in the statement as well, so 'MT'
    // arrives as 51 and a null state as 0.
    return " SELECT CNPJ, DATA_ATUAL_BANCO, DATA_ULT_BACKUP, VERSAO_ESTADO, SCRIPT,"
           " NOMEENTIDADEFTP, PLANO_CONTAS, USUARIO, DATAMOD, VERSAO_EXE_MAJOR, VERSAO_EXE_MINOR,"
           " VERSAO_EXE_RELEASE, VERSAO_EXE_BUILD, VERSAO_EXE_MAQUINA, VERSAO_EXE_DATAHORA,"
           " VERSAO_BANCO_RELEASE, ID, ANO_LEIAUTE, VERSAO_LEIAUTE, VERSAO_EXE_WEB,"
           " CAST(CASE VERSAO_ESTADO WHEN 'MS' THEN 50 WHEN 'MT' THEN 51 ELSE 0 END AS INTEGER)"
           " AS IBGE_ESTADO, COALESCE(DEC_10540, 'N') AS DEC_10540, CAST(" +
           std::to_string(AEntCodigoSac) + " AS INTEGER) AS ENT_CODIGO_SAC" +
           " FROM INFO_CLIENTE  WHERE ID = 1 ";
}

const TInfoCliente* TInfoClienteDAO::getInfoCliente() {
    auto dataSet = FConnection.GetDataSet(SelectSql(Settings().InstallationEntityCode.load()));
    TClientDataSet& rows = dataSet->DataSet();
    // With no row, Refill is skipped and the last line returns the earlier load, or nullptr if
    // there was none.
    if (!rows.IsEmpty()) {
        rows.First();
        TInfoCliente::Refill(rows, TKvServer::IsMaquinaBrisden());
    }
    return TInfoCliente::Instance();
}
