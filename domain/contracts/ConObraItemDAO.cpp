/*
 * Lists, stores and deletes the items of CON_OBRA_ITEM. The list joins the unit and labels the
 * type in SQL. Both kinds of save go through one lambda with four positional values and differ
 * only in the statement and in where the code comes from.
 */
#include "domain/contracts/ConObraItemDAO.hpp"

#include <stdexcept>
#include <string>

#include "domain/creditors/RegisterListRead.hpp"
#include "framework/Ascii.hpp"
#include "framework/Numbering.hpp"

std::shared_ptr<TConObraItemsList> TConObraItemDAO::getConObraItemDAO(TRequestRef Req) {
    // The LEFT JOIN keeps an item whose unit has no row in TI_UNIDADE_MEDIDA. Type 2 reads '2-Mão
    // de obra', and a type outside 1 to 3 gets a null label.
    static const std::string kSelect =
        "SELECT I.OBRAITEM_CODIGO, I.OBRAITEM_DESCRICAO, I.OBRAITEM_UNID_MEDIDA,"
        " U.UNMED_DESCRICAO, U.SIMBOLO, I.OBRAITEM_TIPO,"
        " CASE I.OBRAITEM_TIPO WHEN 1 THEN CAST('1-Material' AS VARCHAR(30))"
        " WHEN 2 THEN CAST('2-Mão de obra' AS VARCHAR(30))"
        " WHEN 3 THEN CAST('3-Material e mão de obra' AS VARCHAR(30)) END AS TIPO"
        " FROM CON_OBRA_ITEM I"
        " LEFT JOIN TI_UNIDADE_MEDIDA U ON U.UNMED_CODIGO = I.OBRAITEM_UNID_MEDIDA";
    return TRegisterListRead::Read<TConObraItem>(Req, FConnection, kSelect, kConObraItemsMember,
                                                 TRegisterListRead::TListPaging::Paged);
}

TConObraItem& TConObraItemDAO::AppendEditRecord(TConObraItem& AObraItem,
                                                TTipoAcaoGravar ATipoAcaoGravar) {
    // The trimmed text goes to the database only; the model handed back keeps the description as
    // it was received.
    const TFieldValue description = TFieldValue::TextOrNull(TAscii::Trim(AObraItem.Fobraitem_descricao));
    const auto store = [&](const std::string& ASql, int ACode) {
        // Bound by position, so this order must stay that of the column list below: code,
        // description, unit, type.
        FConnection.ExecuteSql(ASql, {ACode, description,
                                      TFieldValue::IntegerOrNull(AObraItem.Fobraitem_unid_medida),
                                      TFieldValue::IntegerOrNull(AObraItem.Fobraitem_tipo)});
    };
    const std::string columns =
        "OBRAITEM_CODIGO, OBRAITEM_DESCRICAO, OBRAITEM_UNID_MEDIDA, OBRAITEM_TIPO";
    if (ATipoAcaoGravar == TTipoAcaoGravar::tpPost) {
        // A code sent with a new item is ignored: the model takes the number the insert was
        // finally stored under.
        AObraItem.Fobraitem_codigo = TNumbering::InsertWithNextNumber(
            FConnection, "CON_OBRA_ITEM", "OBRAITEM_CODIGO", [&](int ACode) {
                store("INSERT INTO CON_OBRA_ITEM (" + columns + ") VALUES (?, ?, ?, ?)", ACode);
            });
    } else {
        store("UPDATE OR INSERT INTO CON_OBRA_ITEM (" + columns +
                  ") VALUES (?, ?, ?, ?) MATCHING (OBRAITEM_CODIGO)",
              AObraItem.Fobraitem_codigo);
    }
    return AObraItem;
}

bool TConObraItemDAO::DeleteRecordById(int Aid) {
    // The affected row count decides the result, so an unknown code gives false and no exception.
    return FConnection.ExecuteSql("DELETE FROM CON_OBRA_ITEM WHERE OBRAITEM_CODIGO = ?",
                                  {Aid}) > 0;
}
