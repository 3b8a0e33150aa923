#include "domain/registries/TiModalidadeBaixaDividaDAO.hpp"

const TModelTable& TTiModalidadeBaixaDivida::ModelTable() {
    using T = TTiModalidadeBaixaDivida;
    static const TModelTable table = MakeModelTable<T>(
        "TTiModalidadeBaixaDivida", std::nullopt, std::nullopt,
        {JsonField(&T::Fcodigo, "codigo", "codigo"), JsonField(&T::Fexe_ano, "exe_ano", "exeAno"),
         JsonField(&T::Fid, "id", "id"), JsonField(&T::Fmbda_codigo, "mbda_codigo", "mbdaCodigo"),
         JsonField(&T::Fmbda_descricao, "mbda_descricao", "mbdaDescricao")});
    return table;
}

namespace TiModalidadeBaixaDividaDAODetail {

const TLookupSpec kLookup{
    .Member = "tiModalidadeBaixaDividas", .CountKey = "ID", .Build = [](const TLookupContext& C) {
        return TLookupSql{.Source =
                              "SELECT CODIGO, EXE_ANO, MBDA_CODIGO, MBDA_DESCRICAO, ID FROM "
                              "TI_MODALIDADE_BAIXA_DIVIDA"
                              " WHERE EXE_ANO = :EXE_ANO",
                          .Values = {{"EXE_ANO", C.Dados.exercicio}}};
    }};

}  // namespace TiModalidadeBaixaDividaDAODetail

TLookupResult<TTiModalidadeBaixaDivida> TTiModalidadeBaixaDividaDAO::getTiModalidadeBaixaDivida(
    TRequestRef Req) {
    return ReadLookup<TTiModalidadeBaixaDivida>(TiModalidadeBaixaDividaDAODetail::kLookup,
                                                Connection(), Req);
}

TLookupResult<TTiModalidadeBaixaDivida> TTiModalidadeBaixaDividaDAO::getTiModalidadeBaixaDivida(
    TRequestRef Req, const TQueryDict& AFilter) {
    return ReadLookup<TTiModalidadeBaixaDivida>(TiModalidadeBaixaDividaDAODetail::kLookup,
                                                Connection(), Req, AFilter);
}
