#pragma once
#include <memory>
#include <vector>

#include "domain/contracts/ConObra.hpp"
#include "domain/contracts/ConObraEngenheiro.hpp"
#include "domain/contracts/ConObraHistorico.hpp"
#include "domain/contracts/ConObraUnidade.hpp"

// The body of a save and the answer of the detail: a work with its engineers, units and
// history ("engenheiros", "unidades", "historicos"). Null items of a body are left out.
struct TConObraDetalhe : TConObra {
    std::vector<std::shared_ptr<TConObraEngenheiro>> Fengenheiros;
    std::vector<std::shared_ptr<TConObraUnidade>> Funidades;
    std::vector<std::shared_ptr<TConObraHistorico>> Fhistoricos;

    // The work's members and the three arrays of a JSON object. Raises std::invalid_argument
    // for values that do not convert (an array member that is no array among them).
    static std::shared_ptr<TConObraDetalhe> FromJson(const TJson& AJson);

    // Appends a new empty child of its kind; its index.
    int addEngenheiro();
    int addUnidade();
    int addHistorico();

    TJson Marshal() const override;
};
