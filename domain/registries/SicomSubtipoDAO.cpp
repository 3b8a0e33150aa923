#include "domain/registries/SicomSubtipoDAO.hpp"

#include <stdexcept>

#include "framework/Ascii.hpp"
#include "framework/Numbering.hpp"

const TModelTable& TSicomSubtipo::ModelTable() {
    using T = TSicomSubtipo;
    static const TModelTable table = MakeModelTable<T>(
        "TSicomSubtipo", std::nullopt, std::nullopt,
        {JsonField(&T::Fcodigo, "codigo", "codigo"),
         JsonField(&T::Fcod_sicom, "cod_sicom", "codSicom"),
         JsonField(&T::Fdescricao, "descricao", "descricao"),
         JsonField(&T::Ftipo_sicom, "tipo_sicom", "tipoSicom"),
         JsonField(&T::Ftipo_sicom_descricao, "tipo_sicom_descricao", "tipoSicomDescricao")});
    return table;
}

namespace SicomSubtipoDAODetail {

const TLookupSpec kLookup{
    .Member = "sicomSubtipos",
    .Shape = TLookupShape::Derived,
    .DetailGuard = false,
    .CountKey = "CODIGO",
    .Build = [](const TLookupContext&) {
        return TLookupSql{
            .Source = " SELECT CODIGO, TIPO_SICOM, IIF(COALESCE(TIPO_SICOM, 1) = 1, "
                      "CAST('Depósitos/Consignações' AS VARCHAR(30)), "
                      "CAST('Transferências Financeiras' AS VARCHAR(30))) "
                      "TIPO_SICOM_DESCRICAO, COD_SICOM, DESCRICAO FROM SICOM_SUBTIPO "};
    }};

// An empty description is stored as null.
TFieldValue DescriptionValue(const std::string& ADescription) {
    const std::string trimmed = TAscii::Trim(ADescription);
    return trimmed.empty() ? TFieldValue() : TFieldValue(trimmed);
}

}  // namespace SicomSubtipoDAODetail

TLookupResult<TSicomSubtipo> TSicomSubtipoDAO::getSicomSubtipoDAO(TRequestRef Req) {
    return ReadLookup<TSicomSubtipo>(SicomSubtipoDAODetail::kLookup, Connection(), Req);
}

TLookupResult<TSicomSubtipo> TSicomSubtipoDAO::getSicomSubtipoDAO(TRequestRef Req,
                                                                  const TQueryDict& AFilter) {
    return ReadLookup<TSicomSubtipo>(SicomSubtipoDAODetail::kLookup, Connection(), Req, AFilter);
}

TSicomSubtipo& TSicomSubtipoDAO::AppendEditRecord(TSicomSubtipo& ASicomSubtipo,
                                                  TTipoAcaoGravar ATipoAcaoGravar) {
    using namespace SicomSubtipoDAODetail;
    const TFieldValue type = TFieldValue::IntegerOrNull(ASicomSubtipo.Ftipo_sicom);
    const TFieldValue description = DescriptionValue(ASicomSubtipo.Fdescricao);
    if (ATipoAcaoGravar == TTipoAcaoGravar::tpPost) {
        // The SICOM code is taken in the statement; the unique key of type and SICOM code
        // refuses one a concurrent insert took, and the insert is tried again.
        ASicomSubtipo.Fcodigo = TNumbering::InsertWithNextNumber(
            Connection(), "SICOM_SUBTIPO", "CODIGO", [&](int ACode) {
                Connection().ExecuteSql(
                    "INSERT INTO SICOM_SUBTIPO (CODIGO, TIPO_SICOM, COD_SICOM, DESCRICAO)"
                    " VALUES (?, ?, (SELECT COALESCE(MAX(COD_SICOM), 0) + 1 FROM SICOM_SUBTIPO"
                    " WHERE TIPO_SICOM IS NOT DISTINCT FROM ?), ?)",
                    {ACode, type, type, description});
            });
    } else {
        Connection().ExecuteSql(
            "UPDATE OR INSERT INTO SICOM_SUBTIPO (CODIGO, TIPO_SICOM, COD_SICOM, DESCRICAO)"
            " VALUES (?, ?, ?, ?) MATCHING (CODIGO)",
            {ASicomSubtipo.Fcodigo, type, TFieldValue::IntegerOrNull(ASicomSubtipo.Fcod_sicom), description});
    }
    auto stored = Connection().GetDataSet(
        "SELECT COD_SICOM FROM SICOM_SUBTIPO WHERE CODIGO = :CODIGO", false);
    stored->addParameter("CODIGO", ASicomSubtipo.Fcodigo).open();
    TClientDataSet& row = stored->DataSet();
    if (!row.IsEmpty()) {
        row.First();
        const TFieldValue code = row.ValueByName("COD_SICOM");
        ASicomSubtipo.Fcod_sicom = code.IsNull() ? kNullInt : static_cast<int>(code.AsInteger());
    }
    return ASicomSubtipo;
}

bool TSicomSubtipoDAO::DeleteRecordById(int Aid) {
    return Connection().ExecuteSql("DELETE FROM SICOM_SUBTIPO WHERE CODIGO = ?", {Aid}) > 0;
}

TReturnError TSicomSubtipoDAO::VerificaExclusao(int Aid) {
    TReturnError result;
    result.Clear();
    try {
        auto used = Connection().GetDataSet(
            "SELECT FIRST 1 TCE_CODIGO FROM CON_TIPO_CONTA_EXTRA WHERE TIPO_LANCAMENTO_SICOM = :ID",
            false);
        used->addParameter("ID", Aid).open();
        if (!used->DataSet().IsEmpty()) {
            result.add(nullptr, "undefined",
                       "O sistema não pode permitir a exclusão do registro porque está associado "
                       "a um Tipo de Conta Extra.");
            result.status = false;
        }
    } catch (const std::exception& e) {
        result.add(nullptr, "undefined", e.what());
        result.status = false;
    }
    return result;
}
