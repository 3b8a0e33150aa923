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
    static const std::vector<TEmpColumn>& Columns() {
        using T = TConOp;
        using W = TEmpWrite;
        static const std::vector<TEmpColumn> columns = {
            EmpField(&T::Fdatamod, "datamod", W::Today),
            EmpField(&T::Femp_ano, "emp_ano", W::AsIs),
            EmpField(&T::Femp_n_numero, "emp_n_numero", W::AsIs),
            EmpField(&T::Fent_codigo, "ent_codigo", W::AsIs),
            EmpField(&T::Fexe_ano, "exe_ano", W::AsIs),
            EmpField(&T::Fid, "id", W::ReadOnly),
            EmpField(&T::Fliq_numero, "liq_numero", W::AsIs),
            EmpField(&T::Fop_numero, "op_numero", W::AsIs),
            EmpField(&T::Fop_tipo, "op_tipo", W::AsIs),
            EmpField(&T::Fpag_numero, "pag_numero", W::AsIs),
            EmpField(&T::Fpess_matricula, "pess_matricula", W::AsIs),
            EmpField(&T::Fusuario, "usuario", W::User)};
        return columns;
    }
};

using TConOpsList = TModelListOf<TConOp>;
inline constexpr const char* kConOpsMember = "conOps";
