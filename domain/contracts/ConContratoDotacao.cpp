/*
 * Ties each field of an appropriation to its column name and its JSON name; the DAO uses this one
 * table to check and build query filters and to order the rows.
 */
#include "domain/contracts/ConContratoDotacao.hpp"

// The table is built on the first call and shared by later ones, so callers may keep the
// reference.
const TModelTable& TConContratoDotacao::ModelTable() {
    using T = TConContratoDotacao;
    // In each entry the column name comes before the JSON name. Column names have to agree with
    // the aliases of the DAO's SELECT: "fonte", for one, is a computed column there.
    static const TModelTable table = MakeModelTable<T>(
        "TConContratoDotacao", std::nullopt, std::nullopt,
        {JsonField(&T::Fcont_numero, "cont_numero", "contNumero"),
         JsonField(&T::Fcont_tipo, "cont_tipo", "contTipo"),
         JsonField(&T::Fdestrec_codigo, "destrec_codigo", "destrecCodigo"),
         JsonField(&T::Fdes_codreduzido, "des_codreduzido", "desCodreduzido"),
         JsonField(&T::Fdresp_codigo, "dresp_codigo", "drespCodigo"),
         JsonField(&T::Fdrgrp_codigo, "drgrp_codigo", "drgrpCodigo"),
         JsonField(&T::Fent_dotacao, "ent_dotacao", "entCodigo"),
         JsonField(&T::Fexe_ano, "exe_ano", "exeAno"),
         JsonField(&T::Fexe_ano_dotacao, "exe_ano_dotacao", "exeAnoDotacao"),
         JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Fid_contrato, "id_contrato", "idContrato"),
         JsonField(&T::Fid_despesa, "id_despesa", "idDespesa"),
         JsonField(&T::Forigem, "origem", "origem"),
         JsonField(&T::Fsequencia, "sequencia", "sequencia"),
         JsonField(&T::Fsubelemento, "subelemento", "subelemento"),
         JsonField(&T::Fvalor_contratado, "valor_contratado", "valorContratado"),
         JsonField(&T::Fvalor_utilizado, "valor_utilizado", "valorUtilizado"),
         JsonField(&T::Fdotacao, "dotacao", "dotacao"),
         JsonField(&T::Fent_nome, "ent_nome", "entNome"),
         JsonField(&T::Ffonte, "fonte", "fonte")});
    return table;
}
