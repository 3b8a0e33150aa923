/*
 * Describes publications to the shared satellite code: how members map to column and JSON names,
 * and how rows are selected, written and numbered. Both descriptions are function-local statics,
 * built once on first use.
 */
#include "domain/contracts/ConConvenioPublicacaoModel.hpp"

const TModelTable& TConConvenioPublicacao::ModelTable() {
    using T = TConConvenioPublicacao;
    // Three ids stand side by side: "id" is the one the controller registers as the row's id,
    // "idConvenio" points to the agreement's row, and "idConvenioPublicacao" is the publication's
    // number within its agreement.
    static const TModelTable table = MakeModelTable<T>(
        "TConConvenioPublicacao", std::nullopt, std::nullopt,
        {JsonField(&T::Fconv_aaditivo, "conv_aaditivo", "convAaditivo"),
         JsonField(&T::Fconv_ano, "conv_ano", "convAno"),
         JsonField(&T::Fconv_naditivo, "conv_naditivo", "convNaditivo"),
         JsonField(&T::Fconv_numero, "conv_numero", "convNumero"),
         JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Fid_convenio, "id_convenio", "idConvenio"),
         JsonField(&T::Fid_convenio_publicacao, "id_convenio_publicacao", "idConvenioPublicacao"),
         JsonField(&T::Fpconv_data, "pconv_data", "pconvData"),
         JsonField(&T::Fpconv_tipo, "pconv_tipo", "pconvTipo"),
         JsonField(&T::Fpconv_veiccomunicacao, "pconv_veiccomunicacao", "pconvVeiccomunicacao"),
         JsonField(&T::Fpconv_tipo_descricao, "pconv_tipo_descricao", "pconvTipoDescricao")});
    return table;
}

// The number is unique only together with the agreement's number and year, so each agreement can
// have its own publication 1. The amendment columns are called CONV_NADITIVO and CONV_AADITIVO
// here, and the deletion check of amendments relies on these names.
const TConvenioSatellite::TTable& TConConvenioPublicacao::Satellite() {
    using TConvenioSatellite::TWrite;
    // COALESCE makes a row without a kind count as 1, so it reads "1 - Edital"; a kind of 2 reads
    // "2 - Rescisão". This description is only selected and is not among the written columns.
    static const TConvenioSatellite::TTable table{
        .Name = "CON_CONVENIO_PUBLICACAO",
        .Select = "SELECT P.CONV_NUMERO, P.CONV_ANO, P.PCONV_DATA, P.PCONV_TIPO,"
                  " P.PCONV_VEICCOMUNICACAO, P.CONV_NADITIVO, P.CONV_AADITIVO,"
                  " P.ID_CONVENIO_PUBLICACAO, P.ID, P.ID_CONVENIO,"
                  " IIF(COALESCE(P.PCONV_TIPO, 1) = 1, CAST('1 - Edital' AS VARCHAR(15)),"
                  " CAST('2 - Rescisão' AS VARCHAR(15))) AS PCONV_TIPO_DESCRICAO"
                  " FROM CON_CONVENIO_PUBLICACAO P",
        .Member = "conConvenioPublicacaos",
        .Columns = {{"CONV_NUMERO", TWrite::Integer},
                    {"CONV_ANO", TWrite::Integer},
                    {"ID_CONVENIO", TWrite::Integer},
                    {"PCONV_DATA", TWrite::Date},
                    {"PCONV_TIPO", TWrite::Integer},
                    {"PCONV_VEICCOMUNICACAO", TWrite::Text},
                    {"CONV_NADITIVO", TWrite::NoneAtZero},
                    {"CONV_AADITIVO", TWrite::NoneAtZero},
                    {"ID_CONVENIO_PUBLICACAO", TWrite::Integer}},
        .Key = {"ID_CONVENIO_PUBLICACAO", "CONV_NUMERO", "CONV_ANO"},
        .NumberColumn = "ID_CONVENIO_PUBLICACAO",
        .TakenPath = "idConvenioPublicacao",
        .TakenMessage = "Já existe uma publicação com este número para o convênio.",
        .NotFound = "Publicação do convênio não encontrado.",
        .OfEntity = true};
    return table;
}
