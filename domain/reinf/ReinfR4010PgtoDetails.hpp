#pragma once
#include <string>

#include "domain/reinf/ReinfEventTable.hpp"
#include "domain/reinf/ReinfEventTree.hpp"
#include "framework/ModelBase.hpp"
#include "framework/ModelList.hpp"

// R-4010: the details of a payment: the deductions from its taxable income (each with the
// dependants or alimony beneficiaries it concerns), its exempt or non-taxable parts, and the
// data of a beneficiary resident abroad.

// A deduction from the taxable income of a payment.
struct TReinfR4010RendPgtoDed : TModel<TReinfR4010RendPgtoDed> {
    int Fid = kNullInt;
    int Fid_r4010_rend_pgto = kNullInt;
    int Findtpdeducao = kNullInt;
    std::string Finfoentid;
    std::string Fnrinscprevcomp;  // the private-pension entity's CNPJ
    double Fvlrdeducao = 0;
    double Fvlrpatrocfunp = 0;
    int Fidx = 0;  // not stored, never in JSON

    static const TModelTable& ModelTable();
    static const TReinfTable& Storage();
};

// A dependant or alimony beneficiary of a deduction; the CPF is stored as digits.
struct TReinfR4010BenefPen : TModel<TReinfR4010BenefPen> {
    std::string Fcpfdep;
    int Fid = kNullInt;
    int Fid_r4010_pgto_ded = kNullInt;
    double Fvlrdepen = 0;
    int Fidx = 0;

    static const TModelTable& ModelTable();
    static const TReinfTable& Storage();
};

// An exempt or non-taxable part of a payment. tpisencao_desc comes from REINF_TI_TIPO_ISENCAO
// and is never written.
struct TReinfR4010RendPgtoIsento : TModel<TReinfR4010RendPgtoIsento> {
    std::string Fdescrendimento;
    std::string Fdtlaudo;  // the medical report of a serious illness, with its time
    int Fid = kNullInt;
    int Fid_r4010_rend_pgto = kNullInt;
    int Ftpisencao = kNullInt;
    double Fvlrisento = 0;
    int Fidx = 0;
    std::string Ftpisencao_desc;

    static const TModelTable& ModelTable();
    static const TReinfTable& Storage();
};

// The beneficiary abroad of a payment.
struct TReinfR4010RendPgtoExt : TModel<TReinfR4010RendPgtoExt> {
    std::string Fbairro;
    std::string Fcidade;
    std::string Fcodpostal;
    std::string Fcomplem;
    std::string Fdsclograd;
    std::string Festado;
    std::string Ffrmtribut;
    int Fid = kNullInt;
    int Fid_r4010_rend_pgto = kNullInt;
    int Findnif = kNullInt;
    std::string Fnifbenef;
    std::string Fnrlograd;
    std::string Ftelef;
    int Fidx = 0;

    static const TModelTable& ModelTable();
    static const TReinfTable& Storage();
};

using TReinfR4010RendPgtoDedArrayList = TModelListOf<TReinfR4010RendPgtoDed>;
using TReinfR4010BenefPenArrayList = TModelListOf<TReinfR4010BenefPen>;
using TReinfR4010RendPgtoIsentoArrayList = TModelListOf<TReinfR4010RendPgtoIsento>;
using TReinfR4010RendPgtoExtArrayList = TModelListOf<TReinfR4010RendPgtoExt>;

// A deduction with its beneficiaries ("benefPenArray"); the other three are leaves.
using TReinfR4010RendPgtoDedDetalhe = TReinfDetalhe<TReinfR4010RendPgtoDed>;

using TReinfR4010RendPgtoDedDAO = TReinfTableDAO<TReinfR4010RendPgtoDed>;
using TReinfR4010BenefPenDAO = TReinfTableDAO<TReinfR4010BenefPen>;
using TReinfR4010RendPgtoIsentoDAO = TReinfTableDAO<TReinfR4010RendPgtoIsento>;
using TReinfR4010RendPgtoExtDAO = TReinfTableDAO<TReinfR4010RendPgtoExt>;
