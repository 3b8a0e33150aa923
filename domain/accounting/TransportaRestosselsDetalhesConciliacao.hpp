#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/LibRtti.hpp"
#include "framework/ModelBase.hpp"
#include "framework/ModelList.hpp"

// One commitment of the previous exercise that can be carried over as restos a pagar into the
// request's exercise, as the list mode of TRANSPORTA_RESTOS_SEL gives it.
struct TTransportaRestossel : TModel<TTransportaRestossel> {
    int Fcre_codigo = kNullInt;
    std::string Fcre_nome;
    std::string Fdestrec_codigo;
    int Fdresp_codigo = kNullInt;
    int Fdrgrp_codigo = kNullInt;
    int Femp_ano = kNullInt;
    int Femp_dia = kNullInt;
    int Femp_n_empenho = kNullInt;
    double Femp_valor_res = 0;
    int Fent_codigo = kNullInt;
    std::string Fent_nome;
    int Fexe_ano = kNullInt;
    int Fmes_mes = kNullInt;
    std::string Ftipo_empenho;

    static const TModelTable& ModelTable();
};

// An element of the selection the client sends to start the carry-over.
struct TTransportaRestosselDetalhe : TTransportaRestossel {
    TPaginacao Fpaginacao;
};

// The body of the carry-over's start request and of its job: the chosen commitments.
struct TTransportaRestosselsDetalhesConciliacao
    : TModel<TTransportaRestosselsDetalhesConciliacao> {
    TPaginacao Fpaginacao;
    std::vector<std::shared_ptr<TTransportaRestosselDetalhe>> FTransportaRestosselImportacao;

    // The selection of a JSON object's "transportaRestosselImportacao" (none: empty).
    static std::shared_ptr<TTransportaRestosselsDetalhesConciliacao> FromJson(const TJson& AJson);
    int addTransportaRestosselImportacao();
    void clearTransportaRestosselImportacao() { FTransportaRestosselImportacao.clear(); }

    static const TModelTable& ModelTable();
    TJson Marshal() const override;
};

using TTransportaRestosselArrayList = TModelListOf<TTransportaRestossel>;
inline constexpr const char* kTransportaRestosselArrayMember = "transportaRestosselArray";

template <>
std::shared_ptr<TTransportaRestosselsDetalhesConciliacao>
JsonToModel<TTransportaRestosselsDetalhesConciliacao>(const TJson& AJson);
