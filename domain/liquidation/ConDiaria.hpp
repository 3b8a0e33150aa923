#pragma once
#include <string>
#include <vector>

#include "domain/document_flow/ChildRows.hpp"
#include "domain/document_flow/PaymentSide.hpp"

// A per-diem paid to a servant for a trip (CON_DIARIA), a supporting document of a liquidation
// (ID_LIQUIDACAO). SOL_CODIGO numbers it within entity, exercise and origin
// (SISTEMA_INTEGRADO: "N" for a per-diem entered in this system); new numbers count the "N"
// rows only. Integers a body leaves out hold 0; dates are "dd/mm/yyyy" texts.
struct TConDiaria : TPaymentSide::TAccountable<TChildRows::TDocumentRow<TConDiaria>> {
    int Fcdpessoa = 0;
    std::string Fcfpessd_datadocumentodiaria;
    std::string Fcfpessd_naturezadiaria;
    int Fcfpess_codigo = 0;
    std::string Fcfpess_nome;
    std::string Fcfpess_tipodiaria;
    std::string Fcg_pessoa;
    int Fdestino_internacional = 0;
    std::string Fdia_destino;
    std::string Fdia_dt_retorno;
    std::string Fdia_dt_saida;
    std::string Fdia_natureza;
    std::string Fdia_objetivo;
    std::string Fdia_origem;
    double Fdia_qtd = 0;
    double Fdia_valor = 0;
    std::string Fmeio_transporte;
    int Fmes = 0;
    int Fmun_ibge_destino = 0;
    int Fmun_ibge_origem = 0;
    std::string Fsistema_integrado;
    int Fsol_codigo = 0;
    int Ftipo_servidor = 0;
    double Ftotal_valor_transporte = 0;
    std::string Fuf_destino;
    std::string Fuf_origem;
    double Fvalor_transporte = 0;
    int Fcont_codigo_tyn = 0;
    std::string Fcont_nome_tyn;

    static constexpr const char* kClassName = "TConDiaria";
    // In the order of the upsert.
    static std::vector<TEmpColumn> MakeColumns() {
        using T = TConDiaria;
        using W = TEmpWrite;
        return EmpJoin(
            {{EmpField(&T::Fsol_codigo, "sol_codigo", W::AsIs),
              EmpField(&T::Fexe_ano, "exe_ano", W::AsIs),
              EmpField(&T::Fent_codigo, "ent_codigo", W::AsIs),
              EmpField(&T::Fsistema_integrado, "sistema_integrado", W::Text),
              EmpField(&T::Forg_codigo, "org_codigo", W::Text),
              EmpField(&T::Funi_codigo, "uni_codigo", W::Text),
              EmpField(&T::Femp_n_empenho, "emp_n_empenho", W::AsIs),
              EmpField(&T::Fliq_numero, "liq_numero", W::AsIs),
              EmpField(&T::Fmes, "mes", W::AsIs),
              EmpField(&T::Fpess_matricula, "pess_matricula", W::AsIs),
              EmpField(&T::Fdia_valor, "dia_valor", W::Amount),
              EmpField(&T::Fdia_qtd, "dia_qtd", W::Amount),
              EmpField(&T::Fdia_destino, "dia_destino", W::Text),
              EmpField(&T::Fdia_objetivo, "dia_objetivo", W::Text),
              EmpField(&T::Fdia_dt_saida, "dia_dt_saida", W::Date),
              EmpField(&T::Fdia_dt_retorno, "dia_dt_retorno", W::Date),
              EmpField(&T::Fcfpess_codigo, "cfpess_codigo", W::AsIs),
              EmpField(&T::Fcfpessd_datadocumentodiaria, "cfpessd_datadocumentodiaria", W::Date),
              EmpField(&T::Fcfpess_tipodiaria, "cfpess_tipodiaria", W::Text),
              EmpField(&T::Fusuario, "usuario", W::User),
              EmpField(&T::Fdatamod, "datamod", W::Today),
              EmpField(&T::Fcfpess_nome, "cfpess_nome", W::Text),
              EmpField(&T::Fdia_natureza, "dia_natureza", W::Text),
              EmpField(&T::Fcfpessd_naturezadiaria, "cfpessd_naturezadiaria", W::Text),
              EmpField(&T::Ftipo_servidor, "tipo_servidor", W::AsIs),
              EmpField(&T::Fcg_pessoa, "cg_pessoa", W::Text),
              EmpField(&T::Fcdpessoa, "cdpessoa", W::AsIs)},
             AccountabilityColumns(),
             {EmpField(&T::Fdia_origem, "dia_origem", W::Text),
              EmpField(&T::Fmeio_transporte, "meio_transporte", W::Text),
              EmpField(&T::Fvalor_transporte, "valor_transporte", W::Amount),
              EmpField(&T::Ftotal_valor_transporte, "total_valor_transporte", W::Amount),
              EmpField(&T::Fmun_ibge_destino, "mun_ibge_destino", W::AsIs),
              EmpField(&T::Fmun_ibge_origem, "mun_ibge_origem", W::AsIs),
              EmpField(&T::Fuf_destino, "uf_destino", W::Text),
              EmpField(&T::Fuf_origem, "uf_origem", W::Text),
              EmpField(&T::Fdestino_internacional, "destino_internacional", W::AsIs),
              EmpField(&T::Fid_liquidacao, "id_liquidacao", W::AsIs),
              EmpField(&T::Fcont_codigo_tyn, "cont_codigo_tyn", W::NullBelow1),
              EmpField(&T::Fcont_nome_tyn, "cont_nome_tyn", W::Text),
              EmpField(&T::Fid, "id", W::ReadOnly)}});
    }
};

inline constexpr const char* kConDiariasMember = "conDiarias";
