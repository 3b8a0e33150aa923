#pragma once
#include <string>
#include <vector>

#include "domain/document_flow/ChildRows.hpp"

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
    static std::vector<TEmpColumn> MakeColumns() {
        using T = TConAdiantamentoDoc;
        using W = TEmpWrite;
        return {EmpField(&T::Fcod_adiant_doc, "cod_adiant_doc", "codAdiantDoc", W::AsIs),
                EmpField(&T::Fent_codigo, "ent_codigo", "entCodigo", W::AsIs),
                EmpField(&T::Fexe_ano, "exe_ano", "exeAno", W::AsIs),
                EmpField(&T::Fid, "id", "id", W::ReadOnly),
                EmpField(&T::Fid_adiantamento, "id_adiantamento", "idAdiantamento", W::AsIs),
                EmpField(&T::Fpcaddoc_cpf_cnpj, "pcaddoc_cpf_cnpj", "pcaddocCpfCnpj", W::Text),
                EmpField(&T::Fpcaddoc_credor, "pcaddoc_credor", "pcaddocCredor", W::Text),
                EmpField(&T::Fpcaddoc_numdocumento, "pcaddoc_numdocumento", "pcaddocNumdocumento",
                         W::Text),
                EmpField(&T::Fpcaddoc_objetodespesa, "pcaddoc_objetodespesa",
                         "pcaddocObjetodespesa", W::Text),
                EmpField(&T::Fpcaddoc_tipodocumento, "pcaddoc_tipodocumento",
                         "pcaddocTipodocumento", W::AsIs),
                EmpField(&T::Fsol_numero, "sol_numero", "solNumero", W::AsIs),
                EmpField(&T::Fvalor, "valor", "valor", W::Amount),
                EmpField(&T::Fpcaddoc_datadocumento, "pcaddoc_datadocumento",
                         "pcaddocDatadocumento", W::Date),
                EmpField(&T::Fadt_legislacao, "adt_legislacao", "adtLegislacao", W::Text),
                EmpField(&T::Ftipo, "tipo", "tipo", W::ReadOnly)};
    }
};

using TConAdiantamentoDocsList = TModelListOf<TConAdiantamentoDoc>;
inline constexpr const char* kConAdiantamentoDocsMember = "ConAdiantamentoDocs";
