#pragma once
#include <memory>
#include <string>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "domain/restos/ConEmpRestosContAnulItens.hpp"
#include "framework/Json.hpp"
#include "framework/Paginate.hpp"
#include "framework/ModelList.hpp"

// A contract line a restos commitment annulment gives back (CON_EMP_RESTOS_CONTRATO_ANUL):
// one row per annulment and line. valor_anulado above 0 marks an annulment the procurement
// system asked for.
struct TConEmpRestosContratoAnul : TModel<TConEmpRestosContratoAnul> {
    int Fent_codigo = kNullInt;
    int Flanu_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    int Femp_ano = kNullInt;
    int Femp_n_empenho = kNullInt;
    int Fid_contrato = kNullInt;
    std::string Fcont_numero;
    int Fcont_ano = kNullInt;
    int Fcdmemorando = kNullInt;
    std::string Fdotacao;
    std::string Fdata;
    double Fvalor = 0;
    double Fvalor_total = 0;
    double Fvalor_desconto = 0;
    int Flinha = kNullInt;
    int Fcdlicitacao = kNullInt;
    double Fvalor_anulado = 0;
    int Fanu_id = kNullInt;
    int Fid_empenho_anul = kNullInt;
    int Fid = kNullInt;

    static const TModelTable& ModelTable();
    // The columns and how the write stores them.
    static const std::vector<TEmpColumn>& Columns();
};

using TConEmpRestosContratoAnuls = std::vector<std::shared_ptr<TConEmpRestosContratoAnul>>;
using TConEmpRestosContratoAnulArrayList = TModelListOf<TConEmpRestosContratoAnul>;
inline constexpr const char* kConEmpRestosContratoAnulArrayMember = "conEmpRestosContratoAnulacaoArray";

// A contract line with its items, as the client sends and receives it.
struct TConEmpRestosContratoAnulacaoDetalhe : TConEmpRestosContratoAnul {
    TPaginacao Fpaginacao;
    TConEmpRestosContAnulItenss FconEmpRestosContAnulItensArray;

    static std::shared_ptr<TConEmpRestosContratoAnulacaoDetalhe> FromJson(const TJson& AJson);
    int addConEmpContratoAnulItensArray();
    void clearConEmpContratoAnulItensArray() { FconEmpRestosContAnulItensArray.clear(); }
    TPaginacao& getPaginacao() { return Fpaginacao; }

    TJson Marshal() const override;
};
using TConEmpRestosContratoAnulacaoDetalheArray =
    std::vector<std::shared_ptr<TConEmpRestosContratoAnulacaoDetalhe>>;
