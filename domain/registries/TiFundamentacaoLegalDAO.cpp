#include "domain/registries/TiFundamentacaoLegalDAO.hpp"

const TModelTable& TTiFundamentacaoLegal::ModelTable() {
    using T = TTiFundamentacaoLegal;
    static const TModelTable table =
        MakeModelTable<T>("TTiFundamentacaoLegal", std::nullopt, std::nullopt,
                          {JsonField(&T::Fcodigo, "codigo", "codigo"),
                           JsonField(&T::Fdescricao, "descricao", "descricao"),
                           JsonField(&T::Fmodalidade, "modalidade", "modalidade"),
                           JsonField(&T::Fexe_ano, "exe_ano", "exeAno")});
    return table;
}

namespace TiFundamentacaoLegalDAODetail {

const TLookupSpec kLookup{
    .Member = "tiFundamentacaoLegals",
    .Alias = "T",
    .CountKey = "CODIGO",
    .Build = [](const TLookupContext& C) {
        return TLookupSql{
            .Source =
                "SELECT CODIGO, EXE_ANO, DESCRICAO,"
                " CAST(CASE WHEN CODIGO < 70 THEN '10' ELSE '11' END AS VARCHAR(2)) AS MODALIDADE"
                " FROM TI_FUNDAMENTACAO_LEGAL WHERE EXE_ANO = :EXE_ANO",
            .Values = {{"EXE_ANO", C.Dados.exercicio}}};
    }};

}  // namespace TiFundamentacaoLegalDAODetail

TLookupResult<TTiFundamentacaoLegal> TTiFundamentacaoLegalDAO::getFundamentacaoLegal(
    TRequestRef Req) {
    return ReadLookup<TTiFundamentacaoLegal>(TiFundamentacaoLegalDAODetail::kLookup, Connection(),
                                             Req);
}

TLookupResult<TTiFundamentacaoLegal> TTiFundamentacaoLegalDAO::getFundamentacaoLegal(
    TRequestRef Req, const TQueryDict& AFilter) {
    return ReadLookup<TTiFundamentacaoLegal>(TiFundamentacaoLegalDAODetail::kLookup, Connection(),
                                             Req, AFilter);
}
