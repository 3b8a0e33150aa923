#pragma once
#include <string>

#include "domain/reinf/ReinfEventTable.hpp"
#include "domain/reinf/ReinfEventTree.hpp"
#include "framework/ModelBase.hpp"
#include "framework/ModelList.hpp"

// R-4010: the health plans the beneficiary paid: per plan operator the amount paid, the
// reimbursements the plan made to the beneficiary, and the dependants it covers with the
// amount paid for each and the reimbursements made for them. Registration numbers and CPFs
// are stored as digits.

// A health-plan operator of an event.
struct TReinfR4010OpSaude : TModel<TReinfR4010OpSaude> {
    int Fid = kNullInt;
    int Fid_r4010 = kNullInt;
    std::string Fnrinsc;  // the operator's CNPJ
    int Fregans = kNullInt;
    double Fvlrsaude = 0;
    int Fidx = 0;  // not stored, never in JSON

    static const TModelTable& ModelTable();
    static const TReinfTable& Storage();
};

// A reimbursement a plan made to the beneficiary.
struct TReinfR4010OpSaudeReemb : TModel<TReinfR4010OpSaudeReemb> {
    int Fid = kNullInt;
    int Fid_r4010_op_saude = kNullInt;
    std::string Fnomeinsc;
    std::string Fnrinsc;
    int Ftpinsc = kNullInt;  // 1 CNPJ, 2 CPF
    double Fvlrreemb = 0;
    double Fvlrreembant = 0;
    int Fidx = 0;

    static const TModelTable& ModelTable();
    static const TReinfTable& Storage();
};

// A dependant covered by a plan.
struct TReinfR4010OpDependpl : TModel<TReinfR4010OpDependpl> {
    std::string Fcpfdep;
    int Fid = kNullInt;
    int Fid_r4010_op_saude = kNullInt;
    std::string Fnomedep;
    double Fvlrsaude = 0;
    int Fidx = 0;

    static const TModelTable& ModelTable();
    static const TReinfTable& Storage();
};

// A reimbursement made for a covered dependant.
struct TReinfR4010OpDependplDep : TModel<TReinfR4010OpDependplDep> {
    int Fid = kNullInt;
    int Fid_r4010_dependpl = kNullInt;
    std::string Fnomedep;
    std::string Fnrinsc;
    int Ftpinsc = kNullInt;
    double Fvlrreemb = 0;
    double Fvlrreembant = 0;
    int Fidx = 0;

    static const TModelTable& ModelTable();
    static const TReinfTable& Storage();
};

using TReinfR4010OpSaudeArrayList = TModelListOf<TReinfR4010OpSaude>;
using TReinfR4010OpSaudeReembArrayList = TModelListOf<TReinfR4010OpSaudeReemb>;
using TReinfR4010OpDependplArrayList = TModelListOf<TReinfR4010OpDependpl>;
using TReinfR4010OpDependplDepArrayList = TModelListOf<TReinfR4010OpDependplDep>;

// A plan with its reimbursements ("opSaudeReembArray") and covered dependants
// ("opDependplDetalheArray"); a covered dependant with its reimbursements
// ("opDependplDepArray").
using TReinfR4010OpSaudeDetalhe = TReinfDetalhe<TReinfR4010OpSaude>;
using TReinfR4010OpDependplDetalhe = TReinfDetalhe<TReinfR4010OpDependpl>;

using TReinfR4010OpSaudeDAO = TReinfTableDAO<TReinfR4010OpSaude>;
using TReinfR4010OpSaudeReembDAO = TReinfTableDAO<TReinfR4010OpSaudeReemb>;
using TReinfR4010OpDependplDAO = TReinfTableDAO<TReinfR4010OpDependpl>;
using TReinfR4010OpDependplDepDAO = TReinfTableDAO<TReinfR4010OpDependplDep>;
