/*
 * Reads, inserts and deletes the items of quota reallocations. There is no update: a caller that
 * saves a reallocation deletes its items and inserts the new set, so the two writes belong in one
 * transaction. The list takes its filter either from the request's query or from the caller.
 */
#include "domain/treasury/conRemanCotaFinCatDAO.hpp"

#include <stdexcept>

#include "domain/commitments/CommitmentColumns.hpp"
#include "domain/creditors/CreditorValues.hpp"
#include "domain/creditors/RegisterListRead.hpp"
#include "domain/treasury/TreasuryRequest.hpp"
#include "framework/Filters.hpp"

std::shared_ptr<TConRemanCotaFinCatsList> TconRemanCotaFinCatDAO::getconRemanCotaFinCat(
    TRequestRef Req) {
    return getconRemanCotaFinCat(Req, RequestQuery(Req));
}

std::shared_ptr<TConRemanCotaFinCatsList> TconRemanCotaFinCatDAO::getconRemanCotaFinCat(
    TRequestRef Req, const TQueryDict& AFilter) {
    // Entity and exercise come from the request and not from AFilter, so a caller that filters by
    // reallocation alone still gets rows of that entity and exercise.
    const TKvDadosCompetencia dados = ContextOf(Req);
    TLibFunctionsDatabase::TBoundValues values;
    values.Set("RMC_EXE", dados.exercicio);
    values.Set("RMC_ENT", dados.entidade);
    // The inner join drops an item whose category is not in TI_CATEGORIA.
    return TTreasuryRequest::OpenList<TConRemanCotaFinCat>(
        FConnection, Req, AFilter,
        " SELECT C.CODIGO, C.ENT_CODIGO, C.EXE_ANO, C.TIPO, C.CAT_CODREDUZIDO, C.VALOR,"
        " C.ID_REMANEJAMENTO, C.ID, CA.CAT_DESCRICAO,"
        " CA.CAT_CATECONOMICA || '.' || CA.CAT_SUBCATECONOMICA || '.' || CA.CAT_ELEMENTO || '.' ||"
        " CA.CAT_SUBELEMENTO || '.' || CA.CAT_ITEM || '.' || CA.CAT_SUBITEM AS NATUREZA_DESPESA"
        " FROM CON_REMAN_COTA_FIN_CAT C"
        " INNER JOIN TI_CATEGORIA CA ON CA.CAT_CODREDUZIDO = C.CAT_CODREDUZIDO"
        " WHERE C.EXE_ANO = :RMC_EXE AND C.ENT_CODIGO = :RMC_ENT",
        values, TRegisterListRead::DetailPath(Req), kConRemanCotaFinCatsMember, " ORDER BY ID");
}

TConRemanCotaFinCat& TconRemanCotaFinCatDAO::AppendEditRecord(
    TConRemanCotaFinCat& AconRemanCotaFinCat, TTipoAcaoGravar) {
    TConRemanCotaFinCat& m = AconRemanCotaFinCat;
    // The action argument and any ID already in the item play no part: the row is new, and the ID
    // it returns replaces the old one in the item.
    auto data = FConnection.GetDataSet(
        "INSERT INTO CON_REMAN_COTA_FIN_CAT (CODIGO, ENT_CODIGO, EXE_ANO, TIPO, CAT_CODREDUZIDO,"
        " VALOR, ID_REMANEJAMENTO) VALUES (:CODIGO, :ENT, :EXE, :TIPO, :CAT, :VALOR, :REM)"
        " RETURNING ID",
        false);
    data->addParameter("CODIGO", m.Fcodigo)
        .addParameter("ENT", m.Fent_codigo)
        .addParameter("EXE", m.Fexe_ano)
        .addParameter("TIPO", TCreditorValues::Text(m.Ftipo))
        .addParameter("CAT", m.Fcat_codreduzido)
        // An item's amount is kept to the cent or refused, never rounded.
        .addParameter("VALOR", TEmpRecords::CheckAmount(FConnection, "CON_REMAN_COTA_FIN_CAT",
                                                        {"VALOR", "valor"}, TFieldValue(m.Fvalor)))
        .addParameter("REM", m.Fid_remanejamento);
    data->open();
    TClientDataSet& rows = data->DataSet();
    rows.First();
    if (!rows.Eof() && !rows.ValueByName("ID").IsNull())
        m.Fid = static_cast<int>(rows.ValueByName("ID").AsInteger());
    return m;
}

// Aid is the reallocation's ID, not an item's, so one call can remove several rows. False only
// means that there were no items, which is normal for a new reallocation. The values are
// positional and must keep the order of the question marks.
bool TconRemanCotaFinCatDAO::DeleteRecordById(int Aid, TRequestRef Req) {
    const TKvDadosCompetencia dados = ContextOf(Req);
    return FConnection.ExecuteSql(
               "DELETE FROM CON_REMAN_COTA_FIN_CAT WHERE ID_REMANEJAMENTO = ?"
               " AND ENT_CODIGO = ? AND EXE_ANO = ?",
               {Aid, dados.entidade, dados.exercicio}) > 0;
}
