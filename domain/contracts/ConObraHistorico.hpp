#pragma once
#include <string>

#include "framework/LibRtti.hpp"
#include "framework/ModelList.hpp"

// One change of a public work's situation (CON_OBRA_HISTORICO): the situation code 1 to 7, its
// date, and for a stoppage its reason, who answers for it and the restart; numbered within the
// work (obr_hist_cod). seq_arquivo is kept by the database; obr_hist_cod_descricao is read only.
struct TConObraHistorico : TModel<TConObraHistorico> {
    int Fexe_ano = kNullInt;
    int Fid = kNullInt;
    int Fid_obra = kNullInt;
    int Fobra_numero = kNullInt;
    int Fobr_hist_cod = kNullInt;
    std::string Fobr_hist_data_situacao;  // "dd/mm/yyyy"
    std::string Fobr_hist_situacao;
    int Fseq_arquivo = kNullInt;
    std::string Fobr_hist_cod_descricao;
    std::string Fobr_datareinicio;  // "dd/mm/yyyy"
    std::string Fobr_motivoparalizacao;
    std::string Fobr_respparalizacao;

    static const TModelTable& ModelTable();
};

using TConObraHistoricosList = TModelListOf<TConObraHistorico>;
inline constexpr const char* kConObraHistoricosMember = "conObraHistoricos";
