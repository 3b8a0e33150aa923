/*
 * Describes the publications table to the generic layer, tying a member to its column, its JSON
 * name and its type. For instance, Fdata_publicacao is column data_publicacao and JSON
 * dataPublicacao.
 */
#include "planning_tables/ConLeisAutorizativasPublicaModel.hpp"

const TModelTable& TConLeisAutorizativasPublicaModelClass::ModelTable() {
    // A function-local static: the table is built on the first call, even under concurrent
    // callers, and later calls return the same object.
    static const TModelTable table = MakeModelTable<TConLeisAutorizativasPublicaModelClass>(
        "TConLeisAutorizativasPublicaModelClass",
        TTableName{"CON_LEIS_AUTORIZATIVAS_PUBLICA", false}, TTableMatching{""},
        {Field(&TConLeisAutorizativasPublicaModelClass::Fid, "id", "id", fstInteger,
               pfKey | pfRequired),
         Field(&TConLeisAutorizativasPublicaModelClass::Fid_lei, "id_lei", "idLei", fstInteger,
               pfForeignKey),
         Field(&TConLeisAutorizativasPublicaModelClass::Fid_tipo_comunicacao, "id_tipo_comunicacao",
               "idTipoComunicacao", fstInteger, pfForeignKey),
         Field(&TConLeisAutorizativasPublicaModelClass::Fdata_publicacao, "data_publicacao",
               "dataPublicacao", fstDate),
         Field(&TConLeisAutorizativasPublicaModelClass::Fdescricao_veiculo, "descricao_veiculo",
               "descricaoVeiculo", fstString),
         Field(&TConLeisAutorizativasPublicaModelClass::Furl, "url", "url", fstString)});
    return table;
}
