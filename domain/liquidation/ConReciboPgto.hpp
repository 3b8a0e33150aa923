#pragma once
#include <string>
#include <vector>

#include "domain/document_flow/ChildRows.hpp"

// A payment receipt that supports the payment of a person (CON_RECIBO_PGTO), a supporting
// document of a liquidation (ID_LIQUIDACAO). COD_REC_PGTO numbers it within entity and exercise
// and is always given anew on insert; REC_NUMERO is the number printed on the receipt.
struct TConReciboPgto : TChildRows::TDocumentRow<TConReciboPgto> {
    std::string Fcg_identificacao;
    int Fcod_rec_pgto = 0;
    int Fcre_codigo = 0;
    std::string Frec_data;
    std::string Frec_descricao;
    std::string Frec_nautenticacao;
    int Frec_numero = 0;
    std::string Frec_tipo;
    double Frec_valor_bruto = 0;
    double Frec_valor_liquido = 0;

    static constexpr const char* kClassName = "TConReciboPgto";
    // In the order of the upsert.
    static std::vector<TEmpColumn> MakeColumns() {
        using T = TConReciboPgto;
        using W = TEmpWrite;
        return {EmpField(&T::Frec_numero, "rec_numero", W::AsIs),
                EmpField(&T::Fent_codigo, "ent_codigo", W::AsIs),
                EmpField(&T::Fexe_ano, "exe_ano", W::AsIs),
                EmpField(&T::Frec_data, "rec_data", W::Date),
                EmpField(&T::Fpess_matricula, "pess_matricula", W::AsIs),
                EmpField(&T::Frec_descricao, "rec_descricao", W::Text),
                EmpField(&T::Frec_valor_bruto, "rec_valor_bruto", W::Amount),
                EmpField(&T::Frec_valor_liquido, "rec_valor_liquido", W::Amount),
                EmpField(&T::Frec_nautenticacao, "rec_nautenticacao", W::Text),
                EmpField(&T::Forg_codigo, "org_codigo", W::Text),
                EmpField(&T::Funi_codigo, "uni_codigo", W::Text),
                EmpField(&T::Femp_n_empenho, "emp_n_empenho", W::AsIs),
                EmpField(&T::Fcre_codigo, "cre_codigo", W::AsIs),
                EmpField(&T::Frec_tipo, "rec_tipo", W::Text),
                EmpField(&T::Fliq_numero, "liq_numero", W::AsIs),
                EmpField(&T::Fcg_identificacao, "cg_identificacao", W::Text),
                EmpField(&T::Fusuario, "usuario", W::User),
                EmpField(&T::Fdatamod, "datamod", W::Today),
                EmpField(&T::Fcod_rec_pgto, "cod_rec_pgto", W::AsIs),
                EmpField(&T::Fid_liquidacao, "id_liquidacao", W::AsIs),
                EmpField(&T::Fid, "id", W::ReadOnly)};
    }
};

inline constexpr const char* kConReciboPgtosMember = "conReciboPgtos";
