#include "esfinge/EsfingeConfigModel.hpp"

const TModelTable& TEsfingeConfigModelClass::ModelTable() {
    using M = TEsfingeConfigModelClass;
    static const TModelTable table = MakeModelTable<M>(
        "TEsfingeConfigModelClass", TTableName{"ESFINGE_CONFIG", false}, TTableMatching{"COD_UG"},
        {Field(&M::Fcod_ug, "cod_ug", "codUg", fstInteger, pfKey | pfRequired),
         Field(&M::Fnome, "nome", "nome", fstString),
         Field(&M::Fcnpj, "cnpj", "cnpj", fstString),
         Field(&M::Fnome_ua, "nome_ua", "nomeUa", fstString),
         Field(&M::Fnome_ug, "nome_ug", "nomeUg", fstString),
         Field(&M::Fsituacao, "situacao", "situacao", fstString),
         Field(&M::Fdata_inicio, "data_inicio", "dataInicio", fstDate),
         Field(&M::Fdata_termino, "data_termino", "dataTermino", fstDate),
         Field(&M::Ftoken_homologacao, "token_homologacao", "tokenHomologacao", fstString,
               pfSecret),
         Field(&M::Ftoken_producao, "token_producao", "tokenProducao", fstString,
               pfSecret),
         Field(&M::Fambiente, "ambiente", "ambiente", fstInteger),
         Field(&M::Fent_codigo, "ent_codigo", "entCodigo", fstInteger)});
    return table;
}
