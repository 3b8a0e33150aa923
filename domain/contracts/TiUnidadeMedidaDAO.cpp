/*
 * Reads two lists of units through one query and writes only the entity's own table. The request's
 * path picks the list; a save either takes a new code from TNumbering or writes under the code the
 * model already holds. Both ways of saving run through one lambda that fixes the order of the
 * bound values.
 */
#include "domain/contracts/TiUnidadeMedidaDAO.hpp"

#include <stdexcept>
#include <string>

#include "domain/creditors/RegisterListRead.hpp"
#include "framework/Ascii.hpp"
#include "framework/Numbering.hpp"

std::shared_ptr<TTiUnidadeMedidasList> TTiUnidadeMedidaDAO::getTiUnidadeMedida(TRequestRef Req) {
    // One union of both lists; the list the path does not ask for yields nothing, so a filter
    // applies to the chosen list alone.
    const bool standard =
        Req.View() != nullptr && Req.View()->Path().find("/bg") != std::string::npos;
    // A condition that is never true empties one half of the union: a path with "/bg" puts 1 = 2
    // on TI_UNIDADE_MEDIDA and leaves the standard half whole, and other paths do the reverse. A
    // request without a view counts as asking for the own list.
    const std::string own = standard ? " WHERE 1 = 2" : "";
    const std::string other = standard ? "" : " WHERE 1 = 2";
    const std::string select =
        "SELECT UNMED_CODIGO, UNMED_DESCRICAO, SIMBOLO FROM TI_UNIDADE_MEDIDA" + own +
        " UNION ALL SELECT CODIGO AS UNMED_CODIGO, DESCRICAO AS UNMED_DESCRICAO, SIMBOLO"
        " FROM TI_UNIDADE_MEDIDA_SICOM" +
        other;
    return TRegisterListRead::Read<TTiUnidadeMedida>(Req, FConnection, select,
                                                     kTiUnidadeMedidasMember,
                                                     TRegisterListRead::TListPaging::Paged);
}

TTiUnidadeMedida& TTiUnidadeMedidaDAO::AppendEditRecord(TTiUnidadeMedida& AUnidadeMedida,
                                                        TTipoAcaoGravar ATipoAcaoGravar) {
    const auto text = [](const std::string& AValue) {
        return TFieldValue::TextOrNull(TAscii::Trim(AValue));
    };
    // Values bind by position, so they must keep the order of the columns text below: code,
    // description, symbol.
    const auto store = [&](const std::string& ASql, int ACode) {
        FConnection.ExecuteSql(ASql, {ACode, text(AUnidadeMedida.Funmed_descricao),
                                      text(AUnidadeMedida.Fsimbolo)});
    };
    const std::string columns = "UNMED_CODIGO, UNMED_DESCRICAO, SIMBOLO";
    if (ATipoAcaoGravar == TTipoAcaoGravar::tpPost) {
        AUnidadeMedida.Funmed_codigo = TNumbering::InsertWithNextNumber(
            FConnection, "TI_UNIDADE_MEDIDA", "UNMED_CODIGO", [&](int ACode) {
                store("INSERT INTO TI_UNIDADE_MEDIDA (" + columns + ") VALUES (?, ?, ?)", ACode);
            });
    } else {
        store("UPDATE OR INSERT INTO TI_UNIDADE_MEDIDA (" + columns +
                  ") VALUES (?, ?, ?) MATCHING (UNMED_CODIGO)",
              AUnidadeMedida.Funmed_codigo);
    }
    return AUnidadeMedida;
}

bool TTiUnidadeMedidaDAO::DeleteRecordById(int Aid) {
    // An unknown code removes no row and so gives false.
    return FConnection.ExecuteSql("DELETE FROM TI_UNIDADE_MEDIDA WHERE UNMED_CODIGO = ?",
                                  {Aid}) > 0;
}
