#include "domain/lots/IpcLote.hpp"

#include "framework/Ascii.hpp"
#include "framework/ModelChildren.hpp"
#include "framework/SystemConfig.hpp"

const TModelTable& TIpcLote::ModelTable() {
    using T = TIpcLote;
    static const TModelTable table = MakeModelTable<T>(
        "TIpcLote", std::nullopt, std::nullopt,
        {JsonField(&T::Fano, "ano", "ano"),
         JsonField(&T::Fcdlote, "cdlote", "cdlote"),
         Field(&T::Fdatamod, "datamod", "datamod", fstDate),
         Field(&T::Fdtfim, "dtfim", "dtfim", fstDate),
         Field(&T::Fdtinicio, "dtinicio", "dtinicio", fstDate),
         JsonField(&T::Fent_codigo, "ent_codigo", "entCodigo"),
         JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Fidsistema, "idsistema", "idsistema"),
         JsonField(&T::Fqtdtotal, "qtdtotal", "qtdtotal"),
         JsonField(&T::Fsituacao, "situacao", "situacao"),
         JsonField(&T::Ftplote, "tplote", "tplote"),
         JsonField(&T::Fusuario, "usuario", "usuario"),
         JsonField(&T::Fvltotal, "vltotal", "vltotal"),
         JsonField(&T::Fchave, "chave", "chave"),
         JsonField(&T::Ftipolote, "tipolote", "tipolote"),
         JsonField(&T::Fcod_lancamento, "cod_lancamento", "codLancamento"),
         Field(&T::Fdtlancamento, "dtlancamento", "dtlancamento", fstDate),
         JsonField(&T::Fmes_contabil, "mes_contabil", "mesContabil"),
         JsonField(&T::Fano_contabil, "ano_contabil", "anoContabil"),
         JsonField(&T::Fcontabilizado, "contabilizado", "contabilizado")});
    return table;
}

std::shared_ptr<TIpcLoteDetalhe> TIpcLoteDetalhe::FromJson(const TJson& AJson) {
    auto lot = JsonToModel<TIpcLoteDetalhe>(AJson);
    lot->FipcItemDetalheClassArray = TModelChildren::Bind<TIpcItemDetalheClass>(
        AJson, "ipcItemDetalheClassArray", TIpcItemDetalheClass::FromJson);
    lot->FipcItemDotacaoArray = TModelChildren::Bind<TIpcItemDotacao>(AJson, "ipcItemDotacaoArray");
    lot->FipcItemPcaspCodigoArray =
        TModelChildren::Bind<TIpcItemPcaspCodigo>(AJson, "ipcItemPcaspCodigoArray");
    lot->FipcItemDotacaoDescontoArray =
        TModelChildren::Bind<TIpcItemDotacaoDesconto>(AJson, "ipcItemDotacaoDescontoArray");
    return lot;
}

TJson TIpcLoteDetalhe::Marshal() const {
    TJson json = TIpcLote::Marshal();
    json["paginacao"] = Fpaginacao.Marshal();
    json["ipcItemDetalheClassArray"] = TModelChildren::Marshal(FipcItemDetalheClassArray);
    json["ipcItemDotacaoArray"] = TModelChildren::Marshal(FipcItemDotacaoArray);
    json["ipcItemPcaspCodigoArray"] = TModelChildren::Marshal(FipcItemPcaspCodigoArray);
    json["ipcItemDotacaoDescontoArray"] = TModelChildren::Marshal(FipcItemDotacaoDescontoArray);
    return json;
}

const TModelTable& TIpcLoteDetalheClass::ModelTable() {
    using T = TIpcLoteDetalheClass;
    static const TModelTable table = MakeModelTable<T>(
        "TIpcLoteDetalheClass", std::nullopt, std::nullopt,
        {JsonField(&T::FcocCodigoPadrao, "cocCodigoPadrao", "cocCodigoPadrao"),
         Field(&T::FempDataPadrao, "empDataPadrao", "empDataPadrao", fstDate),
         Field(&T::FdataAnulacao, "dataAnulacao", "dataAnulacao", fstDate),
         JsonField(&T::FanoTCE, "anoTCE", "anoTCE"),
         JsonField(&T::FprotocoloTCE, "protocoloTCE", "protocoloTCE"),
         JsonField(&T::FanuHistorico, "anuHistorico", "anuHistorico"),
         JsonField(&T::FidMotivo, "idMotivo", "idMotivo")});
    return table;
}

std::shared_ptr<TIpcLoteDetalheClass> TIpcLoteDetalheClass::FromJson(const TJson& AJson) {
    auto body = std::make_shared<TIpcLoteDetalheClass>();
    TLibRtti::JsonToFields(*body, AJson);
    FillNullSentinels(body.get(), AJson);
    body->FipcLoteDetalheArray = TModelChildren::Bind<TIpcLoteDetalhe>(
        AJson, "ipcLoteDetalheArray", TIpcLoteDetalhe::FromJson);
    return body;
}

std::shared_ptr<TModelBase> TIpcLoteDetalheClass::Model(int Aindex) const {
    return FipcLoteDetalheArray.at(static_cast<size_t>(Aindex));
}

TJson TIpcLoteDetalheClass::Marshal() const {
    TJson json = TModel<TIpcLoteDetalheClass>::Marshal();
    json["paginacao"] = Fpaginacao.Marshal();
    json["ipcLoteDetalheArray"] = TModelChildren::Marshal(FipcLoteDetalheArray);
    return json;
}

template <>
std::shared_ptr<TIpcLoteDetalheClass> JsonToModel<TIpcLoteDetalheClass>(const TJson& AJson) {
    return TIpcLoteDetalheClass::FromJson(AJson);
}

std::string IpcLoteDec10540() {
    const std::string value = TAscii::Upper(TAscii::Trim(Settings().Dec10540()));
    return value.empty() ? "N" : value;
}
