#pragma once
#include <string>

#include "framework/LibRtti.hpp"
#include "framework/ModelList.hpp"

// One book line of a posting's journal entry as NCSP_DEMONSTRA_LIVROS lays it out: the PCASP
// account ("ectceCodigo") with its debit or credit, the entity it belongs to and the entry's
// place in the book.
struct TNcspDemonstraLivros : TModel<TNcspDemonstraLivros> {
    double Fcredito = 0;
    double Fdebito = 0;
    std::string Fectce_codigo;
    int Fent_codigo = kNullInt;
    std::string Fent_nome;
    std::string Fespecificacao;
    std::string Ffonte_recursos;
    int Fid_livroseq = kNullInt;
    int Fordem = kNullInt;
    std::string Fprotocolo;
    int Fsequencial = kNullInt;
    std::string Ftipo;
    std::string Ftipo_calculo_financ;
    std::string Ftipo_lancamento;
    std::string Ftipo_saldo;

    static const TModelTable& ModelTable();
};

using TNcspDemonstraLivrossList = TModelListOf<TNcspDemonstraLivros>;
inline constexpr const char* kNcspDemonstraLivrossMember = "ncspDemonstraLivross";
