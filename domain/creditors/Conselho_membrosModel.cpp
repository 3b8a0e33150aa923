#include "domain/creditors/Conselho_membrosModel.hpp"

const TModelTable& TConselhoMembros::ModelTable() {
    using T = TConselhoMembros;
    static const TModelTable table = MakeModelTable<T>(
        "TConselhoMembros", std::nullopt, std::nullopt,
        {JsonField(&T::Farq_repositorio, "arq_repositorio", "arqRepositorio"),
         JsonField(&T::Fcm_codigo, "cm_codigo", "cmCodigo"),
         JsonField(&T::Fcpf, "cpf", "cpf"),
         JsonField(&T::Fdatadocumento, "datadocumento", "datadocumento"),
         JsonField(&T::Fdatamod, "datamod", "datamod"),
         JsonField(&T::Fdatavigencia, "datavigencia", "datavigencia"),
         JsonField(&T::Fdata_inicio, "data_inicio", "dataInicio"),
         JsonField(&T::Fdocumento, "documento", "documento"),
         JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Fmcmunic_identifictipo, "mcmunic_identifictipo", "mcmunicIdentifictipo"),
         JsonField(&T::Fmembros_bairro, "membros_bairro", "membrosBairro"),
         JsonField(&T::Fmembros_cep, "membros_cep", "membrosCep"),
         JsonField(&T::Fmembros_complemento, "membros_complemento", "membrosComplemento"),
         JsonField(&T::Fmembros_email, "membros_email", "membrosEmail"),
         JsonField(&T::Fmembros_endereco, "membros_endereco", "membrosEndereco"),
         JsonField(&T::Fmembros_fone, "membros_fone", "membrosFone"),
         JsonField(&T::Fmembros_numero, "membros_numero", "membrosNumero"),
         JsonField(&T::Fmembros_segmento, "membros_segmento", "membrosSegmento"),
         JsonField(&T::Fnome, "nome", "nome"),
         JsonField(&T::Fpess_matricula, "pess_matricula", "pessMatricula"),
         JsonField(&T::Frepresent, "represent", "represent"),
         JsonField(&T::Frepresentatividade, "representatividade", "representatividade"),
         JsonField(&T::Fseq_arquivo, "seq_arquivo", "seqArquivo"),
         JsonField(&T::Ftipo, "tipo", "tipo"),
         JsonField(&T::Ftipodocumento, "tipodocumento", "tipodocumento"),
         JsonField(&T::Fusuario, "usuario", "usuario"),
         JsonField(&T::Fcm_tipo_descricao, "cm_tipo_descricao", "cmTipoDescricao")});
    return table;
}
