/*
 * Reads, writes and deletes the participants of agreements, and brings an agreement's stored
 * participants in line with the list a save received. gravaParticipantes drives the save: it
 * writes each received participant through AppendEditRecord, then reads the agreement's rows back
 * and deletes those whose creditor was not sent. The agreement row must already be stored, since
 * its number and year are copied from there and not from the body.
 */
#include "domain/registers/Con_convenio_participanteDAO.hpp"

#include <stdexcept>

#include "domain/creditors/CreditorValues.hpp"
#include "server/http/HorseRequest.hpp"

std::shared_ptr<TConConvenioParticipantesList>
TConConvenioParticipanteDAO::getConConvenioParticipante(THorseRequest& Req) {
    // The LEFT JOIN keeps participants whose creditor no longer exists, with a null CRE_NOME. The
    // number goes through ConvNumeroInteiroSql because the column is text while the model's field
    // is an integer.
    const std::string select =
        "SELECT CP.ID, CP.ID_CONVENIO, " + ConvNumeroInteiroSql("CP.CONV_NUMERO") +
        " AS CONV_NUMERO, CP.CONV_ANO, CP.CRE_CODIGO, CP.CONV_PERCPARTICIPACAO,"
        " CP.CONV_VALORPARTICIPACAO, C.CRE_NOME"
        " FROM CON_CONVENIO_PARTICIPANTE CP"
        " LEFT JOIN CON_CREDOR C ON (CP.CRE_CODIGO = C.CRE_CODIGO)";
    return TLibFunctionsDatabase::OpenModelList<TConConvenioParticipante>(
        Req, FConnection, select, kConConvenioParticipantesMember, &Req.Query);
}

TConConvenioParticipante& TConConvenioParticipanteDAO::AppendEditRecord(
    TConConvenioParticipante& AParticipante, TTipoAcaoGravar) {
    TConConvenioParticipante& p = AParticipante;
    // The number is read as the raw text of the agreement, so one such as "12/2026" is copied
    // unchanged into the participant row even though the model can only show it as null.
    auto agreement = FConnection.GetDataSet(
        "SELECT CONV_NUMERO, CONV_ANO FROM CON_CONVENIO WHERE ID = :ID", false);
    agreement->addParameter("ID", p.Fid_convenio).open();
    TClientDataSet& stored = agreement->DataSet();
    if (stored.IsEmpty())
        throw std::runtime_error("Convênio não encontrado.");
    stored.First();
    const TFieldValue numero = stored.ValueByName("CONV_NUMERO");
    const TFieldValue ano = stored.ValueByName("CONV_ANO");

    // MATCHING treats two nulls as equal, so a participant without a creditor updates the
    // agreement's existing row without one instead of adding another. RETURNING gives the row's ID
    // whether it was updated or inserted.
    auto saved = FConnection.GetDataSet(
        "UPDATE OR INSERT INTO CON_CONVENIO_PARTICIPANTE (ID_CONVENIO, CONV_NUMERO, CONV_ANO,"
        " CRE_CODIGO, CONV_PERCPARTICIPACAO, CONV_VALORPARTICIPACAO)"
        " VALUES (:ID_CONVENIO, :CONV_NUMERO, :CONV_ANO, :CRE_CODIGO, :PERC, :VALOR)"
        " MATCHING (ID_CONVENIO, CRE_CODIGO)"
        " RETURNING ID, " +
            ConvNumeroInteiroSql("CONV_NUMERO") +
            " AS CONV_NUMERO_INTEIRO",
        false);
    saved->addParameter("ID_CONVENIO", p.Fid_convenio)
        .addParameter("CONV_NUMERO", numero)
        .addParameter("CONV_ANO", ano)
        .addParameter("CRE_CODIGO", TCreditorValues::NoneAtZero(p.Fcre_codigo))
        .addParameter("PERC", p.Fconv_percparticipacao)
        .addParameter("VALOR", p.Fconv_valorparticipacao)
        .open();
    TClientDataSet& row = saved->DataSet();
    row.First();
    p.Fid = static_cast<int>(row.ValueByName("ID").AsInteger());
    const TFieldValue inteiro = row.ValueByName("CONV_NUMERO_INTEIRO");
    // A number that is not all digits comes back as null here and becomes kNullInt in the answer.
    p.Fconv_numero = inteiro.IsNull() ? kNullInt : static_cast<int>(inteiro.AsInteger());
    p.Fconv_ano = static_cast<int>(ano.AsInteger());
    // The row holds null for a creditor of 0, so the model is changed to answer what was stored.
    if (p.Fcre_codigo == 0)
        p.Fcre_codigo = kNullInt;
    return p;
}

bool TConConvenioParticipanteDAO::DeleteRecordById(int AId) {
    return FConnection.ExecuteSql("DELETE FROM CON_CONVENIO_PARTICIPANTE WHERE ID = ?", {AId}) > 0;
}

bool TConConvenioParticipanteDAO::DeleteRecordByConvenio(int AId) {
    return FConnection.ExecuteSql("DELETE FROM CON_CONVENIO_PARTICIPANTE WHERE ID_CONVENIO = ?",
                                  {AId}) > 0;
}

bool gravaParticipantes(std::vector<std::shared_ptr<TConConvenioParticipante>>& AParticipantes,
                        IConnection& AConnection, int AIdConvenio) {
    // A list holding only nulls counts as nothing received. Without this test, [null] would reach
    // the deletion below with no creditors and remove every stored participant.
    bool received = false;
    for (const auto& participante : AParticipantes) received = received || participante != nullptr;
    if (!received)
        return true;
    TConConvenioParticipanteDAO dao(AConnection);
    std::vector<TFieldValue> creditors;
    for (const auto& participante : AParticipantes) {
        if (!participante)
            continue;
        // The caller's agreement wins over any idConvenio in the body, so a participant cannot
        // land in another agreement.
        participante->Fid_convenio = AIdConvenio;
        dao.AppendEditRecord(*participante, TTipoAcaoGravar::tpPost);
        creditors.push_back(TCreditorValues::NoneAtZero(participante->Fcre_codigo));
    }
    // The stored rows of creditors the save did not send go; the rows it sent keep the columns
    // only the v2 API writes.
    auto stored = AConnection.GetDataSet(
        "SELECT ID, CRE_CODIGO FROM CON_CONVENIO_PARTICIPANTE WHERE ID_CONVENIO = :ID", false);
    // Read after the writes, so the result includes the rows just inserted; their creditors are in
    // the list and they stay.
    stored->addParameter("ID", AIdConvenio).open();
    TClientDataSet& rows = stored->DataSet();
    std::vector<int> gone;
    for (rows.First(); !rows.Eof(); rows.Next()) {
        const TFieldValue creditor = rows.ValueByName("CRE_CODIGO");
        bool kept = false;
        // Nulls are compared apart, as a sent null matches only a stored null. With 5 and null
        // sent and rows for 5, 7 and null stored, only the row of 7 is deleted.
        for (const TFieldValue& sent : creditors)
            kept = kept || (sent.IsNull() ? creditor.IsNull()
                                          : !creditor.IsNull() &&
                                                creditor.AsInteger() == sent.AsInteger());
        if (!kept)
            gone.push_back(static_cast<int>(rows.ValueByName("ID").AsInteger()));
    }
    for (int id : gone) dao.DeleteRecordById(id);
    return true;
}
