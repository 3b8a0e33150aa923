#include "domain/registers/DecretosModel.hpp"

const TModelTable& TDecretos::ModelTable() {
    using T = TDecretos;
    static const TModelTable table = MakeModelTable<T>(
        "TDecretos", std::nullopt, std::nullopt,
        {JsonField(&T::Fano_criacao, "ano_criacao", "anoCriacao"),
         JsonField(&T::Farq_repositorio, "arq_repositorio", "arqRepositorio"),
         JsonField(&T::Fdatamod, "datamod", "datamod"),
         JsonField(&T::Fdata_publicacao, "data_publicacao", "dataPublicacao"),
         JsonField(&T::Fdecr_ano, "decr_ano", "decrAno"),
         JsonField(&T::Fdecr_anoalt, "decr_anoalt", "decrAnoalt"),
         JsonField(&T::Fdecr_data, "decr_data", "decrData"),
         JsonField(&T::Fdecr_numero, "decr_numero", "decrNumero"),
         JsonField(&T::Fdecr_numeroalt, "decr_numeroalt", "decrNumeroalt"),
         JsonField(&T::Fdecr_tipo, "decr_tipo", "decrTipo"),
         JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Fid_decreto, "id_decreto", "idDecreto"),
         JsonField(&T::Fid_lei, "id_lei", "idLei"),
         JsonField(&T::Flei_ano, "lei_ano", "leiAno"),
         JsonField(&T::Flei_anoalt, "lei_anoalt", "leiAnoalt"),
         JsonField(&T::Flei_numero, "lei_numero", "leiNumero"),
         JsonField(&T::Flei_numeroalt, "lei_numeroalt", "leiNumeroalt"),
         JsonField(&T::Fmes_criacao, "mes_criacao", "mesCriacao"),
         JsonField(&T::Fseq_arquivo, "seq_arquivo", "seqArquivo"),
         JsonField(&T::Fusuario, "usuario", "usuario"),
         JsonField(&T::Fveic_comunicacao, "veic_comunicacao", "veicComunicacao")});
    return table;
}
