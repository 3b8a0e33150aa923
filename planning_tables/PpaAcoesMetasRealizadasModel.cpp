#include "planning_tables/PpaAcoesMetasRealizadasModel.hpp"

const TModelTable& TPpaAcoesMetasRealizadasModelClass::ModelTable() {
    static const TModelTable table = MakeModelTable<TPpaAcoesMetasRealizadasModelClass>(
        "TPpaAcoesMetasRealizadasModelClass", TTableName{"PPA_ACOES_METAS_REALIZADAS", false},
        TTableMatching{""},
        {Field(&TPpaAcoesMetasRealizadasModelClass::Fid, "id", "id", fstInteger,
               pfKey | pfRequired),
         Field(&TPpaAcoesMetasRealizadasModelClass::Fid_acao, "id_acao", "idAcao", fstInteger,
               pfForeignKey | pfRequired),
         Field(&TPpaAcoesMetasRealizadasModelClass::Fac_codigo, "ac_codigo", "acCodigo", fstInteger,
               pfRequired),
         Field(&TPpaAcoesMetasRealizadasModelClass::Fent_codigo, "ent_codigo", "entCodigo",
               fstInteger, pfForeignKey | pfRequired),
         Field(&TPpaAcoesMetasRealizadasModelClass::Fexe_ano, "exe_ano", "exeAno", fstInteger,
               pfForeignKey | pfRequired),
         Field(&TPpaAcoesMetasRealizadasModelClass::Fvalor_meta, "valor_meta", "valorMeta",
               fstDouble),
         Field(&TPpaAcoesMetasRealizadasModelClass::Fmeta_realizada, "meta_realizada",
               "metaRealizada", fstDouble),
         Field(&TPpaAcoesMetasRealizadasModelClass::Fdatamod, "datamod", "datamod", fstString),
         Field(&TPpaAcoesMetasRealizadasModelClass::Fusuario, "usuario", "usuario", fstInteger),
         Field(&TPpaAcoesMetasRealizadasModelClass::Fid_remessa, "id_remessa", "idRemessa",
               fstInteger)});
    return table;
}
