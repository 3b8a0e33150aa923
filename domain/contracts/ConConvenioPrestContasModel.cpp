/*
 * Describes accountability instalments to the shared satellite code: one table maps members to
 * column and JSON names, the other holds the select, the columns to write, the key and the
 * messages. The two have to agree on names, since rows come back under the column names of the
 * select and errors are reported under JSON names. Both are built on the first call and shared by
 * later ones.
 */
#include "domain/contracts/ConConvenioPrestContasModel.hpp"

const TModelTable& TConConvenioPrestContas::ModelTable() {
    using T = TConConvenioPrestContas;
    // The last entry, origem_recurso_desc, matches a computed alias of the select rather than a
    // column of the table. The amendment is held as number and year, conv_aditivo and
    // conv_ano_aditivo, not as a row id.
    static const TModelTable table = MakeModelTable<T>(
        "TConConvenioPrestContas", std::nullopt, std::nullopt,
        {JsonField(&T::Fano_protocolo, "ano_protocolo", "anoProtocolo"),
         JsonField(&T::Faprovacao_prestacao_contas, "aprovacao_prestacao_contas",
                   "aprovacaoPrestacaoContas"),
         JsonField(&T::Fcdeventocontabil, "cdeventocontabil", "cdeventocontabil"),
         JsonField(&T::Fconv_aditivo, "conv_aditivo", "convAditivo"),
         JsonField(&T::Fconv_ano, "conv_ano", "convAno"),
         JsonField(&T::Fconv_ano_aditivo, "conv_ano_aditivo", "convAnoAditivo"),
         JsonField(&T::Fconv_numero, "conv_numero", "convNumero"),
         JsonField(&T::Fdata, "data", "data"),
         JsonField(&T::Fdata_oficio_enc, "data_oficio_enc", "dataOficioEnc"),
         JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Fid_convenio, "id_convenio", "idConvenio"),
         JsonField(&T::Fmot_naprov_prestacao_contas, "mot_naprov_prestacao_contas",
                   "motNaprovPrestacaoContas"),
         JsonField(&T::Fnum_oficio_enc, "num_oficio_enc", "numOficioEnc"),
         JsonField(&T::Fnum_parcela, "num_parcela", "numParcela"),
         JsonField(&T::Fnum_protocolo, "num_protocolo", "numProtocolo"),
         JsonField(&T::Forigem_recurso, "origem_recurso", "origemRecurso"),
         JsonField(&T::Fprovidencias_prestacao_contas, "providencias_prestacao_contas",
                   "providenciasPrestacaoContas"),
         JsonField(&T::Fvalor, "valor", "valor"),
         JsonField(&T::Fvalor_rendimento_aplic, "valor_rendimento_aplic", "valorRendimentoAplic"),
         JsonField(&T::Forigem_recurso_desc, "origem_recurso_desc", "origemRecursoDesc")});
    return table;
}

// The key leaves out the amendment, so instalments are numbered through the whole agreement:
// agreements 12/2024 and 13/2024 may each have an instalment 1, but 12/2024 has only one,
// whichever amendment it concerns. NumberColumn names the part of the key that a new row is given.
// TakenPath is the JSON name of that same column and has to follow it if it is renamed.
const TConvenioSatellite::TTable& TConConvenioPrestContas::Satellite() {
    using TConvenioSatellite::TWrite;
    // An origin of 2 reads "2-Estadual"; 0, null or a code outside 1 to 3 falls to the ELSE and
    // gives an empty text, not a null. CONV_ADITIVO and CONV_ANO_ADITIVO are written as plain
    // integers, 0 standing for no amendment, whereas the protocol and event columns use
    // NoneAtZero. The deletion check of amendments searches this table by CONV_NUMERO, CONV_ANO
    // and those two columns, so a change to them must be carried over there.
    static const TConvenioSatellite::TTable table{
        .Name = "CON_CONVENIO_PREST_CONTAS",
        .Select = "SELECT P.NUM_PARCELA, P.CONV_NUMERO, P.CONV_ANO, P.ID_CONVENIO, P.DATA,"
                  " P.ORIGEM_RECURSO, P.NUM_PROTOCOLO, P.ANO_PROTOCOLO, P.NUM_OFICIO_ENC,"
                  " P.DATA_OFICIO_ENC, P.VALOR, P.CONV_ADITIVO, P.CONV_ANO_ADITIVO,"
                  " P.APROVACAO_PRESTACAO_CONTAS, P.MOT_NAPROV_PRESTACAO_CONTAS,"
                  " P.PROVIDENCIAS_PRESTACAO_CONTAS, P.VALOR_RENDIMENTO_APLIC,"
                  " P.CDEVENTOCONTABIL, P.ID,"
                  " CASE P.ORIGEM_RECURSO WHEN 1 THEN CAST('1-Federal' AS VARCHAR(15))"
                  " WHEN 2 THEN CAST('2-Estadual' AS VARCHAR(15))"
                  " WHEN 3 THEN CAST('3-Municipal' AS VARCHAR(15))"
                  " ELSE CAST('' AS VARCHAR(15)) END AS ORIGEM_RECURSO_DESC"
                  " FROM CON_CONVENIO_PREST_CONTAS P",
        .Member = "conConvenioPrestContass",
        .Columns = {{"NUM_PARCELA", TWrite::Integer},
                    {"CONV_NUMERO", TWrite::Integer},
                    {"CONV_ANO", TWrite::Integer},
                    {"ID_CONVENIO", TWrite::Integer},
                    {"DATA", TWrite::Date},
                    {"ORIGEM_RECURSO", TWrite::Integer},
                    {"NUM_PROTOCOLO", TWrite::NoneAtZero},
                    {"ANO_PROTOCOLO", TWrite::NoneAtZero},
                    {"NUM_OFICIO_ENC", TWrite::Text},
                    {"DATA_OFICIO_ENC", TWrite::Date},
                    {"VALOR", TWrite::Decimal},
                    {"CONV_ADITIVO", TWrite::Integer},
                    {"CONV_ANO_ADITIVO", TWrite::Integer},
                    {"APROVACAO_PRESTACAO_CONTAS", TWrite::Text},
                    {"MOT_NAPROV_PRESTACAO_CONTAS", TWrite::Text},
                    {"PROVIDENCIAS_PRESTACAO_CONTAS", TWrite::Text},
                    {"VALOR_RENDIMENTO_APLIC", TWrite::Decimal},
                    {"CDEVENTOCONTABIL", TWrite::NoneAtZero}},
        .Key = {"NUM_PARCELA", "CONV_NUMERO", "CONV_ANO"},
        .NumberColumn = "NUM_PARCELA",
        .TakenPath = "numParcela",
        .TakenMessage = "Já existe uma prestação de contas com esta parcela para o convênio.",
        .NotFound = "Prestação de contas do convênio não encontrado.",
        .OfEntity = true};
    return table;
}
