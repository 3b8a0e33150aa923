#pragma once
#include <memory>
#include <string>
#include <vector>

#include "domain/contracts/ConEmendaDotacao.hpp"
#include "framework/LibRtti.hpp"
#include "framework/ModelList.hpp"

// A councillor's amendment to the budget (CON_EMENDA_PARLAMENTAR): who proposed it, its process,
// protocol and bill numbers, its value and the net current revenue (RCL) that bounds it. datamod
// and usuario are set by the save and not listed. Dates are pt-BR texts, empty when none.
struct TConEmendaParlamentar : TModel<TConEmendaParlamentar> {
    std::string Fartigo_lei_autoriza;
    std::string Fautor_emenda;
    std::string Fdatamod;
    std::string Fdata_emenda;
    std::string Fdescricao;
    int Fid = kNullInt;
    std::string Fjustificativa;
    std::string Fnr_processo;
    std::string Fnr_projeto;
    std::string Fnr_protocolo;
    int Fqtd_vereadores = kNullInt;
    int Fusuario = kNullInt;
    double Fvalor_emenda = 0;
    double Fvalor_prev_vereadores = 0;
    double Fvalor_rcl = 0;

    static const TModelTable& ModelTable();
};

using TConEmendaParlamentarArrayList = TModelListOf<TConEmendaParlamentar>;
inline constexpr const char* kConEmendaParlamentarArrayMember = "conEmendaParlamentarArray";

// An amendment with its appropriations ("conEmendaDotacao"), the body of a save and the answer
// of the detail.
struct TConEmendaParlamentarDetalhe : TConEmendaParlamentar {
    TPaginacao Fpaginacao;
    std::vector<std::shared_ptr<TConEmendaDotacao>> FConEmendaDotacao;

    int addConEmendaDotacao();
    void clearConEmendaDotacao() { FConEmendaDotacao.clear(); }
    TPaginacao& getPaginacao() { return Fpaginacao; }

    // The amendment's members and its appropriations of a JSON object (an absent or null array
    // gives none; null items are skipped). Raises std::invalid_argument for values that do not
    // convert.
    static std::shared_ptr<TConEmendaParlamentarDetalhe> FromJson(const TJson& AJson);
    TJson Marshal() const override;
};
