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
        return {
            EmpField(&T::Fent_codigo, "ent_codigo", "entCodigo", W::AsIs),
            EmpField(&T::Fexe_ano, "exe_ano", "exeAno", W::AsIs),
            EmpField(&T::Fsol_numero, "sol_numero", "solNumero", W::AsIs),
            EmpField(&T::Fpess_matricula, "pess_matricula", "pessMatricula", W::NullBelow1),
            EmpField(&T::Fbil_numero, "bil_numero", "bilNumero", W::AsIs),
            EmpField(&T::Fbil_dt_emisssao, "bil_dt_emisssao", "bilDtEmisssao", W::Date),
            EmpField(&T::Fbil_tipo_transporte, "bil_tipo_transporte", "bilTipoTransporte", W::AsIs),
            EmpField(&T::Fbil_destino, "bil_destino", "bilDestino", W::Text),
            EmpField(&T::Fbil_dt_saida, "bil_dt_saida", "bilDtSaida", W::Date),
            EmpField(&T::Fbil_horasaida, "bil_horasaida", "bilHorasaida", W::ReadOnly),
            EmpField(&T::Fbil_dt_chegada, "bil_dt_chegada", "bilDtChegada", W::Date),
            EmpField(&T::Fbil_horachegada, "bil_horachegada", "bilHorachegada", W::ReadOnly),
            EmpField(&T::Fbil_motivo, "bil_motivo", "bilMotivo", W::Text),
            EmpField(&T::Fcg_identificacao, "cg_identificacao", "cgIdentificacao", W::Text),
            EmpField(&T::Fbil_mes, "bil_mes", "bilMes", W::AsIs),
            EmpField(&T::Forg_codigo, "org_codigo", "orgCodigo", W::Text),
            EmpField(&T::Funi_codigo, "uni_codigo", "uniCodigo", W::Text),
            EmpField(&T::Femp_n_empenho, "emp_n_empenho", "empNEmpenho", W::AsIs),
            EmpField(&T::Fliq_numero, "liq_numero", "liqNumero", W::AsIs),
            EmpField(&T::Fusuario, "usuario", "usuario", W::User),
            EmpField(&T::Fdatamod, "datamod", "datamod", W::Today),
            EmpField(&T::Ftipo_servidor, "tipo_servidor", "tipoServidor", W::AsIs),
            EmpField(&T::Fcg_pessoa, "cg_pessoa", "cgPessoa", W::Text),
            EmpField(&T::Fcdpessoa, "cdpessoa", "cdpessoa", W::AsIs),
            EmpField(&T::Fid_liquidacao, "id_liquidacao", "idLiquidacao", W::AsIs),
            EmpField(&T::Fid, "id", "id", W::ReadOnly)};
    }
};

inline constexpr const char* kConBilhetesMember = "ConBilhetes";
