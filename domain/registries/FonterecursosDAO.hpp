#pragma once
#include <string>

#include "domain/registries/LookupPattern.hpp"

// Funding sources (TBO_FONTERECURSOS), per exercise and state version. No ID member: the
// identifier the search reads is not answered.
struct TTboFonterecursos : TModel<TTboFonterecursos> {
    std::string Fativo;
    int Fcod_desdobramento = kNullInt;
    std::string Fcod_fonte;
    std::string Fdescricao;
    std::string Fdesc_desdobramento;
    int Fdetalhamento = kNullInt;
    int Fexe_ano = kNullInt;
    int Fiduso = kNullInt;
    std::string Fretencao_extra;
    std::string Fversao_estado;
    std::string Ffonte_recursos;
    int Fdresp_codigo = kNullInt;
    std::string Fdestrec_codigo;
    int Fdrgrp_codigo = kNullInt;
    std::string Ffonte_tce;
    std::string Ffonte;

    static const TModelTable& ModelTable();
};

// The breakdown of a source as the codes show it ("1500.001" in 2021, "1500.1" in 2022,
// "1500.0000001" from 2023): the SQL expression of AColumn's text for the exercise.
std::string PaddedBreakdownSql(int AExercicio, const std::string& AColumn);

class TFonterecursosDAO : public TLookupDAO {
public:
    using TLookupDAO::TLookupDAO;

    // The path picks the variant: "somentefonte" one row per source, "somentedesdobramento"
    // one row per breakdown, "desdobramentoemp" (after 2021) the breakdowns an appropriation
    // (query "idDespesa", required) may commit.
    TLookupResult<TTboFonterecursos> getTboFonterecursos(TRequestRef Req);
    TLookupResult<TTboFonterecursos> getTboFonterecursos(TRequestRef Req,
                                                         const TQueryDict& AFilter);
    // The source of withholdings of use Aidfonte (breakdown 0 or 7000) with its STN codes.
    TLookupResult<TTboFonterecursos> getFonteRetencao(TRequestRef Req, int Aidfonte);
    // The same for the lots of a stored request: breakdown 0 only.
    TLookupResult<TTboFonterecursos> getFonteRetencaoLote(TRequestRef Req, int Aidfonte);
    // The base query of the search, for this request.
    std::string getSQLBase(TRequestRef Req);
};
