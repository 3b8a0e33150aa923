#pragma once
#include <string>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "framework/ModelList.hpp"

// One document of the accounts of an advance (CON_ADIANTAMENTO_DOC): an invoice, receipt, tax
// coupon or other document that proves the spending, numbered by COD_ADIANT_DOC within entity,
// exercise and advance number, and tied to its advance by ID_ADIANTAMENTO. The columns carry
// the members' names.
struct TConAdiantamentoDoc : TModel<TConAdiantamentoDoc> {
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

    static const TModelTable& ModelTable();
    static const std::vector<TEmpColumn>& Columns();
};

using TConAdiantamentoDocsList = TModelListOf<TConAdiantamentoDoc>;
inline constexpr const char* kConAdiantamentoDocsMember = "ConAdiantamentoDocs";
