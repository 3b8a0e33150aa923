/*
 * Maps the modality fields to columns and camelCase property names. The key has two parts,
 * mlic_codigo and versao_estado.
 */
#include "generic_api/TiModalidadeLicitacaoModel.hpp"

const TModelTable& TTiModalidadeLicitacaoModelClass::ModelTable() {
    static const TModelTable table = MakeModelTable<TTiModalidadeLicitacaoModelClass>(
        "TTiModalidadeLicitacaoModelClass", TTableName{"TI_MODALIDADE_LICITACAO", false},
        TTableMatching{""},
        {Field(&TTiModalidadeLicitacaoModelClass::Fmlic_codigo, "mlic_codigo", "mlicCodigo",
               fstInteger, pfKey | pfRequired),
         Field(&TTiModalidadeLicitacaoModelClass::Fmlic_descricao, "mlic_descricao",
               "mlicDescricao", fstString),
         Field(&TTiModalidadeLicitacaoModelClass::Fversao_estado, "versao_estado", "versaoEstado",
               fstString, pfKey | pfRequired),
         Field(&TTiModalidadeLicitacaoModelClass::Fmlicr_codigo, "mlicr_codigo", "mlicrCodigo",
               fstInteger)});
    return table;
}
