#include "domain/registries/TiSubelementoDAO.hpp"

const TModelTable& TTiSubelemento::ModelTable() {
    using T = TTiSubelemento;
    static const TModelTable table = MakeModelTable<T>(
        "TTiSubelemento", std::nullopt, std::nullopt,
        {JsonField(&T::Fdatamod, "datamod", "datamod"),
         JsonField(&T::Fexe_ano, "exe_ano", "exeAno"),
         JsonField(&T::Fsub_descricao, "sub_descricao", "subDescricao"),
         JsonField(&T::Fsub_elemento, "sub_elemento", "subElemento"),
         JsonField(&T::Fsub_subelemento, "sub_subelemento", "subSubelemento"),
         JsonField(&T::Fusuario, "usuario", "usuario"),
         JsonField(&T::Fversao_estado, "versao_estado", "versaoEstado"),
         JsonField(&T::Fcontrato_licitacao, "contrato_licitacao", "contratoLicitacao"),
         JsonField(&T::Fnatureza, "natureza", "natureza")});
    return table;
}

namespace TiSubelementoDAODetail {

const TLookupSpec kGetTiSubelemento{
    .Member = "tiSubelementos",
    .Shape = TLookupShape::Derived,
    .Alias = "T",
    .CountKey = "SUB_ELEMENTO",
    .Build = [](const TLookupContext& C) {
        return TLookupSql{
            .Source =
                "SELECT SUB_ELEMENTO, SUB_SUBELEMENTO, SUB_DESCRICAO, USUARIO, DATAMOD, "
                "VERSAO_ESTADO,"
                " EXE_ANO, CONTRATO_LICITACAO, TRIM(CAST(SUB_ELEMENTO AS DM_VC00020)) AS NATUREZA"
                " FROM TI_SUBELEMENTO WHERE EXE_ANO = :EXE_ANO AND VERSAO_ESTADO = :VERSAO_ESTADO"
                " AND EXE_ANO < 2025"
                " UNION ALL "
                "SELECT DES_C4 AS SUB_ELEMENTO, DES_C5 AS SUB_SUBELEMENTO, DESCRICAO AS "
                "SUB_DESCRICAO,"
                " CAST(NULL AS INTEGER) AS USUARIO, CAST(NULL AS DATE) AS DATAMOD,"
                " CAST(:VERSAO_ESTADO AS DM_VC00002) AS VERSAO_ESTADO, EXE_ANO,"
                " CAST(NULL AS INTEGER) AS CONTRATO_LICITACAO,"
                " DES_C1 || DES_C2 || DES_C3 || DES_C4 AS NATUREZA"
                " FROM TI_DESPESA WHERE EXE_ANO = :EXE_ANO AND EXE_ANO > 2024 AND DES_C5 <> '00'",
            .Values = {{"EXE_ANO", C.Dados.exercicio}, {"VERSAO_ESTADO", TFieldValue(C.VersaoEstado)}}};
    }};

}  // namespace TiSubelementoDAODetail

TLookupResult<TTiSubelemento> TTiSubelementoDAO::getTiSubelemento(TRequestRef Req) {
    return ReadLookup<TTiSubelemento>(TiSubelementoDAODetail::kGetTiSubelemento, Connection(), Req);
}

TLookupResult<TTiSubelemento> TTiSubelementoDAO::getTiSubelemento(TRequestRef Req,
                                                                  const TQueryDict& AFilter) {
    return ReadLookup<TTiSubelemento>(TiSubelementoDAODetail::kGetTiSubelemento, Connection(), Req,
                                      AFilter);
}
