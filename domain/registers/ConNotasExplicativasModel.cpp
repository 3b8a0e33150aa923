#include "domain/registers/ConNotasExplicativasModel.hpp"

const TModelTable& TConNotasExplicativas::ModelTable() {
    using T = TConNotasExplicativas;
    static const TModelTable table = MakeModelTable<T>(
        "TConNotasExplicativas", std::nullopt, std::nullopt,
        {JsonField(&T::Fcodigo, "codigo", "codigo"),
         JsonField(&T::Fdatamod, "datamod", "datamod"),
         JsonField(&T::Fdata_cadastro, "data_cadastro", "dataCadastro"),
         JsonField(&T::Fdata_fim, "data_fim", "dataFim"),
         JsonField(&T::Fdata_ini, "data_ini", "dataIni"),
         JsonField(&T::Fdescricao, "descricao", "descricao"),
         JsonField(&T::Fent_codigo, "ent_codigo", "entCodigo"),
         JsonField(&T::Fexe_ano, "exe_ano", "exeAno"),
         JsonField(&T::Fmes, "mes", "mes"),
         JsonField(&T::Fpcasp_codigo, "pcasp_codigo", "pcaspCodigo"),
         JsonField(&T::Fusuario, "usuario", "usuario"),
         JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Fespecificacao, "especificacao", "especificacao")});
    return table;
}
