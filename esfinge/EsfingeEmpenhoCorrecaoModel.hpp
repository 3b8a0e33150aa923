#pragma once
#include <string>
#include <vector>

#include "framework/ModelBase.hpp"
#include "generic_api/ModelListBase.hpp"

// ESFINGE_EMPENHO_CORRECAO: the correction of a sent commitment's links (contract "CONT", tender
// "LICIT", agreement "CONV"), one row per commitment (the upsert matches ID_EMPENHO). The
// received body is kept, so a save writes only what the body carried and the remittances of the
// kinds already reported stay.
struct TEsfingeEmpenhoCorrecaoModelClass : TModel<TEsfingeEmpenhoCorrecaoModelClass> {
    int Fid = kNullInt;
    int Fid_empenho = kNullInt;
    int Femp_n_empenho = kNullInt;
    int Fent_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    int Fid_contrato = kNullInt;
    std::string Fcont_numero;
    int Fcont_ano = kNullInt;
    int Fcont_num_aditivo = kNullInt;
    int Fcont_ano_aditivo = kNullInt;
    std::string Fcont_nr_esfinge;
    int Fid_licitacao = kNullInt;
    int Fnr_licitacao = kNullInt;
    int Fano_licitacao = kNullInt;
    std::string Flicit_nr_esfinge;
    int Femp_mod_licitacao = kNullInt;
    std::string Femp_causa_licitacao;
    int Femp_licit_fundamentolegal = kNullInt;
    std::string Femp_licit_razao_escolha;
    int Femp_ata_num_lic = kNullInt;
    int Femp_ata_ano_lic = kNullInt;
    int Femp_ata_mod_lic = kNullInt;
    int Fid_convenio = kNullInt;
    std::string Fconv_numero;
    int Fconv_ano = kNullInt;
    int Fconv_num_aditivo = kNullInt;
    int Fconv_ano_aditivo = kNullInt;
    std::string Fconv_data;
    std::string Fconv_nr_esfinge;
    int Fid_remessa_cont = kNullInt;
    int Fid_remessa_licit = kNullInt;
    int Fid_remessa_conv = kNullInt;
    int Fid_aditivo_contrato = kNullInt;
    std::string Femp_data_licitacao;
    std::string Femp_tipo_contrato;

    // The kinds a save left pending (present, not yet reported), for the jobs started after the
    // commit. Not a column.
    std::vector<std::string> FPendentes;

    static const TModelTable& ModelTable();
};

using TEsfingeEmpenhoCorrecaoArrayListClass = TModelList<TEsfingeEmpenhoCorrecaoModelClass>;
