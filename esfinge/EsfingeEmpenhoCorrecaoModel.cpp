/*
 * Describes the correction's columns to the generic table code, joining each listed member of the
 * struct to its column, its camelCase name, its type and its flags. The controller and the DAO
 * share this one description through their base classes. Values that exist only in memory, such as
 * FPendentes, stay out of it.
 */
#include "esfinge/EsfingeEmpenhoCorrecaoModel.hpp"

// A function-local static, built on the first call and shared by later ones; C++ guarantees a
// single construction even when threads make that first call together. The member pointers tie
// each entry to the struct, so renaming a member breaks the build here, while a misspelt column or
// camelCase name compiles unnoticed.
const TModelTable& TEsfingeEmpenhoCorrecaoModelClass::ModelTable() {
    using M = TEsfingeEmpenhoCorrecaoModelClass;
    // ID is the generated key and is flagged as not persisted, while ID_EMPENHO is what an
    // incoming row is matched on: a second save for commitment 70 meets the row already there
    // instead of adding one. A new column needs both a struct member and an entry here. The
    // fstDate entries point to std::string members, so dates are held as text in the model.
    static const TModelTable table = MakeModelTable<M>(
        "TEsfingeEmpenhoCorrecaoModelClass", TTableName{"ESFINGE_EMPENHO_CORRECAO", true},
        TTableMatching{"ID_EMPENHO"},
        {Field(&M::Fid, "id", "id", fstInteger, pfKey | pfGenerated | pfNotPersisted),
         Field(&M::Fid_empenho, "id_empenho", "idEmpenho", fstInteger, pfForeignKey),
         Field(&M::Femp_n_empenho, "emp_n_empenho", "empNEmpenho", fstInteger),
         Field(&M::Fent_codigo, "ent_codigo", "entCodigo", fstInteger),
         Field(&M::Fexe_ano, "exe_ano", "exeAno", fstInteger),
         Field(&M::Fid_contrato, "id_contrato", "idContrato", fstInteger, pfForeignKey),
         Field(&M::Fcont_numero, "cont_numero", "contNumero", fstString),
         Field(&M::Fcont_ano, "cont_ano", "contAno", fstInteger),
         Field(&M::Fcont_num_aditivo, "cont_num_aditivo", "contNumAditivo", fstInteger),
         Field(&M::Fcont_ano_aditivo, "cont_ano_aditivo", "contAnoAditivo", fstInteger),
         Field(&M::Fcont_nr_esfinge, "cont_nr_esfinge", "contNrEsfinge", fstString),
         Field(&M::Fid_licitacao, "id_licitacao", "idLicitacao", fstInteger),
         Field(&M::Fnr_licitacao, "nr_licitacao", "nrLicitacao", fstInteger),
         Field(&M::Fano_licitacao, "ano_licitacao", "anoLicitacao", fstInteger),
         Field(&M::Flicit_nr_esfinge, "licit_nr_esfinge", "licitNrEsfinge", fstString),
         Field(&M::Femp_mod_licitacao, "emp_mod_licitacao", "empModLicitacao", fstInteger),
         Field(&M::Femp_causa_licitacao, "emp_causa_licitacao", "empCausaLicitacao", fstString),
         Field(&M::Femp_licit_fundamentolegal, "emp_licit_fundamentolegal", "empLicitFundamentolegal", fstInteger),
         Field(&M::Femp_licit_razao_escolha, "emp_licit_razao_escolha", "empLicitRazaoEscolha", fstString),
         Field(&M::Femp_ata_num_lic, "emp_ata_num_lic", "empAtaNumLic", fstInteger),
         Field(&M::Femp_ata_ano_lic, "emp_ata_ano_lic", "empAtaAnoLic", fstInteger),
         Field(&M::Femp_ata_mod_lic, "emp_ata_mod_lic", "empAtaModLic", fstInteger),
         Field(&M::Fid_convenio, "id_convenio", "idConvenio", fstInteger, pfForeignKey),
         Field(&M::Fconv_numero, "conv_numero", "convNumero", fstString),
         Field(&M::Fconv_ano, "conv_ano", "convAno", fstInteger),
         Field(&M::Fconv_num_aditivo, "conv_num_aditivo", "convNumAditivo", fstInteger),
         Field(&M::Fconv_ano_aditivo, "conv_ano_aditivo", "convAnoAditivo", fstInteger),
         Field(&M::Fconv_data, "conv_data", "convData", fstDate),
         Field(&M::Fconv_nr_esfinge, "conv_nr_esfinge", "convNrEsfinge", fstString),
         Field(&M::Fid_remessa_cont, "id_remessa_cont", "idRemessaCont", fstInteger),
         Field(&M::Fid_remessa_licit, "id_remessa_licit", "idRemessaLicit", fstInteger),
         Field(&M::Fid_remessa_conv, "id_remessa_conv", "idRemessaConv", fstInteger),
         Field(&M::Fid_aditivo_contrato, "id_aditivo_contrato", "idAditivoContrato", fstInteger),
         Field(&M::Femp_data_licitacao, "emp_data_licitacao", "empDataLicitacao", fstDate),
         Field(&M::Femp_tipo_contrato, "emp_tipo_contrato", "empTipoContrato", fstString)});
    // The reference stays valid until the program ends, so callers may keep it.
    return table;
}
