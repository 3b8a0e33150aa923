#pragma once
#include <string>

#include "framework/ModelBase.hpp"
#include "generic_api/ModelListBase.hpp"

// PPA_AUDIENCIAS: Public hearings of a planning law; ID_MODULO 1 multi-year plan, 2 guidelines
// law, 3 budget law.
struct TPpaAudienciasModelClass : TModel<TPpaAudienciasModelClass> {
    int Fau_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    std::string Fau_tema;
    std::string Fau_data;
    std::string Fau_hora;
    std::string Fau_local;
    std::string Fau_bairro;
    std::string Fau_assuntos;
    int Fid_modulo = kNullInt;
    std::string Fau_data_convocacao;
    int Fid_tipo_comunicacao = kNullInt;
    std::string Fau_data_publicacao;
    std::string Fau_descricao_veiculo;
    int Fid = kNullInt;

    static const TModelTable& ModelTable();
};

using TPpaAudienciasArrayListClass = TModelList<TPpaAudienciasModelClass>;
