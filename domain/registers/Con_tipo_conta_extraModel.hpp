#pragma once
#include <memory>
#include <string>
#include <vector>

#include "domain/registers/Con_tipo_conta_extra_ajustesModel.hpp"
#include "framework/Json.hpp"
#include "framework/ModelBase.hpp"
#include "framework/ModelList.hpp"

// One extra-budget account type ("tipo contas patrimoniais", CON_TIPO_CONTA_EXTRA): its kind
// (tce_conta: 0 retention, 1 realizable, 2 transfer, 3 fixed or intangible asset, 4 investments,
// 5 stock) and subkind, the audit-court and SICOM classifications, an optional creditor, the
// inactivation date (pt-BR text) and the PCASP account it posts to. A list read for an exercise
// shows the adjustment of that exercise in pcasp_codigo when there is one.
struct TConTipoContaExtra : TModel<TConTipoContaExtra> {
    std::string Farea;
    int Fclt_estatutario = kNullInt;
    int Fcre_codigo = kNullInt;
    std::string Fdatamod;
    std::string Fdata_inativacao;
    int Fexercicio_atual = kNullInt;
    int Finterfinan = kNullInt;
    std::string Fpcasp_codigo;
    std::string Fpln_cod_tce_mt;
    int Ftce_codigo = kNullInt;
    int Ftce_conta = kNullInt;
    std::string Ftce_descricao;
    int Ftce_duodecimo = kNullInt;
    int Ftce_imobilizado = kNullInt;
    std::string Ftce_lote;
    int Ftce_obrig_patr = kNullInt;
    int Ftce_realizavel = kNullInt;
    int Ftce_retencao = kNullInt;
    int Ftce_tipoconta = kNullInt;
    std::string Ftce_tipoprevidencia;
    int Ftdbg_codigo = kNullInt;
    int Ftipo_imobilizado = kNullInt;
    int Ftipo_lancamento_sicom = kNullInt;
    int Ftipo_realizavel = kNullInt;
    int Ftipo_repasse = kNullInt;
    int Fusuario = kNullInt;
    // Computed by the list: the text of the kind, and 'S' for an interference type.
    std::string Ftipo_conta_descricao;
    std::string Finterferencia;
    // Filled by the detail: the names of the last user, the SICOM subtype, the PCASP account
    // and the creditor.
    std::string Fusuario_alteracao;
    std::string Fdescricao_Sicom;
    std::string Fdescricao_Pcasp;
    std::string Fcre_nome;

    static const TModelTable& ModelTable();
};

using TConTipoContaExtrasList = TModelListOf<TConTipoContaExtra>;
inline constexpr const char* kConTipoContaExtrasMember = "conTipoContaExtras";

// The type with its yearly adjustments ("ajustes"), as the detail answers it and the save
// receives it.
struct TConTipoContaExtraDetalhe : TConTipoContaExtra {
    std::vector<std::shared_ptr<TConTipoContaExtraAjustes>> Fajustes;

    // The type's members and "ajustes" of a JSON object (null items are skipped). Raises
    // std::invalid_argument for values that do not convert ("ajustes" that is no array too).
    static std::shared_ptr<TConTipoContaExtraDetalhe> FromJson(const TJson& AJson);
    // Appends an empty adjustment and gives its index.
    size_t addAjustes();
    void clearAjustes() { Fajustes.clear(); }

    TJson Marshal() const override;
};
