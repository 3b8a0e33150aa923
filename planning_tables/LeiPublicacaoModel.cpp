#include "planning_tables/LeiPublicacaoModel.hpp"

const TModelTable& TLeiPublicacaoModelClass::ModelTable() {
    static const TModelTable table = MakeModelTable<TLeiPublicacaoModelClass>(
        "TLeiPublicacaoModelClass", TTableName{"LEI_PUBLICACAO", false}, TTableMatching{""},
        {Field(&TLeiPublicacaoModelClass::Fid, "id", "id", fstInteger, pfKey | pfRequired),
         Field(&TLeiPublicacaoModelClass::Fid_lei, "id_lei", "idLei", fstInteger, pfForeignKey),
         Field(&TLeiPublicacaoModelClass::Fid_tipo_comunicacao, "id_tipo_comunicacao",
               "idTipoComunicacao", fstInteger, pfForeignKey),
         Field(&TLeiPublicacaoModelClass::Fdata_publicacao, "data_publicacao", "dataPublicacao",
               fstDate),
         Field(&TLeiPublicacaoModelClass::Fdescricao_veiculo, "descricao_veiculo",
               "descricaoVeiculo", fstString),
         Field(&TLeiPublicacaoModelClass::Furl, "url", "url", fstString)});
    return table;
}
