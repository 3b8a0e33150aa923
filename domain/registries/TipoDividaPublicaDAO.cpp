#include "domain/registries/TipoDividaPublicaDAO.hpp"

const TModelTable& TTiTipoDividaPublica::ModelTable() {
    using T = TTiTipoDividaPublica;
    static const TModelTable table =
        MakeModelTable<T>("TTiTipoDividaPublica", std::nullopt, std::nullopt,
                          {JsonField(&T::Fdiv_codigo, "div_codigo", "divCodigo"),
                           JsonField(&T::Fdiv_descricao, "div_descricao", "divDescricao"),
                           JsonField(&T::Fversao_estado, "versao_estado", "versaoEstado")});
    return table;
}

namespace TipoDividaPublicaDAODetail {

const TLookupSpec kLookup{
    .Member = "tiTipoDividaPublicas",
    .Alias = "T",
    .CountKey = "DIV_CODIGO",
    .Build = [](const TLookupContext& C) {
        return TLookupSql{
            .Source =
                "SELECT DIV_CODIGO, DIV_DESCRICAO, VERSAO_ESTADO FROM TI_TIPO_DIVIDA_PUBLICA"
                " WHERE VERSAO_ESTADO = :VERSAO_ESTADO",
            .Values = {{"VERSAO_ESTADO", TFieldValue(C.VersaoEstado)}}};
    }};

}  // namespace TipoDividaPublicaDAODetail

TLookupResult<TTiTipoDividaPublica> TTipoDividaPublicaDAO::getTipoDividaPublica(TRequestRef Req) {
    return ReadLookup<TTiTipoDividaPublica>(TipoDividaPublicaDAODetail::kLookup, Connection(), Req);
}

TLookupResult<TTiTipoDividaPublica> TTipoDividaPublicaDAO::getTipoDividaPublica(
    TRequestRef Req, const TQueryDict& AFilter) {
    return ReadLookup<TTiTipoDividaPublica>(TipoDividaPublicaDAODetail::kLookup, Connection(), Req,
                                            AFilter);
}
