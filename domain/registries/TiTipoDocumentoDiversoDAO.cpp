#include "domain/registries/TiTipoDocumentoDiversoDAO.hpp"

const TModelTable& TTiTipoDocumentoDiverso::ModelTable() {
    using T = TTiTipoDocumentoDiverso;
    static const TModelTable table = MakeModelTable<T>(
        "TTiTipoDocumentoDiverso", std::nullopt, std::nullopt,
        {JsonField(&T::Ftdd_cargadezembro, "tdd_cargadezembro", "tddCargadezembro"),
         JsonField(&T::Ftdd_cargaespecialgov, "tdd_cargaespecialgov", "tddCargaespecialgov"),
         JsonField(&T::Ftdd_cargaespecialldo, "tdd_cargaespecialldo", "tddCargaespecialldo"),
         JsonField(&T::Ftdd_cargaespecialloa, "tdd_cargaespecialloa", "tddCargaespecialloa"),
         JsonField(&T::Ftdd_cargaespecialppa, "tdd_cargaespecialppa", "tddCargaespecialppa"),
         JsonField(&T::Ftdd_codigo, "tdd_codigo", "tddCodigo"),
         JsonField(&T::Ftdd_descricao, "tdd_descricao", "tddDescricao"),
         JsonField(&T::Ftdd_obs, "tdd_obs", "tddObs")});
    return table;
}

namespace TiTipoDocumentoDiversoDAODetail {

const TLookupSpec kLookup{
    .Member = "tiTipoDocumentoDiversos",
    .DetailGuard = false,
    .CountKey = "TDD_CODIGO",
    .Build = [](const TLookupContext&) {
        return TLookupSql{
            .Source =
                "SELECT D.TDD_CODIGO, D.TDD_DESCRICAO, D.TDD_CARGADEZEMBRO, D.TDD_CARGAESPECIALGOV,"
                " D.TDD_CARGAESPECIALPPA, D.TDD_CARGAESPECIALLDO, D.TDD_CARGAESPECIALLOA, D.TDD_OBS"
                " FROM TI_TIPO_DOCUMENTO_DIVERSO D"};
    }};

}  // namespace TiTipoDocumentoDiversoDAODetail

TLookupResult<TTiTipoDocumentoDiverso> TTiTipoDocumentoDiversoDAO::getTiTipoDocumentoDiverso(
    TRequestRef Req) {
    return ReadLookup<TTiTipoDocumentoDiverso>(TiTipoDocumentoDiversoDAODetail::kLookup,
                                               Connection(), Req);
}
