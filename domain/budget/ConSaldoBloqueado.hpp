#pragma once
#include <string>

#include "framework/LibRtti.hpp"
#include "framework/ModelList.hpp"

// One movement of CON_SALDO_BLOQUEADO: a block ("B") sets part of an appropriation's balance
// aside, a release ("L") gives part of a block back (SBL_CODDESBLOQ names the block's number).
// A release that carries a commitment (EMP_N_EMPENHO, ID_EMPENHO) is a reserve of that
// commitment. Blocks and releases are numbered apart within exercise and entity.
// The members after "usuario" are filled by the lists and the detail only, never written.
struct TConSaldoBloqueado : TModel<TConSaldoBloqueado> {
    int Fcdcotacao = kNullInt;
    int Fcd_requisicao = kNullInt;
    int Fcre_codigo = kNullInt;
    std::string Fdatamod;
    int Fdesdobramento = kNullInt;
    int Fdes_codigo = kNullInt;
    std::string Fdes_subelemento;
    int Femp_n_empenho = kNullInt;
    int Fent_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    int Fid = kNullInt;
    int Fid_despesa = kNullInt;
    int Fid_empenho = kNullInt;
    std::string Fnrcotacao;
    std::string Fsbl_bloquiado;
    int Fsbl_coddesbloq = kNullInt;
    int Fsbl_codigo = kNullInt;
    std::string Fsbl_data;  // "dd/mm/yyyy"
    std::string Fsbl_historico;
    double Fsbl_saldo_utilizado = 0;
    std::string Fsbl_usuario;
    double Fsbl_valor = 0;
    int Fusuario = kNullInt;
    std::string Fdotacao;
    std::string Fdes_caracterizacao;
    std::string Ffonte_recursos;
    std::string Ffonte_stn;
    std::string Ffonte_descricao;
    double Fvalor_dotacao = 0;
    double Fvalor_disponivel = 0;
    std::string Fsub_descricao;
    std::string Fdesdobramento_descricao;
    std::string Fobs;
    std::string Fdtcotacao;
    std::string FnotificacaoIntegracao;
    double Fsaldo_desbloqueio = 0;
    double Fbloqueio = 0;
    std::string Fsbl_historicodesbloqueio;

    static const TModelTable& ModelTable();
};

using TConSaldoBloqueadosList = TModelListOf<TConSaldoBloqueado>;
inline constexpr const char* kConSaldoBloqueadosMember = "conSaldoBloqueados";
