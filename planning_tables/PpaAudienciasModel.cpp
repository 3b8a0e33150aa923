#include "planning_tables/PpaAudienciasModel.hpp"

const TModelTable& TPpaAudienciasModelClass::ModelTable() {
    static const TModelTable table = MakeModelTable<TPpaAudienciasModelClass>(
        "TPpaAudienciasModelClass", TTableName{"PPA_AUDIENCIAS", false}, TTableMatching{""},
        {Field(&TPpaAudienciasModelClass::Fau_codigo, "au_codigo", "auCodigo", fstInteger,
               pfRequired),
         Field(&TPpaAudienciasModelClass::Fexe_ano, "exe_ano", "exeAno", fstInteger, pfRequired),
         Field(&TPpaAudienciasModelClass::Fau_tema, "au_tema", "auTema", fstString),
         Field(&TPpaAudienciasModelClass::Fau_data, "au_data", "auData", fstDate),
         Field(&TPpaAudienciasModelClass::Fau_hora, "au_hora", "auHora", fstTTime),
         Field(&TPpaAudienciasModelClass::Fau_local, "au_local", "auLocal", fstString),
         Field(&TPpaAudienciasModelClass::Fau_bairro, "au_bairro", "auBairro", fstString),
         Field(&TPpaAudienciasModelClass::Fau_assuntos, "au_assuntos", "auAssuntos", fstString),
         Field(&TPpaAudienciasModelClass::Fid_modulo, "id_modulo", "idModulo", fstInteger),
         Field(&TPpaAudienciasModelClass::Fau_data_convocacao, "au_data_convocacao",
               "auDataConvocacao", fstDate),
         Field(&TPpaAudienciasModelClass::Fid_tipo_comunicacao, "id_tipo_comunicacao",
               "idTipoComunicacao", fstInteger),
         Field(&TPpaAudienciasModelClass::Fau_data_publicacao, "au_data_publicacao",
               "auDataPublicacao", fstDate),
         Field(&TPpaAudienciasModelClass::Fau_descricao_veiculo, "au_descricao_veiculo",
               "auDescricaoVeiculo", fstString),
         Field(&TPpaAudienciasModelClass::Fid, "id", "id", fstInteger, pfKey | pfRequired)});
    return table;
}
