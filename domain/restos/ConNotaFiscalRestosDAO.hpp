#pragma once
#include <string>

#include "domain/document_flow/ChildRows.hpp"
#include "domain/liquidation/LiquidationDates.hpp"
#include "domain/restos/ConNotaFiscalRestos.hpp"

// The fiscal documents of the restos liquidations on the caller's connection and transaction.
// The list gives the documents of the request's entity and exercise ("conNotaFiscalRestoss")
// with the description of their kind of supporting document, filtered and ordered by the
// query's keys that are the document's JSON names, paged unless the path holds "/detalhe". A
// write (whatever the action) matches entity, exercise, commitment year, commitment,
// liquidation, series and number, the kind of supporting document included; USUARIO is the
// request's user, DATAMOD today, the object cut to 255 characters, and a date that is none fails
// before anything runs. DeleteRecordById deletes every document of the restos liquidation with
// that ID.
inline const TChildRows::TTable kConNotaFiscalRestosRows{
    .Name = "CON_NOTA_FISCAL_RESTOS",
    .Member = kConNotaFiscalRestossMember,
    .List =
        "SELECT NF.ID, NF.ENT_CODIGO, NF.EXE_ANO, NF.EMP_ANO, NF.EMP_N_EMPENHO, NF.LIQ_NUMERO,"
        " NF.NOT_SERIE, NF.NOT_NUMERO, NF.ORG_CODIGO, NF.UNI_CODIGO, NF.CG_IDENTIFICACAO,"
        " NF.NOT_DATA, NF.NOT_VALOR_NOTA, NF.NOT_VALOR_LIQUIDO, NF.NOT_VALOR_DESCONTO,"
        " NF.NOT_OBJETO, NF.USUARIO, NF.DATAMOD, NF.NF_E, NF.NF_E_COMPROV_SEFAZ,"
        " NF.NF_CODVERIFICACAONFISS, NF.NF_TIPO, NF.SEQUENCIAL_NOTA, NF.ARQ_REPOSITORIO,"
        " NF.NOME_PDF, NF.NOTA_VALOR_ANUL, NF.CRE_CODIGO, NF.RETENCAO_INSS_REINF,"
        " NF.AQUISICAO_RURAL, NF.VALOR_CONTRI_RURAL, NF.VALOR_CONTRI_GILRAT,"
        " NF.VALOR_CONTRI_SENAR, NF.EVE_NRRECIBO, NF.REINF_R2010_ID, NF.STATUS,"
        " NF.ID_LIQUIDACAO, NF.ID_DOCUMENTO,"
        " LPAD(TDC.TIPO, 2, '0') || ' - ' || TDC.DESCRICAO AS DESCRICAO_DOCUMENTO"
        " FROM CON_NOTA_FISCAL_RESTOS NF"
        " LEFT JOIN TI_DOCUMENTO_COMPROBATORIO TDC ON (NF.ID_DOCUMENTO = TDC.ID)"
        " WHERE NF.EXE_ANO = :NFR_EXE AND NF.ENT_CODIGO = :NFR_ENT",
    .Entity = "NFR_ENT",
    .Exercise = "NFR_EXE",
    .Paging = TChildRows::TPaging::NotOnDetail,
    .Matching = "ENT_CODIGO, EXE_ANO, EMP_ANO, EMP_N_EMPENHO, LIQ_NUMERO, NOT_SERIE, NOT_NUMERO",
    .Prepare = &TLiquidationDates::Prepare,
    .ById = "ID_LIQUIDACAO"};

class TConNotaFiscalRestosDAO : public TChildRows::TDAO<TConNotaFiscalRestos> {
public:
    explicit TConNotaFiscalRestosDAO(IConnection& Aconnection)
        : TDAO(Aconnection, kConNotaFiscalRestosRows) {}

    auto getNotaFiscal(TRequestRef Req) { return List(Req); }
    auto getNotaFiscal(TRequestRef Req, const TQueryDict& AFilter) { return List(Req, AFilter); }
    // Deletes the documents numbered Aid of that exercise and entity; true when one went.
    bool DeleteRecordByNotaFiscal(int Aid, int AExeAno, int AEntCodigo) {
        return FConnection.ExecuteSql(
                   "DELETE FROM CON_NOTA_FISCAL_RESTOS WHERE NOT_NUMERO = ?"
                   " AND EXE_ANO = ? AND ENT_CODIGO = ?",
                   {TFieldValue(std::to_string(Aid)), TFieldValue(AExeAno),
                    TFieldValue(AEntCodigo)}) > 0;
    }
};
