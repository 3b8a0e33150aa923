#include "domain/registries/TiModalidadeLicitacaoDAO.hpp"

const TModelTable& TTiModalidadeLicitacao::ModelTable() {
    using T = TTiModalidadeLicitacao;
    static const TModelTable table =
        MakeModelTable<T>("TTiModalidadeLicitacao", std::nullopt, std::nullopt,
                          {JsonField(&T::Fmlicr_codigo, "mlicr_codigo", "mlicrCodigo"),
                           JsonField(&T::Fmlic_codigo, "mlic_codigo", "mlicCodigo"),
                           JsonField(&T::Fmlic_descricao, "mlic_descricao", "mlicDescricao"),
                           JsonField(&T::Fversao_estado, "versao_estado", "versaoEstado")});
    return table;
}

namespace TiModalidadeLicitacaoDAODetail {

const TLookupSpec kLookup{
    .Member = "tiModalidadeLicitacaos",
    .Alias = "T",
    .CountKey = "MLIC_CODIGO",
    .Build = [](const TLookupContext& C) {
        return TLookupSql{
            .Source =
                "SELECT TML.MLIC_CODIGO, TML.MLIC_DESCRICAO, TML.VERSAO_ESTADO, TML.MLICR_CODIGO"
                " FROM TI_MODALIDADE_LICITACAO TML WHERE TML.VERSAO_ESTADO = :VERSAO_ESTADO",
            .Values = {{"VERSAO_ESTADO", TFieldValue(C.VersaoEstado)}}};
    }};

}  // namespace TiModalidadeLicitacaoDAODetail

TLookupResult<TTiModalidadeLicitacao> TTiModalidadeLicitacaoDAO::getTModalidadeLicitacao(
    TRequestRef Req) {
    return ReadLookup<TTiModalidadeLicitacao>(TiModalidadeLicitacaoDAODetail::kLookup, Connection(),
                                              Req);
}

TLookupResult<TTiModalidadeLicitacao> TTiModalidadeLicitacaoDAO::getTModalidadeLicitacao(
    TRequestRef Req, const TQueryDict& AFilter) {
    return ReadLookup<TTiModalidadeLicitacao>(TiModalidadeLicitacaoDAODetail::kLookup, Connection(),
                                              Req, AFilter);
}
