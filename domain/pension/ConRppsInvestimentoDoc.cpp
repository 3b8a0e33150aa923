/*
 * Ties the members of an investment document to their snake_case and camelCase names in one table,
 * so that the generic model code can handle the record without code of its own for each field.
 */
#include "domain/pension/ConRppsInvestimentoDoc.hpp"

const TModelTable& TConRppsInvestimentoDoc::ModelTable() {
    using T = TConRppsInvestimentoDoc;
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. Each entry names one member twice: Fexe_ano is "exe_ano" and "exeAno".
    static const TModelTable table = MakeModelTable<T>(
        "TConRppsInvestimentoDoc", std::nullopt, std::nullopt,
        {JsonField(&T::Farq_repositorio, "arq_repositorio", "arqRepositorio"),
         JsonField(&T::Fdescricao, "descricao", "descricao"),
         JsonField(&T::Fent_codigo, "ent_codigo", "entCodigo"),
         JsonField(&T::Fexe_ano, "exe_ano", "exeAno"), JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Fid_documento, "id_documento", "idDocumento"),
         JsonField(&T::Fid_investimento, "id_investimento", "idInvestimento"),
         JsonField(&T::Finvdoc_data, "invdoc_data", "invdocData"),
         JsonField(&T::Finvs_ano, "invs_ano", "invsAno"),
         JsonField(&T::Finvs_numinvestimento, "invs_numinvestimento", "invsNuminvestimento"),
         JsonField(&T::Ftdd_codigo, "tdd_codigo", "tddCodigo"),
         JsonField(&T::Ftinv_codigo, "tinv_codigo", "tinvCodigo"),
         JsonField(&T::Fversao_estado, "versao_estado", "versaoEstado"),
         JsonField(&T::Fdescricao_investimento, "descricao_investimento", "descricaoInvestimento"),
         JsonField(&T::Ftinv_descricao, "tinv_descricao", "tinvDescricao"),
         JsonField(&T::Ftdd_descricao, "tdd_descricao", "tddDescricao")});
    return table;
}
