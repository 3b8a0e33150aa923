/*
 * Describes the fields of an engineer's role for the model framework, pairing each with a snake
 * case name, like the columns of the select, and a camel case name for JSON.
 */
#include "domain/contracts/ConObraEngenheiro.hpp"

const TModelTable& TConObraEngenheiro::ModelTable() {
    using T = TConObraEngenheiro;
    // Built on the first call and shared by all later ones. The two dates are held as strings, so
    // they go through Field with fstDate to be marked as dates, which their C++ type alone would
    // not show.
    static const TModelTable table = MakeModelTable<T>(
        "TConObraEngenheiro", std::nullopt, std::nullopt,
        {JsonField(&T::Fexe_ano, "exe_ano", "exeAno"),
         JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Fid_obra, "id_obra", "idObra"),
         JsonField(&T::Fobra_numero, "obra_numero", "obraNumero"),
         JsonField(&T::Fobr_eng_codigo, "obr_eng_codigo", "obrEngCodigo"),
         Field(&T::Fobr_eng_data_fim, "obr_eng_data_fim", "obrEngDataFim", fstDate),
         Field(&T::Fobr_eng_data_inicio, "obr_eng_data_inicio", "obrEngDataInicio", fstDate),
         JsonField(&T::Fobr_eng_tipo, "obr_eng_tipo", "obrEngTipo"),
         JsonField(&T::Fobr_num_art, "obr_num_art", "obrNumArt"),
         JsonField(&T::Fsequencia, "sequencia", "sequencia"),
         JsonField(&T::Feng_codigo, "eng_codigo", "engCodigo"),
         JsonField(&T::Feng_cpf, "eng_cpf", "engCpf"),
         JsonField(&T::Feng_nome, "eng_nome", "engNome"),
         JsonField(&T::Feng_regcrea, "eng_regcrea", "engRegcrea"),
         JsonField(&T::Fobr_eng_tipo_descricao, "obr_eng_tipo_descricao",
                   "obrEngTipoDescricao")});
    return table;
}
