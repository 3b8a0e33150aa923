/*
 * Supplies what code outside the struct needs to know about a municipal council: the table that
 * ties the model's fields to their JSON names, and the SQL that turns the stored type code into a
 * readable name. The two meet in the type's description, which is computed inside a query by the
 * CASE and then travels as "cmTipoDescricao". Both work from fixed lists, so a new field or
 * council type means a new entry here.
 */
#include "domain/creditors/Conselho_municipalModel.hpp"

#include <utility>

const TModelTable& TConselhoMunicipal::ModelTable() {
    using T = TConselhoMunicipal;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid; C++ guarantees that concurrent first calls build it once. Each entry ties a member to
    // its snake_case and its camelCase name, and a member left out is unknown to whatever works
    // from this table.
    static const TModelTable table = MakeModelTable<T>(
        "TConselhoMunicipal", std::nullopt, std::nullopt,
        {JsonField(&T::Fcm_codigo, "cm_codigo", "cmCodigo"),
         JsonField(&T::Fcm_datainicio, "cm_datainicio", "cmDatainicio"),
         JsonField(&T::Fcm_natureza, "cm_natureza", "cmNatureza"),
         JsonField(&T::Fcm_tipo, "cm_tipo", "cmTipo"),
         JsonField(&T::Fcm_tipo_descricao, "cm_tipo_descricao", "cmTipoDescricao"),
         JsonField(&T::Fconselho_bairro, "conselho_bairro", "conselhoBairro"),
         JsonField(&T::Fconselho_cep, "conselho_cep", "conselhoCep"),
         JsonField(&T::Fconselho_complemento, "conselho_complemento", "conselhoComplemento"),
         JsonField(&T::Fconselho_endereco, "conselho_endereco", "conselhoEndereco"),
         JsonField(&T::Fconselho_instrumento, "conselho_instrumento", "conselhoInstrumento"),
         JsonField(&T::Fconselho_numero, "conselho_numero", "conselhoNumero"),
         JsonField(&T::Fconselho_reuniao, "conselho_reuniao", "conselhoReuniao"),
         JsonField(&T::Fdatamod, "datamod", "datamod"),
         JsonField(&T::Fdatavigencia, "datavigencia", "datavigencia"),
         JsonField(&T::Fdocumento, "documento", "documento"),
         JsonField(&T::Flei_ano, "lei_ano", "leiAno"),
         JsonField(&T::Flei_numero, "lei_numero", "leiNumero"),
         JsonField(&T::Fresp_email, "resp_email", "respEmail"),
         JsonField(&T::Fresp_fone, "resp_fone", "respFone"),
         JsonField(&T::Fresp_nome, "resp_nome", "respNome"),
         JsonField(&T::Fseq_arquivo, "seq_arquivo", "seqArquivo"),
         JsonField(&T::Ftipodocumento, "tipodocumento", "tipodocumento"),
         JsonField(&T::Fusuario, "usuario", "usuario"),
         JsonField(&T::Finativar, "inativar", "inativar")});
    return table;
}

std::string ConselhoTipoDescricaoSql(const std::string& AColumn) {
    // The codes are text, so a stored "4" does not match "04". Each name repeats its code, because
    // the CASE returns the name alone.
    static const std::pair<const char*, const char*> kTipos[] = {
        {"01", "01 - Educação"},
        {"02", "02 - FUNDEF"},
        {"03", "03 - Merenda Escolar"},
        {"04", "04 - Saúde"},
        {"05", "05 - Previdência "},
        {"06", "06 - Assistência Social"},
        {"07", "07 - Direitos da criança e do adolescente"},
        {"08", "08 - Cultura"},
        {"09", "09 - Turismo"},
        {"10", "10 - Trânsito / Transportes"},
        {"11", "11 - Meio Ambiente"},
        {"12", "12 - Segurança"},
        {"13", "13 - Idoso"},
        {"14", "14 - Trabalho e emprego"},
        {"15", "15 - Habitação e Saneamento"},
        {"16", "16 - FUNDEB"},
        {"17", "17 - Conselho Diretor de Política de Desenvolvimento Industrial"},
        {"18", "18 - Conselho Municipal de Desenvolvimento Rural"},
        {"19", "19 - Portadores de Necessidades Especiais"},
        {"20", "20 - Combate às Drogas"},
        {"21", "21 - Mulher"},
        {"22", "22 - Segurança Alimentar e Nutricional - CONSEA"},
        {"23", "23 - Economia Solidária"},
        {"24", "24 - Esporte e Lazer"},
        {"25", "25 - Defesa do Consumidor"},
        {"26", "26 - Desenvolvimento Econômico"},
        {"27", "27 - Conselho da Cidade"},
        {"28", "28 - RPPS - Deliberativo"},
        {"29", "29 - RPPS - Curador"},
        {"30", "30 - RPPS - Gestão"},
        {"31", "31 - RPPS - Administração"},
        {"32", "32 - RPPS - Comitê de Investimento"}};
    // Fixed texts of this list only: none holds an apostrophe.
    std::string sql = "CASE " + AColumn;
    // For "T.CM_TIPO" the text grows as CASE T.CM_TIPO WHEN '01' THEN CAST('01 - Educação' AS
    // VARCHAR(80)) and so on. The cast gives the branches one type despite their different
    // lengths; the longest name, code 17, has 63 characters, and one above 80 would no longer fit.
    for (const auto& [code, name] : kTipos)
        sql += std::string(" WHEN '") + code + "' THEN CAST('" + name + "' AS VARCHAR(80))";
    // Without an ELSE an unlisted code yields null. No alias is added, so the query that embeds
    // the expression has to name the column.
    return sql + " END";
}
