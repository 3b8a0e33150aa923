#include "generic_api/TboSubfuncaoModel.hpp"

const TModelTable& TTboSubfuncaoModelClass::ModelTable() {
    static const TModelTable table = MakeModelTable<TTboSubfuncaoModelClass>(
        "TTboSubfuncaoModelClass", TTableName{"TBO_SUBFUNCAO", false}, TTableMatching{""},
        {Field(&TTboSubfuncaoModelClass::Fsub_codigo, "sub_codigo", "subCodigo", fstInteger,
               pfKey | pfRequired),
         Field(&TTboSubfuncaoModelClass::Fsub_subfuncao, "sub_subfuncao", "subSubfuncao",
               fstString),
         Field(&TTboSubfuncaoModelClass::Fsub_descricao, "sub_descricao", "subDescricao",
               fstString),
         Field(&TTboSubfuncaoModelClass::Ffun_codigo, "fun_codigo", "funCodigo", fstInteger),
         Field(&TTboSubfuncaoModelClass::Fusuario, "usuario", "usuario", fstInteger),
         Field(&TTboSubfuncaoModelClass::Fdatamod, "datamod", "datamod", fstDate),
         Field(&TTboSubfuncaoModelClass::Fmde, "mde", "mde", fstString, pfRequired),
         Field(&TTboSubfuncaoModelClass::Ftipo_ensino, "tipo_ensino", "tipoEnsino", fstString),
         Field(&TTboSubfuncaoModelClass::Frelatorio_gastos, "relatorio_gastos", "relatorioGastos",
               fstString, pfRequired),
         Field(&TTboSubfuncaoModelClass::Fdemonstra_dem_mde, "demonstra_dem_mde", "demonstraDemMde",
               fstString, pfRequired)});
    return table;
}
