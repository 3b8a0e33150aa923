#include "planning_tables/TboProgramaModel.hpp"

const TModelTable& TTboProgramaModelClass::ModelTable() {
    static const TModelTable table = MakeModelTable<TTboProgramaModelClass>(
        "TTboProgramaModelClass", TTableName{"TBO_PROGRAMA", false}, TTableMatching{""},
        {Field(&TTboProgramaModelClass::Fpro_codigo, "pro_codigo", "proCodigo", fstInteger,
               pfKey | pfRequired),
         Field(&TTboProgramaModelClass::Fpro_programa, "pro_programa", "proPrograma", fstString),
         Field(&TTboProgramaModelClass::Fpro_descricao, "pro_descricao", "proDescricao", fstString),
         Field(&TTboProgramaModelClass::Fpro_objetivo, "pro_objetivo", "proObjetivo", fstString),
         Field(&TTboProgramaModelClass::Fexe_ano, "exe_ano", "exeAno", fstInteger, pfRequired),
         Field(&TTboProgramaModelClass::Fpro_mes, "pro_mes", "proMes", fstInteger),
         Field(&TTboProgramaModelClass::Fano_criacao, "ano_criacao", "anoCriacao", fstInteger),
         Field(&TTboProgramaModelClass::Fusuario, "usuario", "usuario", fstInteger),
         Field(&TTboProgramaModelClass::Fdatamod, "datamod", "datamod", fstDate),
         Field(&TTboProgramaModelClass::Fprog_denominacao, "prog_denominacao", "progDenominacao",
               fstString),
         Field(&TTboProgramaModelClass::Forg_codigo, "org_codigo", "orgCodigo", fstInteger),
         Field(&TTboProgramaModelClass::Fprog_publico, "prog_publico", "progPublico", fstString),
         Field(&TTboProgramaModelClass::Fprog_justificativa, "prog_justificativa",
               "progJustificativa", fstString),
         Field(&TTboProgramaModelClass::Fprog_tipo, "prog_tipo", "progTipo", fstInteger),
         Field(&TTboProgramaModelClass::Fent_codigo, "ent_codigo", "entCodigo", fstInteger),
         Field(&TTboProgramaModelClass::Fma_codigo, "ma_codigo", "maCodigo", fstInteger,
               pfForeignKey),
         Field(&TTboProgramaModelClass::Fprog_datai, "prog_datai", "progDatai", fstDate),
         Field(&TTboProgramaModelClass::Fprog_dataf, "prog_dataf", "progDataf", fstDate),
         Field(&TTboProgramaModelClass::Fprog_htemporal, "prog_htemporal", "progHtemporal",
               fstInteger),
         Field(&TTboProgramaModelClass::Fpublico_alvo, "publico_alvo", "publicoAlvo", fstInteger,
               pfForeignKey),
         Field(&TTboProgramaModelClass::Fid_orgao, "id_orgao", "idOrgao", fstInteger,
               pfForeignKey)});
    return table;
}
