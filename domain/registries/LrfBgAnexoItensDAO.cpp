#include "domain/registries/LrfBgAnexoItensDAO.hpp"

const TModelTable& TLrfBgAnexoItens::ModelTable() {
    using T = TLrfBgAnexoItens;
    static const TModelTable table = MakeModelTable<T>(
        "TLrfBgAnexoItens", std::nullopt, std::nullopt,
        {JsonField(&T::Fanexo, "anexo", "anexo"),
         JsonField(&T::Fdeduz_linha, "deduz_linha", "deduzLinha"),
         JsonField(&T::Fdescricao, "descricao", "descricao"),
         JsonField(&T::Fdesdobramento, "desdobramento", "desdobramento"),
         JsonField(&T::Fdetalhado, "detalhado", "detalhado"),
         JsonField(&T::Fexe_ano, "exe_ano", "exeAno"),
         JsonField(&T::Ffiltro, "filtro", "filtro"),
         JsonField(&T::Ffiltro_exe, "filtro_exe", "filtroExe"),
         JsonField(&T::Ffiltro_exe_balanco, "filtro_exe_balanco", "filtroExeBalanco"),
         JsonField(&T::Ffiltro_exe_balanco_not, "filtro_exe_balanco_not", "filtroExeBalancoNot"),
         JsonField(&T::Ffiltro_exe_not, "filtro_exe_not", "filtroExeNot"),
         JsonField(&T::Ffiltro_not, "filtro_not", "filtroNot"),
         JsonField(&T::Ffiltro_nota, "filtro_nota", "filtroNota"),
         JsonField(&T::Ffonte_recurso, "fonte_recurso", "fonteRecurso"),
         JsonField(&T::Ffuncao, "funcao", "funcao"),
         JsonField(&T::Fgrupo, "grupo", "grupo"),
         JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Flinha, "linha", "linha"),
         JsonField(&T::Flinha_filha, "linha_filha", "linhaFilha"),
         JsonField(&T::Flinha_pai, "linha_pai", "linhaPai"),
         JsonField(&T::Fnota_detalhada, "nota_detalhada", "notaDetalhada"),
         JsonField(&T::Fsubfuncao, "subfuncao", "subfuncao"),
         JsonField(&T::Ftam_filtro, "tam_filtro", "tamFiltro"),
         JsonField(&T::Ftam_filtro_not, "tam_filtro_not", "tamFiltroNot"),
         JsonField(&T::Ftipo_anexo, "tipo_anexo", "tipoAnexo"),
         JsonField(&T::Ftipo_detalhe, "tipo_detalhe", "tipoDetalhe"),
         JsonField(&T::Ftipo_governo, "tipo_governo", "tipoGoverno")});
    return table;
}

namespace LrfBgAnexoItensDAODetail {

const TLookupSpec kLookup{
    .Member = "lrfBgAnexoItenss",
    .DetailGuard = false,
    .CountKey = "LINHA",
    .Build = [](const TLookupContext& C) {
        return TLookupSql{
            .Source =
                "SELECT ANEXO, DEDUZ_LINHA, DESCRICAO, DESDOBRAMENTO, DETALHADO, EXE_ANO, FILTRO,"
                " FILTRO_EXE, FILTRO_EXE_BALANCO, FILTRO_EXE_BALANCO_NOT, FILTRO_EXE_NOT, "
                "FILTRO_NOT,"
                " FILTRO_NOTA, FONTE_RECURSO, FUNCAO, GRUPO, ID, LINHA, LINHA_FILHA, LINHA_PAI,"
                " NOTA_DETALHADA, SUBFUNCAO, TAM_FILTRO, TAM_FILTRO_NOT, TIPO_ANEXO, TIPO_DETALHE,"
                " TIPO_GOVERNO FROM LRF_BG_ANEXO_ITENS WHERE EXE_ANO = :EXE_ANO",
            .Values = {{"EXE_ANO", C.Dados.exercicio}}};
    }};

}  // namespace LrfBgAnexoItensDAODetail

TLookupResult<TLrfBgAnexoItens> TLrfBgAnexoItensDAO::getLrfBgAnexoItens(TRequestRef Req) {
    return ReadLookup<TLrfBgAnexoItens>(LrfBgAnexoItensDAODetail::kLookup, Connection(), Req);
}
