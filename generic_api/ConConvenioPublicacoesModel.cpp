#include "generic_api/ConConvenioPublicacoesModel.hpp"

const TModelTable& TConConvenioPublicacoesModelClass::ModelTable() {
    using M = TConConvenioPublicacoesModelClass;
    static const TModelTable table = MakeModelTable<M>(
        "TConConvenioPublicacoesModelClass", TTableName{"CON_CONVENIO_PUBLICACOES", true},
        TTableMatching{"ID_CONVENIO,ID_TIPO_COMUNICACAO,DESCRICAO_VEICULO"},
        {Field(&M::Fid, "id", "id", fstInteger, pfKey | pfNotPersisted | pfGenerated),
         Field(&M::Fid_convenio, "id_convenio", "idConvenio", fstInteger,
               pfForeignKey | pfRequired),
         Field(&M::Fid_tipo_comunicacao, "id_tipo_comunicacao", "idTipoComunicacao", fstInteger,
               pfForeignKey | pfRequired),
         Field(&M::Fdata_publicacao, "data_publicacao", "dataPublicacao", fstDate, pfRequired),
         Field(&M::Fdescricao_veiculo, "descricao_veiculo", "descricaoVeiculo", fstString,
               pfRequired),
         Field(&M::Furl, "url", "url", fstString),
         Field(&M::Freabertura_prazo, "reabertura_prazo", "reaberturaPrazo", fstString),
         Field(&M::Fid_remessa, "id_remessa", "idRemessa", fstInteger, pfForeignKey),
         Field(&M::Fdescricao, "descricao", "descricao", fstString, pfNotPersisted)});
    return table;
}
