#pragma once
#include <string>

#include "domain/reinf/ReinfEventTable.hpp"
#include "domain/reinf/ReinfEventTree.hpp"
#include "framework/ModelBase.hpp"
#include "framework/ModelList.hpp"

// R-4010: income paid because of a court or administrative decision. Under a payment, the
// judicial processes it was paid under (with the lawyers paid) and the processes behind
// accumulated income (RRA, income received at once for several months, with their lawyers).
// Document numbers (source CNPJ, lawyer's CPF or CNPJ) are stored as digits.

// A judicial process of a payment.
struct TReinfR4010RendPgtoProcJud : TModel<TReinfR4010RendPgtoProcJud> {
    std::string Fcnpjorigrecurso;
    std::string Fdescjud;
    int Fid = kNullInt;
    int Fid_r4010_rend_pgto = kNullInt;
    int Findorigrec = kNullInt;
    std::string Fnrproc;
    double Fvlrdespadvogados = 0;
    double Fvlrdespcustas = 0;
    int Fidx = 0;  // not stored, never in JSON

    static const TModelTable& ModelTable();
    static const TReinfTable& Storage();
};

// A lawyer paid in a judicial process.
struct TReinfR4010RendPProcJudAdv : TModel<TReinfR4010RendPProcJudAdv> {
    int Fid = kNullInt;
    int Fid_r4010_proc_jud = kNullInt;
    std::string Fnomeadv;
    std::string Fnrinscadv;
    int Ftpinscadv = kNullInt;
    double Fvlradv = 0;
    int Fidx = 0;

    static const TModelTable& ModelTable();
    static const TReinfTable& Storage();
};

// The process behind the accumulated income of a payment.
struct TReinfR4010RendPgtoRra : TModel<TReinfR4010RendPgtoRra> {
    std::string Fcnpjorigrecurso;
    std::string Fdescrra;
    int Fid = kNullInt;
    int Fid_r4010_rend_pgto = kNullInt;
    int Findorigrec = kNullInt;
    std::string Fnrprocrra;
    int Fqtdmesesrra = kNullInt;
    int Ftpprocrra = kNullInt;
    double Fvlrdespadvogados = 0;
    double Fvlrdespcustas = 0;
    int Fidx = 0;

    static const TModelTable& ModelTable();
    static const TReinfTable& Storage();
};

// A lawyer paid in the process of an accumulated income.
struct TReinfR4010RendPgtoRraAdv : TModel<TReinfR4010RendPgtoRraAdv> {
    int Fid = kNullInt;
    int Fid_r4010_pgto_rra = kNullInt;
    std::string Fnomeadv;
    std::string Fnrinscadv;
    int Ftpinscadv = kNullInt;
    double Fvlradv = 0;
    int Fidx = 0;

    static const TModelTable& ModelTable();
    static const TReinfTable& Storage();
};

using TReinfR4010RendPgtoProcJudArrayList = TModelListOf<TReinfR4010RendPgtoProcJud>;
using TReinfR4010RendPProcJudAdvArrayList = TModelListOf<TReinfR4010RendPProcJudAdv>;
using TReinfR4010RendPgtoRraArrayList = TModelListOf<TReinfR4010RendPgtoRra>;
using TReinfR4010RendPgtoRraAdvArrayList = TModelListOf<TReinfR4010RendPgtoRraAdv>;

// A judicial process with its lawyers ("rendPProcJudAdvArray"), an accumulated income with its
// lawyers ("rendPgtoRraAdvArray").
using TReinfR4010RendPgtoProcJudDetalhe = TReinfDetalhe<TReinfR4010RendPgtoProcJud>;
using TReinfR4010RendPgtoRraDetalhe = TReinfDetalhe<TReinfR4010RendPgtoRra>;

using TReinfR4010RendPgtoProcJudDAO = TReinfTableDAO<TReinfR4010RendPgtoProcJud>;
using TReinfR4010RendPProcJudAdvDAO = TReinfTableDAO<TReinfR4010RendPProcJudAdv>;
using TReinfR4010RendPgtoRraDAO = TReinfTableDAO<TReinfR4010RendPgtoRra>;
using TReinfR4010RendPgtoRraAdvDAO = TReinfTableDAO<TReinfR4010RendPgtoRraAdv>;
