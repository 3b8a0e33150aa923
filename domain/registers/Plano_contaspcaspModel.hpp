#pragma once
#include <memory>
#include <string>
#include <vector>

#include "domain/registries/TiContacorrenteDAO.hpp"
#include "framework/Json.hpp"
#include "framework/ModelBase.hpp"
#include "framework/ModelList.hpp"

// The text columns of PLANO_CONTASPCASP after the account code, in the order the save writes
// them around the integers (see Plano_contaspcaspDAO.cpp). X(member, JSON name).
#define TORVANE_PLANO_PCASP_TEXTS(X)                                                        \
    X(classe, "classe") X(ectce_pai, "ectcePai") X(equivalencia, "equivalencia")            \
    X(especificacao, "especificacao") X(grupo, "grupo")                                     \
    X(informacao_complementar, "informacaoComplementar") X(item, "item")                    \
    X(nivel_8, "nivel8") X(pcasp_rpps, "pcaspRpps") X(prefixo, "prefixo")                   \
    X(subgrupo, "subgrupo") X(subitem, "subitem") X(subtitulo, "subtitulo") X(tipo, "tipo") \
    X(tipo_calculo_financ, "tipoCalculoFinanc") X(tipo_calc_finan_mista, "tipoCalcFinanMista") \
    X(tipo_conta, "tipoConta") X(tipo_escrituracao, "tipoEscrituracao")                     \
    X(tipo_inversao_saldo, "tipoInversaoSaldo") X(tipo_redutora, "tipoRedutora")            \
    X(tipo_saldo, "tipoSaldo") X(titulo, "titulo") X(versao_estado, "versaoEstado")

// One account of the PCASP chart (PLANO_CONTASPCASP): per exercise, state version ("MS", "MT",
// or empty for the other states) and equivalence. The level members hold the code's segment at
// that level. "analitica" ('S' unless tipo is 'S') and the alternative current-account kinds
// are read only; in Mato Grosso do Sul from 2024 on the reader gives the state's current-account
// kind in tipo_cod_contacorrente.
struct TPlanoContaspcasp : TModel<TPlanoContaspcasp> {
#define TORVANE_MEMBER(name, json) std::string F##name;
    TORVANE_PLANO_PCASP_TEXTS(TORVANE_MEMBER)
#undef TORVANE_MEMBER
    std::string Fetce_codigo;
    int Fexe_ano = kNullInt;
    int Fid = kNullInt;
    int Fid_ic = kNullInt;
    int Fnivel = kNullInt;
    int Ftipo_cod_contacorrente = kNullInt;
    int Ftipo_encerramento = kNullInt;
    std::string Fanalitica;
    int Ftipo_cod_contacorrentep = kNullInt;
    int Ftipo_cod_contacorrentef = kNullInt;

    static const TModelTable& ModelTable();
};

using TPlanoContaspcaspsList = TModelListOf<TPlanoContaspcasp>;
inline constexpr const char* kPlanoContaspcaspsMember = "planoContaspcasps";

// The account with its current-account entries ("contaCorrente").
struct TPlanoContaspcaspsDetalhe : TPlanoContaspcasp {
    std::vector<std::shared_ptr<TTiContaCorrente>> FContaCorrente;

    // Appends an empty entry and gives its index.
    size_t addContaCorrente();
    void clearContaCorrente() { FContaCorrente.clear(); }

    TJson Marshal() const override;
};
