#pragma once
#include <string>

#include "domain/registries/LookupPattern.hpp"

// What a posting to one PCASP account must carry: one combined row of attribute flags ('S'
// when the attribute is required) from the current-account type (TI_CONTA_CORRENTE, per type
// code and exercise) and from the account itself (its group in the federal chart, the
// complementary information of the Mato Grosso do Sul chart, the accounts of contracts).
struct TTiContaCorrente : TModel<TTiContaCorrente> {
    std::string Fano_inscricao;
    std::string Fatributosf;
    std::string Fcoc_codigo;
    int Fcodigo = kNullInt;
    std::string Fcodigo_ug;
    std::string Fcompoe_dc;
    std::string Fcontrato;
    std::string Fcontr_especial;
    std::string Fconvenio;
    std::string Fcre_codigo;
    std::string Fdec_ndecreto;
    std::string Fdespesa_mde_asp;
    std::string Fdes_codreduzido;
    std::string Femp_n_empenho;
    std::string Femp_n_empenho_resto;
    std::string Fexercicio;
    int Fexe_ano = kNullInt;
    std::string Ffonte_recursos;
    std::string Ffonte_stn;  // no column: always empty
    std::string Fimposto;
    std::string Fmat_bens;
    std::string Fmodalidade_baixa;
    std::string Fmov_financeiro;
    std::string Fobra;
    std::string Foperacao_receita;
    std::string Fop_numero;
    std::string Fpat_bens;
    std::string Fppa_lei;
    std::string Fprograma_trabalho;
    std::string Freo_codreduzido;
    std::string Ftaxa;
    std::string Fparcelamento;
    std::string Forgaounidade;
    std::string Ftce_codigo;

    static const TModelTable& ModelTable();
};

class TTiContacorrenteDAO : public TLookupDAO {
public:
    using TLookupDAO::TLookupDAO;
    // The combined row for the type code of the query key "idConta" (0 when absent) and the
    // account code of "etceCodigo" ("0" when absent), keys matched in any letter case, in the
    // request's exercise. Takes a snapshot so that callers can hand it a query of their own.
    TLookupResult<TTiContaCorrente> getTiContaCorrente(TRequestRef Req);
    TLookupResult<TTiContaCorrente> getTiContaCorrente(TRequestRef Req, const TQueryDict& AFilter);
};
