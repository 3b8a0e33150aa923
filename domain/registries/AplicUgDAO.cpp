#include "domain/registries/AplicUgDAO.hpp"

#include <stdexcept>

#include "domain/registries/AplicCodeTables.hpp"

const TModelTable& TAplicUg::ModelTable() {
    using T = TAplicUg;
    static const TModelTable table = MakeModelTable<T>(
        "TAplicUg", std::nullopt, std::nullopt,
        {JsonField(&T::Fcodigo_tce, "codigo_tce", "codigoTce"),
         JsonField(&T::Fentidade, "entidade", "entidade"),
         JsonField(&T::Fjurisdicionado, "jurisdicionado", "jurisdicionado"),
         JsonField(&T::Fmunicipio, "municipio", "municipio"),
         JsonField(&T::Fid, "id", "id")});
    return table;
}

namespace AplicUgDAODetail {

const TLookupSpec kAplicUg{
    .Member = "aplicUgs",
    .CountKey = "ID",
    .Build = [](const TLookupContext&) {
        return TLookupSql{
            .Source = "SELECT CODIGO_TCE, ENTIDADE, JURISDICIONADO, MUNICIPIO, ID FROM APLIC_UG"};
    }};

// Both branches are always in the statement; the bound state version lets at most one of them
// give rows, and none when the installation has no state version.
const TLookupSpec kUnidadeGestora{
    .Member = "aplicUgs",
    .CountKey = "ID",
    .Build = [](const TLookupContext& C) {
        return TLookupSql{
            .Source =
                "SELECT CAST(T.IDENTIFICADOR_LRF AS VARCHAR(20)) AS CODIGO_TCE,"
                " CAST(T.DESCRICAO AS VARCHAR(150)) AS ENTIDADE,"
                " CAST(U.DESCRICAO AS VARCHAR(150)) AS JURISDICIONADO,"
                " CAST((SELECT F.RETORNO FROM SP_UPPER_FMT(M.NOME_MUNICIPIO) F) AS VARCHAR(150))"
                " AS MUNICIPIO, T.CODIGO AS ID"
                " FROM TI_ORGAO_SICOM T"
                " INNER JOIN TI_MUNICIPIO_SICOM M ON T.CODMUNICIPIO = M.CODIGO"
                " INNER JOIN CON_ENTIDADE E ON E.ENT_ORGAO_SICOM = T.CODIGO"
                " INNER JOIN TI_TIPO_UNIDADE_ORCAMENTARIA U ON E.TIPO_UNIDADEG = U.CODIGO"
                " WHERE T.IDENTIFICADOR_LRF IS NOT NULL"
                " AND CAST(:VERSAO_ESTADO AS VARCHAR(2)) = 'MS'"
                " UNION ALL "
                "SELECT DISTINCT A.CODIGO_TCE, A.ENTIDADE, A.JURISDICIONADO, A.MUNICIPIO, A.ID FROM ("
                "SELECT G.CODIGO_TCE, G.ENTIDADE, G.JURISDICIONADO, G.MUNICIPIO, G.ID FROM APLIC_UG G"
                " INNER JOIN CON_ENTIDADE E ON G.CODIGO_TCE = E.ENT_ID_PESSOA_TCE"
                " UNION ALL "
                "SELECT G.CODIGO_TCE, G.ENTIDADE, G.JURISDICIONADO, G.MUNICIPIO, G.ID FROM APLIC_UG G"
                " INNER JOIN CON_ENTIDADE E ON G.MUNICIPIO = E.ENT_CIDADE) A"
                " WHERE CAST(:VERSAO_ESTADO AS VARCHAR(2)) = 'MT'",
            .Values = {{"VERSAO_ESTADO", C.VersaoEstadoValue()}}};
    }};

}  // namespace AplicUgDAODetail

TLookupResult<TAplicUg> TAplicUgDAO::getAplicUg(TRequestRef Req) {
    return ReadLookup<TAplicUg>(AplicUgDAODetail::kAplicUg, Connection(), Req);
}

TLookupResult<TAplicUg> TAplicUgDAO::getUnidadeGestora(TRequestRef Req) {
    return ReadLookup<TAplicUg>(AplicUgDAODetail::kUnidadeGestora, Connection(), Req);
}

TLookupResult<TAplicUg> TAplicUgDAO::getUnidadeGestora(TRequestRef Req, const TQueryDict& AFilter) {
    return ReadLookup<TAplicUg>(AplicUgDAODetail::kUnidadeGestora, Connection(), Req, AFilter);
}

TAplicUg& TAplicUgDAO::AppendEditRecord(TAplicUg& AAplicUg, TTipoAcaoGravar) {
    using TAplicCodeTables::TextOrNull;
    auto saved = Connection().GetDataSet(
        "UPDATE OR INSERT INTO APLIC_UG (CODIGO_TCE, ENTIDADE, JURISDICIONADO, MUNICIPIO)"
        " VALUES (:CODIGO_TCE, :ENTIDADE, :JURISDICIONADO, :MUNICIPIO)"
        " MATCHING (CODIGO_TCE) RETURNING ID",
        false);
    saved->addParameter("CODIGO_TCE", TextOrNull(AAplicUg.Fcodigo_tce))
        .addParameter("ENTIDADE", TextOrNull(AAplicUg.Fentidade))
        .addParameter("JURISDICIONADO", TextOrNull(AAplicUg.Fjurisdicionado))
        .addParameter("MUNICIPIO", TextOrNull(AAplicUg.Fmunicipio))
        .open();
    TClientDataSet& row = saved->DataSet();
    if (!row.IsEmpty()) {
        row.First();
        AAplicUg.Fid = static_cast<int>(row.ValueByName("ID").AsInteger());
    }
    return AAplicUg;
}

bool TAplicUgDAO::DeleteRecordById(int Aid) {
    return TAplicCodeTables::DeleteByKey(Connection(), "APLIC_UG", "ID", Aid);
}

TLookupResult<TAplicUg> TAplicUgDAO::getAplicUg(TRequestRef Req, const TQueryDict& AFilter) {
    return ReadLookup<TAplicUg>(AplicUgDAODetail::kAplicUg, Connection(), Req, AFilter);
}
