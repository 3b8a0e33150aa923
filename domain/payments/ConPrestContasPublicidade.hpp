#pragma once
#include <memory>
#include <string>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "framework/Json.hpp"
#include "framework/ModelList.hpp"

// One document row (invoice or receipt) of the accountability of an advertising payment
// (CON_PREST_CONTAS_PUBLICIDADE). The accountability belongs to one payment: an ordinary one
// (id_pagamento, CON_PAGAMENTO) or one of restos a pagar (id_pagamentorestos,
// CON_PAGAMENTO_RESTOS, liquidation number 1). tipo_doc 0 is an invoice ("Nota Fiscal"), any
// other value a receipt ("Recibo"). The creditor's name, the payment's date and value and
// codigo (the payment's identifier) are read with the lists only.
struct TConPrestContasPublicidade : TModel<TConPrestContasPublicidade> {
    std::string Fcontrato;
    std::string Fdata;
    std::string Fdatamod;
    int Femp_ano = kNullInt;
    int Femp_n_empenho = kNullInt;
    int Fent_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    std::string Ffornecedor;
    int Fid = kNullInt;
    int Fid_contrato = kNullInt;
    int Fid_pagamento = kNullInt;
    int Fid_pagamentorestos = kNullInt;
    std::string Flicitacao;
    int Fliq_numero = kNullInt;
    std::string Fnumero_doc;
    std::string Fobjeto;
    int Fpag_numero = kNullInt;
    std::string Fserie_doc;
    int Ftipo_doc = kNullInt;
    int Fusuario = kNullInt;
    double Fvalor = 0;
    // Read with the lists only.
    std::string Fcre_nome;
    std::string Fpag_data;
    double Fpag_valor = 0;
    int Fcodigo = kNullInt;

    static const TModelTable& ModelTable() {
        return EmpTableOf<TConPrestContasPublicidade>("TConPrestContasPublicidade");
    }
    static const std::vector<TEmpColumn>& Columns();
};

using TConPrestContasPublicidades = std::vector<std::shared_ptr<TConPrestContasPublicidade>>;
using TConPrestContasPublicidadesList = TModelListOf<TConPrestContasPublicidade>;
inline constexpr const char* kConPrestContasPublicidadesMember = "conPrestContasPublicidades";

// The body of a save: the accountability (only its id is read) and its document rows
// ("conPrestContas"). It owns its rows.
struct TConPrestContasPublicidadeDetalhe : TConPrestContasPublicidade {
    TConPrestContasPublicidades FConPrestContas;
    TPaginacao Fpaginacao;

    // The accountability and its rows of a JSON object. Raises std::invalid_argument for
    // values that do not convert.
    static std::shared_ptr<TConPrestContasPublicidadeDetalhe> FromJson(const TJson& AJson);

    TJson Marshal() const override;
};
