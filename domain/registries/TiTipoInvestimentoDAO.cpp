#include "domain/registries/TiTipoInvestimentoDAO.hpp"

const TModelTable& TTiTipoInvestimento::ModelTable() {
    using T = TTiTipoInvestimento;
    static const TModelTable table = MakeModelTable<T>(
        "TTiTipoInvestimento", std::nullopt, std::nullopt,
        {JsonField(&T::Fexe_ano, "exe_ano", "exeAno"), JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Fid_tce, "id_tce", "idTce"),
         JsonField(&T::Fperc_limite, "perc_limite", "percLimite"),
         JsonField(&T::Ftinv_codigo, "tinv_codigo", "tinvCodigo"),
         JsonField(&T::Ftinv_descricao, "tinv_descricao", "tinvDescricao"),
         JsonField(&T::Ftipo_segmento, "tipo_segmento", "tipoSegmento"),
         JsonField(&T::Fversao_estado, "versao_estado", "versaoEstado"),
         JsonField(&T::Ftce_descricao, "tce_descricao", "tceDescricao")});
    return table;
}

namespace TiTipoInvestimentoDAODetail {

// An empty state version is bound as the empty text: it finds the rows stored without one.
const TLookupSpec kTipos{.Member = "tiTipoInvestimentos",
                         .DetailGuard = false,
                         .CountKey = "ID",
                         .Build = [](const TLookupContext& C) {
                             return TLookupSql{
                                 .Source =
                                     "SELECT TINV_CODIGO, TINV_DESCRICAO, PERC_LIMITE, EXE_ANO,"
                                     " VERSAO_ESTADO, ID_TCE, TIPO_SEGMENTO, ID"
                                     " FROM TI_TIPO_INVESTIMENTO"
                                     " WHERE EXE_ANO = :EXE_ANO AND VERSAO_ESTADO = :VERSAO_ESTADO",
                                 .Values = {{"EXE_ANO", C.Dados.exercicio},
                                            {"VERSAO_ESTADO", TFieldValue(C.VersaoEstado)}}};
                         }};

// The classification lines of annex 53 that have a description; an investment type's ID_TCE
// only ever names one of them, so they are the whole answer.
const TLookupSpec kClassificacoes{
    .Member = "tiTipoInvestimentos",
    .DetailGuard = false,
    .CountKey = "ID_TCE",
    .Build = [](const TLookupContext& C) {
        return TLookupSql{.Source =
                              "SELECT DISTINCT LINHA AS ID_TCE, TRIM(DESCRICAO) AS TCE_DESCRICAO"
                              " FROM LRF_BG_ANEXO_ITENS"
                              " WHERE ANEXO = 53 AND LINHA_FILHA = 'S' AND EXE_ANO = :EXE_ANO"
                              " AND DESCRICAO IS NOT NULL",
                          .Values = {{"EXE_ANO", C.Dados.exercicio}}};
    }};

}  // namespace TiTipoInvestimentoDAODetail

TLookupResult<TTiTipoInvestimento> TTiTipoInvestimentoDAO::getTiTipoInvestimento(TRequestRef Req) {
    return ReadLookup<TTiTipoInvestimento>(TiTipoInvestimentoDAODetail::kTipos, Connection(), Req);
}

TLookupResult<TTiTipoInvestimento> TTiTipoInvestimentoDAO::getTiTipo(TRequestRef Req) {
    return ReadLookup<TTiTipoInvestimento>(TiTipoInvestimentoDAODetail::kClassificacoes,
                                           Connection(), Req);
}
