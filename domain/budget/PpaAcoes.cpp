#include "domain/budget/PpaAcoes.hpp"

const TModelTable& TPpaAcoes::ModelTable() {
    using T = TPpaAcoes;
    static const TModelTable table = MakeModelTable<T>(
        "TPpaAcoes", std::nullopt, std::nullopt,
        {JsonField(&T::Fac_codigo, "ac_codigo", "acCodigo"),
         JsonField(&T::Fac_met1, "ac_met1", "acMet1"),
         JsonField(&T::Fac_met2, "ac_met2", "acMet2"),
         JsonField(&T::Fac_met3, "ac_met3", "acMet3"),
         JsonField(&T::Fac_met4, "ac_met4", "acMet4"),
         JsonField(&T::Fac_metatotal, "ac_metatotal", "acMetatotal"),
         JsonField(&T::Fac_preenchermetatotal, "ac_preenchermetatotal", "acPreenchermetatotal"),
         JsonField(&T::Fac_qtde_ano_curso, "ac_qtde_ano_curso", "acQtdeAnoCurso"),
         JsonField(&T::Fac_situacao, "ac_situacao", "acSituacao"),
         JsonField(&T::Fac_valor1, "ac_valor1", "acValor1"),
         JsonField(&T::Fac_valor2, "ac_valor2", "acValor2"),
         JsonField(&T::Fac_valor3, "ac_valor3", "acValor3"),
         JsonField(&T::Fac_valor4, "ac_valor4", "acValor4"),
         JsonField(&T::Fac_valor_ano_curso, "ac_valor_ano_curso", "acValorAnoCurso"),
         JsonField(&T::Fcdeventocontabil, "cdeventocontabil", "cdeventocontabil"),
         JsonField(&T::Fdatamod, "datamod", "datamod"),
         JsonField(&T::Fent_codigo, "ent_codigo", "entCodigo"),
         JsonField(&T::Fexe_ano, "exe_ano", "exeAno"),
         JsonField(&T::Ffun_codigo, "fun_codigo", "funCodigo"),
         JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Fid_orgao, "id_orgao", "idOrgao"),
         JsonField(&T::Fid_projat, "id_projat", "idProjat"),
         JsonField(&T::Fnclvr_lcto, "nclvr_lcto", "nclvrLcto"),
         JsonField(&T::Forg_codigo, "org_codigo", "orgCodigo"),
         JsonField(&T::Fprj_codigo, "prj_codigo", "prjCodigo"),
         JsonField(&T::Fprod_codigo, "prod_codigo", "prodCodigo"),
         JsonField(&T::Fpro_codigo, "pro_codigo", "proCodigo"),
         JsonField(&T::Fstatus_alteracao, "status_alteracao", "statusAlteracao"),
         JsonField(&T::Fsub_codigo, "sub_codigo", "subCodigo"),
         JsonField(&T::Fun_codigo, "un_codigo", "unCodigo"),
         JsonField(&T::Fusuario, "usuario", "usuario"),
         JsonField(&T::Forgao_unidade, "orgao_unidade", "orgaoUnidade"),
         JsonField(&T::Fprj_descricao, "prj_descricao", "prjDescricao"),
         JsonField(&T::Fcodigo_formatado, "codigo_formatado", "codigoFormatado"),
         JsonField(&T::Fvalor_no_ano, "valor_no_ano", "valorNoAno")});
    return table;
}
