#pragma once
#include <memory>
#include <string>
#include <vector>

#include "domain/commitments/CommitmentJson.hpp"
#include "domain/document_flow/ChildRows.hpp"
#include "domain/document_flow/PaymentRows.hpp"
#include "domain/document_flow/PaymentSide.hpp"
#include "framework/Json.hpp"

// One document of the accounts of an advance (CON_ADIANTAMENTO_DOC): an invoice, receipt, tax
// coupon or other document that proves the spending, numbered by COD_ADIANT_DOC within entity,
// exercise and advance number, and tied to its advance by ID_ADIANTAMENTO. The columns carry
// the members' names.
struct TConAdiantamentoDoc : TChildRows::TRow<TConAdiantamentoDoc> {
    int Fcod_adiant_doc = 0;
    int Fent_codigo = 0;
    int Fexe_ano = 0;
    int Fid = 0;
    int Fid_adiantamento = 0;
    std::string Fpcaddoc_cpf_cnpj;
    std::string Fpcaddoc_credor;
    std::string Fpcaddoc_numdocumento;
    std::string Fpcaddoc_objetodespesa;
    int Fpcaddoc_tipodocumento = 0;  // 1 invoice, 2 receipt, 3 tax coupon, other: another
    int Fsol_numero = 0;
    double Fvalor = 0;
    std::string Fpcaddoc_datadocumento;
    std::string Fadt_legislacao;
    // Filled by the documents' list: "1-Nota Fiscal", "2-Recibo", "3-Cupom Fiscal" or
    // "9-Outro Documento".
    std::string Ftipo;

    static constexpr const char* kClassName = "TConAdiantamentoDoc";
    // The document's texts are kept as texts even when empty; only the legal basis is null
    // when it has none.
    static std::vector<TEmpColumn> MakeColumns() {
        using T = TConAdiantamentoDoc;
        using W = TEmpWrite;
        return {EmpField(&T::Fcod_adiant_doc, "cod_adiant_doc", W::AsIs),
                EmpField(&T::Fent_codigo, "ent_codigo", W::AsIs),
                EmpField(&T::Fexe_ano, "exe_ano", W::AsIs),
                EmpField(&T::Fid, "id", W::ReadOnly),
                EmpField(&T::Fid_adiantamento, "id_adiantamento", W::AsIs),
                EmpField(&T::Fpcaddoc_cpf_cnpj, "pcaddoc_cpf_cnpj", W::TextOrEmpty),
                EmpField(&T::Fpcaddoc_credor, "pcaddoc_credor", W::TextOrEmpty),
                EmpField(&T::Fpcaddoc_numdocumento, "pcaddoc_numdocumento", W::TextOrEmpty),
                EmpField(&T::Fpcaddoc_objetodespesa, "pcaddoc_objetodespesa", W::TextOrEmpty),
                EmpField(&T::Fpcaddoc_tipodocumento, "pcaddoc_tipodocumento", W::AsIs),
                EmpField(&T::Fsol_numero, "sol_numero", W::AsIs),
                EmpField(&T::Fvalor, "valor", W::Amount),
                EmpField(&T::Fpcaddoc_datadocumento, "pcaddoc_datadocumento", W::Date),
                EmpField(&T::Fadt_legislacao, "adt_legislacao", W::Text),
                EmpField(&T::Ftipo, "tipo", W::ReadOnly)};
    }
};

inline constexpr const char* kConAdiantamentoDocsMember = "conAdiantamentoDocs";

// An advance handed to a servant against a commitment whose purpose is an advance
// (CON_ADIANTAMENTO): a supporting document of that commitment's liquidation (ID_LIQUIDACAO),
// numbered by SOL_NUMERO within entity and exercise. The five *_PRESTACAO_CONTAS columns hold
// the accounts rendered for it; it has accounts exactly when DATA_PRESTACAO_CONTAS is set.
// Integers a body leaves out hold 0; dates are "dd/mm/yyyy" texts.
struct TConAdiantamento : TPaymentSide::TAccountable<TChildRows::TDocumentRow<TConAdiantamento>> {
    std::string Fadt_data;
    std::string Fadt_datalimite;
    std::string Fadt_objetivo;
    int Fadt_tipo = 0;  // 0 consumables, 1 services, 2 cabinet allowance
    double Fadt_valor = 0;
    int Fano_decreto = 0;
    int Fcre_codigo = 0;
    int Flei_ano = 0;
    std::string Flei_numero;
    int Fndecreto = 0;
    int Fsol_numero = 0;
    // Filled by the list only: the label of adt_tipo, and "S" when the accounts were rendered
    // in the request's exercise ("N" otherwise).
    std::string Fadt_tipodescricao;
    std::string Fcfg_prestacao_Contas;

    static constexpr const char* kClassName = "TConAdiantamento";
    // In the order of the advance's upsert; the write rules of the accountability columns are
    // those of the upsert (the accountability save writes them too).
    static std::vector<TEmpColumn> MakeColumns() {
        using T = TConAdiantamento;
        using W = TEmpWrite;
        return EmpJoin(
            {{EmpField(&T::Fsol_numero, "sol_numero", W::AsIs),
              EmpField(&T::Fexe_ano, "exe_ano", W::AsIs),
              EmpField(&T::Fent_codigo, "ent_codigo", W::AsIs),
              EmpField(&T::Forg_codigo, "org_codigo", W::TextOrEmpty),
              EmpField(&T::Funi_codigo, "uni_codigo", W::TextOrEmpty),
              EmpField(&T::Femp_n_empenho, "emp_n_empenho", W::AsIs),
              EmpField(&T::Fliq_numero, "liq_numero", W::AsIs),
              EmpField(&T::Fpess_matricula, "pess_matricula", W::AsIs),
              EmpField(&T::Fadt_tipo, "adt_tipo", W::AsIs),
              EmpField(&T::Fadt_data, "adt_data", W::Date),
              EmpField(&T::Fadt_datalimite, "adt_datalimite", W::Date),
              EmpField(&T::Fadt_valor, "adt_valor", W::Amount),
              EmpField(&T::Fadt_objetivo, "adt_objetivo", W::TextOrEmpty),
              EmpField(&T::Fndecreto, "ndecreto", W::AsIs),
              EmpField(&T::Fano_decreto, "ano_decreto", W::AsIs),
              EmpField(&T::Flei_numero, "lei_numero", W::Text),
              EmpField(&T::Flei_ano, "lei_ano", W::AsIs),
              EmpField(&T::Fusuario, "usuario", W::User),
              EmpField(&T::Fdatamod, "datamod", W::Today)},
             AccountabilityColumns(),
             {EmpField(&T::Fcre_codigo, "cre_codigo", W::AsIs),
              EmpField(&T::Fid_liquidacao, "id_liquidacao", W::AsIs),
              EmpField(&T::Fid, "id", W::ReadOnly),
              EmpField(&T::Fadt_tipodescricao, "adt_tipodescricao", "adtTipoDescricao",
                       W::ReadOnly),
              EmpField(&T::Fcfg_prestacao_Contas, "cfg_prestacao_contas", W::ReadOnly)}});
    }
};

inline constexpr const char* kConAdiantamentosMember = "conAdiantamentos";

inline constexpr const char* kDadosDocumentosMember = "dadosDocumentos";

// An advance with the documents of its accounts ("dadosDocumentos"), as the advances screen
// sends and reads it.
struct TConAdiantamentosDetalhe : TConAdiantamento {
    std::vector<std::shared_ptr<TConAdiantamentoDoc>> FdadosDocumentos;
    TPaginacao Fpaginacao;

    // The advance and its documents of a JSON object. Raises std::invalid_argument for values
    // that do not convert.
    static std::shared_ptr<TConAdiantamentosDetalhe> FromJson(const TJson& AJson) {
        auto advance = JsonToModel<TConAdiantamentosDetalhe>(AJson);
        advance->FdadosDocumentos =
            TPaymentFlow::Plain<TConAdiantamentoDoc>(AJson, kDadosDocumentosMember);
        return advance;
    }

    TJson Marshal() const override {
        TJson json = TConAdiantamento::Marshal();
        json[kDadosDocumentosMember] = TEmpJson::Array(FdadosDocumentos);
        json["paginacao"] = Fpaginacao.Marshal();
        return json;
    }
};
