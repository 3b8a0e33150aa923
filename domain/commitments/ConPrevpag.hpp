#pragma once
#include <string>

#include "domain/commitments/CommitmentColumns.hpp"
#include "domain/commitments/CommitmentShared.hpp"
#include "framework/ModelList.hpp"

// A payment forecast of a commitment (CON_PREVPAG), numbered from 1 within its commitment
// (exercise PREV_ANO, entity PREV_ENT, commitment number PREV_EMP).
struct TConPrevpag : TPrevpagComum<TConPrevpag> {
    static const TModelTable& ModelTable() { return EmpTableOf<TConPrevpag>("TConPrevpag"); }
    static const std::vector<TEmpColumn>& Columns();
};

using TConPrevpagsList = TModelListOf<TConPrevpag>;
inline constexpr const char* kConPrevpagsMember = "conPrevpags";

// A blocked balance of the appropriation (CON_SALDO_BLOQUEADO) that a commitment consumes
// (CON_EMPENHO_RESERVA): one blocked balance (number and kind) at most once per commitment.
struct TConEmpenhoReserva : TModel<TConEmpenhoReserva> {
    int Femp_n_empenho = kNullInt;
    int Fent_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    int Fid_empenho = kNullInt;
    std::string Fsbl_bloqueado;
    int Fsbl_codigo = kNullInt;
    double Fvalor = 0;
    int Fid = kNullInt;
    int Fid_bloqueado = kNullInt;
    std::string Fnrcotacao;
    std::string Fsbl_data;
    std::string Fsbl_historico;
    double Fdisponivel = 0;
    std::string Fdesdobramento;
    std::string Fdesc_desdobramento;

    static const TModelTable& ModelTable() {
        return EmpTableOf<TConEmpenhoReserva>("TConEmpenhoReserva");
    }
    static const std::vector<TEmpColumn>& Columns();
};

using TConEmpenhoReservasList = TModelListOf<TConEmpenhoReserva>;
inline constexpr const char* kConEmpenhoReservasMember = "conEmpenhoReservas";
