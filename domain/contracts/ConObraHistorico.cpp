/*
 * Describes the fields of a work's history entry for the model framework, pairing each with a
 * snake case and a camel case name.
 */
#include "domain/contracts/ConObraHistorico.hpp"

const TModelTable& TConObraHistorico::ModelTable() {
    using T = TConObraHistorico;
    // The table is created once, on the first call. The situation date and the restart date are
    // strings marked with fstDate, as their type alone would not show them to be dates. The names
    // are matched as spelled here, so changing one also changes the JSON that clients exchange.
    static const TModelTable table = MakeModelTable<T>(
        "TConObraHistorico", std::nullopt, std::nullopt,
        {JsonField(&T::Fexe_ano, "exe_ano", "exeAno"),
         JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Fid_obra, "id_obra", "idObra"),
         JsonField(&T::Fobra_numero, "obra_numero", "obraNumero"),
         JsonField(&T::Fobr_hist_cod, "obr_hist_cod", "obrHistCod"),
         Field(&T::Fobr_hist_data_situacao, "obr_hist_data_situacao", "obrHistDataSituacao",
               fstDate),
         JsonField(&T::Fobr_hist_situacao, "obr_hist_situacao", "obrHistSituacao"),
         JsonField(&T::Fseq_arquivo, "seq_arquivo", "seqArquivo"),
         JsonField(&T::Fobr_hist_cod_descricao, "obr_hist_cod_descricao", "obrHistCodDescricao"),
         Field(&T::Fobr_datareinicio, "obr_datareinicio", "obrDatareinicio", fstDate),
         JsonField(&T::Fobr_motivoparalizacao, "obr_motivoparalizacao", "obrMotivoparalizacao"),
         JsonField(&T::Fobr_respparalizacao, "obr_respparalizacao", "obrRespparalizacao")});
    return table;
}
