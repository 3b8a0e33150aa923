#pragma once
#include <string>

#include "framework/LibRtti.hpp"
#include "framework/ModelList.hpp"

// An amendment of a contract (CON_CONTRATO_ADITIVO). NATUREZA: "V+", "X+" and "OC" add their value to the
// contract's amended value, "V-" and "X-" subtract it, "P+", "E-" and "TE" count nothing.
// "arquivo" travels in JSON only; nomeNatureza and bloquearEdicao are read, never written.
struct TConContratoAditivo : TModel<TConContratoAditivo> {
    std::string Farquivo;
    std::string Fcont_numero;
    int Fcont_tipo = kNullInt;
    std::string Fdata_aditivo;
    std::string Fdata_vencimento;
    int Fexe_aditivo = kNullInt;
    int Fexe_contrato = kNullInt;
    int Fid = kNullInt;
    int Fid_contrato = kNullInt;
    std::string Fnatureza;
    std::string Fnmarquivo;
    int Fnum_aditivo = kNullInt;
    std::string Ftexto_termo;
    double Fvalor = 0;
    std::string Fnome_natureza;
    bool Fbloquear_edicao = false;
    int Fid_remessa = kNullInt;
    std::string Fws_protocolo;
    int Fcdaditivo_licit = kNullInt;
    std::string Fnr_aditivo_licitacao;

    static const TModelTable& ModelTable();
};

using TConContratoAditivoArrayList = TModelListOf<TConContratoAditivo>;
inline constexpr const char* kTConContratoAditivoArrayListMember = "conContratoAditivoArray";
