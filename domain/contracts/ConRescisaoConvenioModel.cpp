/*
 * Describes a rescission twice: ModelTable names its members for JSON, and Satellite tells
 * TConvenioSatellite how to select, write, number and identify its rows. The two meet by name,
 * because the satellite code lower-cases a column and asks the model for that member, as RES_DATA
 * becomes res_data. A column added to one therefore needs its member in the other.
 */
#include "domain/contracts/ConRescisaoConvenioModel.hpp"

const TModelTable& TConRescisaoConvenio::ModelTable() {
    using T = TConRescisaoConvenio;
    static const TModelTable table = MakeModelTable<T>(
        "TConRescisaoConvenio", std::nullopt, std::nullopt,
        {JsonField(&T::Fcdeventocontabil, "cdeventocontabil", "cdeventocontabil"),
         JsonField(&T::Fconv_ano, "conv_ano", "convAno"),
         JsonField(&T::Fconv_numero, "conv_numero", "convNumero"),
         JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Fid_convenio, "id_convenio", "idConvenio"),
         JsonField(&T::Fres_codigo, "res_codigo", "resCodigo"),
         JsonField(&T::Fres_data, "res_data", "resData"),
         JsonField(&T::Fres_data_publicacao, "res_data_publicacao", "resDataPublicacao"),
         JsonField(&T::Fres_motivo, "res_motivo", "resMotivo")});
    return table;
}

const TConvenioSatellite::TTable& TConRescisaoConvenio::Satellite() {
    using TConvenioSatellite::TWrite;
    // ID is left out of Columns because the insert gets it back from the database. Every column in
    // Key must also stand in Columns, or the key check throws a logic_error. NumberColumn makes a
    // new rescission take the next RES_CODIGO within its agreement's number and year, so agreement
    // 12 of 2024 counts apart from agreement 12 of 2023. An accounting event of 0 is stored as
    // null through NoneAtZero.
    static const TConvenioSatellite::TTable table{
        .Name = "CON_RESCISAO_CONVENIO",
        .Select = "SELECT R.RES_CODIGO, R.CONV_NUMERO, R.RES_DATA, R.RES_MOTIVO,"
                  " R.RES_DATA_PUBLICACAO, R.CONV_ANO, R.CDEVENTOCONTABIL, R.ID, R.ID_CONVENIO"
                  " FROM CON_RESCISAO_CONVENIO R",
        .Member = "conRescisaoConvenios",
        .Columns = {{"RES_CODIGO", TWrite::Integer},
                    {"CONV_NUMERO", TWrite::Integer},
                    {"RES_DATA", TWrite::Date},
                    {"RES_MOTIVO", TWrite::Text},
                    {"RES_DATA_PUBLICACAO", TWrite::Date},
                    {"CONV_ANO", TWrite::Integer},
                    {"CDEVENTOCONTABIL", TWrite::NoneAtZero},
                    {"ID_CONVENIO", TWrite::Integer}},
        .Key = {"RES_CODIGO", "CONV_NUMERO", "CONV_ANO"},
        .NumberColumn = "RES_CODIGO",
        .TakenPath = "resCodigo",
        .TakenMessage = "Já existe uma rescisão com este código para o convênio.",
        .NotFound = "Rescisão do convênio não encontrado.",
        .OfEntity = true};
    return table;
}
