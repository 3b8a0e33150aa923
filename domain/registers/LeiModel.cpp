/*
 * Ties each field of TLei to its two names: the lower-case form of its column and the camel-case
 * name used in JSON. The lower-case names match the columns and aliases of the list's SELECT in
 * LeiDAO.cpp, so an alias renamed there has to be renamed here too.
 */
#include "domain/registers/LeiModel.hpp"

const TModelTable& TLei::ModelTable() {
    using T = TLei;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. A new field of TLei needs its own entry here; declaring the member alone does not add
    // it to the table.
    static const TModelTable table = MakeModelTable<T>(
        "TLei", std::nullopt, std::nullopt,
        {JsonField(&T::Farq_repositorio, "arq_repositorio", "arqRepositorio"),
         JsonField(&T::Fdatamod, "datamod", "datamod"),
         JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Flei_ano, "lei_ano", "leiAno"),
         JsonField(&T::Flei_ano_alterada, "lei_ano_alterada", "leiAnoAlterada"),
         JsonField(&T::Flei_ano_envio, "lei_ano_envio", "leiAnoEnvio"),
         JsonField(&T::Flei_codveiccomunicacao, "lei_codveiccomunicacao", "leiCodveiccomunicacao"),
         JsonField(&T::Flei_data, "lei_data", "leiData"),
         JsonField(&T::Flei_datapublicacao, "lei_datapublicacao", "leiDatapublicacao"),
         JsonField(&T::Flei_descricao, "lei_descricao", "leiDescricao"),
         JsonField(&T::Flei_finalidade, "lei_finalidade", "leiFinalidade"),
         JsonField(&T::Flei_mes, "lei_mes", "leiMes"),
         JsonField(&T::Flei_natureza, "lei_natureza", "leiNatureza"),
         JsonField(&T::Flei_numero, "lei_numero", "leiNumero"),
         JsonField(&T::Flei_numero_alterada, "lei_numero_alterada", "leiNumeroAlterada"),
         JsonField(&T::Flei_origem, "lei_origem", "leiOrigem"),
         JsonField(&T::Flei_origem_descricao, "lei_origem_descricao", "leiOrigemDescricao"),
         JsonField(&T::Flei_texto, "lei_texto", "leiTexto"),
         JsonField(&T::Flei_tipo, "lei_tipo", "leiTipo"),
         JsonField(&T::Flei_veiccomunicacao, "lei_veiccomunicacao", "leiVeiccomunicacao"),
         JsonField(&T::Fseq_arquivo, "seq_arquivo", "seqArquivo"),
         JsonField(&T::Fusuario, "usuario", "usuario"),
         JsonField(&T::Fdescricao, "descricao", "descricao")});
    return table;
}
