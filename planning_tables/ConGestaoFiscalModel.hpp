#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/ModelBase.hpp"
#include "generic_api/ModelListBase.hpp"

// CON_GESTAO_FISCAL: the bimonthly fiscal-management record of an entity, one per exercise,
// entity and bimester (the save matches on those three). ID_REMESSA is the e-Sfinge remittance
// that sent it: listed, never written by a save. Its children are CON_GESTAO_FISCAL_COMPONENTES
// (a value per LRF component) and CON_GESTAO_FISCAL_PUBLICACAO (the reports' publications).
struct TConGestaoFiscalModelClass : TModel<TConGestaoFiscalModelClass> {
    int Fid = kNullInt;
    int Fexe_ano = kNullInt;
    int Fent_codigo = kNullInt;
    int Fbimestre = kNullInt;
    std::string Fdatamod;
    int Fusuario = kNullInt;
    int Fid_remessa = kNullInt;

    static const TModelTable& ModelTable();
};

using TConGestaoFiscalArrayListClass = TModelList<TConGestaoFiscalModelClass>;

// CON_GESTAO_FISCAL_COMPONENTES: the value of one LRF component in a record, with the
// component's code, name and mandatory flag from the catalogue (listed only).
struct TConGestaoFiscalComponentesModelClass : TModel<TConGestaoFiscalComponentesModelClass> {
    int Fid = kNullInt;
    int Fid_gestao_fiscal = kNullInt;
    int Fid_componente_lrf = kNullInt;
    double Fvalor_componente = 0;
    int Fcodigo_componente = kNullInt;
    std::string Fnome;
    std::string Fobrigatorio;

    static const TModelTable& ModelTable();
};

using TConGestaoFiscalComponentesArrayListClass = TModelList<TConGestaoFiscalComponentesModelClass>;

// CON_GESTAO_FISCAL_PUBLICACAO: a publication of one of the bimester's reports (1 the summarised
// budget-execution report, 2 the fiscal-management report), with the report's and the medium's
// texts (listed only).
struct TConGestaoFiscalPublicacaoModelClass : TModel<TConGestaoFiscalPublicacaoModelClass> {
    int Fid = kNullInt;
    int Fid_gestao_fiscal = kNullInt;
    int Ftipo_relatorio_fiscal = kNullInt;
    int Fid_tipo_comunicacao = kNullInt;
    std::string Fdata_publicacao;
    std::string Fdescricao_veiculo;
    std::string Furl;
    std::string Frelatorio_fiscal_descricao;
    std::string Ftipo_comunicacao;

    static const TModelTable& ModelTable();
};

using TConGestaoFiscalPublicacaoArrayListClass = TModelList<TConGestaoFiscalPublicacaoModelClass>;

// A record with its children, as GET "/detalhe" answers it.
struct TConGestaoFiscalModelDetalhe {
    std::shared_ptr<TConGestaoFiscalModelClass> Record;
    std::vector<std::shared_ptr<TConGestaoFiscalComponentesModelClass>> componentes;
    std::vector<std::shared_ptr<TConGestaoFiscalPublicacaoModelClass>> publicacao;

    // The record's members, then "componentes" and "publicacao" (arrays, empty without rows).
    TJson Marshal() const;
};
