#include "domain/registries/TiDesdobramentoDAO.hpp"

const TModelTable& TTiDesdobramento::ModelTable() {
    using T = TTiDesdobramento;
    static const TModelTable table = MakeModelTable<T>(
        "TTiDesdobramento", std::nullopt, std::nullopt,
        {JsonField(&T::Fdatamod, "datamod", "datamod"),
         JsonField(&T::Fdesd_descricao, "desd_descricao", "desdDescricao"),
         JsonField(&T::Fdesd_desdobramento, "desd_desdobramento", "desdDesdobramento"),
         JsonField(&T::Fdesd_elemento, "desd_elemento", "desdElemento"),
         JsonField(&T::Fdesd_subelemento, "desd_subelemento", "desdSubelemento"),
         JsonField(&T::Fdesd_unid_med, "desd_unid_med", "desdUnidMed"),
         JsonField(&T::Fusuario, "usuario", "usuario"),
         JsonField(&T::Funmed_descricao, "unmed_descricao", "unmedDescricao")});
    return table;
}

namespace TiDesdobramentoDAODetail {

const TLookupSpec kGetTidesdobramento{
    .Member = "tiDesdobramentos",
    .Shape = TLookupShape::Plain,
    .CountKey = "DESD_DESDOBRAMENTO",
    .Build = [](const TLookupContext&) {
        return TLookupSql{
            .Columns =
                "D.DESD_ELEMENTO, D.DESD_SUBELEMENTO, D.DESD_DESDOBRAMENTO, D.DESD_DESCRICAO,"
                " D.DESD_UNID_MED, D.USUARIO, D.DATAMOD, U.UNMED_DESCRICAO",
            .Source =
                "TI_DESDOBRAMENTO D INNER JOIN TI_UNIDADE_MEDIDA U"
                " ON U.UNMED_CODIGO = D.DESD_UNID_MED"};
    }};

}  // namespace TiDesdobramentoDAODetail

TLookupResult<TTiDesdobramento> TTiDesdobramentoDAO::getTidesdobramento(TRequestRef Req) {
    return ReadLookup<TTiDesdobramento>(TiDesdobramentoDAODetail::kGetTidesdobramento, Connection(),
                                        Req);
}
