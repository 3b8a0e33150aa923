#include "domain/registries/TiNaturezaLeiDAO.hpp"

#include <stdexcept>

#include "framework/Ascii.hpp"
#include "framework/Numbering.hpp"

const TModelTable& TTiNaturezaLei::ModelTable() {
    using T = TTiNaturezaLei;
    static const TModelTable table = MakeModelTable<T>(
        "TTiNaturezaLei", std::nullopt, std::nullopt,
        {JsonField(&T::Fcodigo, "codigo", "codigo"),
         JsonField(&T::Fdescricao, "descricao", "descricao")});
    return table;
}

namespace TiNaturezaLeiDAODetail {

const TLookupSpec kLookup{
    .Member = "tiNaturezaLeis",
    .Shape = TLookupShape::Derived,
    .Alias = "T",
    .DetailGuard = false,
    .CountKey = "CODIGO",
    .Build = [](const TLookupContext& AContext) {
        std::string source = " SELECT CODIGO, DESCRICAO FROM TI_NATUREZA_LEI ";
        if (AContext.PathHas("leiincisos"))
            source += " where  CODIGO IN (5,12,15) ";
        return TLookupSql{.Source = source};
    }};

}  // namespace TiNaturezaLeiDAODetail

TLookupResult<TTiNaturezaLei> TTiNaturezaLeiDAO::getNaturezaLei(TRequestRef Req) {
    return ReadLookup<TTiNaturezaLei>(TiNaturezaLeiDAODetail::kLookup, Connection(), Req);
}

TTiNaturezaLei& TTiNaturezaLeiDAO::AppendEditRecord(TTiNaturezaLei& ANaturezaLei,
                                                    TTipoAcaoGravar ATipoAcaoGravar) {
    const std::string description = TAscii::Trim(ANaturezaLei.Fdescricao);
    if (ATipoAcaoGravar == TTipoAcaoGravar::tpPost) {
        ANaturezaLei.Fcodigo = TNumbering::InsertWithNextNumber(
            Connection(), "TI_NATUREZA_LEI", "CODIGO", [&](int ACode) {
                Connection().ExecuteSql(
                    "INSERT INTO TI_NATUREZA_LEI (CODIGO, DESCRICAO) VALUES (?, ?)",
                    {ACode, description});
            });
    } else {
        Connection().ExecuteSql(
            "UPDATE OR INSERT INTO TI_NATUREZA_LEI (CODIGO, DESCRICAO) VALUES (?, ?)"
            " MATCHING (CODIGO)",
            {ANaturezaLei.Fcodigo, description});
    }
    ANaturezaLei.Fdescricao = description;
    return ANaturezaLei;
}

bool TTiNaturezaLeiDAO::DeleteRecordById(int Aid) {
    return Connection().ExecuteSql("DELETE FROM TI_NATUREZA_LEI WHERE CODIGO = ?", {Aid}) > 0;
}
