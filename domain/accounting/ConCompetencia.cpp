#include "domain/accounting/ConCompetencia.hpp"

#include <cstdio>

#include "framework/Digests.hpp"

const TModelTable& TConCompetencia::ModelTable() {
    using T = TConCompetencia;
    static const TModelTable table = MakeModelTable<T>(
        "TConCompetencia", std::nullopt, std::nullopt,
        {JsonField(&T::Fcom_codigo, "com_codigo", "comCodigo"),
         JsonField(&T::Fcom_data_abre, "com_data_abre", "comDataAbre"),
         JsonField(&T::Fcom_data_encerra, "com_data_encerra", "comDataEncerra"),
         JsonField(&T::Fcom_data_fecha, "com_data_fecha", "comDataFecha"),
         JsonField(&T::Fcom_status, "com_status", "comStatus"),
         JsonField(&T::Fcom_user_abriu, "com_user_abriu", "comUserAbriu"),
         JsonField(&T::Fcom_user_encerra, "com_user_encerra", "comUserEncerra"),
         JsonField(&T::Fcom_user_fecha, "com_user_fecha", "comUserFecha"),
         JsonField(&T::Fdatamod, "datamod", "datamod"),
         JsonField(&T::Fdata_desprotocolo, "data_desprotocolo", "dataDesprotocolo",
                   pfSuppressZero),
         JsonField(&T::Fdata_protocolo, "data_protocolo", "dataProtocolo", pfSuppressZero),
         JsonField(&T::Fent_codigo, "ent_codigo", "entCodigo"),
         JsonField(&T::Fexe_ano, "exe_ano", "exeAno"),
         JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Fprotocolo, "protocolo", "protocolo"),
         JsonField(&T::Fstatus_mes, "status_mes", "statusMes"),
         JsonField(&T::Fusuario, "usuario", "usuario"),
         JsonField(&T::Fusuario_desprotocolo, "usuario_desprotocolo", "usuarioDesprotocolo"),
         JsonField(&T::Fusuario_protocolo, "usuario_protocolo", "usuarioProtocolo"),
         JsonField(&T::Fversao_protocolo, "versao_protocolo", "versaoProtocolo"),
         JsonField(&T::Fstatus_competencia, "status_competencia", "statusCompetencia"),
         JsonField(&T::Fmes, "mes", "mes"),
         JsonField(&T::Fmes_inicialiazacao, "mes_inicialiazacao", "mesInicialiazacao"),
         JsonField(&T::Fmes_inicia, "mes_inicia", "mesInicia"),
         JsonField(&T::Fchave_pacote, "chave_pacote", "chavePacote"),
         JsonField(&T::Fusuario_pacote, "usuario_pacote", "usuarioPacote"),
         JsonField(&T::Fdata_pacote, "data_pacote", "dataPacote")});
    return table;
}

const char* TCompetenciaStatus::Name(int AStatus) {
    switch (AStatus) {
        case Fechado:
            return "Fechado";
        case Encerrado:
            return "Encerrado";
        default:
            return "Aberto";
    }
}

namespace ConCompetenciaDetail {

// The four characters mixed into the marker's digest, one per status (open, closed,
// finalised).
constexpr const char* kStatusMarkers[] = {"ABRT", "FCHD", "ENCR"};

}  // namespace ConCompetenciaDetail

std::string StatusMesMarker(int AMes, int AExeAno, int AStatus) {
    const int status = AStatus >= 0 && AStatus <= 2 ? AStatus : 0;
    const std::string digit = std::to_string(status);
    char month[16];
    std::snprintf(month, sizeof month, "%.2d", AMes);
    return digit +
           TLibFunctions::Md5(std::to_string(AMes) + ConCompetenciaDetail::kStatusMarkers[status] +
                              std::to_string(AExeAno)) +
           month + digit;
}
