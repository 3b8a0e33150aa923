/*
 * Saves an error-log row with a hand-written INSERT, because the model marks the message and
 * response columns as not persisted by the generic save. doSaveLog reads the DAO's current model,
 * stamps the time itself and puts the new ID back into that same model.
 */
#include "esfinge/EsfingeRemessaLogDAO.hpp"

#include <stdexcept>

template class TBaseDAO<TEsfingeRemessaLogModelClass, TEsfingeRemessaLogArrayListClass>;

TEsfingeRemessaLogModelClass& TEsfingeRemessaLogDAOClass::doSaveLog() {
    TEsfingeRemessaLogModelClass& model = getModel();
    // Turns the kNullInt sentinel into an empty field value, so that the sentinel number itself is
    // not stored. A 0 is passed on as 0.
    const auto number = [](int AValue) {
        return AValue == kNullInt ? TFieldValue() : TFieldValue(AValue);
    };
    // RETURNING makes the insert produce a row, which is why the statement is opened and read like
    // a query.
    auto saved = Connection().GetDataSet(
        "INSERT INTO ESFINGE_REMESSA_LOG (ID_REMESSA_ONLINE, EVENTO, ID_REGISTRO, IDENTIFICADOR,"
        " MENSAGEM, RESPONSE_CONTENT, DATAMOD, USUARIO) VALUES (:ONLINE, :EVENTO, :REGISTRO,"
        " :IDENTIFICADOR, :MENSAGEM, :RESPOSTA, :DATAMOD, :USUARIO) RETURNING ID",
        false);
    saved->addParameter("ONLINE", number(model.Fid_remessa_online))
        .addParameter("EVENTO", TFieldValue(model.Fevento))
        .addParameter("REGISTRO", number(model.Fid_registro))
        .addParameter("IDENTIFICADOR", TFieldValue(model.Fidentificador))
        .addParameter("MENSAGEM", TFieldValue(model.Fmensagem))
        .addParameter("RESPOSTA", TFieldValue(model.Fresponse_content))
        .addParameter("DATAMOD", TFieldValue(TDateTime::Now()))
        .addParameter("USUARIO", number(model.Fusuario))
        .open();
    TClientDataSet& row = saved->DataSet();
    // No returned row means there is no ID to give back, so it counts as a failed save.
    if (row.IsEmpty())
        throw std::runtime_error("O registro do erro de envio ao e-Sfinge não foi gravado");
    row.First();
    model.Fid = static_cast<int>(row.ValueByName("ID").AsInteger());
    return model;
}
