#pragma once
#include <string>

#include "framework/LibRtti.hpp"
#include "framework/ModelList.hpp"

// A fiscal year of CON_EXERCICIO (key "exeAno"). "exeFechado" is the state of the accounting
// year and "exeOrcAtivo" that of the budget: 0 open, 1 closed, 2 finished; "status" and
// "statusOrcamento" are their texts and "ipc11" a per-year value, all three read by the list
// only. Dates travel as pt-BR "dd/mm/yyyy"; the other members are the year's settings, held in
// the columns of the same names.
struct TConExercicio : TModel<TConExercicio> {
    int Fanexo14_b_contab = kNullInt;
    int Fanexo16_saldoinicial = kNullInt;
    int Fano_investimento = kNullInt;
    int Fbalanco = kNullInt;
    int Fconvergencia_pcasp = kNullInt;
    int Fcon_exportado = kNullInt;
    std::string Fdatamod;
    std::string Fdem_mde_fonte_101;
    int Fdesconsiderarcontasipc04 = kNullInt;
    std::string Fexe_abrir_ano;
    int Fexe_ano = kNullInt;
    int Fexe_balanco_notas = kNullInt;
    std::string Fexe_dt_fim;
    std::string Fexe_dt_inicio;
    int Fexe_fechado = kNullInt;
    std::string Fexe_habilitado;
    int Fexe_orc_ativo = kNullInt;
    std::string Fexe_orc_dtaprov;
    std::string Fexe_orc_dtenvio;
    std::string Fexe_orc_dt_fim;
    std::string Fexe_orc_dt_inicio;
    std::string Fexe_orc_nprojlei;
    std::string Fexe_orc_usuario_abriu;
    std::string Fexe_orc_usuario_encerrou;
    std::string Fexe_usuario_abriu;
    std::string Fexe_usuario_encerrou;
    std::string Fexe_usuario_fechou;
    int Ffonte_retencao = kNullInt;
    int Fgrupo_fonte = kNullInt;
    int Fimportar_saldoini = kNullInt;
    std::string Fpcasp_almoxarifado_trn;
    std::string Fpcasp_imoveis_trn;
    std::string Fpcasp_moveis_trn;
    std::string Fpcasp_ret_orcam_trn;
    int Fusuario = kNullInt;
    std::string Fstatus;
    std::string Fstatus_orcamento;
    int Fipc_11 = kNullInt;

    static const TModelTable& ModelTable();
};

using TConExerciciosList = TModelListOf<TConExercicio>;
inline constexpr const char* kConExerciciosMember = "conExercicios";
