/*
 * Names a participant's fields for columns and JSON, and builds the SQL that reads an agreement's
 * text number as an integer.
 */
#include "domain/registers/Con_convenio_participanteModel.hpp"

const TModelTable& TConConvenioParticipante::ModelTable() {
    using T = TConConvenioParticipante;
    static const TModelTable table = MakeModelTable<T>(
        "TConConvenioParticipante", std::nullopt, std::nullopt,
        {JsonField(&T::Fconv_ano, "conv_ano", "convAno"),
         JsonField(&T::Fconv_numero, "conv_numero", "convNumero"),
         JsonField(&T::Fconv_percparticipacao, "conv_percparticipacao", "convPercparticipacao"),
         JsonField(&T::Fconv_valorparticipacao, "conv_valorparticipacao", "convValorparticipacao"),
         JsonField(&T::Fcre_codigo, "cre_codigo", "creCodigo"),
         JsonField(&T::Fcre_nome, "cre_nome", "creNome"),
         JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Fid_convenio, "id_convenio", "idConvenio")});
    return table;
}

// Nine digits always fit an INTEGER, so the CAST cannot overflow: "0012" gives 12, while ten
// digits, an empty text or null give null.
std::string ConvNumeroInteiroSql(const std::string& AColumn) {
    return "CASE WHEN " + AColumn + " SIMILAR TO '[0-9]{1,9}' THEN CAST(" + AColumn +
           " AS INTEGER) END";
}
