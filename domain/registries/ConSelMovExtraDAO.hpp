#pragma once
#include <string>

#include "domain/registries/LookupPattern.hpp"

// The movement of a range of extra-budget accounts over a period, as the database's procedure
// CON_SEL_MOV_EXTRA gives it: opening balance, debits, credits, cancellations, annulments and
// closing balance per account and entry, with the account's audit-court attributes and
// funding source. "entCodigo" and "entcodigo" are two columns of the procedure.
struct TConSelMovExtra : TModel<TConSelMovExtra> {
    double Fant = 0;
    double Fanul = 0;
    double Fanul_c = 0;
    double Fanul_d = 0;
    std::string Farea;
    double Fcanc = 0;
    double Fcanccredito = 0;
    double Fcancdebito = 0;
    int Fclt_estatutario = kNullInt;
    std::string Fcnpj;
    std::string Fcodred;
    int Fcodred2 = kNullInt;
    double Fcredito = 0;
    std::string Fdata;
    double Fdebito = 0;
    int Fdesdobramento = kNullInt;
    std::string Fdestrec_codigo;
    int Fdresp_codigo = kNullInt;
    int Fdrgrp_codigo = kNullInt;
    int Fentcodigo = kNullInt;
    int Fent_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    std::string Ffonte;
    std::string Ffonte_recursos;
    std::string Fgrupo;
    int Fiduso = kNullInt;
    int Fnclvr_lcto = kNullInt;
    std::string Fnlanc;
    std::string Fpcasp_codigo;
    std::string Fpln_cod_tce_mt;
    std::string Fpln_contas;
    std::string Fpnl_descricao;
    double Fsaldo = 0;
    double Ftant = 0;
    double Ftcanc = 0;
    int Ftce_imobilizado = kNullInt;
    int Ftce_realizavel = kNullInt;
    int Ftce_retencao = kNullInt;
    std::string Ftce_tipoprevidencia;
    double Ftcredito = 0;
    double Ftdebito = 0;
    double Ftsaldo = 0;
    static const TModelTable& ModelTable();
};

class TConSelMovExtraDAO : public TLookupDAO {
public:
    using TLookupDAO::TLookupDAO;
    // Query "conta1" and "conta2" (required, the range of account codes, as received); the
    // period "data1" and "data2" (month first, "MM/DD/YYYY"; the exercise's first and last day
    // by default), "consol" ("0"), "entidades" (",<entity>,"), "separarFonte" ("N"),
    // "demonstrarNota" ("S") and "contabilizado" ("N"); blank ones take their default.
    TLookupResult<TConSelMovExtra> getConSelMovExtra(TRequestRef Req);
};
