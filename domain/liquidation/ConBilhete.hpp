#pragma once
#include <string>
#include <vector>

#include "domain/document_flow/ChildRows.hpp"

// A travel ticket bought for a servant (CON_BILHETE), a supporting document of a liquidation
// (ID_LIQUIDACAO), numbered by SOL_NUMERO within entity and exercise. Dates are "dd/mm/yyyy"
// texts and times "hh:mm:ss" texts; integers a body leaves out hold 0.
struct TConBilhete : TChildRows::TDocumentRow<TConBilhete> {
    std::string Fbil_destino;
    std::string Fbil_dt_chegada;
    std::string Fbil_dt_emisssao;  // three "s", as the column
    std::string Fbil_dt_saida;
    std::string Fbil_horachegada;
    std::string Fbil_horasaida;
    int Fbil_mes = 0;
    std::string Fbil_motivo;
    int Fbil_numero = 0;
    int Fbil_tipo_transporte = 0;
    int Fcdpessoa = 0;
    std::string Fcg_identificacao;
    std::string Fcg_pessoa;
    int Fsol_numero = 0;
    int Ftipo_servidor = 0;

    static constexpr const char* kClassName = "TConBilhete";
    // In the order of the upsert; the two times are written apart (TConBilheteDAO).
    static std::vector<TEmpColumn> MakeColumns() {
        using T = TConBilhete;
        using W = TEmpWrite;
        return {EmpField(&T::Fent_codigo, "ent_codigo", W::AsIs),
                EmpField(&T::Fexe_ano, "exe_ano", W::AsIs),
                EmpField(&T::Fsol_numero, "sol_numero", W::AsIs),
                EmpField(&T::Fpess_matricula, "pess_matricula", W::NullBelow1),
                EmpField(&T::Fbil_numero, "bil_numero", W::AsIs),
                EmpField(&T::Fbil_dt_emisssao, "bil_dt_emisssao", W::Date),
                EmpField(&T::Fbil_tipo_transporte, "bil_tipo_transporte", W::AsIs),
                EmpField(&T::Fbil_destino, "bil_destino", W::Text),
                EmpField(&T::Fbil_dt_saida, "bil_dt_saida", W::Date),
                EmpField(&T::Fbil_horasaida, "bil_horasaida", W::ReadOnly),
                EmpField(&T::Fbil_dt_chegada, "bil_dt_chegada", W::Date),
                EmpField(&T::Fbil_horachegada, "bil_horachegada", W::ReadOnly),
                EmpField(&T::Fbil_motivo, "bil_motivo", W::Text),
                EmpField(&T::Fcg_identificacao, "cg_identificacao", W::Text),
                EmpField(&T::Fbil_mes, "bil_mes", W::AsIs),
                EmpField(&T::Forg_codigo, "org_codigo", W::Text),
                EmpField(&T::Funi_codigo, "uni_codigo", W::Text),
                EmpField(&T::Femp_n_empenho, "emp_n_empenho", W::AsIs),
                EmpField(&T::Fliq_numero, "liq_numero", W::AsIs),
                EmpField(&T::Fusuario, "usuario", W::User),
                EmpField(&T::Fdatamod, "datamod", W::Today),
                EmpField(&T::Ftipo_servidor, "tipo_servidor", W::AsIs),
                EmpField(&T::Fcg_pessoa, "cg_pessoa", W::Text),
                EmpField(&T::Fcdpessoa, "cdpessoa", W::AsIs),
                EmpField(&T::Fid_liquidacao, "id_liquidacao", W::AsIs),
                EmpField(&T::Fid, "id", W::ReadOnly)};
    }
};

inline constexpr const char* kConBilhetesMember = "conBilhetes";
