#pragma once
#include <memory>
#include <string>
#include <vector>

#include "domain/treasury/ConRemessaBancoItens.hpp"
#include "framework/Json.hpp"
#include "framework/ModelBase.hpp"
#include "framework/ModelList.hpp"

// A bank remittance (CON_REMESSA_BANCO): one payment file sent to the bank from the entity's
// account cocCodigo under the agreement convenio. The three counters and the send date come
// from the client and are copied into the entity's settings by every save; segmentoJ 1 pays
// bills (barcodes), 0 credits the creditors' accounts. id, datamod, usuario, entCodigo and
// exeAno are set by the save.
struct TConRemessaBanco : TModel<TConRemessaBanco> {
    int Fcoc_codigo = kNullInt;
    std::string Fconvenio;
    std::string Fdatamod;
    std::string Fenvio_data;
    int Fenvio_num_seq = kNullInt;
    int Fenvio_seq_diario = kNullInt;
    int Fid = kNullInt;
    int Fsegmento_j = kNullInt;
    int Fseguimento_num = kNullInt;
    int Fusuario = kNullInt;
    double Fvalor_remessa = 0;
    int Fent_codigo = kNullInt;
    int Fexe_ano = kNullInt;

    static const TModelTable& ModelTable();
};

// A remittance with its items: the body of a save and the answer of the detail.
struct TConRemessaBancoDetalhe : TConRemessaBanco {
    TPaginacao Fpaginacao;
    std::vector<std::shared_ptr<TConRemessaBancoItens>> FconRemessaBancoItensArray;

    // The remittance's members and its items of a JSON object (absent or null
    // "conRemessaBancoItensArray": none). Raises std::invalid_argument for values that do not
    // convert or an item list that is no array.
    static std::shared_ptr<TConRemessaBancoDetalhe> FromJson(const TJson& AJson);

    int addConRemessaBancoItensArray();
    void clearConRemessaBancoItensArray() { FconRemessaBancoItensArray.clear(); }

    TJson Marshal() const override;
};

using TConRemessaBancoArrayList = TModelListOf<TConRemessaBanco>;
inline constexpr const char* kConRemessaBancoArrayMember = "conRemessaBancoArray";
