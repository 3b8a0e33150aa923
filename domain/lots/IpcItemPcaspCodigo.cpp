#include "domain/lots/IpcItemPcaspCodigo.hpp"

const TModelTable& TIpcItemPcaspCodigo::ModelTable() {
    using T = TIpcItemPcaspCodigo;
    static const TModelTable table = MakeModelTable<T>(
        "TIpcItemPcaspCodigo", std::nullopt, std::nullopt,
        {JsonField(&T::Fano, "ano", "ano"),
         JsonField(&T::Fbem_codigo, "bem_codigo", "bemCodigo"),
         JsonField(&T::Fbem_plaqueta, "bem_plaqueta", "bemPlaqueta"),
         JsonField(&T::Fcditem, "cditem", "cditem"),
         JsonField(&T::Fcdlote, "cdlote", "cdlote"),
         Field(&T::Fdatamod, "datamod", "datamod", fstDate),
         Field(&T::Fdt_movimento, "dt_movimento", "dtMovimento", fstDate),
         JsonField(&T::Femp_ano, "emp_ano", "empAno"),
         JsonField(&T::Femp_numero, "emp_numero", "empNumero"),
         JsonField(&T::Fent_codigo, "ent_codigo", "entCodigo"),
         JsonField(&T::Fespecificacao, "especificacao", "especificacao"),
         JsonField(&T::Fetce_codigo, "etce_codigo", "etceCodigo"),
         JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Fidsistema, "idsistema", "idsistema"),
         JsonField(&T::Fid_lote, "id_lote", "idLote"),
         JsonField(&T::Fmovimento, "movimento", "movimento"),
         JsonField(&T::Fnmentidade, "nmentidade", "nmentidade"),
         JsonField(&T::Ftipo_conta, "tipo_conta", "tipoConta"),
         JsonField(&T::Ftipo_lancamento, "tipo_lancamento", "tipoLancamento"),
         JsonField(&T::Ftipo_movimento, "tipo_movimento", "tipoMovimento"),
         JsonField(&T::Ftipo_saldo, "tipo_saldo", "tipoSaldo"),
         JsonField(&T::Ftplote, "tplote", "tplote"),
         JsonField(&T::Fusuario, "usuario", "usuario"),
         JsonField(&T::Fvalor, "valor", "valor")});
    return table;
}
