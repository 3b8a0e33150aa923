#pragma once
#include <string>
#include <vector>

#include "domain/document_flow/ChildRows.hpp"

// A measurement of a public work that a liquidation pays: the work (ID, number, year) and the
// measurement (ID, number, year, type). A liquidation holds one measurement of one work at
// most once. The current year's row (CON_LIQUIDACAO_MEDICAO) adds a status text, the restos
// row (CON_LIQUIDACAO_RESTOS_MEDICAO) the commitment's year.
template <class TSelf>
struct TLiquidacaoMedicaoRow : TChildRows::TRow<TSelf> {
    int Femp_n_empenho = kNullInt;
    int Fent_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    int Fid = kNullInt;
    int Fid_liquidacao = kNullInt;
    int Fid_medicao = kNullInt;
    int Fid_obra = kNullInt;
    int Fliq_numero = kNullInt;
    int Fobra_ano = kNullInt;
    int Fobra_medicao_ano = kNullInt;
    int Fobra_medicao_numero = kNullInt;
    std::string Fobra_medicao_tipo;
    int Fobra_numero = kNullInt;

    // The columns both rows have, in the tables' order.
    static std::vector<TEmpColumn> Shared() {
        using T = TLiquidacaoMedicaoRow;
        using W = TEmpWrite;
        return {
            EmpField(&T::Femp_n_empenho, "emp_n_empenho", "empNEmpenho", W::AsIs),
            EmpField(&T::Fent_codigo, "ent_codigo", "entCodigo", W::AsIs),
            EmpField(&T::Fexe_ano, "exe_ano", "exeAno", W::AsIs),
            EmpField(&T::Fid, "id", "id", W::ReadOnly),
            EmpField(&T::Fid_liquidacao, "id_liquidacao", "idLiquidacao", W::AsIs),
            EmpField(&T::Fid_medicao, "id_medicao", "idMedicao", W::AsIs),
            EmpField(&T::Fid_obra, "id_obra", "idObra", W::AsIs),
            EmpField(&T::Fliq_numero, "liq_numero", "liqNumero", W::AsIs),
            EmpField(&T::Fobra_ano, "obra_ano", "obraAno", W::AsIs),
            EmpField(&T::Fobra_medicao_ano, "obra_medicao_ano", "obraMedicaoAno", W::AsIs),
            EmpField(&T::Fobra_medicao_numero, "obra_medicao_numero", "obraMedicaoNumero", W::AsIs),
            EmpField(&T::Fobra_medicao_tipo, "obra_medicao_tipo", "obraMedicaoTipo", W::Text),
            EmpField(&T::Fobra_numero, "obra_numero", "obraNumero", W::AsIs)};
    }
};

struct TConLiquidacaoMedicao : TLiquidacaoMedicaoRow<TConLiquidacaoMedicao> {
    std::string Fstatus;

    static constexpr const char* kClassName = "TConLiquidacaoMedicao";
    static std::vector<TEmpColumn> MakeColumns() {
        return TChildRows::Join(
            {Shared(),
             {EmpField(&TConLiquidacaoMedicao::Fstatus, "status", "status", TEmpWrite::Text)}});
    }
};

using TConLiquidacaoMedicaosList = TModelListOf<TConLiquidacaoMedicao>;
inline constexpr const char* kConLiquidacaoMedicaosMember = "ConLiquidacaoMedicaos";
