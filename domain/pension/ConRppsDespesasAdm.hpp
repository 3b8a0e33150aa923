#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/Json.hpp"
#include "framework/JsonMarshal.hpp"
#include "framework/LibRtti.hpp"
#include "framework/ModelList.hpp"

// The entity's entry for one line of the administrative-expenses annex of the annual balance
// (annex 49, type 3 of LRF_BG_ANEXO_ITENS) in an exercise (CON_RPPS_DESPESAS_ADM): the amount
// and the percentage of the line. The members after usuario describe the annex line and are
// filled by the list only.
struct TConRppsDespesasAdm : TModel<TConRppsDespesasAdm> {
    int Fbcda_codigo = kNullInt;
    std::string Fdatamod;
    double Fda_percentual = 0;
    double Fda_valor = 0;
    int Fent_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    int Fid = kNullInt;
    int Fusuario = kNullInt;
    std::string Fdetalhado;
    std::string Fdescricao;
    int Flinha_pai = kNullInt;
    int Fgrupo = kNullInt;
    std::string Flinha_filha;

    static const TModelTable& ModelTable();
};

// The annex's entries saved together, under "conRppsDespesasAdmLote".
struct TConRppsDespesasAdmsLote : IJsonMarshal {
    TPaginacao Fpaginacao;
    std::vector<std::shared_ptr<TConRppsDespesasAdm>> FConRppsDespesasAdmLote;

    // The batch of a JSON object (absent or null "conRppsDespesasAdmLote": no entries). Raises
    // std::invalid_argument for a member that is no list and for values that do not convert.
    static std::shared_ptr<TConRppsDespesasAdmsLote> FromJson(const TJson& AJson);

    TJson Marshal() const override;
};

using TConRppsDespesasAdmsList = TModelListOf<TConRppsDespesasAdm>;
inline constexpr const char* kConRppsDespesasAdmsMember = "conRppsDespesasAdms";
