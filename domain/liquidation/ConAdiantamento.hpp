#pragma once
#include <memory>
#include <string>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "domain/liquidation/ConAdiantamentoDoc.hpp"
#include "framework/Json.hpp"
#include "framework/ModelList.hpp"

// An advance handed to a servant against a commitment whose purpose is an advance
// (CON_ADIANTAMENTO): a supporting document of that commitment's liquidation (ID_LIQUIDACAO),
// numbered by SOL_NUMERO within entity and exercise. The five *_PRESTACAO_CONTAS columns hold
// the accounts rendered for it; it has accounts exactly when DATA_PRESTACAO_CONTAS is set.
// Integers a body leaves out hold 0; dates are "dd/mm/yyyy" texts.
struct TConAdiantamento : TModel<TConAdiantamento> {
    std::string Fadt_data;
    std::string Fadt_datalimite;
    std::string Fadt_objetivo;
    int Fadt_tipo = 0;  // 0 consumables, 1 services, 2 cabinet allowance
    double Fadt_valor = 0;
    int Fano_decreto = 0;
    std::string Faprovacao_prestacao_contas;  // "N": not approved
    int Fcre_codigo = 0;
    std::string Fdatamod;
    std::string Fdata_prestacao_contas;
    int Femp_n_empenho = 0;
    int Fent_codigo = 0;
    int Fexe_ano = 0;
    int Fid = 0;
    int Fid_liquidacao = 0;
    int Flei_ano = 0;
    std::string Flei_numero;
    int Fliq_numero = 0;
    std::string Fmot_naprov_prestacao_contas;
    int Fndecreto = 0;
    std::string Forg_codigo;
    int Fpess_matricula = 0;
    std::string Fprovidencias_prestacao_contas;
    int Fsol_numero = 0;
    std::string Funi_codigo;
    int Fusuario = 0;
    double Fvalor_prestacao_contas = 0;
    // Filled by the list only: the label of adt_tipo, and "S" when the accounts were rendered
    // in the request's exercise ("N" otherwise).
    std::string Fadt_tipodescricao;
    std::string Fcfg_prestacao_Contas;

    static const TModelTable& ModelTable();
    static const std::vector<TEmpColumn>& Columns();
};

using TConAdiantamentosList = TModelListOf<TConAdiantamento>;
inline constexpr const char* kConAdiantamentosMember = "ConAdiantamentos";

// An advance with the documents of its accounts ("dadosDocumentos"), as the advances screen
// sends and reads it.
struct TConAdiantamentosDetalhe : TConAdiantamento {
    std::vector<std::shared_ptr<TConAdiantamentoDoc>> FdadosDocumentos;
    TPaginacao Fpaginacao;

    // The advance and its documents of a JSON object. Raises std::invalid_argument for values
    // that do not convert.
    static std::shared_ptr<TConAdiantamentosDetalhe> FromJson(const TJson& AJson);

    // Appends one empty document and gives its index.
    int addDocumentos();
    void clearDocumentos() { FdadosDocumentos.clear(); }
    TPaginacao& GetPaginacao() { return Fpaginacao; }
    TJson Marshal() const override;
};

inline constexpr const char* kDadosDocumentosMember = "dadosDocumentos";
