#include "domain/accounting/NcspDemonstraLivros.hpp"

const TModelTable& TNcspDemonstraLivros::ModelTable() {
    using T = TNcspDemonstraLivros;
    static const TModelTable table = MakeModelTable<T>(
        "TNcspDemonstraLivros", std::nullopt, std::nullopt,
        {JsonField(&T::Fcredito, "credito", "credito"), JsonField(&T::Fdebito, "debito", "debito"),
         JsonField(&T::Fectce_codigo, "ectce_codigo", "ectceCodigo"),
         JsonField(&T::Fent_codigo, "ent_codigo", "entCodigo"),
         JsonField(&T::Fent_nome, "ent_nome", "entNome"),
         JsonField(&T::Fespecificacao, "especificacao", "especificacao"),
         JsonField(&T::Ffonte_recursos, "fonte_recursos", "fonteRecursos"),
         JsonField(&T::Fid_livroseq, "id_livroseq", "idLivroseq"),
         JsonField(&T::Fordem, "ordem", "ordem"),
         JsonField(&T::Fprotocolo, "protocolo", "protocolo"),
         JsonField(&T::Fsequencial, "sequencial", "sequencial"),
         JsonField(&T::Ftipo, "tipo", "tipo"),
         JsonField(&T::Ftipo_calculo_financ, "tipo_calculo_financ", "tipoCalculoFinanc"),
         JsonField(&T::Ftipo_lancamento, "tipo_lancamento", "tipoLancamento"),
         JsonField(&T::Ftipo_saldo, "tipo_saldo", "tipoSaldo")});
    return table;
}
