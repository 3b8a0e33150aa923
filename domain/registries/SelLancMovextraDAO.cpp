#include "domain/registries/SelLancMovextraDAO.hpp"

#include "domain/registries/ExtraReportTags.hpp"

const TModelTable& TSelLancmovextra::ModelTable() {
    using T = TSelLancmovextra;
    static const TModelTable table = MakeModelTable<T>(
        "TSelLancmovextra", std::nullopt, std::nullopt,
        {JsonField(&T::Fanu_motivo, "anu_motivo", "anuMotivo"),
         JsonField(&T::Fcdeventocontabil, "cdeventocontabil", "cdeventocontabil"),
         JsonField(&T::Fcdeventocontabil_anu, "cdeventocontabil_anu", "cdeventocontabilAnu"),
         JsonField(&T::Fcod_reduzido, "cod_reduzido", "codReduzido"),
         JsonField(&T::Fdata, "data", "data"),
         JsonField(&T::Fdata_anulacao, "data_anulacao", "dataAnulacao"),
         JsonField(&T::Fdescricao, "descricao", "descricao"),
         JsonField(&T::Fdescricao_evento, "descricao_evento", "descricaoEvento"),
         JsonField(&T::Femp_n_empenho, "emp_n_empenho", "empNEmpenho"),
         JsonField(&T::Fgrupo, "grupo", "grupo"),
         JsonField(&T::Flivro_financeiro, "livro_financeiro", "livroFinanceiro"),
         JsonField(&T::Fmes_anulacao, "mes_anulacao", "mesAnulacao"),
         JsonField(&T::Fmod_usuario_id_anul, "mod_usuario_id_anul", "modUsuarioIdAnul"),
         JsonField(&T::Fmov_saldo_utilizado, "mov_saldo_utilizado", "movSaldoUtilizado"),
         JsonField(&T::Fmov_tipo, "mov_tipo", "movTipo"),
         JsonField(&T::Fnclvr_lcto_anu, "nclvr_lcto_anu", "nclvrLctoAnu"),
         JsonField(&T::Fnlanc, "nlanc", "nlanc"),
         JsonField(&T::Fop_numero, "op_numero", "opNumero"),
         JsonField(&T::Forgao, "orgao", "orgao"),
         JsonField(&T::Funidade, "unidade", "unidade"),
         JsonField(&T::Fvalor_anulado, "valor_anulado", "valorAnulado"),
         JsonField(&T::Fvalor_lancamento, "valor_lancamento", "valorLancamento")});
    return table;
}

namespace SelLancMovextraDAODetail {

constexpr const char* kColumns =
    "NLANC, DATA, COD_REDUZIDO, DESCRICAO, VALOR_LANCAMENTO, VALOR_ANULADO, DATA_ANULACAO,"
    " ANU_MOTIVO, MOV_TIPO, MOV_SALDO_UTILIZADO, GRUPO, LIVRO_FINANCEIRO, CDEVENTOCONTABIL,"
    " DESCRICAO_EVENTO, OP_NUMERO, EMP_N_EMPENHO, CDEVENTOCONTABIL_ANU, NCLVR_LCTO_ANU,"
    " MES_ANULACAO, ORGAO, UNIDADE";

TLookupSql Build(const TLookupContext& C) {
    const TExtraReportTag tag = TExtraReportTags::Of(TExtraReportTags::FromQuery(C));
    std::string source = std::string("SELECT ") + kColumns + " FROM " +
                         (tag.FromInterference ? "SEL_LANC_INTERFER" : "SEL_LANC_MOVEXTRA") +
                         "(:TIPO, :EXE_ANO, :ENT_CODIGO)";
    if (tag.OnlyAnnulled)
        source += " WHERE DATA_ANULACAO IS NOT NULL";
    return TLookupSql{.Source = source,
                      .Values = {{"TIPO", tag.EntryKind},
                                 {"EXE_ANO", C.Dados.exercicio},
                                 {"ENT_CODIGO", C.Dados.entidade}}};
}

const TLookupSpec kLancamentos{
    .Member = "selLancmovextraArray", .DetailGuard = false, .CountKey = "NLANC", .Build = Build};

}  // namespace SelLancMovextraDAODetail

TLookupResult<TSelLancmovextra> TselLancMovextraDAO::getselLancMovextra(TRequestRef Req) {
    return ReadLookup<TSelLancmovextra>(SelLancMovextraDAODetail::kLancamentos, Connection(), Req);
}
