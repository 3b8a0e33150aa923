#include "domain/accounting/TransportaSaldoinicial.hpp"

const TModelTable& TTransportaSaldoinicial::ModelTable() {
    using T = TTransportaSaldoinicial;
    static const TModelTable table = MakeModelTable<T>(
        "TTransportaSaldoinicial", std::nullopt, std::nullopt,
        {JsonField(&T::Fano_anterior, "ano_anterior", "anoAnterior"),
         JsonField(&T::Fcoc_codigo, "coc_codigo", "cocCodigo"),
         JsonField(&T::Fdesdobramento_fonte, "desdobramento_fonte", "desdobramentoFonte"),
         JsonField(&T::Fdestrec_codigo, "destrec_codigo", "destrecCodigo"),
         JsonField(&T::Fdresp_codigo, "dresp_codigo", "drespCodigo"),
         JsonField(&T::Fdrgrp_codigo, "drgrp_codigo", "drgrpCodigo"),
         JsonField(&T::Ffonte_iduso, "fonte_iduso", "fonteIduso"),
         JsonField(&T::Ffonte_recursos, "fonte_recursos", "fonteRecursos"),
         JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Fimportar_saldoini, "importar_saldoini", "importarSaldoini"),
         JsonField(&T::Fprotocolo, "protocolo", "protocolo"),
         JsonField(&T::Fsaldo_exercicio, "saldo_exercicio", "saldoExercicio"),
         JsonField(&T::Fsaldo_inicial, "saldo_inicial", "saldoInicial"),
         JsonField(&T::Ftem_desdobramento, "tem_desdobramento", "temDesdobramento"),
         JsonField(&T::Ftem_inconsistencia, "tem_inconsistencia", "temInconsistencia"),
         JsonField(&T::Fversao_estado, "versao_estado", "versaoEstado"),
         JsonField(&T::Fent_codigo, "ent_codigo", "entCodigo"),
         JsonField(&T::Fexe_ano, "exe_ano", "exeAno")});
    return table;
}
