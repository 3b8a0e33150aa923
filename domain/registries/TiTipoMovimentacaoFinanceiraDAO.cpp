#include "domain/registries/TiTipoMovimentacaoFinanceiraDAO.hpp"

const TModelTable& TTiTipoMovimentacaoFinanceira::ModelTable() {
    using T = TTiTipoMovimentacaoFinanceira;
    static const TModelTable table = MakeModelTable<T>(
        "TTiTipoMovimentacaoFinanceira", std::nullopt, std::nullopt,
        {JsonField(&T::Fcodigo, "codigo", "codigo"), JsonField(&T::Fexe_ano, "exe_ano", "exeAno"),
         JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Ftmovf_codigo, "tmovf_codigo", "tmovfCodigo"),
         JsonField(&T::Ftmovf_descricao, "tmovf_descricao", "tmovfDescricao"),
         JsonField(&T::Ftipo_saldo, "tipo_saldo", "tipoSaldo")});
    return table;
}

namespace TiTipoMovimentacaoFinanceiraDAODetail {

const TLookupSpec kLookup{
    .Member = "tiTipoMovimentacaoFinanceiras",
    .CountKey = "ID",
    .Build = [](const TLookupContext& C) {
        return TLookupSql{
            .Source =
                "SELECT CODIGO, EXE_ANO, TMOVF_CODIGO, TMOVF_DESCRICAO, ID,"
                " CAST(CASE WHEN CAST(TMOVF_CODIGO AS VARCHAR(20)) STARTING WITH '2'"
                " OR CAST(TMOVF_CODIGO AS VARCHAR(20)) = '102' THEN 'C' ELSE 'D' END AS VARCHAR(1))"
                " AS TIPO_SALDO FROM TI_TIPO_MOVIMENTACAO_FINANCEIRA WHERE EXE_ANO = :EXE_ANO",
            .Values = {{"EXE_ANO", C.Dados.exercicio}}};
    }};

}  // namespace TiTipoMovimentacaoFinanceiraDAODetail

TLookupResult<TTiTipoMovimentacaoFinanceira>
TTiTipoMovimentacaoFinanceiraDAO::getTiTipoMovimentacaoFinanceira(TRequestRef Req) {
    return ReadLookup<TTiTipoMovimentacaoFinanceira>(TiTipoMovimentacaoFinanceiraDAODetail::kLookup,
                                                     Connection(), Req);
}

TLookupResult<TTiTipoMovimentacaoFinanceira>
TTiTipoMovimentacaoFinanceiraDAO::getTiTipoMovimentacaoFinanceira(TRequestRef Req,
                                                                  const TQueryDict& AFilter) {
    return ReadLookup<TTiTipoMovimentacaoFinanceira>(TiTipoMovimentacaoFinanceiraDAODetail::kLookup,
                                                     Connection(), Req, AFilter);
}
