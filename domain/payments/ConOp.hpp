#pragma once
#include <string>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "framework/ModelList.hpp"

// A payment order (CON_OP): numbered by OP_NUMERO in one sequence per entity and exercise,
// shared by every kind of order (OP_TIPO 0 payments of commitments of the exercise, 1
// extra-budget movements, 2 payments of restos a pagar). The order carries the numbers of the
// payment it belongs to (commitment, its year, liquidation, payment number).
struct TConOp : TModel<TConOp> {
    std::string Fdatamod;
    int Femp_ano = kNullInt;
    int Femp_n_numero = kNullInt;
    int Fent_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    int Fid = kNullInt;
    int Fliq_numero = kNullInt;
    int Fop_numero = kNullInt;
    int Fop_tipo = kNullInt;
    int Fpag_numero = kNullInt;
    int Fpess_matricula = kNullInt;
    int Fusuario = kNullInt;

    static const TModelTable& ModelTable() { return EmpTableOf<TConOp>("TConOp"); }
    static const std::vector<TEmpColumn>& Columns();
};

using TConOps = std::vector<std::shared_ptr<TConOp>>;
using TConOpsList = TModelListOf<TConOp>;
inline constexpr const char* kConOpsMember = "conOps";
