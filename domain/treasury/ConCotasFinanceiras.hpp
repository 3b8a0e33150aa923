#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/Json.hpp"
#include "framework/JsonMarshal.hpp"
#include "framework/LibRtti.hpp"
#include "framework/ModelList.hpp"

// The financial quota of one expense category (CAT_CODREDUZIDO of TI_CATEGORIA) for a month of
// the entity's exercise (CON_COTAS_FINANCEIRAS). naturezaDespesa (the category's code) and
// catDescricao are filled by the list only; a category of the budget without a stored quota is
// listed with valor 0 and no id.
struct TConCotasFinanceiras : TModel<TConCotasFinanceiras> {
    int Fcat_codreduzido = kNullInt;
    std::string Fdatamod;
    int Fent_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    int Fid = kNullInt;
    int Fmes = kNullInt;
    int Fusuario = kNullInt;
    double Fvalor = 0;
    std::string Fnatureza_despesa;
    std::string Fcat_descricao;

    static const TModelTable& ModelTable();
};

// One quota of a batch.
struct TConCotasFinanceirassDetalhe : TConCotasFinanceiras {
    TPaginacao Fpaginacao;

    TJson Marshal() const override;
};

// The quotas saved together: one month's quotas as the client edits them, under
// "conCotasFinanceirasLote".
struct TConCotasFinanceirassDetalhesLote : IJsonMarshal {
    TPaginacao Fpaginacao;
    std::vector<std::shared_ptr<TConCotasFinanceirassDetalhe>> FConCotasFinanceirasLote;

    // The batch of a JSON object (absent or null "conCotasFinanceirasLote": none). Raises
    // std::invalid_argument for values that do not convert.
    static std::shared_ptr<TConCotasFinanceirassDetalhesLote> FromJson(const TJson& AJson);

    int addCotasFinaneirasLote();
    void clearCotasFinanceiraslote() { FConCotasFinanceirasLote.clear(); }

    TJson Marshal() const override;
};

using TConCotasFinanceirassList = TModelListOf<TConCotasFinanceiras>;
inline constexpr const char* kConCotasFinanceirassMember = "conCotasFinanceirass";
