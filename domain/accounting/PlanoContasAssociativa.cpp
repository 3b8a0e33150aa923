#include "domain/accounting/PlanoContasAssociativa.hpp"

const TModelTable& TPlanoContasAssociativa::ModelTable() {
    using T = TPlanoContasAssociativa;
    static const TModelTable table = MakeModelTable<T>(
        "TPlanoContasAssociativa", std::nullopt, std::nullopt,
        {JsonField(&T::Fano_referencia, "ano_referencia", "anoReferencia"),
         JsonField(&T::Fautomatica, "automatica", "automatica"),
         JsonField(&T::Fcod_evento, "cod_evento", "codEvento"),
         JsonField(&T::Fcredito, "credito", "credito"),
         JsonField(&T::Fcredito_n_circulante, "credito_n_circulante", "creditoNCirculante"),
         JsonField(&T::Fdatamod, "datamod", "datamod"),
         JsonField(&T::Fdatamod_sicom, "datamod_sicom", "datamodSicom"),
         JsonField(&T::Fdebito, "debito", "debito"),
         JsonField(&T::Fdebito_n_circulante, "debito_n_circulante", "debitoNCirculante"),
         JsonField(&T::Fdescricao, "descricao", "descricao"), JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Forcamentaria, "orcamentaria", "orcamentaria"),
         JsonField(&T::Freconhecida_arrecadacao, "reconhecida_arrecadacao",
                   "reconhecidaArrecadacao"),
         JsonField(&T::Freconhecida_liquidacao, "reconhecida_liquidacao",
                   "reconhecidaLiquidacao"),
         JsonField(&T::Ftipo, "tipo", "tipo"),
         JsonField(&T::Ftipo_unidadeg, "tipo_unidadeg", "tipoUnidadeg"),
         JsonField(&T::Fusuario, "usuario", "usuario"),
         JsonField(&T::Fusuario_sicom, "usuario_sicom", "usuarioSicom"),
         JsonField(&T::Fvpd_antecipada, "vpd_antecipada", "vpdAntecipada")});
    return table;
}
