#pragma once
#include <string>

#include "framework/LibRtti.hpp"
#include "framework/ModelList.hpp"

// A meeting of a municipal council (CONSELHO_REUNIAO): its type ("1" extraordinary, any other
// ordinary), its dates and the document of the meeting, a PDF in the document repository named
// after ID_DOCUMENTO and the month of DATAINICIO; ARQ_REPOSITORIO is "S" once it was uploaded,
// "N" when there is none. "tipoReuniao", "cmTipo" and "cmTipoDescricao" are read by the list.
struct TConselhoReuniao : TModel<TConselhoReuniao> {
    std::string Farq_repositorio;
    int Fcm_codigo = kNullInt;
    std::string Fdata;
    std::string Fdatainicio;
    std::string Fdatamod;
    int Fid = kNullInt;
    int Fid_documento = kNullInt;
    std::string Fnomearqtexto;
    std::string Ftipo;
    std::string Ftipo_reuniao;
    std::string Fcm_tipo;
    std::string Fcm_tipo_descricao;
    int Fusuario = kNullInt;

    static const TModelTable& ModelTable();
};

using TConselhoReuniaosList = TModelListOf<TConselhoReuniao>;
inline constexpr const char* kConselhoReuniaosMember = "conselhoReuniaos";
