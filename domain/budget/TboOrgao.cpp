/*
 * Pairs the members of an organ or unit row with two names each: a lower-case one that, case
 * apart, is the column name in the DAO's selects, and a camel-case one, so ORG_CODIGO is
 * org_codigo and orgCodigo. The names are plain text tied to the SQL by spelling alone, so a
 * renamed column has to change in both places.
 */
#include "domain/budget/TboOrgao.hpp"

const TModelTable& TTboOrgao::ModelTable() {
    using T = TTboOrgao;
    // Built on the first call, once even if several threads arrive together; being static, it
    // outlives the reference returned below.
    static const TModelTable table = MakeModelTable<T>(
        "TTboOrgao", std::nullopt, std::nullopt,
        {JsonField(&T::Fano_criacao, "ano_criacao", "anoCriacao"),
         JsonField(&T::Fdatamod, "datamod", "datamod"),
         JsonField(&T::Fent_codigo, "ent_codigo", "entCodigo"),
         JsonField(&T::Fexe_ano, "exe_ano", "exeAno"),
         JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Fid_lei, "id_lei", "idLei"),
         JsonField(&T::Flei_ano, "lei_ano", "leiAno"),
         JsonField(&T::Flei_nlei, "lei_nlei", "leiNlei"),
         JsonField(&T::Fmes_criacao, "mes_criacao", "mesCriacao"),
         JsonField(&T::Forg_codigo, "org_codigo", "orgCodigo"),
         JsonField(&T::Forg_descricao, "org_descricao", "orgDescricao"),
         JsonField(&T::Forg_finalidade, "org_finalidade", "orgFinalidade"),
         JsonField(&T::Forg_orgao, "org_orgao", "orgOrgao"),
         JsonField(&T::Forg_responsavel, "org_responsavel", "orgResponsavel"),
         JsonField(&T::Forg_tipo, "org_tipo", "orgTipo"),
         JsonField(&T::Forg_unidade, "org_unidade", "orgUnidade"),
         JsonField(&T::Fresp_data_inic_exe, "resp_data_inic_exe", "respDataInicExe"),
         JsonField(&T::Fusuario, "usuario", "usuario"),
         JsonField(&T::Fcodigo_formatado, "codigo_formatado", "codigoFormatado"),
         JsonField(&T::Fcodigo_formatado2, "codigo_formatado2", "codigoFormatado2"),
         JsonField(&T::Fent_nome, "ent_nome", "entNome"),
         JsonField(&T::Funidade_descricao, "unidade_descricao", "unidadeDescricao")});
    return table;
}
