/*
 * Lists, saves and deletes work details on a connection the caller owns. A save takes one of two
 * paths through a shared write step: an insert under a newly drawn number, or an upsert under the
 * code the record carries. Both leave the stored code in the record as text.
 */
#include "domain/contracts/TiDetalheObraDAO.hpp"

#include <stdexcept>

#include "domain/contracts/ConObraListRead.hpp"
#include "framework/Ascii.hpp"
#include "framework/Numbering.hpp"
#include "framework/StrictNumber.hpp"

const TModelTable& TTiDetalheObra::ModelTable() {
    using T = TTiDetalheObra;
    static const TModelTable table = MakeModelTable<T>(
        "TTiDetalheObra", std::nullopt, std::nullopt,
        {JsonField(&T::Fdet_codigo, "det_codigo", "detCodigo"),
         JsonField(&T::Fdet_descricao, "det_descricao", "detDescricao")});
    return table;
}

std::shared_ptr<TTiDetalheObrasList> TTiDetalheObraDAO::getDetalheObraDAO(TRequestRef Req) {
    // The cast delivers the code as text, the type of the model's det_codigo.
    return ConObraListRead::Read<TTiDetalheObra>(
        FConnection, Req,
        " SELECT CAST(DET_CODIGO AS VARCHAR(12)) DET_CODIGO, DET_DESCRICAO FROM TI_DETALHE_OBRA",
        kTiDetalheObrasMember, {}, true);
}

TTiDetalheObra& TTiDetalheObraDAO::AppendEditRecord(TTiDetalheObra& AObra,
                                                    TTipoAcaoGravar ATipoAcaoGravar) {
    // Only the table receives the trimmed text; AObra keeps its description as received.
    const std::string description = TAscii::Trim(AObra.Fdet_descricao);
    const auto write = [&](const char* AStatement, int ACode) {
        // MATCHING belongs to the upsert alone. The plain insert has no such clause, so a code
        // already taken cannot overwrite its row.
        FConnection.ExecuteSql(std::string(AStatement) +
                                   " TI_DETALHE_OBRA (DET_CODIGO, DET_DESCRICAO) VALUES (?, ?)" +
                                   (std::string(AStatement) == "INSERT INTO"
                                        ? ""
                                        : " MATCHING (DET_CODIGO)"),
                               {ACode, description});
        // Set after the statement, so a failed write leaves the record's code untouched.
        AObra.Fdet_codigo = std::to_string(ACode);
    };
    if (ATipoAcaoGravar == TTipoAcaoGravar::tpPost) {
        TNumbering::InsertWithNextNumber(FConnection, "TI_DETALHE_OBRA", "DET_CODIGO",
                                         [&](int ACode) { write("INSERT INTO", ACode); });
        return AObra;
    }
    // The code arrives as text and must fit a positive 32-bit integer before the cast below: "0",
    // "abc" and "2147483648" throw, with nothing written.
    const auto code = TStrictNumber::ToInt64(TAscii::Trim(AObra.Fdet_codigo));
    if (!code || *code < 1 || *code > 2147483647)
        throw std::invalid_argument("Código do detalhe da obra inválido: '" + AObra.Fdet_codigo +
                                    "'");
    // A valid code that no row holds yet is inserted, not refused.
    write("UPDATE OR INSERT INTO", static_cast<int>(*code));
    return AObra;
}

bool TTiDetalheObraDAO::DeleteRecordById(int Aid) {
    return FConnection.ExecuteSql("DELETE FROM TI_DETALHE_OBRA WHERE DET_CODIGO = ?", {Aid}) >
           0;
}
