#pragma once
#include <string>

#include "domain/registries/LookupPattern.hpp"

// The payment orders of a creditor for EFD-Reinf under one nature of income, from the database
// procedure CON_OP_REINF over the request's exercise, competência and the entities that report
// together with the request's entity.
struct TConOpReinf : TModel<TConOpReinf> {
    std::string Fcpf_cnpj;
    int Fcre_codigo = kNullInt;
    std::string Fcre_nome;
    std::string Fcre_pessoa;
    std::string Fdescricao;
    int Femp_ano = kNullInt;
    std::string Femp_historico;
    int Femp_n_empenho = kNullInt;
    double Femp_valor = 0;
    int Fent_codigo = kNullInt;
    int Fid_op = kNullInt;
    std::string Fjudicial;
    int Fliq_numero = kNullInt;
    std::string Fnatureza;
    int Fop_numero = kNullInt;
    int Fop_tipo = kNullInt;
    std::string Fpag_data;
    int Fpag_numero = kNullInt;
    std::string Fpaisresidext;
    std::string Ftipo;
    double Fvalor_bruto = 0;
    double Fvlrbaseir = 0;
    double Fvlrir = 0;

    static const TModelTable& ModelTable();
};

class TConOpReinfDAO : public TLookupDAO {
public:
    using TLookupDAO::TLookupDAO;
    // Needs the query parameters "creCodigo" and "natureza".
    TLookupResult<TConOpReinf> getConOpReinf(TRequestRef Req);
    // ",1,2,3,": the entities of the EFD-Reinf group of AEntity (those with the same responsible
    // entity); ",<AEntity>," when the entity is in no group.
    std::string EntidadesReinf(int AEntity);
};
