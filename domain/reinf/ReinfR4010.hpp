#pragma once
#include <string>

#include "domain/reinf/ReinfEventTable.hpp"
#include "domain/reinf/ReinfEventTree.hpp"
#include "domain/reinf/ReinfR4010OpSaude.hpp"
#include "domain/reinf/ReinfR4010PgtoDetails.hpp"
#include "domain/reinf/ReinfR4010ProcJud.hpp"
#include "domain/reinf/ReinfR4010ProcRet.hpp"
#include "domain/reinf/ReinfR4010Rend.hpp"
#include "framework/ModelBase.hpp"
#include "framework/ModelList.hpp"

// EFD-Reinf R-4010: the payments or credits of one period that one establishment made to one
// natural person (by CPF). The event (REINF_R4010) holds the beneficiary's dependants, its
// incomes with their payments (ReinfR4010Rend.hpp and below) and its health plans
// (ReinfR4010OpSaude.hpp).
//
// Dates are texts (dd/mm/yyyy, as read); integers without a value hold kNullInt; every model's
// static Storage() describes its table (ReinfEventTable.hpp), R4010Tree() the whole event.
// Unlike the R-4020 event, the receipt columns WS_* are written as the body gives them.

struct TReinfR4010 : TModel<TReinfR4010> {
    std::string Fben_cpfbenef;  // stored as received, trimmed
    std::string Fben_ideevtadic;
    int Fben_isenimun = kNullInt;
    std::string Fben_nmbenef;
    std::string Fcad_data;
    int Fcad_usuario_id = kNullInt;
    int Fcre_codigo = kNullInt;
    std::string Femp_natjur;
    std::string Femp_nrinsc;
    int Femp_tpinsc = kNullInt;
    int Fent_codigo = kNullInt;
    std::string Fest_nrinscestab;
    int Fest_tpinscestab = kNullInt;
    int Feve_indretif = kNullInt;
    std::string Feve_nrrecibo;
    std::string Feve_perapur;  // "YYYY-MM"
    int Feve_procemi = kNullInt;
    int Feve_tpamb = kNullInt;
    std::string Feve_verproc;
    int Fid = kNullInt;
    std::string Fmod_data;
    int Fmod_usuario_id = kNullInt;
    std::string Freinf_id;
    int Fstatus = kNullInt;  // 1101: not sent yet
    std::string Fws_data_recepcao;
    int Fws_evento_id = kNullInt;
    std::string Fws_protocolo;
    std::string Fws_recibo;  // not blank once the event was sent
    int Fidx = 0;            // not stored, never in JSON

    static const TModelTable& ModelTable();
    static const TReinfTable& Storage();
};

// A dependant of the event's beneficiary; the CPF is stored as digits.
struct TReinfR4010Dep : TModel<TReinfR4010Dep> {
    std::string Fcpfdep;
    std::string Fdescrdep;
    int Fid = kNullInt;
    int Fid_r4010 = kNullInt;
    std::string Fnomedep;
    int Freldep = kNullInt;
    int Fidx = 0;

    static const TModelTable& ModelTable();
    static const TReinfTable& Storage();
};

using TReinfR4010ArrayList = TModelListOf<TReinfR4010>;
using TReinfR4010DepArrayList = TModelListOf<TReinfR4010Dep>;

// The event with its dependants ("depArray"), incomes ("rendDetalheArray") and health plans
// ("opSaudeDetalheArray").
using TReinfR4010Detalhe = TReinfDetalhe<TReinfR4010>;

using TReinfR4010DAO = TReinfTableDAO<TReinfR4010>;
using TReinfR4010DepDAO = TReinfTableDAO<TReinfR4010Dep>;

// The tree of an R-4010 event: its dependants are replaced on every save, its incomes when the
// body carries at least one, its health plans when the body has their array (an empty one
// removes them); the levels below are only upserted.
const TReinfLevel& R4010Tree();
