/*
 * Supplies the static descriptions that the shared satellite code and the DAO work from: the JSON
 * field map, the table's select, columns and key, and the subquery that finds a commitment made
 * under an amendment. Each is built on its first call and kept in a function-local static, so the
 * returned references stay valid afterwards. The subquery is written for the outer alias C, which
 * both the select here and the DAO's deletion check use for CON_CONVENIO_ADITIVO.
 */
#include "domain/contracts/ConConvenioAditivoModel.hpp"

const TModelTable& TConConvenioAditivo::ModelTable() {
    using T = TConConvenioAditivo;
    // Each entry ties a member to its column name and its JSON name, as num_aditivo to
    // "numAditivo". The last two have no column in the table: they match the aliases NOME_NATUREZA
    // and CONVENIO_UTILIZADO of the select. "nomenatureza" is all lower case, unlike the other
    // compound names, and clients see it exactly so.
    static const TModelTable table = MakeModelTable<T>(
        "TConConvenioAditivo", std::nullopt, std::nullopt,
        {JsonField(&T::Fconv_numero, "conv_numero", "convNumero"),
         JsonField(&T::Fdata_aditivo, "data_aditivo", "dataAditivo"),
         JsonField(&T::Fdata_vencimento, "data_vencimento", "dataVencimento"),
         JsonField(&T::Fexe_aditivo, "exe_aditivo", "exeAditivo"),
         JsonField(&T::Fexe_convenio, "exe_convenio", "exeConvenio"),
         JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Fid_convenio, "id_convenio", "idConvenio"),
         JsonField(&T::Fnatureza, "natureza", "natureza"),
         JsonField(&T::Fnmarquivo, "nmarquivo", "nmarquivo"),
         JsonField(&T::Fnum_aditivo, "num_aditivo", "numAditivo"),
         JsonField(&T::Ftexto_termo, "texto_termo", "textoTermo"),
         JsonField(&T::Fvalor, "valor", "valor"),
         JsonField(&T::Fnome_natureza, "nome_natureza", "nomenatureza"),
         JsonField(&T::Fconvenio_utilizado, "convenio_utilizado", "convenioUtilizado")});
    return table;
}

namespace {

// The description of a commitment or restos commitment made under amendment A (alias of the
// outer query), the latest by amendment year and number; null when none is. The agreement's
// number is compared as the text the commitments keep it as.
#define TORVANE_ADITIVO_UTILIZADO(A)                                                            \
    "(SELECT FIRST 1 U.DESCRICAO FROM ("                                                        \
    " SELECT * FROM (SELECT FIRST 1 CAST(' Empenho n.º ' || E.EMP_N_EMPENHO || '/' || E.EXE_ANO" \
    " || ' - Entidade ' || E.ENT_CODIGO || ' - ' || COALESCE(EN.ENT_NOME, '') AS VARCHAR(250))"  \
    " AS DESCRICAO, E.ANO_CONV_ADITIVO AS ANO, E.COD_CONV_ADITIVO AS NUMERO"                    \
    " FROM CON_EMPENHO E JOIN CON_ENTIDADE EN ON EN.ENT_CODIGO = E.ENT_CODIGO"                  \
    " WHERE TRIM(E.EMP_PROC_NUM) = CAST(" A ".CONV_NUMERO AS VARCHAR(30))"                      \
    " AND E.EMP_PROC_ANO = " A ".EXE_CONVENIO AND E.COD_CONV_ADITIVO = " A ".NUM_ADITIVO"       \
    " AND E.ANO_CONV_ADITIVO = " A ".EXE_ADITIVO) X1"                                           \
    " UNION ALL"                                                                                \
    " SELECT * FROM (SELECT FIRST 1 CAST(' Empenho de Resto n.º ' || R.EMP_N_EMPENHO || '/'"     \
    " || R.EMP_ANO || ' - Entidade ' || R.ENT_CODIGO || ' - ' || COALESCE(RN.ENT_NOME, '')"      \
    " AS VARCHAR(250)) AS DESCRICAO, R.ANO_CONV_ADITIVO AS ANO, R.COD_CONV_ADITIVO AS NUMERO"    \
    " FROM CON_EMPENHO_RESTOS R JOIN CON_ENTIDADE RN ON RN.ENT_CODIGO = R.ENT_CODIGO"           \
    " WHERE TRIM(R.EMP_PROC_NUM) = CAST(" A ".CONV_NUMERO AS VARCHAR(30))"                      \
    " AND R.EMP_PROC_ANO = " A ".EXE_CONVENIO AND R.COD_CONV_ADITIVO = " A ".NUM_ADITIVO"       \
    " AND R.ANO_CONV_ADITIVO = " A ".EXE_ADITIVO) X2"                                           \
    ") U ORDER BY U.ANO DESC, U.NUMERO DESC)"

}  // namespace

// A scalar subquery may return only one row, so each branch of the union is cut to one row by its
// own FIRST 1 and the outer FIRST 1 picks between commitment and restos commitment. TRIM drops
// only blanks: a stored " 15 " matches agreement 15, "015" does not. The inner join to
// CON_ENTIDADE means that a commitment counts only if its entity has a row there.
const std::string& TConConvenioAditivo::UsedBySql() {
    // The alias is passed as a string literal because the macro joins it to the neighbouring
    // literals at compile time; a variable would not compile here.
    static const std::string sql = TORVANE_ADITIVO_UTILIZADO("C");
    return sql;
}

// Select and Columns serve different directions: ID, NOME_NATUREZA and CONVENIO_UTILIZADO are read
// but are not among the written columns. The key includes the amendment's year, so 1/2023 and
// 1/2024 of one agreement are different amendments. No NumberColumn is given, unlike for
// instalments and publications; the DAO's getAditivo works out the next number instead.
const TConvenioSatellite::TTable& TConConvenioAditivo::Satellite() {
    using TConvenioSatellite::TWrite;
    // Designated initializers must keep the order in which TTable declares its members, so a new
    // entry goes in its declared place. The CASE has no ELSE: a nature code outside the list gives
    // a null name, while 'P+' gives "Por Prazo (Acréscimo)".
    static const TConvenioSatellite::TTable table{
        .Name = "CON_CONVENIO_ADITIVO",
        .Select =
            "SELECT C.CONV_NUMERO, C.EXE_CONVENIO, C.NUM_ADITIVO, C.EXE_ADITIVO, C.DATA_ADITIVO,"
            " C.DATA_VENCIMENTO, C.VALOR, C.TEXTO_TERMO, C.NMARQUIVO, C.NATUREZA, C.ID,"
            " C.ID_CONVENIO,"
            " CASE C.NATUREZA"
            " WHEN 'V+' THEN CAST('Por Valor (Acréscimo)' AS VARCHAR(40))"
            " WHEN 'V-' THEN CAST('Por Valor (Decréscimo)' AS VARCHAR(40))"
            " WHEN 'P+' THEN CAST('Por Prazo (Acréscimo)' AS VARCHAR(40))"
            " WHEN 'P-' THEN CAST('Por Prazo (Decréscimo)' AS VARCHAR(40))"
            " WHEN 'X+' THEN CAST('Por Valor e Prazo (Acréscimo)' AS VARCHAR(40))"
            " WHEN 'X-' THEN CAST('Por Prazo e Valor (Decréscimo)' AS VARCHAR(40))"
            " WHEN 'OC' THEN CAST('Alterações de Outras Cláusulas' AS VARCHAR(40)) "
            "END AS NOME_NATUREZA, " +
            UsedBySql() +
            " AS CONVENIO_UTILIZADO FROM CON_CONVENIO_ADITIVO C",
        .Member = "conConvenioAditivos",
        .Columns = {{"CONV_NUMERO", TWrite::Integer},
                    {"EXE_CONVENIO", TWrite::Integer},
                    {"ID_CONVENIO", TWrite::Integer},
                    {"NUM_ADITIVO", TWrite::Integer},
                    {"EXE_ADITIVO", TWrite::Integer},
                    {"DATA_ADITIVO", TWrite::Date},
                    {"DATA_VENCIMENTO", TWrite::Date},
                    {"VALOR", TWrite::Decimal},
                    {"TEXTO_TERMO", TWrite::Text},
                    {"NMARQUIVO", TWrite::Text},
                    {"NATUREZA", TWrite::Text}},
        .Key = {"CONV_NUMERO", "EXE_CONVENIO", "NUM_ADITIVO", "EXE_ADITIVO"},
        .AgreementYear = "EXE_CONVENIO",
        .TakenPath = "numAditivo",
        .TakenMessage = "Já existe um aditivo com este número para o convênio.",
        .NotFound = "Aditivo do convênio não encontrado.",
        .OfEntity = true};
    return table;
}
