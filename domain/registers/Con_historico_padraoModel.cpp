/*
 * Names the fields of a standard description for columns and JSON, and turns the code of its kind
 * into a caption inside the SQL.
 */
#include "domain/registers/Con_historico_padraoModel.hpp"

#include <utility>

const TModelTable& TConHistoricoPadrao::ModelTable() {
    using T = TConHistoricoPadrao;
    static const TModelTable table = MakeModelTable<T>(
        "TConHistoricoPadrao", std::nullopt, std::nullopt,
        {JsonField(&T::Fdatamod, "datamod", "datamod"),
         JsonField(&T::Fhip_codigo, "hip_codigo", "hipCodigo"),
         JsonField(&T::Fhip_descricao, "hip_descricao", "hipDescricao"),
         JsonField(&T::Fhip_tipo_historico, "hip_tipo_historico", "hipTipoHistorico"),
         JsonField(&T::Fhip_tipo_descricao, "hip_tipo_descricao", "hipTipoDescricao"),
         JsonField(&T::Fusuario, "usuario", "usuario")});
    return table;
}

// Code 2 adds " WHEN 2 THEN CAST('Receita Orçamentária' AS VARCHAR(40))". A null kind equals no
// WHEN and falls to the ELSE, giving an empty text instead of null.
std::string HistoricoTipoDescricaoSql(const std::string& AColumn) {
    static const std::pair<int, const char*> kTipos[] = {{1, "Despesa Orçamentária"},
                                                         {2, "Receita Orçamentária"},
                                                         {3, "Despesa Extra-Orçamentária"},
                                                         {4, "Receita Extra-Orçamentária"},
                                                         {5, "Restos a Pagar"},
                                                         {6, "Transferência Financeira"},
                                                         {7, "Conciliação Bancária"}};
    // Fixed texts of this list only: none holds an apostrophe.
    std::string sql = "CASE " + AColumn;
    // The captions are pasted between quotes, so a new one must hold no apostrophe and fit in 40
    // characters. The equal casts give every branch the same type.
    for (const auto& [code, caption] : kTipos)
        sql += " WHEN " + std::to_string(code) + " THEN CAST('" + caption + "' AS VARCHAR(40))";
    return sql + " ELSE CAST('' AS VARCHAR(40)) END";
}
