#include "planning_tables/TiComponentesLrfModel.hpp"

const TModelTable& TTiComponentesLrfModelClass::ModelTable() {
    static const TModelTable table = MakeModelTable<TTiComponentesLrfModelClass>(
        "TTiComponentesLrfModelClass", TTableName{"TI_COMPONENTES_LRF", false}, TTableMatching{""},
        {Field(&TTiComponentesLrfModelClass::Fid, "id", "id", fstInteger, pfKey | pfRequired),
         Field(&TTiComponentesLrfModelClass::Fcodigo, "codigo", "codigoComponente", fstInteger),
         Field(&TTiComponentesLrfModelClass::Fpoder, "poder", "poder", fstString),
         Field(&TTiComponentesLrfModelClass::Fobrigatorio, "obrigatorio", "obrigatorio", fstString),
         Field(&TTiComponentesLrfModelClass::Fnome, "nome", "nome", fstString),
         Field(&TTiComponentesLrfModelClass::Fdescricao, "descricao", "descricao", fstString),
         Field(&TTiComponentesLrfModelClass::Fvalor_componente, "valor_componente",
               "valorComponente", fstString, pfNotPersisted)});
    return table;
}
