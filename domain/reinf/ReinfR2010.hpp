#pragma once
#include <string>

#include "framework/ModelBase.hpp"
#include "framework/ModelList.hpp"

// EFD-Reinf R-2010 (services taken, with withholding of the social-security contribution): one
// event of REINF_R2010 as this server reads it; the events are written by whatever builds and
// transmits them. reinfR2010Id is the link key that the invoices carry in their own
// REINF_R2010_ID. Dates are texts as read; integers without a value hold kNullInt.
struct TReinfR2010 : TModel<TReinfR2010> {
    std::string Fcad_data;
    int Fcad_usuario_id = kNullInt;
    std::string Femp_nrinsc;
    int Femp_tpinsc = kNullInt;
    int Fent_codigo = kNullInt;
    int Fest_indobra = kNullInt;
    std::string Fest_nrinscestab;
    int Fest_tpinscestab = kNullInt;
    int Feve_indretif = kNullInt;
    std::string Feve_nrrecibo;
    std::string Feve_perapur;
    int Feve_procemi = kNullInt;
    int Feve_tpamb = kNullInt;
    std::string Feve_verproc;
    int Fid = kNullInt;
    std::string Fips_cnpjprestador;
    int Fips_indcprb = kNullInt;
    double Fips_vlrtotalbaseret = 0;
    double Fips_vlrtotalbruto = 0;
    double Fips_vlrtotalnretadic = 0;
    double Fips_vlrtotalnretprinc = 0;
    double Fips_vlrtotalretadic = 0;
    double Fips_vlrtotalretprinc = 0;
    std::string Fmod_data;
    int Fmod_usuario_id = kNullInt;
    std::string Freinf_id;
    int Freinf_r2010_id = kNullInt;
    int Fstatus = kNullInt;
    std::string Fws_data_recepcao;
    int Fws_evento_id = kNullInt;
    std::string Fws_protocolo;
    std::string Fws_recibo;

    static const TModelTable& ModelTable();
};

using TReinfR2010sList = TModelListOf<TReinfR2010>;
inline constexpr const char* kReinfR2010sMember = "reinfR2010s";
