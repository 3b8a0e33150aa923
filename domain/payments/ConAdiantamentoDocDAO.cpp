/*
 * Lists, writes and deletes the documents of an advance's accountability in CON_ADIANTAMENTO_DOC
 * on the caller's connection. A write prepares the columns once, then either writes under the
 * document's own code or inserts it with a number counted within its exercise, entity and advance
 * number. Both ways leave the ID and code in the document passed in.
 */
#include "domain/payments/ConAdiantamentoDocDAO.hpp"

#include <stdexcept>
#include <string>

#include "domain/commitments/CommitmentColumns.hpp"
#include "domain/liquidation/ConAdiantamentoDAO.hpp"
#include "framework/Ascii.hpp"
#include "framework/Numbering.hpp"

namespace ConAdiantamentoDocDAODetail {

const char* const kTable = "CON_ADIANTAMENTO_DOC";
// The document code is unique just within its advance, so a match needs all four columns; by the
// code alone, document 1 of another advance would be overwritten.
const char* const kMatching = "COD_ADIANT_DOC, SOL_NUMERO, ENT_CODIGO, EXE_ANO";

// "EXE_ANO = 2024 AND ENT_CODIGO = 1 AND SOL_NUMERO = 3": the documents a new number is
// counted among (IS NULL for a value the document does not carry).
std::string NumberScope(const TConAdiantamentoDoc& ADoc) {
    // IS NULL is needed because "= NULL" is true for no row, and the numbering would then miss the
    // documents already there.
    const auto term = [](const char* AColumn, int AValue) {
        return std::string(AColumn) +
               (AValue == kNullInt ? " IS NULL" : " = " + std::to_string(AValue));
    };
    return term("EXE_ANO", ADoc.Fexe_ano) + " AND " + term("ENT_CODIGO", ADoc.Fent_codigo) +
           " AND " + term("SOL_NUMERO", ADoc.Fsol_numero);
}

// Keeps the current ID when the statement returned no row.
int ReturnedId(const std::shared_ptr<IDataSet>& AStored, int ACurrent) {
    if (AStored->DataSet().IsEmpty())
        return ACurrent;
    AStored->DataSet().First();
    return TEmpRecords::IntOf(AStored->DataSet().ValueByName("ID"));
}

}  // namespace ConAdiantamentoDocDAODetail

std::shared_ptr<TConAdiantamentoDocsList> TConAdiantamentDocDAO::getIConAdiantamentoDoc(
    TRequestRef Req) {
    // The type label has a fallback: type 2 reads "2-Recibo", while type 4 or a null type reads
    // "9-Outro Documento".
    return TLiqDocumento::List<TConAdiantamentoDoc>(
        Req, FConnection,
        "SELECT L.ID, L.COD_ADIANT_DOC, L.SOL_NUMERO, L.ENT_CODIGO, L.EXE_ANO,"
        " L.PCADDOC_NUMDOCUMENTO, L.PCADDOC_TIPODOCUMENTO, L.PCADDOC_CPF_CNPJ, L.PCADDOC_CREDOR,"
        " L.PCADDOC_OBJETODESPESA, L.VALOR, L.PCADDOC_DATADOCUMENTO, L.ADT_LEGISLACAO,"
        " L.ID_ADIANTAMENTO,"
        " CAST(CASE L.PCADDOC_TIPODOCUMENTO WHEN 1 THEN '1-Nota Fiscal' WHEN 2 THEN '2-Recibo'"
        " WHEN 3 THEN '3-Cupom Fiscal' ELSE '9-Outro Documento' END AS VARCHAR(20)) TIPO"
        " FROM CON_ADIANTAMENTO_DOC L WHERE L.EXE_ANO = :LIQ_EXE AND L.ENT_CODIGO = :LIQ_ENT",
        kConAdiantamentoDocsMember);
}

TConAdiantamentoDoc& TConAdiantamentDocDAO::AppendEditRecord(
    TConAdiantamentoDoc& AConAdiantamentoDoc, TTipoAcaoGravar ATipoAcaoGravar) {
    using namespace ConAdiantamentoDocDAODetail;
    TConAdiantamentoDoc& d = AConAdiantamentoDoc;
    TEmpRecords::TWrite write = TLiqDocumento::Prepare(d, TConAdiantamentoDoc::Columns(), 0);
    // The document's texts are kept as texts even when empty; only the legal basis is null
    // when it has none.
    const auto text = [](const std::string& AText) {
        // Text is trimmed before it is stored, and the marker "-987654321" is stored as an empty
        // text.
        const std::string trimmed = TAscii::Trim(AText);
        return TFieldValue(trimmed == "-987654321" ? std::string() : trimmed);
    };
    // These four replace the values Prepare set, so they must come after it.
    write.Set("PCADDOC_NUMDOCUMENTO", text(d.Fpcaddoc_numdocumento));
    write.Set("PCADDOC_CPF_CNPJ", text(d.Fpcaddoc_cpf_cnpj));
    write.Set("PCADDOC_CREDOR", text(d.Fpcaddoc_credor));
    write.Set("PCADDOC_OBJETODESPESA", text(d.Fpcaddoc_objetodespesa));
    // A tpPut without a positive code has nothing to match on and falls through to the numbered
    // insert.
    if (ATipoAcaoGravar == TTipoAcaoGravar::tpPut && d.Fcod_adiant_doc > 0) {
        write.Set("COD_ADIANT_DOC", TFieldValue(d.Fcod_adiant_doc));
        d.Fid = ReturnedId(TEmpRecords::Run(FConnection, kTable, write, kMatching, "ID"), d.Fid);
        return d;
    }
    d.Fcod_adiant_doc = TNumbering::InsertWithNextNumber(
        FConnection, kTable, "COD_ADIANT_DOC",
        [&](int ANumber) {
            // Set anew on each attempt, so a retry carries the new number. The empty matching list
            // makes this a plain insert, which cannot overwrite another document.
            write.Set("COD_ADIANT_DOC", TFieldValue(ANumber));
            d.Fid = ReturnedId(TEmpRecords::Run(FConnection, kTable, write, "", "ID"), d.Fid);
        },
        NumberScope(d));
    return d;
}

bool TConAdiantamentDocDAO::DeleteRecordByAdiantamento(int Aid) {
    // Goes by the advance's ID, so rows without ID_ADIANTAMENTO are not reached.
    return TEmpRecords::DeleteWhere(FConnection, ConAdiantamentoDocDAODetail::kTable,
                                    "ID_ADIANTAMENTO", Aid);
}
