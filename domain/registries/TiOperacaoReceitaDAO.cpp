#include "domain/registries/TiOperacaoReceitaDAO.hpp"

const TModelTable& TTiOperacaoReceita::ModelTable() {
    using T = TTiOperacaoReceita;
    static const TModelTable table = MakeModelTable<T>(
        "TTiOperacaoReceita", std::nullopt, std::nullopt,
        {JsonField(&T::Fcodigo, "codigo", "codigo"), JsonField(&T::Fexe_ano, "exe_ano", "exeAno"),
         JsonField(&T::Fid, "id", "id"), JsonField(&T::Ftopr_codigo, "topr_codigo", "toprCodigo"),
         JsonField(&T::Ftopr_descricao, "topr_descricao", "toprDescricao")});
    return table;
}

namespace TiOperacaoReceitaDAODetail {

const TLookupSpec kGetTiOperacaoReceita{
    .Member = "tiOperacaoReceitas", .CountKey = "ID", .Build = [](const TLookupContext& C) {
        return TLookupSql{.Source =
                              "SELECT CODIGO, EXE_ANO, TOPR_CODIGO, TOPR_DESCRICAO, ID"
                              " FROM TI_OPERACAO_RECEITA WHERE EXE_ANO = :EXE_ANO",
                          .Values = {{"EXE_ANO", C.Dados.exercicio}}};
    }};

}  // namespace TiOperacaoReceitaDAODetail

TLookupResult<TTiOperacaoReceita> TTiOperacaoReceitaDAO::getTiOperacaoReceita(TRequestRef Req) {
    return ReadLookup<TTiOperacaoReceita>(TiOperacaoReceitaDAODetail::kGetTiOperacaoReceita,
                                          Connection(), Req);
}

TLookupResult<TTiOperacaoReceita> TTiOperacaoReceitaDAO::getTiOperacaoReceita(
    TRequestRef Req, const TQueryDict& AFilter) {
    return ReadLookup<TTiOperacaoReceita>(TiOperacaoReceitaDAODetail::kGetTiOperacaoReceita,
                                          Connection(), Req, AFilter);
}
