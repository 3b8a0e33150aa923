#pragma once
#include <string>

#include "framework/DateTime.hpp"
#include "framework/LibRtti.hpp"
#include "framework/ModelList.hpp"

// One row of the associative plan (PLANO_CONTAS_ASSOCIATIVA): the PCASP accounts debited and
// credited (and their non-current variants) when the budget account "orcamentaria" moves under
// the event "codEvento", per reference year and kind of management unit. The natural key is
// (orcamentaria, debito, credito, anoReferencia, codEvento, tipoUnidadeg); "id" is numbered by
// the database. Rows with "automatica" 1 are the standard set. "usuario", "usuarioSicom",
// "datamod" and "datamodSicom" are stamped by the save, never taken from the body.
struct TPlanoContasAssociativa : TModel<TPlanoContasAssociativa> {
    int Fano_referencia = kNullInt;
    int Fautomatica = kNullInt;
    int Fcod_evento = kNullInt;
    std::string Fcredito;
    std::string Fcredito_n_circulante;
    std::string Fdatamod;
    TDateTime Fdatamod_sicom;
    std::string Fdebito;
    std::string Fdebito_n_circulante;
    std::string Fdescricao;
    int Fid = kNullInt;
    std::string Forcamentaria;
    std::string Freconhecida_arrecadacao;
    std::string Freconhecida_liquidacao;
    std::string Ftipo;
    int Ftipo_unidadeg = kNullInt;
    int Fusuario = kNullInt;
    int Fusuario_sicom = kNullInt;
    std::string Fvpd_antecipada;

    static const TModelTable& ModelTable();
};

using TPlanoContasAssociativasList = TModelListOf<TPlanoContasAssociativa>;
inline constexpr const char* kPlanoContasAssociativasMember = "planoContasAssociativas";
