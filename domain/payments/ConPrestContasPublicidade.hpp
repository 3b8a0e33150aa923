#pragma once
#include <memory>
#include <string>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "domain/commitments/CommitmentJson.hpp"
#include "domain/document_flow/ChildRows.hpp"
#include "domain/document_flow/PaymentRows.hpp"
#include "framework/Json.hpp"
#include "framework/LibRtti.hpp"
#include "framework/ModelList.hpp"

// One document row (invoice or receipt) of the accountability of an advertising payment
// (CON_PREST_CONTAS_PUBLICIDADE). The accountability belongs to one payment: an ordinary one
// (id_pagamento, CON_PAGAMENTO) or one of restos a pagar (id_pagamentorestos,
// CON_PAGAMENTO_RESTOS, liquidation number 1). tipo_doc 0 is an invoice ("Nota Fiscal"), any
// other value a receipt ("Recibo"). The creditor's name, the payment's date and value and
// codigo (the payment's identifier) are read with the lists only.
struct TConPrestContasPublicidade : TChildRows::TRow<TConPrestContasPublicidade> {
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

    static constexpr const char* kClassName = "TConPrestContasPublicidade";
    static std::vector<TEmpColumn> MakeColumns() {
        using T = TConPrestContasPublicidade;
        using W = TEmpWrite;
        return {EmpField(&T::Fent_codigo, "ent_codigo", W::AsIs),
                EmpField(&T::Fexe_ano, "exe_ano", W::AsIs),
                EmpField(&T::Femp_n_empenho, "emp_n_empenho", W::AsIs),
                EmpField(&T::Fliq_numero, "liq_numero", W::AsIs),
                EmpField(&T::Fpag_numero, "pag_numero", W::AsIs),
                EmpField(&T::Femp_ano, "emp_ano", W::AsIs),
                EmpField(&T::Ftipo_doc, "tipo_doc", W::AsIs),
                EmpField(&T::Fnumero_doc, "numero_doc", W::Text),
                EmpField(&T::Fserie_doc, "serie_doc", W::Text),
                EmpField(&T::Ffornecedor, "fornecedor", W::Text),
                EmpField(&T::Fobjeto, "objeto", W::Text, 500),
                EmpField(&T::Fdata, "data", W::Date),
                EmpField(&T::Fvalor, "valor", W::Amount),
                EmpField(&T::Flicitacao, "licitacao", W::Text),
                EmpField(&T::Fcontrato, "contrato", W::Text),
                EmpField(&T::Fusuario, "usuario", W::User),
                EmpField(&T::Fdatamod, "datamod", W::Today),
                EmpField(&T::Fid_pagamento, "id_pagamento", W::NullBelow1),
                EmpField(&T::Fid_pagamentorestos, "id_pagamentorestos", W::NullBelow1),
                EmpField(&T::Fid_contrato, "id_contrato", W::NullBelow1),
                EmpField(&T::Fid, "id", W::ReadOnly),
                EmpField(&T::Fcre_nome, "cre_nome", W::ReadOnly),
                EmpField(&T::Fpag_data, "pag_data", W::ReadOnly),
                EmpField(&T::Fpag_valor, "pag_valor", W::ReadOnly),
                EmpField(&T::Fcodigo, "codigo", W::ReadOnly)};
    }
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
    static std::shared_ptr<TConPrestContasPublicidadeDetalhe> FromJson(const TJson& AJson) {
        auto d = JsonToModel<TConPrestContasPublicidadeDetalhe>(AJson);
        d->FConPrestContas =
            TPaymentFlow::Plain<TConPrestContasPublicidade>(AJson, "conPrestContas");
        return d;
    }

    TJson Marshal() const override {
        TJson json = TConPrestContasPublicidade::Marshal();
        json["conPrestContas"] = TEmpJson::Array(FConPrestContas);
        json["paginacao"] = Fpaginacao.Marshal();
        return json;
    }
};
