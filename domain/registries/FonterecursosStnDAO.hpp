#pragma once
#include <string>

#include "domain/registries/LookupPattern.hpp"

// The national (STN) classification of the funding sources (TBO_FONTERECURSOS_STN).
struct TTboFonterecursosStn : TModel<TTboFonterecursosStn> {
    int Falteracao = kNullInt;
    std::string Fdescricao;
    std::string Fdesc_descricao;
    int Fdesdobramento_fonte = kNullInt;
    std::string Fdestrec_codigo;
    std::string Fdestrec_descricao;
    int Fdetalhamento = kNullInt;
    int Fdresp_bloco = kNullInt;
    int Fdresp_codigo = kNullInt;
    std::string Fdresp_descricao;
    int Fdrgrp_codigo = kNullInt;
    std::string Fdrgrp_descricao;
    int Fexe_ano = kNullInt;
    std::string Ffonte;
    std::string Ffonte_descricao;
    std::string Ffonte_recursos;
    int Fid = kNullInt;
    int Fpadrao = kNullInt;
    std::string Fversao_estado;
    std::string Ffonte_tce;

    static const TModelTable& ModelTable();
};

class TFonterecursosStnDAO : public TLookupDAO {
public:
    using TLookupDAO::TLookupDAO;

    TLookupResult<TTboFonterecursosStn> getTboFonterecursosStn(TRequestRef Req);
    TLookupResult<TTboFonterecursosStn> getTboFonterecursosStn(TRequestRef Req,
                                                               const TQueryDict& AFilter);
    // The source of the request's exercise with the STN classification of a 2022 source (query
    // "fonteRecursos" and "desdobramentoFonte", required): its first match.
    TLookupResult<TTboFonterecursosStn> getAcertoFonteStn(TRequestRef Req);
    std::string getSQLBase(TRequestRef Req);
};
