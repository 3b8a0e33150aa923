#pragma once
#include <string>

#include "domain/reinf/ReinfEventTable.hpp"
#include "domain/reinf/ReinfEventTree.hpp"
#include "framework/ModelBase.hpp"
#include "framework/ModelList.hpp"

// R-4010: the administrative or judicial processes because of which income tax was not
// withheld, or was deposited in court, on a payment; under each process the deductions whose
// effect it suspends, and under each of these the dependants or alimony beneficiaries it
// concerns. Process numbers and suspension codes are free text here (nothing ties them to the
// R-1070 process records).

// A retention process of a payment.
struct TReinfR4010RendPgtoProcRet : TModel<TReinfR4010RendPgtoProcRet> {
    std::string Fcodsusp;
    int Fid = kNullInt;
    int Fid_r4010_rend_pgto = kNullInt;
    std::string Fnrprocret;
    int Ftpprocret = kNullInt;  // 1 administrative, 2 judicial
    double Fvlrcmpanoant = 0;
    double Fvlrcmpanocal = 0;
    double Fvlrdepjud = 0;
    double Fvlrnretido = 0;
    double Fvlrrendsusp = 0;
    int Fidx = 0;  // not stored, never in JSON

    static const TModelTable& ModelTable();
    static const TReinfTable& Storage();
};

// A deduction whose effect a retention process suspends.
struct TReinfR4010RendProcRetSusp : TModel<TReinfR4010RendProcRetSusp> {
    int Fid = kNullInt;
    int Fid_r4010_proc_ret = kNullInt;
    int Findtpdeducao = kNullInt;
    double Fvlrdedsusp = 0;
    int Fidx = 0;

    static const TModelTable& ModelTable();
    static const TReinfTable& Storage();
};

// A dependant or alimony beneficiary of a suspended deduction; the CPF is stored as digits.
struct TReinfR4010ProcSuspBenefPen : TModel<TReinfR4010ProcSuspBenefPen> {
    std::string Fcpfdep;
    int Fid = kNullInt;
    int Fid_r4010_proc_susp = kNullInt;
    double Fvlrdepensusp = 0;
    int Fidx = 0;

    static const TModelTable& ModelTable();
    static const TReinfTable& Storage();
};

using TReinfR4010RendPgtoProcRetArrayList = TModelListOf<TReinfR4010RendPgtoProcRet>;
using TReinfR4010RendProcRetSuspArrayList = TModelListOf<TReinfR4010RendProcRetSusp>;
using TReinfR4010ProcSuspBenefPenArrayList = TModelListOf<TReinfR4010ProcSuspBenefPen>;

// A process with its suspended deductions ("rendProcRetSuspDetalheArray"), a suspended
// deduction with its beneficiaries ("procSuspBenefPenArray").
using TReinfR4010RendPgtoProcRetDetalhe = TReinfDetalhe<TReinfR4010RendPgtoProcRet>;
using TReinfR4010RendProcRetSuspDetalhe = TReinfDetalhe<TReinfR4010RendProcRetSusp>;

using TReinfR4010RendPgtoProcRetDAO = TReinfTableDAO<TReinfR4010RendPgtoProcRet>;
using TReinfR4010RendProcRetSuspDAO = TReinfTableDAO<TReinfR4010RendProcRetSusp>;
using TReinfR4010ProcSuspBenefPenDAO = TReinfTableDAO<TReinfR4010ProcSuspBenefPen>;
