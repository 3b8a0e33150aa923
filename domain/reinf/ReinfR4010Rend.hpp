#pragma once
#include <string>

#include "domain/reinf/ReinfEventTable.hpp"
#include "domain/reinf/ReinfEventTree.hpp"
#include "domain/reinf/ReinfR4010PgtoDetails.hpp"
#include "domain/reinf/ReinfR4010ProcJud.hpp"
#include "domain/reinf/ReinfR4010ProcRet.hpp"
#include "framework/ModelBase.hpp"
#include "framework/ModelList.hpp"

// R-4010: the incomes of an event, one per nature of income, and under each its payments. A
// payment keeps the link to the accounting documents it came from (empenho, liquidação,
// payment and payment-order numbers, entity, exercise and kind of payment order); the column
// EMP_ANO of the payments is written only by the R-4000 assessment.

// One nature of income of an event. descricao and tributo come from REINF_TI_NATUREZA and are
// never written.
struct TReinfR4010Rend : TModel<TReinfR4010Rend> {
    int Fid = kNullInt;
    int Fid_r4010 = kNullInt;
    std::string Fnatrend;
    std::string Fobserv;
    std::string Fdescricao;
    std::string Ftributo;  // holds "IR" where income tax applies
    int Fidx = 0;          // not stored, never in JSON

    static const TModelTable& ModelTable();
    static const TReinfTable& Storage();
};

// One payment of an income. op_tipo_desc ("Empenho", "Extra", "Restos") is computed by the
// list and never written.
struct TReinfR4010RendPgto : TModel<TReinfR4010RendPgto> {
    std::string Fcompfp;
    std::string Fdtescrcont;
    std::string Fdtfg;  // with its time
    int Fid = kNullInt;
    int Fid_r4010_rend = kNullInt;
    std::string Finddecterc;
    int Findfciscp = kNullInt;
    std::string Findjud;
    std::string Findrra;
    std::string Fnrinscfciscp;
    std::string Fobserv;
    std::string Fpaisresidext;
    double Fpercscp = 0;
    double Fvlrir = 0;
    double Fvlrrendbruto = 0;
    double Fvlrrendtrib = 0;
    int Fop_numero = kNullInt;
    int Fent_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    int Fid_op = kNullInt;
    int Fop_tipo = kNullInt;  // 0 or none: commitment; 1: extra-budget; other: restos a pagar
    std::string Fop_tipo_desc;
    int Femp_n_empenho = kNullInt;
    int Fliq_numero = kNullInt;
    int Fpag_numero = kNullInt;
    int Fidx = 0;

    static const TModelTable& ModelTable();
    static const TReinfTable& Storage();
};

using TReinfR4010RendArrayList = TModelListOf<TReinfR4010Rend>;
using TReinfR4010RendPgtoArrayList = TModelListOf<TReinfR4010RendPgto>;

// An income with its payments ("rendPgtoDetalheArray"); a payment with its deductions, exempt
// parts, retention processes, accumulated incomes, judicial processes and data abroad.
using TReinfR4010RendDetalhe = TReinfDetalhe<TReinfR4010Rend>;
using TReinfR4010RendPgtoDetalhe = TReinfDetalhe<TReinfR4010RendPgto>;

using TReinfR4010RendDAO = TReinfTableDAO<TReinfR4010Rend>;
using TReinfR4010RendPgtoDAO = TReinfTableDAO<TReinfR4010RendPgto>;
