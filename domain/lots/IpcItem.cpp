/*
 * Describes the tax items and their breakdown rows to the model framework through field tables,
 * and converts an item together with its breakdown from and to JSON. The combined type inherits
 * the item's table, which knows nothing of the breakdown, so reading and writing each handle the
 * item's own members first and then add the nested part by hand. A separate helper builds the SQL
 * that turns a tax kind's number into its name.
 */
#include "domain/lots/IpcItem.hpp"

#include "framework/ModelChildren.hpp"

// Each field carries two names, which differ just where the first has an underscore: cpf_cnpj
// becomes cpfCnpj, id_lote becomes idLote and perc_fonte1 becomes percFonte1. A new member needs
// an entry here as well as its declaration. The two dates are held as strings, so they go through
// Field with fstDate to be marked as dates.
const TModelTable& TIpcItem::ModelTable() {
    using T = TIpcItem;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const TModelTable table = MakeModelTable<T>(
        "TIpcItem", std::nullopt, std::nullopt,
        {JsonField(&T::Fano, "ano", "ano"),
         JsonField(&T::Fanoimposto, "anoimposto", "anoimposto"),
         JsonField(&T::Fcdcontacorrente, "cdcontacorrente", "cdcontacorrente"),
         JsonField(&T::Fcdentidadecontabil, "cdentidadecontabil", "cdentidadecontabil"),
         JsonField(&T::Fcdimposto, "cdimposto", "cdimposto"),
         JsonField(&T::Fcdimpostoorigem, "cdimpostoorigem", "cdimpostoorigem"),
         JsonField(&T::Fcditem, "cditem", "cditem"),
         JsonField(&T::Fcdlote, "cdlote", "cdlote"),
         JsonField(&T::Fcdoutros, "cdoutros", "cdoutros"),
         JsonField(&T::Fcdrubrica, "cdrubrica", "cdrubrica"),
         JsonField(&T::Fcipimposto, "cipimposto", "cipimposto"),
         JsonField(&T::Fcipimpostoorigem, "cipimpostoorigem", "cipimpostoorigem"),
         JsonField(&T::Fcompetencia, "competencia", "competencia"),
         JsonField(&T::Fcontribuinte, "contribuinte", "contribuinte"),
         JsonField(&T::Fcpf_cnpj, "cpf_cnpj", "cpfCnpj"),
         Field(&T::Fdtcredito, "dtcredito", "dtcredito", fstDate),
         Field(&T::Fdtlancamento, "dtlancamento", "dtlancamento", fstDate),
         JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Fidcancelamento, "idcancelamento", "idcancelamento"),
         JsonField(&T::Fidsistema, "idsistema", "idsistema"),
         JsonField(&T::Fid_lote, "id_lote", "idLote"),
         JsonField(&T::Fnumeronota, "numeronota", "numeronota"),
         JsonField(&T::Fnumeroparcela, "numeroparcela", "numeroparcela"),
         JsonField(&T::Fobservacao, "observacao", "observacao"),
         JsonField(&T::Fprincipal, "principal", "principal"),
         JsonField(&T::Fserienota, "serienota", "serienota"),
         JsonField(&T::Ftotalparcela, "totalparcela", "totalparcela"),
         JsonField(&T::Ftplote, "tplote", "tplote"),
         JsonField(&T::Fvalorbase, "valorbase", "valorbase"),
         JsonField(&T::Fvalorparcela, "valorparcela", "valorparcela"),
         JsonField(&T::Fimposto, "imposto", "imposto"),
         JsonField(&T::Ffonte, "fonte", "fonte"),
         JsonField(&T::Ffonte1, "fonte1", "fonte1"),
         JsonField(&T::Ffonte2, "fonte2", "fonte2"),
         JsonField(&T::Ffonte100, "fonte100", "fonte100"),
         JsonField(&T::Fperc_fonte, "perc_fonte", "percFonte"),
         JsonField(&T::Fperc_fonte1, "perc_fonte1", "percFonte1"),
         JsonField(&T::Fperc_fonte2, "perc_fonte2", "percFonte2")});
    return table;
}

const TModelTable& TIpcItemDetalhe::ModelTable() {
    using T = TIpcItemDetalhe;
    static const TModelTable table = MakeModelTable<T>(
        "TIpcItemDetalhe", std::nullopt, std::nullopt,
        {JsonField(&T::Fano, "ano", "ano"),
         JsonField(&T::Fanoimpostodetalhe, "anoimpostodetalhe", "anoimpostodetalhe"),
         JsonField(&T::Fcditem, "cditem", "cditem"),
         JsonField(&T::Fcditemdetalhe, "cditemdetalhe", "cditemdetalhe"),
         JsonField(&T::Fcdlote, "cdlote", "cdlote"),
         JsonField(&T::Fcipimpostodetalhe, "cipimpostodetalhe", "cipimpostodetalhe"),
         JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Fidsistema, "idsistema", "idsistema"),
         JsonField(&T::Fid_item, "id_item", "idItem"),
         JsonField(&T::Ftplote, "tplote", "tplote"),
         JsonField(&T::Fvalorparceladetalhe, "valorparceladetalhe", "valorparceladetalhe"),
         JsonField(&T::Fimpostodetalhe, "impostodetalhe", "impostodetalhe")});
    return table;
}

std::shared_ptr<TIpcItemDetalheClass> TIpcItemDetalheClass::FromJson(const TJson& AJson) {
    auto item = JsonToModel<TIpcItemDetalheClass>(AJson);
    // The array is not in the inherited field table, so it is bound separately from the same JSON.
    // The pagination is not read here, although Marshal writes it.
    item->FipcItemDetalheArray = TModelChildren::Bind<TIpcItemDetalhe>(AJson, "ipcItemDetalheArray");
    return item;
}

int TIpcItemDetalheClass::addIpcItemDetalheArray() {
    return TModelChildren::Add(FipcItemDetalheArray);
}

TJson TIpcItemDetalheClass::Marshal() const {
    // The qualified name calls the base version; a plain Marshal() would be dispatched back to
    // this override and never end.
    TJson json = TIpcItem::Marshal();
    json["paginacao"] = Fpaginacao.Marshal();
    // This key must stay the same as the one FromJson reads, or a marshalled item would lose its
    // breakdown when read back.
    json["ipcItemDetalheArray"] = TModelChildren::Marshal(FipcItemDetalheArray);
    return json;
}

// AColumn goes into the SQL unchanged, so it must be a column name or expression and not a value
// from a request. For example, "L.X" gives TRIM(CASE L.X WHEN 0 ... END), where 3 yields 'ISS'; 10
// matches no branch and, with no ELSE, yields NULL. A new tax kind needs its own WHEN.
std::string IpcImpostoNome(const std::string& AColumn) {
    return "TRIM(CASE " + AColumn +
           " WHEN 0 THEN 'Contribuição de Melhoria' WHEN 1 THEN 'IPTU' WHEN 2 THEN 'ITBI'"
           " WHEN 3 THEN 'ISS' WHEN 4 THEN 'Alvará' WHEN 5 THEN 'Outros'"
           " WHEN 6 THEN 'Dívida Ativa' WHEN 7 THEN 'Acordo de Dívida'"
           " WHEN 8 THEN 'Iss Retroativo' WHEN 9 THEN 'Acordo de Débitos' END)";
}
